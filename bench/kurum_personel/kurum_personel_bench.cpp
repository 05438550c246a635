// 3,000 teacher accounts of one institution: the list's first paint from
// the cache, a filter whose list is cached, and scrolling frame by frame.
// The service address points at a closed local port, so only the cache
// answers. Run by hand: QT_QPA_PLATFORM=offscreen ./kurum_personel_bench
#include "../support/measure.h"

#include "core/di.h"
#include "core/json.h"
#include "core/navigation/ui_animations.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_personel_sayfalari.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_list_model.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>

namespace {
constexpr qint64 kKurum = 1;

Json teachers(int count, const char *grup)
{
    static const char *branches[] = {"Matematik", "Fizik", "Türkçe", "Tarih", "Kimya"};
    static const char *tags[] = {"iyi", "takipte", "riskli", "yeni", "zumre_baskani"};
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i)
        rows.push_back(Json{{"id", i},
                            {"ad_soyad", QStringLiteral("Öğretmen %1 Yılmaz").arg(i).toStdString()},
                            {"telefon", "05321234567"},
                            {"brans", branches[i % 5]},
                            {"okul_adi", "Bilgi Koleji"},
                            {"kademe", "lise"},
                            {"cinsiyet", i % 2 ? "kadin" : "erkek"},
                            {"sehir", "İstanbul"},
                            {"ilce", "Kadıköy"},
                            {"ogrenci_sayisi", 40 + i % 80},
                            {"deneyim_yili", i % 20},
                            {"grup_adi", grup},
                            {"etiket", tags[i % 5]},
                            {"is_online", i % 7 == 0},
                            {"updated_at", "2026-01-01 10:00:00"}});
    return rows;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("NUVELA_API_BASE_URL", "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    // The program's style sheet: its thin scroll bars, not the bare style's.
    AppTheme::apply(AppTheme::lightTheme());
    UiAnimations::setEnabled(false);
    CacheService::init();
    KurumModel kurum;
    kurum.id = kKurum;
    KurumAuthController::bul()->currentKurum = kurum;
    const QString rol = QStringLiteral("ogretmen");
    using C = KurumKullaniciController;
    CacheService::putString(C::personelListKey(kKurum, rol, {}, {}, {}),
                            json::dumpString(teachers(3000, "Fen Zümresi")));
    CacheService::putString(C::personelListKey(kKurum, rol, QStringLiteral("Sözel"), {}, {}),
                            json::dumpString(teachers(1000, "Sözel")));

    measure(
        "3,000 teachers: page built, cached rows shown, painted",
        7,
        [&] {
            KurumOgretmenlerView page;
            page.resize(1280, 900);
            page.show();
            QCoreApplication::processEvents(); // the queued cache-first loads
            page.list()->viewport()->repaint();
            if (page.model()->rowCount() != 3000)
                std::printf("rows: %d\n", page.model()->rowCount());
        },
        100);

    KurumOgretmenlerView page;
    page.resize(1280, 900);
    page.show();
    QCoreApplication::processEvents();
    auto c = C::bul();
    std::vector<double> filter;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        if (i % 2 == 0)
            c->filterPersonelByGrup(rol, QStringLiteral("Sözel"));
        else
            c->personelFiltreleriTemizle(rol, true);
        QCoreApplication::processEvents();
        page.repaint();
        filter.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("3,000 teachers: group filter from the cache, painted", filter, 16);
    // The last filter's rows land and the list's batched layout runs before
    // scrolling is timed, so a frame below is a scroll and nothing else.
    settle(300);

    QScrollBar *bar = page.list()->verticalScrollBar();
    std::vector<double> frames;
    for (int step = 0; step < 400 && bar->value() < bar->maximum(); ++step) {
        QElapsedTimer t;
        t.start();
        bar->setValue(bar->value() + 120);
        QCoreApplication::processEvents();
        page.list()->viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("3,000 teachers: scroll frames (120 px steps)", frames, 16);
    std::vector<double> ticks;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        c->togglePersonelSecim(rol, 100 + i);
        QCoreApplication::processEvents();
        page.list()->viewport()->repaint();
        ticks.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("3,000 teachers: ticking a card, painted", ticks, 16);
    Di::instance().reset();
    return 0;
}
