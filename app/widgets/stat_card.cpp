/*
 * Builds a card in one of two layouts and keeps its labels, icon and colours changeable
 * afterwards. In the row layout both texts are FittingLabels, which fit themselves again on every
 * resize; in the stacked layout they are plain labels. The setters therefore branch on the layout
 * fixed at construction. Text colours pass through applyColors(), which runs at construction, on a
 * theme change and when the card's colour or its use for the value changes. The badge is made on
 * first use and then only hidden or shown.
 */
#include "stat_card.h"

#include "icons/icon_label.h"
#include "themed_label.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A one-line label that keeps its whole text and, when narrower than it,
// shows it cut with an ellipsis or in a smaller font.
class FittingLabel : public QLabel
{
public:
    enum class Fit { elide, shrink };
    FittingLabel(const QString &text, const QFont &font, Fit fit, QWidget *parent)
        : QLabel(parent)
        , m_full(text)
        , m_font(font)
        , m_fit(fit)
    {
        setFont(font);
        // Ignored lets the layout make the label narrower than its text; with the usual policy the
        // text's width would be the minimum and nothing would ever need fitting.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The height of the full font is kept, so a value shown in a smaller font does not make
        // the card lower.
        setMinimumHeight(QFontMetrics(font).height());
        refit();
    }
    void setFullText(const QString &text)
    {
        m_full = text;
        refit();
    }
    QString fullText() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        refit();
    }

private:
    // Starts from m_full and m_font each time, not from what is shown, so a cut or shrunk text
    // grows back when the label gets wider.
    void refit()
    {
        // Not laid out yet, its width is none of the card's: the whole text
        // in the full font until the first resize fits it.
        if (!testAttribute(Qt::WA_Resized)) {
            setText(m_full);
            return;
        }
        const int room = width();
        if (m_fit == Fit::elide) {
            setText(QFontMetrics(m_font).elidedText(m_full, Qt::ElideRight, room));
            return;
        }
        QFont f = m_font;
        // A font is sized either in pixels or in points, and pixelSize() is -1 for the latter; the
        // loop steps whichever unit the font uses.
        const bool pixels = f.pixelSize() > 0;
        // Measures again after each step down and stops at the first size that fits. From 20, a
        // text that first fits at 17 is measured four times. The size never goes below 9 here, so
        // a very long value may still be wider than the label.
        for (int size = pixels ? f.pixelSize() : int(f.pointSizeF());
             size > 9 && QFontMetrics(f).horizontalAdvance(m_full) > room;) {
            --size;
            pixels ? f.setPixelSize(size) : f.setPointSizeF(size);
        }
        setFont(f);
        setText(m_full);
    }

    QString m_full;
    QFont m_font;
    Fit m_fit;
};
} // namespace

StatCard::StatCard(const QString &value,
                   const QString &label,
                   const IconGlyph &icon,
                   const QColor &color,
                   QWidget *parent,
                   Layout layout)
    : DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 14, {}, 0, {{c.cardShadow, {0, 0}, 8}}};
        },
        parent)
    , m_layout(layout)
    , m_color(color)
{
    setObjectName(QStringLiteral("statCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    if (m_layout == Layout::row) {
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);
        auto *top = new QHBoxLayout;
        top->setSpacing(8);
        // Captures the card and not the colour, so each call reads the m_color that setColor()
        // stored last.
        m_plate = new DecoratedBox([this] { return BoxDecoration{withOpacity(m_color, 0.12), 8}; }, this);
        m_plate->setFixedSize(32, 32);
        auto *plateLayout = new QHBoxLayout(m_plate);
        plateLayout->setContentsMargins(0, 0, 0, 0);
        m_icon = new IconLabel(icon, 16, color, m_plate);
        plateLayout->addWidget(m_icon, 0, Qt::AlignCenter);
        top->addWidget(m_plate);
        m_label = new FittingLabel(label, AppTypography::font(12, 500), FittingLabel::Fit::elide, this);
        m_label->setObjectName(QStringLiteral("statLabel"));
        top->addWidget(m_label, 1);
        column->addLayout(top);
        m_value = new FittingLabel(value, AppTypography::font(20, 800), FittingLabel::Fit::shrink, this);
        m_value->setObjectName(QStringLiteral("statValue"));
        column->addWidget(m_value);
    } else {
        column->setContentsMargins(4, 14, 4, 14);
        m_icon = new IconLabel(icon, 16, color, this);
        column->addWidget(m_icon, 0, Qt::AlignHCenter);
        column->addSpacing(6);
        m_value = new QLabel(value, this);
        m_value->setObjectName(QStringLiteral("statValue"));
        m_value->setFont(AppTypography::font(18, 800));
        m_value->setAlignment(Qt::AlignHCenter);
        column->addWidget(m_value);
        m_label = new QLabel(label, this);
        m_label->setObjectName(QStringLiteral("statLabel"));
        m_label->setFont(AppTypography::font(10));
        m_label->setAlignment(Qt::AlignHCenter);
        column->addWidget(m_label);
    }
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &StatCard::applyColors);
}

// Only the value and the label are coloured here; the badge keeps the colours given to setBadge()
// until its next call.
void StatCard::applyColors()
{
    // Palettes, not style sheets: a label with a sheet of its own is styled
    // again on every page that shows the card.
    const AppColors &c = AppTheme::colors();
    ThemedLabel::setTextColor(m_value, m_valueInCardColor ? m_color : c.textPrimary);
    ThemedLabel::setTextColor(m_label, c.textMuted);
}

void StatCard::setValue(const QString &value)
{
    // The cast holds because the row layout always builds m_value as a FittingLabel. A plain
    // setText() would leave its kept text unchanged, and the next resize would bring the old value
    // back.
    if (m_layout == Layout::row)
        static_cast<FittingLabel *>(m_value)->setFullText(value);
    else
        m_value->setText(value);
}

void StatCard::setValueInCardColor(bool on)
{
    if (m_valueInCardColor == on)
        return;
    m_valueInCardColor = on;
    applyColors();
}

void StatCard::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_icon->setColor(color);
    // Only the row layout has a plate; its tint follows m_color, so it needs a repaint.
    if (m_plate)
        m_plate->update();
    applyColors();
}

void StatCard::setBadge(const QString &text, const QColor &fill, const QColor &textColor)
{
    if (!m_badge) {
        // Clearing a badge that was never set creates nothing and leaves the layout as it is.
        if (text.isEmpty())
            return;
        m_badge = new QLabel(this);
        m_badge->setObjectName(QStringLiteral("statBadge"));
        m_badge->setFont(AppTypography::font(10, 700));
        if (m_layout == Layout::row) {
            // Item 0 of the column is the top row, which the constructor adds first. The label
            // there has the stretch, so the badge ends up at the right edge.
            static_cast<QHBoxLayout *>(layout()->itemAt(0)->layout())->addWidget(m_badge, 0, Qt::AlignVCenter);
        } else {
            // The gap comes with the first badge, so a stacked card that never had one has no
            // extra space at its foot.
            static_cast<QVBoxLayout *>(layout())->addSpacing(4);
            static_cast<QVBoxLayout *>(layout())->addWidget(m_badge, 0, Qt::AlignHCenter);
        }
    }
    m_badge->setText(text);
    m_badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 1px 8px;")
                               .arg(AppTheme::css(fill), AppTheme::css(textColor)));
    m_badge->setVisible(!text.isEmpty());
}

QString StatCard::badge() const
{
    // isHidden() tells of the badge's own state, not of its parents', so a set badge is reported
    // even before the card is on screen.
    return m_badge && !m_badge->isHidden() ? m_badge->text() : QString();
}

QString StatCard::value() const
{
    return m_layout == Layout::row ? static_cast<FittingLabel *>(m_value)->fullText() : m_value->text();
}
