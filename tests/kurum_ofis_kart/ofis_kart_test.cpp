// The back-office card kit: the card model replacing rows in place, the
// ordered selection, the widened card's layout and where its parts answer
// a click, and the list's signals.
#include "support/json_metatype.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/turkish_format.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/models/ofis/ofis_satirlar.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "modules/ortak/views/kart/metin_olcusu.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_podyum.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/ofis/ofis_siralama.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QThreadPool>

using namespace Ofis;

namespace {
// The smallest row these tests use: an id to match it by and a title. toStdString() gives UTF-8,
// which is what the JSON library stores, so the Turkish letters come back whole.
Json satir(int id, const QString &baslik)
{
    return Json{{"id", id}, {"baslik", baslik.toStdString()}};
}

// A pill of `text` painted on white, `width` x `height`.
QImage pillResmi(const QString &text, const IconGlyph &icon, int fontSize, int width, int height)
{
    // A new QImage holds undefined pixels, so it is filled before painting. The white ground also
    // shows through at the pill's rounded ends, which is why callers skip some edge columns or
    // rows when they look for ink.
    QImage img(QSize(width, height), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    KartCizimi::pill(p, img.rect(), QColor(0xFF00838F), text, icon, fontSize);
    p.end();
    return img;
}

// The first and last columns holding a pixel darker than `esik`, `yanPay`
// columns and `dikeyPay` rows in from the edges; -1 when none.
std::pair<int, int> murekkep(const QImage &img, int yanPay, int dikeyPay, int esik)
{
    // Goes column by column and leaves a column at its first dark pixel, so first keeps the
    // leftmost hit and last moves on to the newest. Ink in columns 5 to 9 gives {5, 9}. The inner
    // break leaves only the row loop, not the column loop.
    int first = -1, last = -1;
    for (int x = yanPay; x < img.width() - yanPay; ++x) {
        for (int y = dikeyPay; y < img.height() - dikeyPay; ++y) {
            if (qGray(img.pixel(x, y)) < esik) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Ids run from 1 while places run from 0, so the row at place 2 has id 3. Starting at 1 matters:
// the selection takes no id of 0, and tests tell a place from an id by this offset.
QList<Json> satirlar(int n)
{
    QList<Json> out;
    for (int i = 1; i <= n; ++i)
        out.append(satir(i, QStringLiteral("Kayıt %1").arg(i)));
    return out;
}

// A card with every part: tick, initials, value over a line, chips that
// wrap, the "⋮" menu, three foot buttons and lines opened by a tap.
Kart tamKart(const Json &r)
{
    // Used both as a plain function and as the builder handed to OfisKartModel, so it must depend
    // on nothing but the row. The layout and click tests count on its parts: seven chips, three
    // menu entries, three foot buttons and one opened line.
    Kart k;
    k.id = json::intAt(r, "id");
    k.baslik = json::stringAt(r, "baslik");
    k.baslikRenk = QColor(0xFF1565C0);
    k.zemin = QColor(0xFF1565C0);
    k.secilebilir = true;
    k.basHarfler = QStringLiteral("AY");
    k.deger = QStringLiteral("₺-1.500");
    k.degerRenk = QColor(0xFFE53935);
    k.degerAlt = QStringLiteral("Bakiye");
    k.satirlar.append({{{MaterialIcon::calendarToday, QStringLiteral("12.03.2025"), {}}}});
    // Seven chips are enough to need a second line on a 500 px card and still fit on one line at
    // 1400 px, which the wrapping test checks. Taking some away could make that test fail.
    for (const char *c : {"Matematik", "Fizik", "Kimya", "Biyoloji", "Türkçe", "Tarih", "Coğrafya"})
        k.cipler.append({{}, QString::fromUtf8(c), QColor(0xFF43A047)});
    k.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
              {QStringLiteral("Kopyala"), {}, {}, QStringLiteral("kopyala")},
              {QStringLiteral("Sil"), {}, {}, QStringLiteral("sil")}};
    k.altDugmeler = {{QStringLiteral("Sonuçlar"), MaterialIcon::barChart, {}, QStringLiteral("sonuclar")},
                     {QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
                     {QStringLiteral("Analiz"), {}, QColor(0xFF8E24AA), QStringLiteral("analiz")}};
    k.acilan.append({{{{}, QStringLiteral("Açıklama satırı"), {}}}});
    // A row with a description is a taller card.
    for (int i = 0; r.contains("aciklama") && i < 4; ++i)
        k.satirlar.append({{{{}, json::stringAt(r, "aciklama"), {}}}});
    // The same key as the menu's last entry. The Delete key and the swipe ask for this action, so
    // their tests expect to read it back from the signal.
    k.silEylemi = QStringLiteral("sil");
    return k;
}

// `k` painted by the delegate on white, in a row `width` by `height`.
QImage kartResmi(const Kart &k, int width, int height)
{
    // Paints one card through a one-row model, since the delegate reads its card from the index.
    // The row starts at (0, 0), as in the geometry the callers work out for the same width, so a
    // rectangle from that geometry can be used directly as pixel positions in this image.
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::white);
    // The builder ignores its row and hands back the copy of the card it holds, so the painted
    // card is exactly the one given, whatever the row says.
    OfisKartModel model([k](const Json &) { return k; });
    model.setRows({satir(1, k.baslik)});
    OfisKartDelegate d;
    QStyleOptionViewItem o;
    o.rect = QRect(0, 0, width, height);
    QPainter p(&img);
    d.paint(&p, o, model.index(0));
    return img;
}

// The same rows as satirlar() gives, but as one JSON array, the form in which they stand inside a
// reply.
Json satirDizisi(int n)
{
    Json out = Json::array();
    for (int i = 1; i <= n; ++i)
        out.push_back(satir(i, QStringLiteral("Kayıt %1").arg(i)));
    return out;
}

// Wraps a finished reply in a task, so a read can be tested without a network. The reply is taken
// by value and so lives in the coroutine itself; a reference could dangle if the coroutine ran on
// after its caller's temporary was gone.
QCoro::Task<ApiResponse> hazir(ApiResponse r)
{
    co_return r;
}

// Takes the body by value and moves it into the reply, because some of these bodies hold a hundred
// thousand rows and a second copy would only cost time.
ApiResponse basarili(Json yanit)
{
    ApiResponse r;
    r.success = true;
    r.statusCode = 200;
    r.data = std::move(yanit);
    return r;
}

// Counts objects only. In an array that mixes numbers and rows the size would say more than the
// number of rows, and the limit on a read is one on rows.
qsizetype nesneSayisi(const Json &dizi)
{
    return std::count_if(dizi.begin(), dizi.end(), [](const Json &e) { return e.is_object(); });
}

// Counts what a model told its views.
struct Sinyaller
{
    // A spy counts from the moment it is made, so the tests build this after the first setRows()
    // and see just the signals of the step under test. The members are set up in the order they
    // are declared below, which the list here follows.
    explicit Sinyaller(QAbstractItemModel *m)
        : reset(m, &QAbstractItemModel::modelReset)
        , inserted(m, &QAbstractItemModel::rowsInserted)
        , removed(m, &QAbstractItemModel::rowsRemoved)
        , changed(m, &QAbstractItemModel::dataChanged)
        , layout(m, &QAbstractItemModel::layoutChanged)
    {}
    QSignalSpy reset, inserted, removed, changed, layout;
};
} // namespace

// Each private slot is a test that Qt Test runs by itself. Where a slot has a twin ending in
// _data, the twin fills a table and the test runs once for each of its rows, reading the columns
// by name with QFETCH; a column's type and name must therefore agree in both.
class OfisKartTest : public QObject
{
    Q_OBJECT

    // A plain page of "kayitlar" cards, institution 1 signed in.
    static Sayfa kayitSayfasi()
    {
        // The institution is set on the shared auth controller, not on the page, so it outlasts
        // this function. The tests that call this reset the Di container when they are done.
        KurumModel kurum;
        kurum.id = 1;
        KurumAuthController::bul()->currentKurum = kurum;
        Sayfa s;
        s.cerceve = false;
        s.liste = QStringLiteral("kayitlar");
        s.kart = [](const Json &r) {
            Kart k;
            k.id = json::intAt(r, "id");
            k.baslik = json::stringAt(r, "baslik");
            return k;
        };
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the tests. Fonts and theme come first because the layouts rest on
        // measured text, and the banded card's test compares a painted pixel with the theme's card
        // colour.
        AppFonts::registerAll();
        AppTheme::apply(AppTheme::lightTheme());
    }

    void rowsReplacedInPlace_data()
    {
        QTest::addColumn<QList<Json>>("yeni");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QList<int>>("changed");
        QTest::addColumn<int>("worked"); // cards worked out again of those shown

        // Expected numbers count signals, not rows, for inserted and removed, while changed lists
        // the rows themselves. Every case starts from ids 1 to 5 already shown.
        const QList<Json> eski = satirlar(5);
        QList<Json> bir = eski;
        bir[2] = satir(3, QStringLiteral("Değişti"));
        // Another list with equal content: the rows must be compared by value, as nothing is
        // shared between the two lists here.
        QTest::newRow("same rows, a new list") << satirlar(5) << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("one row changed") << bir << 0 << 0 << QList<int>{2} << 1;
        QList<Json> sonaEk = eski;
        sonaEk.append(satir(6, QStringLiteral("Yeni")));
        QTest::newRow("one row added at the end") << sonaEk << 1 << 0 << QList<int>{} << 0;
        QList<Json> basaEk = eski;
        // A new row at the top moves all the others one place down. Matching by id finds them
        // again, so the model reports one insertion; matching by place would have called every row
        // changed.
        basaEk.prepend(satir(9, QStringLiteral("Yeni")));
        QTest::newRow("one row added at the top") << basaEk << 1 << 0 << QList<int>{} << 0;
        QList<Json> ortadan = eski;
        ortadan.removeAt(1);
        QTest::newRow("one row removed") << ortadan << 0 << 1 << QList<int>{} << 0;
        // Five rows become two with other ids. The first two places are reported as changed, and
        // the last three leave as one range, hence a single removal signal for three rows.
        QTest::newRow("every row another") << QList<Json>{satir(7, QStringLiteral("a")), satir(8, QStringLiteral("b"))} << 0 << 1
                                           << QList<int>{0, 1} << 2;
        QTest::newRow("emptied") << QList<Json>{} << 0 << 1 << QList<int>{} << 0;
    }
    void rowsReplacedInPlace()
    {
        QFETCH(QList<Json>, yeni);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(QList<int>, changed);
        QFETCH(int, worked);
        // Counts how often the builder runs. The model works a card out when it is asked for and
        // then keeps it, so the count tells which cards were thrown away.
        int kartlar = 0;
        OfisKartModel model([&](const Json &r) {
            ++kartlar;
            Kart k;
            k.id = json::intAt(r, "id");
            k.baslik = json::stringAt(r, "baslik");
            return k;
        });
        model.setRows(satirlar(5));
        // Asks for every card once so that all of them are kept before the change. The counter
        // then goes back to zero, and whatever it shows later was caused by the new list.
        for (int i = 0; i < model.rowCount(); ++i)
            model.kart(i);
        kartlar = 0;
        Sinyaller s(&model);
        model.setRows(yeni);
        QCOMPARE(s.reset.count(), 0);
        QCOMPARE(s.inserted.count(), inserted);
        QCOMPARE(s.removed.count(), removed);
        // Spreads each changed range into its rows. Two signals for rows 0 and 1 and one signal
        // for the range 0 to 1 thus give the same list, and the test does not depend on how the
        // model groups them.
        QList<int> degisen;
        for (const QList<QVariant> &args : s.changed) {
            for (int r = args[0].toModelIndex().row(); r <= args[1].toModelIndex().row(); ++r)
                degisen << r;
        }
        QCOMPARE(degisen, changed);
        QVERIFY(model.rows() == yeni);
        // Asking for every card again makes the model build the ones it dropped. The count
        // afterwards is worked plus inserted; adding a number of signals to a number of cards
        // holds because each insertion in the table is of one row.
        for (int i = 0; i < model.rowCount(); ++i)
            QCOMPARE(model.kart(i).baslik, json::stringAt(yeni[i], "baslik"));
        // Only the new and changed rows were worked out again.
        QCOMPARE(kartlar, worked + inserted);
        // The kept rows read the new reply's rows, not the old ones.
        model.yenile();
        // After yenile() the titles are compared once more, which would fail if a kept card were
        // rebuilt from a row of the list replaced before.
        for (int i = 0; i < model.rowCount(); ++i)
            QCOMPARE(model.kart(i).baslik, json::stringAt(yeni[i], "baslik"));
    }

    void theListShownCostsNothing()
    {
        // A page that calls in on every busy or failure change with the list
        // the model already holds: no signal, no card worked out again.
        int kartlar = 0;
        // The builder gives an empty card, since only the number of its runs matters here.
        OfisKartModel model([&](const Json &) {
            ++kartlar;
            return Kart{};
        });
        const QList<Json> rows = satirlar(3000);
        model.setRows(rows);
        // Only the first of 3000 cards is asked for, so the count stands at 1. It must still be 1
        // at the end, which also shows that setRows() builds no card by itself.
        model.kart(0);
        Sinyaller s(&model);
        for (int i = 0; i < 100; ++i)
            model.setRows(rows);
        // All five kinds of signal are added up, the layout change included, because any one of
        // them would make a view do work for a list it already shows.
        QCOMPARE(s.reset.count() + s.inserted.count() + s.removed.count() + s.changed.count()
                     + s.layout.count(),
                 0);
        QCOMPARE(kartlar, 1);
    }

    // A search narrowing the list and widening it again: the rows given by
    // their places, no card worked out again, no reset, no height measured
    // again; the rows read as the ones chosen, in order.
    void narrowedByPlaceKeepsCards_data()
    {
        // The columns hold places in the full list of twenty, counted from 0. In the last case 20
        // and -1 lie outside it, so only places 2 and 5 are left to show.
        QTest::addColumn<QList<qsizetype>>("secilen");
        QTest::newRow("every third") << QList<qsizetype>{0, 3, 6, 9, 12, 15};
        QTest::newRow("the last ones") << QList<qsizetype>{17, 18, 19};
        QTest::newRow("none") << QList<qsizetype>{};
        QTest::newRow("out of range left out") << QList<qsizetype>{2, 20, -1, 5};
    }
    void narrowedByPlaceKeepsCards()
    {
        QFETCH(QList<qsizetype>, secilen);
        int kartlar = 0;
        OfisKartModel model([&](const Json &r) {
            ++kartlar;
            Kart k;
            k.id = json::intAt(r, "id");
            return k;
        });
        const QList<Json> rows = satirlar(20);
        model.setRows(rows);
        // Counts measurings. The callback passed to yukseklik() raises it and then, through the
        // comma operator, returns 50, so the count moves only when the model has no height kept
        // for that card at width 300.
        int olculen = 0;
        for (int i = 0; i < model.rowCount(); ++i) {
            model.kart(i);
            model.yukseklik(i, 300, [&] { return ++olculen, 50; });
        }
        QCOMPARE(kartlar, 20);
        Sinyaller s(&model);
        model.setRows(rows, secilen);
        // The expected places are the chosen ones without those outside 0 to 19, in the order
        // given. Removing them from a copy keeps the table's own list as the argument that was
        // passed.
        QList<qsizetype> beklenen = secilen;
        beklenen.removeIf([](qsizetype i) { return i < 0 || i >= 20; });
        QCOMPARE(model.rowCount(), int(beklenen.size()));
        QCOMPARE(model.satirSayisi(), beklenen.size());
        for (int i = 0; i < model.rowCount(); ++i) {
            // Compares addresses, not contents: the model must hand out the very row in the
            // caller's list rather than a copy of it. That works because rows is const and QList
            // shares its storage when copied.
            QCOMPARE(&model.row(i), &rows.at(beklenen[i]));
            QCOMPARE(model.kart(i).id, json::intAt(rows.at(beklenen[i]), "id"));
            QCOMPARE(model.yukseklik(i, 300, [&] { return ++olculen, 50; }), 50);
        }
        // rows() must agree with what is shown: the chosen rows only, in their order, even though
        // the model was given the whole list together with the places.
        QCOMPARE(int(model.rows().size()), int(beklenen.size()));
        for (qsizetype i = 0; i < beklenen.size(); ++i)
            QVERIFY(model.rows().at(i) == rows.at(beklenen[i]));
        // Widened again to the whole list.
        model.setRows(rows);
        // The rows that were hidden in between are asked for again here. Both counters must still
        // stand at 20, so a card and its height outlive the time their row is not shown.
        QCOMPARE(model.rowCount(), 20);
        for (int i = 0; i < model.rowCount(); ++i) {
            model.kart(i);
            model.yukseklik(i, 300, [&] { return ++olculen, 50; });
        }
        QCOMPARE(kartlar, 20);
        QCOMPARE(olculen, 20);
        // Only a reset is ruled out. Rows may well be inserted and removed while the list narrows
        // and widens, as those signals let a view keep its place.
        QCOMPARE(s.reset.count(), 0);
    }

    // A list longer than a page shows: its first rows, plain or under their
    // group headers, and the model says it was cut until a shorter list comes.
    void longListsAreCut_data()
    {
        // The limit is 5000 cards. A list of exactly 5000 is not cut and one of 5001 is, so the
        // first two cases stand on either side of the edge.
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("gruplu");
        QTest::addColumn<int>("gosterilen");
        QTest::addColumn<bool>("kesik");
        QTest::newRow("as many as shown") << 5000 << false << 5000 << false;
        QTest::newRow("one more") << 5001 << false << 5000 << true;
        QTest::newRow("a hundred thousand") << 100000 << false << 5000 << true;
        // Headers do not count towards the limit: 5000 cards and the two headers over them make
        // 5002 rows.
        QTest::newRow("a hundred thousand in two groups") << 100000 << true << 5002 << true;
    }
    void longListsAreCut()
    {
        QFETCH(int, satir);
        QFETCH(bool, gruplu);
        QFETCH(int, gosterilen);
        QFETCH(bool, kesik);
        OfisKartModel model([](const Json &r) {
            Kart k;
            k.id = json::intAt(r, "id");
            return k;
        });
        // Grouping is set before the rows are given. Odd ids go under one header and even ids
        // under the other, so neighbours in the list end up in different groups.
        if (gruplu)
            model.setGrup([](const Json &r) {
                const bool tek = json::intAt(r, "id") % 2;
                return Grup{tek ? QStringLiteral("tek") : QStringLiteral("cift"), QString()};
            });
        model.setRows(satirlar(satir));
        QCOMPARE(model.rowCount(), gosterilen);
        QCOMPARE(model.kesildi(), kesik);
        // rows() still gives the whole list; the cut is only in what the model counts as rows to
        // show.
        QCOMPARE(model.rows().size(), satir);
        // The largest id shown tells which rows were taken. With 100000 rows it must be 5000,
        // grouped or not, so the cut takes the first 5000 of the list and groups them afterwards.
        // A limit for each group would let higher ids in.
        qint64 enBuyuk = 0;
        for (int i = 0; i < model.rowCount(); ++i) {
            // A header stands for no row of the reply, so it is passed over before the id is read.
            if (!model.grupMu(i))
                enBuyuk = std::max(enBuyuk, json::intAt(model.row(i), "id"));
        }
        QCOMPARE(enBuyuk, qint64(std::min(satir, 5000)));
        model.setRows(satirlar(10));
        QVERIFY(!model.kesildi());
        // Ten rows, and with groups two headers more, which makes 12. The cut mark must go as soon
        // as a list that fits arrives.
        QCOMPARE(model.rowCount(), gruplu ? 12 : 10);
    }

    // A read keeps the rows a page shows and one more, wherever they stand
    // in the list; what it does not read as rows stays for the read to judge.
    void aReadKeepsTheRowsShownAndOneMore_data()
    {
        QTest::addColumn<Json>("yanit");
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<QString>("uye");
        QTest::addColumn<int>("nesne"); // objects left in the member read; -1: the reply as it came

        // 5001 is the page's limit of 5000 and one more. That extra row is never shown, but its
        // presence lets the page tell a cut list from one of exactly 5000.
        QTest::newRow("data of a hundred thousand") << Json{{"data", satirDizisi(100000)}} << int(Kaynak::data)
                                                    << QString() << 5001;
        // Two long lists in one reply: only the member named by the read is cut, and data keeps
        // its 6000 rows, which the loop at the end of the test checks.
        QTest::newRow("a member of a hundred thousand")
            << Json{{"data", satirDizisi(6000)}, {"liste", satirDizisi(100000)}} << int(Kaynak::uye)
            << QStringLiteral("liste") << 5001;
        // Odd places in the count hold plain numbers and even ones hold rows. The 5001st row is
        // made at i = 10002, so the array kept has 10002 elements, 5001 of them objects, and ends
        // with an object.
        Json karisik = Json::array();
        for (int i = 1; i <= 20000; ++i)
            karisik.push_back(i % 2 ? Json(i) : satir(i, QStringLiteral("Kayıt")));
        QTest::newRow("other values between the rows") << Json{{"data", karisik}} << int(Kaynak::data) << QString()
                                                       << 5001;
        // The edge from the other side: 5001 rows are already as many as a read keeps, so the
        // reply must come back unchanged.
        QTest::newRow("as many as kept") << Json{{"data", satirDizisi(5001)}} << int(Kaynak::data) << QString() << -1;
        QTest::newRow("the whole reply") << Json{{"data", satirDizisi(6000)}} << int(Kaynak::butun) << QString()
                                         << -1;
        QTest::newRow("a text where rows are read") << Json{{"data", "metin"}} << int(Kaynak::data) << QString() << -1;
    }
    void aReadKeepsTheRowsShownAndOneMore()
    {
        QFETCH(Json, yanit);
        QFETCH(int, kaynak);
        QFETCH(QString, uye);
        QFETCH(int, nesne);
        // The source travels through the table as an int and is turned back into the enum here, so
        // the enum needs no registration as a table type.
        Okuma o;
        o.liste = QStringLiteral("kayitlar");
        o.kaynak = Kaynak(kaynak);
        o.uye = uye.toStdString();
        // waitFor() runs until the task is done and gives its result, so the test can go on as
        // plain code. The reply inside is ready from the start, so nothing here depends on timing.
        const ApiResponse r = QCoro::waitFor(sinirli(hazir(basarili(yanit)), o));
        QVERIFY(r.success);
        // For -1 the whole reply is compared, which covers both the reads that are not cut and the
        // member that holds a text instead of rows.
        if (nesne < 0) {
            QVERIFY(*r.data == yanit);
            return;
        }
        // An empty member name stands for data, so the checks below look into the same list the
        // read cut.
        const std::string okunan = uye.isEmpty() ? std::string("data") : uye.toStdString();
        const Json &dizi = r.data->at(okunan);
        QCOMPARE(nesneSayisi(dizi), qsizetype(nesne));
        QVERIFY(dizi.back().is_object());
        // The rows kept are the first ones, in their order.
        const Json &once = yanit.at(okunan);
        // Builds an array from the first elements of the original and compares it with what was
        // kept. This fails if rows were dropped from the middle, put in another order, or if the
        // numbers between them were lost.
        QVERIFY(Json(once.begin(), once.begin() + qsizetype(dizi.size())) == dizi);
        for (const auto &[anahtar, deger] : yanit.items()) {
            if (anahtar != okunan)
                QVERIFY(r.data->at(anahtar) == deger);
        }
    }

    // A read declared whole keeps every row, its other lists still cut.
    void aWholeReadIsNotCut()
    {
        // butunListe lifts the limit for the read's own list only. The extra target named in
        // ekHedefler is still cut, so its 6000 rows come back as 5001.
        Okuma o;
        o.liste = QStringLiteral("kayitlar");
        o.butunListe = true;
        o.ekHedefler = {{QStringLiteral("diger"), "diger"}};
        const Json yanit{{"data", satirDizisi(50000)}, {"diger", satirDizisi(6000)}};
        const ApiResponse r = QCoro::waitFor(sinirli(hazir(basarili(yanit)), o));
        QCOMPARE(nesneSayisi(r.data->at("data")), qsizetype(50000));
        QCOMPARE(nesneSayisi(r.data->at("diger")), qsizetype(5001));
    }

    // A page given more rows than it shows says so above its cards; a reply
    // that fits takes the note away.
    void aPageSaysItsListWasCut_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void aPageSaysItsListWasCut()
    {
        QFETCH(int, width);
        // The request captures the shared pointer, so the number can be changed after the page is
        // built. Setting it to 10 makes the next read answer with a list that fits.
        auto satirSayisi = std::make_shared<int>(100000);
        Sayfa s = kayitSayfasi();
        s.okumalar = {{.liste = QStringLiteral("kayitlar"),
                       .istek = [satirSayisi](const Baglam &) {
                           return hazir(basarili(Json{{"success", true}, {"data", satirDizisi(*satirSayisi)}}));
                       },
                       .eksik = Eksik::bosaltilir}};
        {
            // The page lives in a block of its own so that it is destroyed before the Di container
            // is reset below. Moving the reset inside would take the services away while the page
            // still stands.
            OfisSayfaView page(s);
            page.resize(width, 700);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // The read is asynchronous, so the count is waited for and not checked at once.
            QTRY_COMPARE(page.model()->rowCount(), 5000);
            // The trailing underscore is needed because not is an operator word in C++.
            auto *not_ = page.findChild<QLabel *>(QStringLiteral("kesildiNotu"));
            QVERIFY(not_);
            QTRY_VERIFY(not_->isVisible());
            QCOMPARE(not_->text(), QStringLiteral("İlk 5.000 kayıt gösteriliyor"));
            QVERIFY(not_->geometry().bottom() <= page.findChild<QListView *>(QStringLiteral("kartListesi"))
                                                     ->mapTo(&page, QPoint(0, 0)).y());
            // The controller's list has 5001 rows while the model shows 5000. The note, then, goes
            // by the model's cut and says the number shown, not the length of the list behind it.
            QCOMPARE(page.controller()->liste(QStringLiteral("kayitlar"))().size(), 5001);
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_kesik_liste"), width, 700);
            *satirSayisi = 10;
            page.yenile();
            QTRY_COMPARE(page.model()->rowCount(), 10);
            QVERIFY(!not_->isVisible());
        }
        Di::instance().reset();
    }

    // A cut list's tab badge, header line and count card say the rows shown
    // (5.000), or the service's total where the page declares one; never
    // the cut list's length with its mark.
    void aCutListCountsWhatItShows_data()
    {
        // The two texts show the same count in two forms, in the tab's badge and in the header
        // line. The first case has no declared total and falls back to the rows shown.
        QTest::addColumn<bool>("toplamli");
        QTest::addColumn<QString>("rozet");
        QTest::addColumn<QString>("ustAlt");
        QTest::newRow("rows shown") << false << "Kayıtlar (5.000)" << "5.000 kayıt";
        QTest::newRow("the service's total") << true << "Kayıtlar (123.456)" << "123.456 kayıt";
    }
    void aCutListCountsWhatItShows()
    {
        QFETCH(bool, toplamli);
        QFETCH(QString, rozet);
        QFETCH(QString, ustAlt);
        Sayfa s = kayitSayfasi();
        Sekme t;
        t.baslik = QStringLiteral("Kayıtlar");
        t.liste = QStringLiteral("kayitlar");
        t.sayiRozeti = true;
        s.sekmeler = {t};
        s.ust.baslik = QStringLiteral("Kayıtlar");
        // The header's line is built from whatever count the page hands it, so the test can see
        // which number was picked. The return type is spelled out so the joined text is a QString
        // whatever type the + gives.
        s.ust.alt = [](qsizetype n) -> QString { return TurkishFormat::count(n) + QStringLiteral(" kayıt"); };
        OzetKart sayac;
        sayac.etiket = QStringLiteral("Toplam");
        sayac.liste = QStringLiteral("kayitlar");
        s.ozet = {sayac};
        // The name set here must be the one the read stores its number under in tamSayilar. Only
        // the tab and the header get it; the count card below is left without a total in both
        // cases.
        if (toplamli) {
            s.sekmeler[0].toplam = QStringLiteral("toplam");
            s.ust.toplam = QStringLiteral("toplam");
        }
        // The reply carries 6000 rows and a total of 123456, of which 5001 rows are kept and 5000
        // shown. As all four numbers differ, a text taken from the wrong one is caught.
        s.okumalar = {{.liste = QStringLiteral("kayitlar"),
                       .istek = [](const Baglam &) {
                           return hazir(basarili(
                               Json{{"success", true}, {"data", satirDizisi(6000)}, {"toplam", 123456}}));
                       },
                       .tamSayilar = {{"toplam", QStringLiteral("toplam")}}}};
        {
            OfisSayfaView page(s);
            page.resize(900, 700);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QTRY_COMPARE(page.model()->rowCount(), 5000);
            auto *tabs = page.findChild<QTabBar *>();
            QVERIFY(tabs);
            // The badge is waited for, since the tab's text follows the read. The header line is
            // compared right after it without a wait, so both must be up to date together.
            QTRY_COMPARE(tabs->tabText(0), rozet);
            auto *alt = page.findChild<QLabel *>(QStringLiteral("ustKartAlt"));
            QVERIFY(alt);
            QCOMPARE(alt->text(), ustAlt);
            // Handed the 5001 rows the controller keeps, the count card must still say 5.000, with
            // the Turkish thousands point.
            QCOMPARE(ozetDegeri(sayac, page.controller()->liste(QStringLiteral("kayitlar"))()), QStringLiteral("5.000"));
        }
        Di::instance().reset();
    }

    void rowsWithoutIdMatchByPlace()
    {
        // The builder sets no id, as the rows have none. Place is then the only thing to match by:
        // the second row goes from b to c and must count as the same row changed, not as one
        // removed and one inserted.
        OfisKartModel model([](const Json &r) {
            Kart k;
            k.baslik = json::stringAt(r, "ad");
            return k;
        });
        model.setRows({Json{{"ad", "a"}}, Json{{"ad", "b"}}});
        Sinyaller s(&model);
        model.setRows({Json{{"ad", "a"}}, Json{{"ad", "c"}}});
        QCOMPARE(s.reset.count() + s.inserted.count() + s.removed.count(), 0);
        QCOMPARE(model.kart(1).baslik, QStringLiteral("c"));
    }

    // A reorder measures again only the cards that may have another height:
    // plain cards keep theirs by id unless their row changed; ranked cards
    // keep theirs only between places of one shape.
    void reorderKeepsMeasuredHeights_data()
    {
        // Five cards are measured first, then reordered, and olculen says how many must be
        // measured again. In the table sira lists the ids from top to bottom after the reorder.
        QTest::addColumn<bool>("sirali");
        QTest::addColumn<QList<int>>("sira"); // the new order of ids 1..5
        QTest::addColumn<int>("degisen");     // an id whose row changes; 0: none
        QTest::addColumn<int>("olculen");     // measured again
        QTest::newRow("plain reversed") << false << QList<int>{5, 4, 3, 2, 1} << 0 << 0;
        QTest::newRow("plain, one row changed") << false << QList<int>{5, 4, 3, 2, 1} << 2 << 1;
        // Places 4 and 5 trade cards. Both have shape 0, so a height measured at one holds at the
        // other and nothing is measured again.
        QTest::newRow("ranked, shapes kept") << true << QList<int>{1, 2, 3, 5, 4} << 0 << 0;
        // Id 4 goes to place 1 and id 1 to place 4. Each crosses from one shape to another, so two
        // cards are measured; ids 2, 3 and 5 stay where they were.
        QTest::newRow("ranked, across shapes") << true << QList<int>{4, 2, 3, 1, 5} << 0 << 2;
    }
    void reorderKeepsMeasuredHeights()
    {
        QFETCH(bool, sirali);
        QFETCH(QList<int>, sira);
        QFETCH(int, degisen);
        QFETCH(int, olculen);
        OfisKartModel m([](const Json &) { return Kart{}; });
        // With setSirali() a card depends on its place as well as its row. setSiraliBoy() says
        // which places share a shape: 1, 2 and 3 each have their own, and all places after them
        // give 0.
        if (sirali) {
            m.setSirali([](const Json &, int) { return Kart{}; });
            m.setSiraliBoy([](int s) { return s <= 3 ? s : 0; });
        }
        QList<Json> rows;
        for (int id = 1; id <= 5; ++id)
            rows.append(Json{{"id", id}, {"ad", "x"}});
        m.setRows(rows);
        int olcum = 0;
        // One measuring callback serves both rounds. It gives the same height every time, so a
        // wrong height cannot show up here; only the number of calls can.
        const auto olc = [&olcum] { ++olcum; return 50; };
        for (int i = 0; i < m.rowCount(); ++i)
            m.yukseklik(i, 300, olc);
        QCOMPARE(olcum, 5);
        QList<Json> yeni;
        // The row whose id is degisen gets another ad. With 0 no id matches, so the rows are equal
        // to the old ones and only their order differs.
        for (int id : sira)
            yeni.append(Json{{"id", id}, {"ad", id == degisen ? "y" : "x"}});
        olcum = 0;
        m.setRows(yeni);
        for (int i = 0; i < m.rowCount(); ++i)
            QCOMPARE(m.yukseklik(i, 300, olc), 50);
        QCOMPARE(olcum, olculen);
    }

    void reloadKeepsTheScrollPlace_data()
    {
        QTest::addColumn<int>("sayi");
        QTest::newRow("300 rows") << 300;
        QTest::newRow("3,000 rows") << 3000;
    }
    void reloadKeepsTheScrollPlace()
    {
        // Every tenth row changes and the one above the top card grows: the
        // top card stays the top card, at the same offset, and the list is
        // laid out again at once, not in batches from its start.
        QFETCH(int, sayi);
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(sayi));
        OfisKartListesi list(&model);
        list.resize(900, 700);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The list lays its cards out in batches, so the test waits until the scroll range passes
        // 100 px a row, 30000 px for 300 rows. Scrolling sooner would measure against a range that
        // is still growing.
        QTRY_VERIFY(list.verticalScrollBar()->maximum() > sayi * 100);
        QTest::qWait(100);
        QCoreApplication::processEvents();
        // Two thirds of the way down leaves hundreds of cards above the window, so a layout
        // started over from the top would visibly move the place.
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() * 2 / 3);
        QCoreApplication::processEvents();
        // The card under this point is taken as the top card. Its index and its top edge together
        // fix the scroll place, which the end of the test compares again.
        const QPoint ustKose(10, 10);
        const QModelIndex ust = list.indexAt(ustKose);
        QVERIFY(ust.isValid());
        QVERIFY(ust.row() > sayi / 2);
        const int ustY = list.visualRect(ust).top();
        // The height of the card just above, kept to prove later that it really grew. Without that
        // growth the test would pass even if the list did not make up for it.
        const int ustundeki = list.visualRect(model.index(ust.row() - 1)).height();
        QList<Json> yeni = model.rows();
        for (int i = 0; i < yeni.size(); i += 10)
            yeni[i] = satir(int(json::intAt(yeni[i], "id")), QStringLiteral("Değişti %1").arg(i));
        // The top card changes too, so its place must be held by its row and not by its content.
        // The card above gets a description, which tamKart() turns into four more lines.
        yeni[ust.row()] = satir(int(json::intAt(yeni[ust.row()], "id")), QStringLiteral("Yeni başlık"));
        yeni[ust.row() - 1]["aciklama"] = "Uzun bir açıklama";
        model.setRows(yeni);
        // One turn of the event loop is all the list gets before the first comparison, so the new
        // layout must already reach down to the top card by then.
        QCoreApplication::processEvents();
        QCOMPARE(list.indexAt(ustKose), ust);
        QCOMPARE(list.visualRect(ust).top(), ustY);
        QCOMPARE(model.kart(ust.row()).baslik, QStringLiteral("Yeni başlık"));
        QVERIFY(list.visualRect(model.index(ust.row() - 1)).height() > ustundeki);
        // Still there once every batch the list might lay out has run.
        QTest::qWait(200);
        QCOMPARE(list.indexAt(ustKose), ust);
        QCOMPARE(list.visualRect(ust).top(), ustY);
    }

    void selectionKeepsItsOrder()
    {
        // The selection holds ids in the order they were ticked. Each change that alters it sends
        // one signal, and calls that alter nothing send none, which the counts below rest on.
        OfisSecim secim;
        QSignalSpy degisti(&secim, &OfisSecim::degisti);
        secim.sec(5, true);
        secim.degistir(2);
        secim.sec(5, true); // already ticked
        secim.sec(0, true); // no id: never
        secim.sec(-3, true);
        QCOMPARE(secim.secilenler(), (QList<qint64>{5, 2}));
        // Five calls but two signals: ticking 5 and toggling 2 on. Ticking 5 again changes
        // nothing, and 0 and -3 are refused.
        QCOMPARE(degisti.count(), 2);
        // Adds the missing ids at the end in the order given. 2 is already there and keeps its
        // place, and 0 is left out, so 5, 2 becomes 5, 2, 1, 3.
        secim.hepsiniSec({1, 2, 3, 0});
        QCOMPARE(secim.secilenler(), (QList<qint64>{5, 2, 1, 3}));
        QCOMPARE(secim.sayi(), 4);
        QVERIFY(secim.hepsiSecili({1, 2, 3}));
        QVERIFY(!secim.hepsiSecili({1, 4}));
        // An empty list does not count as all ticked, so a select-all box over no rows stays
        // clear.
        QVERIFY(!secim.hepsiSecili({}));
        secim.degistir(2);
        QCOMPARE(secim.secilenler(), (QList<qint64>{5, 1, 3}));
        // After a reload, ticks of rows gone go.
        secim.yalnizca({3, 5, 8});
        // The order stays that of the ticking, 5 before 3, though the argument names them the
        // other way round. 8 was not ticked and is not added: the call only takes away.
        QCOMPARE(secim.secilenler(), (QList<qint64>{5, 3}));
        // A new context clears it.
        degisti.clear();
        secim.temizle();
        QCOMPARE(secim.sayi(), 0);
        QVERIFY(!secim.secili(5));
        QCOMPARE(degisti.count(), 1);
        // Clearing an already empty selection sends no second signal.
        secim.temizle();
        QCOMPARE(degisti.count(), 1);
    }

    void widenedCardLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void widenedCardLayout()
    {
        QFETCH(int, width);
        const Kart k = tamKart(satir(1, QStringLiteral("Deneme Sınavı 3 - TYT")));
        // The row is far taller than any card here, so its height sets no bound and the card's own
        // height shows. The layout is worked out from the row and the card alone, with no view or
        // painter.
        const QRect row(0, 0, width, 10000);
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(row, k);
        // Gathers every part that must be there when the card is closed. The opened lines are
        // missing on purpose, as they are checked separately for both states.
        const QList<QRect> parcalar = QList<QRect>{g.secim, g.rozet, g.baslik, g.deger, g.degerAlt, g.dugme}
                                      + g.satirlar + g.cipler + g.altDugmeler;
        for (const QRect &r : parcalar) {
            QVERIFY2(!r.isEmpty(), "a part of the card is not laid out");
            QVERIFY2(g.kart.contains(r), "a part lies outside its card");
        }
        // Left to right: tick, photo, title; the value before the menu button.
        QVERIFY(g.secim.right() < g.rozet.left());
        QVERIFY(g.rozet.right() < g.baslik.left());
        QVERIFY(g.baslik.right() < g.deger.left());
        QVERIFY(g.deger.right() < g.dugme.left());
        QVERIFY(g.degerAlt.top() > g.deger.bottom());
        QCOMPARE(g.degerAlt.right(), g.deger.right());
        // Chips must end before the value's column on each of their lines, so a chip that would
        // run under the value has to wrap.
        for (const QRect &c : g.cipler)
            QVERIFY(c.right() < g.deger.left());
        // Foot buttons side by side under everything else.
        for (qsizetype i = 0; i < g.altDugmeler.size(); ++i) {
            // Both are needed: on a narrow card the chips reach lowest, while with few lines the
            // badge might reach further down than the text beside it.
            QVERIFY(g.altDugmeler[i].top() > g.cipler.back().bottom());
            QVERIFY(g.altDugmeler[i].top() > g.rozet.bottom());
            if (i > 0)
                QVERIFY(g.altDugmeler[i].left() > g.altDugmeler[i - 1].right());
        }
        // The opened part only when opened, under the foot.
        QVERIFY(g.acilan.isEmpty());
        // The third argument asks for the opened layout. The same card is laid out twice, so
        // whatever differs comes from the opening alone.
        const OfisKartDelegate::Geometri acik = OfisKartDelegate::geometri(row, k, true);
        QCOMPARE(acik.acilan.size(), 1);
        QVERIFY(acik.acilan.front().top() > acik.altDugmeler.front().bottom());
        QVERIFY(acik.kart.contains(acik.acilan.front()));
        QVERIFY(acik.kart.height() > g.kart.height());
    }

    // Foot buttons that wait for the card to open, and the opened part's
    // bar: none of them while closed; opened, the lines, the bar under them
    // and the buttons under the bar, all inside the card.
    void openedFootAndBar_data()
    {
        // The third case is the contrast to the first: with the foot always shown, the buttons
        // stand above the opened lines instead of below them.
        QTest::addColumn<bool>("ayakAcilinca");
        QTest::addColumn<bool>("oranli");
        QTest::newRow("foot on open, bar") << true << true;
        QTest::newRow("foot on open, no bar") << true << false;
        QTest::newRow("foot always, bar") << false << true;
    }
    void openedFootAndBar()
    {
        QFETCH(bool, ayakAcilinca);
        QFETCH(bool, oranli);
        Kart k;
        k.id = 1;
        k.rozet = MaterialIcon::directionsBus;
        k.baslik = QStringLiteral("34 AB 1");
        k.acilan = {{{{{}, QStringLiteral("Marka/Model: Ford"), {}}}}};
        k.altDugmeler = {{QStringLiteral("Öğrencileri Gör"), MaterialIcon::people, {}, QStringLiteral("gor")}};
        k.altDugmelerAcilinca = ayakAcilinca;
        if (oranli) {
            // A share past the whole still has to give a bar that stays inside the card.
            k.pay = 1.4;
            k.payAcilinca = true;
        }
        const QRect row(0, 0, 600, 2000);
        const OfisKartDelegate::Geometri kapali = OfisKartDelegate::geometri(row, k);
        // Closed, the buttons are missing exactly when they were told to wait. The bar is missing
        // in every case, either because it waits too or because none was set.
        QCOMPARE(kapali.altDugmeler.isEmpty(), ayakAcilinca);
        QVERIFY(kapali.pay.isNull());
        const OfisKartDelegate::Geometri acik = OfisKartDelegate::geometri(row, k, true);
        QCOMPARE(acik.altDugmeler.size(), 1);
        QCOMPARE(acik.pay.isNull(), !oranli);
        QVERIFY(acik.kart.contains(acik.altDugmeler.front()));
        if (oranli) {
            QVERIFY(acik.kart.contains(acik.pay));
            QVERIFY(acik.pay.top() > acik.acilan.back().bottom());
        }
        // The lower edge of the opened part, which is the bar if there is one and the last line
        // otherwise. Buttons that wait for the opening must start under it.
        const int acilanAlti = oranli ? acik.pay.bottom() : acik.acilan.back().bottom();
        if (ayakAcilinca)
            QVERIFY(acik.altDugmeler.front().top() > acilanAlti);
        else
            QVERIFY(acik.acilan.front().top() > acik.altDugmeler.front().bottom());
    }

    // A tile taller than its content by its extra height, the content
    // moved down by half of it.
    void tileExtraHeightCentresContent()
    {
        Kart k;
        k.id = 1;
        k.ortali = true;
        k.rozet = MaterialIcon::emojiEvents;
        k.rozetRenk = Qt::blue;
        k.baslik = QStringLiteral("Sertifika");
        k.satirlar = {{{{{}, QStringLiteral("Ayşe"), {}}}}};
        const QRect row(0, 0, 300, 2000);
        const OfisKartDelegate::Geometri duz = OfisKartDelegate::geometri(row, k);
        // 36 px more height must show as 18 px above the content and 18 px below it. The badge's
        // top is checked for the upper half and the gap under the last line for the lower half.
        k.ekBoy = 36;
        const OfisKartDelegate::Geometri uzun = OfisKartDelegate::geometri(row, k);
        QCOMPARE(uzun.kart.height(), duz.kart.height() + 36);
        QCOMPARE(uzun.rozet.top(), duz.rozet.top() + 18);
        QCOMPARE(uzun.kart.bottom() - uzun.satirlar.back().bottom(), duz.kart.bottom() - duz.satirlar.back().bottom() + 18);
    }

    // A tile's foot buttons sit under its lines, side by side in the middle
    // and inside the tile; too many for its width share it out evenly.
    void tileFootButtonsCentred_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::newRow("roomy") << 300;
        QTest::newRow("narrow") << 120;
    }
    void tileFootButtonsCentred()
    {
        QFETCH(int, genislik);
        Kart k;
        k.id = 1;
        k.ortali = true;
        k.baslik = QStringLiteral("Ömer Turan");
        k.satirlar = {{{{{}, QStringLiteral("474.50"), {}}}}};
        const QRect row(0, 0, genislik, 2000);
        // The height without buttons is taken first, so that the buttons can be shown to add room
        // and not to cover the lines.
        const int once = OfisKartDelegate::geometri(row, k).kart.height();
        // One button has an icon alone and the other an icon with text, so their widths may
        // differ. Centring therefore has to be of the pair, not of each button in its half.
        k.altDugmeler = {{QString(), MaterialIcon::print, {}, QStringLiteral("yazdir")},
                         {QStringLiteral("PDF"), MaterialIcon::pictureAsPdf, Qt::red, QStringLiteral("analiz")}};
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(row, k);
        QCOMPARE(g.altDugmeler.size(), 2);
        QVERIFY(g.kart.height() > once);
        QVERIFY(g.altDugmeler[0].top() > g.satirlar.back().bottom());
        QCOMPARE(g.altDugmeler[0].top(), g.altDugmeler[1].top());
        QVERIFY(g.altDugmeler[0].right() < g.altDugmeler[1].left());
        QVERIFY(g.kart.contains(g.altDugmeler[0]) && g.kart.contains(g.altDugmeler[1]));
        // The free space on either side of the pair. Up to 16 px of difference is allowed, and at
        // 120 px the same limits hold for buttons that had to share the width.
        const int sol = g.altDugmeler[0].left() - g.kart.left();
        const int sag = g.kart.right() - g.altDugmeler[1].right();
        QVERIFY2(std::abs(sol - sag) <= 16, qPrintable(QStringLiteral("%1 / %2").arg(sol).arg(sag)));
    }

    // A divider above a line makes room for itself, under and over the card's
    // lines and the opened ones alike; none above the first line.
    void dividedLinesMakeRoom_data()
    {
        QTest::addColumn<bool>("acilan");
        QTest::newRow("lines") << false;
        QTest::newRow("opened lines") << true;
    }
    void dividedLinesMakeRoom()
    {
        QFETCH(bool, acilan);
        // Builds the card with the dividers on or off and nothing else changed. It is laid out as
        // opened in both cases, since the opened lines would otherwise have no rectangles to
        // compare.
        const auto kart = [&](bool ayrac) {
            Kart k;
            k.id = 1;
            k.baslik = QStringLiteral("Başvuru");
            // The first and the third line ask for a divider. The first must not get one, so its
            // top and the second line's stay put, while the third moves down by more than 8 px and
            // the card grows with it.
            QList<Satir> satirlar{{{{{}, QStringLiteral("Bir"), {}}}, 1, ayrac},
                                  {{{{}, QStringLiteral("İki"), {}}}},
                                  {{{{}, QStringLiteral("Üç"), {}}}, 1, ayrac}};
            (acilan ? k.acilan : k.satirlar) = satirlar;
            return OfisKartDelegate::geometri(QRect(0, 0, 600, 2000), k, true);
        };
        const OfisKartDelegate::Geometri duz = kart(false);
        const OfisKartDelegate::Geometri ayracli = kart(true);
        const QList<QRect> &a = acilan ? duz.acilan : duz.satirlar;
        const QList<QRect> &b = acilan ? ayracli.acilan : ayracli.satirlar;
        QCOMPARE(b[0].top(), a[0].top());
        QCOMPARE(b[1].top(), a[1].top());
        QVERIFY(b[2].top() > a[2].top() + 8);
        QVERIFY(ayracli.kart.height() > duz.kart.height() + 8);
    }

    // A line with a bar: the bar starts after the first part's column, ends
    // before the line's last part, and is filled to its share (past 1: full,
    // 0: the bare track).
    void lineBarFilledToItsShare_data()
    {
        // pay is what the line asks for and dolu the share expected on screen: 1.4 must be drawn
        // as 1.0, and 0.0 leaves the track empty but still there.
        QTest::addColumn<double>("pay");
        QTest::addColumn<double>("dolu");
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("past full") << 1.4 << 1.0;
        QTest::newRow("none") << 0.0 << 0.0;
    }
    void lineBarFilledToItsShare()
    {
        QFETCH(double, pay);
        QFETCH(double, dolu);
        const QColor renk(0x20, 0x60, 0xE0);
        Kart k;
        k.id = 1;
        k.baslik = QStringLiteral("Değerlendirme");
        Satir s{{{{}, QStringLiteral("Satış"), {}}, {{}, QStringLiteral("150%"), {}}}};
        s.pay = pay;
        s.payRenk = renk;
        // The bar may not start nearer than 130 px from the line's left edge, which keeps bars
        // under one another aligned whatever the length of the first text.
        s.payBasi = 130;
        k.satirlar = {s};
        const int width = 600;
        // The geometry comes first because it gives the image's height. The card is then painted
        // for the same width, so the line's rectangle points at the right pixels.
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        const QImage img = kartResmi(k, width, g.kart.bottom() + 20);
        const QRect r = g.satirlar.front();
        const int y = r.center().y();
        // Allows a difference of two in each channel, enough for rounding in the painting but too
        // little to mix the grey track with the blue fill.
        const auto yakin = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) < 3 && std::abs(a.green() - b.green()) < 3
                   && std::abs(a.blue() - b.blue()) < 3;
        };
        // Found in one pass along the line's middle: the bar's first pixel, its last one, filled
        // or not, and the last filled one. -1 means nothing was found.
        int bas = -1, son = -1, doluSon = -1;
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const bool iz = yakin(c, QColor(0xEFF1EC));
            const bool dolgu = yakin(c, renk);
            if (iz || dolgu) {
                if (bas < 0)
                    bas = x;
                son = x;
            }
            if (dolgu)
                doluSon = x;
        }
        QVERIFY2(bas >= r.left() + 130, qPrintable(QStringLiteral("%1 %2").arg(bas).arg(r.left())));
        QVERIFY(son < r.right() - 20); // the percentage stands after it
        // Both ends are part of the bar, so 1 is added to each length. A bar from 150 to 549
        // filled up to 349 gives 200 / 400 = 0.5. With no filled pixel the share is 0 instead of a
        // number made from -1.
        const double oran = doluSon < 0 ? 0.0 : double(doluSon - bas + 1) / double(son - bas + 1);
        QVERIFY2(std::abs(oran - dolu) < 0.05, qPrintable(QString::number(oran)));
    }

    // A tile: the badge over a title of at most two lines, the lines and
    // the chip under it, each on the card's middle line.
    void tileCardIsCentred_data()
    {
        // The second title is long enough to need cutting even at 680 px, so both wide and narrow
        // tiles show that the title stops at two lines.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("titleLines");
        QTest::newRow("narrow, long title") << 220 << QStringLiteral("Bilim Olimpiyatı Bölge Birinciliği Ödülü Töreni Katılımı") << 2;
        QTest::newRow("wide, long title") << 680 << QStringLiteral("Bilim Olimpiyatı Bölge Birinciliği Ödülü Töreni Katılımı, Yaz Dönemi, Ankara Bölge Yarışması Final Aşaması Katılım Belgesi") << 2;
        QTest::newRow("short title") << 420 << QStringLiteral("Rozet") << 1;
    }
    void tileCardIsCentred()
    {
        QFETCH(int, width);
        QFETCH(QString, title);
        QFETCH(int, titleLines);
        Kart k;
        k.ortali = true;
        k.baslikSatiri = 2;
        k.rozet = MaterialIcon::emojiEvents;
        k.rozetRenk = QColor(0xFF43A047);
        k.plaka = true;
        k.plakaDaire = true;
        k.baslik = title;
        k.satirlar = {{{{{}, QStringLiteral("Zeynep Arslan"), {}}}}, {{{{}, QStringLiteral("11-A"), {}}}}};
        k.cipler = {{{}, QStringLiteral("2025-06-12"), k.rozetRenk}};
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        // Centres are compared with 2 px to spare, as whole pixels cannot split an odd width
        // evenly.
        const int orta = g.kart.center().x();
        QVERIFY(std::abs(g.rozet.center().x() - orta) <= 2);
        QVERIFY(std::abs(g.cipler.front().center().x() - orta) <= 2);
        QVERIFY(g.rozet.bottom() < g.baslik.top());
        // A title line takes 20 px, but the title is at least 22 px high: one line gives 22 and
        // two give 40. A third line would give 60 and fail.
        QCOMPARE(g.baslik.height(), std::max(22, titleLines * 20));
        QVERIFY(g.satirlar.front().top() > g.baslik.bottom());
        QVERIFY(g.cipler.front().top() > g.satirlar.back().bottom());
        for (const QRect &r : QList<QRect>{g.rozet, g.baslik} + g.satirlar + g.cipler)
            QVERIFY2(g.kart.contains(r), "a part lies outside its tile");
        // Neither a chip beside the title nor a button was set, and parts that are not set must
        // have a null rectangle.
        QVERIFY(g.cip.isNull() && g.dugme.isNull());

        // Painted: the badge a circle (its corner left bare), the title's
        // ink on both sides of the middle line.
        const QImage img = kartResmi(k, width, g.kart.bottom() + 20);
        QCOMPARE(img.pixel(g.rozet.topLeft() + QPoint(2, 2)), QColor(Qt::white).rgb());
        // Near its top edge the badge must be more green than red, so its round plate is really
        // painted in the badge's colour. White or grey would give equal channels.
        QVERIFY(qGreen(img.pixel(g.rozet.center().x(), g.rozet.top() + 3)) > qRed(img.pixel(g.rozet.center().x(), g.rozet.top() + 3)));
        // Looks for dark ink inside the title's rectangle. The rectangle alone would not prove
        // centring, since text could be drawn at its left edge.
        int first = -1, last = -1;
        for (int x = g.baslik.left(); x <= g.baslik.right(); ++x)
            for (int y = g.baslik.top(); y <= g.baslik.bottom(); ++y)
                if (qGray(img.pixel(x, y)) < 120) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        QVERIFY(first > 0);
        QVERIFY2(std::abs((first + last) / 2 - orta) <= 4, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }

    // A filled square badge with its column of stars: the square full of
    // its colour under a white icon, the stars beside it in that colour, the
    // title after them; on a tile the stars stand in a row over the badge.
    void filledSquareWithStars_data()
    {
        // Even one star is expected as a standing column, taller than wide, and none must leave no
        // rectangle at all.
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("tile");
        QTest::newRow("three stars") << 3 << false;
        QTest::newRow("one star") << 1 << false;
        QTest::newRow("none") << 0 << false;
        QTest::newRow("tile, two stars") << 2 << true;
    }
    void filledSquareWithStars()
    {
        QFETCH(int, stars);
        QFETCH(bool, tile);
        Kart k;
        k.baslik = QStringLiteral("Ömer Turan");
        k.doluKare = true;
        k.rozet = MaterialIcon::emojiEvents;
        k.rozetRenk = QColor(0xFFFFD700);
        k.rozetIkinci = QColor(0xFFFFC107);
        k.yildiz = stars;
        k.ortali = tile;
        const int width = 500;
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        QCOMPARE(g.rozet.width(), g.rozet.height());
        QCOMPARE(g.yildizlar.isNull(), stars == 0);
        if (stars > 0) {
            QVERIFY(g.kart.contains(g.yildizlar));
            // On a tile the stars form a lying row above the badge. On a plain card they form a
            // standing column between the badge and the title, so shape and place are both
            // checked.
            if (tile) {
                QVERIFY(g.yildizlar.bottom() < g.rozet.top());
                QVERIFY(g.yildizlar.width() > g.yildizlar.height());
            } else {
                QVERIFY(g.yildizlar.left() > g.rozet.right());
                QVERIFY(g.yildizlar.right() < g.baslik.left());
                QVERIFY(g.yildizlar.height() > g.yildizlar.width());
            }
        } else {
            QVERIFY(g.rozet.right() < g.baslik.left());
        }
        const QImage img = kartResmi(k, width, g.kart.bottom() + 20);
        // filled to its edge (past the rounding), white ink in the middle
        const QColor kenar(img.pixel(g.rozet.left() + 2, g.rozet.center().y()));
        // The gradient runs from 255, 215, 0 to 255, 193, 7, so any point on it passes these
        // limits, while white fails by its blue. The test need not know which way the gradient
        // runs.
        QVERIFY2(kenar.red() > 240 && kenar.green() > 180 && kenar.blue() < 60, qPrintable(kenar.name()));
        // Stays 12 px inside the badge, so white from the card around its rounded corners cannot
        // be taken for the icon.
        bool beyaz = false;
        for (int x = g.rozet.left() + 12; x < g.rozet.right() - 12 && !beyaz; ++x)
            for (int y = g.rozet.top() + 12; y < g.rozet.bottom() - 12; ++y)
                beyaz = beyaz || qGray(img.pixel(x, y)) > 245;
        QVERIFY2(beyaz, "no white icon on the badge");
        // each star painted in the badge colour
        int boyali = 0;
        // With no stars the rectangle is null: its right edge is -1 and its left 0, so the loop
        // does not run and the count stays 0.
        for (int x = g.yildizlar.left(); x <= g.yildizlar.right(); ++x)
            for (int y = g.yildizlar.top(); y <= g.yildizlar.bottom(); ++y) {
                const QColor c(img.pixel(x, y));
                boyali += c.red() > 200 && c.green() > 150 && c.blue() < 120 ? 1 : 0;
            }
        QCOMPARE(boyali > 0, stars > 0);
    }

    // The sort row says what was pressed and shows the state it is given:
    // the chosen chip checked with the direction's arrow, the toggle's text.
    void sortRowShowsAndSays()
    {
        OfisSiralama s({{QStringLiteral("puan"), QStringLiteral("Puan"), MaterialIcon::score},
                        {QStringLiteral("ad_soyad"), QStringLiteral("İsim"), {}}},
                       QColor(0xFF99C45B));
        s.resize(300, 120);
        s.show();
        QStringList pressed;
        connect(&s, &OfisSiralama::secildi, this, [&](const QString &k) { pressed << k; });
        int toggles = 0;
        connect(&s, &OfisSiralama::yonIstendi, this, [&] { ++toggles; });
        // false means descending. That must show in two places at once, as the arrow on the chosen
        // chip and as the text of the toggle.
        s.goster(QStringLiteral("puan"), false);
        QVERIFY(s.cip(QStringLiteral("puan"))->isChecked());
        QCOMPARE(s.cip(QStringLiteral("puan"))->text(), QStringLiteral("Puan ↓"));
        QCOMPARE(s.cip(QStringLiteral("ad_soyad"))->text(), QStringLiteral("İsim"));
        QCOMPARE(s.yonDugmesi()->text(), QStringLiteral("Azalan"));
        // A click sends the key and leaves the row as it was. Whoever listens must call goster()
        // with the new state, otherwise the old chip stays checked.
        s.cip(QStringLiteral("ad_soyad"))->click();
        // only said: the state stays until the page shows it
        QCOMPARE(pressed, QStringList{QStringLiteral("ad_soyad")});
        QVERIFY(s.cip(QStringLiteral("puan"))->isChecked());
        QVERIFY(!s.cip(QStringLiteral("ad_soyad"))->isChecked());
        s.goster(QStringLiteral("ad_soyad"), true);
        QCOMPARE(s.cip(QStringLiteral("ad_soyad"))->text(), QStringLiteral("İsim ↑"));
        QCOMPARE(s.yonDugmesi()->text(), QStringLiteral("Artan"));
        s.yonDugmesi()->click();
        QCOMPARE(toggles, 1);
        // An unknown key gives a null pointer, so a caller that is not sure of its key has to
        // check.
        QVERIFY(!s.cip(QStringLiteral("yok")));
        // on a narrow row the chips stay on one line, which scrolls sideways
        s.resize(120, 300);
        // The layout after a resize comes with the event loop, hence the wait. A range above 0
        // means the chips no longer fit and can be scrolled.
        QTRY_VERIFY(s.kaydirma()->horizontalScrollBar()->maximum() > 0);
        // Equal middles and a greater x show that the second chip is still beside the first and
        // did not wrap under it.
        QVERIFY(std::abs(s.cip(QStringLiteral("ad_soyad"))->geometry().center().y()
                         - s.cip(QStringLiteral("puan"))->geometry().center().y()) <= 1);
        QVERIFY(s.cip(QStringLiteral("ad_soyad"))->x() > s.cip(QStringLiteral("puan"))->x());
        QVERIFY(s.kaydirma()->height() >= s.cip(QStringLiteral("puan"))->height());
        // With 600 px both chips fit, and the scroll range must shrink back to 0 instead of
        // keeping its narrow value.
        s.resize(600, 300);
        QTRY_COMPARE(s.kaydirma()->horizontalScrollBar()->maximum(), 0);
    }

    // A card that is all band ends with its band; a line under the band
    // lengthens the card below it.
    void allBandCardEndsWithItsBand()
    {
        Kart k;
        k.baslik = QStringLiteral("TYT Genel Deneme 3");
        k.satirlar.append({{{{}, QStringLiteral("24 öğrenci • TYT"), {}}}});
        k.bant = QColor(0xFF99C45B);
        // The first line belongs to the band. As the card has nothing else, its rectangle and the
        // band's must be equal, with no margin left under the band.
        k.bantSatirlari = 1;
        const QRect row(0, 0, 180, 10000);
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(row, k);
        QCOMPARE(g.kart, g.bant);
        // The second line is one more than the band takes, so it falls below it and makes the card
        // longer.
        k.satirlar.append({{{{}, QStringLiteral("2026-11-22"), {}}}});
        const OfisKartDelegate::Geometri h = OfisKartDelegate::geometri(row, k);
        QVERIFY(h.kart.bottom() > h.bant.bottom());
        QVERIFY(h.satirlar.back().top() > h.bant.bottom());
    }

    // A round filled badge: full of its colour at the middle of its edge,
    // the page's white in its corner.
    void roundFilledBadge()
    {
        Kart k;
        k.baslik = QStringLiteral("Ömer Turan");
        k.doluKare = true;
        k.doluDaire = true;
        k.kutuUst = QStringLiteral("2");
        k.rozetRenk = QColor(0xFFFFD700);
        k.rozetIkinci = QColor(0xFFFFC107);
        const int width = 400;
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        const QImage img = kartResmi(k, width, g.kart.bottom() + 20);
        const QColor kenar(img.pixel(g.rozet.left() + 2, g.rozet.center().y()));
        QVERIFY2(kenar.red() > 240 && kenar.green() > 180 && kenar.blue() < 60, qPrintable(kenar.name()));
        // 3 px in from the corner a circle leaves the ground bare. The badge's golds have almost
        // no blue, so a high blue value means the white shows there, which a square badge would
        // cover.
        const QColor kose(img.pixel(g.rozet.left() + 3, g.rozet.top() + 3));
        QVERIFY2(kose.blue() > 150, qPrintable(kose.name()));
    }

    // The podium: second, first, third side by side, the first the
    // tallest, all three standing on one base line; a tap says its row.
    void podiumStandsOnSteps_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 900;
        QTest::newRow("narrow") << 420;
    }
    void podiumStandsOnSteps()
    {
        QFETCH(int, width);
        // Notes each place the builder is called with. The order of the calls is left open; only
        // that 1, 2 and 3 all occur is checked.
        QList<int> places;
        OfisPodyum p({.renk = QColor(0xFFFFD700), .kart = [&](const Json &r, int sira) {
                          places << sira;
                          Kart k;
                          k.baslik = json::stringAt(r, "ad");
                          k.doluKare = true;
                          k.doluDaire = true;
                          k.kutuUst = QString::number(sira);
                          k.rozetRenk = QColor(0xFFFFD700);
                          k.yildiz = 4 - sira;
                          return k;
                      }});
        QVERIFY(!p.isVisibleTo(&p));
        p.resize(width, 400);
        p.setBaslik(QStringLiteral("En İyi 3"));
        const QList<Json> ranking{Json{{"ad", "Bir"}}, Json{{"ad", "İki"}}, Json{{"ad", "Üç"}}};
        // Splits a ranking into the rows for the podium and the others. The podium part goes
        // straight to setRows(), as the two are made to work together.
        const OfisPodyum::Ayrim a = OfisPodyum::ayir(ranking, {}, false);
        p.setRows(a.podyum);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        OfisKartListesi *l = p.liste();
        QCOMPARE(l->model()->rowCount(), 3);
        // The list holds the cards in the order they are seen, second, first, third, while each
        // card is still built with its own place: the middle one carries the 1.
        QCOMPARE(l->kartModeli()->kart(0).baslik, QStringLiteral("İki"));
        QCOMPARE(l->kartModeli()->kart(1).baslik, QStringLiteral("Bir"));
        QCOMPARE(l->kartModeli()->kart(2).baslik, QStringLiteral("Üç"));
        QCOMPARE(l->kartModeli()->kart(1).kutuUst, QStringLiteral("1"));
        QVERIFY(places.contains(1) && places.contains(2) && places.contains(3));
        QRect cards[3];
        for (int i = 0; i < 3; ++i) {
            const QRect cell = l->visualRect(l->model()->index(i, 0));
            // The cell is the space the view gives and the card the part painted in it. The steps
            // lie in the cards, so the cells alone would not show them.
            cards[i] = OfisKartDelegate::geometri(cell, l->kartModeli()->kart(i)).kart;
        }
        // side by side in one row, 2-1-3 left to right
        QVERIFY(cards[0].right() < cards[1].left());
        QVERIFY(cards[1].right() < cards[2].left());
        // Heights of 210, 190 and 175 on one base line put the second card's top 20 px and the
        // third's 35 px under the first's.
        QCOMPARE(cards[1].height(), 210);
        QCOMPARE(cards[0].height(), 190);
        QCOMPARE(cards[2].height(), 175);
        QCOMPARE(cards[0].bottom(), cards[1].bottom());
        QCOMPARE(cards[2].bottom(), cards[1].bottom());
        QVERIFY(cards[1].top() < cards[0].top() && cards[0].top() < cards[2].top());
        QVERIFY(l->height() >= cards[1].bottom());
        QSignalSpy tap(l, &OfisKartListesi::dokunuldu);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cards[2].center());
        QCOMPARE(tap.size(), 1);
        // The third card stands last on the podium and last in the ranking, so its row is 2 either
        // way, counted from 0.
        QCOMPARE(tap.front().front().toInt(), 2);
        // no rows: hidden
        p.setRows({});
        // Taking the rows away hides the whole widget, title included, so an empty ranking leaves
        // no heading behind.
        QVERIFY(!p.isVisible());
    }

    // A filled chip: its colour in full under white text.
    void filledChip()
    {
        Kart k;
        k.baslik = QStringLiteral("Veli Toplantısı");
        k.cip = QStringLiteral("Etkinlik");
        k.cipRenk = QColor(0xFF009688);
        k.cipDolu = true;
        const int width = 500;
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        const QImage img = kartResmi(k, width, g.kart.bottom() + 20);
        // The fill at the chip's rounded start, before the text.
        QCOMPARE(QColor(img.pixel(g.cip.left() + g.cip.height() / 2, g.cip.top() + 2)), k.cipRenk);
        // Looks for bright pixels well inside the chip, away from its rounded ends and its edges,
        // where the white ground would otherwise be found.
        bool beyazYazi = false;
        for (int x = g.cip.left() + 8; x < g.cip.right() - 6 && !beyazYazi; ++x)
            for (int y = g.cip.top() + 4; y < g.cip.bottom() - 4; ++y)
                beyazYazi = beyazYazi || qGray(img.pixel(x, y)) > 230;
        QVERIFY2(beyazYazi, "no white text on the chip");
    }

    // A share bar lies under the lines, across their width, filled to its
    // share (clamped) in its colour and grey beyond.
    void shareBarUnderTheLines_data()
    {
        QTest::addColumn<double>("pay");
        QTest::addColumn<double>("dolu");
        QTest::newRow("three quarters") << 0.75 << 0.75;
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("beyond the whole") << 1.7 << 1.0;
    }
    void shareBarUnderTheLines()
    {
        QFETCH(double, pay);
        QFETCH(double, dolu);
        Kart k;
        k.baslik = QStringLiteral("Eğitim");
        k.satirlar = {{{{{}, QStringLiteral("3 personel"), {}}}}};
        k.pay = pay;
        k.payRenk = QColor(0xFF2E7D32);
        const int width = 600;
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        // A share of 0 still has its bar, drawn as a bare track. Only a share that was never set
        // leaves the bar out.
        QVERIFY(!g.pay.isNull());
        QVERIFY(g.pay.top() > g.satirlar.first().bottom());
        QVERIFY(g.kart.bottom() > g.pay.bottom());
        QCOMPARE(g.pay.left(), g.satirlar.first().left());
        const QImage img = kartResmi(k, width, g.kart.bottom() + 20);
        const int y = g.pay.center().y();
        const auto renkli = [&](int x) { return QColor(img.pixel(x, y)) == k.payRenk; };
        // The place where the colour should give way to grey. With a bar 400 px wide and 0.75 it
        // is 300 px in, and the pixels at 294 and 306 are looked at; the 6 px keep clear of a soft
        // edge.
        const int sinir = g.pay.left() + int(dolu * g.pay.width());
        // An empty bar has nothing filled to its left and a full one no track to its right, so
        // each check is left out where its pixel would lie outside the bar.
        if (dolu > 0)
            QVERIFY(renkli(sinir - 6));
        if (dolu < 1)
            QVERIFY(!renkli(sinir + 6));
        // Resetting the value is different from setting it to 0: the rectangle must be null again.
        k.pay.reset();
        QVERIFY(OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k).pay.isNull());
    }

    // A tick row's title follows its tick: bold in its colour while
    // ticked, regular and grey otherwise (less ink, no colour).
    void tickedTitleBoldInItsColour()
    {
        Kart k;
        k.id = 1;
        k.baslik = QStringLiteral("TYT Deneme Sınavı 3");
        k.secilebilir = true;
        k.secilinceBaslik = QColor(0xFF1565C0);
        const int width = 500;
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        // Unlike kartResmi() this gives the delegate a selection, because the tick is read from
        // there and not from the card. The selection goes by id, so the row and the card both
        // carry id 1.
        const auto ciz = [&](bool tikli) {
            QImage img(width, g.kart.bottom() + 20, QImage::Format_ARGB32);
            img.fill(Qt::white);
            OfisKartModel model([k](const Json &) { return k; });
            model.setRows({satir(1, k.baslik)});
            OfisSecim secim;
            secim.sec(1, tikli);
            OfisKartDelegate d;
            d.setSecim(&secim);
            QStyleOptionViewItem o;
            o.rect = img.rect();
            QPainter p(&img);
            d.paint(&p, o, model.index(0));
            return img;
        };
        // Counts two things in the title: pixels darker than the ground, and pixels whose blue
        // exceeds their red by more than 60. The title's colour has red 21 and blue 192, while a
        // grey has them nearly equal.
        const auto say = [&](const QImage &img) {
            int murekkep = 0, mavi = 0;
            for (int y = g.baslik.top(); y <= g.baslik.bottom(); ++y)
                for (int x = g.baslik.left(); x <= g.baslik.right(); ++x) {
                    const QColor c(img.pixel(x, y));
                    if (c.lightness() < 200)
                        ++murekkep;
                    if (c.blue() > c.red() + 60)
                        ++mavi;
                }
            return std::pair{murekkep, mavi};
        };
        const auto [tikliMurekkep, tikliMavi] = say(ciz(true));
        const auto [bosMurekkep, bosMavi] = say(ciz(false));
        QVERIFY2(tikliMavi > 40, qPrintable(QString::number(tikliMavi)));
        QCOMPARE(bosMavi, 0);
        // Both titles have the same letters and size, so more dark pixels mean heavier strokes,
        // besides the colour.
        QVERIFY2(tikliMurekkep > bosMurekkep, qPrintable(QStringLiteral("%1 %2").arg(tikliMurekkep).arg(bosMurekkep)));
    }

    void chipsWrapOnANarrowCard()
    {
        const Kart k = tamKart(satir(1, QStringLiteral("Kayıt")));
        // Chips on one line share their top edge, so the number of different tops is the number of
        // lines they take.
        const auto satirSayisi = [&](int width) {
            QSet<int> ust;
            for (const QRect &c : OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k).cipler)
                ust.insert(c.top());
            return ust.size();
        };
        QCOMPARE(satirSayisi(1400), 1);
        QVERIFY(satirSayisi(500) >= 2);
    }

    // A pill's text stands in its middle, with or without an icon beside it.
    void pillTextIsCentred_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("short, no icon") << QStringLiteral("Tümü") << false;
        QTest::newRow("long, no icon") << QStringLiteral("Öğretmenler") << false;
        QTest::newRow("with an icon") << QStringLiteral("Veli") << true;
    }
    void pillTextIsCentred()
    {
        QFETCH(QString, text);
        QFETCH(bool, withIcon);
        // The width is measured from the text alone, with the icon or without it, so the case with
        // an icon shows that the measured width leaves room for one.
        const QImage img = pillResmi(text, withIcon ? MaterialIcon::calendarToday : IconGlyph(), 10,
                                     KartCizimi::chipWidth(text, 10), 20);
        // The ink: columns darker than the fill, inside the rounded ends' edge.
        const auto [first, last] = murekkep(img, 2, 4, 170);
        QVERIFY(first > 0);
        // Columns count from 0, so the right gap is the width less one less the last ink column.
        // In a pill of 40 px with ink from 8 to 31 both gaps are 8.
        const int leftGap = first, rightGap = img.width() - 1 - last;
        QVERIFY2(std::abs(leftGap - rightGap) <= 3, qPrintable(QStringLiteral("%1 | %2").arg(leftGap).arg(rightGap)));
    }

    // A pill as wide as its text measures shows the whole text, icon or
    // not: its ink is as wide as in a roomier pill.
    void pillTextIsNotCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("1 sınıf, icon") << QStringLiteral("1 sınıf") << true;
        QTest::newRow("0 sınıf, icon") << QStringLiteral("0 sınıf") << true;
        QTest::newRow("12 öğrenci, icon") << QStringLiteral("12 öğrenci") << true;
        QTest::newRow("Mevcut") << QStringLiteral("Mevcut") << false;
    }
    void pillTextIsNotCut()
    {
        QFETCH(QString, text);
        QFETCH(bool, withIcon);
        // Gives the width of the ink in a pill that is extra px wider than its text needs. If the
        // tight pill shortened the text, its ink would be narrower than in the pill with 40 px to
        // spare.
        const auto genislik = [&](int extra) {
            const QImage img = pillResmi(text, withIcon ? MaterialIcon::school : IconGlyph(), 11,
                                         KartCizimi::chipWidth(text, 11) + extra, 22);
            // No columns are skipped at the sides, since cut letters would end there, but five
            // rows are skipped at top and bottom.
            const auto [first, last] = murekkep(img, 0, 5, 150);
            return last - first;
        };
        QCOMPARE(genislik(0), genislik(40));
    }

    // A card's line drawn from its kept layout is the line drawText draws,
    // pixel for pixel, the first time and again: aligned every way, cut at
    // the rectangle's edge, with an emoji, spaces at its ends, and the
    // flags it leaves to drawText.
    void keptLineDrawsAsDrawText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("weight");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QRect genis(7, 3, 180, 22);
        // Too small for most of the texts given to it, so the cut at the edge is compared as well
        // as the placing. The offsets from 0 in both rectangles would reveal a line drawn without
        // its rectangle's origin.
        const QRect dar(5, 2, 40, 11);
        const int solOrta = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("left, middle") << QStringLiteral("Gökçe Yıldırım") << solOrta << genis << 500 << Qt::LeftToRight;
        QTest::newRow("centred") << QStringLiteral("9-A Şubesi") << int(Qt::AlignCenter) << genis << 700 << Qt::LeftToRight;
        QTest::newRow("right, middle") << QStringLiteral("₺1.250,00") << int(Qt::AlignRight | Qt::AlignVCenter) << genis << 600 << Qt::LeftToRight;
        QTest::newRow("top right") << QStringLiteral("12 öğrenci") << int(Qt::AlignRight | Qt::AlignTop) << genis << 400 << Qt::LeftToRight;
        QTest::newRow("bottom, centred") << QStringLiteral("Ödev") << int(Qt::AlignHCenter | Qt::AlignBottom) << genis << 400 << Qt::LeftToRight;
        QTest::newRow("cut at the edge") << QStringLiteral("Çok uzun bir açıklama satırı") << solOrta << dar << 400 << Qt::LeftToRight;
        QTest::newRow("centred, wider than its room") << QStringLiteral("Matematik Öğretmeni") << int(Qt::AlignCenter) << dar << 600 << Qt::LeftToRight;
        QTest::newRow("emoji") << QStringLiteral("🧑‍🏫 Ahmet Öğretmen") << solOrta << genis << 400 << Qt::LeftToRight;
        // These two are drawn in the font naming the colour emoji font.
        QTest::newRow("a place's emoji") << QStringLiteral("📍 Spor salonu") << solOrta << genis << 500 << Qt::LeftToRight;
        QTest::newRow("a joined emoji, centred, cut") << QStringLiteral("👨‍🏫 Ahmet Öğretmen") << int(Qt::AlignCenter) << dar
                                                    << 400 << Qt::LeftToRight;
        QTest::newRow("spaces at its ends") << QStringLiteral("  Ara  ") << int(Qt::AlignRight | Qt::AlignVCenter) << genis << 400 << Qt::LeftToRight;
        QTest::newRow("right to left") << QStringLiteral("مرحبا 12") << solOrta << genis << 400 << Qt::LeftToRight;
        // A view's painter takes its direction from the text.
        QTest::newRow("direction from the text") << QStringLiteral("Kimya • 10 • pdf") << solOrta << genis << 500
                                                 << Qt::LayoutDirectionAuto;
        QTest::newRow("direction from the text, centred") << QStringLiteral("12 öğrenci") << int(Qt::AlignCenter) << dar << 400
                                                          << Qt::LayoutDirectionAuto;
        QTest::newRow("direction from a right to left text") << QStringLiteral("مرحبا 12") << int(Qt::AlignRight | Qt::AlignVCenter)
                                                             << genis << 400 << Qt::LayoutDirectionAuto;
        // A line break and word wrap need more than one line, which a kept single line cannot
        // give. These calls must come out the same because they are passed on.
        QTest::newRow("a line break, to drawText") << QStringLiteral("İki\nsatır") << solOrta << QRect(0, 0, 120, 40) << 400 << Qt::LeftToRight;
        QTest::newRow("word wrap, to drawText") << QStringLiteral("Sarılan uzun bir satır") << int(Qt::AlignLeft | Qt::TextWordWrap)
                                                << QRect(0, 0, 60, 40) << 400 << Qt::LeftToRight;
    }
    void keptLineDrawsAsDrawText()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QRect, rect);
        QFETCH(int, weight);
        QFETCH(Qt::LayoutDirection, direction);
        // Paints the text in one of two ways with everything else the same: font, pen, direction
        // and ground. The pen and the direction are set on the painter, so the kept layout has to
        // take them from there.
        const auto resim = [&](bool kayitli) {
            QImage img(QSize(200, 44), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setLayoutDirection(direction);
            p.setFont(KartCizimi::font(13, weight));
            p.setPen(QColor(0xFF37474F));
            if (kayitli)
                MetinOlcusu::ciz(p, rect, flags, text);
            else
                p.drawText(rect, flags, text);
            return img;
        };
        // What drawText gives is the measure. There is no tolerance, as the two ways are meant to
        // be interchangeable in a card.
        const QImage beklenen = resim(false);
        QVERIFY(beklenen != QImage(beklenen.size(), beklenen.format()));
        // Twice, because the first call may have to make the layout while the second can find it
        // kept. Both ways through the code must give the same pixels.
        QCOMPARE(resim(true), beklenen);
        QCOMPARE(resim(true), beklenen);
    }

    // An avatar's text, short or long, is drawn inside its circle.
    void avatarTextFitsTheCircle_data()
    {
        QTest::addColumn<QString>("bas");
        QTest::newRow("one letter") << "A";
        QTest::newRow("blood group") << "AB Rh+";
    }
    void avatarTextFitsTheCircle()
    {
        QFETCH(QString, bas);
        QImage img(QSize(48, 48), QImage::Format_ARGB32);
        // Transparent ground, so that a white pixel can only be ink. On a white ground the corners
        // outside the circle would count as text.
        img.fill(Qt::transparent);
        QPainter p(&img);
        KartCizimi::avatar(p, img.rect(), {{}, 0, QColor(0xFFFF9800), Qt::white, 16, bas, {}});
        p.end();
        // White ink: its first and last columns, within the circle's row through the middle.
        int first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x) {
            for (int y = 0; y < img.height(); ++y) {
                const QColor c = img.pixelColor(x, y);
                // The circle's orange has no blue at all, so a high blue value on an opaque pixel
                // marks the white letters.
                if (c.alpha() > 200 && c.blue() > 200) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        QVERIFY(first > 0);
        // At least 3 px must stay free on each side: in 48 px the ink has to lie between columns 3
        // and 44. The blood group fits only if its text is made smaller or narrower than the
        // single letter's size would have it.
        QVERIFY2(first >= 3 && last <= img.width() - 4, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }

    // Where painted, each part answers a click with what it asks for.
    void hitAreas_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void hitAreas()
    {
        QFETCH(int, width);
        // The same builder as in the layout tests, so the rectangles worked out there are the ones
        // clicked here.
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(3));
        // The list is put in a window of its own so that the menu's place can be compared with the
        // window's edges.
        QWidget window;
        window.resize(width, 700);
        OfisKartListesi list(&model, &window);
        list.setGeometry(0, 0, width, 700);
        OfisSecim secim;
        list.setSecim(&secim);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy eylem(&list, &OfisKartListesi::eylemIstendi);
        QSignalSpy dokunus(&list, &OfisKartListesi::dokunuldu);
        QSignalSpy tik(&list, &OfisKartListesi::secimDegisti);

        // The second row is used because its place is 1 and its id 2. A signal that carried the
        // id, or a selection that took the place, would be noticed; with the first row a 0 could
        // also pass by default.
        const QModelIndex ikinci = model.index(1);
        QTRY_VERIFY(list.visualRect(ikinci).height() > 100);
        // Worked out anew at each call, since a click can open the card and change both its
        // rectangle and its layout. A geometry kept from before would point at the wrong pixels.
        const auto g = [&] { return OfisKartDelegate::geometri(list.visualRect(ikinci), model.kart(1), model.acik(1)); };
        // Item views receive the mouse on their viewport, so the clicks go there and not to the
        // list itself.
        const auto tikla = [&](const QPoint &at) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at); };

        // Each foot button runs its own action.
        const QStringList ayaklar{QStringLiteral("sonuclar"), QStringLiteral("duzenle"), QStringLiteral("analiz")};
        for (int i = 0; i < 3; ++i) {
            tikla(g().altDugmeler[i].center());
            QCOMPARE(eylem.count(), i + 1);
            QCOMPARE(eylem.last()[0].toInt(), 1);
            QCOMPARE(eylem.last()[1].toString(), ayaklar[i]);
        }
        // The tick box ticks that row, twice unticks it.
        tikla(g().secim.center());
        QCOMPARE(secim.secilenler(), QList<qint64>{2});
        // The list says that its selection changed, apart from the selection's own signal, and
        // says neither an action nor a tap for it.
        QCOMPARE(tik.count(), 1);
        tikla(g().secim.center());
        QCOMPARE(secim.sayi(), 0);
        // The "⋮" button opens the menu of three entries inside the window;
        // an entry asks for its action.
        tikla(g().dugme.center());
        // The menu is found by its object name, which is therefore part of what the tests rely on.
        auto *menu = list.findChild<QMenu *>(QStringLiteral("kartMenusu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().back()->text(), QStringLiteral("Sil"));
        const QRect pencere(window.mapToGlobal(QPoint(0, 0)), window.size());
        QVERIFY2(pencere.contains(menu->geometry()), "the card menu opened outside the window");
        // Triggering the entry stands for choosing it. The second entry is taken, as its key
        // differs from that of the first and the last.
        menu->actions()[1]->trigger();
        QCOMPARE(eylem.last()[1].toString(), QStringLiteral("kopyala"));
        menu->close();
        // The card's body is a tap, which opens its lines.
        QCOMPARE(dokunus.count(), 0);
        const int kapaliH = list.visualRect(ikinci).height();
        tikla(g().baslik.center());
        QCOMPARE(dokunus.count(), 1);
        QVERIFY(model.acik(1));
        // The row's height follows in a later turn of the event loop, so it is waited for, while
        // the model's open state is there at once.
        QTRY_VERIFY(list.visualRect(ikinci).height() > kapaliH);
        // The Delete key asks for the current row's delete action.
        const int once = int(eylem.count());
        // The clicks before have made the second row current, so the key acts on row 1. The key
        // needs the focus, which the menu may have held.
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(eylem.count(), once + 1);
        QCOMPARE(eylem.last()[0].toInt(), 1);
        QCOMPARE(eylem.last()[1].toString(), QStringLiteral("sil"));
    }

    // A banded card: the badge, title, first line and menu on a gradient
    // band across its top, the rest under it; painted where laid out, and
    // its foot buttons and menu answer clicks where painted.
    void bandedCard_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void bandedCard()
    {
        QFETCH(int, width);
        // A builder used twice: directly for the layout checks and by the model for the painted
        // list, so both look at the same card.
        const auto bantli = [](const Json &r) {
            Kart k;
            k.id = satirId(r);
            k.bant = QColor(0xFF2E7D32);
            k.bantIkinci = QColor(0xFF4CAF50);
            // One line goes into the band and the second line under it, together with the chips
            // and the buttons. The checks below sort the parts by this number.
            k.bantSatirlari = 1;
            k.rozet = MaterialIcon::class_;
            k.plaka = true;
            k.baslik = json::stringAt(r, "baslik");
            k.satirlar = {{{{{}, QStringLiteral("Seviye: 11"), {}}}}, {{{MaterialIcon::person, QStringLiteral("Öğretmen"), {}}}}};
            k.cipler = {{MaterialIcon::school, QStringLiteral("3 öğrenci"), {}}};
            k.altDugmeler = {{QStringLiteral("Sınıflar"), {}, {}, QStringLiteral("siniflar")},
                             {QStringLiteral("Öğrenciler"), {}, {}, QStringLiteral("ogrenciler")}};
            k.menu = {{QStringLiteral("Düzenle"), {}, {}, QStringLiteral("duzenle")},
                      {QStringLiteral("Sil"), {}, {}, QStringLiteral("sil")}};
            return k;
        };
        const Kart k = bantli(satir(1, QStringLiteral("Sayısal")));
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, width, 10000), k);
        QVERIFY(!g.bant.isEmpty());
        QCOMPARE(g.bant.top(), g.kart.top());
        QCOMPARE(g.bant.width(), g.kart.width());
        // The menu button belongs to the band too, though it stands at the card's far end, so the
        // band must run the whole width.
        for (const QRect &r : {g.rozet, g.baslik, g.satirlar[0], g.dugme})
            QVERIFY2(g.bant.contains(r), "a part of the band lies outside it");
        for (const QRect &r : QList<QRect>{g.satirlar[1]} + g.cipler + g.altDugmeler) {
            QVERIFY2(r.top() > g.bant.bottom(), "a part under the band lies in it");
            QVERIFY(g.kart.contains(r));
        }
        // The lines under the band take the card's width from its inner edge.
        QVERIFY(g.satirlar[1].left() < g.baslik.left());

        OfisKartModel model(bantli);
        model.setRows(satirlar(2));
        QWidget window;
        window.resize(width, 600);
        OfisKartListesi list(&model, &window);
        list.setGeometry(0, 0, width, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QModelIndex ilk = model.index(0);
        QTRY_VERIFY(list.visualRect(ilk).height() > 100);
        const auto yer = [&] { return OfisKartDelegate::geometri(list.visualRect(ilk), model.kart(0)); };
        // The band is painted in its gradient; under it the card's own colour.
        const QImage resim = list.viewport()->grab().toImage();
        // One geometry is enough for the sampling and the clicks, as this card has no lines to
        // open and its layout does not change between them.
        const OfisKartDelegate::Geometri p = yer();
        // Taken close to the band's left edge and bottom, where no badge or text is drawn, and
        // just inside it so that the edge itself does not matter.
        const QColor bantta = resim.pixelColor(p.bant.left() + 4, p.bant.bottom() - 2);
        // The gradient's green goes from 125 to 175. Staying within 30 of 125 means the sample
        // lies near the first colour, so the gradient must start on this side.
        QVERIFY2(std::abs(bantta.green() - 0x7D) < 30 && bantta.red() < 90,
                 qPrintable(bantta.name()));
        const QColor altta = resim.pixelColor(p.bant.center().x(), p.bant.bottom() + 4);
        // Must be equal, not merely close: 4 px under the band the card's plain colour is back,
        // with nothing of the band running over.
        QCOMPARE(altta.rgb(), AppTheme::cardColor().rgb());

        QSignalSpy eylem(&list, &OfisKartListesi::eylemIstendi);
        const auto tikla = [&](const QPoint &at) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at); };
        tikla(p.altDugmeler[0].center());
        tikla(p.altDugmeler[1].center());
        QCOMPARE(eylem.count(), 2);
        QCOMPARE(eylem[0][1].toString(), QStringLiteral("siniflar"));
        QCOMPARE(eylem[1][1].toString(), QStringLiteral("ogrenciler"));
        tikla(p.dugme.center());
        auto *menu = list.findChild<QMenu *>(QStringLiteral("kartMenusu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        menu->close();
    }

    void menuStaysInsideTheWindow()
    {
        // The "⋮" of a card at the window's right edge (the homework card's
        // menu once opened past it).
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(2));
        QWidget window;
        window.resize(500, 400);
        OfisKartListesi list(&model, &window);
        list.setGeometry(0, 0, 500, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect pencere(window.mapToGlobal(QPoint(0, 0)), window.size());
        // All four corners of the window are tried as the point to open at. At the right and
        // bottom ones a menu placed with its corner on the point would stick out, so it has to be
        // moved in.
        for (const QPoint &at : {pencere.topRight(), pencere.bottomRight(), pencere.bottomLeft(), pencere.topLeft()}) {
            QMenu *menu = list.menuAc(0, at);
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QVERIFY2(pencere.contains(menu->geometry()), "the card menu opened outside the window");
            // Closed before the next round, so the visible menu that is waited for is the one just
            // opened.
            menu->close();
        }
    }

    void gridTilesInColumns()
    {
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(6));
        OfisKartListesi list(&model);
        // 400 is the least width of a tile. 1320 px hold three of them, and the tiles share what
        // is left over.
        list.setIzgara(400);
        list.resize(1320, 900);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTRY_VERIFY(list.visualRect(model.index(3)).isValid());
        // Further batches of the layout may still move tiles, so the test lets them run before it
        // compares places.
        QTest::qWait(100);
        const QRect a = list.visualRect(model.index(0));
        const QRect b = list.visualRect(model.index(1));
        const QRect c = list.visualRect(model.index(2));
        const QRect d = list.visualRect(model.index(3));
        // Three columns of 400 px or more in 1320 px; the fourth tile below.
        QCOMPARE(a.top(), b.top());
        QCOMPARE(b.top(), c.top());
        QVERIFY(a.width() >= 400);
        QVERIFY(b.left() >= a.right());
        QVERIFY(d.top() > a.top());
        QCOMPARE(d.left(), a.left());
    }

    // Photo tiles in a fixed number of columns: square, 10 px apart, laid
    // out in full for a column that scrolls around them; the badge and the
    // button sit in the top corners, the button runs its action and the rest
    // of the tile is a tap.
    void photoTilesInFixedColumns_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
    }
    void photoTilesInFixedColumns()
    {
        QFETCH(int, sutun);
        OfisKartModel model([](const Json &r) {
            Kart k;
            k.id = json::intAt(r, "id");
            k.resim = QStringLiteral("http://127.0.0.1:1/yok-%1.png").arg(k.id);
            k.isaret = QStringLiteral("Galeri");
            k.isaretRenk = QColor(0xB0AB9C);
            k.dugme = MaterialIcon::close;
            k.dugmeRenk = QColor(0xE53935);
            k.dugmeEylemi = QStringLiteral("sil");
            return k;
        });
        model.setRows(satirlar(7));
        QWidget window;
        window.resize(900, 700);
        OfisKartListesi list(&model, &window);
        // With a least width of 1 px nearly any number of columns would fit, so the limit set on
        // the next line alone decides how many there are.
        list.setIzgara(1);
        list.setIzgaraEnFazla(sutun);
        // Makes the list ask for the height of all its tiles instead of scrolling inside. Its size
        // hint is checked below for that.
        list.setIcerigeUyar(true);
        list.setGeometry(0, 0, 900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tile at place sutun is the first of the second row, so once it has a rectangle the
        // first row is laid out as well.
        QTRY_VERIFY(list.visualRect(model.index(sutun)).isValid());
        QTest::qWait(50);
        const QRect a = list.visualRect(model.index(0));
        const QRect b = list.visualRect(model.index(1));
        const QRect alt = list.visualRect(model.index(sutun));
        QCOMPARE(a.top(), b.top());
        QCOMPARE(alt.left(), a.left());
        QVERIFY(alt.top() > a.top());
        const auto g = OfisKartDelegate::geometri(a, model.kart(0));
        const auto g2 = OfisKartDelegate::geometri(b, model.kart(1));
        QCOMPARE(g.kart.width(), g.kart.height());
        // QRect::right() is the last column inside the rectangle, so 1 is taken off to get the
        // free pixels between two cards.
        QCOMPARE(g2.kart.left() - g.kart.right() - 1, 10);
        QVERIFY(g.isaret.left() - g.kart.left() < 12 && g.isaret.top() - g.kart.top() < 12);
        QVERIFY(g.kart.right() - g.dugme.right() < 12 && g.dugme.top() - g.kart.top() < 12);
        // As tall as its rows of tiles: three or two of them.
        const int siralar = (7 + sutun - 1) / sutun;
        // Seven tiles make three rows in 3 columns, as (7 + 2) / 3 = 3, and two rows in 4, as (7 +
        // 3) / 4 = 2 in whole numbers. The frame is added on both sides.
        QCOMPARE(list.sizeHint().height(), siralar * a.height() + 2 * list.frameWidth());
        QSignalSpy eylem(&list, &OfisKartListesi::eylemIstendi);
        QSignalSpy dokunus(&list, &OfisKartListesi::dokunuldu);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, g.dugme.center());
        QCOMPARE(eylem.count(), 1);
        QCOMPARE(eylem.last()[1].toString(), QStringLiteral("sil"));
        // The middle of the picture is a tap and must not run the button's action again, so the
        // action's count has to stay at 1.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, g.kart.center());
        QCOMPARE(dokunus.count(), 1);
        QCOMPARE(eylem.count(), 1);
    }

    void swipeBandAndDeleteAction()
    {
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(2));
        OfisKartListesi list(&model);
        // Swiping to delete is off unless asked for, so it is switched on before the list is
        // shown.
        list.setKaydirarakSilme(true);
        list.resize(900, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy eylem(&list, &OfisKartListesi::eylemIstendi);
        const QRect r = list.visualRect(model.index(0));
        const QPoint from(r.right() - 20, r.center().y());
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
        // Moves left in steps of 40 px, from 20 to 580, as a drag arrives in many small moves. One
        // jump might not be taken for a swipe.
        for (int dx = 20; dx <= 600; dx += 40) {
            // The event is made by hand so that it says the left button is held during the move.
            // No button caused it, which is why the first of the two is NoButton.
            QMouseEvent move(QEvent::MouseMove, QPointF(from - QPoint(dx, 0)), list.viewport()->mapToGlobal(QPointF(from - QPoint(dx, 0))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &move);
        }
        // Mid-swipe the card is drawn to the left over the red band.
        const QImage shot = list.viewport()->grab().toImage();
        // A point 80 px in from the right edge was covered by the card before the swipe, so red
        // there means the card has moved off it.
        const QColor band = shot.pixelColor(r.right() - 80, r.center().y());
        QVERIFY2(band.red() > 200 && band.green() < 100, "no red band behind the swiped card");
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, from - QPoint(600, 0));
        // The request goes out once, on release past the full distance, and not for each move on
        // the way. It carries the card's silEylemi.
        QCOMPARE(eylem.count(), 1);
        QCOMPARE(eylem.last()[1].toString(), QStringLiteral("sil"));
    }

    void cardImagesReuseTheirMemory()
    {
        // Cards painted again at another width, and by a new list, take the
        // memory of the cards let go instead of new.
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(40));
        {
            // The first list lives in its own block: its end lets the card images go, so that the
            // next list has something to take.
            OfisKartListesi list(&model);
            list.resize(1400, 900);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            // repaint() paints at once, so cards are drawn at 1400 px before the width changes.
            // After the resize they are drawn again, as an image made for one width does not fit
            // the other.
            list.viewport()->repaint();
            list.resize(1300, 900);
            QCoreApplication::processEvents();
            list.viewport()->repaint();
        }
        // A snapshot of the counters while no list is left. The free memory must be above 0 and no
        // more than 8 MiB, or 8388608 bytes, so it does not grow without end.
        const KartCizimi::KartGoruntuHavuzu once = KartCizimi::kartGoruntuHavuzu();
        QVERIFY(once.bosBayt > 0);
        QVERIFY(once.bosBayt <= 8 * 1024 * 1024);
        OfisKartListesi list(&model);
        // The same size as the first list had at the end, so its cards need images as large as
        // those that were let go.
        list.resize(1300, 900);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.viewport()->repaint();
        const KartCizimi::KartGoruntuHavuzu sonra = KartCizimi::kartGoruntuHavuzu();
        // The reused count has to rise and the count of new images must stay the same: every image
        // of the second list came from memory already there.
        QVERIFY(sonra.yeniden > once.yeniden);
        QCOMPARE(sonra.yeni, once.yeni);
    }

    // A tall kept piece is copied as it is, and without waiting for the
    // global thread pool (here held busy by other work).
    void tallPieceCopiedOnThisThread()
    {
        // Large enough to be a case where the copying could be split over threads. Each pixel gets
        // a colour from its place, so a shifted or missing strip cannot go unnoticed.
        QImage piece(1200, 400, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x)
                piece.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256, (x * y) % 256));
        const QPixmap pixmap = QPixmap::fromImage(piece);
        // The canvas is 40 px larger each way, so the piece drawn at (7, 13) fits whole and the
        // white around it shows whether anything was painted outside.
        const auto canvas = [] {
            QImage c(1240, 440, QImage::Format_ARGB32_Premultiplied);
            c.fill(Qt::white);
            return c;
        };
        // A scrolled list paints through a clip of several rectangles.
        const QRegion clip = QRegion(0, 0, 1240, 200) + QRegion(0, 260, 600, 180);
        QImage expected = canvas();
        {
            // The plain drawImage call gives the picture to match. The painter's block ends before
            // the image is compared, so the painting is finished by then.
            QPainter g(&expected);
            g.setClipRegion(clip);
            g.drawImage(QPoint(7, 13), piece);
        }

        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore gate;
        const int held = pool->maxThreadCount();
        // As many waiting tasks as the pool has threads, so none is left over. Each gives up after
        // 3000 ms, so a copy that waited for the pool would take about that long instead of
        // blocking for good.
        for (int i = 0; i < held; ++i)
            pool->start([&gate] { gate.tryAcquire(1, 3000); });
        QImage fromImage = canvas();
        QImage fromPixmap = canvas();
        QElapsedTimer clock;
        clock.start();
        {
            // The two ways of handing over the piece, as an image and as a pixmap, are both tried
            // while the pool is held.
            QPainter g(&fromImage);
            g.setClipRegion(clip);
            KartCizimi::yapistir(g, QPoint(7, 13), piece);
        }
        {
            QPainter g(&fromPixmap);
            g.setClipRegion(clip);
            KartCizimi::yapistir(g, QPoint(7, 13), pixmap);
        }
        const qint64 took = clock.elapsed();
        // Lets the tasks go and then waits for them to end. The wait is needed because they use
        // gate, which lives on this function's stack.
        gate.release(held);
        pool->waitForDone();
        // One second lies well above the time a copy takes and well below the three seconds the
        // held tasks would cost.
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QCOMPARE(fromImage, expected);
        QCOMPARE(fromPixmap, expected);
    }

    // Rows under header rows by their group, groups in the order they first
    // come; a folded group shows only its header, and stays folded across a
    // reload; each shown row maps to its own reply row.
    void groupHeaders_data()
    {
        QTest::addColumn<QStringList>("gruplar"); // each row's group, in order
        QTest::addColumn<QStringList>("katlanan");
        QTest::addColumn<QStringList>("gorunen"); // "#key(count)" for a header, else the row's id
        QTest::newRow("runs") << QStringList{"a", "a", "b"} << QStringList{}
                              << QStringList{"#a(2)", "1", "2", "#b(1)", "3"};
        // Unlike the case above, the rows of one group are apart here. They are brought together
        // under one header, b before a because b comes first, and keep their own order inside the
        // group.
        QTest::newRow("mixed order keeps first-come groups")
            << QStringList{"b", "a", "b", "a"} << QStringList{} << QStringList{"#b(2)", "1", "3", "#a(2)", "2", "4"};
        QTest::newRow("one folded") << QStringList{"a", "b", "a"} << QStringList{"a"}
                                    << QStringList{"#a(2)", "#b(1)", "2"};
        // Folded headers still give the number of their rows, so the reader sees what is hidden.
        QTest::newRow("all folded") << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"#a(1)", "#b(1)"};
        QTest::newRow("no rows") << QStringList{} << QStringList{} << QStringList{};
    }
    void groupHeaders()
    {
        QFETCH(QStringList, gruplar);
        QFETCH(QStringList, katlanan);
        QFETCH(QStringList, gorunen);
        QList<Json> rows;
        for (int i = 0; i < gruplar.size(); ++i)
            rows.append(Json{{"id", i + 1}, {"baslik", "Kayıt"}, {"grup", gruplar[i].toStdString()}});
        OfisKartModel model(&tamKart);
        // The key is what the model groups and remembers folds by, and the title is what it shows.
        // They differ in case here, so a mix-up of the two would fail.
        model.setGrup([](const Json &r) {
            const QString g = json::stringAt(r, "grup");
            return Grup{g, g.toUpper()};
        });
        model.setRows(rows);
        // Puts what the model shows into one list of texts. A header is itself a card, with the
        // group's title and with the count in its right-hand text; an ordinary row is named by its
        // id.
        const auto goruneni = [&] {
            QStringList out;
            for (int i = 0; i < model.rowCount(); ++i)
                out.append(model.grupMu(i) ? QStringLiteral("#%1(%2)").arg(model.kart(i).baslik.toLower(), model.kart(i).sagMetin)
                                           : QString::number(json::intAt(model.row(i), "id")));
            return out;
        };
        // Folds each group by finding its header. Folding takes rows away, so rowCount() is read
        // again at each step, and a header found later is searched for from the top.
        for (const QString &g : katlanan) {
            for (int i = 0; i < model.rowCount(); ++i) {
                if (model.grupMu(i) && model.kart(i).baslik == g.toUpper())
                    model.grupAcKapa(i);
            }
        }
        QCOMPARE(goruneni(), gorunen);
        // A reload of the same rows (a new list) keeps the folds.
        model.setRows(QList<Json>(rows.begin(), rows.end()));
        // The folds are kept by the group's key, not by place, so the list looks the same after
        // new rows with the same groups arrive.
        QCOMPARE(goruneni(), gorunen);
        for (const QString &g : katlanan)
            QVERIFY(model.grupKapali(g));
    }

    // A group may say a count of its own in place of its rows' (a group
    // whose one row says it is empty).
    void groupHeaderSaysItsOwnCount()
    {
        OfisKartModel model(&tamKart);
        model.setGrup([](const Json &r) {
            const QString g = json::stringAt(r, "grup");
            // The last value is the word said after the count. Only the empty group sets a count
            // of its own; the other leaves it out and gets the number of its rows.
            Grup out{g, g, false, QStringLiteral("pozisyon")};
            if (g == u"bos")
                out.sayi = 0;
            return out;
        });
        model.setRows({Json{{"id", 1}, {"baslik", "Müdür"}, {"grup", "dolu"}},
                       Json{{"id", 2}, {"baslik", "Yardımcı"}, {"grup", "dolu"}},
                       Json{{"id", 0}, {"baslik", "Henüz yok"}, {"grup", "bos"}}});
        // Three rows and two headers. The headers stand at 0 and 3, which are the places read
        // below; the second group has one row but must say 0.
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.kart(0).sagMetin, QStringLiteral("2 pozisyon"));
        QCOMPARE(model.kart(3).sagMetin, QStringLiteral("0 pozisyon"));
    }

    // A click on a header folds and unfolds it; a card's action after a header
    // names the card's own row.
    void groupHeaderClicksAndActions()
    {
        OfisKartModel model(&tamKart);
        model.setGrup([](const Json &r) { return Grup{json::stringAt(r, "sinif"), json::stringAt(r, "sinif")}; });
        // Shown as header 9-A, Ali, Can, header 10-B, Ece, so Ece is at place 4 although she is
        // the third row of the reply.
        model.setRows({Json{{"id", 1}, {"baslik", "Ali"}, {"sinif", "9-A"}}, Json{{"id", 2}, {"baslik", "Can"}, {"sinif", "9-A"}},
                       Json{{"id", 3}, {"baslik", "Ece"}, {"sinif", "10-B"}}});
        OfisKartListesi list(&model);
        list.resize(900, 900);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy eylem(&list, &OfisKartListesi::eylemIstendi);
        QSignalSpy dokunus(&list, &OfisKartListesi::dokunuldu);
        QCOMPARE(model.rowCount(), 5);
        // The header is a short row, not a card.
        QTRY_VERIFY(list.visualRect(model.index(4)).height() > 0);
        QVERIFY(list.visualRect(model.index(0)).height() < 50);
        // Ece's foot button, under the second header.
        const QRect ece = list.visualRect(model.index(4));
        const auto g = OfisKartDelegate::geometri(ece, model.kart(4), model.acik(4));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, g.altDugmeler.front().center());
        QCOMPARE(eylem.count(), 1);
        // The signal carries the place in the list, headers included. model.row() turns it into
        // the reply's row, and a caller has to go through it instead of using the place on its own
        // list.
        QCOMPARE(json::intAt(model.row(eylem.last()[0].toInt()), "id"), 3);
        // Delete on a header asks for nothing.
        list.setCurrentIndex(model.index(0));
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(eylem.count(), 1);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(model.index(0)).center());
        // Folding 9-A hides Ali and Can, which leaves two headers and Ece.
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.grupKapali(QStringLiteral("9-A")));
        // A click on a header folds and is not passed on as a tap, so a page need not sort headers
        // out of its taps.
        QCOMPARE(dokunus.count(), 0);
        // Ece has moved from place 4 to place 2, and the way from place to row must have moved
        // with her.
        QCOMPARE(json::intAt(model.row(2), "id"), 3);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(model.index(0)).center());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(json::intAt(model.row(1), "id"), 1);
    }

    // A strip lays out tiles of the given width side by side, as tall as the
    // tallest; a list as tall as its cards asks for their height.
    void stripAndFittedList()
    {
        OfisKartModel model(&tamKart);
        model.setRows(satirlar(6));
        QWidget window;
        window.resize(900, 700);
        OfisKartListesi serit(&model, &window);
        serit.setSerit(220);
        // The height comes from the strip's own size hint, so the tile width has to be set before
        // this line.
        serit.setGeometry(0, 0, 900, serit.sizeHint().height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(serit.visualRect(model.index(1)).isValid());
        const QRect a = serit.visualRect(model.index(0));
        const QRect b = serit.visualRect(model.index(1));
        QCOMPARE(a.width(), 220);
        QCOMPARE(b.top(), a.top());
        QVERIFY(b.left() >= a.right());
        QVERIFY(serit.sizeHint().height() >= a.height());
        // Six tiles of 220 px need 1320 px and the window has 900, so the strip must be scrollable
        // sideways.
        QVERIFY(serit.horizontalScrollBar()->maximum() > 0);

        OfisKartModel ikinci(&tamKart);
        ikinci.setRows(satirlar(2));
        OfisKartListesi uyan(&ikinci, &window);
        uyan.setIcerigeUyar(true);
        uyan.setGeometry(0, 0, 900, 100);
        const int iki = uyan.sizeHint().height();
        // The height asked for is that of both cards and the frame twice. The actual height of 100
        // px set above must not enter into it.
        QCOMPARE(iki, uyan.sizeHintForRow(0) + uyan.sizeHintForRow(1) + 2 * uyan.frameWidth());
        ikinci.setRows(satirlar(3));
        // A third row must be seen by the size hint without any call to the list itself.
        QVERIFY(uyan.sizeHint().height() > iki);
    }

    // A column as tall as its cards over a long list says a height at once
    // from the cards measured first and its exact height a few turns of the
    // event loop later; a row more is measured again.
    void fittedColumnMeasuresInSlices()
    {
        // Short cards first, taller ones after: the first guess is low.
        OfisKartModel model([](const Json &r) {
            Kart k;
            k.id = json::intAt(r, "id");
            k.baslik = json::stringAt(r, "ad");
            // The first 40 cards have no lines and the other 3960 have three each, so a height
            // guessed from the top of the list comes out lower than the true one.
            const int satirSayisi = k.id <= 40 ? 0 : 3;
            for (int i = 0; i < satirSayisi; ++i)
                k.satirlar.append({{{{}, QStringLiteral("Satır %1").arg(i), {}}}});
            return k;
        });
        model.setRows(satirlar(4000));
        QWidget window;
        window.resize(900, 700);
        OfisKartListesi liste(&model, &window);
        liste.setIcerigeUyar(true);
        liste.setGeometry(0, 0, 900, 100);
        const int ilk = liste.sizeHint().height();
        // Adds up every row's height and the frame, which is the exact answer the list should
        // reach in the end. It reads the model afresh, so it also serves after a row is added.
        const auto tam = [&liste, &model] {
            int h = 2 * liste.frameWidth();
            for (int i = 0; i < model.rowCount(); ++i)
                h += liste.sizeHintForRow(i);
            return h;
        };
        const int kesin = tam();
        QVERIFY2(ilk < kesin, qPrintable(QStringLiteral("%1 >= %2").arg(ilk).arg(kesin)));
        // The first value is a guess for the whole column and not just the sum of the cards
        // measured so far: it must reach at least half of 4000 times the first card's height.
        QVERIFY(ilk > 4000 * liste.sizeHintForRow(0) / 2);
        // Runs the event loop until the remaining cards are measured and the hint is exact.
        QTRY_COMPARE(liste.sizeHint().height(), kesin);
        model.setRows(satirlar(4001));
        QTRY_COMPARE(liste.sizeHint().height(), tam());
        // Besides matching the new sum, the hint must have grown, so an old value left standing
        // would be caught.
        QVERIFY(liste.sizeHint().height() > kesin);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void screenshots()
    {
        QFETCH(int, width);
        OfisKartModel model([](const Json &r) {
            Kart k = tamKart(r);
            // The second card loses its ground and title colours and gets a positive value, so
            // that one picture shows both kinds of card.
            if (json::intAt(r, "id") == 2) {
                k.deger = QStringLiteral("+₺250");
                k.degerRenk = QColor(0xFF43A047);
                k.zemin = QColor();
                k.baslikRenk = QColor();
            }
            return k;
        });
        model.setRows(satirlar(4));
        OfisSecim secim;
        // The first card is shown ticked and the third one opened, the states a still picture
        // would otherwise miss.
        secim.sec(1, true);
        OfisKartListesi list(&model);
        list.setSecim(&secim);
        model.acKapa(2);
        TestSupport::saveScreenshot(&list, QStringLiteral("ofis_kart"), width, 900);

        // Under group headers, one folded.
        OfisKartModel gruplu(&tamKart);
        gruplu.setGrup([](const Json &r) {
            const bool tek = json::intAt(r, "id") % 2;
            return Grup{tek ? QStringLiteral("a") : QStringLiteral("b"),
                        tek ? QStringLiteral("Pazartesi, 2 Mart") : QStringLiteral("Salı, 3 Mart")};
        });
        gruplu.setRows(satirlar(5));
        // Ids 1, 3 and 5 come under the first header and 2 and 4 under the second, seven rows in
        // all. Three from the end is place 4, the second header, so that group is the folded one.
        gruplu.grupAcKapa(gruplu.rowCount() - 3);
        OfisKartListesi grupListesi(&gruplu);
        TestSupport::saveScreenshot(&grupListesi, QStringLiteral("ofis_kart_gruplu"), width, 900);
    }
};

NUVELA_REGISTER_TEST(OfisKartTest);
#include "ofis_kart_test.moc"
