/*
 * Fills the catalogue tables from a JSON asset in three stages, each keyed to the one before:
 * lessons by school level, long-term goals by lesson name, short-term goals by the text of their
 * long-term goal. The asset is read and checked in full before the transaction opens, and the ids
 * gained in one stage decide which rows the next one writes. Sample students and the completion
 * mark join the same transaction, so a failed load leaves neither behind. Progress goes to a
 * single process-wide Durum that successive runs share.
 */
#include "seed_data.h"

#include "core/clock.h"
#include "core/json.h"
#include "core/paths.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/sema.h"
#include "modules/bep/data/database/sql.h"
#include "modules/bep/data/models/kademe.h"
#include "modules/bep/data/models/ogrenci.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kSeedKaynak = u"SeedData"_s;
// Hands out a reference to the one stored path, so setKatalogYolu writes the same string that
// katalogYolu reads.
QString &katalogYoluAyari()
{
    static QString yol;
    return yol;
}

// Builds the samples as plain objects without touching the database; ornekleriYenile decides which
// of them are stored. All three get the same creation time, taken once before the loop.
QList<Ogrenci> ornekOgrenciler()
{
    struct Ornek
    {
        const char16_t *ad, *kademe, *okulNo, *sinif, *okul, *il, *ilce, *cinsiyet, *veli, *telefon,
            *tani;
    };
    const Ornek ornekler[] = {
        {u"Elif Yıldırım",
         u"ilkogretim",
         u"101",
         u"3-A",
         u"Cumhuriyet İlkokulu",
         u"Ankara",
         u"Çankaya",
         u"kiz",
         u"Ayşe Yıldırım",
         u"0532 000 00 01",
         u"Hafif düzey öğrenme güçlüğü"},
        {u"Mert Kaya",
         u"ilkogretim",
         u"202",
         u"5-B",
         u"Atatürk Ortaokulu",
         u"İstanbul",
         u"Kadıköy",
         u"erkek",
         u"Hasan Kaya",
         u"0532 000 00 02",
         u"Dikkat eksikliği"},
        {u"Zeynep Demir",
         u"okulOncesi",
         u"303",
         u"Ana Sınıfı",
         u"Yıldız Anaokulu",
         u"İzmir",
         u"Bornova",
         u"kiz",
         u"Fatma Demir",
         u"0532 000 00 03",
         u"Otizm spektrum bozukluğu (hafif düzey)"},
    };
    const QDateTime simdi = Clock::now();
    QList<Ogrenci> liste;
    for (const Ornek &o : ornekler) {
        Ogrenci ogr;
        ogr.adSoyad = QString::fromUtf16(o.ad);
        ogr.kademe = kademe::fromKod(QString::fromUtf16(o.kademe));
        ogr.okulNo = QString::fromUtf16(o.okulNo);
        ogr.sinif = QString::fromUtf16(o.sinif);
        ogr.okulAdi = QString::fromUtf16(o.okul);
        ogr.il = QString::fromUtf16(o.il);
        ogr.ilce = QString::fromUtf16(o.ilce);
        ogr.cinsiyet = QString::fromUtf16(o.cinsiyet);
        ogr.veliAdi = QString::fromUtf16(o.veli);
        ogr.veliTelefon = QString::fromUtf16(o.telefon);
        ogr.tani = QString::fromUtf16(o.tani);
        ogr.olusturmaTarihi = simdi;
        liste.append(ogr);
    }
    return liste;
}

// Reads the asset and checks its shape.
struct Katalog
{
    Json dersler, uzun, kisa;
};

// Throws at the first defect and returns only a fully checked catalogue. calistir can therefore
// convert each entry to a string without testing its type again.
Katalog katalogOku(const QString &yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeritabaniHatasi(u"Katalog dosyası okunamadı: " + yol + u" (" + dosya.errorString()
                               + u')');
    const Json belge = json::parse(QByteArrayView(dosya.readAll()));
    if (belge.is_discarded())
        throw VeritabaniHatasi(u"Katalog dosyası geçerli bir JSON değil: " + yol);
    if (!belge.is_object())
        throw VeritabaniHatasi(u"Katalog dosyası bir nesne değil: " + yol);
    Katalog k;
    // Each pair ties a section name to the field of `k` it fills, so the three sections pass
    // through the same checks. A missing section is an error, while an empty object is accepted
    // and yields no rows.
    for (const auto &[ad, hedef] : {std::pair{"dersler", &k.dersler},
                                    std::pair{"uzun", &k.uzun},
                                    std::pair{"kisa", &k.kisa}}) {
        if (!belge.contains(ad) || !belge.at(ad).is_object())
            throw VeritabaniHatasi(u"Katalog dosyasında \"" + QString::fromLatin1(ad)
                                   + u"\" nesnesi yok ya da nesne değil");
        *hedef = belge.at(ad);
        for (const auto &[anahtar, deger] : hedef->items()) {
            // Starting from is_array() keeps the flag false for a value that is no array, whatever
            // the loop below visits. An empty array passes and adds nothing.
            bool metinDizisi = deger.is_array();
            for (const Json &oge : deger)
                metinDizisi = metinDizisi && oge.is_string();
            if (!metinDizisi)
                throw VeritabaniHatasi(u"Katalog dosyasında \"" + QString::fromLatin1(ad)
                                       + u"\" altındaki \"" + json::fromStd(anahtar)
                                       + u"\" bir metin dizisi değil");
        }
    }
    return k;
}

// Samples of an earlier seed that have no plan make way for fresh ones;
// a sample with a plan stays. Students are only ever removed by the ids the
// seed recorded, never by name. A sample is not added again while a student
// of the same name and school number exists. Returns the samples added.
int ornekleriYenile(const QSqlDatabase &db)
{
    // The statement below reads this table, which a file that was never given samples may lack.
    sql::calistir(db, sema::ornekOgrencilerTablosu());
    // Must run before the loop below: a sample deleted here is no longer found by the count and is
    // inserted anew, while one kept for its plan is found and skipped.
    sql::calistir(db,
                  u"DELETE FROM ogrenciler WHERE id IN (SELECT ogrenciId FROM ornek_ogrenciler) "
                  "AND id NOT IN (SELECT ogrenciId FROM bepler)"_s);
    int eklenen = 0;
    for (const Ogrenci &ogr : ornekOgrenciler()) {
        if (sql::sayi(db,
                      u"SELECT COUNT(*) FROM ogrenciler WHERE adSoyad = ? AND okulNo = ?"_s,
                      {ogr.adSoyad, ogr.okulNo})
            > 0)
            continue;
        const qint64 id = sql::ekle(db, u"ogrenciler"_s, ogr.toMap());
        // Only students inserted here are recorded. One the user entered with the same name and
        // school number was skipped above, so it never becomes removable as a sample.
        sql::calistir(db, u"INSERT INTO ornek_ogrenciler (ogrenciId) VALUES (?)"_s, {id});
        ++eklenen;
    }
    return eklenen;
}

QString metin(const Json &j)
{
    return json::fromStd(j.get<std::string>());
}
} // namespace

// Creates the table before asking, so a file without it answers false instead of failing on the
// query. The connection must therefore be writable even for this question.
bool SeedData::yuklendiMi(const QSqlDatabase &db)
{
    sql::calistir(db, sema::bilgiTablosu());
    return sql::sayi(db, u"SELECT COUNT(*) FROM bep_bilgi WHERE anahtar = 'katalog_yuklendi'"_s)
           > 0;
}

// `anahtar` is the primary key, so a repeated load replaces the time in the one row instead of
// adding a second. calistir calls this inside its transaction.
void SeedData::yuklendiKaydet(const QSqlDatabase &db)
{
    sql::calistir(db, sema::bilgiTablosu());
    sql::calistir(
        db,
        u"INSERT OR REPLACE INTO bep_bilgi (anahtar, deger) VALUES ('katalog_yuklendi', ?)"_s,
        {Clock::now().toString(Qt::ISODateWithMs)});
}

SeedData::Durum &SeedData::durum()
{
    static Durum d;
    return d;
}

void SeedData::setKatalogYolu(const QString &yol)
{
    katalogYoluAyari() = yol;
}

QString SeedData::katalogYolu()
{
    return katalogYoluAyari().isEmpty() ? Paths::asset(u"assets/bep/data/bep_katalog.json"_s)
                                        : katalogYoluAyari();
}

// A count that is not given keeps its former value: the step at 0.16 changes text and progress but
// leaves the lesson counts standing.
void SeedData::bildir(const QString &metin,
                      double ilerleme,
                      std::optional<int> simdi,
                      std::optional<int> toplamSayi)
{
    Durum &d = durum();
    d.durum.set(metin);
    d.ilerleme.set(ilerleme);
    if (simdi)
        d.islenen.set(*simdi);
    if (toplamSayi)
        d.toplam.set(*toplamSayi);
}

// Writes the rows in slices of `dilim` and reports after each one, mapping the share written onto
// the range `bas` to `son`. With 1200 rows between 0.2 and 0.45 the slices are 500, 500 and 200,
// and the progress goes to about 0.304, 0.408 and 0.45. An empty list reports nothing. It opens no
// transaction of its own and counts on the caller's.
int SeedData::toplu(const QSqlDatabase &db,
                    const QString &tablo,
                    const QList<Satir> &satirlar,
                    const QString &metin,
                    double bas,
                    double son)
{
    if (satirlar.isEmpty())
        return 0;
    int yazilan = 0;
    for (qsizetype i = 0; i < satirlar.size(); i += dilim) {
        const qsizetype bitis = std::min<qsizetype>(i + dilim, satirlar.size());
        sql::hepsiniEkle(db, tablo, satirlar.mid(i, bitis - i));
        yazilan += int(bitis - i);
        bildir(metin,
               bas + (double(yazilan) / double(satirlar.size())) * (son - bas),
               yazilan,
               int(satirlar.size()));
    }
    return yazilan;
}

// The stages must keep their order, since each looks up ids the previous one produced. The counts
// returned cover only rows inserted by this run, not those already in the tables.
SeedData::Sonuc SeedData::calistir(const QSqlDatabase &db)
{
    logger().info(kSeedKaynak, u"Tam katalog yüklemesi başlıyor"_s, LogKategori::veritabani);
    QElapsedTimer sure;
    sure.start();
    bildir(u"Katalog dosyası okunuyor"_s, 0.02);
    // Read before the transaction begins, so a faulty asset throws with no statement run and the
    // database is not held while the file is parsed.
    const Katalog katalog = katalogOku(katalogYolu());

    Sonuc sonuc;
    {
        // Lives until the closing brace below. An exception from any stage destroys it without
        // onayla, which takes back everything written since this line.
        sql::Islem islem(db);
        // Has to be asked before the first lesson is inserted; afterwards the table would no
        // longer tell a new file from one being completed.
        const bool bosKatalog = sql::sayi(db, u"SELECT COUNT(*) as c FROM dersler"_s) == 0;
        bildir(u"Dersler hazırlanıyor"_s, 0.05, 0, 0);
        int toplamDers = 0;
        // Counts only known level codes, because the loop below skips the others and their lessons
        // would inflate the total.
        for (const auto &[kod, dizi] : katalog.dersler.items())
            if (kademe::kodBul(json::fromStd(kod)))
                toplamDers += int(dizi.size());
        bildir(u"Dersler kaydediliyor"_s, 0.05, 0, toplamDers);

        QHash<QString, qint64> dersHaritasi; // "<code>|<name>" -> id
        // Ids inserted by this run. dersHaritasi also holds lessons stored earlier, so this set is
        // what separates the two when goals are handed out.
        QSet<qint64> yeniDersler;
        int sira = 0;
        for (const auto &[anahtar, dizi] : katalog.dersler.items()) {
            const QString kod = json::fromStd(anahtar);
            if (!kademe::kodBul(kod)) {
                logger().uyari(
                    kSeedKaynak, u"Bilinmeyen kademe kodu: " + kod, LogKategori::veritabani);
                continue;
            }
            for (const Json &adJson : dizi) {
                const QString ad = metin(adJson);
                const qint64 id = sql::ekle(db,
                                            u"dersler"_s,
                                            {{u"ad"_s, ad}, {u"kademe"_s, kod}, {u"sira"_s, sira}},
                                            sql::Cakisma::yoksay);
                // Advances for lessons already stored as well, so an added lesson keeps its place
                // in the catalogue: if the first two exist, the third is still stored with `sira`
                // 2.
                ++sira;
                const QString anahtarMetni = kod + u'|' + ad;
                if (id >= 1) {
                    dersHaritasi.insert(anahtarMetni, id);
                    yeniDersler.insert(id);
                    ++sonuc.dersler;
                } else {
                    // The insert was ignored because this name and level already exist. The stored
                    // id goes into the map but not into yeniDersler, so the name counts as matched
                    // below yet gains no goals. A name listed twice in one level lands here too,
                    // with an id that is already in the set, and gets its goals once.
                    const qint64 mevcut
                        = sql::sayi(db,
                                    u"SELECT id FROM dersler WHERE kademe = ? AND ad = ? LIMIT 1"_s,
                                    {kod, ad});
                    if (mevcut > 0)
                        dersHaritasi.insert(anahtarMetni, mevcut);
                }
                // Lessons already stored do not raise this count: 100 new ones among 400 report
                // 0.05 + 0.1 * 100 / 400 = 0.075, and the next stage then goes on from 0.16.
                if (sonuc.dersler % 100 == 0)
                    bildir(u"Dersler kaydediliyor"_s,
                           0.05 + 0.1 * (toplamDers ? double(sonuc.dersler) / toplamDers : 0.0),
                           sonuc.dersler);
            }
        }

        bildir(u"Uzun dönem amaçlar hesaplanıyor"_s, 0.16);
        QList<Satir> uzunSatirlar;
        int eslesmeyen = 0;
        for (const auto &[anahtar, dizi] : katalog.uzun.items()) {
            const QString dersAdi = json::fromStd(anahtar);
            QList<qint64> dersIdleri;
            // The `uzun` section names lessons without a level, so every level is tried. A name
            // found in two levels gives two ids, and each new lesson receives its own copy of the
            // goals.
            for (Kademe k : kademe::hepsi()) {
                const auto it = dersHaritasi.constFind(kademe::kod(k) + u'|' + dersAdi);
                if (it != dersHaritasi.cend())
                    dersIdleri.append(*it);
            }
            if (dersIdleri.isEmpty()) {
                ++eslesmeyen;
                continue;
            }
            for (qint64 dersId : dersIdleri) {
                if (!yeniDersler.contains(dersId))
                    continue; // a lesson stored before keeps its own goals
                int i = 0;
                for (const Json &m : dizi)
                    uzunSatirlar.append(
                        {{u"dersId"_s, dersId}, {u"metin"_s, metin(m)}, {u"sira"_s, i++}});
            }
        }
        if (eslesmeyen > 0)
            logger().uyari(kSeedKaynak,
                           QString::number(eslesmeyen)
                               + u" ders adı için eşleşen ders bulunamadı (uzun amaç atlandı)",
                           LogKategori::veritabani);
        // Marks the border between old and new goals. The table's AUTOINCREMENT ids keep rising,
        // so after the write below the rows above this value are the ones of this run; an empty
        // table gives 0. It must be read before toplu writes.
        const qint64 sonEskiUzun
            = sql::sayi(db, u"SELECT COALESCE(MAX(id), 0) FROM uzun_donem_amaclar"_s);
        bildir(u"Uzun dönem amaçlar yazılıyor (" + QString::number(uzunSatirlar.size()) + u')',
               0.2,
               0,
               int(uzunSatirlar.size()));
        sonuc.uzunlar = toplu(db,
                              u"uzun_donem_amaclar"_s,
                              uzunSatirlar,
                              u"Uzun dönem amaçlar yazılıyor"_s,
                              0.2,
                              0.45);

        bildir(u"Uzun amaç dizini oluşturuluyor"_s, 0.46);
        // The batch insert returns no ids, so they are read back and grouped by text. One text can
        // stand under several lessons, hence a list for each.
        QHash<QString, QList<qint64>> uzunDizini;
        for (const Satir &s :
             sql::satirlar(db,
                           u"SELECT id, metin FROM uzun_donem_amaclar WHERE id > ? ORDER BY id"_s,
                           {sonEskiUzun}))
            uzunDizini[s.value(u"metin"_s).toString()].append(s.value(u"id"_s).toLongLong());

        bildir(u"Kısa dönem amaçlar hesaplanıyor"_s, 0.48);
        QList<Satir> kisaSatirlar;
        for (const auto &[anahtar, dizi] : katalog.kisa.items()) {
            const auto it = uzunDizini.constFind(json::fromStd(anahtar));
            // No new long-term goal has this text, for instance because its lesson was stored
            // before; its short-term goals are left out as well.
            if (it == uzunDizini.cend())
                continue;
            // Each copy of the long-term goal gets the full set: a text under two new lessons with
            // three short-term goals makes six rows, numbered 0 to 2 under each.
            for (qint64 uzunId : *it) {
                int k = 0;
                for (const Json &m : dizi)
                    kisaSatirlar.append(
                        {{u"uzunDonemId"_s, uzunId}, {u"metin"_s, metin(m)}, {u"sira"_s, k++}});
            }
        }
        bildir(u"Kısa dönem amaçlar yazılıyor (" + QString::number(kisaSatirlar.size()) + u')',
               0.5,
               0,
               int(kisaSatirlar.size()));
        sonuc.kisalar = toplu(db,
                              u"kisa_donem_amaclar"_s,
                              kisaSatirlar,
                              u"Kısa dönem amaçlar yazılıyor"_s,
                              0.5,
                              0.97);

        bildir(u"Örnek kayıtlar ekleniyor"_s, 0.98);
        if (bosKatalog)
            sonuc.ornekler = ornekleriYenile(db);
        // Written before onayla so that the mark and the rows become permanent together; a failure
        // at either call takes back both.
        yuklendiKaydet(db);
        islem.onayla();
    }

    logger().basarili(kSeedKaynak,
                      u"Katalog yüklendi: " + QString::number(sonuc.dersler) + u" ders, "
                          + QString::number(sonuc.uzunlar) + u" uzun amaç, "
                          + QString::number(sonuc.kisalar) + u" kısa amaç ("
                          + QString::number(sure.elapsed()) + u" ms)",
                      LogKategori::veritabani);
    // These figures come from the table and include lessons of earlier loads, so they can exceed
    // the count logged above.
    for (Kademe k : kademe::hepsi()) {
        const qint64 n = sql::sayi(
            db, u"SELECT COUNT(*) as c FROM dersler WHERE kademe = ?"_s, {kademe::kod(k)});
        logger().info(kSeedKaynak,
                      kademe::etiket(k) + u": " + QString::number(n) + u" ders",
                      LogKategori::veritabani);
    }
    // Reached only after the transaction was released; the empty text together with 1.0 is the end
    // state observers see.
    bildir(QString(), 1.0);
    return sonuc;
}

} // namespace bep
