/*
 * Tests the academy tab from its plain rules up to its pages, with a small scripted service behind
 * them. A test changes the scripted data or delay before a page asks for it, waits on the page's
 * state until loading has ended, lets pending events run so the widgets catch up, and then reads
 * the labels. Requests are counted by action to tell an answer from the cache from one fetched
 * again. The last tests go through the navigator, the drawer and the home shell, and follow how
 * pages are stacked on the academy and taken off again.
 */
#include "ogrenci_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/akademi_browse_state.h"
#include "modules/ogrenci/controllers/akademi_kurallari.h"
#include "modules/ogrenci/controllers/akademi_seviyeler_state.h"
#include "modules/ogrenci/views/akademi/akademi_ana_sayfa.h"
#include "modules/ogrenci/views/akademi/akademi_browse_view.h"
#include "modules/ogrenci/views/akademi/akademi_icerik_grid.h"
#include "modules/ogrenci/views/akademi/akademi_player_view.h"
#include "modules/ogrenci/views/akademi/akademi_seviye_listesi_view.h"
#include "modules/ogrenci/views/akademi/ogrenci_akademi_view.h"
#include "modules/ogrenci/views/ogrenci_home_view.h"
#include "routes/app_pages.h"
#include "services/akademi_cache_service.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
const QString kAkademiTabPath = QStringLiteral("akademi/akademi.php");

// The defaults belong to the first level; the numbers are chosen so that courses, videos and PDFs
// cannot be mistaken for each other in a label.
Json seviye(qint64 id, const char *ad, int dersler = 2, int video = 5, int pdf = 3)
{
    return Json{{"id", id},
                {"ad", ad},
                {"ders_sayisi", dersler},
                {"video_sayisi", video},
                {"pdf_sayisi", pdf}};
}

// The item's own title contains its id and differs from the title the lookup returns, so a test
// can tell which of the two is shown.
Json ytIcerik(qint64 id, const QString &videoId)
{
    return Json{
        {"id", id},
        {"tip", "video"},
        {"baslik", "Kendi başlığı " + std::to_string(id)},
        {"video_kaynak", "youtube"},
        {"youtube_url",
         QString(QStringLiteral("https://www.youtube.com/watch?v=") + videoId).toStdString()},
        {"sure_saniye", 600}};
}

// A small academy on the fake service: levels, one course per level, two
// topics per course and the contents the test sets.
struct Akademi
{
    Json seviyeler = Json::array({seviye(1, "TYT"), seviye(2, "LGS Hazırlık", 1, 2, 0)});
    // The only content is completed, which lets the browser test see whether progress came along
    // with the list.
    Json icerikler = Json::array({Json{{"id", 71},
                                       {"tip", "video"},
                                       {"baslik", "Türev Giriş"},
                                       {"video_kaynak", "dosya"},
                                       {"dosya_url", "https://cdn.example/turev.mp4"},
                                       {"sure_saniye", 3661},
                                       {"goruntulenme", 12},
                                       {"ilerleme", Json{{"tamamlandi", true}}}}});
    // 8 started and 3 completed are the source of the "3/8" line and the 38 % on the home page.
    Json istatistik = Json{{"toplam_izlenen", 8}, {"tamamlanan", 3}, {"toplam_saniye", 3700}};
    // Holds back every reply; tests raise it to look at a page before its data arrives or to close
    // the page first.
    std::chrono::milliseconds gecikme{0};

    // Chooses the reply by the action alone and ignores level, course and topic ids, so each level
    // has the same course. Tests that care about the other parameters read them from the recorded
    // request.
    FakeService::Reply operator()(const FakeService::Request &r) const
    {
        const QString a = r.queryValue(QStringLiteral("action"));
        // An action not listed below keeps this 404 and so appears to the page as a failed
        // request.
        FakeService::Reply reply = FakeService::json({{"success", false}}, 404);
        if (a == u"seviyeler")
            reply = FakeService::json({{"success", true}, {"seviyeler", seviyeler}});
        else if (a == u"dersler")
            reply = FakeService::json({{"success", true},
                                       {"dersler",
                                        Json::array({Json{{"id", 31},
                                                          {"ad", "Matematik"},
                                                          {"renk", "#1E88E5"},
                                                          {"ikon", "calculator"},
                                                          {"konu_sayisi", 2},
                                                          {"video_sayisi", 4}}})}});
        else if (a == u"konular")
            reply = FakeService::json(
                {{"success", true},
                 {"konular",
                  Json::array({Json{{"id", 41}, {"ad", "Türev"}, {"video_sayisi", 1}},
                               Json{{"id", 42}, {"ad", "İntegral"}}})}});
        else if (a == u"icerikler")
            reply = FakeService::json({{"success", true}, {"icerikler", icerikler}});
        else if (a == u"ogrenci_izleme") {
            // Works on a copy, since the operator is const and the statistics must stay as the
            // test set them.
            Json body = istatistik;
            body["success"] = true;
            reply = FakeService::json(body);
        }
        // Set after the choice, so the delay applies to each kind of reply, the 404 included.
        reply.delay = gecikme;
        return reply;
    }
};

// Searches the whole tree below root and returns null when nothing fits. Hidden widgets are found
// too, so visibility needs a check of its own.
template<typename T>
T *bul(QWidget *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// Does nothing unless the variable is set, so the tests can call it freely between their checks.
void shots(QWidget *page, const QString &name)
{
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
        return;
    for (int width : {500, 900, 1400})
        TestSupport::saveScreenshot(page, name, width, 900);
}
} // namespace

// The academy tab: its home, the level lists, the browser and its navigator.
class AkademiTabTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    Akademi m_akademi;
    // Stands still during a test, because no test moves it; ages measured from it do not depend on
    // how fast the test runs.
    QDateTime m_now;

    // Counts the academy requests recorded so far for one action. Tests compare it before and
    // after a step to see whether the step asked the service.
    int istek(const char *action) const
    {
        return int(f.actions(kAkademiTabPath, QString::fromLatin1(action)).size());
    }
    void hizmet()
    {
        // The handler reads m_akademi at each request instead of copying it, so a test can change
        // the data after init and still have it served.
        f.service->respond(kAkademiTabPath,
                           [this](const FakeService::Request &r) { return m_akademi(r); });
    }
    void girisYap()
    {
        // Optional for a test: without it the home page shows the state for nobody signed in. The
        // id 7 must come back as ogrenci_id in requests.
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        AkademiCacheService::init();
        UiAnimations::setEnabled(false);
        // Undoes what the test before changed in the scripted data.
        m_akademi = Akademi{};
        m_now = QDateTime::currentDateTime();
        Clock::setSource([this] { return m_now; });
        hizmet();
    }
    void cleanup()
    {
        // Tests create their pages with new and no parent, so this loop is what deletes them. It
        // must run before the fixture is torn down, and the posted deletions are delivered at
        // once.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The source captures this object, so it is taken away again instead of staying behind
        // after the test.
        Clock::setSource({});
        f.tearDownStudent();
    }

    void search_data()
    {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QStringList>("bulunan");
        QTest::newRow("empty") << QString() << QStringList{"TYT", "LGS Hazırlık", "İLKOKUL"};
        QTest::newRow("blanks") << "   " << QStringList{"TYT", "LGS Hazırlık", "İLKOKUL"};
        QTest::newRow("lower case") << "lgs" << QStringList{"LGS Hazırlık"};
        QTest::newRow("dotted capital") << "ilk" << QStringList{"İLKOKUL"};
        QTest::newRow("capital I is i, not ı") << "I" << QStringList{"İLKOKUL"};
        QTest::newRow("none") << "kpss" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, arama);
        QFETCH(QStringList, bulunan);
        QList<AkademiSeviye> liste;
        for (const char *ad : {"TYT", "LGS Hazırlık", "İLKOKUL"})
            liste.append(AkademiSeviye{.ad = QString::fromUtf8(ad)});
        QStringList adlar;
        // Comparing the names as a list also fixes their order: filtering must keep the order of
        // the input.
        for (const AkademiSeviye &s : AkademiKurallari::filtrele(liste, arama))
            adlar.append(s.ad);
        QCOMPARE(adlar, bulunan);
    }

    // Each rule is called while the rows are built, and only its text is stored. That lets rules
    // with quite different arguments share one comparison.
    void rules_data()
    {
        QTest::addColumn<QString>("kural");
        QTest::addColumn<QString>("sonuc");
        const QDateTime t(QDate(2026, 3, 1), QTime(10, 0));
        const auto yas = [&](qint64 s) {
            return AkademiKurallari::yasMetni(t, t.addSecs(s));
        };
        // The pairs sit on both sides of each limit: 60 s, 3600 s and 86400 s. Units are cut, not
        // rounded, so 3599 s is still 59 minutes and 86399 s still 23 hours.
        QTest::newRow("59 s") << yas(59) << "az önce";
        QTest::newRow("60 s") << yas(60) << "1 dk önce";
        QTest::newRow("59:59") << yas(3599) << "59 dk önce";
        QTest::newRow("1 h") << yas(3600) << "1 saat önce";
        QTest::newRow("23:59") << yas(86399) << "23 saat önce";
        QTest::newRow("24 h") << yas(86400) << "1 gün önce";
        // A time that lies ahead, as after a clock change, reads as just now instead of as a
        // negative age.
        QTest::newRow("future") << yas(-500) << "az önce";
        const auto yuzde = [](qint64 bas, qint64 tam) {
            return QString::number(AkademiKurallari::devamYuzdesi({bas, tam, 0}));
        };
        // 3 / 8 is 37.5 % and rounds to 38. 5 of 2 would be 250 % and is held at 100, and zero
        // started gives 0 instead of a division by zero.
        QTest::newRow("3 of 8") << yuzde(8, 3) << "38";
        QTest::newRow("more done than started") << yuzde(2, 5) << "100";
        QTest::newRow("nothing started") << yuzde(0, 0) << "0";
        // Only the part before the first blank is used. A name that begins with a blank has an
        // empty first part, so it gets the general text, like an empty name.
        QTest::newRow("greeting") << AkademiKurallari::karsilama("Zeynep Arslan")
                                  << "Hoş geldin, Zeynep 👋";
        QTest::newRow("greeting blank first")
            << AkademiKurallari::karsilama(" Zeynep") << "Öğrenmeye devam et";
        QTest::newRow("greeting nobody") << AkademiKurallari::karsilama({}) << "Öğrenmeye devam et";
        // The rule returns an optional colour; "yok" makes the empty case comparable as text.
        const auto renk = [](const char *m) {
            const auto r = AkademiKurallari::renk(QString::fromLatin1(m));
            return r ? QColor::fromRgba(*r).name() : QStringLiteral("yok");
        };
        // Six hex digits are accepted with or without the hash sign and with blanks around them.
        // The short form, the form with eight digits and letters beyond F give no colour.
        QTest::newRow("#1E88E5") << renk("#1E88E5") << "#1e88e5";
        QTest::newRow("1e88e5") << renk("1e88e5") << "#1e88e5";
        QTest::newRow("blanks") << renk(" #1E88E5 ") << "#1e88e5";
        QTest::newRow("#FFF") << renk("#FFF") << "yok";
        QTest::newRow("#FF1E88E5") << renk("#FF1E88E5") << "yok";
        QTest::newRow("GG0000") << renk("GG0000") << "yok";
        // Pads to two digits and leaves longer numbers whole.
        QTest::newRow("sira 1") << AkademiKurallari::siraMetni(1) << "01";
        QTest::newRow("sira 10") << AkademiKurallari::siraMetni(10) << "10";
        QTest::newRow("sira 123") << AkademiKurallari::siraMetni(123) << "123";
        const auto sutun = [](int w) {
            return QString::number(AkademiKurallari::icerikSutunu(w));
        };
        // 1100 px still has three columns and the fourth needs at least one pixel more; 800 px
        // gives two and 520 px one.
        QTest::newRow("1101 px") << sutun(1101) << "4";
        QTest::newRow("1100 px") << sutun(1100) << "3";
        QTest::newRow("800 px") << sutun(800) << "2";
        QTest::newRow("520 px") << sutun(520) << "1";
    }
    void rules()
    {
        QFETCH(QString, kural);
        QFETCH(QString, sonuc);
        QCOMPARE(kural, sonuc);
    }

    // The cached levels show at once, with the spinner until the reply;
    // without a cache the placeholders show until it.
    void homeCacheFirst_data()
    {
        QTest::addColumn<bool>("onbellek");
        QTest::newRow("cached") << true;
        QTest::newRow("nothing cached") << false;
    }
    void homeCacheFirst()
    {
        QFETCH(bool, onbellek);
        girisYap();
        // The cached list has one level and the service has two, so the number of cards tells
        // which of them is on screen.
        if (onbellek)
            AkademiCacheService::setSeviyeler({seviye(9, "Eski")});
        // Must be set before the page is created, because the page starts asking by itself.
        m_akademi.gecikme = std::chrono::milliseconds(300);
        auto *page = new AkademiAnaSayfa;
        page->resize(1400, 900);
        page->show();
        QCoreApplication::processEvents();
        auto *yigin = page->findChild<QStackedWidget *>();
        // Index 0 holds the placeholders and index 1 the content. With a cache the content is up
        // at once, although the refresh is still running.
        QCOMPARE(yigin->currentIndex(), onbellek ? 1 : 0);
        QVERIFY(page->state().yenileniyor());
        if (onbellek)
            QCOMPARE(page->kartlar().size(), 1);
        // The end of the refresh and the rebuilt cards are awaited separately, as the first does
        // not promise that the widgets have followed.
        QVERIFY(f.waitUntil([&] { return !page->state().yenileniyor(); }));
        QVERIFY(f.waitUntil([&] { return page->kartlar().size() == 2; }));
        QCOMPARE(yigin->currentIndex(), 1);
        QCOMPARE(bul<QLabel>(page, "akademiKarsilama")->text(),
                 QStringLiteral("Hoş geldin, Zeynep 👋"));
        // Sums over both levels: 5 + 2 videos and 3 + 0 PDFs.
        QCOMPARE(bul<QLabel>(page, "akademiKutuphaneAlt")->text(),
                 QStringLiteral("7 video • 3 PDF"));
        QCOMPARE(bul<QLabel>(page, "akademiBaslanan")->text(), QStringLiteral("8"));
        // 3 of 8 is 37.5 %, shown rounded up.
        QCOMPARE(bul<QLabel>(page, "akademiDevamYuzde")->text(), QStringLiteral("%38"));
        QCOMPARE(bul<QLabel>(page, "akademiDevamSatir")->text(),
                 QStringLiteral("3/8 ders tamamlandı"));
        // Only the beginning is compared; whatever follows the age is left open.
        QVERIFY(
            bul<QLabel>(page, "akademiOnbellek")->text().startsWith(u"Yerel önbellek • az önce"));
        // The palette runs in turn through the filtered list.
        QCOMPARE(page->kartlar().at(1)->property("koyuRenk").value<QColor>(),
                 QColor(0x15, 0x65, 0xC0));
        shots(page, QStringLiteral("akademi_ana_sayfa"));
    }

    void homeSearchAndNobodySignedIn()
    {
        auto *page = new AkademiAnaSayfa;
        page->resize(900, 900);
        page->show();
        QVERIFY(f.waitUntil([&] { return page->kartlar().size() == 2; }));
        // Without a student there are no statistics to ask for, so the counter shows 0 and the box
        // for continuing stays hidden.
        QCOMPARE(istek("ogrenci_izleme"), 0);
        QCOMPARE(bul<QLabel>(page, "akademiKarsilama")->text(),
                 QStringLiteral("Öğrenmeye devam et"));
        QCOMPARE(bul<QLabel>(page, "akademiBaslanan")->text(), QStringLiteral("0"));
        QVERIFY(!bul<QWidget>(page, "akademiDevamKutu")->isVisible());
        // Filtering works on the levels already loaded, so the cards are right immediately and no
        // wait is needed.
        page->aramaAlani()->setText(QStringLiteral("lgs"));
        QCOMPARE(page->kartlar().size(), 1);
        QCOMPARE(bul<QLabel>(page, "akademiSeviyeSayisi")->text(), QStringLiteral("1 seviye"));
        page->aramaAlani()->setText(QStringLiteral("KPSS"));
        QCOMPARE(bul<QLabel>(page, "akademiSeviyeSayisi")->text(), QStringLiteral("0 seviye"));
        QCOMPARE(bul<QLabel>(page, "akademiSonucYokMetin")->text(),
                 QStringLiteral("\"KPSS\" için sonuç yok."));
        shots(page, QStringLiteral("akademi_ana_sayfa_sonuc_yok"));
        // An empty field brings both levels back, which shows that the filter did not shrink the
        // loaded list itself.
        page->aramaAlani()->clear();
        QCOMPARE(page->kartlar().size(), 2);
    }

    void levelListCountsByType_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("sayi");
        // The first level has 5 videos and 3 PDFs, so a row showing the wrong kind of count would
        // be noticed.
        QTest::newRow("video") << false << "Video Dersler"
                               << "5 video";
        QTest::newRow("pdf") << true << "PDF Kaynaklar"
                             << "3 PDF";
    }
    void levelListCountsByType()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, baslik);
        QFETCH(QString, sayi);
        auto *page = new AkademiSeviyeListesiView(pdf ? AkademiTip::pdf : AkademiTip::video);
        page->resize(900, 800);
        page->show();
        QCOMPARE(bul<QLabel>(page, "akademiSeviyeBaslik")->text(), baslik);
        QVERIFY(f.waitUntil(
            [&] { return !page->findChildren<QWidget *>("akademiSeviyeSatiri").isEmpty(); }));
        // The rows follow the order of the service, which makes the first one "TYT".
        const QWidget *ilk = page->findChildren<QWidget *>("akademiSeviyeSatiri").first();
        QVERIFY(ilk->findChild<QWidget *>("akademiSeviyeSayi")->findChild<QLabel *>()->text()
                == sayi);
        shots(page, QStringLiteral("akademi_seviye_listesi_") + (pdf ? "pdf" : "video"));
    }

    void levelListEmptyWhenServiceDown()
    {
        // Replaces the usual handler for this test; init installs the usual one again before the
        // next.
        f.service->respond(kAkademiTabPath, [](const FakeService::Request &) {
            return FakeService::json({{"success", false}, {"message", "Sunucu hatası"}}, 500);
        });
        auto *page = new AkademiSeviyeListesiView(AkademiTip::video);
        page->resize(500, 800);
        page->show();
        // Both flags must be down before the text is final. A failed request with nothing cached
        // ends in the same text as an empty list.
        QVERIFY(f.waitUntil(
            [&] { return !page->state().yenileniyor() && !page->state().yukleniyor(); }));
        QCoreApplication::processEvents();
        QVERIFY(bul<QLabel>(page, "akademiSeviyeBosMetin")->isVisible());
        QCOMPARE(bul<QLabel>(page, "akademiSeviyeBosMetin")->text(),
                 QStringLiteral("Henüz seviye eklenmedi."));
    }

    // Courses, topics, contents and the player, then back step by step; the
    // contents come back from the fresh cache without a request.
    void browserWalksAndComesBack()
    {
        girisYap();
        // The header's "2 ders • 5 video" comes from this level object: the courses reply contains
        // a single course with 4 videos.
        const AkademiSeviye tyt = AkademiSeviye::fromJson(seviye(1, "TYT"));
        auto *page = new AkademiBrowseView(tyt, AkademiTip::video);
        page->resize(1400, 900);
        page->show();
        AkademiBrowseState &s = page->state();
        QVERIFY(f.waitUntil([&] { return !s.dersler().isEmpty() && !s.yenileniyor(); }));
        QCoreApplication::processEvents();
        QCOMPARE(bul<QLabel>(page, "akademiBrowseSayi")->text(),
                 QStringLiteral("2 ders • 5 video"));
        QCOMPARE(bul<QLabel>(page, "akademiDersSira")->text(), QStringLiteral("01"));
        // These counts belong to the course, not to the level, and come from the reply.
        QCOMPARE(bul<QLabel>(page, "akademiDersAlt")->text(), QStringLiteral("2 konu • 4 video"));
        QCOMPARE(bul<QWidget>(page, "akademiDersKart")->property("renk").value<QColor>(),
                 QColor(0x1E, 0x88, 0xE5));
        shots(page, QStringLiteral("akademi_browse_dersler"));

        // The steps are driven through the state, as the cards would do it, and the page has to
        // follow.
        s.yukleKonular(s.dersler().first());
        QVERIFY(f.waitUntil([&] { return s.konular().size() == 2 && !s.yenileniyor(); }));
        QCOMPARE(s.adim(), AkademiBrowseState::Adim::konu);
        QCOMPARE(s.baslik(), QStringLiteral("Matematik"));
        QCoreApplication::processEvents();
        shots(page, QStringLiteral("akademi_browse_konular"));

        s.yukleIcerikler(s.konular().first());
        QVERIFY(f.waitUntil([&] { return s.icerikler().size() == 1 && !s.yenileniyor(); }));
        // The student id is sent so that the list can carry progress, and the type restricts it to
        // the kind being browsed.
        const FakeService::Request r
            = f.actions(kAkademiTabPath, QStringLiteral("icerikler")).last();
        QCOMPARE(r.queryValue(QStringLiteral("ogrenci_id")), QStringLiteral("7"));
        QCOMPARE(r.queryValue(QStringLiteral("tip")), QStringLiteral("video"));
        QCOMPARE(s.breadcrumb(), (QStringList{"TYT", "Matematik", "Türev"}));
        QCOMPARE(s.icerikler().first().ilerleme->tamamlandi, true);
        QCoreApplication::processEvents();
        QCOMPARE(page->grid()->icerikModel().rowCount(), 1);
        shots(page, QStringLiteral("akademi_browse_icerikler"));

        // Opens the player on top of the contents; the page names it after the item, 71 here.
        s.icerikAc(s.icerikler().first());
        QVERIFY(f.waitUntil([&] { return page->player() != nullptr; }));
        QCOMPARE(page->player()->objectName(), QStringLiteral("player_71"));
        QCOMPARE(bul<QLabel>(page, "akademiPlayerBarBaslik")->text(),
                 QStringLiteral("Türev Giriş"));

        // Remembers the count before going back, so that any new request for the contents would
        // show.
        const int once = istek("icerikler");
        QVERIFY(page->geri());
        QVERIFY(f.waitUntil([&] { return page->player() == nullptr; }));
        QCOMPARE(s.adim(), AkademiBrowseState::Adim::icerik);
        QCoreApplication::processEvents();
        QCOMPARE(istek("icerikler"), once);
        // The cached list carries no progress.
        QVERIFY(!s.icerikler().first().ilerleme);
        // Two more steps lead from the contents over the topics to the courses.
        QVERIFY(page->geri());
        QVERIFY(page->geri());
        QCOMPARE(s.adim(), AkademiBrowseState::Adim::ders);
        QCOMPARE(s.baslik(), QStringLiteral("TYT"));
        // Back at the courses the title is the level again, but the path still keeps the course
        // that was opened last.
        QCOMPARE(s.breadcrumb(), (QStringList{"TYT", "Matematik"}));
        // False tells the caller that there is no earlier step left here, so the caller can leave
        // the page itself.
        QVERIFY(!page->geri());
        // A refresh asks again even with a fresh cache.
        const int dersler = istek("dersler");
        page->yenile();
        QVERIFY(f.waitUntil([&] { return istek("dersler") == dersler + 1; }));
    }

    void emptyStepsSayWhatIsMissing()
    {
        // Has to be emptied before the contents are requested below; the courses are not affected.
        m_akademi.icerikler = Json::array();
        const AkademiSeviye pdf = AkademiSeviye::fromJson(seviye(2, "LGS"));
        auto *page = new AkademiBrowseView(pdf, AkademiTip::pdf);
        page->resize(900, 800);
        page->show();
        AkademiBrowseState &s = page->state();
        QVERIFY(f.waitUntil([&] { return !s.yenileniyor(); }));
        // Jumps straight to the contents with a topic made by hand. Its id does not matter, since
        // the service answers each topic alike.
        s.yukleIcerikler(AkademiKonu{.id = 99, .ad = QStringLiteral("Boş konu")});
        QVERIFY(f.waitUntil([&] { return !s.yenileniyor(); }));
        QCoreApplication::processEvents();
        QCOMPARE(bul<QLabel>(page, "akademiIcerikBosMetin")->text(),
                 QStringLiteral("Bu konuda henüz PDF yok."));
        QVERIFY(bul<QLabel>(page, "akademiIcerikBosMetin")->isVisible());
    }

    // At most four title lookups at once; opening another topic drops those
    // of the old list not yet started; the titles reach the cards.
    void titleLookupsAreCapped()
    {
        // The lambda is called on the spot just to build one delayed reply. The 200 ms keep the
        // first lookups running while they are counted.
        f.service->script(QStringLiteral("/oembed"), [] {
            FakeService::Reply r = FakeService::json({{"title", "Sitedeki başlık"}});
            r.delay = std::chrono::milliseconds(200);
            return r;
        }());
        qputenv("NUVELA_VIDEO_OEMBED_URL",
                (f.service->baseUrl() + QStringLiteral("/oembed")).toUtf8());
        Json liste = Json::array();
        // Each item gets a different video id, so no lookup can be answered by the cached title of
        // another.
        for (int i = 0; i < 7; ++i)
            liste.push_back(ytIcerik(100 + i, QStringLiteral("vid%1xxxxxx").arg(i)));
        m_akademi.icerikler = liste;
        AkademiBrowseState s(AkademiSeviye::fromJson(seviye(1, "TYT")), AkademiTip::video, {});
        s.yukleIcerikler(AkademiKonu{.id = 41, .ad = QStringLiteral("Türev")});
        QVERIFY(f.waitUntil([&] { return s.icerikler().size() == 7; }));
        // 7 items without a known title: 4 lookups start and 7 - 4 = 3 wait.
        QCOMPARE(s.calisanBaslik(), 4);
        QCOMPARE(s.bekleyenBaslik(), 3);
        // Created before the lookups can finish, since a spy records only what is emitted after it
        // is attached.
        QSignalSpy geldi(&s, &AkademiBrowseState::baslikGeldi);
        // Needs at least two rounds of 200 ms, as each finished lookup makes room for a waiting
        // one.
        QVERIFY(
            f.waitUntil([&] { return s.calisanBaslik() == 0 && s.bekleyenBaslik() == 0; }, 5000));
        QCOMPARE(f.service->count(QStringLiteral("/oembed")), 7);
        QCOMPARE(geldi.size(), 7);
        // The looked-up title takes the place of the item's own title on the card.
        QCOMPARE(AkademiBrowseState::kartBasligi(s.icerikler().first()),
                 QStringLiteral("Sitedeki başlık"));
        // Fresh titles are not asked again.
        s.baslikAra(s.icerikler());
        QCOMPARE(s.calisanBaslik() + s.bekleyenBaslik(), 0);

        AkademiCacheService::init();
        Json yeni = Json::array();
        for (int i = 0; i < 6; ++i)
            yeni.push_back(ytIcerik(200 + i, QStringLiteral("new%1xxxxxx").arg(i)));
        QList<AkademiIcerik> ilk;
        for (const Json &j : yeni)
            ilk.append(AkademiIcerik::fromJson(j));
        // 6 new videos: 4 start and 2 wait.
        s.baslikAra(ilk);
        QCOMPARE(s.bekleyenBaslik(), 2);
        // A new list, even an empty one, replaces those still waiting. The lookups already started
        // are not part of this check.
        s.baslikAra({});
        QCOMPARE(s.bekleyenBaslik(), 0);
        qunsetenv("NUVELA_VIDEO_OEMBED_URL");
    }

    // A reply after the page closed changes nothing.
    void lateReplyAfterClose()
    {
        // Long enough for the page to be deleted after its request has arrived but before the
        // answer goes out.
        m_akademi.gecikme = std::chrono::milliseconds(300);
        auto *page
            = new AkademiBrowseView(AkademiSeviye::fromJson(seviye(1, "TYT")), AkademiTip::video);
        page->show();
        QVERIFY(f.waitUntil([&] { return istek("dersler") == 1; }));
        // Deleted directly and not through deleteLater, so the page is surely gone when the reply
        // comes.
        delete page;
        auto *list = new AkademiSeviyeListesiView(AkademiTip::video);
        list->show();
        QVERIFY(f.waitUntil([&] { return istek("seviyeler") == 1; }));
        delete list;
        // Lets both late replies arrive. There is no value to compare; a reply that still touched
        // a deleted page would show up as a crash or a memory error.
        QTest::qWait(450);
    }

    // At 500 px the drawer's "Video Dersler" and "PDF Kaynaklar" open the
    // level list of their kind on the academy's own page; the home keeps its tab.
    void drawerOpensTheLevelListOfItsKind_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<int>("tip");
        QTest::newRow("video") << "Video Dersler" << int(AkademiTip::video);
        QTest::newRow("pdf") << "PDF Kaynaklar" << int(AkademiTip::pdf);
    }
    void drawerOpensTheLevelListOfItsKind()
    {
        QFETCH(QString, satir);
        QFETCH(int, tip);
        girisYap();
        // The navigator is declared before its host and so outlives it, which matters because the
        // host holds a pointer to it.
        AppNavigator nav(AppPages::pages());
        NavigatorHost host(&nav);
        nav.setPresenter(&host);
        host.resize(500, 900);
        host.show();
        QVERIFY(nav.replaceAll(QStringLiteral("/ogrenci/home")));
        OgrenciHomeView *home = nullptr;
        // The home page chooses its layout from the width, so the test waits for the narrow one
        // before it opens the drawer. The pointer is set inside the condition and is valid once
        // the wait succeeds.
        QVERIFY(f.waitUntil([&] {
            home = qobject_cast<OgrenciHomeView *>(host.topPage());
            return home && home->shell()->layout() == RoleHomeShell::Layout::narrow;
        }));
        home->shell()->openDrawer(DrawerHost::Side::start);
        DrawerRow *row = nullptr;
        // Picks the row by its visible text, the same text the user would look for.
        for (DrawerRow *r : home->shell()->openDrawerPanel()->findChildren<DrawerRow *>()) {
            if (r->label() == satir)
                row = r;
        }
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        OgrenciAkademiView *academy = nullptr;
        // Two pages mean the academy's own home with the level list on top of it.
        QVERIFY(f.waitUntil([&] {
            academy = qobject_cast<OgrenciAkademiView *>(host.topPage());
            return academy && academy->sayfaSayisi() == 2;
        }));
        QCOMPARE(nav.currentName(), QStringLiteral("/ogrenci/akademi"));
        auto *liste = qobject_cast<AkademiSeviyeListesiView *>(academy->ustSayfa());
        QVERIFY(liste);
        QCOMPARE(int(liste->tip()), tip);
        // The requested type has been used up, so it cannot open the list a second time, and the
        // home page behind still stands on its first tab.
        QVERIFY(f.controller()->tip.isEmpty());
        QCOMPARE(f.controller()->currentIndex(), 0);
        shots(&host, QStringLiteral("ogrenci_drawer_") + (tip == int(AkademiTip::pdf) ? "pdf" : "video"));
    }

    // The side menu's commands: a type opens its level list over the academy
    // home, again from the browser too; no type leaves the pages as they are.
    void menuCommands()
    {
        girisYap();
        auto auth = f.controller();
        f.nav->replaceAll(QStringLiteral("/ogrenci/home"));
        auto *home = new OgrenciHomeView;
        home->resize(1400, 900);
        home->show();
        // Until the shell has settled on a layout there is no page to switch to, so the commands
        // wait for that.
        QVERIFY(
            f.waitUntil([&] { return home->shell()->layout() != RoleHomeShell::Layout::none; }));
        auth->changeTabDesktop(3);
        auth->akademiAc(QStringLiteral("video"));
        // Looks the page up anew at each call, since switching tabs changes the current page; null
        // as long as another kind of page is shown.
        auto academy = [&] {
            return qobject_cast<OgrenciAkademiView *>(home->shell()->currentPage());
        };
        QVERIFY(f.waitUntil([&] { return academy() && academy()->sayfaSayisi() == 2; }));
        QVERIFY(auth->tip.isEmpty());
        auto *liste = qobject_cast<AkademiSeviyeListesiView *>(academy()->ustSayfa());
        QVERIFY(liste);
        QCOMPARE(liste->tip(), AkademiTip::video);
        QVERIFY(f.waitUntil([&] { return !liste->state().seviyeler().isEmpty(); }));
        // Emits the signal a row would send, which puts the browser on top as the third page.
        Q_EMIT liste->seviyeAcildi(liste->state().seviyeler().first(), AkademiTip::video);
        QCOMPARE(academy()->sayfaSayisi(), 3);
        // Kept to show that the next commands reuse this view instead of building a new one.
        OgrenciAkademiView *ayni = academy();
        auth->akademiAc(QStringLiteral("pdf"));
        QCOMPARE(academy(), ayni);
        // The browser and the video list are both gone; the PDF list lies directly on the academy
        // home, so repeated commands do not pile up pages.
        QCOMPARE(academy()->sayfaSayisi(), 2);
        QCOMPARE(qobject_cast<AkademiSeviyeListesiView *>(academy()->ustSayfa())->tip(),
                 AkademiTip::pdf);
        // Called without a type, it changes neither the view nor its two pages.
        auth->akademiAc();
        QCOMPARE(academy(), ayni);
        QCOMPARE(academy()->sayfaSayisi(), 2);
        // The home's back pops the academy's pages before leaving the tab.
        home->shell()->requestBack();
        // The first back goes from 2 pages to 1 and stays on the academy tab. Only the next one,
        // with nothing left to take off, returns to tab 0.
        QCOMPARE(academy()->sayfaSayisi(), 1);
        QCOMPARE(auth->currentIndex(), OgrenciAuthController::kAkademiTab);
        home->shell()->requestBack();
        QCOMPARE(auth->currentIndex(), 0);
    }
};

NUVELA_REGISTER_TEST(AkademiTabTest);
#include "akademi_tab_test.moc"
