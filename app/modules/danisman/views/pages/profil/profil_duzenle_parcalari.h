#pragma once

#include "core/rx.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

#include <functional>

class DanismanProfileController;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The editor's own building blocks: cards, section titles, bound fields,
// buttons and the progress line of a running upload.
namespace DuzenleUi {

QFrame *card(QWidget *parent, const QString &name);
// A brand-blue icon and a bold title.
QWidget *sectionTitle(const IconGlyph &icon, const QString &title, QWidget *parent);
// A one-line outlined field with a label and a leading icon, bound both ways.
QWidget *formField(Rx<QString> &value,
                   const QString &label,
                   const IconGlyph &icon,
                   const QString &hint,
                   const QString &name,
                   QWidget *parent);
// An outlined box of `lines` lines, bound both ways; Enter starts a new line.
QWidget *multiLineField(Rx<QString> &value,
                        const QString &label,
                        const QString &hint,
                        int lines,
                        const QString &name,
                        QWidget *parent);
QLabel *label(const QString &text, QWidget *parent);
QLabel *help(const QString &text, QWidget *parent);
QPushButton *
solidButton(const QString &text, const IconGlyph &icon, const QColor &color, QWidget *parent);
QPushButton *outlinedButton(const QString &text, const QColor &color, QWidget *parent);
// A bar with the percentage of the running upload, shown while `active` holds.
QWidget *uploadProgress(DanismanProfileController *c,
                        std::function<bool()> active,
                        const QString &name,
                        QWidget *parent);

} // namespace DuzenleUi
