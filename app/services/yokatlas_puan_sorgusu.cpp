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
    const QString name
        = QStringLiteral("yokatlas_puan_%1").arg(quintptr(QThread::currentThread()), 0, 16);
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The atlas file is replaced whole when it is refreshed: reopen then.
    thread_local QDateTime acilan;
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
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}
} // namespace

YilProgramlari YokatlasPuanSorgusu::yilProgramlari(const QString &puanTuru, int yil, double puan)
{
    if (yil < YokatlasLocalDb::ilkYil || yil > YokatlasLocalDb::sonYil)
        throw YokatlasDbError("Bilinmeyen yıl: " + std::to_string(yil));
    const QString t = QStringLiteral("taban_") + QString::number(yil);
    // Rows of the score type with a usable base score; each half counts its
    // whole range before its limit applies.
    const QString base = QStringLiteral(
        "SELECT %2 AS grup, COUNT(*) OVER () AS toplam, programlar.* FROM programlar "
        "WHERE puan_turu = ? AND %1 IS NOT NULL AND TRIM(%1) != '' AND CAST(%1 AS REAL) > ? "
        "AND CAST(%1 AS REAL) <= ? ORDER BY CAST(%1 AS REAL) %3 LIMIT %4");
    const QString sql
        = QStringLiteral("SELECT * FROM (%1) UNION ALL SELECT * FROM (%2)")
              .arg(base.arg(t, QStringLiteral("0"), QStringLiteral("DESC")).arg(listeSiniri),
                   base.arg(t, QStringLiteral("1"), QStringLiteral("ASC")).arg(listeSiniri));
    QSqlQuery q(threadConnection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw YokatlasDbError(q.lastError().text().toStdString());
    const QString tur = puanTuru.toUpper();
    for (const QVariant &v : {QVariant(tur),
                              QVariant(0.0),
                              QVariant(puan),
                              QVariant(tur),
                              QVariant(puan),
                              QVariant(puan + hedefAraligi)})
        q.addBindValue(v);
    if (!q.exec())
        throw YokatlasDbError(q.lastError().text().toStdString());
    YilProgramlari out;
    while (q.next()) {
        const QSqlRecord row = q.record();
        const bool hedef = row.value(0).toInt() == 1;
        (hedef ? out.hedefSayisi : out.kazanilabilirSayisi) = row.value(1).toLongLong();
        (hedef ? out.hedef : out.kazanilabilir).append(YokatlasProgram::fromRecord(row));
    }
    return out;
}

QFuture<std::optional<YilProgramlari>>
YokatlasPuanSorgusu::yilProgramlariArkada(const QString &puanTuru, int yil, double puan)
{
    try {
        YokatlasLocalDb::database(); // copies or repairs the file on first use
    } catch (const YokatlasDbError &) {
        // The worker reports the same failure when it cannot open the file.
    }
    return QtConcurrent::run(&atlasThread(),
                             [puanTuru, yil, puan]() -> std::optional<YilProgramlari> {
                                 try {
                                     return yilProgramlari(puanTuru, yil, puan);
                                 } catch (const std::exception &) {
                                     return std::nullopt;
                                 }
                             });
}
