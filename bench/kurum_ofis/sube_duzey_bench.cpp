// Branches, classes and class levels under load. Measured: the branch
// assignment dialog over 3,000 students without a branch (the reply applied
// and painted, scrolled frame by frame, "Tümünü Seç" to its paint, one tick,
// "Ata" to the request carrying the 3,000 ids); the branches page with 100
// branches (shown to its cards, scrolled, a reload applied) and a classes
// dialog of 40 classes; the student form opened while the level controller
// holds its lists; the levels page with 30 levels and 300 sections. A frame
// or a pass may take at most 16 ms, the form 30 ms; the run exits with 1
// and says which did not. Run by hand (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./sube_duzey_bench
#include "ofis_bench_ortak.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "modules/kurum/controllers/kurum_sube_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/pages/kurum_sinif_duzeyleri_view.h"
#include "modules/kurum/views/pages/kurum_subeler_view.h"
#include "widgets/busy_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QStandardPaths>

#include <cstdio>

namespace {
constexpr double kKare = 16;
constexpr double kForm = 30;
// Shared by the reply's rows, the row count the dialog is waited for and the number of ids the
// request must carry. The printed labels and the reply's message spell out 3,000 themselves and
// have to be changed by hand.
constexpr int kAday = 3000;

// Prints one figure and folds its verdict into `ok`, which can only go from true to false here, so
// a later good figure does not hide an earlier slow one. A negative `ms` means that what was
// waited for did not happen.
void sureSatiri(const char *ne, double ms, double sinir, bool *ok)
{
    // The lower bound matters: -1 is under every limit and would otherwise pass as a very fast
    // result.
    const bool iyi = ms >= 0 && ms <= sinir;
    *ok &= iyi;
    std::printf("%-62s %8.2f ms (limit %.0f ms) %s\n", ne, ms, sinir, ms < 0 ? "NOT DONE" : iyi ? "ok" : "SLOW");
}

// The ids run from 1001 to 4000 without gaps, which the ticking loop in main relies on when it
// works out ids itself. Names and class levels rotate: i = 1 gives id 1001, "Ayşe Öğrenci 1" and
// level "10".
Json adaylar()
{
    static const char *const adlar[] = {"Ali", "Ayşe", "İpek", "Işık", "Mehmet", "Zeynep", "Ömer", "Şule"};
    Json a = Json::array();
    for (int i = 1; i <= kAday; ++i)
        a.push_back(Json{{"id", 1000 + i},
                         {"ad_soyad", QStringLiteral("%1 Öğrenci %2").arg(QString::fromUtf8(adlar[i % 8])).arg(i).toStdString()},
                         {"sinif", std::to_string(9 + i % 4)}});
    return a;
}

// Mixes the card shapes: odd branches have a teacher, and every third has an empty description. i
// = 3 gives level "12", 23 students, 4 classes, teacher 503 and no description.
Json subeler(int n)
{
    Json a = Json::array();
    for (int i = 1; i <= n; ++i) {
        Json s{{"id", i},
               {"sube_adi", QStringLiteral("Şube %1").arg(i).toStdString()},
               {"sinif_seviyesi", std::to_string(9 + i % 4)},
               {"ogrenci_sayisi", 20 + i % 15},
               {"sinif_sayisi", 1 + i % 4},
               {"aciklama", i % 3 ? "Fen ağırlıklı program" : ""}};
        if (i % 2) {
            s["ogretmen_id"] = 500 + i;
            s["ogretmen_adi"] = QStringLiteral("Öğretmen %1").arg(i).toStdString();
            s["ogretmen_brans"] = "Fizik";
        }
        a.push_back(std::move(s));
    }
    return a;
}

// i = 1 gives id 101, the name "10-B" and 21 students. The letter repeats after eight classes, so
// it is the id that tells rows apart.
Json siniflar(int n)
{
    Json a = Json::array();
    for (int i = 1; i <= n; ++i)
        a.push_back(Json{{"id", 100 + i},
                         {"sinif_adi", QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 8)).toStdString()},
                         {"ogretmen_adi", "Ayşe Demir"},
                         {"ogrenci_sayisi", 20 + i % 10}});
    return a;
}

// Levels and their sections go into two flat lists, tied together by `sinif_duzeyi_id`. Section
// ids are i * 100 + j, so they stay unique only up to 100 sections a level; level 3 with j = 4
// gives id 304 and the name "E".
Json duzeyTumu(int duzey, int subePerDuzey)
{
    static const char *const kategoriler[] = {"İlkokul", "Ortaokul", "Lise", "Hazırlık", ""};
    Json d = Json::array();
    Json s = Json::array();
    for (int i = 1; i <= duzey; ++i) {
        // Integer division spreads the five categories evenly in order: with 30 levels, 1 to 6 get
        // index 0, level 7 gets 6 * 5 / 30 = 1, and 25 to 30 get index 4, the empty category.
        d.push_back(Json{{"id", i},
                         {"ad", QStringLiteral("%1. Sınıf").arg(i).toStdString()},
                         {"kategori", kategoriler[(i - 1) * 5 / duzey]},
                         {"sira", i}});
        for (int j = 0; j < subePerDuzey; ++j)
            s.push_back(Json{{"id", i * 100 + j},
                             {"sinif_duzeyi_id", i},
                             {"ad", QString(QChar(u'A' + j)).toStdString()},
                             {"sira", j}});
    }
    return Json{{"success", true}, {"duzeyler", d}, {"subeler", s}};
}

// Looks in the query string first and in the JSON body only when the query has no action, so one
// handler can answer requests made either way.
QString eylem(const FakeService::Request &r)
{
    const QString q = r.queryValue(QStringLiteral("action"));
    return q.isEmpty() ? json::stringAt(r.json, "action") : q;
}

// From a change to the next paint of `w`'s window.
double pencereBoyanana(QWidget &w, const std::function<void()> &degisiklik)
{
    return OfisBench::boyanana(*w.window(), degisiklik);
}
} // namespace

int main(int argc, char **argv)
{
    // Moves the standard paths to Qt's test locations before anything asks for one, so the run
    // does not touch the user's own settings and cache.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    // 2 stands for a run that could not be set up, apart from the 1 of a figure over its limit.
    if (!OfisBench::hazirla(service, "sube_duzey_bench"))
        return 2;
    // Captured by reference in the handler below, so changing it changes the size of the next
    // branches reply.
    int subeSayisi = 100;
    int atamalar = 0;
    size_t gidenIds = 0;
    // The large replies are built once, up front, so that making 3,000 rows is not counted in a
    // timed pass.
    const FakeService::Reply aday = FakeService::json(Json{{"success", true}, {"data", adaylar()}});
    const FakeService::Reply sinif = FakeService::json(Json{{"success", true}, {"data", siniflar(40)}});
    const FakeService::Reply bos = FakeService::json(Json{{"success", true}, {"data", Json::array()}});
    service.respond(QStringLiteral("kurum/kurum/kurum_subeler.php"), [&](const FakeService::Request &r) {
        const QString a = eylem(r);
        if (a == u"subeler")
            return FakeService::json(Json{{"success", true}, {"data", subeler(subeSayisi)}});
        if (a == u"subesiz_ogrenciler")
            return aday;
        if (a == u"siniflar")
            return sinif;
        if (a == u"toplu_ogrenci_sube_ata") {
            // Counted here, where the request arrives, so the assignment step can check that
            // exactly one was sent and how many ids it carried.
            ++atamalar;
            gidenIds = json::member(r.json, "ogrenci_ids").size();
            return FakeService::json(Json{{"success", true}, {"message", "3000 öğrenci atandı"}});
        }
        // Other actions get a successful empty list, not an error.
        return bos;
    });
    const FakeService::Reply duzey = FakeService::json(duzeyTumu(30, 10));
    service.respond(QStringLiteral("kurum/kurum/kurum_sinif_yonetimi.php"),
                    [&](const FakeService::Request &) { return duzey; });
    OfisBench::kurumGir();
    bool ok = true;
    {
        // Untimed: the process's first page (style sheet, fonts).
        subeSayisi = 3;
        KurumSubelerView ilk;
        ilk.resize(1280, 900);
        ilk.show();
        // Three branches are enough to draw real cards; the wait ends once the model has a row.
        OfisBench::turlar([&ilk] { return ilk.model()->rowCount() > 0; }, 10000, 300);
        subeSayisi = 100;
        // Brings the controller from 3 branches to 100 while the warm-up page is still open, and
        // the next line waits until it holds them.
        Guarded::start(KurumSubeController::bul()->loadSubeler());
        OfisBench::turlar([] { return KurumSubeController::bul()->subeler().size() == 100; }, 10000, 100);
    }

    // On the heap, so that it can be destroyed before the student form is timed.
    auto page = std::make_unique<KurumSubelerView>();
    page->resize(1280, 900);
    page->show();
    {
        const OfisBench::Turlar t = OfisBench::turlar([&] { return page->model()->rowCount() == 100; }, 10000, 500);
        // A wait that ran out has a negative `sure`; it is passed on as -1 so the line reads NOT
        // DONE instead of showing the longest pass of a failed wait.
        sureSatiri("100 branches: page shown to its cards, and 0.5 s after", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        auto *liste = page->findChild<OfisKartListesi *>();
        ok &= reportFrames("100 branches: scrolled", OfisBench::kaydir(*liste), kKare);
        Guarded::start(KurumSubeController::bul()->loadSubeler());
        const OfisBench::Turlar y
            = OfisBench::turlar([] { return !KurumSubeController::bul()->isteniyor(QStringLiteral("subeler")); }, 10000, 300);
        sureSatiri("100 branches: a reload applied", y.enUzun, kKare, &ok);
    }
    const auto c = KurumSubeController::bul();
    // Both dialogs below are opened for this first branch.
    const Json sube = page->model()->row(0);
    {
        // A QPointer turns null when the dialog is deleted elsewhere, so the wait's condition
        // tests it before use.
        QPointer<OfisListeDialog> d = KurumSubelerView::siniflarAc(c, sube, page.get());
        const OfisBench::Turlar t
            = OfisBench::turlar([&] { return d && d->sayfa()->model()->rowCount() == 40; }, 10000, 300);
        sureSatiri("classes dialog, 40 classes: opened to its cards", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        if (auto *liste = d->sayfa()->findChild<OfisKartListesi *>())
            ok &= reportFrames("classes dialog: scrolled", OfisBench::kaydir(*liste), kKare);
        delete d;
    }
    {
        QPointer<OfisListeDialog> d = KurumSubelerView::ogrenciAtaAc(c, sube, page.get());
        const OfisBench::Turlar t
            = OfisBench::turlar([&] { return d && d->sayfa()->model()->rowCount() == kAday; }, 10000, 500);
        sureSatiri("assignment, 3,000 students: reply applied and painted", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        auto *liste = d->sayfa()->findChild<OfisKartListesi *>();
        ok &= reportFrames("assignment: scrolled", OfisBench::kaydir(*liste, 400), kKare);
        // Back to the top, then idle, so the ticks are not timed together with what the scrolling
        // left to do.
        liste->scrollToTop();
        settle(100);
        OfisSecim *secim = d->sayfa()->isaretliler();
        std::vector<double> tik;
        for (int i = 0; i < 20; ++i) {
            // Twenty different students, 1001, 1008 and so on to 1134, all within the ids made by
            // adaylar(), so each round ticks a card that was not ticked yet.
            const qint64 id = 1001 + i * 7;
            tik.push_back(pencereBoyanana(*d, [&] { secim->sec(id, true); }));
        }
        ok &= reportFrames("assignment: one tick to the paint", tik, kKare);
        // Clears the twenty ticks, so the first click on the box below starts from an empty
        // selection.
        secim->temizle();
        settle(50);
        auto *hepsi = d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec"));
        std::vector<double> hepsiKare;
        // Each click flips the box, so the six samples cover selecting and clearing in turn.
        for (int i = 0; i < 6; ++i)
            hepsiKare.push_back(pencereBoyanana(*d, [&] { hepsi->click(); }));
        ok &= reportFrames("assignment: select all / none to the paint", hepsiKare, kKare);
        // An even number of clicks leaves the box as it began. The request must carry all the ids,
        // so it is ticked here if it is not already.
        if (!hepsi->isChecked())
            hepsi->click();
        settle(50);
        BusyButton *ata = d->onayDugmesi();
        QElapsedTimer an;
        an.start();
        // click() runs its handlers before it returns, so `tiklama` is the time the press itself
        // holds the UI thread; what follows in the event loop is measured separately by the wait.
        ata->click();
        const double tiklama = double(an.nsecsElapsed()) / 1e6;
        const OfisBench::Turlar g = OfisBench::turlar([&] { return atamalar == 1; }, 10000, 100);
        std::printf("%-62s click %6.2f ms, sent after %6.2f ms, longest pass %6.2f ms, ids %zu\n",
                    "assignment: \"Ata\" with 3,000 ticked", tiklama, g.sure, g.enUzun, gidenIds);
        // One request, all 3,000 ids, and both the click and the longest pass within a frame. The
        // time until the request arrived (`g.sure`) is printed but not judged.
        ok &= atamalar == 1 && gidenIds == size_t(kAday) && g.enUzun <= kKare && tiklama <= kKare;
        // Gives the dialog up to 5 s to close by itself after the reply. If it did, `d` is null
        // and the delete below does nothing.
        OfisBench::turlar([&] { return !d; }, 5000, 100);
        delete d;
    }
    // The page goes first, so its work does not fall into the form's timings.
    page.reset();
    settle(100);

    // The student form with the level controller's lists already in.
    const auto duzeyler = KurumSinifDuzeyiController::bul();
    Guarded::start(duzeyler->yukle());
    // Waits for the 30 levels and for the load to end, so no reply is applied while the form is
    // being opened.
    OfisBench::turlar([&] { return duzeyler->duzeyler().size() == 30 && !duzeyler->yukleniyor(); }, 10000, 100);
    {
        QWidget host;
        host.resize(1280, 900);
        host.show();
        settle(100);
        std::vector<double> acilis;
        for (int i = 0; i < 7; ++i) {
            QPointer<OgrenciIslemDialog> d;
            QElapsedTimer an;
            an.start();
            d = OgrenciDialoglari::ogrenciFormu(KurumKullaniciController::bul(), std::nullopt, &host);
            // open() returns at once, unlike exec(), which would run its own loop until the dialog
            // closed.
            d->open();
            QCoreApplication::processEvents();
            // repaint() paints before it returns, so the paint falls inside the sample; deleting
            // the dialog comes after the clock is read.
            d->repaint();
            acilis.push_back(double(an.nsecsElapsed()) / 1e6);
            delete d;
            settle(30);
        }
        ok &= reportFrames("student form with the levels held: opened to its paint", acilis, kForm);
    }
    {
        KurumSinifDuzeyleriView levels;
        levels.resize(1280, 900);
        levels.show();
        const OfisBench::Turlar t = OfisBench::turlar([&] { return !duzeyler->yukleniyor(); }, 10000, 500);
        sureSatiri("levels page, 30 levels / 300 sections: shown, and 0.5 s after", t.enUzun, kKare, &ok);
        Guarded::start(duzeyler->yukle());
        const OfisBench::Turlar y = OfisBench::turlar([&] { return !duzeyler->yukleniyor(); }, 10000, 300);
        sureSatiri("levels page: a reload applied", y.enUzun, kKare, &ok);
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit\n");
    // The controllers are released while the QApplication still exists, as it is destroyed only
    // when main returns.
    Di::instance().reset();
    return ok ? 0 : 1;
}
