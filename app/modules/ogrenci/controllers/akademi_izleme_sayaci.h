#pragma once

#include "core/rx.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Counts the seconds an academy video is actually watched, reports the
// running total every heartbeat and at each flush point, and marks the item
// completed at 90 % of its duration. The total never drops below what was
// known when the item opened and never passes the duration.
class AkademiIzlemeSayaci : public QObject
{
    Q_OBJECT
public:
    struct Icerik
    {
        qint64 id = 0;
        qint64 sureSaniye = 0;
        qint64 izlenenSaniye = 0;
        bool tamamlandi = false;
    };
    using OgrenciId = std::function<qint64()>;

    AkademiIzlemeSayaci(Icerik icerik, OgrenciId ogrenciId, QObject *parent = nullptr);
    ~AkademiIzlemeSayaci() override;

    static std::chrono::milliseconds heartbeatAraligi();
    // Tests shorten it; a zero or negative value restores 15 s.
    static void setHeartbeatAraligi(std::chrono::milliseconds aralik);
    static constexpr double kTamamlanmaOrani = 0.9;

    Rx<qint64> izlenenSaniye;
    Rx<bool> tamamlandi;

    bool sayiyor() const { return m_sonSayim.has_value(); }
    bool heartbeatCalisiyor() const { return m_heartbeat.isActive(); }
    qint64 sureSaniye() const { return m_icerik.sureSaniye; }
    // 0..1 for the progress card.
    double ilerleme() const;

    // Watching starts now (played, or opened outside): the heartbeat restarts.
    void basla();
    // Watching stopped: counts, stops the heartbeat and flushes. With
    // `disaridaSuruyor` the mark stays, so the time spent in an outside
    // player is counted on return.
    void durdur(bool disaridaSuruyor = false);
    // Back from an outside player: counts the time away, reports it and
    // restarts the heartbeat. Nothing when no mark is kept.
    void surdur();
    // The screen closes: counts, stops and sends the final total; the request
    // outlives this object.
    void kapat();

    // The known total is still on its way (the list came from the copy,
    // which keeps no progress): counting goes on, reports wait for it.
    void ilerlemeBekle();
    bool ilerlemeBekleniyor() const { return m_ilerlemeBekleniyor; }
    // The service's progress arrived: what was counted meanwhile adds to its
    // total, and the waiting reports go out.
    void ilerlemeGeldi(qint64 izlenen, bool tamamlandiMi);

    // Adds the whole seconds since the mark; fractions wait for the next count.
    void say();
    // One heartbeat: count, report, then the 90 % rule.
    QCoro::Task<> tick();
    // Marks completed (the button and the 90 % rule); `tamamlandiBildirildi`
    // follows the reply.
    QCoro::Task<> tamamla();

Q_SIGNALS:
    void tamamlandiBildirildi();

private:
    // Each report carries the running total, so they go out one at a time
    // and in order (one overtaking a later one would lower the total the
    // service keeps); reports waiting meanwhile collapse into the newest. The
    // line outlives this object for the closing report.
    struct Rapor
    {
        qint64 izlenen = 0;
        bool tamamlandi = false;
    };
    struct RaporSirasi
    {
        bool gidiyor = false;
        std::optional<Rapor> bekleyen;
    };

    void flush();
    bool esikAsildi() const;
    QCoro::Task<> gonder(qint64 ogrenciId);
    static QCoro::Task<> gonderSirayla(std::shared_ptr<RaporSirasi> sira,
                                       qint64 icerikId,
                                       qint64 ogrenciId,
                                       Rapor rapor);

    Icerik m_icerik;
    OgrenciId m_ogrenciId;
    std::optional<QDateTime> m_sonSayim;
    QTimer m_heartbeat;
    bool m_kapandi = false;
    bool m_ilerlemeBekleniyor = false;
    bool m_raporBekliyor = false;
    std::shared_ptr<RaporSirasi> m_sira = std::make_shared<RaporSirasi>();
};
