/*
 * Turns one exam result row into the texts and colours of its card. The row stays raw JSON, and
 * each function picks its own keys and replaces unusable values, so the functions can be called in
 * any order. The subject chips are driven by a table of labels and key prefixes, which lets
 * another exam reuse the same code with its own table.
 */
#include "deneme_sonuc_kurallari.h"

#include "core/json_bounds.h"

#include <cmath>

namespace DenemeSonucKurallari {
namespace {
bool sayi(const Json &v)
{
    return v.is_number();
}

// Numeric text does not count here, unlike in sira and netDegeri: a score sent as "85" is shown as
// 0.00.
double gercek(const Json &v)
{
    return sayi(v) ? json::meaningfulReal(v.get<double>()).value_or(0.0) : 0.0;
}

// Whole answers: a number truncated, anything else 0.
qint64 tam(const Json &v)
{
    return sayi(v) ? json::wholeOfReal(v.get<double>()).value_or(0) : 0;
}

// Ranks compare as numbers; numeric text counts as its number.
double sira(const Json &v)
{
    return json::toDouble(v, 0.0);
}

QString duz(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}
} // namespace

const QList<Ders> &dersler()
{
    static const QList<Ders> list{{"Türkçe", "tyt_turkce"},
                                  {"Sosyal", "tyt_sosyal"},
                                  {"Mat", "tyt_mat"},
                                  {"Fen", "tyt_fen"},
                                  {"Edb", "ayt_edebiyat"},
                                  {"Tarih", "ayt_tarih"},
                                  {"Coğ", "ayt_cografya"},
                                  {"AYT-Mat", "ayt_matematik"}};
    return list;
}

QString sinavAdi(const Json &row)
{
    const Json &v = json::member(row, "sinav_adi");
    return v.is_null() ? QStringLiteral("Deneme Sınavı") : json::toString(v);
}

QString tarih(const Json &row)
{
    return json::stringAt(row, "sinav_tarihi");
}

QString tur(const Json &row)
{
    return json::stringAt(row, "sinav_turu");
}

QString puanMetni(const Json &row)
{
    return QString::number(gercek(json::member(row, "puan")), 'f', 2);
}

QString netMetni(const Json &row)
{
    return QString::number(gercek(json::member(row, "toplam_net")), 'f', 1)
           + QStringLiteral(" net");
}

namespace {
// A subject's net: a number, else the number its text gives, else 0.
double netDegeri(const Json &net)
{
    // Numbers and numeric texts both pass through meaningfulReal, so the two forms of a net follow
    // the same limits.
    if (net.is_number())
        return json::meaningfulReal(net.get<double>()).value_or(0.0);
    if (net.is_null())
        return 0;
    bool ok = false;
    const double okunan = json::toString(net).trimmed().toDouble(&ok);
    return ok ? json::meaningfulReal(okunan).value_or(0.0) : 0;
}
} // namespace

std::optional<QString>
dersChip(const QString &etiket, const Json &net, const Json &dogru, const Json &yanlis)
{
    const double n = netDegeri(net);
    // Wrong answers alone do not produce a chip: net 0 with 0 correct and 3 wrong gives none. Net
    // 0 with 1 correct and 4 wrong gives "Mat: 1/4 (0)".
    if (n == 0 && (!dogru.is_number() || dogru.get<double>() == 0))
        return std::nullopt;
    const qint64 d = tam(dogru);
    const qint64 y = tam(yanlis);
    // A whole net loses its decimal: 12.0 is shown as "12", 11.67 as "11.7".
    const QString netYazi
        = n == std::trunc(n) ? QString::number(qint64(n)) : QString::number(n, 'f', 1);
    if (d <= 0 && y <= 0)
        return etiket + QStringLiteral(": ") + netYazi;
    return QStringLiteral("%1: %2/%3 (%4)").arg(etiket).arg(d).arg(y).arg(netYazi);
}

QList<DersCipi> dersCipleri(const Json &row)
{
    return dersCipleri(row, dersler());
}

QList<DersCipi> dersCipleri(const Json &row, const QList<Ders> &tablo)
{
    QList<DersCipi> list;
    for (const Ders &ders : tablo) {
        // Held as std::string so the suffix can be appended: "tyt_mat" becomes "tyt_mat_net".
        const std::string onek = ders.onek;
        const Json &net = json::member(row, onek + "_net");
        const std::optional<QString> chip = dersChip(QString::fromUtf8(ders.etiket), net,
                                                     json::member(row, onek + "_dogru"),
                                                     json::member(row, onek + "_yanlis"));
        // The net travels with the text so a caller can choose a colour without parsing the chip.
        if (chip)
            list.append({*chip, netDegeri(net)});
    }
    return list;
}

QStringList chipler(const Json &row)
{
    QStringList list;
    for (const DersCipi &c : dersCipleri(row))
        list.append(c.metin);
    return list;
}

QColor netRengi(double net)
{
    // The bands are tested from the top down, so exactly 20 is green, 19.9 is amber and a negative
    // net falls through to the last colour.
    if (net >= 20)
        return QColor::fromRgb(0xFF99C45B);
    if (net >= 10)
        return QColor::fromRgb(0xFFE3A857);
    return QColor::fromRgb(0xFF78909C);
}

std::optional<QString> siraSatiri(const Json &row)
{
    // A branch or overall rank alone does not bring up the line. Once it is shown, missing ranks
    // appear as "-": class 3 and institution 12 give "Sınıf: 3 | Şube: - | Kurum: 12 | Genel: -".
    if (sira(json::member(row, "siralama_sinif")) <= 0
        && sira(json::member(row, "siralama_kurum")) <= 0)
        return std::nullopt;
    // Passing the four texts in one arg call replaces them in a single pass, so a "%" inside a
    // value is not taken for a placeholder.
    return QStringLiteral("Sıra — Sınıf: %1 | Şube: %2 | Kurum: %3 | Genel: %4")
        .arg(duz(row, "siralama_sinif"),
             duz(row, "siralama_sube"),
             duz(row, "siralama_kurum"),
             duz(row, "siralama_genel"));
}

} // namespace DenemeSonucKurallari
