// A section's chart drawn with QtCharts: made once (not while it has no
// rows and was neither shown nor asked for), its series' data
// replaced on every reload (the same chart, axes and series), one bar per
// row in the row's colour, a line's point per row, its labels as given; and
// a tab's section over its cards, shown only on that tab while it has cards;
// bars as ring cards.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/views/ofis/ofis_grafik.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QBarSet>
#include <QChart>
#include <QGraphicsView>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QImage>

using namespace Ofis;

class OfisGrafikTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;

    static QList<Cubuk> cubuklar(int n)
    {
        QList<Cubuk> out;
        for (int i = 0; i < n; ++i) {
            Cubuk c;
            c.etiket = QStringLiteral("E%1").arg(i);
            c.olcu = 10.0 * (i + 1);
            c.deger = QString::number(c.olcu);
            c.renk = i % 2 ? QColor(Qt::red) : QColor();
            out.append(c);
        }
        return out;
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void columnsReplaceTheirData()
    {
        OfisGrafik g(Grafik::sutun, QColor(Qt::blue), 200);
        QObject *chart = g.chart();
        QVERIFY(qobject_cast<QChart *>(chart));
        auto *seri = qobject_cast<QStackedBarSeries *>(g.sutunlar());
        QVERIFY(seri);
        g.setCubuklar(cubuklar(4));
        QCOMPARE(seri->count(), 4);
        QCOMPARE(seri->barSets()[1]->color(), QColor(Qt::red));
        QCOMPARE(seri->barSets()[0]->color(), QColor(Qt::blue));
        // Each set holds its own bar only.
        QCOMPARE(seri->barSets()[2]->at(2), 30.0);
        QCOMPARE(seri->barSets()[2]->at(1), 0.0);
        QCOMPARE(g.altEtiketler(), (QStringList{"E0", "E1", "E2", "E3"}));
        g.setCubuklar(cubuklar(2));
        QCOMPARE(g.chart(), chart);
        QCOMPARE(g.sutunlar(), seri);
        QCOMPARE(seri->count(), 2);
        QCOMPARE(g.altEtiketler(), (QStringList{"E0", "E1"}));
        g.setCubuklar({});
        QCOMPARE(seri->count(), 0);
    }

    // No chart while the section is empty and hidden; the first rows make
    // it with their bars, and one shown empty is made at once, visible with
    // it in the same cycle.
    void madeWithItsFirstRowsOrWhenShown()
    {
        QWidget kutu;
        kutu.resize(400, 300);
        auto *g = new OfisGrafik(Grafik::sutun, QColor(Qt::blue), 200, &kutu);
        g->hide();
        g->setCubuklar({});
        QVERIFY(!g->findChild<QGraphicsView *>());
        g->setCubuklar(cubuklar(3));
        QVERIFY(g->findChild<QGraphicsView *>());
        QCOMPARE(qobject_cast<QStackedBarSeries *>(g->sutunlar())->count(), 3);

        auto *bos = new OfisGrafik(Grafik::cizgi, QColor(Qt::blue), 200, &kutu);
        kutu.show();
        QVERIFY(!g->isVisible());
        auto *gorunum = bos->findChild<QGraphicsView *>();
        QVERIFY(gorunum);
        QVERIFY(gorunum->isVisible());
    }

    // Ring cards two to a row: the ring drawn to its share from the top
    // clockwise (a share over 1 a full ring), the rest a light tint.
    void ringCardsFillToTheirShare()
    {
        OfisHalkaKartlari h(QColor(Qt::blue));
        h.resize(420, 10);
        Cubuk yarim{QStringLiteral("Türkçe"), QStringLiteral("20.0"), 0.5, QColor(0xFFF44336)};
        yarim.alt = QStringLiteral("%50");
        Cubuk tam{QStringLiteral("Fen"), QStringLiteral("25.0"), 1.25, QColor()};
        h.setCubuklar({yarim, tam, yarim});
        QCOMPARE(h.height(), 2 * h.kartAlani(0).height() + (h.kartAlani(2).top() - h.kartAlani(0).bottom() - 1));
        QCOMPARE(h.kartAlani(2).left(), h.kartAlani(0).left());
        QVERIFY(h.kartAlani(1).left() > h.kartAlani(0).right());
        const QImage img = h.grab().toImage();
        const auto renk = [&](int i, int dx, int dy) {
            const QRect r = h.halkaAlani(i);
            return img.pixelColor(r.center().x() + dx * (r.width() / 2 - 4), r.center().y() + dy * (r.height() / 2 - 4));
        };
        QCOMPARE(renk(0, 1, 0), yarim.renk);         // right: filled
        QVERIFY(renk(0, -1, 0) != yarim.renk);        // left: the tint only
        QVERIFY(renk(0, -1, 0).red() > 200);
        QCOMPARE(renk(1, -1, 0), QColor(Qt::blue));  // over 1: full, in the section's colour
        h.setCubuklar({});
        QCOMPARE(h.height(), 0);
    }

    void lineReplacesItsPoints()
    {
        OfisGrafik g(Grafik::cizgi, QColor(Qt::blue), 250);
        auto *cizgi = qobject_cast<QLineSeries *>(g.cizgi());
        QVERIFY(cizgi);
        QList<Cubuk> c = cubuklar(3);
        c[2].etiket = c[0].etiket; // a repeated label is kept
        g.setCubuklar(c);
        QCOMPARE(cizgi->count(), 3);
        QCOMPARE(cizgi->at(1), QPointF(1, 20));
        QCOMPARE(g.altEtiketler(), (QStringList{"E0", "E1", "E0"}));
        g.setCubuklar(cubuklar(5));
        QCOMPARE(g.cizgi(), cizgi);
        QCOMPARE(cizgi->count(), 5);
        QCOMPARE(g.altEtiketler().size(), 5);
        QVERIFY(cizgi->pointsVisible());
    }

    // The tab's section stands over its cards on its own tab only; its chart
    // is made once and follows the list.
    void tabSectionOverItsCards()
    {
        auto satir = std::make_shared<int>(3);
        Sayfa s;
        s.baslik = QStringLiteral("Grafik");
        s.duzen = Duzen::sekmeli;
        s.okumalar = {{.liste = QStringLiteral("a"), .istek = [satir](const Baglam &) -> QCoro::Task<ApiResponse> {
                           Json rows = Json::array();
                           for (int i = 1; i <= *satir; ++i)
                               rows.push_back(Json{{"id", i}, {"ad", "Satır"}, {"n", i}});
                           co_return ApiResponse{.success = true, .data = Json{{"success", true}, {"data", rows}}};
                       }}};
        auto b = std::make_shared<Bolum>();
        b->baslik = QStringLiteral("Eğilim");
        b->liste = QStringLiteral("a");
        b->grafik = Grafik::cizgi;
        b->boy = 250;
        b->cubuklar = [](const KurumListeController &c) {
            QList<Cubuk> out;
            for (const Json &r : const_cast<KurumListeController &>(c).liste(QStringLiteral("a"))())
                out.append({.etiket = json::stringAt(r, "ad"), .olcu = json::doubleAt(r, "n")});
            return out;
        };
        const auto kart = [](const Json &r) { return Kart{.baslik = json::stringAt(r, "ad")}; };
        s.sekmeler = {{.baslik = QStringLiteral("A"), .ikon = MaterialIcon::star, .liste = QStringLiteral("a"),
                       .kart = kart, .bosMetin = QStringLiteral("Satır yok"), .ustBolum = b},
                      {.baslik = QStringLiteral("B"), .ikon = MaterialIcon::warning, .liste = QStringLiteral("a"),
                       .kart = kart}};
        OfisSayfaView page(s);
        page.resize(900, 800);
        page.show();
        QTRY_VERIFY(!page.controller()->yukleniyor());
        KurumSayfaFixture::settle();
        QTRY_VERIFY(page.findChild<OfisGrafik *>());
        OfisGrafik *g = page.findChild<OfisGrafik *>();
        QVERIFY(g->isVisibleTo(&page));
        const auto noktalar = [g] { return qobject_cast<QLineSeries *>(g->cizgi())->count(); };
        QCOMPARE(noktalar(), 3);
        page.findChild<QTabBar *>(QStringLiteral("sekmeler"))->setCurrentIndex(1);
        KurumSayfaFixture::settle();
        QVERIFY(!g->isVisibleTo(&page));
        page.findChild<QTabBar *>(QStringLiteral("sekmeler"))->setCurrentIndex(0);
        *satir = 5;
        Guarded::start(page.controller()->yukle(true));
        QTRY_COMPARE(noktalar(), 5);
        QCOMPARE(page.findChildren<OfisGrafik *>().size(), 1);
        QVERIFY(g->isVisibleTo(&page));
        // No cards, no chart: the empty text stands alone.
        *satir = 0;
        Guarded::start(page.controller()->yukle(true));
        QTRY_VERIFY(!g->isVisibleTo(&page));
    }
};

NUVELA_REGISTER_TEST(OfisGrafikTest);
#include "ofis_grafik_test.moc"
