/*
 * Builds the terms page from a fixed list of nine titled sections. The constructor reads the
 * courts' city from the settings, passes it to the static section builder and hands the result to
 * LegalPage::build, which receives this widget as its first argument. The builder itself touches
 * neither widget nor settings, so the text can be had without creating a page.
 */
#include "terms_view.h"

#include "core/settings_keys.h"

namespace {
// Joined literals reach this as one string, so a line may be split in the source at any point,
// even inside a sentence. The bytes are read as UTF-8, which the Turkish letters and the bullets
// need.
QString ts(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

// The city goes into the %1 of section 9. Only that section's body passes through arg(), so a
// percent sign in another section stays as written.
QList<LegalSection> TermsView::sections(const QString &city)
{
    // The braces fill LegalSection by position: title, body, then two members left empty here.
    // Reordering its fields would shift the texts.
    return {
        {ts("1. Genel Hükümler"),
         ts("Nuvela platformunu kullanarak aşağıdaki kullanım şartlarını kabul etmiş sayılırsınız. "
            "Bu "
            "şartlar, platformda sunulan tüm hizmetleri kapsar."),
         {},
         {}},
        {ts("2. Hesap Oluşturma"),
         ts("• Kayıt sırasında doğru ve güncel bilgiler verilmelidir\n"
            "• Her kullanıcı yalnızca bir hesap oluşturabilir\n"
            "• Hesap güvenliği kullanıcının sorumluluğundadır\n"
            "• 18 yaş altı kullanıcılar için veli onayı gereklidir"),
         {},
         {}},
        {ts("3. Kullanım Kuralları"),
         ts("• Platform eğitim amaçlı kullanılmalıdır\n• Diğer kullanıcılara saygılı "
            "davranılmalıdır\n"
            "• Yanıltıcı veya zararlı içerik paylaşılamaz\n• Fikri mülkiyet haklarına uyulmalıdır\n"
            "• Platformun güvenliğini tehlikeye atacak faaliyetler yasaktır"),
         {},
         {}},
        {ts("4. Danışman Sorumlulukları"),
         ts("Danışmanlar mesleki etik kurallara uymakla yükümlüdür. Verdikleri danışmanlık ve "
            "rehberlik hizmetinin kalitesinden sorumludurlar; gizlilik ilkesine uymalı ve "
            "danışanlarının bilgilerini korumalıdırlar."),
         {},
         {}},
        {ts("5. Ücretler ve Ödemeler"),
         ts("Temel özellikler ücretsizdir. Premium hizmetler ücretli olabilir; satın alınan "
            "hizmetlerde iade, satın alma tarihinden itibaren 7 gün içinde mümkündür."),
         {},
         {}},
        {ts("6. Fikri Mülkiyet"),
         ts("Nuvela platformundaki tüm içerik, tasarım, logo ve yazılımlar yasal olarak korunan "
            "eserlerdir. İzinsiz kopyalanması, dağıtılması veya ticari amaçla kullanılması "
            "yasaktır."),
         {},
         {}},
        {ts("7. Sorumluluk Sınırları"),
         ts("Nuvela, platform üzerinden verilen danışmanlık hizmetlerinin sonuçlarından ve teknik "
            "arızalardan kaynaklanan kesintilerden doğrudan sorumlu tutulamaz."),
         {},
         {}},
        {ts("8. Değişiklikler"),
         ts("Nuvela, önceden bildirimde bulunarak bu şartları güncelleyebilir. Güncellemeler, "
            "platformda yayımlandıkları tarihten itibaren geçerlidir."),
         {},
         {}},
        {ts("9. Uygulanacak Hukuk"),
         ts("Bu şartlar Türkiye Cumhuriyeti kanunlarına tabidir. Uyuşmazlıklarda %1 mahkemeleri ve "
            "icra daireleri yetkilidir.")
             .arg(city),
         {},
         {}},
    };
}

TermsView::TermsView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("termsView"));
    // The city is read once, while the page is built, so a later change of the setting shows only
    // in a new page. Trimming keeps stray spaces out of the sentence.
    LegalPage::build(this,
                     QStringLiteral("Kullanım Şartları"),
                     Fa::fileContract,
                     0xFF7B1FA2,
                     0xFFCE93D8,
                     QColor::fromRgb(0xFF7B1FA2),
                     sections(SettingsKeys::courtsCity.value().trimmed()));
}
