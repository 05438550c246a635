/*
 * Declares the access to a three-level catalogue in which each list call takes the id of the level
 * above: a lesson's id leads to its long-term goals, and a long-term goal's id to its short-term
 * ones.
 */
#pragma once

#include "modules/bep/data/models/ders.h"

#include <memory>
#include <optional>

namespace bep {

class AppDatabase;

// The goal catalogue: lessons, their long-term and short-term goals.
class DersAmacRepository
{
public:
    explicit DersAmacRepository(std::shared_ptr<AppDatabase> db);

    QList<Ders> derslerGetir(Kademe kademe);
    std::optional<Ders> dersGetir(qint64 id);
    qint64 dersEkle(const Ders &ders);
    void dersSil(qint64 id);

    QList<UzunDonemAmac> uzunlarGetir(qint64 dersId);
    std::optional<UzunDonemAmac> uzunGetir(qint64 id);
    qint64 uzunEkle(const UzunDonemAmac &amac);
    void uzunSil(qint64 id);

    QList<KisaDonemAmac> kisalarGetir(qint64 uzunDonemId);
    // Empty when no row has the id.
    std::optional<KisaDonemAmac> kisaGetir(qint64 id);
    qint64 kisaEkle(const KisaDonemAmac &amac);
    void kisaSil(qint64 id);

private:
    std::shared_ptr<AppDatabase> m_db;
};

} // namespace bep
