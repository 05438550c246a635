#pragma once

#include "core/json.h"

#include <QList>
#include <QWidget>

#include <functional>

class KurumDashboardController;
class KurumAuthController;

// The cards of the institution dashboard, each built from the controller's
// figures as they stand; the page builds them again when the figures change.
namespace KurumDashboardCards {

using Tab = std::function<void(int index)>;

QWidget *welcome(const KurumDashboardController &c, QWidget *parent);
QWidget *lastExam(const KurumDashboardController &c, const Tab &tab, QWidget *parent);
// Six metric cards in `columns` columns, or one card with a spinner while loading.
QWidget *statistics(const KurumDashboardController &c, int columns, QWidget *parent);
QWidget *absenceTrend(const KurumDashboardController &c, QWidget *parent);
QWidget *appointments(const KurumDashboardController &c, QWidget *parent);
// nullptr when there is no subject.
QWidget *subjects(const KurumDashboardController &c, QWidget *parent);
QWidget *levels(const Tab &tab, QWidget *parent);
QWidget *quickActions(const Tab &tab, QWidget *parent);
// nullptr when the lists are empty.
QWidget *bestStudents(const KurumDashboardController &c, QWidget *parent);
QWidget *recentExams(const KurumDashboardController &c, const Tab &tab, QWidget *parent);

// The bar heights of the trend chart for a 100 px area (6 px at least for
// a value above 0).
QList<int> trendHeights(const QList<Json> &trend);
// The share of a subject's net in its maximum, 0 to 1.
double subjectRatio(const Json &row);

} // namespace KurumDashboardCards
