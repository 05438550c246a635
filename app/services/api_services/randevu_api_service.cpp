/*
 * Turns appointment operations into requests against one endpoint path. Reads are GET queries
 * without an action, while creation and the later steps are POST bodies told apart by their action
 * name. The later steps share byActor, which writes the appointment id and the acting user before
 * any further keys. The methods return the task without awaiting it.
 */
#include "randevu_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = RandevuApiService::Task;

namespace {
const QString kRandevu = QStringLiteral("ortak/randevular.php");

// Reads `more` to the end before it returns and never suspends, so the braced list at the call
// site lives long enough. A reject with neden "x" gives a body of action, id, yapan_rol, yapan_id
// and neden.
Task byActor(const char *action, qint64 id, const QString &yapanRol, qint64 yapanId,
             ApiBody::Keys more = {})
{
    Json b = body(action, {{"id", id}, {"yapan_rol", yapanRol}, {"yapan_id", yapanId}});
    for (const auto &[key, value] : more)
        ApiBody::put(b, key, value);
    return ApiBase::post(url(kRandevu), b);
}
} // namespace

Task RandevuApiService::liste(qint64 id, const QString &kutu, const QString &rol,
                              const QString &durum, const QString &since)
{
    // An empty durum or since leaves its key out of the query; rol, id and kutu are added whatever
    // they hold.
    return ApiBase::get(ApiQuery(url(kRandevu))
                            .add("rol", rol)
                            .add("id", id)
                            .add("kutu", kutu)
                            .addIf(!durum.isEmpty(), "durum", durum)
                            .addIf(!since.isEmpty(), "since", since));
}

Task RandevuApiService::detayKisaKod(const QString &kisaKod)
{
    return ApiBase::get(ApiQuery(url(kRandevu)).add("kisa_kod", kisaKod));
}

Task RandevuApiService::olustur(const QString &talepEdenRol, qint64 talepEdenId,
                                const QString &hedefRol, qint64 hedefId, const QString &tarih,
                                const QString &baslangicSaati, int sureDakika, const QString &tur,
                                const std::optional<QString> &konu,
                                const std::optional<QString> &mesaj,
                                const std::optional<QString> &adres)
{
    Json b = body("olustur", {{"talep_eden_rol", talepEdenRol},
                              {"talep_eden_id", talepEdenId},
                              {"hedef_rol", hedefRol},
                              {"hedef_id", hedefId},
                              {"tarih", tarih},
                              {"baslangic_saati", baslangicSaati},
                              {"sure_dakika", sureDakika},
                              {"tur", tur}});
    // The second argument is evaluated even when the condition is false, so value_or supplies an
    // empty text there, where value() would throw on an unset optional.
    ApiBody::putIf(b, konu.has_value(), "konu", konu.value_or(QString()));
    ApiBody::putIf(b, mesaj.has_value(), "mesaj", mesaj.value_or(QString()));
    ApiBody::putIf(b, adres.has_value(), "adres", adres.value_or(QString()));
    return ApiBase::post(url(kRandevu), b);
}

Task RandevuApiService::onayla(qint64 id, const QString &yapanRol, qint64 yapanId)
{
    return byActor("onayla", id, yapanRol, yapanId);
}

Task RandevuApiService::tamamla(qint64 id, const QString &yapanRol, qint64 yapanId)
{
    return byActor("tamamla", id, yapanRol, yapanId);
}

Task RandevuApiService::reddet(qint64 id, const QString &yapanRol, qint64 yapanId,
                               const QString &neden)
{
    // neden is passed on even when it is empty, unlike the optional texts of olustur.
    return byActor("reddet", id, yapanRol, yapanId, {{"neden", neden}});
}

Task RandevuApiService::iptal(qint64 id, const QString &yapanRol, qint64 yapanId,
                              const QString &neden)
{
    return byActor("iptal", id, yapanRol, yapanId, {{"neden", neden}});
}

Task RandevuApiService::degerlendir(qint64 id, const QString &yapanRol, qint64 yapanId,
                                    double puan, const QString &yorum)
{
    return byActor("degerlendir", id, yapanRol, yapanId, {{"puan", puan}, {"yorum", yorum}});
}
