// The institution's dining hall page against the scenario service: its four
// reads, the day's menu as rows, the stock rule, the statistics, the add,
// and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/kurum_routes.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_yemekhane_view.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"
#include "theme/renkler.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace Ofis;
using KurumYonetim::KurumYemekhaneView;

// The fixture is a base class here, so its members are called without a prefix; QObject has to
// stay the first base, as moc requires. A test opens the page with acildi(), moves between tabs
// and days through the controller, and compares card titles and recorded requests. The rules for
// stock, menu and cards are static functions of the view and are tested without a page or service.
class YemekhaneSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kYol = QStringLiteral("kurum/kurum/kurum_yemekhane.php");

    static bool yuklendi(OfisSayfaView &page) { return !page.controller()->yukleniyor(); }
    // Titles in row order, so one comparison checks both which rows there are and how they are
    // arranged.
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    static QString satirMetni(const Kart &k, int i)
    {
        QString m;
        // Joins the pieces of the card's line i. value() gives an empty line when there is none,
        // so the result is an empty text, not an index error.
        for (const Parca &p : k.satirlar.value(i).parcalar)
            m += p.metin;
        return m;
    }
    // Opened and loaded: the day's menu shows its rows.
    static bool acildi(KurumYemekhaneView &page, int width = 900)
    {
        page.resize(width, 800);
        // Waiting for a row as well as for the load means this does not suit a day without a menu;
        // tests for such a day wait on something else or change the day afterwards.
        return openPage(page, [&] { return yuklendi(page) && page.model()->rowCount() > 0; });
    }
    QStringList okumalar() const
    {
        QStringList out;
        for (const auto &r : requestsTo(kYol))
            out << r.queryValue(QStringLiteral("action")) + u'/' + r.queryValue(QStringLiteral("hafta"));
        out.sort();
        return out;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // At or below the minimum is critical, each missing value being 0;
    // numeric text compares as its number.
    void criticalStock_data()
    {
        QTest::addColumn<Json>("stok");
        QTest::addColumn<bool>("kritik");
        QTest::newRow("above") << Json{{"miktar", 11}, {"min_miktar", 10}} << false;
        QTest::newRow("at the minimum") << Json{{"miktar", 10}, {"min_miktar", 10}} << true;
        QTest::newRow("below") << Json{{"miktar", 2}, {"min_miktar", 10}} << true;
        // Both values count as 0, and 0 at or below 0 is critical.
        QTest::newRow("neither key") << Json::object() << true;
        // The missing minimum counts as 0, and 3 is above it.
        QTest::newRow("no minimum") << Json{{"miktar", 3}} << false;
        // Compared as text, "9" would come after "10" and the item would pass as sufficient; as
        // numbers 9 is below 10.
        QTest::newRow("numeric text") << Json{{"miktar", "9"}, {"min_miktar", "10"}} << true;
        // The fraction has to count: cut to a whole number, 12.5 would become 12 and equal the
        // minimum.
        QTest::newRow("text above") << Json{{"miktar", "12.5"}, {"min_miktar", 12}} << false;
    }
    void criticalStock()
    {
        QFETCH(Json, stok);
        QFETCH(bool, kritik);
        QCOMPARE(KurumYemekhaneView::kritik(stok), kritik);
        const Kart k = KurumYemekhaneView::stokKarti(stok);
        // The card's badge must follow the same rule, so a changed threshold cannot leave the
        // colour behind.
        QCOMPARE(k.rozetRenk, kritik ? Renkler::kirmizi : Renkler::mavi);
    }

    // The warning row comes first only when an item is critical, and counts them.
    void stockRows()
    {
        const QList<Json> iyi{Json{{"ad", "Un"}, {"miktar", 5}, {"min_miktar", 1}}};
        QCOMPARE(KurumYemekhaneView::stokSatirlari(iyi).size(), 1);
        QList<Json> karisik = iyi;
        // Tuz is at its minimum with 1 of 1, and Yağ has neither value, so both are critical while
        // Un with 5 of 1 is not. Three items and the warning row make four.
        karisik << Json{{"ad", "Tuz"}, {"miktar", 1}, {"min_miktar", 1}} << Json{{"ad", "Yağ"}};
        const QList<Json> rows = KurumYemekhaneView::stokSatirlari(karisik);
        QCOMPARE(rows.size(), 4);
        // The warning is an ordinary first row that goes through the same card function as the
        // items, which is why it can be read from rows.front().
        QCOMPARE(KurumYemekhaneView::stokKarti(rows.front()).baslik, QStringLiteral("2 ürün kritik stok seviyesinde"));
        // No unit: "adet" in the line, the bare quantity at the end.
        const Kart yag = KurumYemekhaneView::stokKarti(rows.back());
        QCOMPARE(satirMetni(yag, 0), QStringLiteral("- • adet"));
        // The space between quantity and unit stays even when there is no unit.
        QCOMPARE(yag.deger, QStringLiteral("0 "));
        QCOMPARE(yag.degerAlt, QStringLiteral("Min: 0"));
    }

    // The day's menu as rows: the rating, the dishes in the categories'
    // order (plain text kept, empty objects hidden), the total; anything
    // that is not an object has none.
    void menuRows_data()
    {
        QTest::addColumn<Json>("menu");
        QTest::addColumn<QStringList>("basliklar");
        // The dessert is given before the soup, yet the soup must come first, so the order comes
        // from the categories and not from the data. The average 4.25 is an exact tie in binary
        // and is expected to round up to 4.3.
        QTest::newRow("full") << Json{{"tatli", {{"ad", "Sütlaç"}}}, {"corba", "Mercimek"}, {"salata", Json::object()},
                                      {"ort_puan", 4.25}, {"degerlendirme_sayisi", 3}, {"toplam_kalori", 800}}
                              << QStringList{"Ortalama Puan: 4.3", "Mercimek", "Sütlaç", "Toplam: 800 kcal"};
        // A dish object without a name is still a dish, because it is not empty; it gets a row
        // with a dash as its title.
        QTest::newRow("dishes only") << Json{{"ana_yemek", {{"kalori", 5}}}} << QStringList{"-"};
        QTest::newRow("empty object") << Json::object() << QStringList{};
        QTest::newRow("null") << Json() << QStringList{};
        // The list holds a proper menu, but it must not be unwrapped: its shape alone rules it
        // out.
        QTest::newRow("a list") << Json::array({Json{{"corba", "Mercimek"}}}) << QStringList{};
        QTest::newRow("text") << Json("menü") << QStringList{};
    }
    void menuRows()
    {
        QFETCH(Json, menu);
        QFETCH(QStringList, basliklar);
        QStringList got;
        // Rows are turned into cards as the daily tab shows them, so the titles compared include
        // the formatting of rating and total.
        for (const Json &r : KurumYemekhaneView::menuSatirlari(menu))
            got << KurumYemekhaneView::gunlukKart(r).baslik;
        QCOMPARE(got, basliklar);
    }

    // A dish's label, colour and calorie chip (0 too; none for plain text).
    void dishCard()
    {
        const QList<Json> rows = KurumYemekhaneView::menuSatirlari(
            Json{{"yan_yemek", {{"ad", "Pilav"}, {"kalori", 0}}}, {"icecek", "Ayran"}});
        QCOMPARE(rows.size(), 2);
        const Kart pilav = KurumYemekhaneView::gunlukKart(rows[0]);
        QCOMPARE(satirMetni(pilav, 0), QStringLiteral("Yan Yemek"));
        QCOMPARE(pilav.rozetRenk, Renkler::yesil);
        // A calorie value of 0 is a value and is shown. The drink below is plain text, has no
        // calorie field and so gets no chip.
        QCOMPARE(pilav.cip, QStringLiteral("0 kcal"));
        const Kart ayran = KurumYemekhaneView::gunlukKart(rows[1]);
        QCOMPARE(ayran.baslik, QStringLiteral("Ayran"));
        QCOMPARE(satirMetni(ayran, 0), QStringLiteral("İçecek"));
        QVERIFY(ayran.cip.isEmpty());
        QCOMPARE(KurumYemekhaneView::ogunAdi(QStringLiteral("aksam")), QStringLiteral("Akşam Yemeği"));
        // A meal code without a name of its own comes back unchanged instead of as an empty text.
        QCOMPARE(KurumYemekhaneView::ogunAdi(QStringLiteral("ara")), QStringLiteral("ara"));
        // The weekly record names no meal, and lunch is what the card then shows. Its one dish is
        // an empty object, yet acilan still has one entry.
        const Kart hafta = KurumYemekhaneView::haftalikKart(Json{{"tarih", "2025-03-07"}, {"corba", Json::object()}});
        QCOMPARE(satirMetni(hafta, 0), QStringLiteral("Öğle Yemeği"));
        QCOMPARE(hafta.acilan.size(), 1);
    }

    // The four reads together, the day's read naming the day; the tabs fill;
    // the next day asks all four again and shows only its own menu.
    void readsAndDays()
    {
        KurumYemekhaneView page;
        QVERIFY(acildi(page));
        const QString bugun = senaryoSaati().date().toString(QStringLiteral("yyyy-MM-dd"));
        const QString yarin = senaryoSaati().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
        // Two of the four reads share the action menuler: one without a day, one naming it. The
        // plain one sorts first.
        QCOMPARE(okumalar(), (QStringList{QStringLiteral("istatistik/"), QStringLiteral("menuler/"),
                                          QStringLiteral("menuler/") + bugun, QStringLiteral("stok/")}));
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Ortalama Puan: 4.3"), QStringLiteral("Tarhana çorbası"),
                                               QStringLiteral("Karnıyarık"), QStringLiteral("Pirinç pilavı"),
                                               QStringLiteral("Kemalpaşa"), QStringLiteral("Toplam: 900 kcal")}));
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun && gun->isVisible());
        QCOMPARE(gun->mode(), DayStepper::Mode::previousNext);

        page.controller()->seciliSekme = 1;
        // The week has five rows, and their badges count them from 1 to 5.
        QTRY_COMPARE(page.model()->rowCount(), 5);
        QCOMPARE(page.model()->kart(0).basHarfler, QStringLiteral("1"));
        QCOMPARE(page.model()->kart(4).basHarfler, QStringLiteral("5"));
        // The day stepper belongs to the daily tab and disappears on the others visited here.
        QVERIFY(!gun->isVisible());
        page.controller()->seciliSekme = 2;
        QTRY_COMPARE(page.model()->rowCount(), 4);
        // Three items and the warning in front of them make the four rows.
        QCOMPARE(page.model()->kart(0).baslik, QStringLiteral("2 ürün kritik stok seviyesinde"));
        page.controller()->seciliSekme = 3;
        auto *puan = page.findChild<StatCard *>(QStringLiteral("ozet_Ortalama Puan"));
        QTRY_VERIFY(puan);
        QCOMPARE(puan->value(), QStringLiteral("4.4"));
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Değerlendirme"))->value(), QStringLiteral("48"));
        // liste() gives back a function, so the second pair of brackets is what fetches the rows.
        QCOMPARE(page.controller()->liste(QStringLiteral("enBegenilen"))().size(), 3);

        page.controller()->seciliSekme = 0;
        // Forgets the opening reads, so the list checked below holds just what the next day's step
        // asked for.
        service->clear();
        gun->step(1);
        // The load and the row count are tested together, because just after the step the old six
        // rows could still be there.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 2);
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Yayla çorbası"), QStringLiteral("Kuru köfte")}));
        QCOMPARE(okumalar(), (QStringList{QStringLiteral("istatistik/"), QStringLiteral("menuler/"),
                                          QStringLiteral("menuler/") + yarin, QStringLiteral("stok/")}));
        // A day without a menu: the empty text and its button, never the day before's rows.
        page.controller()->gunSec(senaryoSaati().date().addDays(2));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum_0"));
        // The load must have ended as well, or an empty state shown in between could be mistaken
        // for the answer.
        QTRY_VERIFY(yuklendi(page) && bos && bos->isVisible());
        QCOMPARE(page.model()->rowCount(), 0);
        QCOMPARE(bos->message(), QStringLiteral("Bu tarih için menü bulunmuyor"));
        QCOMPARE(bos->actionButton()->text(), QStringLiteral("Menü Ekle"));
    }

    // A day's data that is not an object is not a menu to read: the day's
    // tab says so in place of "no menu", and the other tabs fill.
    void dayNotAnObject()
    {
        // Only the read that names a day is answered with a list; the weekly menu, stock and
        // statistics still come from the scenario. This keeps the failure to one tab.
        service->respond(kYol, [this](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"menuler" && !r.queryValue(QStringLiteral("hafta")).isEmpty())
                return FakeService::json(Json{{"success", true}, {"data", Json::array({Json{{"corba", "Mercimek"}}})}});
            return scenario->answer(r);
        });
        KurumYemekhaneView page;
        page.resize(900, 800);
        // acildi() would wait for menu rows that do not come here, so the stock list is used as
        // the sign that the other reads have arrived.
        QVERIFY(openPage(page, [&] { return yuklendi(page) && !page.controller()->liste(QStringLiteral("stok"))().isEmpty(); }));
        QCOMPARE(page.model()->rowCount(), 0);
        EmptyState *hata = nullptr;
        // The lookup is repeated at each try, since the error state may not exist until the reply
        // has been read.
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        QCOMPARE(hata->message(), KurumListeController::kBeklenmeyen);
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum_0"));
        // The "no menu" state may be missing or hidden; it just must not appear beside the error.
        QVERIFY(!bos || !bos->isVisible());
    }

    // The add from the statistics tab: the day chosen on the daily tab, six
    // objects (empty names too), in order; then the reload shows it.
    void addMenu()
    {
        KurumYemekhaneView page;
        QVERIFY(acildi(page));
        const QDate gun = senaryoSaati().date().addDays(3);
        page.controller()->gunSec(gun);
        // The day is confirmed to be empty first, so the dish found at the end can only come from
        // this add.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 0);
        page.controller()->seciliSekme = 3;
        auto *eylem = page.findChild<QToolButton *>(QStringLiteral("eylem_Menü Ekle"));
        QVERIFY(eylem);
        QCOMPARE(eylem->toolTip(), QStringLiteral("Menü Ekle"));
        eylem->click();
        // The guarded pointer turns null if the dialog deletes itself after the save, which makes
        // the later test of it possible.
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("Yeni Menü Ekle"));
        QCOMPARE(dialog->form().alanlar.size(), 6);
        dialog->setDeger(QStringLiteral("ana_yemek"), QStringLiteral("Mantı"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kYol, QStringLiteral("menu_ekle"));
        QCOMPARE(sent.size(), 1);
        // The whole body is compared as text, so the order of the keys and the empty dishes are
        // checked too. Only ana_yemek was filled in, and the other five still go out as objects
        // with an empty name.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"tarih":"%2","corba":{"ad":""},"ana_yemek":{"ad":"Mantı"},)"
                                R"("yan_yemek":{"ad":""},"salata":{"ad":""},"tatli":{"ad":""},"icecek":{"ad":""},"action":"menu_ekle"})")
                     .arg(page.controller()->kurumId())
                     .arg(gun.toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Menü eklendi"));
        page.controller()->seciliSekme = 0;
        // Back on the daily tab the chosen day is still selected, and its reloaded menu holds the
        // new dish.
        QTRY_VERIFY(yuklendi(page) && basliklar(page).contains(QStringLiteral("Mantı")));
    }

    // A refused add says "Hata" with the reply's message and keeps the dialog and its input.
    void addRefused()
    {
        service->respond(kYol, [this](const FakeService::Request &r) {
            // The add carries its action in the JSON body, while the reads carry theirs in the
            // query, so this catches the add alone and passes the rest to the scenario.
            if (json::stringAt(r.json, "action") == u"menu_ekle")
                return FakeService::json(Json{{"success", false}, {"message", "Bu güne menü zaten var"}});
            return scenario->answer(r);
        });
        KurumYemekhaneView page;
        QVERIFY(acildi(page));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum_0"));
        // A day without a menu, because the dialog is opened this time from the empty state's
        // button.
        page.controller()->gunSec(senaryoSaati().date().addDays(4));
        QTRY_VERIFY(yuklendi(page) && bos && bos->isVisible());
        bos->actionButton()->click();
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("corba"), QStringLiteral("Tarhana"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Bu güne menü zaten var"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("corba")), QStringLiteral("Tarhana"));
        // One request: a refusal is not repeated by itself.
        QCOMPARE(requestsTo(kYol, QStringLiteral("menu_ekle")).size(), 1);
    }

    // Down or HTML: the failure state with "Tekrar Dene".
    void down_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("down") << 503;
        // The status says success but the body is a web page, so the page must notice that the
        // content cannot be read and not rely on the status alone.
        QTest::newRow("html") << 200;
    }
    void down()
    {
        QFETCH(int, status);
        service->respond(kYol, [status](const FakeService::Request &) {
            FakeService::Reply r;
            r.status = status;
            r.headers = {{"Content-Type", "text/html"}};
            r.body = "<html><body>Bakım</body></html>";
            return r;
        });
        KurumYemekhaneView page;
        page.resize(900, 800);
        // The page is just shown, and the error state below is what is waited for, since no rows
        // will come.
        page.show();
        EmptyState *hata = nullptr;
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");
    }

    void closedWhileHeldBack()
    {
        // The fixture runs the held-reply sequence for the page type it is given. The opening
        // check is wrapped in a lambda because a pointer to acildi() would lose its default width.
        closedWhileHeld<KurumYemekhaneView>(kYol, [](KurumYemekhaneView &next) { return acildi(next); });
    }

    // The second institution sees only its own rows.
    void secondInstitution()
    {
        // The sign-in has to change before the page is built, as the page reads for the
        // institution signed in at that time.
        signInSecond();
        KurumYemekhaneView page;
        QVERIFY(acildi(page));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Ufuk tavuk sote")});
        page.controller()->seciliSekme = 2;
        // A single title also shows that no warning row was put in front, so this institution's
        // item is above its minimum.
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Un")});
    }

    // The institution's page on its home index and on its route.
    void homeAndRoute()
    {
        auto home = openHome(39, 900);
        QTRY_VERIFY(home->findChild<KurumYemekhaneView *>());
        const QList<RouteEntry> routes = KurumRoutes::entries();
        const auto it = std::find_if(routes.begin(), routes.end(),
                                     [](const RouteEntry &e) { return e.name == u"/kurum/yemekhane"; });
        QVERIFY(it != routes.end());
        // The route's function builds a new page, which the test owns and deletes at the end. It
        // is never shown; only its type matters.
        std::unique_ptr<QWidget> page(it->page());
        QVERIFY(qobject_cast<KurumYemekhaneView *>(page.get()));
    }

    void pictures_data() { widths(); }
    void pictures()
    {
        QFETCH(int, width);
        KurumYemekhaneView page;
        QVERIFY(acildi(page, width));
        TestSupport::saveScreenshot(&page, QStringLiteral("yemekhane_gunluk"), width, 800);
        page.controller()->seciliSekme = 1;
        // Opens the first day of the week, so the picture also shows the unfolded part of a card.
        page.model()->acKapa(0);
        TestSupport::saveScreenshot(&page, QStringLiteral("yemekhane_haftalik"), width, 800);
        page.controller()->seciliSekme = 2;
        TestSupport::saveScreenshot(&page, QStringLiteral("yemekhane_stok"), width, 800);
        page.controller()->seciliSekme = 3;
        TestSupport::saveScreenshot(&page, QStringLiteral("yemekhane_istatistik"), width, 800);
    }
};

NUVELA_REGISTER_TEST(YemekhaneSayfasiTest);
#include "yemekhane_sayfasi_test.moc"
