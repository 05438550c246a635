#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// How the results of one kind of trial exam are laid out, as data: the
// subject table, the score's decimals, the rank line's separator and what
// counts as a rank, the podium's heights and medal colours, the net colour
// bands, the sort keys, the statistics and the panes' texts. The TYT/AYT and
// the LGS results are the same cards over two of these.
struct DenemeSonucDuzeni
{
    struct Bant
    {
        double enAz; // from this net on
        QColor renk;
    };
    struct Istatistik
    {
        QString etiket;
        const char *anahtar; // of `DenemeSinavTabani::istatistik`
        IconGlyph ikon;
        QColor renk;
        bool tamSayi = false;
    };

    QList<DenemeSonucKurallari::Ders> dersler;
    int puanOndalik = 2;
    QString siraAyraci;
    // Ranks sent as numeric text count as their number.
    bool siraMetniSayilir = false;
    // The place line under the name only when the row has a branch.
    bool subeGerekir = false;
    // Places 1 to 3 as medal cards; otherwise a green number badge on a tinted card.
    bool madalyaKartlari = true;
    QList<Bant> netBantlari; // the first whose `enAz` the net reaches
    QColor netAlt;           // below every band
    int podyumBoylari[3] = {210, 190, 175};
    QColor madalyalar[3];
    QColor madalyaIkinci[3];
    QList<Ofis::SiralamaAnahtari> siralama;
    QList<Istatistik> istatistikler;
    // The exam row's keys shown as tags beside the count in the results header.
    QList<const char *> etiketler;
    // The date tag up to its first blank.
    bool kisaTarih = false;
    QString listeBasligi;
    QString listeBos;
    QString seritBasligi;
    QString seritBos;
    QString secin;
    QString pdfDugmesi;
    QString varsayilanAd; // an exam row without a name
    // The podium's heading for the sort key shown.
    std::function<QString(const QString &siralama)> podyumBasligi;
    int listeGenisligi = 320;
    // The narrow window's strip: its tiles' width.
    int seritGenisligi = 180;
    // The list's exam tiles carry "Sonuçları Gör", "PDF Görüntüle" and "Sil"
    // in a menu (the strip's never do); the count in a badge.
    bool sinavMenusu = false;
    bool indirme = true;
    // The result cards' foot buttons of the reports ("Yazdır").
    bool raporlar = false;

    QColor netRengi(double net) const;

    static const DenemeSonucDuzeni &yks();
    static const DenemeSonucDuzeni &lgs();
};
