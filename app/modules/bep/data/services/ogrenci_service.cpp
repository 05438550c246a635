#include "ogrenci_service.h"

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"

using namespace Qt::StringLiterals;

namespace bep {

OgrenciService::OgrenciService(std::shared_ptr<OgrenciRepository> repo, std::shared_ptr<YerelApi> api)
    : m_repo(std::move(repo))
    , m_api(std::move(api))
{}

QCoro::Task<QList<Ogrenci>> OgrenciService::listele(QString arama)
{
    return m_api->simule(u"ogrenciListele"_s, [repo = m_repo, arama] {
        logger().info(u"OgrenciService"_s, u"Öğrenciler listeleniyor (arama=\"" + arama + u"\")",
                      LogKategori::servis);
        return repo->hepsi(arama);
    });
}

QCoro::Task<std::optional<Ogrenci>> OgrenciService::detay(qint64 id)
{
    return m_api->simule(u"ogrenciDetay"_s, [repo = m_repo, id] { return repo->getir(id); });
}

QCoro::Task<qint64> OgrenciService::kaydet(Ogrenci ogrenci)
{
    return m_api->simule(u"ogrenciKaydet"_s, [repo = m_repo, ogrenci] {
        if (ogrenci.adSoyad.trimmed().isEmpty())
            throw ApiHatasi(u"Öğrenci adı boş olamaz"_s);
        if (!ogrenci.id)
            return repo->ekle(ogrenci);
        repo->guncelle(ogrenci);
        return *ogrenci.id;
    });
}

QCoro::Task<> OgrenciService::sil(qint64 id)
{
    return m_api->simule(u"ogrenciSil"_s, [repo = m_repo, id] { repo->sil(id); });
}

QCoro::Task<qint64> OgrenciService::sayi()
{
    return m_api->simule(u"ogrenciSayi"_s, [repo = m_repo] { return repo->sayi(); });
}

} // namespace bep
