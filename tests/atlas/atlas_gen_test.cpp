/*
 * Runs the generator as a separate process on CSV files in a temporary folder, then opens the
 * SQLite file it wrote and checks schema, values and query plans. initTestCase() writes the CSV
 * input once for all tests. The schema test and the index test share one output file, while the
 * test without data writes its own. Helpers report failures as values a comparison will reject:
 * generate() gives -1, and Db::column() and Db::plan() give a line starting with HATA.
 */
#include "support/test_main.h"

#include "services/yokatlas_local_db.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// Both placement files start with these 19 columns, so each of their rows needs 19 fields; the
// trailing commas in the rows stand for empty ones.
const QString kHeader = QStringLiteral(
    "yil,duzey,program_kodu,universite_turu,universite_adi,il,fakulte_yuksekokul,program_adi,puan_"
    "turu,"
    "genel_kontenjan,genel_yerlesen,genel_en_kucuk_puan,genel_en_buyuk_puan,genel_basari_sirasi,"
    "basari_sirasi_kaynagi,okul_birincisi_kontenjan,okul_birincisi_yerlesen,okul_birincisi_en_"
    "kucuk_puan,"
    "okul_birincisi_en_buyuk_puan");

// A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
// goes on.
void writeFile(const QString &path, const QStringList &lines)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((lines.join(u'\n') + u'\n').toUtf8());
}

// Runs the generator; its exit code.
int generate(const QStringList &args)
{
    // A generator that does not start, crashes or runs longer than 60 seconds gives -1, which
    // cannot be mistaken for the exit codes 0 and 2 the tests expect.
    QProcess gen;
    gen.start(QStringLiteral(ATLAS_GEN_PATH), args);
    if (!gen.waitForFinished(60000))
        return -1;
    return gen.exitStatus() == QProcess::NormalExit ? gen.exitCode() : -1;
}

// Opens a generated atlas for the length of one test. The connection name is fixed, so only one Db
// may be alive at a time: adding a second connection under the same name would replace the first.
class Db
{
public:
    explicit Db(const QString &path)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gen_test"));
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~Db()
    {
        m_db.close();
        // The member would outlive the body of the destructor, so its handle is dropped by hand;
        // otherwise removeDatabase() would find the connection still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("gen_test"));
    }
    // Gives the first column of every row as text. NULL becomes the word NULL, which keeps it
    // apart from an empty string, and a failed query gives its own SQL so that the comparison
    // shows what went wrong.
    QStringList column(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        QStringList out;
        if (!q.exec())
            return {QStringLiteral("HATA: ") + q.lastQuery()};
        while (q.next())
            out << (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString());
        return out;
    }
    // Without a match next() fails and the values of the record stay null, so a test that looks
    // for null fields should also compare a filled one, as the tests below do.
    QSqlRecord row(const QString &code)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT * FROM programlar WHERE yop_kodu = ?"));
        q.addBindValue(code);
        q.exec();
        q.next();
        return q.record();
    }
    // The query plan's lines.
    QStringList plan(const QString &sql, const QVariantList &values)
    {
        // SQLite answers EXPLAIN QUERY PLAN with rows describing the steps instead of running the
        // statement; their detail column names the index or the temporary sort a step uses.
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        QStringList out;
        if (!q.exec())
            return {QStringLiteral("HATA: ") + q.lastError().text()};
        while (q.next())
            out << q.value(QStringLiteral("detail")).toString();
        return out;
    }

private:
    QSqlDatabase m_db;
};

} // namespace

// The generator of the atlas asset, run on small CSV files the test writes.
class AtlasGenTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

private Q_SLOTS:
    void initTestCase()
    {
        // The folder must exist first, because opening a file for writing does not create its
        // parent folders.
        QVERIFY(QDir().mkpath(dataDir()));
        QStringList lisans{kHeader};
        // The language in brackets is expected back in program_detay, and DİL is expected as DIL.
        lisans << QStringLiteral(
            "2025,lisans,100290057,Devlet,ADIYAMAN ÜNİVERSİTESİ,ADIYAMAN,Fen-Edebiyat Fakültesi,"
            "İngiliz Dili ve Edebiyatı "
            "(İngilizce),DİL,30,31,344.76588,380.1,12345,x,1,1,300.5,300.5");
        // The quotes keep the comma inside the university name. The lower-case ea is expected back
        // as EA, and the word in brackets as ucret_burs.
        lisans << QStringLiteral(
            "2025,lisans,106510090,Vakıf,\"ABDULLAH GÜL, ÜNİVERSİTESİ\",KAYSERİ,İnsan Fakültesi,"
            "Psikoloji (Burslu),ea,40,40,380.15232,410.2,57653,x,,,,");
        // Numbers not written as plain numerals are left empty, not guessed.
        lisans << QStringLiteral(
            "2025,lisans,106510091,Devlet,X ÜNİVERSİTESİ,ANKARA,F,Tıp (İÖ),SAY,12-15,--,"
            "\"480,5\",,,x,,,,");
        // Enough programmes for the planner to prefer the indexes.
        for (int i = 0; i < 400; ++i)
            lisans << QStringLiteral(
                          "2025,lisans,3%1,Devlet,Ü%2,İL,F,Program %1,SAY,10,10,%3,,%4,x,,,,")
                          .arg(i, 8, 10, QLatin1Char('0'))
                          .arg(i % 7)
                          .arg(300 + i % 200)
                          .arg(i % 9 == 0 ? QString() : QString::number(1000 + i * 13));
        // The loop above added the codes 300000000 to 300000399. Every ninth one, from i = 0, has
        // an empty rank; the others have 1000 + 13 * i, so i = 1 ranks 1013.
        writeFile(dataDir() + QStringLiteral("/osym_yerlestirme_2025_lisans.csv"), lisans);
        // The only associate programme, which brings the total to 3 + 400 + 1 = 404.
        writeFile(
            dataDir() + QStringLiteral("/osym_yerlestirme_2025_onlisans.csv"),
            {kHeader,
             QStringLiteral("2025,onlisans,200150352,Vakıf,ACIBADEM,İSTANBUL,MYO,"
                            "Aşçılık (%50 İndirimli),TYT,31,31,276.66148,320.3,1156556,x,,,,")});
        // Both rows belong to the first bachelor programme. The one for 2023 leaves
        // kontenjan_genel empty and gives 28 as kontenjan_toplam, and 28 is what the test expects
        // in kontenjan_2023. The one for 2021 lies before the first year column of the schema.
        writeFile(
            dataDir() + QStringLiteral("/program_yil_istatistik.csv"),
            {QStringLiteral(
                 "program_kodu,duzey,puan_turu,yil,kontenjan_genel,kontenjan_toplam,yerlesen_genel,"
                 "yerlesen_toplam,taban_puan,tavan_puan,taban_basari_sirasi,dolmadi,kaynak"),
             QStringLiteral("100290057,lisans,DİL,2023,,28,,28,330.25,,15000,,k"),
             QStringLiteral("100290057,lisans,DİL,2021,,20,,20,300,,20000,,k")});
        // Of the input files only this one holds the word Ücretsiz, which the schema test expects
        // as ucret_burs of the same code.
        writeFile(
            dataDir() + QStringLiteral("/yokatlas_program_katalogu_2019_2024.csv"),
            {QStringLiteral("program_kodu,duzey,universite_id,universite_adi,universite_turu,il,"
                            "fakulte_yuksekokul,bolum_adi,puan_turu,ucret_burs,etiketler,yillar"),
             QStringLiteral(
                 "100290057,lisans,1,ADIYAMAN,devlet,ADIYAMAN,F,İngiliz,DİL,Ücretsiz,,2024")});
    }

    void generatesTheSchemaAndRows()
    {
        const QString out = m_dir.filePath(QStringLiteral("yokatlas.db"));
        // Generates the file even if it is already there, so the checks below never read an older
        // output.
        QCOMPARE(generate({QStringLiteral("--data"), dataDir(), QStringLiteral("--out"), out}), 0);
        Db db(out);
        // The stored version must equal the constant the application is built with, because the
        // local database replaces a file whose version differs.
        QCOMPARE(db.column(QStringLiteral("SELECT deger FROM meta WHERE anahtar = 'versiyon'")),
                 QStringList{QString::number(YokatlasLocalDb::versiyon)});
        QStringList columns{"yop_kodu",
                            "uni_adi",
                            "fakulte",
                            "program_adi",
                            "program_detay",
                            "sehir",
                            "universite_turu",
                            "ucret_burs",
                            "ogretim_turu",
                            "puan_turu",
                            "program_turu"};
        for (const char *prefix : {"kontenjan", "yerlesen", "taban", "tbs"})
            for (int y = 2022; y <= 2025; ++y)
                columns << QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(y);
        QCOMPARE(db.column(QStringLiteral("SELECT name FROM pragma_table_info('programlar')")),
                 columns);
        QCOMPARE(
            db.column(QStringLiteral("SELECT name FROM pragma_table_info('program_detaylari')")),
            QStringList({"yop_kodu", "yil", "veri_turu", "veri_json"}));
        // 3 hand-written bachelor rows, 400 from the loop and 1 associate row.
        QCOMPARE(db.column(QStringLiteral("SELECT COUNT(*) FROM programlar")), QStringList{"404"});

        // "DİL" is stored with a dotless capital I, as the top lists ask for it.
        const QSqlRecord dil = db.row(QStringLiteral("100290057"));
        QCOMPARE(dil.value("puan_turu").toString(), QStringLiteral("DIL"));
        QCOMPARE(dil.value("program_turu").toString(), QStringLiteral("lisans"));
        QCOMPARE(dil.value("taban_2025").toString(), QStringLiteral("344.76588"));
        QCOMPARE(dil.value("tbs_2025").toString(), QStringLiteral("12345"));
        QCOMPARE(dil.value("kontenjan_2025").toString(), QStringLiteral("30"));
        // The 2023 values come from the statistics file, the 2025 ones above from the placement
        // file; both end up in one row.
        QCOMPARE(dil.value("kontenjan_2023").toString(), QStringLiteral("28"));
        QCOMPARE(dil.value("taban_2023").toString(), QStringLiteral("330.25"));
        // No input has figures for 2022, so the column is NULL rather than zero or empty text.
        QVERIFY(dil.value("taban_2022").isNull());
        QCOMPARE(dil.value("ucret_burs").toString(), QStringLiteral("Ücretsiz"));
        QCOMPARE(dil.value("program_detay").toString(), QStringLiteral("İngilizce"));

        const QSqlRecord ea = db.row(QStringLiteral("106510090"));
        QCOMPARE(ea.value("puan_turu").toString(), QStringLiteral("EA"));
        QCOMPARE(ea.value("uni_adi").toString(), QStringLiteral("ABDULLAH GÜL, ÜNİVERSİTESİ"));
        QCOMPARE(ea.value("ucret_burs").toString(), QStringLiteral("Burslu"));

        const QSqlRecord odd = db.row(QStringLiteral("106510091"));
        // The inputs 12-15, -- and 480,5 are not plain numerals, so all three columns are NULL.
        QVERIFY(odd.value("kontenjan_2025").isNull());
        QVERIFY(odd.value("yerlesen_2025").isNull());
        QVERIFY(odd.value("taban_2025").isNull());
        // Derived from the (İÖ) in the programme name.
        QCOMPARE(odd.value("ogretim_turu").toString(), QStringLiteral("İkinci Öğretim"));

        QCOMPARE(db.column(QStringLiteral(
                     "SELECT program_turu FROM programlar WHERE yop_kodu = '200150352'")),
                 QStringList{"onlisans"});
        // One block for this code, although the inputs hold its figures for 2025, 2023 and 2021.
        QCOMPARE(db.column(QStringLiteral(
                     "SELECT COUNT(*) FROM program_detaylari WHERE yop_kodu = '100290057' "
                     "AND veri_turu = 'kontenjan_yerlesme'")),
                 QStringList{"1"});
    }

    // The broad searches a user opens first, and the text searches of a kind,
    // walk an index in rank order and count from an index: no sort of every
    // match, no table scan.
    void broadSearchesAreServedByIndexes_data()
    {
        // An empty string means that the filter is not set. The text filters are written in lower
        // case while the stored names have capitals, as with acı and ACIBADEM.
        QTest::addColumn<QString>("programTuru");
        QTest::addColumn<QString>("puanTuru");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("universite");
        QTest::newRow("bachelor") << QStringLiteral("lisans") << QString() << QString()
                                  << QString();
        QTest::newRow("bachelor SAY")
            << QStringLiteral("lisans") << QStringLiteral("SAY") << QString() << QString();
        QTest::newRow("no filter") << QString() << QString() << QString() << QString();
        QTest::newRow("bachelor text")
            << QStringLiteral("lisans") << QString() << QStringLiteral("program 1") << QString();
        QTest::newRow("associate university")
            << QStringLiteral("onlisans") << QString() << QString() << QStringLiteral("acı");
    }
    void broadSearchesAreServedByIndexes()
    {
        QFETCH(QString, programTuru);
        QFETCH(QString, puanTuru);
        QFETCH(QString, arama);
        QFETCH(QString, universite);
        const QString out = m_dir.filePath(QStringLiteral("yokatlas.db"));
        // The file is generated here only when the schema test has not done it, so this test can
        // also be run on its own.
        if (!QFile::exists(out))
            QCOMPARE(generate({QStringLiteral("--data"), dataDir(), QStringLiteral("--out"), out}),
                     0);
        YokatlasAramaParams params;
        params.puanTuru = puanTuru;
        params.arama = arama;
        params.universite = universite;
        // The query object carries two statements, one for the rows of a page and one for the
        // count, each with its own list of values to bind.
        const auto sorgu = YokatlasLocalDb::aramaSorgusu(params, programTuru, 0);
        QVERIFY(sorgu.sayimSql != sorgu.sayfaSql);
        Db db(out);
        const QString page = db.plan(sorgu.sayfaSql, sorgu.sayfaDegerleri).join(u'\n');
        // TEMP B-TREE appears in a plan when SQLite has to sort or group rows itself. Its absence
        // together with an index means the rows already come out in index order, so a page can
        // stop early.
        QVERIFY2(!page.contains(QStringLiteral("TEMP B-TREE"))
                     && page.contains(QStringLiteral("INDEX")),
                 qPrintable(page));
        const QString count = db.plan(sorgu.sayimSql, sorgu.sayimDegerleri).join(u'\n');
        // With a covering index SQLite counts from the index alone and does not look up the table
        // rows.
        QVERIFY2(count.contains(QStringLiteral("COVERING INDEX")), qPrintable(count));
    }

    // Without a data folder the asset holds the schema and the version alone.
    void emptyAssetWithoutData()
    {
        // The test does not create the folder named empty, so the generator has to make it.
        const QString out = m_dir.filePath(QStringLiteral("empty/yokatlas.db"));
        QCOMPARE(generate({QStringLiteral("--out"), out}), 0);
        Db db(out);
        QCOMPARE(db.column(QStringLiteral("SELECT deger FROM meta WHERE anahtar = 'versiyon'")),
                 QStringList{QString::number(YokatlasLocalDb::versiyon)});
        QCOMPARE(db.column(QStringLiteral("SELECT COUNT(*) FROM programlar")), QStringList{"0"});
        QCOMPARE(db.column(QStringLiteral("SELECT COUNT(*) FROM program_detaylari")),
                 QStringList{"0"});
        // The same 27 columns as with data: 11 fixed and 4 x 4 for the years.
        QCOMPARE(db.column(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('programlar')")),
                 QStringList{"27"});
    }

    // Exit code 2 stands for a wrong call; a crash would give -1 and fail the comparison.
    void usageErrorWithoutOutput() { QCOMPARE(generate({}), 2); }
};

// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header.
NUVELA_REGISTER_TEST(AtlasGenTest);
#include "atlas_gen_test.moc"
