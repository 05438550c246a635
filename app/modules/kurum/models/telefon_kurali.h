#pragma once

#include <QString>

class QObject;
class QValidator;

#include <optional>

// The one rule for a phone number typed or imported into an account: digits,
// with blanks, hyphens and brackets between them and a leading "+" allowed;
// at most 11 digits ("0532 111 22 33"), or 15 in the international form.
namespace TelefonKurali {

// Nothing when the trimmed text may be stored (an empty one too), else the
// reason in the words of a form's message.
std::optional<QString> sorun(const QString &text);

// The same for a row of a CSV import, in the lower-case words of its list.
std::optional<QString> csvSorunu(const QString &text);

// Whether a text being typed can still become a valid phone: the characters
// are allowed and the digits not yet too many.
bool yazilabilir(const QString &text);

// A validator that lets through only what `yazilabilir` allows. A stored
// number outside the rule still shows as it is (validators judge typing).
QValidator *dogrulayici(QObject *parent);

} // namespace TelefonKurali
