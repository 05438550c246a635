/*
 * Measures and paints a log record as three fixed columns and one wrapped text column. layoutFor()
 * works out the rectangles for a given width; sizeHint() takes the height from it and paint()
 * draws into the same rectangles, so both need the same fonts, texts and wrap flags, or text would
 * be cut off. The record is read from the model through RecordRole on each call and no layout is
 * cached.
 */
#include "log_row_delegate.h"

#include "core/json.h"
#include "core/logging/log_record.h"
#include "log_viewer_model.h"

#include <QListView>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int kPadding = 6;
constexpr int kGap = 8;
// Lets a long token without spaces, such as a path, break inside the column too.
constexpr auto kWrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;

QString messageText(const LogRecord &r)
{
    // A count of 3 appends " (×3)"; a count of 1 leaves the message bare.
    return r.repeatCount > 1 ? r.message + QStringLiteral(" (×%1)").arg(r.repeatCount) : r.message;
}
QString contextText(const LogRecord &r)
{
    return r.hasContextEntries() ? json::dumpString(*r.context) : QString();
}
QString errorText(const LogRecord &r)
{
    return r.error ? QStringLiteral("↳ ") + r.error->text : QString();
}
int lineHeight(const QFont &font)
{
    // Rounded up to whole pixels: a font height of 14 gives 18.9, so 19.
    return qCeil(QFontMetricsF(font).height() * 1.35);
}
} // namespace

LogRowDelegate::LogRowDelegate(QListView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
    m_font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    m_font.setStyleHint(QFont::Monospace);
    m_font.setPixelSize(12);
    m_small = m_font;
    m_small.setPixelSize(11);
}

LogRowDelegate::Layout LogRowDelegate::layoutFor(const QModelIndex &index, int width) const
{
    const auto r = index.data(LogViewerModel::RecordRole).value<LogRecord>();
    Layout l;
    const int line = lineHeight(m_font);
    int x = kPadding;
    l.time = QRect(x, kPadding, kTimeWidth, line);
    x += kTimeWidth;
    l.level = QRect(x, kPadding, kLevelWidth, line);
    x += kLevelWidth;
    l.tag = QRect(x, kPadding, kTagWidth, line);
    x += kTagWidth + kGap;
    // At width 600 the text starts at 6 + 100 + 64 + 130 + 8 = 308 and gets 600 - 308 - 6 = 286
    // px. Narrow views still get 80, so wrapping has room to work.
    const int textWidth = qMax(80, width - x - kPadding);
    const QFontMetrics fm(m_font);
    const QFontMetrics small(m_small);
    int y = kPadding;
    // The large height leaves the measured text free to grow downwards.
    const QRect msg = fm.boundingRect(QRect(0, 0, textWidth, 100000), kWrap, messageText(r));
    l.message = QRect(x, y, textWidth, qMax(line, msg.height()));
    y += l.message.height();
    if (const QString ctx = contextText(r); !ctx.isEmpty()) {
        const QRect b = small.boundingRect(QRect(0, 0, textWidth, 100000), kWrap, ctx);
        l.context = QRect(x, y, textWidth, b.height());
        y += b.height();
    }
    if (const QString err = errorText(r); !err.isEmpty()) {
        const QRect b = small.boundingRect(QRect(0, 0, textWidth, 100000), kWrap, err);
        l.error = QRect(x, y, textWidth, b.height());
        y += b.height();
    }
    l.height = y + kPadding;
    return l;
}

QSize LogRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // Must equal the width paint() gets, as the wrapping and so the height depend on it.
    const int width = m_view->viewport()->width();
    return QSize(width, layoutFor(index, width).height);
}

void LogRowDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const auto r = index.data(LogViewerModel::RecordRole).value<LogRecord>();
    const Layout l = layoutFor(index, option.rect.width());
    const QPalette &pal = option.palette;
    p->save();
    // The rectangles of layoutFor() count from the row's own corner.
    p->translate(option.rect.topLeft());
    if (option.state & QStyle::State_MouseOver)
        p->fillRect(QRect(0, 0, option.rect.width(), option.rect.height()),
                    pal.color(QPalette::Highlight).lighter(190));

    p->setFont(m_font);
    p->setPen(QColor::fromRgba(0xFF9E9E9E));
    p->drawText(l.time, Qt::AlignLeft | Qt::AlignTop, r.shortTime());

    QFont bold = m_font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(LogViewerModel::levelColor(r.level));
    p->drawText(l.level, Qt::AlignLeft | Qt::AlignTop, LogLevels::label(r.level));

    p->setFont(m_font);
    p->setPen(pal.color(QPalette::Text));
    // Elided at 130 - 8 = 122 px, which keeps the tag clear of the message.
    p->drawText(l.tag, Qt::AlignLeft | Qt::AlignTop,
                QFontMetrics(m_font).elidedText(r.tag, Qt::ElideRight, l.tag.width() - kGap));
    p->drawText(l.message, int(Qt::AlignLeft | Qt::AlignTop) | kWrap, messageText(r));

    p->setFont(m_small);
    // Still a null rectangle when layoutFor() found no text for it.
    if (!l.context.isNull()) {
        p->setPen(QColor::fromRgba(0xFF9E9E9E));
        p->drawText(l.context, int(Qt::AlignLeft | Qt::AlignTop) | kWrap, contextText(r));
    }
    if (!l.error.isNull()) {
        p->setPen(QColor::fromRgba(0xFFC62828));
        p->drawText(l.error, int(Qt::AlignLeft | Qt::AlignTop) | kWrap, errorText(r));
    }
    p->setPen(pal.color(QPalette::Mid));
    p->drawLine(0, option.rect.height() - 1, option.rect.width(), option.rect.height() - 1);
    p->restore();
}
