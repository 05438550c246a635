/*
 * Declares the list, its filters and the bookkeeping that joins a snapshot to the live signal
 * without doubles.
 */
#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/bep/core/logger/app_logger.h"

#include <optional>

namespace bep {

// The observable, filterable list of module log records (newest first).
class LogController : public Controller
{
    Q_OBJECT
public:
    // Twice the logger's ring of 500, so the list can still show records the ring has dropped.
    static constexpr int listeKapasitesi = 1000;

    Rx<QList<LogKayit>> kayitlar;
    Rx<std::optional<LogLevel>> seviyeFiltresi;
    Rx<std::optional<LogKategori>> kategoriFiltresi;
    Rx<QString> arama;

    QList<LogKayit> filtreli() const;
    void temizle();

protected:
    void onInit() override;
    void onClose() override;

private:
    QMetaObject::Connection m_abone;
    // Highest sira taken in so far; 0 means none.
    quint64 m_gorulenSira = 0;
};

} // namespace bep
