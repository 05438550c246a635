#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// Columns of bars standing on a common base line, one group per category,
// spread evenly across the block: from the top, an optional value text, the
// bars side by side, and the label under the base line (the base line is the
// block's bottom when no group has a label). Bar heights are in
// points (the caller scales and clamps them).
class PdfBarChart
{
public:
    struct Bar
    {
        double height = 0;
        QColor color;
    };
    struct Group
    {
        QList<Bar> bars;
        QString value; // empty: none
        QColor valueColor;
        QString label;
    };
    struct Style
    {
        double barWidth = 40;      // 0: the group's width less the bar spacing
        double barSpacing = 0;     // space on either side of each bar
        double cornerRadius = 3;   // top corners
        QFont valueFont;
        double valueGap = 2;       // between value and bar
        QFont labelFont;
        QColor labelColor{0x61, 0x61, 0x61};
        double labelWidth = 0;     // 0: the group's width
        int labelLines = 2;        // 0: no limit
        double labelGap = 2;       // between base line and label
        double groupSpacing = 0;   // space on either side of each group
    };

    static void draw(QPainter &painter, const QRectF &block, const QList<Group> &groups,
                     const Style &style);
};
