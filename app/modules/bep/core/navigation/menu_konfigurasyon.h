#pragma once

#include <QList>
#include <QString>

namespace bep {

struct MenuItem
{
    QString etiket;
    QString ikon;       // material icon, outlined
    QString seciliIkon; // filled, shown when selected
    QString yol;
    bool onemli = false;
    QString aciklama;
};

// The module's menu table.
class MenuKonfigurasyon
{
public:
    MenuKonfigurasyon() = delete;
    static const QList<MenuItem> &ogeler();
    // The rows flagged important, at most five, in table order.
    static QList<MenuItem> onemliBesi();
    // Menu index of a route: the exact row, else the longest row prefix
    // followed by "/" (the home row does not count), else 0.
    static int yolIndeksi(const QString &yol);
};

} // namespace bep
