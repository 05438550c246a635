#pragma once

#include "core/rx.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

class VeliAuthController;

// The linked child's absence-notification choices, kept by the service per
// parent and child. Saving is offered only after the service's values were
// read, so a failed read never overwrites them with the defaults.
class VeliBildirimTercihleri : public QObject
{
    Q_OBJECT
public:
    explicit VeliBildirimTercihleri(std::shared_ptr<VeliAuthController> auth,
                                    QObject *parent = nullptr);

    Rx<bool> devamsizlikSms{false};
    Rx<bool> devamsizlikPush{true};
    Rx<bool> yukleniyor{true};
    Rx<bool> kaydediliyor{false};
    // The last failed read's message; empty after a good one.
    Rx<QString> hata;
    // The service's values are on screen (or there is no child to ask about).
    Rx<bool> okundu{false};

    bool kaydedilebilir() const { return okundu() && !yukleniyor() && !kaydediliyor(); }

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();

private:
    std::shared_ptr<VeliAuthController> m_auth;
    int m_token = 0;
};
