/*
 * Paints a progress ring with its count in the middle. Values arrive through setProgress(), called
 * directly or by the job's signal after follow(), and a repaint is asked for only when they
 * change.
 */
#include "progress_ring.h"

#include "core/bulk_job.h"
#include "theme/app_theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

ProgressRing::ProgressRing(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    setObjectName(QStringLiteral("progressRing"));
    setFixedSize(diameter, diameter);
    setAccessibleName(QStringLiteral("İlerleme"));
}

void ProgressRing::setProgress(int done, int total)
{
    // The total is bounded first, because std::clamp needs its upper bound not below the lower. So
    // (7, 5) becomes 5/5 and (3, -1) becomes 0/0.
    total = std::max(0, total);
    done = std::clamp(done, 0, total);
    if (done == m_done && total == m_total)
        return;
    m_done = done;
    m_total = total;
    setAccessibleDescription(QStringLiteral("%1 / %2").arg(done).arg(total));
    update();
}

void ProgressRing::follow(BulkJob &job)
{
    // Takes the job's present state at once; the signal brings only later steps.
    setProgress(job.done(), job.total());
    connect(&job, &BulkJob::progressed, this, &ProgressRing::setProgress);
}

void ProgressRing::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize ProgressRing::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_color.isValid() ? m_color : AppTheme::primary();
    const double w = std::max(3.0, width() / 12.0);
    // Inset by half the pen, which is drawn centred on its path, so the stroke stays inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    QColor track = color;
    track.setAlphaF(0.18f);
    p.setPen(QPen(track, w));
    p.drawEllipse(r);
    if (m_total > 0 && m_done > 0) {
        p.setPen(QPen(color, w, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: this
        // starts at the top and runs clockwise. 1 of 4 gives -1440, a quarter turn.
        p.drawArc(r, 90 * 16, -int(360.0 * 16 * m_done / m_total));
    }
    const QString text = QStringLiteral("%1/%2").arg(m_done).arg(m_total);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(8, int(height() / 4.5)));
    // Shrunk until it fits inside the ring.
    const double room = r.width() - 2 * w;
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(AppTheme::textDark());
    p.drawText(rect(), Qt::AlignCenter, text);
}
