// The institution's student screen with 5,000 students: the cached list
// read and painted as cards, a filter applied, scrolling frame by frame, the
// delta merge of 5,000 changed rows into the cached copy (worker and UI
// thread parts), and a CSV file of
// 5,000 students read and shown. Run by hand:
// QT_QPA_PLATFORM=offscreen ./kurum_ogrenciler_bench
#include "../support/measure.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/models/ogrenci_csv.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_csv_dialog.h"
#include "services/cache_service.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>

namespace {
using Rows = QList<Json>;

// Feeds generated students to the screen through the controller it shares with main(): a list is
// assigned to c->ogrenciler, events are processed, and the list's viewport is repainted. The first
// measurement builds a new view in each run, while the filter and scroll stages use one view that
// stays open. The merge stage leaves the screen's list alone and works on a cached list under key
// 12 and "veli", which must be stored before its text is read back. Input for the timed parts is
// prepared outside them.
Rows students(int count, const char *stamp)
{
    // The tag follows i % 5, so i = 5 is "iyi" and i = 1 is "takipte"; 5,000 rows hold 1,000 of
    // each.
    static const char *tags[] = {"iyi", "takipte", "riskli", "yeni", "ozel"};
    Rows rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(Json{{"id", i},
                         {"ad_soyad", QStringLiteral("öğrenci adı %1").arg(i).toStdString()},
                         {"telefon", "5051112233"},
                         {"email", "ogrenci@okul.k12.tr"},
                         {"okul_adi", "fen LİSESİ"},
                         {"sinif", "11. Sınıf"},
                         {"sube_adi", "A"},
                         {"grup_adi", i % 4 ? "Sayısal" : "Eşit Ağırlık"},
                         {"grup_renk", "mavi"},
                         {"etiket", tags[i % 5]},
                         {"veli_adi", "Veli Kişi"},
                         {"hedef_universite", "boğaziçi üniversitesi"},
                         {"is_online", i % 7 == 0},
                         {"son_giris", "2026-12-15 10:00:00"},
                         {"foto_url", ""},
                         {"updated_at", stamp}});
    return rows;
}

// Adding i to 1000000 keeps seven digits after the prefix, so that i = 1 gives 05321000001 and all
// numbers have the same length. The first arg() fills both places of %1, the name and the address.
QByteArray csv(int count)
{
    QByteArray out = "ad_soyad;telefon;email;okul_adi;sinif;sifre\n";
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral("Öğrenci %1;0532%2;o%1@okul.k12.tr;Fen Lisesi;10;abcd\n")
                   .arg(i)
                   .arg(1000000 + i)
                   .toUtf8();
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    // Has to come before CacheService::init(), so that standard paths looked up from there on are
    // the test ones.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);
    CacheService::init();
    auto c = KurumKullaniciController::bul();
    const Rows all = students(5000, "2026-12-15 10:00:00");
    // Encoded once outside the measurement, which then pays only for decoding.
    const QString cached = json::dumpString(Json(all));

    {
        // What the screen does with a cached copy: decode it, set the list, paint.
        measure(
            "5,000 students: cached list to painted cards",
            9,
            [&] {
                // Local to the lambda, so each run includes building the view and destroying it.
                KurumOgrencilerGelismisView view(true);
                view.resize(1280, 900);
                view.show();
                const Json decoded = json::parse(cached);
                Rows rows;
                rows.reserve(qsizetype(decoded.size()));
                for (const Json &r : decoded)
                    rows.append(r);
                c->ogrenciler = std::move(rows);
                QCoreApplication::processEvents(); // the list's first layout batch
                // A list view draws its items on the viewport, so that is the widget to repaint.
                view.list()->viewport()->repaint();
            },
            100,
            [&] { c->ogrenciler = Rows(); });
    }

    // The views of the first measurement are gone and its last lambda clears the list, so the view
    // and the rows are set up again here.
    KurumOgrencilerGelismisView view(true);
    view.resize(1280, 900);
    view.show();
    c->ogrenciler = all;
    QCoreApplication::processEvents();
    view.list()->viewport()->repaint();
    Rows iyi;
    // Filtered before the timing starts; 1,000 of the 5,000 rows remain.
    for (const Json &r : all) {
        if (json::stringAt(r, "etiket") == QLatin1String("iyi"))
            iyi.append(r);
    }
    // Starting with false applies the short list first, while all 5,000 are on screen. Alternating
    // makes each run a real change instead of setting the same list twice.
    bool flip = false;
    measure(
        "5,000 students: a filtered list applied and painted",
        9,
        [&] {
            c->ogrenciler = flip ? all : iyi;
            flip = !flip;
            QCoreApplication::processEvents();
            view.list()->viewport()->repaint();
        },
        16);

    // The last run may have left the filtered list in place, and scrolling needs the full one.
    c->ogrenciler = all;
    settle(500);
    // An empty spot here would make the scroll frames look cheap, so it is reported; the run still
    // goes on.
    if (!view.list()->indexAt(QPoint(40, 40)).isValid())
        std::printf("no card at the top of the list: the frames below paint nothing\n");
    std::vector<double> frames;
    QScrollBar *bar = view.list()->verticalScrollBar();
    // Stops at the end of the list or after 400 steps, at most 48,000 px. The maximum is read
    // again on each pass, so a range that changes during layout is followed.
    for (int step = 0; step < 400 && bar->value() < bar->maximum(); ++step) {
        QElapsedTimer t;
        t.start();
        bar->setValue(bar->value() + 120);
        QCoreApplication::processEvents();
        view.list()->viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("5,000 students: scroll frames (120 px steps)", frames, 16);

    // Same ids and contents as before with only updated_at different, so each changed row has a
    // counterpart in the stored list.
    const Rows changed = students(5000, "2026-12-16 09:00:00");
    const QString veli = QStringLiteral("veli");
    CacheService::setList(12, veli, all);
    // Read once and passed to each merge, so all runs start from the same stored text.
    const std::optional<QString> stored = CacheService::listText(12, veli);
    // Q_UNUSED only casts the result to void; the merge itself is still carried out.
    measure(
        "5,000 parents: delta of 5,000 rows decoded, merged and encoded (worker thread)",
        9,
        [&] { Q_UNUSED(CacheService::mergeItems(stored, changed)); },
        1000);
    // Merged once up front, so the next measurement covers just the read, the write and the
    // assignment. Its last lambda stores the original rows again, so that a run does not start
    // from the previous run's result.
    const CacheService::MergedList merged = CacheService::mergeItems(stored, changed);
    measure(
        "5,000 parents: delta merge, the UI thread's part (read copy, write result)",
        9,
        [&] {
            Q_UNUSED(CacheService::listText(12, veli));
            CacheService::writeMerged(12, veli, merged);
            c->veliler = merged.rows;
        },
        16,
        [&] { CacheService::setList(12, veli, all); });

    // The file's bytes are built outside the timing; parsing them with oku() is inside it,
    // together with the dialog's construction and first paint.
    const QByteArray file = csv(5000);
    measure(
        "CSV of 5,000 students read and shown",
        5,
        [&] {
            OgrenciCsvDialog dialog(c, OgrenciCsv::oku(file), QStringLiteral("liste.csv"), &view);
            dialog.show();
            dialog.repaint();
        },
        1000);

    // Gives up this function's hold on the controller before the shared instances are reset.
    c.reset();
    Di::instance().reset();
    return 0;
}
