/*
 * Builds the widgets the atlas screens share and paints two custom buttons. The AtlasUi functions
 * hand back ready-styled widgets whose colours come from AppTheme, mostly read once at the time of
 * the call. AtlasChip works differently: its setters go through applyStyle, which stores fill,
 * text and border colours, and paintEvent draws from those. The chip's size hint and its painting
 * share the same constants, fonts and cached text sizes, so they have to change together.
 * AtlasSquareButton keeps just its state and looks its colours up at every paint.
 */
#include "atlas_ui.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icon_label.h"
#include "widgets/layout_items.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace {
// An event filter that turns size changes of another widget into a plain callback, so that widget
// needs no subclass.
class ResizeWatcher : public QObject
{
public:
    ResizeWatcher(std::function<void()> action, QObject *parent)
        : QObject(parent)
        , m_action(std::move(action))
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Show counts as well, so the action also runs when the widget appears without a change of
        // size.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_action();
        // False passes the event on; true would keep the watched widget from handling its own
        // resize.
        return false;
    }

private:
    // Runs inside event delivery, before the watched widget handles the event itself.
    std::function<void()> m_action;
};
} // namespace

namespace AtlasUi {

// Each call adds one more filter and none is taken off again, so call it once per widget and
// purpose.
void onResize(QWidget *watched, std::function<void()> action)
{
    // The watcher is a child of the widget it watches, so both go together and the action cannot
    // run after that widget is gone.
    watched->installEventFilter(new ResizeWatcher(std::move(action), watched));
}

void showOnDesktop(QWidget *part, QWidget *watched)
{
    // Set once right away, since the filter acts no sooner than the next resize or show. The part
    // should have its parent by now: a widget without one would open as a window of its own.
    part->setVisible(AppBreakpoints::isDesktop(watched));
    // The part may be deleted before the watched widget, hence the QPointer. The watched widget
    // can be a bare pointer because the filter holding this lambda dies with it.
    onResize(watched, [part = QPointer<QWidget>(part), watched] {
        if (part)
            part->setVisible(AppBreakpoints::isDesktop(watched));
    });
}

QColor blue()
{
    return QColor::fromRgba(AppTheme::kBrandBlue);
}
QColor orange()
{
    return QColor::fromRgba(AppTheme::kOrange);
}
QColor cyan()
{
    return QColor::fromRgba(AppTheme::kBrightBlue);
}
// The theme is asked at the call, and the result is a plain value: a widget that stores it keeps
// that shade until someone sets it again. The same holds for red and amber.
QColor green()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFF66BB6A : 0xFF4CAF50);
}
QColor red()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFFEF5350 : 0xFFE53935);
}
QColor amber()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFFFFCA28 : 0xFFFFC107);
}
QColor purple()
{
    return QColor::fromRgba(0xFF9C27B0);
}

QLabel *label(const QString &text, int pixelSize, int weight, const QColor &color, QWidget *parent)
{
    // Font and palette, no style sheet of its own: pages hold many of these.
    auto *l = new QLabel(text, parent);
    l->setFont(AppTypography::font(pixelSize, weight));
    // An invalid colour, which is also the default argument, falls back to the theme's body text.
    const QColor c = color.isValid() ? color : AppTheme::textBody();
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    l->setPalette(palette);
    // Stops QLabel from guessing rich text, so names holding angle brackets or ampersands show as
    // they are.
    l->setTextFormat(Qt::PlainText);
    return l;
}

DecoratedBox *card(QWidget *parent, double radius)
{
    // The decoration is passed as a function, so the colours are looked up whenever the box calls
    // it instead of being fixed here. The radius is captured by value because the lambda outlives
    // this call.
    return new DecoratedBox(
        [radius] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, radius, c.divider, 1, {{c.cardShadow, {0, 2}, 8}}};
        },
        parent);
}

QWidget *
iconBox(const IconGlyph &glyph, const QColor &color, int side, double iconSize, QWidget *parent)
{
    // The corner radius grows with the box: a side of 40 gives 10. Unlike the card, this box gets
    // a finished decoration with its colours already chosen.
    auto *box = new DecoratedBox(BoxDecoration{withOpacity(color, 0.12), side * 0.25}, parent);
    box->setFixedSize(side, side);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new IconLabel(glyph, iconSize, color, box), 0, Qt::AlignCenter);
    return box;
}

QWidget *infoChip(const IconGlyph &glyph, const QString &text, const QColor &color, QWidget *parent)
{
    auto *chip = new DecoratedBox(BoxDecoration{withOpacity(color, 0.1), 8}, parent);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    // Without a glyph no icon is added at all, so the text starts right at the left padding.
    if (!glyph.isNull())
        row->addWidget(new IconLabel(glyph, 10, color, chip));
    row->addWidget(label(text, 11, 600, color, chip));
    // Maximum keeps the pill from being stretched wider than its content by the surrounding
    // layout.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

QWidget *titleRow(const IconGlyph &glyph,
                  const QString &title,
                  const QColor &color,
                  QWidget *parent,
                  int pixelSize)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The icon box follows the title size: 16 px text gives a 30 px box with a 13.6 px glyph.
    layout->addWidget(iconBox(glyph, color, pixelSize + 14, pixelSize * 0.85, row));
    auto *text = label(title, pixelSize, 700, AppTheme::textDark(), row);
    // Wrapping, together with the stretch of 1 below, lets a long title take the remaining width
    // and run onto more lines instead of widening the page.
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return row;
}

QScrollArea *scrollPage(QWidget *content, QWidget *parent)
{
    // The name is there for the selector below, which limits the background to this widget; a bare
    // rule would reach its children as well. Any object name or style sheet the caller gave the
    // content is replaced.
    content->setObjectName(QStringLiteral("atlasPageContent"));
    content->setStyleSheet(QStringLiteral("#atlasPageContent { background: %1; }")
                               .arg(AppTheme::css(AppTheme::backgroundColor())));
    return plainScrollArea(content, parent);
}

// The colours are written into the string, so a sheet fetched before a change of theme still holds
// the old ones.
QString inputStyle()
{
    const AppColors &c = AppTheme::colors();
    return QStringLiteral(
               "QLineEdit, QComboBox, QPlainTextEdit { background: %1; color: %2; border: 1px "
               "solid %3; border-radius: 12px; padding: 8px 10px; font-size: 14px; } "
               "QLineEdit:focus, QComboBox:focus, QPlainTextEdit:focus { border: 1.5px solid %4; }")
        .arg(AppTheme::css(c.card),
             AppTheme::css(c.textPrimary),
             AppTheme::css(c.borderStrong),
             AppTheme::css(blue()));
}

QPushButton *
filledButton(const QString &text, const QColor &color, const IconGlyph &glyph, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // The glyph is white to match the text colour set in styleFilled, whatever the fill.
    if (!glyph.isNull())
        b->setIcon(Icons::icon(glyph, Qt::white));
    styleFilled(b, color);
    return b;
}

// Replaces the button's whole style sheet, so it can be called again to change the colour. Icon
// and text are left as they are.
void styleFilled(QPushButton *b, const QColor &color)
{
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(AppTypography::font(14, 600));
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 12px; padding: 10px 16px; } QPushButton:disabled "
                       "{ background: %2; color: %3; }")
            .arg(AppTheme::css(color),
                 AppTheme::css(withOpacity(color, 0.45)),
                 AppTheme::css(QColor(255, 255, 255, 220))));
}

QPushButton *
textButton(const QString &text, const QColor &color, const IconGlyph &glyph, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(AppTypography::font(13, 600));
    if (!glyph.isNull())
        b->setIcon(Icons::icon(glyph, color));
    // The hover tint and the disabled text both derive from the one colour, at 8 and 40 percent.
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none; "
                       "padding: 6px 10px; } QPushButton:hover { background: %2; "
                       "border-radius: 8px; } QPushButton:disabled { color: %3; }")
            .arg(AppTheme::css(color),
                 AppTheme::css(withOpacity(color, 0.08)),
                 AppTheme::css(withOpacity(color, 0.4))));
    return b;
}

QWidget *yearTable(const QStringList &header,
                   const QList<QStringList> &rows,
                   const QList<int> &stretches,
                   const QColor &tint,
                   QWidget *parent)
{
    const AppColors &c = AppTheme::colors();
    auto *table = new QWidget(parent);
    auto *column = new QVBoxLayout(table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Every row is a layout of its own, so columns line up between rows just because each cell is
    // sized by the same rule. A row with fewer cells than the header would share the width
    // differently and fall out of line.
    const auto addRow = [&](const QStringList &cells, bool head) {
        auto *row = head ? static_cast<QWidget *>(
                        new DecoratedBox(BoxDecoration{withOpacity(tint, 0.12), 8}, table))
                         : new QWidget(table);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(8, 8, 8, 8);
        line->setSpacing(4);
        for (int i = 0; i < cells.size(); ++i) {
            // The header takes the tint throughout; in the other rows the first cell is blue and
            // the rest use body text.
            QColor color = head ? tint : (i == 0 ? blue() : c.textBody);
            auto *cell = label(cells[i], head ? 12 : 13, head || i == 0 ? 700 : 500, color, row);
            cell->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            cell->setWordWrap(true);
            // An explicit minimum replaces the one QLabel works out from its longest word, which
            // could otherwise push a column wider in one row than in another.
            cell->setMinimumWidth(10);
            // Ignored takes the text's preferred width out of the sum, leaving the stretches to
            // decide. With stretches 2, 1, 1 in a row 400 px wide, 16 px of margins and 8 px of
            // spacing leave 376, split into 188, 94 and 94.
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            // A column with no stretch listed counts as 1, so a short or empty list still gives a
            // usable table.
            line->addWidget(cell, stretches.value(i, 1));
        }
        // Selected by name because the cells are QWidgets too and a general rule would underline
        // each of them.
        if (!head)
            row->setStyleSheet(QStringLiteral("QWidget#yearRow { border-bottom: 1px solid %1; }")
                                   .arg(AppTheme::css(c.divider)));
        row->setObjectName(head ? QStringLiteral("yearHeader") : QStringLiteral("yearRow"));
        column->addWidget(row);
    };
    addRow(header, true);
    for (const QStringList &r : rows)
        addRow(r, false);
    return table;
}

void clearLayout(QLayout *layout)
{
    LayoutItems::clear(layout);
}

QWidget *spinner(QWidget *parent, const QColor &color)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("spinner"));
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 24, 0, 24);
    auto *bar = new QProgressBar(holder);
    // Equal minimum and maximum put QProgressBar in its busy state, moving without a value.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    // The height of 6 goes with the 3 px radius in the sheet, half of it, which rounds the ends
    // fully.
    bar->setFixedSize(160, 6);
    const QColor c = color.isValid() ? color : blue();
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: "
                       "%1; } QProgressBar::chunk { border-radius: 3px; background: %2; }")
            .arg(AppTheme::css(withOpacity(c, 0.18)), AppTheme::css(c)));
    layout->addWidget(bar, 0, Qt::AlignCenter);
    return holder;
}

QWidget *emptyView(const IconGlyph &glyph,
                   const QString &title,
                   const QString &subtitle,
                   const QColor &iconColor,
                   QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("emptyView"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 40, 16, 40);
    column->setSpacing(8);
    const QColor ic = iconColor.isValid() ? iconColor : AppTheme::textLight();
    column->addWidget(new IconLabel(glyph, 56, ic, box), 0, Qt::AlignHCenter);
    auto *t = label(title, 16, 600, AppTheme::textGray(), box);
    t->setAlignment(Qt::AlignCenter);
    t->setWordWrap(true);
    column->addWidget(t);
    // An empty subtitle adds no label, so no spacing is left under the title.
    if (!subtitle.isEmpty()) {
        auto *s = label(subtitle, 13, 400, AppTheme::textLight(), box);
        s->setAlignment(Qt::AlignCenter);
        s->setWordWrap(true);
        column->addWidget(s);
    }
    return box;
}

// Gives the page its layout, so it is meant to run once on a page that has none: Qt refuses a
// second layout on the same widget.
void framePage(QWidget *page, QWidget *body, const QString &title, bool embedded)
{
    // Embedded, the body fills the page edge to edge and the title is not used.
    if (embedded) {
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(body);
        return;
    }
    AppShell::Config config;
    config.title = title;
    config.breadcrumb = {QStringLiteral("Keşfet")};
    config.role = UserRole::ogrenci;
    config.body = body;
    AppShell::fill(page, config);
}

} // namespace AtlasUi

namespace {
// The chip's box as its sheet gave it: padding, the least content height
// and the corners' radius.
constexpr int kChipPadX = 12;
constexpr int kChipPadY = 5;
// With padding and a 1 px border this makes 18 + 2 * (5 + 1) = 30 px; with the 2 px border it is
// 32.
constexpr int kChipMinContent = 18;
// Half of the plain chip's 30 px, so its ends are full half circles.
constexpr int kChipRadius = 15;
// The gap QPushButton leaves between its icon and its text.
constexpr int kChipIconGap = 4;

// Used for measuring and for painting alike. If the two differed, the text would no longer fit the
// width that sizeHint reserved.
QFont chipFont(bool bold)
{
    QFont f = AppTypography::font(12, 600);
    if (bold)
        f.setWeight(QFont::Bold);
    return f;
}

// The text's box in the chip's font, as QPushButton measures it (the
// mnemonic shown), kept for the program: every push measures the same texts.
QSize chipTextSize(bool bold, const QString &text)
{
    // One table per weight, since bold text is wider. Weight and text are the whole key, which
    // relies on chipFont otherwise giving the same font, and there is no lock, so this belongs to
    // the GUI thread.
    static QHash<QString, QSize> kept[2];
    QHash<QString, QSize> &sizes = kept[bold ? 1 : 0];
    if (const auto it = sizes.constFind(text); it != sizes.cend())
        return *it;
    // A bound on memory: at 4096 texts the table is emptied and fills again from the chips still
    // in use.
    if (sizes.size() >= 4096)
        sizes.clear();
    // An empty text is measured as four letters, so a chip with neither text nor icon still has a
    // width.
    const QSize size = QFontMetrics(chipFont(bold))
                           .size(Qt::TextShowMnemonic, text.isEmpty() ? QStringLiteral("XXXX") : text);
    sizes.insert(text, size);
    return size;
}

// The fill's outline, through the middle of the border (radius `r` > 0).
QPainterPath chipFillPath(int w, int h, int b, qreal r)
{
    // With a 2 px border and radius 15, half is 1 and d is 28: circles inset by 1 px, running
    // along the centre line of the border, so the border covers the edge of the fill.
    const qreal half = b / 2.0;
    const qreal d = 2 * r - b;
    QPainterPath path;
    // Runs clockwise from the top left. Qt counts angles anticlockwise from three o'clock, so each
    // corner sweeps -90 degrees, the first one from the top at 90.
    path.moveTo(r, half);
    path.lineTo(w - r, half);
    // For w = 100, r = 15 and b = 2 the circle's box spans x from 71 to 99, ending half a border
    // inside the right edge.
    path.arcTo(w - 2 * r + half, half, d, d, 90, -90);
    path.lineTo(w - half, h - r);
    path.arcTo(w - 2 * r + half, h - 2 * r + half, d, d, 0, -90);
    path.lineTo(r, h - half);
    path.arcTo(half, h - 2 * r + half, d, d, 270, -90);
    path.lineTo(half, r);
    path.arcTo(half, half, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

// One side of the border: its straight part, then its two eighths of the
// corners' arcs on either end (start angles in degrees, as drawArc takes
// them in sixteenths), the order the sheet draws them in.
struct ChipEdge
{
    QRectF straight;
    QPointF arcs[2]; // the arcs' boxes' top left corners
    int starts[2];
    int spans[2];
};

// Each corner is split at its 45 degree point between the two sides that meet there, so the eight
// arcs together close the outline once.
void drawChipBorder(QPainter &p, int w, int h, int b, qreal r, const QColor &color)
{
    const qreal half = b / 2.0;
    const qreal d = 2 * r - b;
    // Bottom, right, left, top.
    const ChipEdge edges[] = {
        {QRectF(r, h - b, w - 2 * r, b), {{half, h - 2 * r + half}, {w - 2 * r + half, h - 2 * r + half}}, {-90, -90}, {-45, 45}},
        {QRectF(w - b, r, b, h - 2 * r), {{w - 2 * r + half, half}, {w - 2 * r + half, h - 2 * r + half}}, {45, 315}, {-45, 45}},
        {QRectF(0, r, b, h - 2 * r), {{half, half}, {half, h - 2 * r + half}}, {135, 180}, {45, 45}},
        {QRectF(r, 0, w - 2 * r, b), {{half, half}, {w - 2 * r + half, half}}, {135, 45}, {-45, 45}},
    };
    // Square caps run half a pen width past each arc's ends, which closes the seams to the
    // straight parts and to the neighbouring arc.
    QPen pen(color, b, Qt::SolidLine, Qt::SquareCap);
    for (const ChipEdge &e : edges) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRect(e.straight);
        // Without a radius the four straight parts already reach into the corners and form the
        // whole frame.
        if (r <= 0)
            continue;
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 2; ++i)
            p.drawArc(QRectF(e.arcs[i], QSizeF(d, d)), e.starts[i] * 16, e.spans[i] * 16);
    }
}
} // namespace

// The invalid accent passed on here makes applyStyle fall back to the primary blue.
AtlasChip::AtlasChip(const QString &text, bool selected, QWidget *parent, const IconGlyph &glyph)
    : AtlasChip(text, selected, QColor(), false, parent, glyph)
{
}

// The members are set before the one applyStyle call; going through the setters would work out the
// look again for each of them.
AtlasChip::AtlasChip(const QString &text, bool selected, const QColor &accent, bool tinted, QWidget *parent,
                     const IconGlyph &glyph)
    : QPushButton(text, parent)
    , m_selected(selected)
    , m_glyph(glyph)
    , m_accent(accent)
    , m_tinted(tinted)
{
    setCursor(Qt::PointingHandCursor);
    setFont(AppTypography::font(12, 600));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    applyStyle();
}

void AtlasChip::setSelected(bool selected)
{
    // Setting the same state again costs nothing, so a page may call this on all its chips after a
    // tap.
    if (m_selected == selected)
        return;
    m_selected = selected;
    applyStyle();
}

void AtlasChip::setAccent(const QColor &color)
{
    m_accent = color;
    applyStyle();
}

void AtlasChip::setTinted(bool tinted)
{
    m_tinted = tinted;
    applyStyle();
}

// Has to follow any change to the selection, the accent or the tint, because painting reads the
// stored colours and not those members.
void AtlasChip::applyStyle()
{
    const AppColors &c = AppTheme::colors();
    const QColor accent = m_accent.isValid() ? m_accent : AtlasUi::blue();
    // Selection wins over the tint: a chosen chip has white text on the full accent, tinted or
    // not.
    const QColor fg = m_selected ? QColor(Qt::white) : m_tinted ? accent : AppTheme::textBody();
    // The icon is made anew in the text colour, since a finished icon would not follow it.
    if (!m_glyph.isNull())
        setIcon(Icons::icon(m_glyph, fg));
    // Eight bits a channel, as a sheet held them.
    m_fill = QColor::fromRgba((m_selected ? accent : m_tinted ? withOpacity(accent, 0.10) : c.card).rgba());
    m_text = QColor::fromRgba(fg.rgba());
    m_border = QColor::fromRgba((m_selected  ? accent
                                 : m_tinted ? withOpacity(accent, 0.30)
                                            : c.borderStrong)
                                    .rgba());
    // Going in or out of the strong state changes the border and the weight, and with them the
    // minimum height, 30 or 32 px.
    const int border = strong() ? 2 : 1;
    setMinimumHeight(kChipMinContent + 2 * (kChipPadY + border));
    // Tells the layout to ask for the size again: bold text and a wider border change the hint,
    // and a repaint alone would leave the old width.
    updateGeometry();
    update();
}

// A plain chip with text measuring 40 by 15 gives 40 + 2 * 13 = 66 wide and 18 + 2 * 6 = 30 high,
// the content height being raised to its minimum. A 16 px icon adds 20 to the width.
QSize AtlasChip::sizeHint() const
{
    const int border = strong() ? 2 : 1;
    int w = 0;
    int h = 0;
    if (!icon().isNull()) {
        const QSize is = iconSize();
        w = is.width() + kChipIconGap;
        h = is.height();
    }
    const QSize t = chipTextSize(strong(), text());
    if (!text().isEmpty() || !w)
        w += t.width();
    if (!text().isEmpty() || !h)
        h = std::max(h, t.height());
    return {w + 2 * (kChipPadX + border), std::max(h, kChipMinContent) + 2 * (kChipPadY + border)};
}

QSize AtlasChip::minimumSizeHint() const
{
    // Keeps layouts from squeezing a chip until its text is cut off.
    return sizeHint();
}

// Maps the stored colours from one palette to the other instead of calling applyStyle. The flag is
// true for the text colour and false for the two surfaces. Sizes do not depend on the palette, so
// a repaint is enough.
void AtlasChip::restyle(const ThemeRestyle::Palette &from, const ThemeRestyle::Palette &to)
{
    m_fill = ThemeRestyle::restyledColor(m_fill, false, from, to);
    m_border = ThemeRestyle::restyledColor(m_border, false, from, to);
    m_text = ThemeRestyle::restyledColor(m_text, true, from, to);
    update();
}

void AtlasChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const int border = strong() ? 2 : 1;
    // The corners as the sheet's box gives them: none when they do not fit.
    const qreal r = 2 * kChipRadius <= w && 2 * kChipRadius <= h ? kChipRadius : 0;
    // A square fill lies on whole pixels and needs no smoothing; the rounded path does.
    p.setRenderHint(QPainter::Antialiasing, r > 0);
    if (r > 0)
        p.fillPath(chipFillPath(w, h, border, r), m_fill);
    else
        p.fillRect(rect(), m_fill);
    // Switched on for the border in both cases, then off again before the icon and the text.
    p.setRenderHint(QPainter::Antialiasing);
    drawChipBorder(p, w, h, border, r, m_border);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The reverse of the sum in sizeHint: a plain chip of 66 by 30 leaves 40 by 18 for its
    // content.
    const QRect inside = rect().adjusted(kChipPadX + border, kChipPadY + border, -(kChipPadX + border),
                                         -(kChipPadY + border));
    QRect textRect = inside;
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    // The style is asked about underlining just for texts with an ampersand, which saves building
    // the option for the others. Where the style wants no underline, the ampersand is still
    // hidden.
    if (text().contains(u'&')) {
        QStyleOptionButton option;
        initStyleOption(&option);
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
    }
    QPoint shift;
    // The style decides how far the content of a pressed button moves; icon and text both take
    // this shift so that they stay together.
    if (isDown() || isChecked())
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    if (!icon().isNull()) {
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : hasFocus() ? QIcon::Active : QIcon::Normal;
        const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatio(), mode,
                                             isChecked() ? QIcon::On : QIcon::Off);
        // The pixmap counts device pixels: 32 of them at a ratio of 2 take up 16 here.
        const int pw = int(pixmap.width() / pixmap.devicePixelRatio());
        const int ph = int(pixmap.height() / pixmap.devicePixelRatio());
        // Icon, gap and text are centred as one group, so the icon's place depends on the text's
        // width.
        int labelWidth = pw;
        if (!text().isEmpty())
            labelWidth += chipTextSize(strong(), text()).width() + kChipIconGap;
        QRect iconRect(inside.x() + (inside.width() - labelWidth) / 2, inside.y() + (inside.height() - ph) / 2,
                       pw, ph);
        // Mirrors the icon within the content area for right-to-left layouts; the text then ends
        // before it instead of starting after it.
        iconRect = QStyle::visualRect(layoutDirection(), inside, iconRect);
        if (layoutDirection() == Qt::RightToLeft) {
            flags |= Qt::AlignRight;
            textRect.setRight(iconRect.left() - kChipIconGap / 2);
        } else {
            flags |= Qt::AlignLeft;
            // Half the gap lies between icon and text. With a 16 px icon at the left of a 60 px
            // area the text starts at 18, leaving 42 px for a text of 40.
            textRect.setLeft(iconRect.left() + iconRect.width() + kChipIconGap / 2);
        }
        p.drawPixmap(iconRect.translated(shift), pixmap);
    } else {
        flags |= Qt::AlignHCenter;
    }
    // Empty text draws nothing, even though the measuring gave it a width.
    if (!text().isEmpty()) {
        p.setFont(chipFont(strong()));
        p.setPen(m_text);
        p.drawText(textRect.translated(shift), flags, text());
    }

    // Painting bypasses QPushButton's own, so the keyboard focus mark has to be asked of the style
    // here.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

AtlasSquareButton::AtlasSquareButton(const IconGlyph &glyph,
                                     int side,
                                     const QString &tooltip,
                                     QWidget *parent)
    : QPushButton(parent)
    , m_glyph(glyph)
{
    setFixedSize(side, side);
    setToolTip(tooltip);
    // The button shows no text, so the tooltip doubles as the name that screen readers announce.
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
}

void AtlasSquareButton::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void AtlasSquareButton::setDot(bool dot)
{
    m_dot = dot;
    update();
}

void AtlasSquareButton::setGlyph(const IconGlyph &glyph)
{
    m_glyph = glyph;
    update();
}

// Draws everything itself from the current theme, so a repaint is enough to pick up new colours.
// The dot comes last to lie on top.
void AtlasSquareButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppColors &c = AppTheme::colors();
    // Inset by half a pixel so that the 1 px outline, centred on the rectangle's edge, fills whole
    // pixels and is not cut off at the widget's border.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(m_filled ? Qt::NoPen : QPen(c.borderStrong, 1));
    p.setBrush(m_filled ? AtlasUi::blue() : c.card);
    p.drawRoundedRect(r, 12, 12);
    // The glyph scales with the button: 40 px high gives 15.2.
    Icons::paint(p, r, m_glyph, m_filled ? QColor(Qt::white) : AtlasUi::blue(), height() * 0.38);
    if (m_dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(AtlasUi::orange());
        // An 8 px dot, 5 px from the top and right edges: at a width of 40 it spans 27 to 35.
        p.drawEllipse(QRectF(width() - 13, 5, 8, 8));
    }
}
