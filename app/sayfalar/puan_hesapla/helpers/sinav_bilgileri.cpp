/*
 * Looks up the fixed Turkish information texts of an exam in a table built into the program. The
 * table pairs each exam id with an ordered run of heading and body texts; getBilgiler scans it for
 * the id, turns the matching texts into QStrings and hands them back as a new list. Ids have to be
 * spelled as in SinavTanimlari::tumSinavlar, since the id string is the only link between the two
 * tables. A lookup changes nothing in the table, so calls need no particular order. Figures quoted
 * in the texts are prose and feed no calculation.
 */
#include "sinav_bilgileri.h"

namespace {
// Holds one heading and body as pointers to string literals, which have static storage, so they
// stay valid for the whole run and nothing is freed. Both members have the same type and are
// filled by position: a swapped pair in the table would still compile and come out with the body
// as its heading.
struct Madde
{
    // Read as UTF-8, and decoded only when a lookup matches the exam.
    const char *baslik;
    // Also UTF-8. The figures in here are typed by hand and repeat values held elsewhere: the 40 +
    // 14 + 13 + 13 = 80 questions of ayt_say also stand in sinav_tanimlari.cpp, and the quarter
    // point lost per wrong answer in DersGirisi::net. A change there has to be copied here.
    const char *icerik;
};

// Stays a plain aggregate for a reason: the braces in the table then initialise maddeler directly,
// which ties the life of its hidden array to kKatalog itself. A constructor that took the list as
// a parameter and copied it could leave maddeler pointing at an array that is gone once the table
// is built.
struct Katalog
{
    // The lookup key. It has to be unique, because the scan stops at the first match, and plain
    // ASCII, because it is compared as Latin-1.
    const char *id;
    // A view of the items, not their owner. The length is free for each exam: ayt_say has seven
    // items, the others six. The order written in the table is the order returned.
    std::initializer_list<Madde> maddeler;
};

// clang-format off
const Katalog kKatalog[] = {
    {"tyt", {
        {"Toplam Soru",
         "120 soru: Türkçe 40, Matematik 40, Sosyal 20, Fen 20"},
        {"Sınav Süresi",
         "165 dakika, tek oturumda uygulanır. YKS'nin birinci oturumudur."},
        {"Net Formülü",
         "Net = Doğru − (Yanlış / 4). 4 yanlış 1 doğruyu götürür; boş bırakılan sorular net hesabına dahil edilmez."},
        {"Puan Katkısı",
         "TYT netleri, SAY, EA ve SÖZ gibi tüm AYT puan türlerinin hesaplanmasında belirli bir ağırlıkla katkı sağlar. TYT'de güçlü performans AYT puanını olumlu etkiler."},
        {"OBP (Diploma Notu)",
         "OBP, Ortaöğretim Başarı Puanıdır. Lise karne notlarından hesaplanır ve yerleştirme sürecinde TYT ve AYT puanlarına katkı sağlar."},
        {"Strateji Önerisi",
         "Puan hesaplama aracını kullanmak, hedef puanınıza ne kadar uzak olduğunuzu görmenizi sağlar. Hangi testte eksik kaldığınızı tespit ederek çalışma planınızı buna göre şekillendirebilirsiniz."},
    }},
    {"ayt_say", {
        {"Toplam Soru",
         "80 soru: Matematik 40, Fizik 14, Kimya 13, Biyoloji 13"},
        {"Sınav Süresi",
         "180 dakika (YKS 2. Oturum). Tüm adaylar aynı kitapçıkla girer ancak puan türüne göre farklı testler değerlendirilir."},
        {"TYT Katkısı",
         "SAY puanı hesaplanırken TYT netleri yaklaşık %40 ağırlıkla katkı sağlar. TYT sayfasından netlerinizi girerek daha doğru sonuç elde edebilirsiniz."},
        {"Net Formülü",
         "Net = Doğru − (Yanlış / 4). Her test neti ayrı hesaplanır; ardından puan türüne göre farklı katsayılarla değerlendirilerek nihai puan oluşturulur."},
        {"Hedef Kitle",
         "Mühendislik, tıp, diş hekimliği ve fen fakülteleri gibi alanları hedefleyen adaylar. Bu iki testteki net artışı puanı en hızlı yükselten faktördür."},
        {"Hazırlık Stratejisi",
         "Matematik konularında tam kavrayış + Fen Bilimleri'nde hız çalışması + düzenli deneme döngüsü. Son 30 gün: zor soru tipleri ve karma problemlere yüklenin; TYT Matematiğini de canlı tutun."},
        {"Dikkat",
         "Deneme puanı kesin sonuç değildir. Puan türünü seçmeden hesaplama yapmak yanıltıcı olur. TYT netlerini unutmak sonucu eksik gösterir. Diploma puanı alanını doğru kullanmak sonucu daha gerçekçi yorumlamayı sağlar."},
    }},
    {"ayt_ea", {
        {"Toplam Soru",
         "80 soru: Matematik 40, Edebiyat 24, Tarih 10, Coğrafya 6"},
        {"Sınav Süresi",
         "180 dakika (YKS 2. Oturum). EA puan türünde Matematik ile TDE-Sosyal 1 testleri puan hesaplamasında dikkate alınır."},
        {"TYT Katkısı",
         "EA puanı hesaplanırken TYT netleri yaklaşık %40 ağırlıkla katkı sağlar. TYT sayfasından netlerinizi girerek daha doğru sonuç elde edebilirsiniz."},
        {"Hedef Kitle",
         "Hukuk, psikoloji, iktisat, işletme gibi alanları hedefleyen adaylar. Her iki alanda da güçlü olmak gerekir. TYT'de Türkçe performansı EA puanına önemli katkı sağlar."},
        {"Hazırlık Stratejisi",
         "Matematik ve TDE'yi eşit ağırlıkta çalışın + deneme analizi + paragraf ve problem hızını geliştirin. Son 30 gün: Denemeleri gerçek sınav saatinde çözün; hangi testte daha fazla net kaybettiğinizi analiz edin."},
        {"Sonucu Yorumlama",
         "Hesaplanan puanı hedef programınızın geçmiş yıl taban puanları ve başarı sıralamalarıyla karşılaştırın. Fark büyükse puan türünüze katkı sağlayan hangi testin netleri düşük olduğunu belirleyin ve o teste odaklanın."},
    }},
    {"ayt_soz", {
        {"Toplam Soru",
         "80 soru: Edebiyat 24, Tarih-1 10, Coğ-1 6, Tarih-2 11, Coğ-2 11, Felsefe 12, Din K. 6"},
        {"Sınav Süresi",
         "180 dakika (YKS 2. Oturum). SÖZ puan türünde TDE-Sosyal 1 ve Sosyal Bilimler 2 testleri puan hesaplamasında dikkate alınır."},
        {"TYT Katkısı",
         "SÖZ puanı hesaplanırken TYT netleri yaklaşık %40 ağırlıkla katkı sağlar. Özellikle TYT Türkçe ve Sosyal Bilimler netleri SÖZ puanında belirleyicidir."},
        {"Hedef Kitle",
         "Tarih, coğrafya, Türk dili ve edebiyatı, sosyal hizmetler gibi alanları hedefleyen adaylar. TYT'deki Türkçe ve Sosyal Bilimler netleri de SÖZ puanına kayda değer katkı sağlar."},
        {"Hazırlık Stratejisi",
         "TDE'de paragraf ve dil bilgisi hızını artırın + Sosyal Bilimler testlerinde konu taraması yapın + deneme analizi. Son 30 gün: Zayıf sosyal alt testleri (tarih, coğrafya, felsefe) net bazında ayrı takip edin."},
        {"Pratik İpucu",
         "Her denemeden sonra yalnızca puana değil, \"hangi testteki yanlışlar puan türüme en çok zarar veriyor?\" sorusuna odaklanın. Bu, hedefe en hızlı yaklaşmanın yoludur."},
    }},
    {"ydt", {
        {"Toplam Soru",
         "80 yabancı dil sorusu. YKS'nin üçüncü oturumu olarak uygulanır."},
        {"Sınav Süresi",
         "120 dakika (YKS 3. Oturum)"},
        {"Dil Seçenekleri",
         "İngilizce, Almanca, Fransızca, Arapça, Rusça dillerinden birini seçerek sınava girilir."},
        {"TYT Katkısı",
         "DİL puanı hesaplanırken TYT netleri belirli bir ağırlıkla katkı sağlar. TYT sayfasından netlerinizi girerek daha doğru sonuç elde edebilirsiniz."},
        {"Net Formülü",
         "Net = Doğru − (Yanlış / 4). 4 yanlış 1 doğruyu götürür; boş bırakılan sorular net hesabına dahil edilmez."},
        {"Hedef Kitle",
         "Mütercim-tercümanlık, İngilizce öğretmenliği, dil ve edebiyat bölümleri gibi yabancı dil ağırlıklı programları hedefleyen adaylar."},
    }},
    {"lgs", {
        {"Sınav Yapısı",
         "Sözel bölüm: 50 soru (75 dk) — Türkçe 20, İnkılap Tarihi 10, Din Kültürü 10, İngilizce 10. Sayısal bölüm: 40 soru (80 dk) — Matematik 20, Fen Bilimleri 20."},
        {"Puan Hesaplama",
         "500 puan üzerinden hesaplanır. Ham puanlar doğrudan kullanılmaz; önce standart sapma ve test ortalamalarına göre ağırlıklı standart puanlarına dönüştürülür, ardından toplam sınav puanına ulaşılır."},
        {"Net Hesaplama",
         "Her test için net hesaplama yapılır. Net = Doğru − (Yanlış / 4). 4 yanlış 1 doğruyu götürür."},
        {"Yüzdelik Dilim",
         "LGS sonuçlarında yalnızca puan değil, aynı zamanda yüzdelik dilim de çok önemlidir. Tercih yaparken geçmiş yıllardaki yüzdelik dilimlere bakmak daha doğru sonuç verir."},
        {"Başarı İpuçları",
         "Düzenli deneme sınavları çözerek netlerinizi takip edin. Matematik ve Fen Bilimleri derslerine ekstra ağırlık verin."},
        {"Önemli Not",
         "Bu sayfada hesaplanan puan bilgi amaçlıdır ve resmi sonuç yerine geçerliliği yoktur. Kesin sonuçlar yalnızca MEB tarafından açıklanır."},
    }},
    {"kpss", {
        {"Sınav Yapısı",
         "Genel Yetenek (60 soru): Türkçe 30 + Matematik 30. Genel Kültür (60 soru): Tarih 27 + Coğrafya 18 + Vatandaşlık 9 + Güncel 6."},
        {"Sınav Süresi",
         "130 dakika. Tüm sorular tek oturumda çözülür."},
        {"Puan Türleri",
         "P1, P2, P3, P4, P5, P6 gibi farklı puan türleri bulunur. Her puan türü, GY ve GK alt testlerine farklı ağırlıklar vererek hesaplanır."},
        {"Net Formülü",
         "Net = Doğru − (Yanlış / 4). 4 yanlış 1 doğruyu götürür; boş bırakılan sorular net hesabına dahil edilmez."},
        {"Kullanım Alanı",
         "Devlet memurluğu atamaları, kamu kurum ve kuruluşlarına personel alımı için kullanılır."},
        {"Hazırlık Önerisi",
         "Türkçe ve Matematik derslerine ağırlık verin, Tarih ve Coğrafya konularını düzenli tekrar edin. Güncel konuları takip etmek Genel Kültür bölümünde avantaj sağlar."},
    }},
    {"dgs", {
        {"Toplam Soru",
         "100 soru: Sayısal Yetenek 50 soru + Sözel Yetenek 50 soru."},
        {"Sınav Süresi",
         "135 dakika. Tüm sorular tek oturumda çözülür."},
        {"Puan Türleri",
         "SAY, SÖZ ve EA puan türleri hesaplanır. Her puan türü, Sayısal ve Sözel test netlerini farklı ağırlıklarla değerlendirir."},
        {"Net Formülü",
         "Net = Doğru − (Yanlış / 4). 4 yanlış 1 doğruyu götürür."},
        {"Amaç",
         "Ön lisans (2 yıllık) mezunlarının lisans (4 yıllık) programlarına dikey geçiş yapabilmesi için uygulanan sınavdır."},
        {"Hazırlık Önerisi",
         "Hedef bölümünüzün puan türünü belirleyerek ona göre Sayısal veya Sözel teste ağırlık verin. Düzenli deneme çözmek ve zaman yönetimine dikkat etmek başarıyı artırır."},
    }},
    {"ales", {
        {"Toplam Soru",
         "100 soru: Sayısal 50 soru + Sözel 50 soru."},
        {"Sınav Süresi",
         "150 dakika. Tüm sorular tek oturumda çözülür."},
        {"Kullanım Alanı",
         "Yüksek lisans, doktora ve akademik kadro başvuruları için kullanılır."},
        {"Puan Türleri",
         "SAY, SÖZ ve EA puan türleri hesaplanır. Her puan türü farklı ağırlıklarla değerlendirilir."},
        {"Net Formülü",
         "Net = Doğru − (Yanlış / 4). 4 yanlış 1 doğruyu götürür."},
        {"Hazırlık Önerisi",
         "Hedef programınızın istediği puan türüne göre Sayısal veya Sözel bölüme ağırlık verin. Geçerlilik süresi 3 yıl (lisansüstü) veya 5 yıl (akademik kadro) olduğundan stratejik zamanlama önemlidir."},
    }},
};
// clang-format on
} // namespace

// Walks the table from the top and compares ids exactly, case included: "ayt_say" gives its seven
// items, while "AYT_SAY" or an empty string matches no entry and gives an empty list. Each call
// decodes new strings, so a caller may keep or change the result without touching the table.
QList<SinavBilgisi> SinavBilgileri::getBilgiler(const QString &sinavId)
{
    // Filled only on a match, so an unknown id needs no branch of its own.
    QList<SinavBilgisi> out;
    for (const Katalog &k : kKatalog) {
        // Compares against the raw bytes without building a QString for each entry. Every byte is
        // taken as one character, so an id with a letter such as ö, two bytes in UTF-8, would not
        // match.
        if (sinavId != QLatin1String(k.id))
            continue;
        // The texts need fromUtf8: read as Latin-1, the two bytes of ş would become two wrong
        // characters. The braces fill SinavBilgisi by position, so this line depends on baslik
        // being declared before icerik.
        for (const Madde &m : k.maddeler)
            out.append({QString::fromUtf8(m.baslik), QString::fromUtf8(m.icerik)});
        // With unique ids nothing further down can match. A second entry with the same id would
        // never be reached.
        break;
    }
    // An empty list means the id is not in the table; an entry written without items would look
    // the same to the caller.
    return out;
}
