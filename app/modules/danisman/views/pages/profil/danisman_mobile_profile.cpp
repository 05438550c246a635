/*
 * Builds a profile page as one scrolling column from m_user and animates its entrance. build()
 * throws the old widgets away and creates header, statistics, edit button and cards anew, so
 * setUser() can refresh the page at any time. Three controllers hold the entrance progress outside
 * those widgets; the apply methods copy it into the EntranceEffect of header, statistics and edit
 * button, which is why they must run after each build. The cards below have their own short-lived
 * animations, and a looping pulse repaints the header.
 */
#include "danisman_mobile_profile.h"

#include "core/navigation/ui_animations.h"
#include "danisman_profil_view.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "profil_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/tap_target.h"

#include <QEasingCurve>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace ProfilUi;

// Opacity is clamped because a progress value may leave the range 0 to 1; scale is not, so that a
// curve which overshoots can make the widget briefly larger than its final size.
void EntranceEffect::setState(double opacity, double scale, double dy)
{
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    m_scale = scale;
    m_dy = dy;
    update();
}

void EntranceEffect::draw(QPainter *painter)
{
    // At rest the widget is painted directly, without the detour through a pixmap, which saves
    // work and keeps the text crisp.
    if (m_opacity >= 1.0 && qFuzzyCompare(m_scale, 1.0) && qFuzzyIsNull(m_dy)) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    // The pixmap size counts device pixels while the painter works in logical ones. On a display
    // with ratio 2 a 200 x 100 widget yields 400 x 200 pixels, and the division brings it back to
    // 200 x 100 with its centre at (100, 50) from the offset.
    const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    const QPointF centre = QPointF(offset) + QPointF(size.width() / 2, size.height() / 2);
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The vertical shift comes before the scaling, so m_dy stays in unscaled pixels. The two
    // translations by centre make the widget grow from its middle instead of from the upper left
    // corner.
    painter->translate(0, m_dy);
    painter->translate(centre);
    painter->scale(m_scale, m_scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

namespace {
QString mobileCss(const QColor &c)
{
    return AppTheme::css(c);
}

// The animation runs from 0 to 1 and belongs to parent. It is returned stopped; starting it is up
// to the caller.
QVariantAnimation *tween(int ms, QEasingCurve::Type curve, QObject *parent)
{
    auto *a = new QVariantAnimation(parent);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    return a;
}

// An animation that has not started counts as 0, whatever its current value holds. One that was
// moved to its end by setCurrentTime() is stopped as well, but its time is not 0, so it reports
// its real value of 1.
double valueOf(const QVariantAnimation *a)
{
    return a->state() == QAbstractAnimation::Stopped && a->currentTime() == 0
               ? 0.0
               : a->currentValue().toDouble();
}

// The blue header: gradient, rounded lower corners and two translucent
// circles, the larger one breathing with the pulse.
class MobileHeader : public QWidget
{
public:
    // The owner is kept as a plain pointer and asked for its pulse while painting, so the header
    // has no animation of its own.
    MobileHeader(const DanismanMobileProfile *owner, QWidget *parent)
        : QWidget(parent)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("mobilBaslik"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        const QRectF r = rect();
        // The rounded shape starts 40 px above the widget. With a radius of 32 the upper corners
        // fall outside it, so the top edge stays straight and just the lower corners look round.
        shape.addRoundedRect(r.adjusted(0, -40, 0, 0), 32, 32);
        p.setClipPath(shape);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(0x00, 0x5D, 0xA9));
        g.setColorAt(1, QColor(0x00, 0xAE, 0xEF));
        p.fillRect(r, g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 28));
        // The diameter grows by up to 8 percent: 150 px at pulse 0, 162 px at pulse 1. Its centre
        // lies 30 px from the top and right edges, so the clip cuts part of the circle off.
        const double big = 150 * (1 + 0.08 * m_owner->pulse());
        p.drawEllipse(QPointF(r.right() - 30, r.top() + 30), big / 2, big / 2);
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawEllipse(QPointF(r.left() + 20, r.bottom() - 20), 45, 45);
    }

private:
    const DanismanMobileProfile *m_owner;
};

// The frame always carries a QVBoxLayout with the title row as its first item. Callers add their
// content to frame->layout(), and infoSection() casts it to that type, so the layout class must
// not change without them.
QFrame *mobileSection(const IconGlyph &icon, const QString &title, QWidget *parent)
{
    QFrame *frame = DanismanPage::card(parent, QStringLiteral("mobilBolum"));
    frame->setProperty("baslik", title);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(
        DanismanPage::badge(icon, DanismanUi::blue(), QColor(0x00, 0xAE, 0xEF), 32, frame));
    head->addWidget(DanismanPage::text(title, 16, 800, AppTheme::colors().textPrimary, frame), 1);
    column->addLayout(head);
    return frame;
}

// infoSection() reaches into this layout by position: item 1 of the row is the text column, and
// item 0 of that column is the line with the label. Moving the badge or the label line breaks that
// access.
QWidget *
gradientInfoTile(const IconGlyph &icon, const QString &label, const QString &value, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *tile = new QWidget(parent);
    tile->setObjectName(QStringLiteral("infoTile"));
    tile->setProperty("etiket", label);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(
        DanismanPage::badge(icon, QColor(0x00, 0x5D, 0xA9), QColor(0x00, 0xAE, 0xEF), 36, tile));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(DanismanPage::text(label, 11, 500, colors.textMuted, tile));
    // The stretch keeps the label to the left and leaves a slot at index 1, where a mark can be
    // inserted right behind the label.
    head->addStretch(1);
    texts->addLayout(head);
    // An empty value appears as "-", so the tile keeps its height and its second line.
    auto *v = DanismanPage::text(
        value.isEmpty() ? QStringLiteral("-") : value, 14, 600, colors.textPrimary, tile);
    v->setObjectName(QStringLiteral("tileValue"));
    v->setWordWrap(true);
    texts->addWidget(v);
    row->addLayout(texts, 1);
    return tile;
}

class MenuTile : public TapTarget
{
public:
    // The action must hold a callable, because onTap() invokes it without a check and an empty
    // std::function would throw.
    MenuTile(const IconGlyph &icon,
             const QString &title,
             const QString &subtitle,
             bool isDestructive,
             std::function<void()> action,
             QWidget *parent)
        : TapTarget(parent)
        , m_action(std::move(action))
    {
        setObjectName(QStringLiteral("menuTile"));
        setProperty("baslik", title);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        const AppColors &colors = AppTheme::colors();
        const QColor red = DanismanUi::red();
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(4, 10, 4, 10);
        row->setSpacing(12);
        row->addWidget(isDestructive
                           ? DanismanPage::badge(icon, red, red.lighter(130), 38, this)
                           : DanismanPage::badge(
                               icon, DanismanUi::blue(), QColor(0x00, 0xAE, 0xEF), 38, this));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(
            DanismanPage::text(title, 14, 700, isDestructive ? red : colors.textPrimary, this));
        texts->addWidget(DanismanPage::text(subtitle, 12, 400, colors.textMuted, this));
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(
            Icons::pixmap(Fa::chevronRight, 12, colors.textHint, devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    void onTap() override { m_action(); }

private:
    std::function<void()> m_action;
};

// A translucent white capsule behind the rating row.
class Pill : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        // A corner radius of half the height turns the rectangle into a capsule at any height.
        p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
};

// A vertical line that fades out at both ends.
class StatDivider : public QWidget
{
public:
    explicit StatDivider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedWidth(1);
        setMinimumHeight(40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        QColor c = AppTheme::colors().divider.darker(115);
        QColor clear = c;
        // The end colour is the line colour with its alpha set to 0, so the line changes in
        // opacity and not in hue.
        clear.setAlpha(0);
        g.setColorAt(0, clear);
        g.setColorAt(0.5, c);
        g.setColorAt(1, clear);
        p.fillRect(rect(), g);
    }
};
} // namespace

// The controllers are created and connected first, then build() makes the effects they write to,
// and finally the animations start. The apply methods tolerate a missing effect, so a value
// arriving before build() has finished does no harm.
DanismanMobileProfile::DanismanMobileProfile(const DanismanModel &user,
                                             std::shared_ptr<DanismanAuthController> auth,
                                             std::shared_ptr<DanismanProfileController> profile,
                                             QWidget *parent)
    : QWidget(parent)
    , m_user(user)
    , m_auth(std::move(auth))
    , m_profile(std::move(profile))
{
    setObjectName(QStringLiteral("danismanMobileProfile"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("profilScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    m_body = new QWidget;
    m_column = new QVBoxLayout(m_body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    scroll->setWidget(m_body);
    outer->addWidget(scroll);

    const bool animate = UiAnimations::enabled();
    // This one stays linear because applyHeader() puts two different curves on the same progress.
    // The other two carry their curve themselves.
    m_headerAnimController = tween(800, QEasingCurve::Linear, this);
    m_statsAnimController = tween(600, QEasingCurve::OutQuad, this);
    m_contentAnimController = tween(700, QEasingCurve::OutQuad, this);
    // The pulse goes from 0 to 1 and back to 0 within 5 seconds. Equal values at both ends make
    // the endless loop run without a visible jump.
    m_pulseController = new QVariantAnimation(this);
    m_pulseController->setStartValue(0.0);
    m_pulseController->setKeyValueAt(0.5, 1.0);
    m_pulseController->setEndValue(0.0);
    m_pulseController->setDuration(5000);
    m_pulseController->setLoopCount(-1);
    connect(m_headerAnimController,
            &QVariantAnimation::valueChanged,
            this,
            &DanismanMobileProfile::applyHeader);
    connect(m_statsAnimController,
            &QVariantAnimation::valueChanged,
            this,
            &DanismanMobileProfile::applyStats);
    connect(m_contentAnimController,
            &QVariantAnimation::valueChanged,
            this,
            &DanismanMobileProfile::applyContent);
    connect(m_pulseController, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_pulseValue = v.toDouble();
        if (m_bigCircle)
            m_bigCircle->update();
    });
    build(animate);
    // The entrance is staggered but overlapping: the header runs from 0 to 800 ms, the statistics
    // from 300 to 900 ms and the edit button from 500 to 1200 ms.
    if (animate) {
        m_headerAnimController->start();
        m_pulseController->start();
        // A timer owned by this view does not fire once it is gone.
        QTimer::singleShot(300, this, [this] { m_statsAnimController->start(); });
        QTimer::singleShot(500, this, [this] { m_contentAnimController->start(); });
    } else {
        // Without animations the controllers are moved straight to their end, so that valueOf()
        // gives 1 now and after each later rebuild. The pulse is not started and the large circle
        // keeps its size.
        m_headerAnimController->setCurrentTime(m_headerAnimController->duration());
        m_statsAnimController->setCurrentTime(m_statsAnimController->duration());
        m_contentAnimController->setCurrentTime(m_contentAnimController->duration());
    }
    // Puts the new effects into their starting state right away. Without this the statistics and
    // the button would not be hidden during the 300 and 500 ms before their animations begin.
    applyHeader();
    applyStats();
    applyContent();
}

DanismanMobileProfile::~DanismanMobileProfile()
{
    // Ends the endless loop while the members and child widgets used by its handler still exist.
    m_pulseController->stop();
}

// Rebuilds the page without the card animations, so a refresh does not replay them. The new
// effects know nothing of the entrance, hence the three apply calls: if the header was halfway in,
// the new one carries on from there. The auth controller is kept.
void DanismanMobileProfile::setUser(const DanismanModel &user,
                                    std::shared_ptr<DanismanProfileController> profile)
{
    m_user = user;
    m_profile = std::move(profile);
    build(false);
    applyHeader();
    applyStats();
    applyContent();
}

void DanismanMobileProfile::applyHeader()
{
    if (!m_headerEffect)
        return;
    const double t = valueOf(m_headerAnimController);
    // At t = 0 the header is invisible at 85 percent size, at t = 1 it is in place. OutBack
    // overshoots: at t = 0.5 it gives about 1.088, so the scale is about 1.013, slightly above the
    // final size, while the opacity is 0.75.
    m_headerEffect->setState(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t),
                             0.85 + 0.15 * QEasingCurve(QEasingCurve::OutBack).valueForProgress(t));
}

void DanismanMobileProfile::applyStats()
{
    if (m_statsEffect)
        m_statsEffect->setState(valueOf(m_statsAnimController));
}

void DanismanMobileProfile::applyContent()
{
    if (m_contentEffect)
        m_contentEffect->setState(valueOf(m_contentAnimController));
}

// delayMs does not postpone the start; it lengthens the run. The cards set off together and settle
// one after another: with 100 the animation takes 700 ms, with 500 it takes 1100 ms.
QWidget *DanismanMobileProfile::animatedItem(QWidget *card, int delayMs, bool animate)
{
    auto *effect = new EntranceEffect(card);
    card->setGraphicsEffect(effect);
    if (!animate)
        return card;
    // Hides the card and lowers it by 20 px before the first step, so it is not painted in its
    // final place first.
    effect->setState(0.0, 1.0, 20.0);
    // The animation belongs to the card and the connection is tied to the effect, so both end when
    // a rebuild deletes the card in the middle of the movement.
    QVariantAnimation *a = tween(600 + delayMs, QEasingCurve::OutCubic, card);
    connect(a, &QVariantAnimation::valueChanged, effect, [effect](const QVariant &v) {
        const double t = v.toDouble();
        // The curve is already part of t. Halfway through the time t is 0.875, so the card is
        // almost opaque and sits 2.5 px below its place.
        effect->setState(t, 1.0, (1.0 - t) * 20.0);
    });
    a->start(QAbstractAnimation::DeleteWhenStopped);
    return card;
}

// Can be called again and again: it empties the column, then creates the widgets from m_user and
// m_profile and replaces the stored effect pointers. The animate flag concerns just the cards
// passed through animatedItem().
void DanismanMobileProfile::build(bool animate)
{
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Deletion is deferred because the rebuild may be triggered from one of these widgets,
            // whose handler still has to return. Hiding them at once keeps the old content from
            // showing over the new until then.
            w->hide();
            w->deleteLater();
        }
        // A layout item taken out belongs to the caller. Deleting it leaves its widget alone,
        // which deleteLater() above takes care of.
        delete item;
    }
    m_column->addWidget(header(m_body));

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(16, 16, 16, 0);
    inner->setSpacing(14);
    QWidget *statsCard = stats(m_body);
    m_statsEffect = new EntranceEffect(statsCard);
    statsCard->setGraphicsEffect(m_statsEffect);
    inner->addWidget(statsCard);

    auto *edit = new QPushButton(
        Icons::icon(Fa::pen, Qt::white), QStringLiteral("Profili Düzenle"), m_body);
    edit->setObjectName(QStringLiteral("profiliDuzenleButton"));
    edit->setCursor(Qt::PointingHandCursor);
    edit->setMinimumHeight(48);
    edit->setStyleSheet(
        QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, "
                       "y2:0, stop:0 #005DA9, stop:1 #00AEEF); color: white; border: "
                       "none; border-radius: 14px; font-weight: 700; font-size: 15px; }"));
    connect(edit, &QPushButton::clicked, this, [] { DanismanProfilView::profiliDuzenle(); });
    // Despite its general name, the content effect belongs to the edit button; the cards below get
    // theirs from animatedItem().
    m_contentEffect = new EntranceEffect(edit);
    edit->setGraphicsEffect(m_contentEffect);
    inner->addWidget(edit);

    const AppColors &colors = AppTheme::colors();
    // Account state
    const Onay onay = onayOf(m_user.onayDurumu);
    QFrame *state = DanismanPage::card(m_body, QStringLiteral("hesapDurumu"));
    auto *stateRow = new QHBoxLayout(state);
    stateRow->setContentsMargins(16, 14, 16, 14);
    stateRow->setSpacing(12);
    auto *stateIcon = new QLabel(state);
    stateIcon->setFixedSize(40, 40);
    stateIcon->setAlignment(Qt::AlignCenter);
    stateIcon->setPixmap(Icons::pixmap(ikon(onay), 20, renk(onay), devicePixelRatioF()));
    stateIcon->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;")
                                 .arg(mobileCss(withOpacity(renk(onay), 0.15))));
    stateRow->addWidget(stateIcon);
    auto *stateTexts = new QVBoxLayout;
    stateTexts->setSpacing(2);
    stateTexts->addWidget(
        DanismanPage::text(QStringLiteral("Hesap Durumu"), 12, 500, colors.textMuted, state));
    auto *stateLabel = DanismanPage::text(etiket(onay), 15, 800, renk(onay), state);
    stateLabel->setObjectName(QStringLiteral("hesapDurumuEtiketi"));
    stateTexts->addWidget(stateLabel);
    stateRow->addLayout(stateTexts, 1);
    inner->addWidget(animatedItem(state, 100, animate));

    inner->addWidget(animatedItem(infoSection(m_body), 200, animate));
    // Sections for optional data are left out entirely when there is nothing to show, so the page
    // has no empty cards.
    if (!m_user.hakkinda.isEmpty()) {
        QFrame *about = mobileSection(Fa::circleInfo, QStringLiteral("Hakkında"), m_body);
        auto *text = DanismanPage::text(m_user.hakkinda, 14, 400, colors.textBody, about);
        text->setWordWrap(true);
        about->layout()->addWidget(text);
        inner->addWidget(animatedItem(about, 300, animate));
    }
    if (!m_user.egitimBilgileri.isEmpty()) {
        QFrame *edu = mobileSection(Fa::graduationCap, QStringLiteral("Eğitim Bilgileri"), m_body);
        auto *text = DanismanPage::text(m_user.egitimBilgileri, 14, 400, colors.textBody, edu);
        text->setWordWrap(true);
        edu->layout()->addWidget(text);
        inner->addWidget(animatedItem(edu, 350, animate));
    }
    if (!m_user.diller.isEmpty()) {
        QFrame *langs = mobileSection(Fa::language, QStringLiteral("Konuşulan Diller"), m_body);
        auto *chips = new QWidget(langs);
        chips->setObjectName(QStringLiteral("dilCipleri"));
        auto *flow = new FlowLayout(chips, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const QString &dil : m_user.diller)
            flow->addWidget(cip(Fa::language, dil, AppTheme::primary(), chips));
        langs->layout()->addWidget(chips);
        inner->addWidget(animatedItem(langs, 400, animate));
    }
    // The section is null when there is no expertise to list, so it has to be tested before it is
    // animated.
    if (QWidget *expertise = expertiseSection(m_body))
        inner->addWidget(animatedItem(expertise, 450, animate));
    inner->addWidget(animatedItem(menu(m_body), 500, animate));
    inner->addSpacing(100);
    // setLayout() moves the widgets created with m_body as parent into this box. The box matters
    // for the clean-up above, which looks for item->widget(): a nested layout would return null
    // there and its widgets would stay behind.
    auto *innerBox = new QWidget(m_body);
    innerBox->setLayout(inner);
    m_column->addWidget(innerBox);
    m_column->addStretch(1);
}

QWidget *DanismanMobileProfile::header(QWidget *parent)
{
    auto *head = new MobileHeader(this, parent);
    // Points to the whole header, not to a circle, so each pulse step repaints all of it.
    m_bigCircle = head;
    auto *column = new QVBoxLayout(head);
    column->setContentsMargins(20, 28, 20, 28);
    column->setSpacing(8);
    AvatarCircle::Style style;
    style.diameter = 96;
    style.fill = QColor(255, 255, 255, 45);
    style.glyph = Fa::userSolid;
    style.icon = Qt::white;
    style.ring = QColor(255, 255, 255, 150);
    style.ringWidth = 3;
    auto *avatar = new AvatarCircle(m_user.fotoUrl, style, head);
    avatar->setObjectName(QStringLiteral("profilAvatar"));
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    // The stretches on both sides keep the name centred, together with the badge when there is
    // one.
    nameRow->addStretch(1);
    auto *name = DanismanPage::text(m_user.adSoyad, 22, 800, Qt::white, head);
    name->setObjectName(QStringLiteral("profilAdi"));
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    nameRow->addWidget(name);
    if (m_user.hesapDogrulama) {
        auto *badge = new QLabel(head);
        badge->setObjectName(QStringLiteral("dogrulanmisRozet"));
        badge->setPixmap(Icons::pixmap(MaterialIcon::verified, 20, Qt::white, devicePixelRatioF()));
        nameRow->addWidget(badge);
    }
    nameRow->addStretch(1);
    column->addLayout(nameRow);
    // The city decides whether the line appears, although the text itself comes from location().
    if (!m_user.sehir.isEmpty()) {
        auto *place
            = DanismanPage::text(m_user.location(), 13, 500, QColor(255, 255, 255, 220), head);
        place->setObjectName(QStringLiteral("konumSatiri"));
        column->addWidget(place, 0, Qt::AlignHCenter);
    }
    auto *pill = new Pill(head);
    pill->setObjectName(QStringLiteral("puanHapi"));
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(12, 5, 12, 5);
    pillRow->addWidget(puanSatiri(m_user.rating, m_user.degerlendirmeSayisi, Qt::white, pill));
    column->addWidget(pill, 0, Qt::AlignHCenter);
    m_headerEffect = new EntranceEffect(head);
    head->setGraphicsEffect(m_headerEffect);
    return head;
}

// Builds three equally wide boxes with a divider before each one except the first, which makes two
// dividers.
QWidget *DanismanMobileProfile::stats(QWidget *parent)
{
    QFrame *frame = DanismanPage::card(parent, QStringLiteral("istatistikKarti"));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 14, 8, 14);
    const struct
    {
        IconGlyph icon;
        QString value;
        QString label;
    } items[]
        = {{Fa::users, QString::number(m_user.aktifDanisanSayisi), QStringLiteral("Danışan")},
           {Fa::calendarCheck, QString::number(m_user.tamamlananSeans), QStringLiteral("Seans")},
           {Fa::award,
            QString::number(m_user.deneyimYili) + QStringLiteral(" Yıl"),
            QStringLiteral("Deneyim")}};
    const AppColors &colors = AppTheme::colors();
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            row->addWidget(new StatDivider(frame));
        first = false;
        auto *box = new QWidget(frame);
        box->setObjectName(QStringLiteral("miniStat"));
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(3);
        auto *icon = new QLabel(box);
        icon->setPixmap(Icons::pixmap(item.icon, 18, AppTheme::primary(), devicePixelRatioF()));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        auto *value = DanismanPage::text(item.value, 18, 800, colors.textPrimary, box);
        value->setObjectName(QStringLiteral("miniStatDeger"));
        column->addWidget(value, 0, Qt::AlignHCenter);
        column->addWidget(
            DanismanPage::text(item.label, 12, 500, colors.textMuted, box), 0, Qt::AlignHCenter);
        row->addWidget(box, 1);
    }
    return frame;
}

QWidget *DanismanMobileProfile::infoSection(QWidget *parent)
{
    QFrame *frame = mobileSection(Fa::user, QStringLiteral("Kişisel Bilgiler"), parent);
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    QWidget *email = gradientInfoTile(Fa::envelope, QStringLiteral("E-posta"), m_user.email, frame);
    email->setObjectName(QStringLiteral("emailTile"));
    // Follows the layout built by gradientInfoTile() down to the label line: item 1 is the text
    // column, its item 0 the line. The casts are unchecked, so both functions have to change
    // together.
    auto *head
        = static_cast<QHBoxLayout *>(email->layout()->itemAt(1)->layout()->itemAt(0)->layout());
    // There are three cases: a verified account gets a mark next to the label, an unverified one
    // gets the button at the end of the row, and without a profile controller neither appears, as
    // the button's handler passes that controller on.
    if (m_user.hesapDogrulama) {
        head->insertWidget(1, dogrulanmisEtiketi(email));
    } else if (m_profile) {
        QPushButton *verify = dogrulaButonu(email);
        connect(verify, &QPushButton::clicked, this, [this] {
            DanismanProfilView::emailDogrula(m_user, m_profile, this);
        });
        static_cast<QHBoxLayout *>(email->layout())->addWidget(verify, 0, Qt::AlignVCenter);
    }
    column->addWidget(email);
    column->addWidget(
        gradientInfoTile(Fa::phone, QStringLiteral("Telefon"), m_user.telefon, frame));
    column->addWidget(
        gradientInfoTile(Fa::locationDot, QStringLiteral("İl / İlçe"), m_user.location(), frame));
    column->addWidget(gradientInfoTile(
        Fa::venusMars, QStringLiteral("Cinsiyet"), cinsiyetMetni(m_user.cinsiyet), frame));
    // Birth date, web site and working hours are dropped when empty, whereas the tiles above
    // always appear and show "-" for an empty value.
    if (m_user.dogumTarihi && !m_user.dogumTarihi->isEmpty())
        column->addWidget(gradientInfoTile(Fa::cakeCandles,
                                           QStringLiteral("Doğum Tarihi"),
                                           tarihMetni(*m_user.dogumTarihi),
                                           frame));
    if (!m_user.webSitesi.isEmpty())
        column->addWidget(
            gradientInfoTile(Fa::globe, QStringLiteral("Web Sitesi"), m_user.webSitesi, frame));
    if (!m_user.calismaSaatleri.isEmpty())
        column->addWidget(gradientInfoTile(
            Fa::clock, QStringLiteral("Çalışma Saatleri"), m_user.calismaSaatleri, frame));
    return frame;
}

// Without a profile controller the approved and pending lists are empty, and the chips can come
// from the user's own list alone. Returns null if no chip results.
QWidget *DanismanMobileProfile::expertiseSection(QWidget *parent)
{
    const QList<UzmanlikCipi> chips = uzmanlikCipleri(
        m_profile ? m_profile->onayliUzmanliklar() : QList<DanismanUzmanlikModel>{},
        m_profile ? m_profile->bekleyenUzmanliklar() : QList<DanismanUzmanlikModel>{},
        m_user.uzmanlikAlanlari);
    if (chips.isEmpty())
        return nullptr;
    QFrame *frame = mobileSection(Fa::brain, QStringLiteral("Uzmanlık Alanları"), parent);
    // The section gets a new object name, so its look is set again with a selector for that name.
    frame->setObjectName(QStringLiteral("uzmanlikKarti"));
    frame->setStyleSheet(
        QStringLiteral("#uzmanlikKarti { background: %1; border: 1px solid %2; "
                       "border-radius: 16px; }")
            .arg(mobileCss(AppTheme::colors().card), mobileCss(AppTheme::colors().divider)));
    frame->layout()->addWidget(uzmanlikCipKutusu(chips, true, frame));
    return frame;
}

QWidget *DanismanMobileProfile::menu(QWidget *parent)
{
    QFrame *frame = DanismanPage::card(parent, QStringLiteral("menuKarti"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(0);
    // The tiles hold the auth controller weakly, so the menu does not keep it alive, and a tap
    // after it is gone does nothing.
    const std::weak_ptr<DanismanAuthController> weak = m_auth;
    // The narrow home shows only its first five pages, so the settings open
    // on their own route, as the drawer's entry does.
    const auto settings = [weak] {
        if (const auto a = weak.lock())
            a->changeTab(10);
    };
    const struct
    {
        IconGlyph icon;
        const char *title;
        const char *subtitle;
    } rows[] = {{Fa::gear, "Ayarlar", "Hesap ayarlarını yönet"},
                {Fa::shield, "Güvenlik", "Şifre ve güvenlik ayarları"},
                {Fa::bell, "Bildirimler", "Bildirim tercihlerini ayarla"}};
    // The three rows differ in icon and text but share one action, so they lead to the same place.
    // The texts are UTF-8 literals with Turkish letters and need fromUtf8().
    for (const auto &r : rows)
        column->addWidget(new MenuTile(r.icon,
                                       QString::fromUtf8(r.title),
                                       QString::fromUtf8(r.subtitle),
                                       false,
                                       settings,
                                       frame));
    column->addWidget(new MenuTile(
        Fa::rightFromBracket,
        QStringLiteral("Çıkış Yap"),
        QStringLiteral("Hesabından çıkış yap"),
        true,
        [weak] {
            if (const auto a = weak.lock())
                a->logout();
        },
        frame));
    return frame;
}
