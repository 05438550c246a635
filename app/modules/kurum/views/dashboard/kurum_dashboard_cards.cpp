/*
 * Builds the dashboard's card widgets from a controller's getters, and from fixed tables for the
 * level and shortcut cards. A builder makes a decorated box with a vertical layout, fills it with
 * labels, rows and small painted bars, and returns the box parented to the given widget, or
 * nullptr where a list it depends on is empty. Figures are copied into labels and chart members
 * while building, so a card holds no link to the controller afterwards. Clicks travel the other
 * way: buttons and tappable rows keep their own copy of the tab callback and call it with a fixed
 * index.
 */
#include "kurum_dashboard_cards.h"
#include "core/json_bounds.h"
#include "widgets/icons/icons.h"

#include "modules/kurum/views/kurum_ui.h"

#include "modules/kurum/controllers/kurum_dashboard_controller.h"
#include "theme/app_typography.h"
#include "theme/kurum_design.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/tap_action.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using namespace KurumUi;


// The three state colours are functions so that the segments of the appointment bar and the dots
// of its legend draw on one definition. The value is read as 0xAARRGGBB, so the leading FF makes
// the colour opaque.
QColor completedColour()
{
    return QColor::fromRgba(0xFF99C45B);
}
QColor activeColour()
{
    return QColor::fromRgba(0xFF6FA8B8);
}
QColor pendingColour()
{
    return QColor::fromRgba(0xFFE3A857);
}

// A null value gives the fallback before any conversion is tried, and the same fallback is handed
// on to the conversion. Callers use it for defaults such as 40 for "maxNet".
double real(const Json &row, std::string_view key, double fallback = 0.0)
{
    const Json &v = json::member(row, key);
    return v.is_null() ? fallback : json::toDouble(v, fallback);
}

QString textOf(const Json &row, std::string_view key)
{
    return json::stringAt(row, key);
}

// Two plain pointers to one card: the box to return or to use as parent, and the layout inside it
// to fill. The struct owns neither; the box belongs to its Qt parent and the layout to the box, so
// copies are harmless.
struct Card
{
    DecoratedBox *box;
    QVBoxLayout *column;
};

// The layout is installed on the box by its constructor, so whatever is added to the column later
// becomes part of the card without further wiring. The name is the object name under which the
// card can be looked up.
Card card(const QString &name, QWidget *parent)
{
    auto *box = new DecoratedBox(KurumDesign::card(true, 16), parent);
    box->setObjectName(name);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    return {box, column};
}

// A title on the left and an optional small text on the right.
QHBoxLayout *titleRow(const QString &title, const QString &side, QWidget *parent)
{
    // The row has no parent yet and belongs to nobody until the caller passes it to addLayout,
    // which takes ownership. The labels already belong to the given parent, which should be the
    // widget that carries that layout.
    auto *row = new QHBoxLayout;
    row->addWidget(text(title, 15, 700, ink(), parent), 1);
    if (!side.isEmpty())
        row->addWidget(text(side, 12, 600, muted(), parent));
    return row;
}

// The thin rule under a card's head: its palette fills it, where a sheet of
// its own was styled at every visit.
QFrame *cardRule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    // Without this flag the frame would not paint its Window colour, and the palette set below
    // would have no visible effect.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(0xECEFE9));
    line->setPalette(palette);
    return line;
}

// A value centred above its caption, as one cell of a row of figures. The value arrives as
// finished text, so the caller decides on decimals.
QWidget *figure(const QString &value, const QString &label, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel *v = text(value, 17, 800, ink(), box);
    v->setAlignment(Qt::AlignHCenter);
    QLabel *l = text(label, 11, 500, muted(), box);
    l->setAlignment(Qt::AlignHCenter);
    column->addWidget(v);
    column->addWidget(l);
    return box;
}

// Bars of the last seven days, bottom-aligned, with their values and days.
class TrendChart : public QWidget
{
public:
    // The heights are worked out once here, so a repaint only reads them. They are computed from
    // the member and not from the parameter, which has been moved from by then.
    TrendChart(QList<Json> trend, QWidget *parent)
        : QWidget(parent)
        , m_trend(std::move(trend))
        , m_heights(KurumDashboardCards::trendHeights(m_trend))
    {
        setObjectName(QStringLiteral("trendChart"));
        setFixedHeight(140);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Painting runs on every repaint and uses just the two lists and the current size, so a
        // resize spreads the bars anew while their heights stay the same.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Besides showing the placeholder text, this return keeps the division by the number of
        // days below from meeting a zero.
        if (m_trend.isEmpty()) {
            p.setPen(muted());
            p.setFont(AppTypography::font(13));
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Veri yok"));
            return;
        }
        const int n = int(m_trend.size());
        const double slot = double(width()) / n;
        // The lowest 18 px are kept for the day names. With the fixed height of 140 the base is at
        // 122, so the tallest bar of 100 starts at 22 and its number fills 6 to 20, still inside
        // the widget. A change to the height, the 100 px scale or the text offsets has to keep
        // this sum in balance.
        const int base = height() - 18;
        p.setFont(AppTypography::font(10, 600));
        for (int i = 0; i < n; ++i) {
            const int h = m_heights.value(i);
            // A bar takes 55 % of its slot but at most 28 px, and is centred in it. At a width of
            // 420 with seven days the slot is 60; 55 % would be 33, so the bar is 28 wide with 16
            // free on each side.
            const double barWidth = std::min(28.0, slot * 0.55);
            const QRectF bar(slot * i + (slot - barWidth) / 2, base - h, barWidth, h);
            // The pen has to be cleared again for each day, because the texts of the day before
            // left a colour in it that would outline the next bar.
            p.setPen(Qt::NoPen);
            p.setBrush(green());
            if (h > 0)
                p.drawRoundedRect(bar, 4, 4);
            const qint64 value = json::intAt(m_trend.at(i), "devamsiz");
            p.setPen(ink());
            // A day without absences shows neither bar nor number, just its name under the base
            // line.
            if (value >= 1)
                p.drawText(QRectF(slot * i, bar.top() - 16, slot, 14),
                           Qt::AlignCenter,
                           QString::number(value));
            p.setPen(muted());
            // The name is shortened with an ellipsis to the slot width, so that long names or a
            // narrow card do not run into the neighbouring day.
            p.drawText(QRectF(slot * i, base + 2, slot, 16),
                       Qt::AlignCenter,
                       p.fontMetrics().elidedText(
                           textOf(m_trend.at(i), "gun"), Qt::ElideRight, int(slot)));
        }
    }

private:
    // Members are initialised in the order of declaration, and the heights are computed from the
    // list, so the list has to stay declared first.
    QList<Json> m_trend;
    QList<int> m_heights;
};

// The appointment bar: completed, active and pending in proportion.
class SegmentBar : public QWidget
{
public:
    // The parts are drawn from left to right in the order given. Counts need no scaling
    // beforehand, since the painting works out the shares from their sum.
    SegmentBar(QList<std::pair<qint64, QColor>> parts, QWidget *parent)
        : QWidget(parent)
        , m_parts(std::move(parts))
    {
        setObjectName(QStringLiteral("randevuBar"));
        setFixedHeight(14);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath track;
        // The radius of 7 is half the fixed height of 14, which gives fully round ends. The same
        // path is used twice, first as the grey ground and then as the clip for the segments.
        track.addRoundedRect(rect(), 7, 7);
        p.fillPath(track, QColor::fromRgba(0xFFEDEFEA));
        qint64 total = 0;
        for (const auto &part : m_parts)
            total += part.first;
        // With nothing to count the grey track remains as the empty state, and the division by the
        // total further down is not reached.
        if (total <= 0)
            return;
        // The segments are plain rectangles; the clip cuts the outer ones to the rounded ends of
        // the track.
        p.setClipPath(track);
        double x = 0;
        for (const auto &[count, colour] : m_parts) {
            if (count <= 0)
                continue;
            // The division is done in floating point, so no pixels are lost to rounding between
            // segments. Counts of 6, 3 and 1 at a width of 200 give 120, 60 and 20, which together
            // fill the bar.
            const double w = double(width()) * double(count) / double(total);
            p.fillRect(QRectF(x, 0, w, height()), colour);
            x += w;
        }
    }

private:
    QList<std::pair<qint64, QColor>> m_parts;
};

// A thin track with a filled share from the left. It expects a ratio no greater than 1, which the
// subject card meets by passing the result of subjectRatio; a ratio of 0.6 on a width of 200 fills
// 120.
class RatioBar : public QWidget
{
public:
    RatioBar(double ratio, QColor colour, QWidget *parent)
        : QWidget(parent)
        , m_ratio(ratio)
        , m_colour(std::move(colour))
    {
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFFEDEFEA));
        p.drawRoundedRect(rect(), 3, 3);
        // Stopping here leaves the bare track for a share of zero.
        if (m_ratio <= 0)
            return;
        p.setBrush(m_colour);
        p.drawRoundedRect(QRectF(0, 0, width() * m_ratio, height()), 3, 3);
    }

private:
    double m_ratio;
    QColor m_colour;
};

// One legend line: dot, label and count. The label takes the spare width, which lines the counts
// up at the right edge across several rows.
QWidget *dotRow(const QColor &colour, const QString &label, qint64 count, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *dot = new DecoratedBox(BoxDecoration{colour, 4, {}, 0, {}}, row);
    dot->setFixedSize(8, 8);
    layout->addWidget(dot);
    layout->addWidget(text(label, 13, 500, muted(), row), 1);
    layout->addWidget(text(QString::number(count), 13, 700, ink(), row));
    return row;
}

// The action is kept for as long as the button lives, so whatever it captures must still be valid
// on a later click. The callers here capture the tab callback by value for that reason.
QPushButton *flatButton(const QString &label, std::function<void()> action, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(13, 700));
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #00695C; background: rgba(0,105,92,0.08); border: none;"
        " border-radius: 10px; padding: 10px 14px; } QPushButton:hover { background: "
        "rgba(0,105,92,0.14); }"));
    // The button is also the context object of the connection, so the stored action is dropped
    // together with the button.
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    return button;
}
} // namespace

namespace KurumDashboardCards {

// Scales each day against the busiest day of the list and returns one height per entry in the same
// order, which lets the chart pair the two lists by index. Values of 2, 50 and 0 give 4, 100 and 0
// at first; the 2 is then raised to 6.
QList<int> trendHeights(const QList<Json> &trend)
{
    // Starting from 0 means that a list of zeros, or an empty one, leaves the maximum at 0, which
    // the scaling below checks before it divides.
    qint64 most = 0;
    for (const Json &day : trend)
        most = std::max(most, json::intAt(day, "devamsiz"));
    QList<int> heights;
    for (const Json &day : trend) {
        const qint64 value = json::intAt(day, "devamsiz");
        int h
            = most >= 1 ? int(json::clampedWhole(double(value) / double(most) * 100.0, 0, 100)) : 0;
        // The minimum comes after the scaling and applies to values above 0, so a small number
        // beside a large one still shows as a bar while a real zero stays flat.
        if (value > 0)
            h = std::max(h, 6);
        heights.append(h);
    }
    return heights;
}

// A null maximum counts as 40, so a net of 12 without one gives 0.3. The result is clamped: 45 out
// of 40 gives 1 and a negative net gives 0.
double subjectRatio(const Json &row)
{
    const double net = real(row, "net");
    const double max = real(row, "maxNet", 40.0);
    // A maximum of zero or less cannot be divided by in a meaningful way and is reported as an
    // empty share.
    if (max <= 0)
        return 0.0;
    return std::clamp(net / max, 0.0, 1.0);
}

QWidget *welcome(const KurumDashboardController &c, QWidget *parent)
{
    auto *box = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF004D40),
                                                                 QColor::fromRgba(0xFF00897B)}),
                                               18,
                                               {},
                                               0,
                                               {KurumDesign::shadowMd()}},
                                 parent);
    box->setObjectName(QStringLiteral("welcomeCard"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(8);
    QLabel *live = text(QStringLiteral("CANLI"), 10, 800, Qt::white, box);
    live->setStyleSheet(QStringLiteral(
        "background: rgba(255,255,255,0.18); border-radius: 8px; padding: 3px 8px;"));
    // The alignment keeps the badge as wide as its text; without it the label's tinted background
    // would stretch across the card.
    column->addWidget(live, 0, Qt::AlignLeft);
    column->addWidget(
        text(QString::number(c.toplamKullanici()) + QStringLiteral(" aktif kullanıcı"),
             22,
             800,
             Qt::white,
             box));
    QLabel *line
        = text(QStringLiteral("Bugün kurumunuzda %1 öğrenci devamsız, %2 bekleyen randevu var.")
                   .arg(c.bugunDevamsiz())
                   .arg(c.bekleyenRandevuSayisi()),
               13,
               500,
               QColor(255, 255, 255, 220),
               box);
    // The sentence is longer than a narrow card is wide, and without wrapping it would force the
    // card to its full length.
    line->setWordWrap(true);
    column->addWidget(line);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    const QStringList chipTexts{QString::number(c.ogrenciSayisi()) + QStringLiteral(" Öğrenci"),
                                QString::number(c.danismanSayisi()) + QStringLiteral(" Danışman"),
                                QString::number(c.subeSayisi()) + QStringLiteral(" Şube")};
    for (const QString &chip : chipTexts) {
        QLabel *label = text(chip, 12, 700, Qt::white, box);
        label->setStyleSheet(QStringLiteral(
            "background: rgba(255,255,255,0.16); border-radius: 10px; padding: 5px 10px;"));
        chips->addWidget(label);
    }
    // The stretch at the end takes the spare width, so the chips stay together on the left at
    // their natural size.
    chips->addStretch(1);
    column->addLayout(chips);
    return box;
}

QWidget *lastExam(const KurumDashboardController &c, const Tab &tab, QWidget *parent)
{
    Card k = card(QStringLiteral("sonSinavCard"), parent);
    k.column->addLayout(titleRow(QStringLiteral("Son Sınav"),
                                 QString::number(c.toplamSinavSayisi()) + QStringLiteral(" sınav"),
                                 k.box));
    // An empty name stands for "no exam yet": it switches both the text and its colour to the
    // muted placeholder. The figures below are shown in either case.
    const QString name = c.sonSinavAdi();
    QLabel *title = text(name.isEmpty() ? QStringLiteral("Henüz sınav yüklenmedi") : name,
                         14,
                         600,
                         name.isEmpty() ? muted() : ink(),
                         k.box);
    title->setWordWrap(true);
    // Caps the title at two lines plus 2 px of slack; a line spacing of 18 gives 38. Text that
    // wraps further is cut off and does not make the card taller.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    k.column->addWidget(title);
    auto *figures = new QHBoxLayout;
    figures->addWidget(
        figure(oneDecimal(c.sonSinavOrtalamaNet()), QStringLiteral("Ort. Net"), k.box));
    figures->addWidget(
        figure(oneDecimal(c.sonSinavOrtalamaPuan()), QStringLiteral("Ort. Puan"), k.box));
    figures->addWidget(
        figure(QString::number(c.sonSinavKatilimci()), QStringLiteral("Katılım"), k.box));
    k.column->addLayout(figures);
    // The lambda copies the callback because the reference parameter may be gone by the time of
    // the click. The callback must hold a function, as calling an empty std::function throws.
    QPushButton *all = flatButton(
        QStringLiteral("Tüm sınavları görüntüle"), [tab] { tab(12); }, k.box);
    all->setObjectName(QStringLiteral("tumSinavlar"));
    k.column->addWidget(all);
    return k.box;
}

// While loading, a single spinner card is returned and the column count is not used. Otherwise the
// count must be at least 1, since it divides the position of each card.
QWidget *statistics(const KurumDashboardController &c, int columns, QWidget *parent)
{
    if (c.isLoading()) {
        Card k = card(QStringLiteral("statsLoading"), parent);
        k.column->addWidget(new ProgressSpinner(28, green(), k.box), 0, Qt::AlignCenter);
        k.box->setMinimumHeight(96);
        return k.box;
    }
    auto *grid = new QWidget(parent);
    grid->setObjectName(QStringLiteral("statsGrid"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The labels are narrow UTF-8 literals, so they go through QString::fromUtf8 when shown. The
    // order of the entries is the order of the cards in the grid.
    const struct
    {
        IconGlyph icon;
        const char *label;
        qint64 value;
        QColor colour;
    } metrics[] = {
        {MaterialIcon::school, "Öğrenci", c.ogrenciSayisi(), green()},
        {MaterialIcon::supportAgent, "Danışman", c.danismanSayisi(), teal()},
        {MaterialIcon::coPresent, "Öğretmen", c.ogretmenSayisi(), QColor::fromRgba(0xFF7E57C2)},
        {MaterialIcon::familyRestroom, "Veli", c.veliSayisi(), amber()},
        {MaterialIcon::classIcon, "Şube", c.subeSayisi(), QColor::fromRgba(0xFF5C7CFA)},
        {MaterialIcon::groups, "Toplam", c.toplamKullanici(), brick()},
    };
    int i = 0;
    for (const auto &m : metrics) {
        Card k = card(QStringLiteral("metric"), grid);
        k.column->setSpacing(6);
        k.column->addWidget(iconPlate(m.icon, m.colour, k.box, 34));
        k.column->addWidget(text(QString::number(m.value), 20, 800, ink(), k.box));
        k.column->addWidget(text(QString::fromUtf8(m.label), 12, 500, muted(), k.box));
        // Fills the grid row by row: with three columns the fifth card (i = 4) lands in row 1,
        // column 1. Adding a metric needs no change here.
        layout->addWidget(k.box, i / columns, i % columns);
        ++i;
    }
    // Equal stretch gives the columns the same share of the width, whatever the length of their
    // numbers and labels.
    for (int col = 0; col < columns; ++col)
        layout->setColumnStretch(col, 1);
    return grid;
}

// The chart, the monthly rate and the three figures at the foot come from separate getters;
// nothing here adds up the chart's days to obtain the weekly figure.
QWidget *absenceTrend(const KurumDashboardController &c, QWidget *parent)
{
    Card k = card(QStringLiteral("trendCard"), parent);
    k.column->addLayout(
        titleRow(QStringLiteral("Devamsızlık Trendi"), QStringLiteral("Son 7 gün"), k.box));
    k.column->addWidget(text(QStringLiteral("Aylık oran: %") + oneDecimal(c.devamsizlikOrani()),
                             13,
                             500,
                             muted(),
                             k.box));
    k.column->addWidget(new TrendChart(c.haftalikTrend(), k.box));
    k.column->addWidget(cardRule(k.box));
    auto *figures = new QHBoxLayout;
    const struct
    {
        const char *label;
        qint64 value;
        QColor colour;
    } marks[] = {{"Bugün", c.bugunDevamsiz(), brick()},
                 {"Bu Hafta", c.buHaftaDevamsiz(), amber()},
                 {"Bu Ay", c.buAyDevamsiz(), QColor::fromRgba(0xFF9AA39E)}};
    for (const auto &m : marks) {
        // Each cell is a bare layout whose widgets belong to the card's box. The layouts gain an
        // owner when they are added to the next one out, and the equal stretch gives the three
        // cells a third each.
        auto *cell = new QVBoxLayout;
        cell->setSpacing(2);
        auto *head = new QHBoxLayout;
        head->setSpacing(6);
        auto *dot = new DecoratedBox(BoxDecoration{m.colour, 4, {}, 0, {}}, k.box);
        dot->setFixedSize(8, 8);
        head->addWidget(dot);
        head->addWidget(text(QString::fromUtf8(m.label), 12, 500, muted(), k.box), 1);
        cell->addLayout(head);
        cell->addWidget(text(QString::number(m.value), 17, 800, ink(), k.box));
        figures->addLayout(cell, 1);
    }
    k.column->addLayout(figures);
    return k.box;
}

QWidget *appointments(const KurumDashboardController &c, QWidget *parent)
{
    Card k = card(QStringLiteral("randevuCard"), parent);
    // The total is the sum of the same three counts that the bar and the legend show, so the head
    // agrees with them. The figure for this month is a separate getter and does not enter the sum.
    const qint64 total
        = c.aktifRandevuSayisi() + c.bekleyenRandevuSayisi() + c.tamamlananRandevuSayisi();
    k.column->addLayout(titleRow(QStringLiteral("Randevu Durumu"),
                                 QStringLiteral("Toplam ") + QString::number(total),
                                 k.box));
    k.column->addWidget(text(QStringLiteral("Bu ay: ") + QString::number(c.buAyRandevuSayisi()),
                             13,
                             500,
                             muted(),
                             k.box));
    // Completed, active, pending: the legend rows below follow the same order and colours, so a
    // reader can match them to the segments. A new state has to be added to the sum, the bar and
    // the legend.
    k.column->addWidget(new SegmentBar({{c.tamamlananRandevuSayisi(), completedColour()},
                                        {c.aktifRandevuSayisi(), activeColour()},
                                        {c.bekleyenRandevuSayisi(), pendingColour()}},
                                       k.box));
    k.column->addWidget(dotRow(
        completedColour(), QStringLiteral("Tamamlanan"), c.tamamlananRandevuSayisi(), k.box));
    k.column->addWidget(
        dotRow(activeColour(), QStringLiteral("Aktif"), c.aktifRandevuSayisi(), k.box));
    k.column->addWidget(
        dotRow(pendingColour(), QStringLiteral("Bekleyen"), c.bekleyenRandevuSayisi(), k.box));
    return k.box;
}

// The check for an empty list comes before the card is created, so a nullptr result leaves no
// stray box on the parent. Callers have to test the result before adding it to a layout.
QWidget *subjects(const KurumDashboardController &c, QWidget *parent)
{
    const QList<Json> rows = c.dersOrtalamalari();
    if (rows.isEmpty())
        return nullptr;
    Card k = card(QStringLiteral("dersCard"), parent);
    k.column->addLayout(
        titleRow(QStringLiteral("Ders Ortalamaları"), QStringLiteral("Net / Maks"), k.box));
    for (const Json &row : rows) {
        const double ratio = subjectRatio(row);
        // The share picks the colour for both the figures and the bar: 30 of 40 (0.75) is leaf, 18
        // of 40 (0.45) amber and 12 of 40 (0.3) brick. The limits 0.6 and 0.4 belong to the better
        // colour.
        const QColor colour = ratio >= 0.6 ? leaf() : ratio >= 0.4 ? amber() : brick();
        auto *head = new QHBoxLayout;
        head->addWidget(text(textOf(row, "ders"), 13, 600, ink(), k.box), 1);
        // The fallback of 40 repeats the one in subjectRatio; the two must change together, or the
        // printed maximum would no longer match the length of the bar.
        const double max = real(row, "maxNet", 40.0);
        head->addWidget(text(oneDecimal(real(row, "net")) + QStringLiteral(" / ")
                                 + QString::number(qint64(max)),
                             13,
                             700,
                             colour,
                             k.box));
        k.column->addLayout(head);
        k.column->addWidget(new RatioBar(ratio, colour, k.box));
    }
    return k.box;
}

// Needs no controller, as its rows are a fixed table. The three rows differ in icon and wording
// but open the same tab, the one that the exam cards also lead to.
QWidget *levels(const Tab &tab, QWidget *parent)
{
    Card k = card(QStringLiteral("kademeCard"), parent);
    k.column->addWidget(text(QStringLiteral("Kademeler"), 15, 700, ink(), k.box));
    k.column->addWidget(
        text(QStringLiteral("Hızlıca sınav modüllerine erişin"), 12, 500, muted(), k.box));
    const struct
    {
        IconGlyph icon;
        const char *title;
        const char *subtitle;
    } rows[] = {{MaterialIcon::childCare, "Liseye Hazırlık", "5–8. Sınıf"},
                {MaterialIcon::school, "Üniversiteye Hazırlık", "Lise & Mezun"},
                {MaterialIcon::work, "KPSS Hazırlık", "Genel & Eğitim"}};
    for (const auto &r : rows) {
        auto *row = new TapAction([tab] { tab(12); }, k.box);
        row->setObjectName(QStringLiteral("kademe"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 6, 0, 6);
        layout->setSpacing(12);
        layout->addWidget(iconPlate(r.icon, green(), row, 34));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(text(QString::fromUtf8(r.title), 14, 600, ink(), row));
        texts->addWidget(text(QString::fromUtf8(r.subtitle), 12, 400, muted(), row));
        layout->addLayout(texts, 1);
        layout->addWidget(new IconLabel(Fa::chevronRight, 12, muted(), row));
        k.column->addWidget(row);
    }
    return k.box;
}

// Driven by the table below, where the index serves twice: it is passed to the tab callback and it
// ends the button's object name, as in "hizli_5". Two entries with one index would therefore share
// a name.
QWidget *quickActions(const Tab &tab, QWidget *parent)
{
    Card k = card(QStringLiteral("hizliIslemler"), parent);
    k.column->addWidget(text(QStringLiteral("Hızlı İşlemler"), 15, 700, ink(), k.box));
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const struct
    {
        IconGlyph icon;
        const char *label;
        int index;
    } actions[] = {{MaterialIcon::personAdd, "Öğrenci Ekle", 5},
                   {MaterialIcon::uploadFile, "Deneme Yükle", 12},
                   {MaterialIcon::assignmentInd, "Danışman Ata", 6},
                   {MaterialIcon::mail, "Mesaj Gönder", 7},
                   {MaterialIcon::barChart, "İstatistikler", 8},
                   {MaterialIcon::settings, "Ayarlar", 9}};
    int i = 0;
    for (const auto &a : actions) {
        // The index is copied into the lambda, since the loop variable refers to a local table
        // that no longer exists once the function has returned.
        auto *button = new TapAction([tab, index = a.index] { tab(index); }, k.box);
        button->setObjectName(QStringLiteral("hizli_") + QString::number(a.index));
        // The visible words sit in a child label, so the tappable widget itself is given them as
        // the name that assistive tools read out.
        button->setAccessibleName(QString::fromUtf8(a.label));
        auto *box = new DecoratedBox(KurumDesign::iconPlate(green(), 0.07, 12), button);
        // A layout without margins makes the decorated box fill the button, so the whole painted
        // plate belongs to the tap area.
        auto *inner = new QHBoxLayout(button);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(box);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(8);
        row->addWidget(new IconLabel(a.icon, 18, green(), box));
        QLabel *label = text(QString::fromUtf8(a.label), 13, 600, ink(), box);
        row->addWidget(label, 1);
        grid->addWidget(button, i / 2, i % 2);
        ++i;
    }
    k.column->addLayout(grid);
    return k.box;
}

// The rank is simply the place in the list; nothing is sorted here, so the controller has to
// deliver the best student first. An empty list gives nullptr before any widget is made.
QWidget *bestStudents(const KurumDashboardController &c, QWidget *parent)
{
    const QList<Json> rows = c.enBasariliOgrenciler();
    if (rows.isEmpty())
        return nullptr;
    Card k = card(QStringLiteral("basariliCard"), parent);
    k.column->setSpacing(8);
    k.column->addLayout(titleRow(QStringLiteral("En Başarılı Öğrenciler"),
                                 QStringLiteral("Top ") + QString::number(rows.size()),
                                 k.box));
    int position = 1;
    for (const Json &row : rows) {
        // The first three places get a tinted row and a green badge with white digits. The tint's
        // alpha of 0x14 is 20 of 255, about 8 %, so the text on it stays readable.
        const bool top = position <= 3;
        auto *line = new DecoratedBox(
            BoxDecoration{
                top ? QColor::fromRgba(0x1400695C) : QColor(Qt::transparent), 12, {}, 0, {}},
            k.box);
        line->setObjectName(QStringLiteral("basariliSatir"));
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->setSpacing(10);
        QLabel *badge = text(QString::number(position), 12, 800, top ? Qt::white : ink(), line);
        badge->setAlignment(Qt::AlignCenter);
        // The fixed square of 26 px and the 13 px radius in the style sheet belong together: half
        // the side makes the badge a circle.
        badge->setFixedSize(26, 26);
        badge->setStyleSheet(top ? QStringLiteral("background: #00695C; border-radius: 13px;")
                                 : QStringLiteral("background: #EDEFEA; border-radius: 13px;"));
        layout->addWidget(badge);
        auto *names = new QVBoxLayout;
        names->setSpacing(1);
        names->addWidget(text(textOf(row, "ad_soyad"), 13, 600, ink(), line));
        // Without a value the second line is left out altogether, so no empty label takes up
        // height under the name.
        if (const QString sube = textOf(row, "sube"); !sube.isEmpty())
            names->addWidget(text(sube, 11, 500, muted(), line));
        layout->addLayout(names, 1);
        auto *scores = new QVBoxLayout;
        scores->setSpacing(1);
        QLabel *puan = text(oneDecimal(real(row, "puan")), 14, 800, green(), line);
        puan->setAlignment(Qt::AlignRight);
        QLabel *net = text(
            oneDecimal(real(row, "toplam_net")) + QStringLiteral(" net"), 11, 500, muted(), line);
        net->setAlignment(Qt::AlignRight);
        scores->addWidget(puan);
        scores->addWidget(net);
        layout->addLayout(scores);
        k.column->addWidget(line);
        ++position;
    }
    return k.box;
}

// Like the other list cards it returns nullptr for an empty list, before a box exists. The rows
// appear in the order the controller gives them.
QWidget *recentExams(const KurumDashboardController &c, const Tab &tab, QWidget *parent)
{
    const QList<Json> rows = c.sonSinavlar();
    if (rows.isEmpty())
        return nullptr;
    Card k = card(QStringLiteral("sonSinavlarCard"), parent);
    auto *head = new QHBoxLayout;
    head->addWidget(text(QStringLiteral("Son Sınavlar"), 15, 700, ink(), k.box), 1);
    QPushButton *all = flatButton(
        QStringLiteral("Tümü →"), [tab] { tab(12); }, k.box);
    all->setObjectName(QStringLiteral("sonSinavlarTumu"));
    head->addWidget(all);
    k.column->addLayout(head);
    k.column->addWidget(cardRule(k.box));
    for (const Json &row : rows) {
        // A row is a layout and not a widget, so its labels are children of the card's box and go
        // away with it.
        auto *item = new QHBoxLayout;
        item->setSpacing(12);
        item->addWidget(iconPlate(MaterialIcon::description, teal(), k.box, 34));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(text(textOf(row, "sinav_adi"), 13, 600, ink(), k.box));
        // Keeps the part before the first space, which drops a time that follows the date. A value
        // without a space stays whole, and an empty one stays empty.
        const QString tarih = textOf(row, "sinav_tarihi").section(QLatin1Char(' '), 0, 0);
        texts->addWidget(text(QString::number(json::intAt(row, "katilimci"))
                                  + QStringLiteral(" katılımcı • ") + tarih,
                              11,
                              500,
                              muted(),
                              k.box));
        item->addLayout(texts, 1);
        auto *scores = new QVBoxLayout;
        scores->setSpacing(1);
        QLabel *puan = text(oneDecimal(real(row, "ortalama_puan")), 14, 800, ink(), k.box);
        puan->setAlignment(Qt::AlignRight);
        QLabel *net = text(oneDecimal(real(row, "ortalama_net")) + QStringLiteral(" net"),
                           11,
                           500,
                           muted(),
                           k.box);
        net->setAlignment(Qt::AlignRight);
        scores->addWidget(puan);
        scores->addWidget(net);
        item->addLayout(scores);
        k.column->addLayout(item);
    }
    return k.box;
}

} // namespace KurumDashboardCards
