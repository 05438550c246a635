#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

struct DanismanUzmanlikModel;
class QDate;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// What the counsellor's profile page and profile editor show alike: the
// approval states, value texts, the rating row and the expertise chips.
namespace ProfilUi {

// "onaylandi" approved, "reddedildi" rejected, anything else waiting.
enum class Onay { onaylandi, reddedildi, bekliyor };
Onay onayOf(const QString &code);
QColor amber();
QColor renk(Onay onay);
IconGlyph ikon(Onay onay);
// "Onaylandı", "Reddedildi", "Onay Bekliyor".
QString etiket(Onay onay);

// "Erkek", "Kadın", else "Belirtilmemiş" (exact codes).
QString cinsiyetMetni(const QString &code);
// "dd MMMM yyyy" with Turkish month names; a text that is no ISO date
// or date-time comes back unchanged.
QString tarihMetni(const QString &text);
QString tarihMetni(const QDate &date);

// Stars filled below the rating rounded down; "4.5 (12)".
int doluYildiz(double rating);
QString puanMetni(double rating, int count);
QWidget *puanSatiri(double rating, int count, const QColor &text, QWidget *parent);

// A rounded chip: an optional glyph and the text, in `color` on its tint.
QFrame *cip(const IconGlyph &glyph,
            const QString &text,
            const QColor &color,
            QWidget *parent,
            const QString &suffix = {});

// The expertise chips in their order: approved records, pending records,
// then each listed area that no such record names exactly.
struct UzmanlikCipi
{
    enum class Tur { onayli, bekleyen, duz };
    Tur tur;
    QString ad;
};
QList<UzmanlikCipi> uzmanlikCipleri(const QList<DanismanUzmanlikModel> &onayli,
                                    const QList<DanismanUzmanlikModel> &bekleyen,
                                    const QStringList &alanlar);
// The chips in a wrapping box: approved green, pending amber (wide layouts
// add "(Onay Bekliyor)"), plain ones as text alone, or on the narrow layout
// with a check and the colour of their position.
QWidget *uzmanlikCipKutusu(const QList<UzmanlikCipi> &chips, bool narrow, QWidget *parent);
// The e-mail tile's small green "Doğrulanmış" badge and its "Doğrula" button.
QFrame *dogrulanmisEtiketi(QWidget *parent);
QPushButton *dogrulaButonu(QWidget *parent);

} // namespace ProfilUi
