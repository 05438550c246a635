/*
 * Provides the shared frame of the information pages and the blocks their bodies are made of. The
 * constructor stacks the heading above a scroll area and hands both to AppShell; from then on
 * updateLayout, run on every resize and show, decides heading visibility, padding and content
 * width. Only when the width class changes does it also pass the class to the InfoSection children
 * and emit deviceTypeChanged. The InfoBlocks functions return widgets without a parent, which the
 * caller has to place in a layout.
 */
#include "info_page_layout.h"

#include "core/operator_contact.h"

#include "core/navigation/app_navigator.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "core/shell_navigator/nv_nav.h"
#include "platform/url_launcher.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/adaptive_scrollbar.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/icon_label.h"
#include "widgets/rounded_image.h"
#include "widgets/themed_label.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Caps the buttons and the title; the gradient behind them still spans the full width of the
// block.
constexpr int kHeadingMaxWidth = 1340;

// The logo and the product name; leads to the role chooser with an empty stack.
QPushButton *logoButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("infoLogoButton"));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("Nuvela"));
    button->setAccessibleName(QStringLiteral("Nuvela"));
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; padding: 4px; }"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    const QPixmap logo = RoundedImage::asset(QStringLiteral("assets/images/logo.png"));
    auto *image = new RoundedImage(logo, 16, {}, button);
    image->setFixedSize(32, 32);
    // The image and the name lie on top of the button, so they let the mouse through for the whole
    // area to be clickable.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(image);
    auto *name = new QLabel(QStringLiteral("Nuvela"), button);
    name->setFont(AppTypography::font(16, 700));
    name->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(name);
    // QPushButton works out its size from its own text and icon, and this one has neither, so the
    // size is taken from the row. It has to come after the last addWidget.
    button->setFixedSize(row->sizeHint());
    // Without an active navigator the click does nothing.
    QObject::connect(button, &QPushButton::clicked, button, [] {
        if (auto *navigator = AppNavigator::active())
            navigator->replaceAll(QStringLiteral("/role-selection"));
    });
    return button;
}

// Built once from the config; updateLayout later only shows or hides it.
QWidget *makeHeadingBlock(const InfoPageLayout::Config &config, QWidget *parent)
{
    BoxDecoration d;
    d.fill = diagonalGradient({config.gradientStart, config.gradientEnd});
    d.radius = 32;
    // Only the lower corners are rounded, so the block sits flush against the top edge.
    d.roundedCorners = BoxDecoration::bottomLeft | BoxDecoration::bottomRight;
    auto *block = new DecoratedBox(d, parent);
    block->setObjectName(QStringLiteral("infoHeadingBlock"));
    auto *outer = new QHBoxLayout(block);
    outer->setContentsMargins(24, 20, 24, 32);
    auto *inner = new QWidget(block);
    inner->setMaximumWidth(kHeadingMaxWidth);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *row = new QHBoxLayout;
    IconPlateButton::Style backStyle;
    backStyle.side = 44;
    backStyle.radius = 12;
    backStyle.iconSize = 22;
    auto *back = new IconPlateButton(Fa::arrowLeft, backStyle, QStringLiteral("Geri"), inner);
    back->setObjectName(QStringLiteral("infoBackButton"));
    back->setCursor(Qt::PointingHandCursor);
    QObject::connect(back, &QAbstractButton::clicked, back, [] { NvNav::backGlobal(); });
    row->addWidget(back);
    row->addStretch(1);
    row->addWidget(logoButton(inner));
    row->addStretch(1);
    // Balances the back button, whose side is 44, so that the two equal stretches keep the logo in
    // the middle. Change it together with backStyle.side.
    row->addSpacing(44);
    column->addLayout(row);
    column->addSpacing(16);

    auto *tile = new DecoratedBox(BoxDecoration{withOpacity(Qt::white, 0.2), 18, {}, 0, {}}, inner);
    tile->setFixedSize(72, 72);
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new IconLabel(config.icon, 34, Qt::white, tile), 0, Qt::AlignCenter);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    column->addSpacing(14);

    auto *title = new WrapLabel(config.title, inner);
    title->setObjectName(QStringLiteral("infoHeadingTitle"));
    title->setFont(AppTypography::font(32, 800));
    title->setAlignment(Qt::AlignHCenter);
    // Fixed white rather than a theme colour, because the title lies on the page's own gradient.
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    column->addWidget(title);
    return block;
}
} // namespace

// Creates every widget that updateLayout uses before calling it, as it uses them without null
// checks. The heading is a sibling of the scroll area, so it stays in place while the body
// scrolls.
InfoPageLayout::InfoPageLayout(const Config &config, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("infoPageLayout"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_heading = makeHeadingBlock(config, body);
    column->addWidget(m_heading);

    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("infoScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Sideways scrolling isn't needed, since updateLayout fixes the content to no more than the
    // viewport width less the padding.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    AdaptiveScrollbar::attach(m_scroll);
    auto *holder = new QWidget;
    m_centre = new QVBoxLayout(holder);
    // A missing body is replaced by an empty widget, so m_content is never null. Adding it to the
    // layout makes it a child of `holder`, which then owns it.
    m_content = config.body ? config.body : new QWidget;
    m_centre->addWidget(m_content, 0, Qt::AlignTop | Qt::AlignHCenter);
    // Takes up the spare height, so short content stays at the top.
    m_centre->addStretch(1);
    m_scroll->setWidget(holder);
    column->addWidget(m_scroll, 1);

    AppShell::Config frame;
    frame.title = config.title;
    frame.breadcrumb = {QStringLiteral("Bilgi")};
    frame.role = UserRole::ogrenci;
    frame.body = body;
    AppShell::fill(this, frame);
    // This first run emits deviceTypeChanged before anyone can be connected; a page that depends
    // on the class must read deviceType() once after construction.
    updateLayout();
}

// Answers from the class stored by the last updateLayout, not from the current width.
bool InfoPageLayout::isDesktop() const
{
    return m_device == DeviceType::desktop || m_device == DeviceType::largeDesktop;
}

void InfoPageLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

// Sizes may not be settled before the widget is first shown, so the layout is worked out again
// here.
void InfoPageLayout::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLayout();
}

// The colour is fetched at each paint, so a theme change needs only a repaint.
void InfoPageLayout::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AppTheme::backgroundColor());
}

// The first part runs on every call, because the width can change within one class; the part after
// the early return runs only when the class itself changes.
void InfoPageLayout::updateLayout()
{
    const DeviceType device = AppBreakpoints::of(this);
    const bool desktop = device == DeviceType::desktop || device == DeviceType::largeDesktop;
    m_heading->setVisible(desktop);
    const int padding = device == DeviceType::mobile ? 16 : 24;
    m_centre->setContentsMargins(padding, 24, padding, 0);
    const int maxWidth = desktop ? 960 : device == DeviceType::tablet ? 720 : QWIDGETSIZE_MAX;
    // The qMax keeps a very narrow viewport from giving a negative width: 20 wide with padding 16
    // would be -12 and becomes 0.
    const int available = qMax(0, m_scroll->viewport()->width() - 2 * padding);
    // On desktop a viewport of 1200 leaves 1200 - 48 = 1152, cut to 960. On mobile 400 leaves 400
    // - 32 = 368, used in full because QWIDGETSIZE_MAX sets no real limit.
    m_content->setFixedWidth(qMin(maxWidth, available));
    // m_device starts as mobile, so without m_known a first layout on mobile would look unchanged
    // and the sections would not be told.
    if (m_known && device == m_device)
        return;
    m_known = true;
    // Stored before the signal, so a slot that calls deviceType() or isDesktop() sees the new
    // class.
    m_device = device;
    // The search covers all levels below the frame, so sections may be nested in groups.
    for (InfoSection *section : findChildren<InfoSection *>())
        section->setDevice(device);
    Q_EMIT deviceTypeChanged(device);
}

// With an empty `text` no second label is made and m_text stays null, which setDevice and text()
// check for.
InfoSection::InfoSection(const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("infoSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(8);
    m_title = new ThemedLabel(
        title, AppTypography::font(20, 700), [] { return AppTheme::textDark(); }, this);
    column->addWidget(m_title);
    if (!text.isEmpty()) {
        m_text = new ThemedLabel(
            text, AppTypography::font(15), [] { return AppTheme::textBody(); }, this);
        m_text->setObjectName(QStringLiteral("infoSectionText"));
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(m_text);
    }
    // Replaces the font sizes given above, so lasting size changes belong in setDevice. The mobile
    // sizes hold until a frame passes on its own class.
    setDevice(DeviceType::mobile);
}

// Everything except mobile counts as wide: a tablet gets the same 22 and 16 as a desktop, against
// 19 and 15 on mobile.
void InfoSection::setDevice(DeviceType device)
{
    const bool wide = device != DeviceType::mobile;
    m_title->setFont(AppTypography::font(wide ? 22 : 19, 700));
    if (m_text) {
        QFont f = AppTypography::font(wide ? 16 : 15);
        m_text->setFont(f);
        m_text->setStyleSheet(m_text->styleSheet());
    }
}

QString InfoSection::title() const
{
    return m_title->text();
}

QString InfoSection::text() const
{
    return m_text ? m_text->text() : QString();
}

// Box, border and text are all derived from `accent`, at 8 %, 20 % and full strength. The colour
// is written into the style sheet once and doesn't follow a theme change.
QWidget *InfoBlocks::infoBox(const QString &text, const QColor &accent)
{
    auto *box = new DecoratedBox(
        BoxDecoration{withOpacity(accent, 0.08), 12, withOpacity(accent, 0.2), 1, {}});
    box->setObjectName(QStringLiteral("infoBox"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(10);
    row->addWidget(new IconLabel(Fa::circleInfo, 16, accent, box));
    auto *label = new QLabel(text, box);
    label->setObjectName(QStringLiteral("infoBoxText"));
    label->setFont(AppTypography::font(14, 600));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(accent)));
    row->addWidget(label, 1);
    return box;
}

// Joins the three parts as HTML in one label, so the link wraps with the sentence. The parts are
// plain text, and the spaces around the link are added here.
QWidget *InfoBlocks::textWithMailLink(const QString &before,
                                      const QString &email,
                                      const QString &after,
                                      int pixelSize,
                                      Qt::Alignment alignment)
{
    // Empty when the address gives nothing to link to; the address is then shown as ordinary text.
    const QString url = OperatorContact::mailtoUrl(email);
    // Captures by value because it runs again on theme changes, long after the arguments are gone.
    const auto html = [=] {
        // All three values go into a single arg() call, which fills the markers in one pass; a
        // sequence such as %20 in the URL is then not mistaken for a marker.
        const QString link = url.isEmpty()
                                 ? email.toHtmlEscaped()
                                 : QStringLiteral("<a href=\"%1\" style=\"color: %2;\">%3</a>")
                                       .arg(url.toHtmlEscaped(),
                                            AppTheme::primary().name(),
                                            email.toHtmlEscaped());
        // Each part is escaped before joining, so a < or & in it is shown as typed. Newlines are
        // replaced last, since escaping earlier <br> tags would make them visible text.
        QString text = before.toHtmlEscaped() + QLatin1Char(' ') + link + QLatin1Char(' ')
                       + after.toHtmlEscaped();
        return text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    auto *label = new ThemedLabel(
        QString(), AppTypography::font(pixelSize), [] { return AppTheme::textBody(); });
    label->setObjectName(QStringLiteral("mailLinkText"));
    label->setTextFormat(Qt::RichText);
    label->setText(html());
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With this on, QLabel would open the link itself and not emit linkActivated, bypassing the
    // launcher below.
    label->setOpenExternalLinks(false);
    label->setProperty("url", url);
    // The link colour is written into the HTML, so a new theme needs the text built again. With
    // the label as receiver the connection ends when it is deleted.
    QObject::connect(AppTheme::notifier(), &ThemeNotifier::changed, label, [label, html] {
        label->setText(html());
    });
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) {
        UrlLauncher::launch(link, UrlLauncher::Schemes::webMailPhone);
    });
    return label;
}
