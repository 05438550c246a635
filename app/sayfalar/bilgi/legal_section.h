#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

// One numbered section of a legal text.
struct LegalSection
{
    QString heading;
    QString text;
    // When set, `text` continues with this address (a mail link) and `after`.
    QString email;
    QString after;
};

namespace LegalPage {
// Frames `page` as an information page: the update box in `accent` over the sections.
void build(QWidget *page,
           const QString &title,
           const IconGlyph &icon,
           QRgb from,
           QRgb to,
           const QColor &accent,
           const QList<LegalSection> &sections);
} // namespace LegalPage
