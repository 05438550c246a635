/*
 * Holds the fixed catalogue of school levels, their subjects and each subject's topics, and
 * answers lookups on it. The data sits in one table inside katalog(), built on first use and not
 * changed afterwards; the level, subject and topic queries walk it, with dersler() as the shared
 * step from a level name to its subjects. Two further lookups work on free text instead:
 * dersRenk() picks a colour for a subject name, and ogrenciDuzeylerinden() turns a student's class
 * text into level names. Those two use keyword tables in which the first hit wins, so the order of
 * their rows matters. Names that match nothing give an empty list or a default colour, not an
 * error.
 */
#include "duzey_katalog.h"

#include "core/turkish_text.h"

namespace {
using Dersler = DuzeyKatalog::Dersler;

// Handing out a reference is sound because the table is a function-local static: it is built once,
// on the first call, and lives until the program ends. Building it on demand also means it does
// not depend on the initialisation order of other globals.
const QList<QPair<QString, Dersler>> &katalog()
{
    // Nested as level, then subject, then topics, in lists rather than maps, so the order written
    // here is the order callers receive. The level names are keys compared character by character:
    // "9.Sınıf" has no space after the dot, and ogrenciDuzeylerinden() repeats these spellings, so
    // a renamed level must be changed there too. Subject names recur across levels ("Matematik" is
    // in all seven) with different topics, so a topic list is identified only by level and subject
    // together.
    static const QList<QPair<QString, Dersler>> levels{
        {QStringLiteral("LGS"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Çarpanlar & Katlar"),
            QStringLiteral("Üslü İfadeler"),
            QStringLiteral("Kareköklü İfadeler"),
            QStringLiteral("Veri Analizi"),
            QStringLiteral("Olasılık"),
            QStringLiteral("Eşitsizlikler")}},
          {QStringLiteral("Türkçe"),
           {QStringLiteral("Sözcükte Anlam"),
            QStringLiteral("Cümlede Anlam"),
            QStringLiteral("Paragraf"),
            QStringLiteral("Fiilimsiler"),
            QStringLiteral("Cümlenin Ögeleri"),
            QStringLiteral("Yazım Kuralları")}},
          {QStringLiteral("Fen Bilimleri"),
           {QStringLiteral("Mevsimler & İklim"),
            QStringLiteral("DNA & Genetik"),
            QStringLiteral("Basınç"),
            QStringLiteral("Madde & Endüstri"),
            QStringLiteral("Asitler & Bazlar"),
            QStringLiteral("Enerji Dönüşümleri")}},
          {QStringLiteral("İnkılap Tarihi"),
           {QStringLiteral("Bir Kahraman Doğuyor"),
            QStringLiteral("Milli Uyanış"),
            QStringLiteral("Ya İstiklal Ya Ölüm"),
            QStringLiteral("Çağdaş Türkiye Yolunda Adımlar"),
            QStringLiteral("Atatürkçülük")}},
          {QStringLiteral("Din Kültürü"),
           {QStringLiteral("Kader İnancı"),
            QStringLiteral("Zekât & Sadaka"),
            QStringLiteral("Din & Hayat"),
            QStringLiteral("Hz. Muhammed'in Örnekliği"),
            QStringLiteral("İslam Düşüncesi")}},
          {QStringLiteral("İngilizce"),
           {QStringLiteral("Friendship"),
            QStringLiteral("Teen Life"),
            QStringLiteral("In the Kitchen"),
            QStringLiteral("On the Phone"),
            QStringLiteral("The Internet"),
            QStringLiteral("Adventures")}}}},
        {QStringLiteral("9.Sınıf"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Mantık"),
            QStringLiteral("Kümeler"),
            QStringLiteral("Denklem & Eşitsizlik"),
            QStringLiteral("Üçgenler"),
            QStringLiteral("Veri")}},
          {QStringLiteral("Fizik"),
           {QStringLiteral("Madde & Özkütle"),
            QStringLiteral("Hareket & Kuvvet"),
            QStringLiteral("Enerji"),
            QStringLiteral("Isı & Sıcaklık"),
            QStringLiteral("Elektrostatik")}},
          {QStringLiteral("Kimya"),
           {QStringLiteral("Atom Modelleri"),
            QStringLiteral("Periyodik Sistem"),
            QStringLiteral("Kimyasal Türler Arası Etkileşimler"),
            QStringLiteral("Kimyanın Temel Kanunları")}},
          {QStringLiteral("Biyoloji"),
           {QStringLiteral("Canlıların Ortak Özellikleri"),
            QStringLiteral("Hücre"),
            QStringLiteral("Canlılar Dünyası")}},
          {QStringLiteral("Türk Dili"),
           {QStringLiteral("Hikâye"),
            QStringLiteral("Şiir"),
            QStringLiteral("Masal/Fabl"),
            QStringLiteral("Roman"),
            QStringLiteral("Tiyatro")}},
          {QStringLiteral("Tarih"),
           {QStringLiteral("Tarih ve Zaman"),
            QStringLiteral("İnsanlığın İlk Dönemleri"),
            QStringLiteral("Orta Çağ'da Dünya"),
            QStringLiteral("İlk ve Orta Çağlarda Türk Dünyası")}},
          {QStringLiteral("Coğrafya"),
           {QStringLiteral("Doğa & İnsan"),
            QStringLiteral("Coğrafi Konum"),
            QStringLiteral("Atmosfer & İklim"),
            QStringLiteral("Yer Şekilleri")}}}},
        {QStringLiteral("10.Sınıf"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Sayma & Olasılık"),
            QStringLiteral("Fonksiyonlar"),
            QStringLiteral("Polinomlar"),
            QStringLiteral("İkinci Dereceden Denklemler"),
            QStringLiteral("Üçgenler"),
            QStringLiteral("Çokgenler")}},
          {QStringLiteral("Fizik"),
           {QStringLiteral("Elektrik & Manyetizma"),
            QStringLiteral("Basınç & Kaldırma Kuvveti"),
            QStringLiteral("Dalgalar"),
            QStringLiteral("Optik")}},
          {QStringLiteral("Kimya"),
           {QStringLiteral("Kimyanın Temel Kanunları"),
            QStringLiteral("Karışımlar"),
            QStringLiteral("Asit-Baz-Tuz"),
            QStringLiteral("Kimya Her Yerde")}},
          {QStringLiteral("Biyoloji"),
           {QStringLiteral("Hücre Bölünmeleri"),
            QStringLiteral("Kalıtım"),
            QStringLiteral("Ekosistem Ekolojisi")}},
          {QStringLiteral("Edebiyat"),
           {QStringLiteral("Destan Dönemi"),
            QStringLiteral("Halk Edebiyatı"),
            QStringLiteral("Divan Edebiyatı")}},
          {QStringLiteral("Tarih"),
           {QStringLiteral("Yerleşme & Devletleşme Süreci"),
            QStringLiteral("Beylikten Devlete Osmanlı"),
            QStringLiteral("Devletleşme Sürecinde Savaşçılar")}}}},
        {QStringLiteral("11.Sınıf"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Trigonometri"),
            QStringLiteral("Analitik Geometri"),
            QStringLiteral("Fonksiyonlarda Uygulamalar"),
            QStringLiteral("Diziler")}},
          {QStringLiteral("Fizik"),
           {QStringLiteral("Kuvvet & Hareket"),
            QStringLiteral("Elektrik & Manyetizma"),
            QStringLiteral("İndüksiyon")}},
          {QStringLiteral("Kimya"),
           {QStringLiteral("Modern Atom Teorisi"),
            QStringLiteral("Gazlar"),
            QStringLiteral("Sıvı Çözeltiler"),
            QStringLiteral("Kimyasal Tepkimelerde Enerji")}},
          {QStringLiteral("Biyoloji"),
           {QStringLiteral("İnsan Fizyolojisi"),
            QStringLiteral("Komünite & Popülasyon Ekolojisi")}},
          {QStringLiteral("Edebiyat"),
           {QStringLiteral("Tanzimat Edebiyatı"),
            QStringLiteral("Servetifünun"),
            QStringLiteral("Milli Edebiyat")}},
          {QStringLiteral("Tarih"),
           {QStringLiteral("Değişen Dünya Dengeleri (XVII-XVIII. yy)"),
            QStringLiteral("Uluslararası İlişkilerde Denge Stratejisi")}}}},
        {QStringLiteral("12.Sınıf"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Türev"),
            QStringLiteral("İntegral"),
            QStringLiteral("Üstel & Logaritmik Fonksiyonlar"),
            QStringLiteral("Diziler")}},
          {QStringLiteral("Fizik"),
           {QStringLiteral("Çembersel Hareket"),
            QStringLiteral("Basit Harmonik Hareket"),
            QStringLiteral("Atom Fiziğine Giriş")}},
          {QStringLiteral("Kimya"),
           {QStringLiteral("Kimyasal Tepkimelerde Hız & Denge"),
            QStringLiteral("Çözeltilerde Denge"),
            QStringLiteral("Organik Kimya")}},
          {QStringLiteral("Biyoloji"),
           {QStringLiteral("Genden Proteine"),
            QStringLiteral("Canlılarda Enerji Dönüşümleri"),
            QStringLiteral("Bitki Biyolojisi")}},
          {QStringLiteral("Edebiyat"),
           {QStringLiteral("Cumhuriyet Dönemi Türk Edebiyatı"),
            QStringLiteral("Toplumcu Gerçekçi Roman"),
            QStringLiteral("Postmodern Anlatım")}}}},
        {QStringLiteral("TYT"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Temel Kavramlar"),
            QStringLiteral("Sayı Basamakları"),
            QStringLiteral("Bölme & Bölünebilme"),
            QStringLiteral("EBOB-EKOK"),
            QStringLiteral("Rasyonel Sayılar"),
            QStringLiteral("Üslü-Köklü İfadeler"),
            QStringLiteral("Mutlak Değer"),
            QStringLiteral("Çarpanlara Ayırma"),
            QStringLiteral("Denklem-Eşitsizlik"),
            QStringLiteral("Kümeler"),
            QStringLiteral("Fonksiyonlar"),
            QStringLiteral("Permütasyon-Kombinasyon-Olasılık")}},
          {QStringLiteral("Geometri"),
           {QStringLiteral("Doğruda & Üçgende Açı"),
            QStringLiteral("Üçgenler"),
            QStringLiteral("Çokgenler"),
            QStringLiteral("Çember & Daire"),
            QStringLiteral("Analitik Geometri"),
            QStringLiteral("Katı Cisimler")}},
          {QStringLiteral("Türkçe"),
           {QStringLiteral("Sözcükte Anlam"),
            QStringLiteral("Cümlede Anlam"),
            QStringLiteral("Paragraf"),
            QStringLiteral("Ses Bilgisi"),
            QStringLiteral("Yapı Bilgisi"),
            QStringLiteral("Cümle Bilgisi"),
            QStringLiteral("Yazım Kuralları"),
            QStringLiteral("Noktalama")}},
          {QStringLiteral("Fizik"),
           {QStringLiteral("Madde & Özellikleri"),
            QStringLiteral("Hareket & Kuvvet"),
            QStringLiteral("İş-Güç-Enerji"),
            QStringLiteral("Isı & Sıcaklık"),
            QStringLiteral("Elektrik & Manyetizma"),
            QStringLiteral("Basınç & Kaldırma")}},
          {QStringLiteral("Kimya"),
           {QStringLiteral("Kimya Bilimi"),
            QStringLiteral("Atom & Periyodik Sistem"),
            QStringLiteral("Kimyasal Türler Arası Etkileşimler"),
            QStringLiteral("Maddenin Halleri"),
            QStringLiteral("Karışımlar"),
            QStringLiteral("Asit-Baz-Tuz")}},
          {QStringLiteral("Biyoloji"),
           {QStringLiteral("Canlıların Ortak Özellikleri"),
            QStringLiteral("Hücre"),
            QStringLiteral("Canlılar Dünyası"),
            QStringLiteral("Ekosistem")}},
          {QStringLiteral("Tarih"),
           {QStringLiteral("İlk Türk Devletleri"),
            QStringLiteral("İslam Tarihi"),
            QStringLiteral("Osmanlı Kuruluş & Yükseliş"),
            QStringLiteral("Osmanlı Duraklama-Gerileme-Dağılma"),
            QStringLiteral("Kurtuluş Savaşı & Cumhuriyet")}},
          {QStringLiteral("Coğrafya"),
           {QStringLiteral("Doğa & İnsan"),
            QStringLiteral("Yer Şekilleri"),
            QStringLiteral("İklim Bilgisi"),
            QStringLiteral("Türkiye'nin Beşeri Coğrafyası"),
            QStringLiteral("Ekonomik Faaliyetler")}},
          {QStringLiteral("Felsefe"),
           {QStringLiteral("Felsefeye Giriş"),
            QStringLiteral("Bilgi Felsefesi"),
            QStringLiteral("Bilim Felsefesi"),
            QStringLiteral("Varlık Felsefesi"),
            QStringLiteral("Ahlak Felsefesi")}},
          {QStringLiteral("Din Kültürü"),
           {QStringLiteral("Bilgi & İnanç"),
            QStringLiteral("Din & İslam"),
            QStringLiteral("İslam & İbadet"),
            QStringLiteral("Ahlak & Değerler")}}}},
        {QStringLiteral("AYT"),
         {{QStringLiteral("Matematik"),
           {QStringLiteral("Polinomlar"),
            QStringLiteral("Trigonometri"),
            QStringLiteral("Logaritma"),
            QStringLiteral("Diziler"),
            QStringLiteral("Limit & Süreklilik"),
            QStringLiteral("Türev"),
            QStringLiteral("İntegral")}},
          {QStringLiteral("Geometri"),
           {QStringLiteral("Analitik Geometri"),
            QStringLiteral("Dönüşüm Geometrisi"),
            QStringLiteral("Vektörler"),
            QStringLiteral("Katı Cisimler")}},
          {QStringLiteral("Edebiyat"),
           {QStringLiteral("Anlam Bilgisi"),
            QStringLiteral("Edebi Sanatlar"),
            QStringLiteral("Şiir Bilgisi"),
            QStringLiteral("Edebiyat Akımları"),
            QStringLiteral("İslamiyet Öncesi Türk Edebiyatı"),
            QStringLiteral("Halk Edebiyatı"),
            QStringLiteral("Divan Edebiyatı"),
            QStringLiteral("Tanzimat-Servetifünun-Milli Edebiyat"),
            QStringLiteral("Cumhuriyet Dönemi")}},
          {QStringLiteral("Fizik"),
           {QStringLiteral("Vektörler"),
            QStringLiteral("Tork & Denge"),
            QStringLiteral("Basit Harmonik Hareket"),
            QStringLiteral("Dalga Mekaniği"),
            QStringLiteral("Atom Fiziği"),
            QStringLiteral("Modern Fizik")}},
          {QStringLiteral("Kimya"),
           {QStringLiteral("Modern Atom Teorisi"),
            QStringLiteral("Gazlar"),
            QStringLiteral("Sıvı Çözeltiler"),
            QStringLiteral("Kimyasal Tepkimelerde Enerji"),
            QStringLiteral("Kimyasal Tepkimelerde Hız"),
            QStringLiteral("Kimyasal Tepkimelerde Denge"),
            QStringLiteral("Asit-Baz Dengesi"),
            QStringLiteral("Çözünürlük Dengesi"),
            QStringLiteral("Elektrokimya"),
            QStringLiteral("Organik Kimya")}},
          {QStringLiteral("Biyoloji"),
           {QStringLiteral("Sinir Sistemi"),
            QStringLiteral("Endokrin Sistem"),
            QStringLiteral("Duyu Organları"),
            QStringLiteral("Destek & Hareket"),
            QStringLiteral("Sindirim"),
            QStringLiteral("Dolaşım & Bağışıklık"),
            QStringLiteral("Solunum"),
            QStringLiteral("Boşaltım"),
            QStringLiteral("Üreme & Gelişme"),
            QStringLiteral("Kalıtım"),
            QStringLiteral("Bitki Biyolojisi")}},
          {QStringLiteral("Tarih"),
           {QStringLiteral("İlk Çağ Uygarlıkları"),
            QStringLiteral("İlk Türk Devletleri"),
            QStringLiteral("İslam Tarihi"),
            QStringLiteral("Türk-İslam Devletleri"),
            QStringLiteral("Osmanlı Tarihi"),
            QStringLiteral("XX. Yüzyıl Türk Tarihi"),
            QStringLiteral("Çağdaş Türk & Dünya Tarihi")}},
          {QStringLiteral("Coğrafya"),
           {QStringLiteral("Biyoçeşitlilik"),
            QStringLiteral("Ekosistem & Madde Döngüleri"),
            QStringLiteral("Nüfus Politikaları"),
            QStringLiteral("Türkiye Ekonomisi"),
            QStringLiteral("Kıtalar & Ülkeler"),
            QStringLiteral("Çevre & Toplum")}}}},
    };
    return levels;
}

} // namespace

// Returns the level names in catalogue order, from "LGS" through the four class levels to "TYT"
// and "AYT". The reference stays valid for the rest of the program.
const QStringList &DuzeyKatalog::tumDuzeyler()
{
    // The lambda runs once, when the static is initialised; later calls return the finished list
    // without walking the catalogue. This works because the catalogue never changes at run time.
    static const QStringList levels = [] {
        QStringList out;
        for (const auto &level : katalog())
            out.append(level.first);
        return out;
    }();
    return levels;
}

// Finds a level by exact name and returns its subjects by reference into the static catalogue, so
// nothing is copied and the reference does not expire. Case and spacing count: "9.Sınıf" is found,
// "9. Sınıf" is not and gives the empty list.
const DuzeyKatalog::Dersler &DuzeyKatalog::dersler(const QString &duzey)
{
    // The result is a reference, so the not-found case needs an object that outlives the call; a
    // local or temporary list would leave the caller with a dangling reference.
    static const Dersler none;
    // A linear scan is enough for seven levels. If a level name were entered twice, only the first
    // entry would be reachable here, although tumDuzeyler() would list both.
    for (const auto &level : katalog()) {
        if (level.first == duzey)
            return level.second;
    }
    return none;
}

// Takes the subject names of one level in catalogue order, for example Matematik, Fizik, Kimya,
// Biyoloji, Edebiyat for "12.Sınıf". The list is built anew on each call and belongs to the
// caller. An unknown level needs no check of its own: dersler() then yields an empty list and the
// loop does not run.
QStringList DuzeyKatalog::dersAdlari(const QString &duzey)
{
    QStringList out;
    for (const auto &ders : dersler(duzey))
        out.append(ders.first);
    return out;
}

// Looks up the level first and then the subject within it, both by exact name; "11.Sınıf" with
// "Fizik" gives three topics, starting with "Kuvvet & Hareket".
QStringList DuzeyKatalog::konular(const QString &duzey, const QString &ders)
{
    for (const auto &entry : dersler(duzey)) {
        if (entry.first == ders)
            return entry.second;
    }
    // Reached for an unknown level as well as for a subject the level lacks, such as "Tarih" in
    // "12.Sınıf"; the caller cannot tell the two apart from the result.
    return {};
}

// Derives the colour from a fragment of the subject name, not from the catalogue, so spelling
// variants and subjects outside the catalogue can get a colour too. The level plays no part: a
// subject has the same colour everywhere.
qint64 DuzeyKatalog::dersRenk(const QString &ders)
{
    // Scanned from the top, so order decides when a name holds several fragments: "edebiyat"
    // contains both "edebi" and "biy", and would take the green of Biyoloji if "biy" stood first.
    // Fragments must be lower case, since they are compared with a lowered name. Values are
    // 0xAARRGGBB with full alpha; 0xFF005DA9 is 4278214057, which is beyond a signed 32-bit int
    // and is why the type is qint64.
    static const QList<QPair<QString, qint64>> rules{
        {QStringLiteral("matem"), 0xFF005DA9},
        {QStringLiteral("geom"), 0xFFE91E63},
        {QStringLiteral("türk"), 0xFFFF8F00},
        {QStringLiteral("edebi"), 0xFFFF8F00},
        {QStringLiteral("fizik"), 0xFF26A69A},
        {QStringLiteral("kimya"), 0xFF6A1B9A},
        {QStringLiteral("biy"), 0xFF2E7D32},
        {QStringLiteral("tarih"), 0xFF795548},
        {QStringLiteral("inkıl"), 0xFF795548},
        {QStringLiteral("coğraf"), 0xFF00897B},
        {QStringLiteral("felsefe"), 0xFF607D8B},
        {QStringLiteral("din"), 0xFF8D6E63},
        {QStringLiteral("ingil"), 0xFF1976D2},
    };
    // The comparison below is case-sensitive, so the name is lowered once here to the same form as
    // the fragments.
    const QString name = TurkishText::simpleLower(ders);
    for (const auto &[part, colour] : rules) {
        // A fragment may sit anywhere in the name, not only at its start: "İnkılap Tarihi" is
        // already caught by "tarih", ahead of the "inkıl" row, which carries the same colour.
        if (name.contains(part))
            return colour;
    }
    // Blue-grey for names without a known fragment; of the catalogue's subjects "Fen Bilimleri"
    // ends here, and so does an empty name.
    return 0xFF455A64;
}

// Maps a class description typed as free text to the catalogue levels that suit it, by the first
// keyword found in it. The names returned can be passed straight to dersler(), dersAdlari() and
// konular().
QStringList DuzeyKatalog::ogrenciDuzeylerinden(const QString &sinif)
{
    // Trimming makes a text of blanks only count as empty in the next check.
    const QString text = TurkishText::simpleLower(sinif.trimmed());
    if (text.isEmpty())
        return {};
    const QString lgs = QStringLiteral("LGS");
    // Shared by the "12" and "mezun" rows, so both give the same three levels. The static table
    // keeps its own copies from the first call and does not refer to these locals after the
    // function returns.
    const QStringList son{QStringLiteral("12.Sınıf"), QStringLiteral("TYT"), QStringLiteral("AYT")};
    // Only one row is applied and results are not merged, so earlier rows take precedence: "12
    // AYT" stops at "12" and gives 12.Sınıf, TYT and AYT, not AYT alone. The level names on the
    // right must equal the catalogue's keys, otherwise later lookups come back empty.
    static const QList<QPair<QString, QStringList>> rules{
        {QStringLiteral("lgs"), {lgs}},
        {QStringLiteral("8"), {lgs}},
        {QStringLiteral("9"), {QStringLiteral("9.Sınıf")}},
        {QStringLiteral("10"), {QStringLiteral("10.Sınıf")}},
        {QStringLiteral("11"), {QStringLiteral("11.Sınıf"), QStringLiteral("TYT")}},
        {QStringLiteral("12"), son},
        {QStringLiteral("mezun"), son},
        {QStringLiteral("tyt"), {QStringLiteral("TYT")}},
        {QStringLiteral("ayt"), {QStringLiteral("AYT")}},
    };
    for (const auto &[part, levels] : rules) {
        // A substring test, so additions around the number do not matter: "11-A" passes the "lgs",
        // "8", "9" and "10" rows and matches "11", giving 11.Sınıf and TYT. The digits are not
        // read as a number, so a keyword also matches inside a longer run of digits.
        if (text.contains(part))
            return levels;
    }
    // Text without a known keyword, such as "5", gives no levels, the same result as an empty
    // text.
    return {};
}
