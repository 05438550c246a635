#pragma once

#include <QString>

// What a file picked for an upload must be before any byte is sent.
namespace UploadCheck {

// Uploads larger than this are refused.
inline constexpr qint64 kMaxBytes = 10LL * 1024 * 1024;

// The refusal text for a file that may not be sent, else empty: unreadable,
// over the size limit, a PDF that does not start as one, or (when
// `imageOnly`, or for anything but a PDF) no readable image. `maxBytes`:
// a page's own smaller limit, in whole megabytes.
QString refusal(const QString &path, bool imageOnly, qint64 maxBytes = kMaxBytes);

} // namespace UploadCheck
