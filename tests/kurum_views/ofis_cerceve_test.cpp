// The one page frame over a declared record page: the card list's menu, foot
// buttons, Delete key and tap; a busy row; tabs with their own empty text,
// body, badge and failure; the column layout with sections, a strip and a
// header that scrolls away; group header rows.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "widgets/empty_state.h"
#include "widgets/role_color_scheme.h"
#include "widgets/stat_card.h"

#include <QCoroTimer>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Ofis;
using namespace std::chrono_literals;

namespace {
QCoro::Task<ApiResponse> hazir(ApiResponse r)
{
    co_return r;
}

Okuma okuma(const QString &liste, Json rows)
{
    ApiResponse r;
    r.success = true;
    r.statusCode = 200;
    r.data = Json{{"success", true}, {"data", std::move(rows)}};
    return {.liste = liste, .istek = [r](const Baglam &) { return hazir(r); }};
}

Okuma bozuk(const QString &liste)
{
    ApiResponse r;
    r.statusCode = 200;
    r.message = QStringLiteral("Kayıtlar alınamadı");
    r.data = Json{{"success", false}, {"message", "Kayıtlar alınamadı"}};
    return {.liste = liste, .istek = [r](const Baglam &) { return hazir(r); }};
}

Json kayit(int id, const char *ad, const char *grup = "")
{
    Json r{{"ad", ad}, {"grup", grup}};
    if (id > 0)
        r["id"] = id;
    return r;
}

// Writes "action:id" to the log, after `ms`.
QCoro::Task<bool> calis(QStringList *log, QString ad, qint64 id, int ms)
{
    log->append(ad + u':' + QString::number(id));
    if (ms > 0) {
        QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(ms));
        co_await std::move(t);
    }
    co_return true;
}

Kart kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = json::stringAt(r, "ad");
    k.satirlar.append({{{MaterialIcon::calendarToday, QStringLiteral("2 Mart 2026"), {}}}});
    k.dugme = MaterialIcon::moreVert;
    k.acilir = true;
    k.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
              {QStringLiteral("Sil"), {}, {}, QStringLiteral("sil")}};
    k.altDugmeler = {{QStringLiteral("Sonuçlar"), MaterialIcon::barChart, {}, QStringLiteral("sonuc")}};
    k.silEylemi = QStringLiteral("sil");
    return k;
}

// A record page of three rows (the last without an id) whose actions write
// to `log`; "sonuc" takes `ms` to answer.
Sayfa sayfa(QStringList *log, int ms = 0)
{
    Sayfa d;
    d.baslik = QStringLiteral("Kayıtlar");
    d.liste = QStringLiteral("kayitlar");
    d.okumalar = {okuma(d.liste, Json::array({kayit(1, "Birinci"), kayit(2, "İkinci"), kayit(0, "Kimliksiz")}))};
    d.kart = &kart;
    d.detay = [](const Json &r) { return Detay{json::stringAt(r, "ad"), QStringLiteral("Ayrıntı"), {}, {}}; };
    SatirEylemi duzenle;
    duzenle.calistir = [log](const Json &r) { return calis(log, QStringLiteral("duzenle"), satirId(r), 0); };
    SatirEylemi sonuc;
    sonuc.calistir = [log, ms](const Json &r) { return calis(log, QStringLiteral("sonuc"), satirId(r), ms); };
    d.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);
    d.satirEylemleri.insert(QStringLiteral("sonuc"), sonuc);
    d.satirEylemleri.insert(QStringLiteral("sil"),
                            silme([log](qint64 id) { return calis(log, QStringLiteral("sil"), id, 0); },
                                  [](const Json &r) { return QStringLiteral("\"%1\" silinecek.").arg(json::stringAt(r, "ad")); }));
    return d;
}
} // namespace

class OfisCerceveTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static OfisKartListesi *liste(QWidget &page, const QString &ad = QStringLiteral("kartListesi"))
    {
        return page.findChild<OfisKartListesi *>(ad);
    }
    static OfisKartDelegate::Geometri geometri(OfisKartListesi *list, int row)
    {
        auto *m = list->kartModeli();
        return OfisKartDelegate::geometri(list->visualRect(m->index(row)), m->kart(row), m->acik(row));
    }
    static void tikla(OfisKartListesi *list, const QPoint &at)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static QMenu *menuAc(OfisKartListesi *list, int row)
    {
        tikla(list, geometri(list, row).dugme.center());
        auto *menu = list->findChild<QMenu *>(QStringLiteral("kartMenusu"));
        return menu && QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }
    static void menudenSec(QMenu *menu, const QString &eylem)
    {
        auto *a = menu->findChild<QAction *>(QStringLiteral("kartMenusu_") + eylem);
        QVERIFY(a);
        a->trigger();
        menu->close();
    }
    bool ac(OfisSayfaView &page, int width = 900)
    {
        page.resize(width, 800);
        return openPage(page, [&] { return !page.controller()->yukleniyor() && liste(page)->isVisible(); })
               && QTest::qWaitFor([&] { return liste(page)->visualRect(page.model()->index(1)).height() > 40; });
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Each way a card asks for an action runs the page's action of that name
    // on that row; the delete ways ask the declared question first.
    void cardPartsRunTheirActions_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<bool>("soruldu");
        QTest::newRow("menu entry") << "menu:duzenle" << "duzenle:2" << false;
        QTest::newRow("menu Sil") << "menu:sil" << "sil:2" << true;
        QTest::newRow("foot button") << "alt" << "sonuc:2" << false;
        QTest::newRow("Delete key") << "delete" << "sil:2" << true;
        QTest::newRow("swipe") << "kaydir" << "sil:2" << true;
    }
    void cardPartsRunTheirActions()
    {
        QFETCH(QString, yol);
        QFETCH(QString, beklenen);
        QFETCH(bool, soruldu);
        QStringList log;
        OfisSayfaView page(sayfa(&log));
        QVERIFY(ac(page));
        OfisKartListesi *list = liste(page);
        notifier->setNextAnswer(true);
        if (yol.startsWith(u"menu:")) {
            QMenu *menu = menuAc(list, 1);
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);
            menudenSec(menu, yol.mid(5));
        } else if (yol == u"alt") {
            tikla(list, geometri(list, 1).altDugmeler.front().center());
        } else if (yol == u"delete") {
            list->setCurrentIndex(page.model()->index(1));
            QTest::keyClick(list, Qt::Key_Delete);
        } else {
            const QRect r = list->visualRect(page.model()->index(1));
            const QPoint from(r.right() - 20, r.center().y());
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
            for (int dx = 40; dx <= 600; dx += 40) {
                const QPointF at(from - QPoint(dx, 0));
                QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QCoreApplication::sendEvent(list->viewport(), &move);
            }
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, from - QPoint(600, 0));
        }
        QVERIFY(QTest::qWaitFor([&] { return !log.isEmpty(); }));
        QCOMPARE(log, QStringList{beklenen});
        QCOMPARE(notifier->asked().size(), soruldu ? 1 : 0);
        if (soruldu) {
            QCOMPARE(notifier->asked().first().title, QStringLiteral("Silinsin mi?"));
            QCOMPARE(notifier->asked().first().message, QStringLiteral("\"İkinci\" silinecek."));
        }
    }

    // "İptal" on the question sends nothing; the card's button opens its menu.
    void declinedQuestionAndTheCardsButton()
    {
        QStringList log;
        OfisSayfaView page(sayfa(&log));
        QVERIFY(ac(page));
        notifier->setNextAnswer(false);
        liste(page)->setCurrentIndex(page.model()->index(0));
        QTest::keyClick(liste(page), Qt::Key_Delete);
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QVERIFY(log.isEmpty());
        page.dugmeyeBasildi(0, page.mapToGlobal(QPoint(600, 100)));
        auto *menu = liste(page)->findChild<QMenu *>(QStringLiteral("kartMenusu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        menudenSec(menu, QStringLiteral("duzenle"));
        QTRY_COMPARE(log, QStringList{QStringLiteral("duzenle:1")});
    }

    // From press to reply the row is busy: its menu gives way to the hourglass
    // and a second press sends nothing; the reply gives the menu back.
    void busyRowSendsOnce()
    {
        QStringList log;
        OfisSayfaView page(sayfa(&log, 150));
        QVERIFY(ac(page));
        OfisKartListesi *list = liste(page);
        const QPoint alt = geometri(list, 0).altDugmeler.front().center();
        tikla(list, alt);
        QTRY_COMPARE(page.model()->kart(0).dugme, Fa::hourglass);
        QVERIFY(page.model()->kart(0).menu.isEmpty());
        tikla(list, alt);
        page.satirEylemiIste(0, QStringLiteral("sonuc"));
        // Another row is not held up.
        page.satirEylemiIste(1, QStringLiteral("duzenle"));
        QTRY_VERIFY(page.model()->kart(0).dugme != Fa::hourglass);
        QCOMPARE(log, (QStringList{QStringLiteral("sonuc:1"), QStringLiteral("duzenle:2")}));
        QCOMPARE(page.model()->kart(0).menu.size(), 2);
    }

    // A row without an id offers no action that needs one, not even a swipe.
    void rowWithoutIdOffersNoAction()
    {
        QStringList log;
        OfisSayfaView page(sayfa(&log));
        QVERIFY(ac(page));
        const Kart &k = page.model()->kart(2);
        QCOMPARE(k.baslik, QStringLiteral("Kimliksiz"));
        QVERIFY(k.menu.isEmpty());
        QVERIFY(k.altDugmeler.isEmpty());
        QVERIFY(k.silEylemi.isEmpty());
        QVERIFY(!liste(page)->silmeIste(2));
        page.satirEylemiIste(2, QStringLiteral("sonuc"));
        settle();
        QVERIFY(log.isEmpty());
    }

    // A tap on the card opens its detail sheet.
    void tapOpensTheDetail()
    {
        QStringList log;
        OfisSayfaView page(sayfa(&log));
        QVERIFY(ac(page));
        OfisKartListesi *list = liste(page);
        tikla(list, geometri(list, 0).baslik.center());
        auto *sheet = page.window()->findChild<OfisParcalari::DetaySayfasi *>();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QVERIFY(log.isEmpty());
    }

    // Each tab: its own cards, empty text, body and failure; the badge shows 0.
    void tabsKeepTheirOwnStates()
    {
        Sayfa d;
        d.baslik = QStringLiteral("Sekmeler");
        d.bosMetin = QStringLiteral("Kayıt yok");
        d.okumalar = {okuma(QStringLiteral("a"), Json::array({kayit(1, "Bir"), kayit(2, "İki")})),
                      bozuk(QStringLiteral("b")), okuma(QStringLiteral("c"), Json::array())};
        d.kart = &kart;
        d.sekmeler = {
            {QStringLiteral("Dolu"), MaterialIcon::folderSpecial, QStringLiteral("a"), true, {}},
            {QStringLiteral("Bozuk"), MaterialIcon::psychology, QStringLiteral("b"), true, {}},
            {QStringLiteral("Boş"), MaterialIcon::book, QStringLiteral("c"), true, {}, QStringLiteral("Henüz ödev yok")},
            {QStringLiteral("İstatistik"), MaterialIcon::barChart, QString(), false, {}, {},
             [](KurumListeController &c, QWidget *parent) {
                 auto *l = new QLabel(QStringLiteral("%1 kayıt").arg(c.liste(QStringLiteral("a"))().size()), parent);
                 l->setObjectName(QStringLiteral("istatistik"));
                 return l;
             }},
        };
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Dolu (2)"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Bozuk (0)"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Boş (0)"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("İstatistik"));
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        QCOMPARE(alan->currentWidget(), liste(page));
        QCOMPARE(page.model()->rowCount(), 2);

        tabs->setCurrentIndex(1);
        auto *hata = page.findChild<EmptyState *>(QStringLiteral("errorState"));
        QTRY_COMPARE(alan->currentWidget(), hata);
        QCOMPARE(hata->message(), QStringLiteral("Kayıtlar alınamadı"));
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");

        tabs->setCurrentIndex(2);
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_COMPARE(alan->currentWidget(), bos);
        QCOMPARE(bos->message(), QStringLiteral("Henüz ödev yok"));

        tabs->setCurrentIndex(3);
        QTRY_VERIFY(page.findChild<QLabel *>(QStringLiteral("istatistik")));
        QCOMPARE(alan->currentWidget(), page.findChild<QLabel *>(QStringLiteral("istatistik")));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("istatistik"))->text(), QStringLiteral("2 kayıt"));

        tabs->setCurrentIndex(0);
        QTRY_COMPARE(alan->currentWidget(), liste(page));
        for (const int width : {500, 900, 1400}) {
            tabs->setCurrentIndex(1);
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_sekme_hatasi"), width, 700);
        }
    }

    // The tab bar lets its ground show through: on the role band white texts
    // and a white line under the chosen tab, on the light page the role colour.
    void tabBarReadsOnItsGround_data()
    {
        QTest::addColumn<bool>("bant");
        QTest::newRow("role band") << true;
        QTest::newRow("light page") << false;
    }
    void tabBarReadsOnItsGround()
    {
        QFETCH(bool, bant);
        const QColor birincil = RoleColorScheme::of(UserRole::kurum).primary;
        const QColor zemin = bant ? birincil : QColor(Qt::white);
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, zemin);
        host.setPalette(pal);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        QTabBar *tabs = OfisParcalari::sekmeCubugu(
            {{QStringLiteral("Kariyer"), MaterialIcon::event, QStringLiteral("a")},
             {QStringLiteral("Staj"), MaterialIcon::work, QStringLiteral("b")},
             {QStringLiteral("Mezunlar"), MaterialIcon::school, QStringLiteral("c")}},
            bant);
        layout->addWidget(tabs);
        layout->addStretch(1);
        for (const int width : {500, 900, 1400}) {
            host.resize(width, 80);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            QTRY_COMPARE(tabs->width(), width);
            const QImage img = host.grab().toImage();
            const auto renk = [&](QPoint at) {
                const QPoint p = (QPointF(tabs->mapTo(&host, at)) * img.devicePixelRatio()).toPoint();
                return img.pixelColor(p);
            };
            const auto yakin = [](const QColor &a, const QColor &b) {
                return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
            };
            // An unchosen tab's corner is the ground; the chosen tab's foot is its line.
            const QRect diger = tabs->tabRect(1);
            QVERIFY2(yakin(renk(diger.topLeft() + QPoint(4, 4)), zemin), qPrintable(renk(diger.topLeft() + QPoint(4, 4)).name()));
            const QRect secili = tabs->tabRect(0);
            const QColor cizgi = renk(QPoint(secili.center().x(), secili.bottom() - 1));
            QVERIFY2(yakin(cizgi, bant ? QColor(Qt::white) : birincil), qPrintable(cizgi.name()));
            QVERIFY(!yakin(renk(QPoint(diger.center().x(), diger.bottom() - 1)), bant ? QColor(Qt::white) : birincil));
        }
        TestSupport::saveScreenshot(&host, bant ? QStringLiteral("ofis_sekmeler_bant") : QStringLiteral("ofis_sekmeler_acik"));
    }

    // The value a summary card shows: counted rows, or a value looked up by code.
    void summaryValue_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("counted") << "" << "3";
        QTest::newRow("by code") << "aktif" << "7";
        QTest::newRow("numeric code") << "12" << "2";
        QTest::newRow("text value") << "bakim" << "4";
        QTest::newRow("missing code") << "hurda" << "0";
    }
    void summaryValue()
    {
        QFETCH(QString, kod);
        QFETCH(QString, beklenen);
        const QList<Json> rows{Json{{"durum", "aktif"}, {"sayi", 7}}, Json{{"durum", 12}, {"sayi", 2}},
                               Json{{"durum", "bakim"}, {"sayi", "4"}}};
        OzetKart k;
        k.liste = QStringLiteral("sayilar");
        k.kodAnahtari = "durum";
        k.kod = kod;
        QCOMPARE(ozetDegeri(k, rows), beklenen);
    }

    // The column layout: the page's header, summary and strip scroll with the
    // titled sections; a section says its own empty text or failure.
    void columnLayout()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        d.duzen = Duzen::kolon;
        d.liste.clear();
        d.ust = {MaterialIcon::calendarToday, QStringLiteral("Nöbet Çizelgesi"),
                 [](qsizetype n) { return QStringLiteral("%1 kayıt").arg(n); }};
        d.okumalar = {okuma(QStringLiteral("bugun"), Json::array({kayit(1, "Ayşe Kaya"), kayit(2, "Mehmet Demir")})),
                      okuma(QStringLiteral("yarin"), Json::array()), bozuk(QStringLiteral("hafta")),
                      okuma(QStringLiteral("yakin"), Json::array({kayit(5, "Veli toplantısı"), kayit(6, "Kurul"),
                                                                   kayit(7, "Gezi")})),
                      okuma(QStringLiteral("sayilar"), Json::array({{{"durum", "aktif"}, {"sayi", 7}}}))};
        OzetKart aktif{QStringLiteral("Aktif"), QColor(0xFF43A047), MaterialIcon::book};
        aktif.liste = QStringLiteral("sayilar");
        aktif.kodAnahtari = "durum";
        aktif.kod = QStringLiteral("aktif");
        OzetKart pasif = aktif;
        pasif.etiket = QStringLiteral("Pasif");
        pasif.kod = QStringLiteral("pasif");
        d.ozet = {aktif, pasif};
        d.serit = {QStringLiteral("Yaklaşanlar"), QStringLiteral("yakin"), {}, 200};
        d.bolumler = {{QStringLiteral("Bugün"), QStringLiteral("bugun"), {}, {}},
                      {QStringLiteral("Yarın"), QStringLiteral("yarin"), {}, QStringLiteral("Yarın için nöbet yok")},
                      {QStringLiteral("Bu Hafta"), QStringLiteral("hafta"), {}, {}}};
        OfisSayfaView page(d);
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        QVERIFY(kayan);
        auto *bugun = liste(page, QStringLiteral("bolum_bugun"));
        QVERIFY(bugun);
        QTRY_VERIFY(bugun->isVisible());
        QCOMPARE(bugun->model()->rowCount(), 2);
        QCOMPARE(bugun->verticalScrollBar()->maximum(), 0);
        auto *yarinBos = page.findChild<QLabel *>(QStringLiteral("bolumBos_yarin"));
        QVERIFY(yarinBos->isVisible());
        QCOMPARE(yarinBos->text(), QStringLiteral("Yarın için nöbet yok"));
        QVERIFY(!liste(page, QStringLiteral("bolum_yarin"))->isVisible());
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("bolumBos_hafta"))->text(), QStringLiteral("Kayıtlar alınamadı"));
        QStringList basliklar;
        for (QLabel *l : page.findChildren<QLabel *>(QStringLiteral("bolumBasligi")))
            basliklar.append(l->text());
        QCOMPARE(basliklar, (QStringList{QStringLiteral("Yaklaşanlar"), QStringLiteral("Bugün"), QStringLiteral("Yarın"),
                                         QStringLiteral("Bu Hafta")}));
        // The strip: the same cards side by side.
        auto *serit = liste(page, QStringLiteral("seritListesi"));
        QVERIFY(serit && serit->isVisible());
        QCOMPARE(serit->model()->rowCount(), 3);
        QCOMPARE(serit->flow(), QListView::LeftToRight);
        QTRY_VERIFY(serit->visualRect(serit->model()->index(1, 0)).isValid());
        QCOMPARE(serit->visualRect(serit->model()->index(1, 0)).top(), serit->visualRect(serit->model()->index(0, 0)).top());
        // The summary looks its value up by code; everything sits in the scrolling column.
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Aktif"))->value(), QStringLiteral("7"));
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Pasif"))->value(), QStringLiteral("0"));
        QVERIFY(kayan->widget()->isAncestorOf(page.findChild<StatCard *>(QStringLiteral("ozet_Aktif"))));
        QVERIFY(kayan->widget()->isAncestorOf(serit));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("2 kayıt"));
        // A section's card runs the page's action on its own row.
        QTRY_VERIFY(bugun->visualRect(bugun->model()->index(1, 0)).height() > 40);
        tikla(bugun, geometri(bugun, 1).altDugmeler.front().center());
        QTRY_COMPARE(log, QStringList{QStringLiteral("sonuc:2")});
        tikla(serit, geometri(serit, 2).altDugmeler.front().center());
        QTRY_COMPARE(log.size(), 2);
        QCOMPARE(log.last(), QStringLiteral("sonuc:7"));
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_kolon"), width, 900);
    }

    // A header declared to scroll: the header card and summary leave the view
    // as the cards scroll; the list itself does not scroll.
    void headerScrollsWithTheCards()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        Json rows = Json::array();
        for (int i = 1; i <= 30; ++i)
            rows.push_back(kayit(i, "Kayıt"));
        d.okumalar = {okuma(d.liste, rows)};
        d.ust = {MaterialIcon::book, QStringLiteral("Kayıtlar"), [](qsizetype n) { return QStringLiteral("%1 kayıt").arg(n); }};
        d.ustKayar = true;
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        QVERIFY(kayan);
        QWidget *ust = page.findChild<QWidget *>(QStringLiteral("ustKart"));
        QVERIFY(ust && kayan->widget()->isAncestorOf(ust));
        QVERIFY(kayan->widget()->isAncestorOf(liste(page)));
        QTRY_COMPARE(liste(page)->verticalScrollBar()->maximum(), 0);
        QTRY_VERIFY(kayan->verticalScrollBar()->maximum() > 1000);
        kayan->verticalScrollBar()->setValue(kayan->verticalScrollBar()->maximum());
        QVERIFY(ust->mapTo(kayan->viewport(), QPoint(0, ust->height())).y() < 0);
    }

    // Group header rows on the page: a row's action after a header is that row's.
    void groupedRows()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        d.okumalar = {okuma(d.liste, Json::array({kayit(1, "Ali", "9-A"), kayit(2, "Can", "10-B"), kayit(3, "Ece", "9-A")}))};
        d.grup = [](const Json &r) { return Grup{json::stringAt(r, "grup"), json::stringAt(r, "grup") + QStringLiteral(" Sınıfı")}; };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        OfisKartModel *m = page.model();
        QCOMPARE(m->rowCount(), 5);
        QVERIFY(m->grupMu(0) && m->grupMu(3));
        QCOMPARE(m->kart(0).baslik, QStringLiteral("9-A Sınıfı"));
        QTRY_VERIFY(liste(page)->visualRect(m->index(4)).height() > 40);
        tikla(liste(page), geometri(liste(page), 4).altDugmeler.front().center());
        QTRY_COMPARE(log, QStringList{QStringLiteral("sonuc:2")});
        page.satirEylemiIste(0, QStringLiteral("sonuc"));
        page.detayAc(0);
        settle();
        QCOMPARE(log.size(), 1);
        QVERIFY(!page.window()->findChild<OfisParcalari::DetaySayfasi *>());
        // Folded, and still folded after a reload.
        tikla(liste(page), liste(page)->visualRect(m->index(0)).center());
        QCOMPARE(m->rowCount(), 3);
        page.yenile();
        QTRY_VERIFY(!page.controller()->yukleniyor());
        settle();
        QCOMPARE(m->rowCount(), 3);
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_gruplu"), width, 700);
    }
};

NUVELA_REGISTER_TEST(OfisCerceveTest);
#include "ofis_cerceve_test.moc"
