#pragma once

#include "core/clock.h"
#include "services/kv_box.h"

#include <QDir>

// Fresh, empty boxes and a fixed clock for each cache test.
namespace CacheTestSupport {

inline const QDateTime kNow = QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0));

inline void resetBoxes()
{
    KvBox::closeAll();
    QDir(KvBox::folder()).removeRecursively();
    Clock::setSource([] { return kNow; });
}

inline void at(const QDateTime &when)
{
    Clock::setSource([when] { return when; });
}

} // namespace CacheTestSupport
