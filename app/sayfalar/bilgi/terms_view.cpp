#include "terms_view.h"

#include "core/settings_keys.h"

namespace {
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

QList<LegalSection> TermsView::sections(const QString &city)
{
    return {
        {s("1. Genel Hükümler"),
         s("Nuvela platformunu kullanarak aşağıdaki kullanım şartlarını kabul etmiş sayılırsınız. "
           "Bu "
           "şartlar, platformda sunulan tüm hizmetleri kapsar."),
         {},
         {}},
        {s("2. Hesap Oluşturma"),
         s("• Kayıt sırasında doğru ve güncel bilgiler verilmelidir\n"
           "• Her kullanıcı yalnızca bir hesap oluşturabilir\n"
           "• Hesap güvenliği kullanıcının sorumluluğundadır\n"
           "• 18 yaş altı kullanıcılar için veli onayı gereklidir"),
         {},
         {}},
        {s("3. Kullanım Kuralları"),
         s("• Platform eğitim amaçlı kullanılmalıdır\n• Diğer kullanıcılara saygılı "
           "davranılmalıdır\n"
           "• Yanıltıcı veya zararlı içerik paylaşılamaz\n• Fikri mülkiyet haklarına uyulmalıdır\n"
           "• Platformun güvenliğini tehlikeye atacak faaliyetler yasaktır"),
         {},
         {}},
        {s("4. Danışman Sorumlulukları"),
         s("Danışmanlar mesleki etik kurallara uymakla yükümlüdür. Verdikleri danışmanlık ve "
           "rehberlik hizmetinin kalitesinden sorumludurlar; gizlilik ilkesine uymalı ve "
           "danışanlarının bilgilerini korumalıdırlar."),
         {},
         {}},
        {s("5. Ücretler ve Ödemeler"),
         s("Temel özellikler ücretsizdir. Premium hizmetler ücretli olabilir; satın alınan "
           "hizmetlerde iade, satın alma tarihinden itibaren 7 gün içinde mümkündür."),
         {},
         {}},
        {s("6. Fikri Mülkiyet"),
         s("Nuvela platformundaki tüm içerik, tasarım, logo ve yazılımlar yasal olarak korunan "
           "eserlerdir. İzinsiz kopyalanması, dağıtılması veya ticari amaçla kullanılması "
           "yasaktır."),
         {},
         {}},
        {s("7. Sorumluluk Sınırları"),
         s("Nuvela, platform üzerinden verilen danışmanlık hizmetlerinin sonuçlarından ve teknik "
           "arızalardan kaynaklanan kesintilerden doğrudan sorumlu tutulamaz."),
         {},
         {}},
        {s("8. Değişiklikler"),
         s("Nuvela, önceden bildirimde bulunarak bu şartları güncelleyebilir. Güncellemeler, "
           "platformda yayımlandıkları tarihten itibaren geçerlidir."),
         {},
         {}},
        {s("9. Uygulanacak Hukuk"),
         s("Bu şartlar Türkiye Cumhuriyeti kanunlarına tabidir. Uyuşmazlıklarda %1 mahkemeleri ve "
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
    LegalPage::build(this,
                     QStringLiteral("Kullanım Şartları"),
                     Fa::fileContract,
                     0xFF7B1FA2,
                     0xFFCE93D8,
                     QColor::fromRgb(0xFF7B1FA2),
                     sections(SettingsKeys::courtsCity.value().trimmed()));
}
