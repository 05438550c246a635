/*
 * Supplies constant sample lists for a discovery page and the widgets that paint and animate its
 * cards. Tags get their icon and gradient from a small lookup table with a fallback. TrendKarti
 * and KategoriKutusu paint themselves at a fixed size from a copy of their entry and share
 * gradientTile(). AnimatedCardItem wraps one child, passes on its size wishes to the surrounding
 * layout, and places and fades it through apply().
 */
#include "kesfet_kartlari.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/elided_label.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace KesfetIcerik {
namespace {
// fromRgb() ignores alpha and gives an opaque colour, so the constants need no alpha byte.
Gradyan g(QRgb from, QRgb to)
{
    return {QColor::fromRgb(from), QColor::fromRgb(to)};
}
} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The same holds for the next two functions.
const QList<TrendKonu> &trendKonular()
{
    static const QList<TrendKonu> list{
        {QStringLiteral("Sınav Stresi ile Başa Çıkma"),
         QStringLiteral("Eğitim"),
         Fa::graduationCap,
         g(0x667EEA, 0x764BA2)},
        {QStringLiteral("Çocuklarda Özgüven"),
         QStringLiteral("Çocuk Gelişimi"),
         Fa::child,
         g(0x11998E, 0x38EF7D)},
        {QStringLiteral("İş Hayatında Motivasyon"),
         QStringLiteral("Kariyer"),
         Fa::briefcase,
         g(0xF093FB, 0xF5576C)},
        {QStringLiteral("Aile İçi İletişim"),
         QStringLiteral("Aile"),
         Fa::peopleRoof,
         g(0x4FACFE, 0x00F2FE)},
    };
    return list;
}

const QList<Kategori> &kategoriler()
{
    static const QList<Kategori> list{
        {Fa::brain, QStringLiteral("Psikoloji"), g(0x667EEA, 0x764BA2)},
        {Fa::graduationCap, QStringLiteral("Eğitim"), g(0x11998E, 0x38EF7D)},
        {Fa::briefcase, QStringLiteral("Kariyer"), g(0xF58220, 0xFF9800)},
        {Fa::peopleRoof, QStringLiteral("Aile"), g(0xA18CD1, 0xFBC2EB)},
        {Fa::child, QStringLiteral("Çocuk"), g(0x4FACFE, 0x00F2FE)},
        {Fa::heart, QStringLiteral("İlişki"), g(0xF5576C, 0xF093FB)},
    };
    return list;
}

const QList<PopulerDanisman> &populerDanismanlar()
{
    static const QList<PopulerDanisman> list{
        {QStringLiteral("Dr. Selin Akyürek"),
         QStringLiteral("Klinik Psikolog"),
         4.7,
         12,
         85,
         g(0x667EEA, 0x764BA2),
         {QStringLiteral("Psikoloji"), QStringLiteral("Yetişkin"), QStringLiteral("Online")}},
        {QStringLiteral("Prof. Dr. Kemal Tunalı"),
         QStringLiteral("Eğitim Danışmanı"),
         4.8,
         18,
         120,
         g(0x11998E, 0x38EF7D),
         {QStringLiteral("Eğitim"), QStringLiteral("Kariyer"), QStringLiteral("Yüz Yüze")}},
        {QStringLiteral("Uzm. Psk. Derya Karaman"),
         QStringLiteral("Aile Terapisti"),
         4.9,
         8,
         65,
         g(0xF093FB, 0xF5576C),
         {QStringLiteral("Aile"), QStringLiteral("Çift Terapisi"), QStringLiteral("Online")}},
    };
    return list;
}

namespace {
struct EtiketGorunumu
{
    const char16_t *tag;
    IconGlyph icon;
    QRgb from;
    QRgb to;
};
// Each tag used in populerDanismanlar() has a row here. A tag added there without one still works,
// but gets the fallback look.
const EtiketGorunumu kEtiketler[] = {
    {u"Psikoloji", Fa::brain, 0x667EEA, 0x764BA2},
    {u"Eğitim", Fa::graduationCap, 0x11998E, 0x38EF7D},
    {u"Kariyer", Fa::briefcase, 0xF58220, 0xFF9800},
    {u"Aile", Fa::peopleRoof, 0xA18CD1, 0xFBC2EB},
    {u"Çocuk", Fa::child, 0x4FACFE, 0x00F2FE},
    {u"Online", Fa::video, 0x00897B, 0x4DB6AC},
    {u"Yüz Yüze", Fa::handshake, 0x5C6BC0, 0x7986CB},
    {u"Yetişkin", Fa::userTie, 0x283593, 0x7986CB},
    {u"Çift Terapisi", Fa::heart, 0xAD1457, 0xF48FB1},
};
// Compares the whole text, case included: "Aile" is found, "aile" is not. The result points into
// the constant table and is nullptr when no row matches, so callers must test it.
const EtiketGorunumu *gorunum(const QString &tag)
{
    for (const EtiketGorunumu &e : kEtiketler)
        if (tag == QStringView(e.tag))
            return &e;
    return nullptr;
}
} // namespace

IconGlyph etiketIkonu(const QString &tag)
{
    const EtiketGorunumu *e = gorunum(tag);
    return e ? e->icon : Fa::tag;
}

Gradyan etiketGradyani(const QString &tag)
{
    const EtiketGorunumu *e = gorunum(tag);
    return e ? g(e->from, e->to) : g(0x607D8B, 0x90A4AE);
}
} // namespace KesfetIcerik

using namespace KesfetIcerik;

namespace {
void gradientTile(QPainter &p,
                  const QRectF &r,
                  const Gradyan &gradient,
                  double radius,
                  const IconGlyph &icon,
                  double iconSize)
{
    BoxDecoration box;
    box.fill = diagonalGradient({gradient.from, gradient.to});
    box.radius = radius;
    BoxPainter::paint(p, r, box);
    Icons::paint(p, r, icon, Qt::white, iconSize);
}

} // namespace

// The rectangle is the card itself; the shadow falls outside it, so the caller has to leave room
// around it.
void kesfetKartCercevesi(QPainter &p,
                         const QRectF &r,
                         const Gradyan &gradient,
                         double borderWidth,
                         const QColor &border,
                         double shadowBlur)
{
    BoxDecoration box;
    box.fill = AppTheme::cardColor();
    box.radius = 16;
    box.borderColor = border;
    box.borderWidth = borderWidth;
    box.shadows = {{AppTheme::cardShadow(), {0, 2}, shadowBlur, 0}};
    BoxPainter::paint(p, r, box);
    // The gradient bar along the left edge, inside the rounded corners.
    p.save();
    // The clip has the same radius of 16 as the box, or the square bar would stick out at the left
    // corners. restore() lifts it again for whatever the caller paints next.
    p.setClipPath(BoxPainter::roundedPath(r, 16));
    QLinearGradient bar(r.topLeft(), r.bottomLeft());
    bar.setColorAt(0, gradient.from);
    bar.setColorAt(1, gradient.to);
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), bar);
    p.restore();
}

namespace {
constexpr int kShadowRoom = kKesfetGolge;
} // namespace

// Becomes the child's parent and copies its size policy once, so a later change of that policy is
// not followed.
AnimatedCardItem::AnimatedCardItem(int position, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_position(position)
    , m_child(child)
    , m_controller(new QVariantAnimation(this))
{
    m_child->setParent(this);
    m_child->installEventFilter(this);
    setSizePolicy(m_child->sizePolicy());
    m_controller->setStartValue(0.0);
    m_controller->setEndValue(1.0);
    m_controller->setDuration(400);
    connect(m_controller, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        apply(v.toDouble());
    });
    // With animations off the item starts in its final state, and m_started keeps showEvent() from
    // doing anything. Otherwise the effect begins at 0, which hides the child during the delay
    // before its turn.
    if (!UiAnimations::enabled()) {
        m_progress = 1;
        m_started = true;
    } else {
        m_opacity = new QGraphicsOpacityEffect(this);
        m_opacity->setOpacity(0);
        setGraphicsEffect(m_opacity);
    }
}

// m_started lets the entrance run once, so hiding and showing again does not replay it. Position 3
// waits 150 ms. An item that is hidden when the timer fires jumps to the end state, because no
// later show would start it and it would stay transparent.
void AnimatedCardItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(m_position * 50, this, [this] {
        if (isVisible())
            m_controller->start();
        else
            apply(1);
    });
}

// Sets the look for a progress from 0 to 1. With a height of 200, 0 puts the child 16 px down and
// transparent, 0.5 gives an opacity of 0.75 and an offset of 2 px (0.08 × 200 × 0.125), and 1
// leaves it opaque at the top.
void AnimatedCardItem::apply(double t)
{
    m_progress = t;
    if (m_opacity) {
        m_opacity->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t));
        if (t >= 1) {
            // This deletes the effect, so the pointer must be cleared too: a later resize calls
            // apply() again and would otherwise use it.
            setGraphicsEffect(nullptr); // plain painting once in
            m_opacity = nullptr;
        }
    }
    const double rise = 1 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    m_child->setGeometry(0, int(std::round(0.08 * height() * rise)), width(), height());
}

QSize AnimatedCardItem::sizeHint() const
{
    // Fixed-size children have no size hint of their own.
    const QSize hint = m_child->sizeHint();
    // setFixedSize() also sets the minimum size, so this is the real size of such a child: 208 ×
    // 120 for a TrendKarti.
    return hint.isValid() ? hint : m_child->minimumSize();
}

QSize AnimatedCardItem::minimumSizeHint() const
{
    const QSize hint = m_child->minimumSizeHint();
    return hint.isValid() ? hint : m_child->minimumSize();
}

// The child is not in a layout of this widget, so its wish for a height by width has to be passed
// on by hand.
bool AnimatedCardItem::hasHeightForWidth() const
{
    return m_child->hasHeightForWidth();
}

int AnimatedCardItem::heightForWidth(int width) const
{
    return m_child->heightForWidth(width);
}

// No layout places the child, so it is done here, with the current progress so that a running
// entrance carries on from where it was.
void AnimatedCardItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    apply(m_progress);
}

bool AnimatedCardItem::event(QEvent *event)
{
    // The child changed its size (a card opening): the list makes room for it.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

// A child with a layout of its own receives the request itself, where event() does not see it. The
// base result is returned, so the child still handles the event.
bool AnimatedCardItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_child && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

TrendKarti::TrendKarti(const TrendKonu &konu, QWidget *parent)
    : QWidget(parent)
    , m_konu(konu)
{
    setObjectName(QStringLiteral("trendKarti"));
    setAccessibleName(konu.title);
    // The shadow room is added to the width but taken out of the height: the card itself is 200 ×
    // 112.
    setFixedSize(200 + 2 * kShadowRoom, 120);
}

void TrendKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    kesfetKartCercevesi(p, r, m_konu.gradient, 0.8, AppTheme::dividerColor(), 6);
    const QRectF tile(r.left() + 16, r.top() + 12, 36, 36);
    gradientTile(p, tile, m_konu.gradient, 10, m_konu.icon, 16);
    // Category pill at the right.
    const QFont pillFont = AppTypography::font(10, 700);
    const double pillW = QFontMetricsF(pillFont).horizontalAdvance(m_konu.cat) + 16;
    const QRectF pill(r.right() - 12 - pillW, r.top() + 18, pillW, 22);
    QColor tint = m_konu.gradient.from;
    tint.setAlphaF(0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(pill, 11, 11);
    p.setFont(pillFont);
    p.setPen(m_konu.gradient.from);
    p.drawText(pill, Qt::AlignCenter, m_konu.cat);
    // Title: at most two lines.
    const QFont titleFont = AppTypography::font(13, 700);
    p.setFont(titleFont);
    p.setPen(AppTheme::textDark());
    const QFontMetricsF fm(titleFont);
    // Two lines of 16.9 px end 12 px above the card's lower edge. The width of 172 px leaves 16 px
    // at the left and 12 px at the right.
    const double line = 13 * 1.3;
    const QRectF text(r.left() + 16, r.bottom() - 12 - 2 * line, r.width() - 28, 2 * line);
    QString first = m_konu.title;
    QString second;
    // Fills the first line word by word; the first word that does not fit and all after it form
    // the second line, shortened with an ellipsis if needed. If words 0 to 2 fit and the next does
    // not, i is 3 and the second line starts there. The opening word is taken even when it is too
    // wide, so the first line does not stay empty.
    if (fm.horizontalAdvance(first) > text.width()) {
        const QStringList words = m_konu.title.split(QLatin1Char(' '));
        first.clear();
        int i = 0;
        for (; i < words.size(); ++i) {
            const QString next = first.isEmpty() ? words.at(i) : first + u' ' + words.at(i);
            if (fm.horizontalAdvance(next) > text.width() && !first.isEmpty())
                break;
            first = next;
        }
        second = fm.elidedText(words.mid(i).join(QLatin1Char(' ')), Qt::ElideRight, text.width());
    }
    // A title that needs one line is drawn in the lower row with the upper one blank, so short and
    // long titles end at the same height.
    p.drawText(QRectF(text.left(), text.top(), text.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter,
               second.isEmpty() ? QString() : first);
    p.drawText(QRectF(text.left(), text.top() + line, text.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter,
               second.isEmpty() ? first : second);
}

KategoriKutusu::KategoriKutusu(const Kategori &kategori, QWidget *parent)
    : QWidget(parent)
    , m_kategori(kategori)
{
    setObjectName(QStringLiteral("kategoriKutusu"));
    setAccessibleName(kategori.label);
    setFixedSize(80, 80);
}

void KategoriKutusu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    BoxDecoration box;
    box.fill = AppTheme::cardColor();
    box.radius = 14;
    box.borderColor = AppTheme::dividerColor();
    box.borderWidth = 0.8;
    BoxPainter::paint(p, QRectF(rect()).adjusted(1, 1, -1, -1), box);
    // The 38 px tile starts at 21, which puts its centre at 40, the middle of the 80 px box.
    gradientTile(p, QRectF(21, 10, 38, 38), m_kategori.gradient, 11, m_kategori.icon, 17);
    p.setFont(AppTypography::font(11, 700));
    p.setPen(AppTheme::textDark());
    p.drawText(QRectF(2, 52, 76, 20), Qt::AlignCenter, m_kategori.label);
}
