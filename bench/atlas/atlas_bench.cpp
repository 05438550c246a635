// Timings of the atlas over the generated asset and of the per-user cache
// merge. Run by hand: build with -DNUVELA_BUILD_BENCH=ON, then
//   NUVELA_ASSETS_DIR=<build>/data/assets <build>/bench/atlas/atlas_bench
// When the sqlite3 command-line tool is on the PATH, the broad searches are
// also timed there on the same file, for comparison.

#include "../support/measure.h"
#include "core/clock.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "services/yokatlas_local_db.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// `sql` with its bound values written in, for the command-line tool.
QString inlined(const QString &sql, const QVariantList &values)
{
    QString out;
    qsizetype next = 0;
    for (const QChar c : sql) {
        if (c != u'?' || next >= values.size()) {
            out += c;
            continue;
        }
        const QVariant &v = values.at(next++);
        if (v.typeId() == QMetaType::QString)
            out += u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            out += v.toString();
    }
    return out;
}

// Median time in ms of `runs` runs of the statements in the sqlite3 tool
// (each run all statements, as one search), or a negative value without it.
double cliMedian(const QString &file, const QStringList &statements, int runs)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty())
        return -1;
    QString script = QStringLiteral(".timer on\n");
    for (int i = 0; i < runs; ++i)
        for (const QString &s : statements)
            script += s + QStringLiteral(";\n");
    QProcess cli;
    cli.start(tool, {QStringLiteral("-readonly"), file});
    cli.write(script.toUtf8());
    cli.closeWriteChannel();
    cli.waitForFinished(120000);
    static const QRegularExpression timer(QStringLiteral("Run Time: real ([0-9.]+)"));
    std::vector<double> per;
    auto it = timer.globalMatch(QString::fromUtf8(cli.readAllStandardOutput()));
    double sum = 0;
    int inRun = 0;
    while (it.hasNext()) {
        sum += it.next().captured(1).toDouble() * 1000;
        if (++inRun == statements.size()) {
            per.push_back(sum);
            sum = 0;
            inRun = 0;
        }
    }
    if (per.empty())
        return -1;
    std::sort(per.begin(), per.end());
    return per[per.size() / 2];
}

// A search timed here and in the command-line tool on the same file.
void measureSearch(const char *what,
                   const YokatlasAramaParams &params,
                   const QString &kind,
                   int offset)
{
    measure(
        what, 50, [&] { YokatlasLocalDb::searchPrograms(params, kind, offset); }, 20);
    const auto sorgu = YokatlasLocalDb::aramaSorgusu(params, kind, offset);
    const double cli = cliMedian(YokatlasLocalDb::path(),
                                 {inlined(sorgu.sayimSql, sorgu.sayimDegerleri),
                                  inlined(sorgu.sayfaSql, sorgu.sayfaDegerleri)},
                                 50);
    if (cli >= 0)
        std::printf("%-58s median %8.2f ms  (sqlite3 command-line tool, same SQL)\n", "", cli);
}

} // namespace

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

    // The searches as a user first opens them: no filter but the kind, and none at all.
    measureSearch("broad search: bachelor programmes, page 1", {}, QStringLiteral("lisans"), 0);
    measureSearch("broad search: associate programmes, page 1", {}, QStringLiteral("onlisans"), 0);
    measureSearch("broad search: no filter at all, page 1", {}, QString(), 0);
    measureSearch(
        "broad search: bachelor programmes, page 100", {}, QStringLiteral("lisans"), 2970);
    YokatlasAramaParams sayOnly;
    sayOnly.puanTuru = QStringLiteral("SAY");
    measureSearch(
        "broad search: bachelor SAY programmes, page 1", sayOnly, QStringLiteral("lisans"), 0);

    YokatlasAramaParams filtered;
    filtered.arama = QStringLiteral("Mühendisliği");
    filtered.puanTuru = QStringLiteral("say");
    filtered.universiteTuru = QStringLiteral("Devlet");
    filtered.maxSiralama = 300000;
    measureSearch(
        "name search with filters (lisans, page 1)", filtered, QStringLiteral("lisans"), 0);
    YokatlasAramaParams nameOnly;
    nameOnly.arama = QStringLiteral("işletme");
    measureSearch("name search, text only, all kinds (page 3)", nameOnly, QString(), 60);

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
