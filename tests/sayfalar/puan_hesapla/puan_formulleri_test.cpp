/*
 * Pins the arithmetic and texts of the score calculator: typed entries become nets, nets and a
 * grade become a score, and numbers become display strings. The score tests build a new exam list,
 * fill its fields by subject position, run the calculation and compare the result, with data
 * tables holding the many cases. Exams are often reached by index into that list, so its order
 * matters throughout. Further tests cover error messages, information texts and a coarse time
 * limit.
 */
#include "support/test_main.h"

#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "sayfalar/puan_hesapla/helpers/puan_formulleri.h"
#include "sayfalar/puan_hesapla/helpers/sinav_bilgileri.h"
#include "sayfalar/puan_hesapla/helpers/sinav_tanimlari.h"

#include <QElapsedTimer>

namespace {
// Fills the subjects in order from "d/y" pairs ("" leaves a subject empty).
void doldur(SinavTuru &sinav, const QStringList &girisler)
{
    // Stops at the shorter of the two lists, so subjects without an entry keep their content and
    // surplus entries are dropped.
    for (int i = 0; i < girisler.size() && i < int(sinav.dersler.size()); ++i) {
        const QStringList dy = girisler[i].split(u'/');
        sinav.dersler[size_t(i)]->dogruController.set(dy.value(0));
        sinav.dersler[size_t(i)]->yanlisController.set(dy.value(1));
    }
}

// The reference points into the list, which must outlive it. An unknown id aborts the run through
// qFatal(), so no return is needed after it.
SinavTuru &sinavBul(SinavListesi &list, const QString &id)
{
    for (auto &s : list) {
        if (s->id == id)
            return *s;
    }
    qFatal("unknown exam");
}

// Every subject answered right.
QStringList tamDogru(const SinavTuru &s)
{
    QStringList out;
    for (const auto &d : s.dersler)
        out.append(QString::number(d->soruSayisi) + QStringLiteral("/0"));
    return out;
}

// TYT nets 27.5, 23, 11 and 13.75.
const QStringList kTytNetleri{"30/10", "23/0", "11/0", "14/1"};
} // namespace

class PuanFormulleriTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void definitions()
    {
        const SinavListesi list = SinavTanimlari::tumSinavlar();
        QStringList ids;
        QList<int> totals;
        for (const auto &s : list) {
            ids.append(s->id);
            totals.append(s->toplamSoru());
        }
        // Other tests take list[0] as TYT, list[1] as ayt_say and list[3] as ayt_soz, so a changed
        // order breaks them too.
        QCOMPARE(ids,
                 (QStringList{
                     "tyt", "ayt_say", "ayt_ea", "ayt_soz", "ydt", "lgs", "kpss", "dgs", "ales"}));
        QCOMPARE(totals, (QList<int>{120, 80, 80, 80, 80, 90, 120, 100, 100}));
        QCOMPARE(list[3]->dersler.size(), size_t(7));
        QCOMPARE(list[0]->kisaAciklama(), QStringLiteral("Temel Yeterlilik Testi"));
        QCOMPARE(list[2]->kisaAciklama(), QStringLiteral("Eşit Ağırlık Puan Türü"));
        // Each call builds fresh, empty fields.
        list[0]->dersler[0]->dogruController.set(QStringLiteral("5"));
        QVERIFY(SinavTanimlari::tumSinavlar()[0]->dersler[0]->dogruController->isEmpty());
    }

    void scores_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("girisler");
        QTest::addColumn<double>("obp");
        QTest::addColumn<QStringList>("tyt"); // empty: no TYT passed
        QTest::addColumn<bool>("tamDogruGir");
        QTest::addColumn<double>("puan");
        // No contribution at all differs from 0.0, which stands for a TYT that was filled in but
        // reads as zero.
        QTest::addColumn<double>("katki"); // -1: none
        QTest::addColumn<bool>("eksik");

        const QStringList none;
        // Without nets the score is 100 plus 0.6 times the grade: 100 + 0.6 * 75 = 145. For LGS,
        // KPSS, DGS and ALES the same grade gives plain 200, 40, 100 and 100.
        QTest::newRow("empty TYT")
            << "tyt" << none << 75.0 << none << false << 145.0 << -1.0 << false;
        QTest::newRow("empty AYT-SAY")
            << "ayt_say" << none << 75.0 << none << false << 145.0 << -1.0 << true;
        QTest::newRow("empty LGS")
            << "lgs" << none << 75.0 << none << false << 200.0 << -1.0 << false;
        QTest::newRow("empty KPSS")
            << "kpss" << none << 75.0 << none << false << 40.0 << -1.0 << false;
        QTest::newRow("empty DGS")
            << "dgs" << none << 75.0 << none << false << 100.0 << -1.0 << false;
        QTest::newRow("empty ALES")
            << "ales" << none << 75.0 << none << false << 100.0 << -1.0 << false;
        // 120 nets at 3.333 give 399.96; with 100 and 0.6 * 100 that makes 559.96, which is cut to
        // 550.
        QTest::newRow("TYT all right, grade 100 clamps 559.96")
            << "tyt" << none << 100.0 << none << true << 550.0 << -1.0 << false;
        // The nets add up to 75.25, and 75.25 * 3.333 = 250.80825. Adding 100 + 0.6 * 85 = 151
        // gives 401.80825.
        QTest::newRow("TYT worked nets")
            << "tyt" << kTytNetleri << 85.0 << none << false << 401.80825 << -1.0 << false;
        const QStringList say{"19/0", "7/2", "6/0", "5/1"};
        // The contribution is simply added: 268.375 + 90.695 = 359.07, where 268.375 is what the
        // same entries score without TYT.
        QTest::newRow("AYT-SAY with TYT")
            << "ayt_say" << say << 85.0 << kTytNetleri << false << 359.07 << 90.695 << false;
        QTest::newRow("AYT-SAY without TYT")
            << "ayt_say" << say << 85.0 << none << false << 268.375 << -1.0 << true;
        // "/" makes a non-empty list, so a TYT exam is passed in, but its fields end up empty.
        // That must count as missing, the same as passing none.
        QTest::newRow("AYT-SAY with empty TYT")
            << "ayt_say" << say << 85.0 << QStringList{"/"} << false << 268.375 << -1.0 << true;
        // The exam's own fields are empty, so the score is 151 plus the contribution. The same TYT
        // nets yield 93.17 here and 87.065 and 67.815 in the next two rows, so each score type
        // weighs them on its own.
        QTest::newRow("AYT-EA contribution")
            << "ayt_ea" << none << 85.0 << kTytNetleri << false << 93.17 + 151 << 93.17 << false;
        QTest::newRow("AYT-SÖZ contribution")
            << "ayt_soz" << none << 85.0 << kTytNetleri << false << 87.065 + 151 << 87.065 << false;
        QTest::newRow("YDT contribution")
            << "ydt" << none << 85.0 << kTytNetleri << false << 67.815 + 151 << 67.815 << false;
        // One net in each subject exposes the weights: 23.338 + 100 + 0.6 * 50 = 153.338.
        QTest::newRow("AYT-SÖZ weighs all seven by 3.334")
            << "ayt_soz" << QStringList{"1/0", "1/0", "1/0", "1/0", "1/0", "1/0", "1/0"} << 50.0
            << none << false << 7 * 3.334 + 100 + 30 << -1.0 << true;
        QTest::newRow("LGS all right")
            << "lgs" << none << 75.0 << none << true << 500.0 << -1.0 << false;
        // 20 + 20 + 20 + (3 - 1/4) = 62.75 nets out of 90 are scaled to 300 points and added to
        // 200, about 409.17.
        QTest::newRow("LGS nets 62.75")
            << "lgs" << QStringList{"20/0", "20/0", "20/0", "3/1"} << 75.0 << none << false
            << 62.75 / 90 * 300 + 200 << -1.0 << false;
        // 120 nets at 0.83333 give 99.9996, so with the base of 40 the top is 139.9996 and not a
        // round 140.
        QTest::newRow("KPSS all right")
            << "kpss" << none << 75.0 << none << true << 139.9996 << -1.0 << false;
        QTest::newRow("DGS all right")
            << "dgs" << none << 75.0 << none << true << 450.0 << -1.0 << false;
        QTest::newRow("ALES all right")
            << "ales" << none << 75.0 << none << true << 400.0 << -1.0 << false;
        // The fields' checks play no part in the contribution: nets as they
        // stand, an unreadable or blank field counts as 0.
        QTest::newRow("TYT with D+Y over the count still adds")
            << "ayt_say" << say << 85.0 << QStringList{"40/5"} << false << 268.375 + 1.32 * 38.75
            << 1.32 * 38.75 << false;
        // Something was entered, so the contribution is present with the value 0.0 and the TYT is
        // not flagged as missing.
        QTest::newRow("TYT with letters adds 0")
            << "ydt" << none << 85.0 << QStringList{"abc/"} << false << 151.0 << 0.0 << false;
        QTest::newRow("TYT field holding a blank adds 0")
            << "ydt" << none << 85.0 << QStringList{" /"} << false << 151.0 << 0.0 << false;
    }
    void scores()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, girisler);
        QFETCH(double, obp);
        QFETCH(QStringList, tyt);
        QFETCH(bool, tamDogruGir);
        QFETCH(double, puan);
        QFETCH(double, katki);
        QFETCH(bool, eksik);
        SinavListesi list = SinavTanimlari::tumSinavlar();
        SinavTuru &sinav = sinavBul(list, id);
        doldur(sinav, tamDogruGir ? tamDogru(sinav) : girisler);
        // An empty tyt list changes nothing, which matters for the TYT rows, where list[0] is the
        // very exam filled just above.
        doldur(*list[0], tyt);
        const HesapSonuc s
            = PuanFormulleri::puanHesapla(sinav, obp, tyt.isEmpty() ? nullptr : list[0].get());
        QVERIFY2(qAbs(s.puan - puan) < 1e-9, qPrintable(QString::number(s.puan, 'f', 10)));
        QCOMPARE(s.tytKatkisi.has_value(), katki >= 0);
        if (katki >= 0)
            QVERIFY2(qAbs(*s.tytKatkisi - katki) < 1e-9,
                     qPrintable(QString::number(*s.tytKatkisi, 'f', 10)));
        QCOMPARE(s.tytEksik, eksik);
        QCOMPARE(s.toplamSoru, sinav.toplamSoru());
        QCOMPARE(s.puanAciklamasi, sinav.puanAciklamasi);
    }

    void resultListsNetsInSubjectOrder()
    {
        SinavListesi list = SinavTanimlari::tumSinavlar();
        SinavTuru &soz = *list[3];
        // Subjects left blank must still appear with their names. 10 - 2/4 = 9.5 and 6 add up to
        // 15.5.
        doldur(soz, {"10/2", "", "", "", "", "", "6/0"});
        const HesapSonuc s = PuanFormulleri::puanHesapla(soz, 80);
        QStringList names;
        for (const auto &[ad, net] : s.dersNetleri)
            names.append(ad);
        QCOMPARE(names,
                 (QStringList{"Edebiyat",
                              "Tarih-1",
                              "Coğrafya-1",
                              "Tarih-2",
                              "Coğrafya-2",
                              "Felsefe Grubu",
                              "Din K./Felsefe"}));
        QCOMPARE(s.dersNetleri[0].second, 9.5);
        QCOMPARE(s.toplamNet, 15.5);
        QCOMPARE(s.toplamSoru, 80);
    }

    void entryReadings_data()
    {
        QTest::addColumn<QString>("dogru");
        QTest::addColumn<QString>("yanlis");
        QTest::addColumn<QString>("dogruHata");
        QTest::addColumn<QString>("yanlisHata");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "" << 0.0 << true;
        QTest::newRow("1 right 4 wrong") << "1"
                                         << "4"
                                         << ""
                                         << "" << 0.0 << true;
        // 1 - 5/4 = -0.25 is raised to 0.
        QTest::newRow("1 right 5 wrong is 0, not -0.25") << "1"
                                                         << "5"
                                                         << ""
                                                         << "" << 0.0 << true;
        QTest::newRow("30 right 10 wrong") << "30"
                                           << "10"
                                           << ""
                                           << "" << 27.5 << true;
        // Surrounding blanks and a leading plus are accepted: 12 - 2/4 = 11.5.
        QTest::newRow("blanks around") << " 12 "
                                       << "+2"
                                       << ""
                                       << "" << 11.5 << true;
        QTest::newRow("letters") << "abc"
                                 << ""
                                 << "Geçersiz sayı"
                                 << "" << 0.0 << false;
        QTest::newRow("comma decimal") << "7,5"
                                       << "1"
                                       << "Geçersiz sayı"
                                       << "" << 0.0 << false;
        QTest::newRow("point decimal") << "7.5"
                                       << ""
                                       << "Geçersiz sayı"
                                       << "" << 0.0 << false;
        QTest::newRow("lone minus") << "-"
                                    << ""
                                    << "Geçersiz sayı"
                                    << "" << 0.0 << false;
        // A blank alone is not treated as an empty field but as an unreadable one.
        QTest::newRow("only a blank") << " "
                                      << ""
                                      << "Geçersiz sayı"
                                      << "" << 0.0 << false;
        QTest::newRow("negative") << "-3"
                                  << ""
                                  << "Negatif olamaz"
                                  << "" << 0.0 << false;
        // The net does not apply the limit: 45 is rejected, yet net() still returns 45.
        QTest::newRow("over the count") << "45"
                                        << ""
                                        << "En fazla 40"
                                        << "" << 45.0 << false;
        // A number too large for int is held at 2147483647, so it is reported as over the limit
        // and not as unreadable.
        QTest::newRow("huge digit run") << "99999999999999999999"
                                        << ""
                                        << "En fazla 40"
                                        << "" << 2147483647.0 << false;
        // 30 + 15 = 45 exceeds 40 though each field alone is within it, so both carry the message.
        // The net is still 30 - 15/4 = 26.25.
        QTest::newRow("D+Y over the count") << "30"
                                            << "15"
                                            << "D+Y > 40"
                                            << "D+Y > 40" << 26.25 << false;
        // With one field empty the sum is not checked. 41 breaks the limit of its own field, and 0
        // - 41/4 is raised to 0.
        QTest::newRow("D+Y with one field empty") << ""
                                                  << "41"
                                                  << ""
                                                  << "En fazla 40" << 0.0 << false;
        QTest::newRow("D+Y exactly the count") << "30"
                                               << "10"
                                               << ""
                                               << "" << 27.5 << true;
    }
    void entryReadings()
    {
        QFETCH(QString, dogru);
        QFETCH(QString, yanlis);
        QFETCH(QString, dogruHata);
        QFETCH(QString, yanlisHata);
        QFETCH(double, net);
        QFETCH(bool, gecerli);
        DersGirisi d(QStringLiteral("Türkçe"), {}, 40);
        d.dogruController.set(dogru);
        d.yanlisController.set(yanlis);
        QCOMPARE(d.dogruHata().value_or(QString()), dogruHata);
        QCOMPARE(d.yanlisHata().value_or(QString()), yanlisHata);
        QCOMPARE(d.net(), net);
        QCOMPARE(d.gecerliMi(), gecerli);
        // Judged on the raw text, so a lone blank counts as entered data although it is invalid.
        QCOMPARE(d.veriGirilmisMi(), !dogru.isEmpty() || !yanlis.isEmpty());
    }

    void tytDataAndScoreTypes()
    {
        SinavListesi list = SinavTanimlari::tumSinavlar();
        QVERIFY(!PuanFormulleri::tytVerisiVarMi(*list[0]));
        // A single blank in one field is enough to count as TYT data, although the net stays 0.
        list[0]->dersler[3]->yanlisController.set(QStringLiteral(" "));
        QVERIFY(PuanFormulleri::tytVerisiVarMi(*list[0]));
        QCOMPARE(list[0]->toplamNet(), 0.0);
        // The check also depends on which exam it is given: AYT-SAY with an entry is still not TYT
        // data.
        list[1]->dersler[0]->dogruController.set(QStringLiteral("3"));
        QVERIFY(!PuanFormulleri::tytVerisiVarMi(*list[1]));
        list[0]->temizle();
        QVERIFY(!list[0]->veriGirilmisMi());

        QCOMPARE(HesapSonuc::sinavIdToPuanTuru(QStringLiteral("tyt")), QStringLiteral("TYT"));
        QCOMPARE(HesapSonuc::sinavIdToPuanTuru(QStringLiteral("ayt_soz")), QStringLiteral("SÖZ"));
        QCOMPARE(HesapSonuc::sinavIdToPuanTuru(QStringLiteral("ydt")), QStringLiteral("DIL"));
        // Exams without a score type and unknown ids give no value.
        for (const char *id : {"lgs", "kpss", "dgs", "ales", "x"})
            QVERIFY(!HesapSonuc::sinavIdToPuanTuru(QLatin1String(id)));
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("score") << 312.456 << 2 << "312.46";
        QTest::newRow("whole net") << 7.0 << 1 << "7.0";
        QTest::newRow("contribution") << 40.04 << 1 << "40.0";
        // 9.25 is exact in binary and so a true tie: it goes up to 9.3, where rounding half to
        // even would give 9.2.
        QTest::newRow("half up 9.25") << 9.25 << 1 << "9.3";
        QTest::newRow("half up 9.75") << 9.75 << 1 << "9.8";
        // 0.15 is stored slightly below its decimal value, so rounding the binary number would
        // give 0.1. The text must follow the decimal digits as written; 2.675 is the same case
        // with two places.
        QTest::newRow("decimal half 0.15") << 0.15 << 1 << "0.2";
        QTest::newRow("decimal half 2.675") << 2.675 << 2 << "2.68";
        QTest::newRow("carry") << 99.995 << 2 << "100.00";
        QTest::newRow("sum noise") << 401.80825 << 2 << "401.81";
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        QTest::newRow("ratio") << 62.5 << 0 << "63";
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(PuanBicimi::sabit(value, decimals), text);
    }

    void ratiosAndRankings()
    {
        // A total of 0 must not lead to a division; it reads as %0. 75.25 / 120 is about 62.7
        // percent, shown as %63.
        QCOMPARE(PuanBicimi::basariOrani(0, 0), QStringLiteral("%0"));
        QCOMPARE(PuanBicimi::basariOrani(75.25, 120), QStringLiteral("%63"));
        // Points, commas or no separator lead to one form, grouped in threes by points. Text that
        // is no number comes back unchanged, as "Dolmadı" shows.
        for (const char *stored : {"45.210", "45,210", "45210"})
            QCOMPARE(PuanBicimi::tbs(QLatin1String(stored)), QStringLiteral("45.210"));
        QCOMPARE(PuanBicimi::tbs(QStringLiteral("2345678")), QStringLiteral("2.345.678"));
        QCOMPARE(PuanBicimi::tbs(QStringLiteral("999")), QStringLiteral("999"));
        QCOMPARE(PuanBicimi::tbs(QStringLiteral("Dolmadı")), QStringLiteral("Dolmadı"));
    }

    void informationCatalogue()
    {
        const SinavListesi list = SinavTanimlari::tumSinavlar();
        for (const auto &s : list)
            QCOMPARE(SinavBilgileri::getBilgiler(s->id).size(), s->id == u"ayt_say" ? 7 : 6);
        QCOMPARE(SinavBilgileri::getBilgiler(QStringLiteral("ayt_say")).last().baslik,
                 QStringLiteral("Dikkat"));
        // Ids are matched by exact case, and one that does not match gives an empty list.
        QVERIFY(SinavBilgileri::getBilgiler(QStringLiteral("TYT")).isEmpty());
        const QString net = SinavBilgileri::getBilgiler(QStringLiteral("tyt")).at(2).icerik;
        // The texts use the minus sign U+2212 and the dash U+2014, so a plain hyphen typed in
        // their place fails. Entries are read by position, so moving them can fail too.
        QVERIFY(net.startsWith(QStringLiteral("Net = Doğru \u2212 (Yanlış / 4)")));
        QVERIFY(
            SinavBilgileri::getBilgiler(QStringLiteral("lgs")).at(0).icerik.contains(u'\u2014'));
        QVERIFY(SinavBilgileri::getBilgiler(QStringLiteral("ayt_soz"))
                    .at(5)
                    .icerik.contains(QStringLiteral("\"hangi testteki yanlışlar puan türüme en çok "
                                                    "zarar veriyor?\"")));
    }

    // Timing guard far above the budget (10 µs) so that only a gross slowdown fails.
    void calculationIsCheap()
    {
        SinavListesi list = SinavTanimlari::tumSinavlar();
        doldur(*list[0], kTytNetleri);
        doldur(*list[1], {"19/0", "7/2", "6/0", "5/1"});
        QElapsedTimer t;
        t.start();
        double sum = 0;
        for (int i = 0; i < 1000; ++i)
            sum += PuanFormulleri::puanHesapla(*list[1], 85, list[0].get()).puan;
        // Using the sum gives the results a purpose, so the calculations cannot be optimised away.
        QVERIFY(sum > 0);
        // nsecsElapsed() / 1000 is in microseconds, so the limit is 200 ms in total, or 200 µs a
        // call on average.
        QVERIFY2(t.nsecsElapsed() / 1000 < 200'000, "1000 calculations took over 200 ms");
    }
};

NUVELA_REGISTER_TEST(PuanFormulleriTest);
#include "puan_formulleri_test.moc"
