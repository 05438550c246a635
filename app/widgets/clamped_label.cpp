/*
 * Paints word-wrapped text cut to a number of lines. wrap() breaks the text for measuring and for
 * drawing alike, so heightForWidth() and paintEvent() agree on the lines at a given width. Nothing
 * is cached: each call lays the text out again from the current text, font and width.
 */
#include "clamped_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

ClampedLabel::ClampedLabel(const QString &text, int maxLines, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_maxLines(qMax(1, maxLines))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ClampedLabel::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

void ClampedLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ClampedLabel::setLineHeight(double multiple)
{
    m_lineHeight = multiple;
    updateGeometry();
}

// The multiple applies to the pixel size, but the step never drops below the font's own height. If
// 16 px text is 19 px high, a multiple of 1.5 gives 24 and 1.0 gives 19; 0 or less means the
// font's height.
double ClampedLabel::lineStep() const
{
    const QFontMetricsF fm(font());
    const double size = font().pixelSize() > 0 ? font().pixelSize() : fm.height();
    return m_lineHeight > 0 ? std::max(fm.height(), size * m_lineHeight) : fm.height();
}

QStringList ClampedLabel::lines(int width) const
{
    return wrap(m_text, font(), width, m_maxLines);
}

QStringList ClampedLabel::wrap(const QString &text, const QFont &font, int width, int maxLines)
{
    QStringList out;
    if (text.isEmpty() || width <= 0)
        return out;
    const QFontMetricsF fm(font);
    QString rest = text;
    // QTextLayout starts a new line at a line separator but not at a plain newline.
    rest.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(rest, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // With a limit of 3 this is reached once two lines are out. A rest that fits the width is
        // left uncut by elidedText().
        if (maxLines > 0 && out.size() == maxLines - 1) {
            // The last allowed line takes all that is left, elided.
            QString tail
                = rest.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            out.append(fm.elidedText(tail.simplified(), Qt::ElideRight, width));
            break;
        }
        out.append(rest.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out;
}

int ClampedLabel::heightForWidth(int width) const
{
    const qsizetype n = lines(width).size();
    return int(std::ceil(lineStep() * double(n)));
}

QSize ClampedLabel::sizeHint() const
{
    const int w = qMax(120, width());
    return {w, heightForWidth(w)};
}

QSize ClampedLabel::minimumSizeHint() const
{
    // The height follows the width (heightForWidth); one line at the least.
    return {40, m_text.isEmpty() ? 0 : int(std::ceil(lineStep()))};
}

void ClampedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    const double step = lineStep();
    double y = 0;
    for (const QString &line : lines(width())) {
        p.drawText(QRectF(0, y, width(), step), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += step;
    }
}

void ClampedLabel::changeEvent(QEvent *event)
{
    // A new font changes both the wrapping and the step, so the layout has to ask for the height
    // again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
