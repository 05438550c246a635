/*
 * Finds the programmes within reach of a score, and those just above it, for one year, with both
 * counts. yilProgramlari runs its queries on a connection owned by the calling thread;
 * yilProgramlariArkada runs it on a single background thread, where that connection is kept
 * between loads. An open connection is reused until the atlas file's modification time changes.
 */
#include "yokatlas_puan_sorgusu.h"

#include "yokatlas_local_db.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// A read-only connection owned by the calling thread.
QSqlDatabase threadConnection()
{
    // The thread's address in the name gives each running thread its own connection, as Qt
    // requires.
    const QString name
        = QStringLiteral("yokatlas_puan_%1").arg(quintptr(QThread::currentThread()), 0, 16);
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The atlas file is replaced whole when it is refreshed: reopen then.
    thread_local QDateTime acilan;
    // After a rename an open connection still reads the old file, so the time noted at opening is
    // compared with the present one. It is thread_local because each thread opens at its own
    // moment.
    const QDateTime degisti = QFileInfo(YokatlasLocalDb::path()).lastModified();
    if (db.isOpen() && db.databaseName() == YokatlasLocalDb::path() && acilan == degisti)
        return db;
    db.close();
    acilan = degisti;
    db.setDatabaseName(YokatlasLocalDb::path());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw YokatlasDbError("Atlas veritabanı açılamadı: " + db.lastError().text().toStdString());
    return db;
}

QThreadPool &atlasThread()
{
    // One long-lived thread keeps its connection and runs the loads in order.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        // Turns off the idle time-out, which would otherwise end the thread and with it the use of
        // its connection.
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}
} // namespace

namespace {
// The query belongs to the calling thread's connection and must be read on that thread. Values are
// bound in the order of the question marks.
QSqlQuery calistir(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(threadConnection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw YokatlasDbError(q.lastError().text().toStdString());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw YokatlasDbError(q.lastError().text().toStdString());
    return q;
}
} // namespace

YilProgramlari YokatlasPuanSorgusu::yilProgramlari(const QString &puanTuru, int yil, double puan)
{
    if (yil < YokatlasLocalDb::ilkYil || yil > YokatlasLocalDb::sonYil)
        throw YokatlasDbError("Bilinmeyen yıl: " + std::to_string(yil));
    const QString t = QStringLiteral("taban_") + QString::number(yil);
    const QString tur = puanTuru.toUpper();
    const double ust = puan + hedefAraligi;
    // Rows of the score type with a usable base score.
    const QString filtre
        = QStringLiteral(
              "puan_turu = ? AND %1 IS NOT NULL AND TRIM(%1) != '' AND CAST(%1 AS REAL) > ? "
              "AND CAST(%1 AS REAL) <= ?")
              .arg(t);
    // `yon` is the sort direction. The first arg call fills three places at once, and the limit
    // then fills %4.
    const auto liste = [&](double alt, double ustSinir, const char *yon) {
        QSqlQuery q = calistir(QStringLiteral("SELECT * FROM programlar WHERE %1 ORDER BY "
                                              "CAST(%2 AS REAL) %3 LIMIT %4")
                                   .arg(filtre, t, QLatin1String(yon))
                                   .arg(listeSiniri),
                               {tur, alt, ustSinir});
        QList<YokatlasProgram> out;
        while (q.next())
            out.append(YokatlasProgram::fromRecord(q.record()));
        return out;
    };
    YilProgramlari out;
    // A base score equal to `puan` falls in this list and not in the next, as the lower bound
    // there is exclusive.
    out.kazanilabilir = liste(0.0, puan, "DESC");
    out.hedef = liste(puan, ust, "ASC");
    // Both counts in one pass over the whole range.
    QSqlQuery q = calistir(QStringLiteral("SELECT COALESCE(SUM(CAST(%1 AS REAL) <= ?), 0), "
                                          "COALESCE(SUM(CAST(%1 AS REAL) > ?), 0) FROM programlar "
                                          "WHERE %2")
                               .arg(t, filtre),
                           {puan, puan, tur, 0.0, ust});
    if (q.next()) {
        out.kazanilabilirSayisi = q.value(0).toLongLong();
        out.hedefSayisi = q.value(1).toLongLong();
    }
    return out;
}

QFuture<std::optional<YilProgramlari>>
YokatlasPuanSorgusu::yilProgramlariArkada(const QString &puanTuru, int yil, double puan)
{
    // The arguments are captured by value because the load may start after the caller has
    // returned.
    return QtConcurrent::run(&atlasThread(),
                             [puanTuru, yil, puan]() -> std::optional<YilProgramlari> {
                                 try {
                                     // Runs before the connection opens, since it may replace the
                                     // file.
                                     YokatlasLocalDb::ensureFile();
                                     return yilProgramlari(puanTuru, yil, puan);
                                 } catch (const std::exception &) {
                                     // An unknown year, a failed repair and a failed query all end
                                     // as nullopt.
                                     return std::nullopt;
                                 }
                             });
}
