#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Accounts of a CSV file: a header row naming the columns (in any order;
// columns the rules do not name are dropped), or rows of values in the
// fixed order when the first row names none. Values stay text, trimmed, so
// a phone keeps its leading zero; empty ones are left out. Rows that cannot
// become an account are listed with their line and not sent.
namespace KayitCsv {

inline constexpr qsizetype kMaxBytes = 5 * 1024 * 1024;

struct Kurallar
{
    // The columns a header may name, in the order records carry them.
    QStringList basliklar;
    // The order of a file without a header.
    QStringList siraliKolonlar;
    // Values a row of a file without a header gets when it lacks them.
    std::function<void(Json &)> basliksizVarsayilan;
    // The reason a record cannot be sent, or nothing.
    std::function<std::optional<QString>(const Json &)> sorun;
    int maxKayit = 10000;
    // Fewer rows than this (a header counted) make the file empty.
    int enAzSatir = 1;
    // "... en fazla %1 ... içerebilir."
    QString cokFazla;
};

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

Sonuc oku(const QByteArray &bytes, const Kurallar &kurallar);

} // namespace KayitCsv
