#pragma once

#include "core/json.h"

#include <QString>

// Result rows of a small trial exam made up for tests and benchmarks.
namespace SinavFixture {

// Correct and wrong answers per subject in report order; nets = d - y / 4.
struct Answers
{
    int dogru[8];
    int yanlis[8];
};

inline Json row(const QString &name, double puan, const Answers &a, int rank = 0)
{
    static const char *const stems[] = {"tyt_turkce", "tyt_sosyal", "tyt_mat", "tyt_fen",
                                        "ayt_edebiyat", "ayt_tarih", "ayt_cografya", "ayt_matematik"};
    Json r = Json::object();
    r["ad_soyad"] = name.toStdString();
    r["sinif"] = "12";
    r["sube"] = "A";
    r["puan"] = puan;
    r["puan_turu"] = "SAY";
    double total = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string stem = stems[i];
        const double net = a.dogru[i] - a.yanlis[i] / 4.0;
        r[stem + "_dogru"] = a.dogru[i];
        r[stem + "_yanlis"] = a.yanlis[i];
        r[stem + "_net"] = net;
        total += net;
    }
    r["toplam_net"] = total;
    if (rank > 0) {
        r["siralama_sinif"] = rank;
        r["siralama_sube"] = rank;
        r["siralama_kurum"] = rank;
        r["siralama_genel"] = rank * 10;
    }
    return r;
}

// A student numbered `i` with answers that vary with `i`.
inline Json student(int i)
{
    Answers a{};
    const int soru[] = {40, 20, 40, 20, 24, 10, 6, 40};
    for (int s = 0; s < 8; ++s) {
        a.dogru[s] = (i * 7 + s * 5) % (soru[s] + 1);
        a.yanlis[s] = std::min(soru[s] - a.dogru[s], (i + s) % 6);
    }
    return row(QStringLiteral("Öğrenci %1").arg(i), 200 + (i * 37) % 300 + 0.25 * (i % 4), a, i);
}

inline Json exam(const QString &name, const QString &date)
{
    Json e = Json::object();
    e["sinav_adi"] = name.toStdString();
    e["sinav_tarihi"] = date.toStdString();
    e["puan_turu"] = "SAY";
    return e;
}

} // namespace SinavFixture
