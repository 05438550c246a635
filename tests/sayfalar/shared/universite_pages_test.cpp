/*
 * Exercises university records, the JSON list they load from, the generator that writes such a
 * list from a CSV table, and the list, detail and picker screens. The first class works on data:
 * text goes through the parser, and the fields, filters and orders that come out are compared with
 * exact values. The second class writes one five-row list to a temporary directory before its
 * first test and loads it into the list and picker screens, apart from one test with a broken
 * file. Counts expected on those screens follow from these rows, so a changed row changes numbers
 * in both classes.
 */
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "sayfalar/shared/models/universite.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "sayfalar/shared/views/universite_detay_view.h"
#include "sayfalar/shared/views/universite_secici_widget.h"
#include "sayfalar/shared/views/universiteler_view.h"
#include "widgets/icons/app_fonts.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Goes through the same parse and fromJson steps as lenientReading, so a record given here as a
// literal is read under the same rules.
Universite read(const char *text)
{
    return Universite::fromJson(json::parse(QByteArrayView(text)));
}

// The file lives as long as `dir` does, since QTemporaryDir removes its contents when destroyed;
// the caller keeps `dir` alive while a view may still read the path. The QFile is closed by its
// destructor on return, so the text is on disk before the path is used.
QString writeList(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("universiteler.json"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// The rows are picked so that each filter splits them differently. Three are "Devlet", one is
// "Vakıf" and one is "Vakıf MYO", which counts as neither, so 3 + 1 stays below the total of 5.
// "ankara" is found once in a name and city, once in a city alone and once in a district alone
// ("Ankara Cad."). The file order is not sorted, so an order test cannot pass by leaving the rows
// as they are.
const QByteArray kList = R"({"universiteler":[
  {"ad":"Zonguldak Bülent Ecevit Üniversitesi","tur":"Devlet","sehir":"Zonguldak"},
  {"ad":"Ankara Üniversitesi","kisa_ad":"AÜ","tur":"Devlet","sehir":"Ankara","ilce":"Çankaya"},
  {"ad":"Başkent Üniversitesi","tur":"Vakıf","sehir":"Ankara"},
  {"ad":"Hitit Üniversitesi","tur":"Devlet","sehir":"Çorum"},
  {"ad":"İstanbul Meslek Yüksekokulu","tur":"Vakıf MYO","sehir":"İstanbul","ilce":"Ankara Cad."}
]})";

// Holds the edge cases the detail page has to tell apart: a short name that is present but empty,
// an atlas link with a file scheme, and the ranking flag set to true. The web address is split
// over two literals that the language joins into one.
const char *const kFullUniversity
    = "{\"ad\":\"Tam\",\"kisa_ad\":\"\",\"tur\":\"Devlet\",\"sehir\":\"Ankara\","
      "\"web_sitesi\":\"https://"
      "tam.edu.tr\",\"email\":\"bilgi@tam.edu.tr\",\"telefon\":\"03120000000\","
      "\"yok_atlas_url\":\"file:///etc/passwd\",\"vakif_siralama_var\":true}";

// Reduces records to their names so that one QCOMPARE checks both which rows came back and their
// order.
QStringList names(const QList<Universite> &list)
{
    QStringList out;
    for (const Universite &u : list)
        out.append(u.ad);
    return out;
}

// Several rounds are run because handling one event can post another; three is a fixed bound, not
// a wait for a condition.
void processPending()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class UniversiteRecordTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives one JSON object, the name of the value to look at and that value as text.
    // Text is the common form for numbers, flags and optional values, so one test body serves all
    // rows; "-" stands for an optional without a value.
    void lenientReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        QTest::newRow("id text") << QByteArray(R"({"id":"7"})") << "id"
                                 << "7";
        QTest::newRow("id word") << QByteArray(R"({"id":"x"})") << "id"
                                 << "0";
        // Numbers written as reals are not rounded into whole-number fields: 7.0 gives the default
        // id 0, while the text "7" is accepted. The year follows the same rule below, with " 1992
        // " read after its blanks are dropped and 1992.0 giving no year.
        QTest::newRow("id real") << QByteArray(R"({"id":7.0})") << "id"
                                 << "0";
        QTest::newRow("year text") << QByteArray(R"({"kurulus_yili":" 1992 "})") << "kurulus_yili"
                                   << "1992";
        QTest::newRow("year real") << QByteArray(R"({"kurulus_yili":1992.0})") << "kurulus_yili"
                                   << "-";
        QTest::newRow("lat int") << QByteArray(R"({"enlem":39})") << "enlem"
                                 << "39";
        // A decimal comma is not understood, so the latitude is absent rather than cut to 39.
        QTest::newRow("lat comma") << QByteArray(R"({"enlem":"39,92"})") << "enlem"
                                   << "-";
        QTest::newRow("flag one") << QByteArray(R"({"vakif_siralama_var":1})") << "vakif"
                                  << "true";
        QTest::newRow("flag true") << QByteArray(R"({"vakif_siralama_var":true})") << "vakif"
                                   << "true";
        // The flag takes the number 1 and the literal true, but not the text "1", unlike the id,
        // which is read from text.
        QTest::newRow("flag text") << QByteArray(R"({"vakif_siralama_var":"1"})") << "vakif"
                                   << "false";
        QTest::newRow("yok id number") << QByteArray(R"({"yok_id":1001})") << "yok_id"
                                       << "1001";
        // An empty district counts as no district, so the location has no leading comma.
        QTest::newRow("empty district") << QByteArray(R"({"sehir":"Ankara","ilce":""})") << "konum"
                                        << "Ankara";
        QTest::newRow("district") << QByteArray(R"({"sehir":"Ankara","ilce":"Çankaya"})") << "konum"
                                  << "Çankaya, Ankara";
        // A logo address that is present but empty is returned as it is; the fallback built from
        // yok_id is not used for it.
        QTest::newRow("empty logo") << QByteArray(R"({"logo_url":""})") << "logo"
                                    << "";
    }
    void lenientReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        const Universite u = Universite::fromJson(json::parse(QByteArrayView(json)));
        // Shows an absent value as "-", which keeps it apart from a real 0.
        const auto opt = [](const auto &v) {
            return v ? QString::number(*v) : QStringLiteral("-");
        };
        QString got;
        // The names compared here are the test's own labels, not always JSON keys: "vakif",
        // "konum" and "logo" stand for a flag and two computed texts. A label without a branch
        // leaves `got` null, and a null QString equals an empty expected text, so a new label
        // needs its branch here.
        if (member == u"id")
            got = QString::number(u.id);
        else if (member == u"kurulus_yili")
            got = opt(u.kurulusYili);
        else if (member == u"enlem")
            got = opt(u.enlem);
        else if (member == u"vakif")
            got = u.vakifSiralamaVar ? QStringLiteral("true") : QStringLiteral("false");
        else if (member == u"yok_id")
            got = u.yokId;
        else if (member == u"konum")
            got = u.konumBilgisi();
        else if (member == u"logo")
            got = u.logoImageUrl();
        QCOMPARE(got, expected);
    }

    void logoFallsBackToTheServiceFolder()
    {
        qputenv("NUVELA_API_BASE_URL", "https://ornek.test/");
        // With no logo_url the address is made from yok_id, and an empty yok_id still gives a file
        // name, just ".png".
        QCOMPARE(read(R"({"yok_id":""})").logoImageUrl(),
                 QStringLiteral("https://ornek.test/nuvela/uploads/universite_logolari/.png"));
        // The environment belongs to the whole process, so the made-up host is taken out again
        // before other tests run.
        qunsetenv("NUVELA_API_BASE_URL");
        const Universite u = read(R"({"ad":"A","sehir":"B","tur":"Vakıf","kurulus_yili":"1992"})");
        QCOMPARE(u.toString(), QStringLiteral("A (B - Vakıf)"));
        QVERIFY(u.isVakif());
        const Json back = u.toJson();
        // Every field is written, known or not: four were given, yet 29 keys come out. A field
        // added to the record changes this number.
        QCOMPARE(back.size(), std::size_t(29));
        // Keys keep the order in which they were written; sorting them by name would put "ad"
        // ahead of "id".
        QCOMPARE(back.begin().key(), std::string("id"));
        // The year came in as the text "1992" and goes out as a number, so a round trip normalises
        // the type.
        QVERIFY(back["kurulus_yili"] == Json(1992));
        // An unknown value is written as null instead of being left out.
        QVERIFY(back["kisa_ad"].is_null());
    }

    void loadingFillsIdsSkipsBadRowsAndSortsCities()
    {
        // Five entries, one of them null. Cities are Çorum, Ankara, ankara and Ankara again, which
        // covers duplicates, letter case and a first letter outside ASCII.
        const auto list = UniversiteVerisi::oku(
            R"({"universiteler":[{"ad":"A","sehir":"Çorum"},null,{"ad":"B","sehir":"Ankara","id":9},
                {"ad":"C","sehir":"ankara"},{"ad":"D","sehir":"Ankara"}]})");
        QVERIFY(list);
        QCOMPARE(list->universiteler.size(), 4);
        // A missing id is filled from the row's place in the file, counted from 1 and including
        // skipped rows. A is first and gets 1, B keeps its own 9, and C is fourth, after the null,
        // so it gets 4 and not 3.
        QCOMPARE(list->universiteler[0].id, 1);
        QCOMPARE(list->universiteler[1].id, 9);
        QCOMPARE(list->universiteler[2].id, 4);
        // The second "Ankara" is merged, but "ankara" stays a city of its own. The order goes by
        // character code, so capitals come before small letters and Ç comes after both.
        QCOMPARE(list->sehirler, (QStringList{"Ankara", "ankara", "Çorum"}));
        // No list at all and an empty list are different results. A root that is not an object, a
        // "universiteler" that is not an array, and text that is not JSON give no value; an object
        // without the key gives a list with no rows.
        QVERIFY(!UniversiteVerisi::oku("[1,2]"));
        QVERIFY(!UniversiteVerisi::oku("{\"universiteler\":{}}"));
        QVERIFY(!UniversiteVerisi::oku("not json"));
        QVERIFY(UniversiteVerisi::oku("{}")->universiteler.isEmpty());
        // A file that cannot be read is reported in the same way as one that cannot be parsed.
        QVERIFY(!UniversiteVerisi::yukle(QStringLiteral("/nonexistent/universiteler.json")));
    }

    void filtersAndOrders_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("sehir");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<int>("siralama");
        QTest::addColumn<QStringList>("expected");
        // This word switches off the type or city filter; an empty search text does the same for
        // the search.
        const QString all = QStringLiteral("Tümü");
        // Names are ordered by character code and not by the Turkish alphabet, which is why
        // İstanbul comes after Zonguldak.
        QTest::newRow("all by name") << all << all << "" << int(UniversiteVerisi::Siralama::adAz)
                                     << QStringList{"Ankara Üniversitesi",
                                                    "Başkent Üniversitesi",
                                                    "Hitit Üniversitesi",
                                                    "Zonguldak Bülent Ecevit Üniversitesi",
                                                    "İstanbul Meslek Yüksekokulu"};
        // The search ignores the blanks around the text and the letter case, and looks at name,
        // city and district: "  ANKARA " finds the third row through its district "Ankara Cad.".
        QTest::newRow("ankara everywhere")
            << all << all << "  ANKARA " << int(UniversiteVerisi::Siralama::adAz)
            << QStringList{
                   "Ankara Üniversitesi", "Başkent Üniversitesi", "İstanbul Meslek Yüksekokulu"};
        // The type must match in full. "Vakıf MYO" also contains "Vakıf" and would match the
        // search through its district, yet it is not returned.
        QTest::newRow("ankara foundation")
            << "Vakıf" << all << "ankara" << int(UniversiteVerisi::Siralama::adAz)
            << QStringList{"Başkent Üniversitesi"};
        // "aü" occurs in no name, city or district of the list, so this hit can only come from the
        // short name "AÜ".
        QTest::newRow("short name") << all << all << "aü" << int(UniversiteVerisi::Siralama::adAz)
                                    << QStringList{"Ankara Üniversitesi"};
        // ı and i stay different letters when case is ignored, so "hıtıt" does not find "Hitit".
        QTest::newRow("dotless i does not match I")
            << all << all << "hıtıt" << int(UniversiteVerisi::Siralama::adAz) << QStringList{};
        // The city filter compares the city alone. The row with "Ankara Cad." as its district
        // matches the search above but not this filter.
        QTest::newRow("city filter") << all << "Ankara"
                                     << "" << int(UniversiteVerisi::Siralama::adZa)
                                     << QStringList{"Başkent Üniversitesi", "Ankara Üniversitesi"};
        // The cities come out as Ankara, Zonguldak, Çorum, again by character code.
        QTest::newRow("state by city")
            << "Devlet" << all << "" << int(UniversiteVerisi::Siralama::sehirAz)
            << QStringList{"Ankara Üniversitesi",
                           "Zonguldak Bülent Ecevit Üniversitesi",
                           "Hitit Üniversitesi"};
    }
    void filtersAndOrders()
    {
        QFETCH(QString, tur);
        QFETCH(QString, sehir);
        QFETCH(QString, arama);
        // The order travels through the data table as an int, which needs no metatype, and is
        // turned back into the enum for the call.
        QFETCH(int, siralama);
        QFETCH(QStringList, expected);
        const auto list = UniversiteVerisi::oku(kList);
        QCOMPARE(names(UniversiteVerisi::filtrele(
                     list->universiteler, tur, sehir, arama, UniversiteVerisi::Siralama(siralama))),
                 expected);
    }

    void generatorWritesTheAssetFromTheTable()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("u.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The 17 columns are matched by four rows: a full one with a quoted address that contains
        // a comma, one with nothing but commas, one with a site that lacks a scheme, and one with
        // "-" as its site.
        f.write("universite_adi,tur,kurulus_yili,il,ilce,web_sitesi,alan_adi,eposta,telefon,faks,"
                "adres,rektor,"
                "enlem_osm,boylam_osm,profesor,docent,toplam_ogrenci\n"
                "ABDULLAH GÜL "
                "ÜNİVERSİTESİ,DEVLET,2010,KAYSERİ,KOCASİNAN,http://www.agu.edu.tr,agu.edu.tr,"
                "a@agu.edu.tr,3522248800,,\"Sümer Kampüsü, Kocasinan\",CENGİZ "
                "YILMAZ,38.68,35.61,14,17,2905\n"
                ",,,,,,,,,,,,,,,,\n"
                "IŞIK ÜNİVERSİTESİ,VAKIF,1996,İSTANBUL,,www.isikun.edu.tr,,,,,,,,,,,\n"
                "YOK SİTE ÜNİVERSİTESİ,DEVLET,1990,ANKARA,,-,,,,,,,,,,,\n");
        // Closing flushes the buffered text; the generator is a separate process and sees only
        // what has reached the file.
        f.close();
        // The "assets" directory does not exist yet, so the run also shows that the generator
        // creates it.
        const QString out = dir.filePath(QStringLiteral("assets/universiteler.json"));
        QProcess gen;
        gen.start(QStringLiteral(UNIVERSITE_GEN_PATH),
                  {QStringLiteral("--csv"), csv, QStringLiteral("--out"), out});
        // The exit code means something only after the process has ended, so the wait is checked
        // first.
        QVERIFY(gen.waitForFinished(30000));
        QCOMPARE(gen.exitCode(), 0);
        const auto list = UniversiteVerisi::yukle(out);
        QVERIFY(list);
        // The row of bare commas is dropped, which leaves three of the four.
        QCOMPARE(list->universiteler.size(), 3);
        const Universite &a = list->universiteler[0];
        QCOMPARE(a.ad, QStringLiteral("Abdullah Gül Üniversitesi"));
        QCOMPARE(a.tur, QStringLiteral("Devlet"));
        QCOMPARE(a.sehir, QStringLiteral("Kayseri"));
        QCOMPARE(a.ilce, std::optional<QString>(QStringLiteral("Kocasinan")));
        QCOMPARE(a.adres, std::optional<QString>(QStringLiteral("Sümer Kampüsü, Kocasinan")));
        QCOMPARE(a.kurulusYili, std::optional<qint64>(2010));
        // The staff figure is the sum of two columns, 14 + 17 = 31.
        QCOMPARE(a.akademikPersonelSayisi, std::optional<qint64>(31));
        // Empty cells, and fields the table has no column for, come out as absent and not as empty
        // text.
        QVERIFY(!a.fax);
        QVERIFY(!a.kisaAd);
        QCOMPARE(list->universiteler[1].ad, QStringLiteral("Işık Üniversitesi"));
        QCOMPARE(list->universiteler[1].tur, QStringLiteral("Vakıf"));
        QCOMPARE(list->universiteler[1].sehir, QStringLiteral("İstanbul"));
        // Sites without a scheme are written as https links; a dash is no site.
        QCOMPARE(a.webSitesi, std::optional<QString>(QStringLiteral("http://www.agu.edu.tr")));
        QCOMPARE(list->universiteler[1].webSitesi,
                 std::optional<QString>(QStringLiteral("https://www.isikun.edu.tr")));
        QVERIFY(!list->universiteler[2].webSitesi);

        // No table: a valid list with no university.
        QProcess empty;
        // The output path is the one just filled with three universities, so an empty result also
        // shows that the old file was replaced.
        empty.start(QStringLiteral(UNIVERSITE_GEN_PATH), {QStringLiteral("--out"), out});
        QVERIFY(empty.waitForFinished(30000));
        QCOMPARE(empty.exitCode(), 0);
        QVERIFY(UniversiteVerisi::yukle(out)->universiteler.isEmpty());
    }
};

class UniversitePagesTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled once in initTestCase; the file is in m_dir and lasts as long as this test object.
    QString m_path;

private Q_SLOTS:
    void initTestCase()
    {
        // Animations are switched off and fonts registered before the first view is built, so
        // checks and pictures do not depend on how far an animation has run.
        UiAnimations::setEnabled(false);
        AppFonts::registerAll();
        m_path = writeList(m_dir, kList);
    }

    void listStatisticsBadgeAndDot()
    {
        UniversitelerView view(false);
        view.yukle(m_path);
        // Loading may end in a later turn of the event loop; QTRY_VERIFY keeps the loop running
        // until it does.
        QTRY_VERIFY(!view.isLoading());
        QCOMPARE(view.gosterilen().size(), 5);
        // The type figures need not add up to the total: the "Vakıf MYO" row is in the 5 but in
        // neither the 3 nor the 1.
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("statToplam"))->text(),
                 QStringLiteral("5 Toplam"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("statDevlet"))->text(),
                 QStringLiteral("3 Devlet"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("statVakif"))->text(),
                 QStringLiteral("1 Vakıf"));
        auto *badge = view.findChild<QLabel *>(QStringLiteral("resultBadge"));
        QVERIFY(badge->isHidden());
        auto *search = view.findChild<QLineEdit *>(QStringLiteral("searchField"));
        // The badge goes by the raw text while the filter ignores blanks, so three spaces show the
        // badge with all 5 rows counted.
        search->setText(QStringLiteral("   "));
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QStringLiteral("5 sonuç"));
        search->setText(QStringLiteral("ankara"));
        QCOMPARE(badge->text(), QStringLiteral("3 sonuç"));
        // The statistics describe the whole list; a search that leaves 3 rows does not change
        // them.
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("statToplam"))->text(),
                 QStringLiteral("5 Toplam"));

        auto *filter = view.findChild<AtlasSquareButton *>(QStringLiteral("filterButton"));
        // The search text is still "ankara" here, so a search alone does not set the dot; only
        // choosing a type below does.
        QVERIFY(!filter->hasDot());
        view.toggleFiltre();
        view.findChild<QPushButton *>(QStringLiteral("type:Devlet"))->click();
        QVERIFY(filter->hasDot());
        // Search and type apply together: of the three rows that match "ankara", only Ankara
        // Üniversitesi is "Devlet".
        QCOMPARE(view.gosterilen().size(), 1);
        // Order and layout are changed before the reset to show which of them it puts back.
        view.findChild<QPushButton *>(QStringLiteral("sort:sehir_za"))->click();
        view.setGrid(true);
        view.findChild<QPushButton *>(QStringLiteral("resetButton"))->click();
        // Reset clears the search, type and order, but leaves the panel open and the grid on.
        QVERIFY(view.isFilterOpen());
        QVERIFY(view.isGrid());
        QVERIFY(!filter->hasDot());
        QCOMPARE(search->text(), QString());
        // Sorting by city downwards would put İstanbul first, so this first row shows that the
        // order by name is back.
        QCOMPARE(view.gosterilen().first().ad, QStringLiteral("Ankara Üniversitesi"));
    }

    void brokenAssetShowsTheEmptyPage()
    {
        QTemporaryDir dir;
        UniversitelerView view(false);
        // The text is valid JSON with the wrong root, which the loader turns down; the view must
        // still leave its loading state.
        view.yukle(writeList(dir, "[]"));
        QTRY_VERIFY(!view.isLoading());
        QVERIFY(!view.isLoading());
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("statToplam"))->text(),
                 QStringLiteral("0 Toplam"));
        QVERIFY(view.tumu().isEmpty());
    }

    void screenshots()
    {
        for (bool grid : {false, true}) {
            // The views are built afresh for each width and layout, so no search text carries over
            // from one picture to the next.
            for (int width : {500, 900, 1400}) {
                UniversitelerView view(false);
                view.yukle(m_path);
                QTRY_VERIFY(!view.isLoading());
                view.setGrid(grid);
                TestSupport::saveScreenshot(&view,
                                            grid ? QStringLiteral("universiteler_grid")
                                                 : QStringLiteral("universiteler_liste"),
                                            width);
                view.findChild<QLineEdit *>(QStringLiteral("searchField"))
                    ->setText(QStringLiteral("an"));
                TestSupport::saveScreenshot(&view,
                                            grid ? QStringLiteral("universiteler_grid_arama")
                                                 : QStringLiteral("universiteler_liste_arama"),
                                            width);
            }
        }
    }

    void detailShowsSectionsAndOpensOnlyWebMailAndPhone()
    {
        // Created before any link is used, so that the addresses are recorded here and can be
        // compared at the end.
        RecordingUrlLauncher launcher;
        UniversiteDetayView bare(read(R"({"ad":"Tek","tur":"Vakıf","sehir":""})"));
        // An empty city still gets its row, whereas a missing district gets none. The contact and
        // link cards are there even when the record has nothing to put in them.
        QVERIFY(bare.findChild<QWidget *>(QStringLiteral("info:Şehir")));
        QVERIFY(!bare.findChild<QWidget *>(QStringLiteral("info:İlçe")));
        QVERIFY(bare.findChild<QWidget *>(QStringLiteral("card:İletişim")));
        QVERIFY(bare.findChild<QWidget *>(QStringLiteral("card:Faydalı Linkler")));
        QVERIFY(!bare.findChild<QWidget *>(QStringLiteral("siraliBadge")));
        QCOMPARE(bare.findChild<QLabel *>(QStringLiteral("headerTitle"))->text(),
                 QStringLiteral("Tek"));

        // A number written with blanks and brackets still dials.
        UniversiteDetayView spaced(read(R"({"ad":"Boşluklu","tur":"Devlet","sehir":"Ankara",)"
                                        R"("telefon":"+90 (312) 231 7360 - 61"})"));
        // Blanks and brackets are dropped, a leading plus is kept, and what follows the dash is
        // cut off: "+90 (312) 231 7360 - 61" becomes +903122317360 without the 61.
        QCOMPARE(spaced.findChild<QWidget *>(QStringLiteral("link:Telefon"))->toolTip(),
                 QStringLiteral("tel:+903122317360"));

        UniversiteDetayView full(read(kFullUniversity));
        // The header prefers the short name whenever there is one, even an empty one. The name
        // "Tam" is used only if the short name is absent, as with "Tek" above.
        QCOMPARE(full.findChild<QLabel *>(QStringLiteral("headerTitle"))->text(), QString());
        QVERIFY(full.findChild<QWidget *>(QStringLiteral("siraliBadge")));
        full.findChild<QPushButton *>(QStringLiteral("action:Web Sitesine Git"))->click();
        // This record's atlas link has a file scheme, so the click must leave no entry in the
        // launcher.
        full.findChild<QPushButton *>(QStringLiteral("action:YÖK Atlas'ta Gör"))->click();
        UniversiteDetayView::launchUrl(QStringLiteral("mailto:bilgi@tam.edu.tr"));
        UniversiteDetayView::launchUrl(QStringLiteral("tel:03120000000"));
        UniversiteDetayView::launchUrl(QStringLiteral("tam.edu.tr"));
        // Five requests were made and three are recorded, in order. The file link and the bare
        // "tam.edu.tr", which has no scheme, are dropped.
        QCOMPARE(launcher.opened(),
                 (QList<QUrl>{QUrl(QStringLiteral("https://tam.edu.tr")),
                              QUrl(QStringLiteral("mailto:bilgi@tam.edu.tr")),
                              QUrl(QStringLiteral("tel:03120000000"))}));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&full, QStringLiteral("universite_detay"), width);
    }

    void pickerReturnsTheTappedUniversity()
    {
        QWidget host;
        host.resize(900, 800);
        std::optional<Universite> picked;
        bool answered = false;
        // The callback gets the chosen record, or no value if the sheet is closed without a
        // choice. `answered` is kept apart from `picked` because an empty `picked` could also mean
        // that nothing has happened yet.
        UniversiteSeciciSheet *sheet
            = UniversiteSeciciWidget::goster(&host,
                                             QStringLiteral("Hedef Üniversite Seçin"),
                                             QStringLiteral("AÜ"),
                                             [&](const std::optional<Universite> &u) {
                                                 answered = true;
                                                 picked = u;
                                             });
        sheet->yukle(m_path);
        processPending();
        // Shown rows over all rows. The "AÜ" passed in does not narrow the list.
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("countLine"))->text(),
                 QStringLiteral("5 / 5 üniversite"));
        sheet->findChild<QLineEdit *>(QStringLiteral("searchField"))
            ->setText(QStringLiteral("ankara"));
        QCOMPARE(sheet->gosterilen().size(), 3);
        // The panel is opened to reach the type button and closed again; the choice stays in force
        // after closing, as the count of 1 shows.
        sheet->findChild<QPushButton *>(QStringLiteral("filterButton"))->click();
        sheet->findChild<QPushButton *>(QStringLiteral("type:Vakıf"))->click();
        sheet->findChild<QPushButton *>(QStringLiteral("filterButton"))->click();
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("countLine"))->text(),
                 QStringLiteral("1 / 5 üniversite"));
        TestSupport::saveScreenshot(sheet, QStringLiteral("universite_secici"), 900, 800);
        // The index counts the rows shown, not those of the file: row 0 is Başkent here, while the
        // file starts with Zonguldak.
        sheet->sec(0);
        QTRY_VERIFY(answered);
        QCOMPARE(picked->ad, QStringLiteral("Başkent Üniversitesi"));

        answered = false;
        sheet = UniversiteSeciciWidget::goster(&host,
                                               QStringLiteral("Mezun Olduğunuz Üniversite"),
                                               {},
                                               [&](const std::optional<Universite> &u) {
                                                   answered = true;
                                                   picked = u;
                                               });
        // `picked` still holds Başkent from the first round, so finding it empty shows that
        // closing did call the callback, with no value.
        sheet->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
        QTRY_VERIFY(answered);
        QVERIFY(!picked);
    }
};

// Both classes carry Q_OBJECT inside a .cpp file, so the generated .moc has to be included after
// them.
NUVELA_REGISTER_TEST(UniversiteRecordTest);
NUVELA_REGISTER_TEST(UniversitePagesTest);
#include "universite_pages_test.moc"
