#pragma once

#include <QWidget>

#include <functional>

class QStackedLayout;
class QVBoxLayout;

// The dashboard's data cards. Each loads once when it is made and draws its
// figures when they arrive; a reply after the card is gone changes nothing.
namespace VeliDashboardCards {
// This month's absences of the child: four figures.
QWidget *devamsizlikBar(qint64 veliId, qint64 cocukId, QWidget *parent);
// The child's study blocks of today from this device's study programmes.
QWidget *bugunKarti(qint64 cocukId, QWidget *parent);
// The first three approved appointments; "Tümü" runs `onTumu`.
QWidget *yaklasanRandevular(qint64 veliId, std::function<void()> onTumu, QWidget *parent);
// The child's latest trial exam; hidden while loading and when there is none.
QWidget *sonDeneme(qint64 veliId, std::function<void()> onTap, QWidget *parent);
} // namespace VeliDashboardCards
