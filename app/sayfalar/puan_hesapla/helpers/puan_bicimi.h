#pragma once

#include <QString>

// The calculator's number texts: fixed point with "." and no grouping, an
// exact (decimal) half going up.
namespace PuanBicimi {
QString sabit(double value, int decimals);
inline QString puan(double value)
{
    return sabit(value, 2);
}
inline QString net(double value)
{
    return sabit(value, 1);
}
// "%" and the net share of the questions to the nearest whole number.
QString basariOrani(double toplamNet, int toplamSoru);
// A success ranking grouped by three with "."; text that is no whole
// number after dropping "." and "," stays as stored.
QString tbs(const QString &stored);
} // namespace PuanBicimi
