/*
 * Checks the province and district lists of DiyanetLocationService against a fake web server.
 * Before each test init() starts a fresh server, points the service to it through an environment
 * variable and empties the lists the service holds. A test scripts the reply for a path, awaits
 * the call and compares the names in order, and some also count the requests that reached the
 * server.
 */
#include "support/test_main.h"

#include "../services/await_task.h"
#include "../services/fake_web_server.h"

#include "services/diyanet_location_service.h"

namespace {
// Keeps the order of the list, so comparing the result checks the sorting too.
QStringList names(const QList<Json> &list, const char *key)
{
    QStringList out;
    for (const Json &o : list)
        out.append(json::stringAt(o, key));
    return out;
}
} // namespace

class DiyanetLocationServiceTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeWebServer> m_server;

private Q_SLOTS:
    void init()
    {
        m_server = std::make_unique<FakeWebServer>();
        qputenv("NUVELA_KONUM_DIZINI_BASE_URL", m_server->baseUrl().toUtf8());
        // The held lists outlive a single test. Without this a list from an earlier test would be
        // returned and the request counts would be wrong.
        DiyanetLocationService::clearMemory();
        // Set again each time because the time-out test lowers it.
        DiyanetLocationService::setTimeout(std::chrono::milliseconds(2000));
    }
    void cleanup() { m_server.reset(); }

    void provincesInTurkishOrder_data()
    {
        // By code point Ç, Ğ and İ all come after Z, so a plain string comparison would put AĞRI
        // behind AYDIN and fail these rows.
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("soft g before y")
            << QStringList{"AYDIN", "AĞRI"} << QStringList{"AĞRI", "AYDIN"};
        QTest::newRow("cedilla between c and d")
            << QStringList{"ZONGULDAK", "DÜZCE", "ÇANKIRI", "CEYHAN"}
            << QStringList{"CEYHAN", "ÇANKIRI", "DÜZCE", "ZONGULDAK"};
        QTest::newRow("dotless before dotted")
            << QStringList{"İZMİR", "ISPARTA", "IĞDIR"} << QStringList{"IĞDIR", "ISPARTA", "İZMİR"};
        QTest::newRow("mixed")
            << QStringList{"AYDIN", "AĞRI", "ÇANKIRI", "ZONGULDAK", "İZMİR", "IĞDIR"}
            << QStringList{"AĞRI", "AYDIN", "ÇANKIRI", "IĞDIR", "İZMİR", "ZONGULDAK"};
        QTest::newRow("title case") << QStringList{"Zonguldak", "Çorum", "Adana"}
                                    << QStringList{"Adana", "Çorum", "Zonguldak"};
    }
    void provincesInTurkishOrder()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, shown);
        // The provinces are sent in the given order, with ids counted from 1 as text, so the order
        // shown is the work of the service.
        Json body = Json::array();
        for (qsizetype i = 0; i < given.size(); ++i)
            body.push_back(
                {{"SehirID", std::to_string(i + 1)}, {"SehirAdi", given[i].toStdString()}});
        // No charset declared: the body is read as UTF-8.
        m_server->script(QStringLiteral("/sehirler/2"),
                         {200, json::dump(body), {{"Content-Type", "application/json"}}});
        QCOMPARE(names(awaitTask(DiyanetLocationService::sehirler()), "SehirAdi"), shown);
    }

    // Every later call gets the held list in full, without asking again.
    void provincesKeptForEveryLaterCall()
    {
        m_server->script(
            QStringLiteral("/sehirler/2"),
            {200,
             R"([{"SehirID":"1","SehirAdi":"Adana"},{"SehirID":"6","SehirAdi":"Ankara"}])",
             {}});
        for (int call = 0; call < 4; ++call)
            QCOMPARE(names(awaitTask(DiyanetLocationService::sehirler()), "SehirAdi"),
                     (QStringList{"Adana", "Ankara"}));
        m_server->script(QStringLiteral("/ilceler/35"),
                         {200, R"([{"IlceAdi":"URLA"},{"IlceAdi":"BORNOVA"}])", {}});
        for (int call = 0; call < 3; ++call)
            QCOMPARE(
                names(awaitTask(DiyanetLocationService::ilceler(QStringLiteral("35"))), "IlceAdi"),
                (QStringList{"BORNOVA", "URLA"}));
        // Seven calls, four for provinces and three for districts, make one request for each list.
        QCOMPARE(m_server->requests().size(), 2);
    }

    void failuresAreNotKept()
    {
        // First an error status, then a valid list whose elements are not objects. Both give an
        // empty list, and the second request shows that the first failure was not held.
        m_server->script(QStringLiteral("/sehirler/2"), {500, "{}", {}});
        QVERIFY(awaitTask(DiyanetLocationService::sehirler()).isEmpty());
        m_server->script(QStringLiteral("/sehirler/2"), {200, "[1, 2]", {}});
        QVERIFY(awaitTask(DiyanetLocationService::sehirler()).isEmpty());
        QCOMPARE(m_server->requests().size(), 2);
    }

    void timeOutGivesEmptyList()
    {
        // Shorter than the 2000 ms from init(), so the test does not wait long for a reply that
        // hangs.
        DiyanetLocationService::setTimeout(std::chrono::milliseconds(200));
        ScriptedReply hang;
        hang.hang = true;
        m_server->script(QStringLiteral("/ilceler/35"), hang);
        QVERIFY(awaitTask(DiyanetLocationService::ilceler(QStringLiteral("35"))).isEmpty());
    }

    void districts()
    {
        // An empty province code gives an empty list without a request. This comes before the
        // scripted call, while the server has seen nothing yet.
        QVERIFY(awaitTask(DiyanetLocationService::ilceler(QString())).isEmpty());
        QVERIFY(m_server->requests().isEmpty());
        m_server->script(
            QStringLiteral("/ilceler/35"),
            {200, QStringLiteral(R"([{"IlceAdi":"URLA"},{"IlceAdi":"BORNOVA"}])").toUtf8(), {}});
        QCOMPARE(names(awaitTask(DiyanetLocationService::ilceler(QStringLiteral("35"))), "IlceAdi"),
                 (QStringList{"BORNOVA", "URLA"}));
        QCOMPARE(m_server->last().path, QStringLiteral("/ilceler/35"));
    }
};

NUVELA_REGISTER_TEST(DiyanetLocationServiceTest);
#include "diyanet_location_service_test.moc"
