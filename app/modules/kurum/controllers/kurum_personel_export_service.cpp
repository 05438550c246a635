#include "kurum_personel_export_service.h"

#include "core/clock.h"
#include "core/csv_writer.h"
#include "core/di.h"
#include "core/paths.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_onboarding_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/controllers/ofis/ofis_is.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_fonts.h"
#include "services/pdf/pdf_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

using Rapor = PersonelRaporu;
using Hucre = PersonelRaporu::Hucre;
using Face = PdfFonts::Face;

const QColor kVurgu(0x7A, 0xA3, 0x40);
const QString kAyrac = QStringLiteral("  •  ");
const QString kYok = QStringLiteral("—");

// The frame's bands, in points.
constexpr double kKenar = 24;
constexpr double kUstBant = 50; // the header row, 10 of space and the 2-point line
constexpr double kAltBant = 21; // 10 of space and one line of 9
constexpr double kOzetIc = 10;

bool s_calisiyor = false;
// The report under way was stopped; the job that makes it, while it runs.
std::atomic<bool> s_iptal = false;
QPointer<OfisIs> s_is;
// Rows a worker makes the cells of at a time.
constexpr qsizetype kDilim = 500;

// A field as text; "—" when it is missing.
QString alanMetni(const Json &kayit, std::string_view anahtar)
{
    const Json &d = json::member(kayit, anahtar);
    return d.is_null() ? kYok : TurkishFormat::plainText(d);
}

Hucre alan(const char *anahtar)
{
    return [anahtar](const Json &k) -> QString {
        return alanMetni(k, anahtar);
    };
}

// The first field present of `anahtarlar`; "—" when none is.
Hucre ilkAlan(std::initializer_list<const char *> anahtarlar)
{
    return [a = QList<const char *>(anahtarlar)](const Json &k) -> QString {
        for (const char *anahtar : a) {
            if (!json::member(k, anahtar).is_null())
                return alanMetni(k, anahtar);
        }
        return kYok;
    };
}

Hucre adAlani(const char *anahtar)
{
    return [anahtar](const Json &k) -> QString {
        const Json &d = json::member(k, anahtar);
        return KurumPersonelExportService::adById(d.is_null() ? std::nullopt
                                                              : std::optional(json::toInt(d)));
    };
}

QString sayi(qsizetype n)
{
    return QString::number(n);
}

QString raporTarihi()
{
    return QStringLiteral("Rapor Tarihi: ") + KurumPersonelExportService::dateTimeFmt();
}

// A source of the module only when it is registered; else its snackbar.
template<typename T>
std::shared_ptr<T> modul(const char *yoksa)
{
    auto c = Di::instance().find<T>();
    if (!c)
        OfisBildirim::notr(QString::fromUtf8(yoksa), {}, OfisBildirim::Yer::alt);
    return c;
}

std::shared_ptr<KurumPersonelController> personel()
{
    return KurumPersonelController::bul();
}

QList<Json> aktifler()
{
    QList<Json> out;
    for (const Json &s : personel()->personeller()) {
        if (Bayrak::etkin(s))
            out.append(s);
    }
    return out;
}

Hucre departmanAlani()
{
    return [p = personel()](const Json &s) -> QString {
        return p->depText(json::stringAt(s, "departman"));
    };
}

// A real in its shortest form, a whole one keeping ".0"; other values as text.
QString duzMetin(const Json &d)
{
    if (d.is_number_float()) {
        QString s = QString::number(d.get<double>(), 'g', QLocale::FloatingPointShortest);
        if (!s.contains(u'.') && !s.contains(u'e') && !s.contains(u'n') && !s.contains(u'i'))
            s += QStringLiteral(".0");
        return s;
    }
    return TurkishFormat::plainText(d);
}

std::optional<Rapor> personelListesi()
{
    const auto p = personel();
    const Json o = p->dashboardOzet();
    const auto v = [&o](const char *k) {
        return TurkishFormat::plainText(json::member(o, k));
    };
    return Rapor{{},
                 {{QStringLiteral("Ad Soyad"), alan("ad_soyad")},
                  {QStringLiteral("Pozisyon"), alan("pozisyon")},
                  {QStringLiteral("Departman"), departmanAlani()},
                  {QStringLiteral("Telefon"), alan("telefon")},
                  {QStringLiteral("E-posta"), ilkAlan({"eposta", "email"})},
                  {QStringLiteral("Maaş"),
                   [](const Json &s) -> QString {
                       return KurumPersonelExportService::money(json::member(s, "maas"));
                   }},
                  {QStringLiteral("Durum"),
                   [](const Json &s) -> QString {
                       return Bayrak::etkin(s) ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
                   }}},
                 p->personeller(),
                 {},
                 {QStringLiteral("Toplam Personel: ") + v("toplam") + kAyrac
                      + QStringLiteral("Aktif: ") + v("aktif") + kAyrac + QStringLiteral("Pasif: ")
                      + v("pasif"),
                  QStringLiteral("Departman Sayısı: ") + v("departmanSayisi") + kAyrac
                      + QStringLiteral("Pozisyonsuz: ") + v("pozisyonsuz"),
                  QStringLiteral("Toplam Aylık Maaş Tahmini: ")
                      + TurkishFormat::currency(json::doubleAt(o, "toplamMaas")),
                  raporTarihi()}};
}

// Staff whose `anahtar` reads as a day, in list order.
QList<Json> gunuOlanlar(std::string_view anahtar)
{
    QList<Json> out;
    for (const Json &s : personel()->personeller()) {
        if (KurumPersonelController::gunOku(json::member(s, anahtar)))
            out.append(s);
    }
    return out;
}

std::optional<Rapor> yilDonumu()
{
    const int buYil = Clock::now().date().year();
    return Rapor{
        {},
        {{QStringLiteral("Personel"), alan("ad_soyad")},
         {QStringLiteral("İşe Giriş"), alan("ise_giris_tarihi")},
         {QStringLiteral("Hizmet Yılı"),
          [buYil](const Json &s) -> QString {
              const auto g = KurumPersonelController::gunOku(json::member(s, "ise_giris_tarihi"));
              return QString::number(buYil - g->year()) + QStringLiteral(" yıl");
          }}},
        gunuOlanlar("ise_giris_tarihi"),
        {},
        {QStringLiteral("Bu ay yıl dönümü: ") + sayi(personel()->buAyYilDonumuOlanlar().size())}};
}

std::optional<Rapor> dogumGunu()
{
    return Rapor{
        {},
        {{QStringLiteral("Personel"), alan("ad_soyad")},
         {QStringLiteral("Doğum Tarihi"), alan("dogum_tarihi")}},
        gunuOlanlar("dogum_tarihi"),
        {},
        {QStringLiteral("Bugün doğum günü: ") + sayi(personel()->bugunDogumGunuOlanlar().size())}};
}

std::optional<Rapor> kidem()
{
    QList<Json> satirlar = personel()->personeller();
    // Equal seniority keeps the list's order.
    std::ranges::stable_sort(satirlar, std::greater{}, &KurumPersonelController::kidemYili);
    return Rapor{{},
                 {{QStringLiteral("Personel"), alan("ad_soyad")},
                  {QStringLiteral("İşe Giriş"), alan("ise_giris_tarihi")},
                  {QStringLiteral("Kıdem"),
                   [](const Json &s) -> QString {
                       return QString::number(KurumPersonelController::kidemYili(s))
                              + QStringLiteral(" yıl");
                   }},
                  {QStringLiteral("Yıllık İzin Hakkı"),
                   [](const Json &s) -> QString {
                       return QString::number(KurumPersonelController::yillikIzinHakki(s))
                              + QStringLiteral(" gün");
                   }}},
                 satirlar,
                 {},
                 {}};
}

std::optional<Rapor> maas()
{
    const auto m = Di::instance().find<KurumPersonelMaasController>();
    const auto ayar = [m](const Json &s) {
        return m ? m->ayarGetir(Ofis::satirId(s)) : std::nullopt;
    };
    const auto ayarPara = [ayar](const char *k) {
        return [ayar, k](const Json &s) -> QString {
            const auto a = ayar(s);
            return KurumPersonelExportService::money(a ? json::member(*a, k) : Json());
        };
    };
    QStringList ozet;
    if (m) {
        ozet << QStringLiteral("Toplam Brüt Bordro: ") + TurkishFormat::currency(m->toplamBrut())
             << QStringLiteral("Toplam Net Bordro: ") + TurkishFormat::currency(m->toplamNet())
             << QStringLiteral("Toplam İşveren Maliyet: ")
                    + TurkishFormat::currency(m->toplamMaliyet());
    }
    ozet << raporTarihi();
    return Rapor{{},
                 {{QStringLiteral("Personel"), alan("ad_soyad")},
                  {QStringLiteral("Pozisyon"), alan("pozisyon")},
                  {QStringLiteral("Departman"), departmanAlani()},
                  {QStringLiteral("Brüt"),
                   [ayar](const Json &s) -> QString {
                       const auto a = ayar(s);
                       const Json brut = a ? json::member(*a, "brut_maas") : Json();
                       return KurumPersonelExportService::money(
                           brut.is_null() ? json::member(s, "maas") : brut);
                   }},
                  {QStringLiteral("Net"), ayarPara("net_maas")},
                  {QStringLiteral("İşveren Maliyet"), ayarPara("isveren_maliyet")}},
                 aktifler(),
                 {},
                 ozet};
}

std::optional<Rapor> sigorta()
{
    const auto c = Di::instance().find<KurumPersonelSigortaController>();
    // Of several records of one staff member, the last in the list.
    QHash<qint64, Json> kayit;
    if (c) {
        for (const Json &r : c->sigortalar())
            kayit.insert(PersonelAlt::personelId(r), r);
    }
    const auto kayitAlani = [kayit](Hucre h) {
        return [kayit, h](const Json &s) -> QString {
            const auto it = kayit.constFind(Ofis::satirId(s));
            return it == kayit.constEnd() ? kYok : h(*it);
        };
    };
    return Rapor{
        {},
        {{QStringLiteral("Personel"), alan("ad_soyad")},
         {QStringLiteral("SGK No"), kayitAlani(alan("sgk_no"))},
         {QStringLiteral("İşe Giriş"), kayitAlani(alan("ise_giris_tarihi"))},
         {QStringLiteral("Sigorta Türü"), kayitAlani(ilkAlan({"sigorta_turu", "sigorta_tipi"}))},
         {QStringLiteral("Prim Gün"), kayitAlani([](const Json &r) -> QString {
              return json::member(r, "prim_gun").is_null() ? QStringLiteral("0")
                                                           : alanMetni(r, "prim_gun");
          })},
         {QStringLiteral("Durum"),
          [kayit](const Json &s) -> QString {
              return kayit.contains(Ofis::satirId(s)) ? QStringLiteral("Kayıtlı")
                                                      : QStringLiteral("Eksik");
          }}},
        aktifler(),
        {},
        {}};
}

std::optional<Rapor> cikarma()
{
    const auto c = modul<KurumPersonelCikarmaController>("Çıkarma modülü yok");
    if (!c)
        return std::nullopt;
    return Rapor{{},
                 {{QStringLiteral("Personel"), adAlani("personel_id")},
                  {QStringLiteral("Çıkış Tipi"), alan("cikis_tipi")},
                  {QStringLiteral("Çıkış"), alan("cikis_tarihi")},
                  {QStringLiteral("Bekleme Bitişi"), alan("bekleme_bitis")},
                  {QStringLiteral("Tazminat"),
                   [](const Json &r) -> QString {
                       return KurumPersonelExportService::money(json::member(r, "tazminat"));
                   }},
                  {QStringLiteral("Durum"), alan("durum")}},
                 c->cikarmalar(),
                 {},
                 {QStringLiteral("Toplam: ") + sayi(c->cikarmalar().size()) + QStringLiteral("  •  Bekleyen: ")
                      + sayi(c->bekleyenler().size()),
                  QStringLiteral("Süresi dolan: ") + sayi(c->suresiDolanlar().size())
                      + QStringLiteral("  •  30 gün içinde dolacak: ") + sayi(c->suresiYaklasanlar().size()),
                  raporTarihi()}};
}

// Without the performance module every staff member has "—" and 0.
std::optional<Rapor> performans()
{
    const auto c = Di::instance().find<KurumPersonelPerformansController>();
    QHash<qint64, double> ortalama;
    QHash<qint64, int> sayisi;
    if (c) {
        for (const auto &[id, puan] : c->personelOrtalamalari())
            ortalama.insert(id, puan);
        for (const Json &r : c->degerlendirmeler())
            ++sayisi[PersonelAlt::personelId(r)];
    }
    return Rapor{{},
                 {{QStringLiteral("Personel"), alan("ad_soyad")},
                  {QStringLiteral("Departman"), departmanAlani()},
                  {QStringLiteral("Genel Puan"),
                   [ortalama](const Json &s) -> QString {
                       const auto it = ortalama.constFind(Ofis::satirId(s));
                       return it == ortalama.constEnd() ? kYok : QString::number(*it, 'f', 2);
                   }},
                  {QStringLiteral("Değ. Sayısı"),
                   [sayisi](const Json &s) -> QString { return sayi(sayisi.value(Ofis::satirId(s))); }}},
                 aktifler(),
                 {},
                 {}};
}

std::optional<Rapor> mesai()
{
    const auto m = modul<KurumPersonelMesaiController>("Mesai modülü yok");
    if (!m)
        return std::nullopt;
    const auto p = personel();
    const auto mesaide = std::ranges::count_if(
        p->personeller(), [&m](const Json &s) { return m->mesaide(Ofis::satirId(s)); });
    return Rapor{{},
                 {{QStringLiteral("Personel"), alan("ad_soyad")},
                  {QStringLiteral("Pozisyon"), alan("pozisyon")},
                  {QStringLiteral("Bugün (dk)"),
                   [m](const Json &s) -> QString {
                       return QString::number(m->bugunDakika(Ofis::satirId(s)));
                   }},
                  {QStringLiteral("Aylık (saat)"),
                   [m](const Json &s) -> QString {
                       return QString::number(m->aylikSaat(Ofis::satirId(s)), 'f', 1);
                   }},
                  {QStringLiteral("Mesaide"),
                   [m](const Json &s) -> QString {
                       return m->mesaide(Ofis::satirId(s)) ? QStringLiteral("EVET") : kYok;
                   }}},
                 p->personeller(),
                 {},
                 {QStringLiteral("Şu an mesaide: ") + sayi(mesaide),
                  QStringLiteral("Toplam mesai kaydı: ") + sayi(m->mesaiKayitlari().size()) + kAyrac
                      + QStringLiteral("Vardiya tanımı: ") + sayi(m->vardiyalar().size()),
                  raporTarihi()}};
}

std::optional<Rapor> genelOzet()
{
    const Json o = personel()->dashboardOzet();
    QList<Json> satirlar;
    for (auto it = o.begin(); it != o.end(); ++it)
        satirlar.append(Json{{"anahtar", it.key()}, {"deger", it.value()}});
    return Rapor{{},
                 {{QStringLiteral("Metrik"),
                   [](const Json &r) -> QString {
                       return KurumPersonelExportService::metrikLabel(json::stringAt(r, "anahtar"));
                   }},
                  {QStringLiteral("Değer"),
                   [](const Json &r) -> QString {
                       return duzMetin(json::member(r, "deger"));
                   }}},
                 satirlar,
                 {},
                 {raporTarihi()}};
}

std::optional<Rapor> departman()
{
    const auto hub = Di::instance().find<PersonelModuleController>();
    const QList<Json> satirlar = hub ? hub->departmanOzetleri() : QList<Json>();
    return Rapor{{},
                 {{QStringLiteral("Departman"), alan("departmanAdi")},
                  {QStringLiteral("Aktif Personel"),
                   [](const Json &r) -> QString {
                       return sayi(json::intAt(r, "toplamPersonel"));
                   }},
                  {QStringLiteral("Toplam Maaş"),
                   [](const Json &r) -> QString {
                       return KurumPersonelExportService::money(json::member(r, "toplamMaas"));
                   }}},
                 satirlar,
                 {},
                 {QStringLiteral("Aktif Departman: ") + sayi(satirlar.size()), raporTarihi()}};
}

std::optional<Rapor> pozisyon()
{
    auto sayilar = personel()->pozisyonBazliSayilar();
    std::ranges::stable_sort(sayilar, std::greater{}, &std::pair<QString, int>::second);
    QList<Json> satirlar;
    for (const auto &[ad, n] : sayilar)
        satirlar.append(Json{{"ad", ad.toStdString()}, {"sayi", n}});
    return Rapor{{},
                 {{QStringLiteral("Pozisyon"), alan("ad")},
                  {QStringLiteral("Aktif Personel"), alan("sayi")}},
                 satirlar,
                 {},
                 {QStringLiteral("Farklı Pozisyon: ") + sayi(satirlar.size())}};
}

std::optional<Rapor> izin()
{
    const auto c = Di::instance().find<KurumPersonelIzinController>();
    return Rapor{{},
                 {{QStringLiteral("Personel"), alan("personel_adi")},
                  {QStringLiteral("Tür"), alan("izin_turu")},
                  {QStringLiteral("Başlangıç"), alan("baslangic_tarihi")},
                  {QStringLiteral("Bitiş"), alan("bitis_tarihi")},
                  {QStringLiteral("Gün"),
                   [](const Json &r) -> QString {
                       return json::member(r, "gun_sayisi").is_null() ? QStringLiteral("0")
                                                                      : alanMetni(r, "gun_sayisi");
                   }},
                  {QStringLiteral("Durum"), alan("durum")}},
                 c ? c->izinler() : QList<Json>(),
                 {},
                 {}};
}

QStringList basliklar(std::initializer_list<const char *> adlar)
{
    QStringList out;
    for (const char *a : adlar)
        out << QString::fromUtf8(a);
    return out;
}

// Headers only: the rows come in sections.
QList<PersonelRaporu::Sutun> basliklarSutunu(const QStringList &adlar)
{
    QList<PersonelRaporu::Sutun> out;
    for (const QString &a : adlar)
        out.append({a, {}});
    return out;
}

std::optional<Rapor> egitim()
{
    const auto c = modul<KurumPersonelEgitimController>("Eğitim modülü yok");
    if (!c)
        return std::nullopt;
    const Hucre tarihAraligi = [](const Json &s) -> QString {
        return alanMetni(s, "baslangic_tarihi") + QStringLiteral(" → ")
               + alanMetni(s, "bitis_tarihi");
    };
    return Rapor{
        {},
        basliklarSutunu(basliklar({"Ad / Personel", "Detay 1", "Detay 2", "Durum"})),
        {},
        {{QStringLiteral("── EĞİTİM KATALOG ──"),
          c->egitimler(),
          {alan("ad"),
           ilkAlan({"tur", "kategori"}),
           [](const Json &e) -> QString {
               return alanMetni(e, "sure_saat") + QStringLiteral(" saat");
           },
           [](const Json &e) -> QString {
               return Bayrak::dogruVeyaBir(json::member(e, "zorunlu"))
                          ? QStringLiteral("Zorunlu")
                          : QStringLiteral("Opsiyonel");
           }}},
         {QStringLiteral("── ATAMALAR ──"),
          c->atamalar(),
          {adAlani("personel_id"),
           ilkAlan({"egitim_ad", "egitim_adi", "egitim_id"}),
           alan("son_tarih"),
           alan("durum")}},
         {QStringLiteral("── SERTİFİKALAR ──"),
          c->sertifikalar(),
          {adAlani("personel_id"), alan("ad"), alan("veren_kurum"), alan("gecerlilik_tarihi")}},
         {QStringLiteral("── SÖZLEŞMELER ──"),
          c->sozlesmeler(),
          {adAlani("personel_id"),
           ilkAlan({"tur", "sozlesme_tipi"}),
           tarihAraligi,
           alan("durum")}}},
        {QStringLiteral("Eğitim: ") + sayi(c->egitimler().size()) + kAyrac
             + QStringLiteral("Atama: ") + sayi(c->atamalar().size()),
         QStringLiteral("Sertifika: ") + sayi(c->sertifikalar().size()) + kAyrac
             + QStringLiteral("30g içinde dolacak: ") + sayi(c->suresiDolanSertifikalar().size()),
         QStringLiteral("Sözleşme: ") + sayi(c->sozlesmeler().size()) + kAyrac
             + QStringLiteral("60g içinde dolacak: ") + sayi(c->suresiYaklasanSozlesmeler().size()),
         QStringLiteral("Süresi dolmuş sertifika: ") + sayi(c->suresiGecmisSertifikalar().size())}};
}

std::optional<Rapor> onboarding()
{
    const auto c = modul<KurumPersonelOnboardingController>("Onboarding modülü yok");
    if (!c)
        return std::nullopt;
    return Rapor{
        {},
        {{QStringLiteral("Personel"), adAlani("personel_id")},
         {QStringLiteral("Durum"), alan("durum")},
         {QStringLiteral("İlerleme"),
          [](const Json &s) -> QString {
              return QStringLiteral("%")
                     + QString::number(
                         std::lround(KurumPersonelOnboardingController::ilerleme(s) * 100));
          }},
         {QStringLiteral("Deneme Bitiş"), alan("deneme_bitis")},
         {QStringLiteral("Mentor"), adAlani("mentor_personel_id")}},
        c->surecler(),
        {},
        {QStringLiteral("Aktif: ") + sayi(c->aktifler().size()) + kAyrac
         + QStringLiteral("7 gün içinde deneme bitecek: ") + sayi(c->denemeYaklasanlar().size())}};
}

std::optional<Rapor> bildirimTalep()
{
    const auto c = modul<KurumPersonelBildirimController>("Bildirim modülü yok");
    if (!c)
        return std::nullopt;
    return Rapor{{},
                 basliklarSutunu(basliklar({"Başlık / Personel", "Tip", "Tarih", "Durum"})),
                 {},
                 {{QStringLiteral("── BİLDİRİMLER ──"),
                   c->bildirimler(),
                   {alan("baslik"),
                    alan("tip"),
                    ilkAlan({"tarih", "tetik_tarihi"}),
                    [](const Json &b) -> QString {
                        return Bayrak::dogruVeyaBir(json::member(b, "okundu"))
                                   ? QStringLiteral("Okundu")
                                   : QStringLiteral("OKUNMADI");
                    }}},
                  {QStringLiteral("── TALEPLER ──"),
                   c->talepler(),
                   {adAlani("personel_id"), alan("tip"), alan("tarih"), alan("durum")}}},
                 {QStringLiteral("Bildirim: ") + sayi(c->bildirimler().size()) + kAyrac
                      + QStringLiteral("Okunmamış: ") + sayi(c->okunmamisSayisi()),
                  QStringLiteral("Talep: ") + sayi(c->talepler().size()) + kAyrac
                      + QStringLiteral("Bekleyen: ") + sayi(c->bekleyenTalepSayisi())}};
}

// The catalogue: a report's title and how it is made. A tab's PDF button
// finds its report here by the title of the tab table.
struct Tanim
{
    QString baslik;
    std::optional<Rapor> (*yap)();
};

const QList<Tanim> &katalog()
{
    static const QList<Tanim> k{
        {QStringLiteral("Personel Listesi"), personelListesi},
        {QStringLiteral("İş Yıl Dönümü Listesi"), yilDonumu},
        {QStringLiteral("Doğum Günü Listesi"), dogumGunu},
        {QStringLiteral("Kıdem & Yıllık İzin Hakkı (4857)"), kidem},
        {QStringLiteral("Maaş & Bordro Raporu"), maas},
        {QStringLiteral("Sigorta Raporu"), sigorta},
        {QStringLiteral("İşten Çıkarma Raporu"), cikarma},
        {QStringLiteral("Performans Raporu"), performans},
        {QStringLiteral("Mesai Raporu"), mesai},
        {QStringLiteral("İK Genel Özet Raporu"), genelOzet},
        {QStringLiteral("Departman Raporu"), departman},
        {QStringLiteral("Pozisyon Raporu"), pozisyon},
        {QStringLiteral("İzin Raporu"), izin},
        {QStringLiteral("Eğitim & Belgeler Raporu"), egitim},
        {QStringLiteral("Onboarding Raporu"), onboarding},
        {QStringLiteral("Bildirim & Talep Raporu"), bildirimTalep},
    };
    return k;
}

QCoro::Task<> katalogRaporu(const char *baslik)
{
    return KurumPersonelExportService::raporla(
        KurumPersonelExportService::sekmeRaporu(QString::fromUtf8(baslik)));
}

// The header on every page: "Nuvela İK" over the title at the left, the
// time at the right, an accent line under them.
void ustBilgi(PdfDocument &doc, const QRectF &alan, const QString &baslik, const QString &zaman)
{
    QPainter &p = doc.painter();
    const QFont marka = PdfFonts::font(Face::robotoBold, 18);
    const QFont baslikYazi = PdfFonts::font(Face::robotoRegular, 12);
    const double h1 = PdfDraw::lineHeight(p, marka);
    const double h2 = PdfDraw::lineHeight(p, baslikYazi);
    const QRectF satir(alan.left(), alan.top(), alan.width(), h1 + h2);
    PdfDraw::text(p,
                  QRectF(satir.left(), satir.top(), satir.width() * 0.7, h1),
                  QStringLiteral("Nuvela İK"),
                  marka,
                  kVurgu,
                  Qt::AlignLeft | Qt::AlignTop,
                  1);
    PdfDraw::fittedLine(p,
                        QRectF(satir.left(), satir.top() + h1, satir.width() * 0.7, h2),
                        baslik,
                        baslikYazi,
                        QColor(0x61, 0x61, 0x61),
                        Qt::AlignLeft | Qt::AlignTop,
                        8);
    PdfDraw::text(p,
                  satir,
                  zaman,
                  PdfFonts::font(Face::robotoRegular, 9),
                  QColor(0x75, 0x75, 0x75),
                  Qt::AlignRight | Qt::AlignVCenter,
                  1);
    const double cizgi = satir.bottom() + 10;
    p.fillRect(QRectF(alan.left(), cizgi, alan.width(), 2), kVurgu);
}

void ozetKutusu(PdfDocument &doc, const QStringList &ozet)
{
    if (ozet.isEmpty())
        return;
    QPainter &p = doc.painter();
    const QFont yazi = PdfFonts::font(Face::robotoRegular, 10);
    const double genislik = doc.flowRect().width();
    QList<double> yukseklik;
    double toplam = 2 * kOzetIc;
    for (const QString &s : ozet) {
        yukseklik << PdfDraw::textSize(p, s, yazi, genislik - 2 * kOzetIc).height() + 2;
        toplam += yukseklik.last();
    }
    doc.ensureSpace(toplam);
    const QRectF kutu(doc.flowRect().left(), doc.y(), genislik, toplam);
    PdfDraw::box(p, kutu, {QColor(0xF3, 0xF7, 0xD0), {}, 0, PdfDraw::Corners::all(6)});
    double y = kutu.top() + kOzetIc;
    for (qsizetype i = 0; i < ozet.size(); ++i) {
        PdfDraw::text(p,
                      QRectF(kutu.left() + kOzetIc, y + 1, genislik - 2 * kOzetIc, yukseklik[i]),
                      ozet[i],
                      yazi,
                      Qt::black);
        y += yukseklik[i];
    }
    doc.setY(kutu.bottom() + 10);
}

} // namespace

QStringList PersonelRaporu::basliklar() const
{
    QStringList out;
    for (const Sutun &s : sutunlar)
        out << s.baslik;
    return out;
}

QList<QStringList> PersonelRaporu::satirlar() const
{
    QList<QStringList> out;
    out.reserve(kayitlar.size());
    for (const Json &k : kayitlar) {
        QStringList satir;
        for (const Sutun &s : sutunlar)
            satir << (s.hucre ? s.hucre(k) : QString());
        out.append(std::move(satir));
    }
    for (const Bolum &b : bolumler) {
        QStringList baslikSatiri(qMax<qsizetype>(sutunlar.size(), 1));
        baslikSatiri[0] = b.baslik;
        out.append(std::move(baslikSatiri));
        for (const Json &k : b.kayitlar) {
            QStringList satir;
            for (const Hucre &h : b.hucreler)
                satir << h(k);
            while (satir.size() < sutunlar.size())
                satir << QString();
            out.append(std::move(satir));
        }
    }
    return out;
}

QCoro::Task<> KurumPersonelExportService::exportPersonelListePdf()
{
    return katalogRaporu("Personel Listesi");
}
QCoro::Task<> KurumPersonelExportService::exportYilDonumuPdf()
{
    return katalogRaporu("İş Yıl Dönümü Listesi");
}
QCoro::Task<> KurumPersonelExportService::exportDogumGunuPdf()
{
    return katalogRaporu("Doğum Günü Listesi");
}
QCoro::Task<> KurumPersonelExportService::exportKidemPdf()
{
    return katalogRaporu("Kıdem & Yıllık İzin Hakkı (4857)");
}
QCoro::Task<> KurumPersonelExportService::exportMaasPdf()
{
    return katalogRaporu("Maaş & Bordro Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportSigortaPdf()
{
    return katalogRaporu("Sigorta Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportCikarmaPdf()
{
    return katalogRaporu("İşten Çıkarma Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportPerformansPdf()
{
    return katalogRaporu("Performans Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportMesaiPdf()
{
    return katalogRaporu("Mesai Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportGenelOzetPdf()
{
    return katalogRaporu("İK Genel Özet Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportDepartmanPdf()
{
    return katalogRaporu("Departman Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportPozisyonPdf()
{
    return katalogRaporu("Pozisyon Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportIzinPdf()
{
    return katalogRaporu("İzin Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportEgitimPdf()
{
    return katalogRaporu("Eğitim & Belgeler Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportOnboardingPdf()
{
    return katalogRaporu("Onboarding Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportBildirimTalepPdf()
{
    return katalogRaporu("Bildirim & Talep Raporu");
}

QCoro::Task<> KurumPersonelExportService::exportPersonelListeCsv()
{
    if (std::optional<Rapor> r = personelListesi())
        csvPaylas(*r, QStringLiteral("personel_listesi"));
    co_return;
}

QCoro::Task<> KurumPersonelExportService::exportIzinCsv()
{
    if (std::optional<Rapor> r = izin())
        csvPaylas(*r, QStringLiteral("izin_raporu"));
    co_return;
}

QString KurumPersonelExportService::csvKlasoru()
{
    // Staff phones, e-mails and salaries: inside the program's own folder,
    // not the shared temporary one, and gone when the program ends.
    static const QString klasor = [] {
        const QString yol = Paths::appSupport() + QStringLiteral("/paylasim/")
                            + QUuid::createUuid().toString(QUuid::WithoutBraces);
        qAddPostRoutine([] { QDir(KurumPersonelExportService::csvKlasoru()).removeRecursively(); });
        return yol;
    }();
    return klasor;
}

QString KurumPersonelExportService::csvPaylas(const PersonelRaporu &rapor, const QString &tabanAd)
{
    const auto hata = [](const QString &neden) {
        OfisBildirim::hata(QStringLiteral("CSV dışa aktarma başarısız: ") + neden);
        return QString();
    };
    const QString klasor = csvKlasoru();
    if (!QDir().mkpath(klasor))
        return hata(QStringLiteral("Klasör oluşturulamadı"));
    const QString ad = QStringLiteral("nuvela_") + tabanAd + u'_'
                       + Clock::now().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))
                       + QStringLiteral(".csv");
    const QString yol = Paths::uniqueFilePath(klasor, ad);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return hata(dosya.errorString());
    dosya.write(CsvWriter::utf8(rapor.basliklar(), rapor.satirlar(), CsvWriter::personnel()));
    if (!dosya.commit())
        return hata(dosya.errorString());
    if (const QString neden
        = ShareService::current().share({yol}, QStringLiteral("Nuvela — ") + tabanAd);
        !neden.isEmpty())
        return hata(neden);
    return yol;
}

QCoro::Task<> KurumPersonelExportService::exportGenericPdf(QList<Json> kayitlar, QString baslik)
{
    if (kayitlar.isEmpty()) {
        OfisBildirim::notr(QStringLiteral("Boş"),
                           baslik + QStringLiteral(" için veri yok"),
                           OfisBildirim::Yer::alt);
        return raporla({});
    }
    return raporla([kayitlar = std::move(kayitlar), baslik]() -> std::optional<Rapor> {
        Rapor r;
        r.baslik = baslik;
        const Json &ilk = kayitlar.first();
        if (ilk.is_object()) {
            for (auto it = ilk.begin(); it != ilk.end(); ++it) {
                const std::string k = it.key();
                r.sutunlar.append({QString::fromStdString(k), [k](const Json &kayit) -> QString {
                                       const Json &d = json::member(kayit, k);
                                       return d.is_null() ? QString() : TurkishFormat::plainText(d);
                                   }});
            }
        }
        r.kayitlar = kayitlar;
        r.kendiHucreleri = true;
        r.ozet = {QStringLiteral("Toplam Kayıt: ") + sayi(kayitlar.size()), raporTarihi()};
        return r;
    });
}

KurumPersonelExportService::Kaynak KurumPersonelExportService::sekmeRaporu(const QString &baslik)
{
    for (const Tanim &t : katalog()) {
        if (t.baslik == baslik) {
            return [t]() -> std::optional<Rapor> {
                std::optional<Rapor> r = t.yap();
                if (r)
                    r->baslik = t.baslik;
                return r;
            };
        }
    }
    return {};
}

bool KurumPersonelExportService::calisiyor()
{
    return s_calisiyor;
}

Rx<QString> &KurumPersonelExportService::ilerleme()
{
    static Rx<QString> metin;
    return metin;
}

void KurumPersonelExportService::iptal()
{
    if (!s_calisiyor)
        return;
    s_iptal = true;
    if (s_is)
        s_is->iptal();
}

namespace {
// One step of a report on the workers; false when it was stopped.
QCoro::Task<bool> isteCalistir(qsizetype toplam, OfisIs::Adim adim, std::function<void(qsizetype)> ilerledi)
{
    auto is = std::make_unique<OfisIs>(toplam, std::move(adim), OfisIs::Ayar{.enFazla = 4, .ilkHatadaDur = true});
    s_is = is.get();
    if (ilerledi)
        QObject::connect(is.get(), &OfisIs::ilerledi, is.get(), [ilerledi](qsizetype biten, qsizetype) {
            ilerledi(biten);
        });
    QCoro::Task<OfisIs::Sonuc> bekle = is->calistir();
    const OfisIs::Sonuc sonuc = co_await std::move(bekle);
    s_is = nullptr;
    // A layout stopped by its page callback ends as stopped, not as failed.
    if (s_iptal || sonuc.iptalEdildi)
        co_return false;
    if (!sonuc.ilkHata.isEmpty())
        throw PdfError(sonuc.ilkHata);
    co_return true;
}

// What the layout worker is given and gives back.
struct Yerlesim
{
    QString baslik;
    QStringList ozet;
    QStringList basliklar;
    QList<QStringList> satirlar;
    QString zaman;
    QByteArray bytes;
};
} // namespace

QCoro::Task<> KurumPersonelExportService::raporla(Kaynak kaynak)
{
    if (!kaynak || s_calisiyor)
        co_return;
    s_calisiyor = true;
    s_iptal = false;
    struct Bitince
    {
        ~Bitince()
        {
            s_calisiyor = false;
            s_iptal = false;
            ilerleme() = QString();
        }
    } bitince;
    try {
        std::optional<Rapor> r = kaynak();
        if (!r)
            co_return;
        // The fonts once on this thread; the workers only read them.
        PdfFonts::require({Face::robotoRegular, Face::robotoBold});
        auto y = std::make_shared<Yerlesim>();
        y->baslik = r->baslik;
        y->ozet = r->ozet;
        y->basliklar = r->basliklar();
        y->zaman = dateTimeFmt();
        const qsizetype n = r->kayitlar.size();
        ilerleme() = QStringLiteral("0 / %1 satır").arg(n);
        if (r->kendiHucreleri && r->bolumler.isEmpty()) {
            // Cells of any number of records, a slice per worker step.
            const qsizetype dilimler = (n + kDilim - 1) / kDilim;
            auto parcalar = std::make_shared<std::vector<QList<QStringList>>>(dilimler);
            auto rapor = std::make_shared<const Rapor>(std::move(*r));
            r.reset();
            OfisIs::Adim adim = [rapor, parcalar, n](qsizetype i) {
                QList<QStringList> &out = (*parcalar)[size_t(i)];
                const qsizetype son = std::min(n, (i + 1) * kDilim);
                out.reserve(son - i * kDilim);
                for (qsizetype k = i * kDilim; k < son; ++k) {
                    QStringList satir;
                    satir.reserve(rapor->sutunlar.size());
                    for (const Rapor::Sutun &s : rapor->sutunlar)
                        satir << s.hucre(rapor->kayitlar[k]);
                    out.append(std::move(satir));
                }
            };
            QCoro::Task<bool> hucreler = isteCalistir(dilimler, std::move(adim), [n](qsizetype biten) {
                ilerleme() = QStringLiteral("%1 / %2 satır").arg(std::min(n, biten * kDilim)).arg(n);
            });
            if (!co_await std::move(hucreler))
                co_return;
            y->satirlar.reserve(n);
            for (QList<QStringList> &p : *parcalar) {
                y->satirlar.append(std::move(p));
                p = {};
            }
        } else {
            // Cells that read the controllers stay on this thread (a list as long as the staff).
            y->satirlar = r->satirlar();
            r.reset();
        }
        ilerleme() = QStringLiteral("sayfalar sayılıyor");
        // The document on a worker; the bytes come back here. Each page says
        // how far the layout is and stops it once the report is cancelled.
        QCoro::Task<bool> duzen = isteCalistir(1, [y](qsizetype) {
            auto gecis = std::make_shared<int>(0);
            y->bytes = pdf(y->baslik, y->ozet, y->basliklar, y->satirlar, y->zaman, [gecis](int sayfa, int toplam) {
                if (s_iptal)
                    throw PdfError(QStringLiteral("İptal edildi"));
                if (sayfa == 1)
                    ++*gecis;
                if (sayfa % 10 != 0)
                    return;
                const QString metin = *gecis < 2 ? QStringLiteral("sayfalar sayılıyor (%1)").arg(sayfa)
                                                 : QStringLiteral("%1 / %2 sayfa").arg(sayfa).arg(toplam);
                QMetaObject::invokeMethod(qApp, [metin] {
                    if (s_calisiyor && !s_iptal)
                        ilerleme() = metin;
                }, Qt::QueuedConnection);
            });
            y->satirlar = {};
        }, {});
        if (!co_await std::move(duzen))
            co_return;
        PrintService *yazici = PrintService::current();
        if (!yazici)
            throw PrintError(QStringLiteral("Yazdırma hizmeti bulunamadı"));
        ilerleme() = QString();
        QCoro::Task<bool> is = yazici->printPdf(std::move(y->bytes), y->baslik);
        co_await std::move(is);
    } catch (const PdfError &e) {
        OfisBildirim::hata(e.message());
    } catch (const std::exception &e) {
        OfisBildirim::hata(QString::fromUtf8(e.what()));
    }
}

QByteArray KurumPersonelExportService::pdf(const PersonelRaporu &rapor)
{
    PdfFonts::require({Face::robotoRegular, Face::robotoBold});
    return pdf(rapor.baslik, rapor.ozet, rapor.basliklar(), rapor.satirlar(), dateTimeFmt());
}

QByteArray KurumPersonelExportService::pdf(const QString &raporBasligi,
                                           const QStringList &ozet,
                                           const QStringList &basliklar,
                                           const QList<QStringList> &satirlar,
                                           const QString &zaman,
                                           const std::function<void(int sayfa, int toplam)> &sayfada)
{
    const QFont govde = PdfFonts::font(Face::robotoRegular, 8);
    const QFont kalin = PdfFonts::font(Face::robotoBold, 9);
    const QFont altYazi = PdfFonts::font(Face::robotoRegular, 9);
    return PdfDocument::render(
        {},
        [&](PdfDocument &doc) {
            doc.setHeader(kUstBant, [&](PdfDocument &d, const QRectF &a) {
                if (sayfada)
                    sayfada(d.pageNumber(), d.pageCount());
                ustBilgi(d, a, raporBasligi, zaman);
            });
            doc.setFooter(kAltBant, [&](PdfDocument &d, const QRectF &a) {
                PdfDraw::text(
                    d.painter(),
                    a,
                    QStringLiteral("Sayfa %1 / %2").arg(d.pageNumber()).arg(d.pageCount()),
                    altYazi,
                    QColor(0x9E, 0x9E, 0x9E),
                    Qt::AlignRight | Qt::AlignBottom,
                    1);
            });
            doc.addPage({QPageLayout::Landscape, QMarginsF(kKenar, kKenar, kKenar, kKenar), true});
            doc.advance(8);
            ozetKutusu(doc, ozet);
            if (basliklar.isEmpty())
                return;
            PdfTable tablo(QList<double>(basliklar.size(), 1.0));
            tablo.setRules(QColor(0xE0, 0xE0, 0xE0), 1);
            tablo.setPadding({4, 4, 4, 4});
            QList<PdfCell> ust;
            for (const QString &b : basliklar)
                ust << PdfCell::text(b, kalin, Qt::white);
            tablo.addHeaderRow(ust, kVurgu);
            for (qsizetype i = 0; i < satirlar.size(); ++i) {
                QList<PdfCell> hucreler;
                for (const QString &h : satirlar[i])
                    hucreler << PdfCell::text(h, govde, QColor(0x21, 0x21, 0x21));
                tablo.addRow(hucreler, i % 2 == 1 ? QColor(0xF9, 0xF9, 0xF9) : QColor());
            }
            tablo.draw(doc);
        },
        true);
}

QString KurumPersonelExportService::money(const Json &deger)
{
    if (deger.is_null())
        return kYok;
    if (deger.is_number())
        return TurkishFormat::currency(deger.get<double>());
    bool ok = false;
    const double d = TurkishFormat::plainText(deger).trimmed().toDouble(&ok);
    return TurkishFormat::currency(ok ? d : 0);
}

QString KurumPersonelExportService::metrikLabel(const QString &anahtar)
{
    static const QHash<QString, QString> etiket{
        {QStringLiteral("toplam"), QStringLiteral("Toplam Personel")},
        {QStringLiteral("aktif"), QStringLiteral("Aktif Personel")},
        {QStringLiteral("pasif"), QStringLiteral("Pasif Personel")},
        {QStringLiteral("departmanSayisi"), QStringLiteral("Departman Sayısı")},
        {QStringLiteral("pozisyonsuz"), QStringLiteral("Pozisyonsuz")},
        {QStringLiteral("departmansiz"), QStringLiteral("Departmansız")},
        {QStringLiteral("bugunDogumGunu"), QStringLiteral("Bugün Doğum Günü")},
        {QStringLiteral("buAyYilDonumu"), QStringLiteral("Bu Ay Yıl Dönümü")},
        {QStringLiteral("toplamMaas"), QStringLiteral("Toplam Aylık Maaş")},
    };
    return etiket.value(anahtar, anahtar);
}

QString KurumPersonelExportService::adById(std::optional<qint64> id)
{
    if (!id)
        return kYok;
    const std::optional<Json> s = personel()->personelBul(*id);
    const QString ad = s ? json::stringAt(*s, "ad_soyad") : QString();
    return ad.isEmpty() ? QStringLiteral("#") + QString::number(*id) : ad;
}

QString KurumPersonelExportService::dateTimeFmt()
{
    return Clock::now().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}
