#pragma once

#include "modules/bep/data/models/degerlendirme_kaydi.h"

#include <memory>

namespace bep {

class AppDatabase;

class DegerlendirmeRepository
{
public:
    explicit DegerlendirmeRepository(std::shared_ptr<AppDatabase> db);

    // Evaluations of every goal row of the plan, newest first.
    QList<DegerlendirmeKaydi> bepIcin(qint64 bepId);
    qint64 ekle(const DegerlendirmeKaydi &kayit);

private:
    std::shared_ptr<AppDatabase> m_db;
};

} // namespace bep
