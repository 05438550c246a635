#pragma once

#include "core/rx.h"

#include <QDate>
#include <QString>

#include <optional>

class QComboBox;
class QPlainTextEdit;
class QWidget;

// Form fields of the wizard's steps bound to the draft.
namespace bep::adim {

QString girdiStili();
QComboBox *acilir(const QString &ad);
QWidget *etiketli(const QString &etiket, QWidget *girdi, const QString &not_ = {});
// A text area of `enAz`..`enCok` lines that writes the whole text on every change.
QWidget *metinAlani(const QString &etiket,
                    const QString &ipucu,
                    int enAz,
                    int enCok,
                    Rx<QString> &hedef,
                    const QString &ad);
QPlainTextEdit *metinKutusu(const QString &ipucu, int enAz, int enCok);
// A date box 2000..2100 bound to a draft date.
QWidget *tarihAlani(const QString &etiket, Rx<std::optional<QDate>> &hedef);
// A drop-down over texts that shows `hedef` when it is one of them and writes the choice.
QWidget *secimAlani(const QString &etiket,
                    const QStringList &secenekler,
                    Rx<QString> &hedef,
                    const QString &ad);

} // namespace bep::adim
