#include "sigorta_tab.h"

#include "personel_sekme_ortak.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"

using namespace Ofis;

namespace {

const char *const kSigortaTipleri[] = {"tam_zamanli",
                                       "yari_zamanli",
                                       "kismi_zamanli",
                                       "gecici_isci",
                                       "stajyer",
                                       "sozlesmeli",
                                       "mevsimlik"};
} // namespace

Json SigortaTab::veri(const KurumPersonelSigortaController &sigorta,
                      const KurumPersonelController &personel)
{
    Json satirlar = Json::array();
    int aktif = 0;
    int eksik = 0;
    for (Json r : PersonelSekme::aktifSatirlar(personel)) {
        ++aktif;
        const std::optional<Json> kayit = sigorta.bilgiGetir(satirId(r));
        r["kayitli"] = kayit.has_value();
        eksik += kayit ? 0 : 1;
        if (kayit) {
            for (const char *k :
                 {"tc_no", "sgk_no", "ise_giris_tarihi", "sigorta_tipi", "prim_gun"})
                r[k] = json::member(*kayit, k);
        }
        satirlar.push_back(std::move(r));
    }
    return Json{
        {"satirlar", satirlar},
        {"ozet", {{"sigortali", sigorta.sigortaliSayisi()}, {"aktif", aktif}, {"eksik", eksik}}}};
}

Kart SigortaTab::kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = metinYaDaTire(r, "ad_soyad");
    const bool kayitli = json::boolAt(r, "kayitli");
    if (!kayitli) {
        k.satirlar.append({{{{}, QStringLiteral("⚠️ Sigorta bilgisi eksik"), PersonelRenk::amber}}});
    } else {
        k.satirlar.append({{{{},
                             QStringLiteral("SGK: %1 • TC: %2")
                                 .arg(metinYaDaTire(r, "sgk_no"), metinYaDaTire(r, "tc_no")),
                             PersonelRenk::gri}}});
        k.satirlar.append({{{{},
                             QStringLiteral("Tip: %1 • Prim: %2 gün • İşe giriş: %3")
                                 .arg(PersonelLabel::sigorta(json::member(r, "sigorta_tipi")),
                                      metinYaDaTire(r, "prim_gun"),
                                      metinYaDaTire(r, "ise_giris_tarihi")),
                             PersonelRenk::gri}}});
    }
    k.dugme = kayitli ? MaterialIcon::edit : MaterialIcon::add;
    k.dugmeRenk = PersonelRenk::yesil;
    k.dugmeIpucu = kayitli ? QStringLiteral("Sigorta bilgisini düzenle")
                           : QStringLiteral("Sigorta bilgisi ekle");
    k.dugmeEylemi = QStringLiteral("kaydet");
    return k;
}

Form SigortaTab::form()
{
    QList<Secenek> tipler;
    for (const char *kod : kSigortaTipleri)
        tipler.append({QString::fromLatin1(kod), PersonelLabel::sigorta(Json(kod))});
    Form f;
    f.baslik = QStringLiteral("Sigorta Bilgisi");
    f.onay = QStringLiteral("Kaydet");
    f.onayRengi = PersonelRenk::yesil;
    f.alanlar = {
        {.anahtar = QStringLiteral("tc_no"), .etiket = QStringLiteral("TC No"), .kirp = true},
        {.anahtar = QStringLiteral("sgk_no"), .etiket = QStringLiteral("SGK No"), .kirp = true},
        {.tur = AlanTuru::tarih,
         .anahtar = QStringLiteral("ise_giris_tarihi"),
         .etiket = QStringLiteral("İşe Giriş"),
         .ipucu = QStringLiteral("Tarih seçmek için dokunun"),
         .enErken = QDate(1950, 1, 1),
         .enGec = QDate(2100, 1, 1)},
        {.tur = AlanTuru::secim,
         .anahtar = QStringLiteral("sigorta_tipi"),
         .etiket = QStringLiteral("Sigorta Tipi"),
         .baslangic = QStringLiteral("tam_zamanli"),
         .secenekler = tipler,
         // A stored type no longer offered stays chosen and is sent unchanged.
         .eksikSecenek =
             [](const Json &, const QString &kod) {
                 return PersonelLabel::sigorta(Json(kod.toStdString()));
             }},
        {.tur = AlanTuru::tamSayi,
         .anahtar = QStringLiteral("prim_gun"),
         .etiket = QStringLiteral("Prim Gün"),
         .varsayilan = 30,
         .baslangic = QStringLiteral("30")},
    };
    f.ustMetin = [](const Json &r) {
        return json::stringAt(r, "ad_soyad");
    };
    f.acilis = [](Girdi &g, const Json &r) {
        // The stored date up to its first blank.
        g[QStringLiteral("ise_giris_tarihi")]
            = json::stringAt(r, "ise_giris_tarihi").section(u' ', 0, 0);
        if (g.value(QStringLiteral("sigorta_tipi")).isEmpty())
            g[QStringLiteral("sigorta_tipi")] = QStringLiteral("tam_zamanli");
        if (json::member(r, "prim_gun").is_null())
            g[QStringLiteral("prim_gun")] = QStringLiteral("30");
    };
    return f;
}

Sayfa SigortaTab::sayfa(const std::shared_ptr<KurumPersonelSigortaController> &sigorta)
{
    Sayfa s = PersonelSekme::karoluSayfa("Sigorta", &kart);
    s.ozet = {
        PersonelSekme::stat("Sigortalı", "sigortali", MaterialIcon::healthAndSafety, PersonelRenk::acikYesil),
        PersonelSekme::stat("Aktif Personel", "aktif", MaterialIcon::people, PersonelRenk::mavi),
        PersonelSekme::stat("Eksik", "eksik", MaterialIcon::warning, PersonelRenk::amber)};
    const std::weak_ptr<KurumPersonelSigortaController> w = sigorta;
    SatirEylemi kaydet;
    kaydet.form = form();
    kaydet.kaydet = [w](Json govde) -> QCoro::Task<bool> {
        const auto c = w.lock();
        if (!c)
            co_return false;
        Json kayit = Json::object();
        kayit["personel_id"] = satirId(govde);
        for (const char *k : {"tc_no", "sgk_no", "ise_giris_tarihi"})
            kayit[k] = json::stringAt(govde, k).trimmed().toStdString();
        kayit["sigorta_tipi"] = json::member(govde, "sigorta_tipi");
        const Json &prim = json::member(govde, "prim_gun");
        kayit["prim_gun"] = prim.is_number() ? json::toInt(prim) : 30;
        co_return co_await c->kaydet(std::move(kayit));
    };
    s.satirEylemleri = {{QStringLiteral("kaydet"), kaydet}};
    s.yukle = PersonelSekme::yukleme(w.lock());
    s.yukleniyor = [](const KurumListeController &) {
        return false;
    };
    return s;
}

SigortaTab::SigortaTab(std::shared_ptr<KurumPersonelSigortaController> sigorta,
                       std::shared_ptr<KurumPersonelController> personel,
                       QWidget *parent)
    : OfisSayfaView(sayfa(sigorta), parent)
{
    setObjectName(QStringLiteral("sigortaTab"));
    PersonelSekme::besle(this, *controller(), {personel->personeller.notifier(), sigorta->sigortalar.notifier()},
                         PersonelSekme::kaynak(&veri, sigorta, personel), {"satirlar"});
}
