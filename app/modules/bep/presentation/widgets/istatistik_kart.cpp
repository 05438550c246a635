/*
 * Fills a gradient card once, in its constructor, with an icon row, the value and the caption;
 * painting stays with GradientCard.
 */
#include "istatistik_kart.h"

#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace bep {

IstatistikKart::IstatistikKart(const QString &baslik,
                               const QString &deger,
                               const IconGlyph &ikon,
                               ui::Gradyan gradyan,
                               QWidget *parent)
    : GradientCard(parent)
{
    // The gradient function is captured by value because the card calls it at each paint, long
    // after this constructor returned.
    setDolgu([gradyan] { return QBrush(gradyan()); });
    setGolge(Golge::orta);
    // Hides the card's default border, which would outline the gradient.
    setKenarRengi(Qt::transparent);
    auto *ust = new QHBoxLayout;
    auto *tile = new ui::Rozet(
        38,
        [] {
            QLinearGradient g(0, 0, 1, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, QColor(255, 255, 255, 56));
            g.setColorAt(1, QColor(255, 255, 255, 40));
            return g;
        },
        ikon);
    ust->addWidget(tile);
    // The stretch pushes the trend mark to the right edge.
    ust->addStretch();
    ust->addWidget(new IconLabel(MaterialIcon::trendingUp, 18, QColor(255, 255, 255, 200)));
    icerik()->addLayout(ust);
    m_deger = ui::etiket(deger, 28, 800, Qt::white);
    m_deger->setObjectName(QStringLiteral("istatistikDegeri"));
    icerik()->addWidget(m_deger);
    icerik()->addWidget(ui::etiket(baslik, 13, 500, QColor(255, 255, 255, 225)));
}

QString IstatistikKart::deger() const
{
    // The label holds the sole copy of the value, so this is the text on screen.
    return m_deger->text();
}

} // namespace bep
