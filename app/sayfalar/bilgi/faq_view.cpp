/*
 * Builds the FAQ page from a fixed Turkish text table: topic groups of expandable cards, then a
 * support card, all handed as one body to InfoPageLayout. The support address is read once and
 * goes two ways, into the table, which writes it into one answer, and to the tiles, which search
 * their answer for it and turn it into a mail link. Both must get the same string, or the search
 * finds nothing and the address stays plain text. Open or closed is kept per tile, so opening one
 * leaves the others as they are.
 */
#include "faq_view.h"

#include "core/settings_keys.h"
#include "info_page_layout.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/themed_label.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// fromRgb ignores the leading FF and gives an opaque colour; the see-through variants below are
// made with withOpacity.
const QColor kOrange = QColor::fromRgb(0xFFE65100);
} // namespace

// Builds the whole table anew on each call, in the order the page shows it. The address is joined
// into the crash answer as plain text; no markup belongs here, as the tile makes the link and the
// label code escapes the text around it.
QList<FaqView::Category> FaqView::categories(const QString &email)
{
    // The literals hold Turkish letters outside ASCII, so they are decoded as UTF-8. Adjacent
    // literals are joined at compile time and reach `s` as one string, so a piece must carry its
    // own space at the break.
    const auto s = [](const char *text) {
        return QString::fromUtf8(text);
    };
    return {
        {s("Genel"),
         {{s("Nuvela nedir?"),
           s("Nuvela, öğrenciler, veliler, öğretmenler ve psikolojik danışmanları bir araya "
             "getiren "
             "kapsamlı bir eğitim rehberliği platformudur. Akademik başarıyı artırmak, doğru "
             "rehberliği sağlamak ve eğitim sürecini kolaylaştırmak için tasarlanmıştır.")},
          {s("Nuvela ücretsiz mi?"),
           s("Evet, temel özellikler tamamen ücretsizdir. İlerleyen dönemlerde premium özellikler "
             "eklenebilir, ancak temel rehberlik hizmetleri her zaman ücretsiz kalacaktır.")},
          {s("Hangi platformlarda kullanabilirim?"),
           s("Nuvela, iOS, Android, macOS, Windows ve web üzerinden erişilebilir. Tüm "
             "cihazlarınızda "
             "aynı hesapla giriş yapabilirsiniz.")}}},
        {s("Hesap ve Giriş"),
         {{s("Nasıl kayıt olabilirim?"),
           s("Rolünüzü seçtikten sonra (Danışman, Öğretmen, Öğrenci veya Veli) kayıt formunu "
             "doldurarak ve telefon numaranızı SMS ile doğrulayarak kayıt olabilirsiniz.")},
          {s("Şifremi unuttum, ne yapmalıyım?"),
           s("Giriş ekranındaki \"Şifremi Unuttum\" bağlantısına tıklayın. Kayıtlı telefon "
             "numaranıza SMS ile gönderilen doğrulama kodu ile yeni şifrenizi "
             "belirleyebilirsiniz.")},
          {s("Birden fazla rol ile kullanabilir miyim?"),
           s("Her rol için ayrı hesap oluşturmanız gerekmektedir. Örneğin, hem öğretmen hem veli "
             "iseniz, iki ayrı hesap açabilirsiniz.")}}},
        {s("Danışmanlar İçin"),
         {{s("Danışman olarak nasıl kayıt olabilirim?"),
           s("Psikolojik danışman veya rehberlik alanında yetkinliğinizi belirten bilgilerle kayıt "
             "formunu doldurun. Bilgileriniz doğrulandıktan sonra platformu kullanmaya "
             "başlayabilirsiniz.")},
          {s("Öğrencilerime nasıl ulaşabilirim?"),
           s("Platform üzerinden mesajlaşma, görüntülü görüşme ve topluluk sohbet özellikleri ile "
             "öğrencilerinizle iletişim kurabilirsiniz.")}}},
        {s("Güvenlik"),
         {{s("Verilerim güvende mi?"),
           s("Evet, tüm veriler SSL/TLS şifreleme ile korunmaktadır. KVKK ve GDPR uyumlu veri "
             "işleme "
             "politikaları uygulanmaktadır.")},
          {s("Hesabımı nasıl silebilirim?"),
           s("Ayarlar > Hesap > Hesabı Sil bölümünden hesabınızı kalıcı olarak silebilirsiniz. "
             "Silme "
             "işlemi 30 gün içinde geri alınabilir.")}}},
        {s("Teknik Destek"),
         {{s("Uygulama çöktü, ne yapmalıyım?"),
           s("Uygulamayı kapatıp yeniden açmayı deneyin. Sorun devam ederse, uygulamayı "
             "güncelleyin "
             "veya yeniden yükleyin. Hâlâ çözülmezse ")
               + email + s(" adresine yazın.")},
          {s("Bildirimleri nasıl ayarlarım?"),
           s("Ayarlar > Bildirimler bölümünden hangi bildirimleri almak istediğinizi "
             "seçebilirsiniz.")}}},
    };
}

// Stacks the question button and the answer in `content`, which is made without a parent and then
// given to the hover card that fills the tile. The starting state set here has to agree with
// m_expanded being false.
FaqTile::FaqTile(const FaqView::Item &item, const QString &supportEmail, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
{
    setObjectName(QStringLiteral("faqTile"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new QPushButton(content);
    m_header->setObjectName(QStringLiteral("faqQuestion"));
    m_header->setCursor(Qt::PointingHandCursor);
    // The button has no text of its own, since the question is a label laid over it; the name is
    // what a screen reader gets.
    m_header->setAccessibleName(item.question);
    m_header->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; padding: 0; border: none; }"));
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(18, 14, 14, 14);
    row->setSpacing(12);
    auto *question = new ThemedLabel(
        item.question, AppTypography::font(15, 600), [] { return AppTheme::textDark(); });
    // Lets clicks on the text pass to the button underneath; the arrow needs the same, or parts of
    // the row might not toggle the tile.
    question->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(question, 1);
    m_arrow = new IconLabel(Fa::chevronRight, 13, AppTheme::textGray(), m_header);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_arrow);
    column->addWidget(m_header);

    // The answer naming the support address links it.
    const qsizetype at = supportEmail.isEmpty() ? -1 : item.answer.indexOf(supportEmail);
    // An empty address is excluded beforehand because indexOf finds an empty string at 0, which
    // would send every answer down this branch. Only the first occurrence is linked. With a
    // 10-character address found at 40, the text before is left(40) and the text after starts at
    // 50.
    if (at >= 0) {
        // Both parts are trimmed because textWithMailLink puts its own space on each side of the
        // link.
        m_answer = InfoBlocks::textWithMailLink(item.answer.left(at).trimmed(),
                                                supportEmail,
                                                item.answer.mid(at + supportEmail.size()).trimmed(),
                                                14);
    } else {
        m_answer = new ThemedLabel(
            item.answer, AppTypography::font(14), [] { return AppTheme::textBody(); });
    }
    // Set after the branches on purpose: it replaces the name "mailLinkText" that textWithMailLink
    // gives its label, so both kinds of answer are found under one name.
    m_answer->setObjectName(QStringLiteral("faqAnswer"));
    // The left margin of 18 equals that of the question row, which keeps the answer in line with
    // the question; change them together.
    m_answer->setContentsMargins(18, 0, 18, 16);
    // Has to be done here, as setExpanded(false) on a new tile returns early and would not hide
    // anything.
    m_answer->hide();
    column->addWidget(m_answer);

    HoverCard::Config config;
    config.elevation = 0.5;
    config.hoverElevation = 6;
    config.hoverScale = 1.01;
    config.borderRadius = 14;
    auto *card = new HoverCard(content, config, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    connect(m_header, &QPushButton::clicked, this, &FaqTile::toggle);
}

// The one place where the state changes, for clicks through toggle() as well as for callers.
// Answer, arrow and accessible description are updated together so they can't drift apart.
void FaqTile::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    // A hidden widget takes no room in its layout, so the tile shrinks to the question row when
    // closed.
    m_answer->setVisible(expanded);
    m_arrow->setGlyph(expanded ? Fa::chevronDown : Fa::chevronRight);
    // The state goes into the description, which leaves the accessible name free for the question.
    m_header->setAccessibleDescription(expanded ? QStringLiteral("Açık")
                                                : QStringLiteral("Kapalı"));
}

// Creates the groups first, then the support card, and wraps the finished body in the page frame
// last.
FaqView::FaqView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("faqView"));
    // Read once: a later change of the setting shows only on a newly built page. Trimming keeps
    // stray spaces out of the address that is searched for and linked.
    const QString email = SettingsKeys::supportEmail.value().trimmed();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 48);
    column->setSpacing(10);

    // The temporary list lives until the loop ends, and each tile keeps its own copy of its item,
    // so nothing points into the list afterwards.
    for (const Category &category : categories(email)) {
        auto *group = new QWidget(body);
        auto *groupColumn = new QVBoxLayout(group);
        groupColumn->setContentsMargins(0, 8, 0, 8);
        groupColumn->setSpacing(10);
        // With an empty text the section is just a heading; as an InfoSection it still gets its
        // font size from the page frame.
        auto *title = new InfoSection(category.title, QString(), group);
        groupColumn->addWidget(title);
        for (const Item &item : category.items) {
            auto *tile = new FaqTile(item, email, group);
            groupColumn->addWidget(tile);
            // Kept in display order across all topics. The list doesn't own the tiles; their group
            // widget deletes them.
            m_tiles.append(tile);
        }
        column->addWidget(group);
    }
    column->addSpacing(16);

    // The support note.
    auto *note = new QWidget;
    auto *noteColumn = new QVBoxLayout(note);
    noteColumn->setContentsMargins(24, 24, 24, 24);
    noteColumn->setSpacing(10);
    noteColumn->addWidget(new IconLabel(Fa::headset, 32, kOrange, note), 0, Qt::AlignHCenter);
    auto *noteTitle = new ThemedLabel(QStringLiteral("Sorunuzu bulamadınız mı?"),
                                      AppTypography::font(18, 700),
                                      [] { return AppTheme::textDark(); });
    noteTitle->setAlignment(Qt::AlignHCenter);
    noteColumn->addWidget(noteTitle);
    // The empty first part leaves only a leading space, which rich text drops, and the newline in
    // the last part becomes a line break.
    noteColumn->addWidget(InfoBlocks::textWithMailLink(
        QString(),
        email,
        QStringLiteral("adresine e-posta gönderin,\nen kısa sürede yanıtlayalım."),
        14,
        Qt::AlignHCenter));
    // The card colour is transparent because the tint comes from the gradient box inside it. Both
    // use radius 16, so their corners coincide.
    HoverCard::Config config;
    config.color = QColor(Qt::transparent);
    config.elevation = 0;
    config.hoverElevation = 6;
    config.hoverScale = 1.01;
    config.borderRadius = 16;
    config.border = HoverCard::Border{withOpacity(kOrange, 0.2), 1};
    config.hoverBorder = HoverCard::Border{withOpacity(kOrange, 0.5), 1};
    auto *tint = new DecoratedBox(
        BoxDecoration{diagonalGradient({withOpacity(kOrange, 0.08),
                                        withOpacity(QColor::fromRgb(0xFFFF8A65), 0.05)}),
                      16,
                      {},
                      0,
                      {}});
    auto *tintLayout = new QVBoxLayout(tint);
    tintLayout->setContentsMargins(0, 0, 0, 0);
    tintLayout->addWidget(note);
    auto *card = new HoverCard(tint, config, body);
    card->setObjectName(QStringLiteral("faqSupportCard"));
    column->addWidget(card);

    // Made after the body is filled: the frame passes the width class to the sections it finds
    // during its first layout and then only when the class changes. A heading added later would
    // keep its mobile size until such a change.
    auto *frame = new InfoPageLayout({QStringLiteral("Sıkça Sorulan Sorular"),
                                      Fa::circleQuestion,
                                      kOrange,
                                      QColor::fromRgb(0xFFFF8A65),
                                      body},
                                     this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}
