// The finance pages of fees and contracts given large replies: payment
// tracking with 30,000 instalments, payments with 20,000 fee records,
// contracts with 3,500 rows and scholarships with 500 applications.
// Measured: the longest pass of the event loop from the page shown until
// its rows are in and a second after, and the slowest frame while its list
// scrolls from top to end. A pass or a frame may take at most 16 ms over
// the rows; the run says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./odeme_sayfalari_bench
#include "ofis_bench_ortak.h"

#include "core/di.h"
#include "modules/kurum/controllers/kurum_odeme_takip_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_burs_view.h"
#include "modules/kurum/views/pages/kurum_odeme_takip_view.h"
#include "modules/kurum/views/pages/kurum_odeme_view.h"
#include "modules/kurum/views/pages/kurum_sozlesme_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <type_traits>

namespace {
// The bound is inclusive, so exactly 16.00 ms passes. It sits just under the 16.7 ms that one
// frame has at 60 Hz.
constexpr double kKare = 16;

// Prints one figure and folds its verdict into `*ok`, which it can only clear: once a figure has
// failed, a later good one does not bring it back. For example 16.0 is "ok", 16.01 is "SLOW" and
// -1 is "NOT DONE".
void satir(const char *ne, double ms, bool *ok)
{
    // The lower bound matters as much as the limit: without it the -1 that stands for "never
    // finished" would count as a very fast pass.
    const bool iyi = ms >= 0 && ms <= kKare;
    *ok &= iyi;
    std::printf("%-62s %8.2f ms (limit %.0f ms) %s\n",
                ne,
                ms,
                kKare,
                ms < 0 ? "NOT DONE"
                : iyi  ? "ok"
                       : "SLOW");
}

Json taksitler(int n)
{
    static const char *durumlar[] = {"odendi", "gecikti", "bekliyor"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i},
                        {"ogrenci_adi", QStringLiteral("Öğrenci %1 Yılmaz").arg(i).toStdString()},
                        {"taksit_no", 1 + i % 12},
                        {"tutar", 1000 + i % 900 + 0.5},
                        {"vade_tarihi", "2026-03-14"},
                        {"durum", durumlar[i % 3]},
                        {"aciklama", std::string(180, 'x')}});
    return rows;
}

// Category turns with i % 4 and status with i % 3, so 12 rows in a row cover each pairing once.
// The paid amount runs 4000, 8000, 12000, 0, where 12000 equals the net amount.
Json ucretler(int n)
{
    static const char *kategoriler[] = {"egitim_ucreti", "servis", "yemek", "kitap"};
    static const char *durumlar[] = {"bekliyor", "kismi_odendi", "odendi"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i},
                        {"ad_soyad", QStringLiteral("Öğrenci %1 Kaya").arg(i).toStdString()},
                        {"sinif", "10-A"},
                        {"kategori", kategoriler[i % 4]},
                        {"durum", durumlar[i % 3]},
                        {"net_tutar", 12000},
                        {"odenen_tutar", 4000 * (i % 4)},
                        {"son_odeme_tarihi", "2026-04-01"}});
    return rows;
}

// End dates are counted from today, not fixed, so on whatever day the bench is run they fall
// between today (i = 60) and 59 days ahead (i = 59).
Json sozlesmeler(int n)
{
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back(
            {{"id", i},
             {"baslik", QStringLiteral("Sözleşme %1").arg(i).toStdString()},
             {"taraf", "Tedarikçi A.Ş."},
             {"tip", i % 2 ? "kira" : "tedarikci"},
             {"durum", "aktif"},
             {"tutar", 15000},
             {"baslangic_tarihi", "2025-01-01"},
             {"bitis_tarihi",
              QDate::currentDate().addDays(i % 60).toString(Qt::ISODate).toStdString()}});
    return rows;
}

// Odd ids are pending and even ones approved, so 500 rows hold 250 pending, the number main() puts
// in the reply's summary. Change the two together.
Json basvurular(int n)
{
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i},
                        {"ogrenci_adi", QStringLiteral("Öğrenci %1").arg(i).toStdString()},
                        {"sinif", "9-A"},
                        {"burs_turu", "basari"},
                        {"durum", i % 2 ? "bekliyor" : "onaylandi"},
                        {"talep_tutar", 3000},
                        {"aile_geliri", 20000},
                        {"kardes_sayisi", 2},
                        {"veli_meslek", "Öğretmen"},
                        {"aciklama", "Dönem birincisi"}});
    return rows;
}

// The list scrolled frame by frame: the page's scrolling column where its
// header scrolls with the cards, else the list itself.
std::vector<double> kaydir(QWidget &page)
{
    // The column is looked for first, because where it exists the cards move with it. The cap of
    // 400 steps of 120 px means at most 48,000 px are scrolled, however long the list is.
    if (auto *alan = page.findChild<QAbstractScrollArea *>(QStringLiteral("kayanAlan")))
        return OfisBench::kaydir(*alan, 400);
    // With neither widget found the result is empty, which olc() reports as 0 ms.
    auto *list = page.findChild<QListView *>(QStringLiteral("kartListesi"));
    return list ? OfisBench::kaydir(*list, 400) : std::vector<double>{};
}

// Builds one page, times its loading and then its scrolling, and destroys it on return, so that
// two measured pages never share the event loop. `yap` may be left out only for a page with a
// default constructor; for others an empty function would throw when called.
template<typename Page>
void olc(const char *ad, bool *ok, std::function<std::unique_ptr<Page>()> yap = {})
{
    std::unique_ptr<Page> page;
    // The test has to be made at compile time: make_unique<Page>() would not compile for a page
    // without a default constructor, even in a branch that never runs.
    if constexpr (std::is_default_constructible_v<Page>)
        page = yap ? yap() : std::make_unique<Page>();
    else
        page = yap();
    page->resize(1280, 900);
    page->show();
    // Not loading is not enough, since that also holds for a controller that has yet to start;
    // rows in the model show that the reply has arrived.
    const auto yuklendi = [&page] {
        return !page->controller()->yukleniyor() && page->model() && page->model()->rowCount() > 0;
    };
    const OfisBench::Turlar t = OfisBench::turlar(yuklendi, 120000, 1000);
    const QByteArray a = QStringLiteral("%1: shown to its rows, and 1 s after")
                             .arg(QString::fromLatin1(ad))
                             .toUtf8();
    // On a timeout turlar() still carries the longest pass it saw, which may be short; -1 is
    // passed instead so that the page is not taken for a fast one.
    satir(a.constData(), t.sure < 0 ? -1 : t.enUzun, ok);
    {
        const std::vector<double> kareler = kaydir(*page);
        // max_element on an empty range gives end(), which must not be read.
        const double enUzun
            = kareler.empty() ? 0 : *std::max_element(kareler.begin(), kareler.end());
        const QByteArray b = QStringLiteral("%1: slowest frame scrolling (%2 steps)")
                                 .arg(QString::fromLatin1(ad))
                                 .arg(kareler.size())
                                 .toUtf8();
        satir(b.constData(), enUzun, ok);
    }
}
} // namespace

int main(int argc, char **argv)
{
    // Sends the standard paths to test directories, so it has to come before anything asks for one
    // of them.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "odeme_sayfalari_bench"))
        return 2;
    // Each large reply is built once, ahead of the handlers, so that answering a request only
    // hands out a finished body and the building stays out of the timed passes.
    const FakeService::Reply takip = FakeService::json(Json{{"success", true},
                                                            {"data", taksitler(30000)},
                                                            {"toplam_bekleyen", 1.5e7},
                                                            {"toplam_odenen", 2.5e6}});
    std::printf("instalment reply: %.1f MB\n", double(takip.body.size()) / 1e6);
    const FakeService::Reply sozlesme
        = FakeService::json(Json{{"success", true}, {"data", sozlesmeler(3500)}});
    const FakeService::Reply birkac
        = FakeService::json(Json{{"success", true}, {"data", sozlesmeler(3)}});
    // The handler below holds this by reference: while it is true "listele" gets three contracts,
    // and clearing it switches to the 3,500 without a new handler.
    bool isinma = true;
    // Instalments and contracts come from the same address and are told apart by `action`.
    // Whatever is not named here gets the instalments.
    service.respond(
        QStringLiteral("kurum/kurum_finans/kurum_finans.php"), [&](const FakeService::Request &r) {
            const QString a = r.queryValue(QStringLiteral("action"));
            if (a == u"sozlesme_istatistik")
                return FakeService::json(
                    Json{{"success", true}, {"genel", {{"aktif", 3500}, {"yakin_bitis", 1700}}}});
            if (a == u"listele")
                return isinma ? birkac : sozlesme;
            return takip;
        });
    const FakeService::Reply ucret
        = FakeService::json(Json{{"success", true}, {"data", ucretler(20000)}});
    // The statistics and overdue replies are kept empty, so that the fee list is the only large
    // one this address gives.
    service.respond(
        QStringLiteral("kurum/kurum_finans/kurum_odeme.php"), [&](const FakeService::Request &r) {
            const QString a = r.queryValue(QStringLiteral("action"));
            if (a == u"istatistik")
                return FakeService::json(Json{{"success", true}, {"genel", Json::object()}});
            if (a == u"geciken")
                return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
            return ucret;
        });
    const FakeService::Reply burs = FakeService::json(Json{
        {"success", true}, {"data", basvurular(500)}, {"ozet", {{"bekliyor", {{"sayi", 250}}}}}});
    service.respond(QStringLiteral("kurum/kurum/kurum_iletisim.php"),
                    [&](const FakeService::Request &) { return burs; });
    OfisBench::kurumGir();
    {
        // Untimed: the process's first page (style sheet, fonts) over a few rows.
        KurumSozlesmeView ilk;
        ilk.resize(1280, 900);
        ilk.show();
        OfisBench::turlar([&ilk] { return ilk.model()->rowCount() > 0; }, 10000, 300);
    }
    // Cleared only after the warm-up page has been destroyed, so the full contract list first
    // reaches a measured page.
    isinma = false;
    bool ok = true;
    olc<KurumOdemeTakipView>("30,000 instalments", &ok);
    // The same page with its header standing above the cards (the baseline).
    olc<OfisSayfaView>("30,000 instalments, header not scrolling", &ok, [] {
        // Starts from the page's own description and changes one field, so a difference between
        // the two figures comes from the header alone.
        Ofis::Sayfa s = KurumOdemeTakipView::sayfa(KurumOdemeTakipController::bul());
        s.ustKayar = false;
        return std::make_unique<OfisSayfaView>(KurumOdemeTakipController::bul(), s);
    });
    olc<KurumOdemeView>("20,000 fee records", &ok);
    olc<KurumSozlesmeView>("3,500 contracts", &ok);
    olc<KurumBursView>("500 applications", &ok);
    if (!ok)
        std::printf("FAILED: a figure above is over its limit\n");
    // Done by hand while the application object still lives and after each olc() has destroyed its
    // page.
    Di::instance().reset();
    return ok ? 0 : 1;
}
