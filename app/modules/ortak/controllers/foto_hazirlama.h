#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryFile;

// A picked photo as the upload takes it: no wider than the page's largest
// width (1024 for an account's photo, 1920 for the gallery), re-encoded as
// JPEG of the page's quality. The picture is decoded, scaled and encoded off
// the UI thread; a shrunk copy lives in a temporary file that goes with the
// result, so none stays behind after the upload. A picture narrow enough is
// sent as it is.
namespace FotoHazirlama {

inline constexpr int kAzamiGenislik = 1024;
inline constexpr int kGaleriGenisligi = 1920;
inline constexpr int kKalite = 85;

struct Hazir
{
    QString yol;                           // the file to send
    std::shared_ptr<QTemporaryFile> kopya; // the shrunk copy, when one was made
};

// None when the picture cannot be read (the caller says so).
QCoro::Task<std::optional<Hazir>> hazirla(QString yol,
                                           int azamiGenislik = kAzamiGenislik,
                                           int kalite = kKalite);

} // namespace FotoHazirlama
