/*
 * Keeps the student records in the table ogrenciler: a list with an optional search, single reads,
 * inserts, updates, deletes and a count. Connections come from the shared AppDatabase, and models
 * are converted through fromMap and toMap. Writes are logged once the statement has returned, so
 * an exception from it leaves no success line.
 */
#include "ogrenci_repository.h"

#include "core/clock.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/sql.h"

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kOgrenciRepoKaynak = u"OgrenciRepository"_s;
constexpr auto kOgrenciRepoKat = LogKategori::veritabani;
} // namespace

OgrenciRepository::OgrenciRepository(std::shared_ptr<AppDatabase> db)
    : m_db(std::move(db))
{}

QList<Ogrenci> OgrenciRepository::hepsi(const QString &arama)
{
    const QSqlDatabase db = m_db->ac();
    QList<Satir> satirlar;
    if (arama.isEmpty()) {
        satirlar = sql::satirlar(db, u"SELECT * FROM ogrenciler ORDER BY adSoyad ASC"_s);
    } else {
        // The text may stand anywhere in a column: "ali" becomes "%ali%". The same pattern is
        // bound three times, once for each ?, and a match in one column is enough.
        const QString desen = u'%' + arama + u'%';
        satirlar = sql::satirlar(
            db,
            u"SELECT * FROM ogrenciler WHERE adSoyad LIKE ? OR okulNo LIKE ? OR sinif LIKE ? "
            "ORDER BY adSoyad ASC"_s,
            {desen, desen, desen});
    }
    QList<Ogrenci> liste;
    liste.reserve(satirlar.size());
    for (const Satir &s : satirlar)
        liste.append(Ogrenci::fromMap(s));
    logger().debug(kOgrenciRepoKaynak,
                   QString::number(liste.size()) + u" öğrenci listelendi",
                   kOgrenciRepoKat);
    return liste;
}

std::optional<Ogrenci> OgrenciRepository::getir(qint64 id)
{
    const auto satirlar
        = sql::satirlar(m_db->ac(), u"SELECT * FROM ogrenciler WHERE id = ? LIMIT 1"_s, {id});
    if (satirlar.isEmpty())
        return std::nullopt;
    return Ogrenci::fromMap(satirlar.first());
}

// The new id is returned but not set on the passed record, which is const; a later guncelle needs
// a record that carries it.
qint64 OgrenciRepository::ekle(const Ogrenci &ogrenci)
{
    const qint64 id = sql::ekle(m_db->ac(), u"ogrenciler"_s, ogrenci.toMap());
    logger().basarili(kOgrenciRepoKaynak,
                      u"Öğrenci eklendi: " + ogrenci.adSoyad + u" (id=" + QString::number(id)
                          + u')',
                      kOgrenciRepoKat);
    return id;
}

void OgrenciRepository::guncelle(const Ogrenci &ogrenci)
{
    const QSqlDatabase db = m_db->ac();
    // Without an id there is no row to aim at, so the call logs a warning and returns normally.
    // The caller gets no exception in this case, unlike for an id that matches no row.
    if (!ogrenci.id) {
        logger().uyari(
            kOgrenciRepoKaynak, u"Güncellenecek öğrencinin id'si yok"_s, kOgrenciRepoKat);
        return;
    }
    // The time stamp goes on a copy; the caller's record keeps its old guncellemeTarihi.
    Ogrenci kopya = ogrenci;
    kopya.guncellemeTarihi = Clock::now();
    // The helper's count of changed rows tells a saved record from a deleted one: 0 raises the
    // error, so the success line below is not reached.
    if (sql::guncelle(db, u"ogrenciler"_s, kopya.toMap(), *ogrenci.id) == 0)
        throw VeritabaniHatasi(u"Öğrenci bulunamadı (id=" + QString::number(*ogrenci.id)
                               + u"); kayıt silinmiş olabilir, değişiklik kaydedilmedi");
    logger().basarili(kOgrenciRepoKaynak,
                      u"Öğrenci güncellendi (id=" + QString::number(*ogrenci.id) + u')',
                      kOgrenciRepoKat);
}

void OgrenciRepository::sil(qint64 id)
{
    sql::calistir(m_db->ac(), u"DELETE FROM ogrenciler WHERE id = ?"_s, {id});
    logger().uyari(
        kOgrenciRepoKaynak, u"Öğrenci silindi (id=" + QString::number(id) + u')', kOgrenciRepoKat);
}

qint64 OgrenciRepository::sayi()
{
    return sql::sayi(m_db->ac(), u"SELECT COUNT(*) as c FROM ogrenciler"_s);
}

} // namespace bep
