#include "app_fonts.h"

#include "core/logging/nv_logger.h"
#include "core/paths.h"

#include <QFontDatabase>
#include <QStringList>

int AppFonts::registerAll()
{
    static const int registered = [] {
        static const char *const files[] = {
            "Roboto-Regular.ttf",  "Roboto-Medium.ttf",       "Roboto-Bold.ttf",
            "Roboto-Italic.ttf",   "Inter.var.ttf",           "NotoSans-Regular.ttf",
            "NotoSans-Bold.ttf",   "NotoSans-Italic.ttf",     "NotoColorEmoji.ttf",
            "DejaVuSans.ttf",      "DejaVuSansMono.ttf",      "fa-solid-900.ttf",
            "fa-regular-400.ttf",  "fa-brands-400.ttf",       "MaterialIcons-Regular.ttf",
        };
        const TaggedLogger log(QStringLiteral("Fontlar"));
        QStringList failed;
        int count = 0;
        for (const char *name : files) {
            const QString path = Paths::asset(QStringLiteral("fonts/") + QLatin1String(name));
            if (QFontDatabase::addApplicationFont(path) < 0)
                failed << path;
            else
                ++count;
        }
        if (!failed.isEmpty())
            log.warn(QStringLiteral("Bazı yazı tipleri yüklenemedi"),
                     Json{{"dosyalar", failed.join(QStringLiteral(", ")).toStdString()}});
        return count;
    }();
    return registered;
}
