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
// A figure card: icon tile, optional trend badge, value, label, caption.
struct Figure
{
    QString label;
    QString value;
    IconGlyph icon;
    QColor color;
    QString trend;
    QString caption;
    Action onTap;
};
// `valueSize` px for the value; the desktop's (28) fades in rising 10 px.
QWidget *statCard(const Figure &figure, int valueSize, QWidget *parent);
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
