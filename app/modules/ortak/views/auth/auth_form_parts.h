#pragma once

#include "core/rx.h"
#include "widgets/auth_widgets.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

// The pieces the role sign-in pages are built from, beyond the auth widgets.
namespace AuthFormParts {

// A gradient tile with `icon`, then a bold title and a line under it.
QWidget *header(const IconGlyph &icon,
                const QString &title,
                const QString &line,
                const QList<QColor> &gradient,
                bool centred,
                QWidget *parent = nullptr);
// A password input with a lock in front and an eye that flips `hidden`.
AuthTextField *passwordField(Rx<QString> *value,
                             Rx<bool> *hidden,
                             const QString &hint,
                             const QString &objectName,
                             QWidget *parent = nullptr);
// A 22 px tick box and its label; the whole row flips `value`.
QWidget *checkRow(Rx<bool> &value, const QString &label, QWidget *parent = nullptr);
// A flat text button in the brand colour.
QPushButton *
linkButton(const QString &text, std::function<void()> onClicked, QWidget *parent = nullptr);
// A translucent box: an optional back arrow, a line and a small orange pill.
QWidget *footLink(const QString &text,
                  const QString &pill,
                  std::function<void()> onPill,
                  bool backArrow,
                  QWidget *parent = nullptr);
// A translucent full-width button with a back arrow.
QPushButton *
backButton(const QString &text, std::function<void()> onClicked, QWidget *parent = nullptr);
// An outlined button (secondary actions).
QPushButton *
outlinedButton(const QString &text, std::function<void()> onClicked, QWidget *parent = nullptr);
// A text in the page's muted colour, following the theme.
QLabel *mutedText(const QString &text, int pixelSize, QWidget *parent = nullptr);
// The counsellor role's and the kit's gradients.
QList<QColor> blueGradient();
QList<QColor> greenGradient();

// Whether `page` stands on the top of the whole-window navigator (the link
// that opens a route on top does nothing when that route is the current one).
bool isCurrentRoute(const QString &route);
void pushRoute(const QString &route);

} // namespace AuthFormParts
