/*
 * Paints an estimated exam score and the net per subject as two separate, self-drawn cards. In the
 * score card, setSonuc stores a result, sizes the card for its pills and starts the entrance, and
 * each animation step then asks for a repaint. One pill builder feeds the height, the text list
 * and the painting, so these three agree. The detail card copies its result once and takes its
 * height from the number of subjects. Both cards keep a reference to the exam, which therefore has
 * to outlive them.
 */
#include "sonuc_karti.h"

#include "core/navigation/ui_animations.h"
#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

using namespace PuanCizim;

namespace {
constexpr int kHapH = 30;
// Top margin, title row, score, label and the figure band, then the pills.
constexpr int kUstYukseklik = 4 + 18 + 44 + 54 + 28 + 56 + 12;
// The space inside the card below the pills, and the 10 by which paintEvent insets the card at the
// bottom.
constexpr int kAltBosluk = 10 + 10;

struct SonucHapi
{
    QString text;
    IconGlyph icon;
    QColor fill;
};

// Yields one to three pills: the disclaimer always comes last, while the contribution and the
// missing-TYT warning each depend on a field of their own. setSonuc counts this list for the
// height, so a pill added here makes the card grow by itself.
QList<SonucHapi> haplar(const HesapSonuc &s)
{
    QList<SonucHapi> out;
    if (s.tytKatkisi)
        out.append({QStringLiteral("TYT Katkısı: +") + PuanBicimi::net(*s.tytKatkisi)
                        + QStringLiteral(" puan"),
                    Fa::plus,
                    ton(Qt::white, 0.2)});
    if (s.tytEksik)
        out.append({QStringLiteral("TYT netleri girilmedi — tam puan için TYT'yi doldurun"),
                    Fa::triangleExclamation,
                    ton(amber(), 0.55)});
    out.append({QStringLiteral("Bu hesaplama tahminidir, kesin sonuç değildir."),
                Fa::circleInfo,
                ton(Qt::white, 0.14)});
    return out;
}
} // namespace

SonucKarti::SonucKarti(const SinavTuru &sinav, QWidget *parent)
    : QWidget(parent)
    , m_sinav(sinav)
{
    setObjectName(QStringLiteral("sonucKarti"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_anim.setStartValue(0.0);
    m_anim.setEndValue(1.0);
    // OutBack runs past 1 before it settles, so paintEvent has to cope with values above the end
    // value.
    m_anim.setEasingCurve(QEasingCurve::OutBack);
    connect(&m_anim, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setVisible(false);
}

void SonucKarti::setSonuc(const std::optional<HesapSonuc> &sonuc)
{
    m_sonuc = sonuc;
    setVisible(bool(sonuc));
    if (!sonuc)
        return;
    const int pills = int(haplar(*sonuc).size());
    // Two pills give 216 + 2 * 38 + 20 = 312. The sum follows the steps of y in paintEvent, so a
    // spacing changed there has to change here too.
    setFixedHeight(kUstYukseklik + pills * (kHapH + 8) + kAltBosluk);
    // start() does nothing on a running animation; stopping first lets a result that arrives
    // mid-entrance replay it from 0.
    m_anim.stop();
    m_anim.setDuration(UiAnimations::duration(600));
    // With a duration of 0 the animation stays stopped, animasyonDegeri gives 1 and the update
    // below paints the finished card at once.
    if (m_anim.duration() > 0)
        m_anim.start();
    update();
}

double SonucKarti::animasyonDegeri() const
{
    // A stopped animation can still hold a value from halfway, so only a running one is asked.
    if (m_anim.state() != QAbstractAnimation::Running)
        return 1.0;
    return m_anim.currentValue().toDouble();
}

QStringList SonucKarti::hapMetinleri() const
{
    QStringList out;
    if (m_sonuc) {
        for (const SonucHapi &h : haplar(*m_sonuc))
            out.append(h.text);
    }
    return out;
}

QSize SonucKarti::sizeHint() const
{
    return {360, height()};
}

void SonucKarti::paintEvent(QPaintEvent *)
{
    if (!m_sonuc)
        return;
    const HesapSonuc &s = *m_sonuc;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double v = animasyonDegeri();
    const QRectF card = QRectF(rect()).adjusted(6, 4, -6, -10);
    // Opacity is clamped but the scale is not: v = 1.1 paints fully opaque at scale 1.02, which
    // makes the small bounce.
    p.setOpacity(qBound(0.0, v, 1.0));
    // Moving the origin to the card's centre and back keeps the centre fixed while scaling;
    // without it the card would grow out of the widget's top left corner.
    p.translate(card.center());
    const double scale = 0.8 + 0.2 * v;
    p.scale(scale, scale);
    p.translate(-card.center());

    const QColor renk = m_sinav.renk;
    BoxDecoration d{
        diagonalGradient({renk, ton(renk, 0.75)}), 20, {}, 0, {{ton(renk, 0.35), {0, 6}, 16}}};
    BoxPainter::paint(p, card, d);

    const double x = card.left() + 20;
    const double w = card.width() - 40;
    double y = card.top() + 18;
    ikonKutusu(p, QRectF(x, y, 34, 34), m_sinav.ikon, Qt::white, ton(Qt::white, 0.2), 10, 16);
    metin(p,
          QRectF(x + 44, y + 7, w - 44, 20),
          QStringLiteral("Tahmini ") + m_sinav.kisaAd + QStringLiteral(" Puanınız"),
          yazi(14, 600),
          ton(Qt::white, 0.92));
    y += 44;
    p.setFont(yazi(44, 800));
    p.setPen(Qt::white);
    p.drawText(QRectF(x, y, w, 54), Qt::AlignCenter, PuanBicimi::puan(s.puan));
    y += 54;
    metin(p,
          QRectF(x, y, w, 18),
          s.puanAciklamasi,
          yazi(12, 500),
          ton(Qt::white, 0.85),
          1,
          Qt::AlignHCenter);
    y += 28;

    // Band of three figures.
    const QRectF band(x, y, w, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(ton(Qt::white, 0.14));
    p.drawRoundedRect(band, 14, 14);
    const QString values[] = {PuanBicimi::net(s.toplamNet),
                              QString::number(s.toplamSoru),
                              PuanBicimi::basariOrani(s.toplamNet, s.toplamSoru)};
    const QString labels[]
        = {QStringLiteral("Net"), QStringLiteral("Soru"), QStringLiteral("Başarı")};
    const double cell = band.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF c(band.left() + i * cell, band.top(), cell, band.height());
        p.setPen(Qt::white);
        p.setFont(yazi(18, 800));
        // In the 56 high cell the figure takes 6 to 32 and its label 32 to 50.
        p.drawText(c.adjusted(0, 6, 0, -24), Qt::AlignCenter, values[i]);
        p.setPen(ton(Qt::white, 0.75));
        p.setFont(yazi(11, 500));
        p.drawText(c.adjusted(0, 32, 0, -6), Qt::AlignCenter, labels[i]);
        if (i > 0)
            p.fillRect(QRectF(c.left(), c.top() + 12, 1, c.height() - 24), ton(Qt::white, 0.3));
    }
    y += 56 + 12;

    for (const SonucHapi &h : haplar(s)) {
        const QRectF r(x, y, w, kHapH);
        p.setPen(Qt::NoPen);
        p.setBrush(h.fill);
        p.drawRoundedRect(r, kHapH / 2.0, kHapH / 2.0);
        Icons::paint(p, QRectF(r.left() + 12, r.top(), 14, r.height()), h.icon, Qt::white, 12);
        metin(p,
              QRectF(r.left() + 34, r.top() + (kHapH - 16) / 2.0, r.width() - 46, 16),
              h.text,
              yazi(11, 600),
              Qt::white);
        y += kHapH + 8;
    }
}

// ---- NetDetayKarti --------------------------------------------------------

namespace {
constexpr int kSonucBaslikH = 52;
constexpr int kSonucSatirH = 44;
} // namespace

// The height is fixed here from the copied result: 5 subjects give 52 + 5 * 44 + 16 = 288.
NetDetayKarti::NetDetayKarti(const HesapSonuc &sonuc, const SinavTuru &sinav, QWidget *parent)
    : QWidget(parent)
    , m_sonuc(sonuc)
    , m_sinav(sinav)
{
    setObjectName(QStringLiteral("netDetayKarti"));
    setFixedHeight(kSonucBaslikH + int(m_sonuc.dersNetleri.size()) * kSonucSatirH + 16);
}

double NetDetayKarti::oran(double net, int soruSayisi)
{
    // A count below 1 gives an empty bar instead of a division by zero, and a negative net is held
    // at 0. 27.5 of 40 gives 0.6875.
    return soruSayisi < 1 ? 0.0 : qBound(0.0, net / soruSayisi, 1.0);
}

// Matches the subject by its exact name. An unknown name gives 0, which shows as "/ 0" and,
// through oran, leaves the bar empty.
int NetDetayKarti::soruSayisi(const QString &ad) const
{
    for (const auto &d : m_sinav.dersler) {
        if (d->ad == ad)
            return d->soruSayisi;
    }
    return 0;
}

QStringList NetDetayKarti::satirMetinleri() const
{
    QStringList out;
    for (const auto &[ad, net] : m_sonuc.dersNetleri)
        out.append(PuanBicimi::net(net) + QStringLiteral(" / ") + QString::number(soruSayisi(ad)));
    return out;
}

void NetDetayKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(3, 2, -3, -5);
    kartZemini(p, card);
    const double x = card.left() + 16;
    const double w = card.width() - 32;
    Icons::paint(p, QRectF(x, card.top() + 14, 20, 24), Fa::chartBar, m_sinav.renk, 16);
    metin(p,
          QRectF(x + 28, card.top() + 16, w - 28, 20),
          QStringLiteral("Ders Bazlı Net Dağılımı"),
          yazi(15, 700),
          AppTheme::textDark());
    double y = card.top() + kSonucBaslikH;
    const QFont nameFont = yazi(13, 500);
    const QFont valueFont = yazi(13, 700);
    for (const auto &[ad, net] : m_sonuc.dersNetleri) {
        const int soru = soruSayisi(ad);
        const QString value = PuanBicimi::net(net) + QStringLiteral(" / ") + QString::number(soru);
        // The value is measured first and the name gets the rest of the row less a gap of 8, so a
        // long name cannot run into the figures.
        const double vw = QFontMetricsF(valueFont).horizontalAdvance(value) + 4;
        metin(p, QRectF(x, y, w - vw - 8, 20), ad, nameFont, AppTheme::textBody());
        p.setFont(valueFont);
        p.setPen(m_sinav.renk);
        p.drawText(QRectF(x + w - vw, y, vw, 20), Qt::AlignRight | Qt::AlignVCenter, value);
        const QRectF track(x, y + 24, w, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::dividerColor());
        p.drawRoundedRect(track, 4, 4);
        const double r = oran(net, soru);
        if (r > 0) {
            p.setBrush(oranRengi(r));
            // The filled part is at least 8 wide, twice the corner radius, so a tiny share still
            // shows as a round dot: 1% of a 300 wide track would be just 3.
            p.drawRoundedRect(
                QRectF(track.topLeft(), QSizeF(qMax(8.0, track.width() * r), 8)), 4, 4);
        }
        y += kSonucSatirH;
    }
}
