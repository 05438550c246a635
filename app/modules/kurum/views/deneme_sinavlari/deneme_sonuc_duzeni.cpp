/*
 * Holds the two variants of the trial exam results page, YKS and LGS, as plain data: lessons,
 * colours, sort options, figures, texts and sizes. Each variant is filled in once, on the first
 * call of its function, and afterwards the same constant object is handed out by reference.
 * `netRengi()` is the one piece of logic and works on the bands of the variant it is called on.
 */
#include "deneme_sonuc_duzeni.h"

#include "modules/kurum/controllers/deneme_sinav_tabani.h"
#include "theme/renkler.h"

namespace {
// Shared by both variants, as the colour of the best net band and of the average score, so a
// change here shows in both.
const QColor kDuzenYesil = QColor::fromRgb(0xFF99C45B);
} // namespace

// The first band whose lower limit is reached wins, so the bands must be listed from the highest
// limit down. With the YKS bands 20 and 10, a net of 20 gets the first colour, 12.5 the second and
// 9.75 falls through to `netAlt`, as does a negative net.
QColor DenemeSonucDuzeni::netRengi(double net) const
{
    for (const Bant &b : netBantlari) {
        if (net >= b.enAz)
            return b.renk;
    }
    return netAlt;
}

// The static is initialised once, even with several threads calling, and the reference stays valid
// until the program ends. Callers share the object, so it is constant.
const DenemeSonucDuzeni &DenemeSonucDuzeni::yks()
{
    static const DenemeSonucDuzeni d = [] {
        DenemeSonucDuzeni d;
        // The lessons come from the common result rules, while the LGS variant lists its own.
        d.dersler = DenemeSonucKurallari::dersler();
        d.puanOndalik = 2;
        d.siraAyraci = QStringLiteral(" | ");
        d.netBantlari = {{20, kDuzenYesil}, {10, QColor::fromRgb(0xFFE3A857)}};
        d.netAlt = QColor::fromRgb(0xFF78909C);
        // Index 0 is the first place. YKS gives each medal a second, different colour; LGS sets
        // both to the same one.
        d.madalyalar[0] = QColor::fromRgb(0xFFFFD700);
        d.madalyalar[1] = QColor::fromRgb(0xFFBDBDBD);
        d.madalyalar[2] = QColor::fromRgb(0xFFCD7F32);
        d.madalyaIkinci[0] = QColor::fromRgb(0xFFFFC107);
        d.madalyaIkinci[1] = QColor::fromRgb(0xFF9E9E9E);
        d.madalyaIkinci[2] = QColor::fromRgb(0xFFA0522D);
        // Each entry is the sort key, its label and an icon, and the three lesson entries go
        // without one. The keys are data field names and must not be translated with the labels.
        d.siralama = {{QStringLiteral("puan"), QStringLiteral("Puan"), MaterialIcon::score},
                      {QStringLiteral("toplam_net"), QStringLiteral("Net"), MaterialIcon::assessment},
                      {QStringLiteral("ad_soyad"), QStringLiteral("İsim"), MaterialIcon::people},
                      {QStringLiteral("tyt_turkce_net"), QStringLiteral("Türkçe"), {}},
                      {QStringLiteral("tyt_mat_net"), QStringLiteral("Mat"), {}},
                      {QStringLiteral("tyt_fen_net"), QStringLiteral("Fen"), {}}};
        // Only the student count sets the last flag; the other figures leave it at its default.
        d.istatistikler = {
            {QStringLiteral("Öğrenci"), "ogrenci_sayisi", MaterialIcon::people, QColor::fromRgb(0xFF1E88E5), true},
            {QStringLiteral("Ort. Puan"), "ort_puan", MaterialIcon::score, kDuzenYesil},
            {QStringLiteral("Ort. Net"), "ort_net", MaterialIcon::assessment, QColor::fromRgb(0xFF8E24AA)},
            {QStringLiteral("En Yüksek"), "max_puan", MaterialIcon::arrowUpward, QColor::fromRgb(0xFF43A047)},
            {QStringLiteral("En Düşük"), "min_puan", MaterialIcon::arrowDownward, Renkler::kirmizi600},
            {QStringLiteral("Medyan"), "medyan_puan", MaterialIcon::sort, QColor::fromRgb(0xFFFB8C00)}};
        d.etiketler = {"puan_turu", "sinav_tarihi"};
        d.listeBasligi = QStringLiteral("Sınav Listesi");
        d.listeBos = QStringLiteral("Henüz sınav yok");
        d.seritBasligi = QStringLiteral("Sınav Seçin");
        d.seritBos = QStringLiteral("Henüz sınav yok");
        d.secin = QStringLiteral("Sınav Seçin\nSoldaki listeden bir sınav seçerek sonuçları görüntüleyin");
        d.pdfDugmesi = QStringLiteral("PDF Görüntüle");
        d.varsayilanAd = QStringLiteral("Sınav");
        // Goes with the taller podium steps below: each default height grows by 44 for the
        // buttons. Turning the reports off would leave that room empty.
        d.raporlar = true;
        // Room on each step for the tile's report buttons.
        for (int &boy : d.podyumBoylari)
            boy += 44;
        // Gets the current sort key, so the heading names what the three were ranked by. The LGS
        // heading ignores the key and stays the same for every order.
        d.podyumBasligi = [](const QString &siralama) {
            return QStringLiteral("🏆 En İyi 3 (%1)").arg(DenemeSinavTabani::getSortLabel(siralama));
        };
        return d;
    }();
    return d;
}

const DenemeSonucDuzeni &DenemeSonucDuzeni::lgs()
{
    // Set up like the YKS variant, but from its own fresh object: nothing is inherited from there,
    // and a field not set here has the type's default.
    static const DenemeSonucDuzeni d = [] {
        DenemeSonucDuzeni d;
        // Each pair is the short label and the stem of the lesson's data key. The sort options
        // below use the same stems with `_net` added, as in `turkce` and `turkce_net`.
        d.dersler = {{"Türkçe", "turkce"},   {"Mat", "matematik"}, {"Fen", "fen"},
                     {"İnkılap", "inkilap"}, {"Din", "din"},       {"Yab.Dil", "yabanci_dil"}};
        d.puanOndalik = 1;
        d.siraAyraci = QStringLiteral(" · ");
        d.siraMetniSayilir = true;
        d.subeGerekir = true;
        d.madalyaKartlari = false;
        // Three bands instead of two, again from the top down: a net of 7 misses 15 and 10,
        // reaches 5 and gets the third colour, while 4.75 gets `netAlt`.
        d.netBantlari = {{15, kDuzenYesil}, {10, QColor::fromRgb(0xFF7AA340)}, {5, QColor::fromRgb(0xFFE3A857)}};
        d.netAlt = QColor::fromRgb(0xFFB0AB9C);
        // Sets the step heights outright, highest for the first place, where YKS adds to the
        // defaults.
        d.podyumBoylari[0] = 150;
        d.podyumBoylari[1] = 130;
        d.podyumBoylari[2] = 120;
        d.madalyalar[0] = d.madalyaIkinci[0] = QColor::fromRgb(0xFFFFD700);
        d.madalyalar[1] = d.madalyaIkinci[1] = QColor::fromRgb(0xFFC0C0C0);
        d.madalyalar[2] = d.madalyaIkinci[2] = QColor::fromRgb(0xFFCD7F32);
        d.siralama = {{QStringLiteral("puan"), QStringLiteral("Puan"), {}},
                      {QStringLiteral("toplam_net"), QStringLiteral("Net"), {}},
                      {QStringLiteral("ad_soyad"), QStringLiteral("İsim"), {}},
                      {QStringLiteral("turkce_net"), QStringLiteral("Türkçe"), {}},
                      {QStringLiteral("matematik_net"), QStringLiteral("Mat"), {}},
                      {QStringLiteral("fen_net"), QStringLiteral("Fen"), {}}};
        // Five figures, without the student count that YKS shows first.
        d.istatistikler = {
            {QStringLiteral("Ort. Puan"), "ort_puan", MaterialIcon::score, kDuzenYesil},
            {QStringLiteral("Ort. Net"), "ort_net", MaterialIcon::assessment, QColor::fromRgb(0xFF6FA8B8)},
            {QStringLiteral("Maks"), "max_puan", MaterialIcon::arrowUpward, QColor::fromRgb(0xFF7AA340)},
            {QStringLiteral("Min"), "min_puan", MaterialIcon::arrowDownward, QColor::fromRgb(0xFFC56C5B)},
            {QStringLiteral("Medyan"), "medyan_puan", MaterialIcon::sort, QColor::fromRgb(0xFFE3A857)}};
        // Only the date is given as a tag; YKS puts the score type before it.
        d.etiketler = {"sinav_tarihi"};
        d.kisaTarih = true;
        d.listeBasligi = QStringLiteral("Sınavlar");
        d.listeBos = QStringLiteral("Henüz LGS sınavı yok\nYukarıdan PDF yükleyin");
        d.seritBasligi = QStringLiteral("Sınavlar");
        d.seritBos = QStringLiteral("Henüz LGS sınavı yok");
        d.secin = QStringLiteral("Sınav Seçin\nSoldaki listeden bir LGS sınavı seçin");
        d.pdfDugmesi = QStringLiteral("PDF");
        d.varsayilanAd = QStringLiteral("LGS Sınav");
        d.podyumBasligi = [](const QString &) { return QStringLiteral("🏆 İlk 3"); };
        // The widths and the two switches below are set for LGS alone; YKS keeps the type's
        // defaults for them.
        d.listeGenisligi = 340;
        d.seritGenisligi = 170;
        d.sinavMenusu = true;
        d.indirme = false;
        return d;
    }();
    return d;
}
