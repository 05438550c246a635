/*
 * Draws one expandable card whose look hangs on a single number, m_open, running from 0 (closed)
 * to 1 (open). setExpanded() moves that number, either through m_anim or in one jump, and apply()
 * turns it into the card's fixed height, the opacity of the details panel and a repaint of frame
 * and arrow. A tap is merely reported through tapped(); the card does not open itself, so its
 * owner has to answer by calling setExpanded(). The details panel is built once in the constructor
 * and afterwards shown, hidden and clipped, not rebuilt.
 */
#include "kesfet_populer_kart.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/elided_label.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace KesfetIcerik;

namespace {
// The 48 px avatar: a ring of the card's gradient around a person-in-a-tie.
class KartAvatari : public QWidget
{
public:
    KartAvatari(const Gradyan &gradient, QWidget *parent)
        : QWidget(parent)
        , m_gradient(gradient)
    {
        setFixedSize(48, 48);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ring(0, 0, 48, 48);
        ring.setColorAt(0, m_gradient.from);
        ring.setColorAt(1, m_gradient.to);
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        // The ring is two filled discs: the gradient covers the full 48 px, then a 43 px disc in
        // the card colour hides the middle and leaves a band of (48 - 43) / 2 = 2.5 px.
        p.drawEllipse(QRectF(0, 0, 48, 48));
        p.setBrush(AppTheme::cardColor());
        p.drawEllipse(QRectF(2.5, 2.5, 43, 43));
        Icons::paint(p, QRectF(0, 0, 48, 48), Fa::userTie, m_gradient.from, 20);
    }

private:
    Gradyan m_gradient;
};

// The small square with the chevron that turns with the card's openness.
class KartOku : public QWidget
{
public:
    // The arrow keeps a plain pointer to the card and asks for openness() whenever it paints. It
    // sits in the card's own widget tree, so the card outlives it. The pointer is just stored
    // here, because the card is still under construction at that moment.
    KartOku(const PopulerKart *card, const Gradyan &gradient, QWidget *parent)
        : QWidget(parent)
        , m_card(card)
        , m_gradient(gradient)
    {
        setObjectName(QStringLiteral("kartOku"));
        setFixedSize(28, 28);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double open = m_card->openness();
        // The colour switches in one step at the halfway mark, while the rotation below follows
        // the openness continuously.
        QColor tint = open > 0.5 ? m_gradient.from : AppTheme::textGray();
        tint.setAlphaF(0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
        // Rotation works about the origin, so the centre of the 28 px square, (14, 14), is moved
        // there and back again. At openness 0.25 the chevron is turned by 45 degrees, at 1 it is
        // upside down.
        p.translate(14, 14);
        p.rotate(180 * open);
        p.translate(-14, -14);
        Icons::paint(p,
                     QRectF(rect()),
                     Fa::chevronDown,
                     open > 0.5 ? m_gradient.from : AppTheme::textGray(),
                     11);
    }

private:
    const PopulerKart *m_card;
    Gradyan m_gradient;
};

// Fixed notation keeps whole ratings in the same shape as the others: 5 becomes "5.0". The decimal
// sign is a point whatever the system locale is.
QString birOndalik(double value)
{
    return QString::number(value, 'f', 1);
}

// Value and label are also stored as dynamic properties, so a figure can be read without searching
// its child labels. The box lets mouse events through, so a tap on a number still counts as a tap
// on the card.
QWidget *figure(const IconGlyph &icon,
                const Gradyan &gradient,
                const QString &value,
                const QString &label,
                QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("kartRakami"));
    box->setProperty("etiket", label);
    box->setProperty("deger", value);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *tile = DanismanPage::badge(icon, gradient.from, gradient.to, 26, box);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    auto *v = DanismanPage::text(value, 14, 800, AppTheme::textDark(), box);
    v->setAlignment(Qt::AlignCenter);
    column->addWidget(v);
    auto *l = DanismanPage::text(label, 10, 500, AppTheme::textGray(), box);
    l->setAlignment(Qt::AlignCenter);
    column->addWidget(l);
    return box;
}
} // namespace

// The order of the steps matters: apply(0) at the end uses m_row, m_details and m_detailsOpacity,
// so these must exist before it runs.
PopulerKart::PopulerKart(const PopulerDanisman &danisman, QWidget *parent)
    : QWidget(parent)
    , m_danisman(danisman)
    , m_anim(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("populerKart"));
    setAccessibleName(danisman.name);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_row = new QWidget(this);
    // Mouse handling skips the row together with its children, so a press on the name, the rating
    // or the arrow lands on the card and ends in mouseReleaseEvent().
    m_row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(18, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(new KartAvatari(danisman.gradient, m_row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new ElidedLabel(danisman.name, m_row);
    name->setObjectName(QStringLiteral("kartAdi"));
    name->setFont(AppTypography::font(15, 800));
    name->setColor(AppTheme::textDark());
    texts->addWidget(name);
    auto *spec = new ElidedLabel(danisman.spec, m_row);
    spec->setObjectName(QStringLiteral("kartUzmanlik"));
    spec->setFont(AppTypography::font(12, 600));
    spec->setColor(danisman.gradient.from);
    texts->addWidget(spec);
    row->addLayout(texts, 1);
    auto *rating = DanismanPage::chip(Fa::star,
                                      birOndalik(danisman.rating),
                                      11,
                                      800,
                                      AppTheme::textDark(),
                                      QColor(255, 160, 0, 34),
                                      m_row,
                                      QColor(0xFFFFA000));
    rating->setObjectName(QStringLiteral("kartPuan"));
    row->addWidget(rating, 0, Qt::AlignVCenter);
    row->addWidget(new KartOku(this, danisman.gradient, m_row), 0, Qt::AlignVCenter);

    m_details = buildDetails();
    m_detailsOpacity = new QGraphicsOpacityEffect(m_details);
    m_details->setGraphicsEffect(m_detailsOpacity);
    m_details->hide();

    m_anim->setDuration(300);
    // The animation delivers linear progress; any easing is added in apply().
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        apply(v.toDouble());
    });
    apply(0);
}

// The returned panel is a child of the card but belongs to no layout of it; resizeEvent() places
// it by hand below the row.
QWidget *PopulerKart::buildDetails()
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("kartDetay"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(18, 0, 14, 14);
    column->setSpacing(10);
    auto *divider = new QFrame(box);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1; border: none;")
                               .arg(AppTheme::css(AppTheme::dividerColor())));
    column->addWidget(divider);

    auto *figures = new QFrame(box);
    figures->setObjectName(QStringLiteral("kartRakamlari"));
    // The rule is bound to the object name because a bare style would pass the background and the
    // rounded corners on to the child widgets as well.
    figures->setStyleSheet(QStringLiteral("#kartRakamlari { background: %1; border-radius: 12px; }")
                               .arg(AppTheme::css(AppTheme::colors().background)));
    auto *figureRow = new QHBoxLayout(figures);
    figureRow->setContentsMargins(8, 10, 8, 10);
    const auto separator = [&] {
        auto *line = new QFrame(figures);
        line->setFixedWidth(1);
        line->setStyleSheet(QStringLiteral("background: %1; border: none;")
                                .arg(AppTheme::css(AppTheme::dividerColor())));
        figureRow->addWidget(line);
    };
    figureRow->addWidget(figure(Fa::star,
                                {QColor(0xFFFFA000), QColor(0xFFFFD54F)},
                                birOndalik(m_danisman.rating),
                                QStringLiteral("Puan"),
                                figures),
                         1);
    separator();
    figureRow->addWidget(figure(Fa::briefcase,
                                m_danisman.gradient,
                                QString::number(m_danisman.exp),
                                QStringLiteral("Yıl"),
                                figures),
                         1);
    separator();
    figureRow->addWidget(figure(Fa::checkDouble,
                                {QColor(0xFF2E7D32), QColor(0xFF66BB6A)},
                                QString::number(m_danisman.seans),
                                QStringLiteral("Seans"),
                                figures),
                         1);
    column->addWidget(figures);

    auto *tags = new QWidget(box);
    // The tags wrap, so the height of the panel depends on its width. This is why detailsHeight()
    // asks for a height for a given width.
    auto *flow = new FlowLayout(tags, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString &tag : m_danisman.tags) {
        const Gradyan gradient = etiketGradyani(tag);
        QColor tint = gradient.from;
        tint.setAlphaF(0.12);
        auto *chip = DanismanPage::chip(etiketIkonu(tag), tag, 10, 600, gradient.from, tint, tags);
        chip->setObjectName(QStringLiteral("etiketCipi"));
        chip->setProperty("etiket", tag);
        flow->addWidget(chip);
    }
    column->addWidget(tags);

    auto *button = new QPushButton(
        Icons::icon(Fa::circleInfo, Qt::white), QStringLiteral("Profili İncele"), box);
    button->setObjectName(QStringLiteral("profiliInceleButton"));
    button->setFixedHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(13, 700));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; border-radius: 12px; "
                       "background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 %1, stop:1 %2); }"
                       "QPushButton:pressed { background: %1; }")
            .arg(m_danisman.gradient.from.name(), m_danisman.gradient.to.name()));
    column->addWidget(button);
    return box;
}

// Asks the layout directly for the height at the card's inner width, which also works while the
// panel is hidden. The lower bound of 1 covers a card narrower than its two margins.
int PopulerKart::detailsHeight() const
{
    const int w = std::max(1, width() - 2 * kKesfetGolge);
    return m_details->layout()->hasHeightForWidth() ? m_details->layout()->heightForWidth(w)
                                                    : m_details->sizeHint().height();
}

// Repeating the current state does nothing, so a running animation is not restarted by it.
void PopulerKart::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    m_anim->stop();
    const double target = expanded ? 1.0 : 0.0;
    if (const int ms = UiAnimations::duration(300)) {
        // Starting from m_open instead of 0 or 1 avoids a jump when a tap interrupts the movement:
        // a card caught at 0.4 while opening runs from 0.4 back to 0.
        m_anim->setStartValue(m_open);
        m_anim->setEndValue(target);
        m_anim->setDuration(ms);
        m_anim->start();
    } else {
        // A duration of 0 means no animation, so the end state is applied at once.
        apply(target);
    }
}

// The one place where m_open changes; height, opacity, visibility and repaints are derived from it
// together.
void PopulerKart::apply(double open)
{
    m_open = open;
    // Only the height is eased, the opacity stays linear. At open = 0.5 OutCubic gives 1 - 0.5³ =
    // 0.875, so a 200 px panel already shows 175 px at half opacity, and the card is 72 + 175 px
    // plus the two margins high.
    const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(open);
    m_details->setVisible(open > 0);
    m_detailsOpacity->setOpacity(open);
    const int h = collapsedHeight() + int(std::round(eased * detailsHeight())) + 2 * kKesfetGolge;
    setFixedHeight(h);
    // Called by hand because setFixedHeight() sends no resize event when the height stays the
    // same, and a hidden widget gets its event later. The null argument marks such a call.
    resizeEvent(nullptr);
    update();
    // The arrow gets no signal about the openness; it is found by its object name, so the name
    // here and in KartOku must stay the same.
    for (QWidget *w : m_row->findChildren<QWidget *>(QStringLiteral("kartOku")))
        w->update();
}

// Reports the height set by apply(), so a surrounding layout follows the card through the
// animation.
QSize PopulerKart::sizeHint() const
{
    return {360, height()};
}

QSize PopulerKart::minimumSizeHint() const
{
    return {240, height()};
}

void PopulerKart::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int w = width() - 2 * kKesfetGolge;
    m_row->setGeometry(kKesfetGolge, kKesfetGolge, w, collapsedHeight());
    // The panel gets its full height even while the card is still lower. The card's edge clips the
    // rest, so opening uncovers the content instead of squeezing it.
    m_details->setGeometry(kKesfetGolge, kKesfetGolge + collapsedHeight(), w, detailsHeight());
}

// Counts as a tap when the left button is released inside the card; dragging off before the
// release cancels it.
void PopulerKart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

void PopulerKart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r
        = QRectF(rect()).adjusted(kKesfetGolge, kKesfetGolge, -kKesfetGolge, -kKesfetGolge);
    const double open = m_open;
    QColor border = open > 0.5 ? m_danisman.gradient.from : AppTheme::dividerColor();
    // Both numbers grow with the openness, from 0.8 to 1.2 and from 4 to 10; at half open they are
    // 1.0 and 7.
    kesfetKartCercevesi(p, r, m_danisman.gradient, 0.8 + 0.4 * open, border, 4 + 6 * open);
}
