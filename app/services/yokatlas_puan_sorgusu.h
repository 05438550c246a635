#pragma once

#include "yokatlas_program.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// The programmes of one year around a score: those within reach (base score
// in (0, score], highest first) and the targets (in (score, score + 50],
// lowest first), each list at most 50 rows, each count over the whole range.
struct YilProgramlari
{
    QList<YokatlasProgram> kazanilabilir;
    qint64 kazanilabilirSayisi = 0;
    QList<YokatlasProgram> hedef;
    qint64 hedefSayisi = 0;
};

// The score calculator's atlas query: both lists and both counts of a year
// (the counts in one pass), run on a connection of the calling thread's own,
// so it can work away from the UI thread while the atlas pages use theirs.
class YokatlasPuanSorgusu
{
public:
    static constexpr int listeSiniri = 50;
    static constexpr double hedefAraligi = 50.0;

    // Throws YokatlasDbError.
    static YilProgramlari yilProgramlari(const QString &puanTuru, int yil, double puan);
    // The same on the atlas worker thread (one thread, queries in order);
    // none when the query failed. Call from the UI thread: it readies the
    // atlas file first.
    static QFuture<std::optional<YilProgramlari>>
    yilProgramlariArkada(const QString &puanTuru, int yil, double puan);
};
