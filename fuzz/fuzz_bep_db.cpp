// Opening the education-plan database from a file of fuzzed bytes. The file
// is opened and read whole, refused with VeritabaniHatasi and left as it is,
// or moved aside unchanged for a new database; never read half into a store.
// Input: see FuzzSupport::fileBytes.
#include "support/fuzz_support.h"

#include "bep/bep_test_support.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/degerlendirme_repository.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"

#include <QDir>
#include <QFile>

using namespace bep;

namespace {
// Makes one environment and one sound database at start, then for each input puts bytes built from
// that sample where the database lives and opens it. A refused file and a file moved aside are
// compared byte for byte with what was written; a database that opened is read through its
// repositories. It has to be closed before its file is replaced, as every input uses the same
// path.
BepOrtam *g_ortam = nullptr;
QByteArray g_sound;

QByteArray contents(const QString &path)
{
    // A file that cannot be opened reads as empty, so a refused file that vanished fails the later
    // comparison unless the input was empty too.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database with a student, a plan with one goal and the small catalogue.
QByteArray soundFile()
{
    auto db = AppDatabase::instance();
    Ogrenci ogrenci;
    ogrenci.adSoyad = QStringLiteral("Ayşe Yılmaz");
    ogrenci.sinif = QStringLiteral("3-A");
    Bep plan;
    // The student goes in first because the plan needs the id that ekle returns.
    plan.ogrenciId = OgrenciRepository(db).ekle(ogrenci);
    plan.egitimYili = QStringLiteral("2024-2025");
    BepAmac amac;
    const QList<Ders> dersler = DersAmacRepository(db).derslerGetir(Kademe::ilkogretim);
    // value(0) on an empty list gives a default Ders, so an empty catalogue leads to id 1 and not
    // to an index out of range.
    amac.dersId = dersler.value(0).id.value_or(1);
    amac.olcut = QStringLiteral("%80");
    BepRepository(db).tumuyleEkle(plan, {amac}, {}, {});
    // Closed before the copy is taken: only the main file is read, and anything SQLite still kept
    // in a side file would be missing from it.
    db->kapat();
    return contents(g_ortam->dbYolu());
}

void readAll()
{
    // The results are dropped; the point is to turn rows into records, so damage that opening did
    // not notice comes up here.
    auto db = AppDatabase::instance();
    for (const Ogrenci &o : OgrenciRepository(db).hepsi(QStringLiteral("a")))
        (void)o.adSoyad.size();
    BepRepository plans(db);
    for (const Bep &b : plans.hepsi()) {
        (void)plans.amaclarGetir(b.id.value_or(0));
        (void)plans.uyelerGetir(b.id.value_or(0));
        (void)plans.destekHizmetleriGetir(b.id.value_or(0));
        (void)DegerlendirmeRepository(db).bepIcin(b.id.value_or(0));
    }
    DersAmacRepository catalogue(db);
    for (const Ders &d : catalogue.derslerGetir(Kademe::ilkogretim))
        for (const UzunDonemAmac &u : catalogue.uzunlarGetir(d.id.value_or(0)))
            (void)catalogue.kisalarGetir(u.id.value_or(0));
}

void setAsideFilesGone(QDir dir)
{
    for (const QString &name : dir.entryList({QStringLiteral("*_bozuk*")}, QDir::Files))
        dir.remove(name);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    g_ortam = new BepOrtam;
    // Has to come before soundFile, which takes a lesson from the catalogue for its goal.
    g_ortam->katalogYaz(2);
    g_sound = soundFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    const QByteArray bytes = FuzzSupport::fileBytes(in, g_sound);
    auto db = AppDatabase::instance();
    db->kapat();
    const QString path = g_ortam->dbYolu();
    const QDir dir = QFileInfo(path).absoluteDir();
    // Old matches go first, so a *_bozuk* file found after opening belongs to this input.
    setAsideFilesGone(dir);
    // SQLite could apply a journal or log left by the previous input to the new file and change
    // its bytes.
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    FuzzSupport::writeFile(path, bytes);

    bool refused = false;
    try {
        // Only VeritabaniHatasi counts as a refusal; an exception of another type leaves this
        // function and ends the run.
        db->ac();
    } catch (const VeritabaniHatasi &) {
        refused = true;
    }
    const QStringList aside = dir.entryList({QStringLiteral("*_bozuk*")}, QDir::Files);
    if (refused && contents(path) != bytes)
        qFatal("fuzz: a refused database file was changed");
    if (!aside.isEmpty() && contents(dir.filePath(aside.first())) != bytes)
        qFatal("fuzz: the file moved aside is not the file that was there");
    if (refused)
        return 0;
    try {
        readAll();
    } catch (const VeritabaniHatasi &) {
        // A row the records cannot take is reported, not read half.
    }
    db->kapat();
    return 0;
}
