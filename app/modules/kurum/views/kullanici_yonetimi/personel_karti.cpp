/*
 * Turns one JSON row into the ready-to-paint values of a staff card, with the role's configuration
 * supplying the subtitle and the chips.
 */
#include "personel_karti.h"

#include "text_utils.h"

#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"

PersonelKarti PersonelKarti::from(const Json &row, const PersonelRolKonfig &konfig)
{
    using KullaniciMetin::tCase;
    PersonelKarti k;
    k.id = ModelJson::integer(row, "id");
    const QString ad = tCase(json::member(row, "ad_soyad"));
    k.ad = ad.isEmpty() ? QStringLiteral("-") : ad;
    k.bas = ad.isEmpty() ? QStringLiteral("?") : ad.left(1);
    // The role's two functions are optional; without them the subtitle and the chip list stay
    // empty.
    k.altBaslik = konfig.altBaslik ? tCase(konfig.altBaslik(row)) : QString();
    k.telefon = ModelJson::text(row, "telefon");
    const Json &etiket = json::member(row, "etiket");
    // A row without a tag is treated as having the code "yeni".
    const QString kod = etiket.is_null() ? QStringLiteral("yeni") : json::toString(etiket);
    if (const auto bilgi = KurumKullaniciController::yerlesikEtiket(kod)) {
        k.etiketAdi = bilgi->ad;
        k.etiketRenk = bilgi->renk;
    } else {
        // A custom code shows as it is, in grey.
        k.etiketAdi = kod;
        k.etiketRenk = QColor(0xFF9E9E9E);
    }
    k.etiketIcon = OgrenciKarti::etiketIconu(kod);
    const Json &online = json::member(row, "is_online");
    // The type is tested before the value is read, so a number 1 or a text "true" counts as
    // offline.
    k.online = online.is_boolean() && online.get<bool>();
    k.fotoUrl = ModelJson::text(row, "foto_url").trimmed();
    if (k.fotoUrl == QLatin1String("null"))
        k.fotoUrl.clear();
    if (konfig.cipler)
        k.cipler = konfig.cipler(row);
    return k;
}
