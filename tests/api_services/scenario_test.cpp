/*
 * Checks the scenario service in two ways. Some tests write a small scenario into a temporary
 * folder and pass requests straight to ScenarioService::answer, which shows one route feature at a
 * time with numbers that can be worked out by hand. The others call the program's API services
 * over the fake service, against the scenario folder named by NUVELA_SCENARIO_DIR, and compare
 * ids, counts and texts with its rows. init loads that folder anew before each test, so writes
 * last for one test only. Changing a row in the scenario files can therefore change the expected
 * numbers here.
 */
#include "scenario_fixture.h"
#include "service_call.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/ogrenci/controllers/ogrenci_ilanlar_state.h"
#include "modules/ogrenci/models/ogrenci_model.h"

#include "services/api_services/bildirim_api_service.h"
#include "services/api_services/danisman_api_service.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_belge_api_service.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "services/api_services/kurum_sikayet_api_service.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "services/api_services/kurum_toplanti_api_service.h"
#include "services/api_services/kurum_yemekhane_api_service.h"
#include "services/api_services/ogrenci_api_service.h"
#include "services/api_services/ogretmen_api_service.h"
#include "services/api_services/randevu_api_service.h"
#include "services/api_services/veli_api_service.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <functional>

using ScenarioCall = ServiceCall;
// A member page's read: (institution id, member id) as the page sends them.
using MemberRead = std::function<QCoro::Task<ApiResponse>(qint64, qint64)>;
// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH pass
// a read from a data table to its test.
Q_DECLARE_METATYPE(MemberRead)

namespace {
// Collects ids into a set, so neither the order nor a repeated row matters in a comparison. Tests
// that care about order look at the rows themselves. The response must hold data, since it is
// dereferenced; key names the list for replies that do not use "data".
QSet<qint64> ids(const ApiResponse &r, const char *key = "data")
{
    QSet<qint64> out;
    for (const Json &row : json::listAt(*r.data, key))
        out.insert(json::intAt(row, "id"));
    return out;
}

// The chat wire calls, as the messaging screens send them.
QString chatUrl(const QString &action, const QString &rol, qint64 userId)
{
    // Action, role and user id are in each chat read made here; the caller adds what the action
    // needs beyond them, such as a conversation id.
    return ApiQuery(ApiBase::endpoint(QStringLiteral("ortak/mesajlasma.php")))
        .add(QStringLiteral("action"), action)
        .add(QStringLiteral("rol"), rol)
        .add(QStringLiteral("kullanici_id"), userId);
}

// Keys in more are copied over the three fixed ones, so a key of the same name would replace it.
// Without more the loop has nothing to do and the body is just action, role and user.
Json chatBody(const char *action, const char *rol, qint64 userId, Json more = Json::object())
{
    Json body = {{"action", action}, {"rol", rol}, {"kullanici_id", userId}};
    for (auto it = more.begin(); it != more.end(); ++it)
        body[it.key()] = it.value();
    return body;
}
} // namespace

// The hand-written scenario answers the requests the services make, in their
// own shapes, and keeps what they write for the run.
class ScenarioTest : public QObject
{
    Q_OBJECT
    ScenarioFixture f;
    // Filled by the request log that init installs; a test can compare its size with the number of
    // requests it made.
    QStringList logLines;

    template<typename T>
    T run(QCoro::Task<T> task)
    {
        return ApiFixture::run(std::move(task));
    }
    // The hook gets the query after the common parameters are in it and before it is sent. It runs
    // before this method returns, so a lambda that captures the caller's locals by reference may
    // be passed.
    ApiResponse getChat(const QString &action,
                        const QString &rol,
                        qint64 userId,
                        std::function<void(ApiQuery &)> more = {})
    {
        ApiQuery query(chatUrl(action, rol, userId));
        if (more)
            more(query);
        return run(ApiBase::get(query));
    }

private Q_SLOTS:
    void init()
    {
        // The same test object serves all tests, so the lines of the previous one have to go
        // first.
        logLines.clear();
        f.setUpScenario([this](const QString &line) { logLines << line; });
    }
    void cleanup() { f.tearDownScenario(); }

    void everyAreaFileLoads()
    {
        const QStringList areas = f.scenario->areas();
        // An area is named after its file's path inside the scenario folder, hence "kurum/kurum"
        // with its subfolder. The list is a minimum: further areas do not fail the test.
        for (const char *area :
             {"danisman", "kurum/kurum", "ogrenci", "ogretmen", "ortak", "sinav", "veli"})
            QVERIFY2(areas.contains(QLatin1String(area)), area);
        // Lower bounds, so rows can be added to these tables without touching this check.
        QVERIFY(f.scenario->table(QStringLiteral("danismanlar")).size() >= 1);
        QVERIFY(f.scenario->table(QStringLiteral("ogrenciler")).size() >= 3);
    }

    void badScenarioFolders()
    {
        QTemporaryDir dir;
        ScenarioService s;
        QString error;
        // The four failures use the same error text in turn. Each check looks for words of its own
        // kind of failure, so a message left over from the call before would not pass.
        QVERIFY(!s.load(dir.filePath(QStringLiteral("yok")), &error));
        QVERIFY(error.contains(QStringLiteral("Senaryo klasörü yok")));
        QVERIFY(!s.load(dir.path(), &error));
        QVERIFY(error.contains(QStringLiteral("Senaryo dosyası yok")));
        // The file object closes at the end of the lambda, which puts the bytes on disk before the
        // next load reads them. Opening for writing also empties a file that already exists.
        const auto write = [&](const char *name, const QByteArray &text) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write("a.json", R"({"tables": {"t": [{"id": 1}]}})");
        // Table "t" already comes from a.json. Naming it in a second file is an error even though
        // the second one has no rows.
        write("b.json", R"({"tables": {"t": []}})");
        // A new service for each attempt, so that tables from an earlier load cannot be the reason
        // for the clash.
        QVERIFY(!ScenarioService().load(dir.path(), &error));
        QVERIFY2(error.contains(QLatin1String("iki kez")), qPrintable(error));
        // Replaces b.json by an array that is cut short. The valid a.json stays, so the message
        // must come from b.json.
        write("b.json", "[1, 2");
        QVERIFY(!ScenarioService().load(dir.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("JSON nesnesi değil")), qPrintable(error));
    }

    // Counts of another table per row, and a share of them in per cent.
    void perRowCounts()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("plan.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Topics 1 to 3 belong to plan 1 and topic 4 to plan 2, plan 3 has none. Topic 4 holds its
        // plan_id as the text "2", so matching must treat it like the number 2.
        file.write(R"({
          "tables": {"planlar": [{"id": 1, "kurum_id": 1}, {"id": 2, "kurum_id": 1}, {"id": 3, "kurum_id": 1}],
                     "konular": [{"id": 1, "plan_id": 1, "bitti": 1}, {"id": 2, "plan_id": 1, "bitti": 0},
                                 {"id": 3, "plan_id": 1, "bitti": 1}, {"id": 4, "plan_id": "2", "bitti": 0}]},
          "files": {"plan.php": {"GET": {"op": "list", "table": "planlar", "where": {"kurum_id": "$kurum_id"},
            "perRow": {"konu_sayisi": {"table": "konular", "match": "plan_id"},
                       "biten": {"table": "konular", "match": "plan_id", "where": {"bitti": 1}},
                       "oran": {"table": "konular", "match": "plan_id", "where": {"bitti": 1}, "percentOf": {}}}},
            "GET detay": {"op": "get", "table": "planlar", "where": {"id": "$id"},
                          "with": {"konular": {"table": "konular", "match": "plan_id", "order": "-id"}}}}}
        })");
        // Without closing, the text could still sit in the file's buffer when load reads the
        // folder.
        file.close();
        ScenarioService s;
        QString error;
        QVERIFY2(s.load(dir.path(), &error), qPrintable(error));
        // The request is built by hand and handed to answer directly; no network is involved. The
        // path combines the scenario file's name, plan, with the route file plan.php.
        FakeService::Request r;
        r.method = "GET";
        r.path = QStringLiteral("/nuvela/api/plan/plan.php");
        r.query = {{"kurum_id", "1"}};
        // Plan 1 has three topics, two of them finished: 2 / 3 is 66.7 per cent with one decimal.
        // The empty percentOf takes all topics of the plan as the whole. Plan 2 has 0 of 1, and
        // plan 3 has nothing to divide by, which gives 0.0 as well.
        const Json rows = json::member(Json::parse(s.answer(r).body.toStdString(), nullptr, false), "data");
        QVERIFY2(rows == Json::parse(R"([{"id": 1, "kurum_id": 1, "konu_sayisi": 3, "biten": 2, "oran": 66.7},
                                         {"id": 2, "kurum_id": 1, "konu_sayisi": 1, "biten": 0, "oran": 0.0},
                                         {"id": 3, "kurum_id": 1, "konu_sayisi": 0, "biten": 0, "oran": 0.0}])"),
                 rows.dump().c_str());
        // A row with the other table's rows of its id.
        r.query = {{"action", "detay"}, {"id", "1"}};
        // A list and not a set, since the order is being checked: "-id" sorts downwards, so 3, 2,
        // 1. Topic 4 belongs to plan 2 and must not appear.
        QList<qint64> konular;
        for (const Json &k : json::listAt(json::member(Json::parse(s.answer(r).body.toStdString(), nullptr, false), "data"), "konular"))
            konular.append(json::intAt(k, "id"));
        QCOMPARE(konular, (QList<qint64>{3, 2, 1}));
    }

    // Sums, month matches, sort keys, group lists and uploads, over a small
    // scenario of its own.
    void routeParts()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("defter.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The rows differ in the ways that matter below: an amount given as text, a date with a
        // time, a date in April, and a row of institution 2. A "$name?" condition is dropped when
        // the request lacks that parameter.
        file.write(R"({
          "tables": {"gelirler": [
            {"id": 1, "kurum_id": 1, "kategori": "aidat", "tutar": 1500, "tarih": "2025-03-02"},
            {"id": 2, "kurum_id": 1, "kategori": "bagis", "tutar": "250.5", "tarih": "2025-03-20 10:00:00"},
            {"id": 3, "kurum_id": 1, "kategori": "aidat", "tutar": 700, "tarih": "2025-04-01"},
            {"id": 4, "kurum_id": 2, "kategori": "aidat", "tutar": 9000, "tarih": "2025-03-05"}]},
          "files": {"gelir.php": {
            "GET ozet": {"op": "counts", "key": "data", "counts": {
              "toplam": {"table": "gelirler", "where": {"kurum_id": "$kurum_id"}, "sum": "tutar"},
              "adet": {"table": "gelirler", "where": {"kurum_id": "$kurum_id"}},
              "kategoriler": {"table": "gelirler", "where": {"kurum_id": "$kurum_id"},
                              "groupBy": "kategori", "list": true, "sum": "tutar"},
              "sayilar": {"table": "gelirler", "where": {"kurum_id": "$kurum_id"},
                          "groupBy": "kategori", "list": true}}},
            "GET": {"op": "list", "table": "gelirler",
                    "where": {"kurum_id": "$kurum_id", "tarih": {"month": "$ay?", "year": "$yil?"}},
                    "order": {"param": "siralama", "keys": {"tutar": "-tutar", "eski": "tarih"},
                              "default": "-tarih"},
                    "counts": {"ay_toplam": {"table": "gelirler", "sum": "tutar",
                               "where": {"kurum_id": "$kurum_id",
                                         "tarih": {"month": "$ay?", "year": "$yil?"}}}}},
            "POST yukle": {"op": "insert", "table": "gelirler",
                           "upload": {"part": "dosya", "folder": "makbuz", "column": "makbuz_url"}}}}
        })");
        file.close();
        ScenarioService s;
        QString error;
        QVERIFY2(s.load(dir.path(), &error), qPrintable(error));
        // Parsing is told not to throw, so a body that is not JSON gives a discarded value and the
        // comparisons fail instead of the whole program stopping.
        const auto get = [&](QList<QPair<QString, QString>> query) {
            FakeService::Request r;
            r.method = "GET";
            r.path = QStringLiteral("/nuvela/api/defter/gelir.php");
            r.query = std::move(query);
            const FakeService::Reply reply = s.answer(r);
            return Json::parse(reply.body.toStdString(), nullptr, false);
        };
        // Keeps the order of the reply, unlike ids above, because sorting is tested here.
        const auto idsOf = [](const Json &reply) {
            QList<qint64> out;
            for (const Json &row : json::listAt(reply, "data"))
                out.append(json::intAt(row, "id"));
            return out;
        };

        const Json ozet = json::member(get({{"action", "ozet"}, {"kurum_id", "1"}}), "data");
        // 1500 + 250.5 + 700 = 2450.5. The text "250.5" is added as a number, and the 9000 of
        // institution 2 stays out.
        QCOMPARE(json::doubleAt(ozet, "toplam"), 2450.5);
        QCOMPARE(json::intAt(ozet, "adet"), 3);
        // One entry per category: aidat has two rows, 1500 + 700 = 2200, and bagis one row with
        // 250.5.
        const Json groups = json::member(ozet, "kategoriler");
        QVERIFY2(groups == Json::parse(R"([{"kategori": "aidat", "sayi": 2, "toplam": 2200.0},
                                           {"kategori": "bagis", "sayi": 1, "toplam": 250.5}])"),
                 groups.dump().c_str());
        // The same grouping, but its route has no "sum", so the entries carry the count and no
        // toplam key.
        const Json counted = json::member(ozet, "sayilar");
        QVERIFY2(counted == Json::parse(R"([{"kategori": "aidat", "sayi": 2},
                                            {"kategori": "bagis", "sayi": 1}])"),
                 counted.dump().c_str());
        // The same route for institution 2 finds row 4 alone.
        QCOMPARE(json::doubleAt(json::member(get({{"action", "ozet"}, {"kurum_id", "2"}}), "data"),
                                "toplam"),
                 9000.0);

        // The month and year of a date column, with or without a time.
        const Json march = get({{"kurum_id", "1"}, {"ay", "3"}, {"yil", "2025"}});
        // March 2025 holds row 1, dated the 2nd, and row 2, dated the 20th with a time. With no
        // sort key given, the default "-tarih" puts the later one first.
        QCOMPARE(idsOf(march), (QList<qint64>{2, 1}));
        // The total beside the list uses the same conditions: 1500 + 250.5 = 1750.5, without
        // April's 700.
        QCOMPARE(json::doubleAt(march, "ay_toplam"), 1750.5);
        // The month alone would match, the year does not, so both conditions have to hold.
        QCOMPARE(idsOf(get({{"kurum_id", "1"}, {"ay", "3"}, {"yil", "2024"}})), QList<qint64>{});
        // Without ay only the year is compared, and April's row 3 joins the two from March.
        QCOMPARE(idsOf(get({{"kurum_id", "1"}, {"yil", "2025"}})), (QList<qint64>{3, 2, 1}));
        // The sort key names the order; an unknown one takes the default.
        QCOMPARE(idsOf(get({{"kurum_id", "1"}, {"siralama", "tutar"}})),
                 (QList<qint64>{1, 3, 2}));
        // "eski" sorts by date upwards: 2 March, 20 March, 1 April. The check before it sorts by
        // amount downwards, 1500, 700, 250.5, where the amount stored as text still takes its
        // place as a number.
        QCOMPARE(idsOf(get({{"kurum_id", "1"}, {"siralama", "eski"}})), (QList<qint64>{1, 2, 3}));
        QCOMPARE(idsOf(get({{"kurum_id", "1"}, {"siralama", "rastgele"}})),
                 (QList<qint64>{3, 2, 1}));

        // A stored upload is served back under uploads/, its sent name never a path.
        FakeService::Request post;
        post.method = "POST";
        post.path = QStringLiteral("/nuvela/api/defter/gelir.php");
        // For an upload the action travels as a form part like the other fields, not in the
        // address. A part holds its name, the sent file name, the content type and the bytes.
        post.parts = {{"action", {}, {}, "yukle"},
                      {"kurum_id", {}, {}, "1"},
                      {"dosya", QStringLiteral("../../makbuz mart.pdf"), "application/pdf",
                       "%PDF-1.4 makbuz"}};
        const Json saved = Json::parse(s.answer(post).body.toStdString(), nullptr, false);
        const QString address = json::stringAt(json::member(saved, "data"), "makbuz_url");
        // From "../../makbuz mart.pdf" the folders are dropped and the blank becomes an
        // underscore. The route's folder and a number go in front, so the sender has no say in
        // where the file is stored.
        QCOMPARE(address, QStringLiteral("/nuvela/uploads/makbuz/1-makbuz_mart.pdf"));
        FakeService::Request fetch;
        fetch.method = "GET";
        fetch.path = address;
        const FakeService::Reply served = s.answer(fetch);
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body, QByteArray("%PDF-1.4 makbuz"));
        // The content type sent with the upload is given back when the file is fetched.
        QVERIFY(served.headers.contains(qMakePair(QByteArray("Content-Type"),
                                                  QByteArray("application/pdf"))));
        // A name that was never stored gets 404.
        fetch.path = QStringLiteral("/nuvela/uploads/makbuz/2-yok.pdf");
        QCOMPARE(s.answer(fetch).status, 404);
    }

    // The scenario program attaches before its service listens: the photo
    // addresses it sends carry the port listened on, and a fetch of one
    // reaches the service and gets the picture.
    void uploadAddressesOfAServiceStartedAfterAttaching()
    {
        // A service of its own, not the fixture's, because the order of attach and start is what
        // is being tested. The port is settled only by start, so an address put together during
        // attach could not contain it.
        FakeService late;
        ScenarioService s;
        QString error;
        QVERIFY2(s.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        s.attach(late);
        QVERIFY(late.start(0));
        // Runs on each way out of the test, also when a check returns early, and points the
        // environment variable at the fixture's service again.
        const auto restore = qScopeGuard([this] { qputenv("NUVELA_API_BASE_URL", f.service->baseUrl().toUtf8()); });
        FakeService::Request r;
        r.method = "GET";
        r.path = QStringLiteral("/nuvela/api/kurum/kurum/kurum_ozellikler.php");
        r.query = {{"action", "fotograflar"}, {"kurum_id", "1"}};
        const Json reply = Json::parse(s.answer(r).body.toStdString(), nullptr, false);
        const Json rows = json::member(reply, "data");
        // An empty list would make front() below undefined, so this check has to come first.
        QVERIFY(rows.is_array() && !rows.empty());
        const QString address = json::stringAt(rows.front(), "foto_url");
        // The address has to begin with the base address that is valid after start, with the port
        // in it.
        QVERIFY2(address.startsWith(late.baseUrl() + QStringLiteral("/nuvela/api/uploads/")), qPrintable(address));

        QNetworkAccessManager nam;
        // The pointer is declared after the manager, so the reply is destroyed before the manager
        // that made it.
        std::unique_ptr<QNetworkReply> fetched(nam.get(QNetworkRequest(QUrl(address))));
        // Keeps the event loop going until the reply is complete; a plain QVERIFY would look once,
        // before the fetch had a chance to run.
        QTRY_VERIFY(fetched->isFinished());
        QCOMPARE(fetched->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // A PNG file starts with the byte 0x89 followed by the letters PNG, so this shows that
        // picture data came and not an error text.
        QVERIFY(fetched->readAll().startsWith("\x89PNG"));
        // The service counts one request for that path, so the picture did come from it.
        QCOMPARE(late.count(QUrl(address).path()), 1);
    }

    // An insert's "also" copies the new row's columns into the matching rows
    // of another table, only when the new row has the values it names.
    void insertAlsoFillsAnotherTable()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("profil.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The route stores each photo in fotolar. Its "also" copies foto_url into logo_url of the
        // institution named by kurum_id, under the condition that foto_tipi is "logo". Two
        // institutions are there, so that a copy into the wrong row would be seen.
        file.write(R"({
          "tables": {"kurumlar": [{"id": 1, "logo_url": ""}, {"id": 2, "logo_url": ""}], "fotolar": []},
          "files": {"foto.php": {
            "POST ?kurum_id": {"op": "insert", "table": "fotolar", "fields": ["kurum_id", "foto_tipi", "foto_url"],
                               "upload": {"part": "file", "folder": "kurum", "column": "foto_url"},
                               "also": [{"table": "kurumlar", "where": {"id": "$kurum_id"},
                                         "when": {"foto_tipi": "logo"}, "columns": {"logo_url": "foto_url"}}]}}}
        })");
        file.close();
        ScenarioService s;
        QString error;
        QVERIFY2(s.load(dir.path(), &error), qPrintable(error));
        // Sends the same picture for institution 1 each time; only the photo type differs, and
        // that decides about the copy.
        const auto yukle = [&](const char *tip) {
            FakeService::Request post;
            post.method = "POST";
            post.path = QStringLiteral("/nuvela/api/profil/foto.php");
            post.parts = {{"kurum_id", {}, {}, "1"}, {"foto_tipi", {}, {}, tip},
                          {"file", QStringLiteral("a.png"), "image/png", "png"}};
            return Json::parse(s.answer(post).body.toStdString(), nullptr, false);
        };
        // Reads the table inside the service instead of asking a route. "?" means that there is no
        // such row, which keeps it apart from a logo that is empty.
        const auto logo = [&](qint64 id) {
            for (const Json &k : s.table(QStringLiteral("kurumlar")))
                if (json::intAt(k, "id") == id)
                    return json::stringAt(k, "logo_url");
            return QStringLiteral("?");
        };
        // A gallery photo does not meet the condition, so the logo stays empty.
        yukle("galeri");
        QCOMPARE(logo(1), QString());
        const Json saved = yukle("logo");
        // The copied value is the address the upload was stored under, the same one the reply
        // gives for the new photo.
        QCOMPARE(logo(1), json::stringAt(json::member(saved, "data"), "foto_url"));
        QVERIFY2(logo(1).startsWith(QStringLiteral("/nuvela/uploads/kurum/")), qPrintable(logo(1)));
        // Institution 2 does not match the "where" and keeps its empty logo.
        QCOMPARE(logo(2), QString());
    }

    void logins_data()
    {
        // Each row holds two calls and a name. The calls are wrapped in lambdas, so nothing is
        // sent while the table is built, and they capture by value because the local texts are
        // gone when logins runs them.
        QTest::addColumn<ScenarioCall>("good");
        QTest::addColumn<ScenarioCall>("bad");
        QTest::addColumn<QString>("name");
        const QString sifre = QStringLiteral("nuvela123");
        const QString yanlis = QStringLiteral("yanlis");
        QTest::newRow("counsellor by phone") << ScenarioCall([=] {
            return DanismanApiService::danismanLogin(QStringLiteral("5321234567"), sifre);
        }) << ScenarioCall([=] {
            return DanismanApiService::danismanLogin(QStringLiteral("5321234567"), yanlis);
        }) << QStringLiteral("Elif Yıldırım");
        // The e-mail address goes through the same parameter as the phone number. The bad call
        // pairs the right password with an empty account name, which must not match anyone.
        QTest::newRow("counsellor by e-mail") << ScenarioCall([=] {
            return DanismanApiService::danismanLogin(
                QStringLiteral("elif.yildirim@bilgikoleji.k12.tr"), sifre);
        }) << ScenarioCall([=] { return DanismanApiService::danismanLogin(QString(), sifre); })
                                              << QStringLiteral("Elif Yıldırım");
        QTest::newRow("student") << ScenarioCall([=] {
            return OgrenciApiService::ogrenciLogin(QStringLiteral("5051112233"), sifre);
        }) << ScenarioCall([=] {
            return OgrenciApiService::ogrenciLogin(QStringLiteral("5051112233"), yanlis);
        }) << QStringLiteral("Zeynep Arslan");
        // The bad call uses the student's number with the right password: an account of one role
        // must not open another role's area.
        QTest::newRow("parent") << ScenarioCall([=] {
            return VeliApiService::veliLogin(QStringLiteral("5423334455"), sifre);
        }) << ScenarioCall([=] {
            return VeliApiService::veliLogin(QStringLiteral("5051112233"), sifre);
        }) << QStringLiteral("Hülya Arslan");
        QTest::newRow("teacher") << ScenarioCall([=] {
            return OgretmenApiService::ogretmenLogin(QStringLiteral("5361112200"), sifre);
        }) << ScenarioCall([=] {
            return OgretmenApiService::ogretmenLogin(QStringLiteral("5361112200"), yanlis);
        }) << QStringLiteral("Mehmet Öztürk");
        // The empty name tells logins to skip the checks of person and institution for this row.
        QTest::newRow("institution") << ScenarioCall([=] {
            return KurumApiService::kurumLogin(QStringLiteral("2163450012"), sifre);
        }) << ScenarioCall([=] {
            return KurumApiService::kurumLogin(QStringLiteral("2163450012"), yanlis);
        }) << QString();
    }
    // Runs the good call first and the bad one after it, so a refusal is also tested once the
    // account has signed in successfully.
    void logins()
    {
        QFETCH(ScenarioCall, good);
        QFETCH(ScenarioCall, bad);
        QFETCH(QString, name);
        const ApiResponse ok = run(good());
        QVERIFY2(ok.success, qPrintable(ok.message));
        const Json &record = json::member(*ok.data, "data");
        QVERIFY(json::intAt(record, "id") > 0);
        if (!name.isEmpty()) {
            QCOMPARE(json::stringAt(record, "ad_soyad"), name);
            QCOMPARE(json::intAt(record, "kurum_id"), 1);
        }
        QVERIFY2(!json::has(record, "sifre"), "the password never leaves the service");

        const ApiResponse refused = run(bad());
        QVERIFY(!refused.success);
        // All bad rows expect the same status and text, whether the account or the password was
        // wrong, so the answer does not tell which of the two it was.
        QCOMPARE(refused.statusCode, 401);
        QCOMPARE(refused.message, QStringLiteral("Telefon veya şifre hatalı"));
    }

    void counsellorAccountAndDashboard()
    {
        const ApiResponse one = run(DanismanApiService::getDanisman(1));
        QVERIFY(one.success);
        QCOMPARE(json::stringAt(json::member(*one.data, "data"), "onay_durumu"),
                 QStringLiteral("onaylandi"));

        // Only the id and one column are sent. The read after it must show the new text and the
        // old name, so an update changes the columns it is given and leaves the others.
        Json profile = {{"id", 1}, {"hakkinda", "Yeni tanıtım yazısı"}};
        QVERIFY(run(DanismanApiService::danismanGuncelle(profile)).success);
        const ApiResponse again = run(DanismanApiService::getDanisman(1));
        QCOMPARE(json::stringAt(json::member(*again.data, "data"), "hakkinda"),
                 QStringLiteral("Yeni tanıtım yazısı"));
        QCOMPARE(json::stringAt(json::member(*again.data, "data"), "ad_soyad"),
                 QStringLiteral("Elif Yıldırım"));

        QCOMPARE(ids(run(DanismanApiService::getDanismanlar())),
                 (QSet<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // The third argument narrows the twelve counsellors to number 1.
        QCOMPARE(ids(run(DanismanApiService::getDanismanlar(20, std::nullopt, 1))),
                 (QSet<qint64>{1}));

        const ApiResponse board = run(DanismanApiService::getDanismanDashboard(1));
        QVERIFY(board.success);
        // The unsigned literals match the type of size(), since QCOMPARE wants both sides alike.
        // The weekly figures have seven entries, one for each day.
        QCOMPARE(json::listAt(*board.data, "randevular").size(), 3u);
        QCOMPARE(json::listAt(*board.data, "haftalik_stats").size(), 7u);
        QVERIFY(!json::listAt(*board.data, "aktiviteler").empty());
        QCOMPARE(json::intAt(*board.data, "bu_ay_randevu"), 14);

        // Appointment 2 is waiting at the start and is approved here for counsellor 1. The
        // filtered list after it holds two approved ones, 1 and 2.
        QVERIFY(run(DanismanApiService::danismanRandevuDurum(2, 1, QStringLiteral("onaylandi")))
                    .success);
        const ApiResponse list = run(DanismanApiService::getDanismanRandevular(
            1, QStringLiteral("tumu"), 1, QStringLiteral("onaylandi")));
        QCOMPARE(ids(list, "randevular"), (QSet<qint64>{1, 2}));
        QCOMPARE(json::intAt(*list.data, "toplam"), 2);
        QCOMPARE(json::intAt(json::member(*list.data, "istatistikler"), "onaylandi"), 2);
        // The figures cover the other states too: one completed appointment is counted although
        // the list is limited to approved ones.
        QCOMPARE(json::intAt(json::member(*list.data, "istatistikler"), "tamamlandi"), 1);
    }

    // The institution's "Yeni görüşme talebi" points at a request addressed
    // to it, so its incoming appointments hold what the bell announced.
    void institutionRequestIsInItsInbox()
    {
        const ApiResponse notes = run(BildirimApiService::liste(QStringLiteral("kurum"), 1));
        QVERIFY(notes.success);
        // 0 stands for "not found" and is ruled out after the loop. If several notifications had
        // this title, the last one would be used.
        qint64 kaynak = 0;
        for (const Json &row : json::listAt(*notes.data, "data")) {
            if (json::stringAt(row, "baslik") == u"Yeni görüşme talebi")
                kaynak = json::intAt(row, "kaynak_id");
        }
        QVERIFY(kaynak > 0);
        // The notification's source id must be among the incoming appointments of institution 1,
        // which ties two separate tables of the scenario together.
        const ApiResponse gelen = run(RandevuApiService::liste(1, QStringLiteral("gelen"), QStringLiteral("kurum"), {}));
        QVERIFY(gelen.success);
        QVERIFY(ids(gelen).contains(kaynak));
    }

    void notifications()
    {
        const QString rol = QStringLiteral("danisman");
        // Counsellor 1 starts with three unread notifications. The expected numbers below all
        // follow from this start.
        ApiResponse counts = run(BildirimApiService::sayac(rol, 1));
        QVERIFY(counts.success);
        QCOMPARE(json::intAt(*counts.data, "okunmamis"), 3);
        QCOMPARE(json::intAt(*counts.data, "mesaj_okunmamis"), 3);
        const Json &byCategory = json::member(*counts.data, "kategoriler");
        QCOMPARE(json::intAt(byCategory, "randevu"), 1);
        QCOMPARE(json::intAt(byCategory, "kurum"), 1);
        // The reply has no entry for "sistem" at all, rather than one with 0.
        QVERIFY(!json::has(byCategory, "sistem"));

        const ApiResponse all = run(BildirimApiService::liste(rol, 1));
        QCOMPARE(ids(all), (QSet<qint64>{1, 2, 3, 4, 5}));
        const Json rows = json::listAt(*all.data, "data");
        QCOMPARE(json::intAt(rows[0], "id"), 2); // newest first
        // The creation time of the newest row, number 2, is taken before anything is changed and
        // serves as the mark for the delta below.
        const QString mark = json::stringAt(rows[0], "created_at");

        // Of the three unread ones, number 1 is read and number 2 deleted, which leaves one. The
        // full list no longer shows number 2.
        QVERIFY(run(BildirimApiService::okundu(1)).success);
        QVERIFY(run(BildirimApiService::sil(2)).success);
        QCOMPARE(json::intAt(*run(BildirimApiService::sayac(rol, 1)).data, "okunmamis"), 1);
        QCOMPARE(ids(run(BildirimApiService::liste(rol, 1))), (QSet<qint64>{1, 3, 4, 5}));
        // A delta answer carries what changed since the mark, the deleted row flagged.
        const ApiResponse delta = run(BildirimApiService::liste(rol, 1, mark));
        // Row 1 is older than the mark and still comes back, so a delta goes by the time of the
        // last change and not by creation.
        QCOMPARE(ids(delta), (QSet<qint64>{1, 2}));
        for (const Json &row : json::listAt(*delta.data, "data")) {
            if (json::intAt(row, "id") == 2)
                QCOMPARE(json::intAt(row, "silindi"), 1);
        }

        // Limited to one category, this leaves the count at 1, so the remaining unread
        // notification is of another category. The call without a category then clears it as well.
        QVERIFY(run(BildirimApiService::hepsiniOku(rol, 1, QStringLiteral("randevu"))).success);
        QCOMPARE(json::intAt(*run(BildirimApiService::sayac(rol, 1)).data, "okunmamis"), 1);
        QVERIFY(run(BildirimApiService::hepsiniOku(rol, 1)).success);
        QVERIFY(run(BildirimApiService::hepsiniOku(rol, 1)).success); // nothing left is no failure
        QCOMPARE(json::intAt(*run(BildirimApiService::sayac(rol, 1)).data, "okunmamis"), 0);
        // Another user's notifications stay as they were.
        QCOMPARE(json::intAt(*run(BildirimApiService::sayac(QStringLiteral("ogrenci"), 1)).data,
                             "okunmamis"),
                 2);
    }

    void appointmentBoxes_data()
    {
        // An empty durum means no limit by state. The ids are written as qint64(1) because the
        // value's type has to be that of its column.
        QTest::addColumn<QString>("rol");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("received") << "danisman" << qint64(1) << "gelen"
                                  << "" << QList<qint64>{1, 2, 3, 40};
        // Appointment 4 was requested by the counsellor, so it is the one in "giden". "tumu" is
        // both boxes together, 1, 2, 3 and 40 from the one and 4 from the other.
        QTest::newRow("made") << "danisman" << qint64(1) << "giden"
                              << "" << QList<qint64>{4};
        QTest::newRow("both") << "danisman" << qint64(1) << "tumu"
                              << "" << QList<qint64>{1, 2, 3, 4, 40};
        // The state filter works across both boxes: 2 was received and 4 was made.
        QTest::newRow("waiting only") << "danisman" << qint64(1) << "tumu"
                                      << "bekliyor" << QList<qint64>{2, 4};
        // Numbers 3 and 40 are also in the counsellor's received box and 5 in the institution's,
        // each seen here from the side that asked.
        QTest::newRow("parent") << "veli" << qint64(1) << "giden"
                                << "" << QList<qint64>{3, 5, 40};
        QTest::newRow("institution") << "kurum" << qint64(1) << "gelen"
                                     << "" << QList<qint64>{5};
        // Student 1 has received nothing, while counsellor 1 has four. Role and id must be matched
        // together, as the same number exists in each role.
        QTest::newRow("same id, other role") << "ogrenci" << qint64(1) << "gelen"
                                             << "" << QList<qint64>{};
    }
    void appointmentBoxes()
    {
        QFETCH(QString, rol);
        QFETCH(qint64, id);
        QFETCH(QString, kutu);
        QFETCH(QString, durum);
        QFETCH(QList<qint64>, expected);
        const ApiResponse r = run(RandevuApiService::liste(id, kutu, rol, durum));
        QVERIFY(r.success);
        // Compared as sets, because the order of the list is not the point here.
        QCOMPARE(ids(r), QSet<qint64>(expected.begin(), expected.end()));
    }

    void appointmentLifecycle()
    {
        // Student 3 asks counsellor 1 for thirty minutes online. Role and id of the requester come
        // first, those of the target after them.
        const ApiResponse made = run(RandevuApiService::olustur(QStringLiteral("ogrenci"),
                                                                3,
                                                                QStringLiteral("danisman"),
                                                                1,
                                                                QStringLiteral("2026-12-20"),
                                                                QStringLiteral("11:00"),
                                                                30,
                                                                QStringLiteral("online"),
                                                                QStringLiteral("LGS tercihleri")));
        QVERIFY2(made.success, qPrintable(made.message));
        const Json &row = json::member(*made.data, "data");
        const qint64 id = json::intAt(row, "id");
        // The highest appointment id in the scenario is 40, so the new one gets 41.
        QCOMPARE(id, 41);
        // The request carried only roles and ids; both names were looked up when the row was made.
        QCOMPARE(json::stringAt(row, "talep_eden_ad"), QStringLiteral("Ayşe Çelik"));
        QCOMPARE(json::stringAt(row, "hedef_ad"), QStringLiteral("Elif Yıldırım"));
        QCOMPARE(json::stringAt(row, "durum"), QStringLiteral("bekliyor"));
        QCOMPARE(json::stringAt(row, "mesaj"), QString());
        // The short code is made with the row and is the key for reading it back further down.
        const QString code = json::stringAt(row, "kisa_kod");
        QCOMPARE(code.size(), 6);

        const ApiResponse found = run(RandevuApiService::detayKisaKod(code));
        QCOMPARE(json::intAt(json::member(*found.data, "data"), "id"), id);
        // The code here has a blank and a slash, characters that need encoding in an address. The
        // lookup must come back as a plain failure.
        QVERIFY(!run(RandevuApiService::detayKisaKod(QStringLiteral("YOK 1/2"))).success);

        // Only the target approves, only an approved one completes, only the requester rates.
        QVERIFY(!run(RandevuApiService::onayla(id, QStringLiteral("ogrenci"), 3)).success);
        // The counsellor may complete, but not yet: the approval tried by the student was refused,
        // so the appointment is still waiting.
        QVERIFY(!run(RandevuApiService::tamamla(id, QStringLiteral("danisman"), 1)).success);
        QVERIFY(run(RandevuApiService::onayla(id, QStringLiteral("danisman"), 1)).success);
        // Now that it is approved, the student can complete it too; the refusal before was about
        // the state and not about the role.
        QVERIFY(run(RandevuApiService::tamamla(id, QStringLiteral("ogrenci"), 3)).success);
        // A rating by the target is refused even though the appointment is completed by now.
        QVERIFY(
            !run(RandevuApiService::degerlendir(id, QStringLiteral("danisman"), 1, 5, QString()))
                 .success);
        QVERIFY(run(RandevuApiService::degerlendir(
                        id, QStringLiteral("ogrenci"), 3, 4.5, QStringLiteral("Teşekkürler")))
                    .success);
        // Copied into a value of its own, because the response it is taken from ends with this
        // statement.
        const Json after = json::member(*run(RandevuApiService::detayKisaKod(code)).data, "data");
        QCOMPARE(json::stringAt(after, "durum"), QStringLiteral("tamamlandi"));
        QCOMPARE(json::doubleAt(after, "puan"), 4.5);

        // Appointment 4 was made by counsellor 1 for parent 2, so here the target cancels. The row
        // keeps the role of the one who did, which is checked at the end.
        QVERIFY(run(RandevuApiService::iptal(
                        4, QStringLiteral("veli"), 2, QStringLiteral("Programım değişti")))
                    .success);
        const ApiResponse cancelled = run(RandevuApiService::liste(
            2, QStringLiteral("gelen"), QStringLiteral("veli"), QStringLiteral("iptal")));
        QCOMPARE(ids(cancelled), (QSet<qint64>{4}));
        QCOMPARE(json::stringAt(json::listAt(*cancelled.data, "data")[0], "iptal_eden_rol"),
                 QStringLiteral("veli"));
    }

    void conversations()
    {
        const ApiResponse list
            = getChat(QStringLiteral("conversations"), QStringLiteral("danisman"), 1);
        QVERIFY(list.success);
        const Json rows = json::listAt(*list.data, "data");
        // Four conversations at the start; sendReadAndStart counts on from the same number.
        QCOMPARE(rows.size(), 4u); // one of them with the institution
        const Json &first = rows[0];
        QCOMPARE(json::intAt(first, "sohbet_id"), 1);
        QCOMPARE(json::intAt(first, "okunmamis"), 2);
        QCOMPARE(json::intAt(first, "son_mesaj_id"), 5);
        QCOMPARE(json::stringAt(first, "son_gonderen_rol"), QStringLiteral("ogrenci"));
        // Lists the people on the other side, so the counsellor who asks is not its first entry.
        const Json other = json::listAt(first, "karsi_taraf")[0];
        QCOMPARE(json::stringAt(other, "ad_soyad"), QStringLiteral("Zeynep Arslan"));
        QCOMPARE(json::stringAt(other, "rol"), QStringLiteral("ogrenci"));

        // Page 1 with a limit of 2 must bring the two latest messages, 4 and 5, and not the two
        // oldest. That fits the last message id 5 in the conversation list.
        const ApiResponse messages
            = getChat(QStringLiteral("messages"), QStringLiteral("danisman"), 1, [](ApiQuery &q) {
                  q.add(QStringLiteral("sohbet_id"), 1)
                      .add(QStringLiteral("sayfa"), 1)
                      .add(QStringLiteral("limit"), 2);
              });
        QCOMPARE(ids(messages), (QSet<qint64>{4, 5})); // the latest `limit`
        QCOMPARE(json::stringAt(json::listAt(*messages.data, "data")[0], "rol_renk"),
                 QStringLiteral("#0277BD"));
        // Nobody reads a conversation they are not in.
        const ApiResponse foreign
            = getChat(QStringLiteral("messages"), QStringLiteral("ogrenci"), 1, [](ApiQuery &q) {
                  q.add(QStringLiteral("sohbet_id"), 2);
              });
        // Student 1 is not part of conversation 2. The answer is 403, a refusal, and not an empty
        // list.
        QVERIFY(!foreign.success);
        QCOMPARE(foreign.statusCode, 403);
    }

    void sendReadAndStart()
    {
        const QString url = ApiBase::endpoint(QStringLiteral("ortak/mesajlasma.php"));
        const ApiResponse sent
            = run(ApiBase::post(url,
                                chatBody("send_message",
                                         "danisman",
                                         1,
                                         {{"sohbet_id", 1},
                                          {"mesaj_tipi", "metin"},
                                          {"icerik", "Gördüm, yarın konuşalım."}})));
        QVERIFY2(sent.success, qPrintable(sent.message));
        const Json &message = json::member(*sent.data, "data");
        // The scenario's last message has id 14, so this one gets 15. The request with since_id 14
        // below therefore finds this message and nothing else.
        QCOMPARE(json::intAt(message, "id"), 15);
        QCOMPARE(json::stringAt(message, "gonderen_rol"), QStringLiteral("danisman"));
        QVERIFY(!json::stringAt(message, "created_at").isEmpty());

        const auto sinceLast = [](ApiQuery &q) {
            q.add(QStringLiteral("sohbet_id"), 1)
                .add(QStringLiteral("sayfa"), 1)
                .add(QStringLiteral("limit"), 50)
                .add(QStringLiteral("since_id"), 14);
        };
        QCOMPARE(ids(getChat(QStringLiteral("messages"), QStringLiteral("ogrenci"), 1, sinceLast)),
                 (QSet<qint64>{15}));
        // Sending reads the conversation for the sender; the other side has one more unread.
        const auto unreadOf = [&](const char *rol, qint64 id, qint64 chat) {
            // -1 means that the conversation is not in the person's list, while 0 means that it is
            // there and read. The last check of this test depends on that difference.
            for (const Json &row : json::listAt(
                     *getChat(QStringLiteral("conversations"), QString::fromLatin1(rol), id).data,
                     "data")) {
                if (json::intAt(row, "sohbet_id") == chat)
                    return json::intAt(row, "okunmamis");
            }
            return qint64(-1);
        };
        // The counsellor had two unread messages in this conversation; sending clears them. The
        // student had none and now has one, until mark_read takes it away.
        QCOMPARE(unreadOf("danisman", 1, 1), 0);
        QCOMPARE(unreadOf("ogrenci", 1, 1), 1);
        QVERIFY(run(ApiBase::post(url, chatBody("mark_read", "ogrenci", 1, {{"sohbet_id", 1}})))
                    .success);
        QCOMPARE(unreadOf("ogrenci", 1, 1), 0);

        // The student is in the conversation but did not write message 15, so the delete is
        // refused. The same request by its author goes through.
        QVERIFY(
            !run(ApiBase::post(url, chatBody("delete_message", "ogrenci", 1, {{"mesaj_id", 15}})))
                 .success);
        QVERIFY(
            run(ApiBase::post(url, chatBody("delete_message", "danisman", 1, {{"mesaj_id", 15}})))
                .success);

        // Counsellor 1 and parent 2 had no conversation yet, so a new one is made, with id 6.
        const ApiResponse started = run(ApiBase::post(
            url, chatBody("start_chat", "danisman", 1, {{"hedef_rol", "veli"}, {"hedef_id", 2}})));
        const qint64 chat = json::intAt(json::member(*started.data, "data"), "sohbet_id");
        QCOMPARE(chat, 6);
        // Started from the other side, the same pair gets its existing conversation back instead
        // of a second one.
        const ApiResponse again = run(ApiBase::post(
            url, chatBody("start_chat", "veli", 2, {{"hedef_rol", "danisman"}, {"hedef_id", 1}})));
        QCOMPARE(json::intAt(json::member(*again.data, "data"), "sohbet_id"), chat);
        // Parent 99 does not exist, so no conversation may be made.
        QVERIFY(!run(ApiBase::post(url,
                                   chatBody("start_chat",
                                            "danisman",
                                            1,
                                            {{"hedef_rol", "veli"}, {"hedef_id", 99}})))
                     .success);

        // Four conversations, plus the new number 6, less the deleted number 3, make four again.
        QVERIFY(run(ApiBase::post(url, chatBody("delete_chat", "danisman", 1, {{"sohbet_id", 3}})))
                    .success);
        QCOMPARE(json::listAt(
                     *getChat(QStringLiteral("conversations"), QStringLiteral("danisman"), 1).data,
                     "data")
                     .size(),
                 4u);
        // Deleting took the conversation out of the counsellor's list only. The teacher in it
        // still has it, with nothing unread; -1 would mean that it was gone there too.
        QCOMPARE(unreadOf("ogretmen", 1, 3), 0);
    }

    void userSearch_data()
    {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("roller");
        QTest::addColumn<QStringList>("names");
        // The capital dotted İ has to match the small i of "Çelik", which plain case folding does
        // not manage. The names are given in sorted order because the test sorts what it found.
        QTest::newRow("Turkish letters, any case")
            << "ÇELİK"
            << "" << QStringList{"Ayşe Çelik", "Serkan Çelik"};
        // "ay" is found at the start of "Ayşe"; the second column limits the search to students.
        QTest::newRow("limited to roles") << "ay"
                                          << "ogrenci" << QStringList{"Ayşe Çelik"};
        // The counsellor who searches is called Elif herself, and nobody else by that name is
        // expected.
        QTest::newRow("the searcher is left out") << "elif"
                                                  << "" << QStringList{};
    }
    void userSearch()
    {
        QFETCH(QString, q);
        QFETCH(QString, roller);
        QFETCH(QStringList, names);
        const ApiResponse r = getChat(
            QStringLiteral("search_users"), QStringLiteral("danisman"), 1, [&](ApiQuery &query) {
                // addNonEmpty leaves the role parameter out when the row has none, so an unlimited
                // search sends no empty limit.
                query.add(QStringLiteral("q"), q).addNonEmpty(QStringLiteral("roller"), roller);
            });
        QVERIFY(r.success);
        QStringList found;
        for (const Json &u : json::listAt(*r.data, "data")) {
            found << json::stringAt(u, "ad_soyad");
            // Each person found must be marked as belonging to the searcher's own institution.
            QVERIFY(json::boolAt(u, "ayni_kurum"));
        }
        found.sort();
        QCOMPARE(found, names);
    }

    void unknownRequestsAreNamedAndLogged()
    {
        // The query is already part of the endpoint text. The refusal has to name method, path and
        // action, so a route that the scenario lacks can be found from the message.
        const ApiResponse r
            = run(ApiBase::get(ApiBase::endpoint(QStringLiteral("ortak/yok.php?action=liste"))));
        QVERIFY(!r.success);
        QCOMPARE(r.statusCode, 404);
        QCOMPARE(r.message,
                 QStringLiteral("Senaryoda karşılığı yok: GET ortak/yok.php action=liste"));
        QVERIFY(run(BildirimApiService::okundu(3)).success);
        // Two requests, two lines: a request without a route is logged like an answered one.
        QCOMPARE(logLines.size(), 2);
        QCOMPARE(
            logLines[0],
            QStringLiteral("GET /nuvela/api/ortak/yok.php?action=liste -> 404 (karşılığı yok)"));
        // A POST has its action in the body, so the log shows it in brackets behind the path, and
        // the route that answered comes at the end.
        QCOMPARE(
            logLines[1],
            QStringLiteral(
                "POST /nuvela/api/ortak/bildirimler.php [action=okundu] -> 200 (POST okundu)"));
        QVERIFY(!logLines.join(u'\n').contains(QLatin1String("nuvela123")));
    }

    // The parent area: the child's month of absences, the notification
    // choices (read, written, read back) and the child's exams.
    void parentArea()
    {
        // The range spans a century, so the result does not hang on the dates of the rows. The
        // summary's total and the number of rows must agree on 2.
        const ApiResponse absences = run(VeliApiService::veliCocukDevamsizliklari(
            1, 1, QStringLiteral("2000-01-01"), QStringLiteral("2100-12-31")));
        QVERIFY2(absences.success, qPrintable(absences.message));
        QCOMPARE(json::intAt(absences.member("ozet"), "toplam"), 2);
        QCOMPARE(absences.payload().size(), size_t(2));
        QVERIFY(run(VeliApiService::veliBildirimTercihleriSet(1, 1, false, true)).success);
        const ApiResponse choices = run(VeliApiService::veliBildirimTercihleriGet(1, 1));
        QVERIFY(choices.success);
        // Compared with a JSON false, so neither a missing key nor the number 0 would pass.
        QVERIFY(json::member(choices.payload(), "devamsizlik_sms") == Json(false));
        // Parent 1 and child 1 have choices, the pair 1 and 2 is refused.
        QVERIFY(!run(VeliApiService::veliBildirimTercihleriGet(1, 2)).success);
        const ApiResponse exams = run(VeliApiService::veliCocukSinavlari(1));
        QVERIFY(exams.success);
        QCOMPARE(exams.payload().size(), size_t(2));
        QCOMPARE(json::stringAt(exams.payload().at(0), "sinav_adi"),
                 QStringLiteral("TYT Deneme 2"));
        // The child's name stands beside the list of exams in the reply, not inside each exam.
        QCOMPARE(json::stringAt(*exams.data, "cocuk_adi"), QStringLiteral("Zeynep Arslan"));
        // A child without exams gives an empty list.
        QVERIFY(run(VeliApiService::veliCocukSinavlari(2)).payload().empty());
    }

    // The student's pages read their own keys from the scenario's rows.
    void studentPagesFindTheirKeys()
    {
        const ApiResponse login = run(OgrenciApiService::ogrenciLogin(QStringLiteral("5051112233"),
                                                                      QStringLiteral("nuvela123")));
        QVERIFY2(login.success, qPrintable(login.message));
        // The model is built from the login reply itself. Each check below fails if a key the
        // model reads is absent from the scenario's row or named differently.
        const OgrenciModel student = OgrenciModel::fromJson(login.payload());
        QCOMPARE(student.okulAdi, QStringLiteral("Bilgi Koleji Kadıköy Kampüsü"));
        QVERIFY(student.notOrtalamasi > 0);
        QVERIFY(student.toplamSinav > 0 && student.tamamlananSeans > 0);
        QVERIFY(!student.hedefUniversite.isEmpty() && !student.hedefBolum.isEmpty());
        QVERIFY(!student.ilgiAlanlari.isEmpty() && student.kayitTarihi);

        const ApiResponse counsellors = run(DanismanApiService::getDanismanlar(20));
        QVERIFY(counsellors.success);
        for (const Json &row : counsellors.payload()) {
            if (json::intAt(row, "id") == 1) {
                QCOMPARE(json::stringAt(row, "uzmanlik"), QStringLiteral("Sınav Kaygısı"));
                QCOMPARE(json::toDouble(json::member(row, "puan")), 4.8);
            }
        }
        // The search word is in small letters and must find counsellor 2, but not counsellor 1.
        const QSet<qint64> found
            = ids(run(DanismanApiService::getDanismanlar(20, QStringLiteral("ankara"))));
        QVERIFY(found.contains(2));
        QVERIFY(!found.contains(1));

        // The two empty arguments leave their filters off; only the search word limits the
        // listings.
        const ApiResponse listings
            = run(DanismanApiService::getDanismanIlanlari(20, {}, {}, QStringLiteral("murat")));
        QVERIFY(listings.success);
        QCOMPARE(listings.payload().size(), size_t(2));
        // Checks the texts made from the row: a price with the currency sign and without decimals,
        // and the duration as plain digits.
        const OgrenciIlan first = OgrenciIlan::fromJson(listings.payload().at(0));
        QCOMPARE(first.danismanAdi, QStringLiteral("Murat Kaya"));
        QCOMPARE(first.fiyatMetni(), QStringLiteral("₺1500"));
        QCOMPARE(first.sure, QStringLiteral("45"));
        // An ISO date is written with hyphens, so a hyphen would show that the date came through
        // unformatted.
        QVERIFY(!OgrenciIlanKurallari::formatDate(first.tarih).contains(u'-'));
    }

    // A member's announcements keep to the audience asked for; the
    // institution's own list, asked without one, holds them all.
    void announcementsKeepToTheirAudience_data()
    {
        // Rows 5 and 6 turn up in the unlimited list alone. Each audience gets just the rows
        // addressed to it: asking for parents does not bring number 2, which is meant for
        // everyone.
        QTest::addColumn<QString>("audience");
        QTest::addColumn<QSet<qint64>>("expected");
        QTest::newRow("everyone") << QStringLiteral("tumu") << QSet<qint64>{2};
        QTest::newRow("parents") << QStringLiteral("veli") << QSet<qint64>{1};
        QTest::newRow("students") << QStringLiteral("ogrenci") << QSet<qint64>{3};
        QTest::newRow("teachers") << QStringLiteral("ogretmen") << QSet<qint64>{4};
        QTest::newRow("institution") << QString() << QSet<qint64>{1, 2, 3, 4, 5, 6};
    }
    void announcementsKeepToTheirAudience()
    {
        QFETCH(QString, audience);
        QFETCH(QSet<qint64>, expected);
        // An empty audience becomes no filter at all. Passing the empty text on would be a filter
        // of its own, with an empty value.
        const KurumIletisimApiService::Filter filter
            = audience.isEmpty() ? std::nullopt : std::optional<QString>(audience);
        const ApiResponse reply = run(KurumIletisimApiService::duyurularGetir(1, filter));
        QVERIFY2(reply.success, qPrintable(reply.message));
        QCOMPARE(ids(reply), expected);
    }

    // The parent's institution pages read rows of her institution, meant
    // for its members, with the keys each page shows; the second
    // institution's rows never reach her.
    void memberPagesFindTheirRows_data()
    {
        // Each row names a read, the keys its page shows and the ids expected for institution 1.
        // Reads that do not need the member id ignore their second parameter, so one signature
        // serves all pages.
        QTest::addColumn<MemberRead>("read");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QSet<qint64>>("expected");
        QTest::newRow("events") << MemberRead([](qint64 k, qint64) {
            return KurumIletisimApiService::etkinlikler(k);
        }) << QStringList{"baslik", "aciklama", "etkinlik_turu", "baslangic_tarihi", "durum"}
                                << QSet<qint64>{1, 2, 3, 4};
        // Staff meetings stay with the staff.
        QTest::newRow("meetings") << MemberRead(
            [](qint64 k, qint64) { return KurumToplantiApiService::toplantiListele(k); })
                                  << QStringList{"baslik",
                                                 "tarih",
                                                 "baslangic_saati",
                                                 "durum",
                                                 "aciklama",
                                                 "konum",
                                                 "katilimci_sayisi"}
                                  << QSet<qint64>{3, 4};
        // Only the documents open to everyone; not a student's own, nor staff papers.
        QTest::newRow("documents")
            << MemberRead([](qint64 k, qint64) { return KurumBelgeApiService::belgeleriGetir(k); })
            << QStringList{"ad", "kategori", "dosya_tipi", "created_at"} << QSet<qint64>{3, 4};
        // Five rows, one for each weekday; weekMenuRunsMondayToFriday checks their dates.
        QTest::newRow("dining hall") << MemberRead(
            [](qint64 k, qint64) { return KurumYemekhaneApiService::getHaftalikMenu(k); })
                                     << QStringList{"tarih",
                                                    "corba",
                                                    "ana_yemek",
                                                    "yan_yemek",
                                                    "salata",
                                                    "tatli",
                                                    "icecek",
                                                    "toplam_kalori"}
                                     << QSet<qint64>{1, 2, 3, 4, 5};
        // Her own messages only, not her child's.
        QTest::newRow("complaints") << MemberRead([](qint64 k, qint64 id) {
            // Role and id together say whose complaints are asked for, as the same number can
            // belong to a parent and to a student.
            return KurumSikayetApiService::benimSikayetlerim(k, QStringLiteral("veli"), id);
        }) << QStringList{"durum", "kategori", "konu", "mesaj", "created_at"}
                                    << QSet<qint64>{1, 2};
    }
    void memberPagesFindTheirRows()
    {
        QFETCH(MemberRead, read);
        QFETCH(QStringList, keys);
        QFETCH(QSet<qint64>, expected);
        const ApiResponse login = run(
            VeliApiService::veliLogin(QStringLiteral("5423334455"), QStringLiteral("nuvela123")));
        QVERIFY2(login.success, qPrintable(login.message));
        // Both ids come from the login reply, as they do for a page, and are not written into the
        // test.
        const qint64 kurumId = json::intAt(login.payload(), "kurum_id");
        const qint64 veliId = json::intAt(login.payload(), "id");
        QCOMPARE(kurumId, 1);

        const ApiResponse own = run(read(kurumId, veliId));
        QVERIFY2(own.success, qPrintable(own.message));
        QCOMPARE(ids(own), expected);
        for (const Json &row : own.payload()) {
            QCOMPARE(json::intAt(row, "kurum_id"), kurumId);
            // Each shown key must have a value in each row; null, for a key that is absent or
            // empty, fails and names the key.
            for (const QString &key : keys)
                QVERIFY2(!json::member(row, key.toStdString()).is_null(), qPrintable(key));
        }
        // The second institution has rows of its own, none of them hers.
        const QSet<qint64> other = ids(run(read(2, veliId)));
        // Checked first, because an empty set would share nothing with the expected ids in any
        // case. The read used the same member id with institution 2, so the institution has to be
        // part of the match.
        QVERIFY(!other.isEmpty());
        QVERIFY(!other.intersects(expected));
    }

    // The staff register answers each institution with its own rows, never
    // a password; a list asked since a moment says it is a delta and flags
    // deleted rows; activation flips the flag and names the new state.
    void staffRegisterKeepsToItsInstitution_data()
    {
        // These reads need no member, which is why the test passes 0 as the second id.
        QTest::addColumn<MemberRead>("read");
        QTest::newRow("staff") << MemberRead([](qint64 k, qint64) { return KurumPersonelApiService::personelListesi(k); });
        QTest::newRow("departments") << MemberRead([](qint64 k, qint64) { return KurumPersonelApiService::departmanListesi(k); });
        QTest::newRow("positions") << MemberRead([](qint64 k, qint64) { return KurumPersonelApiService::pozisyonListesi(k); });
        QTest::newRow("leave") << MemberRead([](qint64 k, qint64) { return KurumPersonelApiService::personelIzinleri(k); });
    }
    void staffRegisterKeepsToItsInstitution()
    {
        QFETCH(MemberRead, read);
        // Kept across both institutions, so a row that is listed for both fails, and so does one
        // that is listed twice for the same one.
        QSet<qint64> seen;
        for (qint64 kurum : {1, 2}) {
            const ApiResponse r = run(read(kurum, 0));
            QVERIFY2(r.success, qPrintable(r.message));
            QVERIFY(!r.payload().empty());
            for (const Json &row : r.payload()) {
                QCOMPARE(json::intAt(row, "kurum_id"), kurum);
                QVERIFY(!row.contains("sifre"));
                QVERIFY(!seen.contains(json::intAt(row, "id")));
                seen.insert(json::intAt(row, "id"));
            }
        }
    }
    void staffDeltaAndActivation()
    {
        const ApiResponse whole = run(KurumPersonelApiService::personelListesi(1));
        QVERIFY(whole.member("is_delta") == Json(false));
        // personelSil takes the person first and the institution second, while personelAktifPasif
        // below takes the institution first.
        QVERIFY(run(KurumPersonelApiService::personelSil(9, 1)).success);
        // The moment lies far in the past, so the deletion just made falls after it. The delta
        // must contain person 9 with the deleted flag, where a full list would leave the row out.
        const ApiResponse delta = run(KurumPersonelApiService::personelListesi(1, QStringLiteral("2000-01-01 00:00:00")));
        QVERIFY(delta.member("is_delta") == Json(true));
        bool flagged = false;
        // The flag is gathered over all rows, since the place of the deleted row in the reply is
        // not fixed.
        for (const Json &row : delta.payload())
            flagged = flagged || (json::intAt(row, "id") == 9 && json::boolAt(row, "silindi"));
        QVERIFY(flagged);
        // Person 3 starts out active, so the first call gives 0 and the second one 1 again. The
        // new state is a number here, not true or false.
        const ApiResponse off = run(KurumPersonelApiService::personelAktifPasif(1, 3));
        QVERIFY2(off.success, qPrintable(off.message));
        QVERIFY(off.member("yeni_durum") == Json(0));
        QVERIFY(run(KurumPersonelApiService::personelAktifPasif(1, 3)).member("yeni_durum") == Json(1));
        // Another institution's staff member is not found.
        QVERIFY(!run(KurumPersonelApiService::personelAktifPasif(2, 3)).success);
    }

    // The week's menu runs Monday to Friday of the current week ("@week").
    void weekMenuRunsMondayToFriday()
    {
        const ApiResponse menu = run(KurumYemekhaneApiService::getHaftalikMenu(1));
        // Kept in the order of the reply, so the comparison with 1 to 5 checks the sorting as well
        // as the days.
        QList<int> days;
        // Stays an invalid date if no row falls on a Monday, which then fails the last comparison.
        QDate monday;
        for (const Json &row : menu.payload()) {
            const QDate date = QDate::fromString(json::stringAt(row, "tarih"), Qt::ISODate);
            days.append(date.dayOfWeek());
            if (date.dayOfWeek() == 1)
                monday = date;
        }
        QCOMPARE(days, (QList<int>{1, 2, 3, 4, 5}));
        const QDate today = Clock::now().date();
        // dayOfWeek counts from 1 for Monday to 7 for Sunday. On a Wednesday 1 - 3 = -2 leads two
        // days back, on a Monday the difference is 0, and on a Sunday 1 - 7 = -6 leads to the
        // Monday of the week that is ending.
        QCOMPARE(monday, today.addDays(1 - today.dayOfWeek()));
    }

    // What a member sends reaches her own page: a complaint lists as new
    // for her and not for her child; an uploaded and saved document lists
    // for the members and in the institution's own documents.
    void memberWritesReachTheirPages()
    {
        const ApiResponse sent = run(KurumSikayetApiService::sikayetGonder(
            1,
            QStringLiteral("veli"),
            1,
            QStringLiteral("Hülya Arslan"),
            QStringLiteral("talep"),
            QStringLiteral("Etüt saatleri"),
            QStringLiteral("Cumartesi etütleri öğlene kadar sürsün."),
            false));
        QVERIFY2(sent.success, qPrintable(sent.message));
        const ApiResponse mine
            = run(KurumSikayetApiService::benimSikayetlerim(1, QStringLiteral("veli"), 1));
        // The new complaint has to be the first of the list, ahead of the two the scenario gives
        // her, and its state "yeni" was not part of what was sent.
        QCOMPARE(json::stringAt(mine.payload().at(0), "konu"), QStringLiteral("Etüt saatleri"));
        QCOMPARE(json::stringAt(mine.payload().at(0), "durum"), QStringLiteral("yeni"));
        // The child has the same number 1 as the parent but another role, and still sees only
        // complaint 3.
        const ApiResponse childs
            = run(KurumSikayetApiService::benimSikayetlerim(1, QStringLiteral("ogrenci"), 1));
        QCOMPARE(ids(childs), QSet<qint64>{3});

        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("%PDF-1.4");
        // The upload opens the file by its name while it is still open here, so the bytes must be
        // written out first.
        file.flush();
        // The name for the document is passed separately, as the temporary file has a generated
        // one.
        const ApiResponse uploaded = run(KurumBelgeApiService::belgeUpload(
            1, file.fileName(), QStringLiteral("gezi-izin-formu.pdf")));
        QVERIFY2(uploaded.success, qPrintable(uploaded.message));
        const QString url = json::stringAt(*uploaded.data, "url");
        QVERIFY(url.startsWith(QLatin1String("https://")));
        // Uploading and saving are two steps: the first gives an address for the file, the second
        // makes the row that the lists show, with that address in it.
        const ApiResponse saved
            = run(KurumBelgeApiService::belgeKaydet(1,
                                                    QStringLiteral("Gezi izin formu"),
                                                    QString(),
                                                    url,
                                                    QStringLiteral("application/pdf"),
                                                    2048,
                                                    QStringLiteral("form"),
                                                    QStringLiteral("Hülya Arslan")));
        QVERIFY2(saved.success, qPrintable(saved.message));
        const qint64 id = json::intAt(saved.payload(), "id");
        // The new row is visible to the members of institution 1 and not to those of institution
        // 2.
        QVERIFY(ids(run(KurumBelgeApiService::belgeleriGetir(1))).contains(id));
        QVERIFY(!ids(run(KurumBelgeApiService::belgeleriGetir(2))).contains(id));
        const ApiResponse office = run(KurumTesisApiService::belgelerGetir(1));
        const auto row = std::find_if(office.payload().begin(),
                                      office.payload().end(),
                                      [id](const Json &r) { return json::intAt(r, "id") == id; });
        QVERIFY(row != office.payload().end());
        // The office list calls the title belge_adi, while the members' page reads it as ad, so
        // the one saved row has to answer under both names.
        QCOMPARE(json::stringAt(*row, "belge_adi"), QStringLiteral("Gezi izin formu"));
    }

    // The branches keep their counts through every placement and removal,
    // a deleted branch leaves its students without one, and each institution
    // sees only its own branches, teachers, students and levels.
    void branchesAndClassesFollowEveryChange()
    {
        // Fetches the list anew at each call, so the counts it shows are those after the latest
        // change. A null value means that the branch is not listed, which is what the check after
        // the deletion waits for.
        const auto sube = [this](qint64 kurum, qint64 id) {
            const ApiResponse subeler = run(KurumApiService::kurumSubeler(kurum));
            for (const Json &r : subeler.payload()) {
                if (json::intAt(r, "id") == id)
                    return r;
            }
            return Json();
        };
        // Institution 2 is looked at before any change, and its students without a branch must not
        // turn up for institution 1.
        QCOMPARE(ids(run(KurumApiService::kurumSubeler(2))), (QSet<qint64>{11}));
        QCOMPARE(ids(run(KurumApiService::kurumOgretmenleri(2))), (QSet<qint64>{21, 22}));
        QCOMPARE(ids(run(KurumApiService::kurumSubesizOgrenciler(2))), (QSet<qint64>{203, 204}));
        QVERIFY(!ids(run(KurumApiService::kurumSubesizOgrenciler(1))).contains(203));

        const ApiResponse added = run(KurumApiService::kurumSubeEkle(
            Json{{"kurum_id", 1}, {"sube_adi", "Sözel"}, {"sinif_seviyesi", "12"}, {"ogretmen_id", 3}, {"aciklama", ""}}));
        QVERIFY2(added.success, qPrintable(added.message));
        const qint64 id = json::intAt(*added.data, "id");
        // Only the teacher's id was sent; the list gives the name that belongs to it.
        QCOMPARE(json::stringAt(sube(1, id), "ogretmen_adi"), QStringLiteral("Ahmet Kılıç"));
        // Students 1 and 3 are placed in one call. The branch's count, its list of students and
        // the list of those without a branch all have to follow from it.
        QVERIFY(run(KurumApiService::kurumTopluOgrenciSubeAta(1, {1, 3}, id)).success);
        QCOMPARE(json::intAt(sube(1, id), "ogrenci_sayisi"), 2);
        QCOMPARE(ids(run(KurumApiService::kurumSubeOgrencileri(1, id))), (QSet<qint64>{1, 3}));
        QVERIFY(!ids(run(KurumApiService::kurumSubesizOgrenciler(1))).contains(1));

        const ApiResponse sinif = run(KurumApiService::kurumSinifEkle(
            Json{{"kurum_id", 1}, {"sube_id", id}, {"sinif_adi", "12-S"}, {"ogretmen_id", 0}, {"aciklama", ""}}));
        QVERIFY2(sinif.success, qPrintable(sinif.message));
        const qint64 sinifId = json::intAt(*sinif.data, "id");
        // The new class raises the class count of the branch it was added to.
        QCOMPARE(json::intAt(sube(1, id), "sinif_sayisi"), 1);
        QVERIFY(run(KurumApiService::kurumTopluOgrenciSinifAta(1, {1, 3}, sinifId)).success);
        QCOMPARE(ids(run(KurumApiService::kurumSinifOgrencileri(1, sinifId))), (QSet<qint64>{1, 3}));
        // Student 3 leaves the class but stays in the branch, and so is the one student of this
        // branch without a class.
        QVERIFY(run(KurumApiService::kurumOgrenciSinifCikar(1, 3)).success);
        QCOMPARE(ids(run(KurumApiService::kurumSinifsizOgrenciler(1, id))), (QSet<qint64>{3}));

        // The class goes first and its branch after it. Student 1, who was in both, must then be
        // back among those without a branch.
        QVERIFY(run(KurumApiService::kurumSinifSil(1, sinifId)).success);
        QVERIFY(run(KurumApiService::kurumSubeSil(1, id)).success);
        QVERIFY(sube(1, id).is_null());
        QVERIFY(ids(run(KurumApiService::kurumSubesizOgrenciler(1))).contains(1));
        // Another institution's branch is not found.
        QVERIFY(!run(KurumApiService::kurumSubeSil(2, 1)).success);
    }

    void levelsAndSectionsByInstitution()
    {
        // One reply holds two lists, the levels and their sections, so ids is called with the name
        // of each.
        const ApiResponse second = run(KurumApiService::kurumSinifDuzeySubeTumu(2));
        QCOMPARE(ids(second, "duzeyler"), (QSet<qint64>{11, 12, 13}));
        QCOMPARE(ids(second, "subeler"), (QSet<qint64>{111, 121, 122}));
        QVERIFY(run(KurumApiService::kurumVarsayilanDuzeyleriOlustur(2)).success);
        // Institution 2 had three levels; after the default ones are created there are five.
        QCOMPARE(ids(run(KurumApiService::kurumSinifDuzeySubeTumu(2)), "duzeyler").size(), 5);
        // Adds section "C" to level 1 of institution 1. The level's own count must include it,
        // which makes three.
        const ApiResponse added = run(KurumApiService::kurumSinifSubeEkle(1, 1, QStringLiteral("C"), 3));
        QVERIFY2(added.success, qPrintable(added.message));
        const ApiResponse first = run(KurumApiService::kurumSinifDuzeySubeTumu(1));
        QVERIFY(ids(first, "subeler").contains(json::intAt(*added.data, "id")));
        QCOMPARE(json::intAt(json::listAt(*first.data, "duzeyler").at(0), "sube_sayisi"), 3);
        QVERIFY(run(KurumApiService::kurumSinifDuzeySil(1, 1)).success);
        // Section 11 belonged to level 1, so deleting the level has to take its sections along.
        QVERIFY(!ids(run(KurumApiService::kurumSinifDuzeySubeTumu(1)), "subeler").contains(11));
    }
};

NUVELA_REGISTER_TEST(ScenarioTest);
#include "scenario_test.moc"
