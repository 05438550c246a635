/*
 * Counts the digits of a phone text in one scan, and lets the typing check, the validator and the
 * form message rest on that count. The CSV message is the form message with its first letter
 * lowered.
 */
#include "telefon_kurali.h"

#include <QValidator>

namespace TelefonKurali {

namespace {
// The digits of a text made only of the allowed characters; -1 otherwise.
int rakamlar(QStringView text, bool *uluslararasi)
{
    *uluslararasi = text.startsWith(u'+');
    int n = 0;
    for (qsizetype i = *uluslararasi ? 1 : 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            ++n;
        else if (c != u' ' && c != u'-' && c != u'(' && c != u')')
            return -1;
    }
    return n;
}

class TelefonDogrulayici : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // A half-typed number is already Acceptable, so there is no Intermediate state; Invalid
        // makes a line edit refuse the keystroke.
        return yazilabilir(input) ? Acceptable : Invalid;
    }
};
} // namespace

bool yazilabilir(const QString &text)
{
    bool plus = false;
    const int n = rakamlar(QStringView(text).trimmed(), &plus);
    // The -1 of a forbidden character fails the first test. "0532 111 22 33" counts 11 and passes;
    // a twelfth digit needs the leading "+".
    return n >= 0 && n <= (plus ? 15 : 11);
}

std::optional<QString> sorun(const QString &text)
{
    if (text.trimmed().isEmpty() || yazilabilir(text))
        return std::nullopt;
    return QStringLiteral("Telefon yalnız rakam, boşluk, tire ve parantez içerebilir "
                          "(en fazla 11 rakam)");
}

QValidator *dogrulayici(QObject *parent)
{
    return new TelefonDogrulayici(parent);
}

std::optional<QString> csvSorunu(const QString &text)
{
    std::optional<QString> s = sorun(text);
    if (s)
        (*s)[0] = s->at(0).toLower();
    return s;
}

} // namespace TelefonKurali
