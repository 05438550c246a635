#pragma once

#include "core/json.h"

#include <QMetaType>

// Json as a column type of data-driven tests.
Q_DECLARE_METATYPE(Json)
