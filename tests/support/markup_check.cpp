/*
 * Walks the labels below a widget and lists, as object name and text, those whose format could
 * turn the marker into markup.
 */
#include "markup_check.h"

#include <QLabel>

QStringList TestSupport::labelsRenderingMarkup(QWidget *root, const QString &marker)
{
    QStringList found;
    if (!root)
        return found;
    root->ensurePolished();
    for (QLabel *label : root->findChildren<QLabel *>()) {
        label->ensurePolished();
        // Only an explicit Qt::PlainText exempts a label, because Qt::AutoText may still pick rich
        // text from the content.
        if (label->textFormat() != Qt::PlainText && label->text().contains(marker))
            found.append(label->objectName() + QStringLiteral(": ") + label->text());
    }
    return found;
}
