#pragma once

#include "models/akademi/akademi_models.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QPainter;
class QRectF;

// Display pieces the academy pages share.
namespace AkademiParcalari {
// The signed-in student's id when asked (0 when nobody is signed in).
std::function<qint64()> girisYapanOgrenci();
// Red for videos, dark green for PDFs; the light shade starts gradients.
QColor renk(AkademiTip tip);
QColor renkAcik(AkademiTip tip);
const QColor &tamamRengi();
IconGlyph tipIkonu(AkademiTip tip);
// A course's icon by its name; the book for any other name.
IconGlyph dersIkonu(const std::optional<QString> &ad);
// A small pill of `renk` at 10 % under a 9 px icon and bold 10.5 px text.
QWidget *miniRozet(const IconGlyph &ikon,
                   const QColor &renk,
                   const QString &metin,
                   QWidget *parent = nullptr);
// A square of `boyut` px tinted with `renk` at `opaklik`, `icerik` centred in it.
QWidget *renkliKare(
    QWidget *icerik, const QColor &renk, double opaklik, int boyut, double radius, QWidget *parent);
// An icon-only button without the application's button fill, `koyu` for a
// dark header; tooltip and accessible name `ad`.
QPushButton *ikonDugmesi(const IconGlyph &ikon,
                         const QColor &renk,
                         const QString &ad,
                         const QString &name,
                         bool koyu,
                         QWidget *parent = nullptr);
// A clickable card of the theme's card colour with a hairline border.
QWidget *tiklanirKart(QWidget *child,
                      std::function<void()> onTap,
                      double lift = 0,
                      QWidget *parent = nullptr);
// The gradient picture with a large faded graduation cap at its lower right.
void resimCiz(QPainter &p,
              const QRectF &rect,
              const QColor &acik,
              const QColor &koyu,
              double radius,
              bool karart);
// A centred grey icon over grey text.
QWidget *bosDurum(const IconGlyph &ikon,
                  const QString &metin,
                  const QString &name,
                  QWidget *parent = nullptr);
} // namespace AkademiParcalari

// A grey placeholder whose opacity pulses between 0.4 and 0.7 (1.2 s each
// way); still at 0.55 while animations are off.
class AkademiIskelet : public QWidget
{
public:
    explicit AkademiIskelet(int height, int width = -1, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation m_nabiz;
};
