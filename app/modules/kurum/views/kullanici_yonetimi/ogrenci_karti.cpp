/*
 * Turns one student row of JSON into the finished texts, colours, icons and chips of a card, so
 * that layout and painting need no JSON. OgrenciKarti::from reads the row once, puts a default in
 * place of missing values and appends a chip only for information that is there. The order of the
 * appends is the order of the chips on the card.
 */
#include "ogrenci_karti.h"

#include "text_utils.h"

#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"

namespace {
// Text of a value, "" for null and for the text "null".
QString usable(const Json &row, std::string_view key)
{
    // The text "null" is tested after trimming, so " null " counts as missing too.
    const Json &v = json::member(row, key);
    if (v.is_null())
        return {};
    const QString text = json::toString(v).trimmed();
    return text == QLatin1String("null") ? QString() : text;
}

// One known value of "anne_baba_durumu" with the look of its chip.
struct AileDurumu
{
    const char *kod;
    const char *text;
    IconGlyph icon;
    QRgb color;
};
} // namespace

// Codes are compared exactly, so a different case or a stray space gives the plain label.
IconGlyph OgrenciKarti::etiketIconu(const QString &kod)
{
    if (kod == QLatin1String("iyi"))
        return Fa::faceSmile;
    if (kod == QLatin1String("takipte"))
        return Fa::eye;
    if (kod == QLatin1String("riskli"))
        return MaterialIcon::warning;
    if (kod == QLatin1String("yeni"))
        return MaterialIcon::autoAwesome;
    if (kod == QLatin1String("ozel"))
        return Fa::star;
    return Fa::tag;
}

// The time is passed in rather than read here, so that all cards made with one `now` measure their
// last login against the same moment.
OgrenciKarti OgrenciKarti::from(const Json &row, const QDateTime &now)
{
    using KullaniciMetin::tCase;
    OgrenciKarti k;
    k.id = ModelJson::integer(row, "id");
    const Json &ad = json::member(row, "ad_soyad");
    // Only a null name becomes "İsimsiz"; a name that is present but empty stays empty and gets
    // "?" as its initial.
    k.ad = ad.is_null() ? tCase(QStringLiteral("İsimsiz")) : tCase(ad);
    k.bas = k.ad.isEmpty() ? QStringLiteral("?") : k.ad.left(1);

    const QString okul = tCase(json::member(row, "okul_adi"));
    const QString sinif = ModelJson::text(row, "sinif").trimmed();
    const QString sube = tCase(json::member(row, "sinif_subesi_adi"));
    // Joining a list puts the bullet only between two parts: a class without a branch gives "10",
    // a branch alone gives "A Şubesi".
    QStringList sinifParcalari;
    if (!sinif.isEmpty())
        sinifParcalari.append(sinif);
    if (!sube.isEmpty())
        sinifParcalari.append(sube + QStringLiteral(" Şubesi"));
    k.sinifSatiri = sinifParcalari.join(QStringLiteral(" • "));

    k.grupAdi = ModelJson::text(row, "grup_adi");
    const Json &grupRenk = json::member(row, "grup_renk");
    k.grupRenk = KurumKullaniciController::renk(grupRenk.is_null() ? QStringLiteral("mavi")
                                                                   : json::toString(grupRenk));
    const Json &etiket = json::member(row, "etiket");
    const QString kod = etiket.is_null() ? QStringLiteral("yeni") : json::toString(etiket);
    // A code outside the built-in tags is shown as it came, in grey. A missing tag was already
    // turned into "yeni" above and takes the built-in path.
    if (const auto bilgi = KurumKullaniciController::yerlesikEtiket(kod)) {
        k.etiketAdi = bilgi->ad;
        k.etiketRenk = bilgi->renk;
    } else {
        k.etiketAdi = kod;
        k.etiketRenk = QColor(0xFF9E9E9E);
    }
    k.etiketIcon = etiketIconu(kod);

    const Json &online = json::member(row, "is_online");
    // Only a JSON true counts as online; a number 1 or the text "true" leaves the student offline.
    k.online = online.is_boolean() && online.get<bool>();
    k.sonGorulme = k.online ? QStringLiteral("Çevrimiçi")
                            : KullaniciMetin::sonGorulmeKisa(json::member(row, "son_giris"), now);
    k.fotoUrl = ModelJson::text(row, "foto_url").trimmed();

    // The parent: the first of "veliler", else veli_adi / veli_telefon.
    QString veliAdi;
    QString veliTelefon;
    qsizetype veliSayisi = 0;
    if (const Json &veliler = json::member(row, "veliler");
        veliler.is_array() && !veliler.empty()) {
        // The count is that of the whole array, even if its first entry is no object and the name
        // has to come from veli_adi.
        veliSayisi = qsizetype(veliler.size());
        if (veliler.front().is_object()) {
            veliAdi = tCase(json::member(veliler.front(), "ad_soyad"));
            veliTelefon = usable(veliler.front(), "telefon");
        }
    }
    // Name and phone fall back separately, so a parent entry without a phone can still take the
    // row's veli_telefon.
    if (veliAdi.isEmpty())
        veliAdi = usable(row, "veli_adi");
    if (veliTelefon.isEmpty())
        veliTelefon = usable(row, "veli_telefon");
    // A parent known only from veli_adi counts as one, which lets the phone be added to the chip
    // below.
    if (veliSayisi == 0 && !veliAdi.isEmpty())
        veliSayisi = 1;

    using KullaniciMetin::formatTelefon;
    if (!okul.isEmpty())
        k.cipler.append({MaterialIcon::school, okul, QColor(0xFF8A8678)});
    if (!veliAdi.isEmpty()) {
        QString text = veliAdi;
        // One parent is shown with the phone, several with the number of the others: for three
        // entries the text is the first name and " +2". The phone is left out then.
        if (veliSayisi == 1 && !veliTelefon.isEmpty())
            text += QStringLiteral(" · ") + formatTelefon(veliTelefon);
        else if (veliSayisi >= 2)
            text += QStringLiteral(" +") + QString::number(veliSayisi - 1);
        k.cipler.append({MaterialIcon::familyRestroom, text, QColor(0xFF5E35B1)});
    }
    if (const QString tel = ModelJson::text(row, "telefon").trimmed(); !tel.isEmpty())
        k.cipler.append({MaterialIcon::phone, formatTelefon(tel), QColor(0xFF43A047)});
    if (const QString mail = ModelJson::text(row, "email").trimmed(); !mail.isEmpty())
        k.cipler.append({MaterialIcon::mail, mail, QColor(0xFF1E88E5)});
    if (const QString obp = usable(row, "obp_puani"); !obp.isEmpty())
        k.cipler.append({MaterialIcon::score, QStringLiteral("OBP ") + obp, QColor(0xFFFB8C00)});
    // ModelJson::text is used here in place of usable, so the text "null" is excluded by hand
    // before the date is formatted.
    if (const QString dogum = ModelJson::text(row, "dogum_gunu");
        !dogum.isEmpty() && dogum != QLatin1String("null"))
        k.cipler.append({Fa::cakeCandles, KullaniciMetin::formatDate(dogum), QColor(0xFFD81B60)});
    if (const QString kan = usable(row, "kan_grubu"); !kan.isEmpty())
        k.cipler.append({MaterialIcon::waterDrop, kan, QColor(0xFFE53935)});
    if (const QString aile = usable(row, "anne_baba_durumu"); !aile.isEmpty()) {
        static const AileDurumu durumlar[] = {
            {"birlikte", "Anne-Baba Birlikte", Fa::heartSolid, 0xFFD81B60},
            {"ayri", "Anne-Baba Ayrı", Fa::heartCrack, 0xFFF4511E},
            {"anne_yok", "Anne Yok", Fa::userSlash, 0xFF3949AB},
            {"baba_yok", "Baba Yok", Fa::userSlash, 0xFF00897B},
        };
        // Stays in place when no code of the table matches, so an unknown status still gets a
        // chip; a missing status gets none.
        Cip cip{Fa::question, QStringLiteral("Belirtilmedi"), QColor(0xFF757575)};
        for (const AileDurumu &d : durumlar) {
            if (aile == QLatin1String(d.kod))
                cip = {d.icon, QString::fromUtf8(d.text), QColor(d.color)};
        }
        k.cipler.append(cip);
    }
    // The underscore is needed because `not` is an operator keyword in C++.
    if (const QString not_ = usable(row, "bilgi_notu"); !not_.isEmpty()) {
        // A note of 40 characters is shown whole; one of 41 becomes its first 40 and the ellipsis.
        const QString text = not_.size() > 40 ? not_.left(40) + u'…' : not_;
        k.cipler.append({Fa::noteSticky, text, QColor(0xFFFFA000)});
    }
    return k;
}
