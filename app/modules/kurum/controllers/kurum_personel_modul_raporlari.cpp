/*
 * Builds the staff module's reports, each as one Rapor value holding columns, rows, sections and
 * summary lines. The columns are functions that turn a row into text, so they capture controllers
 * and lookup tables by value and stay usable after the builder has returned. Salary, insurance,
 * performance and leave reports are built even when their controller is not registered, with
 * fallback cells or no rows; the others return no report then. Training and notification reports
 * put several lists under shared headers as sections, and leave the plain row list empty.
 */
#include "kurum_personel_raporlari.h"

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
#include "modules/kurum/controllers/personel_alt_parcalari.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace PersonelRaporlari {

namespace {

// Reads the literals as UTF-8, which keeps the Turkish letters in the headers intact.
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
    // The cell function of each column stays empty, so these columns fit only a report whose own
    // row list is empty. Each section brings its own cells, in the order of the headers.
    QList<PersonelRaporu::Sutun> out;
    for (const QString &a : adlar)
        out.append({a, {}});
    return out;
}

} // namespace

// One row per staff member from aktifler(), with amounts from that person's salary settings,
// looked up by row id for each cell. Without the salary controller the rows remain, but the totals
// are left out.
std::optional<Rapor> maas()
{
    const auto m = Di::instance().find<KurumPersonelMaasController>();
    // Holds the controller's shared pointer by value, so the cells keep it alive for as long as
    // the report exists.
    const auto ayar = [m](const Json &s) {
        return m ? m->ayarGetir(Ofis::satirId(s)) : std::nullopt;
    };
    // Makes a money cell for one settings key. The key is captured as a bare pointer, so it must
    // be a string literal or something else that outlives the report.
    const auto ayarPara = [ayar](const char *k) {
        return [ayar, k](const Json &s) -> QString {
            const auto a = ayar(s);
            // No settings and a missing key take the same way: money gets a null value.
            return KurumPersonelExportService::money(a ? json::member(*a, k) : Json());
        };
    };
    QStringList ozet;
    if (m) {
        // These totals are the controller's own sums over keys such as "brut", not the sum of the
        // columns below, which read the settings. The two need not agree.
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
                       // The gross salary falls back to "maas" of the staff row when there are no
                       // settings or they hold no gross. Settings without brut_maas and a row with
                       // maas 30000 give 30000, while a stored brut_maas of 0 is not null and
                       // stays 0. The net and employer cost columns have no such fallback.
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

// Starts from the staff of aktifler(), not from the insurance records, so that people without a
// record show up as "Eksik". Records of staff outside that list do not appear. Without the
// insurance controller everyone is "Eksik".
std::optional<Rapor> sigorta()
{
    const auto c = Di::instance().find<KurumPersonelSigortaController>();
    // Of several records of one staff member, the last in the list.
    QHash<qint64, Json> kayit;
    if (c) {
        for (const Json &r : c->sigortalar())
            kayit.insert(PersonelAlt::personelId(r), r);
    }
    // Wraps a cell written for an insurance record so that it can be used on a staff row: it finds
    // the record by staff id and hands that to the inner cell. The captured hash is implicitly
    // shared, so a copy in each column costs little.
    const auto kayitAlani = [kayit](Hucre h) {
        return [kayit, h](const Json &s) -> QString {
            const auto it = kayit.constFind(Ofis::satirId(s));
            // Tested before the iterator is dereferenced, since the end iterator points to no
            // record.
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
              // A record without prim_gun shows "0", whereas a person without a record shows kYok,
              // so the two cases can be told apart.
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

// One row per exit record, so a person with two records appears twice. The name is looked up
// through personel_id, and the summary takes its counts from the controller's lists.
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
                       // The whole value goes to money, null included, so the cell needs no test
                       // of its own.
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
        // The averages come ready-made from the controller; only the number of evaluations is
        // counted here.
        for (const auto &[id, puan] : c->personelOrtalamalari())
            ortalama.insert(id, puan);
        // A new key starts at 0 in the hash, so three evaluations of staff member 7 leave 3 under
        // 7.
        for (const Json &r : c->degerlendirmeler())
            ++sayisi[PersonelAlt::personelId(r)];
    }
    return Rapor{{},
                 {{QStringLiteral("Personel"), alan("ad_soyad")},
                  {QStringLiteral("Departman"), departmanAlani()},
                  {QStringLiteral("Genel Puan"),
                   [ortalama](const Json &s) -> QString {
                       // Someone without an average gets kYok instead of a misleading zero. An
                       // average of 4.5 is written as "4.50".
                       const auto it = ortalama.constFind(Ofis::satirId(s));
                       return it == ortalama.constEnd() ? kYok : QString::number(*it, 'f', 2);
                   }},
                  {QStringLiteral("Değ. Sayısı"),
                   [sayisi](const Json &s) -> QString { return sayi(sayisi.value(Ofis::satirId(s))); }}},
                 aktifler(),
                 {},
                 {}};
}

// Lists everyone in personeller(), not just aktifler(). Minutes, hours and clocked-in state come
// from the working time controller by staff id, so staff without a record show 0, 0.0 and kYok.
std::optional<Rapor> mesai()
{
    const auto m = modul<KurumPersonelMesaiController>("Mesai modülü yok");
    if (!m)
        return std::nullopt;
    const auto p = personel();
    // Counted once while the report is built, whereas the cells ask the controller when they are
    // called. A clock-in between the two can make the count differ from the number of "EVET" rows.
    // This lambda may capture by reference because it runs at once; the cells must not.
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
                       // One decimal place, so 12.34 hours appear as "12.3".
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

// One row per leave record, with the name read from the record itself instead of being looked up
// by id. Without the leave controller the report is still returned, with headers and no rows.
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
                       // A missing day count is shown as "0"; it is not worked out from the start
                       // and end dates.
                       return json::member(r, "gun_sayisi").is_null() ? QStringLiteral("0")
                                                                      : alanMetni(r, "gun_sayisi");
                   }},
                  {QStringLiteral("Durum"), alan("durum")}},
                 c ? c->izinler() : QList<Json>(),
                 {},
                 {}};
}

// Puts the course catalogue, assignments, certificates and contracts into one table of four
// columns. A column's meaning changes with the section: "Detay 2" is the duration for a course,
// the due date for an assignment and the date range for a contract.
std::optional<Rapor> egitim()
{
    const auto c = modul<KurumPersonelEgitimController>("Eğitim modülü yok");
    if (!c)
        return std::nullopt;
    // Joins both dates into one cell, because a contract has to fit into the same four columns as
    // the other sections.
    const Hucre tarihAraligi = [](const Json &s) -> QString {
        return alanMetni(s, "baslangic_tarihi") + QStringLiteral(" → ")
               + alanMetni(s, "bitis_tarihi");
    };
    // The row list is empty and the data is in the sections, each with a title, its rows and
    // exactly four cells. A new header needs a further cell in all four sections.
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

// One row per onboarding process. Staff member and mentor are both looked up by id, through
// different keys of the same record.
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
              // The progress is a fraction, so 0.666 becomes "%67", with the sign in front as in
              // Turkish. Rounding matters: 0.29 * 100 is slightly below 29 in floating point, and
              // cutting off the decimals would give 28.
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

// Shows notifications and requests under one set of headers. The first column is the title for a
// notification and the looked-up staff name for a request.
std::optional<Rapor> bildirimTalep()
{
    const auto c = modul<KurumPersonelBildirimController>("Bildirim modülü yok");
    if (!c)
        return std::nullopt;
    // As in the training report, the plain rows stay empty and each section supplies four cells to
    // match the four headers.
    return Rapor{{},
                 basliklarSutunu(basliklar({"Başlık / Personel", "Tip", "Tarih", "Durum"})),
                 {},
                 {{QStringLiteral("── BİLDİRİMLER ──"),
                   c->bildirimler(),
                   {alan("baslik"),
                    alan("tip"),
                    ilkAlan({"tarih", "tetik_tarihi"}),
                    [](const Json &b) -> QString {
                        // The status column is derived from the okundu flag here, while requests
                        // bring their own durum text.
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

} // namespace PersonelRaporlari
