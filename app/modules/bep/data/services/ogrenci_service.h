#pragma once

#include "modules/bep/data/models/ogrenci.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace bep {

class OgrenciRepository;
class YerelApi;

class OgrenciService
{
public:
    OgrenciService(std::shared_ptr<OgrenciRepository> repo, std::shared_ptr<YerelApi> api);
    virtual ~OgrenciService() = default;

    virtual QCoro::Task<QList<Ogrenci>> listele(QString arama = {});
    virtual QCoro::Task<std::optional<Ogrenci>> detay(qint64 id);
    // Refuses a blank name; inserts without id, updates with one; the id.
    virtual QCoro::Task<qint64> kaydet(Ogrenci ogrenci);
    virtual QCoro::Task<> sil(qint64 id);
    virtual QCoro::Task<qint64> sayi();

private:
    std::shared_ptr<OgrenciRepository> m_repo;
    std::shared_ptr<YerelApi> m_api;
};

} // namespace bep
