#include "pdf_fonts.h"

#include "core/paths.h"
#include "pdf_error.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace {

struct FaceInfo
{
    const char *file;
    const char *style;
};

FaceInfo info(PdfFonts::Face face)
{
    switch (face) {
    case PdfFonts::Face::robotoRegular:
        return {"Roboto-Regular.ttf", "Regular"};
    case PdfFonts::Face::robotoMedium:
        return {"Roboto-Medium.ttf", "Medium"};
    case PdfFonts::Face::robotoBold:
        return {"Roboto-Bold.ttf", "Bold"};
    case PdfFonts::Face::notoRegular:
        return {"NotoSans-Regular.ttf", "Regular"};
    case PdfFonts::Face::notoBold:
        return {"NotoSans-Bold.ttf", "Bold"};
    case PdfFonts::Face::interRegular:
        return {"Inter-Regular.otf", "Regular"};
    case PdfFonts::Face::interSemiBold:
        return {"Inter-SemiBold.otf", "Semi Bold"};
    case PdfFonts::Face::interBold:
        return {"Inter-Bold.otf", "Bold"};
    }
    return {"Roboto-Regular.ttf", "Regular"};
}

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

// Absolute file path -> font family registered from it.
QHash<QString, QString> &loaded()
{
    static QHash<QString, QString> families;
    return families;
}

} // namespace

QString PdfFonts::family(const QString &asset)
{
    const QString path = Paths::asset(asset);
    QMutexLocker guard(&lock());
    if (const auto it = loaded().constFind(path); it != loaded().constEnd())
        return it.value();

    // Opened only to say why it cannot be read: the face is registered by
    // file, so its pages are mapped when drawn and embedded, never copied.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PdfError(
            QStringLiteral("Yazı tipi yüklenemedi: %1 (%2)").arg(path, file.errorString()));
    file.close();
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families
        = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw PdfError(QStringLiteral("Yazı tipi okunamadı: %1").arg(path));
    loaded().insert(path, families.first());
    return families.first();
}

namespace {
QString familyOf(PdfFonts::Face face)
{
    return PdfFonts::family(PdfFonts::assetPath(face));
}
} // namespace

QString PdfFonts::assetPath(Face face)
{
    return QStringLiteral("assets/fonts/") + QLatin1String(info(face).file);
}

void PdfFonts::require(std::initializer_list<Face> faces)
{
    for (Face face : faces)
        familyOf(face);
}

QFont PdfFonts::font(Face face, double points)
{
    QFont font(familyOf(face));
    // Chosen by style name at the normal weight: asking for Bold also makes
    // Qt embolden a face whose default instance is lighter (a variable Inter
    // on the system), drawing every glyph twice.
    font.setStyleName(QLatin1String(info(face).style));
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}
