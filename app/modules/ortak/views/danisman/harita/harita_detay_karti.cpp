/*
 * Builds and paints the detail card for one counsellor. Both setDanisman() and setExpanded() store
 * their value and call rebuild(), which makes the whole column of sections anew from m_danisman
 * and swaps it into the scroll area, so no section is ever updated in place. Taps travel the other
 * way: the close button, the strip and the profile button end in signals, and the card changes
 * nothing itself until its owner calls back. The owner also sizes the card, by asking heightFor()
 * once there is content. The small widgets at the top copy what they paint and live as long as the
 * content they sit in.
 */
#include "harita_detay_karti.h"

#include "core/navigation/ui_animations.h"
#include "harita_kurallari.h"
#include "harita_ogeleri.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/clamped_label.h"
#include "widgets/elided_label.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/plain_scroll_area.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
using namespace HaritaKurallari;

const QColor kBrand = QColor::fromRgba(AppTheme::kBrandBlue);
const QColor kLightBlue = QColor::fromRgba(AppTheme::kBrightBlue);
// This QColor constructor ignores the alpha byte and gives an opaque colour, so a translucent tint
// cannot be written as a literal here; infoSection() and languages() set theirs with setAlphaF().
const QColor kDetayGreen(0xFF4CAF50);
const QColor kAmber(0xFFFFB300);
const QColor kAmberLight(0xFFFFE082);
const QColor kDarkOrange(0xFFE65100);
constexpr int kPadding = 16;
constexpr int kShadow = 10; // room around the card for its shadow
// The content's own margins are reduced by this amount, so the two add up: 8 + (16 - 8) = 16 px
// above the header and 8 + (12 - 8) = 12 px below the profile button. Scrolled content stops 8 px
// short of the card's edge.
constexpr int kInset = 8;   // the scroll area within the card, above and below
// Twice the 56 px the photo is drawn at. The request and the finished filter must use the same
// width, or the avatar would not repaint when its photo arrives.
constexpr int kAvatarPhotoWidth = 112;

QFrame *pill(QWidget *parent, const QColor &background, double radius)
{
    return DanismanPage::pill(parent, background, radius);
}

QLabel *glyph(const IconGlyph &icon, int size, const QColor &color, QWidget *parent)
{
    return DanismanPage::glyph(icon, size, color, parent);
}

// A round avatar in a brand-gradient ring, with the online dot and the approval tick.
class ProfilAvatari : public QWidget
{
public:
    ProfilAvatari(const DanismanModel &d, QWidget *parent)
        : QWidget(parent)
        , m_url(d.fotoUrl)
        , m_online(d.isOnline)
        , m_approved(d.onayDurumu == u"onaylandi")
    {
        setObjectName(QStringLiteral("profilAvatari"));
        setFixedSize(64, 64);
        // The cache reports every picture it finishes, hence the test on address and width.
        // Passing this as context makes Qt drop the connection when a rebuild deletes the avatar.
        // The success flag is ignored because paintEvent() asks the cache for the status again.
        connect(&NetworkImageCache::instance(),
                &NetworkImageCache::finished,
                this,
                [this](const QString &url, int width, bool) {
                    if (url == m_url && width == kAvatarPhotoWidth)
                        update();
                });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF c(32, 32);
        p.setPen(Qt::NoPen);
        QLinearGradient ring(QPointF(2, 2), QPointF(62, 62));
        ring.setColorAt(0, kBrand);
        ring.setColorAt(1, kLightBlue);
        // The ring is what remains of a disc of radius 30 after one of radius 28 in the surface
        // colour is painted over it, which leaves 2 px of gradient.
        p.setBrush(ring);
        p.drawEllipse(c, 30, 30);
        p.setBrush(AppTheme::surfaceColor());
        p.drawEllipse(c, 28, 28);
        QPixmap photo;
        // There are three outcomes: a loaded photo is drawn, clipped to the inner disc; an address
        // whose photo is not loaded leaves the plain disc; an empty address gets the glyph. The
        // glyph therefore does not flash up while a photo is on its way.
        if (!m_url.isEmpty()
            && NetworkImageCache::instance().request(m_url, kAvatarPhotoWidth, &photo)
                   == NetworkImageCache::Status::loaded) {
            QPainterPath clip;
            clip.addEllipse(c, 28, 28);
            p.save();
            p.setClipPath(clip);
            p.drawPixmap(QRectF(4, 4, 56, 56), photo, QRectF(photo.rect()));
            p.restore();
        } else if (m_url.isEmpty()) {
            Icons::paint(p, QRectF(4, 4, 56, 56), Fa::userTie, kBrand, 26);
        }
        // The dot and the tick come after the photo so that they lie on top of it, and their 2 px
        // outline in the surface colour sets them off from the ring.
        if (m_online) {
            p.setPen(QPen(AppTheme::surfaceColor(), 2));
            p.setBrush(kDetayGreen);
            p.drawEllipse(QPointF(53, 53), 8, 8);
        }
        if (m_approved) {
            p.setPen(QPen(AppTheme::surfaceColor(), 2));
            p.setBrush(QColor(0xFF43A047));
            // The tick just fits the 64 px widget: with half the pen's width it reaches 53 + 10 +
            // 1 = 64 on the right and 11 - 10 - 1 = 0 at the top. A larger radius would be cut
            // off.
            p.drawEllipse(QPointF(53, 11), 10, 10);
            Icons::paint(p, QRectF(43, 1, 20, 20), Fa::check, Qt::white, 10);
        }
    }

private:
    QString m_url;
    bool m_online;
    bool m_approved;
};

// A round tile in a two-colour gradient holding a white glyph.
class GradientCircle : public QWidget
{
public:
    // With an empty icon and icon size 0 it serves as a plain coloured dot, as in expertiseTags().
    GradientCircle(int side, QList<QColor> colors, IconGlyph icon, int iconSize, QWidget *parent)
        : QWidget(parent)
        , m_colors(std::move(colors))
        , m_icon(icon)
        , m_iconSize(iconSize)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        BoxDecoration box;
        box.fill = diagonalGradient(m_colors);
        box.radius = width() / 2.0;
        BoxPainter::paint(p, QRectF(rect()), box);
        Icons::paint(p, QRectF(rect()), m_icon, Qt::white, m_iconSize);
    }

private:
    QList<QColor> m_colors;
    IconGlyph m_icon;
    int m_iconSize;
};

// Five 9 px stars by the star rule.
class YildizSirasi : public QWidget
{
public:
    // The rating is turned into five star states once, here; painting just maps each state to a
    // glyph. A new rating needs a new widget, which rebuild() provides.
    YildizSirasi(double rating, QWidget *parent)
        : QWidget(parent)
        , m_stars(yildizlar(rating))
    {
        setObjectName(QStringLiteral("yildizlar"));
        setFixedSize(5 * 11, 12);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 5; ++i) {
            // Stars are 11 px apart in boxes of 10, so the last one spans 44 to 54 within the
            // fixed width of 55.
            const QRectF r(i * 11, 1, 10, 10);
            switch (m_stars[size_t(i)]) {
            case Yildiz::dolu:
                Icons::paint(p, r, Fa::star, kAmber, 9);
                break;
            case Yildiz::yarim:
                Icons::paint(p, r, Fa::starHalfStroke, kAmber, 9);
                break;
            case Yildiz::bos:
                Icons::paint(p, r, Fa::starRegular, kAmberLight, 9);
                break;
            }
        }
    }

private:
    std::array<Yildiz, 5> m_stars;
};

// The strip with the handle and the chevron that turns over 300 ms.
class GenisletmeSeridi : public QWidget
{
public:
    GenisletmeSeridi(bool expanded, std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , m_onTap(std::move(onTap))
        , m_turn(new QVariantAnimation(this))
    {
        setObjectName(QStringLiteral("genisletmeSeridi"));
        setAccessibleName(expanded ? QStringLiteral("Daralt") : QStringLiteral("Genişlet"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(28);
        // Rebuilt on every flip: the turn runs from the other end.
        const double to = expanded ? 180 : 0;
        // The end angle is set first, so the chevron is already right when duration() returns 0
        // and no animation runs. Otherwise it is put back to the start below: expanding turns it
        // from 0 to 180 degrees, collapsing from 180 to 0. As setDanisman() rebuilds too, a newly
        // shown counsellor also gets the closing turn.
        m_angle = to;
        if (const int ms = UiAnimations::duration(300)) {
            m_turn->setStartValue(180 - to);
            m_turn->setEndValue(to);
            m_turn->setDuration(ms);
            m_turn->setEasingCurve(QEasingCurve::InOutQuad);
            connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
                m_angle = v.toDouble();
                update();
            });
            m_angle = 180 - to;
            m_turn->start();
        }
    }

protected:
    // Releasing outside the strip cancels the tap. The callback can lead to rebuild(), which takes
    // this strip out of the card while this method is still on the stack, so add nothing after the
    // call. It is called without a test, so the function passed in must not be empty.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::dividerColor());
        const double cx = width() / 2.0;
        p.drawRoundedRect(QRectF(cx - 20, 6, 40, 4), 2, 2);
        const QRectF chevron(cx - 7, 12, 14, 14);
        // Moves the origin to the chevron's centre for the rotation and back again; without this
        // the chevron would swing around the strip's top left corner.
        p.translate(chevron.center());
        p.rotate(m_angle);
        p.translate(-chevron.center());
        Icons::paint(p, chevron, Fa::chevronDown, AppTheme::textGray(), 10);
    }

private:
    std::function<void()> m_onTap;
    QVariantAnimation *m_turn;
    double m_angle = 0;
};
} // namespace

HaritaDetayKarti::HaritaDetayKarti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("haritaDetayKarti"));
    m_scroll = plainScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("kartKaydirma"));
    // setStyleSheet() replaces the whole sheet, so the scroll bar rules are appended to what
    // plainScrollArea() has already set.
    m_scroll->setStyleSheet(m_scroll->styleSheet()
                            + AppTheme::scrollBarStyleSheet(Qt::transparent,
                                                            AppTheme::dividerColor(),
                                                            AppTheme::textLight(),
                                                            AppTheme::textGray()));
    // The scroll bar stays clear of the rounded corners.
    auto *outer = new QVBoxLayout(this);
    // The 4 px extra on the right are taken off the content's right margin in rebuild(), so the
    // text keeps 16 px on both sides: 16 on the left, 4 + 12 on the right. heightFor() subtracts
    // the same horizontal margins and must change along with these.
    outer->setContentsMargins(kShadow, kShadow + kInset, kShadow + 4, kShadow + kInset);
    outer->addWidget(m_scroll);
}

// Sets the flag directly because setExpanded(false) returns early on a card that is already
// collapsed, and the former counsellor's content would stay.
void HaritaDetayKarti::setDanisman(const DanismanModel &danisman)
{
    m_danisman = danisman;
    m_expanded = false;
    rebuild();
}

void HaritaDetayKarti::setExpanded(bool expanded)
{
    // Until the first rebuild m_content is null, so a call with the unchanged value still builds
    // the content then.
    if (m_expanded == expanded && m_content)
        return;
    m_expanded = expanded;
    rebuild();
}

// Gives the widget's full height, shadow room included, for a given full width. At width 400 the
// column gets 400 - 20 - 4 = 376; if it needs 200 px there, the card is 200 + 16 = 216 and the
// result 236, provided the cap is not lower. The cap limits the visible card, not the shadow, and
// content beyond it scrolls. Before the first rebuild the result is 0.
int HaritaDetayKarti::heightFor(int width) const
{
    if (!m_content)
        return 0;
    const int inner = width - 2 * kShadow - 4;
    // Wrapped text grows taller as the card gets narrower, so the height is asked for at the real
    // width; the size hint serves when no item in the column depends on width.
    const int content = (m_column->hasHeightForWidth() ? m_column->heightForWidth(inner)
                                                       : m_content->sizeHint().height())
                        + 2 * kInset;
    const int max = m_expanded ? kMaxHeightExpanded : kMaxHeight;
    return std::min(content, max) + 2 * kShadow;
}

void HaritaDetayKarti::rebuild()
{
    // Read before the swap, while the bar still belongs to the old content.
    const int scrollTop = m_scroll->verticalScrollBar()->value();
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("kartIcerik"));
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(kPadding, kPadding - kInset, kPadding - 4, 12 - kInset);
    m_column->setSpacing(12);
    m_column->addWidget(header());
    if (!m_danisman.uzmanlikAlanlari.isEmpty())
        m_column->addWidget(expertiseTags());
    m_column->addWidget(ratingAndStats());
    m_column->addWidget(sessionInfo());
    // Each of these four sections is left out when its field is empty, so a counsellor with none
    // of them gets the same sections expanded as collapsed.
    if (m_expanded) {
        const QColor blue(0xFF1E88E5), purple(0xFF8E24AA), teal(0xFF00897B);
        if (!m_danisman.hakkinda.isEmpty())
            m_column->addWidget(infoSection(
                QStringLiteral("Hakkında"), m_danisman.hakkinda, 4, Fa::circleInfo, blue));
        if (!m_danisman.egitimBilgileri.isEmpty())
            m_column->addWidget(infoSection(QStringLiteral("Eğitim"),
                                            m_danisman.egitimBilgileri,
                                            3,
                                            Fa::graduationCap,
                                            purple));
        if (!m_danisman.calismaSaatleri.isEmpty())
            m_column->addWidget(infoSection(QStringLiteral("Çalışma Saatleri"),
                                            m_danisman.calismaSaatleri,
                                            3,
                                            Fa::clock,
                                            teal));
        if (!m_danisman.diller.isEmpty())
            m_column->addWidget(languages());
    }
    m_column->addWidget(expandToggle());
    m_column->addWidget(actionButton());
    // Takes up any height left over, so that the sections are not pulled apart.
    m_column->addStretch(1);
    // The old content goes later: the tap that asked for this rebuild may
    // still be running inside it.
    if (QWidget *old = m_scroll->takeWidget()) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    m_scroll->setWidget(m_content);
    // Expanding adds sections below the ones already in view, so the reader's place is kept.
    // Collapsing goes back to the top, and so does a new counsellor, since setDanisman() clears
    // the flag first.
    m_scroll->verticalScrollBar()->setValue(m_expanded ? scrollTop : 0);
    // The card does not resize itself here; its owner has to apply heightFor() again, as the new
    // content may need another height.
    updateGeometry();
}

QWidget *HaritaDetayKarti::header()
{
    auto *box = new QWidget(m_content);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new ProfilAvatari(m_danisman, box));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    auto *name = new ElidedLabel(m_danisman.adSoyad, box);
    name->setObjectName(QStringLiteral("kartAdi"));
    name->setFont(AppTypography::font(17, 800));
    name->setColor(AppTheme::textDark());
    // Lets the name take the width of its text and shrink below it when space is short. The
    // stretch after the tick takes the spare width, so the tick stays right next to the name
    // instead of moving to the far edge.
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    nameRow->addWidget(name);
    if (m_danisman.hesapDogrulama) {
        auto *tick = new GradientCircle(22, {kBrand, kLightBlue}, Fa::check, 11, box);
        tick->setObjectName(QStringLiteral("dogrulandiIsareti"));
        nameRow->addWidget(tick);
    }
    nameRow->addStretch(1);
    texts->addLayout(nameRow);
    auto *placeRow = new QHBoxLayout;
    placeRow->setSpacing(6);
    auto *pin = pill(box, QColor(0xFFFFEBEE), 6);
    pin->layout()->setContentsMargins(4, 3, 4, 3);
    pin->setFixedSize(20, 20);
    pin->layout()->addWidget(glyph(Fa::locationDot, 10, QColor(0xFFE53935), pin));
    placeRow->addWidget(pin);
    const QString location = m_danisman.location();
    auto *place = new ElidedLabel(
        location.isEmpty() ? QStringLiteral("Konum belirtilmemiş") : location, box);
    place->setObjectName(QStringLiteral("kartKonum"));
    place->setFont(AppTypography::font(12));
    place->setColor(AppTheme::textGray());
    placeRow->addWidget(place, 1);
    texts->addLayout(placeRow);
    row->addLayout(texts, 1);

    PressScaleButton::Look look;
    look.fill = {AppTheme::colors().background};
    // Half of the fixed 36 px side, which makes the button a circle.
    look.radius = 18;
    look.icon = Fa::xmark;
    look.iconSize = 14;
    look.foreground = AppTheme::textGray();
    auto *close = new PressScaleButton(look, box);
    close->setObjectName(QStringLiteral("kartKapat"));
    close->setToolTip(QStringLiteral("Kapat"));
    close->setAccessibleName(QStringLiteral("Kapat"));
    close->setFixedSize(36, 36);
    // Passed on as a signal; the card neither hides itself nor forgets its counsellor.
    connect(close, &PressScaleButton::clicked, this, &HaritaDetayKarti::closeRequested);
    row->addWidget(close, 0, Qt::AlignTop);
    return box;
}

QWidget *HaritaDetayKarti::expertiseTags()
{
    // The tags get a scroll area of their own, so a long row scrolls sideways within 30 px instead
    // of widening the card.
    auto *scroll = plainScrollArea(m_content);
    scroll->setObjectName(QStringLiteral("uzmanlikEtiketleri"));
    scroll->setFixedHeight(30);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Entries beyond kEnFazlaEtiket are dropped without a sign that there are more. The caller has
    // already skipped an empty list.
    const qsizetype n = std::min<qsizetype>(kEnFazlaEtiket, m_danisman.uzmanlikAlanlari.size());
    for (qsizetype i = 0; i < n; ++i) {
        const RenkTakimi colors = etiketRengi(int(i));
        auto *tag = pill(strip, colors.soluk, 14);
        tag->setProperty("etiket", m_danisman.uzmanlikAlanlari.at(i));
        tag->setProperty("renk", colors.koyu);
        tag->layout()->setContentsMargins(10, 0, 10, 0);
        auto *dot = new GradientCircle(7, {colors.koyu, colors.acik}, {}, 0, tag);
        tag->layout()->addWidget(dot);
        tag->layout()->addWidget(
            DanismanPage::text(m_danisman.uzmanlikAlanlari.at(i), 11, 600, colors.koyu, tag));
        // Twice the corner radius of 14, so the ends are full half circles, and it fits the 30 px
        // strip.
        tag->setFixedHeight(28);
        row->addWidget(tag);
    }
    row->addStretch(1);
    // The strip has no parent until here; from now on the scroll area owns it.
    scroll->setWidget(strip);
    return scroll;
}

QWidget *HaritaDetayKarti::ratingAndStats()
{
    auto *box = new QWidget(m_content);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    auto *rating = pill(box, QColor(0xFFFFF8E1), 10);
    rating->layout()->addWidget(new YildizSirasi(m_danisman.rating, rating));
    auto *value = DanismanPage::text(puanMetni(m_danisman.rating), 12, 800, kDarkOrange, rating);
    value->setObjectName(QStringLiteral("puanMetni"));
    rating->layout()->addWidget(value);
    auto *count = DanismanPage::text(QStringLiteral(" (%1)").arg(m_danisman.degerlendirmeSayisi),
                                     11,
                                     400,
                                     AppTheme::textGray(),
                                     rating);
    count->setObjectName(QStringLiteral("degerlendirmeSayisi"));
    rating->layout()->addWidget(count);
    row->addWidget(rating);

    // Adds one chip to the row, so the order of the calls is the order on screen. Capturing by
    // reference is sound because the lambda does not outlive this method. The name goes to the
    // number's label alone, which lets the figure be found apart from its unit.
    const auto stat = [&](const IconGlyph &icon,
                          qint64 number,
                          const QString &unit,
                          const QString &name) {
        auto *chip = pill(box, AppTheme::colors().background, 10);
        chip->layout()->addWidget(glyph(icon, 10, AppTheme::primary(), chip));
        auto *n = DanismanPage::text(QString::number(number), 12, 800, AppTheme::textDark(), chip);
        n->setObjectName(name);
        chip->layout()->addWidget(n);
        chip->layout()->addWidget(DanismanPage::text(unit, 11, 400, AppTheme::textGray(), chip));
        row->addWidget(chip);
    };
    stat(Fa::briefcase,
         m_danisman.deneyimYili,
         QStringLiteral("yıl"),
         QStringLiteral("deneyimYili"));
    stat(Fa::calendarCheck,
         m_danisman.tamamlananSeans,
         QStringLiteral("seans"),
         QStringLiteral("tamamlananSeans"));
    // Pushes the presence pill to the right edge, away from the rating and the chips.
    row->addStretch(1);

    const bool online = m_danisman.isOnline;
    auto *presence = pill(box, online ? QColor(0xFFE8F5E9) : AppTheme::colors().background, 10);
    auto *dot = new PulsingDot(7, presence);
    // An offline counsellor keeps the dot in the pill, but it is not set active.
    dot->setActive(online);
    presence->layout()->addWidget(dot);
    auto *label
        = DanismanPage::text(online ? QStringLiteral("Çevrimiçi") : QStringLiteral("Çevrimdışı"),
                             11,
                             700,
                             online ? QColor(0xFF2E7D32) : AppTheme::textGray(),
                             presence);
    label->setObjectName(QStringLiteral("durumRozeti"));
    presence->layout()->addWidget(label);
    row->addWidget(presence);
    return box;
}

QWidget *HaritaDetayKarti::sessionInfo()
{
    auto *box = new QWidget(m_content);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Both badges carry the same object name, so the "metin" property is what tells them apart.
    // With neither kind of session offered, the left side of the row stays empty.
    const auto badge
        = [&](const IconGlyph &icon, const QString &text, const QColor &color, const QColor &tint) {
              auto *b = pill(box, tint, 10);
              b->setObjectName(QStringLiteral("gorusmeTuru"));
              b->setProperty("metin", text);
              b->layout()->addWidget(glyph(icon, 11, color, b));
              b->layout()->addWidget(DanismanPage::text(text, 11, 700, color, b));
              row->addWidget(b);
          };
    if (m_danisman.onlineGorusme)
        badge(Fa::video, QStringLiteral("Online"), QColor(0xFF1E88E5), QColor(0xFFE3F2FD));
    if (m_danisman.yuzyuzeGorusme)
        badge(Fa::handshake, QStringLiteral("Yüz yüze"), QColor(0xFF43A047), QColor(0xFFE8F5E9));
    row->addStretch(1);
    const QString fee = ucretMetni(m_danisman.seansUcreti);
    // An empty text from ucretMetni() means there is no fee to show, and the pill is left out
    // altogether.
    if (!fee.isEmpty()) {
        // Calls DanismanPage::pill directly because the local helper takes a single colour, while
        // this background is a gradient in style sheet syntax.
        auto *pillBox = DanismanPage::pill(
            box,
            QStringLiteral("qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #FB8C00, stop:1 #FFB74D)"),
            12);
        pillBox->setObjectName(QStringLiteral("ucretPill"));
        pillBox->layout()->setContentsMargins(10, 4, 10, 4);
        pillBox->layout()->addWidget(glyph(Fa::turkishLiraSign, 11, Qt::white, pillBox));
        auto *amount = DanismanPage::text(fee, 12, 800, Qt::white, pillBox);
        amount->setObjectName(QStringLiteral("ucretMetni"));
        pillBox->layout()->addWidget(amount);
        row->addWidget(pillBox, 0, Qt::AlignVCenter);
    }
    return box;
}

QWidget *HaritaDetayKarti::infoSection(const QString &title,
                                       const QString &text,
                                       int maxLines,
                                       const IconGlyph &icon,
                                       const QColor &color)
{
    QColor tint = color;
    // The tint is the heading's own colour at 6 percent opacity, so one colour argument sets the
    // look of the whole section.
    tint.setAlphaF(0.06);
    auto *frame = pill(m_content, tint, 12);
    frame->setProperty("bolum", title);
    // The pill comes with a row layout, and Qt refuses a second layout on a widget that has one.
    // The old one must go before the column is created on the frame.
    delete frame->layout();
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    // lighter(130) makes the second gradient colour 30 percent brighter than the first.
    head->addWidget(new GradientCircle(22, {color, color.lighter(130)}, icon, 11, frame));
    head->addWidget(DanismanPage::text(title, 12, 700, color, frame));
    head->addStretch(1);
    column->addLayout(head);
    auto *body = new ClampedLabel(text, maxLines, frame);
    body->setFont(AppTypography::font(12));
    body->setLineHeight(1.5);
    body->setColor(AppTheme::textGray());
    column->addWidget(body);
    return frame;
}

QWidget *HaritaDetayKarti::languages()
{
    auto *frame = pill(m_content, AppTheme::colors().background, 12);
    frame->setProperty("bolum", QStringLiteral("Diller"));
    // Same swap as in infoSection(): the pill's layout goes so that a row with its own margins can
    // take its place.
    delete frame->layout();
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    // Keeps the glyph level with the first line of chips when they take up more than one.
    row->addWidget(glyph(Fa::language, 14, AppTheme::primary(), frame), 0, Qt::AlignTop);
    auto *chips = new QWidget(frame);
    auto *flow = new FlowLayout(chips, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString &dil : m_danisman.diller) {
        auto *chip = DanismanPage::text(dil, 11, 600, AppTheme::primary(), chips);
        chip->setObjectName(QStringLiteral("dilCipi"));
        QColor tint = AppTheme::primary();
        tint.setAlphaF(0.1);
        // This sheet replaces any the label already has, so the text colour is given again along
        // with the tint and the padding.
        chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; "
                                           "padding: 2px 8px;")
                                .arg(AppTheme::css(AppTheme::primary()), AppTheme::css(tint)));
        flow->addWidget(chip);
    }
    row->addWidget(chips, 1);
    return frame;
}

QWidget *HaritaDetayKarti::expandToggle()
{
    // The strip just emits. The flag flips when the owner answers with setExpanded(), whose
    // rebuild then replaces this strip with one turned the other way.
    return new GenisletmeSeridi(
        m_expanded, [this] { Q_EMIT expandToggled(); }, m_content);
}

QWidget *HaritaDetayKarti::actionButton()
{
    PressScaleButton::Look look;
    look.fill = {kBrand, kLightBlue};
    look.radius = 14;
    look.icon = Fa::userDoctor;
    look.iconSize = 16;
    look.text = QStringLiteral("Profili Görüntüle");
    look.trailing = Fa::arrowRight;
    look.font = AppTypography::font(14, 700);
    auto *button = new PressScaleButton(look, m_content);
    button->setObjectName(QStringLiteral("profiliGoruntuleButton"));
    button->setAccessibleName(look.text);
    button->setFixedHeight(46);
    // The signal is all that happens here; opening the profile is left to whoever is connected.
    connect(button, &PressScaleButton::clicked, this, &HaritaDetayKarti::profileRequested);
    return button;
}

void HaritaDetayKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    BoxDecoration box;
    // Read at each paint, whereas the label colours are fixed when rebuild() creates them.
    box.fill = AppTheme::surfaceColor();
    box.radius = 24;
    box.shadows = {{QColor(0, 0, 0, AppTheme::isDark() ? 90 : 38), {0, 4}, 14, 0}};
    // The visible card is 10 px smaller than the widget on every side, and the shadow is painted
    // into that margin. The layout margins in the constructor start from the same kShadow, which
    // keeps the content inside the painted shape.
    BoxPainter::paint(p, QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow), box);
}
