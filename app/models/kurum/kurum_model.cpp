#include "kurum_model.h"

#include "core/json_bounds.h"

#include "models/model_json.h"

namespace {
using json::member;
using ModelJson::text;

qint64 count(const Json &map, std::string_view key)
{
    return json::meaningfulCount(ModelJson::safeIntAt(map, key));
}

Json orNull(const std::optional<double> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

// A JSON integer as it stands, anything else through its text form.
qint64 photoInteger(const Json &map, std::string_view key)
{
    const Json &v = member(map, key);
    if (v.is_number_integer() || v.is_number_unsigned())
        return v.get<qint64>();
    return ModelJson::decimalInteger(json::toString(v, QStringLiteral("0"))).value_or(0);
}
} // namespace

qint64 KurumModel::safeInt(const Json &value)
{
    return ModelJson::safeInt(value);
}

double KurumModel::safeDouble(const Json &value)
{
    return ModelJson::safeDouble(value);
}

std::optional<double> KurumModel::safeDoubleNullable(const Json &value)
{
    return ModelJson::safeDoubleNullable(value);
}

KurumModel KurumModel::fromJson(const Json &map)
{
    KurumModel k;
    if (!map.is_object())
        return k;
    k.id = KurumModel::safeInt(member(map, "id"));
    k.kurumAdi = text(map, "kurum_adi");
    k.kurumTuru = text(map, "kurum_turu", k.kurumTuru);
    k.email = text(map, "email");
    k.telefon = text(map, "telefon");
    k.fotoUrl = text(map, "foto_url");
    k.sehir = text(map, "sehir");
    k.ilce = text(map, "ilce");
    k.adres = text(map, "adres");
    k.enlem = safeDoubleNullable(member(map, "enlem"));
    k.boylam = safeDoubleNullable(member(map, "boylam"));
    k.webSitesi = text(map, "web_sitesi");
    k.hakkinda = text(map, "hakkinda");
    k.vergiNo = text(map, "vergi_no");
    k.vergiDairesi = text(map, "vergi_dairesi");
    k.yetkiliAdSoyad = text(map, "yetkili_ad_soyad");
    k.yetkiliTelefon = text(map, "yetkili_telefon");
    k.yetkiliEmail = text(map, "yetkili_email");
    k.ogrenciSayisi = count(map, "ogrenci_sayisi");
    k.danismanSayisi = count(map, "danisman_sayisi");
    k.ogretmenSayisi = count(map, "ogretmen_sayisi");
    k.veliSayisi = count(map, "veli_sayisi");
    k.rating = safeDouble(member(map, "rating"));
    k.kapakFotoUrl = text(map, "kapak_foto_url");
    k.logoUrl = text(map, "logo_url");
    k.tanitimYazisi = text(map, "tanitim_yazisi");
    k.kisaAciklama = text(map, "kisa_aciklama");
    // A present founding year that spells no number is 0, not none.
    if (const Json &yil = member(map, "kurulus_yili"); !yil.is_null())
        k.kurulusYili = safeInt(yil);
    k.egitimDili = text(map, "egitim_dili", k.egitimDili);
    k.ogrenciKapasitesi = count(map, "ogrenci_kapasitesi");
    k.sinifSayisi = count(map, "sinif_sayisi");
    k.subeKadroSayisi = count(map, "sube_kadro_sayisi");
    k.instagram = text(map, "instagram");
    k.facebook = text(map, "facebook");
    k.twitter = text(map, "twitter");
    k.youtube = text(map, "youtube");
    k.linkedin = text(map, "linkedin");
    k.whatsapp = text(map, "whatsapp");
    k.haritaEmbed = text(map, "harita_embed");
    k.slogan = text(map, "slogan");
    k.akreditasyon = text(map, "akreditasyon");
    k.egitimKadroSayisi = count(map, "egitim_kadro_sayisi");
    k.mezunSayisi = count(map, "mezun_sayisi");
    return k;
}

Json KurumModel::toJson() const
{
    const auto s = [](const QString &v) {
        return Json(v.toStdString());
    };
    Json o = Json::object();
    o["id"] = id;
    o["kurum_adi"] = s(kurumAdi);
    o["kurum_turu"] = s(kurumTuru);
    o["email"] = s(email);
    o["telefon"] = s(telefon);
    o["foto_url"] = s(fotoUrl);
    o["sehir"] = s(sehir);
    o["ilce"] = s(ilce);
    o["adres"] = s(adres);
    o["enlem"] = orNull(enlem);
    o["boylam"] = orNull(boylam);
    o["web_sitesi"] = s(webSitesi);
    o["hakkinda"] = s(hakkinda);
    o["vergi_no"] = s(vergiNo);
    o["vergi_dairesi"] = s(vergiDairesi);
    o["yetkili_ad_soyad"] = s(yetkiliAdSoyad);
    o["yetkili_telefon"] = s(yetkiliTelefon);
    o["yetkili_email"] = s(yetkiliEmail);
    o["kapak_foto_url"] = s(kapakFotoUrl);
    o["logo_url"] = s(logoUrl);
    o["tanitim_yazisi"] = s(tanitimYazisi);
    o["kisa_aciklama"] = s(kisaAciklama);
    o["kurulus_yili"] = kurulusYili ? Json(*kurulusYili) : Json(nullptr);
    o["egitim_dili"] = s(egitimDili);
    o["ogrenci_kapasitesi"] = ogrenciKapasitesi;
    o["sinif_sayisi"] = sinifSayisi;
    o["sube_kadro_sayisi"] = subeKadroSayisi;
    o["instagram"] = s(instagram);
    o["facebook"] = s(facebook);
    o["twitter"] = s(twitter);
    o["youtube"] = s(youtube);
    o["linkedin"] = s(linkedin);
    o["whatsapp"] = s(whatsapp);
    o["harita_embed"] = s(haritaEmbed);
    o["slogan"] = s(slogan);
    o["akreditasyon"] = s(akreditasyon);
    o["egitim_kadro_sayisi"] = egitimKadroSayisi;
    o["mezun_sayisi"] = mezunSayisi;
    return o;
}

double KurumModel::profilTamamlanmaYuzdesi() const
{
    const bool criteria[] = {
        !fotoUrl.isEmpty(),
        !hakkinda.isEmpty(),
        !adres.isEmpty(),
        !webSitesi.isEmpty(),
        !vergiNo.isEmpty(),
        !yetkiliAdSoyad.isEmpty(),
        !email.isEmpty(),
        !telefon.isEmpty(),
        !kapakFotoUrl.isEmpty(),
        !tanitimYazisi.isEmpty(),
        !kisaAciklama.isEmpty(),
        !slogan.isEmpty(),
        !instagram.isEmpty() || !facebook.isEmpty(),
        kurulusYili && *kurulusYili > 0,
    };
    int met = 0;
    for (bool c : criteria)
        met += c ? 1 : 0;
    return double(met) / double(std::size(criteria));
}

const QList<KurumModel::Tur> &KurumModel::turler()
{
    static const QList<Tur> list{
        {QStringLiteral("okul"), QStringLiteral("Okul")},
        {QStringLiteral("dershane"), QStringLiteral("Dershane")},
        {QStringLiteral("universite"), QStringLiteral("Üniversite")},
        {QStringLiteral("ozel_kurum"), QStringLiteral("Özel Kurum")},
        {QStringLiteral("etud_merkezi"), QStringLiteral("Etüt Merkezi")},
        {QStringLiteral("kurs"), QStringLiteral("Kurs")},
    };
    return list;
}

QString KurumModel::kurumTuruText() const
{
    for (const Tur &tur : turler()) {
        if (tur.kod == kurumTuru)
            return tur.etiket;
    }
    return QStringLiteral("Kurum");
}

QString KurumModel::location() const
{
    if (sehir.isEmpty())
        return {};
    return ilce.isEmpty() ? sehir : ilce + QStringLiteral(", ") + sehir;
}

bool KurumModel::hasSosyalMedya() const
{
    return !instagram.isEmpty() || !facebook.isEmpty() || !twitter.isEmpty() || !youtube.isEmpty()
           || !linkedin.isEmpty();
}

QString KurumModel::displayLogo() const
{
    return logoUrl.isEmpty() ? fotoUrl : logoUrl;
}

KurumOzellikModel KurumOzellikModel::fromJson(const Json &map)
{
    KurumOzellikModel o;
    if (!map.is_object())
        return o;
    o.ozellikKodu = text(map, "ozellik_kodu");
    o.ozellikAdi = text(map, "ozellik_adi");
    o.kategori = text(map, "kategori");
    o.ikon = text(map, "ikon", o.ikon);
    o.veriTipi = text(map, "veri_tipi", o.veriTipi);
    if (const Json &list = member(map, "secenekler"); list.is_array()) {
        QStringList values;
        for (const Json &item : list)
            values.append(json::toString(item));
        o.secenekler = values;
    }
    if (const Json &deger = member(map, "deger"); !deger.is_null())
        o.deger = json::toString(deger);
    o.aktif = ModelJson::strictFlag(map, "aktif");
    return o;
}

Json KurumOzellikModel::toJson() const
{
    Json o = Json::object();
    o["ozellik_kodu"] = ozellikKodu.toStdString();
    o["deger"] = deger.value_or(QString()).toStdString();
    o["aktif"] = aktif;
    return o;
}

bool KurumOzellikModel::isEnabled() const
{
    return aktif && (!deger || !deger->isEmpty());
}

KurumFotografModel KurumFotografModel::fromJson(const Json &map)
{
    KurumFotografModel f;
    if (!map.is_object())
        return f;
    f.id = photoInteger(map, "id");
    f.fotoUrl = text(map, "foto_url");
    f.baslik = text(map, "baslik");
    f.fotoTipi = text(map, "foto_tipi", f.fotoTipi);
    f.dosyaBoyutu = photoInteger(map, "dosya_boyutu");
    return f;
}

QString KurumFotografModel::fotoTipiText() const
{
    static const QList<std::pair<QString, QString>> labels{
        {QStringLiteral("kapak"), QStringLiteral("Kapak")},
        {QStringLiteral("logo"), QStringLiteral("Logo")},
        {QStringLiteral("bina"), QStringLiteral("Bina")},
        {QStringLiteral("sinif"), QStringLiteral("Sınıf")},
        {QStringLiteral("laboratuvar"), QStringLiteral("Laboratuvar")},
        {QStringLiteral("kutuphane"), QStringLiteral("Kütüphane")},
        {QStringLiteral("spor"), QStringLiteral("Spor")},
        {QStringLiteral("yemekhane"), QStringLiteral("Yemekhane")},
        {QStringLiteral("diger"), QStringLiteral("Diğer")},
    };
    for (const auto &[kod, etiket] : labels) {
        if (kod == fotoTipi)
            return etiket;
    }
    return QStringLiteral("Galeri");
}

QString KurumFotografModel::dosyaBoyutuText() const
{
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1024 * 1024;
    if (dosyaBoyutu < kb)
        return QString::number(dosyaBoyutu) + QStringLiteral(" B");
    if (dosyaBoyutu < mb)
        return QString::number(double(dosyaBoyutu) / kb, 'f', 1) + QStringLiteral(" KB");
    return QString::number(double(dosyaBoyutu) / mb, 'f', 1) + QStringLiteral(" MB");
}
