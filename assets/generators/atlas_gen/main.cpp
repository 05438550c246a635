// Writes the atlas database (yokatlas.db) from the public placement CSV
// files: programmes of the 2025 placement results, their quotas, placements,
// base scores and base ranks for 2022-2025, and the 2025 quota groups.
// Without a data folder it writes the schema alone.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

#include "../common/csv.h"

namespace {

constexpr int kFirstYear = 2022;
constexpr int kLastYear = 2025;
constexpr int kYears = kLastYear - kFirstYear + 1;

// Collects what becomes one row of programlar, keyed by kod. readResults() creates it,
// readHistory() and readCatalogue() only fill its gaps, and writeDatabase() binds it. An empty
// field means unknown and is stored as NULL, unless a fallback such as feeFromName() supplies a
// value.
struct Programme
{
    QString kod, uni, fakulte, ad, detay, sehir, tur, ucret, ogretim, puan, duzey;
    // Slot 0 stands for kFirstYear, so 2023 sits in slot 1 and 2025 in slot 3. The values stay
    // text and enter through numeral() alone.
    QString kontenjan[kYears], yerlesen[kYears], taban[kYears], tbs[kYears];
    QJsonArray gruplar; // 2025 quota groups
};

// Score types as the program asks for them ("DİL" is stored as "DIL").
QString scoreType(const QString &s)
{
    // toUpper() leaves a dotted capital İ as it is, so the replacement is what brings "DİL" and
    // "DIL" to one spelling.
    QString t = s.toUpper();
    t.replace(QChar(0x0130), u'I');
    return t;
}

// A plain numeral: digits, optionally one decimal point.
QString numeral(const QString &s)
{
    // Whatever does not fit becomes an empty string: "412.53" passes, while "--", "412,53" and
    // "-5" are dropped. The CASTs in the indexes therefore meet digits and a point, or NULL.
    static const QRegularExpression plain(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return plain.match(s).hasMatch() ? s : QString();
}

// Joins the bracketed parts of a programme name in their order: "Hukuk (İngilizce) (Burslu)" gives
// "İngilizce, Burslu", and a name without brackets gives an empty string.
QString parenthesised(const QString &name)
{
    static const QRegularExpression parts(QStringLiteral("\\(([^()]*)\\)"));
    QStringList found;
    for (auto it = parts.globalMatch(name); it.hasNext();)
        found.append(it.next().captured(1).trimmed());
    return found.join(QStringLiteral(", "));
}

// The first match wins, so a name that carries both "(İÖ)" and "Açıköğretim" counts as evening
// teaching. A name with none of the marks is taken as "Örgün".
QString teachingType(const QString &name)
{
    if (name.contains(QStringLiteral("(İÖ)")))
        return QStringLiteral("İkinci Öğretim");
    if (name.contains(QStringLiteral("Uzaktan Öğretim")))
        return QStringLiteral("Uzaktan Öğretim");
    if (name.contains(QStringLiteral("Açıköğretim")))
        return QStringLiteral("Açıköğretim");
    return QStringLiteral("Örgün");
}

// Stands in for a fee that the catalogue did not give. "Tıp (%50 İndirimli)" yields "%50
// İndirimli"; without such a bracket a "Devlet" university yields "Ücretsiz" and the others an
// empty string, which is stored as NULL.
QString feeFromName(const QString &name, const QString &type)
{
    static const QRegularExpression fee(
        QStringLiteral("\\((Burslu|%\\d+ İndirimli|Ücretli|Ücretsiz)\\)"));
    const auto m = fee.match(name);
    if (m.hasMatch())
        return m.captured(1);
    return type == QLatin1String("Devlet") ? QStringLiteral("Ücretsiz") : QString();
}

// Appends one Programme per new code and records its position in index, which the later readers
// use to find it. It runs once per results file over the same out and index, so both must be
// passed on unchanged between the calls.
void readResults(const QString &path, QList<Programme> &out, QHash<QString, qsizetype> &index)
{
    Csv csv(path);
    // A file that cannot be opened adds no programmes and stops nothing; the run goes on with what
    // the other files give.
    if (!csv.ok())
        return;
    static const char *const groups[][2] = {{"genel", "Genel"},
                                            {"okul_birincisi", "Okul Birincisi"},
                                            {"depremzede", "Depremzede"},
                                            {"kadin34_ustu", "34 Yaş Üstü Kadın"},
                                            {"sehit_gazi_yakini", "Şehit-Gazi Yakını"}};
    QStringList row;
    while (csv.next(row)) {
        Programme p;
        p.kod = csv.get(row, "program_kodu");
        // The first row of a code wins, also across the two results files. Since yop_kodu is the
        // primary key, a second one would make the insert fail and end the whole write.
        if (p.kod.isEmpty() || index.contains(p.kod))
            continue;
        p.uni = csv.get(row, "universite_adi");
        p.fakulte = csv.get(row, "fakulte_yuksekokul");
        p.ad = csv.get(row, "program_adi");
        p.detay = parenthesised(p.ad);
        p.sehir = csv.get(row, "il");
        p.tur = csv.get(row, "universite_turu");
        p.puan = scoreType(csv.get(row, "puan_turu"));
        p.duzey = csv.get(row, "duzey");
        p.ogretim = teachingType(p.ad);
        // These files describe the last year alone, so their figures go to slot 2025 - 2022 = 3.
        // They are set before readHistory() runs, which then leaves them as they are.
        const int y = kLastYear - kFirstYear;
        p.kontenjan[y] = numeral(csv.get(row, "genel_kontenjan"));
        p.yerlesen[y] = numeral(csv.get(row, "genel_yerlesen"));
        p.taban[y] = numeral(csv.get(row, "genel_en_kucuk_puan"));
        p.tbs[y] = numeral(csv.get(row, "genel_basari_sirasi"));
        // The heading row always goes in first, so a list of size 1 means that no quota group was
        // found; writeDatabase() tests for that.
        p.gruplar.append(QJsonArray{QStringLiteral("Kontenjan Türü"), QStringLiteral("Kontenjan"),
                                    QStringLiteral("Yerleşen"), QStringLiteral("En Küçük Puan"),
                                    QStringLiteral("En Büyük Puan")});
        // The first text is the column prefix and the second the label shown in the table: "genel"
        // reads genel_kontenjan, genel_yerlesen and so on. The cells are kept as they stand in the
        // file, without numeral().
        for (const auto &g : groups) {
            const QString pre = QLatin1String(g[0]);
            const auto col = [&](const char *suffix) {
                // The temporary Latin-1 array lives until the end of this full expression, so the
                // pointer stays valid for the whole call to get().
                return csv.get(row, (pre + QLatin1String(suffix)).toLatin1().constData());
            };
            // A group without a quota does not apply to the programme and gets no row.
            if (col("_kontenjan").isEmpty())
                continue;
            p.gruplar.append(QJsonArray{QString::fromUtf8(g[1]), col("_kontenjan"),
                                        col("_yerlesen"), col("_en_kucuk_puan"),
                                        col("_en_buyuk_puan")});
        }
        // The position is taken before the append, when size() is the place the new element will
        // get. It is an index and not a pointer because the list may move its elements as it
        // grows; p.kod must also be read before p is moved from.
        index.insert(p.kod, out.size());
        out.append(std::move(p));
    }
}

// Fills the yearly slots of programmes already known; a code missing from index is dropped, so
// this never adds a programme.
void readHistory(const QString &path, QList<Programme> &out, const QHash<QString, qsizetype> &index)
{
    Csv csv(path);
    QStringList row;
    while (csv.ok() && csv.next(row)) {
        const auto it = index.constFind(csv.get(row, "program_kodu"));
        // Text that is no number gives 0, which falls below kFirstYear and is skipped by the range
        // test. That test also keeps y inside the arrays.
        const int year = csv.get(row, "yil").toInt();
        if (it == index.constEnd() || year < kFirstYear || year > kLastYear)
            continue;
        Programme &p = out[*it];
        const int y = year - kFirstYear;
        // Writes to empty slots only, so earlier sources outrank later ones. A value that
        // numeral() rejects leaves the slot empty and open for the next call.
        const auto fill = [](QString &slot, const QString &value) {
            if (slot.isEmpty())
                slot = numeral(value);
        };
        // The general quota is tried before the total: with "-" in kontenjan_genel and "60" in
        // kontenjan_toplam the slot becomes "60", but with "55" and "60" it stays "55". Swapping
        // the calls would change the stored figures.
        fill(p.kontenjan[y], csv.get(row, "kontenjan_genel"));
        fill(p.kontenjan[y], csv.get(row, "kontenjan_toplam"));
        fill(p.yerlesen[y], csv.get(row, "yerlesen_genel"));
        fill(p.yerlesen[y], csv.get(row, "yerlesen_toplam"));
        fill(p.taban[y], csv.get(row, "taban_puan"));
        fill(p.tbs[y], csv.get(row, "taban_basari_sirasi"));
    }
}

// Takes the first non-empty fee found for a known code, in file order. Later rows of the same code
// are ignored once ucret is set.
void readCatalogue(const QString &path, QList<Programme> &out, const QHash<QString, qsizetype> &index)
{
    Csv csv(path);
    QStringList row;
    while (csv.ok() && csv.next(row)) {
        const auto it = index.constFind(csv.get(row, "program_kodu"));
        if (it != index.constEnd() && out[*it].ucret.isEmpty())
            out[*it].ucret = csv.get(row, "ucret_burs");
    }
}

bool exec(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "atlas_gen: %s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// Builds the database under a temporary name and moves it to target only after every step has
// succeeded. ok carries the first failure through the chain, and each later step is skipped once
// it is false.
bool writeDatabase(const QString &target, const QList<Programme> &programmes)
{
    const QString tmp = target + QStringLiteral(".tmp");
    // A leftover from an interrupted run would already hold the tables, and CREATE TABLE would
    // fail on it.
    QFile::remove(tmp);
    bool ok = true;
    {
        // The connection and its queries live in this inner block because removeDatabase() below
        // needs them destroyed first; Qt warns that the connection is still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gen"));
        db.setDatabaseName(tmp);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        // The INSERT names no columns, so this order is a contract with the values list below:
        // eleven texts, then four years for each of the four prefixes. A column added here needs
        // its value at the same position there.
        QStringList columns{QStringLiteral("yop_kodu TEXT PRIMARY KEY"), "uni_adi TEXT", "fakulte TEXT",
                            "program_adi TEXT", "program_detay TEXT", "sehir TEXT",
                            "universite_turu TEXT", "ucret_burs TEXT", "ogretim_turu TEXT",
                            "puan_turu TEXT", "program_turu TEXT"};
        for (const char *prefix : {"kontenjan", "yerlesen", "taban", "tbs"}) {
            for (int y = kFirstYear; y <= kLastYear; ++y)
                columns.append(QStringLiteral("%1_%2 TEXT").arg(QLatin1String(prefix)).arg(y));
        }
        // The version is YokatlasLocalDb::versiyon: installed copies of another are replaced.
        ok = exec(q, QStringLiteral("CREATE TABLE programlar (%1)").arg(columns.join(u',')))
             && exec(
                 q,
                 QStringLiteral("CREATE TABLE program_detaylari (yop_kodu TEXT NOT NULL, "
                                "yil INTEGER NOT NULL, veri_turu TEXT NOT NULL, veri_json TEXT, "
                                "PRIMARY KEY (yop_kodu, yil, veri_turu))"))
             && exec(q, QStringLiteral("CREATE TABLE meta (anahtar TEXT PRIMARY KEY, deger TEXT)"))
             && exec(q, QStringLiteral("INSERT INTO meta VALUES ('versiyon', '4')"))
             && db.transaction();
        QSqlQuery ins(db);
        // One placeholder per column: 11 + 4 * 4 = 27. The statement is prepared once and rebound
        // for each programme.
        ins.prepare(QStringLiteral("INSERT INTO programlar VALUES (%1)")
                        .arg(QStringList(11 + 4 * kYears, QStringLiteral("?")).join(u',')));
        QSqlQuery det(db);
        det.prepare(QStringLiteral("INSERT INTO program_detaylari VALUES (?, ?, ?, ?)"));
        // Turns an empty text into SQL NULL, so that unknown values can be told apart by IS NULL.
        const auto text = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        for (const Programme &p : programmes) {
            if (!ok)
                break;
            QVariantList values{p.kod, text(p.uni), text(p.fakulte), text(p.ad), text(p.detay),
                                text(p.sehir), text(p.tur), text(p.ucret.isEmpty() ? feeFromName(p.ad, p.tur) : p.ucret),
                                text(p.ogretim), text(p.puan), text(p.duzey)};
            // The arrays follow the order of the prefixes above, kontenjan, yerlesen, taban, tbs,
            // each from the first year to the last.
            for (const QString *group : {p.kontenjan, p.yerlesen, p.taban, p.tbs}) {
                for (int y = 0; y < kYears; ++y)
                    values.append(text(group[y]));
            }
            for (int i = 0; i < values.size(); ++i)
                ins.bindValue(i, values[i]);
            ok = ins.exec();
            if (ok && p.gruplar.size() > 1) {
                // The table is stored as one JSON object under the same key as its veri_turu, for
                // the last year only.
                const QJsonObject block{{QStringLiteral("kontenjan_yerlesme"), p.gruplar}};
                det.bindValue(0, p.kod);
                det.bindValue(1, kLastYear);
                det.bindValue(2, QStringLiteral("kontenjan_yerlesme"));
                det.bindValue(3, QString::fromUtf8(QJsonDocument(block).toJson(QJsonDocument::Compact)));
                ok = det.exec();
            }
        }
        // The inserts share the transaction opened after the tables were made, which spares SQLite
        // a disk sync per row. After a failed insert it is not committed.
        ok = ok && db.commit();
        // Indexes for the searches. The rank order of the search page (ranked
        // programmes first, then by rank and code) is indexed alone, after the
        // kind and after kind and score type, so a broad page reads 30 rows and
        // its count reads one index. The expressions are the search's own.
        // After the kind the index also carries the three texts the text
        // search matches: its count reads the index alone, and its page reads
        // a row only once the texts have matched.
        const QString rank = QStringLiteral(
            "(tbs_2025 IS NULL OR TRIM(tbs_2025) = ''), CAST(tbs_2025 AS INTEGER), yop_kodu");
        // The bracketed test gives 0 for a ranked programme and 1 for an unranked one, so the
        // ranked sort first. The CAST is needed because the ranks are TEXT, where "1000" would
        // come before "999".
        ok = ok && exec(q, QStringLiteral("CREATE INDEX idx_sira ON programlar (%1)").arg(rank))
             && exec(q,
                     QStringLiteral("CREATE INDEX idx_tur_sira_metin ON programlar (program_turu, "
                                    "%1, program_adi, uni_adi, fakulte)")
                         .arg(rank))
             && exec(
                 q,
                 QStringLiteral(
                     "CREATE INDEX idx_tur_puan_sira ON programlar (program_turu, puan_turu, %1)")
                     .arg(rank))
             && exec(q, QStringLiteral("CREATE INDEX idx_sehir ON programlar (sehir)"))
             && exec(q, QStringLiteral("CREATE INDEX idx_uni ON programlar (uni_adi)"))
             && exec(
                 q,
                 QStringLiteral("CREATE INDEX idx_tbs ON programlar (CAST(tbs_2025 AS INTEGER))"));
        // Each year's index puts the score type first, so one type's programmes lie together in
        // order of their base score. arg() replaces both places of %1.
        for (int y = kFirstYear; ok && y <= kLastYear; ++y)
            ok = exec(q, QStringLiteral("CREATE INDEX idx_taban_%1 ON programlar (puan_turu, CAST(taban_%1 AS REAL))").arg(y));
        // Comes last so that the planner's statistics cover the filled tables and all indexes.
        ok = ok && exec(q, QStringLiteral("ANALYZE"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gen"));
    if (!ok)
        return false;
    // QFile::rename() does not overwrite, so the old file has to go first. A build that failed has
    // returned above and left it in place.
    QFile::remove(target);
    return QFile::rename(tmp, target);
}

} // namespace

// Returns 2 for a wrong command line, 1 when the database could not be written and 0 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype dataAt = args.indexOf(QStringLiteral("--data"));
    const qsizetype outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt < 0 || outAt + 1 >= args.size()) {
        std::fprintf(stderr, "usage: atlas_gen [--data <folder>] --out <yokatlas.db>\n");
        return 2;
    }
    const QString out = args[outAt + 1];
    const QDir data(dataAt >= 0 && dataAt + 1 < args.size() ? args[dataAt + 1] : QString());
    QList<Programme> programmes;
    QHash<QString, qsizetype> index;
    if (dataAt >= 0) {
        // The results files must come first because they alone create programmes; the other two
        // match against index and would find nothing. The order of the two results files decides
        // which one keeps a shared code.
        readResults(data.filePath(QStringLiteral("osym_yerlestirme_2025_lisans.csv")), programmes, index);
        readResults(data.filePath(QStringLiteral("osym_yerlestirme_2025_onlisans.csv")), programmes, index);
        readHistory(data.filePath(QStringLiteral("program_yil_istatistik.csv")), programmes, index);
        readCatalogue(data.filePath(QStringLiteral("yokatlas_program_katalogu_2019_2024.csv")), programmes, index);
    }
    // SQLite creates the file but not its folder.
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!writeDatabase(out, programmes)) {
        std::fprintf(stderr, "atlas_gen: could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("atlas_gen: %lld programmes written to %s\n", qint64(programmes.size()), qPrintable(out));
    return 0;
}
