/*
 * Serves searches, score lists and detail records from a read-only SQLite copy of the atlas asset.
 * Before a connection opens for a query, ensureFile checks the copy in the databases folder and
 * replaces it from the asset when it is unfit. The plain calls share one named connection tracked
 * by g_open, while the Async calls open a short-lived one on a worker thread, because a
 * QSqlDatabase may be used only on the thread that created it. Both paths share g_fileChecked
 * under g_fileLock. Failures surface as YokatlasDbError, except in getDetay, which answers
 * nullopt.
 */
#include "yokatlas_local_db.h"

#include "core/logging/nv_logger.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QtConcurrentRun>

#include <QCoroFuture>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace {
const QString kConnection = QStringLiteral("yokatlas");
const QString kYokatlasTag = QStringLiteral("Yokatlas");
// Set by openOrThrow after a successful open and cleared by closeFile. No lock covers it: this
// flag and the shared connection belong to the one thread that opened them.
bool g_open = false;

// Looks the name up first, because addDatabase with a name already in use replaces that connection
// and invalidates the queries on it. The false argument stops database() from opening it before
// openFile has set the file and the options.
QSqlDatabase connection()
{
    return QSqlDatabase::contains(kConnection)
               ? QSqlDatabase::database(kConnection, false)
               : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
}

bool openFile()
{
    QSqlDatabase db = connection();
    db.setDatabaseName(YokatlasLocalDb::path());
    // Options count only at open, so they are set before it. Read-only also makes SQLite fail on
    // an absent file instead of creating an empty one.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db.open();
}

void closeFile()
{
    // Closing leaves the connection registered, so connection() finds the same one again at the
    // next open.
    if (QSqlDatabase::contains(kConnection))
        QSqlDatabase::database(kConnection, false).close();
    g_open = false;
}

// True when the database's meta table names the current version.
bool holdsCurrentVersion(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT deger FROM meta WHERE anahtar = ?")))
        return false;
    q.addBindValue(QStringLiteral("versiyon"));
    if (!q.exec() || !q.next())
        return false;
    bool ok = false;
    const QVariant v = q.value(0);
    // A NULL counts as "0" and fails the comparison. " 4 " is trimmed and passes for version 4,
    // while "4a" leaves ok false.
    const int version = (v.isNull() ? QStringLiteral("0") : v.toString().trimmed()).toInt(&ok);
    return ok && version == YokatlasLocalDb::versiyon;
}

QString assetPath()
{
    return Paths::asset(QStringLiteral("assets/yokatlas.db"));
}

// True when SQLite's quick check finds the open database sound.
bool passesQuickCheck(const QSqlDatabase &db)
{
    // The argument 1 stops the check at the first problem. A sound file gives the single row "ok";
    // otherwise the row holds an error text.
    QSqlQuery check(db);
    return check.exec(QStringLiteral("PRAGMA quick_check(1)")) && check.next()
           && check.value(0).toString() == QLatin1String("ok");
}

// A connection name no other thread uses.
QString threadConnectionName()
{
    // Workers may ask at the same moment, so the counter is atomic. The first name ends in 1, and
    // no number comes back while the process runs.
    static std::atomic<quint64> next{0};
    return QStringLiteral("yokatlas_arka_%1").arg(++next);
}

// Opens `file` read-only on a connection of the calling thread's own, for
// `check` alone; false when it does not open.
template<typename Check>
bool checkFile(const QString &file, Check check)
{
    const QString name = threadConnectionName();
    bool passed = false;
    {
        // The block ends the life of `db` before removeDatabase runs, since Qt requires that no
        // handle to a connection is left when it is removed. For the same reason `check` must not
        // keep a copy of `db` or a query on it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        passed = db.open() && check(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return passed;
}

// True when `file` opens, passes the quick check and holds the current version.
bool isSound(const QString &file)
{
    return checkFile(file, [](const QSqlDatabase &db) {
        // The quick check goes first, so the version is read only from a file whose structure
        // holds.
        return passesQuickCheck(db) && holdsCurrentVersion(db);
    });
}

// Copies `asset` to `temp` chunk by chunk; false unless every byte reached the disk.
bool copyWhole(QFile &asset, const QString &temp)
{
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    qint64 copied = 0;
    while (!asset.atEnd()) {
        // Reads at most 1 MiB at a time, so memory use does not grow with the asset. An empty
        // chunk before the end means a read error and would otherwise loop forever.
        const QByteArray chunk = asset.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
        copied += chunk.size();
    }
    // flush hands Qt's own buffer to the system and fsync then forces it to the disk. In the other
    // order the last buffered bytes would miss the sync.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        return false;
    out.close();
    // Compares both the bytes counted and the size on disk with the asset, so a short read and a
    // short file are each noticed.
    return copied == asset.size() && QFileInfo(temp).size() == asset.size();
}

// Copies the asset beside the target, checks that every byte arrived and
// that the copy is a sound atlas, then puts it in place in one rename. A
// copy cut short (a full disk) never becomes the atlas.
void copyFromAssets()
{
    const QString target = YokatlasLocalDb::path();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile asset(assetPath());
    if (!asset.open(QIODevice::ReadOnly))
        throw YokatlasDbError("Atlas veritabanı uygulama dosyalarında bulunamadı: "
                              + asset.fileName().toStdString());
    // The temporary file lies in the target's own folder, hence on the same file system, where a
    // rename swaps the file in one step without copying.
    const QString temp = target + QStringLiteral(".yeni");
    QFile::remove(temp);
    if (!copyWhole(asset, temp)) {
        QFile::remove(temp);
        throw YokatlasDbError("Atlas veritabanı yazılamadı (disk dolu olabilir): "
                              + target.toStdString());
    }
    // Runs before the rename, so a bad copy is deleted while the file already in place stays
    // untouched.
    if (!isSound(temp)) {
        QFile::remove(temp);
        throw YokatlasDbError("Atlas veritabanının kopyası bozuk: " + target.toStdString());
    }
    std::error_code failed;
    // Replaces an existing target, which QFile::rename would refuse to do. The error_code form
    // reports failure without throwing, so the temporary file can be removed first.
    std::filesystem::rename(temp.toStdString(), target.toStdString(), failed);
    if (failed) {
        QFile::remove(temp);
        throw YokatlasDbError("Atlas veritabanı yerine konamadı: " + target.toStdString());
    }
    NvLogger::tag(kYokatlasTag)
        .info(QStringLiteral("Atlas veritabanı uygulama dosyasından kopyalandı"),
              Json{{"dosya", target.toStdString()}});
}

// True when the file in place holds the current version. A copy the size
// of the asset is taken as it is; one of another size (cut short, or of
// another build) only when SQLite finds it sound.
bool isUsable()
{
    const QString file = YokatlasLocalDb::path();
    if (!QFileInfo::exists(file))
        return false;
    const QFileInfo asset(assetPath());
    // Without an asset there is no size to compare, and the version alone decides. With an asset
    // of 100 bytes and a file of 90, this is false and the slower quick check has to pass too.
    const bool assetSize = !asset.exists() || QFileInfo(file).size() == asset.size();
    return checkFile(file, [assetSize](const QSqlDatabase &db) {
        return holdsCurrentVersion(db) && (assetSize || passesQuickCheck(db));
    });
}

// Whether the file was checked (and repaired) since the process started or
// the atlas was last closed; any thread, under the lock.
std::mutex g_fileLock;
// Stays true until close or refresh clears it, so later calls to ensureFile cost only the lock.
bool g_fileChecked = false;

void openOrThrow()
{
    // Expects ensureFile to have run. g_open is set only after success, so a failed open is tried
    // again by the next database() call.
    if (!openFile())
        throw YokatlasDbError("Atlas veritabanı açılamadı: "
                              + connection().lastError().text().toStdString());
    g_open = true;
}

// Prepares, binds and executes one statement. Values are bound by position, so their order must
// match the question marks in `sql`. The returned query is still before its first row: callers
// call next() before reading.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    // Has to be set before the statement runs. Rows are then not cached, which suits callers that
    // read each row once.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw YokatlasDbError(q.lastError().text().toStdString());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw YokatlasDbError(q.lastError().text().toStdString());
    return q;
}

QSqlQuery run(const QString &sql, const QVariantList &values)
{
    return run(YokatlasLocalDb::database(), sql, values);
}

// Copies each row into a plain struct, so the list stays valid after the query and its connection
// are gone. That is what lets a worker hand it to another thread.
QList<YokatlasProgram>
programs(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = run(db, sql, values);
    QList<YokatlasProgram> out;
    while (q.next())
        out.append(YokatlasProgram::fromRecord(q.record()));
    return out;
}

QList<YokatlasProgram> programs(const QString &sql, const QVariantList &values)
{
    return programs(YokatlasLocalDb::database(), sql, values);
}

// Takes the first column of the first row, and 0 when the statement gives no row.
qint64 count(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = run(db, sql, values);
    return q.next() ? q.value(0).toLongLong() : 0;
}

qint64 count(const QString &sql, const QVariantList &values)
{
    return count(YokatlasLocalDb::database(), sql, values);
}

YokatlasAramaSonucu search(const QSqlDatabase &db, const YokatlasLocalDb::AramaSorgusu &sorgu)
{
    YokatlasAramaSonucu result;
    result.toplam = count(db, sorgu.sayimSql, sorgu.sayimDegerleri);
    // The count reads an index; a page past the last match would walk the
    // whole rank order to find no row.
    if (result.toplam > sorgu.offset)
        result.programlar = programs(db, sorgu.sayfaSql, sorgu.sayfaDegerleri);
    return result;
}

// Work on a worker thread, with a read-only connection of its own; the
// error text when the file cannot be opened or a statement fails.
template<typename Result>
struct InThread
{
    // Holds only its default value when `error` is set, so `error` must be looked at first.
    Result result;
    std::optional<std::string> error;
};

// Runs `work` on a connection that lives only for this call. Exceptions are caught here and
// carried back as text, and the awaiting coroutine throws them again as YokatlasDbError. `work`
// must return plain data, never a query or a handle to `db`.
template<typename Result, typename Work>
InThread<Result> inThread(const QString &file, Work work)
{
    const QString name = threadConnectionName();
    InThread<Result> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        try {
            // Inside the try, so a failed repair is reported like a failed query. It comes before
            // open because it may replace the file.
            YokatlasLocalDb::ensureFile();
            if (!db.open())
                throw YokatlasDbError("Atlas veritabanı açılamadı: "
                                      + db.lastError().text().toStdString());
            out.result = work(db);
        } catch (const std::exception &e) {
            out.error = e.what();
        }
        db.close();
    }
    // Only after the block, once the last handle to this connection is destroyed.
    QSqlDatabase::removeDatabase(name);
    return out;
}

QStringList texts(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q = run(db, sql, {});
    QStringList out;
    while (q.next())
        out.append(q.value(0).toString());
    return out;
}

// The base-score column of a year; only the years the file has.
QString tabanColumn(int yil)
{
    // A column name cannot be a bound value, so it becomes part of the SQL text. The range check
    // limits it to four names: 2023 gives taban_2023, 2021 throws.
    if (yil < YokatlasLocalDb::ilkYil || yil > YokatlasLocalDb::sonYil)
        throw YokatlasDbError("Bilinmeyen yıl: " + std::to_string(yil));
    return QStringLiteral("taban_") + QString::number(yil);
}

// Takes the first question mark for the score type and ends in "AND ", so the caller must bind
// that value first and append a further condition.
QString scoreFilter(const QString &column)
{
    return QStringLiteral("puan_turu = ? AND %1 IS NOT NULL AND TRIM(%1) != '' AND ").arg(column);
}

// Programmes with a rank first, then by rank; the code keeps pages stable.
// The asset's rank indexes are built on exactly these expressions.
const QString kRankOrder = QStringLiteral(
    " ORDER BY (tbs_2025 IS NULL OR TRIM(tbs_2025) = ''), CAST(tbs_2025 AS INTEGER), yop_kodu");
} // namespace

QString YokatlasLocalDb::path()
{
    return Paths::databases() + QStringLiteral("/yokatlas.db");
}

void YokatlasLocalDb::ensureFile()
{
    // Held through the whole check and copy, so a second thread waits for the finished file
    // instead of copying at the same time.
    const std::lock_guard lock(g_fileLock);
    if (g_fileChecked)
        return;
    if (!isUsable())
        copyFromAssets();
    // Reached only when nothing threw. After a failed copy the flag stays false, and the next call
    // checks again.
    g_fileChecked = true;
}

QSqlDatabase YokatlasLocalDb::database()
{
    // The flag alone is not enough, as the connection itself may have been closed. When both hold,
    // neither the lock nor the file is touched.
    if (!g_open || !connection().isOpen()) {
        ensureFile();
        openOrThrow();
    }
    return connection();
}

void YokatlasLocalDb::close()
{
    // Closes the shared connection first and then forgets the check, so the next read examines the
    // file again before opening it.
    closeFile();
    const std::lock_guard lock(g_fileLock);
    g_fileChecked = false;
}

void YokatlasLocalDb::refresh()
{
    closeFile();
    {
        const std::lock_guard lock(g_fileLock);
        // Cleared before the copy: if copyFromAssets throws, the next read repeats the check
        // instead of relying on the old result. Unlike ensureFile, this copies even when the file
        // in place is usable.
        g_fileChecked = false;
        copyFromAssets();
        g_fileChecked = true;
    }
    // Outside the block, since opening needs no file lock.
    openOrThrow();
}

QString YokatlasLocalDb::likePattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar ch : text) {
        // The backslash is escaped as well, because it is the escape sign itself. "50%_a" becomes
        // "%50\%\_a%", which finds that exact text anywhere. Statements using the pattern need
        // ESCAPE '\'.
        if (ch == u'\\' || ch == u'%' || ch == u'_')
            escaped.append(u'\\');
        escaped.append(ch);
    }
    return u'%' + escaped + u'%';
}

YokatlasLocalDb::AramaSorgusu
YokatlasLocalDb::aramaSorgusu(const YokatlasAramaParams &p, const QString &programTuru, int offset)
{
    // The two lists grow together: each condition adds its values in the order of its question
    // marks. A condition inserted without its values would shift every later binding.
    QStringList conditions;
    QVariantList values;
    // `column` goes into the SQL text unbound, so it is given only as a literal from this
    // function.
    const auto equals = [&](const char *column, const QString &value) {
        if (value.isEmpty())
            return;
        conditions.append(QLatin1String(column) + QStringLiteral(" = ?"));
        values.append(value);
    };
    if (!p.arama.isEmpty()) {
        // The brackets matter: AND binds tighter than OR, so without them the other filters would
        // apply to the last alternative only. One pattern is bound three times.
        conditions.append(QStringLiteral("(program_adi LIKE ? ESCAPE '\\' OR uni_adi LIKE ? ESCAPE "
                                         "'\\' OR fakulte LIKE ? ESCAPE '\\')"));
        const QString pattern = likePattern(p.arama);
        values << pattern << pattern << pattern;
    }
    if (!p.universite.isEmpty()) {
        conditions.append(QStringLiteral("uni_adi LIKE ? ESCAPE '\\'"));
        values.append(likePattern(p.universite));
    }
    // Only the score type is upper-cased; the other values are compared as given.
    equals("puan_turu", p.puanTuru.toUpper());
    equals("sehir", p.sehir);
    equals("universite_turu", p.universiteTuru);
    equals("ucret_burs", p.ucretBurs);
    equals("ogretim_turu", p.ogretimTuru);
    equals("program_turu", programTuru);
    // The cast compares ranks as numbers, since as text "9000" would come after "10000". A bound
    // of 0 still adds a condition; only an absent one is skipped.
    if (p.minSiralama) {
        conditions.append(QStringLiteral("CAST(tbs_2025 AS INTEGER) >= ?"));
        values.append(*p.minSiralama);
    }
    if (p.maxSiralama) {
        conditions.append(QStringLiteral("CAST(tbs_2025 AS INTEGER) <= ?"));
        values.append(*p.maxSiralama);
    }
    const QString where = conditions.isEmpty() ? QString()
                                               : QStringLiteral(" WHERE ")
                                                     + conditions.join(QStringLiteral(" AND "));

    // Two statements: a count the indexes answer without reading rows, and a
    // page that walks the rank-order index and stops after 30 rows.
    AramaSorgusu sorgu;
    sorgu.sayimSql = QStringLiteral("SELECT COUNT(*) AS total FROM programlar") + where;
    // Copied before the page values are added, because the count statement has no question marks
    // for LIMIT and OFFSET.
    sorgu.sayimDegerleri = values;
    sorgu.sayfaSql = QStringLiteral("SELECT * FROM programlar") + where + kRankOrder
                     + QStringLiteral(" LIMIT ? OFFSET ?");
    sorgu.sayfaDegerleri = values;
    // A negative offset becomes 0. The clamped value is kept because search compares it with the
    // count: with 30 matches, offset 30 skips the page query, and with 31 it reads one row.
    sorgu.offset = qMax(0, offset);
    // Bound last, in the order LIMIT then OFFSET, as they stand at the end of the statement.
    sorgu.sayfaDegerleri << sayfaBoyu << sorgu.offset;
    return sorgu;
}

YokatlasAramaSonucu YokatlasLocalDb::searchPrograms(const YokatlasAramaParams &p,
                                                    const QString &programTuru,
                                                    int offset)
{
    return search(database(), aramaSorgusu(p, programTuru, offset));
}

QCoro::Task<YokatlasAramaSonucu>
YokatlasLocalDb::searchProgramsAsync(YokatlasAramaParams params, QString programTuru, int offset)
{
    // The statements are built before the thread starts, so the worker needs only copies of `file`
    // and `sorgu`. The inner lambda may capture by reference because inThread calls it before
    // returning.
    const AramaSorgusu sorgu = aramaSorgusu(params, programTuru, offset);
    // Named, not a temporary of the co_await expression (GCC 12 destroys
    // those twice).
    const QString file = path();
    QFuture<InThread<YokatlasAramaSonucu>> future = QtConcurrent::run([file, sorgu] {
        return inThread<YokatlasAramaSonucu>(
            file, [&](const QSqlDatabase &db) { return search(db, sorgu); });
    });
    const InThread<YokatlasAramaSonucu> done = co_await future;
    if (done.error)
        throw YokatlasDbError(*done.error);
    co_return done.result;
}

// Reads one stored JSON object and brings its tables into a uniform shape. A missing row, a NULL,
// text that does not parse, a non-object and a failed query all give nullopt, so the caller cannot
// tell them apart.
std::optional<Json>
YokatlasLocalDb::getDetay(const QString &veriTuru, int yil, const QString &yopKodu)
{
    try {
        QSqlQuery q
            = run(QStringLiteral("SELECT veri_json FROM program_detaylari WHERE yop_kodu = ? "
                                 "AND yil = ? AND veri_turu = ? LIMIT 1"),
                  {yopKodu, yil, veriTuru});
        if (!q.next() || q.value(0).isNull())
            return std::nullopt;
        const Json parsed = json::parse(q.value(0).toString());
        if (!parsed.is_object())
            return std::nullopt;
        Json out = Json::object();
        for (auto it = parsed.begin(); it != parsed.end(); ++it) {
            // Values that are not arrays pass unchanged. From {"n":3,"t":[[1,2],7]}, n stays 3,
            // while t keeps one row of two text cells and loses the 7.
            if (!it.value().is_array()) {
                out[it.key()] = it.value();
                continue;
            }
            Json rows = Json::array();
            for (const Json &row : it.value()) {
                if (!row.is_array())
                    continue;
                Json cells = Json::array();
                for (const Json &cell : row)
                    cells.push_back(json::toString(cell).toStdString());
                rows.push_back(std::move(cells));
            }
            out[it.key()] = std::move(rows);
        }
        return out;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

namespace {
// Shared by the plain getters and getAdlarAsync, so both ways give the same lists in the same
// order.
const QString kUniversiteler = QStringLiteral(
    "SELECT DISTINCT uni_adi FROM programlar WHERE uni_adi IS NOT NULL ORDER BY uni_adi");
const QString kProgramAdlari = QStringLiteral(
    "SELECT DISTINCT program_adi FROM programlar WHERE program_adi IS NOT NULL ORDER BY "
    "program_adi");
} // namespace

QStringList YokatlasLocalDb::getUniversiteler()
{
    return texts(database(), kUniversiteler);
}

QStringList YokatlasLocalDb::getProgramAdlari()
{
    return texts(database(), kProgramAdlari);
}

QCoro::Task<std::pair<QStringList, QStringList>> YokatlasLocalDb::getAdlarAsync()
{
    const QString file = path();
    using Adlar = std::pair<QStringList, QStringList>;
    QFuture<InThread<Adlar>> future = QtConcurrent::run([file] {
        return inThread<Adlar>(file, [](const QSqlDatabase &db) {
            // Programme names first, universities second. Both halves have the same type, so the
            // compiler would not notice a swap. One worker connection serves both.
            return Adlar{texts(db, kProgramAdlari), texts(db, kUniversiteler)};
        });
    });
    const InThread<Adlar> done = co_await future;
    if (done.error)
        throw YokatlasDbError(*done.error);
    co_return done.result;
}

// Gives the ten highest 2025 base scores of one type. The casts make the order numeric, as text
// "99" would rank above "450", and text that is no number casts to 0 and drops out. The score type
// is bound as given, without upper-casing.
QList<YokatlasProgram> YokatlasLocalDb::getTopProgramlar(const QString &puanTuru)
{
    return programs(QStringLiteral("SELECT * FROM programlar WHERE ")
                        + scoreFilter(QStringLiteral("taban_2025"))
                        + QStringLiteral("CAST(taban_2025 AS REAL) > 0 ORDER BY "
                                         "CAST(taban_2025 AS REAL) DESC LIMIT 10"),
                    {puanTuru});
}

QList<QPair<QString, QList<YokatlasProgram>>> YokatlasLocalDb::getAllTopProgramlar()
{
    QList<QPair<QString, QList<YokatlasProgram>>> out;
    for (const char *type : {"SAY", "SÖZ", "EA", "DIL"}) {
        // The literals hold a non-ASCII letter, so they are decoded as UTF-8. A type without
        // programmes still gets its pair, with an empty list.
        const QString puan = QString::fromUtf8(type);
        out.append({puan, getTopProgramlar(puan)});
    }
    return out;
}

// Lists up to 50 programmes whose base score is at most `puan`, highest first. For 400, a base of
// 400 is included and 400.5 is not.
QList<YokatlasProgram>
YokatlasLocalDb::getKazanilabilecekProgramlar(const QString &puanTuru, int yil, double puan)
{
    const QString t = tabanColumn(yil);
    return programs(QStringLiteral("SELECT * FROM programlar WHERE ") + scoreFilter(t)
                        + QStringLiteral("CAST(%1 AS REAL) > 0 AND CAST(%1 AS REAL) <= ? "
                                         "ORDER BY CAST(%1 AS REAL) DESC LIMIT ?")
                              .arg(t),
                    {puanTuru.toUpper(), puan, 50});
}

// Uses the same conditions as getKazanilabilecekProgramlar but no limit, so it can exceed the
// length of that list. A change to one filter belongs in both.
qint64
YokatlasLocalDb::getKazanilabilecekProgramSayisi(const QString &puanTuru, int yil, double puan)
{
    const QString t = tabanColumn(yil);
    return count(QStringLiteral("SELECT COUNT(*) as c FROM programlar WHERE ") + scoreFilter(t)
                     + QStringLiteral("CAST(%1 AS REAL) > 0 AND CAST(%1 AS REAL) <= ?").arg(t),
                 {puanTuru.toUpper(), puan});
}

// Lists programmes above `puan` and up to 50 points higher, nearest first. For 400 that is over
// 400 up to and including 450, so no programme also appears among those of
// getKazanilabilecekProgramlar.
QList<YokatlasProgram>
YokatlasLocalDb::getHedefProgramlar(const QString &puanTuru, int yil, double puan)
{
    const QString t = tabanColumn(yil);
    return programs(QStringLiteral("SELECT * FROM programlar WHERE ") + scoreFilter(t)
                        + QStringLiteral("CAST(%1 AS REAL) > ? AND CAST(%1 AS REAL) <= ? "
                                         "ORDER BY CAST(%1 AS REAL) ASC LIMIT ?")
                              .arg(t),
                    {puanTuru.toUpper(), puan, puan + 50.0, 50});
}

// Counts the range of getHedefProgramlar without its limit of 50; the two conditions have to stay
// alike.
qint64 YokatlasLocalDb::getHedefProgramSayisi(const QString &puanTuru, int yil, double puan)
{
    const QString t = tabanColumn(yil);
    return count(QStringLiteral("SELECT COUNT(*) as c FROM programlar WHERE ") + scoreFilter(t)
                     + QStringLiteral("CAST(%1 AS REAL) > ? AND CAST(%1 AS REAL) <= ?").arg(t),
                 {puanTuru.toUpper(), puan, puan + 50.0});
}
