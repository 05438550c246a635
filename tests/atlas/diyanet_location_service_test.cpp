#include "support/test_main.h"

#include "../services/await_task.h"
#include "../services/fake_web_server.h"

#include "services/diyanet_location_service.h"

namespace {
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
        DiyanetLocationService::clearMemory();
        DiyanetLocationService::setTimeout(std::chrono::milliseconds(2000));
    }
    void cleanup() { m_server.reset(); }

    void provincesSortedByCodeUnitsAndKept()
    {
        // No charset declared: the body is read as UTF-8.
        m_server->script(QStringLiteral("/sehirler/2"),
                         {200,
                          QStringLiteral(R"([{"SehirID":"1","SehirAdi":"Zonguldak"},)"
                                         R"({"SehirID":"2","SehirAdi":"Çorum"},{"SehirID":"3","SehirAdi":"Adana"}])")
                              .toUtf8(),
                          {{"Content-Type", "application/json"}}});
        const QList<Json> first = awaitTask(DiyanetLocationService::sehirler());
        QCOMPARE(names(first, "SehirAdi"), (QStringList{"Adana", "Zonguldak", "Çorum"}));
        QCOMPARE(awaitTask(DiyanetLocationService::sehirler()).size(), 3);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void failuresAreNotKept()
    {
        m_server->script(QStringLiteral("/sehirler/2"), {500, "{}", {}});
        QVERIFY(awaitTask(DiyanetLocationService::sehirler()).isEmpty());
        m_server->script(QStringLiteral("/sehirler/2"), {200, "[1, 2]", {}});
        QVERIFY(awaitTask(DiyanetLocationService::sehirler()).isEmpty());
        QCOMPARE(m_server->requests().size(), 2);
    }

    void timeOutGivesEmptyList()
    {
        DiyanetLocationService::setTimeout(std::chrono::milliseconds(200));
        ScriptedReply hang;
        hang.hang = true;
        m_server->script(QStringLiteral("/ilceler/35"), hang);
        QVERIFY(awaitTask(DiyanetLocationService::ilceler(QStringLiteral("35"))).isEmpty());
    }

    void districts()
    {
        QVERIFY(awaitTask(DiyanetLocationService::ilceler(QString())).isEmpty());
        QVERIFY(m_server->requests().isEmpty());
        m_server->script(QStringLiteral("/ilceler/35"),
                         {200, QStringLiteral(R"([{"IlceAdi":"URLA"},{"IlceAdi":"BORNOVA"}])").toUtf8(), {}});
        QCOMPARE(names(awaitTask(DiyanetLocationService::ilceler(QStringLiteral("35"))), "IlceAdi"),
                 (QStringList{"BORNOVA", "URLA"}));
        QCOMPARE(m_server->last().path, QStringLiteral("/ilceler/35"));
    }
};

NUVELA_REGISTER_TEST(DiyanetLocationServiceTest);
#include "diyanet_location_service_test.moc"
