/*
 * Defines the plain values that atlas searches take and return. Rows become YokatlasProgram
 * through fromRecord, with their yearly columns held as YillikVeri. All values stay text as
 * stored, so callers convert them before calculating.
 */
#pragma once

#include "core/json.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlRecord;

// One yearly column group of a programme: year text ("2022".."2025") to value text.
class YillikVeri
{
public:
    YillikVeri() = default;
    explicit YillikVeri(QMap<QString, QString> values) : m_values(std::move(values)) {}

    QStringList yillar() const { return m_values.keys(); }
    qsizetype length() const { return m_values.size(); }
    bool isEmpty() const { return m_values.isEmpty(); }
    std::optional<QString> operator[](const QString &yil) const;
    // The value of the latest year present.
    std::optional<QString> son() const;
    Json toJson() const;

private:
    QMap<QString, QString> m_values; // sorted by year
};

// One programme of the atlas.
struct YokatlasProgram
{
    QString yopKodu;
    QString uniAdi;
    QString fakulte;
    QString programAdi;
    QString programDetay;
    QString sehirAdi;
    QString universiteTuru;
    QString ucretBurs;
    QString ogretimTuru;
    YillikVeri kontenjan;
    YillikVeri yerlesen;
    YillikVeri taban;
    YillikVeri tbs;
    // Empty when the column is NULL, unlike the plain strings above, which become null strings.
    std::optional<QString> puanTuru;

    static YokatlasProgram fromRecord(const QSqlRecord &row);
    Json toJson() const;

    // Each of these three picks its own latest year, so they may differ: a quota from 2025 can
    // stand beside a base score from 2024.
    std::optional<QString> sonKontenjan() const { return kontenjan.son(); }
    std::optional<QString> sonTabanPuan() const { return taban.son(); }
    std::optional<QString> sonTbs() const { return tbs.son(); }
    bool isDevlet() const { return universiteTuru == QLatin1String("Devlet"); }
    QString toString() const;
};

// Search filters; empty or absent filters are not applied.
struct YokatlasAramaParams
{
    QString universite;
    // Searched as a substring of programme, university and faculty names, while `universite` looks
    // only in university names.
    QString arama;
    QString puanTuru;
    QString sehir;
    QString universiteTuru;
    QString ucretBurs;
    QString ogretimTuru;
    // Both bounds are inclusive and apply to the 2025 rank.
    std::optional<qint64> minSiralama;
    std::optional<qint64> maxSiralama;
    int limit = 30;
    int offset = 0;
};

// `toplam` counts all matches, `programlar` holds one page: 95 matches at offset 90 give 5 rows.
// Past the end the page is empty while the total stays.
struct YokatlasAramaSonucu
{
    QList<YokatlasProgram> programlar;
    qint64 toplam = 0;
};
