/*
 * Draws a section's rows either as a chart from the chart backend or as cards with rings painted
 * here. `OfisGrafik` puts off making its chart until it has rows, is shown or is asked for one,
 * and its accessors go through the same `grafik` step. `OfisHalkaKartlari` needs no backend: its
 * row count fixes its height, and one set of geometry helpers places each card and ring for
 * painting.
 */
#include "ofis_grafik.h"

#include "theme/app_theme.h"
#include "widgets/chart_module.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

OfisGrafik::OfisGrafik(Ofis::Grafik tur, QColor renk, int boy, QWidget *parent)
    : QWidget(parent)
    , m_tur(tur)
    , m_renk(renk)
{
    setObjectName(QStringLiteral("ofisGrafik"));
    setFixedHeight(boy > 0 ? boy : 200);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
}

Charts::SectionChart *OfisGrafik::grafik() const
{
    // Made with the first rows, when first shown or asked for: a section
    // hides its chart while it has no rows.
    if (m_kuruldu)
        return m_grafik;
    auto *self = const_cast<OfisGrafik *>(this);
    // Set before the backend is asked, so the attempt happens once. When there is no backend the
    // placeholder stays, `m_grafik` remains null and the accessors return null or an empty list.
    self->m_kuruldu = true;
    ChartBackend *charts = ChartModule::backend();
    if (charts)
        self->m_grafik = charts->sectionChart(m_tur != Ofis::Grafik::sutun,
                                              m_renk.isValid() ? m_renk : QColor(0xFF2196F3),
                                              withOpacity(AppTheme::textGray(), 0.25),
                                              self);
    QWidget *icerik = m_grafik ? m_grafik->widget() : ChartModule::unavailable(self);
    self->layout()->addWidget(icerik);
    // Shown at once when made on a visible chart, not a cycle later.
    if (isVisible())
        icerik->show();
    return m_grafik;
}

// The widget already counts as visible here, so `grafik` shows a chart made at this moment by
// itself.
void OfisGrafik::showEvent(QShowEvent *e)
{
    grafik();
    QWidget::showEvent(e);
}

void OfisGrafik::setCubuklar(const QList<Ofis::Cubuk> &cubuklar)
{
    m_cubuklar = cubuklar;
    // An empty list does not build the chart, but once it is built an empty list is passed on and
    // clears the old bars.
    if (cubuklar.isEmpty() && !m_kuruldu)
        return;
    Charts::SectionChart *g = grafik();
    if (!g)
        return;
    QList<Charts::Bar> bars;
    bars.reserve(cubuklar.size());
    for (const Ofis::Cubuk &c : cubuklar)
        bars.append({c.etiket, c.olcu, c.renk, c.deger});
    g->setBars(bars);
}

QStringList OfisGrafik::altEtiketler() const
{
    return grafik() ? m_grafik->bottomLabels() : QStringList();
}

QObject *OfisGrafik::chart() const
{
    return grafik() ? m_grafik->chart() : nullptr;
}

QObject *OfisGrafik::sutunlar() const
{
    return grafik() ? m_grafik->columns() : nullptr;
}

QObject *OfisGrafik::cizgi() const
{
    return grafik() ? m_grafik->line() : nullptr;
}

namespace {
constexpr int kHalkaSutun = 2;
constexpr int kHalkaKartBoyu = 172;
constexpr int kHalkaArasi = 12;
constexpr int kHalkaCapi = 84;
constexpr int kHalkaKalinligi = 8;
} // namespace

OfisHalkaKartlari::OfisHalkaKartlari(QColor renk, QWidget *parent)
    : QWidget(parent)
    , m_renk(renk.isValid() ? renk : QColor(0xFF2196F3))
{
    setObjectName(QStringLiteral("halkaKartlari"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // No cards yet, so the widget takes no height in its layout.
    setFixedHeight(0);
}

void OfisHalkaKartlari::setCubuklar(const QList<Ofis::Cubuk> &cubuklar)
{
    m_cubuklar = cubuklar;
    // Rounds up to whole rows: 5 cards give (5 + 1) / 2 = 3 rows, and 3 * 172 + 2 * 12 = 540
    // pixels. An empty list gives 0.
    const int satir = int((cubuklar.size() + kHalkaSutun - 1) / kHalkaSutun);
    setFixedHeight(satir > 0 ? satir * kHalkaKartBoyu + (satir - 1) * kHalkaArasi : 0);
    // The cards are painted, not widgets, so this text is how a screen reader learns their
    // contents.
    setAccessibleDescription([&] {
        QStringList s;
        for (const Ofis::Cubuk &c : cubuklar)
            s.append(c.etiket + u' ' + c.deger + u' ' + c.alt);
        return s.join(QStringLiteral(", "));
    }());
    // Going from one card to two keeps the same height, so no resize would trigger the repaint.
    update();
}

// The gap is taken off before the width is shared. At a width of 400 a card is (400 - 12) / 2 =
// 194 wide, and card 3 falls in column 1, row 1, at x 206 and y 184.
QRect OfisHalkaKartlari::kartAlani(int i) const
{
    const int genislik = (width() - (kHalkaSutun - 1) * kHalkaArasi) / kHalkaSutun;
    const int sutun = i % kHalkaSutun;
    const int satir = i / kHalkaSutun;
    return QRect(sutun * (genislik + kHalkaArasi), satir * (kHalkaKartBoyu + kHalkaArasi), genislik, kHalkaKartBoyu);
}

// Centred in the card, 40 pixels down to leave room for the title. The painting uses this square
// for the ring, the value inside it and the line below.
QRect OfisHalkaKartlari::halkaAlani(int i) const
{
    const QRect k = kartAlani(i);
    return QRect(k.center().x() - kHalkaCapi / 2, k.top() + 40, kHalkaCapi, kHalkaCapi);
}

void OfisHalkaKartlari::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont baslik = font();
    baslik.setPixelSize(14);
    baslik.setWeight(QFont::Bold);
    QFont orta = font();
    orta.setPixelSize(16);
    orta.setWeight(QFont::ExtraBold);
    QFont alt = font();
    alt.setPixelSize(12);
    for (int i = 0; i < m_cubuklar.size(); ++i) {
        const Ofis::Cubuk &c = m_cubuklar[i];
        const QColor renk = c.renk.isValid() ? c.renk : m_renk;
        const QRect k = kartAlani(i);
        p.setPen(QPen(withOpacity(AppTheme::textGray(), 0.16), 1));
        p.setBrush(withOpacity(renk, 0.05));
        // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside
        // the card.
        p.drawRoundedRect(QRectF(k).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        p.setFont(baslik);
        p.setPen(AppTheme::textDark());
        const QRect baslikAlani(k.left() + 8, k.top() + 12, k.width() - 16, 20);
        p.drawText(baslikAlani, Qt::AlignCenter, p.fontMetrics().elidedText(c.etiket, Qt::ElideRight, baslikAlani.width()));
        // A pen draws half its width to each side of the path, so the path moves in by 4 pixels:
        // the 84-pixel ring is drawn as a 76-pixel circle and its stroke stays inside the area.
        const QRectF h = QRectF(halkaAlani(i)).adjusted(kHalkaKalinligi / 2.0, kHalkaKalinligi / 2.0,
                                                         -kHalkaKalinligi / 2.0, -kHalkaKalinligi / 2.0);
        // The card's tint is still the brush and would fill the ring a second time.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(renk, 0.2), kHalkaKalinligi));
        p.drawEllipse(h);
        // A share beyond 0 to 1 would draw no sensible arc, so 1.2 counts as a full ring.
        const double pay = std::clamp(c.pay, 0.0, 1.0);
        if (pay > 0) {
            p.setPen(QPen(renk, kHalkaKalinligi, Qt::SolidLine, Qt::FlatCap));
            // Qt counts arcs in sixteenths of a degree, from three o'clock and counter-clockwise.
            // Starting at 90 * 16 puts the start at the top, and the minus sign runs it clockwise:
            // a share of 0.25 spans -1440, a quarter turn to three o'clock. The flat cap keeps the
            // ends from reaching past the share.
            p.drawArc(h, 90 * 16, -int(std::lround(360 * 16 * pay)));
        }
        p.setFont(orta);
        p.setPen(renk);
        p.drawText(halkaAlani(i), Qt::AlignCenter, c.deger);
        p.setFont(alt);
        p.setPen(AppTheme::textGray());
        p.drawText(QRect(k.left() + 8, halkaAlani(i).bottom() + 6, k.width() - 16, 18), Qt::AlignCenter, c.alt);
    }
}
