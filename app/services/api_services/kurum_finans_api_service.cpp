#include "kurum_finans_api_service.h"

#include "kurum_api_request.h"

using Task = KurumFinansApiService::Task;
using Req = KurumApiRequest;

namespace {

constexpr char kFinans[] = "kurum/kurum_finans/kurum_finans.php";
constexpr char kHarcama[] = "kurum/kurum_finans/kurum_harcama.php";
constexpr char kOdeme[] = "kurum/kurum_finans/kurum_odeme.php";

ApiQuery modul(qint64 kurumId, const char *name)
{
    return Req::query(kFinans, kurumId, "modul", name);
}

// Spending writes repeat the body's action in the URL.
Task spend(const Json &body)
{
    return ApiBase::post(
        ApiQuery(Req::url(kHarcama)).add(QStringLiteral("action"), json::stringAt(body, "action")),
        body);
}

} // namespace

// kurum_finans.php

Task KurumFinansApiService::finansalOzet(qint64 kurumId, int yil)
{
    return ApiBase::get(modul(kurumId, "ozet").add("yil", yil));
}

Task KurumFinansApiService::gelirlerGetir(qint64 kurumId, int ay, int yil, const Filter &kategori)
{
    return ApiBase::get(
        modul(kurumId, "gelir").addOptional("kategori", kategori).add("ay", ay).add("yil", yil));
}

Task KurumFinansApiService::giderlerGetir(qint64 kurumId, int ay, int yil, const Filter &kategori)
{
    return ApiBase::get(
        modul(kurumId, "gider").addOptional("kategori", kategori).add("ay", ay).add("yil", yil));
}

Task KurumFinansApiService::bordrolariGetir(qint64 kurumId)
{
    return ApiBase::get(modul(kurumId, "maas"));
}

Task KurumFinansApiService::maasTanimlariGetir(qint64 kurumId)
{
    return ApiBase::get(modul(kurumId, "maas").add("action", "tanimlar"));
}

Task KurumFinansApiService::odemelerGetir(qint64 kurumId)
{
    return ApiBase::get(modul(kurumId, "odeme"));
}

Task KurumFinansApiService::sozlesmeIstatistik(qint64 kurumId)
{
    return Req::read(kFinans, kurumId, "sozlesme_istatistik");
}

Task KurumFinansApiService::sozlesmeler(qint64 kurumId, const Filter &durum, const Filter &tip)
{
    return ApiBase::get(Req::action(kFinans, kurumId, "listele")
                            .addOptional("tip", tip)
                            .addOptional("durum", durum)
                            .add("tablo", "sozlesme"));
}

Task KurumFinansApiService::gelirEkle(const Json &map)
{
    return Req::write(kFinans, map, {{"action", "gelir_ekle"}});
}
Task KurumFinansApiService::giderEkle(const Json &map)
{
    return Req::write(kFinans, map, {{"action", "gider_ekle"}});
}

Task KurumFinansApiService::finansSil(const QString &tablo, qint64 id, qint64 kurumId)
{
    return Req::post(kFinans,
                     {{"action", "sil"}, {"tablo", tablo}, {"id", id}, {"kurum_id", kurumId}});
}

Task KurumFinansApiService::odemeKaydet(const Json &map)
{
    return Req::write(kFinans, map, {{"action", "odeme_kaydet"}});
}

Task KurumFinansApiService::odemePlaniOlustur(const Json &map)
{
    return Req::write(kFinans, map, {{"action", "odeme_plani_olustur"}});
}

Task KurumFinansApiService::sozlesmeEkle(const Json &map)
{
    return Req::write(kFinans, map, {{"action", "sozlesme_ekle"}});
}

// kurum_harcama.php

Task KurumFinansApiService::harcamaIstatistik(qint64 kurumId, int ay, int yil)
{
    return ApiBase::get(Req::action(kHarcama, kurumId, "istatistik").add("yil", yil).add("ay", ay));
}

Task KurumFinansApiService::harcamaListele(qint64 kurumId,
                                           int ay,
                                           int yil,
                                           const QString &siralama,
                                           const QString &arama,
                                           const Filter &kategori,
                                           const Filter &durum)
{
    return ApiBase::get(Req::action(kHarcama, kurumId, "listele")
                            .addOptional("kategori", kategori)
                            .addOptional("durum", durum)
                            .add("ay", ay)
                            .add("yil", yil)
                            .addNonEmpty("arama", arama)
                            .add("siralama", siralama));
}

Task KurumFinansApiService::harcamaEkle(const Json &map)
{
    return spend(ApiBody::withKeys(map, {{"action", "ekle"}}));
}

Task KurumFinansApiService::harcamaOnayla(const Json &map)
{
    return spend(ApiBody::withKeys(map, {{"action", "onayla"}}));
}

Task KurumFinansApiService::harcamaSil(qint64 kurumId, qint64 id)
{
    return spend(ApiBody::of({{"action", "sil"}, {"kurum_id", kurumId}, {"id", id}}));
}

Task KurumFinansApiService::harcamaButceAyarla(int ay, qint64 kurumId, int yil, double limitTutar)
{
    return spend(ApiBody::of({{"action", "butce_ayarla"},
                              {"kurum_id", kurumId},
                              {"yil", yil},
                              {"ay", ay},
                              {"kategori", "genel"},
                              {"limit_tutar", limitTutar}}));
}

// kurum_odeme.php

Task KurumFinansApiService::odemeIstatistik(qint64 kurumId)
{
    return Req::read(kOdeme, kurumId, "istatistik");
}
Task KurumFinansApiService::gecikenOdemeler(qint64 kurumId)
{
    return Req::read(kOdeme, kurumId, "geciken");
}

Task KurumFinansApiService::odemeListele(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(Req::action(kOdeme, kurumId, "listele").addOptional("durum", durum));
}

Task KurumFinansApiService::odemeAl(const Json &map)
{
    return Req::write(kOdeme, map, {{"action", "al"}});
}
