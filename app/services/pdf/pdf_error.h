#pragma once

#include <QString>

#include <stdexcept>

// The one failure of the PDF kit: a font asset that cannot be loaded, a
// document that cannot be written or re-tagged, a file that cannot be saved.
// The message is Turkish and meant for the caller's error snackbar.
class PdfError : public std::runtime_error
{
public:
    explicit PdfError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
