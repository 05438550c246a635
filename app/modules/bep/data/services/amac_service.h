/*
 * Declares the asynchronous face of the goal catalogue. Calls return a QCoro task to be awaited
 * for the result, and both collaborators are held by shared pointer.
 */
#pragma once

#include "modules/bep/data/models/ders.h"

#include <QCoroTask>

#include <memory>

namespace bep {

class DersAmacRepository;
class YerelApi;

// The goal catalogue through the local facade.
class AmacService
{
public:
    AmacService(std::shared_ptr<DersAmacRepository> repo, std::shared_ptr<YerelApi> api);
    // Virtual like the calls below, so a subclass can replace them and still be destroyed through
    // a pointer to this class.
    virtual ~AmacService() = default;

    virtual QCoro::Task<QList<Ders>> dersler(Kademe kademe);
    virtual QCoro::Task<QList<UzunDonemAmac>> uzunlar(qint64 dersId);
    virtual QCoro::Task<QList<KisaDonemAmac>> kisalar(qint64 uzunDonemId);
    virtual QCoro::Task<qint64> dersEkle(Ders ders);
    virtual QCoro::Task<> dersSil(qint64 id);
    virtual QCoro::Task<qint64> uzunEkle(UzunDonemAmac amac);
    virtual QCoro::Task<> uzunSil(qint64 id);
    virtual QCoro::Task<qint64> kisaEkle(KisaDonemAmac amac);
    virtual QCoro::Task<> kisaSil(qint64 id);

private:
    std::shared_ptr<DersAmacRepository> m_repo;
    std::shared_ptr<YerelApi> m_api;
};

} // namespace bep
