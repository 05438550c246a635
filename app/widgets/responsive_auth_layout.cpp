/*
 * Shows one form and one footer in three arrangements chosen by the widget's own width: two
 * stacked ones in a scroll area and a wide one with a side panel. build() throws away the old
 * arrangement and makes the new one, moving the same form and footer widgets across. It runs at
 * construction, when a resize crosses a breakpoint and on a theme change. The gradient behind it
 * all is painted by this widget, which is why the containers in between are kept transparent.
 */
#include "responsive_auth_layout.h"

#include "widgets/responsive/widget_breakpoints.h"
#include "decorated_box.h"
#include "plain_scroll_area.h"
#include "rounded_image.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

// The measures of the image and the two texts that differ between arrangements; the builders fill
// it by position, so the field order matters.
struct ResponsiveAuthLayout::HeroStyle
{
    int imageSide;
    double imageRadius;
    BoxShadow imageShadow;
    int gapAfterImage;
    int titleSize;
    double titleSpacing;
    double titleLineHeight; // 0 = the font's own
    int gapAfterTitle;
    int subtitleSize;
    double subtitleLineHeight;
};

namespace {
// A positive line height is a factor that needs rich text: 1.2 becomes 120%. With 0 the text stays
// plain.
QLabel *heroText(const QString &text, int size, int weight, double spacing, double lineHeight,
                 const QColor &color, QWidget *parent)
{
    auto *label = new WrapLabel(parent);
    label->setFont(AppTypography::font(size, weight, spacing));
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    if (lineHeight > 0) {
        label->setTextFormat(Qt::RichText);
        // The text is escaped before line breaks become tags, or the tags would be escaped too. It
        // is also filled in last, so a "%1" inside it is not taken for a place marker.
        label->setText(QStringLiteral("<div style=\"line-height: %1%;\">%2</div>")
                           .arg(int(lineHeight * 100))
                           .arg(text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
    return label;
}

// The scroll area fills its content by default; here the background shows through.
void setScrollContent(QScrollArea *scroll, QWidget *content)
{
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
}

QWidget *transparentWidget(QWidget *parent = nullptr)
{
    auto *w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
}

BoxShadow blackShadow(double alpha, double dy, double blur)
{
    return {withOpacity(Qt::black, alpha), {0, dy}, blur};
}
} // namespace

ResponsiveAuthLayout::ResponsiveAuthLayout(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_form(m_config.form)
    , m_footer(m_config.footer)
{
    setObjectName(QStringLiteral("responsiveAuthLayout"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both are adopted before the first build, so they belong to this widget even while no
    // arrangement holds them.
    if (m_form)
        m_form->setParent(this);
    if (m_footer)
        m_footer->setParent(this);
    build(variantFor(width()));
    // A full rebuild, because the panel's surface colour is copied when it is built.
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, [this] { build(m_variant); });
}

// Each breakpoint belongs to the wider class: a width of exactly kDesktop is already wide.
ResponsiveAuthLayout::Variant ResponsiveAuthLayout::variantFor(int width)
{
    if (width >= AppBreakpoints::kDesktop)
        return Variant::wide;
    if (width >= AppBreakpoints::kTablet)
        return Variant::medium;
    return Variant::narrow;
}

// Set in the stacked arrangements, null in the wide one. The next build() deletes the card, so the
// pointer should not be kept.
QWidget *ResponsiveAuthLayout::formCard() const
{
    return m_card;
}

// The reverse of formCard(): set only in the wide arrangement and equally short-lived.
QWidget *ResponsiveAuthLayout::footerBox() const
{
    return m_footerBox;
}

void ResponsiveAuthLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Variant next = variantFor(width());
    // Rebuilding only when the class changes keeps ordinary resizing cheap; the image is fitted on
    // each resize.
    if (next != m_variant)
        build(next);
    fitHeroImage();
}

// The wide hero image is at most 400 square and shrinks with the window.
void ResponsiveAuthLayout::fitHeroImage()
{
    if (m_variant != Variant::wide || !m_heroImage)
        return;
    // Takes off the 520 px panel and the hero's two 48 px margins from the width, and 320 px from
    // the height. At 1200 x 600 that is min(584, 280) = 280; at 1200 x 800 it is 480, held to 400.
    const int side = qBound(120, qMin(width() - 520 - 96, height() - 320), 400);
    m_heroImage->setFixedSize(side, side);
}

void ResponsiveAuthLayout::build(Variant variant)
{
    // Set before anything is built, since fitHeroImage() and paintEvent() read it.
    m_variant = variant;
    // The form and the footer outlive the variants: take them out first.
    for (QWidget *kept : {m_form.data(), m_footer.data()}) {
        if (kept) {
            kept->hide();
            // Deleting the content deletes its children, so the form and the footer must be back
            // under this widget by then. What the user typed survives the change this way.
            kept->setParent(this);
        }
    }
    delete m_content;
    // The builders also point m_heroImage, m_card and m_footerBox at the new widgets or at null,
    // replacing pointers into the deleted content.
    m_content = variant == Variant::wide ? buildWide() : buildStacked(variant == Variant::medium);
    layout()->addWidget(m_content);
    fitHeroImage();
    for (QWidget *kept : {m_form.data(), m_footer.data()}) {
        // They were hidden above and stay so until shown explicitly.
        if (kept)
            kept->show();
    }
    // The gradient's direction depends on the variant, so the background is repainted too.
    update();
}

void ResponsiveAuthLayout::addHero(QVBoxLayout *column, QWidget *parent, const HeroStyle &style)
{
    auto *image = new RoundedImage(RoundedImage::asset(m_config.image), style.imageRadius,
                                   {style.imageShadow}, parent);
    image->setObjectName(QStringLiteral("authImage"));
    image->setFixedSize(style.imageSide, style.imageSide);
    column->addWidget(image, 0, Qt::AlignHCenter);
    // Kept so that fitHeroImage() can resize it in the wide arrangement.
    m_heroImage = image;
    column->addSpacing(style.gapAfterImage);
    auto *title = heroText(m_config.title, style.titleSize, 900, style.titleSpacing,
                           style.titleLineHeight, Qt::white, parent);
    title->setObjectName(QStringLiteral("authTitle"));
    column->addWidget(title);
    column->addSpacing(style.gapAfterTitle);
    auto *subtitle = heroText(m_config.subtitle, style.subtitleSize, 400, 0, style.subtitleLineHeight,
                              withOpacity(Qt::white, 0.8), parent);
    subtitle->setObjectName(QStringLiteral("authSubtitle"));
    column->addWidget(subtitle);
}

// Hero, card and footer in one scrolling column. The medium form has larger measures and a centred
// card of 480 px; the narrow one lets the card fill the width.
QWidget *ResponsiveAuthLayout::buildStacked(bool medium)
{
    auto *scroll = plainScrollArea(this);
    QWidget *content = transparentWidget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(medium ? 48 : 24, medium ? 24 : 0, medium ? 48 : 24, medium ? 24 : 0);
    column->setSpacing(0);
    // Together with the stretch at the end this centres the column when there is height to spare;
    // when there is not, both shrink to nothing and the area scrolls.
    column->addStretch(1);
    if (!medium)
        column->addSpacing(20);
    addHero(column, content,
            medium ? HeroStyle{160, 24, blackShadow(0.2, 8, 20), 24, 28, 1.0, 0, 8, 14, 0}
                   : HeroStyle{100, 20, blackShadow(0.15, 5, 15), 16, 26, 1.0, 0, 6, 12, 0});
    column->addSpacing(medium ? 28 : 24);

    const int padding = medium ? 28 : 24;
    auto *card = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::colors().surface, 24, {}, 0, {blackShadow(0.1, 12, 30)}};
        },
        content);
    card->setObjectName(QStringLiteral("authCard"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(padding, padding, padding, padding);
    // Adding it to the layout makes the form a child of the card, which build() undoes before the
    // next deletion.
    if (m_form)
        cardLayout->addWidget(m_form);
    if (medium) {
        card->setFixedWidth(480);
        column->addWidget(card, 0, Qt::AlignHCenter);
    } else {
        column->addWidget(card);
    }
    m_card = card;
    m_footerBox = nullptr;
    column->addSpacing(20);
    if (m_footer)
        column->addWidget(m_footer);
    if (!medium)
        column->addSpacing(20);
    column->addStretch(1);
    // The content was made without a parent; the scroll area takes ownership here.
    setScrollContent(scroll, content);
    return scroll;
}

// The hero on the left takes the spare width; the form scrolls in a fixed panel on the right, with
// the footer in a gradient box below it.
QWidget *ResponsiveAuthLayout::buildWide()
{
    QWidget *row = transparentWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);

    // Hero panel: everything the form panel leaves.
    QWidget *hero = transparentWidget(row);
    auto *heroLayout = new QVBoxLayout(hero);
    heroLayout->setContentsMargins(48, 48, 48, 48);
    heroLayout->setSpacing(0);
    heroLayout->addStretch(1);
    addHero(heroLayout, hero, {400, 32, blackShadow(0.2, 10, 30), 32, 36, 1.5, 1.2, 12, 16, 1.5});
    heroLayout->addStretch(1);
    rowLayout->addWidget(hero, 1);

    // Rounded only on the left, toward the hero, where the shadow also falls with its offset of
    // -10.
    BoxDecoration panelLook{AppTheme::colors().surface, 32, {}, 0,
                            {{QColor::fromRgba(0x30000000), {-10, 0}, 40}}};
    panelLook.roundedCorners = BoxDecoration::topLeft | BoxDecoration::bottomLeft;
    auto *panel = new DecoratedBox(panelLook, row);
    panel->setObjectName(QStringLiteral("authPanel"));
    // fitHeroImage() subtracts this same 520; change both together.
    panel->setFixedWidth(520);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = plainScrollArea(panel);
    QWidget *content = transparentWidget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(40, 32, 40, 32);
    column->setSpacing(0);
    column->addStretch(1);
    if (m_form)
        column->addWidget(m_form);
    column->addSpacing(24);
    const QList<QColor> colors = m_config.gradient;
    // The footer's shadow is tinted with the first gradient colour, or black when the list is
    // empty, where first() must not be called.
    const QColor first = colors.isEmpty() ? QColor(Qt::black) : colors.first();
    auto *footerBox = new DecoratedBox(
        BoxDecoration{diagonalGradient(colors), 20, {}, 0, {{withOpacity(first, 0.3), {0, 5}, 15}}},
        content);
    footerBox->setObjectName(QStringLiteral("authFooterBox"));
    auto *footerLayout = new QVBoxLayout(footerBox);
    footerLayout->setContentsMargins(20, 20, 20, 20);
    if (m_footer)
        footerLayout->addWidget(m_footer);
    column->addWidget(footerBox);
    column->addStretch(1);
    setScrollContent(scroll, content);
    panelLayout->addWidget(scroll);
    rowLayout->addWidget(panel);
    m_card = nullptr;
    m_footerBox = footerBox;
    return row;
}

void ResponsiveAuthLayout::paintEvent(QPaintEvent *)
{
    // Without colours nothing is painted, and what lies under the widget shows.
    if (m_config.gradient.isEmpty())
        return;
    QPainter p(this);
    p.fillRect(rect(), m_variant == Variant::wide ? diagonalGradient(m_config.gradient)
                                                   : verticalGradient(m_config.gradient));
}
