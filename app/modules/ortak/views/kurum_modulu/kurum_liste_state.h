#pragma once

#include "core/json.h"
#include "core/rx.h"
#include "modules/ortak/models/kurum_modulu_args.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

#include <functional>

// The state of a member institution list page, created with the page and
// dropped with it: the arguments, the loading flag and the records as the
// service sent them. A failed reply keeps the list; a reply that arrives
// after the page closed is dropped.
class KurumListeState : public QObject
{
    Q_OBJECT
public:
    using Istek = std::function<QCoro::Task<ApiResponse>(const KurumModuluArgs &)>;

    // `alanlar`: the fields the page shows; records lacking one are logged.
    KurumListeState(KurumModuluArgs args,
                    Istek istek,
                    QString sayfa,
                    QStringList alanlar,
                    QObject *parent = nullptr);

    const KurumModuluArgs &args() const { return m_args; }
    Rx<bool> yukleniyor{true};
    Rx<QList<Json>> kayitlar;

    virtual QCoro::Task<> yukle();
    // Starts a load without waiting for it.
    void yenile();

protected:
    // Logs once per load which shown fields the records lack.
    void eksikleriKaydet(const QList<Json> &records) const;

private:
    KurumModuluArgs m_args;
    Istek m_istek;
    QString m_sayfa;
    QStringList m_alanlar;
};
