/*
 * Runs the LGS trial-exam page with its own controller against the fixture's scripted service, and
 * checks what the user would see. Most tests go through choose, which waits for the three exams,
 * picks one by emitting the list's signal, and then waits for its five result rows in the
 * controller. From there they read the card models, labels and visibility, so a failure points at
 * page wiring, layout or card rules. The card-rule tests skip the page and feed JSON rows straight
 * to sonucKarti. The fixture is set up and torn down around every test, and its notifier supplies
 * the answers to questions and records what was asked.
 */
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include <QImage>

#include "core/di.h"
#include "modules/kurum/controllers/kurum_lgs_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sonuclari_view.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_lgs_deneme_sinav_view.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_siralama.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

// The LGS trial-exam page against the scenario: the upload card over the
// panes, the panes by the window's width, the LGS chips, figures and
// podium, the card rules of the LGS layout, the list tiles' menu and the
// strip without one, the failure state, page 57 of the home and the second institution.
class KurumLgsDenemeSinavViewTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;
    // The service path this page loads from; failedFirstLoad scripts a reply on it and
    // closedWhileHeldBack passes it to the fixture.
    static inline const QString kPath = QStringLiteral("sinav/lgs_deneme_sinavlari.php");

    // Card titles in model order, so comparing the result with a list checks the order as well as
    // the content.
    static QStringList titles(const OfisKartListesi *l)
    {
        QStringList out;
        for (int i = 0; i < l->model()->rowCount(); ++i)
            out << l->kartModeli()->kart(i).baslik;
        return out;
    }

    // Gives -1 when no card has the title. Callers hand the result straight to kart() or to a
    // signal, so the title has to be one the scenario contains.
    static int row(const OfisKartListesi *l, const QString &title)
    {
        return int(titles(l).indexOf(title));
    }

    // The labels in menu order; comparing the whole list also proves that no further entry is
    // there.
    static QStringList menu(const Ofis::Kart &k)
    {
        QStringList out;
        for (const Ofis::KartEylemi &e : k.menu)
            out << e.etiket;
        return out;
    }

    // The page at `width`, "LGS Genel Deneme 2" chosen.
    static bool choose(KurumLgsDenemeSinavView &page, int width)
    {
        page.resize(width, 900);
        page.show();
        DenemeSonucPanelleri *p = page.panelleri();
        // The exams arrive asynchronously, and the row lookup below needs them, so the list must
        // be full before anything is chosen.
        if (!p || !QTest::qWaitFor([&] { return p->sinavListesi()->model()->rowCount() == 3; }, 3000))
            return false;
        // Emitting the list's own signal takes the place of a mouse click, so the choice does not
        // depend on where the tile is drawn.
        Q_EMIT p->sinavListesi()->dokunuldu(row(p->sinavListesi(), QStringLiteral("LGS Genel Deneme 2")));
        // This waits for the controller's data, not for the widgets; a test that reads painted or
        // laid-out state lets the page settle first.
        return QTest::qWaitFor([&] { return KurumLgsDenemeSinavController::bul()->sonuclar().size() == 5; }, 3000);
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void showsTheChosenExam_data() { KurumSayfaFixture::widths(); }
    void showsTheChosenExam()
    {
        QFETCH(int, width);
        KurumLgsDenemeSinavView page;
        // choose returns a bool because QVERIFY only leaves the function it is written in; the
        // check here is what stops the test.
        QVERIFY(choose(page, width));
        KurumSayfaFixture::settle();
        DenemeSonucPanelleri *p = page.panelleri();
        // The limit is inclusive: 1023 stacks the panes, 1024 puts them side by side. The strip
        // further down uses the same limit the other way round.
        QCOMPARE(p->paneller()->yanYana(), width >= 1024);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("3 sınav kayıtlı"));
        // The header's white texts read to its far end: no stop fades to white.
        auto *ust = page.findChild<QWidget *>(QStringLiteral("ustKart"));
        QVERIFY(ust);
        const QImage ustResim = ust->grab().toImage();
        // The offsets count from the image's own size, which on a scaled display is larger than
        // the widget's size in logical pixels.
        const QColor uc = ustResim.pixelColor(ustResim.width() - 24, ustResim.height() - 6);
        QVERIFY2(OfisParcalari::beyazKontrasti(uc) >= 2.9, qPrintable(uc.name()));
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("sayfaFormu"))->isVisibleTo(&page));
        // five figures over the five rows
        QCOMPARE(p->istatistikler().size(), 5);
        QCOMPARE(p->istatistikler().front()->value(), QStringLiteral("420.2"));
        QCOMPARE(p->istatistikler().back()->value(), QStringLiteral("430.8")); // the median
        // the podium 2-1-3 on LGS steps, the cards from 4 on a grey badge
        OfisKartListesi *podium = p->podyumListesi();
        // Row 1 of the model is the winner, with second place in row 0 and third in row 2, so the
        // steps read 130, 150, 120 from left to right.
        QCOMPARE(podium->model()->rowCount(), 3);
        QCOMPARE(podium->kartModeli()->kart(1).baslik, QStringLiteral("Defne Aksoy"));
        QCOMPARE(podium->kartModeli()->kart(1).enAz, 150);
        QCOMPARE(podium->kartModeli()->kart(0).enAz, 130);
        QCOMPARE(podium->kartModeli()->kart(2).enAz, 120);
        QCOMPARE(podium->kartModeli()->kart(1).satirlar.front().parcalar.front().metin, QStringLiteral("478.4"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("podyumBasligi"))->text(), QStringLiteral("🏆 İlk 3"));
        // Five results less the three on the podium leave two cards, and the first of them carries
        // place 4.
        QCOMPARE(p->sonucListesi()->model()->rowCount(), 2);
        QCOMPARE(p->sonucListesi()->kartModeli()->kart(0).kutuUst, QStringLiteral("4"));
        // the LGS sort chips
        for (const char *key : {"puan", "toplam_net", "ad_soyad", "turkce_net", "matematik_net", "fen_net"})
            QVERIFY2(p->siralama()->cip(QString::fromLatin1(key)), key);
        // the exam with a stored PDF: its "PDF" button, no download
        auto *pdf = page.findChild<QPushButton *>(QStringLiteral("pdfGoruntule"));
        // isVisibleTo asks whether the button would show with the page, so a button that exists
        // but is hidden is told apart from a shown one.
        QVERIFY(pdf->isVisibleTo(&page));
        QCOMPARE(pdf->text(), QStringLiteral("PDF"));
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("pdfIndir"))->isVisibleTo(&page));
        QCOMPARE(p->seritListesi()->isVisibleTo(&page), width < 1024);
        TestSupport::saveScreenshot(&page, QStringLiteral("kurum_lgs_deneme_%1").arg(width), width, 900);
    }

    // The LGS card rules.
    void cardRules_data()
    {
        // An empty chip or ranks column means that none is expected; the colour is then not looked
        // at.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("ranks");
        QTest::newRow("net without counts") << R"({"turkce_net":14})" << "Türkçe: 14" << QColor(0xFF7AA340) << "";
        // The counts come first and the net follows in brackets, rounded to one decimal: 13.67
        // becomes 13.7.
        QTest::newRow("net with counts")
            << R"({"turkce_net":13.67,"turkce_dogru":15,"turkce_yanlis":4})" << "Türkçe: 15/4 (13.7)"
            << QColor(0xFF7AA340) << "";
        // 15 itself belongs to the upper band; the net of 14 in the first row still gets the other
        // green.
        QTest::newRow("exactly 15") << R"({"fen_net":15})" << "Fen: 15" << QColor(0xFF99C45B) << "";
        // 5 is the lowest net of the amber band; 4.5 in the next row already turns grey.
        QTest::newRow("five") << R"({"din_net":5})" << "Din: 5" << QColor(0xFFE3A857) << "";
        // The net comes as text here and is still read as a number, both for the label and for the
        // colour.
        QTest::newRow("below five") << R"({"inkilap_net":"4.5"})" << "İnkılap: 4.5" << QColor(0xFFB0AB9C) << "";
        // A net of 0 keeps its chip as long as there are correct answers; the wrong count the row
        // lacks is written as 0.
        QTest::newRow("net 0 with answers") << R"({"yabanci_dil_net":0,"yabanci_dil_dogru":3})"
                                            << "Yab.Dil: 3/0 (0)" << QColor(0xFFB0AB9C) << "";
        // With neither a net nor a correct answer the subject gets no chip at all.
        QTest::newRow("net 0 without answers") << R"({"matematik_net":0,"matematik_dogru":0})" << "" << QColor()
                                               << "";
        // The institution rank brings the line out even when sent as text. A class rank of 0 is
        // printed as it is, and ranks the row lacks become "-".
        QTest::newRow("institution rank as text")
            << R"({"siralama_sinif":0,"siralama_kurum":"12"})" << "" << QColor()
            << "Sınıf: 0 · Şube: - · Kurum: 12 · Genel: -";
        // "x" is no number, and a class rank of 0 alone is not enough to show the line.
        QTest::newRow("no ranks") << R"({"siralama_sinif":0,"siralama_kurum":"x"})" << "" << QColor() << "";
    }
    void cardRules()
    {
        QFETCH(QString, row);
        QFETCH(QString, chip);
        QFETCH(QColor, colour);
        QFETCH(QString, ranks);
        // Place 5 keeps the badge rules of the first three out of this test.
        const Ofis::Kart k = DenemeSonucPanelleri::sonucKarti(json::parse(row), 5, DenemeSonucDuzeni::lgs());
        // The size is compared first because front() on an empty list is undefined.
        QCOMPARE(k.cipler.size(), chip.isEmpty() ? 0 : 1);
        if (!chip.isEmpty()) {
            QCOMPARE(k.cipler.front().metin, chip);
            QCOMPARE(k.cipler.front().renk, colour);
        }
        QCOMPARE(k.satirlar.size(), ranks.isEmpty() ? 0 : 1);
        if (!ranks.isEmpty())
            QCOMPARE(k.satirlar.front().parcalar.front().metin, ranks);
        QCOMPARE(k.deger, QStringLiteral("0.0")); // no score, or one sent as text
    }

    // Places 1 to 3 on a green badge; the place line only with a branch.
    void firstThreeAndPlaceLine()
    {
        const DenemeSonucDuzeni &d = DenemeSonucDuzeni::lgs();
        // 451.24 is shown with one decimal as 451.2, and a class without a branch yields no place
        // line.
        const Ofis::Kart first = DenemeSonucPanelleri::sonucKarti(Json{{"sinif", "8"}, {"puan", 451.24}}, 1, d);
        QCOMPARE(first.kutuUst, QStringLiteral("1"));
        QVERIFY(first.doluKare);
        QCOMPARE(first.rozetRenk, QColor(0xFF99C45B));
        QCOMPARE(first.yildiz, 0);
        QCOMPARE(first.deger, QStringLiteral("451.2"));
        QVERIFY(first.satirlar.isEmpty()); // a class without a branch
        // With a branch but no class the text still begins with the separator.
        const Ofis::Kart fourth = DenemeSonucPanelleri::sonucKarti(Json{{"sube", "8-A"}}, 4, d);
        QVERIFY(!fourth.doluKare);
        QCOMPARE(fourth.satirlar.front().parcalar.front().metin, QStringLiteral(" • 8-A"));
    }

    // The list tile's menu: delete asks, then the placeholder returns. The
    // count stands in a badge beside "Sınavlar".
    void listTileMenu()
    {
        KurumLgsDenemeSinavView page;
        QVERIFY(choose(page, 1400));
        DenemeSonucPanelleri *p = page.panelleri();
        auto *sayi = p->findChild<QLabel *>(QStringLiteral("listeSayisi"));
        QVERIFY(sayi && sayi->isVisibleTo(&page));
        QCOMPARE(sayi->text(), QStringLiteral("3"));
        QVERIFY(sayi->styleSheet().contains(QStringLiteral("background")));
        OfisKartListesi *tiles = p->sinavListesi();
        // The row number holds only until the deletion below shrinks the list; later checks go by
        // title.
        const int r = row(tiles, QStringLiteral("LGS Genel Deneme 2"));
        QCOMPARE(menu(tiles->kartModeli()->kart(r)), (QStringList{"Sonuçları Gör", "PDF Görüntüle", "Sil"}));
        QCOMPARE(menu(tiles->kartModeli()->kart(row(tiles, QStringLiteral("LGS Genel Deneme 1")))),
                 (QStringList{"Sonuçları Gör", "Sil"}));
        // The answer is queued before the signal, because handling the signal is what asks the
        // question.
        f.notifier->setNextAnswer(true);
        Q_EMIT tiles->eylemIstendi(r, QStringLiteral("sil"));
        // The tile goes once the service has answered and the list is renewed, hence the retrying
        // compare.
        QTRY_COMPARE(titles(tiles).size(), 2);
        QCOMPARE(f.notifier->asked().front().message,
                 QStringLiteral("Bu LGS sınavı ve tüm sonuçları silinecek. Emin misiniz?"));
        // The deleted exam was the chosen one, so its results must leave the controller with it.
        QVERIFY(KurumLgsDenemeSinavController::bul()->sonuclar().isEmpty());
        QTRY_VERIFY(page.findChild<QWidget *>(QStringLiteral("sinavSecin"))->isVisibleTo(&page));
    }

    // The narrow window's strip: tiles 170 wide with the whole name, no menu
    // and no button; a tile's action deletes nothing.
    void stripHasNoMenu_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
    }
    void stripHasNoMenu()
    {
        QFETCH(int, width);
        KurumLgsDenemeSinavView page;
        QVERIFY(choose(page, width));
        OfisKartListesi *tiles = page.panelleri()->seritListesi();
        QCOMPARE(titles(tiles).size(), 3);
        for (int i = 0; i < tiles->model()->rowCount(); ++i) {
            const Ofis::Kart k = tiles->kartModeli()->kart(i);
            QVERIFY(k.menu.isEmpty());
            QVERIFY(k.dugme.isNull());
            QCOMPARE(tiles->visualRect(tiles->model()->index(i, 0)).width(), 170);
        }
        // The signal is sent although the strip offers no menu, to show that nothing behind it
        // deletes.
        Q_EMIT tiles->eylemIstendi(row(tiles, QStringLiteral("LGS Genel Deneme 2")), QStringLiteral("sil"));
        // Something that must not happen cannot be waited for; the short pause gives queued work a
        // chance to run before the checks.
        QTest::qWait(50);
        QVERIFY(f.notifier->asked().isEmpty());
        QCOMPARE(titles(tiles).size(), 3);
    }

    void failedFirstLoad()
    {
        // The status is 200, so the failure comes from a body that is no JSON, not from the
        // transport.
        f.service->script(kPath, FakeService::Reply{200, {{"Content-Type", "text/html"}}, "<html>bakım</html>"});
        KurumLgsDenemeSinavView page;
        page.resize(900, 800);
        page.show();
        // The button may not exist during the first tries, so each try checks the pointer before
        // using it.
        QTRY_VERIFY(page.findChild<QPushButton *>(QStringLiteral("retryButton"))
                    && page.findChild<QPushButton *>(QStringLiteral("retryButton"))->isVisible());
        TestSupport::saveScreenshot(&page, QStringLiteral("kurum_lgs_deneme_hata"), 900, 800);
    }

    // Page 57 of the home, the controller registered by the page alone.
    void pageFiftySeven()
    {
        // Must happen before the home opens; a controller left from the set-up would hide a page
        // that does not register its own.
        Di::instance().remove<KurumLgsDenemeSinavController>();
        auto home = f.openHome(57, 1400);
        QPointer<KurumLgsDenemeSinavView> page = KurumSayfaFixture::bekle<KurumLgsDenemeSinavView>(home.get());
        QVERIFY(page);
        QTRY_COMPARE(page->panelleri()->sinavListesi()->model()->rowCount(), 3);
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("sinavSecin"))->isVisibleTo(page));
        TestSupport::saveScreenshot(home.get(), QStringLiteral("kurum_lgs_deneme_ev_1400"), 1400, 900);
    }

    void secondInstitutionSeesOnlyItsOwn()
    {
        KurumLgsDenemeSinavView page;
        QVERIFY(choose(page, 1400));
        // The page stays open with an exam chosen while the account changes, so the old list,
        // results and header count all have to give way.
        f.signInSecond();
        QTRY_COMPARE(titles(page.panelleri()->sinavListesi()), (QStringList{"Ufuk LGS Deneme 1"}));
        QCOMPARE(page.panelleri()->sonucListesi()->model()->rowCount(), 0);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("1 sınav kayıtlı"));
    }

    void closedWhileHeldBack()
    {
        // The lambda receives a page to show and reports whether it lists the three exams in time.
        f.closedWhileHeld<KurumLgsDenemeSinavView>(kPath, [](KurumLgsDenemeSinavView &next) {
            next.show();
            return QTest::qWaitFor([&] { return next.panelleri()->sinavListesi()->model()->rowCount() == 3; });
        });
    }
};

// The class is declared in a .cpp file, so the .moc include with its meta-object code has to come
// after it.
NUVELA_REGISTER_TEST(KurumLgsDenemeSinavViewTest);
#include "kurum_lgs_deneme_sinav_view_test.moc"
