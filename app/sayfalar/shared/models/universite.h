#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One university of the university list asset, read leniently.
struct Universite
{
    qint64 id = 0;
    QString yokId;
    QString ad;
    std::optional<QString> kisaAd;
    QString tur;
    QString sehir;
    std::optional<QString> ilce;
    std::optional<QString> postaKodu;
    std::optional<QString> adres;
    std::optional<QString> webSitesi;
    std::optional<QString> domain;
    std::optional<QString> logoUrl;
    std::optional<QString> telefon;
    std::optional<QString> fax;
    std::optional<QString> email;
    std::optional<QString> rektor;
    std::optional<qint64> kurulusYili;
    std::optional<qint64> ogrenciSayisi;
    std::optional<qint64> akademikPersonelSayisi;
    std::optional<qint64> fakulteSayisi;
    std::optional<qint64> bolumSayisi;
    std::optional<QString> yokAtlasUrl;
    std::optional<QString> studyInTurkeyUrl;
    bool vakifSiralamaVar = false;
    std::optional<double> enlem;
    std::optional<double> boylam;
    std::optional<QString> aciklama;
    bool aktif = false;
    std::optional<qint64> sira;

    // Never fails for an object: every member has its fallback.
    static Universite fromJson(const Json &json);
    Json toJson() const;

    bool isDevlet() const { return tur == QLatin1String("Devlet"); }
    bool isVakif() const { return tur == QStringLiteral("Vakıf"); }
    QString konumBilgisi() const;
    // logo_url when present (even empty), else the service's logo folder.
    QString logoImageUrl() const;
    QString toString() const;

    static std::optional<qint64> toIntNullable(const Json &value);
    static std::optional<double> toDoubleNullable(const Json &value);
};

struct UniversiteListesi
{
    QList<Universite> universiteler; // in file order
    QStringList sehirler;            // distinct, by the text order
};

namespace UniversiteVerisi {
inline const QString varlik = QStringLiteral("assets/universiteler.json");

// Reads the list from `path` (the asset by default). None when the file is
// missing or unreadable, is no JSON, its top level is no object or
// "universiteler" is no array; an element that is no object is skipped.
std::optional<UniversiteListesi> yukle(const QString &path = {});
// Reads the list from the file's text (see yukle).
std::optional<UniversiteListesi> oku(const QByteArray &utf8);

// The simple lower case of a trimmed query.
QString sorgu(const QString &text);
// Name, short name, city or district contains the (already lowered) query.
bool eslesir(const Universite &u, const QString &loweredQuery);
// Code unit by code unit, a prefix first.
bool onceGelir(const QString &a, const QString &b);

enum class Siralama { adAz, adZa, sehirAz, sehirZa };
// The shown list: type and city ("Tümü" = all), the text match, the order.
QList<Universite> filtrele(const QList<Universite> &tum,
                           const QString &tur,
                           const QString &sehir,
                           const QString &aramaMetni,
                           Siralama siralama);
} // namespace UniversiteVerisi
