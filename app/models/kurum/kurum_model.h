#pragma once

#include "core/json.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// An institution's account and public profile as the service describes it,
// read leniently: a missing key, null or a value of another kind gives the
// field's default. Built once, never changed; a changed institution is a new
// record.
struct KurumModel
{
    qint64 id = 0;
    QString kurumAdi;
    QString kurumTuru = QStringLiteral("okul");
    QString email;
    QString telefon;
    QString fotoUrl;
    QString sehir;
    QString ilce;
    QString adres;
    std::optional<double> enlem;
    std::optional<double> boylam;
    QString webSitesi;
    QString hakkinda;
    QString vergiNo;
    QString vergiDairesi;
    QString yetkiliAdSoyad;
    QString yetkiliTelefon;
    QString yetkiliEmail;
    qint64 ogrenciSayisi = 0;
    qint64 danismanSayisi = 0;
    qint64 ogretmenSayisi = 0;
    qint64 veliSayisi = 0;
    double rating = 0.0;
    QString kapakFotoUrl;
    QString logoUrl;
    QString tanitimYazisi;
    QString kisaAciklama;
    std::optional<qint64> kurulusYili;
    QString egitimDili = QStringLiteral("Türkçe");
    qint64 ogrenciKapasitesi = 0;
    qint64 sinifSayisi = 0;
    qint64 subeKadroSayisi = 0;
    QString instagram;
    QString facebook;
    QString twitter;
    QString youtube;
    QString linkedin;
    QString whatsapp;
    QString haritaEmbed;
    QString slogan;
    QString akreditasyon;
    qint64 egitimKadroSayisi = 0;
    qint64 mezunSayisi = 0;

    // Never fails; a non-object gives the empty record.
    static KurumModel fromJson(const Json &map);
    // The 38 profile keys; the four user counts and the rating are not written.
    Json toJson() const;

    // The lenient number readers other records share.
    // null 0; integer itself; real truncated; text only when it spells a whole number.
    static qint64 safeInt(const Json &value);
    static double safeDouble(const Json &value);
    static std::optional<double> safeDoubleNullable(const Json &value);

    // Share (0.0 to 1.0) of the 14 profile criteria that are met.
    double profilTamamlanmaYuzdesi() const;
    // "Okul", "Dershane", ... ; "Kurum" for an unknown code.
    QString kurumTuruText() const;
    // "<ilce>, <sehir>", the city alone, or empty without a city.
    QString location() const;
    bool hasSosyalMedya() const;
    // The logo, else the photo (either may be empty).
    QString displayLogo() const;

    // The institution types a registration offers, in order: code and label.
    struct Tur
    {
        QString kod;
        QString etiket;
    };
    static const QList<Tur> &turler();
};

// One public-profile attribute of an institution.
struct KurumOzellikModel
{
    QString ozellikKodu;
    QString ozellikAdi;
    QString kategori;
    QString ikon = QStringLiteral("star");
    QString veriTipi = QStringLiteral("boolean");
    std::optional<QStringList> secenekler;
    std::optional<QString> deger;
    bool aktif = false;

    static KurumOzellikModel fromJson(const Json &map);
    // The item of the bulk attribute save: code, value ("" for none), flag.
    Json toJson() const;
    // Active, and its value absent or not empty.
    bool isEnabled() const;
};

// One photo of an institution's gallery.
struct KurumFotografModel
{
    qint64 id = 0;
    QString fotoUrl;
    QString baslik;
    QString fotoTipi = QStringLiteral("galeri");
    qint64 dosyaBoyutu = 0; // bytes

    static KurumFotografModel fromJson(const Json &map);
    QString fotoTipiText() const;
    // "512 B", "1.5 KB", "2.0 MB".
    QString dosyaBoyutuText() const;
};

Q_DECLARE_METATYPE(KurumModel)
