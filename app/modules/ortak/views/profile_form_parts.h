#pragma once

#include "core/rx.h"
#include "widgets/auth_widgets.h"

#include <QCoroTask>
#include <QList>

#include <functional>

class QComboBox;
class MemberAuthBase;

// The pieces a member's profile editor is made of.
namespace ProfileFormParts {
// An input bound to `value`.
AuthTextField *field(Rx<QString> *value,
                     const QString &hint,
                     const IconGlyph &icon,
                     const QString &objectName,
                     AuthWidgets::TextCapitalization caps = AuthWidgets::TextCapitalization::none,
                     Qt::InputMethodHints keyboard = Qt::ImhNone,
                     int lines = 1,
                     QWidget *parent = nullptr);
// "Ad Soyad", "E-posta" and "Telefon".
QList<QWidget *>
personalFields(Rx<QString> *name, Rx<QString> *email, Rx<QString> *phone, QWidget *parent);
// The gender choices after the "Cinsiyet" placeholder, each with its code.
void addGenders(QComboBox *box);
// "Değişiklikleri Kaydet": runs `save` unless one runs, busy while it does.
QWidget *saveButton(MemberAuthBase *auth,
                    const QList<QColor> &gradient,
                    std::function<QCoro::Task<>()> save,
                    QWidget *parent);
} // namespace ProfileFormParts
