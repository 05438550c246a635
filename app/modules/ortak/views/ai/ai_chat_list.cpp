/*
 * Shows an AI conversation as a list of painted bubbles. The model turns each full message list it
 * is given into row insertions, removals or a reset, and the view listens to those signals to
 * start and stop the typing dots. The delegate measures a row in sizeHint and draws it in paint;
 * both rest on textSize and maxBubbleWidth and must reach the same numbers, or text spills out of
 * its row. The typing row has no message behind it, so a null from messageAt is what marks it. The
 * delegate casts the index's model to AiChatModel without a check and works with no other model.
 */
#include "ai_chat_list.h"

#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTextLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {
constexpr int kAvatar = 32;
constexpr int kGap = 8;
constexpr int kPadX = 14;
constexpr int kPadY = 10;
// sizeHint adds this whole, while paint takes half of it off above and half below: 6 and 6.
constexpr int kRowGap = 12;
constexpr int kSide = 16;

const QColor kGreen = QColor::fromRgba(0xFF99C45B);
const QColor kErrorFill = QColor::fromRgba(0xFFF6E1DC);
const QColor kErrorText = QColor::fromRgba(0xFFC56C5B);

QFont bodyFont()
{
    return AppTypography::font(14);
}

QFont timeFont()
{
    return AppTypography::font(10);
}

// The text laid out at a width; its height at line height 1.5.
QSizeF textSize(const QString &text, int width)
{
    const QFontMetricsF metrics(bodyFont());
    const double line = metrics.height() * 1.5;
    double height = 0;
    double widest = 0;
    // QTextLayout handles a single paragraph and does not break at a newline, so the text is split
    // first.
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, bodyFont());
        layout.beginLayout();
        int lines = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            widest = std::max(widest, l.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        // An empty paragraph still counts as one line: "a\n\nb" takes the height of three.
        height += std::max(lines, 1) * line;
    }
    // Rounded up so that the cast to int in sizeHint cuts nothing off the height.
    return {std::ceil(widest), std::ceil(height)};
}

// Must break lines just as textSize does: same font, same split at newlines, same line height. A
// change to one without the other makes the drawn text disagree with the measured bubble.
void drawText(QPainter *p, const QString &text, const QRectF &area, const QColor &colour)
{
    const QFontMetricsF metrics(bodyFont());
    const double line = metrics.height() * 1.5;
    double y = area.top();
    p->setPen(colour);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, bodyFont());
        layout.beginLayout();
        QList<QTextLine> lines;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(area.width());
            // Centres the glyphs in the taller line. With a font height of 20 the line is 30, so
            // the first line sits at 5 and the second at 35; lines.size() still counts only the
            // lines placed before this one.
            l.setPosition(QPointF(0, lines.size() * line + (line - metrics.height()) / 2));
            lines.append(l);
        }
        layout.endLayout();
        layout.draw(p, QPointF(area.left(), y));
        y += std::max<qsizetype>(lines.size(), 1) * line;
    }
}

// Leaves the painter's pen and brush changed, so callers set their own before drawing on. The
// glyph takes half the diameter, 16 of 32.
void drawAvatar(
    QPainter *p, const QRectF &r, const IconGlyph &glyph, const QColor &from, const QColor &to)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawEllipse(r);
    Icons::paint(*p, r, glyph, Qt::white, r.height() * 0.5);
}

// The widest a bubble may be, padding included, after leaving room for the avatar. A width of 600
// gives 468 - 40 = 428; a width of 100 would give 38 and is raised to 120. sizeHint and paint both
// wrap by this, so they agree only when given the same width.
int maxBubbleWidth(const QStyleOptionViewItem &option)
{
    const int full = option.rect.width() > 0 ? option.rect.width()
                                             : (option.widget ? option.widget->width() : 600);
    return std::max(120, int(full * 0.78) - kAvatar - kGap);
}
} // namespace

AiChatModel::AiChatModel(QObject *parent)
    : QAbstractListModel(parent)
{}

// Takes the full list, not a difference. Only the last message shown is compared, by time and
// content; the ones before it are taken as unchanged, so the list should grow at its end or differ
// at that place.
void AiChatModel::setMessages(const QList<AiChatMessage> &messages, bool typing)
{
    // The usual change: messages added after the ones shown.
    const bool appended
        = !m_messages.isEmpty() && messages.size() >= m_messages.size()
          && messages.at(m_messages.size() - 1).time == m_messages.last().time
          && messages.at(m_messages.size() - 1).content == m_messages.last().content;
    // The first messages and a switch to another conversation come through here; a reset drops the
    // view's current row.
    if (!appended) {
        beginResetModel();
        m_messages = messages;
        m_typing = typing;
        endResetModel();
        return;
    }
    // The typing row goes first so that new messages land at the true end. From 3 messages and
    // typing to 5 and typing: row 3 is removed, rows 3 to 4 are inserted, then row 5 for typing.
    // Each change to the data must lie between its begin and end call, since the view asks
    // rowCount as soon as the end call signals.
    if (m_typing) {
        beginRemoveRows({}, int(m_messages.size()), int(m_messages.size()));
        m_typing = false;
        endRemoveRows();
    }
    if (messages.size() > m_messages.size()) {
        beginInsertRows({}, int(m_messages.size()), int(messages.size()) - 1);
        m_messages = messages;
        endInsertRows();
    }
    if (typing) {
        beginInsertRows({}, int(m_messages.size()), int(m_messages.size()));
        m_typing = true;
        endInsertRows();
    }
}

int AiChatModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent has no children, as the list is flat.
    return parent.isValid() ? 0 : int(m_messages.size()) + (m_typing ? 1 : 0);
}

// Null for the typing row and for any row out of range, including the -1 of an invalid index; the
// copy and menu code relies on that. The pointer leads into m_messages, so it must not be kept
// across setMessages.
const AiChatMessage *AiChatModel::messageAt(int row) const
{
    return row >= 0 && row < m_messages.size() ? &m_messages.at(row) : nullptr;
}

QVariant AiChatModel::data(const QModelIndex &index, int role) const
{
    const AiChatMessage *m = messageAt(index.row());
    // Answered before the null test, because the typing row is the very one without a message. An
    // invalid index also yields true, which is why AiChatList checks for last >= 0 first.
    if (role == typingRole)
        return m == nullptr;
    if (!m)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m->content;
    return {};
}

AiBubbleDelegate::AiBubbleDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QSize AiBubbleDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = static_cast<const AiChatModel *>(index.model());
    const AiChatMessage *m = model->messageAt(index.row());
    const int width = option.rect.width() > 0 ? option.rect.width() : 600;
    // The typing row has a fixed height of 56, room for the 38 high bubble and the 32 high avatar.
    if (!m)
        return {width, 44 + kRowGap};
    const QSizeF text = textSize(m->content, maxBubbleWidth(option) - 2 * kPadX);
    const int time = QFontMetrics(timeFont()).height();
    // The 4 is the gap between text and time. With a text height of 30 and a time height of 12 the
    // row is 30 + 12 + 20 + 4 + 12 = 78; paint takes off the row gap and gets a bubble of 66, the
    // same sum as its bubbleHeight.
    return {width, int(text.height()) + time + 2 * kPadY + 4 + kRowGap};
}

void AiBubbleDelegate::paint(QPainter *p,
                             const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const auto *model = static_cast<const AiChatModel *>(index.model());
    const AiChatMessage *m = model->messageAt(index.row());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect.adjusted(kSide, kRowGap / 2, -kSide, -kRowGap / 2);
    const QColor sparkleFrom = QColor::fromRgba(0xFF00695C);
    const QColor sparkleTo = QColor::fromRgba(0xFF99C45B);
    if (!m) {
        drawAvatar(p,
                   QRectF(row.left(), row.top(), kAvatar, kAvatar),
                   MaterialIcon::autoAwesome,
                   sparkleFrom,
                   sparkleTo);
        const QRectF bubble(row.left() + kAvatar + kGap, row.top(), 72, 38);
        p->setPen(QPen(QColor::fromRgba(0xFFE6EAE3), 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(bubble, 14, 14);
        for (int i = 0; i < 3; ++i) {
            // Each dot runs a fifth of a cycle ahead of the one to its left, and fmod wraps it
            // back into 0..1. The radius goes from 2 at either end of the cycle to 4.8 in the
            // middle: at phase 0 the dots measure 2, 3.12 and 4.24.
            const double t = std::fmod(m_phase + 0.2 * i, 1.0);
            const double scale = 0.5 + 0.7 * (1 - 2 * std::abs(t - 0.5));
            const double r = 4 * scale;
            const QPointF c(bubble.left() + 20 + i * 16, bubble.center().y());
            p->setPen(Qt::NoPen);
            p->setBrush(kGreen);
            p->drawEllipse(c, r, r);
        }
        // This early return needs its own restore to match the save above.
        p->restore();
        return;
    }
    // Any role other than "user" is drawn on the left as the assistant's.
    const bool mine = m->role == QStringLiteral("user");
    const int maxWidth = maxBubbleWidth(option);
    const QSizeF text = textSize(m->content, maxWidth - 2 * kPadX);
    const QString time = m->time.toString(QStringLiteral("HH:mm"));
    const QFontMetrics tm(timeFont());
    // A very short text still gets a bubble wide enough for the time below it.
    const double bubbleWidth
        = std::max(text.width(), double(tm.horizontalAdvance(time))) + 2 * kPadX;
    const double bubbleHeight = text.height() + tm.height() + 2 * kPadY + 4;
    QRectF avatar;
    QRectF bubble;
    if (mine) {
        avatar = QRectF(row.right() - kAvatar, row.top(), kAvatar, kAvatar);
        // The user's bubble is placed from the avatar leftward, so its right edge stays put
        // whatever its width.
        bubble = QRectF(avatar.left() - kGap - bubbleWidth, row.top(), bubbleWidth, bubbleHeight);
        drawAvatar(p,
                   avatar,
                   MaterialIcon::person,
                   QColor::fromRgba(0xFF9AA39E),
                   QColor::fromRgba(0xFF6B7770));
    } else {
        avatar = QRectF(row.left(), row.top(), kAvatar, kAvatar);
        bubble = QRectF(avatar.right() + kGap, row.top(), bubbleWidth, bubbleHeight);
        if (m->isError)
            drawAvatar(
                p, avatar, MaterialIcon::errorOutline, QColor::fromRgba(0xFFE57373), kErrorText);
        else
            drawAvatar(p, avatar, MaterialIcon::autoAwesome, sparkleFrom, sparkleTo);
    }
    QPainterPath path;
    path.addRoundedRect(bubble, 16, 16);
    // The corner toward the avatar is almost square.
    const QRectF corner = mine ? QRectF(bubble.right() - 16, bubble.bottom() - 16, 16, 16)
                               : QRectF(bubble.left(), bubble.bottom() - 16, 16, 16);
    QPainterPath square;
    square.addRoundedRect(corner, 3, 3);
    // United into one path so that the border pen draws a single outline, with no seam around the
    // corner piece.
    path = path.united(square);
    QColor fill = Qt::white;
    QColor ink = QColor::fromRgba(0xFF1F2A24);
    QColor timeColour = QColor::fromRgba(0xFF9AA39E);
    // The user's own side is tested first, so isError has no effect on the colours of a user
    // message.
    if (mine) {
        fill = kGreen;
        ink = Qt::white;
        timeColour = QColor(255, 255, 255, 191);
    } else if (m->isError) {
        fill = kErrorFill;
        ink = kErrorText;
    }
    // A faint copy of the shape, 1.5 lower, serves as a shadow. It has to be drawn before the
    // bubble that covers most of it, and the border pen is set only afterwards so that the shadow
    // gets no outline.
    if (!mine && !m->isError) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 12));
        p->drawPath(path.translated(0, 1.5));
        p->setPen(QPen(QColor::fromRgba(0xFFE6EAE3), 1));
    } else {
        p->setPen(Qt::NoPen);
    }
    p->setBrush(fill);
    p->drawPath(path);
    // The area is one unit wider than the measured text, so that a rounding difference does not
    // push a word onto a line that was never measured.
    drawText(p,
             m->content,
             QRectF(bubble.left() + kPadX, bubble.top() + kPadY, text.width() + 1, text.height()),
             ink);
    p->setFont(timeFont());
    p->setPen(timeColour);
    p->drawText(QRectF(bubble.left() + kPadX,
                       bubble.bottom() - kPadY - tm.height(),
                       bubble.width() - 2 * kPadX,
                       tm.height()),
                mine ? Qt::AlignRight : Qt::AlignLeft,
                time);
    p->restore();
}

AiChatList::AiChatList(QWidget *parent)
    : QListView(parent)
    , m_model(new AiChatModel(this))
    , m_delegate(new AiBubbleDelegate(this))
    , m_dots(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("aiChatList"));
    setModel(m_model);
    // The view does not take ownership of a delegate; the parent given in the initialiser list
    // frees it.
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    // The selection itself is invisible, since the style sheet clears it and the delegate draws
    // none; the current row matters only as the source for copyCurrent.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    // Row heights depend on the text; with uniform sizes the view could apply one row's height to
    // all.
    setUniformItemSizes(false);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"
                                 " QListView::item:selected { background: transparent; }"));
    m_dots->setStartValue(0.0);
    m_dots->setEndValue(1.0);
    m_dots->setDuration(1100);
    m_dots->setLoopCount(-1);
    // The delegate cannot repaint by itself, so the view stores the phase in it and then updates
    // just the typing row's rectangle.
    connect(m_dots, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_delegate->setPhase(v.toDouble());
        const int last = m_model->rowCount() - 1;
        if (last >= 0 && m_model->data(m_model->index(last), AiChatModel::typingRole).toBool())
            viewport()->update(visualRect(m_model->index(last)));
    });
    // Within one setMessages the messages arrive first and stop the dots, as the last row is then
    // a message; the typing row follows as a separate insertion and starts them. An animation
    // already running is left alone, so its phase does not jump.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        const int last = m_model->rowCount() - 1;
        const bool typing
            = last >= 0 && m_model->data(m_model->index(last), AiChatModel::typingRole).toBool();
        if (typing && m_dots->state() != QAbstractAnimation::Running)
            m_dots->start();
        else if (!typing)
            m_dots->stop();
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, m_dots, &QVariantAnimation::stop);
    connect(m_model, &QAbstractItemModel::modelReset, m_dots, &QVariantAnimation::stop);
}

// The target is the scroll bar's maximum at the moment of the call, so new rows must be laid out
// beforehand to be counted. The animation frees itself when it ends, and goes with the bar if that
// is destroyed earlier.
void AiChatList::scrollToEndAnimated()
{
    QScrollBar *bar = verticalScrollBar();
    auto *scroll = new QPropertyAnimation(bar, "value", bar);
    scroll->setDuration(250);
    scroll->setEasingCurve(QEasingCurve::OutCubic);
    scroll->setStartValue(bar->value());
    scroll->setEndValue(bar->maximum());
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
}

void AiChatList::scrollToEndOnceSized()
{
    // A widget that was never sized, or was resized while hidden and still awaits its event, has
    // no final width; the scroll then waits for resizeEvent. A call made once the size is settled
    // clears an older request.
    m_endPending = !testAttribute(Qt::WA_Resized) || testAttribute(Qt::WA_PendingResizeEvent);
    if (!m_endPending)
        scrollToBottom();
}

void AiChatList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Heights follow the width.
    scheduleDelayedItemsLayout();
    if (m_endPending) {
        // Cleared before scrolling, so the request is served once and later resizes do not pull
        // the reader back to the end.
        m_endPending = false;
        scrollToBottom();
    }
}

void AiChatList::copyCurrent()
{
    // With no current row, or with the typing row current, the clipboard is left as it was.
    if (const AiChatMessage *m = m_model->messageAt(currentIndex().row()))
        QGuiApplication::clipboard()->setText(m->content);
}

void AiChatList::keyPressEvent(QKeyEvent *event)
{
    // Handled before the base class sees it, and consumed even when there is nothing to copy.
    if (event->matches(QKeySequence::Copy)) {
        copyCurrent();
        return;
    }
    QListView::keyPressEvent(event);
}

void AiChatList::contextMenuEvent(QContextMenuEvent *event)
{
    // Empty space below the rows gives an invalid index, and the typing row has no message;
    // neither opens a menu.
    const QModelIndex index = indexAt(event->pos());
    if (!m_model->messageAt(index.row()))
        return;
    // copyCurrent reads the current row, so the clicked one must become current before the menu
    // can trigger it.
    setCurrentIndex(index);
    QMenu menu(this);
    menu.addAction(QStringLiteral("Kopyala"), this, &AiChatList::copyCurrent);
    // exec blocks until the menu closes, which is why the menu can live on the stack.
    menu.exec(event->globalPos());
}
