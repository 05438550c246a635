/*
 * Wraps each catalogue call in a task: the repository call is packed into a lambda and handed to
 * YerelApi::simule together with the operation's name. The service adds no rules or caching of its
 * own.
 */
#include "amac_service.h"

#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"

using namespace Qt::StringLiterals;

namespace bep {

AmacService::AmacService(std::shared_ptr<DersAmacRepository> repo, std::shared_ptr<YerelApi> api)
    : m_repo(std::move(repo))
    , m_api(std::move(api))
{}

// The lambda copies the shared pointer instead of capturing `this`, so the repository stays alive
// for as long as the lambda does, even if the service is gone by then.
QCoro::Task<QList<Ders>> AmacService::dersler(Kademe kademe)
{
    return m_api->simule(u"derslerGetir"_s, [repo = m_repo, kademe] { return repo->derslerGetir(kademe); });
}

QCoro::Task<QList<UzunDonemAmac>> AmacService::uzunlar(qint64 dersId)
{
    return m_api->simule(u"uzunlarGetir"_s, [repo = m_repo, dersId] { return repo->uzunlarGetir(dersId); });
}

QCoro::Task<QList<KisaDonemAmac>> AmacService::kisalar(qint64 uzunDonemId)
{
    return m_api->simule(u"kisalarGetir"_s, [repo = m_repo, uzunDonemId] { return repo->kisalarGetir(uzunDonemId); });
}

// The lambda holds its own copy of the lesson, so the caller's object need not outlive the call.
QCoro::Task<qint64> AmacService::dersEkle(Ders ders)
{
    return m_api->simule(u"dersEkle"_s, [repo = m_repo, ders] { return repo->dersEkle(ders); });
}

// The lambda returns nothing, which makes the result a plain Task<> that signals completion alone.
QCoro::Task<> AmacService::dersSil(qint64 id)
{
    return m_api->simule(u"dersSil"_s, [repo = m_repo, id] { repo->dersSil(id); });
}

QCoro::Task<qint64> AmacService::uzunEkle(UzunDonemAmac amac)
{
    return m_api->simule(u"uzunEkle"_s, [repo = m_repo, amac] { return repo->uzunEkle(amac); });
}

QCoro::Task<> AmacService::uzunSil(qint64 id)
{
    return m_api->simule(u"uzunSil"_s, [repo = m_repo, id] { repo->uzunSil(id); });
}

QCoro::Task<qint64> AmacService::kisaEkle(KisaDonemAmac amac)
{
    return m_api->simule(u"kisaEkle"_s, [repo = m_repo, amac] { return repo->kisaEkle(amac); });
}

QCoro::Task<> AmacService::kisaSil(qint64 id)
{
    return m_api->simule(u"kisaSil"_s, [repo = m_repo, id] { repo->kisaSil(id); });
}

} // namespace bep
