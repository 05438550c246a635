/*
 * Turns a LegalDoc into a page with a table of contents beside, or on narrow windows above, the
 * document card. The constructor walks the sections once and creates a container and a contents
 * link for each, stored under the same id in m_sections and m_toc. A click on a link goes through
 * goTo, which scrolls to the container; the scroll bar then reports its new value and updateActive
 * moves the highlight. Clicking and manual scrolling therefore share one path to the active link.
 * The helpers above the view draw the block types, and addBlock picks the helper and the spacing
 * for each block.
 */
#include "website_legal_view.h"

#include "sayfalar/web_site/legal_rich_text.h"
#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include "core/clock.h"

#include <QBoxLayout>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace WebLegal;

namespace {
// Shared by table headers, contact titles and section titles.
constexpr QRgb kNavy = 0xFF003A6B;

// A rounded box with an optional border and a soft shadow.
class Box : public QWidget
{
public:
    // A border value of 0 means no outline, so fully transparent black can't be used as a border
    // colour. With a shadow, the painted box ends 6 pixels above the widget's bottom edge, and
    // layouts placed inside have to allow for that.
    Box(double radius, QRgb fill, QRgb border, bool shadow)
        : m_radius(radius)
        , m_fill(fill)
        , m_border(border)
        , m_shadow(shadow)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 6 pixels kept free at the bottom are what the shadow needs: its lowest layer is
        // shifted by 2 + 3 = 5, so it ends one pixel above the edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, m_shadow ? -6 : -1);
        if (m_shadow) {
            // Three faint layers are drawn from the largest shift to the smallest. They overlap,
            // so the shadow is darkest close to the box and fades outward. The box is painted
            // afterwards and covers the part beneath it.
            for (int i = 3; i > 0; --i) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(14, 23, 48, 6));
                painter.drawRoundedRect(box.translated(0, 2 + i), m_radius + i, m_radius + i);
            }
        }
        painter.setPen(m_border ? QPen(QColor::fromRgba(m_border), 1) : QPen(Qt::NoPen));
        painter.setBrush(QColor::fromRgba(m_fill));
        painter.drawRoundedRect(box, m_radius, m_radius);
    }

private:
    double m_radius;
    QRgb m_fill;
    QRgb m_border;
    bool m_shadow;
};

// Makes the marker in front of a list item. `number` matters when `numbered` is true and is
// ignored for the plain dot.
QWidget *dot(bool numbered, int number)
{
    if (numbered) {
        auto *badge = new QLabel(QString::number(number));
        badge->setFixedSize(20, 20);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFont(W::display(11, 800, 0));
        badge->setStyleSheet(
            u"color: #005DA9; background: rgba(0,93,169,26); border-radius: 10px;"_s);
        return badge;
    }
    auto *mark = new QLabel;
    mark->setFixedSize(8, 8);
    mark->setStyleSheet(u"border-radius: 4px; background: qlineargradient(x1:0,y1:0,x2:1,y2:1, "
                        "stop:0 #005DA9, stop:1 #30A9E0); margin-top: 0px;"_s);
    // The 8 pixel dot gets a holder so that it can sit 9 pixels down, near the first line of text.
    // The stretch below it keeps it there when the item wraps onto more lines.
    auto *holder = new QWidget;
    holder->setFixedWidth(8);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 9, 0, 0);
    column->addWidget(mark);
    column->addStretch(1);
    return holder;
}

// Cells laid out by hand: two columns share 1 : 2.2, others equal widths;
// each row is as tall as its tallest cell at that width.
class LegalTable : public QWidget
{
public:
    // The header count fixes the number of columns. Cells are stored row after row with the header
    // first, so the cell in row r and column c is at r * m_columns + c.
    explicit LegalTable(const LTable &t)
        : m_columns(int(t.headers.size()))
    {
        setObjectName(u"legalTable"_s);
        for (int c = 0; c < m_columns; ++c)
            m_cells.append(cell(t.headers[c], true, c == 0));
        for (const QStringList &row : t.rows) {
            // Rows are forced to the header's length: missing cells become empty labels and
            // surplus ones are dropped. The index arithmetic in place() relies on this.
            for (int c = 0; c < m_columns; ++c)
                m_cells.append(cell(c < row.size() ? row[c] : QString(), false, c == 0));
        }
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    bool hasHeightForWidth() const override { return true; }
    // Measuring and placing share place(), so the height promised to the parent layout is computed
    // just as the cells are later laid out. With `false` it changes nothing and can be asked about
    // any width.
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override { return {600, place(600, false)}; }
    QSize minimumSizeHint() const override { return {200, place(200, false)}; }
    // Column widths at `width` (tests).
    QList<int> columnWidths(int width) const
    {
        QList<int> widths;
        // Two pixels are left for the outline. The last column takes what remains, so rounding
        // down loses nothing: at width 600 three columns get 199, 199 and 200. Two columns at
        // width 602 get 187, which is 600 / 3.2 rounded down, and 413.
        const double total = m_columns == 2 ? 3.2 : m_columns;
        int used = 0;
        for (int c = 0; c < m_columns; ++c) {
            const double share = m_columns == 2 ? (c == 0 ? 1.0 : 2.2) : 1.0;
            const int w = c + 1 == m_columns ? width - 2 - used : int((width - 2) * share / total);
            widths.append(w);
            used += w;
        }
        return widths;
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The cells aren't in a layout, so nothing else would move them when the width changes.
        // This also refreshes the line positions that paintEvent reads.
        place(width(), true);
        QWidget::resizeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        painter.fillPath(shape, Qt::white);
        // The header band and the row lines are drawn as full-width shapes, and the clip trims
        // them to the rounded corners. It is lifted again before the outline, which would
        // otherwise lose the outer half of its stroke.
        painter.setClipPath(shape);
        painter.fillRect(QRect(0, 0, width(), m_headerHeight), QColor::fromRgba(W::paleBlue));
        painter.setPen(QPen(QColor::fromRgba(W::hairline), 1));
        for (int y : m_lines)
            painter.drawLine(0, y, width(), y);
        painter.setClipping(false);
        painter.setPen(QPen(QColor::fromRgba(W::line), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }

private:
    QLabel *cell(const QString &text, bool header, bool first)
    {
        QLabel *label = webText(text,
                                header ? 13.5 : 14.5,
                                header ? kNavy : (first ? W::ink : W::bodyGrey),
                                this,
                                header ? 700 : (first ? 600 : 400));
        // Cell text is shown literally, so characters such as < in the document aren't taken for
        // markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    // Computes the table height for a width and, when `apply` is set, also moves the labels and
    // records m_lines and m_headerHeight for painting. Those two are mutable because this has to
    // be const for heightForWidth. A table without headers has no cells, so the loop is skipped
    // and the result is 2.
    int place(int width, bool apply) const
    {
        const QList<int> widths = columnWidths(width);
        // The side padding shrinks when the first column is under 120: a two-column table at width
        // 602 has a first column of 187 and uses 16, while at 362 it has 112 and uses 8.
        const int padX = widths.isEmpty() || widths.first() >= 120 ? 16 : 8;
        int y = 1;
        // Without this, each resize would add another set of lines to the old ones.
        if (apply)
            m_lines.clear();
        for (int r = 0; r * m_columns < m_cells.size(); ++r) {
            int rowHeight = 0;
            for (int c = 0; c < m_columns; ++c) {
                QLabel *label = m_cells[r * m_columns + c];
                rowHeight = std::max(rowHeight, label->heightForWidth(widths[c] - 2 * padX));
            }
            // 14 pixels above and 14 below the text. If the tallest label in the row needs 40, the
            // row is 68 and the labels are placed 14 down with a height of 40.
            rowHeight += 28;
            if (apply) {
                int x = 1;
                for (int c = 0; c < m_columns; ++c) {
                    m_cells[r * m_columns + c]->setGeometry(
                        x + padX, y + 14, widths[c] - 2 * padX, rowHeight - 28);
                    x += widths[c];
                }
                if (r == 0)
                    m_headerHeight = y + rowHeight;
                // No line after the last row, where the outline already closes the table.
                if ((r + 1) * m_columns < m_cells.size())
                    m_lines.append(y + rowHeight);
            }
            y += rowHeight;
        }
        return y + 1;
    }
    int m_columns;
    QList<QLabel *> m_cells;
    mutable QList<int> m_lines;
    mutable int m_headerHeight = 0;
};

QWidget *table(const LTable &t)
{
    return new LegalTable(t);
}

QWidget *callout(const LCallout &callout)
{
    struct Tone
    {
        QRgb background, border, ink;
        const char16_t *icon;
    };
    // Indexed by the numeric value of the callout kind, so the rows must stay in the order of that
    // enum, and a new kind needs a row here. The icon is a string pointer because the shield lies
    // outside the basic plane and takes two UTF-16 units.
    static const Tone tones[] = {{0xFFFFF7DB, 0xFFF5D960, 0xFF5B4A00, u"🛡"},
                                 {0xFFE8F4FE, 0xFFB7DEFA, 0xFF0B3D6B, u"ⓘ"},
                                 {0xFFEAF6EE, 0xFFA8D8B5, 0xFF205F36, u"✓"}};
    const Tone &tone = tones[int(callout.kind)];
    auto *box = new Box(14, tone.background, tone.border, false);
    box->setObjectName(u"legalCallout"_s);
    box->setProperty("kind", toString(callout.kind));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(22, 18, 22, 18);
    row->setSpacing(14);
    QLabel *icon = webText(QString::fromUtf16(tone.icon), 18, tone.ink, box);
    icon->setWordWrap(false);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(new LegalRichText(callout.text, 14.5, tone.ink, box), 1);
    return box;
}

QWidget *contact(const LContact &contact)
{
    auto *box = new Box(14, W::paleBlue, 0xFFBFDDF3, false);
    box->setObjectName(u"legalContact"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(8);
    column->addWidget(webText(contact.title, 15, kNavy, box, 800));
    // Label and value are escaped because the line is shown as rich text; "A & B" goes in as "A
    // &amp; B". Passing both to a single arg() call also means that a "%2" inside a label isn't
    // replaced by the value.
    for (const auto &[label, value] : contact.lines) {
        QLabel *line = webText(u"<b style=\"color:#2E2F2F\">%1: </b>%2"_s.arg(
                                   label.toHtmlEscaped(), value.toHtmlEscaped()),
                               14.5,
                               W::bodyGrey,
                               box);
        line->setTextFormat(Qt::RichText);
        column->addWidget(line);
    }
    return box;
}

// Adds one block to a section, choosing the branch at compile time from the type held in the
// variant. The final else stands for LContact, so a new block type needs its own branch before it.
// Gaps are added by hand since the section column has a spacing of 0.
void addBlock(QVBoxLayout *column, const LegalBlock &block)
{
    std::visit(
        [column](const auto &b) {
            using T = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<T, LParagraph>) {
                column->addWidget(new LegalRichText(b.text, 15.5, W::bodyGrey));
                column->addSpacing(14);
            } else if constexpr (std::is_same_v<T, LBullets> || std::is_same_v<T, LOrdered>) {
                // Bullets and ordered items differ in the marker and its gap. Numbers start at 1
                // again for each block. The last item is followed by 8 + 8 = 16 pixels.
                constexpr bool numbered = std::is_same_v<T, LOrdered>;
                for (int i = 0; i < b.items.size(); ++i) {
                    column->addWidget(
                        WebCards::bullet(dot(numbered, i + 1),
                                         new LegalRichText(b.items[i], 15.5, W::bodyGrey),
                                         numbered ? 12 : 18));
                    column->addSpacing(8);
                }
                column->addSpacing(8);
            } else if constexpr (std::is_same_v<T, LSubhead>) {
                column->addSpacing(8);
                QLabel *head = webText(b.text, 16, W::ink, nullptr, 700);
                head->setTextFormat(Qt::PlainText);
                column->addWidget(head);
                column->addSpacing(10);
            } else if constexpr (std::is_same_v<T, LTable>) {
                column->addSpacing(14);
                column->addWidget(table(b));
                column->addSpacing(20);
            } else if constexpr (std::is_same_v<T, LCallout>) {
                column->addSpacing(18);
                column->addWidget(callout(b));
                column->addSpacing(6);
            } else {
                column->addSpacing(14);
                column->addWidget(contact(b));
            }
        },
        block);
}
} // namespace

// Day and month get two digits, so the fifth of March starts with 05.03. and the four-digit year
// follows.
QString WebsiteLegalView::today(const QDate &date)
{
    return date.toString(u"dd.MM.yyyy"_s);
}

WebsiteLegalView::WebsiteLegalView(const LegalDoc &doc, QWidget *parent)
    : WebPageScaffold(std::nullopt, {}, {}, parent)
    , m_doc(doc)
    , m_active(doc.sections.isEmpty() ? QString() : doc.sections.first().id)
{
    setObjectName(u"websiteLegalView"_s);
    auto *pill = new QLabel(
        u"🕒 Son güncelleme: <b>%1</b>"_s.arg(today(Clock::now().toLocalTime().date())));
    pill->setObjectName(u"legalUpdated"_s);
    pill->setFont(W::body(13.5));
    pill->setStyleSheet(u"QLabel { color: #4A4B4B; background: white; border: 1px solid #ECE7E7; "
                        "border-radius: 16px; padding: 7px 14px; }"_s);
    QList<QWidget *> sections{
        new PageHero({doc.eyebrow, doc.title, doc.titleAccent, doc.lead}, {pill}, true)};

    auto *body = new QWidget;
    // A QBoxLayout rather than a QHBoxLayout variable, as its direction is switched later with the
    // window width.
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, body);
    row->setContentsMargins(0, 0, 0, 0);
    auto *toc = new Box(20, 0xFFFFFFFF, W::line, true);
    toc->setObjectName(u"legalToc"_s);
    auto *tocColumn = new QVBoxLayout(toc);
    tocColumn->setContentsMargins(22, 22, 22, 26);
    tocColumn->setSpacing(2);
    QLabel *heading = webText(u"İÇİNDEKİLER"_s, 12, W::brandBlue, toc, 800);
    QFont headingFont = heading->font();
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.9);
    heading->setFont(headingFont);
    tocColumn->addWidget(heading);
    tocColumn->addSpacing(8);

    auto *card = new Box(28, 0xFFFFFFFF, W::line, true);
    card->setObjectName(u"legalDocument"_s);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setSpacing(0);
    class Intro : public QWidget
    {
    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QLinearGradient wash(0, 0, width(), 0);
            wash.setColorAt(0, QColor(0, 174, 239, 20));
            wash.setColorAt(1, QColor(0, 93, 169, 8));
            painter.setPen(Qt::NoPen);
            painter.setBrush(wash);
            painter.drawRoundedRect(rect(), 14, 14);
            // The accent bar is drawn after the wash and covers its left edge.
            painter.fillRect(QRect(0, 0, 4, height()), QColor::fromRgba(W::brightCyan));
        }
    };
    auto *intro = new Intro;
    intro->setObjectName(u"legalIntro"_s);
    auto *introColumn = new QVBoxLayout(intro);
    introColumn->setContentsMargins(24, 22, 24, 22);
    introColumn->addWidget(new LegalRichText(doc.intro, 15.5, W::bodyGrey, intro));
    cardColumn->addWidget(intro);
    cardColumn->addSpacing(36);

    for (int i = 0; i < doc.sections.size(); ++i) {
        const LegalSection &section = doc.sections[i];
        auto *container = new QWidget(card);
        container->setObjectName(u"legalSection"_s);
        container->setProperty("sectionId", section.id);
        if (i > 0) {
            // Sections after the first get a dividing line on top. The attribute makes the plain
            // widget paint its styled border, and the id selector keeps the border off the child
            // widgets, which would inherit a rule without a selector.
            container->setAttribute(Qt::WA_StyledBackground);
            container->setStyleSheet(u"#legalSection { border-top: 1px solid #F2EEEE; }"_s);
        }
        auto *column = new QVBoxLayout(container);
        column->setContentsMargins(0, i == 0 ? 0 : 32, 0, 4);
        column->setSpacing(0);
        auto *bar = new QWidget;
        bar->setFixedSize(6, 24);
        bar->setStyleSheet(u"border-radius: 3px; background: qlineargradient(x1:0,y1:0,x2:0,y2:1, "
                           "stop:0 #005DA9, stop:1 #00AEEF);"_s);
        QLabel *title = webText(section.title, 22, kNavy, nullptr, 800);
        title->setTextFormat(Qt::PlainText);
        QWidget *head = WebCards::bullet(bar, title, 12);
        column->addWidget(head);
        column->addSpacing(14);
        for (const LegalBlock &block : section.blocks)
            addBlock(column, block);
        cardColumn->addWidget(container);
        m_sections.append({section.id, container});

        // Copied for the lambda below, which runs on a click long after the constructor has
        // returned; a reference to the section might no longer be valid then.
        const QString id = section.id;
        // The label is markup, so the title is escaped, unlike the plain-text heading above.
        // Numbers are padded to two digits: the first section shows 01 and the tenth 10.
        auto *link = new SideNavLink(
            u"<span style=\"color:#00AEEF; font-weight:800\">%1</span>&nbsp;&nbsp;%2"_s.arg(
                QString::number(i + 1).rightJustified(2, QLatin1Char('0')),
                section.title.toHtmlEscaped()),
            [this, id] { goTo(id); },
            toc);
        link->setActive(id == m_active);
        tocColumn->addWidget(link);
        m_toc.append({id, link});
    }
    row->addWidget(toc, 0);
    row->addWidget(card, 1);
    // Switches between side by side and stacked at a width of 1024. The lambda copies the layout
    // and widget pointers, since it outlives this scope.
    onWindowWidth(body, [=](int w) {
        const bool wide = w >= 1024;
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        row->setSpacing(wide ? 48 : 24);
        if (wide)
            toc->setFixedWidth(260);
        else {
            // setFixedWidth set both the minimum and the maximum to 260. Both must be undone here,
            // or the contents box would stay 260 wide after the layout is stacked.
            toc->setMinimumWidth(0);
            toc->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        // Beside the document the contents box keeps its own height at the top; stacked, the
        // alignment is cleared so that it fills the row's width.
        row->setAlignment(toc, wide ? Qt::AlignTop : Qt::Alignment());
        // The extra 6 at the bottom makes up for the strip that Box leaves for its shadow, so the
        // visible padding is equal above and below: 48 on top, and 54 minus 6 at the bottom.
        cardColumn->setContentsMargins(
            wide ? 56 : 22, wide ? 48 : 28, wide ? 56 : 22, (wide ? 48 : 28) + 6);
    });
    sections.append(new SectionWrap(body, {.top = 56, .bottom = 96}));
    setSections(sections);
    // Passing `this` as the context ends the connection when the view is destroyed.
    connect(scrollArea()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        updateActive();
    });
}

// Returns the first container stored under the id, or null when there is none.
QWidget *WebsiteLegalView::sectionWidget(const QString &id) const
{
    for (const auto &[key, widget] : m_sections) {
        if (key == id)
            return widget;
    }
    return nullptr;
}

// An unknown id is ignored. m_active isn't set here: the highlight follows from the scroll bar as
// the page moves.
void WebsiteLegalView::goTo(const QString &id, int durationMs)
{
    if (QWidget *target = sectionWidget(id))
        scrollArea()->scrollToSection(target, durationMs, 0.04);
}

void WebsiteLegalView::updateActive()
{
    const QString candidate = lastSectionAbove(
        m_sections, 200, m_doc.sections.isEmpty() ? QString() : m_doc.sections.first().id);
    // Runs on each scroll step, so it leaves early while the section is unchanged and doesn't
    // touch the links.
    if (candidate == m_active)
        return;
    m_active = candidate;
    // One pass clears the old link and marks the new one. as_const keeps the loop from detaching
    // the Qt list.
    for (const auto &[id, link] : std::as_const(m_toc))
        link->setActive(id == m_active);
}
