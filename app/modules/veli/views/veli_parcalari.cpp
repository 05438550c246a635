/*
 * Builds the small widgets of the parent's pages, each made under a given parent that then owns it
 * by Qt's rules, and opens the profile editor. Larger pieces are put together from text(), tile()
 * and card(), so a change to one of those reaches their callers too. Palette colours are mostly
 * written into style sheets at build time, so a piece keeps them until it is built anew; the
 * shortcut card's frame reads the palette on each paint instead.
 */
#include "veli_parcalari.h"

#include "core/navigation/app_navigator.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/empty_state.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/tap_target.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace VeliParcalari {
namespace {

// Replaces the alpha instead of scaling it: a colour already at 0.5 comes out at 0.14 when 0.14 is
// asked for. The argument is a copy, so the caller's colour stays as it was.
QColor tint(QColor c, double alpha)
{
    c.setAlphaF(alpha);
    return c;
}

// Icon and corner sizes follow from the side in whole numbers: 28 gives an 11 px icon and a 7 px
// radius, 44 gives 17 and 11. The pixmap is drawn for the parent's pixel ratio at build time.
QLabel *tile(const IconGlyph &icon, const QColor &color, int side, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFixedSize(side, side);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(Icons::pixmap(icon, side * 2 / 5, color, parent->devicePixelRatioF()));
    l->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                         .arg(AppTheme::css(tint(color, 0.14)))
                         .arg(side / 4));
    return l;
}

// A tappable frame that paints its own rounded border, because the border colour depends on hover.
// hizliKart() adds the contents.
class KisayolKart : public TapTarget
{
public:
    KisayolKart(const QColor &color, std::function<void()> onTap, QWidget *parent)
        : TapTarget(parent)
        , m_color(color)
        , m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(72);
    }

protected:
    void onTap() override
    {
        // An empty std::function throws when called, so a card without an action just ignores the
        // tap.
        if (m_onTap)
            m_onTap();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppColors &c = AppTheme::colors();
        p.setPen(QPen(isHovered() ? tint(m_color, 0.4) : c.divider, 1));
        p.setBrush(c.card);
        // A 1 px pen is centred on the path; the half-pixel inset keeps the whole stroke inside
        // the widget. On a 72 px high card the path runs from 0.5 to 71.5.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
    void enterEvent(QEnterEvent *e) override
    {
        TapTarget::enterEvent(e);
        // The hover colour is picked in paintEvent(), so entering and leaving each have to ask for
        // a repaint.
        update();
    }
    void leaveEvent(QEvent *e) override
    {
        TapTarget::leaveEvent(e);
        update();
    }

private:
    QColor m_color;
    std::function<void()> m_onTap;
};

} // namespace

QLabel *text(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(t, parent);
    label->setFont(AppTypography::font(size, weight));
    // Without this QLabel guesses the format, and a name or message containing tags could be shown
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    return label;
}

// The name doubles as the style sheet's id selector, which keeps the border and background off the
// child widgets. It must therefore be a plain identifier, and renaming the object later loses the
// style.
QFrame *card(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    const AppColors &c = AppTheme::colors();
    frame->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; "
                                        "border-radius: 16px; }")
                             .arg(name, AppTheme::css(c.card), AppTheme::css(c.divider)));
    return frame;
}

// The colours go in as #rrggbb through QColor::name(), so any alpha in them is lost and the
// gradient is opaque.
QFrame *
gradyanKutu(const QString &name, const QColor &from, const QColor &to, int radius, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setStyleSheet(
        QStringLiteral("#%1 { border-radius: %2px; background: qlineargradient(x1:0, "
                       "y1:0, x2:1, y2:1, stop:0 %3, stop:1 %4); }")
            .arg(name)
            .arg(radius)
            .arg(from.name(), to.name()));
    return box;
}

QWidget *bolumBaslik(const QString &title, const IconGlyph &icon, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("bolumBaslik"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 8, 0, 0);
    line->setSpacing(10);
    line->addWidget(tile(icon, kTuruncu, 28, row));
    line->addWidget(text(title, 16, 800, AppTheme::colors().textPrimary, row), 1);
    return row;
}

QWidget *bilgiSerit(const IconGlyph &icon, const QColor &color, const QString &t, QWidget *parent)
{
    auto *strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("bilgiSerit"));
    strip->setStyleSheet(
        QStringLiteral("#bilgiSerit { background: %1; border: 1px solid %2; "
                       "border-radius: 12px; }")
            .arg(AppTheme::css(tint(color, 0.10)), AppTheme::css(tint(color, 0.35))));
    auto *line = new QHBoxLayout(strip);
    line->setContentsMargins(14, 12, 14, 12);
    line->setSpacing(10);
    auto *i = new QLabel(strip);
    i->setPixmap(Icons::pixmap(icon, 16, color, strip->devicePixelRatioF()));
    // Top alignment keeps the icon beside the first line when the text wraps.
    line->addWidget(i, 0, Qt::AlignTop);
    QLabel *l = text(t, 13, 600, AppTheme::colors().textPrimary, strip);
    l->setWordWrap(true);
    line->addWidget(l, 1);
    return strip;
}

QWidget *hizliKart(const IconGlyph &icon,
                   const QString &title,
                   const QString &subtitle,
                   const QColor &color,
                   std::function<void()> onTap,
                   QWidget *parent)
{
    auto *kart = new KisayolKart(color, std::move(onTap), parent);
    kart->setObjectName(QStringLiteral("hizliKart"));
    // The whole card is one tap target and its title sits in a child label, so the card needs a
    // name of its own for screen readers.
    kart->setAccessibleName(title);
    auto *row = new QHBoxLayout(kart);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(tile(icon, color, 44, kart));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(text(title, 14, 700, AppTheme::colors().textPrimary, kart));
    texts->addWidget(text(subtitle, 12, 400, AppTheme::colors().textMuted, kart));
    row->addLayout(texts, 1);
    return kart;
}

QWidget *bosCocukDurumu(const QString &message, const IconGlyph &icon, QWidget *parent)
{
    QFrame *box = card(parent, QStringLiteral("bosCocukDurumu"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(20, 24, 20, 24);
    column->setSpacing(10);
    auto *i = new QLabel(box);
    i->setFixedSize(64, 64);
    i->setAlignment(Qt::AlignCenter);
    i->setPixmap(Icons::pixmap(icon, 26, QColor::fromRgba(0xFFFFA000), box->devicePixelRatioF()));
    // A radius of half the 64 px side makes the tile a circle.
    i->setStyleSheet(QStringLiteral("background: #FFF8E1; border-radius: 32px;"));
    column->addWidget(i, 0, Qt::AlignHCenter);
    QLabel *title = text(QStringLiteral("Çocuk bilgisi tanımlı değil"),
                         15,
                         700,
                         AppTheme::colors().textPrimary,
                         box);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel *line = text(message, 13, 400, AppTheme::colors().textMuted, box);
    line->setObjectName(QStringLiteral("bosCocukMesaji"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    column->addWidget(line);
    return box;
}

QWidget *hataSatiri(const QString &message, std::function<void()> retry, QWidget *parent)
{
    auto *strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("hataSatiri"));
    strip->setStyleSheet(QStringLiteral("#hataSatiri { background: #FFEBEE; border: 1px solid "
                                        "#FFCDD2; border-radius: 12px; }"));
    auto *line = new QHBoxLayout(strip);
    line->setContentsMargins(14, 8, 8, 8);
    line->setSpacing(10);
    auto *i = new QLabel(strip);
    i->setPixmap(Icons::pixmap(
        Fa::triangleExclamation, 14, QColor::fromRgba(0xFFC62828), strip->devicePixelRatioF()));
    line->addWidget(i);
    QLabel *l = text(message, 13, 600, QColor::fromRgba(0xFFC62828), strip);
    l->setWordWrap(true);
    line->addWidget(l, 1);
    // The callback is moved into the button here, so retry must not be used after this line.
    line->addWidget(EmptyState::retryButton(std::move(retry), strip));
    return strip;
}

// The height is a minimum: a taller layout may stretch the box, and the spinner stays in its
// middle.
QWidget *yukleniyor(QWidget *parent, int height)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("yukleniyor"));
    box->setMinimumHeight(height);
    auto *column = new QVBoxLayout(box);
    column->addWidget(new ProgressSpinner(28, kTuruncu, box), 0, Qt::AlignCenter);
    return box;
}

// Does nothing when no navigator is active.
void profilDuzenleyiciAc()
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(VeliAuthController::kProfilDuzenleRoute);
}

} // namespace VeliParcalari
