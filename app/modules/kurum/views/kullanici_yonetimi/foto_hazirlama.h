#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryFile;

// A photo picked for an account (student or staff) as the upload takes it:
// at most 1024 pixels wide, re-encoded as JPEG of quality 85. The picture is
// decoded off the UI thread; a shrunk copy lives in a temporary file that
// goes with the result, so none stays behind after the upload.
namespace FotoHazirlama {

inline constexpr int kAzamiGenislik = 1024;
inline constexpr int kKalite = 85;

struct Hazir
{
    QString yol;                           // the file to send
    std::shared_ptr<QTemporaryFile> kopya; // the shrunk copy, when one was made
};

// None when the picture cannot be read (the caller says so).
QCoro::Task<std::optional<Hazir>> hazirla(QString yol);

} // namespace FotoHazirlama
