#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// Lays its tiles out in rows: the column count follows the window width,
// every cell has the same width-to-height ratio up to an optional greatest
// height. It does not scroll itself.
class DudiGrid : public QWidget
{
    Q_OBJECT
public:
    using Columns = std::function<int(int windowWidth)>;

    DudiGrid(Columns columns, double aspect, int rowGap, int columnGap, QWidget *parent = nullptr);
    void setTiles(const QList<QWidget *> &tiles);
    const QList<QWidget *> &tiles() const { return m_tiles; }
    int columnCount() const;
    // Cells grow no taller than `height` px as they widen (0: no bound).
    void setMaxCellHeight(int height);
    int cellHeight(int cellWidth) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    Columns m_columns;
    double m_aspect;
    int m_rowGap;
    int m_columnGap;
    int m_maxCellHeight = 0;
    QList<QWidget *> m_tiles;
};
