#pragma once

#include "modules/danisman/views/danisman_glyphs.h"
#include "sayfalar/shared/views/atlas_ui.h"

#include <QColor>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace DanismanUi {
// The colours of the atlas screens serve here too.
using AtlasUi::blue;
using AtlasUi::green;
using AtlasUi::red;
// A round avatar with the first letter of `name` in upper case ("?" when empty).
QWidget *
initialAvatar(const QString &name, int side, const QColor &color, QWidget *parent = nullptr);
// The first letter of a trimmed name in upper case, "?" when there is none.
QString initial(const QString &name);
// An icon-only tool button with its tooltip as accessible name.
QToolButton *iconButton(const IconGlyph &glyph,
                        const QColor &color,
                        const QString &tooltip,
                        QWidget *parent = nullptr);
} // namespace DanismanUi
