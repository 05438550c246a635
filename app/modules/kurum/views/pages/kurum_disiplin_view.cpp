#include "kurum_disiplin_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_hazirlik.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QColor kDisiplinKoyuTuruncu{0xFFFF5722};

const KodTablosu &disiplinTurleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("uyari"), QStringLiteral("Uyarı"), Renkler::turuncu, MaterialIcon::warning},
            {QStringLiteral("kinama"), QStringLiteral("Kınama"), kDisiplinKoyuTuruncu, MaterialIcon::flag},
            {QStringLiteral("uzaklastirma"), QStringLiteral("Uzaklaştırma"), Renkler::kirmizi, MaterialIcon::block},
            {QStringLiteral("odul"), QStringLiteral("Ödül"), Renkler::yesil, MaterialIcon::emojiEvents},
            {QStringLiteral("tesekkur"), QStringLiteral("Teşekkür"), Renkler::mavi, MaterialIcon::thumbUp},
        },
        MaterialIcon::info);
    return t;
}

Kart kayitKarti(const Json &r)
{
    const QString tur = json::stringAt(r, "olay_turu", QStringLiteral("uyari"));
    Kart k;
    k.id = satirId(r);
    k.rozet = disiplinTurleri().ikon(tur);
    k.rozetRenk = disiplinTurleri().renk(tur);
    k.baslik = json::stringAt(r, "ogrenci_adi");
    k.satirlar.append({{{{}, json::stringAt(r, "sinif") + QStringLiteral(" • ") + json::stringAt(r, "olay_tarihi"), {}}}});
    k.satirlar.append({{{{}, json::stringAt(r, "aciklama"), {}}}});
    k.cip = disiplinTurleri().etiket(tur);
    k.cipRenk = disiplinTurleri().renk(tur);
    return k;
}

Form kayitFormu()
{
    Form f;
    f.baslik = QStringLiteral("Disiplin Kaydı Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("olay_turu"), .etiket = QStringLiteral("Olay Türü"),
         .baslangic = QStringLiteral("uyari"), .secenekler = secenekler(disiplinTurleri())},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama*")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("karar"), .etiket = QStringLiteral("Karar"), .satir = 2},
    };
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

Sayfa KurumDisiplinView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Disiplin Takibi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::kolon;
    s.liste = QStringLiteral("kayitlar");
    s.okumalar = {{.liste = s.liste,
                   .istek = [](const Baglam &b) {
                       return KurumIletisimApiService::disiplinlerGetir(b.kurumId, b.filtre(QStringLiteral("tip")));
                   },
                   .tamSayilar = {{"ceza_sayisi", QStringLiteral("ceza_sayisi")}, {"odul_sayisi", QStringLiteral("odul_sayisi")}}}};
    s.filtreler = {{QStringLiteral("tip"), filtreDegerleri(disiplinTurleri())}};
    s.filtreler.front().degerler.front().renk = Renkler::mavi;
    s.ozet = {
        {.etiket = QStringLiteral("Disiplin Cezası"), .renk = Renkler::kirmizi, .ikon = MaterialIcon::warning,
         .harita = s.liste, .tam = QStringLiteral("ceza_sayisi")},
        {.etiket = QStringLiteral("Ödül/Teşekkür"), .renk = Renkler::yesil, .ikon = MaterialIcon::emojiEvents,
         .harita = s.liste, .tam = QStringLiteral("odul_sayisi")},
    };
    s.kart = kayitKarti;
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Kayıt Ekle"), .form = QStringLiteral("ekle")}};
    s.formlar.insert(QStringLiteral("ekle"),
                     {kayitFormu(),
                      {.istek = [](const Json &g) { return KurumIletisimApiService::disiplinEkle(g); },
                       .basari = QStringLiteral("Kayıt eklendi"),
                       .hazirla = bugunTarihli("olay_tarihi")},
                      {}});
    s.bosMetin = QStringLiteral("Kayıt bulunamadı");
    s.bosIkon = MaterialIcon::gavel;
    return s;
}

KurumDisiplinView::KurumDisiplinView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumDisiplinView"));
}
