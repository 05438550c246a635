// The kit's grids over a list: the month grid's days and marks, the
// table's cells, and both declared on a page that follows its day (a month,
// a week) with the strip along its foot.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_ay_izgarasi.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/ofis/ofis_tablo.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "widgets/day_stepper.h"

#include <QLabel>
#include <algorithm>
#include <QTableView>
#include <QTest>

using namespace Ofis;

namespace {
// Both page tests register their canned reply under this path, so it has to match the request that
// their read sends.
const QString kIzgaraYolu = QStringLiteral("kurum/kurum/kurum_personel.php");

// Text that does not fit the pattern gives an invalid QDate; monthMarks relies on this for its row
// that has no "gun".
QDate izgaraGunu(const Json &r)
{
    return QDate::fromString(json::stringAt(r, "gun"), QStringLiteral("yyyy-MM-dd"));
}

// The limit of two dots is lower than the three rows monthMarks puts on one day, so the row count
// and the dot count can be told apart.
AyIzgarasi ayTanimi()
{
    return {.liste = QStringLiteral("satirlar"),
            .gun = izgaraGunu,
            .renk = [](const Json &r) { return QColor(json::stringAt(r, "renk")); },
            .enFazla = 2};
}

// Two rows ("a", "b") by the seven days of the context's week.
Tablo tabloTanimi()
{
    Tablo t;
    t.liste = QStringLiteral("satirlar");
    t.koseBasligi = QStringLiteral("Köşe");
    t.satirlar = {{QStringLiteral("a"), QStringLiteral("A"), Qt::red}, {QStringLiteral("b"), QStringLiteral("B"), Qt::blue}};
    // Headings run from the context's day as given: with 4 March 2026 the first one reads "4/3".
    // Only the first column is flagged, which the model later gives out under VurguRolu.
    t.sutunlar = [](const Baglam &b) {
        QList<TabloSutunu> out;
        for (int i = 0; i < 7; ++i)
            out.append({QString::number(i), b.gun.addDays(i).toString(QStringLiteral("d/M")), i == 0});
        return out;
    };
    // A place is returned for every row, even one off the table; dropping those is left to
    // tabloHucreleri. In the week of 2 March 2026, 3 March gives column 1, 9 March gives 7 and 1
    // March gives -1.
    t.yer = [](const Json &r, const Baglam &b) -> std::optional<TabloYeri> {
        // Any code other than "a" or "b" gets row 5, past the two declared rows.
        const int satir = json::stringAt(r, "kod") == u"a" ? 0 : json::stringAt(r, "kod") == u"b" ? 1 : 5;
        return TabloYeri{satir, int(DayStepper::weekStart(b.gun).daysTo(izgaraGunu(r)))};
    };
    t.cip = [](const Json &r) { return json::stringAt(r, "ad"); };
    // Only the week starting 2 March 2026 has an empty note, so stepping to any other week has
    // text to show.
    t.yoksaNot = [](const Baglam &b) {
        return DayStepper::weekStart(b.gun) == QDate(2026, 3, 2) ? QString() : QStringLiteral("Bu hafta yok");
    };
    return t;
}

// The colour is red for every row, so a blue cell in the table can only come from the declared row
// "b".
Json izgaraSatiri(const char *gun, const char *kod, const char *ad)
{
    return Json{{"gun", gun}, {"kod", kod}, {"ad", ad}, {"renk", "#ff0000"}};
}
} // namespace

// QObject has to stay the first base, because moc requires it. The first tests call ayHucreleri
// and tabloHucreleri directly with fixed dates; the last two declare the same definitions on a
// page and drive it through its stepper and canned replies.
class OfisIzgaraTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init and cleanup around each test function and around each data row of
    // monthGrid, so no signed-in state carries over.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Seven headings, the blanks before day 1 (Monday first) and the
    // month's days, no more: months starting on each weekday, a leap and a
    // common February.
    void monthGrid_data()
    {
        // The column names and types must match the QFETCH lines in monthGrid.
        QTest::addColumn<QDate>("ay");
        QTest::addColumn<int>("bosluk");
        QTest::addColumn<int>("gunler");
        QTest::addColumn<int>("hucreler");
        // The cell total is 7 headings plus blanks plus days: here 7 + 0 + 31 = 38. The dates fall
        // on different days of their months, since only the month should matter.
        QTest::newRow("Monday") << QDate(2024, 1, 15) << 0 << 31 << 38;
        QTest::newRow("Tuesday") << QDate(2024, 10, 1) << 1 << 31 << 39;
        QTest::newRow("Wednesday") << QDate(2025, 1, 31) << 2 << 31 << 40;
        QTest::newRow("Thursday") << QDate(2024, 8, 1) << 3 << 31 << 41;
        QTest::newRow("Friday") << QDate(2024, 3, 1) << 4 << 31 << 42;
        QTest::newRow("Saturday") << QDate(2025, 2, 1) << 5 << 28 << 40;
        QTest::newRow("Sunday") << QDate(2024, 9, 9) << 6 << 30 << 43;
        QTest::newRow("leap February") << QDate(2024, 2, 1) << 3 << 29 << 39;
        QTest::newRow("common February") << QDate(2023, 2, 1) << 2 << 28 << 37;
    }
    void monthGrid()
    {
        QFETCH(QDate, ay);
        QFETCH(int, bosluk);
        QFETCH(int, gunler);
        QFETCH(int, hucreler);
        // No rows are passed, and the "today" given lies outside every tested month, so only the
        // layout is under test.
        const AyHucreleri a = ayHucreleri(ayTanimi(), ay, {}, QDate(2020, 1, 1));
        QCOMPARE(a.bosluk, bosluk);
        QCOMPARE(int(a.gunler.size()), gunler);
        // Days are numbered from 1 while the list is indexed from 0, so gunler[4] is the 5th.
        QCOMPARE(a.gunler.last().gun, gunler);
        QCOMPARE(a.hucreSayisi(), hucreler);
    }

    // Marks only inside the shown month and year, the declared number of
    // dots at most, rows without a day nowhere.
    void monthMarks()
    {
        // Three rows share 5 September 2024; the others match it in day but not month, fall in
        // another year, or have no day at all.
        const QList<Json> rows{izgaraSatiri("2024-09-05", "a", "1"), izgaraSatiri("2024-09-05", "a", "2"), izgaraSatiri("2024-09-05", "a", "3"),
                               izgaraSatiri("2024-08-05", "a", "4"), izgaraSatiri("2023-09-06", "a", "5"), Json{{"ad", "gunsuz"}}};
        const AyHucreleri a = ayHucreleri(ayTanimi(), QDate(2024, 9, 20), rows, QDate(2024, 9, 5));
        // All three rows are counted although the dots stop at two. A row from 5 August let in by
        // mistake would make this 4.
        QCOMPARE(a.gunler[4].kayit, 3);
        QCOMPARE(a.gunler[4].noktalar.size(), 2);
        QVERIFY(a.gunler[4].bugun);
        // 6 September would be marked here if the year of the 2023 row were ignored.
        QCOMPARE(a.gunler[5].kayit, 0);
        QCOMPARE(std::count_if(a.gunler.begin(), a.gunler.end(), [](const AyGunu &g) { return g.kayit > 0; }), 1);
    }

    // A row stands in its cell in list order; rows outside the rows or the
    // week stand nowhere and are not counted.
    void tableCells()
    {
        Baglam b;
        b.gun = QDate(2026, 3, 4);
        // By column and row, the first three land at (0, a), (1, b) and (1, b). The rest miss:
        // column 7, column -1 and row 5.
        const QList<Json> rows{izgaraSatiri("2026-03-02", "a", "Bir"), izgaraSatiri("2026-03-03", "b", "İki"), izgaraSatiri("2026-03-03", "b", "Üç"),
                               izgaraSatiri("2026-03-09", "a", "Sonraki"), izgaraSatiri("2026-03-01", "a", "Önceki"),
                               izgaraSatiri("2026-03-04", "x", "Yok")};
        const TabloHucreleri h = tabloHucreleri(tabloTanimi(), rows, b);
        QCOMPARE(h.sutunlar.size(), 7);
        QCOMPARE(h.sutunlar[0].alt, QStringLiteral("4/3"));
        QCOMPARE(h.hucreler.size(), 2);
        QCOMPARE(h.hucreler[0][0], QStringList{"Bir"});
        QCOMPARE(h.hucreler[1][1], (QStringList{"İki", "Üç"}));
        QCOMPARE(h.yerlesen, 3);
        OfisTabloModel m(tabloTanimi());
        m.setHucreler(h);
        // The model adds a heading row and a heading column to the 2 by 7 cells, so hucreler[r][c]
        // is read at index(r + 1, c + 1).
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.columnCount(), 8);
        QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("Köşe"));
        QCOMPARE(m.index(1, 0).data().toString(), QStringLiteral("A"));
        // Several entries in one cell are joined by line breaks, and an empty cell reads "-".
        QCOMPARE(m.index(2, 2).data().toString(), QStringLiteral("İki\nÜç"));
        QCOMPARE(m.index(2, 3).data().toString(), QStringLiteral("-"));
        QVERIFY(m.index(0, 1).data(OfisTabloModel::VurguRolu).toBool());
        QCOMPARE(m.index(2, 2).data(OfisTabloModel::RenkRolu).value<QColor>(), QColor(Qt::blue));
    }

    // Declared on a page: the week stepper moves the context by weeks and the
    // table follows it, the note in its place on a week it places nothing in;
    // the strip stands under the table and says its words while empty.
    void declaredWeekTableAndStrip()
    {
        // The reply reads the rows through this shared pointer on each request, so changing them
        // later changes what the next reload gets.
        auto rows = std::make_shared<Json>(Json::array({izgaraSatiri("2026-03-02", "a", "Bir"), izgaraSatiri("2026-03-03", "b", "İki")}));
        service->respond(kIzgaraYolu, [rows](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", *rows}});
        });
        Sayfa s;
        s.baslik = QStringLiteral("Tablo");
        // The read passes only kurumId, and the reply is the same for every week; what empties the
        // table after a step is the placing of rows by week.
        s.okumalar = {{.liste = QStringLiteral("satirlar"),
                       .istek = [](const Baglam &b) { return KurumPersonelApiService::nobetlerGetir(b.kurumId); }}};
        s.liste = QStringLiteral("satirlar");
        s.gunAdimi = GunAdimi::hafta;
        s.tablo = tabloTanimi();
        s.serit = {.liste = QStringLiteral("satirlar"),
                   .kart = [](const Json &r) { return Kart{.baslik = json::stringAt(r, "ad")}; },
                   .genislik = 150,
                   .bosMetin = QStringLiteral("Boş"),
                   .boy = 150,
                   .altta = true};
        OfisSayfaView page(s);
        page.resize(900, 700);
        // The steps below need the page to open in the week of 2 March 2026.
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        auto *t = page.findChild<OfisTablo *>();
        QVERIFY(t && t->isVisible());
        QCOMPARE(t->model()->index(1, 1).data().toString(), QStringLiteral("Bir"));
        auto *seritKutusu = page.findChild<QWidget *>(QStringLiteral("serit"));
        QVERIFY(seritKutusu && seritKutusu->isVisible());
        QCOMPARE(seritKutusu->height(), 150);
        // Along the foot, under the table.
        QVERIFY(seritKutusu->mapTo(&page, QPoint()).y() > t->mapTo(&page, QPoint()).y() + t->height() - 1);

        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QCOMPARE(gun->mode(), DayStepper::Mode::week);
        gun->step(1);
        // The context moves at once, before the reload has finished.
        QCOMPARE(page.controller()->baglam().gun, QDate(2026, 3, 9));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(t->not_(), QStringLiteral("Bu hafta yok"));
        QVERIFY(!t->gorunum()->isVisible());
        gun->step(-1);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QTRY_VERIFY(t->gorunum()->isVisible());

        *rows = Json::array();
        page.yenile();
        // The loading flag alone would not show that the empty reply has replaced the two rows, so
        // the list is checked too.
        QTRY_VERIFY(!page.controller()->yukleniyor() && page.controller()->liste(QStringLiteral("satirlar"))().isEmpty());
        auto *bos = page.findChild<QLabel *>(QStringLiteral("seritBos"));
        QTRY_VERIFY(bos && bos->isVisible());
        QVERIFY(!page.findChild<OfisKartListesi *>(QStringLiteral("seritListesi"))->isVisible());
    }

    // Declared on a page: the grid follows the page's month and its rows.
    void declaredMonthGrid()
    {
        // The same row of 10 March comes back for any month, so the grid itself has to leave it
        // out of April.
        service->respond(kIzgaraYolu, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array({izgaraSatiri("2026-03-10", "a", "Bir")})}});
        });
        Sayfa s;
        s.baslik = QStringLiteral("Ay");
        s.okumalar = {{.liste = QStringLiteral("satirlar"),
                       .istek = [](const Baglam &b) { return KurumPersonelApiService::nobetlerGetir(b.kurumId); }}};
        s.liste = QStringLiteral("satirlar");
        s.gunAdimi = GunAdimi::ay;
        s.ayIzgarasi = ayTanimi();
        OfisSayfaView page(s);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        auto *izgara = page.findChild<OfisAyIzgarasi *>(QStringLiteral("ayIzgarasi"));
        QVERIFY(izgara && izgara->isVisible());
        // Index 9 is the 10th, the day of the only row.
        QTRY_COMPARE(izgara->hucreler().gunler[9].kayit, 1);
        QCOMPARE(izgara->hucreler().bosluk, 6); // 1 March 2026 is a Sunday
        page.findChild<DayStepper *>(QStringLiteral("gunAdimi"))->step(1);
        // The shown month changes with the step, without waiting for the reload.
        QCOMPARE(izgara->gosterilen().month(), 4);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(izgara->hucreler().gunler.size(), 30);
        QCOMPARE(izgara->hucreler().gunler[9].kayit, 0); // March's row marks no April day
    }
};

// The class is declared in a .cpp file, so its meta-object code comes in through the .moc include
// below.
NUVELA_REGISTER_TEST(OfisIzgaraTest);
#include "ofis_izgara_test.moc"
