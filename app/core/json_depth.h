#pragma once

#include <QByteArrayView>

// How deep JSON may nest. A deeper document is refused by json::parse, so no
// reader, copy or writer recurses past this many levels.
namespace json {
inline constexpr int kMaxDepth = 256;
// True when `utf8` nests arrays and objects deeper than `limit`.
bool nestsDeeperThan(QByteArrayView utf8, int limit = kMaxDepth) noexcept;
} // namespace json
