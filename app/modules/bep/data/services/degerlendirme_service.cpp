#include "degerlendirme_service.h"

#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/repositories/degerlendirme_repository.h"

using namespace Qt::StringLiterals;

namespace bep {

DegerlendirmeService::DegerlendirmeService(std::shared_ptr<DegerlendirmeRepository> repo,
                                           std::shared_ptr<YerelApi> api)
    : m_repo(std::move(repo))
    , m_api(std::move(api))
{}

QCoro::Task<QList<DegerlendirmeKaydi>> DegerlendirmeService::bepIcin(qint64 bepId)
{
    return m_api->simule(u"degerlendirmeBep"_s, [repo = m_repo, bepId] { return repo->bepIcin(bepId); });
}

QCoro::Task<qint64> DegerlendirmeService::ekle(DegerlendirmeKaydi kayit)
{
    return m_api->simule(u"degerlendirmeEkle"_s, [repo = m_repo, kayit] { return repo->ekle(kayit); });
}

} // namespace bep
