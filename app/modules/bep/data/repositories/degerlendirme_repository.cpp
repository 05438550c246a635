/*
 * Stores evaluations and lists those of one plan. An evaluation is tied to a goal row, not to the
 * plan itself, so reading by plan goes through bep_amaclari.
 */
#include "degerlendirme_repository.h"

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/sql.h"

using namespace Qt::StringLiterals;

namespace bep {

DegerlendirmeRepository::DegerlendirmeRepository(std::shared_ptr<AppDatabase> db)
    : m_db(std::move(db))
{}

QList<DegerlendirmeKaydi> DegerlendirmeRepository::bepIcin(qint64 bepId)
{
    QList<DegerlendirmeKaydi> liste;
    // The inner join matches bepAmacId to the goal's id and filters on the goal's bepId; an
    // evaluation without a matching goal row does not appear. Selecting d.* keeps the goal's
    // columns out of fromMap.
    for (const Satir &s : sql::satirlar(m_db->ac(),
                                        u"SELECT d.* FROM degerlendirme_kayitlari d "
                                        "JOIN bep_amaclari a ON a.id = d.bepAmacId "
                                        "WHERE a.bepId = ? ORDER BY d.tarih DESC"_s,
                                        {bepId}))
        liste.append(DegerlendirmeKaydi::fromMap(s));
    return liste;
}

qint64 DegerlendirmeRepository::ekle(const DegerlendirmeKaydi &kayit)
{
    const qint64 id = sql::ekle(m_db->ac(), u"degerlendirme_kayitlari"_s, kayit.toMap());
    logger().basarili(u"DegerlendirmeRepository"_s, u"Değerlendirme kaydedildi (id=" + QString::number(id) + u')',
                      LogKategori::bep);
    return id;
}

} // namespace bep
