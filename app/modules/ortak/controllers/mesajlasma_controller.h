#pragma once

#include "core/controller.h"
#include "core/logging/nv_logger.h"
#include "core/rx.h"
#include "models/mesaj/mesaj_models.h"
#include "modules/ortak/services/mesajlasma_api_service.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

// One user's messaging: the conversation list, the open conversation's
// messages and the user search, all cache-first with delta requests.
class MesajlasmaController : public Controller
{
    Q_OBJECT
public:
    using Gonderim = MesajlasmaApiService::Gonderim;

    MesajlasmaController();

    // The tag under which the list screen registers the controller.
    static QString etiket(const QString &rol, qint64 id);

    const QString &rol() const { return m_rol; }
    qint64 id() const { return m_id; }
    std::optional<qint64> kurumId() const { return m_kurumId; }

    Rx<QList<MesajSohbet>> sohbetler;
    Rx<bool> yukleniyor{false};
    Rx<qint64> aktifSohbetId{0};
    Rx<QList<Mesaj>> mesajlar;
    Rx<bool> mesajlarYukleniyor{false};
    Rx<bool> gonderiliyor{false};
    Rx<QList<MesajKullanici>> aramaSonuclari;
    Rx<bool> araniyor{false};

    void init(qint64 id, std::optional<qint64> kurumId, const QString &rol);
    QCoro::Task<> sohbetleriYukle();
    QCoro::Task<> sohbetAc(qint64 sohbetId);
    void sohbetKapat();
    QCoro::Task<> mesajlariYukle();
    QCoro::Task<> okunduIsaretle();
    // Sends into the open conversation; with `icin` only while that one is
    // still open (an attachment never lands in another conversation).
    QCoro::Task<bool> mesajGonder(Gonderim mesaj, std::optional<qint64> icin = std::nullopt);
    QCoro::Task<std::optional<Json>> medyaYukle(QString dosyaYolu,
                                                QString tip,
                                                QString fileName = {},
                                                std::optional<qint64> icin = std::nullopt);
    QCoro::Task<bool> mesajSil(qint64 mesajId);
    QCoro::Task<bool> sohbetSil(qint64 sohbetId);
    QCoro::Task<std::optional<qint64>> sohbetBaslatVeAc(qint64 hedefId, QString hedefRol);
    QCoro::Task<> kisiAra(QString q);

    // Each conversation list that shows this controller's list starts the
    // poll and stops it when it goes; the poll runs while one still shows it.
    void listePollingBaslat();
    void listePollingDurdur();
    void detayPollingBaslat();
    void detayPollingDurdur();
    bool listePollingCalisiyor() const { return m_listeTimer.isActive(); }
    bool detayPollingCalisiyor() const { return m_detayTimer.isActive(); }

    // The first conversation of the list with that id.
    std::optional<MesajSohbet> sohbet(qint64 sohbetId) const;

    static void setPollIntervalsForTests(std::chrono::milliseconds liste,
                                         std::chrono::milliseconds detay);

protected:
    void onClose() override;

private:
    bool kullaniciVar() const { return !m_rol.isEmpty() && m_id > 0; }
    void sohbetCachetenYukle();
    QList<Mesaj> mesajlarCachten(qint64 sohbetId);

    QString m_rol;
    qint64 m_id = 0;
    std::optional<qint64> m_kurumId;
    // Per conversation: the largest message id the service has sent us in a
    // message load. Our own sends never raise it, so a message stored by the
    // other side while ours was in flight is still asked for.
    QHash<qint64, qint64> m_imlec;
    bool m_sohbetlerSirali = false;
    quint64 m_aramaNo = 0;
    QTimer m_listeTimer;
    int m_listeIzleyen = 0;
    QTimer m_detayTimer;
    TaggedLogger m_log{QStringLiteral("MesajlasmaCtrl")};
};
