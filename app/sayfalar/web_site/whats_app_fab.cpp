#include "web_chrome.h"

#include "web_chrome_internal.h"
#include "web_tokens.h"

#include <QMouseEvent>
#include <QPainter>

using WebChrome::detail::rgba;

WhatsAppFab::WhatsAppFab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("whatsAppFab"));
    setFixedSize(66, 70);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("WhatsApp"));
    setAccessibleName(QStringLiteral("WhatsApp"));
    parent->installEventFilter(this);
    place();
}

void WhatsAppFab::place()
{
    if (QWidget *host = parentWidget())
        move(host->width() - 20 - 58 - 4, host->height() - 20 - 58 - 8);
    raise();
}

bool WhatsAppFab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

void WhatsAppFab::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        WebChrome::footLaunch(WebChrome::whatsAppLink());
}

void WhatsAppFab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Every web page shows it: drawn once.
    W::drawCached(painter, {}, size(), QStringLiteral("whatsAppFab"), paintWhatsAppFab);
}

void WhatsAppFab::paintWhatsAppFab(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(4, 0, 58, 58);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(37, 211, 102, 60));
    painter.drawEllipse(disc.translated(0, 6).adjusted(2, 2, -2, 2));
    painter.setBrush(rgba(W::chatGreen));
    painter.drawEllipse(disc);
    // Speech bubble with a handset, drawn as the chat mark.
    painter.setPen(QPen(Qt::white, 2.6));
    painter.setBrush(Qt::NoBrush);
    const QRectF bubble = disc.adjusted(15, 15, -15, -15);
    painter.drawEllipse(bubble);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    QPolygonF tail{bubble.bottomLeft() + QPointF(2, -6),
                   bubble.bottomLeft() + QPointF(-2, 3),
                   bubble.bottomLeft() + QPointF(8, 0)};
    painter.drawPolygon(tail);
    painter.setFont(W::body(13));
    painter.setPen(Qt::white);
    painter.drawText(bubble, Qt::AlignCenter, QStringLiteral("✆"));
}