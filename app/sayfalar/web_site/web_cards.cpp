/*
 * Builds the cards, the comparison table and the picture tile used on the site's pages. The
 * WebCards functions return new widgets without a parent, so the caller has to place them in a
 * layout or delete them; inside, rows are stacked in the card's column and a stretch takes up
 * spare height. CompareTable fills a grid once, then fits its own height to the grid on each
 * resize, leaving only sideways scrolling. PictureTile takes its height either from an aspect
 * ratio or from a fixed value, whichever was set last.
 */
#include "web_cards.h"

#include "web_chrome.h"
#include "web_page_scaffold.h"
#include "web_sections.h"
#include "web_tokens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// A card whose first row is an emoji tile it paints itself: one widget less
// per card.
class EmojiTileCard : public WebCard
{
public:
    EmojiTileCard(WebCard::Look look, const QString &emoji, int side, QRgb from, QRgb to)
        : WebCard(look)
        , m_emoji(emoji)
        , m_from(from)
        , m_to(to)
        , m_side(side)
        // The column's spacing goes with it: a spacer gets none after it.
        , m_spot(new QSpacerItem(
              side, side + column()->spacing(), QSizePolicy::Fixed, QSizePolicy::Fixed))
    {
        // This must be the first item in the column, since the tile is painted wherever the spacer
        // lands. The layout owns the spacer from here on; m_spot is only a pointer for reading its
        // position.
        column()->addItem(m_spot);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The card paints first, or its background would cover the tile.
        WebCard::paintEvent(event);
        // Only the top left corner of the spacer is used. Its height includes the column spacing
        // and its row may be wider than the tile, so the square is built from m_side.
        const QRect row = m_spot->geometry();
        QPainter painter(this);
        paintEmojiTile(
            painter, QRectF(row.left(), row.top(), m_side, m_side), m_emoji, m_from, m_to);
    }

private:
    QString m_emoji;
    QRgb m_from;
    QRgb m_to;
    int m_side;
    QSpacerItem *m_spot;
};

// A round dot filled with a left-to-right gradient.
class GradientDot : public QWidget
{
public:
    GradientDot(int side, QRgb from, QRgb to, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_from(from)
        , m_to(to)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The gradient runs from the top left corner to the bottom right one.
        QLinearGradient fill(0, 0, width(), height());
        fill.setColorAt(0, QColor::fromRgba(m_from));
        fill.setColorAt(1, QColor::fromRgba(m_to));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
    }

private:
    QRgb m_from;
    QRgb m_to;
};

// The role card's 6-pixel strip in the role's colour pair.
class Strip : public QWidget
{
public:
    Strip(QRgb from, QRgb to, QWidget *parent)
        : QWidget(parent)
        , m_from(from)
        , m_to(to)
    {
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0, QColor::fromRgba(m_from));
        fill.setColorAt(1, QColor::fromRgba(m_to));
        QPainterPath path;
        // The shape is 40 pixels high but the widget only 6, so just its top slice is visible: the
        // upper corners are curved and the lower edge is cut straight.
        path.addRoundedRect(QRectF(0.5, 0.5, width() - 1, 40), 28, 28);
        painter.setClipRect(rect());
        painter.fillPath(path, fill);
    }

private:
    QRgb m_from;
    QRgb m_to;
};

// A card that runs an action on a left click.
class TapFilter : public QObject
{
public:
    // The target becomes the parent, so the filter is deleted together with it and the caller need
    // not keep a pointer.
    TapFilter(QWidget *target, std::function<void()> action)
        : QObject(target)
        , m_action(std::move(action))
    {
        target->installEventFilter(this);
        target->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The action is called without a check, so an empty function must not be passed in;
            // role() tests for that before it creates a filter.
            m_action();
            // Returning true ends the handling here, so the card itself does not see this release.
            // Other buttons and events pass through.
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

QLabel *smallChip(const QString &text, QRgb background, QWidget *parent)
{
    QLabel *chip = webText(text, 13.5, W::bodyGrey, parent);
    // A new style sheet replaces the label's earlier one as a whole, which is why the text colour
    // is stated again.
    chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 10px; "
                                       "padding: 8px 12px; }")
                            .arg(W::css(W::bodyGrey), W::css(background)));
    return chip;
}
} // namespace

WebCard *WebCards::emojiCard(const QString &emoji,
                             QRgb from,
                             QRgb to,
                             int tile,
                             const QString &title,
                             double titleSize,
                             const QString &text,
                             double textSize)
{
    auto *card
        = new EmojiTileCard({.radius = 28, .borderOnlyAtRest = true, .lift = 0.04, .padding = 28},
                            emoji,
                            tile,
                            from,
                            to);
    card->column()->addSpacing(6);
    QLabel *heading = webText(title, titleSize, W::ink, card, 800);
    heading->setFont(W::display(titleSize));
    card->column()->addWidget(heading);
    card->column()->addWidget(webText(text, textSize, W::bodyGrey, card));
    // Takes the spare height, so when cards in a row are stretched to the same height their texts
    // stay at the top.
    card->column()->addStretch(1);
    return card;
}

WebCard *WebCards::feature(const WFeature &feature)
{
    // The tint is given for both ends of the tile's gradient, so the tile has no second colour.
    WebCard *card = emojiCard(feature.emoji,
                              feature.tint,
                              feature.tint,
                              54,
                              feature.title,
                              18,
                              feature.description,
                              14.5);
    card->setObjectName(QStringLiteral("featureCard"));
    return card;
}

QWidget *WebCards::bullet(QWidget *marker, QWidget *text, int gap)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    // The row takes over both widgets, so callers may create them without a parent.
    marker->setParent(row);
    text->setParent(row);
    // Top alignment keeps the marker beside the first line when the text wraps.
    layout->addWidget(marker, 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    return row;
}

WebCard *WebCards::role(const WRole &role, std::function<void()> action)
{
    // The padding is 0 so that the strip can reach the card's edges; the 32-pixel margins belong
    // to the inner column instead.
    auto *card = new WebCard({.radius = 28, .lift = 0.04, .padding = 0});
    card->setObjectName(QStringLiteral("roleCard"));
    QVBoxLayout *column = card->column();
    column->setSpacing(0);
    column->addWidget(new Strip(role.color, role.color2, card));
    QVBoxLayout *inner = nullptr;
    // webColumn() returns the widget and hands back its layout through the pointer.
    QWidget *body = webColumn(0, &inner, card);
    inner->setContentsMargins(32, 32, 32, 32);
    inner->addWidget(new EmojiTile(role.emoji, 64, role.color, role.color2, body));
    inner->addSpacing(18);
    QLabel *title = webText(role.title, 22, W::ink, body, 800);
    title->setFont(W::display(22));
    inner->addWidget(title);
    inner->addSpacing(8);
    inner->addWidget(webText(role.description, 15, W::bodyGrey, body));
    inner->addSpacing(18);
    for (const QString &point : role.points) {
        inner->addWidget(bullet(new GradientDot(14, role.color, role.color2),
                                webText(point, 14, W::ink, nullptr, 600),
                                8));
        inner->addSpacing(8);
    }
    inner->addStretch(1);
    column->addWidget(body, 1);
    // Without an action the card gets neither the filter nor the hand cursor. The filter belongs
    // to the card, so the bare new does not leak.
    if (action)
        new TapFilter(card, std::move(action));
    return card;
}

WebCard *WebCards::kurumCategory(const WKurumCat &category, bool twoColumns)
{
    auto *card = new WebCard({.radius = 28, .lift = 0.03, .padding = 28});
    card->setObjectName(QStringLiteral("kurumCard"));
    QLabel *title = webText(category.title, 18, W::ink, card, 800);
    title->setFont(W::display(18));
    card->column()->addWidget(title);
    card->column()->addSpacing(8);
    QList<QWidget *> chips;
    // twoColumns decides two things: the chip background here and, below, whether the chips go
    // into a grid or a flowing row.
    for (const QString &module : category.modules)
        chips.append(smallChip(module, twoColumns ? 0xFFF8F6F6 : W::tintedBand, nullptr));
    if (twoColumns)
        card->column()->addWidget(new RowsGrid(chips, {2, 2, 2}, 8, card));
    else
        card->column()->addWidget(new FlowRow(chips, 8, Qt::AlignLeft, card));
    card->column()->addStretch(1);
    return card;
}

WebCard *
WebCards::review(const QString &name, const QString &subtitle, QRgb color, const QString &text)
{
    auto *card = new WebCard({.radius = 28, .lift = 0, .padding = 28});
    card->setObjectName(QStringLiteral("reviewCard"));
    QLabel *stars = webText(QStringLiteral("★★★★★"), 18, 0xFFF9A825, card);
    // The font is copied, changed and set again, so the size and weight chosen by webText() are
    // kept. The quote below does the same for italics.
    QFont starFont = stars->font();
    starFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    stars->setFont(starFont);
    card->column()->addWidget(stars);
    QLabel *quote = webText(QStringLiteral("“%1”").arg(text), 15, W::ink, card);
    QFont italic = quote->font();
    italic.setItalic(true);
    quote->setFont(italic);
    card->column()->addWidget(quote);
    card->column()->addSpacing(10);
    // Takes the first UTF-16 unit of the name, "Maria" giving "M"; an empty name leaves a plain
    // coloured disc.
    auto *avatar = new QLabel(name.left(1), card);
    avatar->setFixedSize(44, 44);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFont(W::display(17, 800, 0));
    // The radius of 22 is half of the fixed side of 44, which turns the square into a circle. Both
    // numbers must change together.
    avatar->setStyleSheet(
        QStringLiteral("color: white; background: %1; border-radius: 22px;").arg(W::css(color)));
    QVBoxLayout *who = nullptr;
    QWidget *names = webColumn(0, &who);
    who->addWidget(webText(name, 15, W::ink, names, 700));
    who->addWidget(webText(subtitle, 13, W::mutedGrey, names));
    auto *row = bullet(avatar, names, 12);
    // Overrides the top alignment set by bullet(), so the avatar sits level with the middle of the
    // two name lines.
    row->layout()->setAlignment(avatar, Qt::AlignVCenter);
    // The stretch comes before the reviewer's row, which pushes that row to the bottom of the card
    // whatever the length of the quote.
    card->column()->addStretch(1);
    card->column()->addWidget(row);
    return card;
}

QWidget *WebCards::plan(const WPlan &plan, const QString &price, const QString &period)
{
    // A featured card lies inside a gradient frame with radius 28 and a 2-pixel edge, so its own
    // radius is 26 to follow the curve. Its border is fully transparent because the frame takes
    // that place.
    auto *card = new WebCard({.radius = plan.featured ? 26.0 : 28.0,
                              .border = plan.featured ? 0x00FFFFFF : W::line,
                              .lift = 0,
                              .shadowAtRest = plan.featured,
                              .padding = 32});
    card->setObjectName(QStringLiteral("planCard"));
    QVBoxLayout *column = card->column();
    column->setSpacing(0);
    QLabel *name = webText(plan.name, 20, W::ink, card, 800);
    name->setFont(W::display(20));
    column->addWidget(name);
    column->addSpacing(12);
    auto *priceLine = new QLabel(card);
    priceLine->setObjectName(QStringLiteral("planPrice"));
    priceLine->setTextFormat(Qt::RichText);
    // Price and period are escaped because the label reads its text as HTML; a stray "<" or "&"
    // would otherwise be taken as markup.
    QString html
        = QStringLiteral("<span style=\"font-size:42px; font-weight:900; color:#2E2F2F\">%1</span>")
              .arg(price.toHtmlEscaped());
    if (!period.isEmpty())
        html += QStringLiteral("<span style=\"font-size:14px; color:#6B6B6B\">&nbsp;%1</span>")
                    .arg(period.toHtmlEscaped());
    priceLine->setText(html);
    // The plain values are kept as properties, so they can be read back without taking the HTML
    // apart.
    priceLine->setProperty("price", price);
    priceLine->setProperty("period", period);
    column->addWidget(priceLine);
    column->addSpacing(8);
    column->addWidget(webText(plan.description, 15, W::bodyGrey, card));
    column->addSpacing(12);
    for (int i = 0; i < plan.features.size(); ++i) {
        QLabel *row = webRichText(QStringLiteral("<span style=\"color:#34A853; font-weight:800\">✓ "
                                                 "</span>%1")
                                      .arg(plan.features[i].toHtmlEscaped()),
                                  14.5,
                                  W::ink,
                                  card);
        row->setContentsMargins(0, 8, 0, 8);
        // Each feature but the last gets a dividing line: with three features, rows 0 and 1. The
        // rule is appended to the existing sheet, since setting it alone would drop the row's
        // other styles.
        if (i + 1 < plan.features.size())
            row->setStyleSheet(row->styleSheet()
                               + QStringLiteral(" border-bottom: 1px solid #F2EEEE;"));
        column->addWidget(row);
    }
    column->addSpacing(24);
    // Keeps the button at the bottom edge, so buttons line up across plans of equal height with
    // different numbers of features.
    column->addStretch(1);
    column->addWidget(
        routeButton(plan.cta, QStringLiteral("/giris"), plan.ctaKind, {.fullWidth = true}));
    if (!plan.featured)
        return card;

    // The featured plan: a 2-pixel gradient frame and the badge over its top edge.
    class Frame : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            // The frame starts 11 pixels down, which leaves a strip above it for the upper part of
            // the badge. The layout's top margin of 13 is these 11 plus the 2-pixel edge, so the
            // two must be changed together.
            const QRectF box = QRectF(rect()).adjusted(0, 11, 0, 0);
            QLinearGradient fill(box.topLeft(), box.topRight());
            fill.setColorAt(0, QColor::fromRgba(W::brandBlue));
            fill.setColorAt(1, QColor::fromRgba(W::orange));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(box, 28, 28);
        }
    };
    auto *frame = new Frame;
    frame->setObjectName(QStringLiteral("featuredPlan"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(2, 13, 2, 2);
    card->setParent(frame);
    frameLayout->addWidget(card);
    auto *badge = new QLabel(plan.badge, frame);
    QFont badgeFont = W::display(11, 800, 0);
    badgeFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    badge->setFont(badgeFont);
    badge->setStyleSheet(QStringLiteral("color: white; border-radius: 11px; padding: 4px 14px; "
                                        "background: qlineargradient(x1:0,y1:0,x2:1,y2:1, "
                                        "stop:0 #005DA9, stop:1 #30A9E0);"));
    // The badge is in no layout, so it has to be given its size here, before the first resize uses
    // its width for centring.
    badge->adjustSize();
    // Siblings are stacked in order; raising the badge makes sure that it lies over the card.
    badge->raise();
    class Centre : public QObject
    {
    public:
        // The frame owns this object and the badge, so neither needs separate deletion.
        Centre(QWidget *frame, QWidget *badge)
            : QObject(frame)
            , m_badge(badge)
        {
            frame->installEventFilter(this);
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Resize) {
                auto *frame = static_cast<QWidget *>(watched);
                // A frame 400 wide and a badge 120 wide put the badge at x = 140. The filter
                // returns false, so the frame still handles its own resize.
                m_badge->move((frame->width() - m_badge->width()) / 2, 0);
            }
            return false;
        }

    private:
        QWidget *m_badge;
    };
    new Centre(frame, badge);
    return frame;
}

// ---- CompareTable

int CompareTable::naturalWidth(int columns)
{
    // The worked examples (700 for four columns, 940 for seven) hold.
    return 460 + 80 * (columns - 1);
}

// The table is filled completely before it goes into the scroll area. Row 0 of the grid holds the
// headers and data row r lands in grid row r + 1. An empty highlight equals no column number, so
// then no column is tinted.
CompareTable::CompareTable(QStringList headers,
                           QList<QStringList> rows,
                           std::optional<int> highlight,
                           QWidget *parent)
    : QWidget(parent)
    , m_headers(std::move(headers))
    , m_scroll(new QScrollArea(this))
    , m_table(new QWidget)
{
    // The style sheet set at the end selects by this name; renaming one without the other loses
    // the white box and its border.
    setObjectName(QStringLiteral("compareTable"));
    auto *grid = new QGridLayout(m_table);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    const int columns = int(m_headers.size());
    auto cell = [&](const QString &text, int row, int column, bool header) {
        auto *label = new QLabel(m_table);
        // Only the first column wraps, so the table's height depends on its width and is worked
        // out again on each resize.
        label->setWordWrap(column == 0);
        QString colour;
        double size = header ? 13.5 : 14.5;
        int weight = header ? 800 : (column == 0 ? 700 : 500);
        // A cell holding just one of these two marks is drawn larger and in its own colour,
        // whatever its row or column.
        if (text == QStringLiteral("✓") || text == QStringLiteral("—")) {
            colour = text == QStringLiteral("✓") ? QStringLiteral("#34A853")
                                                 : QStringLiteral("#CBD5E1");
            size = 18;
            weight = 800;
        } else if (header) {
            colour = highlight == column ? QStringLiteral("#005DA9") : QStringLiteral("#003A6B");
        } else {
            colour = column == 0 ? QStringLiteral("#2E2F2F") : QStringLiteral("#4A4B4B");
        }
        label->setText(text);
        QFont font = W::body(size);
        font.setWeight(QFont::Weight(weight));
        if (header && colour != QStringLiteral("#34A853"))
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
        label->setFont(font);
        label->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        QString background = QStringLiteral("transparent");
        if (highlight == column)
            background = header ? QStringLiteral("rgba(0,93,169,26)")
                                : QStringLiteral("rgba(0,93,169,13)");
        else if (header)
            background = QStringLiteral("#F5FAFE");
        // The last data row has grid row number rows.size() and gets no line below it. With three
        // rows, grid rows 0 to 2 are underlined and row 3 is not.
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; padding: 15px "
                                            "16px; border-bottom: %3; }")
                                 .arg(colour,
                                      background,
                                      row < int(rows.size()) ? QStringLiteral("1px solid #F2EEEE")
                                                             : QStringLiteral("none")));
        grid->addWidget(label, row, column);
    };
    for (int c = 0; c < columns; ++c) {
        cell(m_headers[c], 0, c, true);
        // The first column gets 22 shares and each other one 10. With four columns that is 22 of
        // 52, a little over two fifths of the width, unless a cell needs more room.
        grid->setColumnStretch(c, c == 0 ? 22 : 10);
    }
    for (int r = 0; r < rows.size(); ++r) {
        // A row shorter than the headers is filled up with empty cells, so tint and lines run
        // across the full width; extra entries are ignored.
        for (int c = 0; c < columns; ++c)
            cell(c < rows[r].size() ? rows[r][c] : QString(), r + 1, c, false);
    }
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership, which is why m_table was created without a parent.
    m_scroll->setWidget(m_table);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; "
                                           "} QScrollArea > QWidget > QWidget { background: "
                                           "transparent; }"));
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_scroll);
    // A plain QWidget subclass needs this attribute for its style sheet background and border to
    // be drawn.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#compareTable { background: white; border: 1px solid #ECE7E7; "
                                 "border-radius: 20px; }"));
    // A first height from the size hint, in use until resizeEvent() knows the real width.
    setMinimumHeight(m_table->sizeHint().height());
}

bool CompareTable::scrollsSideways() const
{
    // The table is never set narrower than naturalWidth(), so this turns true once the viewport is
    // smaller than that.
    return m_table->width() > m_scroll->viewport()->width();
}

void CompareTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int natural = naturalWidth(int(m_headers.size()));
    // Seven columns need 460 + 80 * 6 = 940. A widget 600 wide keeps the table at 940 and scrolls;
    // one 1000 wide stretches it to 1000.
    const int width = std::max(this->width(), natural);
    const int height = m_table->layout()->totalHeightForWidth(width);
    m_table->setFixedSize(width, height);
    // Room for the horizontal bar is added only when the table is too wide. The vertical bar is
    // off, so without this room the bar would hide part of the last row with no way to scroll to
    // it.
    const int bar
        = this->width() < natural ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    // setFixedHeight() also sets the minimum height, so that is what is compared. The test stops
    // the resize caused by this call from setting the same height again.
    if (minimumHeight() != height + bar)
        setFixedHeight(height + bar);
}

// ---- PictureTile

PictureTile::PictureTile(Look look, QWidget *parent)
    : QWidget(parent)
    , m_look(std::move(look))
{
    setObjectName(QStringLiteral("pictureTile"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void PictureTile::setAspect(double aspect)
{
    m_aspect = aspect;
    // These two limits undo an earlier setFixedPictureHeight(), which would otherwise still hold
    // the height.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    updateGeometry();
}

void PictureTile::setFixedPictureHeight(int height)
{
    // An aspect of 0 marks the fixed mode: heightForWidth() and sizeHint() then report the current
    // height and do not divide by it.
    m_aspect = 0;
    setFixedHeight(height);
}

void PictureTile::setEmojiSize(double size)
{
    m_emojiSize = size;
    update();
}

int PictureTile::heightForWidth(int width) const
{
    // An aspect is width over height: 400 wide at 1.6 gives 250. The fraction is cut off.
    return m_aspect > 0 ? int(width / m_aspect) : height();
}

QSize PictureTile::sizeHint() const
{
    return {400, m_aspect > 0 ? int(400 / m_aspect) : height()};
}

void PictureTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    QPainterPath shape;
    shape.addRoundedRect(box, m_look.radius, m_look.radius);
    // The clip keeps the circles below inside the rounded corners.
    painter.setClipPath(shape);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(m_look.from));
    fill.setColorAt(1, QColor::fromRgba(m_look.to));
    painter.fillPath(shape, fill);
    if (m_look.circles) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 36));
        // Both circles reach past the tile on purpose of their centres: this one lies 40 pixels
        // from the right edge with a radius of 100, so about 60 pixels of it are cut off.
        painter.drawEllipse(QPointF(box.right() - 40, box.top() + 30), 100, 100);
        painter.drawEllipse(QPointF(box.left() + 30, box.bottom() - 20), 80, 80);
    }
    painter.setFont(W::body(m_emojiSize));
    painter.setPen(QColor::fromRgba(m_look.emojiColor));
    // Drawn last, so the emoji lies over the gradient and the circles.
    painter.drawText(box, Qt::AlignCenter, m_look.emoji);
}
