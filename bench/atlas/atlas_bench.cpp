// Timings of the atlas over the generated asset and of the per-user cache
// merge. Run by hand: build with -DNUVELA_BUILD_BENCH=ON, then
//   NUVELA_ASSETS_DIR=<build>/data/assets <build>/bench/atlas/atlas_bench

#include "../support/measure.h"
#include "core/clock.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "services/yokatlas_local_db.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvela-bench"));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir boxes;
    KvBox::setFolder(boxes.path());

    QFile::remove(YokatlasLocalDb::path());
    YokatlasLocalDb::database(); // first run: copies the asset
    std::printf("atlas: %lld programmes\n",
                qint64(YokatlasLocalDb::searchPrograms({}, QString(), 0).toplam));

    measure("open and version-check the atlas", 20, [] {
        YokatlasLocalDb::close();
        YokatlasLocalDb::database();
    }, 100);

    YokatlasAramaParams filtered;
    filtered.arama = QStringLiteral("Mühendisliği");
    filtered.puanTuru = QStringLiteral("say");
    filtered.universiteTuru = QStringLiteral("Devlet");
    filtered.maxSiralama = 300000;
    measure("name search with filters (lisans, page 1)", 50,
            [&] { YokatlasLocalDb::searchPrograms(filtered, QStringLiteral("lisans"), 0); }, 20);
    YokatlasAramaParams nameOnly;
    nameOnly.arama = QStringLiteral("işletme");
    measure("name search, text only, all kinds (page 3)", 50,
            [&] { YokatlasLocalDb::searchPrograms(nameOnly, QString(), 60); }, 20);

    measure("reachable and target programmes and counts (SAY 400)", 50, [] {
        const QString say = QStringLiteral("SAY");
        YokatlasLocalDb::getKazanilabilecekProgramlar(say, 2025, 400);
        YokatlasLocalDb::getKazanilabilecekProgramSayisi(say, 2025, 400);
        YokatlasLocalDb::getHedefProgramlar(say, 2025, 400);
        YokatlasLocalDb::getHedefProgramSayisi(say, 2025, 400);
    }, 20);

    NvCache::init();
    QList<Json> cached;
    QList<Json> delta;
    for (int i = 0; i < 10000; ++i) {
        cached.append(Json{{"id", i}, {"baslik", "Bildirim başlığı"}, {"mesaj", std::string(80, 'm')},
                           {"okundu", 0}, {"kategori", "duyuru"},
                           {"created_at", "2024-05-01 10:00:00"}});
        // Half updates, a tenth deletions, the rest new rows.
        const int id = i < 5000 ? i * 2 : 10000 + i;
        Json row{{"id", id}, {"okundu", 1}, {"updated_at", "2024-05-02 10:00:00"}};
        if (i % 10 == 0)
            row["silindi"] = 1;
        delta.append(row);
    }
    const QString kind = QStringLiteral("bildirim");
    const QString rol = QStringLiteral("ogrenci");
    measure("NvCache: merge 10,000-row delta into 10,000 rows", 10,
            [&] { NvCache::upsertMany(kind, rol, 1, delta); }, 100,
            [&] { NvCache::setList(kind, rol, 1, cached); });
    measure("  (list write alone, for reference)", 10, [&] {
        NvCache::setList(kind, rol, 1, cached);
    }, 100);
    YokatlasLocalDb::close();
    KvBox::closeAll();
    return 0;
}
