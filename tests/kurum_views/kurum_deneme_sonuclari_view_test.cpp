#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sonuclari_view.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_podyum.h"
#include "modules/kurum/views/ofis/ofis_siralama.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The trial-exam results page against the scenario: the panes by the
// window's width, the chosen exam's statistics, podium and ranked cards,
// the sort chips both ways, the search numbering its matches from 1, the
// failure state, and page 15 of the home at a narrow width.
class KurumDenemeSonuclariViewTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;
    static inline const QString kPath = QStringLiteral("sinav/deneme_sinavlari.php");

    static QStringList titles(const OfisKartListesi *l)
    {
        QStringList out;
        for (int i = 0; i < l->model()->rowCount(); ++i)
            out << l->kartModeli()->kart(i).baslik;
        return out;
    }

    static int row(const OfisKartListesi *l, const QString &title)
    {
        return int(titles(l).indexOf(title));
    }

    // The page shown at `width`, its exams loaded and "TYT Genel Deneme 3" chosen.
    static bool choose(KurumDenemeSonuclariView &page, int width)
    {
        page.resize(width, 900);
        page.show();
        if (!QTest::qWaitFor([&] { return page.sinavListesi()->model()->rowCount() == 4; }, 3000))
            return false;
        Q_EMIT page.sinavListesi()->dokunuldu(row(page.sinavListesi(), QStringLiteral("TYT Genel Deneme 3")));
        return QTest::qWaitFor([&] { return KurumDenemeSinavController::bul()->sonuclar().size() == 24; }, 3000);
    }

    static Json rows(int n)
    {
        Json a = Json::array();
        for (int i = 1; i <= n; ++i)
            a.push_back(Json{{"id", i}, {"ad_soyad", QStringLiteral("Öğrenci %1").arg(i).toStdString()}});
        return a;
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void showsTheChosenExam_data() { KurumSayfaFixture::widths(); }
    void showsTheChosenExam()
    {
        QFETCH(int, width);
        KurumDenemeSonuclariView page;
        QVERIFY(choose(page, width));
        KurumSayfaFixture::settle();
        QCOMPARE(page.paneller()->yanYana(), width >= 1024);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(),
                 QStringLiteral("4 sınav • 24 sonuç gösteriliyor"));
        // the podium second, first, third; the cards numbered from 4
        OfisKartListesi *podium = page.podyumListesi();
        QCOMPARE(podium->model()->rowCount(), 3);
        QCOMPARE(podium->kartModeli()->kart(1).baslik, QStringLiteral("Ömer Turan"));
        QCOMPARE(podium->kartModeli()->kart(1).yildiz, 3);
        QCOMPARE(podium->kartModeli()->kart(0).yildiz, 2);
        QCOMPARE(podium->kartModeli()->kart(2).yildiz, 1);
        // round badges, the first standing highest
        QVERIFY(podium->kartModeli()->kart(1).doluDaire);
        QVERIFY(podium->kartModeli()->kart(1).enAz > podium->kartModeli()->kart(0).enAz);
        QVERIFY(podium->kartModeli()->kart(0).enAz > podium->kartModeli()->kart(2).enAz);
        // below the panes' width the strip of exams stands for the list, the chosen tile banded
        QCOMPARE(page.seritListesi()->isVisibleTo(&page), width < 1024);
        QCOMPARE(page.paneller()->birinciKaydirma()->isVisibleTo(&page), width >= 1024);
        QCOMPARE(page.seritListesi()->model()->rowCount(), 4);
        // "Sınav Seçin" stands alone over the strip; the list pane counts its exams.
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("panelSeridi"))->findChild<QLabel *>(QStringLiteral("listeSayisi")),
                 nullptr);
        QCOMPARE(page.paneller()->findChild<QLabel *>(QStringLiteral("listeSayisi"))->text(), QStringLiteral("4"));
        QVERIFY(page.seritListesi()->kartModeli()->kart(row(page.seritListesi(), QStringLiteral("TYT Genel Deneme 3")))
                    .bant.isValid());
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("podyumBasligi"))->text(), QStringLiteral("🏆 En İyi 3 (Puan)"));
        OfisKartListesi *cards = page.sonucListesi();
        QCOMPARE(cards->model()->rowCount(), 21);
        QCOMPARE(cards->kartModeli()->kart(0).kutuUst, QStringLiteral("4"));
        QVERIFY(!cards->kartModeli()->kart(0).doluKare);
        // the statistics over all rows, the chosen exam tinted
        QCOMPARE(page.istatistikler().front()->value(), QStringLiteral("24"));
        const int chosen = row(page.sinavListesi(), QStringLiteral("TYT Genel Deneme 3"));
        QVERIFY(page.sinavListesi()->kartModeli()->kart(chosen).serit.isValid());
        QVERIFY(!page.sinavListesi()->kartModeli()->kart(chosen == 0 ? 1 : 0).serit.isValid());
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("pdfGoruntule"))->isVisibleTo(&page));
        TestSupport::saveScreenshot(&page, QStringLiteral("kurum_deneme_sonuclari_%1").arg(width), width, 900);
    }

    // Which rows stand on the podium and which card numbers follow.
    void podiumAndPlaces_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("podium");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("first");
        QTest::newRow("two rows") << 2 << false << 0 << 2 << 1;
        QTest::newRow("three rows") << 3 << false << 3 << 0 << 4;
        QTest::newRow("ten rows") << 10 << false << 3 << 7 << 4;
        QTest::newRow("a search") << 10 << true << 0 << 4 << 1;
    }
    void podiumAndPlaces()
    {
        QFETCH(int, count);
        QFETCH(bool, search);
        QFETCH(int, podium);
        QFETCH(int, cards);
        QFETCH(int, first);
        QList<Json> all;
        for (const Json &r : rows(count))
            all.append(r);
        const QList<Json> matches = all.mid(2, 4);
        const auto g = OfisPodyum::ayir(all, matches, search);
        QCOMPARE(g.podyum.size(), podium);
        QCOMPARE(g.kartlar.size(), cards);
        QCOMPARE(g.ilkSira, first);
        if (podium == 3)
            QCOMPARE(json::intAt(g.podyum[1], "id"), 1); // the first in the middle
    }

    // A search numbers its matches from 1, the first gold; the header still counts all.
    void searchNumbersFromOne()
    {
        KurumDenemeSonuclariView page;
        QVERIFY(choose(page, 1400));
        auto c = KurumDenemeSinavController::bul();
        int branchA = 0;
        for (const Json &r : c->sonuclar())
            branchA += json::stringAt(r, "sube") == u"12-A" ? 1 : 0;
        QVERIFY(branchA > 0);
        QTest::keyClicks(page.aramaAlani(), QStringLiteral("12-a"));
        QTRY_COMPARE(page.sonucListesi()->model()->rowCount(), branchA);
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("podyum"))->isVisibleTo(&page));
        const Ofis::Kart first = page.sonucListesi()->kartModeli()->kart(0);
        QVERIFY(first.doluKare);
        QCOMPARE(first.yildiz, 3);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(),
                 QStringLiteral("4 sınav • 24 sonuç gösteriliyor"));
        QCOMPARE(page.istatistikler().front()->value(), QStringLiteral("24"));
        page.aramaAlani()->selectAll();
        QTest::keyClick(page.aramaAlani(), Qt::Key_Backspace);
        QTRY_COMPARE(page.sonucListesi()->model()->rowCount(), 21);
    }

    // "İsim" from "Puan": by name descending; again: ascending; the toggle flips.
    void sortChipsBothWays()
    {
        KurumDenemeSonuclariView page;
        QVERIFY(choose(page, 1400));
        auto c = KurumDenemeSinavController::bul();
        OfisSiralama *s = page.siralama();
        QCOMPARE(s->yonDugmesi()->text(), QStringLiteral("Azalan"));
        s->cip(QStringLiteral("ad_soyad"))->click();
        QCOMPARE(c->sortCriteria(), QStringLiteral("ad_soyad"));
        QVERIFY(!c->sortAscending());
        QVERIFY(s->cip(QStringLiteral("ad_soyad"))->isChecked());
        QVERIFY(!s->cip(QStringLiteral("puan"))->isChecked());
        QVERIFY(s->cip(QStringLiteral("ad_soyad"))->text().endsWith(QStringLiteral("↓")));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("podyumBasligi"))->text(), QStringLiteral("🏆 En İyi 3 (İsim)"));
        const QString topByName = json::stringAt(c->sonuclar().front(), "ad_soyad");
        QCOMPARE(page.podyumListesi()->kartModeli()->kart(1).baslik, topByName);
        s->cip(QStringLiteral("ad_soyad"))->click();
        QVERIFY(c->sortAscending());
        QCOMPARE(s->yonDugmesi()->text(), QStringLiteral("Artan"));
        s->yonDugmesi()->click();
        QVERIFY(!c->sortAscending());
        QCOMPARE(json::stringAt(c->sonuclar().front(), "ad_soyad"), topByName);
        for (const QString &key : DenemeSinavTabani::siralamaAnahtarlari())
            QVERIFY2(s->cip(key), qPrintable(key));
    }

    // The exam tile of the list: the kind's tag after the count on the second
    // line, so the name keeps the width of the card.
    void examTagStandsOnTheSecondLine()
    {
        const Json s{{"id", 3}, {"sinav_adi", "TYT Kurum Genel Deneme 4"}, {"toplam_katilimci", 42},
                     {"puan_turu", "TYT"}, {"pdf_dosya", "a.pdf"}};
        const Ofis::Kart k = DenemeSonucPanelleri::sinavKutusu(s, 0);
        QCOMPARE(k.isaret, QStringLiteral("TYT"));
        const auto g = OfisKartDelegate::geometri(QRect(0, 0, 320, 10000), k);
        QVERIFY(!g.isaret.isNull());
        QVERIFY(g.isaret.top() > g.baslik.bottom());
        QVERIFY(g.isaret.intersects(QRect(g.satirlar.first().left(), g.satirlar.first().top(), 10000,
                                          g.satirlar.first().height())));
        QVERIFY(g.isaret.left() > g.satirlar.first().right());
        QVERIFY(g.kart.contains(g.isaret));
        QVERIFY(g.dugme.left() > g.isaret.right());
    }

    // The result card at two widths: chips wrap onto more lines when
    // narrow, the medal badge carries its stars beside it.
    void resultCardAtTwoWidths()
    {
        const Json r{{"id", 1}, {"ad_soyad", "Ömer Turan"}, {"sinif", "12"}, {"sube", "12-B"}, {"puan", 474.5},
                     {"toplam_net", 95}, {"tyt_turkce_net", 30}, {"tyt_turkce_dogru", 31}, {"tyt_turkce_yanlis", 4},
                     {"tyt_sosyal_net", 15}, {"tyt_mat_net", 19.75}, {"tyt_fen_net", 9.5},
                     {"ayt_edebiyat_net", 12}, {"ayt_tarih_net", 8}, {"siralama_sinif", 1}, {"siralama_kurum", 2}};
        const Ofis::Kart k = DenemeSonucPanelleri::sonucKarti(r, 1);
        QCOMPARE(k.cipler.size(), 6);
        QCOMPARE(k.cipler[0].metin, QStringLiteral("Türkçe: 31/4 (30)"));
        QCOMPARE(k.cipler[0].renk, QColor::fromRgb(0xFF99C45B));
        QCOMPARE(k.cipler[2].renk, QColor::fromRgb(0xFFE3A857)); // 19.75
        QCOMPARE(k.cipler[3].renk, QColor::fromRgb(0xFF78909C)); // 9.5
        QCOMPARE(k.satirlar.front().parcalar.front().metin, QStringLiteral("12 • 12-B"));
        QCOMPARE(k.satirlar.back().parcalar.front().metin, QStringLiteral("Sınıf: 1 | Şube: - | Kurum: 2 | Genel: -"));
        const auto lines = [&](int width) {
            QSet<int> tops;
            for (const QRect &c : OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k).cipler)
                tops.insert(c.top());
            return tops.size();
        };
        QCOMPARE(lines(1400), 1);
        QVERIFY(lines(420) >= 2);
        const auto g = OfisKartDelegate::geometri(QRect(0, 0, 420, 10000), k);
        QVERIFY(g.yildizlar.left() > g.rozet.right());
        QVERIFY(g.kart.contains(g.cipler.back()));
        // a text score shows 0.00; a place above 3 has its number, no stars
        const Ofis::Kart grey = DenemeSonucPanelleri::sonucKarti(Json{{"puan", "474"}}, 4);
        QCOMPARE(grey.deger, QStringLiteral("0.00"));
        QCOMPARE(grey.kutuUst, QStringLiteral("4"));
        QCOMPARE(grey.yildiz, 0);
        QVERIFY(grey.satirlar.isEmpty());
    }

    // The header card: its spinner in place of "Yenile" while the list
    // loads; "Yenile" asks for the exam list again, not the results.
    void headerSpinsWhileLoading()
    {
        KurumDenemeSonuclariView page;
        QVERIFY(choose(page, 1400));
        KurumSayfaFixture::settle();
        auto *refresh = page.findChild<QToolButton *>(QStringLiteral("yenileDugmesi"));
        QWidget *spinner = page.findChild<QWidget *>(QStringLiteral("ustDonen"));
        QVERIFY(refresh && spinner);
        QVERIFY(refresh->isVisible());
        QVERIFY(!spinner->isVisible());
        QCOMPARE(refresh->toolTip(), QStringLiteral("Yenile"));
        f.service->clear();
        f.service->respond(kPath, [this](const FakeService::Request &r) {
            FakeService::Reply reply = f.scenario->answer(r);
            reply.heldAs = QStringLiteral("liste");
            return reply;
        });
        refresh->click();
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("liste")), 1);
        QVERIFY(spinner->isVisible());
        QVERIFY(!refresh->isVisible());
        // the rows stay while it runs
        QCOMPARE(page.sonucListesi()->model()->rowCount(), 21);
        f.service->release(QStringLiteral("liste"));
        QTRY_VERIFY(refresh->isVisible());
        QVERIFY(!spinner->isVisible());
        QCOMPARE(f.requestsTo(kPath, QStringLiteral("listele")).size(), 1);
        QCOMPARE(f.requestsTo(kPath, QStringLiteral("sonuclar")).size(), 0);
        f.service->respond(kPath, [this](const FakeService::Request &q) { return f.scenario->answer(q); });
    }

    // A failed first load is the failure state with "Tekrar Dene".
    void failedFirstLoad()
    {
        f.service->script(kPath, FakeService::Reply{200, {{"Content-Type", "text/html"}}, "<html>bakım</html>"});
        KurumDenemeSonuclariView page;
        page.resize(900, 800);
        page.show();
        QTRY_COMPARE(page.gosterilen()->objectName(), QStringLiteral("errorState"));
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("retryButton"))->isVisible());
        TestSupport::saveScreenshot(&page, QStringLiteral("kurum_deneme_sonuclari_hata"), 900, 800);
    }

    // Showing the page asks for the list once when it made the controller, once again each time after.
    void oneListLoadPerShowing()
    {
        Di::instance().remove<KurumDenemeSinavController>();
        f.service->clear();
        {
            KurumDenemeSonuclariView page;
            page.show();
            QTRY_VERIFY(page.sinavListesi()->model()->rowCount() == 4);
            KurumSayfaFixture::settle();
            QCOMPARE(f.requestsTo(kPath, QStringLiteral("listele")).size(), 1);
        }
        KurumDenemeSonuclariView again;
        again.show();
        KurumSayfaFixture::settle();
        QCOMPARE(f.requestsTo(kPath, QStringLiteral("listele")).size(), 2);
    }

    // Page 15 from the drawer at a narrow window.
    void pageFifteenAtNarrowWidth()
    {
        auto home = f.openHome(15, 500);
        QPointer<KurumDenemeSonuclariView> page = KurumSayfaFixture::bekle<KurumDenemeSonuclariView>(home.get());
        QVERIFY(page);
        QTRY_COMPARE(page->sinavListesi()->model()->rowCount(), 4);
        QVERIFY(!page->paneller()->yanYana());
        KurumSayfaFixture::settle();
        // the strip of exams, and no results section before an exam is chosen
        OfisKartListesi *strip = page->seritListesi();
        QVERIFY(strip->isVisibleTo(page));
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("sinavSecin"))->isVisibleTo(page));
        const int r = row(strip, QStringLiteral("TYT Genel Deneme 3"));
        QVERIFY(r >= 0);
        QVERIFY(!strip->kartModeli()->kart(r).bant.isValid());
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(strip->model()->index(r, 0)).center());
        QTRY_COMPARE(page->sonucListesi()->model()->rowCount(), 21);
        QTRY_VERIFY(page->sonucListesi()->isVisibleTo(page));
        QVERIFY(strip->kartModeli()->kart(r).bant.isValid());
        TestSupport::saveScreenshot(home.get(), QStringLiteral("kurum_deneme_sonuclari_ev_500"), 500, 900);
    }

    // Closed while the list, the results or the stored PDF are held back:
    // the replies that come later touch no page.
    void closedWhileRepliesHeldBack()
    {
        f.closedWhileHeld<KurumDenemeSonuclariView>(kPath, [](KurumDenemeSonuclariView &next) {
            next.show();
            return QTest::qWaitFor([&] { return next.sinavListesi()->model()->rowCount() == 4; });
        });
        auto page = std::make_unique<KurumDenemeSonuclariView>();
        page->resize(1400, 900);
        page->show();
        QTRY_COMPARE(page->sinavListesi()->model()->rowCount(), 4);
        f.service->respond(kPath, [this](const FakeService::Request &r) {
            FakeService::Reply reply = f.scenario->answer(r);
            if (r.queryValue(QStringLiteral("action")) == u"sonuclar")
                reply.heldAs = QStringLiteral("sonuc");
            return reply;
        });
        FakeService::Reply pdf{200, {{"Content-Type", "application/pdf"}}, "%PDF-1.4\n"};
        pdf.heldAs = QStringLiteral("pdf");
        f.service->enqueue(QStringLiteral("/nuvela/api/uploads/denemeler/tyt-genel-deneme-3.pdf"), pdf);
        const int r = row(page->sinavListesi(), QStringLiteral("TYT Genel Deneme 3"));
        Q_EMIT page->sinavListesi()->dokunuldu(r);
        Q_EMIT page->sinavListesi()->eylemIstendi(r, QStringLiteral("pdf"));
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("sonuc")), 1);
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("pdf")), 1);
        page.reset();
        f.service->release(QStringLiteral("sonuc"));
        f.service->release(QStringLiteral("pdf"));
        KurumSayfaFixture::settle();
        f.service->respond(kPath, [this](const FakeService::Request &q) { return f.scenario->answer(q); });
        // the controller outlives the page and holds the results for the next one
        QTRY_COMPARE(KurumDenemeSinavController::bul()->sonuclar().size(), 24);
        KurumDenemeSonuclariView next;
        next.show();
        QTRY_COMPARE(next.sonucListesi()->model()->rowCount(), 21);
    }

    // Signed in as the second institution in place of the first: only its
    // own exams show, no result of the first is left.
    void secondInstitutionSeesOnlyItsOwn()
    {
        KurumDenemeSonuclariView page;
        QVERIFY(choose(page, 1400));
        f.signInSecond();
        QTRY_COMPARE(titles(page.sinavListesi()).size(), 2);
        QVERIFY(!titles(page.sinavListesi()).contains(QStringLiteral("TYT Genel Deneme 3")));
        QCOMPARE(page.sonucListesi()->model()->rowCount(), 0);
        QCOMPARE(page.podyumListesi()->model()->rowCount(), 0);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(),
                 QStringLiteral("2 sınav • 0 sonuç gösteriliyor"));
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("sinavSecin"))->isVisibleTo(&page));
    }
};

NUVELA_REGISTER_TEST(KurumDenemeSonuclariViewTest);
#include "kurum_deneme_sonuclari_view_test.moc"
