#pragma once

#include <QString>

// The developer log channel: diagnostic lines for attached tools, shown when
// QT_LOGGING_RULES enables "nuvela.dev". They reach neither the log file
// nor the log viewer.
namespace DevLog {
void write(const QString &channel, const QString &text, int level = 800);
// Whether lines are shown; a line that costs work to make is only made then.
bool enabled();
}
