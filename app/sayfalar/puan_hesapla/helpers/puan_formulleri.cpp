/*
 * Computes an exam's score from its lesson nets, with a linear formula chosen by the exam id.
 * puanHesapla() first sums nets and questions, then combines weighted nets with a base and, for
 * some exams, the diploma term and a share from a separate TYT exam, and finally clamps the
 * result. Lessons are read by position, so their order decides which weight each gets.
 */
#include "puan_formulleri.h"

#include "sayfalar/puan_hesapla/models/sinav_turu.h"

#include <QtGlobal>

namespace {
// The diploma term: 30 to 60 points for grades 50 to 100.
double obpKatkisi(double obp)
{
    return (obp * 0.12) * 5;
}

// A missing lesson counts as 0, so the formulas can name fixed positions even when the list is
// shorter.
double net(const SinavTuru &sinav, size_t i)
{
    return i < sinav.dersler.size() ? sinav.dersler[i]->net() : 0.0;
}

// Filled by position from brace lists, so the field order must match both those lists and TYT
// lessons 0 to 3.
struct TytAgirliklari
{
    double turkce, matematik, fen, sosyal;
};

// The contribution of the TYT nets, or none when TYT cannot give one.
std::optional<double> tytKatkisi(const SinavTuru *tyt, const TytAgirliklari &w)
{
    if (!tyt || !PuanFormulleri::tytVerisiVarMi(*tyt))
        return std::nullopt;
    return w.turkce * net(*tyt, 0) + w.matematik * net(*tyt, 1) + w.fen * net(*tyt, 2)
           + w.sosyal * net(*tyt, 3);
}
} // namespace

bool PuanFormulleri::tytVerisiVarMi(const SinavTuru &sinav)
{
    return sinav.id == u"tyt" && sinav.veriGirilmisMi();
}

bool PuanFormulleri::tytBagimliMi(const QString &sinavId)
{
    return sinavId == u"ayt_say" || sinavId == u"ayt_ea" || sinavId == u"ayt_soz"
           || sinavId == u"ydt";
}

HesapSonuc PuanFormulleri::puanHesapla(const SinavTuru &sinav, double obp, const SinavTuru *tyt)
{
    HesapSonuc sonuc;
    sonuc.dersNetleri.reserve(qsizetype(sinav.dersler.size()));
    double toplamNet = 0.0;
    int toplamSoru = 0;
    for (const auto &d : sinav.dersler) {
        const double n = d->net();
        sonuc.dersNetleri.append({d->ad, n});
        toplamNet += n;
        toplamSoru += d->soruSayisi;
    }
    const auto n = [&](size_t i) {
        return net(sinav, i);
    };
    const QString &id = sinav.id;

    double puan = 0;
    std::optional<double> katki;
    if (id == u"tyt") {
        // Nets of 30, 25, 15 and 10 with a grade of 80 give 266.64 + 100 + 48 = 414.64.
        puan = 3.333 * n(0) + 3.333 * n(1) + 3.333 * n(2) + 3.333 * n(3) + 100 + obpKatkisi(obp);
    } else if (id == u"ayt_say") {
        katki = tytKatkisi(tyt, {1.32, 1.32, 1.36, 0.66});
        // Without TYT data the score is still computed, with 0 for that share.
        puan = katki.value_or(0) + 100 + (3 * n(0) + 3.5 * n(1) + 3.5 * n(2) + 3.5 * n(3))
               + obpKatkisi(obp);
    } else if (id == u"ayt_ea") {
        katki = tytKatkisi(tyt, {1.36, 1.32, 0.66, 1.32});
        puan = katki.value_or(0) + 100 + (3 * n(0) + 3 * n(1) + 3 * n(2) + 3 * n(3))
               + obpKatkisi(obp);
    } else if (id == u"ayt_soz") {
        katki = tytKatkisi(tyt, {1.36, 0.66, 0.66, 1.98});
        puan = katki.value_or(0) + 100 + 3.334 * toplamNet + obpKatkisi(obp);
    } else if (id == u"ydt") {
        katki = tytKatkisi(tyt, {1.32, 0.66, 0.66, 0.66});
        puan = katki.value_or(0) + 100 + 3 * n(0) + obpKatkisi(obp);
    } else if (id == u"lgs") {
        // 45 net out of 90 questions gives 0.5 · 300 + 200 = 350.
        puan = toplamSoru > 0 ? (toplamNet / toplamSoru) * 300 + 200 : 200;
    } else if (id == u"kpss") {
        puan = 0.83333 * toplamNet + 40;
    } else if (id == u"dgs") {
        puan = 3.5 * n(0) + 3.5 * n(1) + 100;
    } else if (id == u"ales") {
        puan = 3 * n(0) + 3 * n(1) + 100;
    } else {
        puan = 3 * toplamNet + 100;
    }

    sonuc.puan = qBound(0.0, puan, id == u"lgs" ? 500.0 : 550.0);
    sonuc.toplamNet = toplamNet;
    sonuc.toplamSoru = toplamSoru;
    sonuc.puanAciklamasi = sinav.puanAciklamasi;
    sonuc.tytKatkisi = katki;
    // An empty katki differs from a contribution of 0: only the former marks TYT as missing.
    sonuc.tytEksik = tytBagimliMi(id) && !katki;
    return sonuc;
}
