// Hostile replies on the back-office pages: the vehicle page given 100,000
// vehicles (about 21 MB, under the reply cap) and "Öğrenci Takip" given
// 100,000 rows in each of its four lists (about 10 MB each), and
// "Envanter" given 100,000 items and 100,000 categories (its filter chips:
// every category once). Measured: the
// longest pass of the event loop from the page shown until its rows are in
// and a second after, on a reload, on each tab, and when the page is
// closed; and whether the list area says the list was cut. A pass may take
// at most 100 ms; the run exits with 1 and says which did not. Run by hand
// (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./ofis_buyuk_yanit_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/views/pages/kurum_arac_view.h"
#include "modules/kurum/views/pages/kurum_envanter_view.h"
#include "modules/kurum/views/pages/kurum_ogrenci_takip_view.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QStandardPaths>
#include <QTabBar>

#include <cstdio>
#include <memory>

namespace {
constexpr int kSatir = 100000;
constexpr double kTur = 100;

bool g_ok = true;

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
    const auto *l = page.findChild<QLabel *>(QStringLiteral("kesildiNotu"));
    return l && l->isVisible() ? l->text() : QString();
}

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
    auto goruldu = std::make_shared<bool>(false);
    return [&page, goruldu] {
        if (page.controller()->yukleniyor())
            *goruldu = true;
        return *goruldu && !page.controller()->yukleniyor();
    };
}

// The page closed, and the time that took said.
void kapat(const char *ne, std::unique_ptr<OfisSayfaView> page)
{
    QElapsedTimer t;
    t.start();
    page.reset();
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%-58s %8.2f ms %s\n", ne, ms, ms <= kTur ? "ok" : "SLOW");
    g_ok &= ms <= kTur;
}

template<class View>
std::unique_ptr<OfisSayfaView> sayfaAc()
{
    std::unique_ptr<OfisSayfaView> page = std::make_unique<View>();
    page->resize(1280, 900);
    page->show();
    return page;
}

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
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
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
    service.respond(QStringLiteral("kurum/kurum/kurum_arac.php"), [&](const FakeService::Request &r) {
        if (r.queryValue(QStringLiteral("action")) == u"istatistik")
            return FakeService::json(
                Json{{"success", true}, {"genel", {{"toplam", kSatir}, {"aktif", 1}, {"bakim_gerekli", 1}}}});
        return isinma ? birkac : araclar;
    });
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
    OfisBench::kurumGir();

    {
        // Untimed: the process's first page (style sheet, fonts) over a few rows.
        KurumAracView ilk;
        ilk.resize(1280, 900);
        ilk.show();
        OfisBench::turlar(yuklendi(ilk), 10000, 300);
    }
    isinma = false;
    {
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumAracView>();
        rapor("100,000 vehicles: page shown to its rows, and 1 s after", OfisBench::turlar(yuklendi(*page), 120000, 1000));
        notRaporu("100,000 vehicles: the list area", *page);
        auto *yenile = page->findChild<QAbstractButton *>(QStringLiteral("yenileDugmesi"));
        const auto bitti = yuklendi(*page);
        yenile->click();
        rapor("100,000 vehicles: a reload, and 1 s after", OfisBench::turlar(bitti, 120000, 1000));
        kapat("100,000 vehicles: page closed", std::move(page));
    }
    settle(200);
    {
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumOgrenciTakipView>();
        rapor("4 x 100,000 tracking rows: page shown to its rows, 1 s after",
              OfisBench::turlar(yuklendi(*page), 120000, 1000));
        notRaporu("4 x 100,000 tracking rows: the list area", *page);
        auto *sekmeler = page->findChild<QTabBar *>(QStringLiteral("sekmeler"));
        for (int i = 1; i < 4 && sekmeler; ++i) {
            sekmeler->setCurrentIndex(i);
            const QByteArray ne = QStringLiteral("4 x 100,000 tracking rows: tab %1 shown, 0.5 s after").arg(i + 1).toUtf8();
            rapor(ne.constData(), OfisBench::turlar([] { return true; }, 120000, 500));
        }
        kapat("4 x 100,000 tracking rows: page closed", std::move(page));
    }

    settle(200);
    {
        std::unique_ptr<OfisSayfaView> page = sayfaAc<KurumEnvanterView>();
        rapor("100,000 items, 100,000 categories: page shown to its rows, 1 s after",
              OfisBench::turlar(yuklendi(*page), 120000, 1000));
        notRaporu("100,000 items: the list area", *page);
        kapat("100,000 items: page closed", std::move(page));
    }

    if (!g_ok)
        std::printf("FAILED: a figure above is over its limit, or the cut was not said\n");
    Di::instance().reset();
    return g_ok ? 0 : 1;
}
