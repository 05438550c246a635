/*
 * Checks PsikolojikTestService through its static functions and through the raw JSON text it
 * leaves in the shared Preferences store. The service's key is removed and the clock frozen before
 * a test runs, so stored text can be compared character by character. The cases go from refused
 * writes and a reread from disk to sparse records and text that is not JSON.
 */
#include "support/test_main.h"
#include "support/unwritable_preferences.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "modules/danisman/services/psikolojik_test_service.h"

namespace {
// Also the fallback that lenientReading expects for a date that cannot be parsed, since the frozen
// clock returns this value.
const QDateTime kNow(QDate(2025, 3, 5), QTime(10, 0));

PsikolojikTest entry(const char *id, const char *ad, QDateTime when = kNow)
{
    PsikolojikTest t;
    t.id = QString::fromUtf8(id);
    t.ad = QString::fromUtf8(ad);
    t.kategori = QStringLiteral("Zeka Testleri");
    t.dosyaPath = QStringLiteral("/tmp/") + t.id + QStringLiteral(".pdf");
    t.eklenme = when;
    return t;
}

QString stored()
{
    return Preferences::instance().text(PsikolojikTestService::kKey);
}
} // namespace

class PsikolojikTestServiceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Clock::setSource([] { return kNow; });
        Preferences::instance().remove(PsikolojikTestService::kKey);
        // The last test looks for a copy of unreadable text under this key; one left over from an
        // earlier run would satisfy it wrongly.
        Preferences::instance().remove(PsikolojikTestService::kKey + QStringLiteral("_bozuk"));
    }
    void cleanup() { Clock::setSource({}); }

    // Changes the preferences file does not take are reported; the library
    // stays as stored.
    void changesTheFileDidNotTakeAreReported()
    {
        QVERIFY(PsikolojikTestService::ekle(entry("t-1", "Stroop Testi")));
        const QString before = stored();
        // Blocked only after t-1 is stored, so the toggle and the deletion have a real record to
        // act on and their false result comes from the refused write, not from an unknown id.
        const UnwritablePreferences blocked;
        QVERIFY(!PsikolojikTestService::ekle(entry("t-2", "Beck")));
        QVERIFY(!PsikolojikTestService::favoriToggle(QStringLiteral("t-1")));
        QVERIFY(!PsikolojikTestService::sil(QStringLiteral("t-1")));
        QCOMPARE(stored(), before);
        QCOMPARE(PsikolojikTestService::tumu().size(), 1);
    }

    void recordsAndFavouritesSurviveARestart()
    {
        QVERIFY(PsikolojikTestService::tumu().isEmpty());
        PsikolojikTestService::ekle(entry("t-1", "Beck Depresyon Envanteri (BDE)"));
        // Pins the stored form: the key order, the "pdf" type that entry() does not set, and a
        // time with milliseconds but no zone.
        QCOMPARE(
            stored(),
            QStringLiteral(
                R"J([{"id":"t-1","ad":"Beck Depresyon Envanteri (BDE)","kategori":"Zeka Testleri","tipi":"pdf","dosyaPath":"/tmp/t-1.pdf","aciklama":"","eklenme":"2025-03-05T10:00:00.000","favori":false}])J"));
        PsikolojikTestService::ekle(entry("t-2", "Stroop Testi", kNow.addDays(1)));
        PsikolojikTestService::favoriToggle(QStringLiteral("t-2"));

        // A restart: the store is read again from its file.
        Preferences &prefs = Preferences::instance();
        const QString file = prefs.filePath();
        prefs.sync();
        prefs.useFile(file);
        const QList<PsikolojikTest> all = PsikolojikTestService::tumu();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].ad, QStringLiteral("Beck Depresyon Envanteri (BDE)"));
        QCOMPARE(all[0].eklenme, kNow);
        QVERIFY(!all[0].favori);
        QVERIFY(all[1].favori);

        PsikolojikTestService::favoriToggle(QStringLiteral("t-2"));
        QVERIFY(!PsikolojikTestService::tumu()[1].favori);
        const QString before = stored();
        // An id that is not in the list must leave the stored text untouched.
        PsikolojikTestService::favoriToggle(QStringLiteral("yok"));
        QCOMPARE(stored(), before);
    }

    void lenientReading()
    {
        Preferences::instance().setValue(
            PsikolojikTestService::kKey,
            QStringLiteral(
                R"([{"id":"t-9","ad":"X","favori":1,"eklenme":"abc"},{"id":"t-9","favori":true}])"));
        const QList<PsikolojikTest> all = PsikolojikTestService::tumu();
        QCOMPARE(all.size(), 2);
        // The number 1 is not taken for true, a missing category or type gets its default, and
        // "abc" as a date becomes the current time.
        QVERIFY(!all[0].favori);
        QCOMPARE(all[0].kategori, QStringLiteral("Diğer"));
        QCOMPARE(all[0].tipi, QStringLiteral("pdf"));
        QCOMPARE(all[0].eklenme, kNow);
        QVERIFY(all[1].favori);
        // Reading keeps both records that share an id; deleting by that id removes the pair.
        PsikolojikTestService::sil(QStringLiteral("t-9"));
        QCOMPARE(stored(), QStringLiteral("[]"));
    }

    void unreadableStoreIsKeptBeforeBeingReplaced()
    {
        Preferences::instance().setValue(PsikolojikTestService::kKey, QStringLiteral("{kırık"));
        QVERIFY(PsikolojikTestService::tumu().isEmpty());
        // Toggling finds no record in unreadable text and writes nothing back. Adding does write,
        // and first copies the old text to the _bozuk key.
        PsikolojikTestService::favoriToggle(QStringLiteral("t-1"));
        QCOMPARE(stored(), QStringLiteral("{kırık"));
        PsikolojikTestService::ekle(entry("t-1", "Yeni"));
        QCOMPARE(PsikolojikTestService::tumu().size(), 1);
        QCOMPARE(
            Preferences::instance().text(PsikolojikTestService::kKey + QStringLiteral("_bozuk")),
            QStringLiteral("{kırık"));
    }
};

NUVELA_REGISTER_TEST(PsikolojikTestServiceTest);
#include "psikolojik_test_service_test.moc"
