/*
 * Saves bytes under a free name by asking for a candidate path and opening it so that an existing
 * file makes the open fail, and reports failure by throwing PdfError.
 */
#include "pdf_file.h"

#include "core/paths.h"
#include "pdf_error.h"

#include <QDir>
#include <QFile>

namespace PdfFile {

QString saveUnique(const QString &dir, const QString &fileName, const QByteArray &bytes)
{
    if (fileName.contains(u'/') || fileName.contains(u'\\') || fileName.isEmpty())
        throw PdfError(QStringLiteral("Geçersiz dosya adı: %1").arg(fileName));
    if (!QDir().mkpath(dir))
        throw PdfError(QStringLiteral("Klasör oluşturulamadı: %1").arg(dir));
    // NewOnly: a name taken between the look-up and the write is tried again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = Paths::uniqueFilePath(dir, fileName);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only an existing file is worth another round; a refusal for another reason, such as
            // a folder without write permission, would just repeat.
            if (file.exists())
                continue;
            throw PdfError(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, file.errorString()));
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            // Read first, because close() and remove() reset the error.
            const QString error = file.errorString();
            file.close();
            file.remove();
            throw PdfError(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, error));
        }
        return path;
    }
    throw PdfError(QStringLiteral("Dosya yazılamadı: %1").arg(fileName));
}

} // namespace PdfFile
