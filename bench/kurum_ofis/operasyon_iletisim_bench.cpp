// The operations, facilities and communication pages. First, each pushed
// inside the institution home (1400 px) to its first painted frame against
// an empty page put in the same place, over the scenario's few rows: a page
// may take at most three times the empty page (medians). Then each page on
// its own (1280 px) over the scenario with its tables grown to a year's
// rows: the longest pass of the event loop from the page shown until its
// rows are in and a second after, and the slowest frame while its list
// scrolls from top to end, each at most 16 ms; and the security page's tab
// switches; the survey dialog with 30 questions of 6 options; the
// conversation reads of pages 2 and 7 over a minute. The service's own work is kept out of the timings: each read is
// answered once untimed and then from what it answered. Run by hand (built
// with -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen
// ./operasyon_iletisim_bench (BENCH_VERBOSE=1 prints every visit;
// BENCH_ONLY=health times only the pages whose name starts so).
#include "../support/measure.h"
#include "../support/route_timing.h"
#include "ofis_bench_ortak.h"
#include "ofis_senaryo.h"
#include "bootstrap.h"
#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_ogeler_alani.h"
#include "modules/kurum/views/pages/kurum_anket_view.h"
#include "modules/kurum/views/pages/kurum_bakim_view.h"
#include "modules/kurum/views/pages/kurum_belge_view.h"
#include "modules/kurum/views/pages/kurum_disiplin_view.h"
#include "modules/kurum/views/pages/kurum_lab_view.h"
#include "modules/kurum/views/pages/kurum_duyuru_view.h"
#include "modules/kurum/views/pages/kurum_envanter_view.h"
#include "modules/kurum/views/pages/kurum_etkinlik_view.h"
#include "modules/kurum/views/pages/kurum_guvenlik_view.h"
#include "modules/kurum/views/pages/kurum_kantin_view.h"
#include "modules/kurum/views/pages/kurum_kutuphane_view.h"
#include "modules/kurum/views/pages/kurum_nobet_view.h"
#include "modules/kurum/views/pages/kurum_performans_view.h"
#include "modules/kurum/views/pages/kurum_portfolyo_view.h"
#include "modules/kurum/views/pages/kurum_saglik_view.h"
#include "modules/kurum/views/pages/kurum_servis_view.h"
#include "modules/kurum/views/pages/kurum_temizlik_view.h"
#include "modules/kurum/views/pages/kurum_toplanti_view.h"
#include "modules/kurum/views/pages/kurum_yemekhane_view.h"
#include "modules/kurum/views/pages/kurum_ziyaretci_view.h"
#include "routes/app_pages.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "support/scenario_service.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/shell_navigator.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
constexpr double kKare = 16;
constexpr double kKat = 3;
constexpr int kTurlar = 5;

// The home's indices and the sidebar's routes of these pages.
// Pages 2 and 7, the messages, are left out: kept by the home after their
// first visit, a later one paints no new page to time (their one poll is
// counted below).
const QList<int> kIndisler{35, 41, 44, 45, 46, 47, 39, 40, 42, 48, 8, 24, 50};
// The pages of the sidebar's routes, put where the home shows its pages.
struct YolSayfasi
{
    const char *yol;
    std::function<QWidget *()> yap;
};
const QList<YolSayfasi> &yolSayfalari()
{
    static const QList<YolSayfasi> sayfalar{
        {"/kurum/disiplin", [] { return new KurumDisiplinView; }},
        {"/kurum/saglik", [] { return new KurumSaglikView; }},
        {"/kurum/kantin", [] { return new KurumKantinView; }},
        {"/kurum/lab", [] { return new KurumLabView; }},
        {"/kurum/nobet", [] { return new KurumNobetView; }},
        {"/kurum/duyuru", [] { return new KurumYonetim::KurumDuyuruView; }},
        {"/kurum/etkinlik", [] { return new KurumYonetim::KurumEtkinlikView; }},
        {"/kurum/toplanti", [] { return new KurumYonetim::KurumToplantiView; }},
        {"/kurum/belge", [] { return new KurumYonetim::KurumBelgeView; }},
        {"/kurum/anket", [] { return new KurumYonetim::KurumAnketView; }},
        {"/kurum/portfolyo", [] { return new KurumYonetim::KurumPortfolyoView; }},
    };
    return sayfalar;
}
// Shown between the timings, so that the index changes.
constexpr int kAra = 20;

// The tables grown for the second part, to so many rows.
const QList<QPair<const char *, int>> kBuyukTablolar{
    {"envanter", 20000},          {"saglik_kayitlari", 3000},    {"guvenlik_giris_cikis", 6000},
    {"guvenlik_kameralar", 200},  {"guvenlik_olaylar", 365},     {"bakim_talepleri", 5000},
    {"ziyaretciler", 200},        {"temizlik_gorevleri", 300},   {"kutuphane_kitaplari", 30000},
    {"kutuphane_odunc", 500},     {"servis_ogrencileri", 1500},  {"servis_araclari", 40},
    {"nobetler", 200},            {"yemekhane_stok", 500},       {"kantin_urunleri", 300},
    {"belgeler", 1000},           {"etkinlikler", 500},          {"toplantilar", 500},
    {"duyurular", 500},           {"portfolyolar", 3000},        {"performans_ogretmenleri", 200},
    {"performans_personeli", 200},
};

int hata(const char *neden)
{
    std::fprintf(stderr, "operasyon_iletisim_bench: %s\n", neden);
    return 2;
}

// Set while a warm-up run measures: nothing said or counted.
bool sessiz = false;

void satir(const QString &ne, double ms, bool *ok)
{
    if (sessiz)
        return;
    const bool iyi = ms >= 0 && ms <= kKare;
    *ok &= iyi;
    std::printf("%-66s %8.2f ms (limit %.0f ms) %s\n", ne.toUtf8().constData(), ms, kKare,
                ms < 0 ? "NOT DONE" : iyi ? "ok" : "SLOW");
}

// The first institution's rows of `tablo` repeated to `sayi` rows, each
// with an id of its own and its name fields numbered.
void buyut(Json &tablo, int sayi)
{
    Json ornekler = Json::array();
    qint64 enBuyuk = 0;
    for (const Json &r : tablo) {
        enBuyuk = std::max<qint64>(enBuyuk, json::toInt(json::member(r, "id")));
        if (json::toInt(json::member(r, "kurum_id")) == 1)
            ornekler.push_back(r);
    }
    if (ornekler.empty())
        return;
    static const char *adlar[] = {"ad", "baslik", "kitap_adi", "ogrenci_adi", "ad_soyad",
                                  "urun_adi", "belge_adi", "ogretmen_adi"};
    for (int i = int(ornekler.size()); i < sayi; ++i) {
        Json r = ornekler[std::size_t(i) % ornekler.size()];
        r["id"] = ++enBuyuk;
        for (const char *ad : adlar) {
            if (r.contains(ad) && r[ad].is_string())
                r[ad] = r[ad].get<std::string>() + " " + std::to_string(i);
        }
        tablo.push_back(std::move(r));
    }
}

// The scenario folder copied into `hedef` with the tables grown.
bool buyukSenaryo(const QString &hedef)
{
    const QString kaynak = QStringLiteral(NUVELA_SCENARIO_DIR);
    QDirIterator it(kaynak, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ic = QDir(kaynak).relativeFilePath(yol);
        QDir(hedef).mkpath(QFileInfo(ic).path());
        if (ic != u"kurum/kurum.json") {
            if (!QFile::copy(yol, hedef + u'/' + ic))
                return false;
            continue;
        }
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        Json d = json::parse(QByteArrayView(f.readAll()));
        if (!d.is_object() || !d.contains("tables"))
            return false;
        for (const auto &[ad, sayi] : kBuyukTablolar)
            buyut(d["tables"][ad], sayi);
        QFile o(hedef + u'/' + ic);
        if (!o.open(QIODevice::WriteOnly))
            return false;
        o.write(json::dump(d));
    }
    return true;
}

// The reads answered by `scenario`, each GET once and then from what it
// answered, so that the service's own filtering is not timed.
void onbellekle(FakeService &service, ScenarioService &scenario,
                QHash<QByteArray, FakeService::Reply> &yanitlar)
{
    service.setResponder([&scenario, &yanitlar](const FakeService::Request &r) {
        if (r.method != "GET")
            return scenario.answer(r);
        const QByteArray anahtar = r.path.toUtf8() + '?' + r.rawQuery.toUtf8();
        auto it = yanitlar.find(anahtar);
        if (it == yanitlar.end())
            it = yanitlar.insert(anahtar, scenario.answer(r));
        return *it;
    });
}

struct Buyuk
{
    const char *ad;
    std::function<OfisSayfaView *()> yap;
    // A search typed: so many characters, at most so many reads after them.
    int aranan = 0;
    qsizetype okumalar = 0;
};

FakeService *servis = nullptr;

// Shown to its rows and a second after; then scrolled.
void olc(const Buyuk &b, bool isinma, bool *ok)
{
    std::unique_ptr<OfisSayfaView> page(b.yap());
    page->resize(1280, 900);
    page->show();
    const auto yuklendi = [&page] {
        return !page->controller()->yukleniyor() && page->model() && page->model()->rowCount() > 0;
    };
    sessiz = isinma;
    const OfisBench::Turlar t = OfisBench::turlar(yuklendi, 20000, isinma ? 200 : 1000);
    const int satirSayisi = page->model() ? page->model()->rowCount() : 0;
    satir(QStringLiteral("%1 (%2 cards): shown to its rows, and 1 s after")
              .arg(QString::fromLatin1(b.ad))
              .arg(satirSayisi),
          t.sure < 0 ? -1 : t.enUzun, ok);
    if (auto *list = page->findChild<QListView *>(QStringLiteral("kartListesi")); !isinma && list && list->isVisible()) {
        const std::vector<double> kareler = OfisBench::kaydir(*list, 400);
        const double enUzun = kareler.empty() ? 0 : *std::max_element(kareler.begin(), kareler.end());
        satir(QStringLiteral("%1: slowest frame scrolling (%2 steps)")
                  .arg(QString::fromLatin1(b.ad))
                  .arg(kareler.size()),
              enUzun, ok);
    }
    if (OfisArama *arama = page->arama(); arama && page->sayfa().arama.tetik != Ofis::AramaTetigi::enter) {
        // Typed with a pause under the wait between keys: one read after the
        // last, the field keeping its focus.
        page->activateWindow();
        arama->setFocus();
        settle(50);
        const qsizetype once = servis->requests().size();
        const QString metin = QStringLiteral("Arslan 1234").left(b.aranan);
        OfisBench::Turlar yazim;
        for (const QChar c : metin) {
            QTest::keyClick(arama, c.toLatin1());
            const OfisBench::Turlar t = OfisBench::turlar([] { return true; }, 200, 60);
            yazim.enUzun = std::max(yazim.enUzun, t.enUzun);
        }
        const OfisBench::Turlar sonra = OfisBench::turlar(
            [&] { return servis->requests().size() > once && !page->controller()->yukleniyor() && !arama->bekliyor(); },
            20000, 1000);
        satir(QStringLiteral("%1: %2 characters typed to the reply's paint, longest pass")
                  .arg(QString::fromLatin1(b.ad))
                  .arg(metin.size()),
              sonra.sure < 0 ? -1 : std::max(yazim.enUzun, sonra.enUzun), ok);
        const qsizetype okuma = servis->requests().size() - once;
        const bool odak = arama->hasFocus();
        if (!sessiz)
            std::printf("%-66s %8lld reads, focus %s %s\n",
                    QStringLiteral("%1: reads after the typing").arg(QString::fromLatin1(b.ad)).toUtf8().constData(),
                    qlonglong(okuma), odak ? "kept" : "LOST", okuma <= b.okumalar && odak ? "ok" : "OFF");
        *ok &= sessiz || (okuma <= b.okumalar && odak);
    }
    if (auto *sekmeler = page->findChild<QTabBar *>(); sekmeler && qobject_cast<KurumGuvenlikView *>(page.get())) {
        // Each tab chosen in turn, twice, to its next paint.
        double enUzun = 0;
        for (int tur = 0; tur < 2; ++tur) {
            for (int sekme : {1, 2, 3, 0})
                enUzun = std::max(enUzun, OfisBench::boyanana(*page, [&] { sekmeler->setCurrentIndex(sekme); }));
        }
        satir(QStringLiteral("%1: slowest tab switch to its paint").arg(QString::fromLatin1(b.ad)), enUzun, ok);
    }
}

// The survey dialog with 30 questions of 6 options: the slowest key press
// in an option, option added and option removed, each to the dialog's
// paint; and whether the other questions' cards stayed the same widgets.
void anketDialogu(bool *ok)
{
    OfisFormDialog dialog(KurumYonetim::KurumAnketView::olusturmaFormu(),
                          [](Json) -> QCoro::Task<bool> { co_return false; });
    dialog.resize(560, 900);
    dialog.show();
    settle(100);
    auto *alan = dialog.findChild<OfisOgelerAlani *>();
    if (!alan) {
        satir(QStringLiteral("survey dialog: no question editor"), -1, ok);
        return;
    }
    while (alan->findChildren<QWidget *>(QStringLiteral("oge")).size() < 30)
        alan->ekle();
    for (QWidget *kart : alan->findChildren<QWidget *>(QStringLiteral("oge"))) {
        while (kart->findChildren<QLineEdit *>(QStringLiteral("altMetni")).size() < 6) {
            auto *ekle = kart->findChild<QPushButton *>(QStringLiteral("altEkle"));
            if (!ekle)
                break;
            ekle->click();
        }
    }
    settle(100);
    const QList<QWidget *> once = alan->findChildren<QWidget *>(QStringLiteral("oge"));
    QWidget *orta = once.value(15);
    if (!orta) {
        satir(QStringLiteral("survey dialog: fewer than 30 questions"), -1, ok);
        return;
    }
    double tus = 0;
    QLineEdit *secenek = orta->findChildren<QLineEdit *>(QStringLiteral("altMetni")).value(3);
    secenek->setFocus();
    for (const char c : std::string("cok memnunum"))
        tus = std::max(tus, OfisBench::boyanana(dialog, [&] { QTest::keyClick(secenek, c); }));
    const double ekle = OfisBench::boyanana(dialog, [&] { orta->findChild<QPushButton *>(QStringLiteral("altEkle"))->click(); });
    double sil = -1;
    if (auto *b = orta->findChild<QToolButton *>(QStringLiteral("altSil")))
        sil = OfisBench::boyanana(dialog, [&] { b->click(); });
    const QList<QWidget *> sonra = alan->findChildren<QWidget *>(QStringLiteral("oge"));
    satir(QStringLiteral("survey dialog, 30 x 6: slowest key press in an option"), tus, ok);
    satir(QStringLiteral("survey dialog, 30 x 6: an option added"), ekle, ok);
    satir(QStringLiteral("survey dialog, 30 x 6: an option removed"), sil, ok);
    std::printf("survey dialog: the 30 question cards %s the same widgets after those edits\n",
                once == sonra ? "stayed" : "did NOT stay");
    *ok &= once == sonra;
}

// Pages 2 and 7 shown in turn, then a minute on 7: the conversation list
// is polled every 12 s by one controller, so at most five reads.
bool yoklamaSay(KurumAuthController &auth, FakeService &service)
{
    auth.changeTabDesktop(2);
    settle(500);
    auth.changeTabDesktop(7);
    settle(500);
    const qsizetype once = service.requests().size();
    settle(60000);
    int okuma = 0;
    for (qsizetype i = once; i < service.requests().size(); ++i) {
        const FakeService::Request &r = service.requests()[i];
        if (r.queryValue(QStringLiteral("action")) == u"conversations" && r.queryValue(QStringLiteral("rol")) == u"kurum")
            ++okuma;
    }
    const bool iyi = okuma <= 5 && okuma >= 4;
    std::printf("%-66s %8d reads (limit 5, one poll) %s\n",
                "messages, pages 2 and 7: conversation reads over 60 s", okuma, iyi ? "ok" : "OFF");
    return iyi;
}

bool sayfalariIt(KurumHomeView &home, KurumAuthController &auth)
{
    ShellNavigator *nav = home.shell()->shellNavigator();
    const auto bosSayfa = [nav] {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("bosSayfa"));
        delete nav->swapRootChild(page);
        return page;
    };
    std::vector<double> bos;
    std::vector<PageFrames> sayfalar;
    for (int tur = 0; tur < kTurlar; ++tur) {
        for (int index : kIndisler) {
            auth.changeTabDesktop(kAra);
            bosSayfa();
            settle(30);
            bos.push_back(toFirstPaint(bosSayfa));
            settle(30);
            const double ms = toFirstPaint([&] {
                auth.changeTabDesktop(index);
                return home.shell()->currentPage();
            });
            recordPage(sayfalar, QStringLiteral("%1 %2").arg(index).arg(home.shell()->pages().titleFor(index)), ms);
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  page %2d: %7.2f ms\n", index, ms);
            settle(150);
        }
        for (const YolSayfasi &y : yolSayfalari()) {
            bosSayfa();
            settle(30);
            bos.push_back(toFirstPaint(bosSayfa));
            settle(30);
            const double ms = toFirstPaint([&] {
                QWidget *page = y.yap();
                delete nav->swapRootChild(page);
                return page;
            });
            recordPage(sayfalar, QString::fromLatin1(y.yol), ms);
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  %s: %7.2f ms\n", y.yol, ms);
            settle(150);
        }
    }
    const double bosMedyan = median(bos);
    const double sinir = kKat * bosMedyan;
    reportFrames("empty page inside the home to its first paint", bos, sinir);
    std::printf("page inside the home to its first paint (limit %.0f x %.2f ms = %.2f ms, medians):\n",
                kKat, bosMedyan, sinir);
    bool ok = true;
    for (const PageFrames &p : sayfalar) {
        std::vector<double> later(p.visits.begin() + 1, p.visits.end());
        const double m = median(later);
        const double worst = *std::max_element(later.begin(), later.end());
        ok = ok && m <= sinir;
        std::printf("  %-26s first %7.2f ms  median %7.2f  worst %7.2f ms  x%.1f %s\n",
                    p.title.toUtf8().constData(), p.visits.front(), m, worst,
                    m / std::max(bosMedyan, 0.01), m <= sinir ? "ok" : "SLOW");
    }
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it is measured
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    ScenarioService scenario;
    if (const QString error = OfisBench::senaryoyaBagla(service, scenario); !error.isEmpty())
        return hata(qPrintable(error));
    QString error;
    QTemporaryDir klasor;
    ScenarioService buyukScenario;
    if (!klasor.isValid() || !buyukSenaryo(klasor.path()) || !buyukScenario.load(klasor.path(), &error))
        return hata(qPrintable(QStringLiteral("the grown scenario: %1").arg(error)));
    AppNavigator navigator(AppPages::pages());
    if (!OfisBench::senaryoKurumuGir(navigator))
        return hata("the scenario institution did not sign in");
    auto auth = KurumAuthController::bul();

    // BENCH_ONLY=<start of a page's name>: only that page's large replies (for a profiler).
    const QString yalniz = qEnvironmentVariable("BENCH_ONLY");
    bool ok = true;
    if (yalniz.isEmpty()) {
        KurumHomeView home;
        home.resize(1400, 900);
        home.show();
        settle(300);
        if (!home.shell()->shellNavigator())
            return hata("the home has no wide layout at 1400 px");
        ok = sayfalariIt(home, *auth) && ok;
        ok = yoklamaSay(*auth, service) && ok;
    }

    servis = &service;
    QHash<QByteArray, FakeService::Reply> yanitlar;
    onbellekle(service, buyukScenario, yanitlar);
    const QList<Buyuk> buyukler{
        {"inventory, 20,000 items", [] { return new KurumEnvanterView; }},
        {"health, 3,000 records", [] { return new KurumSaglikView; }, 8, 1},
        {"security, 6,000 entries, 200 cameras", [] { return new KurumGuvenlikView; }},
        {"maintenance, 5,000 requests", [] { return new KurumBakimView; }},
        {"visitors, 200 a day", [] { return new KurumZiyaretciView; }},
        {"cleaning, 300 tasks a day", [] { return new KurumTemizlikView; }},
        {"library, 30,000 books, 500 loans", [] { return new KurumKutuphaneView; }, 10, 2},
        {"shuttle, 1,500 students, 40 vehicles", [] { return new KurumServisView; }},
        {"duty roster, 200 duties", [] { return new KurumNobetView; }},
        {"cafeteria, 500 stock items", [] { return new KurumYonetim::KurumYemekhaneView; }},
        {"canteen, 300 products", [] { return new KurumKantinView; }},
        {"documents, 1,000", [] { return new KurumYonetim::KurumBelgeView; }},
        {"events, 500", [] { return new KurumYonetim::KurumEtkinlikView; }},
        {"meetings, 500", [] { return new KurumYonetim::KurumToplantiView; }},
        {"announcements, 500", [] { return new KurumYonetim::KurumDuyuruView; }},
        {"portfolio, 3,000 records", [] { return new KurumYonetim::KurumPortfolyoView; }},
        {"staff performance, 200 teachers, 200 staff", [] { return new KurumYonetim::KurumPerformansView; }},
    };
    const auto secili = [&yalniz](const Buyuk &b) { return QString::fromLatin1(b.ad).startsWith(yalniz); };
    // Untimed: every read answered once, the first pages' style and fonts.
    for (const Buyuk &b : buyukler) {
        if (secili(b))
            olc(b, true, &ok);
    }
    sessiz = false;
    std::printf("%lld reads answered; large replies:\n", qlonglong(yanitlar.size()));
    for (const Buyuk &b : buyukler) {
        if (secili(b))
            olc(b, false, &ok);
    }
    if (yalniz.isEmpty())
        anketDialogu(&ok);
    if (!ok)
        std::printf("FAILED: a figure above is over its limit\n");
    Di::instance().reset();
    KvBox::closeAll();
    return ok ? 0 : 1;
}
