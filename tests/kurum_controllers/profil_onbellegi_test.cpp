/*
 * Runs yukle() against a fake service and a clock held still, to pin when a list comes from the
 * stored copy, when it is fetched and what is stored afterwards. A test seeds CacheService with a
 * copy and its side keys, sets m_marker to what the service will report, then runs one load. The
 * outcome is read from the returned Sonuc, the payloads collected by the uygula callback, the
 * requests the fake service recorded and the cache itself. init() has to run first, as it installs
 * the clock source and the answers that each load depends on.
 */
#include "kurum_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/controllers/profil_onbellegi.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"

using namespace ProfilOnbellegi;

class ProfilOnbellegiTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The clock source returns this value, so time stands still within a test and the age given to
    // a copy is exact.
    QDateTime m_now;
    // Read when a request is answered, not when the answer is registered, so a test may change it
    // after init(). Empty stands for a service that reports null.
    QString m_marker;
    static inline const QString kOzellik = QStringLiteral("kurum/kurum/kurum_ozellikler.php");

    void answer()
    {
        f.service->respond(KurumFixture::kUsers, [this](const FakeService::Request &) {
            return m_marker.isEmpty() ? f.data(Json{{"max_updated_at", nullptr}})
                                      : f.data(Json{{"max_updated_at", m_marker.toStdString()}});
        });
        // Two rows, so that a fetched list can be told by its size from the one-row copy the tests
        // store.
        f.service->respond(kOzellik, [](const FakeService::Request &) {
            return KurumFixture::data(Json::array({{{"id", 1}}, {{"id", 2}}}));
        });
    }
    int fetches() const { return int(f.actions(kOzellik, QStringLiteral("fotograflar")).size()); }
    int markers() const { return int(f.actions(KurumFixture::kUsers, QStringLiteral("kurum_profil_meta")).size()); }

    // A load of the gallery list of institution 7; `shown` collects what it applied.
    Sonuc load(QList<Json> &shown, bool force = false)
    {
        Yukleme y;
        y.liste = Liste::fotograflar;
        y.kurumId = 7;
        y.etiket = QStringLiteral("kurumFotograflar");
        y.zorla = force;
        y.getir = [] { return KurumApiService::kurumFotograflariGetir(7); };
        // This load stays wanted to its end; unwantedLoadStops() builds its own load to test the
        // other answer.
        y.gecerli = [] { return true; };
        // Returning false rejects the payload. The stored object {"id":9} is turned down here, so
        // it is not counted as shown and the load goes on to fetch.
        y.uygula = [&shown](const Json &yuk) {
            if (!yuk.is_array())
                return false;
            shown.append(yuk);
            return true;
        };
        return f.run(yukle(std::move(y)));
    }

private Q_SLOTS:
    void init()
    {
        f.setUpKurum();
        m_now = QDateTime(QDate(2025, 1, 1), QTime(9, 0));
        Clock::setSource([this] { return m_now; });
        m_marker = QStringLiteral("2025-01-01 08:00:00");
        // Registered anew for each test, since failedFetchKeepsTheCopy() replaces the gallery
        // answer with a failure.
        answer();
    }
    void cleanup() { f.tearDownKurum(); }

    // What a load shows, asks and stores, by what the copy and the marker say.
    void rule_data()
    {
        QTest::addColumn<QString>("cached");    // stored copy; empty: none
        QTest::addColumn<QString>("seen");      // marker stored with it
        QTest::addColumn<QString>("marker");    // the service's marker now; empty: none
        QTest::addColumn<int>("minutesOld");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("fromCopy");
        QTest::addColumn<int>("fetches");
        QTest::addColumn<int>("shownTimes");
        const QString old = QStringLiteral("2025-01-01 08:00:00");
        const QString copy = QStringLiteral("[{\"id\":9}]");
        // With no copy to show, the list appears once, after the fetch.
        QTest::newRow("nothing cached") << "" << "" << old << 0 << false << false << 1 << 1;
        QTest::newRow("same marker") << copy << old << old << 5 << false << true << 0 << 1;
        // Shown twice: the copy at once, then the fetched list, because 08:30 is not the 08:00
        // marker stored with the copy.
        QTest::newRow("moved marker") << copy << old << "2025-01-01 08:30:00" << 5 << false << true << 1 << 2;
        // A service without a marker cannot confirm the copy, so the copy is shown but fetched
        // again.
        QTest::newRow("no marker") << copy << old << "" << 5 << false << true << 1 << 2;
        // Forcing skips the copy even though its marker still matches.
        QTest::newRow("forced") << copy << old << old << 5 << true << false << 1 << 1;
        QTest::newRow("corrupt copy") << "[{oops" << old << old << 5 << false << false << 1 << 1;
        QTest::newRow("copy of the wrong shape") << "{\"id\":9}" << old << old << 5 << false << false << 1 << 1;
        // The marker is unchanged here too, yet 16 minutes bring a fetch where 5 minutes in "same
        // marker" do not: an equal marker is trusted for a limited time.
        QTest::newRow("past the maximum age") << copy << old << old << 16 << false << true << 1 << 2;
    }
    void rule()
    {
        QFETCH(QString, cached);
        QFETCH(QString, seen);
        QFETCH(QString, marker);
        QFETCH(int, minutesOld);
        QFETCH(bool, force);
        QFETCH(bool, fromCopy);
        QFETCH(int, fetches);
        QFETCH(int, shownTimes);
        const QString key = anahtar(Liste::fotograflar, 7);
        QCOMPARE(key, QStringLiteral("kurumFotograflar_7"));
        // An empty column writes none of the three keys, so that row tests a missing copy and not
        // an empty one.
        if (!cached.isEmpty()) {
            CacheService::putString(key, cached);
            CacheService::putString(key + "__metaSeen", seen);
            // Five minutes, for example, give 09:00 minus 300 seconds, which is stored as 08:55.
            CacheService::putString(key + "__fetchedAt",
                                    m_now.addSecs(-60 * minutesOld).toString(Qt::ISODateWithMs));
        }
        m_marker = marker;
        QList<Json> shown;
        const Sonuc s = load(shown, force);
        QCOMPARE(s.gosterildi, fromCopy);
        // The local variable from QFETCH hides the method of the same name, hence this->.
        QCOMPARE(this->fetches(), fetches);
        QCOMPARE(shown.size(), shownTimes);
        QVERIFY(!s.hata);
        // The checks below are about what a fetch leaves behind and would fail for the row that
        // stays on its copy.
        if (fetches == 0)
            return;
        QCOMPARE(s.getirildi, true);
        QCOMPARE(shown.last().size(), size_t(2));
        // The fetched list has replaced the stored copy under the same key.
        QCOMPARE(json::parse(*CacheService::getString(key)).size(), size_t(2));
        QCOMPARE(markers(), 1); // asked once, before or after the fetch
        const std::optional<QString> stored = CacheService::getString(key + "__metaSeen");
        // A reported marker is stored with the list. When the service reports none, the earlier
        // one stays: in "no marker" the key still holds 08:00 after the fetch.
        QCOMPARE(stored.value_or(QString()), marker.isEmpty() ? (cached.isEmpty() ? QString() : seen) : marker);
    }

    // A copy read again shows what is stored now: the same text as before or
    // a new one written under the key in between.
    void copyReadAgain_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("size");
        QTest::newRow("the same text") << QStringLiteral("[{\"id\":9}]") << 1;
        QTest::newRow("a new text") << QStringLiteral("[{\"id\":9},{\"id\":10}]") << 2;
        QTest::newRow("a corrupt text") << QStringLiteral("[{oops") << 2;
    }
    void copyReadAgain()
    {
        QFETCH(QString, second);
        QFETCH(int, size);
        const QString key = anahtar(Liste::fotograflar, 7);
        const QString old = QStringLiteral("2025-01-01 08:00:00");
        // One minute old and with the service's current marker, so a readable copy is shown
        // without a fetch.
        const auto store = [&](const QString &copy) {
            CacheService::putString(key, copy);
            CacheService::putString(key + "__metaSeen", old);
            CacheService::putString(key + "__fetchedAt", m_now.addSecs(-60).toString(Qt::ISODateWithMs));
        };
        m_marker = old;
        store(QStringLiteral("[{\"id\":9}]"));
        QList<Json> shown;
        QVERIFY(load(shown).gosterildi);
        // Written straight to the cache between two loads, so a result kept from the first text
        // would show up as a wrong list in the second load.
        store(second);
        const Sonuc s = load(shown);
        // A corrupt copy is fetched again: the service's two rows.
        QCOMPARE(s.gosterildi, second != QStringLiteral("[{oops"));
        QCOMPARE(shown.last().size(), size_t(size));
        // Only a copy that was shown is compared, as the corrupt text cannot be parsed.
        if (s.gosterildi)
            QVERIFY(shown.last() == json::parse(second));
    }

    // A failed fetch leaves the copy shown and stored as it was.
    void failedFetchKeepsTheCopy()
    {
        const QString key = anahtar(Liste::fotograflar, 7);
        CacheService::putString(key, QStringLiteral("[{\"id\":9}]"));
        // No __metaSeen key was stored with the copy, so there is nothing this marker could match
        // and the load goes on to the failing fetch.
        m_marker = QStringLiteral("moved");
        f.service->respond(kOzellik, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}});
        });
        QList<Json> shown;
        const Sonuc s = load(shown);
        QVERIFY(s.gosterildi);
        QCOMPARE(s.hata.value_or(QString()), QStringLiteral("Sunucu meşgul"));
        // One entry, the copy: the failure added no second, empty showing.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(*CacheService::getString(key), QStringLiteral("[{\"id\":9}]"));
    }

    // A load no longer wanted once the marker came back stores and shows nothing more.
    void unwantedLoadStops()
    {
        const QString key = anahtar(Liste::fotograflar, 7);
        CacheService::putString(key, QStringLiteral("[{\"id\":9}]"));
        m_marker = QStringLiteral("moved");
        QList<Json> shown;
        Yukleme y;
        y.liste = Liste::fotograflar;
        y.kurumId = 7;
        y.getir = [] { return KurumApiService::kurumFotograflariGetir(7); };
        // Refuses from the start, and still the copy is applied, as the count of one below shows.
        // The answer stops what would follow it.
        y.gecerli = [] { return false; };
        y.uygula = [&shown](const Json &yuk) {
            shown.append(yuk);
            return true;
        };
        const Sonuc s = f.run(yukle(std::move(y)));
        QVERIFY(s.iptal);
        // The load stops before the list itself is requested.
        QCOMPARE(fetches(), 0);
        QCOMPARE(shown.size(), 1);
    }

    // Sign-out removes every key the routine writes, of every list.
    void signOutRemovesEveryKey()
    {
        auto auth = f.controller();
        f.signIn(*auth, 7);
        QVERIFY(auth->currentKurum());
        const QStringList keys = anahtarlar(7);
        QCOMPARE(keys.size(), 9);
        // Written after the sign-in, so that only the sign-out can account for their being gone.
        for (const QString &k : keys)
            CacheService::putString(k, QStringLiteral("x"));
        // A key of institution 8 must survive, which a sign-out clearing the whole cache would not
        // allow.
        CacheService::putString(anahtar(Liste::ozellikler, 8), QStringLiteral("x"));
        f.run(auth->logout());
        for (const QString &k : keys)
            QVERIFY2(!CacheService::getString(k), qPrintable(k));
        QVERIFY(CacheService::getString(anahtar(Liste::ozellikler, 8))); // another institution's
    }
};

NUVELA_REGISTER_TEST(ProfilOnbellegiTest);
#include "profil_onbellegi_test.moc"
