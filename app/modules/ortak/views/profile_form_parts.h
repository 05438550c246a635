#pragma once

#include "core/rx.h"
#include "widgets/auth_widgets.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class MemberAuthBase;

// The pieces a member's profile editor is made of.
namespace ProfileFormParts {
// A titled card of the editor: the icon on a plate tinted with `accent`, the
// title and an optional grey subtitle over `content`, which the card takes.
QWidget *sectionCard(const IconGlyph &icon,
                     const QString &title,
                     const QString &subtitle,
                     const QList<QWidget *> &content,
                     const QColor &accent,
                     QWidget *parent);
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
// A choice's shown text and its code.
using Choice = std::pair<QString, QString>;
// A bordered drop-down bound both ways to `value`: the grey entry `label`
// stands for none, then `choices`; a value not among them shows `label`.
AuthChoiceField *choiceField(Rx<std::optional<QString>> *value,
                             const IconGlyph &icon,
                             const QString &label,
                             const QList<Choice> &choices,
                             const QString &objectName,
                             QWidget *parent);
// "Kadın", "Erkek" and "Belirtmek istemiyorum" with their codes.
QList<Choice> genders();
// A bordered box tapped rather than typed into: the icon, a text (its label
// given in `text`) and a chevron; a tap or Enter runs `onTap`.
QWidget *pickerBox(const IconGlyph &icon,
                   QLabel **text,
                   std::function<void()> onTap,
                   QWidget *parent);
// The fields' date box with a cake icon showing `date` as dd.MM.yyyy, or a
// grey "Tarih seçin"; a click opens the calendar from `earliest` to today,
// on the date or else on `fallback`. A picked date is written to `date`.
AuthDateField *birthDateField(Rx<std::optional<QDate>> *date,
                              const QDate &earliest,
                              const QDate &fallback,
                              const QString &objectName,
                              QWidget *parent);
// "Değişiklikleri Kaydet": runs `save` unless one runs, busy while it does.
QWidget *saveButton(MemberAuthBase *auth,
                    const QList<QColor> &gradient,
                    std::function<QCoro::Task<>()> save,
                    QWidget *parent);
} // namespace ProfileFormParts
