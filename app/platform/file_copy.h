#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// Copies one file off the UI thread in chunks. The bytes go to a temporary
// file beside the target that replaces the target only when complete, so a
// failed or refused copy leaves the target as it was. A source larger than
// `maxBytes` is refused before anything is written. `progress` (0..1) is
// called on the caller's thread. The result is the Turkish error text, none
// on success.
namespace FileCopy {
inline constexpr qint64 kDocumentLimit = 50LL * 1024 * 1024;

QCoro::Task<std::optional<QString>> copy(QString source,
                                         QString target,
                                         qint64 maxBytes = kDocumentLimit,
                                         std::function<void(double)> progress = {});
// "50 MB" for a limit in bytes.
QString limitText(qint64 maxBytes);
} // namespace FileCopy
