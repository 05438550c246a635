/*
 * Forwards the atlas screens' queries to YokatlasLocalDb and keeps no state of its own. Searches
 * add a fixed kind string and the offset from the parameters, and the onlisans ones drop the score
 * type first. The statistics getters share one helper and differ only in the block name they give
 * it. The async searches are coroutines that await the database and hand its result on unchanged.
 */
#include "yokatlas_service.h"

#include "yokatlas_local_db.h"

namespace {
// The associate-degree search never filters by score type.
YokatlasAramaParams withoutScoreType(YokatlasAramaParams params)
{
    // params is a by-value copy, so the caller's filters keep their score type and can be used
    // again for a lisans search.
    params.puanTuru.clear();
    return params;
}

std::optional<Json> block(const char *kind, int yil, const QString &yopKodu)
{
    // An empty optional from the database goes to the caller as it is. The compiler cannot check
    // kind, so a misspelt block name still builds and shows only at run time.
    return YokatlasLocalDb::getDetay(QString::fromLatin1(kind), yil, yopKodu);
}
} // namespace

YokatlasAramaSonucu YokatlasService::searchLisansPrograms(const YokatlasAramaParams &params)
{
    return YokatlasLocalDb::searchPrograms(params, QStringLiteral("lisans"), params.offset);
}

YokatlasAramaSonucu YokatlasService::searchOnlisansPrograms(const YokatlasAramaParams &params)
{
    // The filtered copy is a temporary that lives until this synchronous call has returned.
    return YokatlasLocalDb::searchPrograms(
        withoutScoreType(params), QStringLiteral("onlisans"), params.offset);
}

QCoro::Task<YokatlasAramaSonucu>
YokatlasService::searchLisansProgramsAsync(YokatlasAramaParams params)
{
    // params was taken by value, so the coroutine frame owns it and the caller's object may go
    // away while the search is suspended; offset and kind live in the frame too.
    const int offset = params.offset;
    const QString kind = QStringLiteral("lisans");
    YokatlasAramaSonucu result
        = co_await YokatlasLocalDb::searchProgramsAsync(params, kind, offset);
    co_return result;
}

QCoro::Task<YokatlasAramaSonucu>
YokatlasService::searchOnlisansProgramsAsync(YokatlasAramaParams params)
{
    const int offset = params.offset;
    const QString kind = QStringLiteral("onlisans");
    // Filtered before the await, so the worker's search never sees the score type; filters stays
    // alive in the frame until the result is in.
    const YokatlasAramaParams filters = withoutScoreType(params);
    YokatlasAramaSonucu result
        = co_await YokatlasLocalDb::searchProgramsAsync(filters, kind, offset);
    co_return result;
}

std::optional<Json> YokatlasService::getProgramDetay(int yil, const QString &yopKodu)
{
    // The block name does not follow from the method name here: the details are stored under
    // genel_bilgiler.
    return block("genel_bilgiler", yil, yopKodu);
}

std::optional<Json> YokatlasService::getCinsiyetDagilimi(int yil, const QString &yopKodu)
{
    return block("cinsiyet_dagilimi", yil, yopKodu);
}

std::optional<Json> YokatlasService::getOrtalamaNetler(int yil, const QString &yopKodu)
{
    return block("ortalama_netler", yil, yopKodu);
}

std::optional<Json> YokatlasService::getAkademisyenSayilari(int yil, const QString &yopKodu)
{
    return block("akademisyen_sayilari", yil, yopKodu);
}

std::optional<Json> YokatlasService::getDegisimProgramlari(int yil, const QString &yopKodu)
{
    return block("degisim_programlari", yil, yopKodu);
}

std::optional<Json> YokatlasService::getTercihIstatistikleri(int yil, const QString &yopKodu)
{
    return block("tercih_istatistikleri", yil, yopKodu);
}

std::optional<Json> YokatlasService::getSehirDagilimi(int yil, const QString &yopKodu)
{
    return block("sehir_dagilimi", yil, yopKodu);
}

std::optional<Json> YokatlasService::getLiseTuruDagilimi(int yil, const QString &yopKodu)
{
    return block("lise_turu_dagilimi", yil, yopKodu);
}

std::optional<Json> YokatlasService::getTercihEdilenProgramlar(int yil, const QString &yopKodu)
{
    return block("tercih_edilen_programlar", yil, yopKodu);
}

std::optional<Json> YokatlasService::getYatayGecisBilgileri(int yil, const QString &yopKodu)
{
    return block("yatay_gecis", yil, yopKodu);
}

std::optional<Json> YokatlasService::getTabanPuanIstatistikleri(int yil, const QString &yopKodu)
{
    // The key is the shortened taban_puan_istat, unlike the method name.
    return block("taban_puan_istat", yil, yopKodu);
}

std::optional<Json> YokatlasService::getKontenjanYerlesme(int yil, const QString &yopKodu)
{
    return block("kontenjan_yerlesme", yil, yopKodu);
}

std::optional<Json> YokatlasService::getOkulBirincisiYerlesen(int yil, const QString &yopKodu)
{
    return block("okul_birincisi_yerlesen", yil, yopKodu);
}

std::optional<Json> YokatlasService::getOgrenimDurumu(int yil, const QString &yopKodu)
{
    return block("ogrenim_durumu", yil, yopKodu);
}

std::optional<Json> YokatlasService::getYerlesenIlDagilimi(int yil, const QString &yopKodu)
{
    return block("yerlesen_il_dagilimi", yil, yopKodu);
}

std::optional<Json> YokatlasService::getYerlesenPuanBilgileri(int yil, const QString &yopKodu)
{
    return block("yerlesen_puan_bilgileri", yil, yopKodu);
}

std::optional<Json> YokatlasService::getTercihEdilenUniversiteler(int yil, const QString &yopKodu)
{
    // Not to be mixed up with tercih_edilen_programlar above: both calls have the same signature,
    // so a swap would compile.
    return block("tercih_edilen_universiteler", yil, yopKodu);
}

std::optional<Json> YokatlasService::getTercihKullanmaOranlari(int yil, const QString &yopKodu)
{
    return block("tercih_kullanma_oranlari", yil, yopKodu);
}
