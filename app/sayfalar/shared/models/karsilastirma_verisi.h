#pragma once

#include "services/yokatlas_program.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The rows of one yearly comparison table: years newest first, each with one
// value per programme (none where that programme has no value for the year).
using YillikTablo = QList<QPair<QString, QList<std::optional<QString>>>>;

namespace KarsilastirmaVerisi {
using Secici = const YillikVeri &(*)(const YokatlasProgram &);

YillikTablo tablo(const QList<YokatlasProgram> &programlar, Secici set);
YillikTablo taban(const QList<YokatlasProgram> &programlar);
YillikTablo tbs(const QList<YokatlasProgram> &programlar);
YillikTablo kontenjan(const QList<YokatlasProgram> &programlar);
YillikTablo yerlesen(const QList<YokatlasProgram> &programlar);

// An atlas figure as a number (a decimal comma reads as a point); none when
// the text is no number.
std::optional<double> sayi(const QString &text);
} // namespace KarsilastirmaVerisi
