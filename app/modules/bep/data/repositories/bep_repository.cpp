/*
 * Keeps plans in the table bepler and their goals, members and support services in three child
 * tables tied to the plan by bepId. Calls get a connection from the shared AppDatabase and run
 * their statements through the sql helpers. Rows become models through fromMap and models become
 * rows through toMap. The writers that take a list wrap their loop in one sql::Islem and reach
 * onayla() after the last row, so an exception on the way skips the confirmation.
 */
#include "bep_repository.h"

#include "core/clock.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/sql.h"

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kaynak = u"BepRepository"_s;
constexpr auto kat = LogKategori::bep;

// The list keeps the order of the rows, so the ORDER BY of each query decides what the caller sees
// first.
template<typename T>
QList<T> oku(const QList<Satir> &satirlar)
{
    QList<T> liste;
    liste.reserve(satirlar.size());
    for (const Satir &s : satirlar)
        liste.append(T::fromMap(s));
    return liste;
}

// The query must name its result column `t`, since the value is looked up under that name. An id
// without a row gives an empty text, not an error.
QString katalogMetni(const QSqlDatabase &db, const QString &komut, qint64 id)
{
    const auto satirlar = sql::satirlar(db, komut, {id});
    return satirlar.isEmpty() ? QString() : satirlar.first().value(u"t"_s).toString();
}
} // namespace

BepRepository::BepRepository(std::shared_ptr<AppDatabase> db)
    : m_db(std::move(db))
{}

// Conditions and bound values are appended in step, because the ? marks are filled by position.
// With ogrenciId 7 and a durum the text gets "WHERE ogrenciId = ? AND durum = ?" and the values
// are 7 and the status code; with neither filter the WHERE is left out.
QList<Bep> BepRepository::hepsi(std::optional<BepDurum> durum, std::optional<qint64> ogrenciId)
{
    const QSqlDatabase db = m_db->ac();
    QStringList kosullar;
    QVariantList degerler;
    if (ogrenciId) {
        kosullar << u"ogrenciId = ?"_s;
        degerler << *ogrenciId;
    }
    if (durum) {
        kosullar << u"durum = ?"_s;
        degerler << bepDurum::kod(*durum);
    }
    QString komut = u"SELECT * FROM bepler"_s;
    if (!kosullar.isEmpty())
        komut += u" WHERE " + kosullar.join(u" AND ");
    komut += u" ORDER BY olusturmaTarihi DESC"_s;
    return oku<Bep>(sql::satirlar(db, komut, degerler));
}

std::optional<Bep> BepRepository::getir(qint64 id)
{
    const auto satirlar = sql::satirlar(m_db->ac(), u"SELECT * FROM bepler WHERE id = ? LIMIT 1"_s, {id});
    if (satirlar.isEmpty())
        return std::nullopt;
    return Bep::fromMap(satirlar.first());
}

qint64 BepRepository::ekle(const Bep &bep)
{
    const qint64 id = sql::ekle(m_db->ac(), u"bepler"_s, bep.toMap());
    logger().basarili(kaynak, u"BEP oluşturuldu (id=" + QString::number(id) + u')', kat);
    return id;
}

// The change time is set on a copy, so the caller's object keeps its old guncellemeTarihi until
// the plan is read again.
void BepRepository::guncelle(const Bep &bep)
{
    const QSqlDatabase db = m_db->ac();
    if (!bep.id)
        return;
    Bep kopya = bep;
    kopya.guncellemeTarihi = Clock::now();
    // A count of 0 means that no row has this id. Throwing here keeps a lost change from being
    // logged as saved.
    if (sql::guncelle(db, u"bepler"_s, kopya.toMap(), *bep.id) == 0)
        throw VeritabaniHatasi(u"BEP bulunamadı (id=" + QString::number(*bep.id)
                               + u"); kayıt silinmiş olabilir, değişiklik kaydedilmedi");
    logger().basarili(kaynak, u"BEP güncellendi (id=" + QString::number(*bep.id) + u')', kat);
}

void BepRepository::sil(qint64 id)
{
    sql::calistir(m_db->ac(), u"DELETE FROM bepler WHERE id = ?"_s, {id});
    logger().uyari(kaynak, u"BEP silindi (id=" + QString::number(id) + u')', kat);
}

qint64 BepRepository::sayi(std::optional<BepDurum> durum)
{
    const QSqlDatabase db = m_db->ac();
    if (!durum)
        return sql::sayi(db, u"SELECT COUNT(*) as c FROM bepler"_s);
    return sql::sayi(db, u"SELECT COUNT(*) as c FROM bepler WHERE durum = ?"_s, {bepDurum::kod(*durum)});
}

QList<BepAmac> BepRepository::amaclarGetir(qint64 bepId)
{
    return oku<BepAmac>(
        sql::satirlar(m_db->ac(), u"SELECT * FROM bep_amaclari WHERE bepId = ? ORDER BY id ASC"_s, {bepId}));
}

void BepRepository::amaclariTopluEkle(const QList<BepAmac> &amaclar)
{
    const QSqlDatabase db = m_db->ac();
    {
        // The block ends the transaction object before the success line below is logged.
        sql::Islem islem(db);
        // Taken by value: the texts filled in below go into the copy, and the caller's list stays
        // as it was.
        for (BepAmac amac : amaclar) {
            // A text the caller leaves empty: the row's stored one, else the catalogue's.
            std::optional<Satir> kayitli;
            // The stored texts must be read before the row is written, or an empty text from the
            // caller would replace them. An id that has no row leaves kayitli empty, and the
            // catalogue is asked instead.
            if (amac.id) {
                const QList<Satir> satir = sql::satirlar(
                    db,
                    u"SELECT dersAd, uzunDonemMetin, kisaDonemMetin FROM bep_amaclari WHERE id = ?"_s,
                    {*amac.id});
                if (!satir.isEmpty())
                    kayitli = satir.first();
            }
            // Each step runs only while the text is still empty, so the order is caller, stored
            // row, catalogue. A goal with id 4 and an empty dersAd whose row holds "Matematik"
            // keeps "Matematik", even if the lesson was since renamed in dersler; a new goal takes
            // the current name.
            const auto tamamla = [&](QString &metin,
                                     const QString &kolon,
                                     const QString &katalogSql,
                                     qint64 katalogId) {
                if (metin.isEmpty() && kayitli)
                    metin = kayitli->value(kolon).toString();
                if (metin.isEmpty())
                    metin = katalogMetni(db, katalogSql, katalogId);
            };
            tamamla(amac.dersAd,
                    u"dersAd"_s,
                    u"SELECT ad AS t FROM dersler WHERE id = ?"_s,
                    amac.dersId);
            tamamla(amac.uzunDonemMetin,
                    u"uzunDonemMetin"_s,
                    u"SELECT metin AS t FROM uzun_donem_amaclar WHERE id = ?"_s,
                    amac.uzunDonemAmacId);
            tamamla(amac.kisaDonemMetin,
                    u"kisaDonemMetin"_s,
                    u"SELECT metin AS t FROM kisa_donem_amaclar WHERE id = ?"_s,
                    amac.kisaDonemAmacId);
            // Evaluations refer to these rows through bepAmacId, so a goal that already has an id
            // is written under that same id.
            if (amac.id)
                sql::ekleVeyaGuncelle(db, u"bep_amaclari"_s, amac.toMap());
            else
                sql::ekle(db, u"bep_amaclari"_s, amac.toMap());
        }
        islem.onayla();
    }
    logger().basarili(kaynak, u"Toplu amaç ekleme tamamlandı (" + QString::number(amaclar.size()) + u" kayıt)",
                      kat);
}

QList<BepUyesi> BepRepository::uyelerGetir(qint64 bepId)
{
    return oku<BepUyesi>(
        sql::satirlar(m_db->ac(), u"SELECT * FROM bep_uyeleri WHERE bepId = ? ORDER BY sira ASC"_s, {bepId}));
}

// Adds to the members already stored and removes none, unlike destekHizmetleriToplu.
void BepRepository::uyeleriTopluEkle(const QList<BepUyesi> &uyeler)
{
    const QSqlDatabase db = m_db->ac();
    sql::Islem islem(db);
    for (const BepUyesi &uye : uyeler)
        sql::ekle(db, u"bep_uyeleri"_s, uye.toMap());
    islem.onayla();
}

// Services with the same sira fall back to their id, which keeps the order stable between reads.
QList<BepDestekHizmeti> BepRepository::destekHizmetleriGetir(qint64 bepId)
{
    return oku<BepDestekHizmeti>(sql::satirlar(
        m_db->ac(), u"SELECT * FROM bep_destek_hizmetleri WHERE bepId = ? ORDER BY sira ASC, id ASC"_s, {bepId}));
}

// bepId steers the delete alone. The inserted rows take their values from their own toMap(), so
// the caller must have set the same plan on them. An empty list just clears the plan's services.
void BepRepository::destekHizmetleriToplu(qint64 bepId, const QList<BepDestekHizmeti> &hizmetler)
{
    const QSqlDatabase db = m_db->ac();
    sql::Islem islem(db);
    sql::calistir(db, u"DELETE FROM bep_destek_hizmetleri WHERE bepId = ?"_s, {bepId});
    for (const BepDestekHizmeti &h : hizmetler)
        sql::ekle(db, u"bep_destek_hizmetleri"_s, h.toMap());
    islem.onayla();
}

} // namespace bep
