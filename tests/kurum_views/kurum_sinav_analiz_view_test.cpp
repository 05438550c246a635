/*
 * Each test signs in through the fixture, may replace the server's answers, builds the page with
 * open(), picks a tab with sekme() and then checks the cards, charts and buttons on it. The page
 * starts its reads by itself once it is created and shown, so a changed answer or another sign-in
 * has to be in place before open(). The widget lookups count only what is visible on the page, so
 * their results belong to the tab selected at that moment and have to be fetched again after a
 * switch.
 */
#include "kurum_sayfa_fixture.h"
#include "support/recording_print_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_grafik.h"

#include <QChart>
#include <QLineSeries>

#include "core/guarded.h"
#include "core/paths.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_sinav_analiz_view.h"

#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QTabBar>

// The exam analysis page against the scenario: the four reads asked
// together and shown on their tabs, one failing read showing its tab's
// failure and all four the page's, the top-three row from 3 rows and its
// report saved twice and printed, the colour rules, a tap on a student, and
// the second institution's own figures.
class KurumSinavAnalizViewTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;
    // The four reads and the student analysis share this path and differ in their "action" query
    // value, so the tests tell requests apart by action and one responder can answer them all.
    static inline const QString kPath = QStringLiteral("kurum/kurum/kurum_sinav_analiz.php");

    // Selects the first tab whose text starts with the title, so a title may be shortened to its
    // first word. Returns false when nothing matches, which is why callers wrap it in QVERIFY:
    // otherwise the checks after it would run against the previous tab.
    static bool sekme(QWidget *page, const QString &title)
    {
        auto *tabs = page->findChild<QTabBar *>(QStringLiteral("sekmeler"));
        // The test for tabs inside the condition makes a page without a tab bar end in false
        // instead of a null access.
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (tabs->tabText(i).startsWith(title)) {
                tabs->setCurrentIndex(i);
                KurumSayfaFixture::settle();
                return true;
            }
        }
        return false;
    }

    // The visible card list of the tab shown.
    static OfisKartListesi *kartlar(QWidget *page)
    {
        for (auto *l : page->findChildren<OfisKartListesi *>()) {
            // The page may hold several card lists, so being visible is not enough: the list must
            // also show the page's own model. The static_cast is unchecked, so the widget passed
            // in has to be an OfisSayfaView.
            if (l->isVisibleTo(page) && l->kartModeli() == static_cast<OfisSayfaView *>(page)->model())
                return l;
        }
        // Null means that the current tab shows no such list, so a caller that may run before the
        // cards appear has to test for it, as failingReads() does.
        return nullptr;
    }

    // The visible buttons named "sekmeDugmesi", empty on a tab without a report row.
    // topThreeReport() relies on their order: index 0 saves the report and index 1 prints it.
    static QList<QPushButton *> raporDugmeleri(QWidget *page)
    {
        QList<QPushButton *> out;
        for (auto *b : page->findChildren<QPushButton *>(QStringLiteral("sekmeDugmesi"))) {
            if (b->isVisibleTo(page))
                out << b;
        }
        return out;
    }

    // Looks at every button of this name, because one that belongs to another tab may exist while
    // hidden; only a visible one counts as a failure shown.
    static bool retryShown(QWidget *page)
    {
        for (auto *b : page->findChildren<QPushButton *>(QStringLiteral("retryButton"))) {
            if (b->isVisibleTo(page))
                return true;
        }
        return false;
    }

    // Builds the page at the given width and hands it over once its controller has stopped
    // loading, or returns null after 3 seconds, so callers check the result first. The end of
    // loading is not success: with all reads failing the page is returned too.
    std::unique_ptr<KurumSinavAnalizView> open(int width = 1400)
    {
        auto page = std::make_unique<KurumSinavAnalizView>();
        page->resize(width, 900);
        page->show();
        if (!QTest::qWaitFor([&] { return !page->controller()->yukleniyor(); }, 3000))
            return nullptr;
        KurumSayfaFixture::settle();
        return page;
    }

    void failAction(const QString &action, int status = 500)
    {
        // The responder replaces the one set before for this path, so a second call undoes the
        // first. "*" fails every action, and a name that no read uses, such as "none", sends
        // everything back to the scenario. The action is captured by value because the lambda runs
        // long after this call has returned.
        f.service->respond(kPath, [this, action, status](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == action || action == u"*")
                return FakeService::json({{"success", false}, {"message", "Sunucu hatası"}}, status);
            return f.scenario->answer(r);
        });
    }

    // The chart shown on the page's current tab.
    static OfisGrafik *grafik(QWidget *page)
    {
        for (auto *g : page->findChildren<OfisGrafik *>()) {
            if (g->isVisibleTo(page))
                return g;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function and each data row, so
    // every width of fourTabs() starts from a new sign-in.
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void fourTabs_data() { KurumSayfaFixture::widths(); }
    void fourTabs()
    {
        // The rows come from the fixture's widths(), which has to supply an int column called
        // "width".
        QFETCH(int, width);
        auto page = open(width);
        QVERIFY(page);
        // the four reads, each once, in flight together
        QStringList asked;
        for (const auto &r : f.requestsTo(kPath))
            asked << r.queryValue(QStringLiteral("action"));
        // Sorting makes the check independent of the order in which the reads were sent. A read
        // sent twice would still fail it, since the list would have five entries.
        asked.sort();
        QCOMPARE(asked, (QStringList{"basarili_ogrenciler", "genel_analiz", "riskli_ogrenciler", "trend_analiz"}));
        const Json &genel = page->controller()->harita(QStringLiteral("genel"))();
        QCOMPARE(json::intAt(json::member(genel, "genel"), "katilimci_sayisi"), 24);
        // The net distribution as a QtCharts column chart, one bar per range.
        QTRY_VERIFY(grafik(page.get()));
        OfisGrafik *dagilim = grafik(page.get());
        QVERIFY(dagilim->sutunlar());
        QCOMPARE(dagilim->altEtiketler().size(),
                 qsizetype(json::member(genel, "net_dagilim").size()));
        // The subject averages as ring cards: the net at the middle, the share under it.
        auto *dersler = page->findChild<OfisHalkaKartlari *>(QStringLiteral("halkaKartlari"));
        QVERIFY(dersler);
        QCOMPARE(dersler->cubuklar().size(), 4);
        // The expected texts are worked out from the answer itself. With an average of 30 the ring
        // would hold "30.0" and the line under it "%75", from 30 / 40 * 100 rounded to a whole
        // number.
        const double turkce = KurumSinavAnalizView::sayi(json::member(genel, "genel"), "ort_turkce");
        QCOMPARE(dersler->cubuklar()[0].etiket, QStringLiteral("Türkçe"));
        QCOMPARE(dersler->cubuklar()[0].deger, QString::number(turkce, 'f', 1));
        QCOMPARE(dersler->cubuklar()[0].alt, QStringLiteral("%") + QString::number(std::lround(turkce / 40 * 100)));
        // Must hold at each tested width: a widget only as tall as one ring area does not pass.
        QVERIFY(dersler->height() >= 2 * dersler->halkaAlani(0).height());
        // "Sınıf Ortalamaları" starts where the cards above it do.
        QLabel *siniflar = nullptr;
        // Several headings share this object name, so the text has to pick the right one.
        for (QLabel *b : page->findChildren<QLabel *>(QStringLiteral("bolumBasligi"))) {
            if (b->text() == u"Sınıf Ortalamaları")
                siniflar = b;
        }
        QVERIFY(siniflar && siniflar->isVisibleTo(page.get()));
        // contentsRect() leaves out the label's margins, so this is the left edge of the text area
        // and not of the label. Both positions are mapped to the page, since coordinates in
        // different parents could not be compared.
        const int metinSolu = siniflar->mapTo(page.get(), siniflar->contentsRect().topLeft()).x();
        auto *ilkKart = page->findChild<QWidget *>(QStringLiteral("ozet_Katılımcı"));
        QVERIFY(ilkKart);
        QCOMPARE(metinSolu, ilkKart->mapTo(page.get(), QPoint(0, 0)).x());
        TestSupport::saveScreenshot(page.get(), QStringLiteral("kurum_sinav_analiz_genel_%1").arg(width), width, 1300);

        QVERIFY(sekme(page.get(), QStringLiteral("Trend")));
        OfisKartListesi *l = kartlar(page.get());
        QVERIFY(l);
        QCOMPARE(l->model()->rowCount(), 4);
        QVERIFY(l->kartModeli()->kart(0).cipler.isEmpty()); // the first has no change
        QCOMPARE(l->kartModeli()->kart(1).cipler.front().metin, QStringLiteral("3.5"));
        // An unchanged average still gets a chip, "0.0" with its own icon, whereas the first exam
        // has nothing to compare with and gets none.
        QCOMPARE(l->kartModeli()->kart(2).cipler.front().metin, QStringLiteral("0.0"));
        QCOMPARE(l->kartModeli()->kart(2).cipler.front().ikon, MaterialIcon::removeCircle);
        QVERIFY(raporDugmeleri(page.get()).isEmpty());
        const auto basliklar = page->findChildren<QLabel *>(QStringLiteral("bolumBasligi"));
        QVERIFY(std::any_of(basliklar.begin(), basliklar.end(), [&](QLabel *b) {
            return b->text() == u"Sınav Listesi" && b->isVisibleTo(page.get());
        }));
        // The trend line over the cards: a point per exam, names cut to 8 characters.
        QTRY_VERIFY(grafik(page.get()) && grafik(page.get())->cizgi());
        OfisGrafik *trend = grafik(page.get());
        // Asks the chart for its series at every call, so the count after the reload is taken from
        // the series in use then and not from one kept from before.
        const auto noktalar = [trend] { return qobject_cast<QLineSeries *>(trend->cizgi())->count(); };
        QCOMPARE(noktalar(), 4);
        for (const QString &e : trend->altEtiketler())
            QVERIFY(e.size() <= 8);
        TestSupport::saveScreenshot(page.get(), QStringLiteral("kurum_sinav_analiz_trend_%1").arg(width), width, 900);
        // A reload replaces the points, not the chart.
        QObject *chart = trend->chart();
        QVERIFY(qobject_cast<QChart *>(chart));
        // The reload runs while the trend tab stays selected, so the chart being checked is on
        // screen when the new data arrives.
        Guarded::start(page->controller()->yukle(true));
        QTRY_VERIFY(!page->controller()->yukleniyor());
        // Comparing pointers is the point here: a chart built anew with the same four points would
        // pass the count below but fail these two checks.
        QCOMPARE(grafik(page.get()), trend);
        QCOMPARE(trend->chart(), chart);
        QCOMPARE(noktalar(), 4);

        QVERIFY(sekme(page.get(), QStringLiteral("Başarılı")));
        // Fetched again because the lookup depends on which tab is visible.
        l = kartlar(page.get());
        QCOMPARE(l->model()->rowCount(), 5);
        QCOMPARE(l->kartModeli()->kart(0).rozet, MaterialIcon::emojiEvents);
        // Index 3 is the fourth student, whose box carries the place as text, while the first card
        // above has an icon as its badge.
        QCOMPARE(l->kartModeli()->kart(3).kutuUst, QStringLiteral("4"));
        QCOMPARE(raporDugmeleri(page.get()).size(), 2);
        TestSupport::saveScreenshot(page.get(), QStringLiteral("kurum_sinav_analiz_basarili_%1").arg(width), width,
                                    900);

        QVERIFY(sekme(page.get(), QStringLiteral("Riskli")));
        l = kartlar(page.get());
        QCOMPARE(l->model()->rowCount(), 2);
        QCOMPARE(l->kartModeli()->kart(0).deger, QStringLiteral("35.5 net")); // numeric text reads as its number
        QVERIFY(raporDugmeleri(page.get()).isEmpty());
    }

    // Two successful rows: no report row.
    void noReportRowBelowThree()
    {
        // Two rows are one short of the three that the report needs. Only this action is replaced;
        // the other reads go on to the scenario, so the rest of the page loads as usual.
        f.service->respond(kPath, [this](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"basarili_ogrenciler")
                return FakeService::json({{"success", true},
                                          {"data", Json::array({Json{{"id", 1}, {"ad_soyad", "A"}},
                                                                Json{{"id", 2}, {"ad_soyad", "B"}}})}});
            return f.scenario->answer(r);
        });
        auto page = open();
        QVERIFY(page);
        QVERIFY(sekme(page.get(), QStringLiteral("Başarılı")));
        QCOMPARE(kartlar(page.get())->model()->rowCount(), 2);
        QVERIFY(raporDugmeleri(page.get()).isEmpty());
    }

    // One failing read: its tab's failure with "Tekrar Dene", the others shown; all four: the page's.
    void failingReads()
    {
        // Set before open(), because the page's first reads must already meet the failure.
        failAction(QStringLiteral("riskli_ogrenciler"));
        auto page = open();
        QVERIFY(page);
        QVERIFY(sekme(page.get(), QStringLiteral("Riskli")));
        QVERIFY(retryShown(page.get()));
        QVERIFY(sekme(page.get(), QStringLiteral("Başarılı")));
        QVERIFY(!retryShown(page.get()));
        QCOMPARE(kartlar(page.get())->model()->rowCount(), 5);
        // "Tekrar Dene" on the failed tab asks again
        failAction(QStringLiteral("none"));
        QVERIFY(sekme(page.get(), QStringLiteral("Riskli")));
        // click() also works on a hidden button, so without the visibility test a button of
        // another tab could be pressed as well.
        for (auto *b : page->findChildren<QPushButton *>(QStringLiteral("retryButton"))) {
            if (b->isVisibleTo(page.get()))
                b->click();
        }
        // The list may be missing until the new answer arrives, so each attempt tests for null
        // before it counts the rows.
        QTRY_VERIFY(kartlar(page.get()) && kartlar(page.get())->model()->rowCount() == 2);
    }
    void allReadsFailing()
    {
        failAction(QStringLiteral("*"));
        auto page = open(900);
        QVERIFY(page);
        // The titles hold non-ASCII letters and are decoded as UTF-8; the plain char pointer is
        // kept because QVERIFY2 wants one for its message, which names the tab that failed.
        for (const char *t : {"Genel", "Trend", "Başarılı", "Riskli"}) {
            QVERIFY(sekme(page.get(), QString::fromUtf8(t)));
            QVERIFY2(retryShown(page.get()), t);
        }
        TestSupport::saveScreenshot(page.get(), QStringLiteral("kurum_sinav_analiz_hata"), 900, 900);
    }

    void colourRules_data()
    {
        // The rows sit on the limits: 80 has the top colour and 79.9 the next, 60 still belongs to
        // that second band, and 40 is orange while 39.9 is red. A lower limit therefore belongs to
        // its own band. A missing average is tested as 0.
        QTest::addColumn<double>("net");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("80") << 80.0 << QColor(0xFF4CAF50);
        QTest::newRow("79.9") << 79.9 << QColor(0xFF2196F3);
        QTest::newRow("60") << 60.0 << QColor(0xFF2196F3);
        QTest::newRow("40") << 40.0 << QColor(0xFFFF9800);
        QTest::newRow("39.9") << 39.9 << QColor(0xFFF44336);
        QTest::newRow("missing") << 0.0 << QColor(0xFFF44336);
    }
    void colourRules()
    {
        QFETCH(double, net);
        QFETCH(QColor, colour);
        QCOMPARE(KurumSinavAnalizView::ortalamaRengi(net), colour);
    }
    void rangesAndShares()
    {
        const QStringList labels{"0-20", "20-40", "40-60", "60-80", "80-100", "100", ""};
        // Paired with the labels by index, so a label added or moved above needs the same change
        // here.
        const QList<QColor> colours{QColor(0xFFF44336), QColor(0xFFFF9800), QColor(0xFFFFC107), QColor(0xFF8BC34A),
                                    QColor(0xFF4CAF50), QColor(0xFF009688), QColor(0xFF009688)};
        for (qsizetype i = 0; i < labels.size(); ++i)
            QCOMPARE(KurumSinavAnalizView::dagilimRengi(labels[i]), colours[i]);
        QCOMPARE(KurumSinavAnalizView::yuzde(30, 40), 75.0);
        QCOMPARE(KurumSinavAnalizView::yuzde(0, 40), 0.0);
        QCOMPARE(KurumSinavAnalizView::yuzde(50, 40), 125.0); // not capped
        // Eight characters are kept as they are; "TYT Deneme 1" has twelve and is cut after the
        // eighth, with no dots added.
        QCOMPARE(KurumSinavAnalizView::kisaAd(QStringLiteral("TYT Dnm8")), QStringLiteral("TYT Dnm8"));
        QCOMPARE(KurumSinavAnalizView::kisaAd(QStringLiteral("TYT Deneme 1")), QStringLiteral("TYT Dene"));
        // a class row without its average: a dash and a red badge
        const Ofis::Kart k = KurumSinavAnalizView::sinifKarti(Json{{"sinif", "10"}});
        QCOMPARE(k.deger, QStringLiteral("- net"));
        QCOMPARE(k.rozetRenk, QColor(0xFFF44336));
        // The change is taken against the row before: from 50.0 to 42.5 is a fall of 7.5, and the
        // chip shows it without a sign.
        QCOMPARE(KurumSinavAnalizView::trendKarti(KurumSinavAnalizView::trendSatirlari(
                                                      {Json{{"ort_net", 50.0}}, Json{{"ort_net", 42.5}}})[1])
                     .cipler.front()
                     .metin,
                 QStringLiteral("7.5"));
    }

    // The top-three report saved twice ("_(1)" the second time) and printed.
    void topThreeReport()
    {
        // Files left by an earlier run have to go first. Otherwise the waits below would find the
        // old files at once and pass without anything being saved. The trailing * also matches the
        // numbered copies.
        const QDir downloads(Paths::downloads());
        for (const QString &n : downloads.entryList({QStringLiteral("tyt_genel_deneme_4_ilk3_raporu*")}))
            QFile::remove(downloads.filePath(n));
        // Declared before the page and so destroyed after it, which keeps it alive for as long as
        // the page could print.
        RecordingPrintService printer;
        auto page = open();
        QVERIFY(page);
        QVERIFY(sekme(page.get(), QStringLiteral("Başarılı")));
        const QList<QPushButton *> b = raporDugmeleri(page.get());
        QCOMPARE(b.size(), 2);
        // Each action first says it started, at the bottom for 2 seconds.
        const auto basladi = [this](const QString &mesaj) {
            // Searches all snackbars and not just the last, since the message about the finished
            // file may already have followed.
            for (const auto &sb : f.notifier->snackbars()) {
                if (sb.title == u"PDF Oluşturuluyor" && sb.message == mesaj)
                    return sb.duration == std::chrono::milliseconds(2000) && !sb.atTop;
            }
            return false;
        };
        b[0]->click();
        // Checked without waiting: the message has to be there by the time click() returns.
        QVERIFY(basladi(QStringLiteral("İlk 3 öğrenci raporu hazırlanıyor...")));
        QTRY_VERIFY(downloads.exists(QStringLiteral("tyt_genel_deneme_4_ilk3_raporu.pdf")));
        // A click on a disabled button does nothing, so the second save has to wait until the
        // first has released the button.
        QTRY_VERIFY(b[0]->isEnabled());
        b[0]->click();
        QTRY_VERIFY(downloads.exists(QStringLiteral("tyt_genel_deneme_4_ilk3_raporu_(1).pdf")));
        QTRY_VERIFY(f.notifier->last().title.startsWith(QStringLiteral("PDF İndirildi")));
        b[1]->click();
        QTRY_VERIFY(basladi(QStringLiteral("İlk 3 öğrenci raporu yazdırılıyor...")));
        QTRY_COMPARE(printer.jobs().size(), 1);
        // Every PDF starts with these bytes, so this tells a real document from an empty or failed
        // one.
        QVERIFY(printer.jobs().front().pdf.startsWith("%PDF-"));
    }

    // A tap on a student asks for the analysis; a row without a valid id sends nothing.
    void tapOnStudent()
    {
        auto page = open();
        QVERIFY(page);
        QVERIFY(sekme(page.get(), QStringLiteral("Başarılı")));
        OfisKartListesi *l = kartlar(page.get());
        f.service->clear();
        // The invalid row goes first on purpose. The exact count of 1 after the valid tap then
        // also rules out a late request from this one.
        Q_EMIT l->dokunuldu(4); // "id": "x"
        KurumSayfaFixture::settle();
        QVERIFY(f.requestsTo(kPath, QStringLiteral("ogrenci_analiz")).isEmpty());
        Q_EMIT l->dokunuldu(0);
        QTRY_COMPARE(f.requestsTo(kPath, QStringLiteral("ogrenci_analiz")).size(), 1);
        QCOMPARE(f.requestsTo(kPath, QStringLiteral("ogrenci_analiz")).front().queryValue(QStringLiteral("ogrenci_id")),
                 QStringLiteral("1"));
        QTRY_COMPARE(f.notifier->last().message, QStringLiteral("Öğrenci analiz detayları geliştiriliyor"));
    }

    void secondInstitutionSeesOnlyItsOwn()
    {
        // Has to come before open(), since the page reads for whoever is signed in at that time.
        // The figures differ from the first institution's, 3 participants against 24 and 2
        // successful students against 5, so a mix-up would show.
        f.signInSecond();
        auto page = open();
        QVERIFY(page);
        QCOMPARE(json::intAt(json::member(page->controller()->harita(QStringLiteral("genel"))(), "genel"),
                             "katilimci_sayisi"),
                 3);
        QVERIFY(sekme(page.get(), QStringLiteral("Başarılı")));
        QCOMPARE(kartlar(page.get())->model()->rowCount(), 2);
        QVERIFY(sekme(page.get(), QStringLiteral("Trend")));
        QCOMPARE(kartlar(page.get())->kartModeli()->kart(0).baslik, QStringLiteral("Ufuk TYT Deneme 1"));
    }

    // Page 54 of the home.
    void pageFiftyFour()
    {
        auto home = f.openHome(54, 1400);
        QVERIFY(KurumSayfaFixture::bekle<KurumSinavAnalizView>(home.get()));
    }

    void closedWhileHeldBack()
    {
        // The callback shows the page it is handed and returns true only if that page's load ends
        // within qWaitFor()'s default time.
        f.closedWhileHeld<KurumSinavAnalizView>(kPath, [](KurumSinavAnalizView &next) {
            next.show();
            return QTest::qWaitFor([&] { return !next.controller()->yukleniyor(); });
        });
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is declared in a .cpp file.
NUVELA_REGISTER_TEST(KurumSinavAnalizViewTest);
#include "kurum_sinav_analiz_view_test.moc"
