#pragma once

#include "kayit_csv.h"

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

inline constexpr qsizetype kMaxBytes = KayitCsv::kMaxBytes;
inline constexpr int kMaxRows = 10000;

// The columns a header may name, in the order records carry them.
const QStringList &basliklar();
// The fixed order of a file without a header.
const QStringList &siraliKolonlar();

using Sonuc = KayitCsv::Sonuc;

Sonuc oku(const QByteArray &bytes);

} // namespace OgrenciCsv
