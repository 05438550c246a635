#pragma once

#include "modules/bep/data/models/degerlendirme_kaydi.h"

#include <QCoroTask>

#include <memory>

namespace bep {

class DegerlendirmeRepository;
class YerelApi;

class DegerlendirmeService
{
public:
    DegerlendirmeService(std::shared_ptr<DegerlendirmeRepository> repo, std::shared_ptr<YerelApi> api);

    // Newest first.
    QCoro::Task<QList<DegerlendirmeKaydi>> bepIcin(qint64 bepId);
    QCoro::Task<qint64> ekle(DegerlendirmeKaydi kayit);

private:
    std::shared_ptr<DegerlendirmeRepository> m_repo;
    std::shared_ptr<YerelApi> m_api;
};

} // namespace bep
