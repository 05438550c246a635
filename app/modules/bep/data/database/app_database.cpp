/*
 * Opens the module's SQLite file on demand and hands out one shared connection. When it is not
 * open yet, ac() runs baslat(), which picks the path, connects, sorts out foreign, newer or
 * damaged files, and creates or upgrades the schema in one transaction. Column repair and the
 * catalogue check follow. kapat() drops the connection, so the next ac() starts over.
 */
#include "app_database.h"

#include "core/paths.h"
#include "core/user_notifier.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/sema.h"
#include "modules/bep/data/database/seed_data.h"
#include "modules/bep/data/database/sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <utility>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kaynak = u"AppDatabase"_s;
const QString baglantiAdi = u"bep_database"_s;
constexpr auto kat = LogKategori::veritabani;

const QStringList ogrenciEkKolonlari{u"ramKararTarihi"_s,   u"ramKararNo"_s,       u"oncekiDestekEgitim"_s,
                                     u"mevcutDestekEgitim"_s, u"destekMateryalleri"_s, u"saglikBilgileri"_s,
                                     u"evAdresi"_s,          u"isAdresi"_s};
const QStringList bepEkKolonlariOnce{u"egitselPerformans"_s, u"davranisProblemi"_s,
                                     u"aileBilgilendirmeSikligi"_s, u"aileBilgilendirmeYontemi"_s};
const QStringList bepEkKolonlariSonra{u"aileEgitimiYontemi"_s, u"digerKararlar"_s,
                                      u"sonrakiToplantiTarihi"_s, u"genelDegerlendirme"_s};
// The texts a plan's goal rows keep of the catalogue.
const QStringList amacMetinKolonlari{u"dersAd"_s, u"uzunDonemMetin"_s, u"kisaDonemMetin"_s};
} // namespace

std::shared_ptr<AppDatabase> AppDatabase::instance()
{
    // Never destroyed at exit: Qt's connection registry may already be gone
    // then. The connection is closed when the application object goes.
    static const std::shared_ptr<AppDatabase> tek = [] {
        qAddPostRoutine([] { AppDatabase::instance()->kapat(); });
        // The empty deleter keeps the object alive when the static pointer is destroyed.
        return std::shared_ptr<AppDatabase>(new AppDatabase, [](AppDatabase *) {});
    }();
    return tek;
}

QString AppDatabase::yol() const
{
    if (!m_yol.isEmpty())
        return m_yol;
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (belgeler.isEmpty() ? Paths::databases() : belgeler) + u'/' + dosyaAdi();
}

QString AppDatabase::eskiYol()
{
    return Paths::databases() + u'/' + dosyaAdi();
}

// Takes effect at the next ac(); an empty path brings back the default location and with it the
// move from the old one.
void AppDatabase::setYol(const QString &yol)
{
    kapat();
    m_yol = yol;
}

void AppDatabase::kapat()
{
    if (m_db.isValid())
        m_db.close();
    // Qt wants no live handle on a connection when it is removed, so the member lets go first.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(baglantiAdi))
        QSqlDatabase::removeDatabase(baglantiAdi);
    m_acik = false;
}

QSqlDatabase AppDatabase::ac()
{
    if (m_acik)
        return m_db;
    // Code called by baslat() that asks for the database before it is open would otherwise recurse
    // into baslat().
    if (m_aciliyor)
        throw VeritabaniHatasi(u"Veritabanı açılırken yeniden açılmaya çalışıldı"_s);
    m_aciliyor = true;
    try {
        baslat();
    } catch (const std::exception &e) {
        m_aciliyor = false;
        m_basarisiz = true;
        logger().kritik(kaynak, u"Veritabanı başlatılamadı"_s, hataMetni(e), kat);
        throw;
    }
    m_aciliyor = false;
    // hazir is emitted only when an opening succeeds after a failed one; a first success stays
    // silent.
    if (std::exchange(m_basarisiz, false))
        Q_EMIT hazir();
    return m_db;
}

namespace {
QString hasarMesaji(const QString &hasar, const QString &dosya)
{
    return u"Veritabanı dosyası hasarlı (" + hasar + u"); dosyaya dokunulmadı: "
           + QDir::toNativeSeparators(dosya) + u". Dosyanın yedeği varsa geri yükleyin.";
}
} // namespace

// The file's contents are not written until the ownership, version and damage checks have passed;
// a refusal closes the connection so the file is released.
void AppDatabase::baslat()
{
    logger().info(kaynak, u"Veritabanı başlatılıyor"_s, kat);
    kapat();
    // Only the default location is checked for an older file to move; a path given to setYol()
    // skips that step.
    const QString dosya
        = m_yol.isEmpty() ? eskiYerdenTasi(klasoruHazirla(yol())) : klasoruHazirla(yol());
    // The path really used can differ from yol(), after a fallback to the home folder or a failed
    // move, so it is kept for bozukDosyayiAyir().
    m_dosya = dosya;
    baglan(dosya);

    int surum = 0;
    bool baskaUygulamanin = false;
    try {
        // SQLite ignores foreign_keys inside a transaction, so it is set before one begins.
        onConfigure();
        surum = int(sql::sayi(m_db, u"PRAGMA user_version"_s));
        // SQLite creates a missing file on open, so version 0 without tables is a new database,
        // while version 0 with tables was made by something else.
        baskaUygulamanin = surum == 0
                           && sql::sayi(m_db,
                                        u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                        "AND name NOT LIKE 'sqlite_%'"_s)
                                  > 0;
    } catch (const VeritabaniHatasi &e) {
        // Only a file that is no database at all is set aside. A damaged one
        // (half written) is refused like any damaged file below; a locked or
        // unreadable one (another program, a disk error) is kept as it is
        // and the next call tries again.
        if (e.sqliteKodu() == 11) { // SQLITE_CORRUPT
            // Extended codes are reduced before the comparison: 267 & 0xFF is 11, so it lands here
            // too.
            kapat();
            throw VeritabaniHatasi(hasarMesaji(u"yarım yazılmış olabilir: " + e.mesaj(), dosya),
                                   e.sqliteKodu());
        }
        if (!e.veritabaniDegil()) {
            kapat();
            throw VeritabaniHatasi(
                u"Veritabanı dosyası şu an okunamıyor (" + e.mesaj() + u"); dosyaya dokunulmadı: "
                    + dosya
                    + u". Dosyayı kullanan başka bir program varsa kapatıp yeniden deneyin.",
                e.sqliteKodu());
        }
        // Whichever read failed, surum is still 0 and baskaUygulamanin false, so the replacement
        // file goes straight to onCreate() and is not set aside again.
        bozukDosyayiAyir(u"dosya okunamadı (" + e.mesaj() + u')');
    }
    if (baskaUygulamanin)
        bozukDosyayiAyir(u"dosya başka bir uygulamanın veritabanı"_s);
    if (surum > sema::surum) {
        kapat();
        throw VeritabaniHatasi(u"Veritabanı dosyası bu uygulamadan daha yeni bir sürüme ait (sürüm "
                               + QString::number(surum) + u"); dosyaya dokunulmadı: " + dosya);
    }
    // A damaged file of this module is not written to: its data may still be
    // recovered from it, and every call reports the same clear failure.
    if (const QString hasar = hasarBul(); !hasar.isEmpty()) {
        kapat();
        throw VeritabaniHatasi(hasarMesaji(hasar, dosya));
    }

    try {
        // Schema, seed data and version number are committed together. Were tables left behind at
        // version 0, the next start would take the file for another application's and set it
        // aside.
        sql::Islem islem(m_db);
        if (surum == 0)
            onCreate(sema::surum);
        else if (surum < sema::surum)
            onUpgrade(surum, sema::surum);
        // SQLite keeps user_version in the file and under the transaction, so the number rises
        // only if the steps above succeed.
        if (surum < sema::surum)
            sql::calistir(m_db, u"PRAGMA user_version = "_s + QString::number(sema::surum));
        islem.onayla();
    } catch (...) {
        kapat();
        throw;
    }
    m_acik = true;

    // Runs on files of the current version as well, adding columns that an upgrade step skipped.
    semaSenkronize();
    otomatikYenidenSeed();
    logger().basarili(kaynak, u"Veritabanı hazır"_s, kat, {{u"yol"_s, dosya}});
}

void AppDatabase::onConfigure()
{
    sql::calistir(m_db, u"PRAGMA foreign_keys = ON"_s);
}

// Returns an empty string for a sound file, otherwise the first problem found; the argument 1
// stops the check there. A failing query or an empty answer counts as damage too.
QString AppDatabase::hasarBul()
{
    try {
        const QList<Satir> sonuc = sql::satirlar(m_db, u"PRAGMA quick_check(1)"_s);
        const QString ilk = sonuc.isEmpty() ? u"yanıt yok"_s : sonuc.first().value(u"quick_check"_s).toString();
        return ilk == u"ok" ? QString() : ilk;
    } catch (const VeritabaniHatasi &e) {
        return e.mesaj();
    }
}

// Returns the path to use, which may differ from the one passed in: on the default location an
// uncreatable folder leads to the home folder, while an explicit path throws.
QString AppDatabase::klasoruHazirla(const QString &dosya)
{
    const QString klasor = QFileInfo(dosya).absolutePath();
    if (QDir().mkpath(klasor))
        return dosya;
    if (m_yol.isEmpty()) {
        const QString ev = QDir::homePath() + u'/' + dosyaAdi();
        logger().uyari(kaynak,
                       u"Belgeler klasörü oluşturulamadı (" + klasor
                           + u"); veritabanı ana klasörde tutuluyor: " + ev,
                       kat);
        return ev;
    }
    throw VeritabaniHatasi(u"Veritabanı klasörü oluşturulamadı: " + klasor
                           + u". Klasörün yazılabilir olduğunu denetleyip yeniden deneyin.");
}

void AppDatabase::baglan(const QString &dosya)
{
    // What stands where the file should be is said first: the driver only
    // knows that it could not open it.
    if (QFileInfo(dosya).isDir())
        throw VeritabaniHatasi(u"Veritabanı dosyasının yerinde bir klasör var: "
                               + QDir::toNativeSeparators(dosya)
                               + u". Klasörü başka bir yere taşıyıp yeniden deneyin.");
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, baglantiAdi);
    m_db.setDatabaseName(dosya);
    // open() reads the connect options, so the busy wait must be set before it; a locked file is
    // then retried for that long before the driver reports it.
    m_db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(m_mesgulBeklemesiMs));
    if (!m_db.open()) {
        // The driver's own text is English; the code stays for the log.
        const QString kod = m_db.lastError().nativeErrorCode();
        throw VeritabaniHatasi(u"Veritabanı dosyası açılamadı: " + dosya
                                   + u". Klasöre yazma izniniz olduğunu denetleyip yeniden deneyin"
                                   + (kod.isEmpty() ? QString() : u" (SQLite kodu " + kod + u')')
                                   + u'.',
                               kod.toInt());
    }
}

// Returns the path to open. Nothing moves when both paths are the same, the new file exists or the
// old one does not, so an existing new file is not overwritten.
QString AppDatabase::eskiYerdenTasi(const QString &yeniYol)
{
    const QString eski = eskiYol();
    if (QFileInfo(eski).absoluteFilePath() == QFileInfo(yeniYol).absoluteFilePath()
        || QFileInfo::exists(yeniYol) || !QFileInfo::exists(eski))
        return yeniYol;
    QDir().mkpath(QFileInfo(yeniYol).absolutePath());
    // The file moves with the journal an interrupted write may have left.
    QStringList tasinan;
    // The empty suffix is the database itself and goes first. Leaving a WAL behind could lose
    // committed changes, and leaving a journal behind the means to roll back an interrupted write.
    for (const QString &ek : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s}) {
        if (!QFileInfo::exists(eski + ek))
            continue;
        if (!QFile::rename(eski + ek, yeniYol + ek)) {
            // If the database moved but its -wal did not, the database is renamed back and opened
            // in the old place, so the set is not split between folders.
            for (const QString &geri : std::as_const(tasinan))
                QFile::rename(yeniYol + geri, eski + geri);
            logger().uyari(kaynak,
                           u"Veritabanı belgeler klasörüne taşınamadı; eski yerinde kullanılıyor: "
                               + eski,
                           kat);
            return eski;
        }
        tasinan << ek;
    }
    logger().basarili(kaynak,
                      u"Veritabanı belgeler klasörüne taşındı"_s,
                      kat,
                      {{u"eski"_s, eski}, {u"yeni"_s, yeniYol}});
    return yeniYol;
}

// Swaps the unusable file for a new one at the same path. For plan.db the name asked for is
// plan_bozuk.db; uniqueFilePath() settles the final one.
void AppDatabase::bozukDosyayiAyir(const QString &neden)
{
    const QString dosya = m_dosya;
    // Windows refuses to rename a file that is open, so the connection goes first.
    kapat();
    const QFileInfo bilgi(dosya);
    const QString ayrilan = Paths::uniqueFilePath(bilgi.absolutePath(), bilgi.completeBaseName() + u"_bozuk.db");
    if (!QFile::rename(dosya, ayrilan))
        throw VeritabaniHatasi(u"Veritabanı dosyası kullanılamıyor (" + neden
                               + u") ve kenara alınamadı; dosyaya dokunulmadı: " + dosya);
    const QString mesaj = u"Veritabanı dosyası kullanılamadı (" + neden + u"). Dosya silinmedi, \""
                          + QDir::toNativeSeparators(ayrilan)
                          + u"\" olarak saklandı; yeni bir veritabanı oluşturuldu.";
    logger().kritik(kaynak, u"Veritabanı dosyası kenara alındı"_s, mesaj, kat);
    UserNotifier::error(u"Veritabanı"_s, mesaj);

    baglan(dosya);
    // foreign_keys belongs to the connection, not the file, so the new connection needs it again.
    onConfigure();
}

void AppDatabase::onCreate(int surum)
{
    logger().info(kaynak, u"Şema oluşturuluyor (sürüm " + QString::number(surum) + u')', kat);
    for (const QString &komut : sema::tablolar() + sema::indeksler())
        sql::calistir(m_db, komut);
    logger().basarili(kaynak, u"Tüm tablolar oluşturuldu"_s, kat);
    SeedData::calistir(m_db);
}

// A column that already exists makes ADD COLUMN fail, which must not stop the upgrade. SQLite
// undoes just the failed statement, so the surrounding transaction goes on.
void AppDatabase::alterEkle(const QString &komut)
{
    try {
        sql::calistir(m_db, komut);
    } catch (const VeritabaniHatasi &e) {
        logger().uyari(kaynak, u"Şema güncelleme atlandı (zaten var olabilir): " + e.mesaj(), kat);
    }
}

// The old version selects the steps: from 2 all three run, from 3 the first two, from 4 or 5 only
// the v6 step. yeni serves the log alone.
void AppDatabase::onUpgrade(int eski, int yeni)
{
    logger().uyari(kaynak, u"Şema yükseltiliyor: " + QString::number(eski) + u" -> " + QString::number(yeni), kat);
    if (eski < 4) {
        try {
            // SQLite adds a NOT NULL column to an existing table only with a non-null default;
            // existing rows then read 'ilkogretim'.
            sql::calistir(m_db, u"ALTER TABLE ogrenciler ADD COLUMN kademe TEXT NOT NULL DEFAULT 'ilkogretim'"_s);
            logger().basarili(kaynak, u"ogrenciler tablosuna `kademe` kolonu eklendi"_s, kat);
        } catch (const VeritabaniHatasi &e) {
            logger().uyari(kaynak, u"kademe kolonu eklenemedi (zaten var olabilir): " + e.mesaj(), kat);
        }
    }
    if (eski < 6) {
        for (const QString &kolon : ogrenciEkKolonlari)
            alterEkle(u"ALTER TABLE ogrenciler ADD COLUMN " + kolon + u" TEXT");
        for (const QString &kolon : bepEkKolonlariOnce)
            alterEkle(u"ALTER TABLE bepler ADD COLUMN " + kolon + u" TEXT");
        alterEkle(u"ALTER TABLE bepler ADD COLUMN aileEgitimiYapilacak INTEGER NOT NULL DEFAULT 0"_s);
        for (const QString &kolon : bepEkKolonlariSonra)
            alterEkle(u"ALTER TABLE bepler ADD COLUMN " + kolon + u" TEXT");
        alterEkle(sema::destekHizmetleriTablosu());
        logger().basarili(kaynak, u"EK-1 şeması v6 yükseltmesi tamamlandı"_s, kat);
    }
    // Files older than 3 carried an older catalogue: it is completed, not wiped.
    if (eski < 3)
        SeedData::calistir(m_db);
}

// A missing table gives no rows and a failed query is caught, so both yield an empty set and the
// caller tries to add each column.
QSet<QString> AppDatabase::kolonlar(const QString &tablo)
{
    QSet<QString> ad;
    try {
        for (const Satir &s : sql::satirlar(m_db, u"PRAGMA table_info(" + tablo + u')'))
            ad.insert(s.value(u"name"_s).toString());
    } catch (const VeritabaniHatasi &) {
        return {};
    }
    return ad;
}

// defaultDeger goes into the SQL as it is, so a text value brings its own quotes, as 'ilkogretim'
// does. Empty means no DEFAULT clause, and existing rows read NULL.
void AppDatabase::ekle(const QString &tablo, const QString &kolon, const QString &tur,
                       const QString &defaultDeger)
{
    QString komut = u"ALTER TABLE " + tablo + u" ADD COLUMN " + kolon + u' ' + tur;
    if (!defaultDeger.isEmpty())
        komut += u" DEFAULT " + defaultDeger;
    try {
        sql::calistir(m_db, komut);
        logger().basarili(kaynak, tablo + u" tablosuna `" + kolon + u"` kolonu eklendi (senkronizasyon)", kat);
    } catch (const VeritabaniHatasi &e) {
        logger().uyari(kaynak, tablo + u'.' + kolon + u" eklenemedi (zaten var olabilir): " + e.mesaj(), kat);
    }
}

void AppDatabase::semaSenkronize()
{
    const QSet<QString> ogr = kolonlar(u"ogrenciler"_s);
    if (!ogr.contains(u"kademe"_s))
        ekle(u"ogrenciler"_s, u"kademe"_s, u"TEXT NOT NULL"_s, u"'ilkogretim'"_s);
    for (const QString &kolon : ogrenciEkKolonlari)
        if (!ogr.contains(kolon))
            ekle(u"ogrenciler"_s, kolon, u"TEXT"_s);

    const QSet<QString> bep = kolonlar(u"bepler"_s);
    for (const QString &kolon : bepEkKolonlariOnce + bepEkKolonlariSonra)
        if (!bep.contains(kolon))
            ekle(u"bepler"_s, kolon, u"TEXT"_s);
    if (!bep.contains(u"aileEgitimiYapilacak"_s))
        ekle(u"bepler"_s, u"aileEgitimiYapilacak"_s, u"INTEGER NOT NULL"_s, u"0"_s);

    const QSet<QString> amac = kolonlar(u"bep_amaclari"_s);
    for (const QString &kolon : amacMetinKolonlari)
        if (!amac.contains(kolon))
            ekle(u"bep_amaclari"_s, kolon, u"TEXT"_s);
    // Must follow the additions above, because its statements name the three text columns.
    metinleriTamamla();

    try {
        sql::calistir(m_db, sema::destekHizmetleriTablosu());
    } catch (const VeritabaniHatasi &e) {
        logger().uyari(kaynak, u"bep_destek_hizmetleri tablosu oluşturulamadı: " + e.mesaj(), kat);
    }
}

// Fills only texts that are NULL or empty; stored ones stay. A row with dersId 7 and no dersAd
// takes lesson 7's name, but if that lesson is gone EXISTS skips the row.
void AppDatabase::metinleriTamamla()
{
    const QStringList komutlar{
        u"UPDATE bep_amaclari SET dersAd = (SELECT ad FROM dersler WHERE dersler.id = bep_amaclari.dersId) "
        "WHERE COALESCE(dersAd, '') = '' AND EXISTS (SELECT 1 FROM dersler WHERE dersler.id = bep_amaclari.dersId)"_s,
        u"UPDATE bep_amaclari SET uzunDonemMetin = (SELECT metin FROM uzun_donem_amaclar u WHERE u.id = "
        "bep_amaclari.uzunDonemAmacId) WHERE COALESCE(uzunDonemMetin, '') = '' AND EXISTS (SELECT 1 FROM "
        "uzun_donem_amaclar u WHERE u.id = bep_amaclari.uzunDonemAmacId)"_s,
        u"UPDATE bep_amaclari SET kisaDonemMetin = (SELECT metin FROM kisa_donem_amaclar k WHERE k.id = "
        "bep_amaclari.kisaDonemAmacId) WHERE COALESCE(kisaDonemMetin, '') = '' AND EXISTS (SELECT 1 FROM "
        "kisa_donem_amaclar k WHERE k.id = bep_amaclari.kisaDonemAmacId)"_s};
    try {
        sql::Islem islem(m_db);
        for (const QString &komut : komutlar)
            sql::calistir(m_db, komut);
        islem.onayla();
    } catch (const VeritabaniHatasi &e) {
        logger().uyari(kaynak, u"Plan amaç metinleri katalogdan tamamlanamadı: " + e.mesaj(), kat);
    }
}

// Without the loaded mark, 120 lessons count as a full catalogue and are only marked, while 40
// lead to seeding. With the mark, even 0 lessons are left alone.
void AppDatabase::otomatikYenidenSeed()
{
    const qint64 sayi = sql::sayi(m_db, u"SELECT COUNT(*) as c FROM dersler"_s);
    // A catalogue loaded whole once is the user's from then on: lessons and
    // goals the user deleted never come back. A file of an earlier version
    // that holds a full catalogue counts as loaded.
    bool yuklendi = SeedData::yuklendiMi(m_db);
    if (!yuklendi && sayi >= 100) {
        SeedData::yuklendiKaydet(m_db);
        yuklendi = true;
    }
    if (yuklendi) {
        logger().info(kaynak,
                      u"Katalog hazır (" + QString::number(sayi) + u" ders) — yeniden yüklemeye gerek yok",
                      kat);
        return;
    }
    logger().uyari(kaynak, u"Ders sayısı çok düşük (" + QString::number(sayi) + u") — katalog tamamlanıyor",
                   kat);
    SeedData::calistir(m_db);
}

} // namespace bep
