/*
 * Draws the parts shared by the side menu and the menu drawer: logo, menu row, return button and
 * user section. The two buttons paint themselves from a few flags; a setter or a mouse event
 * changes a flag and calls update(), and paintEvent() then picks colours and layout from them.
 * They do not navigate themselves: whoever creates them connects clicked(). The user section is
 * put together from ready-made widgets and keeps no state.
 */
#include "menu_parcalari.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace bep {

BepLogo::BepLogo(int boyut, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(boyut, boyut);
    setAccessibleName(u"BEP"_s);
}

// Everything scales from the width. At 44 the corner radius is 11 and the mark about 27; r is
// about 6.3, so the dot has a radius of 4.4 and its centre lies 8.2 from the top and right edges.
void BepLogo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()), width() / 4.0, width() / 4.0);
    Icons::paint(p, QRectF(rect()), MaterialIcon::school, AppColors::primaryNavy(), width() * 0.62);
    p.setBrush(AppColors::accentOrange());
    const double r = width() / 7.0;
    p.drawEllipse(QPointF(width() - r * 1.3, r * 1.3), r * 0.7, r * 0.7);
}

MenuSatiri::MenuSatiri(const MenuItem &oge, int indeks, Bicim bicim, QWidget *parent)
    : QAbstractButton(parent)
    , m_oge(oge)
    , m_indeks(indeks)
    , m_bicim(bicim)
{
    setText(oge.etiket);
    setAccessibleName(oge.etiket);
    setObjectName(u"menu_"_s + oge.yol);
    setCursor(Qt::PointingHandCursor);
    // Tab focus keeps a mouse click from leaving the row focused, which paintEvent() would show as
    // a hover look that stays on.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MenuSatiri::setSecili(bool secili)
{
    m_secili = secili;
    update();
}

// The label moves into the tooltip when narrow, because the side-menu style then paints the icon
// alone. An empty string removes the tooltip again.
void MenuSatiri::setDar(bool dar)
{
    m_dar = dar;
    setToolTip(dar ? m_oge.etiket : QString());
    update();
}

// The vertical size policy is Fixed, so the height given here is the one a layout uses: 46 for a
// single line, 60 for a label over a description.
QSize MenuSatiri::sizeHint() const
{
    return {m_dar ? 56 : 200, m_bicim == Bicim::yanMenu ? 46 : 60};
}

// The side-menu style paints in white tones and returns early; the code after it serves both
// drawer styles. Selection takes priority over hover, so a selected row looks the same under the
// mouse. The narrow flag changes the painting in the side-menu branch alone.
void MenuSatiri::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(1, 2, -1, -2);
    const IconGlyph glif = ikon::adla(m_secili ? m_oge.seciliIkon : m_oge.ikon);
    if (m_bicim == Bicim::yanMenu) {
        QColor yazi(255, 255, 255, m_secili ? 255 : 205);
        if (m_secili) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppColors::accentGradient());
            p.drawRoundedRect(kutu, 12, 12);
        } else if (m_uzerinde || hasFocus()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 26));
            p.drawRoundedRect(kutu, 12, 12);
        }
        if (m_dar) {
            Icons::paint(p, kutu, glif, yazi, 22);
            return;
        }
        Icons::paint(p, QRectF(kutu.left() + 8, kutu.top(), 30, kutu.height()), glif, yazi, 22);
        p.setPen(yazi);
        p.setFont(ui::yazi(14, m_secili ? 700 : 500));
        p.drawText(kutu.adjusted(48, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, m_oge.etiket);
        return;
    }
    const QColor birincil = AppColors::primaryNavy();
    QColor zemin = Qt::transparent;
    QColor kenar = Qt::transparent;
    if (m_secili) {
        zemin = birincil;
        zemin.setAlphaF(0.08f);
        kenar = birincil;
        kenar.setAlphaF(0.35f);
    } else if (m_bicim == Bicim::cekmeceVurgulu) {
        zemin = QColor(0xF1, 0xF5, 0xF9);
    }
    // Hover and keyboard focus share one fill, which also replaces the grey of the highlighted
    // style.
    if ((m_uzerinde || hasFocus()) && !m_secili)
        zemin = QColor(0xE9, 0xEE, 0xF4);
    // A fully transparent outline means no pen at all, so unselected rows have no border.
    p.setPen(kenar.alpha() ? QPen(kenar, 1) : QPen(Qt::NoPen));
    p.setBrush(zemin);
    p.drawRoundedRect(kutu, 12, 12);
    const QColor ikonRengi = m_secili ? birincil : AppColors::ikincilMetin();
    Icons::paint(p, QRectF(kutu.left() + 8, kutu.top(), 32, kutu.height()), glif, ikonRengi, 22);
    // A selected row gives up 30 on the right to keep text clear of the chevron box, which starts
    // 28 from the edge. In a row 60 high the text area runs from 10 to 50: the label takes 10 to
    // 32, the description 30 to 50.
    const QRectF metin = kutu.adjusted(50, 8, m_secili ? -30 : -8, -8);
    p.setPen(m_secili ? birincil : AppColors::koyuMetin());
    p.setFont(ui::yazi(14, m_secili ? 700 : 600));
    p.drawText(QRectF(metin.left(), metin.top(), metin.width(), metin.height() / 2 + 2),
               Qt::AlignLeft | Qt::AlignVCenter,
               m_oge.etiket);
    p.setPen(AppColors::sonukMetin());
    // The small font must be set before fontMetrics() is read below, or the description would be
    // shortened for the wrong text size.
    p.setFont(ui::yazi(11));
    p.drawText(QRectF(metin.left(), metin.center().y(), metin.width(), metin.height() / 2),
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_oge.aciklama, Qt::ElideRight, int(metin.width())));
    if (m_secili)
        Icons::paint(p,
                     QRectF(kutu.right() - 28, kutu.top(), 24, kutu.height()),
                     MaterialIcon::chevronRight,
                     birincil,
                     20);
}

void MenuSatiri::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void MenuSatiri::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

NuvelayaDonButonu::NuvelayaDonButonu(QWidget *parent)
    : QAbstractButton(parent)
{
    // The accessible name, the narrow tooltip and the painted label are all read from text(), so
    // it is set first.
    setText(u"Nuvela'ya Dön"_s);
    setAccessibleName(text());
    setObjectName(u"nuvelayaDon"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NuvelayaDonButonu::setDar(bool dar)
{
    m_dar = dar;
    setToolTip(dar ? text() : QString());
    update();
}

QSize NuvelayaDonButonu::sizeHint() const
{
    return {m_dar ? 56 : 200, 44};
}

void NuvelayaDonButonu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(1, 2, -1, -2);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // Both branches are wrapped in QBrush because a gradient and a colour have no common type for
    // the conditional.
    p.setBrush(m_uzerinde || hasFocus() ? QBrush(AppColors::accentGradient())
                                        : QBrush(QColor(255, 255, 255, 20)));
    p.drawRoundedRect(kutu, 12, 12);
    if (m_dar) {
        Icons::paint(p, kutu, MaterialIcon::arrowBack, Qt::white, 20);
        return;
    }
    Icons::paint(p,
                 QRectF(kutu.left() + 8, kutu.top(), 28, kutu.height()),
                 MaterialIcon::arrowBack,
                 Qt::white,
                 20);
    p.setPen(Qt::white);
    p.setFont(ui::yazi(14, 600));
    // The right inset of 28 ends the label where the chevron box begins.
    p.drawText(kutu.adjusted(44, 0, -28, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    Icons::paint(p,
                 QRectF(kutu.right() - 28, kutu.top(), 24, kutu.height()),
                 MaterialIcon::chevronRight,
                 Qt::white,
                 18);
}

void NuvelayaDonButonu::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NuvelayaDonButonu::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Returns a widget without a parent, so the caller has to place it in a layout or parent it.
// SideMenu searches it for QLabel children and hides them when collapsed; a label added here joins
// in that.
QWidget *kullaniciAltBolumu(bool koyuZemin, bool bulutIkonu)
{
    auto *w = new QWidget;
    w->setObjectName(u"kullaniciAltBolumu"_s);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(12, 10, 12, 12);
    row->setSpacing(10);
    auto *avatar = new ui::Rozet(
        36, [] { return AppColors::accentGradient(); }, MaterialIcon::person);
    // Half of the 36 given above, for a round avatar.
    avatar->setYaricap(18);
    row->addWidget(avatar);
    auto *col = new QVBoxLayout;
    col->setSpacing(0);
    const QColor ana = koyuZemin ? QColor(Qt::white) : AppColors::koyuMetin();
    const QColor ikinci = koyuZemin ? QColor(255, 255, 255, 170) : AppColors::sonukMetin();
    auto *ad = ui::etiket(u"BEP Yöneticisi"_s, 13, 700, ana);
    ad->setObjectName(u"kullaniciAdi"_s);
    col->addWidget(ad);
    col->addWidget(ui::etiket(u"Çevrimdışı sürüm"_s, 11, 400, ikinci));
    row->addLayout(col, 1);
    if (bulutIkonu)
        row->addWidget(new IconLabel(MaterialIcon::cloudOff, 18, AppColors::sonukMetin()));
    return w;
}

} // namespace bep
