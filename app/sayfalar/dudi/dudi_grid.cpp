/*
 * Places tiles by hand instead of through a Qt layout. setTiles(), setMaxCellHeight() and
 * resizeEvent() end in place(), which sets the tile rectangles and then the widget's minimum
 * height. heightForWidth() and place() repeat the same column and cell arithmetic, so a change to
 * one must be made in the other.
 */
#include "dudi_grid.h"

#include "core/navigation/ui_animations.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

DudiGrid::DudiGrid(Columns columns, double aspect, int rowGap, int columnGap, QWidget *parent)
    : QWidget(parent)
    , m_columns(std::move(columns))
    , m_aspect(aspect)
    , m_rowGap(rowGap)
    , m_columnGap(columnGap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int DudiGrid::columnCount() const
{
    // At least one column, because the count is a divisor in the cell width.
    return qMax(1, m_columns(AppBreakpoints::windowWidth(this)));
}

void DudiGrid::setMaxCellHeight(int height)
{
    m_maxCellHeight = qMax(0, height);
    updateGeometry();
    place();
}

int DudiGrid::cellHeight(int cellWidth) const
{
    const int byAspect = int(cellWidth / m_aspect);
    return m_maxCellHeight > 0 ? qMin(byAspect, m_maxCellHeight) : byAspect;
}

void DudiGrid::setTiles(const QList<QWidget *> &tiles)
{
    // The grid owns its tiles: the previous ones die here, so pointers to them must not be kept
    // across a call.
    qDeleteAll(m_tiles);
    m_tiles = tiles;
    for (int i = 0; i < m_tiles.size(); ++i) {
        QWidget *tile = m_tiles[i];
        tile->setParent(this);
        // setParent() hides a widget, so it has to be shown again.
        tile->show();
        if (UiAnimations::enabled()) {
            // Tiles arrive one after another.
            auto *effect = new QGraphicsOpacityEffect(tile);
            effect->setOpacity(0);
            tile->setGraphicsEffect(effect);
            auto *fade = new QPropertyAnimation(effect, "opacity", effect);
            // The delay grows by 55 ms per tile up to a cap: tile 3 gets 165, tile 11 would get
            // 605 and gets 600.
            const int delay = qMin(i * 55, 600);
            fade->setDuration(delay + 450);
            fade->setKeyValueAt(0, 0.0);
            fade->setKeyValueAt(double(delay) / (delay + 450), 0.0);
            fade->setKeyValueAt(1, 1.0);
            fade->setEasingCurve(QEasingCurve::OutCubic);
            connect(fade, &QPropertyAnimation::finished, tile, [tile] {
                tile->setGraphicsEffect(nullptr);
            });
            fade->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    updateGeometry();
    place();
}

int DudiGrid::heightForWidth(int width) const
{
    if (m_tiles.isEmpty())
        return 0;
    const int cols = columnCount();
    // With 5 columns, gaps of 18 and 24, a ratio of 0.62 and a width of 900, cells are (900 - 72)
    // / 5 = 165 by 266 px; 7 tiles need 2 rows, so the height is 556.
    const int cellW = (width - (cols - 1) * m_columnGap) / cols;
    const int cellH = cellHeight(cellW);
    const int rows = int((m_tiles.size() + cols - 1) / cols);
    return rows * cellH + (rows - 1) * m_rowGap;
}

QSize DudiGrid::sizeHint() const
{
    const int w = width() > 0 ? width() : 600;
    return {w, heightForWidth(w)};
}

void DudiGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void DudiGrid::place()
{
    const int cols = columnCount();
    const int cellW = (width() - (cols - 1) * m_columnGap) / cols;
    const int cellH = cellHeight(cellW);
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int r = i / cols;
        const int c = i % cols;
        m_tiles[i]->setGeometry(c * (cellW + m_columnGap), r * (cellH + m_rowGap), cellW, cellH);
    }
    // The minimum height follows the row count, so a surrounding layout cannot squeeze the rows
    // together.
    if (minimumHeight() != heightForWidth(width()))
        setMinimumHeight(heightForWidth(width()));
}
