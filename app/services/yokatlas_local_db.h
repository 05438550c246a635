#pragma once

#include "yokatlas_program.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <stdexcept>

// A failed atlas query (the caller shows its error state).
class YokatlasDbError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The read-only university atlas "yokatlas.db" in the databases folder,
// replaced by the asset assets/yokatlas.db when missing, unreadable or not
// of the current version. One connection for the life of the process.
class YokatlasLocalDb
{
public:
    static constexpr int versiyon = 4;
    static constexpr int ilkYil = 2022;
    static constexpr int sonYil = 2025;
    static constexpr int sayfaBoyu = 30;

    // The open connection; opens (and repairs) the file when needed.
    // Throws YokatlasDbError when the asset cannot be copied.
    static QSqlDatabase database();
    // Checks the file once (and repairs it from the asset); any thread. The
    // worker-thread reads call it on their worker, so the first read leaves
    // the UI thread free. Throws YokatlasDbError like database().
    static void ensureFile();
    static QString path();
    static void close();
    static void refresh();

    static YokatlasAramaSonucu
    searchPrograms(const YokatlasAramaParams &params, const QString &programTuru, int offset);
    // searchPrograms on a worker thread (the UI thread stays free); fails
    // with YokatlasDbError like searchPrograms.
    static QCoro::Task<YokatlasAramaSonucu>
    searchProgramsAsync(YokatlasAramaParams params, QString programTuru, int offset);
    // The two statements of a search, with their bound values.
    struct AramaSorgusu
    {
        QString sayimSql;
        QVariantList sayimDegerleri;
        QString sayfaSql;
        QVariantList sayfaDegerleri;
        int offset = 0;
    };
    static AramaSorgusu
    aramaSorgusu(const YokatlasAramaParams &params, const QString &programTuru, int offset);
    static std::optional<Json> getDetay(const QString &veriTuru, int yil, const QString &yopKodu);
    static QStringList getUniversiteler();
    static QStringList getProgramAdlari();
    // Both lists (programme names, universities) read on a worker thread;
    // throws YokatlasDbError like the two above.
    static QCoro::Task<std::pair<QStringList, QStringList>> getAdlarAsync();
    static QList<YokatlasProgram> getTopProgramlar(const QString &puanTuru);
    static QList<QPair<QString, QList<YokatlasProgram>>> getAllTopProgramlar();
    static QList<YokatlasProgram>
    getKazanilabilecekProgramlar(const QString &puanTuru, int yil, double puan);
    static qint64 getKazanilabilecekProgramSayisi(const QString &puanTuru, int yil, double puan);
    static QList<YokatlasProgram> getHedefProgramlar(const QString &puanTuru, int yil, double puan);
    static qint64 getHedefProgramSayisi(const QString &puanTuru, int yil, double puan);

    // "%text%" with the LIKE wildcards of the text escaped by "\".
    static QString likePattern(const QString &text);
};
