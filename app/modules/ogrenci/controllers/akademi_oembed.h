#pragma once

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

// The video site's title of a video, from its public oEmbed record: a plain
// GET without identity headers. None on a time-out, an error, a status other
// than 200, a body that is not a JSON object or an empty title.
namespace AkademiOembed {
QCoro::Task<std::optional<QString>> baslik(QString videoUrl, std::chrono::milliseconds zamanAsimi);
// Debug lines with the "[Akademi/YT] " prefix.
void log(const QString &line);
} // namespace AkademiOembed
