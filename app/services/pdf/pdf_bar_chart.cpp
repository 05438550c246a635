/*
 * Draws the chart in two passes: the first measures the labels to fix one base line for all
 * groups, the second places each group's bars, value and label around the group's centre. Labels
 * are measured and drawn with the same font, width and line limit, so the band reserved under the
 * base line fits them.
 */
#include "pdf_bar_chart.h"

#include "pdf_draw.h"

#include <QPainter>

#include <algorithm>

void PdfBarChart::draw(QPainter &painter, const QRectF &block, const QList<Group> &groups,
                       const Style &style)
{
    if (groups.isEmpty())
        return;
    const double slot = block.width() / double(groups.size());
    const double groupWidth = std::max(0.0, slot - 2 * style.groupSpacing);
    const double labelWidth = style.labelWidth > 0 ? style.labelWidth : groupWidth;

    double labelHeight = 0;
    for (const Group &group : groups)
        if (!group.label.isEmpty())
            labelHeight = std::max(labelHeight, PdfDraw::textSize(painter, group.label, style.labelFont,
                                                                  labelWidth, style.labelLines)
                                                    .height());
    // With the block's bottom at 200, a tallest label of 20 and a gap of 2, the base line is at
    // 178.
    const double baseline = block.bottom() - (labelHeight > 0 ? labelHeight + style.labelGap : 0);

    for (qsizetype g = 0; g < groups.size(); ++g) {
        const Group &group = groups.at(g);
        const double left = block.left() + slot * double(g) + style.groupSpacing;
        const double center = left + groupWidth / 2;
        const qsizetype n = group.bars.size();
        // A group 90 wide with 3 bars and spacing 5 gives bars of 90 / 3 - 10 = 20. Counting at
        // least one bar avoids a division by zero in an empty group.
        const double barWidth = style.barWidth > 0
                                    ? style.barWidth
                                    : std::max(0.0, groupWidth / double(std::max<qsizetype>(n, 1))
                                                        - 2 * style.barSpacing);
        const double rowWidth = double(n) * (barWidth + 2 * style.barSpacing);
        // The row is centred, so fixed-width bars that need more than the group's width spill over
        // equally on both sides.
        double x = center - rowWidth / 2 + style.barSpacing;
        double tallest = 0;
        for (const Bar &bar : group.bars) {
            const QRectF rect(x, baseline - bar.height, barWidth, bar.height);
            PdfDraw::box(painter, rect,
                         {bar.color, {}, 0, PdfDraw::Corners::top(style.cornerRadius)});
            tallest = std::max(tallest, bar.height);
            x += barWidth + 2 * style.barSpacing;
        }
        if (!group.value.isEmpty()) {
            const double h = PdfDraw::lineHeight(painter, style.valueFont);
            // Stands above the group's tallest bar; without bars `tallest` is 0 and the value sits
            // just above the base line.
            PdfDraw::text(painter,
                          QRectF(left, baseline - tallest - style.valueGap - h, groupWidth, h),
                          group.value, style.valueFont, group.valueColor, Qt::AlignHCenter | Qt::AlignTop, 1);
        }
        if (!group.label.isEmpty())
            PdfDraw::text(painter,
                      QRectF(center - labelWidth / 2, baseline + style.labelGap, labelWidth,
                             labelHeight),
                      group.label, style.labelFont, style.labelColor,
                      Qt::AlignHCenter | Qt::AlignTop, style.labelLines);
    }
}
