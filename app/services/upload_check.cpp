#include "upload_check.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace UploadCheck {

QString refusal(const QString &path, bool imageOnly, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("Seçilen dosya okunamadı");
    if (info.size() > maxBytes) {
        const QString mb = QString::number(maxBytes / (1024 * 1024));
        return imageOnly ? QStringLiteral("Dosya çok büyük (max %1MB)").arg(mb)
                         : QStringLiteral("Dosya çok büyük. PDF veya resim formatında "
                                          "yükleyebilirsiniz (max %1MB)").arg(mb);
    }
    const QString suffix = info.suffix().toLower();
    if (suffix == u"pdf" && !imageOnly) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF"))
            return QStringLiteral("Seçilen dosya geçerli bir PDF değil");
        return {};
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || reader.size().isEmpty())
        return QStringLiteral("Seçilen dosya okunamadı: geçerli bir resim seçin");
    return {};
}

} // namespace UploadCheck
