#pragma once

#include "widgets/icons/icons.h"

#include <QString>
#include <QValidator>

#include <functional>

class QWidget;

// The frame of the admin login and registration pages: a centred column at
// most 440 px wide with the badge, title, subtitle, the form's card, a link
// row and the back button.
namespace AdminAuthFrame {

struct Parts
{
    IconGlyph badge;
    QString title;
    QString subtitle;
    QWidget *form = nullptr;
    QString linkPrompt;
    QString linkLabel;
    std::function<void()> onLink;
};

// Fills `page` with the frame; the page's object name is kept.
void fill(QWidget *page, Parts parts);
// A field's label above it.
QWidget *label(const QString &text, QWidget *parent);

} // namespace AdminAuthFrame

// The invitation-code field's rules: letters and digits of the ASCII range
// only, at most six, upper-cased without regard to the locale; a full field
// takes nothing more.
class DavetKoduValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;

private:
    mutable QString m_kept;
};
