#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Students of a CSV file: a header row naming the columns (in any order,
// with or without a password column), or rows of values in the fixed order
// when the first row names none. Values stay text, trimmed; empty ones are
// left out. Rows that cannot become a student are listed with their line.
namespace OgrenciCsv {

inline constexpr qsizetype kMaxBytes = 5 * 1024 * 1024;
inline constexpr int kMaxRows = 10000;

// The columns a header may name, in the order records carry them.
const QStringList &basliklar();
// The fixed order of a file without a header.
const QStringList &siraliKolonlar();

struct Sonuc
{
    // Set when the file as a whole cannot be used; nothing else is then filled.
    std::optional<QString> hata;
    bool baslikli = false;
    QChar ayirici = u',';
    QList<Json> kayitlar;
    // "Satır <n>: <reason>" for every row that is not sent.
    QStringList hatalar;
};

Sonuc oku(const QByteArray &bytes);

} // namespace OgrenciCsv
