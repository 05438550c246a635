// The finance ledgers under load: a month's income of 3,000 entries and its
// expense of 300 (shown to their cards, the page scrolled, a search
// keystroke to its paint, the CSV to the clipboard), the spending page with
// a month of 500 rows and its statistics (shown, ten typed characters to the
// list requests they send) and the yearly report (shown; a year's bars
// growing, frame by frame). A pass or a frame may take at most 16 ms, the
// CSV 50 ms; the run exits with 1 and says which did not. Run by hand
// (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./finans_defter_bench
#include "ofis_bench_ortak.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/controllers/kurum_defter_controller.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_defter_view.h"
#include "modules/kurum/views/pages/kurum_finans_rapor_view.h"
#include "modules/kurum/views/pages/kurum_harcama_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QStandardPaths>

#include <cstdio>

namespace {
constexpr double kKare = 16;
constexpr double kCsv = 50;

// Prints one figure and folds its result into *ok, which can turn false here but never back to
// true. A negative ms means the awaited state was not reached. With a limit of 16, a figure of 16
// is ok, 16.5 is SLOW and -1 is NOT DONE; the last two fail the run.
void sureSatiri(const char *ne, double ms, double sinir, bool *ok)
{
    const bool iyi = ms >= 0 && ms <= sinir;
    *ok &= iyi;
    std::printf("%-62s %8.2f ms (limit %.0f ms) %s\n", ne, ms, sinir, ms < 0 ? "NOT DONE" : iyi ? "ok" : "SLOW");
}

// Makes n ledger entries dated in the current month. kategoriSayisi must be the length of
// kategoriler, since it bounds the index. The day is 1 + i % 28, which stays within 1 to 28 and so
// is valid in February too. Entry 29 gets category index 1 of four, the amount 129.25 and the
// second day of the month.
Json kayitlar(int n, const char *const *kategoriler, int kategoriSayisi)
{
    const QDate bugun = QDate::currentDate();
    Json a = Json::array();
    for (int i = 1; i <= n; ++i)
        a.push_back(Json{{"id", i},
                         {"baslik", QStringLiteral("Kayıt %1 İşlemi").arg(i).toStdString()},
                         {"aciklama", QStringLiteral("Öğrenci %1 için ödeme; açıklama satırı").arg(i).toStdString()},
                         {"ogrenci_adi", QStringLiteral("Işıl Şahin %1").arg(i).toStdString()},
                         {"fatura_no", QStringLiteral("F-%1").arg(i).toStdString()},
                         {"kategori", kategoriler[i % kategoriSayisi]},
                         {"tutar", 100 + i % 900 + 0.25},
                         {"tarih", QDate(bugun.year(), bugun.month(), 1 + i % 28).toString(Qt::ISODate).toStdString()}});
    return a;
}

// Spending rows are ledger entries with a status, a payment method and the date repeated under the
// name this list uses.
Json harcamalar(int n)
{
    static const char *const kategoriler[] = {"kira", "fatura", "personel", "malzeme", "temizlik", "yemek"};
    static const char *const durumlar[] = {"onaylandi", "bekliyor", "reddedildi"};
    Json a = kayitlar(n, kategoriler, 6);
    // This index starts at 0 while the ids start at 1: row 0 is id 1, with category "fatura" and
    // status "onaylandi".
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i]["durum"] = durumlar[i % 3];
        a[i]["harcama_tarihi"] = a[i]["tarih"];
        a[i]["odeme_yontemi"] = "nakit";
    }
    return a;
}

// A fixed statistics reply whose figures agree: six categories of 25,000 make the month's 150,000,
// which is three quarters of the 200,000 budget.
Json istatistik()
{
    Json dagilim = Json::array();
    for (const char *k : {"kira", "fatura", "personel", "malzeme", "temizlik", "yemek"})
        dagilim.push_back(Json{{"kategori", k}, {"toplam", 25000}, {"adet", 80}});
    Json trend = Json::array();
    // The month is padded to two digits, so the third entry is "2026-03" with 10,000 + 1,500 =
    // 11,500.
    for (int i = 1; i <= 12; ++i)
        trend.push_back(Json{{"ay", QStringLiteral("2026-%1").arg(i, 2, 10, QLatin1Char('0')).toStdString()},
                             {"toplam", 10000 + 500 * i}});
    return Json{{"success", true},
                {"genel", {{"toplam_harcama", 150000}, {"bekleyen_adet", 160}, {"gecen_ay", 140000},
                           {"butce", {{"limit_tutar", 200000}}}, {"yillik_toplam", 1.6e6}}},
                {"kategori_dagilim", dagilim},
                {"trend", trend}};
}

// The monthly figures depend on the year, so that changing the year moves the bars. The first
// month's income is 46,000 for 2025 (2025 % 7 = 2) and 43,000 for 2024; its expense goes from
// 30,000 to 40,000. The totals are the same for every year, and toplam_gelir must stay above zero
// because main waits for that.
Json yilOzeti(int yil)
{
    Json g = Json::array(), d = Json::array();
    for (int i = 0; i < 12; ++i) {
        g.push_back(40000 + 3000 * ((i + yil) % 7));
        d.push_back(30000 + 2500 * ((i * 3 + yil) % 5));
    }
    Json gk = Json::array(), dk = Json::array();
    for (const char *k : {"ogrenci_aidati", "kayit_ucreti", "bagis", "diger"})
        gk.push_back(Json{{"kategori", k}, {"toplam", 120000}});
    for (const char *k : {"kira", "maas", "fatura", "diger"})
        dk.push_back(Json{{"kategori", k}, {"toplam", 90000}});
    return Json{{"success", true},
                {"data",
                 {{"toplam_gelir", 600000}, {"toplam_gider", 450000}, {"toplam_maas", 200000},
                  {"net_kar", 150000}, {"bekleyen_odeme", 30000}, {"aylik_gelir", g}, {"aylik_gider", d},
                  {"gelir_kategorileri", gk}, {"gider_kategorileri", dk}}}};
}

// The page's scrolling column frame by frame (one frame when it has nothing to scroll).
std::vector<double> alaniKaydir(QAbstractScrollArea &alan)
{
    std::vector<double> frames = OfisBench::kaydir(alan, 400);
    if (frames.empty())
        frames.push_back(0);
    return frames;
}

// Takes one ledger page through its phases in order: shown and filled, scrolled, searched, copied
// as CSV. The page comes in built but not yet shown, so showing it falls just before the timed
// wait. n must be the number of entries the service returns for this ledger, or the wait runs into
// its 60 s limit.
void defterOlc(OfisSayfaView &page, KurumDefterController &c, int n, const char *ad, bool *ok)
{
    page.resize(1280, 900);
    page.show();
    // The row count is checked along with the loading flag, since the controller may not be
    // loading yet, or may still hold fewer rows from an earlier page.
    const OfisBench::Turlar t
        = OfisBench::turlar([&] { return !c.yukleniyor() && page.model()->rowCount() == n; }, 60000, 500);
    const QByteArray a = QStringLiteral("%1: shown to its cards, and 0.5 s after").arg(QString::fromLatin1(ad)).toUtf8();
    // A wait that timed out is passed on as -1, so it reads NOT DONE instead of showing the
    // longest pass of a page that never filled.
    sureSatiri(a.constData(), t.sure < 0 ? -1 : t.enUzun, kKare, ok);
    if (auto *alan = page.findChild<QAbstractScrollArea *>(QStringLiteral("kayanAlan"))) {
        const QByteArray b = QStringLiteral("%1: page scrolled").arg(QString::fromLatin1(ad)).toUtf8();
        *ok &= reportFrames(b.constData(), alaniKaydir(*alan), kKare);
        // Back to the top, so that the search paints are measured from the same position in both
        // ledgers.
        alan->verticalScrollBar()->setValue(0);
    }
    std::vector<double> arama;
    // Each student name begins with "Işıl", so under Turkish casing the first three steps keep the
    // whole list and only the digits narrow it. The empty text at the end clears the search.
    for (const QString &s : {QStringLiteral("ı"), QStringLiteral("ış"), QStringLiteral("ışı"), QStringLiteral("1"),
                             QStringLiteral("12"), QString()}) {
        page.arama()->setText(s);
        arama.push_back(OfisBench::boyanana(page, [&] { Q_EMIT page.arama()->ara(s); }));
    }
    const QByteArray k = QStringLiteral("%1: search keystroke to paint").arg(QString::fromLatin1(ad)).toUtf8();
    *ok &= reportFrames(k.constData(), arama, kKare);
    const QByteArray v = QStringLiteral("%1: CSV to the clipboard").arg(QString::fromLatin1(ad)).toUtf8();
    *ok &= measure(v.constData(), 7, [&] { KurumDefterView::csvKopyala(c); }, kCsv);
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "finans_defter_bench"))
        return 2;
    static const char *const gelirKat[] = {"ogrenci_aidati", "kayit_ucreti", "bagis", "diger"};
    static const char *const giderKat[] = {"kira", "maas", "fatura", "diger"};
    // Read by the responder at each request: 3 while the first, untimed page loads, 3,000 from
    // then on.
    int gelirSayisi = 3;
    // The list replies are built once, before any timing, so that making thousands of rows does
    // not count towards a measured pass.
    const FakeService::Reply gelir3000
        = FakeService::json(Json{{"success", true}, {"data", kayitlar(3000, gelirKat, 4)}, {"toplam_tutar", 1.6e6}});
    const FakeService::Reply gelir3
        = FakeService::json(Json{{"success", true}, {"data", kayitlar(3, gelirKat, 4)}, {"toplam_tutar", 300}});
    const FakeService::Reply gider
        = FakeService::json(Json{{"success", true}, {"data", kayitlar(300, giderKat, 4)}, {"toplam_tutar", 1.6e5}});
    service.respond(QStringLiteral("kurum/kurum_finans/kurum_finans.php"), [&](const FakeService::Request &r) {
        const QString modul = r.queryValue(QStringLiteral("modul"));
        if (modul == u"gelir")
            return gelirSayisi == 3000 ? gelir3000 : gelir3;
        if (modul == u"gider")
            return gider;
        // Any other module gets the year's summary. A request without a year gives 0 here, which
        // still yields a complete reply.
        return FakeService::json(yilOzeti(r.queryValue(QStringLiteral("yil")).toInt()));
    });
    int listeIstekleri = 0;
    const FakeService::Reply harcama = FakeService::json(Json{{"success", true}, {"data", harcamalar(500)}});
    const FakeService::Reply ist = FakeService::json(istatistik());
    // Only list requests are counted; the statistics request returns before the counter.
    service.respond(QStringLiteral("kurum/kurum_finans/kurum_harcama.php"), [&](const FakeService::Request &r) {
        if (r.queryValue(QStringLiteral("action")) == u"istatistik")
            return ist;
        ++listeIstekleri;
        return harcama;
    });
    OfisBench::kurumGir();
    {
        // Untimed: the process's first page (style sheet, fonts) over a few rows.
        KurumGelirView ilk;
        ilk.resize(1280, 900);
        ilk.show();
        OfisBench::turlar([&ilk] { return ilk.model()->rowCount() == 3; }, 10000, 300);
    }
    // Raised only after the first page is gone, because that page's wait looks for exactly three
    // rows.
    gelirSayisi = 3000;
    bool ok = true;
    {
        KurumGelirView page;
        defterOlc(page, *KurumGelirController::bul(), 3000, "income, 3,000 entries", &ok);
    }
    {
        KurumGiderView page;
        defterOlc(page, *KurumGiderController::bul(), 300, "expense, 300 entries", &ok);
    }
    {
        auto c = KurumHarcamaController::bul();
        KurumHarcamaView page;
        page.resize(1280, 900);
        page.show();
        const OfisBench::Turlar t
            = OfisBench::turlar([&] { return !c->yukleniyor() && page.model()->rowCount() == 500; }, 60000, 500);
        sureSatiri("spending, 500 rows and statistics: shown, and 0.5 s after", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        if (auto *alan = page.findChild<QAbstractScrollArea *>(QStringLiteral("kayanAlan")))
            ok &= reportFrames("spending: page scrolled", alaniKaydir(*alan), kKare);
        // Drops the list requests made while the page was being shown, so that only those caused
        // by typing are counted.
        listeIstekleri = 0;
        QString metin;
        std::vector<double> tuslar;
        page.arama()->setFocus();
        for (QChar ch : QStringLiteral("kırtasiye1")) {
            metin += ch;
            // A key typed into the field, as the keyboard gives it.
            tuslar.push_back(OfisBench::boyanana(page, [&] {
                // The key code is 0 and the character travels as the event's text, so a letter
                // such as ı needs no key constant.
                QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(page.arama(), &bas);
            }));
            // Ten keys 60 ms apart are close enough together to count as one burst of typing.
            settle(60);
        }
        // Waits for the search's list request and its reply; the further 800 ms leave time for a
        // second request to show up in the count.
        const OfisBench::Turlar g = OfisBench::turlar([&] { return listeIstekleri > 0 && !c->yukleniyor(); }, 5000, 800);
        ok &= reportFrames("spending: a typed character to its paint", tuslar, kKare);
        std::printf("%-62s %d list request(s) for \"%s\", longest pass %.2f ms\n",
                    "spending: ten characters typed 60 ms apart", listeIstekleri,
                    page.arama()->text().toUtf8().constData(), g.enUzun);
        // Exactly one request must follow the ten characters: none means the search was not sent,
        // more mean it was sent while typing went on.
        ok &= listeIstekleri == 1 && g.enUzun <= kKare;
    }
    {
        auto c = KurumFinansRaporController::bul();
        KurumFinansRaporView page;
        page.resize(1280, 900);
        page.show();
        const OfisBench::Turlar t = OfisBench::turlar([&] { return !c->yukleniyor() && c->gelir() > 0; }, 60000, 500);
        sureSatiri("report: a year shown, and 0.5 s after", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        // The bars grow over 300 ms: every pass of the loop meanwhile a frame.
        UiAnimations::setEnabled(true);
        // The year before has other monthly figures in yilOzeti, so the bars have somewhere to
        // move.
        c->setYil(c->seciliYil() - 1);
        // The 450 ms after the reply outlast the 300 ms growth, so the whole animation falls
        // within the measured passes.
        const OfisBench::Turlar b = OfisBench::turlar([&] { return !c->yukleniyor() && c->gelir() > 0; }, 60000, 450);
        sureSatiri("report: another year's reply and its bars growing", b.sure < 0 ? -1 : b.enUzun, kKare, &ok);
        UiAnimations::setEnabled(false);
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit\n");
    // Done while the application and the fake service still exist; both are destroyed only as main
    // returns.
    Di::instance().reset();
    // 1 means a limit was missed, while 2 above means the setup failed and nothing was measured.
    return ok ? 0 : 1;
}
