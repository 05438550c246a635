#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Options typed in fixed slots (A, B, C, ...) with blanks left out: the
// correct letter moves with its option, and a letter that names a blank or
// missing slot is refused instead of pointing at another option.
namespace SoruSecenek {

struct Sonuc
{
    QStringList secenekler;
    std::optional<QString> dogruCevap;
    std::optional<QString> hata; // the refusal text
};

Sonuc sikistir(const QStringList &slots, const std::optional<QString> &dogruCevap);

// "A", "B", ... of a 0-based position.
QString harf(qsizetype index);

} // namespace SoruSecenek
