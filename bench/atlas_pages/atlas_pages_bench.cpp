// Timings of the programme search page's queries and of the university
// list's filtering over the generated assets. Run by hand: build with
// -DNUVELA_BUILD_BENCH=ON, then
//   NUVELA_ASSETS_DIR=<build>/data/assets <build>/bench/atlas_pages/atlas_pages_bench

#include "../support/measure.h"
#include "sayfalar/shared/models/taban_puanlar_state.h"
#include "sayfalar/shared/models/universite.h"
#include "services/yokatlas_local_db.h"
#include "services/yokatlas_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

// Times the page's queries through YokatlasService without any widget, then the in-memory work
// behind the suggestions and the university list. The atlas file is removed and opened again
// first, so that the queries don't run on a file left by an earlier run. The name list filled by
// one measurement is the input of the next, which fixes their order.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvela-bench"));
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(YokatlasLocalDb::path());
    YokatlasLocalDb::database();

    YokatlasAramaParams all;
    measure("search page 1, no filter (lisans)", 30, [&] { YokatlasService::searchLisansPrograms(all); }, 20);
    // With 30 rows to a page, 300 * 30 = 9000 rows are skipped, which makes this page 301. The
    // lambda captures by reference, so it sees the new offset.
    all.offset = 300 * 30;
    measure("search page 301, no filter (lisans)", 30, [&] { YokatlasService::searchLisansPrograms(all); }, 20);
    // A new object for each kind of search, so that the offset of 9000 and earlier filters don't
    // carry over.
    YokatlasAramaParams text;
    text.arama = QStringLiteral("bilgisayar");
    measure("search 'bilgisayar' page 1", 30, [&] { YokatlasService::searchLisansPrograms(text); }, 20);
    YokatlasAramaParams filters;
    filters.puanTuru = QStringLiteral("SAY");
    filters.sehir = QStringLiteral("İSTANBUL");
    filters.universiteTuru = QStringLiteral("Vakıf");
    filters.maxSiralama = 200000;
    measure("filter change: SAY, İSTANBUL, Vakıf, rank <= 200000", 30,
            [&] { YokatlasService::searchLisansPrograms(filters); }, 20);
    YokatlasAramaParams onlisans;
    onlisans.universite = QStringLiteral("anadolu");
    measure("associate search, university 'anadolu'", 30, [&] { YokatlasService::searchOnlisansPrograms(onlisans); }, 20);

    // Declared outside the lambda because the suggestion timing below reads it. Each run assigns
    // the whole list anew, so it doesn't grow with the number of runs.
    QStringList names;
    measure("suggestion sources (programme and university names)", 10, [&] {
        names = YokatlasLocalDb::getProgramAdlari();
        YokatlasLocalDb::getUniversiteler();
    }, 50);
    // The names are already in memory here, so fetching them is not part of the time for a
    // keystroke.
    measure("suggestions for one keystroke ('mü')", 200,
            [&] { TabanPuanlarState::oneriler(names, QStringLiteral("mü")); }, 16);

    // May hold nothing when the asset can't be loaded: the count is then printed as -1 and the
    // filter timing is skipped.
    const auto list = UniversiteVerisi::yukle();
    std::printf("universities: %lld\n", list ? qint64(list->universiteler.size()) : -1);
    // One load has already taken place above, so none of these runs is the first in the process.
    measure("university asset load", 20, [] { UniversiteVerisi::yukle(); }, 16);
    if (list) {
        measure("university filter and sort per keystroke ('an')", 200, [&] {
            UniversiteVerisi::filtrele(list->universiteler, QStringLiteral("Tümü"), QStringLiteral("Tümü"),
                                       QStringLiteral("an"), UniversiteVerisi::Siralama::sehirZa);
        }, 16);
    }
    return 0;
}
