/*
 * Holds the Turkish privacy policy as a list of sections and shows it through LegalPage::build,
 * which does all the layout. The constructor reads the support address from the settings and
 * passes it to the list, where only the contact section uses it.
 */
#include "privacy_view.h"

#include "core/settings_keys.h"

namespace {
// Decodes the literals as UTF-8, which the Turkish letters and the bullet signs need.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

// Each entry gives heading, text, address and closing words in the field order of LegalSection, so
// the order here must follow the struct. The two empty braces mark a section without a mail link.
// Bullet lists are single strings with a newline per item. The numbers are part of the headings,
// so adding or moving a section means renumbering by hand.
QList<LegalSection> PrivacyView::sections(const QString &email)
{
    return {
        {s("1. Giriş"),
         s("Nuvela olarak kullanıcılarımızın gizliliğine büyük önem veriyoruz. Bu gizlilik "
           "politikası, "
           "platformumuzu kullanırken toplanan, işlenen ve saklanan kişisel verileriniz hakkında "
           "sizi "
           "bilgilendirmek amacıyla hazırlanmıştır."),
         {},
         {}},
        {s("2. Toplanan Veriler"),
         s("• Kimlik bilgileri (ad, soyad, e-posta, telefon)\n• Eğitim bilgileri (okul, sınıf, "
           "alan)\n"
           "• Kullanım verileri (oturum süreleri, tıklama verileri)\n"
           "• Cihaz bilgileri (işletim sistemi, tarayıcı türü)\n• Konum bilgileri (yalnızca "
           "izninizle)"),
         {},
         {}},
        {s("3. Verilerin Kullanım Amacı"),
         s("• Hizmetlerimizi sunmak ve geliştirmek\n• Kullanıcı deneyimini kişiselleştirmek\n"
           "• Eğitim süreçlerini takip ve analiz etmek\n• Güvenlik ve doğrulama işlemleri\n"
           "• Yasal yükümlülüklerin yerine getirilmesi"),
         {},
         {}},
        {s("4. Veri Güvenliği"),
         s("Tüm verileriniz SSL/TLS şifreleme ile korunmaktadır. Sunucularımız, düzenli güvenlik "
           "denetimlerinden geçen güvenli veri merkezlerinde barındırılır ve yetkisiz erişime "
           "karşı "
           "çok katmanlı güvenlik önlemleri uygulanır."),
         {},
         {}},
        {s("5. Veri Paylaşımı"),
         s("Kişisel verileriniz, açık rızanız olmadan üçüncü taraflarla paylaşılmaz. Yasal "
           "yükümlülükler ve mahkeme kararları dışında verileriniz gizli tutulur. Hizmet "
           "kalitesini "
           "artırmak için anonim istatistikler kullanılabilir."),
         {},
         {}},
        {s("6. Çerezler (Cookies)"),
         s("Platformumuz, kullanıcı deneyimini iyileştirmek için çerezler kullanır. Çerez "
           "tercihlerinizi tarayıcı ayarlarınızdan yönetebilirsiniz."),
         {},
         {}},
        {s("7. Kullanıcı Hakları"),
         s("• Verilerinize erişim talep etme\n• Verilerinizin düzeltilmesini isteme\n"
           "• Verilerinizin silinmesini talep etme\n• Veri işlenmesine itiraz etme\n"
           "• Veri taşınabilirliği hakkı"),
         {},
         {}},
        {s("8. İletişim"),
         s("Gizlilik politikamız hakkında sorularınız için"),
         email,
         s("adresinden bize ulaşabilirsiniz.")},
    };
}

// The address is read once here, so a page already open keeps the old one when the setting
// changes.
PrivacyView::PrivacyView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("privacyView"));
    // The two gradient colours are raw numbers with the alpha byte in front, which build() keeps;
    // the accent is a QColor of its own and tints only the date box.
    LegalPage::build(this,
                     QStringLiteral("Gizlilik Politikası"),
                     Fa::shieldHalved,
                     0xFF1565C0,
                     0xFF42A5F5,
                     QColor::fromRgb(0xFF005DA9),
                     sections(SettingsKeys::supportEmail.value().trimmed()));
}
