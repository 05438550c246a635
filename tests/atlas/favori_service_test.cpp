/*
 * Checks how FavoriService keeps favourites as a JSON list in a single preferences entry. init()
 * removes that entry and fixes the clock, so each test starts without favourites and can compare
 * dates exactly. The tests cover adding, toggling, deleting and clearing, then a preferences file
 * that cannot be written and stored text that is partly or wholly unreadable.
 */
#include "support/test_main.h"
#include "support/unwritable_preferences.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "services/favori_service.h"
#include "services/yokatlas_program.h"

namespace {
// Only the code differs between the programmes of a test, since it is what tells favourites apart.
YokatlasProgram program(const QString &kod)
{
    YokatlasProgram p;
    p.yopKodu = kod;
    p.uniAdi = QStringLiteral("ÜNİ");
    p.programAdi = QStringLiteral("Tıp");
    p.sehirAdi = QStringLiteral("İZMİR");
    p.puanTuru = QStringLiteral("SAY");
    return p;
}
} // namespace

class FavoriServiceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Preferences::instance().remove(FavoriService::key);
        Clock::setSource([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0)); });
    }
    // Takes the fixed time away again, so that it does not reach tests run later in the same
    // process.
    void cleanupTestCase() { Clock::setSource({}); }

    void addToggleAndRemove()
    {
        QVERIFY(FavoriService::favoriEkleFromProgram(program(QStringLiteral("1"))));
        // Adding a code that is already there returns false and leaves the list at one entry.
        QVERIFY(!FavoriService::favoriEkleFromProgram(program(QStringLiteral("1"))));
        QCOMPARE(FavoriService::getFavoriler().size(), 1);
        // The result tells what happened: true for added, false for removed and no value when the
        // change could not be saved.
        QCOMPARE(FavoriService::favoriToggle(program(QStringLiteral("2"))), std::optional(true));
        QCOMPARE(FavoriService::favoriToggle(program(QStringLiteral("1"))), std::optional(false));
        const QList<FavoriProgram> left = FavoriService::getFavoriler();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].yopKodu, QStringLiteral("2"));
        QCOMPARE(left[0].sehir, QStringLiteral("İZMİR"));
        QCOMPARE(left[0].eklenmeTarihi, Clock::now());
        QVERIFY(FavoriService::tumFavorileriTemizle());
        QVERIFY(FavoriService::getFavoriler().isEmpty());
    }

    // A change the preferences file does not take (its folder became a
    // file) is reported as failed, and the favourites stay as stored.
    void changeTheFileDidNotTakeIsReported()
    {
        QVERIFY(FavoriService::favoriEkleFromProgram(program(QStringLiteral("1"))));
        // Made after the first favourite is stored, so there is something to keep, and alive until
        // the end of the test, so every change below meets the blocked file.
        const UnwritablePreferences blocked;
        QVERIFY(!FavoriService::favoriEkleFromProgram(program(QStringLiteral("2"))));
        // Not false, which would mean that the favourite was removed.
        QCOMPARE(FavoriService::favoriToggle(program(QStringLiteral("1"))), std::nullopt);
        QVERIFY(!FavoriService::tumFavorileriTemizle());
        QCOMPARE(FavoriService::getFavoriler().size(), 1);
        QVERIFY(FavoriService::isFavori(QStringLiteral("1")));
        QVERIFY(FavoriService::kayitHatasi().contains(blocked.folder()));
    }

    // One element of the wrong shape is dropped; the others stay and survive the next save.
    void malformedElementLosesOnlyItself()
    {
        // Four elements: a number where uni_adi should be text, a valid one with a null son_tbs,
        // the bare number 7 and a valid one with a date. Two of them can be read.
        Preferences::instance().setValue(
            FavoriService::key,
            QStringLiteral(R"([{"yop_kodu":"1","uni_adi":5},{"yop_kodu":"2","son_tbs":null},7,)"
                           R"({"yop_kodu":"3","eklenme_tarihi":"2023-01-02T03:04:05"}])"));
        QList<FavoriProgram> read = FavoriService::getFavoriler();
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].eklenmeTarihi, Clock::now()); // missing date reads as now
        QCOMPARE(read[1].eklenmeTarihi, QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
        QVERIFY(FavoriService::favoriEkleFromProgram(program(QStringLiteral("4"))));
        read = FavoriService::getFavoriler();
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[1].yopKodu, QStringLiteral("3"));
        QVERIFY(FavoriService::favoriSil(QStringLiteral("2")));

        // The unreadable elements are still stored as they were, in place.
        const Json stored = json::parse(Preferences::instance().text(FavoriService::key));
        QVERIFY(stored.is_array());
        // The stored list was 1, 2, 7, 3 and the added 4; without the deleted 2 it has four
        // elements, so 4 sits at index 3.
        QCOMPARE(stored.size(), std::size_t(4));
        QVERIFY(stored[0] == Json::parse(R"({"yop_kodu":"1","uni_adi":5})"));
        QVERIFY(stored[1] == Json(7));
        QCOMPARE(QString::fromStdString(stored[3]["yop_kodu"].get<std::string>()),
                 QStringLiteral("4"));
    }

    // A text that is no list reads as empty and is set aside before the
    // first change writes over it.
    void unreadableTextIsSetAsideBeforeWriting()
    {
        // init() removes only the main entry. A copy left by an earlier run would make the check
        // below fail.
        Preferences::instance().remove(FavoriService::key + QStringLiteral("_bozuk"));
        Preferences::instance().setValue(FavoriService::key, QStringLiteral("{bozuk"));
        QVERIFY(FavoriService::getFavoriler().isEmpty());
        QVERIFY(!FavoriService::isFavori(QStringLiteral("1")));
        // Reading alone does not set the text aside; the copy is made by the first change.
        QVERIFY(!Preferences::instance().contains(FavoriService::key + QStringLiteral("_bozuk")));

        QVERIFY(FavoriService::favoriEkleFromProgram(program(QStringLiteral("1"))));
        QCOMPARE(Preferences::instance().text(FavoriService::key + QStringLiteral("_bozuk")),
                 QStringLiteral("{bozuk"));
        QCOMPARE(FavoriService::getFavoriler().size(), 1);
        Preferences::instance().remove(FavoriService::key + QStringLiteral("_bozuk"));
    }
};

NUVELA_REGISTER_TEST(FavoriServiceTest);
#include "favori_service_test.moc"
