#pragma once

#include <QtGlobal>

// Bounds of what the service may send back.
namespace ApiLimits {
// The largest reply body read; a larger one is cut off with an error.
inline constexpr qint64 kReplyBytes = 32 * 1024 * 1024;
// The transport's error code of a reply over the limit.
inline constexpr int kTooLarge = -3;
void setReplyBytesForTests(qint64 bytes);
} // namespace ApiLimits
