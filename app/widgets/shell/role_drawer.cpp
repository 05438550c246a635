/*
 * Builds the side menu once, in the constructor, from the tables in Config: a painted header band,
 * a scrolling list of rows and a footer that stays below it. The list holds section titles, plain
 * rows and expandable groups, each passed through entering(), which staggers them when the
 * entrance is on. Rows paint themselves and run the callback they were given. rowLabels() and
 * tap() keep no list of their own but search the child widgets, so they follow groups as these
 * open and close.
 */
#include "role_drawer.h"

#include "avatar_circle.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/fade_rise.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/wrap_label.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Opaque ARGB values, used when Config::gradient is empty; from() and to() fall back on the first
// two.
constexpr QRgb kBlue = 0xFF005DA9;
constexpr QRgb kSky = 0xFF00AEEF;
constexpr QRgb kDeep = 0xFF0077C8;

// The header band: the diagonal blue gradient with its lower right corner rounded.
class DrawerHeader : public QWidget
{
public:
    DrawerHeader(QList<QColor> colors, QWidget *parent)
        : QWidget(parent)
        , m_colors(std::move(colors))
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        if (m_colors.isEmpty()) {
            gradient.setColorAt(0, QColor::fromRgba(kBlue));
            gradient.setColorAt(0.6, QColor::fromRgba(kSky));
            gradient.setColorAt(1, QColor::fromRgba(kDeep));
        } else {
            // Spreads the colours evenly: three land at 0, 0.5 and 1. A single colour goes to 0,
            // which avoids dividing by zero and fills the band with it.
            for (int i = 0; i < m_colors.size(); ++i)
                gradient.setColorAt(m_colors.size() > 1 ? double(i) / (m_colors.size() - 1) : 0,
                                    m_colors.at(i));
        }
        QPainterPath path;
        // As a QRectF, right() and bottom() are the true edges; those of a QRect lie one pixel
        // short.
        const QRectF r = rect();
        path.moveTo(r.topLeft());
        path.lineTo(r.topRight());
        path.lineTo(r.right(), r.bottom() - 32);
        // The corner is the control point: the curve leaves the right edge 32 px above it and
        // meets the bottom edge 32 px before it.
        path.quadTo(r.bottomRight(), QPointF(r.right() - 32, r.bottom()));
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
        painter.fillPath(path, gradient);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 20));
        // Both circles reach past the band, this one 30 px beyond the top and right edges, and the
        // widget's bounds cut them off.
        painter.drawEllipse(QPointF(r.right() - 30, 30), 60, 60);
        painter.drawEllipse(QPointF(r.right() - 90, r.bottom() - 10), 30, 30);
    }

private:
    QList<QColor> m_colors;
};

// A head row above a body of sub-rows. The body starts hidden, and tapping the head only toggles
// it; the item's own onTap is not used.
class ExpandableGroup : public QWidget
{
public:
    ExpandableGroup(const RoleDrawer::Item &item, QWidget *parent)
        : QWidget(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_body = new QWidget(this);
        auto *rows = new QVBoxLayout(m_body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const RoleDrawer::SubItem &sub : item.subItems)
            rows->addWidget(
                new DrawerRow(sub.icon, sub.label, sub.color, sub.color, sub.onTap, true, m_body));
        m_body->hide();
        // The toggle asks isHidden(), the body's own flag. isVisible() would also be false
        // whenever the drawer is off screen, so a tap then could open the group but not close it.
        auto *head = new DrawerRow(
            item.icon,
            item.label,
            item.from,
            item.to,
            [this] { m_body->setVisible(m_body->isHidden()); },
            false,
            this);
        column->addWidget(head);
        column->addWidget(m_body);
    }

private:
    QWidget *m_body = nullptr;
};
} // namespace

RoleDrawer::RoleDrawer(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("roleDrawer"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *band = header();
    column->addWidget(m_config.entrance ? new FadeRise(band, {0, 300, -30}, this) : band);

    auto *scroll = plainScrollArea(this);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("drawerList"));
    list->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(2);
    // Counts titles, rows and groups in one sequence, so the stagger runs on across sections and
    // the sign-out row comes last.
    int position = 0;
    for (const Section &part : std::as_const(m_config.sections)) {
        if (!part.title.isEmpty()) {
            rows->addWidget(entering(section(part.title), position++));
            // Untitled sections are left out, so sectionTitles() matches the title rows rather
            // than Config::sections.
            m_sections.append(part.title);
        }
        for (const Item &item : part.items) {
            if (item.subItems.isEmpty())
                rows->addWidget(entering(
                    new DrawerRow(
                        item.icon, item.label, item.from, item.to, item.onTap, false, list),
                    position++));
            else
                rows->addWidget(entering(new ExpandableGroup(item, list), position++));
        }
    }
    const bool dark = AppTheme::isDark();
    const QColor red = QColor::fromRgba(dark ? 0xFFEF5350 : 0xFFE53935);
    rows->addSpacing(8);
    auto *logout = new DrawerRow(
        Fa::arrowRight, QStringLiteral("Çıkış Yap"), red, red, m_config.onLogout, false, list);
    // paintEvent() recognises the sign-out row by this name and draws its label in red; renaming
    // it here alone would lose the colour.
    logout->setObjectName(QStringLiteral("drawerLogout"));
    rows->addWidget(entering(logout, position));
    // Takes up spare height, so a short menu stays packed at the top.
    rows->addStretch(1);
    // Hands the parentless list to the scroll area, which owns it from here. Qt wants the list's
    // layout set before this call.
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("drawerFooter"));
    // The id selector keeps the border on the footer; a bare rule would also apply to the labels
    // inside it.
    footer->setStyleSheet(QStringLiteral("#drawerFooter { border-top: 1px solid %1; }")
                              .arg(AppTheme::css(AppTheme::colors().divider)));
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(20, 12, 20, 16);
    footerRow->setSpacing(10);
    auto *tile = new QLabel(QStringLiteral("N+"), footer);
    tile->setFixedSize(30, 30);
    tile->setAlignment(Qt::AlignCenter);
    tile->setFont(AppTypography::font(11, 800));
    tile->setStyleSheet(QStringLiteral("color: white; border-radius: 8px; background: "
                                       "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, "
                                       "stop:1 %2);")
                            .arg(from().name(), to().name()));
    footerRow->addWidget(tile);
    auto *caption = new QLabel(m_config.footer, footer);
    caption->setFont(AppTypography::font(12, 600));
    caption->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().textMuted)));
    footerRow->addWidget(caption, 1);
    column->addWidget(footer);
}

QWidget *RoleDrawer::header()
{
    auto *band = new DrawerHeader(m_config.gradient, this);
    band->setObjectName(QStringLiteral("drawerHeader"));
    auto *column = new QVBoxLayout(band);
    column->setContentsMargins(24, 32, 24, 24);
    column->setSpacing(10);
    AvatarCircle::Style style;
    style.diameter = 64;
    style.fill = QColor(255, 255, 255, 50);
    style.glyph = m_config.roleGlyph;
    style.ring = QColor(255, 255, 255, 90);
    style.ringWidth = 3;
    column->addWidget(new AvatarCircle(m_config.photoUrl, style, band));
    auto *name = new WrapLabel(m_config.name, band);
    name->setObjectName(QStringLiteral("drawerName"));
    name->setFont(AppTypography::font(20, 900));
    name->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(name);
    auto *chip = new QLabel(m_config.roleMark + QStringLiteral("  ") + m_config.roleLabel, band);
    chip->setFont(AppTypography::font(11, 600));
    chip->setStyleSheet(QStringLiteral("color: white; background: rgba(255,255,255,0.2); "
                                       "border-radius: 10px; padding: 4px 10px;"));
    // Caps the chip at its text's width; otherwise its background would stretch across the band.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    column->addWidget(chip);
    return band;
}

QWidget *RoleDrawer::section(const QString &title)
{
    // Made without a parent: the list's layout adopts it, or the wrapper that entering() puts
    // around it.
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(4, 10, 4, 6);
    column->setSpacing(12);
    auto *line = new QWidget(box);
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::colors().divider)));
    column->addWidget(line);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *bar = new QWidget(box);
    bar->setFixedSize(3, 14);
    bar->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                      "stop:0 %1, stop:1 %2); border-radius: 1px;")
                           .arg(from().name(), to().name()));
    row->addWidget(bar);
    auto *label = new QLabel(title, box);
    label->setObjectName(QStringLiteral("drawerSection"));
    label->setFont(AppTypography::font(11, 800, 1.5));
    label->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().textMuted)));
    row->addWidget(label, 1);
    column->addLayout(row);
    return box;
}

QWidget *RoleDrawer::entering(QWidget *row, int position)
{
    // Without the entrance the row goes into the list unwrapped.
    if (!m_config.entrance)
        return row;
    // Position i comes in over [0.2 + 0.035 i, +0.2] of the 600 ms (at most 0.85 to 1).
    const double start = std::min(0.2 + 0.035 * position, 0.85);
    // Position 0 starts at 120 ms and runs 120 ms. From position 19 the start is capped at 0.85,
    // so those rows come in together at 510 ms and run the remaining 90.
    const double end = std::max(std::min(start + 0.2, 1.0), start + 0.01);
    return new FadeRise(
        row, {int(start * 600), int((end - start) * 600), 0, false, -84}, row->parentWidget());
}

QColor RoleDrawer::from() const
{
    return m_config.gradient.isEmpty() ? QColor::fromRgba(kBlue) : m_config.gradient.value(0);
}

QColor RoleDrawer::to() const
{
    // With a single configured colour, from() returns that colour and this one still returns kSky.
    return m_config.gradient.size() < 2 ? QColor::fromRgba(kSky) : m_config.gradient.value(1);
}

QStringList RoleDrawer::sectionTitles() const
{
    return m_sections;
}

QStringList RoleDrawer::rowLabels() const
{
    QStringList labels;
    for (const DrawerRow *row : findChildren<DrawerRow *>()) {
        // Asks whether the row would show if the drawer did, so it works before the drawer is on
        // screen and still skips the rows of closed groups.
        if (row->isVisibleTo(this))
            labels.append(row->label());
    }
    return labels;
}

bool RoleDrawer::tap(const QString &label)
{
    for (DrawerRow *row : findChildren<DrawerRow *>()) {
        // When several shown rows share a label, the first one found is clicked.
        if (row->label() == label && row->isVisibleTo(this)) {
            row->click();
            // Returns without looking at further rows, as the callback may change or close the
            // drawer.
            return true;
        }
    }
    return false;
}

void RoleDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The shape starts 24 px left of the widget, so its rounded left corners fall outside and only
    // the right ones show.
    path.addRoundedRect(QRectF(rect()).adjusted(-24, 0, 0, 0), 24, 24);
    painter.fillPath(path, AppTheme::isDark() ? QColor::fromRgba(0xFF1E1E2C) : QColor(Qt::white));
}

DrawerRow::DrawerRow(const IconGlyph &icon,
                     const QString &label,
                     QColor from,
                     QColor to,
                     std::function<void()> onTap,
                     bool subRow,
                     QWidget *parent)
    : TapTarget(parent)
    , m_icon(icon)
    , m_label(label)
    , m_from(from)
    , m_to(to)
    , m_onTap(std::move(onTap))
    , m_subRow(subRow)
{
    setObjectName(QStringLiteral("drawerRow"));
    // The label is painted, not held by a child QLabel, so assistive tools need it given here.
    setAccessibleName(label);
    // The same heights as in sizeHint(); change both together.
    setFixedHeight(subRow ? 40 : 48);
}

QSize DrawerRow::sizeHint() const
{
    return {260, m_subRow ? 40 : 48};
}

void DrawerRow::onTap()
{
    // Calling an empty std::function throws, so a row without an action does nothing.
    if (m_onTap)
        m_onTap();
}

void DrawerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = AppTheme::isDark();
    // Sub-rows are indented by 24 px. The 2 px trimmed above and below leave a gap between the
    // highlights of neighbouring rows.
    const QRectF r = QRectF(rect()).adjusted(m_subRow ? 24 : 0, 2, 0, -2);
    if (isHovered() || hasFocus()) {
        QColor tint = m_from;
        tint.setAlphaF(0.10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(r, 12, 12);
    }
    QRectF tile;
    if (m_subRow) {
        tile = QRectF(r.left() + 8, r.top(), 24, r.height());
        // Sub-rows get a flat icon in m_from, with no tile or gradient.
        Icons::paint(painter, tile, m_icon, m_from, 14);
    } else {
        tile = QRectF(r.left() + 6, r.center().y() - 18, 36, 36);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(dark ? 0xFF161622 : 0xFFEEF2F6));
        painter.drawRoundedRect(tile, 11, 11);
        // The glyph painted with the row's gradient.
        QPixmap glyph(tile.size().toSize() * devicePixelRatioF());
        // The pixmap is sized in device pixels, 72 x 72 at a ratio of 2; with the ratio set, the
        // drawing below keeps to the 36 x 36 logical size.
        glyph.setDevicePixelRatio(devicePixelRatioF());
        // A new pixmap's contents are undefined, and the masking below relies on zero alpha around
        // the glyph.
        glyph.fill(Qt::transparent);
        {
            QPainter g(&glyph);
            g.setRenderHint(QPainter::Antialiasing);
            Icons::paint(g, QRectF(QPointF(0, 0), tile.size()), m_icon, Qt::black, 14);
            // The black glyph serves only as a mask: SourceIn keeps the gradient where the glyph
            // is opaque and nothing elsewhere. The inner scope ends this painter before the pixmap
            // is drawn.
            g.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QLinearGradient gradient(QPointF(0, 0), QPointF(tile.width(), tile.height()));
            gradient.setColorAt(0, m_from);
            gradient.setColorAt(1, m_to);
            g.fillRect(QRectF(QPointF(0, 0), tile.size()), gradient);
        }
        painter.drawPixmap(tile.topLeft(), glyph);
    }
    const QFont font = AppTypography::font(m_subRow ? 13 : 14, 500);
    painter.setFont(font);
    const bool logout = objectName() == QStringLiteral("drawerLogout");
    painter.setPen(logout ? m_from : QColor::fromRgba(dark ? 0xFFE8ECF0 : 0xFF1A2E50));
    // In a 280 px wide main row the tile ends at 42, so the text runs from 56 to 274, leaving 6 px
    // on the right. A longer label is cut with an ellipsis, measured in the font it is drawn with.
    const QRectF text(tile.right() + 14, r.top(), r.right() - tile.right() - 20, r.height());
    painter.drawText(text,
                     Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(font).elidedText(m_label, Qt::ElideRight, text.width()));
}
