#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace bep {

// One table row: column name to value.
using Satir = QVariantMap;

// Readers used by the records' fromMap; required values that are missing or
// of the wrong type throw VeritabaniHatasi.
namespace satir {
std::optional<qint64> secimliTamsayi(const Satir &s, const QString &kolon);
qint64 tamsayi(const Satir &s, const QString &kolon);
QString metin(const Satir &s, const QString &kolon);
std::optional<QString> secimliMetin(const Satir &s, const QString &kolon);
std::optional<QDateTime> secimliTarih(const Satir &s, const QString &kolon);
// Empty or unreadable: the current time.
QDateTime tarihYoksaSimdi(const Satir &s, const QString &kolon);
// Unreadable is a failure.
QDateTime kesinTarih(const Satir &s, const QString &kolon);
// Comma-joined codes, empty pieces dropped, no trimming.
QStringList liste(const Satir &s, const QString &kolon);
// A null text is written as an empty value.
QVariant deger(const QString &metin);
QVariant deger(const std::optional<QString> &metin);
QVariant deger(const std::optional<qint64> &sayi);
} // namespace satir

} // namespace bep
