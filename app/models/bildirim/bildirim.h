#pragma once

#include "core/json.h"

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>

// One entry of the category vocabulary: code, label, icon (a Material Icons
// code point) and colour.
struct BildirimKategori
{
    QString kod;
    QString etiket;
    char32_t ikon = 0;
    QRgb renk = 0;
};

namespace BildirimKategoriler {
const QList<BildirimKategori> &all();
// The entry of `kod`; an unknown code gives the "sistem" entry.
const BildirimKategori &of(const QString &kod);
} // namespace BildirimKategoriler

// One in-app notification as the service sends it.
struct Bildirim
{
    qint64 id = 0;
    QString aliciRol;
    qint64 aliciId = 0;
    QString kategori = QStringLiteral("sistem");
    QString tip;
    QString oncelik = QStringLiteral("normal");
    QString baslik;
    QString icerik;
    std::optional<QString> ikon;
    std::optional<QString> renkKodu;
    std::optional<QString> kaynakTip;
    std::optional<qint64> kaynakId;
    std::optional<QString> gonderenRol;
    std::optional<qint64> gonderenId;
    std::optional<QString> gonderenAd;
    std::optional<QString> medyaUrl;
    std::optional<QString> medyaTipi;
    std::optional<QString> dosyaAdi;
    std::optional<qint64> dosyaBoyut;
    std::optional<QString> url;
    std::optional<QString> aksiyonUrl;
    bool okundu = false;
    QDateTime createdAt; // invalid: none

    static Bildirim fromJson(const Json &object);
    // The read flag of a stored or received entry: 1, "1" or true. Records
    // and counters read it the same way.
    static bool okunduMu(const Json &object);

    Bildirim okunmus() const;

    const QString &kategoriEtiketi() const;
    char32_t gorselIkon() const;
    QColor renk() const;
    // "şimdi", "<m> dk önce", "<h> sa önce", "<d> gün önce" or d/M/yyyy.
    QString zamanKisa(const QDateTime &now) const;
    QString zamanKisa() const;
    // "ACİL", "YÜKSEK" or empty.
    QString oncelikRozeti() const;
};

Q_DECLARE_METATYPE(Bildirim)
