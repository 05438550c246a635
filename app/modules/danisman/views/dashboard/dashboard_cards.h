#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QWidget>

#include <functional>

struct DanismanModel;

// The cards of the counsellor dashboard, shared by its three layouts.
namespace DashboardCards {
using Action = std::function<void()>;

QWidget *welcome(const DanismanModel &d, Action newListing, Action newAppointment, QWidget *parent);
QWidget *earnings(const DanismanModel &d, bool tiles, QWidget *parent);
// Nothing (nullptr) when the profile is complete.
QWidget *profileCompletion(const DanismanModel &d, Action edit, QWidget *parent);
QWidget *weeklyChart(Action details, QWidget *parent);
QWidget *recentActivities(QWidget *parent);
QWidget *statCard(const QString &label,
                  const QString &value,
                  const IconGlyph &icon,
                  const QColor &color,
                  const QString &trend,
                  const QString &caption,
                  Action onTap,
                  QWidget *parent);
struct Shortcut
{
    IconGlyph icon;
    QString title;
    QString subtitle;
    QColor from;
    QColor to;
    Action onTap;
};
QWidget *quickActions(const QList<Shortcut> &shortcuts, QWidget *parent);
QWidget *footer(QWidget *parent);
} // namespace DashboardCards
