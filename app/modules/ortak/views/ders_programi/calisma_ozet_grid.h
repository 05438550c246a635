#pragma once

#include <QColor>

class QWidget;
struct DersTakipOzet;

// The study summary tiles (completed, solved, correct, wrong, blank) of the
// student's statistics and of the parent's page for a child.
namespace CalismaOzetGrid {
inline const QColor kIstatistikYesil = QColor::fromRgba(0xFF2E7D32);
inline const QColor kIstatistikKirmizi = QColor::fromRgba(0xFFE53935);
inline const QColor kIstatistikGri = QColor::fromRgba(0xFF78909C);

// With `beklenenli` "Tamamlanan" reads completed/expected.
QWidget *olustur(const DersTakipOzet &ozet, bool beklenenli, QWidget *parent);
} // namespace CalismaOzetGrid
