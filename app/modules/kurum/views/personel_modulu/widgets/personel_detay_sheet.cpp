#include "personel_detay_sheet.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_sekme_ortak.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_not_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kYok = QStringLiteral("—");

QString detayMetni(const Json &r, std::string_view anahtar)
{
    const QString s = TurkishFormat::plainText(json::member(r, anahtar));
    return s.isEmpty() ? kYok : s;
}

Parca bilgi(IconGlyph ikon, const QString &etiket, const QString &deger, QColor renk = {})
{
    return {ikon, QStringLiteral("%1: %2").arg(etiket, deger), renk};
}

Parca baslik(IconGlyph ikon, const QString &metin)
{
    return {ikon, metin, PersonelRenk::koyu};
}

const Json &detayUyesi(const Json &r, std::string_view a)
{
    return json::member(r, a);
}
} // namespace

namespace PersonelDetaySheet {

QString para(const Json &deger)
{
    if (deger.is_null())
        return kYok;
    double v = 0;
    if (deger.is_number())
        v = json::toDouble(deger);
    else
        v = TurkishFormat::readNumber(json::toString(deger)).value_or(0.0);
    return TurkishFormat::shortLira(v);
}

Detay detay(const KurumPersonelController &c, const PersonelModuleController &hub, const Json &satir,
            const Json &okunan)
{
    const bool okundu = okunan.is_object();
    const Json d = okundu ? okunan : Json::object();
    const qint64 id = satirId(satir);
    const QString dep = json::stringAt(satir, "departman");
    Detay out;
    out.surukle = true;
    out.baslik = json::stringAt(satir, "ad_soyad", QStringLiteral("?"));
    out.altBaslik = QStringLiteral("%1 • %2").arg(json::stringAt(satir, "pozisyon", QStringLiteral("-")), c.depText(dep));
    out.rozet = MaterialIcon::person;
    out.rozetRenk = KurumPersonelController::depRenk(dep);

    const bool aktif = Bayrak::etkin(satir);
    QList<Parca> &s = out.satirlar;
    s.append({MaterialIcon::badge, aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif"),
              aktif ? PersonelRenk::acikYesil : PersonelRenk::gri});
    if (hub.personelBugunIzinli(id))
        s.append({MaterialIcon::beachAccess, QStringLiteral("İzinli"), PersonelRenk::amber});
    const int kidem = int(json::intAt(d, "kidem_yili"));
    if (kidem > 0)
        s.append({MaterialIcon::work, QStringLiteral("Kıdem %1 yıl").arg(kidem), Renkler::finansKoyuYesil});

    s.append(baslik(MaterialIcon::phone, QStringLiteral("İletişim Bilgileri")));
    s.append(bilgi(MaterialIcon::phone, QStringLiteral("Telefon"), detayMetni(satir, "telefon")));
    const QString eposta = json::member(satir, "eposta").is_null() ? detayMetni(satir, "email") : detayMetni(satir, "eposta");
    s.append(bilgi(MaterialIcon::mail, QStringLiteral("E-posta"), eposta));
    s.append(bilgi(MaterialIcon::badge, QStringLiteral("TC Kimlik"), detayMetni(satir, "tc_kimlik")));
    s.append(bilgi(MaterialIcon::place, QStringLiteral("Adres"), detayMetni(satir, "adres")));
    s.append(bilgi(MaterialIcon::phone, QStringLiteral("Acil Kişi"),
                   QStringLiteral("%1 • %2").arg(detayMetni(satir, "acil_kisi_adi"), detayMetni(satir, "acil_kisi_telefon"))));

    s.append(baslik(MaterialIcon::badge, QStringLiteral("Özlük & Kıdem")));
    s.append(bilgi(MaterialIcon::event, QStringLiteral("İşe Giriş"), detayMetni(satir, "ise_giris_tarihi")));
    s.append(bilgi(MaterialIcon::cake, QStringLiteral("Doğum Tarihi"), detayMetni(satir, "dogum_tarihi")));
    s.append(bilgi(MaterialIcon::waterDrop, QStringLiteral("Kan Grubu"), detayMetni(satir, "kan_grubu")));
    s.append(bilgi(MaterialIcon::work, QStringLiteral("Kıdem"), QStringLiteral("%1 yıl").arg(kidem)));
    s.append(bilgi(MaterialIcon::beachAccess, QStringLiteral("Yıllık İzin Hakkı"),
                   QStringLiteral("%1 gün").arg(json::intAt(d, "yillik_izin_hakki"))));

    const Json &maas = detayUyesi(d, "maas_ayar");
    s.append(baslik(MaterialIcon::payments, QStringLiteral("Maaş Bilgileri")));
    s.append(bilgi(MaterialIcon::payments, QStringLiteral("Brüt"),
                   para(maas.is_object() && json::has(maas, "brut_maas") ? json::member(maas, "brut_maas")
                                                                         : json::member(satir, "maas")),
                   PersonelRenk::koyu));
    s.append(bilgi(MaterialIcon::payments, QStringLiteral("Net"), para(json::member(maas, "net_maas")),
                   Renkler::finansKoyuYesil));
    s.append(bilgi(MaterialIcon::payments, QStringLiteral("İşveren Mlt"), para(json::member(maas, "isveren_maliyet")),
                   PersonelRenk::amber));

    const Json &sigorta = detayUyesi(d, "sigorta");
    s.append(baslik(MaterialIcon::healthAndSafety, QStringLiteral("Sigorta")));
    s.append(bilgi(MaterialIcon::healthAndSafety, QStringLiteral("SGK No"), detayMetni(sigorta, "sgk_no")));
    s.append(bilgi(MaterialIcon::event, QStringLiteral("İşe Giriş (SGK)"), detayMetni(sigorta, "ise_giris_tarihi")));
    const Json &tur = json::member(sigorta, "sigorta_turu");
    s.append(bilgi(MaterialIcon::healthAndSafety, QStringLiteral("Sigorta Türü"),
                   PersonelLabel::sigorta(tur.is_null() ? json::member(sigorta, "sigorta_tipi") : tur)));
    s.append(bilgi(MaterialIcon::calendarToday, QStringLiteral("Prim Gün"), detayMetni(sigorta, "prim_gun")));

    s.append(baslik(MaterialIcon::accessTime, QStringLiteral("Performans & Mesai")));
    s.append(bilgi(MaterialIcon::accessTime, QStringLiteral("Bugün Mesai"),
                   QStringLiteral("%1 dk").arg(json::intAt(d, "mesai_bugun_dakika")), QColor(0xFF6FA8B8)));
    s.append(bilgi(MaterialIcon::accessTime, QStringLiteral("Aylık Mesai"),
                   TurkishFormat::oneDecimal(json::doubleAt(d, "mesai_aylik_saat")) + QStringLiteral(" sa"),
                   PersonelRenk::acikYesil));
    const Json &perf = json::member(d, "performans_ortalama");
    s.append(bilgi(MaterialIcon::star, QStringLiteral("Perf. Ort."),
                   perf.is_number() ? QString::number(perf.get<double>(), 'f', 2) : kYok,
                   perf.is_number() && perf.get<double>() >= 3.0 ? PersonelRenk::acikYesil : PersonelRenk::amber));

    const Json &izinler = detayUyesi(d, "izinler");
    const qsizetype izinSayisi = izinler.is_array() ? qsizetype(izinler.size()) : 0;
    s.append(baslik(MaterialIcon::beachAccess, QStringLiteral("İzin Özet (%1)").arg(izinSayisi)));
    const Json &ozet = detayUyesi(d, "izin_ozet");
    if (ozet.is_array() && !ozet.empty()) {
        for (const Json &e : ozet) {
            const Json m = e.is_object() ? e : Json::object();
            s.append({MaterialIcon::beachAccess,
                      QStringLiteral("%1: %2 gün")
                          .arg(PersonelLabel::resolve(PersonelLabel::izinTablosu(), json::member(m, "izin_turu")),
                               TurkishFormat::plainText(json::member(m, "toplam"))),
                      Renkler::finansKoyuYesil});
        }
    } else {
        s.append({{}, QStringLiteral("Bu yıl onaylanmış izin yok."), PersonelRenk::gri});
    }
    for (qsizetype i = 0; i < izinSayisi && i < 5; ++i) {
        const Json &r = izinler.at(size_t(i));
        const QString durum = json::stringAt(r, "durum");
        const QColor renk = durum == u"onaylandi" ? PersonelRenk::acikYesil : durum == u"reddedildi" ? Renkler::kiremit : PersonelRenk::amber;
        s.append({MaterialIcon::calendarToday,
                  QStringLiteral("%1 • %2 → %3 (%4g) • %5")
                      .arg(PersonelLabel::izin(json::member(r, "izin_turu")), TurkishFormat::plainText(json::member(r, "baslangic_tarihi")),
                           TurkishFormat::plainText(json::member(r, "bitis_tarihi")),
                           TurkishFormat::plainText(json::member(r, "gun_sayisi")),
                           PersonelLabel::izinSt(json::member(r, "durum"))),
                  renk});
    }

    const Json &notlar = detayUyesi(d, "notlar");
    const qsizetype notSayisi = notlar.is_array() ? qsizetype(notlar.size()) : 0;
    s.append(baslik(MaterialIcon::notes, QStringLiteral("Notlar (%1)").arg(notSayisi)));
    if (notSayisi == 0)
        s.append({{}, QStringLiteral("Henüz not eklenmemiş."), PersonelRenk::gri});
    for (qsizetype i = 0; i < notSayisi && i < 10; ++i) {
        const Json &n = notlar.at(size_t(i));
        const bool onemli = Bayrak::dogruVeyaBir(json::member(n, "onemli"));
        QString metin = json::stringAt(n, "baslik");
        if (const QString tarih = json::stringAt(n, "kayit_tarihi").section(u' ', 0, 0); !tarih.isEmpty())
            metin += QStringLiteral(" • ") + tarih;
        if (const QString icerik = json::stringAt(n, "icerik"); !icerik.isEmpty())
            metin += QStringLiteral(" — ") + icerik;
        s.append({onemli ? IconGlyph(MaterialIcon::star) : IconGlyph(MaterialIcon::notes), metin,
                  onemli ? PersonelRenk::amber : PersonelRenk::gri});
    }

    out.eylemler = {
        {aktif ? QStringLiteral("Pasife al") : QStringLiteral("Aktife al"),
         aktif ? IconGlyph(MaterialIcon::personRemove) : IconGlyph(MaterialIcon::personAdd), false,
         QStringLiteral("aktif_pasif"), {}},
        {.etiket = QStringLiteral("Not Ekle"), .ikon = MaterialIcon::noteAdd, .ad = kNotEkle, .acikKalir = true},
    };
    out.degisimler = izlenenler(hub);
    return out;
}

QList<const RxSignal *> izlenenler(const PersonelModuleController &hub)
{
    QList<const RxSignal *> out{KurumPersonelIzinController::bul()->izinler.notifier()};
    out.append(hub.altDegisimler());
    return out;
}

SatirEylemi notEkle()
{
    Form f;
    f.baslik = QStringLiteral("Not Ekle");
    f.onay = QStringLiteral("Ekle");
    f.vazgec = QStringLiteral("Vazgeç");
    f.onayRengi = Renkler::finansKoyuYesil;
    Alan baslik{.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"),
                .zorunlu = QStringLiteral("Başlık zorunludur"), .kirp = true, .genislik = 380};
    Alan icerik{.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("icerik"), .etiket = QStringLiteral("İçerik"),
                .kirp = true, .satir = 3};
    Alan kategori{.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
                  .baslangic = QStringLiteral("genel"),
                  .secenekler = {{QStringLiteral("genel"), QStringLiteral("Genel")},
                                 {QStringLiteral("performans"), QStringLiteral("Performans")},
                                 {QStringLiteral("disiplin"), QStringLiteral("Disiplin")},
                                 {QStringLiteral("izin"), QStringLiteral("İzin")},
                                 {QStringLiteral("egitim"), QStringLiteral("Eğitim")},
                                 {QStringLiteral("diger"), QStringLiteral("Diğer")}}};
    Alan onemli{.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("onemli"),
                .etiket = QStringLiteral("Önemli not olarak işaretle")};
    f.alanlar = {baslik, icerik, kategori, onemli};
    SatirEylemi e;
    e.form = f;
    // The staff member's id first, then the note as typed.
    e.kaydet = [](Json govde) -> QCoro::Task<bool> {
        Json kayit = Json::object();
        kayit["personel_id"] = json::intAt(govde, "id");
        for (const char *k : {"baslik", "icerik", "kategori", "onemli"})
            kayit[k] = json::member(govde, k);
        const auto notlar = KurumPersonelNotController::bul();
        QCoro::Task<bool> is = notlar->ekle(std::move(kayit));
        const bool ok = co_await std::move(is);
        co_return ok;
    };
    return e;
}

} // namespace PersonelDetaySheet
