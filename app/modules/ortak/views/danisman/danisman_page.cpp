/*
 * Lays out a scrolling page that opens with a badge, title and subtitle, and provides the static
 * factories for the pieces that fill it. The scroll area goes either into an AppShell or straight
 * into the widget, and further content is appended to the layout that blocks() returns. Margins
 * follow the width class whenever the page is resized, shown or given another parent. Badge tiles
 * are shared through the global QPixmapCache, while each factory call makes a new widget owned by
 * the parent passed in.
 */
#include "danisman_page.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollArea>
#include <QVBoxLayout>

DanismanPage::DanismanPage(bool standalone,
                           const QStringList &breadcrumb,
                           const Header &header,
                           QWidget *parent,
                           UserRole role)
    : QWidget(parent)
    , m_standalone(standalone)
{
    m_scroll = plainScrollArea();
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    m_blocks = new QVBoxLayout(m_content);
    m_blocks->setSpacing(0);
    // QScrollArea needs the content's layout in place before setWidget(), so the column is created
    // first. The scroll area owns the content from here on.
    m_scroll->setWidget(m_content);

    auto *head = new QHBoxLayout;
    head->setSpacing(14);
    head->addWidget(badge(header.icon, header.from, header.to, 48, m_content));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = text(header.title, 24, 800, AppTheme::colors().textPrimary, m_content);
    title->setObjectName(QStringLiteral("pageTitle"));
    texts->addWidget(title);
    auto *subtitle = text(header.subtitle, 13, 400, AppTheme::colors().textMuted, m_content);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    head->addLayout(texts, 1);
    m_blocks->addLayout(head);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Standalone, the shell takes the scroll area as its body and is the only item in this
    // widget's column. Embedded, the breadcrumb and the role go unused.
    if (standalone) {
        AppShell::Config config;
        config.title = header.title;
        config.breadcrumb = breadcrumb;
        config.role = role;
        config.body = m_scroll;
        column->addWidget(new AppShell(config));
    } else {
        column->addWidget(m_scroll);
    }
    // Sets the margins at once, so a size hint asked for before the first resize or show already
    // counts them.
    updateMargins();
}

int DanismanPage::margin() const
{
    return AppBreakpoints::isMobile(this) ? 16 : 28;
}

QFrame *
DanismanPage::pill(QWidget *parent, const QString &background, double radius, const QColor &border)
{
    auto *frame = new QFrame(parent);
    // QLabel is itself a QFrame, so a bare QFrame selector would also draw the background and
    // border around the labels inside. The property limits the rule to pills, and it is set before
    // the sheet that looks for it.
    frame->setProperty("pill", true);
    frame->setStyleSheet(
        QStringLiteral("QFrame[pill=\"true\"] { background: %1; border-radius: %2px; %3 }")
            .arg(background)
            .arg(radius)
            .arg(border.isValid()
                     ? QStringLiteral("border: 1px solid %1;").arg(AppTheme::css(border))
                     : QStringLiteral("border: none;")));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    return frame;
}

// The solid colour is turned into CSS text, so both overloads share one style template.
QFrame *
DanismanPage::pill(QWidget *parent, const QColor &background, double radius, const QColor &border)
{
    return pill(parent, AppTheme::css(background), radius, border);
}

QLabel *DanismanPage::glyph(const IconGlyph &icon, int size, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The pixmap is rendered at the parent's device pixel ratio to stay sharp on scaled screens;
    // without a parent the ratio is 1.
    label->setPixmap(Icons::pixmap(icon, size, color, parent ? parent->devicePixelRatioF() : 1));
    label->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Two extra pixels leave 1 px around the centred glyph.
    label->setFixedSize(size + 2, size + 2);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *DanismanPage::chip(const IconGlyph &icon,
                           const QString &text,
                           int size,
                           int weight,
                           const QColor &color,
                           const QColor &background,
                           QWidget *parent,
                           const QColor &iconColor)
{
    // The radius is a whole-number division: size 11 gives 23 / 2 = 11. The text is set one size
    // above the glyph, here 12.
    auto *frame = pill(parent, background, (size + 12) / 2);
    frame->layout()->setContentsMargins(10, 4, 10, 4);
    frame->layout()->setSpacing(6);
    frame->layout()->addWidget(glyph(icon, size, iconColor.isValid() ? iconColor : color, frame));
    // The parameter `text` hides the static function of that name, so the call has to be
    // qualified.
    frame->layout()->addWidget(DanismanPage::text(text, size + 1, weight, color, frame));
    // Keeps the chip at its size hint when a layout has room to spare.
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

namespace {
// The card is painted: a style sheet on it would restyle every widget put
// into it. Its 1 px outline is kept out of the contents, as a sheet's border.
class PageCardFrame : public QFrame
{
public:
    explicit PageCardFrame(QWidget *parent)
        : QFrame(parent)
    {
        setContentsMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AppColors &colors = AppTheme::colors();
        QPainter painter(this);
        BoxPainter::paint(painter, QRectF(rect()), {colors.card, 16, colors.divider, 1, {}});
    }
};
} // namespace

QFrame *DanismanPage::card(QWidget *parent, const QString &name)
{
    auto *frame = new PageCardFrame(parent);
    frame->setObjectName(name);
    return frame;
}

QLabel *
DanismanPage::text(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    // Font and palette, no style sheet of its own: pages hold many of these.
    auto *label = new QLabel(text, parent);
    label->setFont(AppTypography::font(size, weight));
    // Only the two text roles change in the copied palette; the others stay as the label had them.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
    return label;
}

QLabel *DanismanPage::badge(
    const IconGlyph &icon, const QColor &from, const QColor &to, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The size must be fixed before setBadgeIcon() runs, because that takes the tile's side from
    // the label's width.
    label->setFixedSize(side, side);
    label->setAlignment(Qt::AlignCenter);
    setBadgeIcon(label, icon, from, to);
    return label;
}

void DanismanPage::setBadgeIcon(QLabel *badge,
                                const IconGlyph &icon,
                                const QColor &from,
                                const QColor &to)
{
    // Each tile is drawn once per process: pages that are built again on
    // every visit find theirs in the cache.
    const int side = badge->width();
    const QWidget *parent = badge->parentWidget();
    const qreal ratio = parent ? parent->devicePixelRatioF() : 1;
    // The key holds every input of the drawing: glyph font and code, side, both colours and pixel
    // ratio. Anything new that alters the picture has to join it, or a tile drawn for other values
    // would be returned.
    const QString key = QStringLiteral("nvbadge:%1:%2:%3:%4:%5:%6")
                            .arg(int(icon.font))
                            .arg(quint32(icon.code))
                            .arg(side)
                            .arg(from.rgba())
                            .arg(to.rgba())
                            .arg(ratio);
    QPixmap tile;
    if (QPixmapCache::find(key, &tile)) {
        badge->setPixmap(tile);
        return;
    }
    // The pixmap is sized in device pixels but painted in logical ones: a side of 48 at ratio 1.5
    // makes 72 pixels, and the code below still draws in 0 to 48.
    tile = QPixmap(QSize(side, side) * ratio);
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // Whole-number proportions: a side of 48 gives a corner radius of 12 and a glyph size of 96 /
    // 5 = 19.
    p.drawRoundedRect(QRectF(0, 0, side, side), side / 4, side / 4);
    Icons::paint(p, QRectF(0, 0, side, side), icon, Qt::white, side * 2 / 5);
    // Painting has to end before the tile is shared with the cache and the label.
    p.end();
    QPixmapCache::insert(key, tile);
    badge->setPixmap(tile);
}

// Each of these events can alter the result of margin(). The margins are set before the base class
// handles the event, and the event is passed on in every case.
bool DanismanPage::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show
        || event->type() == QEvent::ParentChange)
        updateMargins();
    return QWidget::event(event);
}

void DanismanPage::updateMargins()
{
    const int m = margin();
    m_blocks->setContentsMargins(m, m, m, m);
}
