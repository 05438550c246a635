/*
 * Reads and writes one expertise record with strict type checks and supplies the fixed catalogue
 * of area names. fromJson sends each key through a small helper that tests the JSON type before
 * converting, so a wrong type costs that one field its value and leaves the others intact. toJson
 * writes every key that fromJson reads, in types the helpers accept. The catalogue stands apart
 * from both: neither direction compares a record's name with it.
 */
#include "danisman_uzmanlik_model.h"

namespace {
// A number written as 5.0 or 1e2 is parsed as floating point and fails this test, even though its
// value is whole. Booleans and numeric texts fail as well.
bool isInteger(const Json &v)
{
    // The parser stores non-negative integers as unsigned and negative ones as signed, and both
    // kinds are accepted.
    return v.is_number_integer() || v.is_number_unsigned();
}
// The type is tested before get, because get would throw on a text and silently cut 5.7 down to 5.
// With the test, both cases give the fallback.
qint64 integerOr(const Json &o, std::string_view key, qint64 fallback)
{
    const Json &v = json::member(o, key);
    return isInteger(v) ? v.get<qint64>() : fallback;
}
// Only a value that is not a string takes the fallback. An empty string is still a string and is
// kept, so a present but empty "onay_durumu" stays empty instead of becoming "beklemede".
QString textOr(const Json &o, std::string_view key, const QString &fallback = {})
{
    const Json &v = json::member(o, key);
    return v.is_string() ? json::toString(v) : fallback;
}
// Keeps "no value" apart from "empty value": null or a number gives an unset optional, while ""
// gives an optional that holds an empty text.
std::optional<QString> optionalString(const Json &o, std::string_view key)
{
    const Json &v = json::member(o, key);
    return v.is_string() ? std::optional<QString>(json::toString(v)) : std::nullopt;
}
} // namespace

// For {"id": "7", "uzmanlik_adi": "Oyun Terapisi"} the id is 0, because it came as text, the name
// is kept, and the status becomes "beklemede". A caller therefore cannot tell a badly typed id
// from a real 0.
DanismanUzmanlikModel DanismanUzmanlikModel::fromJson(const Json &j)
{
    DanismanUzmanlikModel m;
    m.id = integerOr(j, "id", 0);
    m.danismanId = integerOr(j, "danisman_id", 0);
    m.uzmanlikAdi = textOr(j, "uzmanlik_adi");
    m.sertifikaUrl = textOr(j, "sertifika_url");
    // The fallback equals the member's initialiser, so a record without a status answers true to
    // isBeklemede(). A status outside the three known words is stored as it came, and then all
    // three state tests answer false.
    m.onayDurumu = textOr(j, "onay_durumu", QStringLiteral("beklemede"));
    m.onayNotu = textOr(j, "onay_notu");
    // Both time stamps stay as the text received and are not parsed, so an unusual format survives
    // unchanged. It also means operator== compares them by character: two spellings of the same
    // moment count as different.
    m.onayTarihi = optionalString(j, "onay_tarihi");
    m.createdAt = optionalString(j, "created_at");
    return m;
}

// The approval fields are written too, so a record sent out carries its status, note and date
// along with the name and certificate.
Json DanismanUzmanlikModel::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["danisman_id"] = danismanId;
    j["uzmanlik_adi"] = uzmanlikAdi.toStdString();
    j["sertifika_url"] = sertifikaUrl.toStdString();
    j["onay_durumu"] = onayDurumu.toStdString();
    j["onay_notu"] = onayNotu.toStdString();
    // An unset date is written as null and not left out, and optionalString reads that null back
    // as unset. Both branches are wrapped in Json because the conditional operator needs one
    // common type, which a std::string and nullptr do not have.
    j["onay_tarihi"] = onayTarihi ? Json(onayTarihi->toStdString()) : Json(nullptr);
    j["created_at"] = createdAt ? Json(createdAt->toStdString()) : Json(nullptr);
    return j;
}

// The order is by loose theme and not alphabetical, so the place where a name is inserted decides
// where it is offered, and a search has to scan the list. Some entries differ only by a suffix,
// such as "EMDR" and "EMDR Terapisi", so a lookup must compare whole names and not prefixes.
// Adding or removing a name also makes the count in the header comment out of date.
const QStringList &DanismanUzmanlikModel::katalog()
{
    // The list is built on the first call and shared by later ones; the language guarantees that
    // this happens once even if threads arrive together. QStringLiteral places the characters in
    // the program's read-only data, so building the list does not copy the texts.
    static const QStringList names{
        QStringLiteral("Aile Danışmanlığı"),
        QStringLiteral("Evlilik ve Çift Terapisi"),
        QStringLiteral("Boşanma Danışmanlığı"),
        QStringLiteral("Boşanma Sürecinde Çocuk Danışmanlığı"),
        QStringLiteral("Aile İçi İletişim"),
        QStringLiteral("Ebeveyn Koçluğu"),
        QStringLiteral("Anne-Bebek İlişkisi"),
        QStringLiteral("Bağlanma Temelli Terapi"),
        QStringLiteral("Çocuk Psikolojisi"),
        QStringLiteral("Ergen Psikolojisi"),
        QStringLiteral("Çocuk ve Ergen Terapisi"),
        QStringLiteral("Oyun Terapisi"),
        QStringLiteral("Sanat Terapisi (Çocuk)"),
        QStringLiteral("Okul Psikolojik Danışmanlığı"),
        QStringLiteral("Dikkat Eksikliği ve Hiperaktivite (DEHB)"),
        QStringLiteral("Öğrenme Güçlükleri"),
        QStringLiteral("Otizm Spektrum Bozukluğu"),
        QStringLiteral("Gelişimsel Değerlendirme"),
        QStringLiteral("Çocuklarda Davranış Bozuklukları"),
        QStringLiteral("Çocuklarda Uyku Problemleri"),
        QStringLiteral("Çocuklarda Enürezis/Enkoprezis"),
        QStringLiteral("Çocuklarda Kaygı ve Korku"),
        QStringLiteral("Okul Fobisi"),
        QStringLiteral("Akran Zorbalığı (Bullying)"),
        QStringLiteral("Klinik Psikoloji"),
        QStringLiteral("Depresyon Tedavisi"),
        QStringLiteral("Anksiyete Bozuklukları"),
        QStringLiteral("Panik Bozukluk"),
        QStringLiteral("Yaygın Anksiyete Bozukluğu"),
        QStringLiteral("Sosyal Fobi / Sosyal Anksiyete"),
        QStringLiteral("Özgül Fobiler"),
        QStringLiteral("Obsesif Kompulsif Bozukluk (OKB)"),
        QStringLiteral("Travma Sonrası Stres Bozukluğu (TSSB)"),
        QStringLiteral("Travma Terapisi"),
        QStringLiteral("EMDR Terapisi"),
        QStringLiteral("Bipolar Bozukluk"),
        QStringLiteral("Kişilik Bozuklukları"),
        QStringLiteral("Borderline Kişilik Bozukluğu"),
        QStringLiteral("Narsisistik Kişilik Bozukluğu"),
        QStringLiteral("Şizofreni ve Psikotik Bozukluklar"),
        QStringLiteral("Disosiyatif Bozukluklar"),
        QStringLiteral("Somatoform Bozukluklar"),
        QStringLiteral("Psikosomatik Bozukluklar"),
        QStringLiteral("Uyku Bozuklukları"),
        QStringLiteral("Uyum Bozuklukları"),
        QStringLiteral("Bağımlılık Danışmanlığı"),
        QStringLiteral("Madde Bağımlılığı"),
        QStringLiteral("Alkol Bağımlılığı"),
        QStringLiteral("Sigara Bırakma Danışmanlığı"),
        QStringLiteral("İnternet ve Teknoloji Bağımlılığı"),
        QStringLiteral("Oyun Bağımlılığı"),
        QStringLiteral("Kumar Bağımlılığı"),
        QStringLiteral("Davranışsal Bağımlılıklar"),
        QStringLiteral("Yeme Bozuklukları"),
        QStringLiteral("Anoreksiya Nervoza"),
        QStringLiteral("Bulimiya Nervoza"),
        QStringLiteral("Tıkınırcasına Yeme Bozukluğu"),
        QStringLiteral("Obezite Psikolojisi"),
        QStringLiteral("Bilişsel Davranışçı Terapi (BDT)"),
        QStringLiteral("Şema Terapi"),
        QStringLiteral("Kabul ve Kararlılık Terapisi (ACT)"),
        QStringLiteral("Diyalektik Davranışçı Terapi (DDT)"),
        QStringLiteral("Psikodinamik Terapi"),
        QStringLiteral("Psikanalitik Terapi"),
        QStringLiteral("Varoluşçu Terapi"),
        QStringLiteral("Gestalt Terapi"),
        QStringLiteral("Çözüm Odaklı Kısa Süreli Terapi"),
        QStringLiteral("Mindfulness (Bilinçli Farkındalık)"),
        QStringLiteral("Hipnoterapi"),
        QStringLiteral("NLP (Nöro-Linguistik Programlama)"),
        QStringLiteral("Pozitif Psikoterapi"),
        QStringLiteral("Transaksiyonel Analiz"),
        QStringLiteral("Logoterapi"),
        QStringLiteral("EMDR"),
        QStringLiteral("Sanat Terapisi"),
        QStringLiteral("Müzik Terapisi"),
        QStringLiteral("Drama Terapisi"),
        QStringLiteral("Bibliyoterapi"),
        QStringLiteral("EFT (Duygusal Özgürleşme Tekniği)"),
        QStringLiteral("Sandplay Terapi (Kum Terapisi)"),
        QStringLiteral("Cinsel Terapi"),
        QStringLiteral("Cinsel İşlev Bozuklukları"),
        QStringLiteral("Cinsel Kimlik ve Yönelim Danışmanlığı"),
        QStringLiteral("LGBTİ+ Danışmanlığı"),
        QStringLiteral("Stres Yönetimi"),
        QStringLiteral("Tükenmişlik Sendromu (Burnout)"),
        QStringLiteral("İş ve Kariyer Danışmanlığı"),
        QStringLiteral("Endüstriyel ve Örgütsel Psikoloji"),
        QStringLiteral("Yönetici Koçluğu"),
        QStringLiteral("Performans Psikolojisi"),
        QStringLiteral("Spor Psikolojisi"),
        QStringLiteral("Öfke Kontrolü / Öfke Yönetimi"),
        QStringLiteral("Duygu Düzenleme"),
        QStringLiteral("Duygusal Zekâ Geliştirme"),
        QStringLiteral("Özgüven ve Benlik Saygısı"),
        QStringLiteral("Kendine Zarar Verme Davranışı"),
        QStringLiteral("İntihar Önleme Danışmanlığı"),
        QStringLiteral("Yas ve Kayıp Danışmanlığı"),
        QStringLiteral("Perinatal Kayıp"),
        QStringLiteral("Kronik Hastalık Psikolojisi"),
        QStringLiteral("Onkoloji Psikolojisi (Kanser)"),
        QStringLiteral("Palyatif Bakım Psikolojisi"),
        QStringLiteral("Kadın Psikolojisi"),
        QStringLiteral("Perinatal Psikoloji"),
        QStringLiteral("Doğum Öncesi/Sonrası Depresyon"),
        QStringLiteral("Gebelik Psikolojisi"),
        QStringLiteral("İnfertilite Danışmanlığı"),
        QStringLiteral("Nöropsikoloji"),
        QStringLiteral("Nöropsikiyatri"),
        QStringLiteral("Nörogeri Bakım (Alzheimer/Demans)"),
        QStringLiteral("Nörofeedback"),
        QStringLiteral("Biyofeedback"),
        QStringLiteral("Adli Psikoloji"),
        QStringLiteral("Ceza Hukuku Psikolojisi"),
        QStringLiteral("Mağdur Psikolojisi"),
        QStringLiteral("İstismar ve İhmal Danışmanlığı"),
        QStringLiteral("Cinsel İstismar Travma Terapisi"),
        QStringLiteral("Göç Psikolojisi"),
        QStringLiteral("Mülteci Danışmanlığı"),
        QStringLiteral("Kültürlerarası Psikoloji"),
        QStringLiteral("Toplumsal Cinsiyet Danışmanlığı"),
        QStringLiteral("Şiddet Mağdurları Danışmanlığı"),
        QStringLiteral("Afet ve Kriz Psikolojisi"),
        QStringLiteral("Geriatrik Psikoloji (Yaşlılık)"),
        QStringLiteral("Demans ve Alzheimer Danışmanlığı"),
        QStringLiteral("Yaşlı Bakıcı Desteği"),
        QStringLiteral("Eğitim Psikolojisi"),
        QStringLiteral("Rehberlik ve Psikolojik Danışmanlık"),
        QStringLiteral("Kariyer Danışmanlığı"),
        QStringLiteral("Üstün Yetenekli Çocuklar"),
        QStringLiteral("Sınav Kaygısı"),
        QStringLiteral("Akademik Başarısızlık"),
        QStringLiteral("Motivasyon ve Hedef Belirleme"),
        QStringLiteral("Gelişim Psikolojisi"),
        QStringLiteral("Yaşam Koçluğu (Life Coaching)"),
        QStringLiteral("Psikolojik Testler ve Değerlendirme"),
        QStringLiteral("Zekâ Testleri (WISC, Stanford-Binet)"),
        QStringLiteral("Kişilik Testleri (MMPI, Rorschach)"),
        QStringLiteral("Projektif Testler"),
        QStringLiteral("Dikkat Testleri"),
        QStringLiteral("Sağlık Psikolojisi"),
        QStringLiteral("Psikoonkoloji"),
        QStringLiteral("Ağrı Yönetimi Psikolojisi"),
        QStringLiteral("Dini/Manevi Danışmanlık"),
        QStringLiteral("Varoluşsal Kriz"),
        QStringLiteral("Felsefî Danışmanlık"),
        QStringLiteral("Grup Terapisi"),
        QStringLiteral("Online Terapi / Teleterapi"),
        QStringLiteral("Psikoeğitim"),
        QStringLiteral("Aile Sistemi Terapisi"),
        QStringLiteral("Yapısal Aile Terapisi"),
        QStringLiteral("Stratejik Aile Terapisi"),
        QStringLiteral("Çok Kuşaklı (Intergenerational) Terapi"),
    };
    // The reference stays valid until the program's statics are destroyed. A caller that needs a
    // changed list can take a copy, which shares its data with this one until it is modified.
    return names;
}
