#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

// Academy records: levels, subjects, topics, content items and progress.

enum class AkademiTip { video, pdf };
enum class AkademiVideoKaynak { youtube, dosya };
enum class AkademiYukleyenRol { kurum, ogretmen, danisman };

namespace AkademiKod {
QString kod(AkademiTip tip);
QString kod(AkademiVideoKaynak kaynak);
QString kod(AkademiYukleyenRol rol);
QString label(AkademiYukleyenRol rol);
// Unknown or missing codes: video; no source; ogretmen.
AkademiTip tipFromKod(const QString &kod);
std::optional<AkademiVideoKaynak> videoKaynakFromKod(const QString &kod);
AkademiYukleyenRol yukleyenRolFromKod(const QString &kod);
} // namespace AkademiKod

struct AkademiSeviye
{
    qint64 id = 0;
    QString ad;
    QString slug;
    qint64 sira = 0;
    std::optional<QString> ikon;
    qint64 dersSayisi = 0;
    qint64 videoSayisi = 0;
    qint64 pdfSayisi = 0;

    static AkademiSeviye fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const AkademiSeviye &) const = default;
};

struct AkademiDers
{
    qint64 id = 0;
    qint64 seviyeId = 0;
    QString ad;
    QString slug;
    qint64 sira = 0;
    std::optional<QString> renk;
    std::optional<QString> ikon;
    qint64 konuSayisi = 0;
    qint64 videoSayisi = 0;
    qint64 pdfSayisi = 0;

    static AkademiDers fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const AkademiDers &) const = default;
};

struct AkademiKonu
{
    qint64 id = 0;
    qint64 dersId = 0;
    QString ad;
    QString slug;
    std::optional<QString> aciklama;
    qint64 sira = 0;
    qint64 videoSayisi = 0;
    qint64 pdfSayisi = 0;

    static AkademiKonu fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const AkademiKonu &) const = default;
};

struct AkademiIlerleme
{
    qint64 izlenenSaniye = 0;
    double ilerlemeYuzde = 0;
    bool tamamlandi = false;

    static AkademiIlerleme fromJson(const Json &json);
    bool operator==(const AkademiIlerleme &) const = default;
};

struct AkademiIcerik
{
    qint64 id = 0;
    AkademiTip tip = AkademiTip::video;
    QString baslik;
    std::optional<QString> aciklama;
    std::optional<AkademiVideoKaynak> videoKaynak;
    std::optional<QString> youtubeUrl;
    std::optional<QString> dosyaUrl;
    std::optional<QString> thumbnailUrl;
    qint64 sureSaniye = 0;
    std::optional<QString> pdfUrl;
    qint64 sayfaSayisi = 0;
    qint64 dosyaBoyutu = 0;
    AkademiYukleyenRol yukleyenRol = AkademiYukleyenRol::ogretmen;
    std::optional<QString> yukleyenAd;
    qint64 goruntulenme = 0;
    std::optional<QString> seviyeAd;
    std::optional<QString> dersAd;
    std::optional<QString> konuAd;
    std::optional<AkademiIlerleme> ilerleme;

    static AkademiIcerik fromJson(const Json &json);

    std::optional<QString> youtubeId() const;
    QString thumbnail() const;
    QString boyutFormatli() const;
    QString sureFormatli() const;
    // "--:--" below 1 s, "MM:SS" below an hour, else "H:MM:SS".
    static QString sureMetni(qint64 saniye);
};

struct AkademiOgrenciIstatistik
{
    qint64 toplamIzlenen = 0;
    qint64 tamamlanan = 0;
    qint64 toplamSaniye = 0;

    static AkademiOgrenciIstatistik fromJson(const Json &json);
    bool isEmpty() const { return toplamIzlenen == 0 && tamamlanan == 0 && toplamSaniye == 0; }
    QString toplamSureFormatli() const;
};
