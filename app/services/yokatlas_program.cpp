/*
 * Turns atlas rows into YokatlasProgram values and those into JSON. fromRecord reads columns by
 * name and gathers the yearly ones through yearly(), which drops missing and empty years. A
 * YillikVeri therefore holds only years with a value, and its lookups answer nullopt for the rest.
 */
#include "yokatlas_program.h"

#include <QSqlRecord>
#include <QVariant>

namespace {
// A NULL column and one absent from the row both give a null string, so callers cannot tell them
// apart.
QString textColumn(const QSqlRecord &row, const char *name)
{
    const QVariant v = row.value(QLatin1String(name));
    return v.isNull() ? QString() : v.toString();
}

YillikVeri yearly(const QSqlRecord &row, const QString &prefix)
{
    QMap<QString, QString> values;
    // The bounds repeat ilkYil and sonYil of YokatlasLocalDb, so a new year has to be added here
    // as well.
    for (int year = 2022; year <= 2025; ++year) {
        const QString yil = QString::number(year);
        // For the prefix "taban" and 2023 this looks up taban_2023. A group without a column for
        // some year simply skips it.
        const int index = row.indexOf(prefix + u'_' + yil);
        if (index < 0)
            continue;
        const QVariant v = row.value(index);
        if (!v.isNull() && !v.toString().isEmpty())
            values.insert(yil, v.toString());
    }
    return YillikVeri(std::move(values));
}
} // namespace

std::optional<QString> YillikVeri::operator[](const QString &yil) const
{
    auto it = m_values.constFind(yil);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> YillikVeri::son() const
{
    // QMap::last must not be called on an empty map.
    if (m_values.isEmpty())
        return std::nullopt;
    // Keys are sorted as text, which for four-digit years is also order in time. With 2022 and
    // 2024 present, this gives the 2024 value.
    return m_values.last();
}

Json YillikVeri::toJson() const
{
    Json out = Json::object();
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        out[it.key().toStdString()] = it.value().toStdString();
    return out;
}

// Expects a row with all programme columns, as SELECT * gives it.
YokatlasProgram YokatlasProgram::fromRecord(const QSqlRecord &row)
{
    YokatlasProgram p;
    p.yopKodu = textColumn(row, "yop_kodu");
    p.uniAdi = textColumn(row, "uni_adi");
    p.fakulte = textColumn(row, "fakulte");
    p.programAdi = textColumn(row, "program_adi");
    p.programDetay = textColumn(row, "program_detay");
    p.sehirAdi = textColumn(row, "sehir");
    p.universiteTuru = textColumn(row, "universite_turu");
    p.ucretBurs = textColumn(row, "ucret_burs");
    p.ogretimTuru = textColumn(row, "ogretim_turu");
    p.kontenjan = yearly(row, QStringLiteral("kontenjan"));
    p.yerlesen = yearly(row, QStringLiteral("yerlesen"));
    p.taban = yearly(row, QStringLiteral("taban"));
    p.tbs = yearly(row, QStringLiteral("tbs"));
    const QVariant puan = row.value(QStringLiteral("puan_turu"));
    // A NULL leaves the optional empty, which makes toJson omit the key.
    if (!puan.isNull())
        p.puanTuru = puan.toString();
    return p;
}

// Keys follow the columns except "sehir_adi", whose column is sehir. Yearly groups become nested
// objects, empty when no year has a value.
Json YokatlasProgram::toJson() const
{
    Json out{{"yop_kodu", yopKodu.toStdString()},
             {"uni_adi", uniAdi.toStdString()},
             {"fakulte", fakulte.toStdString()},
             {"program_adi", programAdi.toStdString()},
             {"program_detay", programDetay.toStdString()},
             {"sehir_adi", sehirAdi.toStdString()},
             {"universite_turu", universiteTuru.toStdString()},
             {"ucret_burs", ucretBurs.toStdString()},
             {"ogretim_turu", ogretimTuru.toStdString()},
             {"kontenjan", kontenjan.toJson()},
             {"yerlesen", yerlesen.toJson()},
             {"taban", taban.toJson()},
             {"tbs", tbs.toJson()}};
    if (puanTuru)
        out["puan_turu"] = puanTuru->toStdString();
    return out;
}

QString YokatlasProgram::toString() const
{
    return programAdi + QStringLiteral(" - ") + uniAdi + QStringLiteral(" (") + sehirAdi + u')';
}
