/*
 * Builds the contact page and turns its form into a mail draft. The constructor reads the
 * operator's contact data first, then creates the cards, the form and the social section, whose
 * helpers also store the layouts and inputs that are needed later. When the device type changes,
 * only the direction of two box layouts is switched. Sending checks the input, composes a mailto
 * link and passes it to UrlLauncher; the program itself transmits nothing, and the user finishes
 * the job in the mail application.
 */
#include "contact_view.h"

#include "core/user_notifier.h"
#include "info_page_layout.h"
#include "platform/url_launcher.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/themed_label.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
const QColor kTeal = QColor::fromRgb(0xFF00897B);

ThemedLabel *grey(const QString &text, int size = 12)
{
    return new ThemedLabel(text, AppTypography::font(size), [] { return AppTheme::textGray(); });
}

// A contact card: display only, it opens nothing.
QWidget *
contactCard(const IconGlyph &icon, const QString &label, const QString &value, const QString &note)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(6);
    auto *tile = new DecoratedBox(BoxDecoration{kTeal, 12, {}, 0, {}}, content);
    tile->setFixedSize(48, 48);
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new IconLabel(icon, 20, Qt::white, tile), 0, Qt::AlignCenter);
    column->addWidget(tile);
    column->addSpacing(6);
    column->addWidget(grey(label));
    auto *valueLabel
        = new ThemedLabel(value, AppTypography::font(16, 700), [] { return AppTheme::textDark(); });
    valueLabel->setObjectName(QStringLiteral("contactValue"));
    column->addWidget(valueLabel);
    column->addWidget(grey(note));
    // In a row the cards share the height of the tallest one. The stretch takes up the extra
    // space, so the content stays at the top.
    column->addStretch(1);
    HoverCard::Config config;
    config.elevation = 1;
    config.hoverElevation = 8;
    config.hoverScale = 1.02;
    config.borderRadius = 16;
    auto *card = new HoverCard(content, config);
    card->setObjectName(QStringLiteral("contactCard"));
    // The label, such as "Telefon / WhatsApp", names the card for screen readers, which cannot
    // tell the cards apart by their icons.
    card->setAccessibleName(label);
    return card;
}

// The object name lets a style sheet or a test find the input; the placeholder is its only visible
// caption.
QLineEdit *field(const QString &hint, const IconGlyph &icon, const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    // The icon is drawn in the grey that applies now. Unlike the colour of a ThemedLabel, it is
    // not given as a function that could be asked again.
    edit->addAction(Icons::icon(icon, AppTheme::textGray()), QLineEdit::LeadingPosition);
    return edit;
}

QWidget *sectionTitle(const QString &text)
{
    return new ThemedLabel(text, AppTypography::font(20, 700), [] { return AppTheme::textDark(); });
}

bool plausibleEmail(const QString &text)
{
    // Static, so the pattern is compiled once and reused by every call.
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(text).hasMatch();
}
} // namespace

// The contact data is loaded in the initialiser list because contactCards() already reads it in
// the body.
ContactView::ContactView(QWidget *parent)
    : QWidget(parent)
    , m_contact(OperatorContact::fromSettings())
{
    setObjectName(QStringLiteral("contactView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 48);
    column->setSpacing(24);
    // This call also creates m_cardsRow. It has to come before arrange() runs, which uses that
    // layout without a check.
    column->addWidget(contactCards());
    auto *lower = new QWidget(body);
    m_lowerRow = new QBoxLayout(QBoxLayout::TopToBottom, lower);
    m_lowerRow->setContentsMargins(0, 0, 0, 0);
    m_lowerRow->setSpacing(24);
    // The factors 3 and 2 divide the space left after spacing. Side by side in 1000 pixels, 976
    // remain, so the form gets about 586 and the social section about 390, unless a minimum size
    // prevents it.
    m_lowerRow->addWidget(formSection(), 3);
    m_lowerRow->addWidget(socialSection(), 2);
    column->addWidget(lower);

    auto *frame = new InfoPageLayout({QStringLiteral("İletişim"),
                                      Fa::headset,
                                      QColor::fromRgb(0xFF00897B),
                                      QColor::fromRgb(0xFF4DB6AC),
                                      body},
                                     this);
    // The two rows switch at different widths. On mobile both are stacked, on a tablet the cards
    // stand side by side while form and social section stay stacked, and on a desktop both rows
    // are horizontal.
    const auto arrange = [this, frame] {
        const DeviceType device = frame->deviceType();
        m_cardsRow->setDirection(device == DeviceType::mobile ? QBoxLayout::TopToBottom
                                                              : QBoxLayout::LeftToRight);
        m_lowerRow->setDirection(frame->isDesktop() ? QBoxLayout::LeftToRight
                                                    : QBoxLayout::TopToBottom);
    };
    connect(frame, &InfoPageLayout::deviceTypeChanged, this, arrange);
    // Applies the current device type, since the signal only reports later changes.
    arrange();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

QWidget *ContactView::contactCards()
{
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("contactCards"));
    m_cardsRow = new QBoxLayout(QBoxLayout::TopToBottom, cards);
    m_cardsRow->setContentsMargins(0, 0, 0, 0);
    m_cardsRow->setSpacing(16);
    // The cards are display only: no call, chat, mail or map link.
    m_cardsRow->addWidget(contactCard(Fa::envelope,
                                      QStringLiteral("E-posta"),
                                      m_contact.email,
                                      QStringLiteral("Sorularınız için bize yazın")),
                          1);
    m_cardsRow->addWidget(contactCard(Fa::phone,
                                      QStringLiteral("Telefon / WhatsApp"),
                                      m_contact.phone,
                                      QStringLiteral("Hafta içi 09:00 - 18:00")),
                          1);
    // The address has no separate hint, so its second line takes the place of the note.
    m_cardsRow->addWidget(contactCard(Fa::locationDot,
                                      QStringLiteral("Adres"),
                                      m_contact.addressLine1,
                                      m_contact.addressLine2),
                          1);
    return cards;
}

// Creates the inputs that send() reads, so it must run before anything can trigger sending. The
// button and the three single-line fields all lead to the same slot.
QWidget *ContactView::formSection()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("contactForm"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(sectionTitle(QStringLiteral("Bize Ulaşın")));
    m_name = field(QStringLiteral("Adınız Soyadınız"), Fa::user, QStringLiteral("contactName"));
    m_email
        = field(QStringLiteral("E-posta Adresiniz"), Fa::envelope, QStringLiteral("contactEmail"));
    m_subject = field(QStringLiteral("Konu"), Fa::tag, QStringLiteral("contactSubject"));
    column->addWidget(m_name);
    column->addWidget(m_email);
    column->addWidget(m_subject);
    m_message = new QPlainTextEdit;
    m_message->setObjectName(QStringLiteral("contactMessage"));
    m_message->setPlaceholderText(QStringLiteral("Mesajınız..."));
    // By default Tab would insert a tab character here and keep keyboard users inside the box;
    // this way it moves on to the next control.
    m_message->setTabChangesFocus(true);
    const int line = QFontMetrics(AppTypography::font(15)).lineSpacing();
    // Room for five lines of the 15 font plus 40 pixels for margins and frame. A line spacing of
    // 18, for instance, gives 130 pixels.
    m_message->setFixedHeight(line * 5 + 40);
    column->addWidget(m_message);
    auto *sendButton
        = new QPushButton(Icons::icon(Fa::paperPlane, Qt::white), QStringLiteral("Gönder"));
    sendButton->setObjectName(QStringLiteral("contactSend"));
    sendButton->setCursor(Qt::PointingHandCursor);
    // The hover colour is derived from the same teal, 12 percent brighter, so changing kTeal
    // changes both states.
    sendButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                             "QPushButton:hover { background: %2; }")
                                  .arg(AppTheme::css(kTeal), AppTheme::css(kTeal.lighter(112))));
    connect(sendButton, &QPushButton::clicked, this, &ContactView::send);
    // Return sends from the single-line fields only. In the message box it has to start a new
    // line.
    for (QLineEdit *edit : {m_name, m_email, m_subject})
        connect(edit, &QLineEdit::returnPressed, this, &ContactView::send);
    column->addWidget(sendButton);
    return form;
}

QWidget *ContactView::socialSection()
{
    struct Social
    {
        IconGlyph icon;
        const char *label;
        QRgb colour;
    };
    // The colours are written as alpha, red, green, blue. fromRgba() below keeps the alpha byte,
    // so it must be FF for an opaque colour.
    static const Social socials[] = {{Fa::twitter, "Twitter", 0xFF1DA1F2},
                                     {Fa::facebook, "Facebook", 0xFF1877F2},
                                     {Fa::instagram, "Instagram", 0xFFE4405F},
                                     {Fa::linkedin, "LinkedIn", 0xFF0A66C2},
                                     {Fa::youtube, "YouTube", 0xFFFF0000}};
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(sectionTitle(QStringLiteral("Sosyal Medya")));
    auto *buttons = new QWidget(section);
    auto *flow = new FlowLayout(buttons, 12);
    for (const Social &social : socials) {
        const QColor brand = QColor::fromRgba(social.colour);
        auto *content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(14, 10, 16, 10);
        row->setSpacing(8);
        row->addWidget(new IconLabel(social.icon, 16, brand, content));
        auto *label = new QLabel(QString::fromUtf8(social.label), content);
        label->setFont(AppTypography::font(14, 600));
        // The transparent background lets the tinted card show through behind the text.
        label->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(brand)));
        row->addWidget(label);
        HoverCard::Config config;
        config.color = withOpacity(brand, 0.1);
        config.borderRadius = 12;
        config.elevation = 0;
        config.hoverElevation = 4;
        config.hoverScale = 1.05;
        config.border = HoverCard::Border{withOpacity(brand, 0.2), 1};
        config.hoverBorder = HoverCard::Border{withOpacity(brand, 0.5), 1};
        auto *card = new HoverCard(content, config);
        card->setObjectName(QStringLiteral("socialButton"));
        flow->addWidget(card);
    }
    column->addWidget(buttons);
    // Beside a taller form the section is stretched too; the spare height goes below the buttons
    // and does not pull them apart.
    column->addStretch(1);
    return section;
}

// Runs from input checks to link to launch, and each failure shows a message and returns. The
// fields are never cleared, so nothing the user typed is lost if the mail application does not
// open or the draft is dropped.
void ContactView::send()
{
    const QString warningTitle = QStringLiteral("Uyarı");
    const QString message = m_message->toPlainText().trimmed();
    const QString email = m_email->text().trimmed();
    // The message is the only required field. The text was trimmed before, so one made of blanks
    // and line breaks counts as empty.
    if (message.isEmpty()) {
        UserNotifier::warning(warningTitle, QStringLiteral("Lütfen mesajınızı yazın."));
        m_message->setFocus();
        return;
    }
    // The sender's address is optional, so an empty one is accepted and only a filled one is
    // checked. The focus then goes to the field to be corrected.
    if (!email.isEmpty() && !plausibleEmail(email)) {
        UserNotifier::warning(warningTitle,
                              QStringLiteral("Lütfen geçerli bir e-posta adresi girin."));
        m_email->setFocus();
        return;
    }
    QString subject = m_subject->text().trimmed();
    if (subject.isEmpty())
        subject = QStringLiteral("Nuvela iletişim formu");
    QString text = message;
    const QString name = m_name->text().trimmed();
    if (!name.isEmpty() || !email.isEmpty()) {
        text += QStringLiteral("\n\n— ") + name;
        if (!email.isEmpty())
            text += (name.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('<') + email
                    + QLatin1Char('>');
    }
    const QString url = OperatorContact::mailtoUrl(m_contact.email, subject, text);
    // An empty link means that no mail can be addressed, so sending stops before the launcher is
    // tried.
    if (url.isEmpty()) {
        UserNotifier::error(QStringLiteral("Hata"),
                            QStringLiteral("Mesaj gönderme şu anda kullanılamıyor."));
        return;
    }
    // The wider scheme set is required: the default allows web links only and would refuse mailto.
    // On failure the operator's address is shown, so that the user can write by hand.
    if (!UrlLauncher::launch(url, UrlLauncher::Schemes::webMailPhone)) {
        UserNotifier::error(QStringLiteral("Hata"),
                            QStringLiteral("E-posta uygulaması açılamadı. Mesajınızı %1 adresine "
                                           "e-postayla gönderebilirsiniz.")
                                .arg(m_contact.email));
        return;
    }
    // Success here only means that the platform took the link. The text therefore says that the
    // message arrives once the user sends the mail, and does not claim it was sent.
    UserNotifier::info(QStringLiteral("Bilgi"),
                       QStringLiteral("E-posta uygulamanız açıldı. Mesajınız, e-postayı oradan "
                                      "gönderdiğinizde bize ulaşır."));
}
