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
