// Hostile replies on the back-office pages: the vehicle page given 100,000
// vehicles (about 21 MB, under the reply cap) and "Öğrenci Takip" given
// 100,000 rows in each of its four lists (about 10 MB each), and
// "Envanter" given 100,000 items and 100,000 categories (its filter chips:
// every category once), the personnel module given 100,000 staff, the roll
// call of "Devamsızlık" given 100,000 students and the notification panel
// given 100,000 notifications (about 20 MB). Measured: the
// longest pass of the event loop from the page shown until its rows are in
// and a second after, on a reload, on each tab, and when the page is
// closed; and whether the list area says the list was cut. On the
// notifications also a tap, a delete, a category chosen and mark-all of it,
// and whether the rows, counters and stored list are right after. A pass may take
// at most 100 ms; the run exits with 1 and says which did not. Run by hand
// (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./ofis_buyuk_yanit_bench
// (one part alone: BUYUK_YANIT_BENCH=arac|takip|envanter|personel|devamsizlik|bildirim)
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/controllers/kurum_devamsizlik_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/views/devamsizlik/kurum_devamsizlik_view.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/pages/kurum_arac_view.h"
#include "modules/kurum/views/pages/kurum_envanter_view.h"
#include "modules/kurum/views/pages/kurum_ogrenci_takip_view.h"
#include "modules/kurum/views/personel_modulu/personel_modulu_view.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_list_model.h"
#include "modules/ortak/views/bildirim_panel.h"
#include "services/cache_service.h"
#include "services/nv_cache.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QStandardPaths>
#include <QSet>
#include <QTabBar>

#include <cstdio>
#include <memory>

namespace {
// Must stay a multiple of 4: rows are dealt out by i % 4 and the checks on notifications expect
// exactly kSatir / 4 = 25,000 in each category.
constexpr int kSatir = 100000;
// Applies to a single pass of the event loop, not to the whole load: a page may take seconds to
// fill as long as no pass goes over 100 ms.
constexpr double kTur = 100;

// Shared by the reports and checks, which only ever clear it; it decides the exit code.
bool g_ok = true;

// One part alone with BUYUK_YANIT_BENCH=arac|takip|envanter|personel|devamsizlik|bildirim.
bool parca(const char *ad)
{
    // Unset and empty both mean that each part runs. The value is compared whole, so it names one
    // part and cannot be a list.
    const QByteArray secilen = qgetenv("BUYUK_YANIT_BENCH");
    return secilen.isEmpty() || secilen == ad;
}

// Fails on a pass over the limit and also when the awaited state never came, where `sure` is still
// -1 and the longest pass alone says nothing. The time until done is printed but has no limit.
void rapor(const char *ne, const OfisBench::Turlar &t)
{
    const bool ok = t.sure >= 0 && t.enUzun <= kTur;
    g_ok &= ok;
    std::printf("%-58s longest pass %8.2f ms  done after %8.2f ms  (limit %.0f ms) %s\n",
                ne,
                t.enUzun,
                t.sure,
                kTur,
                t.sure < 0 ? "NOT DONE" : ok ? "ok" : "SLOW");
}

// The note of a list shown cut, or nothing.
QString kesildiNotu(QWidget &page)
{
    // isVisible() also asks whether the parents are shown, so a note that exists but is hidden
    // counts as no note. The page must therefore be on screen when this is asked.
    const auto *l = page.findChild<QLabel *>(QStringLiteral("kesildiNotu"));
    return l && l->isVisible() ? l->text() : QString();
}

// An empty note fails the run, so this is only for pages expected to cut a list of 100,000. The
// card count is for reading only; -1 there means that no list was found.
void notRaporu(const char *ne, QWidget &page)
{
    const QString metin = kesildiNotu(page);
    auto *list = page.findChild<QListView *>(QStringLiteral("kartListesi"));
    std::printf("%-58s %d cards, note: %s\n",
                ne,
                list ? list->model()->rowCount() : -1,
                metin.isEmpty() ? "(none)" : qPrintable(metin));
    g_ok &= !metin.isEmpty();
}

// Until the page's controller has loaded once more.
std::function<bool()> yuklendi(OfisSayfaView &page)
{
    // Shared, because std::function may be copied and the copies must agree on what has been seen.
    auto goruldu = std::make_shared<bool>(false);
    return [&page, goruldu] {
        // Waits for loading to be seen on and then off. Without the first half the condition would
        // hold before the load had begun. Once seen, the flag stays set, so each load needs a new
        // function from yuklendi(); it refers to the page, which has to outlive it.
        if (page.controller()->yukleniyor())
            *goruldu = true;
        return *goruldu && !page.controller()->yukleniyor();
    };
}

// The page closed, and the time that took said.
void kapat(const char *ne, std::unique_ptr<OfisSayfaView> page)
{
    // The page is taken by value, so the caller gives it up and its destruction falls inside the
    // timing. The pass after it adds the work that closing leaves in the event queue.
    QElapsedTimer t;
    t.start();
    page.reset();
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%-58s %8.2f ms %s\n", ne, ms, ms <= kTur ? "ok" : "SLOW");
    g_ok &= ms <= kTur;
}

// The views come back as their common base, so that the same waiting, reporting and closing serve
// them all. Painting and replies need the event loop, so they fall into the turlar() call that
// follows.
template<class View>
std::unique_ptr<OfisSayfaView> sayfaAc()
{
    std::unique_ptr<OfisSayfaView> page = std::make_unique<View>();
    page->resize(1280, 900);
    page->show();
    return page;
}

// `alan` is the key that carries a row's title, which differs between the four lists; the other
// keys are the same in each. `dolgu` sets the length of the note and with it the size of the
// reply.
Json takip(const char *alan, int dolgu)
{
    const std::string not_(std::size_t(dolgu), 'x');
    Json rows = Json::array();
    for (int i = 1; i <= kSatir; ++i)
        rows.push_back(Json{{"id", i},
                            {alan, QStringLiteral("Kayıt %1").arg(i).toStdString()},
                            {"ogrenci_adi", QStringLiteral("Öğrenci %1 Yılmaz").arg(i).toStdString()},
                            {"tarih", "2025-03-14"},
                            {"aciklama", not_}});
    return rows;
}

// Inventory items, or (`kategori`) categories, `kSatir` of each.
Json envanter(bool kategori)
{
    Json rows = Json::array();
    for (int i = 1; i <= kSatir; ++i) {
        // Item 7 belongs to "Kategori 7", so no two items share a category and grouping them saves
        // nothing.
        if (kategori)
            rows.push_back(Json{{"id", i}, {"ad", QStringLiteral("Kategori %1").arg(i).toStdString()}});
        else
            rows.push_back(Json{{"id", i},
                                {"ad", QStringLiteral("Demirbaş %1").arg(i).toStdString()},
                                {"kategori_adi", QStringLiteral("Kategori %1").arg(i).toStdString()},
                                {"durum", "aktif"},
                                {"birim_fiyat", 1250.5},
                                {"adet", 2}});
    }
    return rows;
}
// Staff of the personnel module.
Json personeller()
{
    // Departments go round in fives, 20,000 staff in each. Every seventh person has the longer
    // position title, 14,285 of them in all.
    static const char *departmanlar[] = {"egitim", "idari", "muhasebe", "guvenlik", "temizlik"};
    Json rows = Json::array();
    for (int i = 1; i <= kSatir; ++i)
        rows.push_back(Json{{"id", i},
                            {"kurum_id", 1},
                            {"ad_soyad", QStringLiteral("Personel %1 Yılmaz").arg(i).toStdString()},
                            {"aktif", 1},
                            {"departman", departmanlar[i % 5]},
                            {"pozisyon", i % 7 ? "Öğretmen" : "Müdür Yardımcısı"},
                            {"telefon", "05321234567"},
                            {"email", QStringLiteral("p%1@okul.tr").arg(i).toStdString()},
                            {"ise_baslama_tarihi", "2020-09-01"},
                            {"dogum_tarihi", "1985-05-12"},
                            {"updated_at", "2026-01-01 10:00:00"}});
    return rows;
}

// The roll call of every branch.
Json yoklama()
{
    // Classes run from 9-A to 12-A. Every seventh student has an absence record and the rest carry
    // a JSON null, so both forms occur: row 7 is in 12-A and absent, row 8 is in 9-A with null.
    Json rows = Json::array();
    for (int i = 1; i <= kSatir; ++i)
        rows.push_back(Json{{"id", i},
                            {"ad_soyad", QStringLiteral("Öğrenci %1 Yılmaz").arg(i).toStdString()},
                            {"sinif_adi", QStringLiteral("%1-A").arg(9 + i % 4).toStdString()},
                            {"numara", std::to_string(1000 + i)},
                            {"devamsizlik", i % 7 == 0 ? Json{{"id", i}, {"durum", "devamsiz"}} : Json()}});
    return rows;
}

// Ids divisible by 4 are "odev" and already read; the other three categories are unread
// throughout. That gives 75,000 unread at the start, and makes id 2 an unread "sinav" and id 3 an
// unread "duyuru", which the steps in main() count on.
Json bildirimler()
{
    static const char *kategoriler[] = {"odev", "randevu", "sinav", "duyuru"};
    const std::string icerik(120, 'x');
    Json rows = Json::array();
    for (int i = 1; i <= kSatir; ++i)
        rows.push_back(Json{{"id", i},
                            {"kategori", kategoriler[i % 4]},
                            {"baslik", QStringLiteral("Bildirim %1").arg(i).toStdString()},
                            {"icerik", icerik},
                            {"okundu", i % 4 == 0 ? 1 : 0},
                            {"created_at", "2026-03-01 10:00:00"},
                            {"updated_at", "2026-03-01 10:00:00"}});
    return rows;
}

// Unread counts per category as the service keeps them for `bildirimler()`.
struct SunucuSayaclari
{
    // "odev" has no entry because all its rows are sent as read.
    QHash<std::string, qint64> okunmamis{{"randevu", kSatir / 4}, {"sinav", kSatir / 4}, {"duyuru", kSatir / 4}};
    QSet<qint64> bitti; // read or deleted

    // Has to keep the order of the table in bildirimler(), or a tap would lower the wrong
    // category's counter.
    static const char *kategori(qint64 id)
    {
        static const char *kategoriler[] = {"odev", "randevu", "sinav", "duyuru"};
        return kategoriler[id % 4];
    }
    // Applies one posted action to the counters; an action it does not know changes nothing.
    void isle(const Json &istek)
    {
        const std::string ne = json::stringAt(istek, "action").toStdString();
        if (ne == "okundu" || ne == "sil") {
            const qint64 id = json::intAt(istek, "id");
            // An id lowers its counter once at most, and only if it was sent unread. Reading id 2
            // takes "sinav" from 25,000 to 24,999; deleting it afterwards leaves 24,999, since it
            // is no longer among the unread.
            if (id % 4 != 0 && !bitti.contains(id)) {
                bitti.insert(id);
                --okunmamis[kategori(id)];
            }
        } else if (ne == "hepsini_oku") {
            // An empty category stands for all of them.
            const std::string k = json::stringAt(istek, "kategori").toStdString();
            for (auto it = okunmamis.begin(); it != okunmamis.end(); ++it) {
                if (k.empty() || it.key() == k)
                    it.value() = 0;
            }
        }
    }
    // The figure the controller's own unread count is compared with after a delete and after
    // mark-all.
    qint64 toplam() const
    {
        qint64 n = 0;
        for (qint64 v : okunmamis)
            n += v;
        return n;
    }
    Json yanit() const
    {
        Json k = Json::object();
        for (auto it = okunmamis.begin(); it != okunmamis.end(); ++it)
            k[it.key()] = it.value();
        return Json{{"success", true}, {"okunmamis", toplam()}, {"mesaj_okunmamis", 0}, {"kategoriler", k}};
    }
};

// One action on the panel: the longest pass from the call until `bitti`
// holds and `sonraMs` after, the call's own pass among them.
OfisBench::Turlar eylem(const std::function<void()> &yap, const std::function<bool()> &bitti, int sonraMs = 500)
{
    // A coroutine runs inside the call until it first suspends, before turlar() starts its clock.
    // That stretch is timed here and counted as a pass: with 30 ms in the call and 20 ms in the
    // longest later pass, the result is 30.
    QElapsedTimer t;
    t.start();
    yap();
    const double ilk = double(t.nsecsElapsed()) / 1e6;
    OfisBench::Turlar out = OfisBench::turlar(bitti, 120000, sonraMs);
    out.enUzun = std::max(out.enUzun, ilk);
    // Left alone when negative: adding the call's time to -1 could make an action that never
    // finished look done.
    if (out.sure >= 0)
        out.sure += ilk;
    return out;
}

void dogruMu(const char *ne, bool dogru)
{
    std::printf("%-58s %s\n", ne, dogru ? "right" : "WRONG");
    g_ok &= dogru;
}

// A coroutine of the controller started; `*son` is set when it returns.
QCoro::Task<> izle(QCoro::Task<> is, bool *son)
{
    // `is` is a parameter and so lives in this coroutine's frame until the wait is over. `son` is
    // a bare pointer, so its target must outlive the coroutine. If the awaited task throws, the
    // flag stays false and the step is reported as not done.
    co_await std::move(is);
    *son = true;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Every run starts with nothing stored: the replies, not a cache, fill the pages.
    CacheTestSupport::resetBoxes();
    Clock::setSource({});
    FakeService service;
    if (!OfisBench::hazirla(service, "ofis_buyuk_yanit_bench"))
        return 2;
    // Made once: the service answers in this thread, and its own work is no pass of the page.
    const FakeService::Reply araclar
        = FakeService::json(Json{{"success", true}, {"data", OfisBench::araclar(kSatir, nullptr, 40)}});
    std::printf("vehicle reply: %.1f MB\n", double(araclar.body.size()) / 1e6);
    const FakeService::Reply birkac
        = FakeService::json(Json{{"success", true}, {"data", OfisBench::araclar(3, nullptr)}});
    bool isinma = true;
    // The small statistics reply is kept apart from the list. `isinma` is read at each request, so
    // one handler serves both the warm-up page and the measured one.
    service.respond(QStringLiteral("kurum/kurum/kurum_arac.php"), [&](const FakeService::Request &r) {
        if (r.queryValue(QStringLiteral("action")) == u"istatistik")
            return FakeService::json(
                Json{{"success", true}, {"genel", {{"toplam", kSatir}, {"aktif", 1}, {"bakim_gerekli", 1}}}});
        return isinma ? birkac : araclar;
    });
    // Keyed by the `tablo` a request names. The bodies are alike except for the title key, so the
    // size printed for one stands for each of the four.
    const QHash<QString, FakeService::Reply> tablolar{
        {QStringLiteral("portfolyo"), FakeService::json(Json{{"success", true}, {"data", takip("baslik", 30)}})},
        {QStringLiteral("rehberlik"), FakeService::json(Json{{"success", true}, {"data", takip("konu", 30)}})},
        {QStringLiteral("saglik"), FakeService::json(Json{{"success", true}, {"data", takip("kan_grubu", 30)}})},
        {QStringLiteral("sertifika"),
         FakeService::json(Json{{"success", true}, {"data", takip("sertifika_adi", 30)}})}};
    std::printf("tracking reply: %.1f MB each\n", double(tablolar.begin()->body.size()) / 1e6);
    service.respond(QStringLiteral("kurum/kurum/kurum_ogrenci_takip.php"), [&](const FakeService::Request &r) {
        return tablolar.value(r.queryValue(QStringLiteral("tablo")));
    });
    const FakeService::Reply kalemler = FakeService::json(Json{{"success", true}, {"data", envanter(false)}});
    const FakeService::Reply kategoriler = FakeService::json(Json{{"success", true}, {"data", envanter(true)}});
    std::printf("inventory replies: %.1f MB items, %.1f MB categories\n", double(kalemler.body.size()) / 1e6,
                double(kategoriler.body.size()) / 1e6);
    service.respond(QStringLiteral("kurum/kurum/kurum_envanter.php"), [&](const FakeService::Request &r) {
        const QString ne = r.queryValue(QStringLiteral("action"));
        if (ne == u"istatistik")
            return FakeService::json(Json{{"success", true}, {"genel", {{"toplam", kSatir}, {"aktif", kSatir}}}});
        return ne == u"kategoriler" ? kategoriler : kalemler;
    });
    const FakeService::Reply personel = FakeService::json(Json{{"success", true}, {"data", personeller()}});
    const FakeService::Reply bos = FakeService::json(Json{{"success", true}, {"data", Json::array()}});
    std::printf("staff reply: %.1f MB\n", double(personel.body.size()) / 1e6);
    // Only "liste" gets the large reply. The module's other requests get an empty list, so that
    // their rows do not add to the figure.
    service.respond(QStringLiteral("kurum/kurum_personel/kurum_personel.php"), [&](const FakeService::Request &r) {
        return r.queryValue(QStringLiteral("action")) == u"liste" ? personel : bos;
    });
    const FakeService::Reply yoklamaYaniti = FakeService::json(Json{{"success", true}, {"data", yoklama()}});
    std::printf("roll call reply: %.1f MB\n", double(yoklamaYaniti.body.size()) / 1e6);
    service.respond(QStringLiteral("kurum/kurum_egitim/devamsizlik.php"), [&](const FakeService::Request &r) {
        return r.queryValue(QStringLiteral("action")) == u"sinif_devamsizlik" ? yoklamaYaniti : bos;
    });
    const FakeService::Reply bildirimYaniti = FakeService::json(Json{{"success", true}, {"data", bildirimler()}});
    std::printf("notification reply: %.1f MB\n", double(bildirimYaniti.body.size()) / 1e6);
    // The service's counters follow the taps, deletes and mark-alls; its list stays as sent.
    SunucuSayaclari sayaclar;
    service.respond(QStringLiteral("ortak/bildirimler.php"), [&](const FakeService::Request &r) {
        // Anything but a GET is taken as a change and goes to the counters. The counter reply is
        // then made afresh for each request, because it has to show the changes so far.
        if (r.method != "GET") {
            sayaclar.isle(r.json);
            return FakeService::json(Json{{"success", true}});
        }
        if (r.queryValue(QStringLiteral("action")) == u"sayac")
            return FakeService::json(sayaclar.yanit());
        // Sent whole whatever else the query asks, so a request for a single category is also
        // answered with all four. The later check for that category's rows alone thus depends on
        // the client sorting them out.
        return bildirimYaniti;
    });
    NvCache::init();
    OfisBench::kurumGir();

    {
        // Untimed: the process's first page (style sheet, fonts) over a few rows.
        KurumAracView ilk;
        ilk.resize(1280, 900);
        ilk.show();
        OfisBench::turlar(yuklendi(ilk), 10000, 300);
    }
    // Set after the warm-up page has gone, so the first page to receive 100,000 vehicles is a
    // measured one.
    isinma = false;
    if (parca("arac")) {
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumAracView>();
        rapor("100,000 vehicles: page shown to its rows, and 1 s after", OfisBench::turlar(yuklendi(*page), 120000, 1000));
        notRaporu("100,000 vehicles: the list area", *page);
        auto *yenile = page->findChild<QAbstractButton *>(QStringLiteral("yenileDugmesi"));
        // A new function for the reload: the first one has already seen a load and would report
        // this one done at once.
        const auto bitti = yuklendi(*page);
        yenile->click();
        rapor("100,000 vehicles: a reload, and 1 s after", OfisBench::turlar(bitti, 120000, 1000));
        kapat("100,000 vehicles: page closed", std::move(page));
    }
    // Gives what the part before has left in the event loop time to run out, so that it does not
    // land in the next part's passes.
    settle(200);
    if (parca("takip")) {
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumOgrenciTakipView>();
        rapor("4 x 100,000 tracking rows: page shown to its rows, 1 s after",
              OfisBench::turlar(yuklendi(*page), 120000, 1000));
        notRaporu("4 x 100,000 tracking rows: the list area", *page);
        auto *sekmeler = page->findChild<QTabBar *>(QStringLiteral("sekmeler"));
        // Starts at 1 because the first tab is already showing, its figure being the one above.
        // Without a tab bar the loop is skipped.
        for (int i = 1; i < 4 && sekmeler; ++i) {
            sekmeler->setCurrentIndex(i);
            const QByteArray ne = QStringLiteral("4 x 100,000 tracking rows: tab %1 shown, 0.5 s after").arg(i + 1).toUtf8();
            // No load is waited for here: the condition holds after the first pass, so this simply
            // watches the loop for half a second after the change of tab.
            rapor(ne.constData(), OfisBench::turlar([] { return true; }, 120000, 500));
        }
        kapat("4 x 100,000 tracking rows: page closed", std::move(page));
    }

    settle(200);
    if (parca("envanter")) {
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumEnvanterView>();
        rapor("100,000 items, 100,000 categories: page shown to its rows, 1 s after",
              OfisBench::turlar(yuklendi(*page), 120000, 1000));
        notRaporu("100,000 items: the list area", *page);
        int cipler = 0;
        // Chips are recognised by the start of their object name. The number is printed for the
        // reader and has no limit.
        for (const QWidget *w : page->findChildren<QWidget *>()) {
            if (w->objectName().startsWith(QStringLiteral("filtre_kategori_")))
                ++cipler;
        }
        std::printf("%-58s %d made\n", "100,000 categories: chips", cipler);
        kapat("100,000 items: page closed", std::move(page));
    }

    settle(200);
    if (parca("personel")) {
        auto c = KurumPersonelController::bul();
        // The factory returns a bare pointer, which is owned from here on. The module is not an
        // OfisSayfaView, so kapat() cannot take it and its closing is timed below in the same way.
        std::unique_ptr<OfisModulView> modul(PersonelModuluView::olustur());
        modul->resize(1280, 900);
        modul->show();
        rapor("100,000 staff: the personnel module shown to its rows, 1 s after",
              OfisBench::turlar([&] { return !c->personeller().isEmpty() && !c->yukleniyor(); }, 120000, 1000));
        QElapsedTimer t;
        t.start();
        modul.reset();
        QCoreApplication::processEvents();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        std::printf("%-58s %8.2f ms %s\n", "100,000 staff: module closed", ms, ms <= kTur ? "ok" : "SLOW");
        g_ok &= ms <= kTur;
    }

    settle(200);
    if (parca("devamsizlik")) {
        auto c = KurumDevamsizlikController::bul();
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumDevamsizlikView>();
        // Rows in the model take the place of having seen the load begin, so an idle controller
        // before the first request does not count as done.
        rapor("100,000 students: the roll call shown to its rows, 1 s after",
              OfisBench::turlar([&] { return page->model()->rowCount() > 0 && !c->yukleniyor(); }, 120000, 1000));
        notRaporu("100,000 students: the list area", *page);
        kapat("100,000 students: page closed", std::move(page));
    }

    settle(200);
    if (parca("bildirim")) {
        auto c = BildirimController::bul();
        // The order of these three matters. The panel is a child of `host` but lives on the stack,
        // so it must be destroyed first, or `host` would delete it too; it also holds a pointer to
        // `acik`. Locals go in reverse order, which gives just that.
        QWidget host;
        Rx<bool> acik{true};
        BildirimPanel panel({&acik, [] {}, QColor(0xFF667EEA), {}}, &host);
        host.resize(1280, 900);
        host.show();
        settle(100);
        // The same id and role are used to read the store in `depoda` below; change them together.
        c->init(7, QStringLiteral("ogrenci"));
        // Asks for exactly 100,000 rows: unlike the pages above, this list is expected whole and
        // has no note of a cut.
        rapor("100,000 notifications: the panel shown to its rows, 1 s after",
              OfisBench::turlar([&] { return panel.liste()->model()->rowCount() == kSatir && !c->yukleniyor(); },
                                120000, 1000));
        auto *bar = panel.liste()->verticalScrollBar();
        std::printf("%-58s %d rows, scroll range %d px\n", "100,000 notifications: the panel's list",
                    panel.liste()->model()->rowCount(), bar->maximum());
        const OfisBench::Turlar yeniden = [&] {
            bool bitti = false;
            // The coroutine gets what it needs as parameters, which are copied into its frame.
            // Captures would belong to the temporary lambda object, which is gone by the time the
            // coroutine resumes.
            Guarded::start([](std::shared_ptr<BildirimController> b, bool *son) -> QCoro::Task<> {
                co_await b->yenile();
                *son = true;
            }(c, &bitti));
            return OfisBench::turlar([&] { return bitti; }, 120000, 1000);
        }();
        rapor("100,000 notifications: a refresh (all rows again), 1 s after", yeniden);
        std::vector<double> kareler = OfisBench::kaydir(*panel.liste(), 400);
        // Scrolling is held to 16 ms a frame, not to the 100 ms allowed for a pass that takes in a
        // reply.
        g_ok &= reportFrames("100,000 notifications: scroll frames (120 px steps)", kareler, 16);
        // The steps below change the first rows, so the list goes back to the top to have them in
        // view.
        panel.liste()->verticalScrollBar()->setValue(0);
        settle(200);

        // Reads the store anew at each call, so a check sees what was written and not only what
        // the model shows.
        const auto depoda = [] { return NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("ogrenci"), 7); };
        // Goes by position, not id: row 1 holds id 2 at first, and after a delete the rows behind
        // it move up by one.
        const auto satir = [&](int i) { return panel.liste()->model()->index(i, 0).data(BildirimListModel::BildirimRole).value<Bildirim>(); };
        const auto model = panel.liste()->model();
        // A tap on an unread row (id 2, "sinav"): the panel closes on it in the app, here it stays.
        const qint64 once = c->okunmamis();
        // Both counts are taken before the tap, because the check wants each of them exactly one
        // lower afterwards.
        const qint64 sinavOnce = c->kategoriSayisi(QStringLiteral("sinav"));
        // Shared by the actions below, so it is cleared before each one; otherwise the last
        // action's result would end the next wait at once.
        bool bitti = false;
        rapor("100,000 notifications: a tap marks one read, 0.5 s after",
              eylem([&] { Guarded::start(izle(c->okundu(satir(1).id), &bitti)); }, [&] { return bitti; }));
        {
            const QList<Json> d = depoda();
            // The neighbour, id 3, must still be unread in the list and in the store, which
            // catches a change that marks more than the tapped row.
            dogruMu("100,000 notifications: the tapped row read, counters one less",
                    satir(1).id == 2 && satir(1).okundu && !satir(2).okundu && model->rowCount() == kSatir
                        && c->okunmamis() == once - 1 && c->kategoriSayisi(QStringLiteral("sinav")) == sinavOnce - 1
                        && d.size() == kSatir && json::intAt(d[1], "okundu") == 1 && json::intAt(d[2], "okundu") == 0);
        }
        // A delete (id 3, unread).
        bitti = false;
        rapor("100,000 notifications: a delete, 0.5 s after",
              eylem([&] { Guarded::start(izle(c->sil(satir(2).id), &bitti)); }, [&] { return bitti; }));
        {
            const QList<Json> d = depoda();
            // With id 3 gone, position 2 holds id 4 in both places. The unread count should now be
            // 75,000 - 2 = 74,998, one for the tap and one for the delete, and is compared with
            // the service's own.
            dogruMu("100,000 notifications: the row gone from list and store",
                    model->rowCount() == kSatir - 1 && satir(2).id == 4 && satir(1).okundu && d.size() == kSatir - 1
                        && json::intAt(d[2], "id") == 4 && json::intAt(d[1], "okundu") == 1
                        && c->okunmamis() == sayaclar.toplam());
        }
        // A category chosen: its rows from the store, then a refresh.
        bitti = false;
        // Ends as soon as the 25,000 rows are in, with nothing added after, so that the figure
        // covers the change of list alone. The coroutine may still be running then, and the next
        // measurement waits for it.
        rapor("100,000 notifications: a category chosen, to its rows",
              eylem([&] { Guarded::start(izle(c->kategoriSec(QStringLiteral("randevu")), &bitti)); },
                    [&] { return model->rowCount() == kSatir / 4; }, 0));
        rapor("100,000 notifications: ... then its refresh, 0.5 s after",
              OfisBench::turlar([&] { return bitti; }, 120000, 500));
        {
            // The tap and the delete touched ids 2 and 3, neither of them "randevu", so its 25,000
            // rows are all still there. The loop stops at the first row of another category.
            bool hepsi = model->rowCount() == kSatir / 4;
            for (int i = 0; hepsi && i < model->rowCount(); ++i)
                hepsi = satir(i).kategori == u"randevu";
            dogruMu("100,000 notifications: the category's rows alone", hepsi && c->seciliKategori() == u"randevu");
        }
        // Mark-all of the chosen category.
        bitti = false;
        rapor("100,000 notifications: mark-all of a category, 0.5 s after",
              eylem([&] { Guarded::start(izle(c->hepsiniOku(), &bitti)); }, [&] { return bitti; }));
        {
            bool okundu = model->rowCount() == kSatir / 4;
            for (int i = 0; okundu && i < model->rowCount(); ++i)
                okundu = satir(i).okundu;
            // Counted from the stored list, since the model holds only the chosen category and
            // could not show whether the others were left alone.
            QHash<QString, qint64> okunmamis;
            for (const Json &e : depoda()) {
                if (!Bildirim::okunduMu(e))
                    ++okunmamis[json::stringAt(e, "kategori")];
            }
            // "sinav" is expected at 25,000 although id 2 was read earlier, because the service's
            // fixed list sends it unread again on a refresh. The controller's total follows the
            // service's counters instead: 24,999 + 24,999 = 49,998.
            dogruMu("100,000 notifications: the category read, the others not",
                    okundu && okunmamis.value(QStringLiteral("randevu")) == 0
                        && okunmamis.value(QStringLiteral("sinav")) == kSatir / 4
                        && c->okunmamis() == sayaclar.toplam() && c->kategoriSayisi(QStringLiteral("randevu")) == 0);
        }
    }

    if (!g_ok)
        std::printf("FAILED: a figure above is over its limit, or the cut was not said\n");
    // Comes after each part has destroyed its page and while the application object is still
    // alive.
    Di::instance().reset();
    // 1 covers a slow pass, a missing note and a wrong result alike; 2, returned further up, means
    // that the fake service did not start and nothing was measured.
    return g_ok ? 0 : 1;
}
