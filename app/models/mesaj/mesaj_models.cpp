/*
 * Turns the chat service's JSON records into message, user and conversation values, and writes a
 * message back out for the cache. The cache form uses the keys and kind words that Mesaj::fromJson
 * reads, so a stored message loads through the same path. A conversation takes its role and photo,
 * and first of all its shown name, from the first party in its list. Role labels and colours come
 * from one constant table.
 */
#include "mesaj_models.h"

#include "models/model_json.h"

using namespace ModelJson;

namespace {
// The position is the enum value: "pdf" at 3 is MesajTipi(3). Both conversions index by it, so a
// new kind needs the same place here and in the enum, and a higher loop bound in mesajTipiParse.
const char *const kTipAdlari[] = {"metin", "resim", "video", "pdf", "dosya", "ses", "sistem"};

QString isoForCache(const QDateTime &t)
{
    // The Z makes isoDateTime read the text back as UTC; text without a zone is taken as local
    // time.
    if (t.timeSpec() == Qt::UTC)
        return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

struct RolSatiri
{
    const char *rol;
    const char *etiket;
    QRgb renk;
};
const RolSatiri kRoller[] = {
    {"admin", "Admin", 0xFF1F2937},
    {"kurum", "Kurum", 0xFF1565C0},
    {"danisman", "Danışman", 0xFF2E7D32},
    {"ogretmen", "Öğretmen", 0xFF6A1B9A},
    {"ogrenci", "Öğrenci", 0xFF0277BD},
    {"veli", "Veli", 0xFFE65100},
};
const RolSatiri kDiger{"", "—", 0xFF6B7280};

const RolSatiri &rolSatiri(const QString &rol)
{
    for (const RolSatiri &r : kRoller) {
        if (rol == QLatin1String(r.rol))
            return r;
    }
    return kDiger;
}
} // namespace

MesajTipi mesajTipiParse(const QString &word)
{
    // Index 0 is skipped because metin is also the result when nothing matches.
    for (int i = 1; i < 7; ++i) {
        if (word == QLatin1String(kTipAdlari[i]))
            return MesajTipi(i);
    }
    return MesajTipi::metin;
}

QString mesajTipiAdi(MesajTipi tip)
{
    return QLatin1String(kTipAdlari[int(tip)]);
}

Mesaj Mesaj::fromJson(const Json &o)
{
    Mesaj m;
    m.id = integer(o, "id");
    m.sohbetId = integer(o, "sohbet_id");
    m.gonderenRol = text(o, "gonderen_rol");
    m.gonderenId = integer(o, "gonderen_id");
    m.icerik = optionalText(o, "icerik");
    m.tip = mesajTipiParse(text(o, "mesaj_tipi"));
    m.dosyaUrl = optionalText(o, "dosya_url");
    m.dosyaAdi = optionalText(o, "dosya_adi");
    m.dosyaBoyut = optionalInteger(o, "dosya_boyut");
    m.sesSureSn = optionalInteger(o, "ses_sure_sn");
    m.yanitId = optionalInteger(o, "yanit_id");
    m.silindi = strictFlag(o, "silindi");
    m.createdAt = dateTime(o, "created_at");
    m.rolRenk = text(o, "rol_renk", QStringLiteral("#666666"));
    return m;
}

Json Mesaj::toJsonForCache() const
{
    Json o = Json::object();
    o["id"] = id;
    o["sohbet_id"] = sohbetId;
    o["gonderen_rol"] = gonderenRol.toStdString();
    o["gonderen_id"] = gonderenId;
    // An unset optional leaves its key out, so that fromJson reads it back as unset and not as
    // empty text or 0.
    if (icerik)
        o["icerik"] = icerik->toStdString();
    o["mesaj_tipi"] = mesajTipiAdi(tip).toStdString();
    if (dosyaUrl)
        o["dosya_url"] = dosyaUrl->toStdString();
    if (dosyaAdi)
        o["dosya_adi"] = dosyaAdi->toStdString();
    if (dosyaBoyut)
        o["dosya_boyut"] = *dosyaBoyut;
    if (sesSureSn)
        o["ses_sure_sn"] = *sesSureSn;
    if (yanitId)
        o["yanit_id"] = *yanitId;
    o["silindi"] = silindi;
    if (createdAt.isValid())
        o["created_at"] = isoForCache(createdAt).toStdString();
    o["rol_renk"] = rolRenk.toStdString();
    return o;
}

Mesaj Mesaj::silinmis() const
{
    // Starts from an empty message and copies identity, sender, kind, time and colour. Text, file
    // details, sound length and reply id stay unset, so the deleted content is not carried along.
    // A field added to Mesaj is dropped here unless it is copied too.
    Mesaj m;
    m.id = id;
    m.sohbetId = sohbetId;
    m.gonderenRol = gonderenRol;
    m.gonderenId = gonderenId;
    m.tip = tip;
    m.createdAt = createdAt;
    m.rolRenk = rolRenk;
    m.silindi = true;
    return m;
}

MesajKullanici MesajKullanici::fromJson(const Json &o)
{
    MesajKullanici k;
    k.rol = text(o, "rol");
    k.id = integer(o, "id");
    k.adSoyad = text(o, "ad_soyad");
    k.fotoUrl = text(o, "foto_url");
    k.email = optionalText(o, "email");
    k.telefon = optionalText(o, "telefon");
    k.ayniKurum = strictFlag(o, "ayni_kurum");
    return k;
}

MesajSohbet MesajSohbet::fromJson(const Json &o)
{
    MesajSohbet s;
    // A non-null sohbet_id wins over id: with id 5 and sohbet_id 12 the result is 12, with a null
    // sohbet_id it is 5.
    s.id = json::has(o, "sohbet_id") && !json::member(o, "sohbet_id").is_null()
               ? integer(o, "sohbet_id")
               : integer(o, "id");
    s.tip = text(o, "tip", QStringLiteral("bireysel"));
    s.baslik = optionalText(o, "baslik");
    s.kurumId = optionalInteger(o, "kurum_id");
    s.sonMesajId = optionalInteger(o, "son_mesaj_id");
    s.sonMesajTarihi = dateTime(o, "son_mesaj_tarihi");
    s.sonMesajIcerik = optionalText(o, "son_mesaj_icerik");
    // Without this test a missing kind would parse as metin and look like a text message.
    if (!json::member(o, "son_mesaj_tipi").is_null())
        s.sonMesajTipi = mesajTipiParse(text(o, "son_mesaj_tipi"));
    s.sonGonderenRol = optionalText(o, "son_gonderen_rol");
    s.sonGonderenId = optionalInteger(o, "son_gonderen_id");
    s.okunmamis = integer(o, "okunmamis");
    s.sessiz = strictFlag(o, "sessiz");
    s.arsiv = strictFlag(o, "arsiv");
    const Json &karsi = json::member(o, "karsi_taraf");
    if (karsi.is_array()) {
        for (const Json &k : karsi) {
            if (k.is_object())
                s.karsiTaraf.append(MesajKullanici::fromJson(k));
        }
    }
    return s;
}

QString MesajSohbet::gorunenAd() const
{
    if (!karsiTaraf.isEmpty())
        return karsiTaraf.first().adSoyad;
    if (baslik && !baslik->isEmpty())
        return *baslik;
    return QStringLiteral("Sohbet");
}

QString MesajSohbet::karsiRol() const
{
    return karsiTaraf.isEmpty() ? QString() : karsiTaraf.first().rol;
}

QString MesajSohbet::karsiFoto() const
{
    return karsiTaraf.isEmpty() ? QString() : karsiTaraf.first().fotoUrl;
}

QString MesajlasmaRol::etiketOf(const QString &rol)
{
    return QString::fromUtf8(rolSatiri(rol).etiket);
}

QColor MesajlasmaRol::renkOf(const QString &rol)
{
    // fromRgba keeps the alpha byte, which is 0xFF in the table rows and in the fallback, so the
    // colours are opaque.
    return QColor::fromRgba(rolSatiri(rol).renk);
}
