/*
 * Writes debug lines to a category that starts at warning level, so nothing shows until logging
 * rules enable it.
 */
#include "dev_log.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(nuvelaDev, "nuvela.dev", QtWarningMsg)

void DevLog::write(const QString &channel, const QString &text, int level)
{
    if (nuvelaDev().isDebugEnabled())
        qCDebug(nuvelaDev).noquote() << '[' << level << ']' << channel << text;
}

bool DevLog::enabled()
{
    return nuvelaDev().isDebugEnabled();
}
