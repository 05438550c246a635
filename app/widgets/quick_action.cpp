/*
 * Lays out and paints a round icon button with a wrapped caption. caption() is the one place that
 * picks the font size and the lines; the height, the size hints and the painting all go through
 * it, so the space asked for matches what is drawn at the same width.
 */
#include "quick_action.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kCircle = 50;
constexpr int kCaptionTop = 58;
constexpr int kSmallestPixels = 8;

// One word list per line of the text. An empty line gives an empty list, which caption() later
// turns into a blank line.
QList<QStringList> paragraphsOf(const QString &text)
{
    QList<QStringList> out;
    for (const QString &line : text.split(u'\n'))
        out.append(line.split(u' ', Qt::SkipEmptyParts));
    return out;
}
} // namespace

QuickAction::QuickAction(const IconGlyph &icon, const QString &label, std::function<void()> onTap,
                         QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setObjectName(QStringLiteral("quickAction"));
    setText(label);
    setAccessibleName(QString(label).replace(u'\n', u' '));
    setFont(AppTypography::font(11, 500));
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth(), since a narrower button may wrap to more lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

// Works in two passes: first the font shrinks pixel by pixel until each single word fits, then
// words are packed greedily into lines at that size.
QuickAction::Caption QuickAction::caption(int width) const
{
    const QList<QStringList> paragraphs = paragraphsOf(text());
    Caption c{font(), {}};
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the resolved size.
    int pixels = c.font.pixelSize() > 0 ? c.font.pixelSize() : QFontInfo(c.font).pixelSize();
    // The widest word decides the size.
    for (;; --pixels) {
        c.font.setPixelSize(pixels);
        const QFontMetrics fm(c.font);
        const bool fits = std::all_of(paragraphs.cbegin(), paragraphs.cend(), [&](const QStringList &words) {
            return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
                return fm.horizontalAdvance(word) <= width;
            });
        });
        // The floor ends the loop even when a word is still too wide; paintEvent() elides such a
        // line.
        if (fits || pixels <= kSmallestPixels)
            break;
    }
    const QFontMetrics fm(c.font);
    for (const QStringList &words : paragraphs) {
        QString line;
        for (const QString &word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // The first word of a line is taken whatever its width, so no empty line is made ahead
            // of an overlong word.
            if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
                line = longer;
            } else {
                c.lines.append(line);
                line = word;
            }
        }
        // Closes the last line of the paragraph; for a paragraph without words this adds the blank
        // line.
        c.lines.append(line);
    }
    return c;
}

QSize QuickAction::sizeHint() const
{
    // As wide as the longest line the caption's own breaks give.
    const QFontMetrics fm(font());
    int widest = 0;
    for (const QString &line : text().split(u'\n'))
        widest = qMax(widest, fm.horizontalAdvance(line));
    // At least 64 px, else the widest line with 8 px to spare: a 70 px line asks for 78.
    const int width = qMax(64, widest + 8);
    return {width, heightForWidth(width)};
}

QSize QuickAction::minimumSizeHint() const
{
    return {kCircle + 6, heightForWidth(kCircle + 6)};
}

int QuickAction::heightForWidth(int width) const
{
    const Caption c = caption(width);
    // With two lines at a spacing of 14 this gives 58 + 28 = 86.
    return kCaptionTop + int(c.lines.size()) * QFontMetrics(c.font).lineSpacing();
}

void QuickAction::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = AppTheme::primary();
    const QRectF circle((width() - kCircle) / 2.0, 0, kCircle, kCircle);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primary, isDown() ? 0.16 : underMouse() ? 0.12 : 0.08));
    p.drawEllipse(circle);
    Icons::paint(p, circle, m_icon, primary, 20);
    // Laid out anew for the real width, which may differ from the hinted one.
    const Caption c = caption();
    p.setFont(c.font);
    p.setPen(AppTheme::colors().textBody);
    const QFontMetrics fm(c.font);
    int y = kCaptionTop;
    for (const QString &line : c.lines) {
        // Still too wide at the smallest size: cut at the end, never inside.
        p.drawText(QRect(0, y, width(), fm.lineSpacing()),
                   Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(line, Qt::ElideRight, width()));
        y += fm.lineSpacing();
    }
}
