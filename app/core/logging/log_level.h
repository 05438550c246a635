#pragma once

#include <QString>

enum class LogLevel { trace = 0, debug = 1, info = 2, warn = 3, error = 4, fatal = 5 };

namespace LogLevels {
inline int severity(LogLevel level) { return int(level); }
// "TRACE", "DEBUG", "BİLGİ", "UYARI", "HATA", "KRİTİK"
QString label(LogLevel level);
// The label padded on the right with blanks to 6 characters.
QString paddedLabel(LogLevel level);
QString emoji(LogLevel level);
// Numeric level of the developer log channel (300 ... 1200).
int devLevel(LogLevel level);
inline constexpr LogLevel all[] = {LogLevel::trace, LogLevel::debug, LogLevel::info,
                                   LogLevel::warn,  LogLevel::error, LogLevel::fatal};
} // namespace LogLevels
