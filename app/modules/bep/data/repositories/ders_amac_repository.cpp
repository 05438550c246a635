/*
 * Reads and writes the three levels of the goal catalogue: dersler, uzun_donem_amaclar below them
 * by dersId, and kisa_donem_amaclar below those by uzunDonemId. The levels share the same pattern:
 * list by parent, fetch by id, insert and delete. Lists and single rows go through the two
 * templates, which need a static fromMap on the model. Inserts return the new id, which is the
 * parent key for the next level down.
 */
#include "ders_amac_repository.h"

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/sql.h"

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kDersAmacKaynak = u"DersAmacRepository"_s;

// `degerler` must hold one value for each ? in `komut`, in the same order. No matching row gives
// an empty list.
template<typename T>
QList<T> liste(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler)
{
    QList<T> sonuc;
    for (const Satir &s : sql::satirlar(db, komut, degerler))
        sonuc.append(T::fromMap(s));
    return sonuc;
}

// A table name cannot be bound as a parameter, so it is joined into the text; pass fixed names, as
// the callers here do. The id is bound, and a missing row becomes nullopt.
template<typename T>
std::optional<T> tek(const QSqlDatabase &db, const QString &tablo, qint64 id)
{
    const auto satirlar
        = sql::satirlar(db, u"SELECT * FROM " + tablo + u" WHERE id = ? LIMIT 1", {id});
    if (satirlar.isEmpty())
        return std::nullopt;
    return T::fromMap(satirlar.first());
}

// Starts with a blank so that it can be put straight after a message: id 12 gives " (id=12)".
QString idMetni(qint64 id)
{
    return u" (id=" + QString::number(id) + u')';
}
} // namespace

DersAmacRepository::DersAmacRepository(std::shared_ptr<AppDatabase> db)
    : m_db(std::move(db))
{}

// The level is compared by its code from kademe::kod, so that code must match what is stored in
// the column. Lessons with equal sira are sorted by name, whereas the goal lists below use the id.
QList<Ders> DersAmacRepository::derslerGetir(Kademe k)
{
    return liste<Ders>(m_db->ac(),
                       u"SELECT * FROM dersler WHERE kademe = ? ORDER BY sira ASC, ad ASC"_s,
                       {kademe::kod(k)});
}

std::optional<Ders> DersAmacRepository::dersGetir(qint64 id)
{
    return tek<Ders>(m_db->ac(), u"dersler"_s, id);
}

qint64 DersAmacRepository::dersEkle(const Ders &ders)
{
    const qint64 id = sql::ekle(m_db->ac(), u"dersler"_s, ders.toMap());
    logger().basarili(
        kDersAmacKaynak, u"Ders eklendi: " + ders.ad + idMetni(id), LogKategori::veritabani);
    return id;
}

// Sends a delete for the lesson row alone; no statement for its goals is issued here.
void DersAmacRepository::dersSil(qint64 id)
{
    sql::calistir(m_db->ac(), u"DELETE FROM dersler WHERE id = ?"_s, {id});
    logger().uyari(kDersAmacKaynak, u"Ders silindi" + idMetni(id), LogKategori::veritabani);
}

QList<UzunDonemAmac> DersAmacRepository::uzunlarGetir(qint64 dersId)
{
    return liste<UzunDonemAmac>(
        m_db->ac(),
        u"SELECT * FROM uzun_donem_amaclar WHERE dersId = ? ORDER BY sira ASC, id ASC"_s,
        {dersId});
}

std::optional<UzunDonemAmac> DersAmacRepository::uzunGetir(qint64 id)
{
    return tek<UzunDonemAmac>(m_db->ac(), u"uzun_donem_amaclar"_s, id);
}

qint64 DersAmacRepository::uzunEkle(const UzunDonemAmac &amac)
{
    const qint64 id = sql::ekle(m_db->ac(), u"uzun_donem_amaclar"_s, amac.toMap());
    logger().basarili(kDersAmacKaynak, u"Uzun dönem amaç eklendi" + idMetni(id), LogKategori::amac);
    return id;
}

void DersAmacRepository::uzunSil(qint64 id)
{
    sql::calistir(m_db->ac(), u"DELETE FROM uzun_donem_amaclar WHERE id = ?"_s, {id});
    logger().uyari(kDersAmacKaynak, u"Uzun dönem amaç silindi" + idMetni(id), LogKategori::amac);
}

// The parent here is the long-term goal, not the lesson. To collect the short-term goals of a
// lesson, call uzunlarGetir first and then this for each id it returns.
QList<KisaDonemAmac> DersAmacRepository::kisalarGetir(qint64 uzunDonemId)
{
    return liste<KisaDonemAmac>(
        m_db->ac(),
        u"SELECT * FROM kisa_donem_amaclar WHERE uzunDonemId = ? ORDER BY sira ASC, id ASC"_s,
        {uzunDonemId});
}

std::optional<KisaDonemAmac> DersAmacRepository::kisaGetir(qint64 id)
{
    return tek<KisaDonemAmac>(m_db->ac(), u"kisa_donem_amaclar"_s, id);
}

qint64 DersAmacRepository::kisaEkle(const KisaDonemAmac &amac)
{
    const qint64 id = sql::ekle(m_db->ac(), u"kisa_donem_amaclar"_s, amac.toMap());
    logger().basarili(kDersAmacKaynak, u"Kısa dönem amaç eklendi" + idMetni(id), LogKategori::amac);
    return id;
}

void DersAmacRepository::kisaSil(qint64 id)
{
    sql::calistir(m_db->ac(), u"DELETE FROM kisa_donem_amaclar WHERE id = ?"_s, {id});
    logger().uyari(kDersAmacKaynak, u"Kısa dönem amaç silindi" + idMetni(id), LogKategori::amac);
}

} // namespace bep
