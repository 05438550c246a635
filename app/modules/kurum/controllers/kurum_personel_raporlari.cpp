/*
 * Builds the staff list's reports as plain data: columns made of a heading and a cell function,
 * the rows, and lines of summary text. The small factories at the top return the cell functions,
 * which are run later against each row, so what they capture must still be valid then. The
 * catalogue ties a title to the function that makes the report, and nothing is computed until that
 * function is called. Figures come from the personnel controller, except the department summary,
 * which comes from the module controller when that is registered.
 */
#include "kurum_personel_raporlari.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"

#include <algorithm>

namespace PersonelRaporlari {

QString alanMetni(const Json &kayit, std::string_view anahtar)
{
    const Json &d = json::member(kayit, anahtar);
    return d.is_null() ? kYok : TurkishFormat::plainText(d);
}

// The cell keeps the pointer and not a copy of the key, so the key must outlive the report. String
// literals, as used in this namespace, do.
Hucre alan(const char *anahtar)
{
    return [anahtar](const Json &k) -> QString {
        return alanMetni(k, anahtar);
    };
}

Hucre ilkAlan(std::initializer_list<const char *> anahtarlar)
{
    // The array behind an initializer_list ends with the call, so the pointers are copied into a
    // list that the cell owns. A null field is passed over, but an empty string counts as present
    // and ends the search: with eposta "" the email field is not tried.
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
        // A missing id is passed on as nullopt and not as 0, so adById can tell the two apart.
        return KurumPersonelExportService::adById(d.is_null() ? std::nullopt
                                                              : std::optional(json::toInt(d)));
    };
}

QString sayi(qsizetype n)
{
    // QString::number ignores the locale, so 1234 comes out as "1234" without a grouping mark.
    return QString::number(n);
}

QString raporTarihi()
{
    return QStringLiteral("Rapor Tarihi: ") + KurumPersonelExportService::dateTimeFmt();
}

std::shared_ptr<KurumPersonelController> personel()
{
    return KurumPersonelController::bul();
}

QList<Json> aktifler()
{
    QList<Json> out;
    for (const Json &s : personel()->personeller()) {
        // The flag is judged by Bayrak::etkin, the same test that prints "Aktif" in the staff list
        // report, so the two agree on who is active.
        if (Bayrak::etkin(s))
            out.append(s);
    }
    return out;
}

Hucre departmanAlani()
{
    // The cell holds a shared pointer, which keeps the controller alive for as long as the
    // report's cells exist.
    return [p = personel()](const Json &s) -> QString {
        return p->depText(json::stringAt(s, "departman"));
    };
}

const QList<Tanim> &katalog()
{
    // Built once, on the first call, and then shared by reference. The entries hold function
    // pointers, so each call of yap makes a report from the data of that moment. A title is also a
    // lookup key, so changing one here means changing it where it is searched for.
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

namespace {

// A real in its shortest form, a whole one keeping ".0"; other values as text.
QString duzMetin(const Json &d)
{
    if (d.is_number_float()) {
        QString s = QString::number(d.get<double>(), 'g', QLocale::FloatingPointShortest);
        // Only a plain run of digits gets the suffix: 3.0 prints as "3" and becomes "3.0", while
        // 2.5 has its point already. The letters e, n and i keep exponents, nan and inf from
        // getting one.
        if (!s.contains(u'.') && !s.contains(u'e') && !s.contains(u'n') && !s.contains(u'i'))
            s += QStringLiteral(".0");
        return s;
    }
    return TurkishFormat::plainText(d);
}

// Staff whose `anahtar` reads as a day, in list order.
QList<Json> gunuOlanlar(std::string_view anahtar)
{
    QList<Json> out;
    for (const Json &s : personel()->personeller()) {
        // Rows whose day can't be read are dropped here, which is what lets a cell of such a
        // report use the day without testing it again.
        if (KurumPersonelController::gunOku(json::member(s, anahtar)))
            out.append(s);
    }
    return out;
}

} // namespace

std::optional<Rapor> personelListesi()
{
    const auto p = personel();
    const Json o = p->dashboardOzet();
    // This helper refers to the local o, so it may be used only while the function runs. The
    // summary lines are put together at once; no cell captures it.
    const auto v = [&o](const char *k) {
        return TurkishFormat::plainText(json::member(o, k));
    };
    // The fields are filled by position: the columns are second, the rows third and the text lines
    // fifth, with the first and fourth left empty. A change to the order of the struct's fields
    // would have to be followed in each report here.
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

std::optional<Rapor> yilDonumu()
{
    // Read once and captured, so all rows use the same year even if the report is rendered later.
    const int buYil = Clock::now().date().year();
    return Rapor{
        {},
        {{QStringLiteral("Personel"), alan("ad_soyad")},
         {QStringLiteral("İşe Giriş"), alan("ise_giris_tarihi")},
         {QStringLiteral("Hizmet Yılı"),
          [buYil](const Json &s) -> QString {
              const auto g = KurumPersonelController::gunOku(json::member(s, "ise_giris_tarihi"));
              // Calendar years are subtracted, without regard to month and day: someone hired in
              // December 2020 shows 5 throughout 2025. The day exists for each row, because
              // gunuOlanlar has already left out those where gunOku fails on this field.
              return QString::number(buYil - g->year()) + QStringLiteral(" yıl");
          }}},
        gunuOlanlar("ise_giris_tarihi"),
        {},
        {QStringLiteral("Bu ay yıl dönümü: ") + sayi(personel()->buAyYilDonumuOlanlar().size())}};
}

std::optional<Rapor> dogumGunu()
{
    // The rows are all staff with a readable birth date, while the line below them counts just
    // today's birthdays, so the two numbers normally differ.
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
    // A copy is sorted, so the controller's own list keeps its order.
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

std::optional<Rapor> genelOzet()
{
    const Json o = personel()->dashboardOzet();
    QList<Json> satirlar;
    // Each entry of the summary object becomes a row with the fixed keys anahtar and deger, so two
    // ordinary cells can show it. A metric added to dashboardOzet appears here by itself, with its
    // label coming from metrikLabel.
    for (auto it = o.begin(); it != o.end(); ++it)
        satirlar.append(Json{{"anahtar", it.key()}, {"deger", it.value()}});
    return Rapor{{},
                 {{QStringLiteral("Metrik"),
                   [](const Json &r) -> QString {
                       return KurumPersonelExportService::metrikLabel(json::stringAt(r, "anahtar"));
                   }},
                  {QStringLiteral("Değer"),
                   [](const Json &r) -> QString {
                       // Real numbers go through duzMetin so that a whole one stays recognisable
                       // as a real, 12.0 as "12.0"; an integer 12 goes to plainText instead.
                       return duzMetin(json::member(r, "deger"));
                   }}},
                 satirlar,
                 {},
                 {raporTarihi()}};
}

std::optional<Rapor> departman()
{
    // The module controller is looked up and not created. When it is not registered the report is
    // still made, with no rows and a department count of 0.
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
    // The counts are sorted in a local variable, highest first, and ties keep their incoming
    // order: 2, 5, 2 becomes 5, then the two 2s as they came.
    auto sayilar = personel()->pozisyonBazliSayilar();
    std::ranges::stable_sort(sayilar, std::greater{}, &std::pair<QString, int>::second);
    QList<Json> satirlar;
    // The pairs are turned into JSON rows because the cells read from Json; the name is converted
    // to UTF-8 for that.
    for (const auto &[ad, n] : sayilar)
        satirlar.append(Json{{"ad", ad.toStdString()}, {"sayi", n}});
    return Rapor{{},
                 {{QStringLiteral("Pozisyon"), alan("ad")},
                  {QStringLiteral("Aktif Personel"), alan("sayi")}},
                 satirlar,
                 {},
                 {QStringLiteral("Farklı Pozisyon: ") + sayi(satirlar.size())}};
}

} // namespace PersonelRaporlari
