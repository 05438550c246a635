/*
 * Holds the texts and colours of the introduction slides and draws one slide. The constructor lays
 * out role chip, illustration, title, description and feature boxes over a gradient painted by the
 * slide itself. An animation writes m_pulseValue and asks the illustration to repaint, and the
 * illustration reads that value through a pointer. The pulse runs only while the slide is shown.
 */
#include "onboarding_slide.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/rounded_image.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
// Text wraps and is centred; the transparent background lets the slide's gradient show through.
QLabel *whiteLabel(const QString &text, const QFont &font, double opacity, QWidget *parent)
{
    auto *label = new WrapLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(
        QStringLiteral("color: rgba(255, 255, 255, %1); background: transparent;").arg(opacity));
    return label;
}

// The 220 px circle with the slide's glow; grows and shrinks with the pulse.
class Illustration : public QWidget
{
public:
    // `pulse` is kept as a pointer and read at each paint, so it must stay valid as long as this
    // widget can be painted. The slide passes the address of its own member and is also the
    // parent.
    Illustration(const QPixmap &image,
                 const IconGlyph &icon,
                 const QColor &glow,
                 const double *pulse,
                 QWidget *parent)
        : QWidget(parent)
        , m_image(image)
        , m_icon(icon)
        , m_glow(glow)
        , m_pulse(pulse)
    {
        // The fixed size keeps the pulse out of the layout: the circle's radius grows from 110 to
        // 114.4, still within the 150 px half-width, and only the painting changes.
        setFixedSize(300, 300);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF c = QRectF(rect()).center();
        const double r = 110 * (1 + 0.04 * *m_pulse);
        QRadialGradient glow(c, r + 45);
        // Keeps the glow at full strength up to 90 % of the circle's radius and then fades it out
        // 45 px beyond the rim. With r = 110 the stop is 110 / 155 * 0.9 = 0.64, which is 99 px
        // from the centre.
        glow.setColorAt(r / (r + 45) * 0.9, withOpacity(m_glow, 0.4));
        glow.setColorAt(1, withOpacity(m_glow, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r + 45, r + 45);
        const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
        if (!m_image.isNull()) {
            QPainterPath path;
            path.addEllipse(circle);
            // The clip is set after the glow is drawn, since it would otherwise cut the glow off
            // at the rim. It makes the picture round.
            p.setClipPath(path);
            RoundedImage::paintCover(p, circle, m_image);
        } else {
            // Without a picture a translucent disc with the slide's icon takes its place.
            p.setBrush(withOpacity(Qt::white, 0.2));
            p.drawEllipse(circle);
            Icons::paint(p, circle, m_icon, Qt::white, 64);
        }
    }

private:
    QPixmap m_image;
    IconGlyph m_icon;
    QColor m_glow;
    // Not owned; points at the slide's current pulse value, from 0 to 1.
    const double *m_pulse;
};
} // namespace

// The braces fill the fields by position, so a field added or moved in OnboardingPage must be
// followed in all entries. The line breaks in titles and descriptions are part of the text; the
// labels may wrap further.
QList<OnboardingPage> OnboardingPage::all()
{
    const auto c = [](QRgb v) {
        return QColor::fromRgba(v);
    };
    return {
        {QStringLiteral("assets/images/1.png"),
         Fa::userTie,
         QStringLiteral("Uzman\nDanışmanlar"),
         QStringLiteral("Alanında uzman psikolojik danışmanlar\nile birebir görüşme fırsatı"),
         c(0xFF005DA9),
         c(0xFF00AEEF),
         c(0xFF004A87),
         {{Fa::video, QStringLiteral("Online Görüşme")},
          {Fa::calendarCheck, QStringLiteral("Kolay Randevu")},
          {Fa::circleCheck, QStringLiteral("Doğrulanmış Uzmanlar")}},
         QStringLiteral("Danışmanlar")},
        {QStringLiteral("assets/images/2.png"),
         Fa::chalkboardUser,
         QStringLiteral("Öğretmen\nPaneli"),
         QStringLiteral("Öğrencilerinizi takip edin, rehberlik\nhizmetlerini kolayca yönetin"),
         c(0xFF6A1B9A),
         c(0xFFAB47BC),
         c(0xFF551580),
         {{Fa::userGraduate, QStringLiteral("Öğrenci Takip")},
          {Fa::chartLine, QStringLiteral("Sınav Analizi")},
          {Fa::comments, QStringLiteral("Mesajlaşma")}},
         QStringLiteral("Öğretmenler")},
        {QStringLiteral("assets/images/3.png"),
         Fa::graduationCap,
         QStringLiteral("Öğrenci\nRehberliği"),
         QStringLiteral("Kariyer planlaması, üniversite tercihi\nve kişisel gelişim desteği"),
         c(0xFF2E7D32),
         c(0xFF66BB6A),
         c(0xFF1B5E20),
         {{Fa::buildingColumns, QStringLiteral("Üniversite Rehberi")},
          {Fa::calendar, QStringLiteral("Çalışma Planı")},
          {Fa::bullseye, QStringLiteral("Hedef Takip")}},
         QStringLiteral("Öğrenciler")},
        {QStringLiteral("assets/images/4.png"),
         Fa::child,
         QStringLiteral("Veli\nTakip Paneli"),
         QStringLiteral(
             "Çocuğunuzun eğitim sürecini yakından\ntakip edin, danışmanlarla iletişim kurun"),
         c(0xFFE65100),
         c(0xFFFF8F00),
         c(0xFFBF360C),
         {{Fa::bell, QStringLiteral("Bildirimler")},
          {Fa::shieldHalved, QStringLiteral("Güvenli Takip")},
          {Fa::commentDots, QStringLiteral("Danışman İletişim")}},
         QStringLiteral("Veliler")},
    };
}

// The picture is loaded once, before the illustration is made from it. Equal stretches at the top
// and bottom keep the content centred between the margins, of which the lower one is the larger.
OnboardingSlide::OnboardingSlide(const OnboardingPage &page, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_image(RoundedImage::asset(page.image))
{
    setObjectName(QStringLiteral("onboardingSlide"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 56, 24, 120);
    column->setSpacing(12);
    column->addStretch(1);

    auto *chip = new DecoratedBox(
        BoxDecoration{withOpacity(Qt::white, 0.18), 18, withOpacity(Qt::white, 0.5), 1, {}}, this);
    chip->setObjectName(QStringLiteral("roleChip"));
    auto *chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(14, 6, 16, 6);
    chipRow->setSpacing(8);
    chipRow->addWidget(new IconLabel(page.icon, 14, Qt::white, chip));
    auto *role = new QLabel(page.roleLabel, chip);
    role->setFont(AppTypography::font(13, 600));
    role->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    chipRow->addWidget(role);
    column->addWidget(chip, 0, Qt::AlignHCenter);

    // m_pulseValue is handed over by address, so later changes reach the illustration without a
    // setter; they show after update().
    m_illustration = new Illustration(m_image, page.icon, page.light, &m_pulseValue, this);
    column->addWidget(m_illustration, 0, Qt::AlignHCenter);
    auto *title = whiteLabel(page.title, AppTypography::font(30, 800), 1, this);
    title->setObjectName(QStringLiteral("slideTitle"));
    column->addWidget(title);
    column->addWidget(whiteLabel(page.description, AppTypography::font(15), 0.85, this));
    column->addSpacing(8);
    auto *features = new QHBoxLayout;
    features->setSpacing(10);
    features->addStretch(1);
    for (const OnboardingPage::Feature &feature : page.features) {
        auto *box
            = new DecoratedBox(BoxDecoration{withOpacity(Qt::white, 0.14), 14, {}, 0, {}}, this);
        auto *boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(12, 10, 12, 10);
        boxColumn->setSpacing(6);
        boxColumn->addWidget(new IconLabel(feature.icon, 18, Qt::white, box), 0, Qt::AlignHCenter);
        auto *label = whiteLabel(feature.label, AppTypography::font(12, 600), 1, box);
        boxColumn->addWidget(label);
        // Equal widths keep the boxes even whatever their labels. Three of them with two gaps of
        // 10 px need 380 px, and the slide's side margins add 48.
        box->setFixedWidth(120);
        features->addWidget(box);
    }
    features->addStretch(1);
    column->addLayout(features);
    column->addStretch(1);

    // One run takes 1.5 s from 0 to 1, and the next goes back, so a full swell and return lasts 3
    // s. The sine curve slows at both ends, which hides the turn.
    m_pulse.setStartValue(0.0);
    m_pulse.setEndValue(1.0);
    m_pulse.setDuration(1500);
    m_pulse.setEasingCurve(QEasingCurve::InOutSine);
    connect(&m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_pulseValue = v.toDouble();
        m_illustration->update();
    });
    // Turning the direction round and starting again makes the pulse endless without a jump: a
    // backward run starts at 1, where the forward one ended. Stopping midway does not emit
    // finished, so hideEvent does not set off a new run.
    connect(&m_pulse, &QVariantAnimation::finished, this, [this] {
        m_pulse.setDirection(m_pulse.direction() == QAbstractAnimation::Forward
                                 ? QAbstractAnimation::Backward
                                 : QAbstractAnimation::Forward);
        m_pulse.start();
    });
}

void OnboardingSlide::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With animations turned off the pulse is not started and the circle keeps its size. start()
    // does nothing if the animation is already running.
    if (UiAnimations::enabled())
        m_pulse.start();
}

// Stops the timer work and the repaints of a slide nobody sees. The direction is kept, so the next
// show starts at the end that belongs to it.
void OnboardingSlide::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_pulse.stop();
}

// The gradient runs from the top left to the bottom right corner and is painted first, under the
// circles and the child widgets.
void OnboardingSlide::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, m_page.light);
    g.setColorAt(0.45, m_page.primary);
    g.setColorAt(1, m_page.dark);
    p.fillRect(rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(Qt::white, 0.06));
    // Both radii come from the width, so the shapes stay round at any height. At 400 by 800 the
    // centre is (360, 80) and the radius 140, so the circle runs to x = 500 and the widget's edge
    // cuts it at 400. The second one is cut at the left edge in the same way.
    p.drawEllipse(QPointF(width() * 0.9, height() * 0.1), width() * 0.35, width() * 0.35);
    p.setBrush(withOpacity(Qt::white, 0.04));
    p.drawEllipse(QPointF(width() * 0.05, height() * 0.85), width() * 0.3, width() * 0.3);
}
