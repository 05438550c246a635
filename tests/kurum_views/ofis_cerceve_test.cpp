// The one page frame over a declared record page: the card list's menu, foot
// buttons, Delete key and tap; a busy row; tabs with their own empty text,
// body, badge and failure; the column layout with sections, a strip and a
// header that scrolls away; group header rows; the search field, the action
// row, drop-down, loaded and local filters, count cards and the day step; a
// form opened on a row; the page's ticks; tiles in columns; the summary row's
// own failure.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_iki_sayfa.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/ofis/ofis_siralama.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/kart/liste_parcalari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/renkler.h"
#include "theme/app_theme.h"
#include "core/turkish_format.h"
#include "widgets/bar_list.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"
#include "widgets/role_color_scheme.h"
#include "widgets/stat_card.h"
#include "widgets/busy_button.h"

#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QCoroTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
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

QCoro::Task<ApiResponse> gecikmeli(Json rows, int ms)
{
    if (ms > 0) {
        QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(ms));
        co_await std::move(t);
    }
    ApiResponse r;
    r.success = true;
    r.statusCode = 200;
    r.data = Json{{"success", true}, {"data", std::move(rows)}};
    co_return r;
}

// A read that writes what each request sends of `ad` to `log` ("-": nothing)
// and answers `satirlar` for that context after `ms` of it.
Okuma kayitli(const QString &liste, QStringList *log, const QString &ad, std::function<Json(const Baglam &)> satirlar,
              std::function<int(const Baglam &)> ms = {})
{
    return {.liste = liste, .istek = [=](const Baglam &b) {
                log->append(ad == u"gun" ? b.gunMetni() : b.filtre(ad).value_or(QStringLiteral("-")));
                return gecikmeli(satirlar(b), ms ? ms(b) : 0);
            }};
}

Json kisi(int id, const char *ad, const char *sehir, const char *grup = "A")
{
    return Json{{"id", id}, {"ad", ad}, {"sehir", sehir}, {"grup", grup}};
}

Json kisiler()
{
    return Json::array({kisi(1, "Birinci", "Ankara"), kisi(2, "İkinci", "İzmir", "B"), kisi(3, "Üçüncü", "Bursa")});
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

// A page over one reply of two rows and the real "net", with `ek`'s members.
Sayfa netliSayfa(double net, const Json &ek = Json::object())
{
    ApiResponse r;
    r.success = true;
    r.statusCode = 200;
    Json govde{{"success", true}, {"data", Json::array({kayit(1, "Bir"), kayit(2, "İki")})}, {"net", net}};
    for (auto it = ek.begin(); it != ek.end(); ++it)
        govde[it.key()] = it.value();
    r.data = std::move(govde);
    Sayfa d;
    d.baslik = QStringLiteral("Özet");
    d.liste = QStringLiteral("kayitlar");
    d.kart = &kart;
    Okuma o{.liste = d.liste, .istek = [r](const Baglam &) { return hazir(r); }};
    o.reelSayilar = {{"net", QStringLiteral("net")}};
    d.okumalar = {o};
    return d;
}

// The detail of row `id` after `ms`, or its refusal.
QCoro::Task<ApiResponse> ayrinti(qint64 id, int ms, bool bozukMu)
{
    if (ms > 0) {
        QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(ms));
        co_await std::move(t);
    }
    ApiResponse r;
    r.statusCode = 200;
    if (bozukMu) {
        r.message = QStringLiteral("Ayrıntı alınamadı");
        r.data = Json{{"success", false}, {"message", "Ayrıntı alınamadı"}};
        co_return r;
    }
    r.success = true;
    r.data = Json{{"success", true}, {"data", {{"id", id}, {"not", "Ayrıntı " + std::to_string(id)}}}};
    co_return r;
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

// Thirty cards under a header that scrolls with them.
Sayfa kayanSayfa(QStringList *log)
{
    Sayfa d = sayfa(log);
    Json rows = Json::array();
    for (int i = 1; i <= 30; ++i)
        rows.push_back(kayit(i, "Kayıt"));
    d.okumalar = {okuma(d.liste, rows)};
    d.ust = {MaterialIcon::book, QStringLiteral("Kayıtlar"), [](qsizetype n) { return QStringLiteral("%1 kayıt").arg(n); }};
    d.ustKayar = true;
    return d;
}

// Records the body, then answers after `ms`: a success, or the service's refusal.
QCoro::Task<ApiResponse> yanitla(QList<Json> *giden, Json govde, bool kabul, int ms)
{
    giden->append(std::move(govde));
    QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(ms));
    co_await std::move(t);
    ApiResponse r;
    r.statusCode = 200;
    r.success = kabul;
    r.message = kabul ? QStringLiteral("Kaydedildi") : QStringLiteral("Kayıt güncellenemedi");
    r.data = Json{{"success", kabul}, {"message", r.message.toStdString()}};
    co_return r;
}

// A page whose rows are edited in a form: from the card's menu, its foot
// button and the detail sheet; the save sends through `giden`, accepted
// while `*kabul`.
Sayfa duzenlemeSayfasi(QList<Json> *giden, const bool *kabul)
{
    Sayfa d;
    d.baslik = QStringLiteral("Kayıtlar");
    d.liste = QStringLiteral("kayitlar");
    d.okumalar = {okuma(d.liste, Json::array({kayit(1, "Birinci", "9-A"), kayit(2, "İkinci", "10-B")}))};
    d.kart = [](const Json &r) {
        Kart k;
        k.id = satirId(r);
        k.baslik = json::stringAt(r, "ad");
        k.dugme = MaterialIcon::moreVert;
        k.acilir = true;
        k.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")}};
        k.altDugmeler = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")}};
        return k;
    };
    d.detay = [](const Json &r) {
        return Detay{json::stringAt(r, "ad"), {}, {}, {{QStringLiteral("Düzenle"), MaterialIcon::edit, true, QStringLiteral("duzenle"), {}}}};
    };
    SatirEylemi duzenle;
    Form f;
    f.baslik = QStringLiteral("Kaydı Düzenle");
    f.onay = QStringLiteral("Kaydet");
    f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad"), .kirp = true},
                 {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("not"), .etiket = QStringLiteral("Not")}};
    f.acilis = [](Girdi &g, const Json &satir) { g[QStringLiteral("not")] = json::stringAt(satir, "grup") + QStringLiteral(" sınıfı"); };
    duzenle.form = f;
    duzenle.anahtarlar = {"grup"};
    duzenle.gonderim.istek = [giden, kabul](const Json &govde) { return yanitla(giden, govde, *kabul, 120); };
    duzenle.gonderim.basari = QStringLiteral("Kayıt güncellendi");
    d.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);
    return d;
}

// A read that answers what `rows` holds at the time.
Okuma degisen(const QString &liste, std::shared_ptr<Json> rows)
{
    return {.liste = liste, .istek = [rows](const Baglam &) {
                ApiResponse r;
                r.success = true;
                r.statusCode = 200;
                r.data = Json{{"success", true}, {"data", *rows}};
                return hazir(r);
            }};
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
    // A page of the three people, read once.
    static Sayfa kisilerSayfasi(QStringList *log)
    {
        Sayfa d;
        d.baslik = QStringLiteral("Gruplar");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {kayitli(d.liste, log, {}, [](const Baglam &) { return kisiler(); })};
        d.kart = &kart;
        return d;
    }
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    // Typed over what the field holds, key by key (Turkish letters too).
    static void yaz(QLineEdit *field, const QString &metin)
    {
        field->selectAll();
        if (metin.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar c : metin) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }
    // A page of three people over one read that writes the search sent to `log`.
    static Sayfa aramaSayfasi(QStringList *log, Arama arama, int ms = 0)
    {
        Sayfa d;
        d.baslik = QStringLiteral("Kişiler");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {kayitli(d.liste, log, arama.parametre.isEmpty() ? QStringLiteral("arama") : arama.parametre,
                              [](const Baglam &) { return kisiler(); }, [ms](const Baglam &) { return ms; })};
        d.kart = &kart;
        d.bosMetin = QStringLiteral("Kayıt yok");
        d.arama = std::move(arama);
        return d;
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

    // A drop-down declared beside the one before it shares that one's row,
    // both of the same width; hidden, it leaves the whole row to the first.
    void dropDownsSideBySide_data()
    {
        QTest::addColumn<bool>("ikinci");
        QTest::newRow("both shown") << true;
        QTest::newRow("second hidden") << false;
    }
    // The end a header gradient runs to when the page names none keeps
    // white texts readable: lighter where that reads, else darker.
    void gradientEndReadsUnderWhite_data()
    {
        QTest::addColumn<QColor>("zemin");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("LGS green") << QColor(0x99, 0xC4, 0x5B) << false;
        QTest::newRow("institution primary") << RoleColorScheme::of(UserRole::kurum).primary << true;
        QTest::newRow("amber") << Renkler::finansKehribar << false;
        QTest::newRow("dark navy") << QColor(0x1B, 0x2A, 0x4B) << true;
        QTest::newRow("near white") << QColor(0xF4, 0xF6, 0xF8) << false;
    }
    void gradientEndReadsUnderWhite()
    {
        QFETCH(QColor, zemin);
        QFETCH(bool, acilir);
        const QColor uc = OfisParcalari::gradyanUcu(zemin);
        QVERIFY2(OfisParcalari::beyazKontrasti(uc) >= 3.0, qPrintable(uc.name()));
        QCOMPARE(uc.lightness() > zemin.lightness(), acilir);
    }

    // Shown or hidden as asked once the parent is; one never shown under a
    // parent not shown yet is left to show with it, not shown on its own.
    void visibilitySetBeforeTheParentShows_data()
    {
        QTest::addColumn<bool>("ustAcik");
        QTest::addColumn<bool>("onceGizli");
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<bool>("kendiBasina");
        QTest::newRow("new, shown, parent hidden") << false << false << true << false;
        QTest::newRow("new, hidden, parent hidden") << false << false << false << true;
        QTest::newRow("hidden before, shown, parent hidden") << false << true << true << true;
        QTest::newRow("new, shown, parent shown") << true << false << true << true;
        QTest::newRow("hidden before, shown, parent shown") << true << true << true << true;
        QTest::newRow("new, hidden, parent shown") << true << false << false << true;
    }
    void visibilitySetBeforeTheParentShows()
    {
        QFETCH(bool, ustAcik);
        QFETCH(bool, onceGizli);
        QFETCH(bool, gorunur);
        QFETCH(bool, kendiBasina);
        QWidget ust;
        ust.resize(200, 100);
        if (ustAcik) {
            ust.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ust));
        }
        auto *w = new QWidget(&ust);
        if (onceGizli)
            w->hide();
        OfisParcalari::gorunurlukKoy(w, gorunur);
        QCOMPARE(w->testAttribute(Qt::WA_WState_ExplicitShowHide), kendiBasina);
        ust.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ust));
        QCOMPARE(w->isVisible(), gorunur);
        OfisParcalari::gorunurlukKoy(w, !gorunur);
        QCOMPARE(w->isVisible(), !gorunur);
    }

    // The header card's large value takes the largest size from 30 px down
    // to 14 that its width holds.
    void headerValueTakesTheLargestSizeThatFits_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::newRow("roomy") << 600;
        QTest::newRow("a little short") << 150;
        QTest::newRow("half") << 95;
        QTest::newRow("narrow") << 60;
        QTest::newRow("too narrow for any") << 20;
    }
    void headerValueTakesTheLargestSizeThatFits()
    {
        QFETCH(int, genislik);
        Sayfa d = netliSayfa(1234567.0);
        d.ust.baslik = QStringLiteral("Durum");
        d.ust.ikon = MaterialIcon::accountBalanceWallet;
        d.ust.renk = Renkler::yesil;
        d.ust.buyuk = [](KurumListeController &) { return QStringLiteral("₺1.234.567,89"); };
        OfisSayfaView page(d);
        page.resize(900, 800);
        QVERIFY(ac(page));
        auto *buyuk = page.findChild<QLabel *>(QStringLiteral("ustKartBuyuk"));
        QTRY_COMPARE(buyuk->text(), QStringLiteral("₺1.234.567,89"));
        buyuk->resize(genislik, buyuk->height());
        QFont f = buyuk->font();
        int beklenen = 30;
        for (; beklenen > 14; --beklenen) {
            f.setPixelSize(beklenen);
            if (QFontMetrics(f).horizontalAdvance(buyuk->text()) <= genislik)
                break;
        }
        QCOMPARE(buyuk->font().pixelSize(), beklenen);
        QCOMPARE(buyuk->font().weight(), QFont::ExtraBold);
        // Another card of the text and width takes the size found; a text
        // of its own at that width is measured.
        OfisSayfaView ikinci(d);
        QVERIFY(ac(ikinci));
        auto *ikinciBuyuk = ikinci.findChild<QLabel *>(QStringLiteral("ustKartBuyuk"));
        QTRY_COMPARE(ikinciBuyuk->text(), buyuk->text());
        ikinciBuyuk->resize(genislik, ikinciBuyuk->height());
        QCOMPARE(ikinciBuyuk->font().pixelSize(), beklenen);
        if (genislik >= 60) {
            ikinciBuyuk->setText(QStringLiteral("₺7"));
            ikinciBuyuk->resize(genislik + 1, ikinciBuyuk->height());
            QCOMPARE(ikinciBuyuk->font().pixelSize(), 30);
        }
    }

    void dropDownsSideBySide()
    {
        QFETCH(bool, ikinci);
        Sayfa d;
        d.baslik = QStringLiteral("Kayıtlar");
        d.liste = QStringLiteral("kayitlar");
        d.okumalar = {okuma(d.liste, Json::array({kayit(1, "Bir")}))};
        d.kart = &kart;
        Filtre a;
        a.ad = QStringLiteral("a");
        a.acilir = true;
        a.degerler = {{kTumu, QStringLiteral("Tüm Şubeler"), {}}};
        Filtre b = a;
        b.ad = QStringLiteral("b");
        b.degerler = {{kTumu, QStringLiteral("Tüm Sınıflar"), {}}};
        b.yanYana = true;
        b.gorunur = [ikinci](KurumListeController &) { return ikinci; };
        d.filtreler = {a, b};
        OfisSayfaView page(d);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *ilk = page.findChild<QComboBox *>(QStringLiteral("filtre_a"));
        auto *yan = page.findChild<QComboBox *>(QStringLiteral("filtre_b"));
        QVERIFY(ilk && yan);
        QCOMPARE(yan->parentWidget(), ilk->parentWidget());
        QCOMPARE(yan->isVisibleTo(&page), ikinci);
        QTRY_VERIFY2(ilk->width() > 300, qPrintable(QStringLiteral("%1 %2 %3").arg(ilk->width()).arg(yan->width()).arg(ilk->parentWidget()->width())));
        if (ikinci) {
            QVERIFY(yan->x() > ilk->x() + ilk->width());
            QVERIFY2(std::abs(yan->width() - ilk->width()) <= 2, qPrintable(QStringLiteral("%1 %2").arg(ilk->width()).arg(yan->width())));
        } else {
            QVERIFY(ilk->width() > ilk->parentWidget()->width() - 40);
        }
    }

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

    // A foot button whose action needs an id: left out on a row without
    // one, or with `idsizKapali` shown greyed, a press running nothing.
    void footButtonOfARowWithoutAnId_data()
    {
        QTest::addColumn<bool>("kapaliGoster");
        QTest::newRow("left out") << false;
        QTest::newRow("greyed") << true;
    }
    void footButtonOfARowWithoutAnId()
    {
        QFETCH(bool, kapaliGoster);
        QStringList log;
        Sayfa d = sayfa(&log);
        d.satirEylemleri[QStringLiteral("sonuc")].idsizKapali = kapaliGoster;
        OfisSayfaView page(std::move(d));
        QVERIFY(ac(page));
        const Kart kimliksiz = page.model()->kart(2);
        QCOMPARE(kimliksiz.altDugmeler.size(), kapaliGoster ? 1 : 0);
        QVERIFY(!page.model()->kart(1).altDugmeler.front().kapali);
        if (!kapaliGoster)
            return;
        QVERIFY(kimliksiz.altDugmeler.front().kapali);
        OfisKartListesi *list = liste(page);
        tikla(list, geometri(list, 2).altDugmeler.front().center());
        settle();
        QVERIFY(log.isEmpty());
        tikla(list, geometri(list, 1).altDugmeler.front().center());
        QVERIFY(QTest::qWaitFor([&] { return !log.isEmpty(); }));
        QCOMPARE(log, QStringList{QStringLiteral("sonuc:2")});
    }

    // A row action's start and end make only that row's card again (busy,
    // then not); the other rows keep their cards and heights.
    void aRowActionRemakesOnlyItsCard()
    {
        QStringList log;
        Sayfa d = sayfa(&log, 150);
        auto yapilan = std::make_shared<QHash<qint64, int>>();
        d.kart = [yapilan](const Json &r) {
            ++(*yapilan)[satirId(r)];
            return kart(r);
        };
        OfisSayfaView page(std::move(d));
        QVERIFY(ac(page));
        settle();
        const QHash<qint64, int> once = *yapilan;
        page.satirEylemiIste(1, QStringLiteral("sonuc"));
        QTRY_VERIFY(page.controller()->gidiyor(page.model()->row(1)));
        QTRY_COMPARE(page.model()->kart(1).dugme, Fa::hourglass);
        QTRY_VERIFY(!page.controller()->gidiyor(page.model()->row(1)));
        QTRY_VERIFY(page.model()->kart(1).dugme != Fa::hourglass);
        settle();
        QCOMPARE(log, QStringList{QStringLiteral("sonuc:2")});
        QVERIFY(yapilan->value(2) > once.value(2));
        QCOMPARE(yapilan->value(1), once.value(1));
        QCOMPARE(yapilan->value(0), once.value(0));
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

    // A detail with a badge: the badge over a bold subtitle, a divider above
    // its line, and a plain button that only closes the sheet.
    void detailBadgeAndDivider()
    {
        QWidget window;
        window.resize(600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Detay d;
        d.baslik = QStringLiteral("Kupa");
        d.altBaslik = QStringLiteral("Ali Yılmaz");
        d.altBaslikKalin = true;
        d.rozet = MaterialIcon::emojiEvents;
        d.rozetRenk = QColor(0xFF43A047);
        d.satirlar = {{MaterialIcon::school, QStringLiteral("9-A"), {}}, {MaterialIcon::description, QStringLiteral("Birinci"), {}}};
        d.ayracOnce = 1;
        d.eylemler = {{.etiket = QStringLiteral("Kapat")}};
        QStringList istenen;
        auto *sheet = new OfisParcalari::DetaySayfasi(&window, d, [&](const DetayEylemi &e) { istenen << e.ad; });
        sheet->ac();
        QTRY_VERIFY(sheet->isVisible());
        const auto yer = [&](const QWidget *w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        auto *rozet = sheet->findChild<QLabel *>(QStringLiteral("detayRozeti"));
        auto *alt = sheet->findChild<QLabel *>(QStringLiteral("detayAltBasligi"));
        auto *ayrac = sheet->findChild<QWidget *>(QStringLiteral("detayAyraci"));
        const QList<QLabel *> satirlar = sheet->findChildren<QLabel *>(QStringLiteral("detaySatiri"));
        QVERIFY(rozet && alt && ayrac);
        QCOMPARE(satirlar.size(), 2);
        QTRY_VERIFY(rozet->isVisible() && !rozet->pixmap().isNull());
        QVERIFY(yer(rozet).bottom() < yer(alt).top());
        QVERIFY(std::abs(yer(rozet).center().x() - yer(alt).center().x()) <= 2);
        QVERIFY(alt->styleSheet().contains(QStringLiteral("font-weight: 700")));
        QVERIFY(yer(satirlar[0]).bottom() < yer(ayrac).top());
        QVERIFY(yer(ayrac).bottom() < yer(satirlar[1]).top());
        auto *kapat = sheet->findChild<QPushButton *>(QStringLiteral("detayEylemi"));
        QVERIFY(kapat);
        QCOMPARE(kapat->text(), QStringLiteral("Kapat"));
        QPointer<OfisParcalari::DetaySayfasi> izle(sheet);
        QTest::mouseClick(kapat, Qt::LeftButton);
        QTRY_VERIFY(!izle || !izle->isVisible());
        QCOMPARE(istenen, QStringList{QString()});
    }

    // The detail's chip row under its lines: the heading, one chip per entry
    // flowing onto more lines at a narrow width, each led by its first letter
    // when asked; the empty text when there is none; nothing without either.
    void detailChipRow_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("cipler");
        QTest::addColumn<bool>("harfli");
        QTest::addColumn<QString>("bos");
        QTest::newRow("participants") << "Katılımcılar" << QStringList{"Ayla Kaya", "Can Demir", "Ece Ak", "Deniz Su"} << true << "";
        QTest::newRow("topics") << "Konular:" << QStringList{"Devamsızlık", "Notlar"} << false << "";
        QTest::newRow("none yet") << "Katılımcılar" << QStringList{} << true << "Henüz katılımcı eklenmemiş";
        QTest::newRow("nothing") << "" << QStringList{} << false << "";
    }
    void detailChipRow()
    {
        QFETCH(QString, baslik);
        QFETCH(QStringList, cipler);
        QFETCH(bool, harfli);
        QFETCH(QString, bos);
        Detay d;
        d.baslik = QStringLiteral("Toplantı");
        d.satirlar = {{MaterialIcon::place, QStringLiteral("Salon"), {}}};
        d.cipBasligi = baslik;
        d.cipHarfi = harfli;
        d.ciplerBos = bos;
        for (const QString &c : cipler)
            d.cipler.append({{}, c, Renkler::mavi});
        OfisParcalari::DetayIcerigi icerik(d);
        icerik.resize(240, 600);
        icerik.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icerik));
        TestSupport::saveScreenshot(&icerik, QStringLiteral("ofis_detay_cipleri_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        auto *b = icerik.findChild<QLabel *>(QStringLiteral("detayCipBasligi"));
        QCOMPARE(b ? b->text() : QString(), baslik);
        QStringList metinler;
        QStringList harfler;
        for (QLabel *l : icerik.findChildren<QLabel *>(QStringLiteral("detayCipMetni")))
            metinler << l->text();
        for (QLabel *l : icerik.findChildren<QLabel *>(QStringLiteral("detayCipHarfi")))
            harfler << l->text();
        QCOMPARE(metinler, cipler);
        QCOMPARE(harfler.size(), harfli ? cipler.size() : 0);
        if (harfli && !cipler.isEmpty())
            QCOMPARE(harfler.front(), cipler.front().left(1));
        auto *bosMetin = icerik.findChild<QLabel *>(QStringLiteral("detayCiplerBos"));
        QCOMPARE(bosMetin && bosMetin->isVisible() ? bosMetin->text() : QString(), bos);
        const QList<QWidget *> cipWidgetlari = icerik.findChildren<QWidget *>(QStringLiteral("detayCipi"));
        if (cipWidgetlari.size() >= 4) {
            // 240 px holds no four chips side by side: they flow onto a second line.
            int enAlt = 0;
            for (QWidget *w : cipWidgetlari)
                enAlt = std::max(enAlt, w->y());
            QVERIFY(enAlt > cipWidgetlari.front()->y());
            auto *satir = icerik.findChild<QLabel *>(QStringLiteral("detaySatiri"));
            QVERIFY(satir->mapTo(&icerik, QPoint(0, satir->height())).y()
                    < cipWidgetlari.front()->mapTo(&icerik, QPoint(0, 0)).y());
        }
    }

    // A sheet whose detail is read grows to what was read once it arrives,
    // at the window's height it opened over.
    void detailSheetGrowsToItsRead()
    {
        QWidget window;
        window.resize(1280, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Detay d;
        d.baslik = QStringLiteral("Mehmet Öztürk");
        auto *sheet = new OfisParcalari::DetaySayfasi(&window, d, [](const DetayEylemi &) {});
        sheet->ac();
        sheet->okunuyor();
        QTRY_VERIFY(sheet->isVisible());
        const int once = sheet->panel()->height();
        Detay okunan = d;
        okunan.rozet = MaterialIcon::person;
        okunan.rozetRenk = Renkler::mavi;
        okunan.altBaslik = QStringLiteral("Matematik");
        for (int i = 0; i < 5; ++i)
            okunan.satirlar.append({MaterialIcon::checkCircle, QStringLiteral("Ölçüt %1: 90%").arg(i), Renkler::mavi});
        okunan.ayracOnce = 1;
        okunan.eylemler = {{.etiket = QStringLiteral("Değerlendirme Yap"), .dolu = true}};
        sheet->goster(okunan);
        QTRY_VERIFY2(sheet->panel()->height() > once + 150, qPrintable(QString::number(sheet->panel()->height())));
        QCOMPARE(sheet->panel()->geometry().bottom(), window.rect().bottom());
        sheet->close();
    }

    // A detail that asks to be dragged opens at 85 % of the window and
    // follows a drag by its top within 50 % to 95 %; another keeps its height.
    void aDraggableDetailSheet_data()
    {
        QTest::addColumn<bool>("surukle");
        QTest::newRow("draggable") << true;
        QTest::newRow("fixed") << false;
    }
    void aDraggableDetailSheet()
    {
        QFETCH(bool, surukle);
        QWidget window;
        window.resize(900, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Detay d;
        d.baslik = QStringLiteral("Kayıt");
        d.satirlar = {{MaterialIcon::school, QStringLiteral("9-A"), {}}};
        d.surukle = surukle;
        auto *sheet = new OfisParcalari::DetaySayfasi(&window, d, [](const DetayEylemi &) {});
        sheet->ac();
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(sheet->isDraggable(), surukle);
        if (!surukle) {
            QVERIFY(sheet->panel()->height() != 850);
            sheet->close();
            return;
        }
        QCOMPARE(sheet->panel()->height(), 850);
        QWidget *panel = sheet->panel();
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 8));
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 908), panel->mapToGlobal(QPointF(100, 908)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(100, 908));
        QCOMPARE(panel->height(), 500);
        sheet->close();
    }

    // On a band: the figures bare, side by side on one tint of its colour;
    // or the cards on a gradient band, white texts, darker at its far end.
    void summaryOnABand_data()
    {
        QTest::addColumn<bool>("gradyan");
        QTest::newRow("tint") << false;
        QTest::newRow("gradient") << true;
    }
    void summaryOnABand()
    {
        QFETCH(bool, gradyan);
        Sayfa d;
        d.baslik = QStringLiteral("Bant");
        d.liste = QStringLiteral("a");
        d.okumalar = {okuma(d.liste, Json::array({kayit(1, "Bir"), kayit(2, "İki")}))};
        d.kart = &kart;
        const QColor renk = gradyan ? Renkler::indigo : Renkler::mavi;
        (gradyan ? d.ozetGradyani : d.ozetBandi) = renk;
        d.ozet = {{.etiket = QStringLiteral("Toplam"), .renk = renk, .ikon = MaterialIcon::people, .liste = d.liste},
                  {.etiket = QStringLiteral("Diğer"), .renk = renk, .ikon = MaterialIcon::work, .liste = d.liste}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *bant = page.findChild<QWidget *>(QStringLiteral("ozetBandi"));
        QVERIFY(bant);
        QTRY_VERIFY(bant->isVisible());
        auto *toplam = page.findChild<StatCard *>(QStringLiteral("ozet_Toplam"));
        auto *diger = page.findChild<StatCard *>(QStringLiteral("ozet_Diğer"));
        QVERIFY(toplam && diger);
        QCOMPARE(toplam->parentWidget(), bant);
        QCOMPARE(toplam->value(), QStringLiteral("2"));
        QVERIFY(toplam->geometry().right() < diger->geometry().left() + 1);
        const QImage img = bant->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        if (!gradyan) {
            // The band's tint inside a figure, not the card's white.
            const QColor c = img.pixelColor((QPointF(toplam->geometry().topLeft() + QPoint(4, 4)) * dpr).toPoint());
            QVERIFY2(c.blue() > c.red() + 8, qPrintable(c.name()));
            return;
        }
        QCOMPARE(toplam->findChild<QLabel *>(QStringLiteral("statValue"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        const QColor bas = img.pixelColor((QPointF(3, bant->height() / 2) * dpr).toPoint());
        const QColor son = img.pixelColor((QPointF(bant->width() - 3, bant->height() / 2) * dpr).toPoint());
        QVERIFY2(bas.lightness() > son.lightness(), qPrintable(bas.name() + u' ' + son.name()));
        QVERIFY2(son.blue() > son.red(), qPrintable(son.name()));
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
        EmptyState *hata = nullptr;
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && alan->currentWidget() == hata);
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

    // A tab's own groups head its rows; a tab without them shows its rows plain.
    void tabsGroupTheirOwnRows()
    {
        Sayfa d;
        d.baslik = QStringLiteral("Sekmeler");
        d.okumalar = {okuma(QStringLiteral("a"), Json::array({kayit(1, "Bir", "x"), kayit(2, "İki", "y"), kayit(3, "Üç", "x")})),
                      okuma(QStringLiteral("b"), Json::array({kayit(4, "Dört", "x")}))};
        d.kart = &kart;
        d.sekmeler = {{QStringLiteral("Gruplu"), MaterialIcon::list, QStringLiteral("a")},
                      {QStringLiteral("Düz"), MaterialIcon::list, QStringLiteral("b")}};
        d.sekmeler.front().grup = [](const Json &r) {
            return Grup{json::stringAt(r, "grup"), json::stringAt(r, "grup").toUpper()};
        };
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        QCOMPARE(page.model()->rowCount(), 5); // two headers, three rows
        QVERIFY(page.model()->grupMu(0));
        QVERIFY(page.model()->grupMu(3));
        QCOMPARE(page.model()->kart(2).baslik, QStringLiteral("Üç"));
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        tabs->setCurrentIndex(1);
        QTRY_COMPARE(page.model()->rowCount(), 1);
        QVERIFY(!page.model()->grupMu(0));
        tabs->setCurrentIndex(0);
        QTRY_COMPARE(page.model()->rowCount(), 5);
    }

    // The time of day cut from a date and time, after the last blank or the first.
    void timeOfDayCuts_data()
    {
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<QString>("son");
        QTest::addColumn<QString>("ilk");
        QTest::newRow("date and time") << "2025-03-07 08:05:33" << "08:05" << "08:05";
        QTest::newRow("two blanks") << "Cuma 2025-03-07 08:05" << "08:05" << "2025-";
        QTest::newRow("no blank") << "08:05:33" << "08:05" << "08:05";
        QTest::newRow("short last part") << "2025-03-07 8:5" << "8:5" << "8:5";
        QTest::newRow("empty") << "" << "-" << "-";
    }
    void timeOfDayCuts()
    {
        QFETCH(QString, zaman);
        QFETCH(QString, son);
        QFETCH(QString, ilk);
        QCOMPARE(saatKesiti(zaman), son);
        QCOMPARE(saatKesiti(zaman, false), ilk);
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

    // A stretched tab keeps its icon beside its label, the two in its middle.
    void tabIconBesideItsLabel_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void tabIconBesideItsLabel()
    {
        QFETCH(int, width);
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, Qt::white);
        host.setPalette(pal);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        QTabBar *tabs = OfisParcalari::sekmeCubugu(
            {{QStringLiteral("Staj Yerleri (2)"), MaterialIcon::business, QStringLiteral("a")},
             {QStringLiteral("Stajyerler (0)"), MaterialIcon::people, QStringLiteral("b")}},
            false);
        layout->addWidget(tabs);
        layout->addStretch(1);
        host.resize(width, 80);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_COMPARE(tabs->width(), width);
        const QImage img = host.grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            // The columns holding ink, above the chosen tab's line.
            QList<int> ink;
            for (int x = tab.left() + 1; x < tab.right(); ++x) {
                for (int y = tab.top() + 2; y < tab.bottom() - 5; ++y) {
                    const QPoint at = (QPointF(tabs->mapTo(&host, QPoint(x, y))) * dpr).toPoint();
                    if (qGray(img.pixel(at)) < 200) {
                        ink.append(x);
                        break;
                    }
                }
            }
            QVERIFY(ink.size() > 10);
            int gap = 0;
            for (qsizetype n = 1; n < ink.size(); ++n)
                gap = std::max(gap, ink[n] - ink[n - 1]);
            QVERIFY2(gap <= OfisParcalari::kSekmeIkonAraligi + 8, qPrintable(QStringLiteral("gap %1").arg(gap)));
            const int orta = (ink.front() + ink.back()) / 2;
            QVERIFY2(std::abs(orta - tab.center().x()) <= 6,
                     qPrintable(QStringLiteral("%1..%2 in %3..%4").arg(ink.front()).arg(ink.back()).arg(tab.left()).arg(tab.right())));
        }
    }

    // The value a summary card shows: counted rows, or a value looked up by code.
    void summaryValue_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("counted") << "" << "7";
        QTest::newRow("by code") << "aktif" << "7";
        QTest::newRow("numeric code") << "12" << "2";
        QTest::newRow("text value") << "bakim" << "4";
        QTest::newRow("missing code") << "hurda" << "0";
        QTest::newRow("whole real value") << "ortalama" << "12";
        QTest::newRow("real code") << "3" << "2.5";
        QTest::newRow("a later duplicate wins") << "proje" << "6";
    }
    void summaryValue()
    {
        QFETCH(QString, kod);
        QFETCH(QString, beklenen);
        const QList<Json> rows{Json{{"durum", "aktif"}, {"sayi", 7}},      Json{{"durum", "proje"}, {"sayi", 4}},
                               Json{{"durum", 12}, {"sayi", 2}},           Json{{"durum", "bakim"}, {"sayi", "4"}},
                               Json{{"durum", "ortalama"}, {"sayi", 12.0}}, Json{{"durum", 3.0}, {"sayi", 2.5}},
                               Json{{"durum", "proje"}, {"sayi", 6}}};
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

    // A form declared to stand in the page: its card above the sections, its
    // line under the title, the step it says while it sends, and a fresh
    // start after a success. Sections: a title and a count worked out from
    // the rows, cards that show their place (numbered again in a new order),
    // cards worked out again when the state they read changes, and a tap
    // that runs a row action.
    void pageFormAndSectionParts()
    {
        QStringList log;
        QList<Json> giden;
        auto adim = std::make_shared<Rx<QString>>();
        auto secili = std::make_shared<Rx<QString>>();
        auto satirlar = std::make_shared<Json>(Json::array({kayit(1, "Ali"), kayit(2, "Ece"), kayit(3, "Can")}));
        Sayfa d;
        d.baslik = QStringLiteral("Sınavlar");
        d.duzen = Duzen::kolon;
        d.okumalar = {{.liste = QStringLiteral("puanlar"), .istek = [satirlar](const Baglam &) {
                           ApiResponse r;
                           r.success = true;
                           r.statusCode = 200;
                           r.data = Json{{"success", true}, {"data", *satirlar}};
                           return hazir(r);
                       }}};
        SayfaFormu f;
        f.form.baslik = QStringLiteral("Sınav Yükle");
        f.form.onay = QStringLiteral("Gönder");
        f.form.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad"), .kirp = true}};
        f.aciklama = QStringLiteral("Sonuç raporunu yükleyin");
        f.onayIkonu = MaterialIcon::uploadFile;
        f.ekle = [&giden, adim](Json govde) -> QCoro::Task<bool> {
            giden.append(govde);
            *adim = QStringLiteral("Sunucuya yükleniyor...");
            QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(80));
            co_await std::move(t);
            co_return true;
        };
        f.ilerleme = [adim](KurumListeController &) -> const Rx<QString> & { return *adim; };
        d.formlar.insert(QStringLiteral("yukle"), f);
        d.sayfaFormu = QStringLiteral("yukle");
        Bolum b;
        b.liste = QStringLiteral("puanlar");
        b.baslikMetni = [secili](KurumListeController &c) {
            return QStringLiteral("%1 — %2").arg(secili->get()).arg(c.liste(QStringLiteral("puanlar"))().size());
        };
        b.sayi = [](qsizetype n) { return QStringLiteral("%1 kişi").arg(n); };
        b.siraliKart = [secili](const Json &r, int sira) {
            Kart k;
            k.id = satirId(r);
            k.baslik = json::stringAt(r, "ad");
            k.kutuUst = QString::number(sira);
            if (k.baslik == secili->get())
                k.zemin = QColor(0xFF99C45B);
            return k;
        };
        b.tazele = [secili](KurumListeController &) { return secili->notifier(); };
        b.dokunma = QStringLiteral("sonuc");
        d.bolumler = {b};
        SatirEylemi sonuc;
        sonuc.calistir = [&log](const Json &r) { return calis(&log, QStringLiteral("sonuc"), satirId(r), 0); };
        d.satirEylemleri.insert(QStringLiteral("sonuc"), sonuc);

        OfisSayfaView page(d);
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        auto *list = liste(page, QStringLiteral("bolum_puanlar"));
        QTRY_COMPARE(list->model()->rowCount(), 3);
        auto *kart = page.findChild<QWidget *>(QStringLiteral("sayfaFormu"));
        QVERIFY(kart && kart->isVisible());
        QVERIFY(page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"))->widget()->isAncestorOf(kart));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("sayfaFormuBasligi"))->text(), QStringLiteral("Sınav Yükle"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("bolumSayisi"))->text(), QStringLiteral("3 kişi"));
        QStringList yerler;
        for (int i = 0; i < 3; ++i)
            yerler << list->kartModeli()->kart(i).baslik + list->kartModeli()->kart(i).kutuUst;
        QCOMPARE(yerler, (QStringList{"Ali1", "Ece2", "Can3"}));

        // The state the cards read changes: they are worked out again.
        *secili = QStringLiteral("Ece");
        QVERIFY(list->kartModeli()->kart(1).zemin.isValid());
        QVERIFY(!list->kartModeli()->kart(0).zemin.isValid());
        // A new order: the kept rows show their new places; the title follows the rows.
        *satirlar = Json::array({kayit(3, "Can"), kayit(1, "Ali")});
        page.yenile();
        QTRY_COMPARE(list->model()->rowCount(), 2);
        yerler.clear();
        for (int i = 0; i < 2; ++i)
            yerler << list->kartModeli()->kart(i).baslik + list->kartModeli()->kart(i).kutuUst;
        QCOMPARE(yerler, (QStringList{"Can1", "Ali2"}));
        QStringList basliklar;
        for (QLabel *l : page.findChildren<QLabel *>(QStringLiteral("bolumBasligi")))
            basliklar << l->text();
        QCOMPARE(basliklar, QStringList{QStringLiteral("Ece — 2")});
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("bolumSayisi"))->text(), QStringLiteral("2 kişi"));

        // A tap runs the section's row action on that row.
        Q_EMIT list->dokunuldu(1);
        QTRY_COMPARE(log, QStringList{QStringLiteral("sonuc:1")});

        // The form: busy with the step it is on, then it starts over.
        auto *ad = page.findChild<QLineEdit *>(QStringLiteral("alan_ad"));
        auto *onay = page.findChild<BusyButton *>(QStringLiteral("onay"));
        const QIcon ikon = onay->icon();
        QVERIFY(!ikon.isNull());
        ad->setText(QStringLiteral("  Deneme 5 "));
        QTest::mouseClick(onay, Qt::LeftButton);
        QVERIFY(onay->isBusy());
        QCOMPARE(onay->text(), QStringLiteral("Sunucuya yükleniyor..."));
        QTRY_VERIFY(!onay->isBusy());
        QCOMPARE(giden.size(), 1);
        QCOMPARE(json::stringAt(giden.front(), "ad"), QStringLiteral("Deneme 5"));
        QCOMPARE(onay->text(), QStringLiteral("Gönder"));
        QCOMPARE(onay->icon().cacheKey(), ikon.cacheKey());
        QVERIFY(ad->text().isEmpty());
    }

    // Two pages showing one form bound to values outside it (editors they
    // share): typing in one shows in the other, a success starts over from
    // the bound values, and the flag they share locks both confirm buttons,
    // each across its form, in a card no wider than declared.
    void pageFormBoundToSharedValues()
    {
        auto slogan = std::make_shared<Rx<QString>>(QStringLiteral("Eski"));
        auto kaydediliyor = std::make_shared<Rx<bool>>(false);
        QList<Json> giden;
        const auto sayfa = [&](int enGenis) {
            Sayfa d;
            d.baslik = QStringLiteral("Detay");
            d.ustKayar = true;
            d.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
            SayfaFormu f;
            f.form.alanlar = {{.anahtar = QStringLiteral("slogan"), .etiket = QStringLiteral("Slogan")},
                              {.anahtar = QStringLiteral("web"), .etiket = QStringLiteral("Web")}};
            f.form.onay = QStringLiteral("Kaydet");
            f.bagli = [slogan](const QString &k) { return k == u"slogan" ? slogan.get() : nullptr; };
            f.mesgul = [kaydediliyor](KurumListeController &) -> const Rx<bool> & { return *kaydediliyor; };
            f.mesgulMetni = QStringLiteral("Kaydediliyor...");
            f.genisOnay = true;
            f.enGenis = enGenis;
            f.ekle = [&giden, kaydediliyor](Json govde) -> QCoro::Task<bool> {
                giden.append(govde);
                *kaydediliyor = true;
                QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(60));
                co_await std::move(t);
                *kaydediliyor = false;
                co_return true;
            };
            d.formlar.insert(QStringLiteral("detay"), f);
            d.sayfaFormu = QStringLiteral("detay");
            return d;
        };
        OfisSayfaView bir(sayfa(0));
        OfisSayfaView iki(sayfa(400));
        bir.resize(900, 700);
        iki.resize(900, 700);
        QVERIFY(openPage(bir, [&] { return bir.isVisible(); }));
        QVERIFY(openPage(iki, [&] { return iki.isVisible(); }));
        const auto alan = [](OfisSayfaView &p, const char *ad) {
            return p.findChild<QLineEdit *>(QStringLiteral("alan_") + QLatin1String(ad));
        };
        QCOMPARE(alan(bir, "slogan")->text(), QStringLiteral("Eski"));
        alan(bir, "slogan")->clear();
        QTest::keyClicks(alan(bir, "slogan"), QStringLiteral("Yeni"));
        QCOMPARE(slogan->get(), QStringLiteral("Yeni"));
        QCOMPARE(alan(iki, "slogan")->text(), QStringLiteral("Yeni"));
        // A field without a bound value is the form's own.
        QTest::keyClicks(alan(iki, "web"), QStringLiteral("x.tr"));
        QVERIFY(alan(bir, "web")->text().isEmpty());

        auto *onayBir = bir.findChild<BusyButton *>(QStringLiteral("onay"));
        auto *onayIki = iki.findChild<BusyButton *>(QStringLiteral("onay"));
        QCOMPARE(onayBir->width(), onayBir->parentWidget()->width());
        QTest::mouseClick(onayIki, Qt::LeftButton);
        QVERIFY(onayBir->isBusy());
        QCOMPARE(onayBir->text(), QStringLiteral("Kaydediliyor..."));
        // The other page's press sends nothing while the shared save runs.
        QTest::mouseClick(onayBir, Qt::LeftButton);
        QTRY_VERIFY(!onayIki->isBusy());
        QTRY_VERIFY(!onayBir->isBusy());
        QCOMPARE(giden.size(), 1);
        QCOMPARE(json::stringAt(giden.front(), "slogan"), QStringLiteral("Yeni"));
        QCOMPARE(json::stringAt(giden.front(), "web"), QStringLiteral("x.tr"));
        // Started over: the bound value stays, the form's own field empties.
        QCOMPARE(alan(iki, "slogan")->text(), QStringLiteral("Yeni"));
        QVERIFY(alan(iki, "web")->text().isEmpty());
        // The narrow card stands in the middle.
        auto *kart = iki.findChild<QWidget *>(QStringLiteral("sayfaFormu"));
        QCOMPARE(kart->width(), 400);
        const int sol = kart->mapTo(&iki, QPoint(0, 0)).x();
        QVERIFY2(std::abs(sol + 200 - iki.width() / 2) < 24, qPrintable(QString::number(sol)));
    }

    // A form page naming no list makes no card list: its list area and its
    // form take the room they take on the same page with an empty list, at
    // every width, scrolling or not, and Tab goes through the same parts
    // but the list.
    void formPageMakesNoCardList_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("kayar");
        for (int w : {500, 900, 1400}) {
            QTest::addRow("%d kayan", w) << w << true;
            QTest::addRow("%d duz", w) << w << false;
        }
    }
    void formPageMakesNoCardList()
    {
        QFETCH(int, genislik);
        QFETCH(bool, kayar);
        const auto sayfa = [kayar](bool listeli) {
            Sayfa d;
            d.baslik = QStringLiteral("Detay");
            d.ustKayar = kayar;
            d.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
            d.yukleniyor = [](const KurumListeController &) { return false; };
            if (listeli) {
                d.liste = QStringLiteral("satirlar");
                d.kart = [](const Json &r) {
                    Kart k;
                    k.baslik = json::stringAt(r, "ad");
                    return k;
                };
            }
            SayfaFormu f;
            f.form.alanlar = {{.anahtar = QStringLiteral("slogan"), .etiket = QStringLiteral("Slogan")},
                              {.anahtar = QStringLiteral("web"), .etiket = QStringLiteral("Web")}};
            f.form.onay = QStringLiteral("Kaydet");
            f.ekle = [](Json) -> QCoro::Task<bool> { co_return true; };
            f.genisOnay = true;
            d.formlar.insert(QStringLiteral("detay"), f);
            d.sayfaFormu = QStringLiteral("detay");
            return d;
        };
        const auto yerler = [](OfisSayfaView &page) {
            QList<QRect> r;
            for (const char *ad : {"listeAlani", "sayfaFormu", "onay"}) {
                auto *w = page.findChild<QWidget *>(QLatin1String(ad));
                r << (w ? QRect(w->mapTo(&page, QPoint()), w->size()) : QRect());
            }
            return r;
        };
        const auto zincir = [](OfisSayfaView &page) {
            QStringList z;
            for (QWidget *w = page.nextInFocusChain(); w && w != &page; w = w->nextInFocusChain()) {
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&page) && w->isEnabled())
                    z << QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName();
            }
            return z;
        };
        OfisSayfaView listesiz(sayfa(false));
        OfisSayfaView listeli(sayfa(true));
        for (OfisSayfaView *p : {&listesiz, &listeli}) {
            p->resize(genislik, 700);
            QVERIFY(openPage(*p, [p] { return p->isVisible(); }));
        }
        QVERIFY(listesiz.findChildren<QListView *>().isEmpty());
        QVERIFY(listesiz.kartListesi() == nullptr);
        QVERIFY(listeli.kartListesi() != nullptr);
        const QList<QRect> yer = yerler(listesiz);
        QVERIFY(yer.at(0).height() > 0 && yer.at(1).height() > 0);
        QCOMPARE(yer, yerler(listeli));
        QStringList beklenen = zincir(listeli);
        QCOMPARE(beklenen.removeAll(QStringLiteral("OfisKartListesi:kartListesi")), 1);
        QCOMPARE(zincir(listesiz), beklenen);
        QVERIFY(beklenen.indexOf(QStringLiteral("QLineEdit:alan_slogan")) < beklenen.indexOf(QStringLiteral("BusyButton:onay")));
    }

    // A header declared to scroll: the header card and summary leave the view
    // as the cards scroll; the list itself does not scroll.
    void headerScrollsWithTheCards()
    {
        QStringList log;
        Sayfa d = kayanSayfa(&log);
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

    // Drawn before it is ever shown, a page with a scrolling column lays that
    // column out as it does shown: as wide as its viewport, the header where
    // it stays once the page shows.
    void scrollingColumnDrawnBeforeShown()
    {
        QStringList log;
        OfisSayfaView page(kayanSayfa(&log));
        page.resize(900, 800);
        QVERIFY(QTest::qWaitFor([&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        QVERIFY(!page.isVisible());
        QCOMPARE(page.grab().size(), QSize(900, 800));
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        QWidget *ust = page.findChild<QWidget *>(QStringLiteral("ustKart"));
        QVERIFY(kayan && ust && kayan->widget() && kayan->widget()->isAncestorOf(ust));
        QCOMPARE(kayan->widget()->width(), kayan->viewport()->width());
        const QRect yer(ust->mapTo(&page, QPoint()), ust->size());
        QVERIFY(yer.width() > 800 && yer.top() > 0);
        QVERIFY(ac(page));
        QCOMPARE(QRect(ust->mapTo(&page, QPoint()), ust->size()), yer);
    }

    // Scrolled to its end, a page with a floating button shows its last card
    // above the button.
    void lastCardClearsTheFloatingButton()
    {
        QStringList log;
        Sayfa d = kayanSayfa(&log);
        d.yuzen = {QStringLiteral("Ekle"), MaterialIcon::add, {}, QStringLiteral("ekle")};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        QTRY_VERIFY(kayan->verticalScrollBar()->maximum() > 1000);
        kayan->verticalScrollBar()->setValue(kayan->verticalScrollBar()->maximum());
        auto *fab = page.findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        QVERIFY(fab && fab->isVisible());
        OfisKartListesi *list = liste(page);
        const QRect son = list->visualRect(page.model()->index(page.model()->rowCount() - 1));
        const int sonAlt = list->viewport()->mapTo(&page, son.bottomLeft()).y();
        QVERIFY2(sonAlt < fab->mapTo(&page, QPoint(0, 0)).y(),
                 qPrintable(QStringLiteral("%1 / %2").arg(sonAlt).arg(fab->mapTo(&page, QPoint(0, 0)).y())));
    }

    // The header card made on its own: its title and line, light or on
    // its gradient, as a declared page draws it.
    void headerCardOnItsOwn()
    {
        QWidget host;
        UstKart u{MaterialIcon::edit, QStringLiteral("Düzenle")};
        QLabel *alt = OfisParcalari::ustKartKur(&host, u);
        QCOMPARE(alt->parentWidget()->objectName(), QStringLiteral("ustKart"));
        QCOMPARE(alt->parentWidget()->findChild<QLabel *>(QStringLiteral("ustKartBasligi"))->text(), QStringLiteral("Düzenle"));
        QVERIFY(!alt->parentWidget()->styleSheet().contains(QStringLiteral("qlineargradient")));
        u.renk = QColor(0x00695C);
        QLabel *koyu = OfisParcalari::ustKartKur(&host, u);
        QVERIFY(koyu->parentWidget()->styleSheet().contains(QStringLiteral("qlineargradient")));
    }

    // The line under the header's title takes space only with a text: without
    // one the title stands in the middle of the icon plate's height.
    void headerLineOnlyWithText_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::newRow("no line") << QString();
        QTest::newRow("a line") << QStringLiteral("2 kayıt");
    }
    void headerLineOnlyWithText()
    {
        QFETCH(QString, metin);
        QStringList log;
        Sayfa d = sayfa(&log);
        d.ust = {.ikon = MaterialIcon::book, .baslik = QStringLiteral("Kayıtlar")};
        d.ust.metin = [metin](KurumListeController &) { return metin; };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *kart = page.findChild<QWidget *>(QStringLiteral("ustKart"));
        QVERIFY(kart);
        auto *alt = kart->findChild<QLabel *>(QStringLiteral("ustKartAlt"));
        QCOMPARE(alt->text(), metin);
        QCOMPARE(alt->isVisibleTo(kart), !metin.isEmpty());
        if (metin.isEmpty()) {
            const QRect baslik = kart->findChild<QLabel *>(QStringLiteral("ustKartBasligi"))->geometry();
            const QRect plaka = kart->findChild<QLabel *>(QStringLiteral("ustKartPlakasi"))->geometry();
            QVERIFY2(std::abs(baslik.center().y() - plaka.center().y()) <= 1,
                     qPrintable(QStringLiteral("%1 / %2").arg(baslik.center().y()).arg(plaka.center().y())));
        }
    }

    // A line declared with its emoji names the emoji font and keeps the
    // card's look: the sheet's size, the same height and the same pixels as
    // the line without it, in the light card and on a gradient.
    void headerLineWithEmojiKeepsItsLook_data()
    {
        QTest::addColumn<QColor>("renk");
        QTest::newRow("light card") << QColor();
        QTest::newRow("gradient") << QColor(0xFF2E7D32);
    }
    void headerLineWithEmojiKeepsItsLook()
    {
        QFETCH(QColor, renk);
        QImage resimler[2];
        int boylar[2] = {};
        for (const bool emojili : {false, true}) {
            QStringList log;
            Sayfa d = sayfa(&log);
            d.ust = {.ikon = MaterialIcon::book, .baslik = QStringLiteral("Kayıtlar"), .renk = renk};
            d.ust.metin = [](KurumListeController &) { return QStringLiteral("Dönem pozitif kapandı 🎉"); };
            d.ust.emojili = emojili;
            OfisSayfaView page(d);
            QVERIFY(ac(page));
            auto *alt = page.findChild<QLabel *>(QStringLiteral("ustKartAlt"));
            QCOMPARE(alt->font().pixelSize(), 13);
            QCOMPARE(alt->font().families().contains(QStringLiteral("Noto Color Emoji")), emojili);
            resimler[emojili] = alt->grab().toImage();
            boylar[emojili] = alt->parentWidget()->height();
        }
        QCOMPARE(boylar[1], boylar[0]);
        QCOMPARE(resimler[1], resimler[0]);
    }

    // The header's bar follows its share, clamped to 0..1, with its text
    // under it; both follow the values of each reply.
    void headerBarFollowsItsShare_data()
    {
        QTest::addColumn<Json>("yuzde");
        QTest::addColumn<int>("dolu");
        QTest::addColumn<QString>("metin");
        QTest::newRow("a quarter") << Json(25) << 250 << "%25.0";
        QTest::newRow("two thirds") << Json(66.666) << 667 << "%66.7";
        QTest::newRow("below nothing") << Json(-10) << 0 << "%-10.0";
        QTest::newRow("past the whole") << Json(140) << 1000 << "%140.0";
        QTest::newRow("missing") << Json() << 0 << "%0.0";
    }
    void headerBarFollowsItsShare()
    {
        QFETCH(Json, yuzde);
        QFETCH(int, dolu);
        QFETCH(QString, metin);
        QStringList log;
        Sayfa d = sayfa(&log);
        ApiResponse r;
        r.success = true;
        r.statusCode = 200;
        r.data = Json{{"success", true}, {"data", Json::array({kayit(1, "Birinci"), kayit(2, "İkinci")})}, {"islenen", 1}};
        if (!yuzde.is_null())
            (*r.data)["yuzde"] = yuzde;
        d.okumalar = {{.liste = d.liste,
                       .istek = [r](const Baglam &) { return hazir(r); },
                       .tamSayilar = {{"islenen", QStringLiteral("islenen")}},
                       .reelSayilar = {{"yuzde", QStringLiteral("yuzde")}}}};
        d.ust = {.ikon = MaterialIcon::book, .baslik = QStringLiteral("Kayıtlar")};
        d.ust.metin = [](KurumListeController &c) { return QStringLiteral("%1 işlendi").arg(c.tam(QStringLiteral("islenen"))()); };
        d.ust.oran = [](KurumListeController &c) { return c.reel(QStringLiteral("yuzde"))() / 100; };
        d.ust.oranMetni = [](KurumListeController &c) { return TurkishFormat::percentBefore(c.reel(QStringLiteral("yuzde"))(), 1); };
        d.ustKayar = true;
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *bar = page.findChild<QProgressBar *>(QStringLiteral("ustKartOrani"));
        QVERIFY(bar);
        QTRY_COMPARE(bar->value(), dolu);
        QCOMPARE(bar->maximum(), 1000);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartOranMetni"))->text(), metin);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("1 işlendi"));
        // A header without a share has no bar.
        Sayfa yalin = sayfa(&log);
        yalin.ust = {MaterialIcon::book, QStringLiteral("Kayıtlar"), [](qsizetype n) { return QString::number(n); }};
        OfisSayfaView page2(yalin);
        QVERIFY(ac(page2));
        QVERIFY(!page2.findChild<QProgressBar *>(QStringLiteral("ustKartOrani")));
    }

    // A tap on a card's badge runs its declared row action (once until the
    // reply), a tap on the rest of the card opens the sheet; a row without
    // an id has no badge action.
    void badgeRunsItsAction()
    {
        QStringList log;
        Sayfa d = sayfa(&log, 200);
        d.kart = [](const Json &r) {
            Kart k = kart(r);
            k.rozet = MaterialIcon::check;
            k.rozetRenk = Renkler::yesil;
            k.rozetEylemi = QStringLiteral("sonuc");
            k.baslikCizili = satirId(r) == 1;
            return k;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        OfisKartListesi *l = liste(page);
        QTRY_VERIFY(l->visualRect(page.model()->index(0)).height() > 40);
        QCOMPARE(page.model()->kart(0).rozetEylemi, QStringLiteral("sonuc"));
        QVERIFY(page.model()->kart(2).rozetEylemi.isEmpty()); // no id
        // A second tap while it runs sends nothing and opens nothing.
        tikla(l, geometri(l, 0).rozet.center());
        tikla(l, geometri(l, 0).rozet.center());
        QTRY_COMPARE(log, QStringList{QStringLiteral("sonuc:1")});
        settle();
        QCOMPARE(log.size(), 1);
        QVERIFY(!page.window()->findChild<OfisParcalari::DetaySayfasi *>());
        tikla(l, geometri(l, 1).baslik.center());
        QTRY_VERIFY(page.window()->findChild<OfisParcalari::DetaySayfasi *>());
        QCOMPARE(log.size(), 1);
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

    // A detail declared as a dialog: its chip line, no title line when the
    // title is empty, and an action that closes it and runs the row's action.
    void detailAsDialog()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        d.detay = [](const Json &r) {
            Detay det;
            det.pencere = true;
            det.isaret = {{}, json::stringAt(r, "ad"), Renkler::yesil};
            det.isaretYani = QStringLiteral("1,2 MB");
            det.eylemler = {{.etiket = QStringLiteral("Sonuç"), .ad = QStringLiteral("sonuc"), .renk = Renkler::yesil}};
            return det;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        page.detayAc(0);
        QPointer<OfisParcalari::DetayPenceresi> p = bekle<OfisParcalari::DetayPenceresi>(&page);
        QVERIFY(p);
        QVERIFY(!page.window()->findChild<OfisParcalari::DetaySayfasi *>());
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("detayIsareti"))->text(), QStringLiteral("Birinci"));
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("detayIsaretYani"))->text(), QStringLiteral("1,2 MB"));
        QVERIFY(!p->findChild<QLabel *>(QStringLiteral("detayBasligi")));
        QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("detayEylemi")), Qt::LeftButton);
        QTRY_VERIFY(!p);
        QTRY_COMPARE(log, QStringList{QStringLiteral("sonuc:1")});
    }

    // A card's button declared to open the detail opens it (no send) and
    // is offered only while the page has a detail.
    void buttonOpensTheDetail()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        d.satirEylemleri.insert(QStringLiteral("ayrinti"), SatirEylemi{.detayAcar = true});
        const auto kartli = [](const Json &r) {
            Kart k = kart(r);
            k.altDugmeler = {{QStringLiteral("Ayrıntı"), MaterialIcon::info, {}, QStringLiteral("ayrinti")}};
            return k;
        };
        d.kart = kartli;
        d.detay = {};
        OfisSayfaView yok(d);
        QVERIFY(ac(yok));
        QVERIFY(yok.model()->kart(0).altDugmeler.isEmpty());
        d.detay = [](const Json &r) {
            Detay det;
            det.pencere = true;
            det.baslik = json::stringAt(r, "ad");
            return det;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        QCOMPARE(page.model()->kart(0).altDugmeler.size(), 1);
        page.satirEylemiIste(0, QStringLiteral("ayrinti"));
        QPointer<OfisParcalari::DetayPenceresi> p = bekle<OfisParcalari::DetayPenceresi>(&page);
        QVERIFY(p);
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("detayBasligi"))->text(), QStringLiteral("Birinci"));
        QVERIFY(log.isEmpty());
        p->close();
    }

    // A detail following state besides its row is drawn again on its change
    // while open; an action that keeps it open runs with the sheet still
    // there; F5 runs the page's pull in place of its load.
    void detailFollowsItsStateAndF5Pulls()
    {
        QStringList log;
        auto sayac = std::make_shared<Rx<int>>(0);
        Sayfa d = sayfa(&log);
        d.detay = [sayac](const Json &r) {
            Detay det{json::stringAt(r, "ad"), QStringLiteral("Sayaç %1").arg((*sayac)())};
            det.degisimler = {sayac->notifier()};
            det.eylemler = {{.etiket = QStringLiteral("Sonuç"), .ad = QStringLiteral("sonuc"), .acikKalir = true}};
            return det;
        };
        int cekilen = 0;
        d.yenileme = [&cekilen](KurumListeController &) -> QCoro::Task<> {
            ++cekilen;
            co_return;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        page.detayAc(0);
        QPointer<OfisParcalari::DetaySayfasi> sheet = bekle<OfisParcalari::DetaySayfasi>(&page);
        QVERIFY(sheet);
        const auto alt = [&sheet] { return sheet->findChild<QLabel *>(QStringLiteral("detayAltBasligi"))->text(); };
        QCOMPARE(alt(), QStringLiteral("Sayaç 0"));
        *sayac = 3;
        QTRY_COMPARE(alt(), QStringLiteral("Sayaç 3"));
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("detayEylemi")), Qt::LeftButton);
        QTRY_COMPARE(log, QStringList{QStringLiteral("sonuc:1")});
        QVERIFY(sheet && sheet->isVisible());
        sheet->close();
        QTRY_VERIFY(!sheet);
        *sayac = 4; // nothing is left to draw
        page.elleYenile();
        QCOMPARE(cekilen, 1);
    }

    // A labelled action moved onto a light header card says its text in
    // the card's colour (the bar's white would not show on it).
    void labelledActionOnTheCard()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        d.cerceve = false;
        d.ust = {.ikon = MaterialIcon::book, .baslik = QStringLiteral("Kayıtlar"), .eylemli = true};
        d.eylemler = {{.ikon = MaterialIcon::autoAwesome, .ipucu = QStringLiteral("Otomatik"),
                       .calistir = [&log](KurumListeController &, QWidget *) { log << QStringLiteral("otomatik"); },
                       .metin = [](const KurumListeController &) { return QStringLiteral("Otomatik"); }}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *b = page.findChild<QToolButton *>(QStringLiteral("eylem_Otomatik"));
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->text(), QStringLiteral("Otomatik"));
        QVERIFY(!b->styleSheet().contains(u"white"));
        b->click();
        QCOMPARE(log, QStringList{QStringLiteral("otomatik")});
    }

    // A card inset by its level keeps its height and moves its title right.
    void insetCard()
    {
        Ofis::Kart k;
        k.baslik = QStringLiteral("Düğüm");
        const QRect satir(0, 0, 400, 80);
        const auto duz = OfisKartDelegate::geometri(satir, k);
        k.girinti = 60;
        const auto iceride = OfisKartDelegate::geometri(satir, k);
        QCOMPARE(iceride.kart.left(), duz.kart.left() + 60);
        QCOMPARE(iceride.kart.right(), duz.kart.right());
        QCOMPARE(iceride.kart.height(), duz.kart.height());
        k.girinti = 1000; // never past half the row
        QCOMPARE(OfisKartDelegate::geometri(satir, k).kart.left(), duz.kart.left() + 200);
    }

    // A floating button of an action not available yet says so and opens nothing.
    void floatingButtonSaysBilgi()
    {
        Sayfa d;
        d.baslik = QStringLiteral("Yakında");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(d.liste, kisiler())};
        d.kart = &kart;
        d.yuzen = {.etiket = QStringLiteral("Ekle"), .ikon = MaterialIcon::add, .bilgi = QStringLiteral("Ekleme geliştiriliyor")};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        notifier->clear();
        page.findChild<QPushButton *>(QStringLiteral("yuzenButon"))->click();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Bilgi|Ekleme geliştiriliyor"));
        settle();
        QVERIFY(!page.window()->findChild<OfisFormDialog *>());
    }

    // A menu button above the floating button: its entries and dividers,
    // an entry's handler run, and the button kept over the floating one.
    void menuAboveTheFloatingButton()
    {
        Sayfa d;
        d.baslik = QStringLiteral("Dışa");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(d.liste, kisiler())};
        d.kart = &kart;
        d.yuzen = {QStringLiteral("Ekle"), MaterialIcon::add, {}, QStringLiteral("ekle")};
        QStringList log;
        const auto girdi = [&log](const char *ad) {
            return MenuGirdisi{QString::fromUtf8(ad), [&log, ad](KurumListeController &, QWidget *) { log << ad; }};
        };
        d.yuzenMenu = SayfaEylemi{.ikon = MaterialIcon::download,
                                  .ipucu = QStringLiteral("Dışa Aktar"),
                                  .menu = {girdi("bir"), {}, girdi("iki")}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *b = page.findChild<QToolButton *>(QStringLiteral("yuzenMenu"));
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->toolTip(), QStringLiteral("Dışa Aktar"));
        auto *fab = page.findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        QVERIFY(fab);
        QTRY_VERIFY(b->geometry().bottom() < fab->mapTo(&page, QPoint(0, 0)).y());
        QVERIFY(qAbs(b->geometry().right() - fab->mapTo(&page, QPoint(fab->width(), 0)).x()) <= 2);
        const QList<QAction *> girdiler = b->menu()->actions();
        QCOMPARE(girdiler.size(), 3);
        QVERIFY(girdiler[1]->isSeparator());
        girdiler[2]->trigger();
        QCOMPARE(log, QStringList{QStringLiteral("iki")});
    }

    // The floating button, the menu above it and the tab bar have their looks
    // (sheets of their own, given once they stand where the page puts them):
    // framed, on a plain page, and the button under the header.
    void floatingPartsTakeTheirLookInPlace_data()
    {
        QTest::addColumn<bool>("cerceve");
        QTest::addColumn<bool>("ustte");
        QTest::newRow("framed") << true << false;
        QTest::newRow("plain") << false << false;
        QTest::newRow("under the header") << true << true;
    }
    void floatingPartsTakeTheirLookInPlace()
    {
        QFETCH(bool, cerceve);
        QFETCH(bool, ustte);
        Sayfa d;
        d.baslik = QStringLiteral("Yerinde");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(d.liste, kisiler())};
        d.kart = &kart;
        d.cerceve = cerceve;
        d.yuzen = {QStringLiteral("Ekle"), MaterialIcon::add, Renkler::yesil, QStringLiteral("ekle")};
        d.yuzen.ustte = ustte;
        d.sekmeler = {{QStringLiteral("Hepsi"), MaterialIcon::list, d.liste}, {QStringLiteral("Yine"), MaterialIcon::list, d.liste}};
        if (!ustte)
            d.yuzenMenu = SayfaEylemi{.ikon = MaterialIcon::download, .ipucu = QStringLiteral("Dışa Aktar"),
                                      .menu = {MenuGirdisi{QStringLiteral("bir"), [](KurumListeController &, QWidget *) {}}}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *fab = page.findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        QVERIFY(fab && fab->isVisible());
        QPushButton ornek;
        OfisParcalari::yuzenButonBoya(&ornek, d.yuzen);
        QCOMPARE(fab->styleSheet(), ornek.styleSheet());
        QVERIFY(fab->styleSheet().contains(AppTheme::css(Renkler::yesil)));
        // Drawn in it: the button's middle, left of its icon.
        const QImage img = fab->grab().toImage();
        const QColor orta = img.pixelColor(QPoint(6, img.height() / 2));
        QVERIFY2(qAbs(orta.green() - QColor(Renkler::yesil).green()) < 8, qPrintable(orta.name()));
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        QVERIFY(tabs);
        const std::unique_ptr<QTabBar> ornekSekmeler(OfisParcalari::sekmeCubugu(d.sekmeler, cerceve));
        QCOMPARE(tabs->styleSheet(), ornekSekmeler->styleSheet());
        auto *menu = page.findChild<QToolButton *>(QStringLiteral("yuzenMenu"));
        QCOMPARE(menu != nullptr, !ustte);
        if (menu)
            QVERIFY(menu->styleSheet().contains(QStringLiteral("background: white")));
    }

    // A tab's own groups, folded when they first come and counted with
    // their unit; the other tab's cards stay ungrouped; a group opened stays
    // open over a reload.
    void tabGroupsFoldedAtFirst()
    {
        Sayfa d;
        d.baslik = QStringLiteral("Sekmeler");
        d.sekmeler = {{.baslik = QStringLiteral("Gruplu"), .liste = QStringLiteral("bir"),
                       .okuma = okuma(QString(), Json::array({kayit(1, "Ali", "9-A"), kayit(2, "Can", "10-B"), kayit(3, "Ece", "9-A")})),
                       .grup = [](const Json &r) {
                           return Grup{json::stringAt(r, "grup"), json::stringAt(r, "grup"), true, QStringLiteral("kişi")};
                       }},
                      {.baslik = QStringLiteral("Düz"), .liste = QStringLiteral("iki"),
                       .okuma = okuma(QString(), Json::array({kayit(4, "Nur", "9-A"), kayit(5, "Efe", "9-A")}))}};
        d.kart = &kart;
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        OfisKartModel *m = page.model();
        QCOMPARE(m->rowCount(), 2);
        QVERIFY(m->grupMu(0) && m->grupMu(1));
        QCOMPARE(m->kart(0).baslik, QStringLiteral("9-A"));
        QCOMPARE(m->kart(0).sagMetin, QStringLiteral("2 kişi"));
        m->grupAcKapa(0);
        QCOMPARE(m->rowCount(), 4);
        page.yenile();
        QTRY_VERIFY(!page.controller()->yukleniyor());
        settle();
        QCOMPARE(m->rowCount(), 4);
        page.controller()->seciliSekme = 1;
        QTRY_COMPARE(m->rowCount(), 2);
        QVERIFY(!m->grupMu(0) && !m->grupMu(1));
        page.controller()->seciliSekme = 0;
        QTRY_COMPARE(m->rowCount(), 4);
    }

    // The sheet's read by the row's id: a spinner in the sheet, its own
    // failure with "Tekrar Dene" while the page keeps its cards, then what
    // was read; the newest row opened wins.
    void detailReadByRowId()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        auto gecikme = std::make_shared<QHash<qint64, int>>();
        auto bozukMu = std::make_shared<bool>(true);
        d.okumalar.append({.liste = QStringLiteral("ayrinti"),
                           .kaynak = Kaynak::butun,
                           .parametreli = [gecikme, bozukMu](const Baglam &, const Json &p) {
                               const qint64 id = json::toInt(p);
                               return ayrinti(id, gecikme->value(id), *bozukMu);
                           }});
        d.detay = [](const Json &r) {
            Detay x{json::stringAt(r, "ad"), QStringLiteral("Ayrıntı"), {}, {}};
            x.okuma = QStringLiteral("ayrinti");
            x.okundu = [](const Json &satir, const Json &okunan) {
                return Detay{json::stringAt(satir, "ad"), json::stringAt(json::member(okunan, "data"), "not"), {}, {}};
            };
            return x;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        notifier->clear(); // the sign-in's welcome
        const auto acikSayfa = [&page]() -> OfisParcalari::DetaySayfasi * {
            for (auto *s : page.window()->findChildren<OfisParcalari::DetaySayfasi *>())
                if (s->isVisible())
                    return s;
            return nullptr;
        };
        const auto altBaslik = [](QWidget *sheet) {
            auto *l = sheet ? sheet->findChild<QLabel *>(QStringLiteral("detayAltBasligi")) : nullptr;
            return l ? l->text() : QString();
        };
        (*gecikme)[1] = 200;
        page.detayAc(0);
        QTRY_VERIFY(acikSayfa());
        OfisParcalari::DetaySayfasi *sheet = acikSayfa();
        QVERIFY(sheet->findChild<QWidget *>(QStringLiteral("detayOkunuyor")));
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayBasligi"))->text(), QStringLiteral("Birinci"));
        QTRY_VERIFY(sheet->findChild<QPushButton *>(QStringLiteral("detayTekrar")));
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayHataMetni"))->text(), QStringLiteral("Ayrıntı alınamadı"));
        QVERIFY(!sheet->findChild<QWidget *>(QStringLiteral("detayOkunuyor")));
        QVERIFY(page.controller()->hata().isEmpty());
        QCOMPARE(page.model()->rowCount(), 3);
        QVERIFY(notifier->snackbars().isEmpty());
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(page.window(), QStringLiteral("ofis_cerceve_ayrinti_hatasi"), width, 700);

        *bozukMu = false;
        sheet->findChild<QPushButton *>(QStringLiteral("detayTekrar"))->click();
        QTRY_VERIFY(sheet->findChild<QWidget *>(QStringLiteral("detayOkunuyor")));
        QTRY_COMPARE(altBaslik(sheet), QStringLiteral("Ayrıntı 1"));
        QVERIFY(!sheet->findChild<QWidget *>(QStringLiteral("detayHatasi")));
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(page.window(), QStringLiteral("ofis_cerceve_ayrinti"), width, 700);

        // The first row's reply is held back while the second row is opened.
        (*gecikme)[1] = 500;
        (*gecikme)[2] = 50;
        page.detayAc(0);
        page.detayAc(1);
        QTest::qWait(800);
        QTRY_COMPARE(altBaslik(acikSayfa()), QStringLiteral("Ayrıntı 2"));
        QCOMPARE(page.window()->findChildren<OfisParcalari::DetaySayfasi *>().size(), 1);
        QCOMPARE(json::intAt(json::member(page.controller()->harita(QStringLiteral("ayrinti"))(), "data"), "id"), 2);
        QVERIFY(!page.controller()->isteniyor(QStringLiteral("ayrinti")));
        QVERIFY(log.isEmpty());
    }

    // The search narrows the loaded rows as typed, simple Turkish lower case
    // on both sides, over every declared member, without a request; a text
    // that matches nothing says so in its own words.
    void searchNarrowsTheLoadedRows_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("lower") << "ikinci" << QStringList{QStringLiteral("İkinci")};
        QTest::newRow("dotted capitals") << "İKİNCİ" << QStringList{QStringLiteral("İkinci")};
        QTest::newRow("blanks round it") << "  bir " << QStringList{QStringLiteral("Birinci")};
        QTest::newRow("second member") << "izmir" << QStringList{QStringLiteral("İkinci")};
        QTest::newRow("across members") << "üçüncü bur" << QStringList{QStringLiteral("Üçüncü")};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }
    void searchNarrowsTheLoadedRows()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QStringList log;
        OfisSayfaView page(aramaSayfasi(&log, {.ipucu = QStringLiteral("Kişi ara..."), .alanlar = {"ad", "sehir"},
                                                .eslesmeYok = QStringLiteral("Aramaya uyan kişi yok")}));
        QVERIFY(ac(page));
        OfisArama *field = page.arama();
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->placeholderText(), QStringLiteral("Kişi ara..."));
        yaz(field, metin);
        QTRY_COMPARE(basliklar(page), beklenen);
        QVERIFY(!field->bekliyor());
        QCOMPARE(log.size(), 1);
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        if (beklenen.isEmpty()) {
            QCOMPARE(alan->currentWidget(), bos);
            QCOMPARE(bos->message(), QStringLiteral("Aramaya uyan kişi yok"));
        }
        yaz(field, QString());
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QCOMPARE(alan->currentWidget(), liste(page));
        QCOMPARE(log.size(), 1);
    }

    // The field stands outside the list area: while the list reloads it keeps
    // its text and focus, and the new rows are searched as they come.
    void searchKeepsItsTextAcrossReloads()
    {
        QStringList log;
        int yanit = 0;
        Sayfa d = aramaSayfasi(&log, {.ipucu = QStringLiteral("Kişi ara..."), .alanlar = {"ad"}});
        d.okumalar = {kayitli(d.liste, &log, QStringLiteral("arama"),
                              [&yanit](const Baglam &) {
                                  return ++yanit == 1 ? kisiler()
                                                      : Json::array({kisi(1, "Birinci", "Ankara"), kisi(4, "Bireysel", "Van")});
                              },
                              [](const Baglam &) { return 150; })};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        OfisArama *field = page.arama();
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        QVERIFY(!alan->isAncestorOf(field));
        field->setFocus();
        yaz(field, QStringLiteral("bir"));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Birinci")});
        QTest::keyClick(field, Qt::Key_F5);
        QTRY_VERIFY(page.controller()->yukleniyor());
        QVERIFY(field->isVisible() && field->hasFocus());
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Birinci"), QStringLiteral("Bireysel")}));
        QCOMPARE(field->text(), QStringLiteral("bir"));
        QVERIFY(field->hasFocus());
        QCOMPARE(log.size(), 2);
    }

    // A search the service runs: sent trimmed once typing pauses, or on
    // Enter and on clearing; an empty text sends none.
    void searchSentToTheService_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("while typing") << false;
        QTest::newRow("on Enter") << true;
    }
    void searchSentToTheService()
    {
        QFETCH(bool, enter);
        QStringList log;
        OfisSayfaView page(aramaSayfasi(&log, {.ipucu = QStringLiteral("Ara"), .parametre = QStringLiteral("arama"),
                                                .tetik = enter ? AramaTetigi::enter : AramaTetigi::yazarken,
                                                .gecikme = 400}));
        QVERIFY(ac(page));
        OfisArama *field = page.arama();
        // Sent trimmed; the field keeps what was typed.
        yaz(field, QStringLiteral(" ab "));
        QTest::qWait(enter ? 500 : 200);
        QCOMPARE(log, QStringList{QStringLiteral("-")});
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(log, (QStringList{QStringLiteral("-"), QStringLiteral("ab")}));
        QCOMPARE(field->text(), QStringLiteral(" ab "));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        // All rows come from the service: nothing is narrowed here.
        QCOMPARE(page.model()->rowCount(), 3);
        yaz(field, QString());
        QTRY_COMPARE(log, (QStringList{QStringLiteral("-"), QStringLiteral("ab"), QStringLiteral("-")}));
        QTest::qWait(450);
        QCOMPARE(log.size(), 3);
    }

    // A sent search is trimmed, or as typed where the page declares it; an
    // empty field sends none.
    void searchTrimmedOrAsTyped_data()
    {
        QTest::addColumn<bool>("yazildigiGibi");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // "-": no search
        QTest::newRow("trimmed") << false << "rapor " << "rapor";
        QTest::newRow("as typed") << true << "rapor " << "rapor ";
        QTest::newRow("blanks trimmed are none") << false << "   " << "-";
        QTest::newRow("blanks as typed") << true << "   " << "   ";
        QTest::newRow("empty, as typed") << true << "" << "-";
    }
    void searchTrimmedOrAsTyped()
    {
        QFETCH(bool, yazildigiGibi);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QStringList log;
        OfisSayfaView page(aramaSayfasi(&log, {.ipucu = QStringLiteral("Ara"), .parametre = QStringLiteral("arama"),
                                                .yazildigiGibi = yazildigiGibi, .tetik = AramaTetigi::enter}));
        QVERIFY(ac(page));
        OfisArama *field = page.arama();
        yaz(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(log.last(), sent);
        QTest::qWait(300);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(log.last(), sent);
        QCOMPARE(field->text(), typed);
    }

    // The search field's badge says the counter, 0 too, with the thousands
    // dot; the strip shows it only above 0, and follows a reload.
    void searchBadgeAndCountStrip_data()
    {
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("rozet");
        QTest::addColumn<QString>("sonra"); // after a reload, one more
        QTest::newRow("none") << 0 << "0" << "1";
        QTest::newRow("three") << 3 << "3" << "4";
        QTest::newRow("thousands") << 1234 << "1.234" << "1.235";
    }
    void searchBadgeAndCountStrip()
    {
        QFETCH(int, sayi);
        QFETCH(QString, rozet);
        QFETCH(QString, sonra);
        auto n = std::make_shared<int>(sayi);
        Sayfa s;
        s.liste = QStringLiteral("kayitlar");
        s.duzen = Duzen::kolon;
        s.okumalar = {{.liste = s.liste,
                       .istek = [n](const Baglam &) {
                           ApiResponse r;
                           r.success = true;
                           r.statusCode = 200;
                           r.data = Json{{"success", true}, {"sayi", *n}, {"data", Json::array({kayit(1, "Ada"), kayit(2, "Bora")})}};
                           return hazir(r);
                       },
                       .tamSayilar = {{"sayi", QStringLiteral("sayi")}}}};
        s.kart = satirKarti(MaterialIcon::info, Renkler::mavi, "ad", "ad");
        s.arama = {.ipucu = QStringLiteral("Ara"), .parametre = QStringLiteral("arama"), .rozet = QStringLiteral("sayi"),
                   .rozetIkonu = MaterialIcon::warning};
        s.bant = {MaterialIcon::info, Renkler::turuncu, QStringLiteral("sayi"),
                  [](qint64 k) { return QStringLiteral("%1 kayıt").arg(k); }};
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        QCOMPARE(page.arama()->rozetMetni(), rozet);
        auto *bant = page.findChild<QLabel *>(QStringLiteral("bantMetni"));
        QVERIFY(bant);
        QCOMPARE(bant->isVisible(), sayi > 0);
        if (sayi > 0)
            QCOMPARE(bant->text(), QString::number(sayi) + QStringLiteral(" kayıt"));
        *n = sayi + 1;
        page.yenile();
        QTRY_COMPARE(page.arama()->rozetMetni(), sonra);
        QVERIFY(bant->isVisible());
    }

    // A strip counting a list's rows above the day stepper and the summary:
    // its line under the count, its button handed the page, hidden once the
    // list is empty.
    void listCountStripWithButton()
    {
        auto rows = std::make_shared<Json>(Json::array({kayit(1, "Ada"), kayit(2, "Bora")}));
        QList<QWidget *> handed;
        Sayfa s;
        s.liste = QStringLiteral("kayitlar");
        s.okumalar = {{.liste = s.liste, .istek = [rows](const Baglam &) {
                           ApiResponse r;
                           r.success = true;
                           r.statusCode = 200;
                           r.data = Json{{"success", true}, {"data", *rows}};
                           return hazir(r);
                       }}};
        s.gunAdimi = GunAdimi::gun;
        s.kart = satirKarti(MaterialIcon::info, Renkler::mavi, "ad", "ad");
        s.ozet = {{.etiket = QStringLiteral("Toplam"), .renk = Renkler::mavi, .ikon = MaterialIcon::info,
                   .liste = QStringLiteral("kayitlar")}};
        s.bant = {.ikon = MaterialIcon::warning,
                  .renk = Renkler::turuncu,
                  .metin = [](qint64 n) { return QStringLiteral("%1 açık").arg(n); },
                  .liste = s.liste,
                  .alt = QStringLiteral("Kapanmamış kayıtlar var"),
                  .dugme = QStringLiteral("Görüntüle"),
                  .calistir = [&handed](KurumListeController &, QWidget *sayfa) { handed.append(sayfa); },
                  .ustte = true};
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        auto *metin = page.findChild<QLabel *>(QStringLiteral("bantMetni"));
        auto *alt = page.findChild<QLabel *>(QStringLiteral("bantAlti"));
        auto *dugme = page.findChild<QPushButton *>(QStringLiteral("bantDugmesi"));
        QVERIFY(metin && alt && dugme);
        QVERIFY(metin->isVisible());
        QCOMPARE(metin->text(), QStringLiteral("2 açık"));
        QCOMPARE(alt->text(), QStringLiteral("Kapanmamış kayıtlar var"));
        const auto yukseklik = [&page](const QWidget *w) { return w->mapTo(&page, QPoint()).y(); };
        QVERIFY(yukseklik(metin) < yukseklik(page.findChild<DayStepper *>(QStringLiteral("gunAdimi"))));
        QVERIFY(yukseklik(metin) < yukseklik(page.findChild<StatCard *>(QStringLiteral("ozet_Toplam"))));
        QTest::mouseClick(dugme, Qt::LeftButton);
        QCOMPARE(handed, QList<QWidget *>{&page});

        *rows = Json::array({kayit(2, "Bora")});
        page.yenile();
        QTRY_COMPARE(metin->text(), QStringLiteral("1 açık"));
        *rows = Json::array();
        page.yenile();
        QTRY_VERIFY(!metin->isVisible());
    }

    // The action row: a menu over a filter's values whose button reads the
    // chosen one, a menu of handlers, a plain handler and a button whose
    // text follows the page state.
    void actionRowParts()
    {
        QStringList log, isler;
        Sayfa d;
        d.baslik = QStringLiteral("Eylemler");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {kayitli(d.liste, &log, QStringLiteral("yil"), [](const Baglam &) { return kisiler(); })};
        d.kart = &kart;
        d.filtreler = {{QStringLiteral("yil"), filtreDegerleri(QStringList{QStringLiteral("2025"), QStringLiteral("2024")})}};
        const auto isYaz = [&isler](const QString &ne) {
            return [&isler, ne](KurumListeController &c, QWidget *sayfa) {
                isler << ne + u':' + QString::number(c.liste(QStringLiteral("kisiler"))().size())
                             + (qobject_cast<OfisSayfaView *>(sayfa) ? QString() : QStringLiteral("?"));
            };
        };
        d.eylemler = {
            {.ikon = MaterialIcon::calendarToday, .ipucu = QStringLiteral("Yıl"), .filtre = QStringLiteral("yil")},
            {.ikon = MaterialIcon::download, .ipucu = QStringLiteral("Dışa Aktar"),
             .menu = {{QStringLiteral("CSV Kopyala"), isYaz(QStringLiteral("csv"))}, {QStringLiteral("PDF"), isYaz(QStringLiteral("pdf"))}}},
            {.ikon = Fa::sort, .ipucu = QStringLiteral("Sırala"), .calistir = isYaz(QStringLiteral("sirala"))},
            {.ipucu = QStringLiteral("Sayı"),
             .metin = [](const KurumListeController &c) { return QStringLiteral("%1 kişi").arg(c.secim(QStringLiteral("yil"))); }},
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        QCOMPARE(page.findChild<AtlasChip *>(QStringLiteral("filtre_yil_2025")), nullptr);

        auto *yil = page.findChild<QToolButton *>(QStringLiteral("eylem_Yıl"));
        QVERIFY(yil && yil->isVisible());
        QCOMPARE(yil->text(), QStringLiteral("2025"));
        QMenu *yillar = yil->menu();
        QVERIFY(yillar);
        QCOMPARE(yillar->actions().size(), 2);
        QVERIFY(yillar->actions().at(0)->isChecked());
        yillar->actions().at(1)->trigger();
        QTRY_COMPARE(log, (QStringList{QStringLiteral("2025"), QStringLiteral("2024")}));
        QTRY_COMPARE(yil->text(), QStringLiteral("2024"));
        QVERIFY(yillar->actions().at(1)->isChecked() && !yillar->actions().at(0)->isChecked());
        QTRY_COMPARE(page.findChild<QToolButton *>(QStringLiteral("eylem_Sayı"))->text(), QStringLiteral("2024 kişi"));

        QTRY_VERIFY(!page.controller()->yukleniyor());
        QMenu *disa = page.findChild<QToolButton *>(QStringLiteral("eylem_Dışa Aktar"))->menu();
        QVERIFY(disa);
        QCOMPARE(disa->actions().size(), 2);
        QCOMPARE(disa->actions().at(1)->text(), QStringLiteral("PDF"));
        disa->actions().at(0)->trigger();
        page.findChild<QToolButton *>(QStringLiteral("eylem_Sırala"))->click();
        QCOMPARE(isler, (QStringList{QStringLiteral("csv:3"), QStringLiteral("sirala:3")}));
        QCOMPARE(log.size(), 2);
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_eylemler"), width, 500);
    }

    // A drop-down filter whose values come from a loaded list; "Tümü" is
    // never sent.
    void dropDownFromALoadedList()
    {
        QStringList log;
        Sayfa d;
        d.baslik = QStringLiteral("Sınıflar");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(QStringLiteral("siniflar"), Json::array({Json{{"id", "9-A"}, {"ad", "9-A Şubesi"}},
                                                                      Json{{"id", "9-B"}, {"ad", "9-B Şubesi"}},
                                                                      Json{{"ad", "Kodsuz"}}})),
                      kayitli(d.liste, &log, QStringLiteral("sinif"), [](const Baglam &) { return kisiler(); })};
        d.kart = &kart;
        d.filtreler = {{.ad = QStringLiteral("sinif"), .degerler = {{kTumu, kTumu, {}}}, .baslik = QStringLiteral("Sınıf"),
                        .acilir = true, .degerListesi = QStringLiteral("siniflar")}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *box = page.findChild<QComboBox *>(QStringLiteral("filtre_sinif"));
        QVERIFY(box && box->isVisible());
        // Its title stands before it, and the strip's row is tall enough for its text.
        auto *baslik = page.findChild<QLabel *>(QStringLiteral("filtreBasligi_sinif"));
        QVERIFY(baslik && baslik->isVisible());
        QCOMPARE(baslik->text(), QStringLiteral("Sınıf"));
        QVERIFY2(box->height() >= box->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 < %2").arg(box->height()).arg(box->sizeHint().height())));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i) + u'=' + box->itemData(i).toString();
        QCOMPARE(items, (QStringList{QStringLiteral("Tümü=Tümü"), QStringLiteral("9-A Şubesi=9-A"), QStringLiteral("9-B Şubesi=9-B")}));
        QCOMPARE(box->currentIndex(), 0);
        box->setCurrentIndex(2);
        Q_EMIT box->activated(2);
        QTRY_COMPARE(log.last(), QStringLiteral("9-B"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(box->currentIndex(), 2);
        box->setCurrentIndex(0);
        Q_EMIT box->activated(0);
        QTRY_COMPARE(log.size(), 3);
        QCOMPARE(log, (QStringList{QStringLiteral("-"), QStringLiteral("9-B"), QStringLiteral("-")}));
    }

    // Values of a loaded list come once each, in the list's order, after the
    // declared ones: a code given before (declared or loaded) is skipped,
    // as is a row without one; as chips and in a drop-down alike.
    void loadedValuesOnceEachInTheirOrder_data()
    {
        QTest::addColumn<bool>("acilir");
        QTest::newRow("chips") << false;
        QTest::newRow("drop-down") << true;
    }
    void loadedValuesOnceEachInTheirOrder()
    {
        QFETCH(bool, acilir);
        Sayfa d;
        d.baslik = QStringLiteral("Kategoriler");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(QStringLiteral("kategoriler"),
                            Json::array({Json{{"id", "3"}, {"ad", "Mobilya"}}, Json{{"id", "1"}, {"ad", "Bilgisayar"}},
                                         Json{{"id", "3"}, {"ad", "Mobilya (2)"}}, Json{{"ad", "Kodsuz"}},
                                         Json{{"id", "sabit"}, {"ad", "Yinelenen"}}, Json{{"id", "2"}},
                                         Json{{"id", "1"}, {"ad", "Bilgisayar (2)"}}})),
                      okuma(d.liste, kisiler())};
        d.kart = &kart;
        d.filtreler = {{.ad = QStringLiteral("kategori"),
                        .degerler = {{kTumu, kTumu, {}}, {QStringLiteral("sabit"), QStringLiteral("Sabit"), {}}},
                        .acilir = acilir, .degerListesi = QStringLiteral("kategoriler")}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        QStringList degerler;
        if (acilir) {
            auto *box = page.findChild<QComboBox *>(QStringLiteral("filtre_kategori"));
            QVERIFY(box);
            for (int i = 0; i < box->count(); ++i)
                degerler << box->itemText(i) + u'=' + box->itemData(i).toString();
        } else {
            QList<AtlasChip *> cipler;
            for (AtlasChip *c : page.findChildren<AtlasChip *>()) {
                if (c->objectName().startsWith(QStringLiteral("filtre_kategori_")) && c->isVisible())
                    cipler << c;
            }
            std::sort(cipler.begin(), cipler.end(), [](AtlasChip *a, AtlasChip *b) { return a->x() < b->x(); });
            for (AtlasChip *c : std::as_const(cipler))
                degerler << c->text() + u'=' + c->objectName().mid(16);
        }
        QCOMPARE(degerler, (QStringList{QStringLiteral("Tümü=Tümü"), QStringLiteral("Sabit=sabit"),
                                        QStringLiteral("Mobilya=3"), QStringLiteral("Bilgisayar=1"),
                                        QStringLiteral("2=2")}));
    }

    // A row of more chips than it makes at once makes the first part, the
    // chosen value's chip among them, and the rest as it is scrolled to its
    // end: every value its chip, in the list's order.
    void longChipRowMadeAsItIsScrolled()
    {
        Json kategoriler = Json::array();
        for (int i = 1; i <= 120; ++i)
            kategoriler.push_back(Json{{"id", std::to_string(i)}, {"ad", "Kategori " + std::to_string(i)}});
        Sayfa d;
        d.baslik = QStringLiteral("Kategoriler");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(QStringLiteral("kategoriler"), kategoriler), okuma(d.liste, kisiler())};
        d.kart = &kart;
        d.filtreler = {{.ad = QStringLiteral("kategori"), .degerler = {{kTumu, kTumu, {}}},
                        .degerListesi = QStringLiteral("kategoriler")}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        const auto kodlar = [&page] {
            QList<AtlasChip *> cipler;
            for (AtlasChip *c : page.findChildren<AtlasChip *>()) {
                if (c->objectName().startsWith(QStringLiteral("filtre_kategori_")) && c->isVisible())
                    cipler << c;
            }
            std::sort(cipler.begin(), cipler.end(), [](AtlasChip *a, AtlasChip *b) { return a->x() < b->x(); });
            QStringList out;
            for (AtlasChip *c : std::as_const(cipler))
                out << c->objectName().mid(16);
            return out;
        };
        QStringList hepsi{kTumu};
        for (int i = 1; i <= 120; ++i)
            hepsi << QString::number(i);
        QCOMPARE(kodlar(), hepsi.mid(0, 50));

        page.controller()->sec(QStringLiteral("kategori"), QStringLiteral("80"));
        QTRY_COMPARE(kodlar(), hepsi.mid(0, 81));
        QVERIFY(page.findChild<AtlasChip *>(QStringLiteral("filtre_kategori_80"))->isSelected());

        auto *alan = qobject_cast<QScrollArea *>(
            page.findChild<AtlasChip *>(QStringLiteral("filtre_kategori_1"))->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(alan);
        for (int i = 0; i < 5 && kodlar().size() < hepsi.size(); ++i) {
            alan->horizontalScrollBar()->setValue(alan->horizontalScrollBar()->maximum());
            QTest::qWait(20);
        }
        QTRY_COMPARE(kodlar(), hepsi);
        QVERIFY(page.findChild<AtlasChip *>(QStringLiteral("filtre_kategori_80"))->isSelected());
        QVERIFY(!page.findChild<AtlasChip *>(QStringLiteral("filtre_kategori_120"))->isSelected());
    }

    // A drop-down shown only while its list has rows, whose value a reload
    // dropped gives way to the first; a row action run on the page state
    // (the row chosen in the filter), offered on the card; a menu entry
    // opening a form.
    void filterShownWhileItHoldsAndRowActionOnThePage()
    {
        QStringList log;
        auto secenekler = std::make_shared<Json>(Json::array({kisi(1, "Birinci", "Ankara"), kisi(2, "İkinci", "İzmir")}));
        Sayfa d;
        d.baslik = QStringLiteral("Seçim");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {degisen(QStringLiteral("secenekler"), secenekler),
                      kayitli(d.liste, &log, QStringLiteral("kisi"), [](const Baglam &) { return kisiler(); })};
        d.kart = [](const Json &r) {
            Kart k = kart(r);
            k.altDugmeler = {{QStringLiteral("Seç"), MaterialIcon::check, {}, QStringLiteral("sec")}};
            return k;
        };
        d.filtreler = {{.ad = QStringLiteral("kisi"), .degerler = {{kTumu, QStringLiteral("Herkes"), {}}},
                        .acilir = true, .degerListesi = QStringLiteral("secenekler"),
                        .gorunur = [](KurumListeController &c) { return !c.liste(QStringLiteral("secenekler"))().isEmpty(); },
                        .yoksaIlki = true}};
        d.satirEylemleri.insert(QStringLiteral("sec"), {.sayfada = [](KurumListeController &c, const Json &r) {
                                                            c.sec(QStringLiteral("kisi"), QString::number(satirId(r)));
                                                        }});
        QList<Json> giden;
        bool kabul = true;
        Form f;
        f.baslik = QStringLiteral("Yeni Kişi");
        f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")}};
        d.formlar.insert(QStringLiteral("yeni"),
                         {f, {.istek = [&giden, &kabul](const Json &g) { return yanitla(&giden, g, kabul, 0); }}, {}});
        d.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Ekle"),
                       .menu = {{.etiket = QStringLiteral("Yeni Kişi"), .form = QStringLiteral("yeni")}}}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *box = page.findChild<QComboBox *>(QStringLiteral("filtre_kisi"));
        QVERIFY(box && box->isVisible());
        QCOMPARE(page.model()->kart(1).altDugmeler.size(), 1);

        page.satirEylemiIste(1, QStringLiteral("sec"));
        QTRY_COMPARE(log.last(), QStringLiteral("2"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(box->currentText(), QStringLiteral("İkinci"));

        *secenekler = Json::array({kisi(1, "Birinci", "Ankara")});
        page.yenile();
        QTRY_COMPARE(page.secim(QStringLiteral("kisi")), kTumu);
        QTRY_COMPARE(log.last(), QStringLiteral("-"));
        QTRY_COMPARE(box->currentText(), QStringLiteral("Herkes"));

        *secenekler = Json::array();
        page.yenile();
        QTRY_VERIFY(!box->isVisible());

        QMenu *menu = page.findChild<QToolButton *>(QStringLiteral("eylem_Ekle"))->menu();
        QVERIFY(menu);
        menu->actions().at(0)->trigger();
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("Yeni Kişi"));
        dialog->reject();
    }

    // Tabs with parts of their own: rows worked out from the tab's list
    // (with a stand-in row), a button under one tab's empty text, tiles on
    // one tab, a declared page as a tab's body that asks nothing of its
    // own, and the day stepper on its tab only, bounded.
    // A day stepper with no today button: each step asks for its day.
    void dayStepperWithoutToday()
    {
        QStringList log;
        Sayfa d;
        d.baslik = QStringLiteral("Günler");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {kayitli(QStringLiteral("kisiler"), &log, QStringLiteral("gun"), [](const Baglam &) { return kisiler(); })};
        d.kart = &kart;
        d.gunAdimi = GunAdimi::onceSonra;
        OfisSayfaView page(d);
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 3; }));
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun);
        QCOMPARE(gun->mode(), DayStepper::Mode::previousNext);
        const QDate bugun = Clock::now().date();
        gun->step(1);
        QTRY_COMPARE(page.controller()->gun(), bugun.addDays(1));
        QTRY_COMPARE(log.last(), bugun.addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    }

    void tabsWithPartsOfTheirOwn()
    {
        QStringList log;
        auto bos = std::make_shared<Json>(Json::array());
        Sayfa d;
        d.baslik = QStringLiteral("Sekmeler");
        d.sira = Sira::birlikte;
        d.okumalar = {kayitli(QStringLiteral("kisiler"), &log, QStringLiteral("gun"), [](const Baglam &) { return kisiler(); }),
                      degisen(QStringLiteral("bos"), bos)};
        d.kart = &kart;
        Form f;
        f.baslik = QStringLiteral("İlk Kayıt");
        f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")}};
        QList<Json> giden;
        d.formlar.insert(QStringLiteral("ilk"), {f, {.istek = [&giden](const Json &g) { return yanitla(&giden, g, true, 0); }}, {}});
        d.sekmeler = {
            {.baslik = QStringLiteral("Ters"), .liste = QStringLiteral("kisiler"),
             .satirlar = [](const QList<Json> &rows) {
                 QList<Json> out(rows.rbegin(), rows.rend());
                 out.append(kisi(0, "Son", "-"));
                 return out;
             }},
            {.baslik = QStringLiteral("Boş"), .liste = QStringLiteral("bos"), .bosMetin = QStringLiteral("Kayıt yok"),
             .bosDugmesi = QStringLiteral("Ekle"), .bosFormu = QStringLiteral("ilk")},
            {.baslik = QStringLiteral("Kare"), .liste = QStringLiteral("kisiler"), .izgara = 150, .izgaraSutunu = 2},
            {.baslik = QStringLiteral("Özet"), .liste = QStringLiteral("kisiler"), .sayfa = [] {
                 Sayfa alt = sekmeGovdesi();
                 alt.ozet = {{.etiket = QStringLiteral("Kişi"), .renk = Renkler::mavi, .ikon = MaterialIcon::person,
                              .liste = QStringLiteral("kisiler")}};
                 return alt;
             }},
        };
        d.gunAdimi = GunAdimi::secici;
        d.gunAraligi = {-30, 365};
        d.gunAdimiSekmesi = 2;
        OfisSayfaView page(d);
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 4; }));
        QCOMPARE(page.model()->kart(0).baslik, QStringLiteral("Üçüncü"));
        QCOMPARE(page.model()->kart(3).baslik, QStringLiteral("Son"));
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun && !gun->isVisible());
        QCOMPARE(gun->mode(), DayStepper::Mode::picker);

        // A part the page makes after its list area, before the empty text is first shown.
        auto *sonraki = new QPushButton(QStringLiteral("Sonraki"), &page);
        sonraki->show();
        page.controller()->seciliSekme = 1;
        auto *bosDurum = page.findChild<EmptyState *>(QStringLiteral("bosDurum_1"));
        QTRY_VERIFY(bosDurum && bosDurum->isVisible());
        QCOMPARE(bosDurum->message(), QStringLiteral("Kayıt yok"));
        // Tab goes from its button to what follows the area, as when the
        // area made it at once.
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        const auto sekmeyle = [](QWidget *w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
            return w;
        };
        QWidget *alandanSonra = alan->nextInFocusChain();
        while (alan->isAncestorOf(alandanSonra))
            alandanSonra = alandanSonra->nextInFocusChain();
        QCOMPARE(sekmeyle(bosDurum->actionButton()), sekmeyle(alandanSonra->previousInFocusChain()));
        delete sonraki;
        bosDurum->actionButton()->click();
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("İlk Kayıt"));
        dialog->reject();

        page.controller()->seciliSekme = 2;
        QTRY_VERIFY(gun->isVisible());
        QCOMPARE(liste(page)->flow(), QListView::LeftToRight);
        const QDate bugun = Clock::now().date();
        gun->setDate(bugun.addDays(-40));
        QCOMPARE(gun->date(), bugun.addDays(-30));
        page.controller()->seciliSekme = 0;
        QTRY_COMPARE(liste(page)->flow(), QListView::TopToBottom);

        const int once = log.size();
        page.controller()->seciliSekme = 3;
        StatCard *kisi = nullptr;
        QTRY_VERIFY((kisi = page.findChild<StatCard *>(QStringLiteral("ozet_Kişi"))) && kisi->isVisible());
        QCOMPARE(kisi->value(), QStringLiteral("3"));
        settle();
        // The tab's page asks nothing of its own, and has no frame.
        QCOMPARE(log.size(), once);
        QVERIFY(!sekmeGovdesi().cerceve);
        // F5 is the page's alone, so it is not ambiguous while the tab's page shows.
        int f5 = 0;
        for (auto *k : page.findChildren<QShortcut *>())
            f5 += k->isEnabled() && k->key() == QKeySequence(QKeySequence::Refresh);
        QCOMPARE(f5, 1);
        QCOMPARE(fiyatMetni(12.5), QStringLiteral("12.50 ₺"));
        QCOMPARE(fiyatMetni(1500), QStringLiteral("1500.00 ₺"));
    }

    // Chips and a count card choose a filter value: a local filter narrows
    // the loaded rows without a request, another is sent ("Tümü" never); a
    // second press on the card gives "Tümü" back.
    void chipsAndCountCardsChooseAFilter_data()
    {
        QTest::addColumn<bool>("yerel");
        QTest::newRow("local") << true;
        QTest::newRow("sent") << false;
    }
    void chipsAndCountCardsChooseAFilter()
    {
        QFETCH(bool, yerel);
        QStringList log;
        Sayfa d;
        d.baslik = QStringLiteral("Gruplar");
        d.liste = QStringLiteral("kisiler");
        // The service answers the rows of the group sent.
        d.okumalar = {kayitli(d.liste, &log, QStringLiteral("grup"), [](const Baglam &b) {
            Json out = Json::array();
            for (const Json &r : kisiler()) {
                if (!b.filtre(QStringLiteral("grup")) || json::stringAt(r, "grup") == *b.filtre(QStringLiteral("grup")))
                    out.push_back(r);
            }
            return out;
        })};
        d.kart = &kart;
        d.filtreler = {{.ad = QStringLiteral("grup"),
                        .degerler = filtreDegerleri(QStringList{kTumu, QStringLiteral("A"), QStringLiteral("B")}),
                        .yerel = yerel ? uyeEsit("grup") : nullptr}};
        d.ozet = {{.etiket = QStringLiteral("A grubu"), .renk = Renkler::mavi, .ikon = MaterialIcon::group,
                   .liste = d.liste, .say = [](const Json &r) { return json::stringAt(r, "grup") == u"A"; },
                   .filtre = QStringLiteral("grup"), .filtreDegeri = QStringLiteral("A")}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *card = page.findChild<StatCard *>(QStringLiteral("ozet_A grubu"));
        QVERIFY(card);
        QCOMPARE(card->value(), QStringLiteral("2"));
        QVERIFY(!card->property("secili").toBool());

        page.findChild<AtlasChip *>(QStringLiteral("filtre_grup_B"))->click();
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("İkinci")});
        QVERIFY(page.findChild<AtlasChip *>(QStringLiteral("filtre_grup_B"))->isSelected());
        QCOMPARE(page.secim(QStringLiteral("grup")), QStringLiteral("B"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_COMPARE(basliklar(page), (QStringList{QStringLiteral("Birinci"), QStringLiteral("Üçüncü")}));
        // The card of the chosen value is marked as chosen, and only then.
        QVERIFY(card->property("secili").toBool());
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QCOMPARE(page.secim(QStringLiteral("grup")), kTumu);
        QVERIFY(!card->property("secili").toBool());
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(log, yerel ? QStringList{QStringLiteral("-")}
                            : (QStringList{QStringLiteral("-"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("-")}));
    }

    // A counting chip row says each value's rows of the loaded list beside
    // its label ("Tümü" bare), whatever is chosen, and follows a change of
    // the list; a second press on a chosen chip gives "Tümü" back.
    void countingChipsFollowTheList()
    {
        QStringList log;
        Sayfa d = kisilerSayfasi(&log);
        d.filtreler = {{.ad = QStringLiteral("grup"),
                        .degerler = filtreDegerleri(QStringList{kTumu, QStringLiteral("A"), QStringLiteral("B")}),
                        .yerel = uyeEsit("grup"),
                        .sayili = true,
                        .tekrarBirakir = true}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        const auto cip = [&](const char *kod) {
            return page.findChild<AtlasChip *>(QStringLiteral("filtre_grup_") + QString::fromUtf8(kod));
        };
        QTRY_COMPARE(cip("A")->text(), QStringLiteral("A (2)"));
        QCOMPARE(cip("B")->text(), QStringLiteral("B (1)"));
        QCOMPARE(cip("Tümü")->text(), kTumu);
        cip("B")->click();
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("İkinci")});
        QCOMPARE(cip("A")->text(), QStringLiteral("A (2)"));
        QList<Json> satirlar = page.controller()->liste(d.liste)();
        satirlar.removeFirst();
        page.controller()->liste(d.liste) = satirlar;
        QTRY_COMPARE(cip("A")->text(), QStringLiteral("A (1)"));
        // A second press on the chosen chip gives "Tümü" back.
        cip("B")->click();
        QTRY_COMPARE(page.model()->rowCount(), 2);
        QCOMPARE(page.secim(QStringLiteral("grup")), kTumu);
        QVERIFY(cip("Tümü")->isSelected());
    }

    // A summary tile with a condition shows only while it holds, and
    // follows the page's state.
    void aTileShowsWhileItsConditionHolds()
    {
        QStringList log;
        Sayfa d = kisilerSayfasi(&log);
        d.ozet = {{.etiket = QStringLiteral("Kişi"), .renk = Renkler::mavi, .ikon = MaterialIcon::group,
                   .liste = d.liste},
                  {.etiket = QStringLiteral("Kalabalık"), .renk = Renkler::mavi, .ikon = MaterialIcon::group,
                   .liste = d.liste, .gorunur = [](KurumListeController &c) {
                       return c.liste(QStringLiteral("kisiler"))().size() > 2;
                   }}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *kalabalik = page.findChild<StatCard *>(QStringLiteral("ozet_Kalabalık"));
        QVERIFY(kalabalik);
        QTRY_VERIFY(kalabalik->isVisible());
        QList<Json> satirlar = page.controller()->liste(d.liste)();
        satirlar.removeFirst();
        page.controller()->liste(d.liste) = satirlar;
        QTRY_VERIFY(!kalabalik->isVisible());
        QVERIFY(page.findChild<StatCard *>(QStringLiteral("ozet_Kişi"))->isVisible());
    }

    // A local filter whose choice the controller keeps: a page made anew
    // over the same controller opens on it; "Tümü" keeps nothing.
    void aKeptLocalChoiceOutlivesThePage()
    {
        QStringList log;
        Sayfa d = kisilerSayfasi(&log);
        auto kept = std::make_shared<Rx<QString>>();
        d.filtreler = {{.ad = QStringLiteral("grup"),
                        .degerler = filtreDegerleri(QStringList{kTumu, QStringLiteral("A"), QStringLiteral("B")}),
                        .yerel = uyeEsit("grup"),
                        .yerelDeger = [kept](KurumListeController &) -> Rx<QString> & { return *kept; }}};
        auto c = KurumListeController::sayfaIcin(d);
        {
            OfisSayfaView page(c, d);
            QVERIFY(ac(page));
            page.findChild<AtlasChip *>(QStringLiteral("filtre_grup_B"))->click();
            QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("İkinci")});
            QCOMPARE((*kept)(), QStringLiteral("B"));
        }
        OfisSayfaView again(c, d);
        again.resize(900, 800);
        QVERIFY(openPage(again, [&] { return again.model()->rowCount() > 0; }));
        QTRY_COMPARE(basliklar(again), QStringList{QStringLiteral("İkinci")});
        QVERIFY(again.findChild<AtlasChip *>(QStringLiteral("filtre_grup_B"))->isSelected());
        again.filtreSec(QStringLiteral("grup"), kTumu);
        QCOMPARE((*kept)(), QString());
        QTRY_COMPARE(again.model()->rowCount(), 3);
    }

    // Rows worked out from the controller stand in for the list's own and
    // follow a change of the list and of the lists they name.
    void workedOutRowsFollowTheirLists()
    {
        QStringList log;
        Sayfa d = kisilerSayfasi(&log);
        d.hesapListeleri = {QStringLiteral("ekler")};
        d.satirHesabi = [](KurumListeController &kc) {
            QList<Json> out;
            for (const Json &r : kc.liste(QStringLiteral("kisiler"))()) {
                Json o = r;
                const auto ek = kc.liste(QStringLiteral("ekler"))().size();
                o["ad"] = QStringLiteral("%1 %2").arg(json::stringAt(r, "ad")).arg(ek).toStdString();
                out.append(o);
            }
            return out;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        QTRY_COMPARE(basliklar(page), (QStringList{QStringLiteral("Birinci 0"), QStringLiteral("İkinci 0"),
                                                   QStringLiteral("Üçüncü 0")}));
        page.controller()->liste(QStringLiteral("ekler")) = QList<Json>{Json::object(), Json::object()};
        QTRY_COMPARE(basliklar(page).first(), QStringLiteral("Birinci 2"));
        QList<Json> satirlar = page.controller()->liste(d.liste)();
        satirlar.removeFirst();
        page.controller()->liste(d.liste) = satirlar;
        QTRY_COMPARE(basliklar(page), (QStringList{QStringLiteral("İkinci 2"), QStringLiteral("Üçüncü 2")}));
    }

    // A page's own body: two declared panes over the page's controller in
    // place of its cards, made once, with one load at the opening; the
    // frame keeps the page's actions, and a failed first load shows the
    // page's failure over the body.
    void pageOfItsOwnBody_data()
    {
        QTest::addColumn<bool>("basarisiz");
        QTest::newRow("loads") << false;
        QTest::newRow("fails") << true;
    }
    void pageOfItsOwnBody()
    {
        QFETCH(bool, basarisiz);
        QStringList log;
        int yapilan = 0;
        Sayfa d;
        d.baslik = QStringLiteral("Paneller");
        d.okumalar = {basarisiz ? bozuk(QStringLiteral("kisiler"))
                            : kayitli(QStringLiteral("kisiler"), &log, QStringLiteral("grup"), [](const Baglam &) { return kisiler(); })};
        d.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Ekle"), .bilgi = QStringLiteral("Yakında")}};
        d.govde = [&yapilan](std::shared_ptr<KurumListeController> c, QWidget *parent) -> QWidget * {
            ++yapilan;
            Sayfa sol;
            sol.liste = QStringLiteral("kisiler");
            sol.kart = &kart;
            Sayfa sag;
            sag.liste = QStringLiteral("secilen");
            sag.bosMetin = QStringLiteral("Bir kişi seçin");
            return new OfisIkiSayfa(c, {.esik = 700}, sol, sag, parent);
        };
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        QCOMPARE(yapilan, 1);
        auto *iki = page.findChild<OfisIkiSayfa *>();
        QVERIFY(iki);
        QVERIFY(page.findChild<QToolButton *>(QStringLiteral("yenileDugmesi")));
        bool ekle = false;
        for (QToolButton *b : page.findChildren<QToolButton *>())
            ekle = ekle || b->toolTip() == u"Ekle";
        QVERIFY(ekle);
        if (basarisiz) {
            QVERIFY(!iki->isVisible());
            EmptyState *hata = nullptr;
            for (EmptyState *e : page.findChildren<EmptyState *>()) {
                if (e->isVisible())
                    hata = e;
            }
            QVERIFY(hata);
            QCOMPARE(hata->message(), QStringLiteral("Kayıtlar alınamadı"));
            return;
        }
        QVERIFY(iki->isVisible());
        QCOMPARE(iki->birinci()->model()->rowCount(), 3);
        QCOMPARE(log, QStringList{QStringLiteral("-")});
        page.yenile();
        QTRY_COMPARE(log.size(), 2);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(yapilan, 1);
    }

    // Cards declared hidden while nothing is chosen: the empty text in their
    // place, the cards again once the rule lets them show.
    void cardsHiddenWhileNothingChosen()
    {
        auto gizli = std::make_shared<bool>(true);
        Sayfa d;
        d.baslik = QStringLiteral("Seçim");
        d.liste = QStringLiteral("kisiler");
        d.okumalar = {okuma(d.liste, kisiler())};
        d.kart = &kart;
        d.bosMetni = [gizli](KurumListeController &) {
            return *gizli ? QStringLiteral("Önce bir grup seçin") : QStringLiteral("Kimse yok");
        };
        d.kartsiz = [gizli](KurumListeController &) { return *gizli; };
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        QCOMPARE(page.model()->rowCount(), 3);
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QVERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Önce bir grup seçin"));
        QVERIFY(!page.findChild<OfisKartListesi *>()->isVisible());
        *gizli = false;
        page.controller()->sec(QStringLiteral("grup"), QStringLiteral("A"));
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->isVisible());
        QVERIFY(!bos->isVisible());
    }

    // A form's drop-down from a code table: its codes in order, by label.
    void optionsFromACodeTable()
    {
        const KodTablosu t = KodTablosu::kodunKendisi({{QStringLiteral("aktif"), QStringLiteral("Aktif"), Renkler::yesil, {}},
                                                       {QStringLiteral("arizali"), QStringLiteral("Arızalı"), Renkler::turuncu, {}}});
        QStringList out;
        for (const Secenek &s : secenekler(t))
            out << s.kod + u'=' + s.etiket;
        QCOMPARE(out, (QStringList{QStringLiteral("aktif=Aktif"), QStringLiteral("arizali=Arızalı")}));
        QVERIFY(secenekler(KodTablosu::kodunKendisi({})).isEmpty());
    }

    // The day step: each step and "Bugün" asks for its day at once, the list
    // empties on the change, and only the newest day's reply fills it.
    void dayStep()
    {
        QStringList log;
        Sayfa d;
        d.baslik = QStringLiteral("Gün");
        d.liste = QStringLiteral("gun");
        d.gunAdimi = GunAdimi::gun;
        d.okumalar = {kayitli(d.liste, &log, QStringLiteral("gun"),
                              [](const Baglam &b) { return Json::array({Json{{"id", 1}, {"ad", b.gunMetni().toStdString()}}}); },
                              [](const Baglam &b) { return b.gun == QDate(2026, 3, 3) ? 250 : 20; })};
        d.kart = &kart;
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 1; }));
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun && gun->isVisible());
        QCOMPARE(gun->date(), QDate(2026, 3, 2));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("2026-03-02")});
        auto *ileri = gun->findChild<QToolButton *>(QStringLiteral("dayNext"));
        ileri->click();
        QCOMPARE(page.model()->rowCount(), 0);
        ileri->click();
        QCOMPARE(gun->date(), QDate(2026, 3, 4));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("2026-03-04")});
        // The slower reply of the day before changes nothing.
        QTest::qWait(300);
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("2026-03-04")});
        gun->findChild<QToolButton *>(QStringLiteral("dayToday"))->click();
        QCOMPARE(page.model()->rowCount(), 0);
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("2026-03-02")});
        QCOMPARE(gun->date(), QDate(2026, 3, 2));
        QCOMPARE(log, (QStringList{QStringLiteral("2026-03-02"), QStringLiteral("2026-03-03"), QStringLiteral("2026-03-04"),
                                   QStringLiteral("2026-03-02")}));
    }

    // A form's send carries the day the page shows, not today's.
    void formSendCarriesThePageDay()
    {
        auto giden = std::make_shared<Json>();
        Sayfa d;
        d.baslik = QStringLiteral("Gün");
        d.liste = QStringLiteral("gun");
        d.gunAdimi = GunAdimi::gun;
        d.okumalar = {okuma(d.liste, Json::array({kayit(1, "Bir")}))};
        d.kart = &kart;
        Form f;
        f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")}};
        SayfaFormu form{f,
                        {.istek =
                             [giden](const Json &g) {
                                 *giden = g;
                                 ApiResponse r;
                                 r.success = true;
                                 r.statusCode = 200;
                                 r.data = Json{{"success", true}};
                                 return hazir(r);
                             },
                         .basari = QStringLiteral("Eklendi"),
                         .gunAnahtari = "tarih"},
                        {}};
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 1; }));
        page.controller()->gunGit(1);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QVERIFY(run(page.controller()->formGonder(form, Json{{"ad", "X"}})));
        QCOMPARE(json::dumpString(*giden), QStringLiteral(R"({"kurum_id":%1,"ad":"X","tarih":"2026-03-03"})")
                                               .arg(page.controller()->kurumId()));
    }

    // The month and year steps: each asks for the first day of its period
    // and the stepper shows the period the controller holds.
    void monthAndYearSteps_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("geri");
        QTest::addColumn<QString>("metin");
        QTest::newRow("month") << int(GunAdimi::ay) << "2026-02-01" << "Şubat 2026";
        QTest::newRow("year") << int(GunAdimi::yil) << "2025-01-01" << "2025";
    }
    void monthAndYearSteps()
    {
        QFETCH(int, mod);
        QFETCH(QString, geri);
        QFETCH(QString, metin);
        QStringList log;
        Sayfa d;
        d.baslik = QStringLiteral("Dönem");
        d.liste = QStringLiteral("donem");
        d.gunAdimi = GunAdimi(mod);
        d.ustKayar = true;
        d.okumalar = {kayitli(d.liste, &log, QStringLiteral("gun"),
                              [](const Baglam &b) { return Json::array({Json{{"id", 1}, {"ad", b.gunMetni().toStdString()}}}); },
                              [](const Baglam &) { return 20; })};
        d.kart = &kart;
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 1; }));
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun && gun->isVisible());
        // It scrolls with the header.
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("kayanIcerik"))->isAncestorOf(gun));
        QCOMPARE(gun->date(), DayStepper::periodStart(QDate(2026, 3, 2), gun->mode()));
        gun->findChild<QToolButton *>(QStringLiteral("dayPrevious"))->click();
        QCOMPARE(page.model()->rowCount(), 0);
        QTRY_COMPARE(basliklar(page), QStringList{geri});
        QCOMPARE(gun->text(), metin);
        gun->findChild<QToolButton *>(QStringLiteral("dayNext"))->click();
        QTRY_COMPARE(log.size(), 3);
        QCOMPARE(gun->date(), DayStepper::periodStart(QDate(2026, 3, 2), gun->mode()));
        QCOMPARE(log.mid(0, 2), (QStringList{QStringLiteral("2026-03-02"), geri}));
    }

    void barShare_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("referans");
        QTest::addColumn<double>("pay");
        QTest::newRow("half") << 50.0 << 100.0 << 0.5;
        QTest::newRow("the reference") << 100.0 << 100.0 << 1.0;
        QTest::newRow("over the reference") << 150.0 << 100.0 << 1.0;
        QTest::newRow("no reference") << 50.0 << 0.0 << 0.0;
        QTest::newRow("negative reference") << 50.0 << -10.0 << 0.0;
        QTest::newRow("negative") << -5.0 << 100.0 << 0.0;
        QTest::newRow("not a number") << std::nan("") << 100.0 << 0.0;
    }
    void barShare()
    {
        QFETCH(double, deger);
        QFETCH(double, referans);
        QFETCH(double, pay);
        QCOMPARE(cubukPayi(deger, referans), pay);
    }

    // A bar section over the page's list: its rows from the controller, again
    // on every load; it hides while empty, or says its empty text, and shows
    // only while its condition holds; the heading over the cards.
    void barSectionsFollowTheirList()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        bool az = false;
        d.okumalar = {{.liste = d.liste, .istek = [&az](const Baglam &) {
                           return gecikmeli(az ? Json::array({kayit(1, "Birinci")})
                                               : Json::array({kayit(1, "Birinci"), kayit(2, "İkinci"), kayit(3, "Üçüncü")}),
                                            0);
                       }}};
        d.listeBasligi = QStringLiteral("İşlemler");
        const QString ad = d.liste;
        const auto cubuklar = [ad](const KurumListeController &c) {
            QList<Cubuk> out;
            const auto &rows = const_cast<KurumListeController &>(c).liste(ad)();
            for (const Json &r : rows)
                out.append({json::stringAt(r, "ad"), QString::number(json::intAt(r, "id")), cubukPayi(json::intAt(r, "id"), 3),
                            Renkler::yesil, 0});
            return out;
        };
        Bolum dagilim{.baslik = QStringLiteral("Dağılım"), .liste = ad};
        dagilim.cubuklar = cubuklar;
        dagilim.ikon = MaterialIcon::barChart;
        Bolum bos{.baslik = QStringLiteral("Aylık"), .liste = ad, .bosMetin = QStringLiteral("Aylık veri yok")};
        bos.cubuklar = [](const KurumListeController &) { return QList<Cubuk>{}; };
        bos.sutunlar = true;
        bos.ikinciRenk = Renkler::kirmizi600;
        Bolum kosullu = bos;
        kosullu.baslik = QStringLiteral("Koşullu");
        kosullu.gorunur = [ad](const KurumListeController &c) { return const_cast<KurumListeController &>(c).liste(ad)().size() < 3; };
        d.bolumler = {dagilim, bos, kosullu};
        OfisSayfaView page(d);
        page.resize(900, 900);
        QVERIFY(ac(page));
        const auto kartBul = [&](const QString &baslik) -> QWidget * {
            for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("cubukBolumu"))) {
                if (w->accessibleName() == baslik)
                    return w;
            }
            return nullptr;
        };
        QWidget *k = kartBul(QStringLiteral("Dağılım"));
        QVERIFY(k && k->isVisible());
        auto *bars = k->findChild<BarList *>(QStringLiteral("cubukListesi"));
        QCOMPARE(bars->bars().size(), 3);
        QCOMPARE(bars->bars().at(1).label, QStringLiteral("İkinci"));
        QCOMPARE(bars->bars().at(1).valueText, QStringLiteral("2"));
        QCOMPARE(bars->bars().at(2).value, 1.0);
        QVERIFY(std::abs(bars->bars().at(0).value - 1.0 / 3) < 1e-9);
        QCOMPARE(bars->bars().at(0).color, Renkler::yesil);
        QWidget *aylik = kartBul(QStringLiteral("Aylık"));
        QVERIFY(aylik && aylik->isVisible());
        QVERIFY(aylik->findChild<EmptyState *>(QStringLiteral("cubukBolumuBos"))->isVisible());
        QVERIFY(!aylik->findChild<BarList *>()->isVisible());
        QVERIFY(!kartBul(QStringLiteral("Koşullu"))->isVisibleTo(&page));
        // Above the cards, under the heading.
        QLabel *baslik = nullptr;
        for (QLabel *l : page.findChildren<QLabel *>(QStringLiteral("bolumBasligi")))
            baslik = l->text() == u"İşlemler" ? l : baslik;
        QVERIFY(baslik && baslik->isVisible());
        QVERIFY(k->mapTo(&page, QPoint(0, 0)).y() < baslik->mapTo(&page, QPoint(0, 0)).y());
        QVERIFY(baslik->mapTo(&page, QPoint(0, 0)).y() < liste(page)->mapTo(&page, QPoint(0, 0)).y());
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_cubuklar"), width, 900);
        // A reload with other rows: the bars and the condition follow.
        az = true;
        page.yenile();
        QTRY_COMPARE(bars->bars().size(), 1);
        QCOMPARE(bars->bars().at(0).label, QStringLiteral("Birinci"));
        QVERIFY(kartBul(QStringLiteral("Koşullu"))->isVisible());
    }

    // Summary cards of a real value and of a map's member in their declared
    // form; the header's line, title and colours from the controller.
    void figuresAndHeaderFromTheController_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("tutar");
        QTest::newRow("gain") << 2500.0 << "Kâr" << "₺2.500";
        QTest::newRow("zero") << 0.0 << "Kâr" << "₺0";
        QTest::newRow("loss") << -1500.5 << "Zarar" << "₺-1.501";
    }
    void figuresAndHeaderFromTheController()
    {
        QFETCH(double, net);
        QFETCH(QString, baslik);
        QFETCH(QString, tutar);
        Sayfa d = netliSayfa(net, {{"ozet", {{"gider", "1500"}}}});
        Okuma &o = d.okumalar.first();
        o.ekHedefler = {{QStringLiteral("ozet"), "ozet", true}};
        const auto lira = [](double v) { return TurkishFormat::lira(v); };
        OzetKart netKart{.etiket = QStringLiteral("Net"), .renk = Renkler::yesil, .ikon = MaterialIcon::payments};
        netKart.reel = QStringLiteral("net");
        netKart.harita = d.liste;
        netKart.bicim = lira;
        OzetKart gider{.etiket = QStringLiteral("Gider"), .renk = Renkler::kirmizi600, .ikon = MaterialIcon::payments,
                       .yol = QStringLiteral("gider"), .harita = QStringLiteral("ozet")};
        gider.bicim = lira;
        d.ozet = {netKart, gider};
        d.ust.baslik = QStringLiteral("Başlık");
        d.ust.ikon = MaterialIcon::trendingUp;
        d.ust.metin = [lira](KurumListeController &c) -> QString { return QStringLiteral("Net: ") + lira(c.reel(QStringLiteral("net"))()); };
        d.ust.gorunum = [](const KurumListeController &c) {
            const bool kar = const_cast<KurumListeController &>(c).reel(QStringLiteral("net"))() >= 0;
            return UstGorunum{kar ? QStringLiteral("Kâr") : QStringLiteral("Zarar"), MaterialIcon::trendingUp,
                              kar ? Renkler::yesil : Renkler::kirmizi600, {}};
        };
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(ac(page));
        auto *netDegeri = page.findChild<StatCard *>(QStringLiteral("ozet_Net"));
        QTRY_COMPARE(netDegeri->value(), tutar);
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Gider"))->value(), QStringLiteral("₺1.500"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("Net: ") + tutar);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartBasligi"))->text(), baslik);
        const QString zemin = AppTheme::css(baslik == u"Kâr" ? Renkler::yesil : Renkler::kirmizi600);
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("ustKart"))->styleSheet().contains(zemin));
    }

    // A filter chip made in its colour and tint looks as one given them after:
    // its size, picture, icon and state, chosen or not, then chosen the other way.
    void filterChipMadeInItsColour_data()
    {
        QTest::addColumn<bool>("secili");
        QTest::newRow("not chosen") << false;
        QTest::newRow("chosen") << true;
    }
    void filterChipMadeInItsColour()
    {
        QFETCH(bool, secili);
        QWidget ust;
        AtlasChip *cip = ListeParcalari::filtreCip(QStringLiteral("Gıda"), Renkler::yesil, secili,
                                                   MaterialIcon::payments, &ust);
        AtlasChip sonradan(QStringLiteral("Gıda"), secili, &ust, MaterialIcon::payments);
        sonradan.setAccent(Renkler::yesil);
        sonradan.setTinted(true);
        const auto ayniGorunur = [&] {
            QCOMPARE(cip->sizeHint(), sonradan.sizeHint());
            cip->resize(cip->sizeHint());
            sonradan.resize(cip->sizeHint());
            QCOMPARE(cip->grab().toImage(), sonradan.grab().toImage());
        };
        ayniGorunur();
        QCOMPARE(cip->isSelected(), secili);
        QCOMPARE(cip->icon().pixmap(16).toImage(), sonradan.icon().pixmap(16).toImage());
        cip->setSelected(!secili);
        sonradan.setSelected(!secili);
        ayniGorunur();
    }

    // A header card whose look the page works out is styled as often as one
    // of a fixed look: made in that look, not restyled (its whole tree, once
    // polished with the page) when the page first shows its figures.
    void headerLookOfThePageStyledOnce()
    {
        struct Sayac : QObject
        {
            int n = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // The card's look is written with its trace.
                if (e->type() == QEvent::DynamicPropertyChange && o->objectName() == u"ustKart"
                    && static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName() == "ustKartIzi")
                    ++n;
                return false;
            }
        };
        const auto say = [](bool hesapli) {
            Sayfa d = netliSayfa(10.0);
            d.ust.baslik = QStringLiteral("Başlık");
            d.ust.ikon = MaterialIcon::trendingUp;
            if (hesapli)
                d.ust.gorunum = [](const KurumListeController &) {
                    return UstGorunum{QStringLiteral("Başlık"), MaterialIcon::trendingUp, Renkler::yesil, {}};
                };
            else
                d.ust.renk = Renkler::yesil;
            Sayac sayac;
            qApp->installEventFilter(&sayac);
            OfisSayfaView page(d);
            qApp->removeEventFilter(&sayac);
            const QString zemin = AppTheme::css(Renkler::yesil);
            return std::pair{page.findChild<QWidget *>(QStringLiteral("ustKart"))->styleSheet().contains(zemin), sayac.n};
        };
        const auto [sabitAcik, sabit] = say(false);
        const auto [hesapliAcik, hesapli] = say(true);
        QVERIFY(sabitAcik && hesapliAcik);
        QCOMPARE(sabit, 1);
        QCOMPARE(hesapli, sabit);
    }

    // Parts worked out from the controller: the header's large value, its
    // right column and the line's right end; a summary card's value, colour
    // and badge (green when it starts with "+"); a menu entry ticked from the
    // state; the count after the heading; a floating button with a handler.
    void controllerWorkedParts_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("rozet");
        QTest::addColumn<bool>("yesil");
        QTest::newRow("gain") << 2500.0 << "+%12" << true;
        QTest::newRow("loss") << -1500.0 << "%-8" << false;
        QTest::newRow("none") << 0.0 << "" << true;
    }
    void controllerWorkedParts()
    {
        QFETCH(double, net);
        QFETCH(QString, rozet);
        QFETCH(bool, yesil);
        Sayfa d = netliSayfa(net);
        const auto netDegeri = [](const KurumListeController &c) {
            return const_cast<KurumListeController &>(c).reel(QStringLiteral("net"))();
        };
        d.ust.baslik = QStringLiteral("Durum");
        d.ust.ikon = MaterialIcon::accountBalanceWallet;
        d.ust.renk = Renkler::yesil;
        d.ust.buyuk = [netDegeri](KurumListeController &c) { return TurkishFormat::lira(netDegeri(c)); };
        d.ust.sag = [](KurumListeController &) { return std::pair{QStringLiteral("Sınır"), QStringLiteral("₺9")}; };
        d.ust.metin = [](KurumListeController &) { return QStringLiteral("Sol"); };
        d.ust.altSag = [netDegeri](KurumListeController &c) { return QStringLiteral("Sağ %1").arg(netDegeri(c)); };
        OzetKart k{.etiket = QStringLiteral("Net"), .renk = Renkler::gri, .ikon = MaterialIcon::payments};
        k.reel = QStringLiteral("net");
        k.harita = d.liste;
        k.hesap = [netDegeri](const KurumListeController &c) { return QStringLiteral("≈%1").arg(netDegeri(c)); };
        k.renkHesap = [netDegeri](const KurumListeController &c) {
            return netDegeri(c) >= 0 ? Renkler::finansYesil : Renkler::finansKirmizi;
        };
        k.rozet = [netDegeri](const KurumListeController &c) -> std::optional<QString> {
            const double n = netDegeri(c);
            if (n == 0)
                return std::nullopt;
            return n > 0 ? QStringLiteral("+%12") : QStringLiteral("%-8");
        };
        d.ozet = {k};
        d.listeBasligi = QStringLiteral("Kayıtlar");
        d.listeSayisi = true;
        const QString yil = QStringLiteral("yil");
        SayfaEylemi menu{.ikon = MaterialIcon::expandMore, .ipucu = QStringLiteral("Yıl"),
                         .metin = [yil](const KurumListeController &c) { return c.secim(yil); }};
        for (const QString &y : {QStringLiteral("Tümü"), QStringLiteral("2024")}) {
            menu.menu.append({y, [yil, y](KurumListeController &c, QWidget *) { c.sec(yil, y); },
                              [yil, y](const KurumListeController &c) { return c.secim(yil) == y; }});
        }
        d.eylemler = {menu};
        int basildi = 0;
        d.yuzen = {QStringLiteral("Ekle"), MaterialIcon::add, {}, QStringLiteral("yok"), {},
                   [&basildi](KurumListeController &, QWidget *) { ++basildi; }};
        OfisSayfaView page(d);
        page.resize(900, 800);
        QVERIFY(ac(page));
        QTRY_COMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartBuyuk"))->text(), TurkishFormat::lira(net));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartSagBaslik"))->text(), QStringLiteral("Sınır"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartSagDeger"))->text(), QStringLiteral("₺9"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("Sol"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAltSag"))->text(), QStringLiteral("Sağ %1").arg(net));
        auto *card = page.findChild<StatCard *>(QStringLiteral("ozet_Net"));
        QCOMPARE(card->value(), QStringLiteral("≈%1").arg(net));
        QCOMPARE(card->color(), net >= 0 ? Renkler::finansYesil : Renkler::finansKirmizi);
        QCOMPARE(card->badge(), rozet);
        if (!rozet.isEmpty()) {
            const QString stil = card->findChild<QLabel *>(QStringLiteral("statBadge"))->styleSheet();
            QVERIFY(stil.contains(AppTheme::css(yesil ? Renkler::finansYesil : Renkler::finansKirmizi)));
        }
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("listeSayisi"))->text(), QStringLiteral("2"));
        QMenu *m = page.findChild<QToolButton *>(QStringLiteral("eylem_Yıl"))->menu();
        QVERIFY(m->actions().at(0)->isChecked() && !m->actions().at(1)->isChecked());
        m->actions().at(1)->trigger();
        QTRY_VERIFY(m->actions().at(1)->isChecked() && !m->actions().at(0)->isChecked());
        QTRY_VERIFY(!page.controller()->yukleniyor());
        page.findChild<QPushButton *>(QStringLiteral("yuzenButon"))->click();
        QCOMPARE(basildi, 1);
        QCOMPARE(page.window()->findChild<OfisFormDialog *>(), nullptr);
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_hesaplanan_") + QString::number(int(net)), width, 600);
    }

    // A summary figure worked out from state outside the lists follows it.
    void summaryFollowsDeclaredState()
    {
        Sayfa d = netliSayfa(0);
        auto sayi = std::make_shared<Rx<int>>(4);
        OzetKart k{.etiket = QStringLiteral("Dış"), .renk = Renkler::gri, .ikon = MaterialIcon::payments};
        k.harita = d.liste;
        k.hesap = [sayi](const KurumListeController &) { return QString::number((*sayi)()); };
        d.ozet = {k};
        d.tazele = [sayi](KurumListeController &) { return QList<const RxSignal *>{sayi->notifier()}; };
        OfisSayfaView page(d);
        page.resize(900, 700);
        QVERIFY(ac(page));
        auto *card = page.findChild<StatCard *>(QStringLiteral("ozet_Dış"));
        QTRY_COMPARE(card->value(), QStringLiteral("4"));
        *sayi = 17;
        QCOMPARE(card->value(), QStringLiteral("17"));
    }

    // Chips and a search over the controller's own state: choosing and
    // asking go to their handlers without a reload, and the chosen chip and
    // the field's text follow that state.
    void chipsAndSearchOverOwnState()
    {
        Sayfa d = netliSayfa(0);
        auto okunan = std::make_shared<int>(0);
        d.okumalar[0].istek = [eski = d.okumalar[0].istek, okunan](const Baglam &b) {
            ++*okunan;
            return eski(b);
        };
        auto kanal = std::make_shared<Rx<QString>>();
        auto aranan = std::make_shared<Rx<QString>>();
        Filtre f{.ad = QStringLiteral("kanal"),
                 .degerler = {{QString(), QStringLiteral("Hepsi"), {}}, {QStringLiteral("sms"), QStringLiteral("SMS"), {}}}};
        f.secili = [kanal](const KurumListeController &) { return (*kanal)(); };
        f.secince = [kanal](KurumListeController &, const QString &kod) { *kanal = kod; };
        d.filtreler = {f};
        d.arama.ipucu = QStringLiteral("Ara");
        d.arama.tetik = AramaTetigi::enter;
        d.arama.arayinca = [aranan](KurumListeController &, const QString &t) { *aranan = t; };
        d.arama.metin = [aranan](const KurumListeController &) { return (*aranan)(); };
        d.tazele = [kanal, aranan](KurumListeController &) {
            return QList<const RxSignal *>{kanal->notifier(), aranan->notifier()};
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        const int once = *okunan;
        auto *hepsi = page.findChild<AtlasChip *>(QStringLiteral("filtre_kanal_"));
        auto *sms = page.findChild<AtlasChip *>(QStringLiteral("filtre_kanal_sms"));
        QVERIFY(hepsi && sms);
        QVERIFY(hepsi->isSelected() && !sms->isSelected());
        sms->click();
        QCOMPARE((*kanal)(), QStringLiteral("sms"));
        QVERIFY(sms->isSelected() && !hepsi->isSelected());
        *kanal = QString();
        QVERIFY(hepsi->isSelected() && !sms->isSelected());
        page.arama()->setText(QStringLiteral("veli"));
        QTest::keyClick(page.arama(), Qt::Key_Return);
        QTRY_COMPARE((*aranan)(), QStringLiteral("veli"));
        *aranan = QStringLiteral("servis");
        QCOMPARE(page.arama()->text(), QStringLiteral("servis"));
        KurumSayfaFixture::settle();
        QCOMPARE(*okunan, once);
        QCOMPARE(page.model()->rowCount(), 2); // the loaded rows are not narrowed
    }

    // A form on a row, from each place that offers it: it opens filled from
    // the row; the save is busy from the press to the reply, the row too, and
    // sends the row's id and declared keys with the fields; a refusal keeps
    // the dialog and what was typed and says "Hata"; only a success closes it.
    void rowFormSendsTheRowsKeys_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::newRow("menu entry") << "menu";
        QTest::newRow("foot button") << "alt";
        QTest::newRow("detail sheet") << "detay";
    }
    void rowFormSendsTheRowsKeys()
    {
        QFETCH(QString, yol);
        QList<Json> giden;
        bool kabul = false;
        OfisSayfaView page(duzenlemeSayfasi(&giden, &kabul));
        QVERIFY(ac(page));
        OfisKartListesi *list = liste(page);
        if (yol == u"menu") {
            QMenu *menu = menuAc(list, 1);
            QVERIFY(menu);
            menudenSec(menu, QStringLiteral("duzenle"));
        } else if (yol == u"alt") {
            tikla(list, geometri(list, 1).altDugmeler.front().center());
        } else {
            page.detayAc(1);
            auto *sheet = page.window()->findChild<OfisParcalari::DetaySayfasi *>();
            QVERIFY(sheet);
            QTRY_VERIFY(sheet->isVisible());
            auto *b = sheet->findChild<QPushButton *>(QStringLiteral("detayEylemi"));
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QPointer<OfisFormDialog> dialog = page.window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->form().baslik, QStringLiteral("Kaydı Düzenle"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("ad")), QStringLiteral("İkinci"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("not")), QStringLiteral("10-B sınıfı"));
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("  İkinci Kayıt "));

        dialog->onayla();
        QVERIFY(dialog->onayDugmesi()->isBusy());
        QTRY_COMPARE(page.model()->kart(1).dugme, Fa::hourglass);
        dialog->onayla();
        page.satirEylemiIste(1, QStringLiteral("duzenle"));
        QTRY_VERIFY(!dialog->onayDugmesi()->isBusy());
        QCOMPARE(giden.size(), 1);
        QCOMPARE(page.window()->findChildren<OfisFormDialog *>().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("ad")), QStringLiteral("  İkinci Kayıt "));
        QCOMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt güncellenemedi"));
        QVERIFY(page.model()->kart(1).dugme != Fa::hourglass);

        kabul = true;
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(giden.size(), 2);
        const Json &govde = giden.last();
        QVERIFY(json::intAt(govde, "kurum_id") > 0);
        QCOMPARE(json::intAt(govde, "id"), 2);
        QCOMPARE(json::stringAt(govde, "grup"), QStringLiteral("10-B"));
        QCOMPARE(json::stringAt(govde, "ad"), QStringLiteral("İkinci Kayıt"));
        QCOMPARE(json::stringAt(govde, "not"), QStringLiteral("10-B sınıfı"));
        QCOMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Kayıt güncellendi"));
    }

    // A row form with a handler of its own (a controller's update): the
    // row's id and keys with the fields go to it, the page's send is not
    // used, and only a true result closes the dialog.
    void rowFormSavesThroughItsHandler()
    {
        QList<Json> giden;
        QList<Json> islenen;
        bool kabul = false;
        Sayfa d = duzenlemeSayfasi(&giden, &kabul);
        d.satirEylemleri[QStringLiteral("duzenle")].kaydet = [&islenen, &kabul](Json govde) -> QCoro::Task<bool> {
            islenen.append(govde);
            co_return kabul;
        };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        page.satirEylemiIste(1, QStringLiteral("duzenle"));
        QPointer<OfisFormDialog> dialog = page.window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        dialog->onayla();
        QTRY_COMPARE(islenen.size(), 1);
        QTRY_VERIFY(!dialog->onayDugmesi()->isBusy());
        QVERIFY(dialog->isVisible());
        kabul = true;
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(islenen.size(), 2);
        QVERIFY(giden.isEmpty());
        QCOMPARE(json::intAt(islenen.last(), "id"), 2);
        QCOMPARE(json::stringAt(islenen.last(), "grup"), QStringLiteral("10-B"));
        QCOMPARE(json::stringAt(islenen.last(), "ad"), QStringLiteral("İkinci"));
    }

    // A choice over a loaded list offers that list's rows as they are when
    // the form opens, by their code and label members; a chip row's label
    // stands before its chips.
    void formChoicesFromALoadedList()
    {
        QList<Json> giden;
        bool kabul = true;
        auto kisiler = std::make_shared<Json>(Json::array({{{"id", 7}, {"ad_soyad", "Ali Usta"}}, {{"id", 9}}}));
        Sayfa d = duzenlemeSayfasi(&giden, &kabul);
        d.okumalar.append(degisen(QStringLiteral("kisiler"), kisiler));
        d.filtreler = {{.ad = QStringLiteral("durum"), .degerler = filtreDegerleri(QStringList{kTumu, QStringLiteral("Açık")}),
                        .baslik = QStringLiteral("Durum: ")}};
        SatirEylemi &e = d.satirEylemleri[QStringLiteral("duzenle")];
        e.form->alanlar = {{.tur = AlanTuru::secim, .anahtar = QStringLiteral("kisi_id"), .etiket = QStringLiteral("Kişi"),
                            .zorunlu = QStringLiteral("Kişi yok"), .secenekListesi = QStringLiteral("kisiler"),
                            .secenekEtiketi = "ad_soyad"}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        auto *etiket = page.findChild<QLabel *>(QStringLiteral("filtreBasligi_durum"));
        QVERIFY(etiket);
        QCOMPARE(etiket->text(), QStringLiteral("Durum: "));
        auto *chip = page.findChild<QWidget *>(QStringLiteral("filtre_durum_") + kTumu);
        QVERIFY(chip);
        QVERIFY(etiket->geometry().right() < chip->geometry().left());

        page.satirEylemiIste(0, QStringLiteral("duzenle"));
        QPointer<OfisFormDialog> dialog = page.window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        auto *box = dialog->findChild<QComboBox *>();
        QVERIFY(box);
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), QStringLiteral("Ali Usta"));
        QCOMPARE(box->itemText(1), QStringLiteral("-"));
        QCOMPARE(box->itemData(1).toString(), QStringLiteral("9"));
        dialog->setDeger(QStringLiteral("kisi_id"), QStringLiteral("9"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(giden.size(), 1);
        QCOMPARE(json::intAt(giden[0], "id"), 1);
        QCOMPARE(json::stringAt(giden[0], "kisi_id"), QStringLiteral("9"));

        // Emptied, the list leaves the choice empty and the form refuses.
        *kisiler = Json::array();
        page.yenile();
        QTRY_VERIFY(page.controller()->liste(QStringLiteral("kisiler"))().isEmpty());
        page.satirEylemiIste(0, QStringLiteral("duzenle"));
        QTRY_VERIFY(page.window()->findChildren<OfisFormDialog *>().size() == 1);
        dialog = page.window()->findChild<OfisFormDialog *>();
        QCOMPARE(dialog->findChild<QComboBox *>()->count(), 0);
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Kişi yok"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(giden.size(), 1);
        dialog->close();
    }

    // The page's ticks: "Tümünü Seç" ticks every row with an id and the count
    // says so; the page reads them in the order ticked; a reload keeps the
    // ticks of rows still there; a new filter, day or tab clears them.
    void selectionInTheFrame_data()
    {
        QTest::addColumn<QString>("degisim");
        QTest::newRow("filter") << "filtre";
        QTest::newRow("day") << "gun";
        QTest::newRow("tab") << "sekme";
    }
    void selectionInTheFrame()
    {
        QFETCH(QString, degisim);
        QStringList log;
        auto rows = std::make_shared<Json>(Json::array({kayit(1, "Birinci"), kayit(2, "İkinci"), kayit(3, "Üçüncü"), kayit(0, "Kimliksiz")}));
        Sayfa d = sayfa(&log);
        d.okumalar = {degisen(d.liste, rows)};
        d.filtreler = {{QStringLiteral("durum"), filtreDegerleri(QStringList{kTumu, QStringLiteral("Açık")})}};
        d.sekmeler = {{QStringLiteral("Hepsi"), MaterialIcon::list, d.liste}, {QStringLiteral("Yine"), MaterialIcon::list, d.liste}};
        d.secim = true;
        d.secimMetni = [](qsizetype n) { return QStringLiteral("%1 kayıt seçildi").arg(n); };
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        OfisKartListesi *list = liste(page);
        OfisSecim *secim = page.isaretliler();
        QVERIFY(secim);
        QCOMPARE(list->secim(), secim);
        auto *bar = page.findChild<QWidget *>(QStringLiteral("secimCubugu"));
        auto *hepsi = page.findChild<QCheckBox *>(QStringLiteral("hepsiniSec"));
        auto *sayi = page.findChild<QLabel *>(QStringLiteral("secimSayisi"));
        QVERIFY(bar && hepsi && sayi);
        QVERIFY(bar->isVisible());
        QVERIFY(page.model()->kart(0).secilebilir);
        QVERIFY(!page.model()->kart(3).secilebilir);
        QCOMPARE(sayi->text(), QStringLiteral("0 kayıt seçildi"));

        // Ticked by hand: the page reads them in that order.
        tikla(list, geometri(list, 2).secim.center());
        tikla(list, geometri(list, 0).secim.center());
        QCOMPARE(secim->secilenler(), (QList<qint64>{3, 1}));
        QCOMPARE(page.seciliSatirlar().size(), 2);
        QCOMPARE(json::stringAt(page.seciliSatirlar().front(), "ad"), QStringLiteral("Üçüncü"));
        QVERIFY(!hepsi->isChecked());
        QTest::mouseClick(hepsi, Qt::LeftButton);
        QCOMPARE(secim->secilenler(), (QList<qint64>{3, 1, 2}));
        QVERIFY(hepsi->isChecked());
        QCOMPARE(sayi->text(), QStringLiteral("3 kayıt seçildi"));
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_secim"), width, 700);

        // A reload without the first row keeps the others.
        rows->erase(rows->begin());
        page.yenile();
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QCOMPARE(secim->secilenler(), (QList<qint64>{3, 2}));
        QCOMPARE(sayi->text(), QStringLiteral("2 kayıt seçildi"));
        QVERIFY(hepsi->isChecked());

        if (degisim == u"filtre")
            page.controller()->sec(QStringLiteral("durum"), QStringLiteral("Açık"));
        else if (degisim == u"gun")
            page.controller()->gunGit(1);
        else
            page.findChild<QTabBar *>(QStringLiteral("sekmeler"))->setCurrentIndex(1);
        QCOMPARE(secim->sayi(), 0);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QCOMPARE(secim->sayi(), 0);
        QCOMPARE(sayi->text(), QStringLiteral("0 kayıt seçildi"));
        QVERIFY(!hepsi->isChecked());
        // "Tümünü Seç" on every row ticked clears them.
        QTest::mouseClick(hepsi, Qt::LeftButton);
        QCOMPARE(secim->sayi(), 2);
        QTest::mouseClick(hepsi, Qt::LeftButton);
        QCOMPARE(secim->sayi(), 0);
    }

    // A page without a selection has no tick boxes and no bar.
    void noSelectionDeclared()
    {
        QStringList log;
        OfisSayfaView page(sayfa(&log));
        QVERIFY(ac(page));
        QVERIFY(!page.isaretliler());
        QVERIFY(!liste(page)->secim());
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("secimCubugu")));
        QVERIFY(!page.model()->kart(0).secilebilir);
    }

    // A page declared as a grid lays its cards as tiles in columns by width:
    // one column when narrow, side by side when wide, as many as just fit,
    // and no more than the page's most.
    void gridDeclaredOnThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("enAz");
        QTest::addColumn<int>("enCok");
        QTest::addColumn<int>("izgara");
        QTest::addColumn<int>("sutun");
        QTest::newRow("500") << 500 << 1 << 1 << 260 << 0;
        QTest::newRow("900") << 900 << 2 << 3 << 260 << 0;
        QTest::newRow("1400") << 1400 << 3 << 5 << 260 << 0;
        QTest::newRow("500, two just fit") << 500 << 2 << 2 << 240 << 0;
        QTest::newRow("1400, at most two") << 1400 << 2 << 2 << 300 << 2;
    }
    void gridDeclaredOnThePage()
    {
        QFETCH(int, width);
        QFETCH(int, enAz);
        QFETCH(int, enCok);
        QFETCH(int, izgara);
        QFETCH(int, sutun);
        QStringList log;
        Json rows = Json::array();
        for (int i = 1; i <= 8; ++i)
            rows.push_back(kayit(i, "Raf"));
        Sayfa d = sayfa(&log);
        d.okumalar = {okuma(d.liste, rows)};
        d.izgara = izgara;
        d.izgaraSutunu = sutun;
        OfisSayfaView page(d);
        QVERIFY(ac(page, width));
        OfisKartListesi *list = liste(page);
        QVERIFY(list->isWrapping());
        QTRY_VERIFY(list->visualRect(page.model()->index(7)).height() > 40);
        const QRect ilk = list->visualRect(page.model()->index(0));
        int ayniSatirda = 0;
        for (int i = 0; i < page.model()->rowCount(); ++i) {
            const QRect r = list->visualRect(page.model()->index(i));
            if (r.top() == ilk.top())
                ++ayniSatirda;
            QVERIFY(r.width() >= izgara);
            QCOMPARE(r.width(), ilk.width());
            QVERIFY(r.right() < list->viewport()->width());
        }
        QVERIFY2(ayniSatirda >= enAz && ayniSatirda <= enCok, qPrintable(QString::number(ayniSatirda)));
        // The next tile starts the next row under the first.
        QCOMPARE(list->visualRect(page.model()->index(ayniSatirda)).left(), ilk.left());
        QVERIFY(list->visualRect(page.model()->index(ayniSatirda)).top() > ilk.top());
        TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_izgara_%1_%2").arg(izgara).arg(sutun), width, 700);
    }

    // The summary row's own failure: its cards show "–" and the failure says
    // the read's message under them with "Tekrar Dene", while the list of
    // another read shows its rows; a retry that succeeds hides it.
    void summaryRowsOwnFailure()
    {
        QStringList log;
        bool bozukMu = true;
        Sayfa d = sayfa(&log);
        ApiResponse iyi;
        iyi.success = true;
        iyi.statusCode = 200;
        iyi.data = Json{{"success", true}, {"data", Json::array({kayit(1, "Açık"), kayit(2, "Açık")})}};
        const Okuma kotu = bozuk(QStringLiteral("sayilar"));
        d.okumalar.append({.liste = QStringLiteral("sayilar"), .istek = [&bozukMu, kotu, iyi](const Baglam &b) {
                               return bozukMu ? kotu.istek(b) : hazir(iyi);
                           }});
        d.ozet = {{.etiket = QStringLiteral("Açık"), .renk = Renkler::yesil, .ikon = MaterialIcon::list, .liste = QStringLiteral("sayilar")}};
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        QWidget *hata = nullptr;
        QTRY_VERIFY((hata = page.findChild<QWidget *>(QStringLiteral("ozetHatasi"))) && hata->isVisible());
        auto *metin = hata->findChild<QLabel *>();
        QVERIFY(metin);
        QCOMPARE(metin->text(), QStringLiteral("Kayıtlar alınamadı"));
        auto *kart = page.findChild<StatCard *>(QStringLiteral("ozet_Açık"));
        QVERIFY(kart && kart->isVisible());
        QCOMPARE(kart->value(), QStringLiteral("–"));
        QVERIFY(liste(page)->isVisible());
        QCOMPARE(page.model()->rowCount(), 3);
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_cerceve_ozet_hatasi"), width, 700);
        auto *tekrar = hata->findChild<QPushButton *>(QStringLiteral("retryButton"));
        QVERIFY(tekrar);
        QCOMPARE(tekrar->text(), QStringLiteral("Tekrar Dene"));
        bozukMu = false;
        QTest::mouseClick(tekrar, Qt::LeftButton);
        QTRY_VERIFY(!hata->isVisible());
        QCOMPARE(kart->value(), QStringLiteral("2"));
        QCOMPARE(page.model()->rowCount(), 3);
    }

    // The summary's failure is made only once a read fails; its button then
    // stands in the tab order where it stood when made with the summary:
    // before the search field that follows, not at the window's end.
    void summaryFailureMadeLateKeepsItsTabPlace()
    {
        QStringList log;
        Sayfa d = sayfa(&log);
        d.okumalar.append(bozuk(QStringLiteral("sayilar")));
        d.ozet = {{.etiket = QStringLiteral("Açık"), .renk = Renkler::yesil, .ikon = MaterialIcon::list, .liste = QStringLiteral("sayilar")}};
        d.arama.ipucu = QStringLiteral("Ara");
        OfisSayfaView page(d);
        QVERIFY(ac(page));
        QWidget *hata = nullptr;
        QTRY_VERIFY((hata = page.findChild<QWidget *>(QStringLiteral("ozetHatasi"))) && hata->isVisible());
        auto *tekrar = hata->findChild<QPushButton *>(QStringLiteral("retryButton"));
        auto *arama = page.findChild<QLineEdit *>();
        QVERIFY(tekrar && arama && arama->isVisible());
        const auto sonraki = [](QWidget *w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
            return w;
        };
        const auto onceki = [](QWidget *w) {
            do
                w = w->previousInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
            return w;
        };
        QCOMPARE(sonraki(tekrar), arama);
        QCOMPARE(onceki(arama), tekrar);
    }
};

// Two declared pages over one controller: the body's spinner and failure,
// a tap that chooses a row, texts and buttons that follow the choice, the
// actions on the header card and a row's form saved through its handler.
class OfisIkiSayfaTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    // The first page lists "kayitlar" and chooses a row into "secilen"; the
    // second shows "secilen".
    struct Kurulum
    {
        std::shared_ptr<KurumListeController> c;
        Sayfa birinci;
        Sayfa ikinci;
    };
    static Kurulum kurulum(Okuma okuma, QList<Json> *kaydedilen = nullptr)
    {
        Kurulum k;
        k.birinci.liste = QStringLiteral("kayitlar");
        k.birinci.okumalar = {std::move(okuma)};
        k.birinci.grup = [](const Json &r) {
            const QString g = json::stringAt(r, "grup");
            return Grup{g, g};
        };
        k.c = KurumListeController::sayfaIcin(k.birinci);
        const std::weak_ptr<KurumListeController> zayif = k.c;
        k.birinci.kart = [zayif](const Json &r) {
            Kart kart;
            kart.id = satirId(r);
            kart.baslik = json::stringAt(r, "ad");
            const auto c = zayif.lock();
            const bool secili = c && !c->liste(QStringLiteral("secilen"))().isEmpty()
                                && satirId(c->liste(QStringLiteral("secilen"))().front()) == kart.id;
            kart.zemin = secili ? QColor(Qt::yellow) : QColor();
            kart.dugme = MaterialIcon::moreVert;
            kart.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")}};
            return kart;
        };
        k.birinci.dokunus = [](KurumListeController &c, const Json &r) { c.liste(QStringLiteral("secilen")) = QList<Json>{r}; };
        k.birinci.ust = {.ikon = MaterialIcon::layers, .baslik = QStringLiteral("Kayıtlar"), .eylemli = true};
        SayfaEylemi e;
        e.ikon = MaterialIcon::autoAwesome;
        e.ipucu = QStringLiteral("Oluştur");
        e.kapali = [](const KurumListeController &c) { return c.gonderiliyor(); };
        k.birinci.eylemler = {e};
        SatirEylemi duzenle;
        duzenle.menu = QStringLiteral("Düzenle");
        Form f;
        f.baslik = QStringLiteral("Düzenle");
        f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")}};
        duzenle.form = f;
        duzenle.gonderim.istek = [](const Json &) { return hazir(ApiResponse{}); };
        duzenle.kaydet = [kaydedilen](Json govde) -> QCoro::Task<bool> {
            if (kaydedilen)
                kaydedilen->append(govde);
            co_return true;
        };
        k.birinci.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);

        const auto secilen = [](KurumListeController &c) { return c.liste(QStringLiteral("secilen"))(); };
        k.ikinci.liste = QStringLiteral("secilen");
        k.ikinci.kart = [](const Json &r) {
            Kart kart;
            kart.id = satirId(r);
            kart.baslik = json::stringAt(r, "ad");
            return kart;
        };
        k.ikinci.ust.ikon = MaterialIcon::groups;
        k.ikinci.ust.gorunum = [secilen](KurumListeController &c) {
            return UstGorunum{secilen(c).isEmpty() ? QStringLiteral("Seçim") : json::stringAt(secilen(c).front(), "ad"),
                              MaterialIcon::groups};
        };
        k.ikinci.ust.listeler = {QStringLiteral("secilen")};
        k.ikinci.bosMetni = [](KurumListeController &) { return QStringLiteral("Soldan seçin"); };
        k.ikinci.yuzen = {QStringLiteral("Ekle"), MaterialIcon::add, {}, QString()};
        k.ikinci.yuzen.goster = [secilen](KurumListeController &c) { return !secilen(c).isEmpty(); };
        return k;
    }
    static std::unique_ptr<OfisIkiSayfa> sayfa(Kurulum k, int width = 1200)
    {
        auto p = std::make_unique<OfisIkiSayfa>(k.c, OfisIkiPanel::Duzen{.esik = 900, .birinciGenislik = 320},
                                                std::move(k.birinci), std::move(k.ikinci));
        p->resize(width, 700);
        p->show();
        return p;
    }
    static Json satirlar()
    {
        return Json::array({kayit(1, "Birinci", "A"), kayit(2, "İkinci", "A"), kayit(3, "Üçüncü", "B")});
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The whole body is a spinner while the first load runs, then the panes,
    // side by side from the width on; a failed first load is the body's failure.
    void bodyFollowsTheFirstLoad_data()
    {
        QTest::addColumn<bool>("bozukMu");
        QTest::addColumn<int>("width");
        QTest::newRow("yan yana") << false << 1200;
        QTest::newRow("alt alta") << false << 600;
        QTest::newRow("hata") << true << 1200;
    }
    void bodyFollowsTheFirstLoad()
    {
        QFETCH(bool, bozukMu);
        QFETCH(int, width);
        Okuma o = bozukMu ? bozuk(QStringLiteral("kayitlar")) : okuma(QStringLiteral("kayitlar"), satirlar());
        const auto istek = o.istek;
        o.istek = [istek](const Baglam &b) -> QCoro::Task<ApiResponse> {
            QCoro::Task<> t = QCoro::sleepFor(150ms);
            co_await std::move(t);
            QCoro::Task<ApiResponse> is = istek(b);
            co_return co_await std::move(is);
        };
        auto p = sayfa(kurulum(std::move(o)), width);
        // The body's failure is made only when a load fails.
        const auto hata = [&p] {
            auto *yigin = p->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
            return yigin ? yigin->findChild<EmptyState *>(QStringLiteral("errorState"), Qt::FindDirectChildrenOnly)
                         : nullptr;
        };
        QTRY_VERIFY(p->birinci()->controller()->yukleniyor());
        QVERIFY(p->gosterilen() != p->paneller());
        QVERIFY(!hata());
        QTRY_VERIFY(!p->birinci()->controller()->yukleniyor());
        if (bozukMu) {
            auto *e = qobject_cast<EmptyState *>(p->gosterilen());
            QVERIFY(e && e->isFailure());
            QCOMPARE(e, hata());
            // Made late, its retry still comes before the pane pages' parts on Tab.
            auto *tekrar = e->findChild<QPushButton *>();
            QVERIFY(tekrar && tekrar->focusPolicy() != Qt::NoFocus);
            QWidget *w = p.get();
            bool tekrarGecti = false;
            do {
                w = w->nextInFocusChain();
                if (w == tekrar)
                    tekrarGecti = true;
                else if (w->focusPolicy() != Qt::NoFocus
                         && (p->birinci()->isAncestorOf(w) || p->ikinci()->isAncestorOf(w)))
                    QVERIFY2(tekrarGecti, qPrintable(w->objectName()));
            } while (w != p.get());
            QVERIFY(tekrarGecti);
            return;
        }
        QVERIFY(!hata());
        QCOMPARE(p->gosterilen(), static_cast<QWidget *>(p->paneller()));
        QCOMPARE(p->paneller()->yanYana(), width >= 900);
    }

    // A tap on a card chooses it (a group header does not) and redraws the
    // cards; the second page's title, empty text and floating button follow.
    void aTapChoosesARow()
    {
        auto p = sayfa(kurulum(okuma(QStringLiteral("kayitlar"), satirlar())));
        QTRY_COMPARE(p->birinci()->model()->rowCount(), 5); // [A] 1 2 [B] 3
        auto *ikinci = p->ikinci();
        auto *baslik = ikinci->findChild<QLabel *>(QStringLiteral("ustKartBasligi"));
        auto *fab = ikinci->findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        auto *bos = ikinci->findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QVERIFY(baslik && fab && bos);
        QCOMPARE(baslik->text(), QStringLiteral("Seçim"));
        QVERIFY(!fab->isVisible());
        QTRY_VERIFY(bos->isVisible());
        auto *list = p->birinci()->findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        Q_EMIT list->dokunuldu(0);
        QVERIFY(ikinci->model()->rows().isEmpty());
        Q_EMIT list->dokunuldu(2);
        QCOMPARE(ikinci->model()->rowCount(), 1);
        QCOMPARE(baslik->text(), QStringLiteral("İkinci"));
        QVERIFY(fab->isVisible());
        QVERIFY(p->birinci()->model()->kart(2).zemin.isValid());
        QVERIFY(!p->birinci()->model()->kart(1).zemin.isValid());
    }

    // The actions stand on the header card: a declared one is disabled while
    // a send is on its way, "Yenile" while loading.
    void actionsOnTheHeaderCard()
    {
        auto p = sayfa(kurulum({.liste = QStringLiteral("kayitlar"),
                                .istek = [](const Baglam &) { return gecikmeli(satirlar(), 100); }}));
        QTRY_VERIFY(!p->birinci()->controller()->yukleniyor());
        auto *kart = p->birinci()->findChild<QWidget *>(QStringLiteral("ustKart"));
        QVERIFY(kart);
        auto *olustur = kart->findChild<QToolButton *>(QStringLiteral("eylem_Oluştur"));
        auto *yenile = kart->findChild<QToolButton *>(QStringLiteral("yenileDugmesi"));
        QVERIFY(olustur && yenile);
        QVERIFY(olustur->isEnabled() && yenile->isEnabled());
        p->birinci()->controller()->gonderiliyor = true;
        QVERIFY(!olustur->isEnabled());
        p->birinci()->controller()->gonderiliyor = false;
        QVERIFY(olustur->isEnabled());
        yenile->click();
        QVERIFY(!yenile->isEnabled());
        QTRY_VERIFY(yenile->isEnabled());
    }

    // A header card that spins: its spinner in place of "Yenile" while
    // loading; its line worked out again when the state it names changes.
    void headerCardSpinsAndFollowsItsState()
    {
        auto durum = std::make_shared<Rx<QString>>();
        Kurulum k = kurulum({.liste = QStringLiteral("kayitlar"),
                             .istek = [](const Baglam &) { return gecikmeli(satirlar(), 100); }});
        k.birinci.ust.donen = true;
        k.birinci.ust.listeler = {QStringLiteral("kayitlar")};
        k.birinci.ust.metin = [durum](KurumListeController &c) {
            return (*durum)().isEmpty() ? QStringLiteral("%1 kayıt").arg(c.liste(QStringLiteral("kayitlar"))().size())
                                        : (*durum)();
        };
        k.birinci.ust.tazele = [durum](KurumListeController &) { return durum->notifier(); };
        auto p = sayfa(std::move(k));
        QTRY_VERIFY(!p->birinci()->controller()->yukleniyor());
        auto *kart = p->birinci()->findChild<QWidget *>(QStringLiteral("ustKart"));
        auto *yenile = kart->findChild<QToolButton *>(QStringLiteral("yenileDugmesi"));
        QWidget *donen = kart->findChild<QWidget *>(QStringLiteral("ustDonen"));
        QVERIFY(yenile && donen);
        QVERIFY(yenile->isVisible() && !donen->isVisible());
        auto *alt = kart->findChild<QLabel *>(QStringLiteral("ustKartAlt"));
        QCOMPARE(alt->text(), QStringLiteral("3 kayıt"));
        *durum = QStringLiteral("İndiriliyor %40");
        QCOMPARE(alt->text(), QStringLiteral("İndiriliyor %40"));
        *durum = QString();
        QCOMPARE(alt->text(), QStringLiteral("3 kayıt"));
        yenile->click();
        QVERIFY(donen->isVisible() && !yenile->isVisible());
        QTRY_VERIFY(yenile->isVisible());
        QVERIFY(!donen->isVisible());
    }

    // A declared sort row shows the controller's state as it changes and
    // hands a press to its handlers.
    void declaredSortRowFollowsItsController()
    {
        Kurulum k = kurulum(okuma(QStringLiteral("kayitlar"), satirlar()));
        auto anahtar = std::make_shared<Rx<QString>>(QStringLiteral("puan"));
        auto artan = std::make_shared<Rx<bool>>(false);
        Siralama s;
        s.anahtarlar = {{QStringLiteral("puan"), QStringLiteral("Puan"), {}}, {QStringLiteral("ad"), QStringLiteral("Ad"), {}}};
        s.renk = QColor(0xFF99C45B);
        s.secili = [anahtar](KurumListeController &) { return (*anahtar)(); };
        s.artan = [artan](KurumListeController &) { return (*artan)(); };
        QList<KurumListeController *> verilen;
        s.sec = [anahtar, &verilen](KurumListeController &c, const QString &kod) {
            verilen << &c;
            *anahtar = kod;
        };
        s.yonDegistir = [artan](KurumListeController &) { *artan = !(*artan)(); };
        s.tazele = [anahtar, artan](KurumListeController &) {
            return QList<const RxSignal *>{anahtar->notifier(), artan->notifier()};
        };
        OfisSiralama row(s, k.c);
        QVERIFY(row.cip(QStringLiteral("puan"))->isChecked());
        QCOMPARE(row.yonDugmesi()->text(), QStringLiteral("Azalan"));
        row.cip(QStringLiteral("ad"))->click();
        QCOMPARE(verilen, QList<KurumListeController *>{k.c.get()});
        QVERIFY(row.cip(QStringLiteral("ad"))->isChecked());
        QVERIFY(!row.cip(QStringLiteral("puan"))->isChecked());
        row.yonDugmesi()->click();
        QVERIFY((*artan)());
        QCOMPARE(row.yonDugmesi()->text(), QStringLiteral("Artan"));
        QCOMPARE(row.cip(QStringLiteral("ad"))->text(), QStringLiteral("Ad ↑"));
        // state changed elsewhere shows too, the chip left in its plain look
        *anahtar = QStringLiteral("puan");
        QVERIFY(row.cip(QStringLiteral("puan"))->isChecked());
        QCOMPARE(row.cip(QStringLiteral("puan"))->text(), QStringLiteral("Puan ↑"));
        QCOMPARE(row.cip(QStringLiteral("ad"))->text(), QStringLiteral("Ad"));
        QVERIFY(row.cip(QStringLiteral("ad"))->styleSheet().contains(QStringLiteral("background: white")));
        QVERIFY(!row.cip(QStringLiteral("puan"))->styleSheet().contains(QStringLiteral("background: white")));
    }

    // A row's form saves the row's id and the fields through its handler.
    void rowFormSavesThroughItsHandler()
    {
        QList<Json> kaydedilen;
        auto p = sayfa(kurulum(okuma(QStringLiteral("kayitlar"), satirlar()), &kaydedilen));
        QTRY_COMPARE(p->birinci()->model()->rowCount(), 5);
        p->birinci()->satirEylemiIste(2, QStringLiteral("duzenle"));
        QPointer<OfisFormDialog> d = p->window()->findChild<OfisFormDialog *>();
        QVERIFY(d);
        QCOMPARE(d->girdi().value(QStringLiteral("ad")), QStringLiteral("İkinci"));
        d->setDeger(QStringLiteral("ad"), QStringLiteral("Yeni"));
        d->onayla();
        QTRY_COMPARE(kaydedilen.size(), 1);
        QCOMPARE(satirId(kaydedilen.front()), 2);
        QCOMPARE(json::stringAt(kaydedilen.front(), "ad"), QStringLiteral("Yeni"));
        QTRY_VERIFY(!d || !d->isVisible());
    }
};

NUVELA_REGISTER_TEST(OfisCerceveTest);
NUVELA_REGISTER_TEST(OfisIkiSayfaTest);
#include "ofis_cerceve_test.moc"
