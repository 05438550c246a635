#pragma once

#include "core/rx.h"
#include "models/akademi/akademi_models.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// One level and content type walked step by step: its courses, a course's
// topics, a topic's contents and one content in the player. Every list is
// shown from the academy cache first; video-site titles of the contents are
// looked up in the background, at most four at once.
class AkademiBrowseState : public QObject
{
    Q_OBJECT
public:
    enum class Adim { ders, konu, icerik, oynat };
    using OgrenciId = std::function<qint64()>;

    static constexpr int kAzamiBaslikIstegi = 4;
    static constexpr std::chrono::milliseconds kBaslikZamanAsimi{8000};

    AkademiBrowseState(AkademiSeviye seviye,
                       AkademiTip tip,
                       OgrenciId ogrenciId,
                       QObject *parent = nullptr);
    ~AkademiBrowseState() override;

    const AkademiSeviye &seviye() const { return m_seviye; }
    AkademiTip tip() const { return m_tip; }

    Rx<Adim> adim{Adim::ders};
    Rx<QList<AkademiDers>> dersler;
    Rx<QList<AkademiKonu>> konular;
    Rx<QList<AkademiIcerik>> icerikler;
    Rx<bool> yukleniyor{true};
    Rx<bool> yenileniyor{false};
    const std::optional<AkademiDers> &seciliDers() const { return m_seciliDers; }
    const std::optional<AkademiKonu> &seciliKonu() const { return m_seciliKonu; }
    const std::optional<AkademiIcerik> &seciliIcerik() const { return m_seciliIcerik; }

    QCoro::Task<> yukleDersler(bool force = false);
    QCoro::Task<> yukleKonular(AkademiDers ders, bool force = false);
    QCoro::Task<> yukleIcerikler(AkademiKonu konu, bool force = false);
    // The forced reload of the current step's list.
    QCoro::Task<> yenile();
    void icerikAc(const AkademiIcerik &icerik);
    // One step back; false on the course list (the page closes).
    bool geri();

    QString baslik() const;
    QStringList breadcrumb() const;
    QString sayiSatiri() const;
    bool hicVeriYok() const;
    // The card's title: the video site's cached title when there is one.
    static QString kartBasligi(const AkademiIcerik &icerik);

    // Looks up the titles not fresh in the cache, at most four at a time;
    // a new list drops the lookups of the old one not yet started.
    void baslikAra(const QList<AkademiIcerik> &liste);
    int bekleyenBaslik() const { return int(m_bekleyen.size()); }
    int calisanBaslik() const { return m_calisan; }

Q_SIGNALS:
    // A title was stored while the contents were shown.
    void baslikGeldi();

private:
    struct Aday
    {
        QString url;
        QString videoId;
    };
    void siradakiBaslik();
    QCoro::Task<> baslikCek(Aday aday, int liste);
    qint64 ogrenciId() const { return m_ogrenciId ? m_ogrenciId() : 0; }

    AkademiSeviye m_seviye;
    AkademiTip m_tip;
    OgrenciId m_ogrenciId;
    std::optional<AkademiDers> m_seciliDers;
    std::optional<AkademiKonu> m_seciliKonu;
    std::optional<AkademiIcerik> m_seciliIcerik;
    int m_istek = 0; // raised by every load; only the newest reply applies
    QList<Aday> m_bekleyen;
    int m_calisan = 0;
    int m_baslikListesi = 0;
};
