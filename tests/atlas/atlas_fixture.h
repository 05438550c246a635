/*
 * Builds small SQLite atlases on disk for the tests. write() creates the tables programlar,
 * program_detaylari and meta, fills programlar from Row values and stores a version when it gets
 * one; program_detaylari stays empty for the caller to fill. The schema takes its year columns
 * from yearColumns(), and codes() reduces a search result to the list a test compares.
 */
#pragma once

#include "services/yokatlas_program.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// Small atlas databases written by the tests.
namespace AtlasFixture {

// The programme codes of a result, in its order.
inline QStringList codes(const QList<YokatlasProgram> &list)
{
    QStringList out;
    for (const YokatlasProgram &p : list)
        out.append(p.yopKodu);
    return out;
}

// The prefix is the outer loop and the year the inner one: kontenjan_2022 to kontenjan_2025, then
// yerlesen_2022 and so on, 4 x 4 = 16 names.
inline QStringList yearColumns()
{
    QStringList cols;
    for (const char *prefix : {"kontenjan", "yerlesen", "taban", "tbs"})
        for (int y = 2022; y <= 2025; ++y)
            cols.append(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(y));
    return cols;
}

// Tests fill rows by position, so the order of the members matters. An invalid QVariant is stored
// as NULL.
struct Row
{
    QString kod;
    QString programAdi;
    QString uni;
    QString puan;
    QString tur;
    QVariant tbs2025;
    QVariant taban2025;
    QVariant taban2023 = {};
    QString sehir = QStringLiteral("ANKARA");
};

// A database at `path` with the given rows and a meta version (none when empty).
inline void write(const QString &path,
                  const QList<Row> &rows,
                  const QVariant &versiyon,
                  const QString &connection = QStringLiteral("fixture"))
{
    {
        // db and q live in this inner block so that both are gone before removeDatabase(), which
        // needs a connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // join() puts TEXT after every year column but the last, so one more is appended.
        q.exec(QStringLiteral(
                   "CREATE TABLE programlar (yop_kodu TEXT, uni_adi TEXT, fakulte TEXT, "
                   "program_adi TEXT, program_detay TEXT, sehir TEXT, universite_turu TEXT, "
                   "ucret_burs TEXT, ogretim_turu TEXT, puan_turu TEXT, program_turu TEXT, %1)")
                   .arg(yearColumns().join(QStringLiteral(" TEXT, ")) + QStringLiteral(" TEXT")));
        q.exec(QStringLiteral("CREATE TABLE program_detaylari (yop_kodu TEXT, yil INTEGER, "
                              "veri_turu TEXT, veri_json TEXT)"));
        q.exec(QStringLiteral("CREATE TABLE meta (anahtar TEXT, deger TEXT)"));
        if (versiyon.isValid()) {
            q.prepare(QStringLiteral("INSERT INTO meta VALUES ('versiyon', ?)"));
            q.addBindValue(versiyon);
            q.exec();
        }
        db.transaction();
        for (const Row &r : rows) {
            // Columns not named here stay NULL, among them all the yerlesen ones.
            q.prepare(QStringLiteral(
                "INSERT INTO programlar (yop_kodu, uni_adi, fakulte, program_adi, "
                "sehir, universite_turu, puan_turu, program_turu, tbs_2025, "
                "taban_2025, taban_2023, kontenjan_2023, kontenjan_2025) "
                "VALUES (?, ?, 'Fakülte', ?, ?, 'Devlet', ?, ?, ?, ?, ?, '10', '12')"));
            // The values follow the nine question marks, not the order of the members in Row.
            for (const QVariant &v : {QVariant(r.kod),
                                      QVariant(r.uni),
                                      QVariant(r.programAdi),
                                      QVariant(r.sehir),
                                      QVariant(r.puan),
                                      QVariant(r.tur),
                                      r.tbs2025,
                                      r.taban2025,
                                      r.taban2023})
                q.addBindValue(v);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace AtlasFixture
