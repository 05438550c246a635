#include "bep_service.h"

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/repositories/bep_repository.h"

using namespace Qt::StringLiterals;

namespace bep {

BepService::BepService(std::shared_ptr<BepRepository> repo, std::shared_ptr<YerelApi> api)
    : m_repo(std::move(repo))
    , m_api(std::move(api))
{}

QCoro::Task<QList<Bep>> BepService::listele(std::optional<qint64> ogrenciId,
                                            std::optional<BepDurum> durum)
{
    return m_api->simule(u"bepListele"_s, [repo = m_repo, ogrenciId, durum] {
        return repo->hepsi(durum, ogrenciId);
    });
}

QCoro::Task<qint64> BepService::sayi(std::optional<BepDurum> durum)
{
    return m_api->simule(u"bepSayi"_s, [repo = m_repo, durum] { return repo->sayi(durum); });
}

QCoro::Task<std::optional<Bep>> BepService::detay(qint64 id)
{
    return m_api->simule(u"bepDetay"_s, [repo = m_repo, id] { return repo->getir(id); });
}

QCoro::Task<qint64> BepService::kaydet(Bep bep)
{
    return m_api->simule(u"bepKaydet"_s, [repo = m_repo, bep] {
        if (bep.egitimYili.trimmed().isEmpty())
            throw ApiHatasi(u"Eğitim öğretim yılı boş olamaz"_s);
        if (!bep.id)
            return repo->ekle(bep);
        repo->guncelle(bep);
        return *bep.id;
    });
}

QCoro::Task<qint64> BepService::olustur(Bep bep,
                                        QList<BepAmac> amaclar,
                                        QList<BepUyesi> uyeler,
                                        QList<BepDestekHizmeti> hizmetler)
{
    return m_api->simule(u"bepOlustur"_s, [repo = m_repo, bep, amaclar, uyeler, hizmetler] {
        if (bep.egitimYili.trimmed().isEmpty())
            throw ApiHatasi(u"Eğitim öğretim yılı boş olamaz"_s);
        return repo->tumuyleEkle(bep, amaclar, uyeler, hizmetler);
    });
}

QCoro::Task<> BepService::sil(qint64 id)
{
    return m_api->simule(u"bepSil"_s, [repo = m_repo, id] { repo->sil(id); });
}

QCoro::Task<QList<BepAmac>> BepService::amaclariGetir(qint64 bepId)
{
    return m_api->simule(u"bepAmaclar"_s,
                         [repo = m_repo, bepId] { return repo->amaclarGetir(bepId); });
}

QCoro::Task<> BepService::amaclariKaydet(qint64 bepId, QList<BepAmac> amaclar)
{
    return m_api->simule(u"bepAmaclariKaydet"_s, [repo = m_repo, bepId, amaclar] {
        logger().info(u"BepService"_s,
                      QString::number(amaclar.size()) + u" adet amaç BEP'e işleniyor (bepId="
                          + QString::number(bepId) + u')',
                      LogKategori::bep);
        repo->amaclariTopluEkle(amaclar);
    });
}

QCoro::Task<QList<BepUyesi>> BepService::uyeleriGetir(qint64 bepId)
{
    return m_api->simule(u"bepUyeler"_s,
                         [repo = m_repo, bepId] { return repo->uyelerGetir(bepId); });
}

QCoro::Task<> BepService::uyeleriKaydet(QList<BepUyesi> uyeler)
{
    return m_api->simule(u"bepUyeleriKaydet"_s,
                         [repo = m_repo, uyeler] { repo->uyeleriTopluEkle(uyeler); });
}

QCoro::Task<QList<BepDestekHizmeti>> BepService::destekHizmetleriGetir(qint64 bepId)
{
    return m_api->simule(u"bepDestekHizmetleri"_s,
                         [repo = m_repo, bepId] { return repo->destekHizmetleriGetir(bepId); });
}

QCoro::Task<> BepService::destekHizmetleriKaydet(qint64 bepId, QList<BepDestekHizmeti> hizmetler)
{
    return m_api->simule(u"bepDestekHizmetleriKaydet"_s, [repo = m_repo, bepId, hizmetler] {
        repo->destekHizmetleriToplu(bepId, hizmetler);
    });
}

} // namespace bep
