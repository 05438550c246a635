#pragma once

#include "core/json.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// One counsellor as the service describes it, read leniently: a value of an
// unexpected type falls back to the field's default. Built once, never changed.
struct DanismanModel
{
    qint64 id = 0;
    QString adSoyad;
    QString email;
    QString telefon;
    QString fotoUrl;
    QString sehir;
    QString ilce;
    std::optional<double> enlem;
    std::optional<double> boylam;
    QString iban;
    QString cinsiyet = QStringLiteral("belirtilmemis");
    std::optional<QString> dogumTarihi;
    QString webSitesi;
    QStringList diller;
    QString calismaSaatleri;
    QString egitimBilgileri;
    QString hakkinda;
    QString adliSicilKaydi;   // address of the uploaded criminal-record document
    QString mezuniyetBelgesi; // address of the uploaded diploma
    bool belgelerTamamlandi = false;
    QString onayNotu;
    qint64 deneyimYili = 0;
    double rating = 0.0;
    qint64 degerlendirmeSayisi = 0;
    qint64 aktifDanisanSayisi = 0;
    qint64 tamamlananSeans = 0;
    double aylikKazanc = 0.0;
    QStringList uzmanlikAlanlari;
    double seansUcreti = 0.0;
    bool onlineGorusme = false;
    bool yuzyuzeGorusme = false;
    bool hesapDogrulama = false;
    QString onayDurumu = QStringLiteral("beklemede"); // "beklemede", "onaylandi", "reddedildi"
    bool isOnline = false;
    std::optional<QString> kayitTarihi;
    std::optional<qint64> kurumId;

    // Never fails; a non-object gives the empty record.
    static DanismanModel fromJson(const Json &map);
    // The profile fields (24 keys); approval, statistics and institution are not written.
    Json toJson() const;

    // "<ilce>, <sehir>", or the city alone; empty without a city.
    QString location() const;
    bool hasLocation() const;
    // Ratio 0.0 to 1.0 of the six profile texts that are filled in.
    double profilTamamlanmaYuzdesi() const;
};

Q_DECLARE_METATYPE(DanismanModel)
