#pragma once

#include "core/rx.h"
#include "models/akademi/akademi_models.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// The add-content form's state: level, course and topic (created where
// missing), title, description, the video's link or file and duration, the
// PDF file; the standard levels are made sure of before the form shows.
class AkademiIcerikEkleState : public QObject
{
    Q_OBJECT
public:
    struct StandartSeviye
    {
        QString ad;
        int sira;
    };
    static const QList<StandartSeviye> &standartSeviyeler();
    // Upload limits, checked before anything is sent.
    static constexpr qint64 kVideoSiniri = 800LL * 1024 * 1024;
    static constexpr qint64 kPdfSiniri = 50LL * 1024 * 1024;

    using Kapat = std::function<void(bool basarili)>;

    AkademiIcerikEkleState(AkademiTip tip,
                           AkademiYukleyenRol rol,
                           qint64 yukleyenId,
                           QString yukleyenAd,
                           Kapat onKapat,
                           QObject *parent = nullptr);

    AkademiTip tip() const { return m_tip; }

    Rx<QList<AkademiSeviye>> seviyeler;
    Rx<QList<AkademiDers>> dersler;
    Rx<QList<AkademiKonu>> konular;
    Rx<std::optional<AkademiSeviye>> seviye;
    Rx<std::optional<AkademiDers>> ders;
    Rx<std::optional<AkademiKonu>> konu;
    Rx<bool> seviyelerYukleniyor{true};
    Rx<bool> derslerYukleniyor{false};
    Rx<bool> konularYukleniyor{false};
    Rx<AkademiVideoKaynak> kaynak{AkademiVideoKaynak::youtube};
    Rx<bool> yukleniyor{false};
    Rx<double> ilerleme{-1}; // share sent, 0 to 1; below 0 while unknown
    Rx<std::optional<QString>> yuklenenLink;
    Rx<qint64> yuklenenBoyut{0};
    Rx<std::optional<QString>> yuklenenAd;
    Rx<bool> kaydediliyor{false};
    Rx<QString> yeniDersAdi;
    Rx<QString> yeniKonuAdi;
    Rx<QString> baslik;
    Rx<QString> aciklama;
    Rx<QString> youtubeUrl;
    Rx<QString> sureDakika;

    QCoro::Task<> seviyeleriYukle();
    QCoro::Task<> seviyeSec(qint64 id);
    QCoro::Task<> dersSec(qint64 id);
    void konuSec(qint64 id);
    QCoro::Task<> yeniDersOlustur();
    QCoro::Task<> yeniKonuOlustur();
    // Opens the picker and uploads the chosen file.
    QCoro::Task<> dosyaSec();
    QCoro::Task<> dosyaYukle(QString path);
    QCoro::Task<> kaydet();
    void listeyeDon()
    {
        if (m_kapat)
            m_kapat(false);
    }

    // Whole minutes of the duration field, 0 when not a whole number.
    static qint64 dakika(const QString &text);

private:
    QCoro::Task<> dersleriYukle(qint64 seviyeId);
    QCoro::Task<> konulariYukle(qint64 dersId);

    AkademiTip m_tip;
    AkademiYukleyenRol m_rol;
    qint64 m_yukleyenId;
    QString m_yukleyenAd;
    Kapat m_kapat;
    // Course and topic reads overtaken by a newer choice are dropped.
    quint64 m_dersOkuma = 0;
    quint64 m_konuOkuma = 0;
};
