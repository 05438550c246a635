/*
 * Turns a trial-exam record into the texts of a result card: name, scores, a chip for the subjects
 * that have something to show, and a rank line. fromJson walks the subject table and lets chip
 * decide from net, correct and wrong counts whether a subject appears. Unreadable numbers become
 * 0, so a damaged field changes or hides a text but does not stop the card.
 */
#include "deneme_sonucu.h"

#include "core/json_bounds.h"
#include "models/model_json.h"

#include <cmath>

namespace {
using json::member;

struct Subject
{
    const char *label;
    const char *prefix;
};
// The row order is the order of the chips. The prefix is joined with "_net", "_dogru" and
// "_yanlis", so "tyt_mat" reads tyt_mat_net and its two companions.
constexpr Subject kSubjects[] = {{"Türkçe", "tyt_turkce"},
                                 {"Sosyal", "tyt_sosyal"},
                                 {"Mat", "tyt_mat"},
                                 {"Fen", "tyt_fen"},
                                 {"Edb", "ayt_edebiyat"},
                                 {"Tarih", "ayt_tarih"},
                                 {"Coğ", "ayt_cografya"},
                                 {"AYT-Mat", "ayt_matematik"}};

// Stricter than lenient: numeric text reads as 0 here.
double number(const Json &v)
{
    return v.is_number() ? json::meaningfulReal(v.get<double>()).value_or(0.0) : 0.0;
}

// A number, else numeric text, else 0.
double lenient(const Json &v)
{
    if (v.is_number())
        return json::meaningfulReal(v.get<double>()).value_or(0.0);
    if (v.is_null())
        return 0.0;
    bool ok = false;
    const double d = json::toString(v).trimmed().toDouble(&ok);
    return ok ? json::meaningfulReal(d).value_or(0.0) : 0.0;
}

qint64 count(const Json &v)
{
    return v.is_number() ? json::wholeOfReal(v.get<double>()).value_or(0) : 0;
}

using ModelJson::text;

// A rank above 0 counts; a rank that is not a number counts as 0.
bool ranked(const Json &v)
{
    return lenient(v) > 0;
}

QString rank(const Json &map, std::string_view key)
{
    const Json &v = member(map, key);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}
} // namespace

QString DenemeSonucu::netText(double net)
{
    // A whole net drops its decimals: 12.0 gives "12" and 7.33 gives "7.3". The test runs before
    // rounding, so 11.97 gives "12.0".
    if (net == std::trunc(net))
        return QString::number(qint64(net));
    return QString::number(net, 'f', 1);
}

QString
DenemeSonucu::chip(const QString &etiket, const Json &net, const Json &dogru, const Json &yanlis)
{
    const double n = lenient(net);
    // A net of 0 alone does not hide the subject: 1 correct and 4 wrong with net 0 gives "Mat: 1/4
    // (0)". With no correct answers either, the chip is empty, even if there are wrong ones.
    if (n == 0 && lenient(dogru) == 0)
        return {};
    const qint64 d = count(dogru);
    const qint64 y = count(yanlis);
    // count takes JSON numbers only, so counts sent as text end up here and the chip shows the net
    // alone.
    if (d < 1 && y < 1)
        return etiket + QStringLiteral(": ") + netText(n);
    return QStringLiteral("%1: %2/%3 (%4)").arg(etiket).arg(d).arg(y).arg(netText(n));
}

DenemeSonucu DenemeSonucu::fromJson(const Json &map)
{
    DenemeSonucu s;
    s.sinavAdi = text(map, "sinav_adi", QStringLiteral("Deneme Sınavı"));
    if (!map.is_object())
        return s;
    s.sinavTarihi = text(map, "sinav_tarihi");
    s.sinavTuru = text(map, "sinav_turu");
    s.puan = number(member(map, "puan"));
    s.toplamNet = number(member(map, "toplam_net"));
    for (const Subject &subject : kSubjects) {
        const std::string p = subject.prefix;
        const QString label = QString::fromUtf8(subject.label);
        const QString c = chip(
            label, member(map, p + "_net"), member(map, p + "_dogru"), member(map, p + "_yanlis"));
        if (!c.isEmpty())
            s.dersler.append({label, c});
    }
    // Only the class and institution ranks can bring up the line. Once it is shown, a null rank
    // appears as "-": class 3 alone gives "Sınıf: 3 | Şube: - | Kurum: - | Genel: -".
    if (ranked(member(map, "siralama_sinif")) || ranked(member(map, "siralama_kurum")))
        s.siralama = QStringLiteral("Sıra — Sınıf: %1 | Şube: %2 | Kurum: %3 | Genel: %4")
                         .arg(rank(map, "siralama_sinif"),
                              rank(map, "siralama_sube"),
                              rank(map, "siralama_kurum"),
                              rank(map, "siralama_genel"));
    return s;
}

QString DenemeSonucu::sonPuan(const QList<Json> &sonuclar)
{
    if (sonuclar.isEmpty())
        return QStringLiteral("0");
    const Json &puan = member(sonuclar.first(), "puan");
    return puan.is_number() ? QString::number(number(puan), 'f', 2) : QStringLiteral("0");
}

QList<Json> DenemeSonucu::objects(const Json &list)
{
    QList<Json> out;
    if (!list.is_array())
        return out;
    for (const Json &element : list) {
        // Dropped elements leave no gap, so positions in the result need not match those in the
        // reply.
        if (element.is_object() && !json::hasUnusableId(element))
            out.append(element);
    }
    return out;
}
