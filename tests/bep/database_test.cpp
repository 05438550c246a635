/*
 * Runs the module's SQLite file through its life: first opening, seeding from a JSON catalogue,
 * schema upgrades, locked, damaged or foreign files, moves between folders, and reading and
 * deleting records. Most tests write a catalogue through BepOrtam, open the file by calling
 * AppDatabase::ac() or by using a repository, and then check the result with plain SQL, the log
 * messages and the exception text. AppDatabase and the logger are shared by the whole process, so
 * a test that needs a second opening calls kapat() first and clears the log before it looks for
 * new messages. Changes made behind the module's back go through the direct connection of
 * BepOrtam, with the query in its own scope.
 */
#include "support/test_main.h"

#include "bep_test_support.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/seed_data.h"
#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/degerlendirme_kaydi.h"
#include "modules/bep/data/models/ogrenci.h"
#include "modules/bep/data/models/tarih.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/degerlendirme_repository.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace bep;

namespace {
// Without a level every entry is returned, in log order. The list grows until the logger is reset,
// so a message found here may stem from an earlier opening in the same test. contains() on the
// result compares whole messages; tests that know only a part of one use filter() or join the list
// first.
QStringList mesajlar(std::optional<LogLevel> seviye = std::nullopt)
{
    QStringList out;
    for (const LogKayit &k : logger().kayitlar())
        if (!seviye || k.seviye == *seviye)
            out << k.mesaj;
    return out;
}

// Sets nothing but the name, so the other fields keep the defaults of the model. The returned
// value is the new row's id, which the tests use in SQL and as the owner of plans.
qint64 ogrenciEkle(OgrenciRepository &repo, const QString &ad)
{
    Ogrenci o;
    o.adSoyad = ad;
    return repo.ekle(o);
}

// The default time is evaluated anew at each call, not once for the program. The student must
// exist already, because the plan refers to it by id.
qint64 bepEkle(BepRepository &repo, qint64 ogrenciId, BepDurum durum = BepDurum::taslak,
               QDateTime zaman = QDateTime::currentDateTime())
{
    Bep b;
    b.ogrenciId = ogrenciId;
    b.egitimYili = QStringLiteral("2025 - 2026");
    b.durum = durum;
    b.olusturmaTarihi = zaman;
    return repo.ekle(b);
}

// An old file as older versions of the module left it, with one student, a
// plan with a goal row and an evaluation, and a small catalogue.
void eskiDosyaYaz(const QString &yol, int surum, bool kademeVar)
{
    {
        // A named connection of its own keeps this file apart from the connections that
        // AppDatabase and BepOrtam use. The inner block exists so that db and q are destroyed
        // before the connection is removed below; Qt warns and leaves queries unusable if a
        // connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("eski"));
        db.setDatabaseName(yol);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Order matters: tables first, then rows from parent to child. Each table gets one row,
        // which AUTOINCREMENT numbers 1, so every reference in the inserts can be written as 1.
        // The student insert names no level, since that column is missing when kademeVar is false;
        // with the column, its default 'ilkogretim' applies. The goal table has no text columns
        // for lesson and goals, which is what the upgrade test relies on.
        const QStringList komutlar{
            QStringLiteral("CREATE TABLE ogrenciler (id INTEGER PRIMARY KEY AUTOINCREMENT, adSoyad TEXT NOT NULL, %1"
                           "okulNo TEXT, sinif TEXT, okulAdi TEXT, il TEXT, ilce TEXT, dogumTarihi TEXT, cinsiyet TEXT, "
                           "veliAdi TEXT, veliTelefon TEXT, tani TEXT, notlar TEXT, olusturmaTarihi TEXT NOT NULL, "
                           "guncellemeTarihi TEXT)")
                .arg(kademeVar ? QStringLiteral("kademe TEXT NOT NULL DEFAULT 'ilkogretim', ") : QString()),
            QStringLiteral("CREATE TABLE dersler (id INTEGER PRIMARY KEY AUTOINCREMENT, ad TEXT NOT NULL, kademe TEXT "
                           "NOT NULL, sira INTEGER DEFAULT 0, UNIQUE(ad, kademe))"),
            QStringLiteral("CREATE TABLE uzun_donem_amaclar (id INTEGER PRIMARY KEY AUTOINCREMENT, dersId INTEGER NOT "
                           "NULL, metin TEXT NOT NULL, sira INTEGER DEFAULT 0, FOREIGN KEY (dersId) REFERENCES "
                           "dersler(id) ON DELETE CASCADE)"),
            QStringLiteral("CREATE TABLE kisa_donem_amaclar (id INTEGER PRIMARY KEY AUTOINCREMENT, uzunDonemId "
                           "INTEGER NOT NULL, metin TEXT NOT NULL, sira INTEGER DEFAULT 0, FOREIGN KEY (uzunDonemId) "
                           "REFERENCES uzun_donem_amaclar(id) ON DELETE CASCADE)"),
            QStringLiteral("CREATE TABLE bepler (id INTEGER PRIMARY KEY AUTOINCREMENT, ogrenciId INTEGER NOT NULL "
                           "REFERENCES ogrenciler(id) ON DELETE CASCADE, kademe TEXT NOT NULL, egitimYili TEXT NOT "
                           "NULL, durum TEXT NOT NULL DEFAULT 'taslak', egitimOrtamiDuzenlemeleri TEXT, baslamaTarihi "
                           "TEXT, bitisTarihi TEXT, olusturmaTarihi TEXT NOT NULL, guncellemeTarihi TEXT, notlar TEXT)"),
            QStringLiteral("CREATE TABLE bep_amaclari (id INTEGER PRIMARY KEY AUTOINCREMENT, bepId INTEGER NOT NULL "
                           "REFERENCES bepler(id) ON DELETE CASCADE, dersId INTEGER NOT NULL, uzunDonemAmacId INTEGER "
                           "NOT NULL, kisaDonemAmacId INTEGER NOT NULL, olcut TEXT, ogretimYontemleri TEXT, "
                           "materyaller TEXT, baslamaTarihi TEXT, bitisTarihi TEXT, degerlendirmeYontemleri TEXT, "
                           "degerlendirmeTarihi TEXT, performans TEXT)"),
            QStringLiteral("CREATE TABLE bep_uyeleri (id INTEGER PRIMARY KEY AUTOINCREMENT, bepId INTEGER NOT NULL, "
                           "unvan TEXT NOT NULL, adSoyad TEXT NOT NULL, imza TEXT, sira INTEGER DEFAULT 0, FOREIGN KEY "
                           "(bepId) REFERENCES bepler(id) ON DELETE CASCADE)"),
            QStringLiteral("CREATE TABLE degerlendirme_kayitlari (id INTEGER PRIMARY KEY AUTOINCREMENT, bepAmacId "
                           "INTEGER NOT NULL, tarih TEXT NOT NULL, performans TEXT NOT NULL, puan INTEGER, notlar "
                           "TEXT, FOREIGN KEY (bepAmacId) REFERENCES bep_amaclari(id) ON DELETE CASCADE)"),
            QStringLiteral("INSERT INTO ogrenciler (adSoyad, okulNo, olusturmaTarihi) VALUES ('Ali Veli', '7', "
                           "'2023-01-02T10:00:00.000')"),
            QStringLiteral("INSERT INTO dersler (ad, kademe, sira) VALUES ('Eski Ders', 'ilkogretim', 0)"),
            QStringLiteral("INSERT INTO uzun_donem_amaclar (dersId, metin) VALUES (1, 'Eski uzun')"),
            QStringLiteral("INSERT INTO kisa_donem_amaclar (uzunDonemId, metin) VALUES (1, 'Eski kısa')"),
            QStringLiteral("INSERT INTO bepler (ogrenciId, kademe, egitimYili, durum, olusturmaTarihi) VALUES (1, "
                           "'ilkogretim', '2023 - 2024', 'aktif', '2023-01-02T10:00:00.000')"),
            QStringLiteral("INSERT INTO bep_amaclari (bepId, dersId, uzunDonemAmacId, kisaDonemAmacId, olcut) VALUES "
                           "(1, 1, 1, 1, '80')"),
            QStringLiteral("INSERT INTO degerlendirme_kayitlari (bepAmacId, tarih, performans) VALUES (1, "
                           "'2023-03-01T09:00:00.000', '+')"),
            QStringLiteral("PRAGMA user_version = %1").arg(surum),
        };
        // One statement per exec, as Qt's SQLite driver does not run several at once. The
        // statement itself is the failure message, so a broken one can be told from the others.
        for (const QString &k : komutlar)
            QVERIFY2(q.exec(k), qPrintable(k));
        db.close();
    }
    // Stands outside the block because it needs the handle and the query to be gone.
    QSqlDatabase::removeDatabase(QStringLiteral("eski"));
}
} // namespace

// Qt Test finds the private slots by name and runs init() and cleanup() around each test function,
// and around each row where a function has a matching _data slot. Because the class with Q_OBJECT
// sits in a .cpp file, the generated .moc must be included at the end of that same file.
class BepDatabaseTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<BepOrtam> ortam;

private Q_SLOTS:
    // A new environment per test or data row, so no test depends on the catalogue or file of the
    // one before.
    void init() { ortam = std::make_unique<BepOrtam>(); }
    // Runs after a failed check as well. The database is closed before the environment goes,
    // because the shared instance outlives it and would otherwise carry an open handle into the
    // next test.
    void cleanup()
    {
        AppDatabase::instance()->kapat();
        ortam.reset();
    }

    void freshOpenCreatesSchemaCatalogueAndSamples()
    {
        // The generated catalogue has two long goals per lesson and two short goals per long goal:
        // 120 lessons give 240 long and 480 short goals, the counts checked below.
        ortam->katalogYaz(120);
        const QSqlDatabase db = AppDatabase::instance()->ac();
        QVERIFY(db.isOpen());
        QCOMPARE(ortam->sayi(QStringLiteral("PRAGMA user_version")), 6);
        // Ordering by rowid gives the order of creation, so this pins the order of the CREATE
        // statements as well as the names. The sqlite_ filter leaves out internal tables such as
        // the one SQLite keeps for AUTOINCREMENT.
        QCOMPARE(ortam->satirMetinleri(
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name "
                                    "NOT LIKE 'sqlite_%' ORDER BY rowid")),
                 QStringList({"ogrenciler",
                              "dersler",
                              "uzun_donem_amaclar",
                              "kisa_donem_amaclar",
                              "bepler",
                              "bep_destek_hizmetleri",
                              "bep_amaclari",
                              "bep_uyeleri",
                              "degerlendirme_kayitlari",
                              "ornek_ogrenciler",
                              "bep_bilgi"}));
        QCOMPARE(ortam->satirMetinleri(
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'idx_%' ORDER BY rowid")),
                 QStringList({"idx_bep_ogrenci", "idx_bepamac_bep", "idx_kisa_uzun", "idx_uzun_ders"}));
        // SQLite keeps foreign key enforcement per connection, so it has to be asked on the handle
        // that ac() returned; another connection to the same file would say nothing about it. The
        // cascades tested further down depend on this setting.
        QSqlQuery fk(db);
        QVERIFY(fk.exec(QStringLiteral("PRAGMA foreign_keys")) && fk.next());
        QCOMPARE(fk.value(0).toInt(), 1);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 120);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar")), 240);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM kisa_donem_amaclar")), 480);
        // The three students are the samples that the first opening adds by itself; other tests
        // count on them when they expect ids 1 to 3 or a total of 3.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ogrenciler")), 3);
        // The order number is zero-based and runs without a gap: 120 lessons end at 119.
        QCOMPARE(ortam->satirMetinleri(QStringLiteral("SELECT MIN(sira) || '-' || MAX(sira) FROM dersler")),
                 QStringList{"0-119"});
        // The loading step reports on the finished catalogue, and a level without lessons is still
        // listed with a count of 0.
        QVERIFY(mesajlar().contains(u"Katalog hazır (120 ders) — yeniden yüklemeye gerek yok"));
        QVERIFY(mesajlar().contains(u"İlköğretim: 120 ders"));
        QVERIFY(mesajlar().contains(u"Özel Eğitim III. Kademe: 0 ders"));
        // After loading, the status text is empty again and the progress stands at its full value,
        // 1.0.
        QCOMPARE(SeedData::durum().durum(), QString());
        QCOMPARE(SeedData::durum().ilerleme(), 1.0);

        // The second open of the process reuses the handle.
        QVERIFY(AppDatabase::instance()->ac().isOpen());
        // Two calls of ac() with one start message show that the second did not run the opening
        // steps again.
        QCOMPARE(mesajlar().count(u"Veritabanı başlatılıyor"), 1);
    }

    void shortCatalogueIsCompletedNotWiped()
    {
        ortam->katalogYaz(5);
        AppDatabase::instance()->ac();
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 5);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar")), 10);
        // A user's own lesson, goal and student stay through every later open.
        DersAmacRepository dersler(AppDatabase::instance());
        // The user's lesson gets one long goal and no short goal, which makes it easy to tell
        // apart in the sums after completion.
        Ders ders;
        ders.ad = QStringLiteral("Kendi dersim");
        ders.kademe = Kademe::ilkogretim;
        const qint64 dersId = dersler.dersEkle(ders);
        UzunDonemAmac uzun;
        uzun.dersId = dersId;
        uzun.metin = QStringLiteral("Kendi amacım");
        dersler.uzunEkle(uzun);
        AppDatabase::instance()->kapat();
        // A file of an earlier version, never loaded whole, is completed.
        {
            // The table holds the mark that the catalogue was loaded whole. Without it the next
            // opening judges the catalogue by its number of lessons and completes it; with it the
            // larger asset written below would be ignored.
            QSqlQuery q(ortam->dogrudan());
            QVERIFY(q.exec(QStringLiteral("DELETE FROM bep_bilgi")));
        }
        ortam->katalogYaz(7);
        // Clears what the first opening logged, so the message below can only come from the
        // second.
        logger().resetForTests();
        AppDatabase::instance()->ac();
        // The count in the message is taken before completion: five lessons of the first catalogue
        // and the user's own.
        QVERIFY(mesajlar().contains(u"Ders sayısı çok düşük (6) — katalog tamamlanıyor"));
        // Completion adds what is missing and repeats nothing. Two new lessons make 6 + 2 = 8;
        // long goals are 10 + 1 + 4 = 15, and short goals 20 + 8 = 28, as the user's goal has
        // none.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 8);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar")), 15);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM kisa_donem_amaclar")), 28);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar WHERE metin = 'Kendi amacım'")), 1);
        // The samples are still three, so completing the catalogue did not add a second set.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ogrenciler")), 3);
    }

    // Once the catalogue was loaded whole, lessons the user deletes stay deleted.
    void loadedCatalogueKeepsTheUsersDeletions()
    {
        ortam->katalogYaz(5);
        DersAmacRepository dersler(AppDatabase::instance());
        // No explicit opening is needed: the first repository call opens the file and loads the
        // catalogue. The lesson is kept in a copy because its name is needed after the row is
        // gone.
        const Ders ilk = dersler.derslerGetir(Kademe::ilkogretim).first();
        dersler.dersSil(*ilk.id);
        // The mark is written by the load itself and is still there after the deletion; it is what
        // stops the next openings from bringing the lesson back.
        QCOMPARE(ortam->sayi(QStringLiteral(
                     "SELECT COUNT(*) FROM bep_bilgi WHERE anahtar = 'katalog_yuklendi'")),
                 1);
        // Two rounds, so that a reopening which itself changed the mark or the catalogue would
        // show in the second. Five lessons minus the deleted one leave 4 in both.
        for (int acilis = 0; acilis < 2; ++acilis) {
            AppDatabase::instance()->kapat();
            logger().resetForTests();
            AppDatabase::instance()->ac();
            QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 4);
            QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM dersler WHERE ad = '" + ilk.ad + u'\''), 0);
            QVERIFY(mesajlar().contains(u"Katalog hazır (4 ders) — yeniden yüklemeye gerek yok"));
        }
    }

    // The file lives in the documents folder; one at the earlier place moves there once.
    void fileMovesToTheDocumentsFolderOnce()
    {
        auto db = AppDatabase::instance();
        const QString eski = AppDatabase::eskiYol();
        // An empty path switches back to the default place, and a given path overrides it. The
        // test uses this switch to create a file at the earlier place first and then let the
        // default opening find it.
        db->setYol({});
        const QString yeni = db->yol();
        QCOMPARE(yeni,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                     + QStringLiteral("/bep_database.db"));
        // Both places are emptied first. A file left at either one would change whether the move
        // happens.
        QFile::remove(yeni);
        QFile::remove(eski);
        ortam->katalogYaz(3);
        db->setYol(eski);
        OgrenciRepository ogr(db);
        // This call opens the database at the earlier place, so the file there is a real one with
        // a row that can be recognised after the move.
        ogrenciEkle(ogr, QStringLiteral("Eski Yerdeki"));
        db->setYol({});
        // The search is the first call after the path changed, so it triggers the move and the
        // opening. Finding the student proves that the file came along and was not replaced by a
        // fresh one.
        QCOMPARE(ogr.hepsi(QStringLiteral("Eski Yerdeki")).size(), 1);
        QVERIFY(QFileInfo::exists(yeni));
        QVERIFY(!QFileInfo::exists(eski));
        QVERIFY(mesajlar(LogLevel::success).contains(u"Veritabanı belgeler klasörüne taşındı"));
        // Closed before removal, so that no open handle remains on the deleted file. The default
        // path was not given by ortam, so the test removes the file itself.
        db->kapat();
        QFile::remove(yeni);
    }

    // An account without a documents folder: the opening creates it; when it
    // cannot be made (a file of that name), the home folder holds the file.
    void missingDocumentsFolderIsCreated()
    {
        ortam->katalogYaz(3);
        // A home of its own: the folders below it are removed and blocked.
        QTemporaryDir evKlasoru;
        // On Unix both QStandardPaths and QDir::homePath() follow HOME, so changing it moves the
        // documents folder and the fallback place into the temporary folder.
        const QByteArray eskiHome = qgetenv("HOME");
        qputenv("HOME", evKlasoru.path().toUtf8());
        // Restores HOME on every way out, including the early return of a failed QVERIFY. It is
        // declared after the temporary folder and therefore runs before that folder is deleted.
        const auto geriAl = qScopeGuard([&] { qputenv("HOME", eskiHome); });
        auto db = AppDatabase::instance();
        const QString belgeler
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // This check must stay ahead of the recursive removals below: if HOME did not redirect the
        // documents folder, they would delete the real one.
        QVERIFY(belgeler.startsWith(evKlasoru.path()));
        const QString ev = QDir::homePath() + QStringLiteral("/bep_database.db");
        // Removing a folder that does not exist also counts as success, so the line holds whether
        // or not the folder was there.
        QVERIFY(QDir(belgeler).removeRecursively());
        // A file at the earlier place would be moved in and hide whether the opening creates a new
        // one.
        QFile::remove(AppDatabase::eskiYol());
        db->setYol({});
        db->ac();
        QVERIFY(QFileInfo::exists(belgeler + QStringLiteral("/bep_database.db")));
        db->kapat();
        QVERIFY(QDir(belgeler).removeRecursively());

        // A plain file with the folder's name makes creating the folder fail, even for a user with
        // full rights.
        QFile engel(belgeler);
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        // The path was not set again, so the default place is worked out at each opening: first
        // the documents folder, now the home folder.
        db->ac();
        QVERIFY(QFileInfo::exists(ev));
        // The warning carries more text than the part looked for. Joining the list turns the
        // comparison of whole messages into a search for a part.
        QVERIFY(
            mesajlar(LogLevel::warning).join(u' ').contains(u"Belgeler klasörü oluşturulamadı"));
        db->kapat();
        QFile::remove(ev);
        QFile::remove(belgeler);
    }

    // A folder that cannot be made is a Turkish failure naming it, never the
    // driver's English text; once the folder can be made the next call opens.
    void unmakeableFolderIsATurkishFailure()
    {
        ortam->katalogYaz(3);
        auto db = AppDatabase::instance();
        // The path set below leads through this plain file, so the folder "dosya/alt" cannot be
        // created.
        QFile engel(ortam->yol(QStringLiteral("dosya")));
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        db->setYol(ortam->yol(QStringLiteral("dosya/alt/bep_database.db")));
        // The spy counts the signal over the whole test. The expected sequence is 0 after the
        // failure, 1 after the recovery and still 1 after an ordinary close and reopen.
        QSignalSpy hazir(db.get(), &AppDatabase::hazir);
        try {
            db->ac();
            // QFAIL returns from the test rather than throwing, so the handler below does not
            // catch it. It is reached only if the opening wrongly succeeds.
            QFAIL("a file under a plain file must not open");
        } catch (const VeritabaniHatasi &e) {
            QVERIFY2(e.mesaj().startsWith(u"Veritabanı klasörü oluşturulamadı"),
                     qPrintable(e.mesaj()));
            // The word comes from SQLite's own English message for a file it cannot open; its
            // absence shows that the driver's text was not passed on.
            QVERIFY2(!e.mesaj().contains(u"unable"), qPrintable(e.mesaj()));
        }
        QCOMPARE(hazir.count(), 0);
        // With the blocking file gone the same path can be made, so the retry needs no new
        // setYol() call.
        QVERIFY(QFile::remove(ortam->yol(QStringLiteral("dosya"))));
        db->ac();
        QVERIFY(db->acikMi());
        QCOMPARE(hazir.count(), 1);
        db->kapat();
        db->ac();
        QCOMPARE(hazir.count(), 1); // only an opening after a failure
    }

    // A folder where the file should be is named as the cause (not missing
    // rights), is left as it is, and the file opens once the folder went.
    void folderInPlaceOfTheFileIsNamed()
    {
        ortam->katalogYaz(3);
        auto db = AppDatabase::instance();
        const QString dosya = ortam->yol(QStringLiteral("bep/bep_database.db"));
        // Creates a directory that bears the name of the database file and has a subfolder in it,
        // which later shows whether the failed opening touched its contents.
        QVERIFY(QDir().mkpath(dosya + QStringLiteral("/icerik")));
        db->setYol(dosya);
        try {
            db->ac();
            QFAIL("a folder must not open as the database");
        } catch (const VeritabaniHatasi &e) {
            QVERIFY2(e.mesaj().startsWith(u"Veritabanı dosyasının yerinde bir klasör var: "),
                     qPrintable(e.mesaj()));
            // The message must not send the user looking at access rights, since those are not the
            // cause here.
            QVERIFY2(!e.mesaj().contains(u"izniniz"), qPrintable(e.mesaj()));
        }
        QVERIFY(QFileInfo::exists(dosya + QStringLiteral("/icerik")));
        QVERIFY(QDir(dosya).removeRecursively());
        db->ac();
        QVERIFY(db->acikMi());
        db->kapat();
    }

    // A file another program holds locked is busy, not damaged: it stays in
    // place with its data and the next call opens it.
    void lockedFileIsKeptAndOpenedLater()
    {
        ortam->katalogYaz(3);
        auto db = AppDatabase::instance();
        OgrenciRepository ogr(db);
        // Opens the file, creates the schema and stores a row that proves later that the same file
        // was opened again.
        ogrenciEkle(ogr, QStringLiteral("Kilitli Dosyada"));
        db->kapat();
        // A short wait keeps the expected failure quick. The value belongs to the shared instance,
        // so it is raised again before the successful opening and for the tests that follow.
        db->setMesgulBeklemesiMs(50);
        QSqlQuery kilit(ortam->dogrudan());
        // The exclusive transaction on the second connection stands in for another program. The
        // query object must live until the COMMIT below, as the lock lasts exactly that long.
        QVERIFY(kilit.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        try {
            db->ac();
            QFAIL("a locked file must not open");
        } catch (const VeritabaniHatasi &e) {
            QVERIFY2(e.mesaj().contains(u"dosyaya dokunulmadı"), qPrintable(e.mesaj()));
        }
        QVERIFY(!db->acikMi());
        // Damaged or foreign files are renamed to this pattern, so an empty list shows that the
        // locked file was not mistaken for one.
        QVERIFY(QDir(ortam->yol(QString()))
                    .entryList({QStringLiteral("bep_database_bozuk*.db")})
                    .isEmpty());
        QVERIFY(kilit.exec(QStringLiteral("COMMIT")));
        db->setMesgulBeklemesiMs(3000);
        QCOMPARE(ogr.hepsi(QStringLiteral("Kilitli Dosyada")).size(), 1);
    }

    void sampleStudentsAreRecordedById()
    {
        ortam->katalogYaz(3);
        auto db = AppDatabase::instance();
        db->ac();
        QCOMPARE(ortam->satirMetinleri(QStringLiteral("SELECT ogrenciId FROM ornek_ogrenciler ORDER BY ogrenciId")),
                 QStringList({"1", "2", "3"}));
        // Ordered by id, so the name at position 0 belongs to student 1, and the one at position 1
        // to student 2.
        const QStringList ornekler = ortam->satirMetinleri(QStringLiteral("SELECT adSoyad FROM ogrenciler ORDER BY id"));
        OgrenciRepository ogr(db);
        BepRepository bepler(db);
        // The first sample gets a plan; a real student shares the second one's name.
        bepEkle(bepler, 1);
        // Same name as sample 2 but inserted by the user, so only the id can tell them apart. Code
        // that chose samples by name would renew or delete this student.
        const qint64 adas = ogrenciEkle(ogr, ornekler.at(1));
        bepEkle(bepler, adas);
        {
            // An emptied catalogue of a file never loaded whole.
            QSqlQuery q(db->ac());
            QVERIFY(q.exec(QStringLiteral("DELETE FROM dersler")));
            QVERIFY(q.exec(QStringLiteral("DELETE FROM bep_bilgi")));
        }
        db->kapat();

        // The first round reloads the catalogue and renews the samples without a plan; the second
        // must change nothing. The counts are read after closing, so they show what is stored in
        // the file.
        for (int acilis = 0; acilis < 2; ++acilis) {
            db->ac();
            db->kapat();
            // The emptied catalogue is loaded again; not twice.
            QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 3);
        }
        // The sample with a plan keeps its row; the others were renewed once each.
        QCOMPARE(ortam->satirMetinleri(QStringLiteral("SELECT adSoyad FROM ogrenciler WHERE id = 1")),
                 QStringList{ornekler.at(0)});
        // Each sample name must belong to exactly one recorded student. If the namesake were
        // recorded too, the second name would count 2; if an old sample were left beside its
        // renewed one, that name would.
        for (const QString &ad : ornekler)
            QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM ornek_ogrenciler JOIN ogrenciler ON id = ogrenciId WHERE adSoyad = '"
                                 + ad + u'\''),
                     1);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ornek_ogrenciler")), 3);
        // The namesake is no sample: kept with its plan, never recorded.
        QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM ogrenciler WHERE id = " + QString::number(adas)), 1);
        QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM ornek_ogrenciler WHERE ogrenciId = " + QString::number(adas)), 0);
        // Both plans, that of the first sample and that of the namesake, outlived the renewal.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM bepler")), 2);

        // A sample the user deletes leaves no record behind.
        ogr.sil(1);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ornek_ogrenciler WHERE ogrenciId = 1")), 0);
    }

    void seedRules()
    {
        // The catalogue is small but holds every special case: a lesson repeated within a level,
        // the same name under two levels, an unknown level, a long goal for an unknown lesson and
        // a short goal for an unknown long goal.
        ortam->katalogMetniYaz(R"({
            "dersler": {"ilkogretim": ["Türkçe", "Matematik", "Türkçe"], "lise": ["Fizik"],
                        "ozelEgitimI": ["Türkçe"], "okulOncesi": ["Oyun"]},
            "uzun": {"Türkçe": ["Okur", "Yazar"], "Matematik": ["Sayar"], "Kimya": ["Yok"]},
            "kisa": {"Okur": ["Harfleri tanır", "Hece okur"], "Sayar": ["1-10"], "Bilinmeyen": ["x"]}
        })");
        AppDatabase::instance()->ac();
        QVERIFY(mesajlar(LogLevel::warning).contains(u"Bilinmeyen kademe kodu: lise"));
        // Only "Kimya" has no lesson, hence 1. The unmatched short goal "Bilinmeyen" is not part
        // of this count.
        QVERIFY(mesajlar(LogLevel::warning).contains(u"1 ders adı için eşleşen ders bulunamadı (uzun amaç atlandı)"));
        // Two distinct lessons in the first level, one in each of the other two known levels; the
        // unknown level "lise" is skipped with its lesson and uses up no order number.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 4);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler WHERE ad = 'Fizik'")), 0);
        // The order counter runs over all levels; the duplicate advances it.
        QCOMPARE(ortam->satirMetinleri(QStringLiteral("SELECT kademe || ':' || ad || ':' || sira FROM dersler ORDER BY id")),
                 QStringList({"ilkogretim:Türkçe:0", "ilkogretim:Matematik:1", "ozelEgitimI:Türkçe:3",
                              "okulOncesi:Oyun:4"}));
        // "Türkçe" gets its goals under both levels, once each; "Okur" its short goals under both.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar WHERE metin = 'Okur'")), 2);
        // "Türkçe" has two goals under each of two levels, which makes 4, and "Sayar" is the
        // fifth. The repeated lesson name adds none.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar")), 5);
        // "Okur" exists twice with two short goals each, which makes 4, and "Sayar" adds one.
        // "Yazar" has none.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM kisa_donem_amaclar")), 5);
        // Long goal 1 is "Okur" under the first "Türkçe". Unlike the lesson order, the order of
        // short goals starts at 0 within their long goal.
        QCOMPARE(ortam->satirMetinleri(QStringLiteral(
                     "SELECT metin || ':' || sira FROM kisa_donem_amaclar WHERE uzunDonemId = 1 ORDER BY id")),
                 QStringList({"Harfleri tanır:0", "Hece okur:1"}));
    }

    // Each row is the schema version that the old file claims to have; the test below runs once
    // for each, with its own environment.
    void upgradesKeepData_data()
    {
        QTest::addColumn<int>("surum");
        QTest::newRow("2") << 2;
        QTest::newRow("4") << 4;
        QTest::newRow("5") << 5;
    }
    void upgradesKeepData()
    {
        QFETCH(int, surum);
        ortam->katalogYaz(3);
        // The old file must be in place before ac(), otherwise a fresh one would be made. The
        // level column is left out for version 2 alone, so that row also covers the step that adds
        // it.
        eskiDosyaYaz(ortam->dbYolu(), surum, surum >= 4);
        AppDatabase::instance()->ac();
        QCOMPARE(ortam->sayi(QStringLiteral("PRAGMA user_version")), 6);
        QVERIFY(mesajlar(LogLevel::warning).contains(u"Şema yükseltiliyor: " + QString::number(surum) + u" -> 6"));
        QVERIFY(mesajlar(LogLevel::success).contains(u"EK-1 şeması v6 yükseltmesi tamamlandı"));
        // Student, plan, goal row, evaluation and the old catalogue are all still there.
        QCOMPARE(ortam->satirMetinleri(QStringLiteral("SELECT adSoyad || ':' || kademe FROM ogrenciler ORDER BY id")).first(),
                 QStringLiteral("Ali Veli:ilkogretim"));
        // The column is absent from the old table; the old plan must get 0, meaning false, and not
        // NULL.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM bepler WHERE aileEgitimiYapilacak = 0")), 1);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM degerlendirme_kayitlari")), 1);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar WHERE metin = 'Eski uzun'")), 1);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM bep_destek_hizmetleri")), 0);
        // The short catalogue is completed: the old lesson plus the three of the asset.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 4);
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ogrenciler WHERE adSoyad = 'Ali Veli'")), 1);
        BepRepository bepler(AppDatabase::instance());
        const QList<BepAmac> amaclar = bepler.amaclarGetir(1);
        QCOMPARE(amaclar.size(), 1);
        QCOMPARE(amaclar.first().olcut, QStringLiteral("80"));
        // The old goal row took its texts from the catalogue and keeps them when the lesson goes.
        DersAmacRepository dersler(AppDatabase::instance());
        // Lesson 1 is the old lesson, and deleting it takes its goals along. The texts read
        // afterwards can therefore only come from the goal row, where the upgrade copied them.
        dersler.dersSil(1);
        const BepAmac eski = bepler.amaclarGetir(1).first();
        QCOMPARE(QStringList({eski.dersAd, eski.uzunDonemMetin, eski.kisaDonemMetin}),
                 QStringList({"Eski Ders", "Eski uzun", "Eski kısa"}));
        OgrenciRepository ogr(AppDatabase::instance());
        // A column the old file did not have reads as empty text, not as an error.
        QCOMPARE(ogr.getir(1)->ramKararNo, QString());
        if (surum < 4)
            QVERIFY(mesajlar(LogLevel::success).contains(u"ogrenciler tablosuna `kademe` kolonu eklendi"));
    }

    void existingColumnIsOnlyAWarning()
    {
        ortam->katalogYaz(3);
        eskiDosyaYaz(ortam->dbYolu(), 5, true);
        {
            QSqlQuery q(ortam->dogrudan());
            // Adds in advance one of the columns that the upgrade from version 5 adds, so that
            // single ALTER TABLE fails on a duplicate name.
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE ogrenciler ADD COLUMN evAdresi TEXT")));
        }
        AppDatabase::instance()->ac();
        const QStringList uyarilar = mesajlar(LogLevel::warning).filter(u"Şema güncelleme atlandı (zaten var olabilir)");
        // Exactly one warning: the other steps went through, and the upgrade still reached version
        // 6 instead of stopping at the failed one.
        QCOMPARE(uyarilar.size(), 1);
        QVERIFY(uyarilar.first().contains(u"evAdresi"));
        QCOMPARE(ortam->sayi(QStringLiteral("PRAGMA user_version")), 6);
    }

    void synchronisationAddsMissingColumn()
    {
        ortam->katalogYaz(3);
        // Creates the file in the current schema first. Its version stays 6 when the column is
        // dropped, so no upgrade runs at the next opening; the column can come back only through
        // the comparison of the tables with the expected columns.
        AppDatabase::instance()->ac();
        AppDatabase::instance()->kapat();
        {
            QSqlQuery q(ortam->dogrudan());
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE bepler DROP COLUMN aileEgitimiYapilacak")));
        }
        // Closes the direct connection before AppDatabase opens the changed file again.
        ortam->dogrudan().close();
        AppDatabase::instance()->ac();
        QVERIFY(mesajlar(LogLevel::success).contains(u"bepler tablosuna `aileEgitimiYapilacak` kolonu eklendi (senkronizasyon)"));
        OgrenciRepository ogr(AppDatabase::instance());
        BepRepository bepler(AppDatabase::instance());
        // Saving a plan writes the restored column, so this would fail if it were missing. It is
        // the only plan in the file, which is why the query below needs no condition.
        bepEkle(bepler, ogrenciEkle(ogr, QStringLiteral("Ayşe")));
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT aileEgitimiYapilacak FROM bepler")), 0);
    }

    void cascadesOnDelete()
    {
        ortam->katalogYaz(3);
        auto db = AppDatabase::instance();
        OgrenciRepository ogr(db);
        BepRepository bepler(db);
        DegerlendirmeRepository deg(db);
        DersAmacRepository dersler(db);
        const qint64 ogrId = ogrenciEkle(ogr, QStringLiteral("Can"));
        const qint64 bepId = bepEkle(bepler, ogrId);
        const Ders ders = dersler.derslerGetir(Kademe::ilkogretim).first();
        const UzunDonemAmac uzun = dersler.uzunlarGetir(*ders.id).first();
        const KisaDonemAmac kisa = dersler.kisalarGetir(*uzun.id).first();
        // Only ids are set, no texts. The texts checked after the lesson is deleted must therefore
        // have been copied from the catalogue when the row was saved.
        BepAmac amac;
        amac.bepId = bepId;
        amac.dersId = *ders.id;
        amac.uzunDonemAmacId = *uzun.id;
        amac.kisaDonemAmacId = *kisa.id;
        bepler.amaclariTopluEkle({amac});
        // The bulk insert does not hand back ids here, so the id the evaluation needs is read from
        // the stored row.
        const qint64 amacId = *bepler.amaclarGetir(bepId).first().id;
        // An empty first member means no id yet. One member and one support service are added so
        // that each child table of the plan has a row to lose.
        bepler.uyeleriTopluEkle({BepUyesi{std::nullopt, bepId, QStringLiteral("Sınıf Öğretmeni"), QStringLiteral("Ece"), {}, 0}});
        bepler.destekHizmetleriToplu(bepId, {BepDestekHizmeti{std::nullopt, bepId, QStringLiteral("Kaynak Oda"),
                                                              QStringLiteral("Türkçe"), {}, {}, 0}});
        DegerlendirmeKaydi kayit;
        kayit.bepAmacId = amacId;
        kayit.tarih = QDateTime::currentDateTime();
        kayit.performans = QStringLiteral("+");
        deg.ekle(kayit);

        // Deleting a catalogue lesson leaves plan rows (and their texts) alone.
        dersler.dersSil(*ders.id);
        // Within the catalogue the deletion reaches down two levels, from the lesson to the long
        // goal and on to its short goal.
        QVERIFY(!dersler.uzunGetir(*uzun.id).has_value());
        QCOMPARE(dersler.kisaGetir(*kisa.id).has_value(), false);
        const BepAmac kalan = bepler.amaclarGetir(bepId).first();
        QCOMPARE(kalan.uzunDonemMetin, uzun.metin);
        QCOMPARE(kalan.kisaDonemMetin, kisa.metin);
        QCOMPARE(kalan.dersAd, ders.ad);
        // Saving the row again without its texts keeps the stored ones.
        BepAmac tekrar = kalan;
        tekrar.dersAd.clear();
        tekrar.uzunDonemMetin.clear();
        tekrar.kisaDonemMetin.clear();
        tekrar.olcut = QStringLiteral("80");
        bepler.amaclariTopluEkle({tekrar});
        const BepAmac saklanan = bepler.amaclarGetir(bepId).first();
        QCOMPARE(QStringList({saklanan.dersAd, saklanan.uzunDonemMetin, saklanan.kisaDonemMetin}),
                 QStringList({ders.ad, uzun.metin, kisa.metin}));
        QCOMPARE(saklanan.olcut, QStringLiteral("80"));

        ogr.sil(ogrId);
        // Reaches down three levels: the evaluation hangs on the goal row, that on the plan, and
        // the plan on the student. A missing link in the foreign keys would leave rows in one of
        // these tables.
        for (const char *tablo : {"bepler", "bep_amaclari", "bep_uyeleri", "bep_destek_hizmetleri", "degerlendirme_kayitlari"})
            QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1StringView(tablo)), 0);
    }

    void corruptFileIsSetAside()
    {
        ortam->katalogYaz(3);
        {
            // Overwrites the path with 4096 bytes that have no SQLite header, so nothing in it can
            // be recognised as a database. The file is flushed and closed at the end of the block.
            QFile f(ortam->dbYolu());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        // Must exist before the opening, since the notice is sent while ac() runs.
        RecordingNotifier notifier;
        QVERIFY(AppDatabase::instance()->ac().isOpen());
        const QStringList ayrilan = QDir(ortam->yol(QString())).entryList({QStringLiteral("bep_database_bozuk*.db")});
        QCOMPARE(ayrilan.size(), 1);
        QFile eski(ortam->yol(ayrilan.first()));
        QVERIFY(eski.open(QIODevice::ReadOnly));
        // The file was renamed, not rewritten: all its bytes are still there under the new name.
        QCOMPARE(eski.readAll(), QByteArray(4096, 'x'));
        QCOMPARE(notifier.snackbars().size(), 1);
        QVERIFY(notifier.last().message.contains(u"silinmedi"));
        // The opening went on with a new file at the usual place and loaded the catalogue of three
        // lessons into it.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 3);
    }

    // A file cut short while it was written is said to be damaged, never
    // "in use by another program", and is left in place like any damaged file.
    void halfWrittenFileIsReportedAsDamaged()
    {
        // A large catalogue makes the file span many pages; the size check below guards that
        // cutting it really loses data.
        ortam->katalogYaz(120);
        OgrenciRepository ogr(AppDatabase::instance());
        ogrenciEkle(ogr, QStringLiteral("Kayıtlı Öğrenci"));
        AppDatabase::instance()->kapat();
        QByteArray kalan;
        {
            QFile f(ortam->dbYolu());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8192);
            // Keeps the first 4096 bytes, and with them the SQLite header. The file is thus still
            // recognised as a database and is not set aside like one of plain garbage.
            QVERIFY(f.resize(4096));
            kalan = f.readAll();
        }
        try {
            // The opening happens inside this call, so the failure reaches the caller of a
            // repository just as it would from ac().
            ogr.hepsi();
            QFAIL("a half-written file must not open");
        } catch (const VeritabaniHatasi &e) {
            const QString mesaj = e.mesaj();
            QVERIFY2(mesaj.startsWith(u"Veritabanı dosyası hasarlı"), qPrintable(mesaj));
            QVERIFY2(!mesaj.contains(u"başka bir program"), qPrintable(mesaj));
            QVERIFY2(mesaj.contains(QDir::toNativeSeparators(ortam->dbYolu())), qPrintable(mesaj));
        }
        QFile f(ortam->dbYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Equal bytes show that the failed opening did not write to the file, not even to repair
        // it.
        QCOMPARE(f.readAll(), kalan);
        QVERIFY(QDir(ortam->yol(QString()))
                    .entryList({QStringLiteral("bep_database_bozuk*.db")})
                    .isEmpty());
    }

    void foreignDatabaseIsSetAside()
    {
        ortam->katalogYaz(3);
        {
            QSqlQuery q(ortam->dogrudan());
            // A valid SQLite file, but with a table the module does not know and without its own
            // tables. That sets it apart from both an empty file and a damaged one.
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE notlar (x TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO notlar VALUES ('önemli')")));
        }
        ortam->dogrudan().close();
        RecordingNotifier notifier;
        AppDatabase::instance()->ac();
        QCOMPARE(QDir(ortam->yol(QString())).entryList({QStringLiteral("bep_database_bozuk*.db")}).size(), 1);
        QVERIFY(notifier.last().message.contains(u"başka bir uygulamanın"));
    }

    void newerVersionIsLeftUntouched()
    {
        ortam->katalogYaz(3);
        {
            QSqlQuery q(ortam->dogrudan());
            // A version above the current 6, as a newer module would leave it. The opening has to
            // refuse it, because a downgrade could lose columns it does not know.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 9")));
        }
        ortam->dogrudan().close();
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, AppDatabase::instance()->ac());
        QCOMPARE(ortam->sayi(QStringLiteral("PRAGMA user_version")), 9);
        QVERIFY(mesajlar(LogLevel::critical).contains(u"Veritabanı başlatılamadı"));
    }

    void unreadableCatalogueFailsTheOpenAndRetries_data()
    {
        // An empty QByteArray() stands for "remove the file"; the other rows are texts written to
        // it. The expected column holds just a part of the message, so the rest may name the file
        // or the place.
        QTest::addColumn<QByteArray>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("Katalog dosyası okunamadı");
        QTest::newRow("not json") << QByteArray("{ dersler: ") << QStringLiteral("geçerli bir JSON değil");
        QTest::newRow("not object") << QByteArray("[1,2]") << QStringLiteral("bir nesne değil");
        QTest::newRow("missing member") << QByteArray(R"({"dersler": {}, "uzun": {}})") << QStringLiteral("\"kisa\"");
        QTest::newRow("not texts") << QByteArray(R"({"dersler": {"ilkogretim": [1]}, "uzun": {}, "kisa": {}})")
                                   << QStringLiteral("metin dizisi değil");
    }
    void unreadableCatalogueFailsTheOpenAndRetries()
    {
        QFETCH(QByteArray, metin);
        QFETCH(QString, beklenen);
        // isNull() is true for the default-made array alone. isEmpty() would also be true for a
        // text that is there but has no characters.
        if (metin.isNull())
            QFile::remove(SeedData::katalogYolu());
        else
            ortam->katalogMetniYaz(metin);
        try {
            AppDatabase::instance()->ac();
            QFAIL("the open should fail");
        } catch (const VeritabaniHatasi &e) {
            QVERIFY2(e.mesaj().contains(beklenen), qPrintable(e.mesaj()));
        }
        QVERIFY(!AppDatabase::instance()->acikMi());
        // Version 0 is what SQLite gives a file whose version was never set. The failed first
        // opening therefore does not pass for a finished schema, and the retry below starts
        // afresh.
        QCOMPARE(ortam->sayi(QStringLiteral("PRAGMA user_version")), 0);
        // The same instance recovers within the process once the catalogue can be read.
        ortam->katalogYaz(2);
        QVERIFY(AppDatabase::instance()->ac().isOpen());
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM dersler")), 2);
    }

    void brokenCatalogueAtReloadKeepsStoredData()
    {
        // An old file whose short catalogue is completed at open, with an asset that does not parse.
        eskiDosyaYaz(ortam->dbYolu(), 5, true);
        // Cut off after the first key, so it does not parse. Version 5 with one lesson makes the
        // opening both upgrade the schema and try to complete the catalogue, in that order.
        ortam->katalogMetniYaz("{\"dersler\": ");
        try {
            AppDatabase::instance()->ac();
            QFAIL("the reload should fail");
        } catch (const VeritabaniHatasi &e) {
            QVERIFY2(e.mesaj().startsWith(u"Katalog dosyası geçerli bir JSON değil"), qPrintable(e.mesaj()));
        }
        QVERIFY(mesajlar(LogLevel::critical).contains(u"Veritabanı başlatılamadı"));
        // The upgrade stands and nothing stored is gone; the module works on the open file.
        QCOMPARE(ortam->sayi(QStringLiteral("PRAGMA user_version")), 6);
        // Each of these tables got one row from the old file. One student also means that no
        // samples were added before the failure.
        for (const char *tablo : {"ogrenciler", "bepler", "bep_amaclari", "degerlendirme_kayitlari", "dersler"})
            QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1StringView(tablo)), 1);
        // Differs from the fresh file, where the same kind of failure leaves the database closed:
        // here ac() throws, yet the handle stays open because there is stored data to work with.
        QVERIFY(AppDatabase::instance()->acikMi());
        BepRepository bepler(AppDatabase::instance());
        QCOMPARE(bepler.amaclarGetir(1).size(), 1);
    }

    void damagedDatabaseIsLeftInPlace()
    {
        ortam->katalogYaz(120);
        OgrenciRepository ogr(AppDatabase::instance());
        ogrenciEkle(ogr, QStringLiteral("Kayıtlı Öğrenci"));
        AppDatabase::instance()->kapat();
        QByteArray icerik;
        {
            QFile f(ortam->dbYolu());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8192);
            // The first 4096 bytes stay intact and everything behind them is overwritten at the
            // same length. The file still looks like a database by its header and size, and the
            // damage shows only when it is read further.
            f.seek(4096);
            f.write(QByteArray(int(f.size()) - 4096, '\x5a'));
            f.seek(0);
            // Read back from the start after the overwrite, as the reference for the comparison at
            // the end.
            icerik = f.readAll();
        }
        // Every call fails with the same clear message; the file is neither written nor set aside.
        for (int deneme = 0; deneme < 2; ++deneme) {
            try {
                ogr.hepsi();
                QFAIL("a damaged file must not open");
            } catch (const VeritabaniHatasi &e) {
                QVERIFY2(e.mesaj().startsWith(u"Veritabanı dosyası hasarlı"), qPrintable(e.mesaj()));
                QVERIFY(e.mesaj().contains(u"dosyaya dokunulmadı"));
            }
            QVERIFY(!AppDatabase::instance()->acikMi());
        }
        QFile f(ortam->dbYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), icerik);
        QVERIFY(QDir(ortam->yol(QString())).entryList({QStringLiteral("bep_database_bozuk*.db")}).isEmpty());
    }

    void recordsRoundTrip()
    {
        ortam->katalogYaz(2);
        auto db = AppDatabase::instance();
        OgrenciRepository ogr(db);
        QSqlDatabase h = db->ac();
        QSqlQuery q(h);
        // Plain SQL is used because the repository would not store such values: an empty level, an
        // unknown level, and a date that is none.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ogrenciler (adSoyad, kademe, olusturmaTarihi) VALUES "
                                      "('A', '', 'abc'), ('B', 'ozelEgitimII', '2025-01-02T03:04:05.000'), ('C', 'lise', '2025-01-02')")));
        const QList<Ogrenci> liste = ogr.hepsi();
        // Three samples and the three inserted rows; a row with odd values is listed, not skipped.
        QCOMPARE(liste.size(), 6);
        QCOMPARE(ogr.hepsi(QStringLiteral("A")).first().kademe, Kademe::ilkogretim);
        const Ogrenci b = ogr.hepsi(QStringLiteral("B")).first();
        QCOMPARE(kademe::etiket(b.kademe), QStringLiteral("Özel Eğitim II. Kademe"));
        QCOMPARE(b.olusturmaTarihi, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(ogr.hepsi(QStringLiteral("C")).first().kademe, Kademe::ilkogretim);
        // A creation date that cannot be read is replaced by the current time on reading. The
        // margin of 60 seconds allows for the time the test takes.
        QVERIFY(qAbs(ogr.hepsi(QStringLiteral("A")).first().olusturmaTarihi.secsTo(QDateTime::currentDateTime())) < 60);
        QCOMPARE(ogr.hepsi(QStringLiteral("3-A")).size(), 1);
        QCOMPARE(ogr.hepsi(QStringLiteral("20")).size(), 1); // school number "202"

        BepAmac amac;
        amac.ogretimYontemleri = {QStringLiteral("a"), QStringLiteral("b")};
        Satir satir = amac.toMap();
        // A record without an id leaves the key out, so that an insert lets SQLite choose the
        // number.
        QVERIFY(!satir.contains(QStringLiteral("id")));
        QCOMPARE(satir.value(QStringLiteral("materyaller")), QVariant(QString()));
        // Lists are stored as text with commas. "x,,y," splits into x, an empty part, y and
        // another empty part; the empty ones are dropped, which leaves x and y.
        satir.insert(QStringLiteral("ogretimYontemleri"), QStringLiteral("x,,y,"));
        QCOMPARE(BepAmac::fromMap(satir).ogretimYontemleri, QStringList({"x", "y"}));

        Bep bep;
        bep.aileEgitimiYapilacak = true;
        Satir bepSatiri = bep.toMap();
        QCOMPARE(bepSatiri.value(QStringLiteral("aileEgitimiYapilacak")).toInt(), 1);
        // Only 1 means true, so a stray 2 reads as false. A missing status falls back to draft in
        // the same lenient way.
        bepSatiri.insert(QStringLiteral("aileEgitimiYapilacak"), 2);
        bepSatiri.insert(QStringLiteral("durum"), QVariant());
        QCOMPARE(Bep::fromMap(bepSatiri).aileEgitimiYapilacak, false);
        QCOMPARE(Bep::fromMap(bepSatiri).durum, BepDurum::taslak);
        bepSatiri.insert(QStringLiteral("durum"), QStringLiteral("arsiv"));
        QCOMPARE(bepDurum::etiket(Bep::fromMap(bepSatiri).durum), QStringLiteral("Arşiv"));
    }

    // Two forms are rejected although they look like dates: hour 25 and 30 February. They must
    // give nothing rather than roll over to the next day or month.
    void dateTextsRead_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDateTime>("beklenen"); // invalid: nothing is read
        const QDate gun(2025, 1, 2);
        QTest::newRow("stored form") << "2025-01-02T03:04:05.123" << QDateTime(gun, QTime(3, 4, 5, 123));
        QTest::newRow("no ms, blank") << " 2025-01-02 03:04:05 " << QDateTime(gun, QTime(3, 4, 5));
        // The start of the day is used instead of 00:00, as in some time zones midnight does not
        // exist on the day the clock changes.
        QTest::newRow("date alone") << "2025-01-02" << gun.startOfDay();
        QTest::newRow("utc suffix") << "2025-01-02T03:04:05Z" << QDateTime(gun, QTime(3, 4, 5), QTimeZone::utc());
        QTest::newRow("bad hour") << "2025-01-02T25:00:00" << QDateTime();
        QTest::newRow("bad day") << "2025-02-30" << QDateTime();
        QTest::newRow("text") << "abc" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void dateTextsRead()
    {
        QFETCH(QString, metin);
        QFETCH(QDateTime, beklenen);
        const std::optional<QDateTime> okunan = tarih::oku(metin);
        QCOMPARE(okunan.has_value(), beklenen.isValid());
        // Ends the rows that expect nothing; dereferencing the empty optional below would be
        // undefined.
        if (!okunan)
            return;
        QCOMPARE(*okunan, beklenen);
        // Matters for the row with the UTC suffix: the value must be in local time. West of UTC by
        // five hours, 03:04 on 2 January is 22:04 on 1 January, and that is the date expected.
        QCOMPARE(okunan->date(), beklenen.toLocalTime().date());
        // Writing and reading again must give the same moment, including the milliseconds of the
        // first row.
        QCOMPARE(tarih::oku(tarih::iso(*okunan)), okunan);
    }

    void malformedEvaluationDateIsAClearFailure()
    {
        ortam->katalogYaz(2);
        auto db = AppDatabase::instance();
        OgrenciRepository ogr(db);
        BepRepository bepler(db);
        const qint64 bepId = bepEkle(bepler, ogrenciEkle(ogr, QStringLiteral("Deniz")));
        BepAmac amac;
        amac.bepId = bepId;
        bepler.amaclariTopluEkle({amac});
        QSqlQuery q(db->ac());
        // Goal row 1 is the one just saved, the first in a new file. The text is stored by plain
        // SQL, since the repository takes a QDateTime.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO degerlendirme_kayitlari (bepAmacId, tarih, performans) VALUES (1, 'abc', '+')")));
        DegerlendirmeRepository deg(db);
        try {
            // Unlike a student's creation date, an unreadable evaluation date is not replaced by
            // the current time, as that would show a result on a day it was not recorded.
            deg.bepIcin(bepId);
            QFAIL("a malformed date must not read");
        } catch (const VeritabaniHatasi &e) {
            QVERIFY(e.mesaj().contains(u"tarihi geçersiz"));
        }
        // The failed read leaves the row in the file, so its content is not lost.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM degerlendirme_kayitlari")), 1);
    }
};

NUVELA_REGISTER_TEST(BepDatabaseTest);
#include "database_test.moc"
