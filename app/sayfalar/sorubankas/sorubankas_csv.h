#pragma once

#include "services/api_services/soru_bankasi_api_service.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Question rows of a CSV file (RFC 4180: fields in double quotes may hold
// commas, line breaks and doubled quotes; CR LF or LF line ends; an optional
// byte-order mark). The header names the columns; unknown columns are ignored.
namespace SoruCsv {

inline constexpr qsizetype kMaxBytes = 5 * 1024 * 1024;
inline constexpr int kMaxRows = 5000;

struct Satir
{
    int satirNo = 0; // line of the file the row starts on, from 1
    QHash<QString, QString> alanlar;

    QString deger(const QString &sutun) const { return alanlar.value(sutun); }
    bool var(const QString &sutun) const { return alanlar.contains(sutun); }
};

struct Sonuc
{
    // Set when the file as a whole cannot be used; nothing else is then filled.
    std::optional<QString> hata;
    QStringList basliklar;
    QList<Satir> satirlar;
    // "Satır <n>: <reason>" for every row left out.
    QStringList atlananlar;
};

// Splits text into records of fields; the line number each record starts on
// goes to `lines`. False when a quoted field is never closed.
bool kayitlar(const QString &text, QList<QStringList> &records, QList<int> &lines);

Sonuc oku(const QByteArray &bytes);

// The question a row stands for, under the given level, course and topic.
SoruBankasiApiService::YeniSoru soru(const Satir &satir);

// The template the "Şablon" action copies.
QString sablon();

} // namespace SoruCsv
