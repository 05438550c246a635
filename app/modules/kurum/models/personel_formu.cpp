/*
 * Describes the teacher, parent and counsellor forms as tables of fields and moves values between
 * a row, the form and a request by walking those tables. `bos` or `fromRow` fills a `Durum` and
 * takes a copy of its role values in `ilk`; `govde` later compares with that copy and with the row
 * in `kayit` to tell a user's change from a value left alone. Each field's `okuma` says how
 * `okunan` reads it and its `yazma` how `yazilan` writes it. The seven fields common to the roles
 * sit in a list of their own, tied to members of `Durum`. `csvKurallari` builds the rules for
 * importing the same roles from a file.
 */
#include "personel_formu.h"

#include "telefon_kurali.h"

#include "core/turkish_format.h"
#include "models/model_json.h"

namespace PersonelFormu {

namespace {
using Secenekler = QList<std::pair<QString, QString>>;

// The codes are what goes to the service, the second texts are what the user sees. `danisman`
// copies this list and adds one more level to its copy.
const Secenekler &kademeler()
{
    static const Secenekler s{{QStringLiteral("okul_oncesi"), QStringLiteral("Okul Öncesi")},
                              {QStringLiteral("ilkokul"), QStringLiteral("İlkokul")},
                              {QStringLiteral("ortaokul"), QStringLiteral("Ortaokul")},
                              {QStringLiteral("lise"), QStringLiteral("Lise")},
                              {QStringLiteral("mezun"), QStringLiteral("Mezun")}};
    return s;
}

const Secenekler &cinsiyetler()
{
    static const Secenekler s{{QStringLiteral("erkek"), QStringLiteral("Erkek")},
                              {QStringLiteral("kadin"), QStringLiteral("Kadın")}};
    return s;
}

// The base of the field builders. The helpers below take an `Alan` by value and return it changed,
// so calls nest freely and a field can be declared in one expression. Keys are plain ASCII, while
// labels hold Turkish letters and therefore are read as UTF-8.
Alan alan(const char *key,
          const char *etiket,
          Tur tur,
          Okuma okuma,
          Yazma yazma,
          IconGlyph ikon,
          int satir,
          int oran = 1)
{
    Alan a;
    a.key = QString::fromLatin1(key);
    a.etiket = QString::fromUtf8(etiket);
    a.tur = tur;
    a.okuma = okuma;
    a.yazma = yazma;
    a.ikon = ikon;
    a.satir = satir;
    a.oran = oran;
    return a;
}

// With the default `Okuma::metin` a stored code outside the options is still read as it stands;
// `Okuma::kume` replaces such a code with the field's start value.
Alan secimAlani(const char *key,
                const char *etiket,
                Yazma yazma,
                const Secenekler &secenekler,
                int satir,
                Okuma okuma = Okuma::metin)
{
    Alan a = alan(key, etiket, Tur::secim, okuma, yazma, {}, satir);
    a.secenekler = secenekler;
    return a;
}

// A date goes out only when filled; one the user emptied on edit is turned into null by `govde`.
Alan tarihAlani(const char *key, const char *etiket, int satir)
{
    return alan(key, etiket, Tur::tarih, Okuma::tarih, Yazma::doluysa, Fa::calendar, satir);
}

// Marks the field and changes neither reading nor writing: `yazilan` looks at `yazma` alone, so a
// "25000" typed under `Yazma::doluysa` is sent as text, not as a number.
Alan sayi(Alan a, int maxUzunluk = 0)
{
    a.sayisal = true;
    a.maxUzunluk = maxUzunluk;
    return a;
}

// A phone: typed under the one phone rule.
Alan telefonAlani(Alan a)
{
    a.telefon = true;
    return a;
}

Alan satirli(Alan a, int satirSayisi)
{
    a.satirSayisi = satirSayisi;
    return a;
}

// The start value serves twice: `bos` puts it into a new form, and `okunan` falls back to it when
// the row has no value.
Alan baslangicli(Alan a, const QString &deger)
{
    a.baslangic = deger;
    return a;
}

// The array comes in without its length, so the count must be passed along; it has to be the true
// size, as the loop reads that many names.
QStringList kolonlar(const char *const (&names)[], std::size_t n)
{
    QStringList out;
    for (std::size_t i = 0; i < n; ++i)
        out << QString::fromLatin1(names[i]);
    return out;
}

// A whole number as the teacher and counsellor forms write it: "05" is 5, "4.5" none.
std::optional<qint64> tamSayi(const QString &text)
{
    // A number past the 64-bit range fails as well and gives none.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The value of one field as the request carries it, or nothing to send.
std::optional<Json> yazilan(const Alan &a, const QString &v)
{
    // Nothing returned means the field has no value to send; `govde` then decides between leaving
    // the key out and sending null.
    switch (a.yazma) {
    case Yazma::herZaman:
        // An empty text is sent too, so a field written this way is cleared with "" and not with
        // null.
        return Json(v.toStdString());
    case Yazma::herZamanKirpilmis:
        return Json(v.trimmed().toStdString());
    case Yazma::doluysa:
        // Tests and sends the text untrimmed, so one made of blanks counts as filled here, unlike
        // in the trimmed case below.
        return v.isEmpty() ? std::nullopt : std::optional<Json>(v.toStdString());
    case Yazma::doluysaKirpilmis:
        return v.trimmed().isEmpty() ? std::nullopt
                                     : std::optional<Json>(v.trimmed().toStdString());
    case Yazma::tamSayiysa:
        if (const std::optional<qint64> n = tamSayi(v); n && !v.isEmpty())
            return Json(*n);
        return std::nullopt;
    case Yazma::evetHayir:
        // The form holds a switch as text, "1" for on; any other text is sent as false.
        return Json(v == QLatin1String("1"));
    }
    return std::nullopt;
}

// Gives the text a form field starts with. What it returns also lands in `ilk`, so a value
// reshaped here, such as a shortened date, does not count as a user's change.
QString okunan(const Alan &a, const Json &row)
{
    const std::string key = a.key.toStdString();
    const Json &v = json::member(row, key);
    switch (a.okuma) {
    case Okuma::metin:
        return v.is_null() ? a.baslangic : json::toString(v);
    case Okuma::tarih: {
        const QString text = v.is_null() ? QString() : json::toString(v);
        // Keeps the part before the "T": "2020-09-01T00:00:00" becomes "2020-09-01", and a text
        // without a "T" stays whole.
        return text.section(u'T', 0, 0);
    }
    case Okuma::liste:
        return listeAlani(row, key);
    case Okuma::kume: {
        // Lowered and trimmed before the comparison, so " Kurum " matches the code "kurum". A code
        // not among the options shows as the start value, though `govde` still sends the stored
        // one back while the field is left alone.
        const QString text = v.is_null() ? QString() : json::toString(v).trimmed().toLower();
        for (const auto &[kod, label] : a.secenekler) {
            if (kod == text)
                return text;
        }
        return a.baslangic;
    }
    case Okuma::evetHayir:
        if (v.is_null())
            return a.baslangic;
        if (v.is_boolean())
            return v.get<bool>() ? QStringLiteral("1") : QStringLiteral("0");
        // Of the numbers, 1 is on and the rest are off: 1.0 gives "1", 0 and 2 give "0".
        if (v.is_number())
            return v.get<double>() == 1.0 ? QStringLiteral("1") : QStringLiteral("0");
        return QStringLiteral("0");
    }
    return {};
}

// A stored text, number or yes/no that is not empty: what a form may send back as it was.
bool saklanan(const Json &row, std::string_view key)
{
    // Lists and objects give false, so they are not copied back by way of this test. A text of
    // blanks counts as stored, which `doluydu` sees as empty.
    const Json &v = json::member(row, key);
    if (v.is_string())
        return !v.get<std::string>().empty();
    return v.is_number() || v.is_boolean();
}

// A value of the row that is there and not empty.
bool doluydu(const Json &row, std::string_view key)
{
    // Decides whether there is something to clear: an empty list, a text of blanks and the word
    // "null" all count as nothing.
    const Json &v = json::member(row, key);
    if (v.is_null())
        return false;
    if (v.is_array())
        return !v.empty();
    const QString text = json::toString(v).trimmed();
    return !text.isEmpty() && text != QLatin1String("null");
}

} // namespace

// The teacher's form.
const RolTanimi &ogretmen()
{
    // Built on the first call and kept for the life of the program, so references to the table and
    // its fields stay valid.
    static const RolTanimi t = [] {
        RolTanimi r;
        r.rol = QStringLiteral("ogretmen");
        using Tur::metin, Tur::brans, Tur::anahtar;
        // How a field is written decides how it is cleared on edit. An emptied `okul_adi`
        // (`doluysaKirpilmis`) goes out as null, an emptied `mezun_oldugu_okul` (`herZaman`) as
        // "". On add the first is left out and the second is still sent as "".
        r.alanlar = {
            alan("brans", "Branş", brans, Okuma::metin, Yazma::doluysaKirpilmis, Fa::school, 1),
            alan("okul_adi",
                 "Görev Yaptığı Okul",
                 metin,
                 Okuma::metin,
                 Yazma::doluysaKirpilmis,
                 Fa::building,
                 2),
            alan("mezun_oldugu_okul",
                 "Mezun Olduğu Okul",
                 metin,
                 Okuma::metin,
                 Yazma::herZaman,
                 Fa::buildingColumns,
                 3),
            secimAlani("kademe", "Kademe", Yazma::doluysa, kademeler(), 4),
            secimAlani("cinsiyet", "Cinsiyet", Yazma::doluysa, cinsiyetler(), 4),
            sayi(alan("deneyim_yili",
                      "Deneyim (yıl)",
                      metin,
                      Okuma::metin,
                      Yazma::tamSayiysa,
                      Fa::chartLine,
                      5)),
            tarihAlani("dogum_tarihi", "Doğum Tarihi", 5),
            tarihAlani("ise_baslama_tarihi", "İşe Başlama Tarihi", 6),
            sayi(alan("tc_kimlik",
                      "TC Kimlik No",
                      metin,
                      Okuma::metin,
                      Yazma::herZaman,
                      Fa::idCard,
                      7),
                 11),
            satirli(alan("adres", "Adres", metin, Okuma::metin, Yazma::herZaman, Fa::house, 8), 2),
            sayi(alan("maas", "Maaş (₺)", metin, Okuma::metin, Yazma::doluysa, Fa::moneyBill, 9)),
            alan("iban", "IBAN", metin, Okuma::metin, Yazma::herZaman, Fa::addressCard, 9, 2),
        };
        // `csvKurallari` uses this list both for the names a header may hold and for the order of
        // a file without one, so moving a name changes how files without a header are read.
        static const char *const cols[] = {"ad_soyad",
                                           "sifre",
                                           "telefon",
                                           "email",
                                           "brans",
                                           "okul_adi",
                                           "sehir",
                                           "ilce",
                                           "kademe",
                                           "maas",
                                           "iban"};
        r.csvKolonlari = kolonlar(cols, std::size(cols));
        // The sample's eleven values stand in the order of the eleven columns above; a column
        // added or moved there needs the same here.
        r.csvOrnek = QStringLiteral("Ayşe Yılmaz,123456,5321234567,ayse@okul.com,Matematik,"
                                    "Atatürk Lisesi,Ankara,Çankaya,lise,25000,TR00...");
        return r;
    }();
    return t;
}

// The parent's form, the one role with children attached.
const RolTanimi &veli()
{
    static const RolTanimi t = [] {
        RolTanimi r;
        r.rol = QStringLiteral("veli");
        using Tur::metin, Tur::brans, Tur::anahtar;
        // Both selections in the first row are written by `herZaman` and have no start value, so a
        // new parent without a choice sends them as "". The contact preference starts as
        // "telefon": a new parent sends that, while an edited row that lacked it gets the key only
        // after the user changes it.
        r.alanlar = {
            secimAlani("yakinlik",
                       "Yakınlık",
                       Yazma::herZaman,
                       {{QStringLiteral("anne"), QStringLiteral("Anne")},
                        {QStringLiteral("baba"), QStringLiteral("Baba")},
                        {QStringLiteral("vasi"), QStringLiteral("Vasi")},
                        {QStringLiteral("kardes"), QStringLiteral("Kardeş")},
                        {QStringLiteral("diger"), QStringLiteral("Diğer")}},
                       1),
            secimAlani("cinsiyet", "Cinsiyet", Yazma::herZaman, cinsiyetler(), 1),
            alan("meslek", "Meslek", metin, Okuma::metin, Yazma::herZaman, Fa::briefcase, 2),
            baslangicli(secimAlani("iletisim_tercihi",
                                   "İletişim Tercihi",
                                   Yazma::herZaman,
                                   {{QStringLiteral("telefon"), QStringLiteral("Telefon")},
                                    {QStringLiteral("sms"), QStringLiteral("SMS")},
                                    {QStringLiteral("email"), QStringLiteral("E-posta")},
                                    {QStringLiteral("whatsapp"), QStringLiteral("WhatsApp")}},
                                   3),
                        QStringLiteral("telefon")),
            sayi(alan("tc_kimlik",
                      "TC Kimlik No",
                      metin,
                      Okuma::metin,
                      Yazma::herZaman,
                      Fa::idCard,
                      4),
                 11),
            tarihAlani("dogum_tarihi", "Doğum Tarihi", 5),
            satirli(alan("adres", "Adres", metin, Okuma::metin, Yazma::herZaman, Fa::house, 6), 2),
        };
        // Switches on the children's ids at both ends: `fromRow` reads them from `cocuk_ids` and
        // `govde` writes them as `ogrenci_ids`.
        r.cocuklar = true;
        static const char *const cols[] = {"ad_soyad",
                                           "sifre",
                                           "telefon",
                                           "email",
                                           "meslek",
                                           "yakinlik",
                                           "sehir",
                                           "ilce",
                                           "tc_kimlik",
                                           "iletisim_tercihi",
                                           "cinsiyet"};
        r.csvKolonlari = kolonlar(cols, std::size(cols));
        // The relation, contact preference and gender stand here as codes ("anne", "whatsapp",
        // "kadin"), not as the labels the form shows.
        r.csvOrnek = QStringLiteral("Fatma Demir,123456,05321234567,fatma@mail.com,Mühendis,"
                                    "anne,İzmir,Karşıyaka,12345678901,whatsapp,kadin");
        return r;
    }();
    return t;
}

// The counsellor's form, with the longest table of the three.
const RolTanimi &danisman()
{
    static const RolTanimi t = [] {
        RolTanimi r;
        r.rol = QStringLiteral("danisman");
        using Tur::metin, Tur::brans, Tur::anahtar;
        // A title is its own code: the Turkish text shown is also the value stored and sent, so
        // rewording one here changes the data as well.
        Secenekler unvanlar;
        for (const char *u : {"Aile Danışmanı",
                              "Aile ve Çift Terapisti",
                              "Çocuk ve Ergen Psikoloğu",
                              "Çocuk Gelişim Uzmanı",
                              "Klinik Psikolog",
                              "Pedagog",
                              "Psikiyatri Hemşiresi",
                              "Psikiyatrist",
                              "Psikolog",
                              "Psikolojik Danışman",
                              "Rehber Öğretmen",
                              "Rehberlik ve Psikolojik Danışmanlık Uzmanı",
                              "Sosyal Hizmet Uzmanı",
                              "Uzman Klinik Psikolog",
                              "Uzman Psikolog"})
            unvanlar.append({QString::fromUtf8(u), QString::fromUtf8(u)});
        // A copy, since `kademeler` returns the shared list that the teacher's form uses too; the
        // extra level belongs to this role alone. The gender list below is copied for the same
        // reason.
        Secenekler tumKademeler = kademeler();
        tumKademeler.append({QStringLiteral("tum_kademeler"), QStringLiteral("Tüm Kademeler")});
        Secenekler cinsiyet3 = cinsiyetler();
        cinsiyet3.append({QStringLiteral("belirtilmemis"), QStringLiteral("Belirtilmemiş")});
        const auto kirp = Yazma::herZamanKirpilmis;
        // The two meeting switches start at "1", so a new counsellor sends true for both unless
        // they are turned off. On edit a row without them shows them on, yet neither key is sent
        // until its switch is changed. `danisman_tipi` works alike with "kurum".
        r.alanlar = {
            baslangicli(secimAlani("unvan", "Ünvan", kirp, unvanlar, 1),
                        QStringLiteral("Rehber Öğretmen")),
            baslangicli(secimAlani("danisman_tipi",
                                   "Danışman Tipi",
                                   Yazma::herZaman,
                                   {{QStringLiteral("normal"), QStringLiteral("Bağımsız")},
                                    {QStringLiteral("kurum"), QStringLiteral("Kurum")}},
                                   1,
                                   Okuma::kume),
                        QStringLiteral("kurum")),
            secimAlani("kademe", "Kademe", Yazma::doluysa, tumKademeler, 2),
            satirli(alan("uzmanlik_alanlari",
                         "Uzmanlık Alanları (Virgülle Ayırın)",
                         metin,
                         Okuma::liste,
                         kirp,
                         Fa::brain,
                         3),
                    2),
            satirli(alan("egitim_bilgileri",
                         "Eğitim Bilgileri",
                         metin,
                         Okuma::metin,
                         kirp,
                         Fa::graduationCap,
                         4),
                    2),
            satirli(alan("hakkinda", "Hakkında", metin, Okuma::metin, kirp, Fa::circleInfo, 5), 3),
            alan("web_sitesi", "Web Sitesi", metin, Okuma::metin, kirp, Fa::globe, 6),
            sayi(alan("deneyim_yili",
                      "Deneyim (Yıl)",
                      metin,
                      Okuma::metin,
                      Yazma::tamSayiysa,
                      Fa::chartLine,
                      7)),
            sayi(alan("seans_ucreti",
                      "Seans Ücreti (₺)",
                      metin,
                      Okuma::metin,
                      Yazma::doluysa,
                      Fa::moneyBillWave,
                      7)),
            alan("calisma_saatleri",
                 "Çalışma Saatleri (09:00-18:00)",
                 metin,
                 Okuma::metin,
                 Yazma::herZaman,
                 Fa::clock,
                 8),
            alan("diller", "Diller", metin, Okuma::liste, kirp, Fa::language, 8),
            secimAlani("cinsiyet", "Cinsiyet", Yazma::herZaman, cinsiyet3, 9, Okuma::kume),
            tarihAlani("dogum_tarihi", "Doğum Tarihi", 9),
            tarihAlani("ise_baslama_tarihi", "İşe Başlama Tarihi", 10),
            sayi(alan("tc_kimlik", "TC Kimlik No", metin, Okuma::metin, kirp, Fa::idCard, 11), 11),
            satirli(alan("adres", "Adres", metin, Okuma::metin, kirp, Fa::house, 12), 2),
            sayi(alan("maas", "Maaş (₺)", metin, Okuma::metin, Yazma::doluysa, Fa::moneyBill, 13)),
            sayi(alan("aylik_kazanc",
                      "Aylık Kazanç (₺)",
                      metin,
                      Okuma::metin,
                      Yazma::doluysa,
                      Fa::turkishLiraSign,
                      13)),
            alan("iban", "IBAN", metin, Okuma::metin, kirp, Fa::addressCard, 14),
            baslangicli(alan("online_gorusme",
                             "Online Görüşme",
                             anahtar,
                             Okuma::evetHayir,
                             Yazma::evetHayir,
                             Fa::video,
                             15),
                        QStringLiteral("1")),
            baslangicli(alan("yuzyuze_gorusme",
                             "Yüz Yüze",
                             anahtar,
                             Okuma::evetHayir,
                             Yazma::evetHayir,
                             Fa::handshake,
                             15),
                        QStringLiteral("1")),
        };
        static const char *const cols[] = {"ad_soyad",
                                           "sifre",
                                           "telefon",
                                           "email",
                                           "unvan",
                                           "kademe",
                                           "sehir",
                                           "ilce",
                                           "tc_kimlik",
                                           "maas",
                                           "iban",
                                           "deneyim_yili"};
        r.csvKolonlari = kolonlar(cols, std::size(cols));
        // Twelve values for the twelve columns above. The title is given as its full text because
        // for `unvan` the code and the label are the same.
        r.csvOrnek = QStringLiteral("Mehmet Kaya,123456,05331234567,mehmet@mail.com,"
                                    "Rehber Öğretmen,lise,Bursa,Nilüfer,12345678901,28000,"
                                    "TR00...,5");
        return r;
    }();
    return t;
}

// Any role other than the two named, an empty one included, gets the teacher's form, so the caller
// receives a valid table in each case.
const RolTanimi &tanim(const QString &rol)
{
    if (rol == QLatin1String("veli"))
        return veli();
    if (rol == QLatin1String("danisman"))
        return danisman();
    return ogretmen();
}

const QStringList &branslar()
{
    static const QStringList list{QStringLiteral("Almanca"),
                                  QStringLiteral("Arapça"),
                                  QStringLiteral("Beden Eğitimi"),
                                  QStringLiteral("Bilişim Teknolojileri"),
                                  QStringLiteral("Biyoloji"),
                                  QStringLiteral("Cocuk Gelişimi"),
                                  QStringLiteral("Coğrafya"),
                                  QStringLiteral("Din Kültürü ve Ahlak Bilgisi"),
                                  QStringLiteral("Edebiyat"),
                                  QStringLiteral("Felsefe"),
                                  QStringLiteral("Fen Bilimleri"),
                                  QStringLiteral("Fizik"),
                                  QStringLiteral("Fransızca"),
                                  QStringLiteral("Görsel Sanatlar"),
                                  QStringLiteral("Hayat Bilgisi"),
                                  QStringLiteral("İlkokul (Sınıf Öğretmeni)"),
                                  QStringLiteral("İngilizce"),
                                  QStringLiteral("İmam Hatip / Meslek Dersleri"),
                                  QStringLiteral("Kimya"),
                                  QStringLiteral("Matematik"),
                                  QStringLiteral("Müzik"),
                                  QStringLiteral("Okul Öncesi"),
                                  QStringLiteral("Özel Eğitim"),
                                  QStringLiteral("Psikoloji"),
                                  QStringLiteral("Rehber Öğretmen / Psikolojik Danışman"),
                                  QStringLiteral("Sağlık Bilgisi"),
                                  QStringLiteral("Sınıf Öğretmeni"),
                                  QStringLiteral("Sosyal Bilgiler"),
                                  QStringLiteral("Tarih"),
                                  QStringLiteral("Teknoloji ve Tasarım"),
                                  QStringLiteral("Türk Dili ve Edebiyatı"),
                                  QStringLiteral("Türkçe")};
    return list;
}

// Codes are compared exactly, with no trimming or change of case; a field without options gives
// nothing for any code.
std::optional<QString> secenekEtiketi(const Alan &alan, const QString &kod)
{
    for (const auto &[code, label] : alan.secenekler) {
        if (code == kod)
            return label;
    }
    return std::nullopt;
}

// Turns a list field into the one text the form edits. Sources are tried in turn: the ready text
// under the key with "_text" added (for `diller`, `diller_text`), then a real JSON list, then a
// text that may itself hold an encoded list.
QString listeAlani(const Json &row, std::string_view key)
{
    std::string textKey(key);
    textKey += "_text";
    if (const Json &t = json::member(row, textKey); t.is_string() && !t.get<std::string>().empty())
        return json::toString(t);
    const Json &v = json::member(row, key);
    if (v.is_null())
        return {};
    if (v.is_array())
        return TurkishFormat::plainText(v);
    const QString text = json::toString(v);
    // Only a text opening with "[" is tried as JSON, so "Türkçe, İngilizce" passes through as
    // typed. If decoding fails, as for "[not", the raw text is shown rather than lost.
    if (!text.startsWith(u'['))
        return text;
    const Json decoded = json::parse(text);
    return !decoded.is_discarded() && decoded.is_array() ? TurkishFormat::plainText(decoded) : text;
}

// Ties each common field to the `Durum` member that holds it through a member pointer. `fromRow`
// and `govde` walk this list, so a new common field needs a member and an entry here, with no
// change to either function.
const QList<OrtakAlan> &ortakAlanlar()
{
    static const QList<OrtakAlan> list = [] {
        // The name is sent trimmed; the others trimmed when filled (cleared on edit).
        const auto ortak = [](const char *key, const char *etiket, IconGlyph ikon) {
            // The write rule set here is the one for optional fields; `adSoyad` below replaces it
            // after the call.
            return alan(key, etiket, Tur::metin, Okuma::metin, Yazma::doluysaKirpilmis, ikon, 0);
        };
        Alan adSoyad = ortak("ad_soyad", "Ad Soyad *", Fa::user);
        adSoyad.yazma = Yazma::herZamanKirpilmis;
        return QList<OrtakAlan>{
            {adSoyad, &Durum::adSoyad},
            {telefonAlani(ortak("telefon", "Telefon", Fa::phone)), &Durum::telefon},
            {ortak("email", "E-posta", Fa::envelope), &Durum::email},
            {ortak("sehir", "Şehir", Fa::building), &Durum::sehir},
            {ortak("ilce", "İlçe", Fa::locationDot), &Durum::ilce},
            {satirli(ortak("notlar", "Notlar", Fa::noteSticky), 2), &Durum::notlar},
            {satirli(ortak("bilgi_notu", "Bilgi Notu (kuruma özel)", Fa::circleInfo), 2),
             &Durum::bilgiNotu},
        };
    }();
    return list;
}

// An unknown key does not fail but gives the first entry, the name field, so a misspelt key shows
// up as the wrong field. The reference points into the static list and stays valid.
const OrtakAlan &ortakAlan(QStringView key)
{
    for (const OrtakAlan &o : ortakAlanlar()) {
        if (o.alan.key == key)
            return o;
    }
    return ortakAlanlar().first();
}

// An empty form for adding: the role fields get their start values and the common ones stay as
// `Durum` makes them.
Durum bos(const RolTanimi &t)
{
    Durum d;
    for (const Alan &a : t.alanlar)
        d.degerler.insert(a.key, a.baslangic);
    // Taken once the start values are in, so that the two maps begin equal.
    d.ilk = d.degerler;
    return d;
}

Durum fromRow(const RolTanimi &t, const Json &row)
{
    Durum d;
    // A missing or null value becomes an empty text; common fields have no start value to fall
    // back to.
    const auto text = [&row](std::string_view key) {
        const Json &v = json::member(row, key);
        return v.is_null() ? QString() : json::toString(v);
    };
    for (const OrtakAlan &o : ortakAlanlar())
        d.*o.deger = text(o.alan.key.toStdString());
    // The word "null" stored as text counts as no photo, or the form would take it for an address.
    const QString foto = text("foto_url").trimmed();
    d.fotoUrl = foto == QLatin1String("null") ? QString() : foto;
    for (const Alan &a : t.alanlar)
        d.degerler.insert(a.key, okunan(a, row));
    if (t.cocuklar) {
        const Json ids = json::toList(json::member(row, "cocuk_ids"));
        for (const Json &e : ids) {
            // Ids may come as numbers or as text. A text that is no number turns into 0, and the
            // test below drops it: 3, "7", "x" and 0 leave 3 and 7.
            const qint64 id = e.is_number_integer() ? e.get<qint64>()
                                                    : json::toString(e).trimmed().toLongLong();
            if (id > 0)
                d.cocukIdleri.append(id);
        }
    }
    // Kept whole because `govde` needs the stored values with their JSON types, which the form's
    // texts no longer show.
    d.kayit = row.is_object() ? row : Json::object();
    d.ilk = d.degerler;
    return d;
}

std::optional<QString> eksik(const Durum &d, bool duzenleme)
{
    if (d.adSoyad.trimmed().isEmpty())
        return QStringLiteral("Ad Soyad zorunlu");
    const QString sifre = d.sifre.trimmed();
    // On edit an empty password means no change and passes; once something is typed, the same four
    // characters are needed as on add. "abc" is refused in both cases.
    if ((!duzenleme || !sifre.isEmpty()) && sifre.size() < 4)
        return QStringLiteral("Şifre en az 4 karakter olmalı");
    return std::nullopt;
}

// Builds the body in a fixed order: role fields, children, common fields, then photo and password.
// A key left out means the form has nothing to say about it, while null asks for the value to be
// cleared. `izinliOgrenciler` may be null, which lets all chosen children through.
Json govde(const RolTanimi &t, const Durum &d, bool duzenleme, const QSet<qint64> *izinliOgrenciler)
{
    Json out = Json::object();
    for (const Alan &a : t.alanlar) {
        const std::string key = a.key.toStdString();
        const QString v = d.degerler.value(a.key);
        // A key holding null counts as not carried, the same as a missing one, since `okunan` gave
        // both the start value.
        const bool tasiyordu = json::has(d.kayit, key) && !json::member(d.kayit, key).is_null();
        // Compares with the text the form opened with, so a field changed and then changed back
        // counts as untouched.
        const bool dokunulmadi = duzenleme && v == d.ilk.value(a.key);
        // A default the row did not carry goes out only once the user changed it.
        if (dokunulmadi && !tasiyordu)
            continue;
        // A stored value the user left alone goes back exactly as stored;
        // dates and lists take the one form the form writes.
        if (dokunulmadi && a.okuma != Okuma::tarih && a.okuma != Okuma::liste
            && saklanan(d.kayit, key)) {
            // Copies the JSON value and not the form's text: a salary stored as the number 25000
            // stays a number, whereas a newly typed "30000" goes out as text.
            out[key] = json::member(d.kayit, key);
            continue;
        }
        // With "abc" typed as years of experience, `yazilan` gives nothing, and as the field is
        // not blank no null follows either: the key is left out and the stored number is not
        // overwritten. An emptied field that held "5" sends null.
        if (const std::optional<Json> value = yazilan(a, v))
            out[key] = *value;
        else if (duzenleme && v.trimmed().isEmpty() && !d.ilk.value(a.key).trimmed().isEmpty())
            out[key] = nullptr; // emptied by the user
    }
    if (t.cocuklar) {
        Json ids = Json::array();
        for (const qint64 id : d.cocukIdleri) {
            if (!izinliOgrenciler || izinliOgrenciler->contains(id))
                ids.push_back(id);
        }
        // An empty list is sent only on edit and only if the row held children, where it removes
        // them. It can also come from the filter above, when none of the chosen ids is allowed.
        if (!ids.empty() || (duzenleme && doluydu(d.kayit, "cocuk_ids")))
            out["ogrenci_ids"] = ids;
    }
    // The common keys go over a role key of the same name.
    for (const OrtakAlan &o : ortakAlanlar()) {
        // The name is written even when blank, as "", because its rule gives a value in each case;
        // the other common fields reach the null branch when the row held something.
        const std::string key = o.alan.key.toStdString();
        if (duzenleme && saklanan(d.kayit, key)
            && d.*o.deger == json::toString(json::member(d.kayit, key)))
            out[key] = json::member(d.kayit, key); // left alone: as stored
        else if (const std::optional<Json> value = yazilan(o.alan, d.*o.deger))
            out[key] = *value;
        else if (duzenleme && doluydu(d.kayit, key))
            out[key] = nullptr; // emptied by the user: cleared on the service
    }
    // An empty address leaves the key out, so a stored photo is not cleared from here.
    if (!d.fotoUrl.isEmpty())
        out["foto_url"] = d.fotoUrl.toStdString();
    // An empty password leaves the key out, which keeps the current one on edit. Its length is not
    // tested here; `eksik` does that.
    if (const QString sifre = d.sifre.trimmed(); !sifre.isEmpty())
        out["sifre"] = sifre.toStdString();
    return out;
}

KayitCsv::Kurallar csvKurallari(const RolTanimi &t)
{
    KayitCsv::Kurallar k;
    // One list serves as both header names and fixed order, so a file without a header can carry
    // all the columns a header could name.
    k.basliklar = t.csvKolonlari;
    k.siraliKolonlar = t.csvKolonlari;
    // Returns the first problem found, or nothing when the record can be sent. It captures
    // nothing, so the rules do not depend on `t` staying alive.
    k.sorun = [](const Json &kayit) -> std::optional<QString> {
        if (!kayit.contains("ad_soyad"))
            return QStringLiteral("ad_soyad boş");
        // An empty password takes the service's default; a short one is refused.
        if (kayit.contains("sifre") && json::stringAt(kayit, "sifre").size() < 4)
            return QStringLiteral("şifre en az 4 karakter olmalı");
        return TelefonKurali::csvSorunu(json::stringAt(kayit, "telefon"));
    };
    k.maxKayit = 10000;
    k.cokFazla = QStringLiteral("CSV en fazla %1 kayıt içerebilir.");
    return k;
}

} // namespace PersonelFormu
