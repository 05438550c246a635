/*
 * Lays out and paints a trail of entries that wraps like text. lines breaks the entries into rows
 * from font metrics, and both heightForWidth and paintEvent call it, so the height asked for
 * matches what is drawn at that width. No row is cached: setEntries stores the list, then asks for
 * a new layout and a repaint.
 */
#include "app_bar_breadcrumb.h"

#include "icons/icons.h"
#include "theme/app_colors.h"
#include "theme/app_typography.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
constexpr double kChevron = 16;
constexpr double kChevronPadding = 8;
} // namespace

AppBarBreadcrumb::AppBarBreadcrumb(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void AppBarBreadcrumb::setEntries(const QStringList &entries)
{
    m_entries = entries;
    updateGeometry();
    update();
}

QFont AppBarBreadcrumb::fontOf(int index) const
{
    // With no entries the last index is -1 and lineHeight asks for -1, so it gets the title font
    // without reading an entry.
    return index == m_entries.size() - 1 ? AppTypography::font(16, 700) : AppTypography::font(13, 500);
}

double AppBarBreadcrumb::entryWidth(int index) const
{
    return QFontMetricsF(fontOf(index)).horizontalAdvance(m_entries.at(index));
}

double AppBarBreadcrumb::chevronWidth() const
{
    return kChevron + 2 * kChevronPadding;
}

double AppBarBreadcrumb::lineHeight() const
{
    return qMax(kChevron, QFontMetricsF(fontOf(int(m_entries.size()) - 1)).height());
}

QList<QList<int>> AppBarBreadcrumb::lines(int width) const
{
    QList<QList<int>> out;
    double x = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        // An entry carries the chevron before it onto its line.
        const double need = entryWidth(i) + (i > 0 ? chevronWidth() : 0);
        // An entry wider than the widget still gets a line of its own. At width 100, entries of 60
        // and 50 need 60 and 50 + 32 = 82; 60 + 82 is over 100, so the second opens a new line,
        // led by its chevron.
        if (out.isEmpty() || (x + need > width && !out.last().isEmpty())) {
            out.append(QList<int>());
            x = 0;
        }
        out.last().append(i);
        x += need;
    }
    return out;
}

int AppBarBreadcrumb::heightForWidth(int width) const
{
    return int(std::ceil(lines(width).size() * lineHeight()));
}

QSize AppBarBreadcrumb::sizeHint() const
{
    double w = 0;
    for (int i = 0; i < m_entries.size(); ++i)
        w += entryWidth(i) + (i > 0 ? chevronWidth() : 0);
    return {int(std::ceil(w)), int(std::ceil(lineHeight()))};
}

QSize AppBarBreadcrumb::minimumSizeHint() const
{
    return {0, int(std::ceil(lineHeight()))};
}

void AppBarBreadcrumb::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto rows = lines(width());
    const double lh = lineHeight();
    // Goes negative when the rows are taller than the widget, which cuts them equally at top and
    // bottom.
    double y = (height() - rows.size() * lh) / 2;
    const int last = int(m_entries.size()) - 1;
    for (const auto &row : rows) {
        double x = 0;
        for (int i : row) {
            if (i > 0) {
                Icons::paint(p,
                             QRectF(x + kChevronPadding, y, kChevron, lh),
                             MaterialIcon::chevronRight,
                             withOpacity(Qt::white, 0.7),
                             kChevron);
                x += chevronWidth();
            }
            const double w = entryWidth(i);
            p.setFont(fontOf(i));
            p.setPen(i == last ? QColor(Qt::white) : withOpacity(Qt::white, 0.78));
            p.drawText(QRectF(x, y, w + 1, lh), Qt::AlignLeft | Qt::AlignVCenter, m_entries.at(i));
            x += w;
        }
        y += lh;
    }
}
