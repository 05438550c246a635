#pragma once

#include "chart_backend.h"

class QWidget;

// Where the charts module is loaded: at the first chart, from beside the
// module holding the program; null (the reason logged) when it is missing.
namespace ChartModule {
ChartBackend *backend();
// Said in place of a chart while the module is missing.
QWidget *unavailable(QWidget *parent);
} // namespace ChartModule
