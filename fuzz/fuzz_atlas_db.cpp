// Opening the university atlas from a file of fuzzed bytes: a file that is
// not a sound atlas of the current version is replaced by the asset, and
// every query either answers or fails with YokatlasDbError.
// Input: a search text up to the first newline, then the file (see
// FuzzSupport::fileBytes).
#include "support/fuzz_support.h"

#include "atlas/atlas_fixture.h"
#include "services/yokatlas_local_db.h"

#include <QFile>

namespace {
QByteArray g_sound;

QByteArray soundAtlas(const QString &path)
{
    AtlasFixture::write(path,
                        {{QStringLiteral("100"),
                          QStringLiteral("Tıp"),
                          QStringLiteral("HACETTEPE"),
                          QStringLiteral("SAY"),
                          QStringLiteral("lisans"),
                          1200,
                          540.5,
                          530.0},
                         {QStringLiteral("200"),
                          QStringLiteral("Hukuk"),
                          QStringLiteral("ANKARA"),
                          QStringLiteral("EA"),
                          QStringLiteral("lisans"),
                          QString(),
                          QStringLiteral("x")}},
                        3);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

template<typename F>
void query(F &&f)
{
    try {
        f();
    } catch (const YokatlasDbError &) {
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    const QString assets = FuzzSupport::workDir() + QStringLiteral("/assets");
    qputenv("NUVELA_ASSETS_DIR", assets.toUtf8());
    g_sound = soundAtlas(assets + QStringLiteral("/yokatlas.db"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    YokatlasAramaParams params;
    params.arama = QString::fromUtf8(in.until('\n'));
    params.puanTuru = QStringLiteral("SAY");
    params.minSiralama = 10;
    const QByteArray bytes = FuzzSupport::fileBytes(in, g_sound);
    YokatlasLocalDb::close();
    FuzzSupport::writeFile(YokatlasLocalDb::path(), bytes);

    query([&] { (void)YokatlasLocalDb::searchPrograms(params, QStringLiteral("lisans"), 0); });
    query([] {
        (void)YokatlasLocalDb::getDetay(QStringLiteral("genel"), 2025, QStringLiteral("100"));
    });
    query([] { (void)YokatlasLocalDb::getUniversiteler(); });
    query([] { (void)YokatlasLocalDb::getProgramAdlari(); });
    query([] { (void)YokatlasLocalDb::getAllTopProgramlar(); });
    query([] {
        (void)YokatlasLocalDb::getKazanilabilecekProgramlar(QStringLiteral("SAY"), 2025, 450);
    });
    query([] {
        (void)YokatlasLocalDb::getKazanilabilecekProgramSayisi(QStringLiteral("SAY"), 2025, 450);
    });
    query([] { (void)YokatlasLocalDb::getHedefProgramlar(QStringLiteral("SAY"), 2025, 450); });
    query([] { (void)YokatlasLocalDb::getHedefProgramSayisi(QStringLiteral("SAY"), 2025, 450); });
    // The file is the one written or the asset that replaced it, nothing between.
    QFile file(YokatlasLocalDb::path());
    file.open(QIODevice::ReadOnly);
    const QByteArray after = file.readAll();
    if (after != bytes && after != g_sound)
        qFatal("fuzz: the atlas file was changed in place");
    return 0;
}
