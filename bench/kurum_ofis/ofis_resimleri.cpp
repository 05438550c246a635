// Pictures of forty views of the back-office pages of the institution home over the
// scenario service (and of twenty-four pages switched to from another, as a
// visit makes them), each at 500, 900 and 1400 px, written as
// <NUVELA_SCREENSHOTS>/<name>_<width>.png. One build writes the same pixels
// on every run (a fixed clock, no animations, no cursor blink, the program's
// fonts, a private HOME, each picture taken once the page's replies have
// landed), so the folders of two builds show what a change moved
// (resim_karsilastir.sh compares them). Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
//   NUVELA_SCREENSHOTS=/tmp/resimler build/bench/kurum_ofis/ofis_resimleri
// (offscreen and the build's assets unless QT_QPA_PLATFORM and
// NUVELA_ASSETS_DIR say otherwise; RESIMLER=profil,dashboard takes only the
// pictures whose names hold one of those). Exits with 1 when a page did not settle
// or a picture came out of one colour.
#include "ofis_senaryo.h"
#include "core/di.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "routes/app_pages.h"
#include "services/kv_box.h"
#include "widgets/drawer_host.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// What a picture's opening works on.
struct ResimOrtami
{
    KurumHomeView &home;
    KurumAuthController &auth;
    int genislik;
};

struct Resim
{
    const char *ad;
    int sayfa; // the home's index
    // After the page settled: what is opened on it; unset: nothing.
    std::function<void(ResimOrtami &)> ac;
    // The page's first load fails (the documents' reads answer 500).
    bool hatali = false;
    // Switched to from "Bakım" once the home settled, as a visit makes it;
    // unset: the home opens on it.
    bool gecis = false;
};

// The page the switched-to pictures start from.
constexpr int kGecisOncesi = 44;

// The documents page reads here (modul=belgeler); a failing picture answers it with 500.
const QString kBelgeYolu = QStringLiteral("kurum/kurum/kurum_kurumsal.php");
// The page's time, later than every stamp of the scenario.
const QDateTime kResimSaati(QDate(2026, 3, 2), QTime(9, 0));
constexpr int kYukseklik = 900;

// The kit page shown in the home; null when none.
OfisSayfaView *resimSayfasi(KurumHomeView &home)
{
    QWidget *page = home.shell()->currentPage();
    if (!page)
        return nullptr;
    if (auto *s = qobject_cast<OfisSayfaView *>(page))
        return s;
    return page->findChild<OfisSayfaView *>();
}

// The first card (not a group header) of the page's list; -1 when none.
int ilkKart(const OfisSayfaView &s)
{
    for (int i = 0; i < s.model()->rowCount(); ++i) {
        if (!s.model()->grupMu(i))
            return i;
    }
    return -1;
}

const QList<Resim> &resimler()
{
    static const QList<Resim> list{
        {"cipli_liste_araclar", 43, {}},
        {"ay_adimli_defter_gelir", 30, {}},
        {"sekmeli_guvenlik", 46, {}},
        {"bolumlu_finans_ozet", 34, {}},
        {"detay_acik_envanter", 35,
         [](ResimOrtami &o) {
             if (OfisSayfaView *s = resimSayfasi(o.home); s && ilkKart(*s) >= 0)
                 s->detayAc(ilkKart(*s));
         }},
        {"ekleme_formu_duyurular", 25,
         [](ResimOrtami &o) {
             if (OfisSayfaView *s = resimSayfasi(o.home))
                 s->formAc(QStringLiteral("ekle"));
         }},
        {"ilk_yukleme_hatasi_belgeler", 36, {}, true},
        {"personel_modulu", 28, {}},
        {"bildirim_paneli", 0,
         [](ResimOrtami &o) {
             if (o.auth.isWideLayout())
                 o.auth.toggleNotificationsPanel();
             else
                 o.home.shell()->openDrawer(DrawerHost::Side::end);
         }},
        {"profil", 3, {}},
        {"dashboard", 0, {}},
        {"ogrenci_takip", 56, {}},
        {"lgs_deneme", 57, {}},
        {"sinif_duzeyleri", 58, {}},
        {"kulupler", 53, {}},
        {"egitim_plan", 55, {}},
        {"dudi_yks_ozel", 70, {}},
        {"sinav_analizi", 54, {}},
        {"nuvela_ai", 59, {}},
        {"ziyaretci", 47, {}},
        {"envanter", 35, {}},
        {"randevular", 80, {}},
        {"harcamalar", 51, {}},
        {"gider", 31, {}},
        {"yks_deneme", 12, {}},
        {"devamsizlik", 14, {}},
        {"personel_izin", 29, {}},
        {"odeme_takibi", 32, {}},
        {"ayarlar", 9, {}},
        {"detay_duzenle", 16, {}},
        {"deneme_sonuclari", 15, {}},
        {"universiteler", 10, {}},
        {"etkinlikler", 27, {}},
        {"dijital_kaynaklar", 49, {}},
        {"ders_programi", 20, {}},
        {"odevler", 21, {}},
        {"sinav_takvimi", 23, {}},
        {"belgeler", 36, {}},
        {"mufredat", 38, {}},
        {"toplantilar", 37, {}},
        {"kariyer_staj", 52, {}},
        {"gecis_dashboard", 0, {}, false, true},
        {"gecis_kullanici_yonetimi", 1, {}, false, true},
        {"gecis_profil", 3, {}, false, true},
        {"gecis_ogrenciler", 5, {}, false, true},
        {"gecis_danismanlar", 6, {}, false, true},
        {"gecis_ayarlar", 9, {}, false, true},
        {"gecis_universiteler", 10, {}, false, true},
        {"gecis_veliler", 11, {}, false, true},
        {"gecis_detay_duzenle", 16, {}, false, true},
        {"gecis_galeri", 17, {}, false, true},
        {"gecis_ozellikler", 18, {}, false, true},
        {"gecis_ogretmenler", 19, {}, false, true},
        {"gecis_akademi", 60, {}, false, true},
        {"gecis_soru_bankasi", 61, {}, false, true},
        {"gecis_dudi_yks_ozel", 70, {}, false, true},
        {"gecis_randevular", 80, {}, false, true},
        {"gecis_deneme_sonuclari", 15, {}, false, true},
        {"gecis_toplu_bildirim", 26, {}, false, true},
        {"gecis_finans_ozet", 34, {}, false, true},
        {"gecis_lgs_deneme", 57, {}, false, true},
        {"gecis_kulupler", 53, {}, false, true},
        {"gecis_sinif_duzeyleri", 58, {}, false, true},
        {"gecis_ders_programi", 20, {}, false, true},
        {"gecis_araclar", 43, {}, false, true},
        {"gecis_harcamalar", 51, {}, false, true},
        // An exam chosen from the list (or the strip): its ranking shown. Last,
        // as the choice stays with the controller.
        {"secili_deneme_sonuclari", 15,
         [](ResimOrtami &o) {
             QWidget *page = o.home.shell()->currentPage();
             for (auto *l : page ? page->findChildren<OfisKartListesi *>() : QList<OfisKartListesi *>{}) {
                 const bool sinavlar = l->objectName() == u"sinavListesi" || l->objectName() == u"seritListesi";
                 if (sinavlar && l->isVisibleTo(page) && l->model()->rowCount() > 0) {
                     Q_EMIT l->dokunuldu(0);
                     return;
                 }
             }
         }},
    };
    return list;
}

// Runs the event loop until the service has had no request for `sessizMs`
// and no kit page of `home` is loading, at least `enAzMs` from now; false
// when that did not happen within 30 s.
bool durulana(const FakeService &service, KurumHomeView &home, int enAzMs = 500, int sessizMs = 700)
{
    QElapsedTimer t;
    t.start();
    qsizetype istekler = -1;
    qint64 son = 0;
    while (t.elapsed() < 30000) {
        QTest::qWait(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (service.requests().size() != istekler) {
            istekler = service.requests().size();
            son = t.elapsed();
        }
        const QList<OfisSayfaView *> sayfalar = home.window()->findChildren<OfisSayfaView *>();
        for (OfisSayfaView *s : sayfalar) {
            if (s->controller() && s->controller()->yukleniyor())
                son = t.elapsed();
        }
        if (t.elapsed() >= enAzMs && t.elapsed() - son >= sessizMs)
            return true;
    }
    return false;
}

// The home as it shows, with the dialogs open over it drawn where they stand.
QImage resimAl(KurumHomeView &home)
{
    QImage out = home.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&out);
    const QList<QWidget *> pencereler = QApplication::topLevelWidgets();
    for (QWidget *w : pencereler) {
        if (w != &home && w->isVisible() && qobject_cast<QDialog *>(w))
            painter.drawPixmap(w->geometry().topLeft() - home.geometry().topLeft(), w->grab());
    }
    return out;
}

bool tekRenk(const QImage &image)
{
    const QRgb ilk = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != ilk)
                return false;
        }
    }
    return true;
}

// Closes the windows the picture left and lets their deletion run.
void pencereleriKapat()
{
    const QList<QWidget *> pencereler = QApplication::topLevelWidgets();
    for (QWidget *w : pencereler)
        w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int resimHatasi(const char *neden)
{
    std::fprintf(stderr, "ofis_resimleri: %s\n", neden);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const QString klasor = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (klasor.isEmpty())
        return resimHatasi("NUVELA_SCREENSHOTS names no folder");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("NUVELA_ASSETS_DIR"))
        qputenv("NUVELA_ASSETS_DIR", NUVELA_BENCH_ASSETS_DIR);
    // The stores and settings of this run only: others' tests clear theirs.
    QTemporaryDir ev;
    if (!ev.isValid())
        return resimHatasi("no temporary folder");
    qputenv("HOME", ev.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QGuiApplication::styleHints()->setCursorFlashTime(0); // the caret stays drawn
    FakeService service;
    ScenarioService scenario;
    if (const QString error = OfisBench::senaryoyaBagla(service, scenario, [] { return kResimSaati; });
        !error.isEmpty())
        return resimHatasi(qPrintable(error));
    bool belgeHatali = false;
    service.respond(kBelgeYolu, [&](const FakeService::Request &r) {
        const bool belge = r.queryValue(QStringLiteral("modul")) == QLatin1String("belgeler");
        return belgeHatali && belge ? FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500)
                           : scenario.answer(r);
    });
    AppNavigator navigator(AppPages::pages());
    if (!OfisBench::senaryoKurumuGir(navigator))
        return resimHatasi("the scenario institution did not sign in");
    auto auth = KurumAuthController::bul();
    QDir().mkpath(klasor);

    bool ok = true;
    const QStringList secilen = qEnvironmentVariable("RESIMLER").split(u',', Qt::SkipEmptyParts);
    for (const Resim &r : resimler()) {
        const QString resimAdi = QLatin1String(r.ad);
        if (!secilen.isEmpty()
            && std::none_of(secilen.begin(), secilen.end(), [&](const QString &p) { return resimAdi.contains(p); }))
            continue;
        for (int genislik : {500, 900, 1400}) {
            belgeHatali = r.hatali;
            navigator.replaceAll(QStringLiteral("/kurum/home"));
            auth->changeTabDesktop(r.gecis ? kGecisOncesi : r.sayfa);
            {
                KurumHomeView home;
                home.resize(genislik, kYukseklik);
                home.show();
                bool durdu = durulana(service, home);
                if (r.gecis) {
                    auth->changeTabDesktop(r.sayfa);
                    durdu = durulana(service, home) && durdu;
                }
                if (r.ac) {
                    ResimOrtami o{home, *auth, genislik};
                    r.ac(o);
                    durdu = durulana(service, home) && durdu;
                }
                const QImage image = resimAl(home);
                const QString ad = QStringLiteral("%1_%2").arg(resimAdi).arg(genislik);
                const bool yazildi = image.save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
                const bool bos = tekRenk(image);
                std::printf("%-36s %s%s%s\n",
                            qPrintable(ad),
                            yazildi ? "written" : "NOT WRITTEN",
                            durdu ? "" : ", did not settle",
                            bos ? ", ONE COLOUR" : "");
                ok = ok && yazildi && durdu && !bos;
                auth->closeNotificationsPanel();
            }
            pencereleriKapat();
        }
    }
    belgeHatali = false;
    Di::instance().reset();
    KvBox::closeAll(); // before the SQL driver goes at exit
    return ok ? 0 : 1;
}
