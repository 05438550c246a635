/*
 * Turns an item type, a course name or a colour into icons, colours and small styled widgets, and
 * paints a pulsing placeholder. The free functions keep no state beyond constant lookup values,
 * and the builders pass the given parent on to the widget they create. They read theme colours
 * while building, so those colours are fixed at that moment; the placeholder asks the theme at
 * each paint instead. Its pulse starts in the show event, turns round each time it finishes, and
 * stops in the hide event.
 */
#include "akademi_parcalari.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"
#include "widgets/hover_card.h"
#include "widgets/icons/akademi_glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace AkademiParcalari {

// The controller is looked up once, here, but the user is read on each call, so a later sign-in or
// sign-out through the same controller is seen. The weak pointer does not keep the controller
// alive; once it is gone, the call yields 0.
std::function<qint64()> girisYapanOgrenci()
{
    std::weak_ptr<OgrenciAuthController> zayif = OgrenciAuthController::bul();
    return [zayif] {
        const auto a = zayif.lock();
        return a && a->currentUser() ? a->currentUser()->id : qint64(0);
    };
}

QColor renk(AkademiTip tip)
{
    // The value is read as alpha, red, green, blue, so the leading FF means opaque. A type other
    // than video takes the second colour.
    return QColor::fromRgba(tip == AkademiTip::video ? 0xFFE53935 : 0xFF2E7D32);
}

QColor renkAcik(AkademiTip tip)
{
    return QColor::fromRgba(tip == AkademiTip::video ? 0xFFFF7043 : 0xFF66BB6A);
}

const QColor &tamamRengi()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QColor c = QColor::fromRgba(0xFF43A047);
    return c;
}

IconGlyph tipIkonu(AkademiTip tip)
{
    return tip == AkademiTip::video ? Fa::play : Fa::filePdfRegular;
}

IconGlyph dersIkonu(const std::optional<QString> &ad)
{
    // Built on the first call. Keys must match exactly, case included: "home" finds the house,
    // "Home" falls back to the book.
    static const QHash<QString, IconGlyph> tablo{
        {QStringLiteral("calculator"), Fa::calculator},
        {QStringLiteral("flask"), Fa::flask},
        {QStringLiteral("atom"), Fa::atom},
        {QStringLiteral("dna"), Fa::dna},
        {QStringLiteral("globe"), Fa::earthEurope},
        {QStringLiteral("landmark"), Fa::landmark},
        {QStringLiteral("language"), Fa::language},
        {QStringLiteral("mosque"), Fa::mosque},
        {QStringLiteral("palette"), Fa::palette},
        {QStringLiteral("music"), Fa::music},
        {QStringLiteral("running"), Fa::personRunning},
        {QStringLiteral("shapes"), Fa::shapes},
        {QStringLiteral("flag"), Fa::flagRegular},
        {QStringLiteral("heartbeat"), Fa::heartPulse},
        {QStringLiteral("laptop-code"), Fa::laptopCode},
        {QStringLiteral("brain"), Fa::brain},
        {QStringLiteral("newspaper"), Fa::newspaper},
        {QStringLiteral("graduation-cap"), Fa::graduationCap},
        {QStringLiteral("briefcase"), Fa::briefcase},
        {QStringLiteral("balance-scale"), Fa::scaleBalanced},
        {QStringLiteral("truck-medical"), Fa::truckMedical},
        {QStringLiteral("clock"), Fa::clock},
        {QStringLiteral("bolt"), Fa::boltSolid},
        {QStringLiteral("lightbulb"), Fa::lightbulb},
        {QStringLiteral("heart"), Fa::heart},
        {QStringLiteral("user"), Fa::user},
        {QStringLiteral("sitemap"), Fa::sitemap},
        {QStringLiteral("home"), Fa::house},
        {QStringLiteral("tree"), Fa::tree},
        {QStringLiteral("leaf"), Fa::leaf},
        {QStringLiteral("traffic-light"), Fa::trafficLight},
    };
    // A missing name must be caught before the lookup below dereferences it.
    if (!ad)
        return Fa::book;
    return tablo.value(*ad, Fa::book);
}

QWidget *miniRozet(const IconGlyph &ikon, const QColor &renk, const QString &metin, QWidget *parent)
{
    // The tint goes on a copy, because the icon and the text below still need the colour at full
    // strength.
    QColor zemin = renk;
    zemin.setAlphaF(0.10);
    auto *box = new DecoratedBox(BoxDecoration{zemin, 6, {}, 0, {}}, parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(7, 3, 7, 3);
    row->setSpacing(4);
    row->addWidget(new IconLabel(ikon, 9, renk, box));
    auto *label = new QLabel(metin, box);
    QFont f = AppTypography::font(11, 700);
    f.setPointSizeF(-1);
    // A pixel size replaces the point size in a QFont, so the text keeps its proportion to the 9
    // px icon and the pixel margins.
    f.setPixelSize(11);
    label->setFont(f);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(renk)));
    row->addWidget(label);
    // Maximum lets the pill shrink but not grow past its size hint, so a wide row does not stretch
    // it.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

QWidget *renkliKare(
    QWidget *icerik, const QColor &renk, double opaklik, int boyut, double radius, QWidget *parent)
{
    QColor zemin = renk;
    zemin.setAlphaF(opaklik);
    auto *kare = new DecoratedBox(BoxDecoration{zemin, radius, {}, 0, {}}, parent);
    kare->setFixedSize(boyut, boyut);
    auto *l = new QVBoxLayout(kare);
    l->setContentsMargins(0, 0, 0, 0);
    // The square becomes the parent of the content and deletes it with itself, whatever parent the
    // caller built it with.
    icerik->setParent(kare);
    l->addWidget(icerik, 0, Qt::AlignCenter);
    return kare;
}

QPushButton *ikonDugmesi(const IconGlyph &ikon,
                         const QColor &renk,
                         const QString &ad,
                         const QString &name,
                         bool koyu,
                         QWidget *parent)
{
    // The button has no text, so the tooltip and the accessible name are the only words that tell
    // what it does.
    auto *b = new QPushButton(Icons::icon(ikon, renk), {}, parent);
    b->setObjectName(name);
    b->setToolTip(ad);
    b->setAccessibleName(ad);
    b->setIconSize(QSize(18, 18));
    b->setFixedSize(36, 36);
    b->setCursor(Qt::PointingHandCursor);
    // The 18 px radius is half of the 36 px side, which makes the hover fill a circle. On a dark
    // header that fill is translucent white; elsewhere it is the theme's overlay.
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none;"
                                    " border-radius: 18px; padding: 0; }"
                                    "QPushButton:hover { background: %1; }")
                         .arg(koyu ? QStringLiteral("rgba(255,255,255,0.14)")
                                   : AppTheme::css(AppTheme::colors().hoverOverlay)));
    return b;
}

QWidget *tiklanirKart(QWidget *child, std::function<void()> onTap, double lift, QWidget *parent)
{
    HoverCard::Config c;
    c.onTap = std::move(onTap);
    c.borderRadius = 14;
    c.elevation = 1;
    // A card that rises also gets the deeper shadow: lift 3 goes from elevation 1 to 10, while
    // lift 0 stays in place and goes from 1 to 4. The scale of 1.0 keeps its size.
    c.hoverElevation = lift > 0 ? 10 : 4;
    c.hoverScale = 1.0;
    c.hoverLift = lift;
    c.border = HoverCard::Border{AppTheme::colors().divider, 1};
    auto *card = new HoverCard(child, c, parent);
    card->setAnimationDuration(180);
    card->setCursor(Qt::PointingHandCursor);
    return card;
}

void resimCiz(QPainter &p,
              const QRectF &rect,
              const QColor &acik,
              const QColor &koyu,
              double radius,
              bool karart)
{
    // Pairs with the restore at the end, so the clip and the render hint set here do not leak into
    // the caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath yol = BoxPainter::roundedPath(rect, radius);
    p.setClipPath(yol);
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0, acik);
    g.setColorAt(1, koyu);
    p.fillRect(rect, g);
    if (karart) {
        // Darkens the lower half only: the colour before the first stop at 0.5 is that stop's,
        // fully transparent, and from there black grows to alpha 70 at the bottom edge.
        QLinearGradient k(rect.topLeft(), rect.bottomLeft());
        k.setColorAt(0.5, QColor(0, 0, 0, 0));
        k.setColorAt(1, QColor(0, 0, 0, 70));
        p.fillRect(rect, k);
    }
    const double boy = rect.height() * 0.9;
    // The cap's box hangs over the corner on purpose of the clip set above. With a height of 100,
    // boy is 90, so the box passes the right edge by 22.5 and the bottom edge by 27, and the clip
    // cuts that off.
    const QRectF kep(rect.right() - boy * 0.75, rect.bottom() - boy * 0.7, boy, boy);
    Icons::paint(p, kep, Fa::graduationCap, QColor(255, 255, 255, 46), boy * 0.8);
    p.restore();
}

QWidget *bosDurum(const IconGlyph &ikon, const QString &metin, const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(16, 40, 16, 40);
    v->setSpacing(10);
    auto *icon = new IconLabel(ikon, 36, AppTheme::colors().textHint, w);
    v->addWidget(icon, 0, Qt::AlignHCenter);
    auto *label = new WrapLabel(metin, w);
    // The text label gets its own object name derived from the caller's: "bos" gives "bosMetin".
    label->setObjectName(name + QStringLiteral("Metin"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppTypography::font(14, 500));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(AppTheme::css(AppTheme::colors().textMuted)));
    v->addWidget(label);
    return w;
}

} // namespace AkademiParcalari

AkademiIskelet::AkademiIskelet(int height, int width, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("akademiIskelet"));
    setFixedHeight(height);
    // Zero or a negative width, such as the default -1, leaves the width to the layout; the height
    // is fixed either way.
    if (width > 0)
        setFixedWidth(width);
    m_nabiz.setStartValue(0.0);
    m_nabiz.setEndValue(1.0);
    m_nabiz.setDuration(1200);
    connect(&m_nabiz, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&m_nabiz, &QVariantAnimation::finished, this, [this] {
        // Back and forth until the box goes away.
        m_nabiz.setDirection(m_nabiz.direction() == QAbstractAnimation::Forward
                                 ? QAbstractAnimation::Backward
                                 : QAbstractAnimation::Forward);
        // Starting a stopped animation begins at the end that fits its direction, 0 for forward
        // and 1 for backward. Turning the direction first therefore continues from the value just
        // reached, without a jump.
        m_nabiz.start();
    });
}

void AkademiIskelet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // While stopped, the middle value is used instead of the current one, which could be left
    // anywhere in the pulse.
    const double deger
        = m_nabiz.state() == QAbstractAnimation::Running ? m_nabiz.currentValue().toDouble() : 0.5;
    QColor gri = AppTheme::isDark() ? QColor(0x42, 0x42, 0x42) : QColor(0xE0, 0xE0, 0xE0);
    gri.setAlphaF(0.4 + 0.3 * deger);
    p.setPen(Qt::NoPen);
    p.setBrush(gri);
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

void AkademiIskelet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The direction survives a hide, so a box hidden on its way back starts again from the strong
    // end.
    if (UiAnimations::enabled() && m_nabiz.state() != QAbstractAnimation::Running)
        m_nabiz.start();
}

void AkademiIskelet::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Stopping in mid-pulse does not emit finished, so the handler in the constructor does not
    // start the animation again for a hidden box.
    m_nabiz.stop();
}
