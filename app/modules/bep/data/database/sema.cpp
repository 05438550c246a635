/*
 * Supplies the schema as SQL text and runs nothing itself; the caller executes each string. The
 * statements of tablolar and indeksler are meant for a new file, since they fail when the object
 * already exists. The three single-table functions carry IF NOT EXISTS and can be run again on any
 * file, which the seed does before it uses its two tables. The ON DELETE CASCADE rules act only on
 * a connection where SQLite's foreign key enforcement is switched on.
 */
#include "sema.h"

namespace bep::sema {

// tablolar derives its own statement from this text, so a column changed here changes for new
// files too. A table that already exists is left as it is, without the new column.
QString destekHizmetleriTablosu()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS bep_destek_hizmetleri ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, bepId INTEGER NOT NULL, hizmetTuru TEXT NOT NULL, "
        "alanDers TEXT NOT NULL, haftalikSure TEXT, sorumlu TEXT, sira INTEGER DEFAULT 0, "
        "FOREIGN KEY (bepId) REFERENCES bepler(id) ON DELETE CASCADE)");
}

// The student's id is itself the primary key, so a student is recorded at most once. Ids in
// `ogrenciler` are AUTOINCREMENT and are not handed out again, so a record cannot come to mean a
// later student.
QString ornekOgrencilerTablosu()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ornek_ogrenciler ("
        "ogrenciId INTEGER PRIMARY KEY REFERENCES ogrenciler(id) ON DELETE CASCADE)");
}

// The primary key on `anahtar` is what lets INSERT OR REPLACE keep one row for each fact.
QString bilgiTablosu()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS bep_bilgi (anahtar TEXT PRIMARY KEY, deger TEXT)");
}

// Parents stand before the tables that refer to them. Other code leans on two details here:
// UNIQUE(ad, kademe) makes a repeated lesson insert be ignored, and AUTOINCREMENT lets the seed
// tell new long-term goals by their higher ids.
QStringList tablolar()
{
    // In `bep_amaclari` only `bepId` is a foreign key. The lesson and goal ids are plain numbers,
    // so deleting catalogue rows neither fails nor removes plan rows, and the three text columns
    // at the end keep the plan readable without them.
    return {
        QStringLiteral(
            "CREATE TABLE ogrenciler ("
            "id INTEGER PRIMARY KEY AUTOINCREMENT, adSoyad TEXT NOT NULL, "
            "kademe TEXT NOT NULL DEFAULT 'ilkogretim', okulNo TEXT, sinif TEXT, okulAdi TEXT, il TEXT, "
            "ilce TEXT, dogumTarihi TEXT, cinsiyet TEXT, veliAdi TEXT, veliTelefon TEXT, tani TEXT, "
            "notlar TEXT, ramKararTarihi TEXT, ramKararNo TEXT, oncekiDestekEgitim TEXT, "
            "mevcutDestekEgitim TEXT, destekMateryalleri TEXT, saglikBilgileri TEXT, evAdresi TEXT, "
            "isAdresi TEXT, olusturmaTarihi TEXT NOT NULL, guncellemeTarihi TEXT)"),
        QStringLiteral("CREATE TABLE dersler ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, ad TEXT NOT NULL, kademe TEXT NOT NULL, "
                       "sira INTEGER DEFAULT 0, UNIQUE(ad, kademe))"),
        QStringLiteral("CREATE TABLE uzun_donem_amaclar ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, dersId INTEGER NOT NULL, metin TEXT NOT NULL, "
                       "sira INTEGER DEFAULT 0, "
                       "FOREIGN KEY (dersId) REFERENCES dersler(id) ON DELETE CASCADE)"),
        QStringLiteral("CREATE TABLE kisa_donem_amaclar ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, uzunDonemId INTEGER NOT NULL, "
                       "metin TEXT NOT NULL, sira INTEGER DEFAULT 0, "
                       "FOREIGN KEY (uzunDonemId) REFERENCES uzun_donem_amaclar(id) ON DELETE CASCADE)"),
        QStringLiteral(
            "CREATE TABLE bepler ("
            "id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "ogrenciId INTEGER NOT NULL REFERENCES ogrenciler(id) ON DELETE CASCADE, "
            "kademe TEXT NOT NULL, egitimYili TEXT NOT NULL, durum TEXT NOT NULL DEFAULT 'taslak', "
            "egitimOrtamiDuzenlemeleri TEXT, baslamaTarihi TEXT, bitisTarihi TEXT, "
            "olusturmaTarihi TEXT NOT NULL, guncellemeTarihi TEXT, notlar TEXT, egitselPerformans TEXT, "
            "davranisProblemi TEXT, aileBilgilendirmeSikligi TEXT, aileBilgilendirmeYontemi TEXT, "
            "aileEgitimiYapilacak INTEGER NOT NULL DEFAULT 0, aileEgitimiYontemi TEXT, "
            "digerKararlar TEXT, sonrakiToplantiTarihi TEXT, genelDegerlendirme TEXT)"),
        destekHizmetleriTablosu().replace(QStringLiteral(" IF NOT EXISTS"), QString()),
        QStringLiteral(
            "CREATE TABLE bep_amaclari ("
            "id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "bepId INTEGER NOT NULL REFERENCES bepler(id) ON DELETE CASCADE, "
            "dersId INTEGER NOT NULL, uzunDonemAmacId INTEGER NOT NULL, kisaDonemAmacId INTEGER NOT NULL, "
            "olcut TEXT, ogretimYontemleri TEXT, materyaller TEXT, baslamaTarihi TEXT, bitisTarihi TEXT, "
            "degerlendirmeYontemleri TEXT, degerlendirmeTarihi TEXT, performans TEXT, "
            "dersAd TEXT, uzunDonemMetin TEXT, kisaDonemMetin TEXT)"),
        QStringLiteral("CREATE TABLE bep_uyeleri ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, bepId INTEGER NOT NULL, unvan TEXT NOT NULL, "
                       "adSoyad TEXT NOT NULL, imza TEXT, sira INTEGER DEFAULT 0, "
                       "FOREIGN KEY (bepId) REFERENCES bepler(id) ON DELETE CASCADE)"),
        QStringLiteral("CREATE TABLE degerlendirme_kayitlari ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, bepAmacId INTEGER NOT NULL, "
                       "tarih TEXT NOT NULL, performans TEXT NOT NULL, puan INTEGER, notlar TEXT, "
                       "FOREIGN KEY (bepAmacId) REFERENCES bep_amaclari(id) ON DELETE CASCADE)"),
    };
}

// SQLite makes no index for a foreign key column by itself. These four serve the lookups from
// parent to children, which a cascading delete also performs.
QStringList indeksler()
{
    return {
        QStringLiteral("CREATE INDEX idx_bep_ogrenci ON bepler(ogrenciId)"),
        QStringLiteral("CREATE INDEX idx_bepamac_bep ON bep_amaclari(bepId)"),
        QStringLiteral("CREATE INDEX idx_kisa_uzun ON kisa_donem_amaclar(uzunDonemId)"),
        QStringLiteral("CREATE INDEX idx_uzun_ders ON uzun_donem_amaclar(dersId)"),
    };
}

} // namespace bep::sema
