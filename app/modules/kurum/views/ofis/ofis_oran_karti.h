#pragma once

#include "widgets/decorated_box.h"

#include <QColor>
#include <functional>

class QLabel;
class QProgressBar;

// A card of a share (`n` of `toplam`) beside its line and an optional hint:
// as a ring with the percent in its middle, in the colour its share takes,
// or as a square with the count over a bar, in one colour.
class OfisOranKarti : public DecoratedBox
{
    Q_OBJECT
public:
    enum class Bicim { halka, kare };

    // `renk` gives the ring's colour from the share (0 to 1); a square takes it at 0.
    OfisOranKarti(Bicim bicim, std::function<QColor(double oran)> renk, const QString &ipucu,
                  QWidget *parent = nullptr);

    // Shows `n` of `toplam` under the line `metin`.
    void setDurum(int n, int toplam, const QString &metin);
    double oran() const { return m_oran; }
    // The share's whole percent, cut ("66%").
    static QString yuzde(double oran);

private:
    class Halka;

    Bicim m_bicim;
    std::function<QColor(double)> m_renk;
    double m_oran = 0;
    QLabel *m_metin = nullptr;
    Halka *m_halka = nullptr;
    QLabel *m_sayi = nullptr;
    QProgressBar *m_cubuk = nullptr;
};
