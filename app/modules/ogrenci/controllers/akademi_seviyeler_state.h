#pragma once

#include "core/rx.h"
#include "models/akademi/akademi_models.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// The academy's levels, cached copy first and then the service's list, and
// (for the academy home) the student's watching totals beside them.
class AkademiSeviyelerState : public QObject
{
    Q_OBJECT
public:
    using OgrenciId = std::function<qint64()>;
    // `ogrenciId` set: the totals are loaded with the levels.
    explicit AkademiSeviyelerState(OgrenciId ogrenciId = {}, QObject *parent = nullptr);

    Rx<QList<AkademiSeviye>> seviyeler;
    Rx<bool> yukleniyor{true};   // no list has been shown yet
    Rx<bool> yenileniyor{false}; // a request is running
    Rx<std::optional<AkademiOgrenciIstatistik>> istatistik;

    // The cached list at once (unless forced), then the service's list,
    // asked for every time; a failed request leaves the cached one.
    QCoro::Task<> yukle(bool force = false);

private:
    OgrenciId m_ogrenciId;
    int m_istek = 0;
};
