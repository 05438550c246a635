/*
 * Checks how trial exam rows from the service become card texts, chip colours and page states. The
 * rule tests pass Json rows straight to DenemeSonucKurallari or DenemeSonucListesi and compare the
 * text. The page tests script a reply for kDeneme on the fake service, show an
 * OgrenciDenemeSonucView and wait until its list or its empty label reflects that reply. The reply
 * has to be scripted before the page is shown or refreshed, because the page sends its request by
 * itself.
 */
#include "ogrenci_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/ogrenci/views/pages/ogrenci_deneme_sonuc_view.h"
#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "modules/ortak/views/deneme_sonuc_view.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

namespace {
const QString kDeneme = QStringLiteral("sinav/deneme_sinavlari.php");

// A full result row whose three lessons cover different cases: Türkçe has a net and counts, Fen
// has net 0 with 3 right and 12 wrong, and Mat has net 0 with no counts. The card made from it
// therefore shows two chips, with none for Mat.
Json ornek()
{
    return Json{{"sinav_adi", "TYT Genel Deneme 3"},
                {"sinav_tarihi", "2026-11-22"},
                {"sinav_turu", "TYT"},
                {"puan", 312.45},
                {"toplam_net", 78.5},
                {"tyt_turkce_net", 32.5},
                {"tyt_turkce_dogru", 34},
                {"tyt_turkce_yanlis", 6},
                {"tyt_fen_net", 0},
                {"tyt_fen_dogru", 3},
                {"tyt_fen_yanlis", 12},
                {"tyt_mat_net", 0},
                {"siralama_sinif", 3},
                {"siralama_sube", 2},
                {"siralama_kurum", 11},
                {"siralama_genel", 1520}};
}
} // namespace

// Trial exam results: the card rules and the page over any student's source.
class DenemeSonucTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;

    // The delay in milliseconds holds the reply back, so a test can act while the request is still
    // open.
    void cevap(const Json &body, int status = 200, int gecikme = 0)
    {
        auto reply = FakeService::json(body, status);
        reply.delay = std::chrono::milliseconds(gecikme);
        f.service->script(kDeneme, reply);
    }
    // Takes the first stacked widget below the given one, or null if there is none. The page tests
    // use it to see which state is in front.
    static QStackedWidget *yigin(QWidget *page) { return page->findChild<QStackedWidget *>(); }

private Q_SLOTS:
    void init() { f.setUpStudent(); }
    // The pages are made with new and no parent, so they stay top-level widgets until this point.
    // deleteLater only posts an event, and sending the DeferredDelete events here destroys them
    // before the fixture is taken down.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownStudent();
    }

    void chips_data()
    {
        QTest::addColumn<Json>("net");
        QTest::addColumn<Json>("dogru");
        QTest::addColumn<Json>("yanlis");
        QTest::addColumn<QString>("chip");
        QTest::newRow("counts") << Json(32.5) << Json(34) << Json(6) << "Türkçe: 34/6 (32.5)";
        // A net of 0 still gets a chip when there are answers: 3 right and 12 wrong cancel out to
        // 0, which is a real result and not a lesson left blank.
        QTest::newRow("net 0 with answers") << Json(0) << Json(3) << Json(12) << "Türkçe: 3/12 (0)";
        QTest::newRow("net 0 five and five") << Json(0) << Json(5) << Json(5) << "Türkçe: 5/5 (0)";
        // Net 0 without answers means the lesson was not part of the exam result, so no chip is
        // made. An empty string in the chip column stands for that.
        QTest::newRow("net 0 no answers") << Json(0) << Json(0) << Json() << "";
        QTest::newRow("net 0 absent answers") << Json(0) << Json() << Json() << "";
        QTest::newRow("whole net") << Json(25.0) << Json() << Json() << "Türkçe: 25";
        QTest::newRow("one decimal") << Json(12.34) << Json() << Json() << "Türkçe: 12.3";
        // A net sent as text is read as a number, but the next row shows that right and wrong
        // counts sent as text are taken as 0. With both counts 0 the chip falls back to the bare
        // net, "Türkçe: 10".
        QTest::newRow("numeric text") << Json("12.5") << Json() << Json() << "Türkçe: 12.5";
        QTest::newRow("answers as text count 0")
            << Json(10) << Json("5") << Json("2") << "Türkçe: 10";
        QTest::newRow("not a number") << Json("abc") << Json() << Json() << "";
        // Counts are cut to whole numbers, 9.9 to 9 and 4.2 to 4, while the net is rounded to one
        // decimal, 7.75 to 7.8.
        QTest::newRow("real answers truncated")
            << Json(7.75) << Json(9.9) << Json(4.2) << "Türkçe: 9/4 (7.8)";
    }
    void chips()
    {
        QFETCH(Json, net);
        QFETCH(Json, dogru);
        QFETCH(Json, yanlis);
        QFETCH(QString, chip);
        const auto c = DenemeSonucKurallari::dersChip(QStringLiteral("Türkçe"), net, dogru, yanlis);
        // dersChip returns an optional. An absent chip becomes an empty string here, so one
        // comparison covers both outcomes.
        QCOMPARE(c.value_or(QString()), chip);
    }

    // The institution's result cards colour a chip by its net.
    void netBands_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("colour");
        // Both limits belong to the higher band: 20 is already green and 10 is already amber.
        // 19.75 and 9.5 fall just below them, and a negative net shares the lowest colour.
        QTest::newRow("20 green") << 20.0 << "#99c45b";
        QTest::newRow("28 green") << 28.0 << "#99c45b";
        QTest::newRow("19.75 amber") << 19.75 << "#e3a857";
        QTest::newRow("10 amber") << 10.0 << "#e3a857";
        QTest::newRow("9.5 grey-blue") << 9.5 << "#78909c";
        QTest::newRow("negative") << -2.0 << "#78909c";
    }
    void netBands()
    {
        QFETCH(double, net);
        QFETCH(QString, colour);
        QCOMPARE(DenemeSonucKurallari::netRengi(net).name(), colour);
        // the chip keeps the net it was made from, text nets too
        const Json row{{"tyt_turkce_net", "19,5"}, {"tyt_mat_net", "12.5"}, {"tyt_mat_dogru", 14}};
        const auto chips = DenemeSonucKurallari::dersCipleri(row);
        // Only the Mat chip remains, because "19,5" with a comma does not count as a number while
        // "12.5" does. The numeric net has to stay on the chip so that its colour can be chosen
        // without parsing the text again.
        QCOMPARE(chips.size(), 1);
        QCOMPARE(chips[0].net, 12.5);
        QCOMPARE(chips[0].metin, DenemeSonucKurallari::chipler(row).front());
    }

    void cardTexts_data()
    {
        QTest::addColumn<Json>("row");
        QTest::addColumn<QStringList>("metinler");
        QTest::newRow("full") << ornek()
                              << QStringList{"TYT Genel Deneme 3",
                                             "2026-11-22",
                                             "TYT",
                                             "312.45",
                                             "78.5 net",
                                             "Türkçe: 34/6 (32.5)",
                                             "Fen: 3/12 (0)",
                                             "Sıra — Sınıf: 3 | Şube: 2 | Kurum: 11 | Genel: 1520"};
        // Unlike a lesson net, a score sent as text is not parsed and shows as 0.00. A missing
        // name falls back to "Deneme Sınavı", while a missing date and type stay as empty texts.
        QTest::newRow("score as text, nothing else")
            << Json{{"puan", "312.5"}} << QStringList{"Deneme Sınavı", "", "", "0.00", "0.0 net"};
        // One institution rank is enough for the rank line to appear, with "-" for each rank that
        // is missing.
        QTest::newRow("institution rank alone")
            << Json{{"sinav_adi", "AYT"}, {"siralama_kurum", 4}}
            << QStringList{"AYT",
                           "",
                           "",
                           "0.00",
                           "0.0 net",
                           "Sıra — Sınıf: - | Şube: - | Kurum: 4 | Genel: -"};
        // A class rank of 0 counts as no rank, and the overall rank 77 does not bring up the line
        // by itself.
        QTest::newRow("overall rank alone shows no line")
            << Json{{"sinav_adi", "AYT"}, {"siralama_sinif", 0}, {"siralama_genel", 77}}
            << QStringList{"AYT", "", "", "0.00", "0.0 net"};
        // 0.125 and 84.25 have exact binary forms, so these are true ties. Rounding to even would
        // give 0.12 and 84.2 instead.
        QTest::newRow("ties round away from zero")
            << Json{{"sinav_adi", "X"}, {"puan", 0.125}, {"toplam_net", 84.25}}
            << QStringList{"X", "", "", "0.13", "84.3 net"};
    }
    void cardTexts()
    {
        QFETCH(Json, row);
        QFETCH(QStringList, metinler);
        DenemeSonucListesi liste({Qt::darkGreen, true});
        liste.setSonuclar({row});
        QCOMPARE(liste.kartMetinleri(0), metinler);
    }

    void pageShowsResultsInReplyOrder()
    {
        // Signing in comes before the page is built, since the page takes the student id from the
        // signed-in record. The request is checked for that id, 7, further down.
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        Json ikinci = ornek();
        ikinci["sinav_adi"] = "AYT Sayısal Deneme 2";
        ikinci["sinav_turu"] = "AYT";
        ikinci["siralama_sinif"] = 0;
        ikinci["siralama_kurum"] = 0;
        cevap(Json{{"success", true}, {"data", Json::array({ikinci, ornek()})}});
        auto *page = new OgrenciDenemeSonucView(false);
        page->resize(900, 800);
        page->show();
        DenemeSonucView *govde = page->govde();
        // The reply arrives through the event loop, so the rows have to be waited for. The stack
        // is waited for separately below, as the list may be filled before it is brought to the
        // front.
        QVERIFY(f.waitUntil([&] { return govde->liste()->satirSayisi() == 2; }));
        const FakeService::Request r = f.service->last();
        QCOMPARE(r.queryValue(QStringLiteral("action")), QStringLiteral("ogrenci_gecmisi"));
        QCOMPARE(r.queryValue(QStringLiteral("ogrenci_id")), QStringLiteral("7"));
        QCOMPARE(govde->liste()->kartMetinleri(0).first(), QStringLiteral("AYT Sayısal Deneme 2"));
        QVERIFY(f.waitUntil([&] { return yigin(govde)->currentWidget() == govde->liste(); }));
        if (!qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
            for (int w : {500, 900, 1400})
                TestSupport::saveScreenshot(
                    page, QStringLiteral("ogrenci_deneme_sonuclari"), w, 800);

        // A failed refresh keeps the cards and shows no message.
        cevap(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500);
        // The 500 reply is scripted first, so this refresh is the request that fails. Afterwards
        // the two earlier rows must still be there and the list must still be the current page of
        // the stack.
        govde->yenile();
        QVERIFY(f.waitUntil([&] { return !govde->state().yukleniyor(); }));
        QCOMPARE(govde->liste()->satirSayisi(), 2);
        QVERIFY(f.waitUntil([&] { return yigin(govde)->currentWidget() == govde->liste(); }));
    }

    void emptyAndFailedStates_data()
    {
        QTest::addColumn<Json>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("no results") << Json{{"success", true}, {"data", Json::array()}} << 200
                                    << "Henüz deneme sınavı sonucunuz yok";
        QTest::newRow("service error")
            << Json{{"success", false}, {"message", "Sunucu hatası"}} << 500 << "Sunucu hatası";
        // The status is 200 and success is true, yet data is a string and not an array. The page
        // must treat this as a failure and show the service's message instead of claiming there
        // are no results.
        QTest::newRow("data not a list")
            << Json{{"success", true}, {"message", "Beklenmeyen cevap"}, {"data", "x"}} << 200
            << "Beklenmeyen cevap";
    }
    void emptyAndFailedStates()
    {
        QFETCH(Json, body);
        QFETCH(int, status);
        QFETCH(QString, baslik);
        cevap(body, status);
        // The student id is passed in explicitly, so the page works with nobody signed in. The
        // request must carry 42.
        auto *page = new OgrenciDenemeSonucView(true, DenemeSonucState::ogrenci(42));
        page->resize(500, 800);
        page->show();
        auto *label = page->findChild<QLabel *>(QStringLiteral("denemeSonucBosBaslik"));
        // The label exists as soon as the page is built, so finding it proves nothing. Its
        // becoming visible is what shows that the reply has been handled.
        QVERIFY(f.waitUntil([&] { return label->isVisible(); }));
        QCOMPARE(label->text(), baslik);
        QCOMPARE(f.service->last().queryValue(QStringLiteral("ogrenci_id")), QStringLiteral("42"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("denemeSonucBosAciklama"))->text(),
                 QStringLiteral("Kurumunuz deneme sınavı yüklediğinde burada görüntülenecek"));
    }

    void nobodySignedInAsksNothing()
    {
        auto *page = new OgrenciDenemeSonucView(false);
        page->show();
        // Gives a stray request 100 ms to reach the service before the count is checked. Without a
        // student the page stays in its loading state at stack index 0 and shows no error.
        QTest::qWait(100);
        QCOMPARE(f.service->count(kDeneme), 0);
        QVERIFY(page->govde()->state().yukleniyor());
        QCOMPARE(yigin(page->govde())->currentIndex(), 0);
    }

    void lateReplyAfterClose()
    {
        cevap(Json{{"success", true}, {"data", Json::array({ornek()})}}, 200, 300);
        auto *page = new OgrenciDenemeSonucView(false, DenemeSonucState::ogrenci(5));
        page->show();
        QVERIFY(f.waitUntil([&] { return f.service->count(kDeneme) == 1; }));
        // The request has reached the service but its reply is held for 300 ms, so the page goes
        // away while it is still waiting. The 450 ms wait below outlasts that delay, and the test
        // passes if the late reply does not touch the deleted page.
        delete page;
        QTest::qWait(450);
    }
};

NUVELA_REGISTER_TEST(DenemeSonucTest);
#include "deneme_sonuc_test.moc"
