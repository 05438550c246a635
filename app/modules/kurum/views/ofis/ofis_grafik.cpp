#include "ofis_grafik.h"

#include "theme/app_theme.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

OfisGrafik::OfisGrafik(Ofis::Grafik tur, QColor renk, int boy, QWidget *parent)
    : QChartView(parent)
    , m_tur(tur)
    , m_renk(renk.isValid() ? renk : QColor(0xFF2196F3))
{
    setObjectName(QStringLiteral("ofisGrafik"));
    setRenderHint(QPainter::Antialiasing);
    setFixedHeight(boy > 0 ? boy : 200);
    setStyleSheet(QStringLiteral("background: transparent;"));
    auto *c = new QChart;
    c->legend()->hide();
    c->setBackgroundVisible(false);
    c->setMargins(QMargins(0, 4, 0, 0));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setAnimationOptions(QChart::NoAnimation);
    QFont kucuk = font();
    kucuk.setPixelSize(10);
    m_deger = new QValueAxis(c);
    m_deger->setLabelsFont(kucuk);
    m_deger->setLabelFormat(QStringLiteral("%d"));
    if (m_tur == Ofis::Grafik::sutun) {
        m_sutunlar = new QStackedBarSeries(c);
        m_sutunlar->setBarWidth(0.6);
        c->addSeries(m_sutunlar);
        m_sutunEkseni = new QBarCategoryAxis(c);
        m_sutunEkseni->setLabelsFont(kucuk);
        m_sutunEkseni->setGridLineVisible(false);
        m_sutunEkseni->setLineVisible(false);
        c->addAxis(m_sutunEkseni, Qt::AlignBottom);
        c->addAxis(m_deger, Qt::AlignLeft);
        m_sutunlar->attachAxis(m_sutunEkseni);
        m_sutunlar->attachAxis(m_deger);
        // Only the labels under the bars.
        m_deger->setVisible(false);
        m_deger->setGridLineVisible(false);
        connect(m_sutunlar, &QStackedBarSeries::hovered, this, [this](bool ustunde, int i, QBarSet *) {
            if (ustunde && i >= 0 && i < m_cubuklar.size())
                QToolTip::showText(QCursor::pos(), m_cubuklar[i].deger, this);
            else
                QToolTip::hideText();
        });
    } else {
        m_cizgi = new QLineSeries(c);
        m_cizgi->setPen(QPen(m_renk, 3));
        m_cizgi->setPointsVisible(true);
        m_taban = new QLineSeries(c);
        m_alan = new QAreaSeries(m_cizgi, m_taban);
        m_alan->setPen(Qt::NoPen);
        QColor dolgu = m_renk;
        dolgu.setAlphaF(0.1f);
        m_alan->setBrush(dolgu);
        c->addSeries(m_alan);
        c->addSeries(m_cizgi);
        m_altEksen = new QCategoryAxis(c);
        m_altEksen->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        QFont enKucuk = font();
        enKucuk.setPixelSize(9);
        m_altEksen->setLabelsFont(enKucuk);
        m_altEksen->setLabelsAngle(90);
        c->addAxis(m_altEksen, Qt::AlignBottom);
        c->addAxis(m_deger, Qt::AlignLeft);
        for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(m_alan), static_cast<QAbstractSeries *>(m_cizgi)}) {
            s->attachAxis(m_altEksen);
            s->attachAxis(m_deger);
        }
        const QColor izgara = withOpacity(AppTheme::textGray(), 0.25);
        m_altEksen->setGridLineColor(izgara);
        m_deger->setGridLineColor(izgara);
    }
    setChart(c);
}

void OfisGrafik::setCubuklar(const QList<Ofis::Cubuk> &cubuklar)
{
    m_cubuklar = cubuklar;
    const qsizetype n = cubuklar.size();
    double enCok = 0;
    for (const Ofis::Cubuk &c : cubuklar)
        enCok = std::max(enCok, std::isfinite(c.olcu) ? c.olcu : 0.0);
    const double ust = enCok > 0 ? enCok * 1.1 : 1.0;
    if (m_sutunlar) {
        // One set per bar, so each takes its own colour; the series stays.
        m_sutunlar->clear();
        QStringList etiketler;
        for (qsizetype i = 0; i < n; ++i) {
            auto *set = new QBarSet(cubuklar[i].etiket);
            for (qsizetype j = 0; j < n; ++j)
                set->append(j == i ? cubuklar[i].olcu : 0.0);
            const QColor renk = cubuklar[i].renk.isValid() ? cubuklar[i].renk : m_renk;
            set->setColor(renk);
            set->setBorderColor(renk);
            m_sutunlar->append(set);
            etiketler.append(cubuklar[i].etiket);
        }
        m_sutunEkseni->clear();
        m_sutunEkseni->append(etiketler);
        m_deger->setRange(0, ust);
        return;
    }
    QList<QPointF> noktalar;
    QList<QPointF> taban;
    for (qsizetype i = 0; i < n; ++i) {
        noktalar.append(QPointF(double(i), cubuklar[i].olcu));
        taban.append(QPointF(double(i), 0));
    }
    m_cizgi->replace(noktalar);
    m_taban->replace(taban);
    for (const QString &e : m_altEksen->categoriesLabels())
        m_altEksen->remove(e);
    // The axis wants each label once: a repeated one gets invisible marks.
    QSet<QString> gorulen;
    for (qsizetype i = 0; i < n; ++i) {
        QString e = cubuklar[i].etiket;
        while (gorulen.contains(e))
            e += QChar(0x200B);
        gorulen.insert(e);
        m_altEksen->append(e, double(i));
    }
    m_altEksen->setStartValue(-0.5);
    m_altEksen->setRange(-0.5, std::max<double>(0.5, double(n) - 0.5));
    m_deger->setRange(0, ust);
    m_deger->applyNiceNumbers();
}

QStringList OfisGrafik::altEtiketler() const
{
    if (m_sutunEkseni)
        return m_sutunEkseni->categories();
    QStringList out;
    for (QString e : m_altEksen->categoriesLabels())
        out.append(e.remove(QChar(0x200B)));
    return out;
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
    setFixedHeight(0);
}

void OfisHalkaKartlari::setCubuklar(const QList<Ofis::Cubuk> &cubuklar)
{
    m_cubuklar = cubuklar;
    const int satir = int((cubuklar.size() + kHalkaSutun - 1) / kHalkaSutun);
    setFixedHeight(satir > 0 ? satir * kHalkaKartBoyu + (satir - 1) * kHalkaArasi : 0);
    setAccessibleDescription([&] {
        QStringList s;
        for (const Ofis::Cubuk &c : cubuklar)
            s.append(c.etiket + u' ' + c.deger + u' ' + c.alt);
        return s.join(QStringLiteral(", "));
    }());
    update();
}

QRect OfisHalkaKartlari::kartAlani(int i) const
{
    const int genislik = (width() - (kHalkaSutun - 1) * kHalkaArasi) / kHalkaSutun;
    const int sutun = i % kHalkaSutun;
    const int satir = i / kHalkaSutun;
    return QRect(sutun * (genislik + kHalkaArasi), satir * (kHalkaKartBoyu + kHalkaArasi), genislik, kHalkaKartBoyu);
}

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
        p.drawRoundedRect(QRectF(k).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        p.setFont(baslik);
        p.setPen(AppTheme::textDark());
        const QRect baslikAlani(k.left() + 8, k.top() + 12, k.width() - 16, 20);
        p.drawText(baslikAlani, Qt::AlignCenter, p.fontMetrics().elidedText(c.etiket, Qt::ElideRight, baslikAlani.width()));
        const QRectF h = QRectF(halkaAlani(i)).adjusted(kHalkaKalinligi / 2.0, kHalkaKalinligi / 2.0,
                                                         -kHalkaKalinligi / 2.0, -kHalkaKalinligi / 2.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(renk, 0.2), kHalkaKalinligi));
        p.drawEllipse(h);
        const double pay = std::clamp(c.pay, 0.0, 1.0);
        if (pay > 0) {
            p.setPen(QPen(renk, kHalkaKalinligi, Qt::SolidLine, Qt::FlatCap));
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
