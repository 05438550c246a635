#pragma once

#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/bep_amac.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace bep {

class BepRepository;
class YerelApi;

class BepService
{
public:
    BepService(std::shared_ptr<BepRepository> repo, std::shared_ptr<YerelApi> api);
    virtual ~BepService() = default;

    virtual QCoro::Task<QList<Bep>> listele(std::optional<qint64> ogrenciId = std::nullopt,
                                            std::optional<BepDurum> durum = std::nullopt);
    virtual QCoro::Task<qint64> sayi(std::optional<BepDurum> durum = std::nullopt);
    virtual QCoro::Task<std::optional<Bep>> detay(qint64 id);
    // Refuses a blank school year; inserts without id, updates with one; the id.
    virtual QCoro::Task<qint64> kaydet(Bep bep);
    virtual QCoro::Task<> sil(qint64 id);
    // A new plan with all its rows in one transaction; refuses a blank school year.
    virtual QCoro::Task<qint64> olustur(Bep bep,
                                        QList<BepAmac> amaclar,
                                        QList<BepUyesi> uyeler,
                                        QList<BepDestekHizmeti> hizmetler);
    virtual QCoro::Task<QList<BepAmac>> amaclariGetir(qint64 bepId);
    virtual QCoro::Task<> amaclariKaydet(qint64 bepId, QList<BepAmac> amaclar);
    virtual QCoro::Task<QList<BepUyesi>> uyeleriGetir(qint64 bepId);
    virtual QCoro::Task<> uyeleriKaydet(QList<BepUyesi> uyeler);
    virtual QCoro::Task<QList<BepDestekHizmeti>> destekHizmetleriGetir(qint64 bepId);
    virtual QCoro::Task<> destekHizmetleriKaydet(qint64 bepId, QList<BepDestekHizmeti> hizmetler);

private:
    std::shared_ptr<BepRepository> m_repo;
    std::shared_ptr<YerelApi> m_api;
};

} // namespace bep
