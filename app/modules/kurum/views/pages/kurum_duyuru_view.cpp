#include "kurum_duyuru_view.h"

#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// The card menu's entries, each saying only that it is not built yet.
SatirEylemi duyuruBilgisi(const QString &kod)
{
    SatirEylemi e;
    e.sayfada = [kod](KurumListeController &c, const Json &) {
        OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi,
                             QStringLiteral("%1 işlemi geliştiriliyor").arg(kod));
    };
    return e;
}

QString duyuruKategorisi(const Json &r, const QString &eksik)
{
    return json::has(r, "kategori") ? json::stringAt(r, "kategori") : eksik;
}
} // namespace

namespace KurumYonetim {

const KodTablosu &KurumDuyuruView::kategoriler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("genel"), QStringLiteral("Genel"), Renkler::gri, MaterialIcon::campaign},
            {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), Renkler::mavi, MaterialIcon::school},
            {QStringLiteral("veli"), QStringLiteral("Veli"), Renkler::mor, MaterialIcon::familyRestroom},
            {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen"), Renkler::yesil, MaterialIcon::person},
            {QStringLiteral("personel"), QStringLiteral("Personel"), Renkler::turuncu, MaterialIcon::badge},
            {QStringLiteral("acil"), QStringLiteral("Acil"), Renkler::kirmizi, MaterialIcon::warning},
        },
        MaterialIcon::campaign, Renkler::gri);
    return t;
}

Kart KurumDuyuruView::kart(const Json &r)
{
    const QString kod = duyuruKategorisi(r, QStringLiteral("genel"));
    const bool aktif = Bayrak::yalnizBir(json::member(r, "aktif"));
    Kart k;
    k.id = satirId(r);
    if (kod == u"acil")
        k.zemin = Renkler::kirmizi;
    k.rozet = kategoriler().ikon(kod);
    k.rozetRenk = kategoriler().renk(kod);
    k.baslik = metinYaDaTire(r, "baslik");
    k.cipler = {{{}, kategoriler().etiket(kod), kategoriler().renk(kod)}};
    if (!aktif)
        k.cipler.append({{}, QStringLiteral("Pasif"), Renkler::gri});
    if (json::has(r, "icerik"))
        k.satirlar.append({{{{}, json::stringAt(r, "icerik"), {}}}, 2});
    k.satirlar.append({{{MaterialIcon::calendarToday, metinYaDaTire(r, "tarih"), {}},
                        {MaterialIcon::visibility, json::stringAt(r, "goruntuleme", QStringLiteral("0")), {}}}});
    k.menu = {
        {QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
        aktif ? KartEylemi{QStringLiteral("Pasif Yap"), MaterialIcon::visibilityOff, {}, QStringLiteral("aktif")}
              : KartEylemi{QStringLiteral("Aktif Yap"), MaterialIcon::visibility, {}, QStringLiteral("aktif")},
        {QStringLiteral("Sil"), MaterialIcon::delete_, Renkler::kirmizi, QStringLiteral("sil")},
    };
    k.acilir = true;
    return k;
}

Detay KurumDuyuruView::detay(const Json &r)
{
    // Here a missing category is the empty code: a blank grey chip.
    const QString kod = duyuruKategorisi(r, QString());
    Detay d;
    d.baslik = metinYaDaTire(r, "baslik");
    d.altBaslik = kod.isEmpty() ? QString() : kategoriler().etiket(kod);
    d.rozet = kategoriler().ikon(kod);
    d.rozetRenk = kod.isEmpty() ? Renkler::gri : kategoriler().renk(kod);
    d.satirlar = {
        {MaterialIcon::description, metinYaDaTire(r, "icerik"), {}},
        {MaterialIcon::calendarToday, metinYaDaTire(r, "tarih"), {}},
        {MaterialIcon::visibility,
         QStringLiteral("%1 görüntüleme").arg(json::stringAt(r, "goruntuleme", QStringLiteral("0"))), {}},
    };
    return d;
}

Sayfa KurumDuyuruView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Duyuru Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    s.liste = QStringLiteral("duyurular");
    s.sira = Sira::birlikte;
    s.okumalar = {
        {s.liste,
         [](const Baglam &b) {
             return KurumIletisimApiService::duyurularGetir(b.kurumId, b.filtre(QStringLiteral("kategori")));
         }},
        {QStringLiteral("istatistik"),
         [](const Baglam &b) { return KurumIletisimApiService::duyuruIstatistik(b.kurumId); }, Kaynak::butun},
    };
    s.ozet = {
        {QStringLiteral("Toplam"), Renkler::mavi, MaterialIcon::campaign, QStringLiteral("genel.toplam")},
        {QStringLiteral("Bu Ay"), Renkler::yesil, MaterialIcon::dateRange, QStringLiteral("genel.bu_ay")},
    };
    QList<FiltreDegeri> chipler = filtreDegerleri(kategoriler());
    s.filtreler = {{QStringLiteral("kategori"), chipler}};
    s.kart = kart;
    s.detay = detay;
    s.satirEylemleri = {
        {QStringLiteral("duzenle"), duyuruBilgisi(QStringLiteral("duzenle"))},
        {QStringLiteral("aktif"), duyuruBilgisi(QStringLiteral("aktif"))},
        {QStringLiteral("sil"), duyuruBilgisi(QStringLiteral("sil"))},
    };
    s.eylemler = {{MaterialIcon::analytics, QStringLiteral("İstatistikler"), {},
                   QStringLiteral("İstatistik ekranı geliştiriliyor")}};
    s.yuzen = {QStringLiteral("Yeni Duyuru"), MaterialIcon::add, {}, QStringLiteral("ekle")};
    Form f;
    f.baslik = QStringLiteral("Yeni Duyuru");
    f.onay = QStringLiteral("Yayınla");
    f.basari = QStringLiteral("Duyuru yayınlandı");
    QList<Secenek> kodlar;
    for (const QString &kod : kategoriler().kodlar())
        kodlar.append({kod, kategoriler().etiket(kod)});
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık *"),
         .zorunlu = QStringLiteral("Başlık zorunludur")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("icerik"), .etiket = QStringLiteral("İçerik"), .satir = 4},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("genel"), .secenekler = kodlar},
        {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("bildirim_gonder"),
         .etiket = QStringLiteral("Bildirim Gönder"), .baslangic = QStringLiteral("1")},
    };
    s.formlar.insert(QStringLiteral("ekle"),
                     {f, {.istek = [](const Json &g) { return KurumIletisimApiService::duyuruEkle(g); }}, {}});
    s.bosMetin = QStringLiteral("Duyuru bulunamadı");
    s.bosIkon = MaterialIcon::campaign;
    return s;
}

KurumDuyuruView::KurumDuyuruView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumDuyuruView"));
}

} // namespace KurumYonetim
