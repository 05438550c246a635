/*
 * Maps each level to its label, emoji and developer channel number. The switches have no default,
 * and the return after each one serves values outside the enumeration.
 */
#include "log_level.h"

namespace LogLevels {

QString label(LogLevel level)
{
    switch (level) {
    case LogLevel::trace: return QStringLiteral("TRACE");
    case LogLevel::debug: return QStringLiteral("DEBUG");
    case LogLevel::info: return QStringLiteral("BİLGİ");
    case LogLevel::warn: return QStringLiteral("UYARI");
    case LogLevel::error: return QStringLiteral("HATA");
    case LogLevel::fatal: return QStringLiteral("KRİTİK");
    }
    return {};
}

// "BİLGİ" gets one blank and "KRİTİK", the longest label with 6 characters, none, so the text
// after it lines up.
QString paddedLabel(LogLevel level)
{
    return label(level).leftJustified(6, u' ');
}

QString emoji(LogLevel level)
{
    switch (level) {
    case LogLevel::trace: return QStringLiteral("🔍");
    case LogLevel::debug: return QStringLiteral("🐛");
    case LogLevel::info: return QStringLiteral("ℹ️");
    case LogLevel::warn: return QStringLiteral("⚠️");
    case LogLevel::error: return QStringLiteral("❌");
    case LogLevel::fatal: return QStringLiteral("🔥");
    }
    return {};
}

// The numbers rise with severity; info gives 800, the default level of DevLog::write.
int devLevel(LogLevel level)
{
    switch (level) {
    case LogLevel::trace: return 300;
    case LogLevel::debug: return 500;
    case LogLevel::info: return 800;
    case LogLevel::warn: return 900;
    case LogLevel::error: return 1000;
    case LogLevel::fatal: return 1200;
    }
    return 0;
}

} // namespace LogLevels
