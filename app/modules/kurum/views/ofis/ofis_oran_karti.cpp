/*
 * Shows a count out of a total in one of two forms, chosen once in the constructor: a painted
 * ring, or a square with the count and a bar. Only the chosen form's widgets are made and the
 * other pointers stay null, which is how `setDurum` tells them apart. The line and the figures are
 * empty until `setDurum` is first called.
 */
#include "ofis_oran_karti.h"

#include "modules/kurum/views/kurum_ui.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

class OfisOranKarti::Halka : public QWidget
{
public:
    explicit Halka(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(76, 76);
    }
    void setOran(double oran, QColor renk)
    {
        m_oran = oran;
        m_renk = renk;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is 8 wide and centred on the outline, so 4 pixels fall outside it; an inset of 5
        // keeps the stroke within the widget with one to spare.
        const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
        p.setPen(QPen(withOpacity(m_renk, 0.18), 8));
        p.drawEllipse(r);
        p.setPen(QPen(m_renk, 8, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, from twelve o'clock and negative for clockwise: a
        // share of 0.25 spans -1440. The clamp keeps a share above 1 at one full turn.
        p.drawArc(r, 90 * 16, -int(360 * 16 * std::clamp(m_oran, 0.0, 1.0)));
        p.setPen(m_renk);
        QFont f = font();
        f.setPixelSize(16);
        f.setWeight(QFont::ExtraBold);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, OfisOranKarti::yuzde(m_oran));
    }

private:
    double m_oran = 0;
    QColor m_renk;
};


OfisOranKarti::OfisOranKarti(Bicim bicim, std::function<QColor(double)> renk, const QString &ipucu, QWidget *parent)
    : DecoratedBox(KurumDesign::card(true, 16), parent)
    , m_bicim(bicim)
    , m_renk(std::move(renk))
{
    setObjectName(QStringLiteral("oranKarti"));
    auto *dr = new QHBoxLayout(this);
    dr->setContentsMargins(18, 16, 18, 16);
    dr->setSpacing(16);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(6);
    m_metin = KurumUi::text(QString(), 15, 800, KurumUi::ink(), this);
    m_metin->setObjectName(QStringLiteral("oranMetni"));
    metinler->addWidget(m_metin);
    // The colour function is called already here, so it must not be empty. The square keeps this
    // colour for good, while the ring asks again on each `setDurum`.
    const QColor sabit = m_renk(0);
    if (bicim == Bicim::halka) {
        m_halka = new Halka(this);
        m_halka->setObjectName(QStringLiteral("oranHalkasi"));
        dr->addWidget(m_halka);
    } else {
        m_sayi = KurumUi::text(QString(), 22, 800, Qt::white, this);
        m_sayi->setObjectName(QStringLiteral("oranSayisi"));
        m_sayi->setAlignment(Qt::AlignCenter);
        m_sayi->setFixedSize(56, 56);
        m_sayi->setStyleSheet(QStringLiteral("background: %1; border-radius: 14px;").arg(AppTheme::css(sabit)));
        dr->addWidget(m_sayi);
        m_cubuk = new QProgressBar(this);
        m_cubuk->setObjectName(QStringLiteral("oranCubugu"));
        // A thousand steps let the bar move by tenths of a percent.
        m_cubuk->setRange(0, 1000);
        m_cubuk->setTextVisible(false);
        m_cubuk->setFixedHeight(8);
        m_cubuk->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                              " QProgressBar::chunk { background: %2; border-radius: 4px; }")
                                   .arg(AppTheme::css(withOpacity(sabit, 0.15)), AppTheme::css(sabit)));
        metinler->addWidget(m_cubuk);
    }
    if (!ipucu.isEmpty()) {
        QLabel *l = KurumUi::wrappedText(ipucu, 13, 400, KurumUi::muted(), this);
        metinler->addWidget(l);
    }
    dr->addLayout(metinler, 1);
}

QString OfisOranKarti::yuzde(double oran)
{
    // Cutting instead of rounding keeps 100% for a full share: 199 of 200 reads 99%.
    return QString::number(int(oran * 100)) + u'%';
}

void OfisOranKarti::setDurum(int n, int toplam, const QString &metin)
{
    // An empty total counts as a share of 0 instead of dividing by zero.
    m_oran = toplam > 0 ? double(n) / toplam : 0.0;
    m_metin->setText(metin);
    if (m_halka) {
        const QColor renk = m_renk(m_oran);
        m_halka->setOran(m_oran, renk);
        m_halka->setToolTip(yuzde(m_oran));
        m_halka->setProperty("renk", renk);
    } else {
        // The square shows the count itself and only the bar shows the share: 2 of 3 gives "2" and
        // a bar value of 666.
        m_sayi->setText(QString::number(n));
        m_cubuk->setValue(int(m_oran * 1000));
    }
}
