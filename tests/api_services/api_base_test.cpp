/*
 * Fixes how ApiBase turns replies, broken connections and time-outs into an ApiResponse, and how
 * ApiQuery and ApiBody shape what is sent. Most tests script a reply for kPath, run a call through
 * the fixture, then check the result, the number of requests and the log. Conditions such as a
 * reset connection, a blocked event loop or an endless body come from small servers started within
 * the tests. Reads and writes differ throughout: a GET may be tried three times, while a write
 * goes out once and, if cut off afterwards, sets outcomeUnknown. Limits changed through the
 * ForTests setters are set before the call they concern.
 */
#include "api_fixture.h"
#include "support/test_main.h"
#include "support/trickling_server.h"

#include "core/json_depth.h"
#include "models/sinav/deneme_sonucu.h"
#include "services/api_services/api_body.h"
#include "services/api_services/api_records.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>
#include <vector>

#include <sys/socket.h>

using namespace std::chrono_literals;

namespace {
// The tests script replies under this relative path, while url() and AnsweringThread::url() build
// full addresses from it.
const QString kPath = QStringLiteral("ortak/deneme.php");

// JSON written with single quotes, for readable tables.
QString q(const char *text)
{
    // Each single quote is replaced, so a table text cannot contain an apostrophe of its own. For
    // example {'id':7} becomes {"id":7}.
    return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"'));
}

// A service on its own thread that answers every request at once, so a
// reply can arrive while the client's event loop is blocked.
class AnsweringThread : public QThread
{
public:
    // Returns only once run() has published its port, so url() is valid straight after
    // construction. Port 0 means that the server is not ready yet.
    AnsweringThread()
    {
        start();
        while (m_port.load() == 0)
            QThread::yieldCurrentThread();
    }
    // quit() ends the event loop in run(), and wait() lets the thread finish before the atomics
    // are destroyed. Without the wait, a socket handler could still count into a member that is
    // gone.
    ~AnsweringThread() override
    {
        quit();
        wait();
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/nuvela/api/%2").arg(m_port.load()).arg(kPath);
    }
    // Read by the test's thread while the server's thread increments it, hence the atomic counter.
    int requests() const { return m_requests.load(); }

protected:
    // The server and its sockets are created inside run() so that they belong to this thread.
    // Their signals are then handled by exec() here, even while the test's thread sleeps.
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in several pieces, so the bytes are gathered in a
                    // property of the socket until the blank line after the headers has come.
                    const QByteArray head = socket->property("head").toByteArray()
                                            + socket->readAll();
                    socket->setProperty("head", head);
                    // The done mark keeps later bytes, such as a body arriving after the headers,
                    // from being counted and answered as a second request.
                    if (!head.contains("\r\n\r\n") || socket->property("done").toBool())
                        return;
                    socket->setProperty("done", true);
                    // Counted before the reply is written, so a test that waits for the count
                    // knows the request is in but not whether the reply has arrived.
                    ++m_requests;
                    // Content-Length must match the body exactly: {"success":true} is 16 bytes. A
                    // larger number would leave the client waiting for more.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                  "Content-Length: 16\r\nConnection: close\r\n\r\n"
                                  "{\"success\":true}");
                    // Closes only after the pending bytes are written, unlike abort(), which would
                    // drop them.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Stored last, after the handler is connected, because this value releases the loop in the
        // constructor.
        m_port = server.serverPort();
        exec();
    }

private:
    std::atomic<quint16> m_port{0};
    std::atomic<int> m_requests{0};
};

// Builds a reply from raw bytes, so that broken JSON, markup and invalid encodings can be sent. An
// empty contentType adds no header, which is a different case from a header with an empty value.
FakeService::Reply raw(int status, const QByteArray &contentType, const QByteArray &body)
{
    FakeService::Reply reply;
    reply.status = status;
    if (!contentType.isEmpty())
        reply.headers = {{"Content-Type", contentType}};
    reply.body = body;
    return reply;
}
} // namespace

class ApiBaseTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

    // Asked anew each time instead of kept in a constant, because the base address follows the
    // fake service that the fixture has started.
    QString url() const { return ApiBase::endpoint(kPath); }

private Q_SLOTS:
    void init() { f.setUp(); }
    // QtTest calls this also when a check has failed. The shut-down state belongs to ApiBase and
    // not to this object, so without reopen() it would reach into the tests that follow.
    void cleanup()
    {
        ApiBase::reopen(); // after a shutdown test that stopped half-way
        f.tearDown();
    }

    void endpointsLieUnderTheBaseAddress()
    {
        QCOMPARE(ApiBase::endpoint(QStringLiteral("danisman/danismanlar.php")),
                 f.service->baseUrl() + QStringLiteral("/nuvela/api/danisman/danismanlar.php"));
        // The uploads lie beside the api directory, not inside it.
        QCOMPARE(ApiBase::uploadsBase(), f.service->baseUrl() + QStringLiteral("/nuvela/uploads/"));
    }

    // Rows pair a raw reply with the ApiResponse it must give. The status code is kept when the
    // content is merely no JSON, but becomes 0 when the bytes do not fit their character encoding.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<QString>("data"); // compact JSON; empty: no data

        const QByteArray j = "application/json";
        const QByteArray html = "<html><head><title>502 Bad Gateway</title></head></html>";
        // A bare array has no success field and is wrapped under data, so callers find an object
        // either way. Without that field a 2xx status decides, and a standard message is filled
        // in.
        QTest::newRow("array wrapped") << QByteArray("GET") << 200 << j << QByteArray("[1,2]")
                                       << true << "İşlem başarılı" << 200 << q("{'data':[1,2]}");
        QTest::newRow("201 without message") << QByteArray("POST") << 201 << j
                                             << q("{'id':7}").toUtf8() << true
                                             << "İşlem başarılı" << 201 << q("{'id':7}");
        // A status outside 2xx fails whatever the body says; a success
        // text is not shown as the failure's message.
        QTest::newRow("500 with success true")
            << QByteArray("POST") << 500 << j << q("{'success':true}").toUtf8() << false
            << "Bir hata oluştu (HTTP 500)" << 500 << q("{'success':true}");
        QTest::newRow("404 with success true")
            << QByteArray("POST") << 404 << j << q("{'success':true}").toUtf8() << false
            << "Bir hata oluştu (HTTP 404)" << 404 << q("{'success':true}");
        // The success text is withheld only from the message; the data still holds the body as
        // received.
        QTest::newRow("500 with success true and its text")
            << QByteArray("POST") << 500 << j
            << q("{'success':true,'message':'Ödev eklendi'}").toUtf8() << false
            << "Bir hata oluştu (HTTP 500)" << 500 << q("{'success':true,'message':'Ödev eklendi'}");
        // With success false the text does describe the failure, so it is shown in place of the
        // general one.
        QTest::newRow("500 with its message")
            << QByteArray("POST") << 500 << j
            << q("{'success':false,'message':'Veritabanı hatası'}").toUtf8() << false
            << "Veritabanı hatası" << 500 << q("{'success':false,'message':'Veritabanı hatası'}");
        // The general failure text names the HTTP status only when that status is itself the
        // error. With 200 the suffix is left out.
        QTest::newRow("success as text 0") << QByteArray("GET") << 200 << j
                                           << q("{'success':'0'}").toUtf8() << false
                                           << "Bir hata oluştu" << 200 << q("{'success':'0'}");
        QTest::newRow("failed 200 without message is not reported as success")
            << QByteArray("POST") << 200 << j << q("{'success':false}").toUtf8() << false
            << "Bir hata oluştu" << 200 << q("{'success':false}");
        QTest::newRow("success as number 1") << QByteArray("GET") << 200 << j
                                             << q("{'success':1}").toUtf8() << true
                                             << "İşlem başarılı" << 200 << q("{'success':1}");
        QTest::newRow("success as text 1") << QByteArray("GET") << 200 << j
                                           << q("{'success':'1','message':'ok'}").toUtf8()
                                           << true << "ok" << 200
                                           << q("{'success':'1','message':'ok'}");
        // Besides the boolean, the number 1 and the text 1 count as success. The word true as text
        // does not.
        QTest::newRow("success as text true is not")
            << QByteArray("GET") << 200 << j << q("{'success':'true'}").toUtf8() << false
            << "Bir hata oluştu" << 200 << q("{'success':'true'}");
        // A message that is a number is turned into text instead of being replaced by the general
        // one.
        QTest::newRow("numeric message") << QByteArray("GET") << 200 << j
                                         << q("{'success':false,'message':42}").toUtf8()
                                         << false << "42" << 200
                                         << q("{'success':false,'message':42}");
        QTest::newRow("404 object without success")
            << QByteArray("POST") << 404 << j << q("{'message':'Bulunamadı'}").toUtf8() << false
            << "Bulunamadı" << 404 << q("{'message':'Bulunamadı'}");
        // An empty body is an error even with status 200 and has its own message, apart from the
        // one for unreadable content.
        QTest::newRow("empty body") << QByteArray("GET") << 200 << j << QByteArray() << false
                                    << "Sunucu boş yanıt döndü (HTTP 200)." << 200
                                    << QString();
        // An error page's markup never reaches the user's message.
        QTest::newRow("html on 200")
            << QByteArray("GET") << 200 << QByteArray("text/html") << html << false
            << QStringLiteral("Sunucu yanıtı çözümlenemedi (HTTP 200).") << 200 << QString();
        // Without a declared type the content decides: this is no JSON, so the result is the same
        // as for declared text/html.
        QTest::newRow("markup without content type")
            << QByteArray("POST") << 200 << QByteArray() << html << false
            << QStringLiteral("Sunucu yanıtı çözümlenemedi (HTTP 200).") << 200 << QString();
        QTest::newRow("html on 502 post")
            << QByteArray("POST") << 502 << QByteArray("text/html") << html << false
            << "Sunucu yanıtı çözümlenemedi (HTTP 502)." << 502 << QString();
        // The raw text of a reply that is no JSON goes to the log only.
        QTest::newRow("malformed json") << QByteArray("POST") << 200 << j
                                        << q("{'success':tru").toUtf8() << false
                                        << "Sunucu yanıtı çözümlenemedi (HTTP 200)." << 200
                                        << QString();
        QTest::newRow("utf-8 without content type")
            << QByteArray("GET") << 200 << QByteArray()
            << q("{'success':true,'message':'Öğrenci eklendi'}").toUtf8() << true
            << "Öğrenci eklendi" << 200 << q("{'success':true,'message':'Öğrenci eklendi'}");
        QTest::newRow("json without charset")
            << QByteArray("GET") << 200 << j << q("{'message':'Şube'}").toUtf8() << true
            << "Şube" << 200 << q("{'message':'Şube'}");
        // The declared charset is obeyed: byte D6 is Ö and byte FD is ý in Latin-1. Read as UTF-8,
        // these bytes would be invalid and the reply refused.
        QTest::newRow("declared latin-1")
            << QByteArray("GET") << 200 << QByteArray("application/json; charset=ISO-8859-1")
            << QByteArray("{\"message\":\"\xd6n kay\xfdt\"}") << true << "Ön kayýt" << 200
            << q("{'message':'Ön kayýt'}");
        // The byte FF can never occur in UTF-8. The reply is refused instead of being patched with
        // replacement characters, and the status is reported as 0.
        QTest::newRow("invalid utf-8 bytes") << QByteArray("POST") << 200 << j
                                             << QByteArray("{\"message\":\"\xff\"}") << false
                                             << "Geçersiz yanıt formatı" << 0 << QString();
        // A redirect is a failure whatever its body says.
        QTest::newRow("307 with success true")
            << QByteArray("POST") << 307 << j << q("{'success':true}").toUtf8() << false
            << "Sunucu isteği başka bir adrese yönlendirdi (HTTP 307)." << 307 << QString();
        QTest::newRow("302 without body")
            << QByteArray("GET") << 302 << QByteArray() << QByteArray() << false
            << "Sunucu isteği başka bir adrese yönlendirdi (HTTP 302)." << 302 << QString();
        QTest::newRow("301 with markup")
            << QByteArray("GET") << 301 << QByteArray("text/html") << html << false
            << "Sunucu isteği başka bir adrese yönlendirdi (HTTP 301)." << 301 << QString();
        // The redirect is recognised before the body is decoded; otherwise the invalid byte would
        // lead to the format error with status 0.
        QTest::newRow("308 with invalid utf-8")
            << QByteArray("POST") << 308 << j << QByteArray("{\"success\":true,\"m\":\"\xff\"}")
            << false << "Sunucu isteği başka bir adrese yönlendirdi (HTTP 308)." << 308 << QString();
        // C3 96 is a valid Ö in UTF-8, but both bytes lie above 7F and so outside US-ASCII. The
        // declared charset is not quietly widened.
        QTest::newRow("non-ascii under us-ascii")
            << QByteArray("POST") << 200 << QByteArray("application/json; charset=us-ascii")
            << QByteArray("{\"message\":\"\xc3\x96\"}") << false << "Geçersiz yanıt formatı" << 0
            << QString();
    }

    void envelope()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(int, statusCode);
        QFETCH(QString, data);

        // The reply has to be in place before the call, since the request is already sent when the
        // task is created.
        f.service->script(kPath, raw(status, contentType, body));
        const ApiResponse r = method == "GET" ? f.run(ApiBase::get(url()))
                                              : f.run(ApiBase::post(url(), Json::object()));
        QCOMPARE(r.success, success);
        QCOMPARE(r.message, message);
        QCOMPARE(r.statusCode, statusCode);
        // An empty expected text stands for no data at all, so this also tells a missing body from
        // an empty object.
        QCOMPARE(r.data.has_value(), !data.isEmpty());
        if (r.data)
            QCOMPARE(QString::fromUtf8(json::dump(*r.data)), data);
        // None of the replies in the table may lead to a second attempt, so the GET rows avoid the
        // transient statuses that are retried.
        QCOMPARE(f.service->requests().size(), 1);
    }

    void failedEnvelopeIsLogged()
    {
        // success as the text "0" makes this a failure inside a 200 reply. The logged summary has
        // to show the body's structure but hide the value of sifre, and the last check searches
        // the whole log for it.
        f.service->script(kPath, FakeService::json({{"success", "0"}, {"sifre", "gizli123"}}));
        f.run(ApiBase::get(url()));
        const auto warned = f.logged(QStringLiteral("API başarısız cevap"));
        QCOMPARE(warned.size(), 1);
        QVERIFY(json::stringAt(*warned[0].context, "gövde_özeti").contains("success"));
        QVERIFY(!f.allLogText().contains(QLatin1String("gizli123")));
    }

    void headersOfJsonRequests()
    {
        f.run(ApiBase::get(url()));
        f.run(ApiBase::post(url(), Json{{"a", 1}}));
        const auto &get = f.service->requests().at(0);
        const auto &post = f.service->requests().at(1);
        QCOMPARE(get.header("Accept"), QByteArray("application/json"));
        // A GET has no body and therefore declares no content type.
        QVERIFY(!get.hasHeader("Content-Type"));
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QVERIFY(post.json == (Json{{"a", 1}}));
        // Each call gets an id of twelve lower-case hex digits. Two calls must differ, while the
        // attempts of one call share theirs, as the retry test shows.
        static const QRegularExpression id(QStringLiteral("^[0-9a-f]{12}$"));
        QVERIFY(id.match(QString::fromLatin1(get.header("X-NV-Client-Req-Id"))).hasMatch());
        QVERIFY(get.header("X-NV-Client-Req-Id") != post.header("X-NV-Client-Req-Id"));
    }

    void identityHeaders_data()
    {
        // The expected values are by position: role, user id, institution. A shorter list means
        // that the remaining headers must be missing, not empty.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<qint64>("kurumId"); // 0: none
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("nobody") << false << qint64(0) << QByteArrayList{};
        QTest::newRow("teacher of an institution")
            << true << qint64(9) << QByteArrayList{"ogretmen", "42", "9"};
        QTest::newRow("without institution") << true << qint64(0)
                                             << QByteArrayList{"ogretmen", "42"};
    }

    void identityHeaders()
    {
        QFETCH(bool, signedIn);
        QFETCH(qint64, kurumId);
        QFETCH(QByteArrayList, expected);
        if (signedIn) {
            // The identity is taken from the user set in the logger, not from the call. A kurumId
            // of 0 is passed on as no institution.
            NvLogger::I().setUser(QStringLiteral("Ayşe Öğretmen"), 42, QStringLiteral("ogretmen"),
                                  kurumId ? std::optional<qint64>(kurumId) : std::nullopt);
        }
        f.run(ApiBase::post(url(), Json::object()));
        QVERIFY(!f.service->requests().isEmpty());
        const auto &r = f.service->last();
        const QByteArrayList names = {"X-NV-User-Rol", "X-NV-User-Id", "X-NV-User-Kurum"};
        // With the two values ogretmen and 42, indexes 0 and 1 must be present and equal, and
        // index 2, the institution header, must be absent.
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(r.hasHeader(names[i]), i < expected.size());
            if (i < expected.size())
                QCOMPARE(r.header(names[i]), expected[i]);
        }
    }

    void getIsRetriedOnTransientStatusWithDoublingWaits()
    {
        // This is the first wait; each further one is twice as long, so three attempts wait 100 ms
        // and then 200 ms.
        ApiBase::setRetryDelayForTests(100ms);
        // Queued replies are used up one per request, so the attempts see 503, 503 and 200. A
        // reply set with script() would answer all three alike.
        f.service->enqueue(kPath, FakeService::json({{"success", false}}, 503));
        f.service->enqueue(kPath, FakeService::json({{"success", false}}, 503));
        f.service->enqueue(kPath, FakeService::json({{"success", true}, {"message", "üçüncü"}}));
        const ApiResponse r = f.run(ApiBase::get(url()));
        QVERIFY(r.success);
        QCOMPARE(r.message, QStringLiteral("üçüncü"));
        const auto &reqs = f.service->requests();
        QCOMPARE(reqs.size(), 3);
        // 100 ms, then 200 ms (the server's clock rounds to whole ms)
        const qint64 first = reqs[1].arrivedMs - reqs[0].arrivedMs;
        // The lower bounds allow for one millisecond of rounding. The ratio shows the doubling
        // itself: after a first wait of 100, the second must exceed 150, which two equal waits
        // would not.
        const qint64 second = reqs[2].arrivedMs - reqs[1].arrivedMs;
        QVERIFY2(first >= 99 && second >= 199 && second > first * 3 / 2,
                 qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
        // A retry is the same request to the service, so it keeps its id from the first attempt to
        // the third.
        QCOMPARE(reqs[0].header("X-NV-Client-Req-Id"), reqs[2].header("X-NV-Client-Req-Id"));
        QVERIFY(!f.logged(QStringLiteral("Geçici sunucu hatası, yeniden denenecek")).isEmpty());
    }

    void getGivesUpAfterThreeAttempts()
    {
        // The reply stays the same for each attempt. After the third, the last reply's status and
        // message go to the caller, and the error is logged once, not once per attempt.
        f.service->script(kPath, FakeService::json({{"success", false}, {"message", "Meşgul"}}, 503));
        const ApiResponse r = f.run(ApiBase::get(url()));
        QCOMPARE(f.service->requests().size(), 3);
        QCOMPARE(r.statusCode, 503);
        QCOMPARE(r.message, QStringLiteral("Meşgul"));
        QCOMPARE(f.logged(QStringLiteral("Sunucu hata kodu döndü")).size(), 1);
    }

    void otherMethodsAreNotRetried_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("PUT") << QByteArray("PUT");
        QTest::newRow("DELETE") << QByteArray("DELETE");
    }

    // The same 503 that makes a GET try again must end a write at once, because repeating it could
    // store the change twice. The caller gets the service's own message and status.
    void otherMethodsAreNotRetried()
    {
        QFETCH(QByteArray, method);
        f.service->script(kPath, FakeService::json({{"success", false}, {"message", "Meşgul"}}, 503));
        const Json body = {{"id", 5}};
        const ApiResponse r = method == "POST" ? f.run(ApiBase::post(url(), body))
            : method == "PUT"                  ? f.run(ApiBase::put(url(), body))
                                               : f.run(ApiBase::del(url(), body));
        QCOMPARE(f.service->requests().size(), 1);
        QCOMPARE(f.service->last().method, method);
        QVERIFY(f.service->last().json == body); // DELETE carries its body too
        QCOMPARE(r.statusCode, 503);
        QCOMPARE(r.message, QStringLiteral("Meşgul"));
        QCOMPARE(f.logged(QStringLiteral("Sunucu hata kodu döndü")).size(), 1);
    }

    void timeOuts_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("message");
        // A write that timed out may have been stored.
        const QString unknown = QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir");
        QTest::newRow("GET three times")
            << QByteArray("GET") << 3 << QStringLiteral("Bağlantı zaman aşımına uğradı");
        QTest::newRow("POST once") << QByteArray("POST") << 1 << unknown;
        QTest::newRow("DELETE once") << QByteArray("DELETE") << 1 << unknown;
    }

    void timeOuts()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, attempts);
        QFETCH(QString, message);
        // The limit of 150 ms is well below the reply's delay of 600 ms, so no attempt can
        // succeed. The limit counts per attempt, which is why a GET can use three.
        ApiBase::setAttemptTimeoutForTests(150ms);
        FakeService::Reply slow = FakeService::json({{"success", true}});
        slow.delay = 600ms;
        f.service->script(kPath, slow);
        const ApiResponse r = method == "GET"  ? f.run(ApiBase::get(url()))
            : method == "POST"                 ? f.run(ApiBase::post(url()))
                                               : f.run(ApiBase::del(url()));
        QVERIFY(!r.success);
        QCOMPARE(r.message, message);
        // Only the writes leave the outcome open. A caller can use this flag to tell a write that
        // may have been stored from one that surely was not.
        QCOMPARE(r.outcomeUnknown, method != "GET");
        QCOMPARE(r.statusCode, 0);
        QVERIFY(!r.data);
        QCOMPARE(f.service->requests().size(), attempts);
        // One entry for the whole call, although a GET runs into the limit three times.
        QCOMPARE(f.logged(QStringLiteral("İstek zaman aşımına uğradı")).size(), 1);
    }

    // The loop blocks past the limit while the reply comes in: the reply's
    // end and the time-out are due in the same turn, and whichever wins,
    // nothing of the finished wait is called afterwards.
    void replyDueWithItsTimeOutTouchesNothingFreed_data()
    {
        QTest::addColumn<bool>("callerStays");
        QTest::newRow("caller waits") << true;
        QTest::newRow("caller gone") << false;
    }
    void replyDueWithItsTimeOutTouchesNothingFreed()
    {
        QFETCH(bool, callerStays);
        // The limit of 40 ms passes while the loop below is blocked for 150 ms, so the reply and
        // the timer are both waiting when events are handled again.
        ApiBase::setAttemptTimeoutForTests(40ms);
        AnsweringThread server;
        for (int round = 1; round <= 5; ++round) {
            // Held by pointer so that the row without a caller can drop the task at a chosen
            // moment, while its request is still on the way.
            auto call = std::make_unique<QCoro::Task<ApiResponse>>(ApiBase::post(server.url()));
            // One server serves all five rounds and its count keeps growing, so it is compared
            // with the round number. Only then is the request known to be out.
            QTRY_COMPARE(server.requests(), round);
            if (!callerStays)
                call.reset();
            QThread::msleep(150); // a blocked loop: the reply lands, the limit passes
            // Lets the loop handle both due events before the result is looked at.
            QTest::qWait(60);
            if (callerStays) {
                QTRY_VERIFY(call->isReady());
                const ApiResponse r = f.run(std::move(*call));
                // Which event wins is not fixed, so both outcomes are accepted. Any other message
                // would mean that the two got mixed up.
                QVERIFY(r.success
                        || r.message
                               == QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir"));
            }
        }
        // Gives late events of dropped calls time to run while the fixture still exists.
        QTest::qWait(100);
    }

    // No per-host queue: every request goes on the wire at once, and its limit
    // counts only its own time there.
    void parallelRequestsAreNotQueued()
    {
        // Qt's network manager uses at most six connections per host, so ten requests through one
        // manager would go as six and then four. The last four would need about 1000 ms, which is
        // over this limit of 800 ms, and would time out.
        ApiBase::setAttemptTimeoutForTests(800ms);
        FakeService::Reply slow = FakeService::json({{"success", true}});
        slow.delay = 500ms; // a queued second wave would end after 1000 ms
        f.service->script(kPath, slow);
        QElapsedTimer took;
        took.start();
        // The tasks start while the vector is filled, before the first is waited for. Creating and
        // awaiting them in one loop would run them one after another and prove nothing.
        std::vector<QCoro::Task<ApiResponse>> calls;
        for (int i = 0; i < 10; ++i)
            calls.push_back(ApiBase::post(url(), Json{{"i", i}}));
        int succeeded = 0;
        for (auto &call : calls)
            succeeded += f.run(std::move(call)).success ? 1 : 0;
        QCOMPARE(succeeded, 10);
        QCOMPARE(f.service->requests().size(), 10);
        // The time is only printed. The proof lies in the ten successes and in the absence of any
        // logged time-out.
        qInfo("10 parallel requests of 500 ms took %lld ms", took.elapsed());
        QVERIFY(f.logged(QStringLiteral("İstek zaman aşımına uğradı")).isEmpty());
    }

    // Redirects are not followed and fail with their own message; 407
    // replies go through the envelope.
    void statusesBeyondSuccessGoThroughTheEnvelope_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("message");
        // Only the status is filled in, so the redirect message tells the user nothing about the
        // target address.
        const QString moved = QStringLiteral("Sunucu isteği başka bir adrese yönlendirdi (HTTP %1).");
        QTest::newRow("302 with Location")
            << 302 << QByteArray("/nuvela/api/ortak/yeni.php") << moved.arg(302);
        QTest::newRow("301 with Location")
            << 301 << QByteArray("/nuvela/api/ortak/yeni.php") << moved.arg(301);
        QTest::newRow("302 to another host")
            << 302 << QByteArray("https://baska.ornek.tr/nuvela/api/x.php") << moved.arg(302);
        QTest::newRow("303 without Location") << 303 << QByteArray() << moved.arg(303);
        QTest::newRow("307") << 307 << QByteArray("/nuvela/api/ortak/yeni.php") << moved.arg(307);
        // Not a redirect: the body is read and has no success field, so the status makes it a
        // failure while the body's own message is shown.
        QTest::newRow("407") << 407 << QByteArray() << QStringLiteral("Yönlendirme");
    }
    void statusesBeyondSuccessGoThroughTheEnvelope()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        QFETCH(QString, message);
        // A redirect's body claims success, so reading it would show up as a success or as the
        // wrong message.
        Json body{{"message", "Yönlendirme"}};
        if (status < 400)
            body["success"] = true; // a redirect's body is not read
        FakeService::Reply reply = FakeService::json(body, status);
        if (!location.isEmpty())
            reply.headers.append({"Location", location});
        f.service->script(kPath, reply);
        // The target would answer with success, so a followed redirect would be noticed twice: in
        // the result and in the count for this path, which must stay 0.
        f.service->script(QStringLiteral("ortak/yeni.php"), FakeService::json({{"success", true}}));
        const ApiResponse r = f.run(ApiBase::post(url(), Json{{"ad", "Ali"}}));
        QVERIFY(!r.success);
        QCOMPARE(r.statusCode, status);
        QCOMPARE(r.message, message);
        QCOMPARE(f.service->requests().size(), 1);
        QCOMPARE(f.service->count(QStringLiteral("ortak/yeni.php")), 0);
    }

    // A service that resets the connection once the request is in (with or
    // without the reply's first bytes) cut the connection: it is not offline.
    void connectionResetSaysTheConnectionWasCut_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("nothing sent") << QByteArray();
        // Ninety bytes are promised but only the opening brace is sent, so the client has a valid
        // status 200 and still no complete reply.
        QTest::newRow("head sent")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 90\r\n\r\n{");
    }
    void connectionResetSaysTheConnectionWasCut()
    {
        QFETCH(QByteArray, before);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [socket, before] {
                    // Waits for the end of the headers; a GET has no body, so the request is then
                    // complete.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write(before);
                    // abort() throws away what Qt still buffers, so the first bytes have to be
                    // handed to the system before it.
                    socket->flush();
                    // Lingering switched on with a time of zero makes the close send a reset
                    // instead of an orderly end. The option must be set before abort() closes the
                    // descriptor.
                    const linger reset{1, 0}; // close with RST
                    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                                 &reset, sizeof reset);
                    socket->abort();
                    socket->deleteLater();
                });
            }
        });
        const QString target
            = QStringLiteral("http://127.0.0.1:%1/nuvela/api/x.php").arg(server.serverPort());
        const ApiResponse r = f.run(ApiBase::get(target));
        QVERIFY(!r.success);
        // The text differs from the one in closedPort(): here the service was reached and then cut
        // the connection, so the user is not told to be offline.
        QCOMPARE(r.message, QStringLiteral("Sunucuyla bağlantı kesildi"));
        QCOMPARE(r.statusCode, 0);
        // Only a lower bound, because a read may connect again for another attempt.
        QVERIFY(connections >= 1);
    }

    // A sign-out stops the reads in flight and their retries; a write in
    // flight runs on.
    void cancelledReadsAreNotAskedAgain()
    {
        // The read's delay of 400 ms is over this limit and makes it retry, while the write's 100
        // ms is below it, so the write can finish normally.
        ApiBase::setAttemptTimeoutForTests(150ms);
        FakeService::Reply slow = FakeService::json({{"success", true}});
        slow.delay = 400ms;
        f.service->script(kPath, slow);
        FakeService::Reply write = FakeService::json({{"success", true}, {"message", "Kaydedildi"}});
        write.delay = 100ms;
        f.service->script(QStringLiteral("ortak/kaydet.php"), write);
        QCoro::Task<ApiResponse> read = ApiBase::get(url());
        QTRY_COMPARE(f.service->count(kPath), 1);
        QTest::qWait(200); // the first attempt timed out: the retry waits or runs
        QCoro::Task<ApiResponse> post
            = ApiBase::post(ApiBase::endpoint(QStringLiteral("ortak/kaydet.php")));
        // The write has to have reached the service before the reads are cancelled, or the test
        // would not show that a write in flight survives.
        QTRY_COMPARE(f.service->count(QStringLiteral("ortak/kaydet.php")), 1);
        // Taken just before the cancelling, so any read arriving later changes the count. At this
        // point the first attempt has timed out and at most a second has begun, hence the limit of
        // 2 below.
        const int readsBefore = f.service->count(kPath);
        ApiBase::cancelReads();
        const ApiResponse r = f.run(std::move(read));
        QVERIFY(!r.success);
        QCOMPARE(r.message, QStringLiteral("İstek iptal edildi"));
        // The write is awaited after the cancelled read and still gets its own reply, so
        // cancelReads() has not touched it.
        QCOMPARE(f.run(std::move(post)).message, QStringLiteral("Kaydedildi"));
        QTest::qWait(600); // past every retry the read had left
        QCOMPARE(f.service->count(kPath), readsBefore);
        QVERIFY(readsBefore <= 2);
        // A read started after the sign-out runs as ever.
        f.service->script(kPath, FakeService::json({{"success", true}}));
        QVERIFY(f.run(ApiBase::get(url())).success);
    }

    // The program's end with calls still waiting on the service: each one
    // completes with a failure, nothing is sent after it, and the clients
    // made after reopen() are new ones.
    void shutdownEndsTheCallsInFlight_data()
    {
        QTest::addColumn<QByteArray>("method");
        for (const char *method : {"GET", "POST", "upload"})
            QTest::addRow("%s", method) << QByteArray(method);
    }
    void shutdownEndsTheCallsInFlight()
    {
        QFETCH(QByteArray, method);
        // A held reply stays back until release() is called with its name. The call therefore
        // waits for certain, without relying on a delay.
        FakeService::Reply held = FakeService::json({{"success", true}});
        held.heldAs = QStringLiteral("sonda");
        f.service->script(kPath, held);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("x");
        file.flush();
        // This call is completed first, so at shutdown there is a client that has finished its
        // work as well as one still waiting for its reply.
        QCoro::Task<ApiResponse> idle = ApiBase::get(url()); // its client goes idle
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("sonda")), 1);
        f.service->release(QStringLiteral("sonda"));
        QVERIFY(f.run(std::move(idle)).success);
        QCoro::Task<ApiResponse> call = method == "GET" ? ApiBase::get(url())
                                        : method == "POST"
                                            ? ApiBase::post(url())
                                            : ApiBase::upload({}, file.fileName(), url());
        // Without this wait, shutdown() could come before the request is sent, and the test would
        // not cover a call in flight.
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("sonda")), 1);
        ApiBase::shutdown();
        // The task must finish by itself with a failure and a message; one that was merely dropped
        // would leave its caller waiting for ever.
        const ApiResponse r = f.run(std::move(call));
        QVERIFY(!r.success);
        QVERIFY(!r.message.isEmpty());
        // A call made after the shutdown fails without reaching the service, so the count must not
        // move.
        const int asked = f.service->count(kPath);
        QVERIFY(!f.run(ApiBase::get(url())).success);
        QCOMPARE(f.service->count(kPath), asked);
        // Calls are refused until this point. The reply is also replaced by one that is not held,
        // so the last two calls can complete.
        ApiBase::reopen();
        f.service->script(kPath, FakeService::json({{"success", true}}));
        QVERIFY(f.run(ApiBase::get(url())).success);
        QVERIFY(f.run(ApiBase::post(url())).success);
    }

    // A write goes out once, whatever the network layer would do: a service
    // that resets the connection after reading the whole request (with or
    // without the reply's first bytes) sees one request, and the caller learns
    // that the write may have been stored.
    void writeOverAResetConnectionGoesOutOnce_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("before");
        const QByteArray head
            = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 90\r\n\r\n{";
        // Four methods with two kinds of cut give eight rows.
        for (const char *method : {"POST", "PUT", "DELETE", "upload"}) {
            QTest::addRow("%s, nothing sent", method) << QByteArray(method) << QByteArray();
            QTest::addRow("%s, head sent", method) << QByteArray(method) << head;
        }
    }
    void writeOverAResetConnectionGoesOutOnce()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, before);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArrayList received;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket, before, &received] {
                    // The upload's 64 KiB arrive in many pieces, so they are gathered per socket
                    // before deciding whether the request is complete.
                    const QByteArray in = socket->property("in").toByteArray() + socket->readAll();
                    socket->setProperty("in", in);
                    const qsizetype end = in.indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    static const QRegularExpression length(
                        QStringLiteral("\r\ncontent-length:\\s*(\\d+)"),
                        QRegularExpression::CaseInsensitiveOption);
                    const auto m = length.match(QString::fromLatin1(in.left(end)));
                    // Complete means headers, the four bytes of the blank line, and the declared
                    // body. With the headers ending at 200 and the 18 bytes of {"baslik":"Ödev"},
                    // that is 222 bytes. A reset before this point would cut off the request, not
                    // the reply.
                    if (in.size() < end + 4 + (m.hasMatch() ? m.captured(1).toLongLong() : 0))
                        return;
                    // The text before the first space of a request is its method, so the list
                    // holds one entry per request received in full.
                    received.append(in.left(in.indexOf(' ')));
                    socket->write(before);
                    socket->flush();
                    const linger reset{1, 0}; // close with RST
                    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                                 &reset, sizeof reset);
                    socket->abort();
                    socket->deleteLater();
                });
            }
        });
        const QString target
            = QStringLiteral("http://127.0.0.1:%1/nuvela/api/x.php").arg(server.serverPort());
        const Json body{{"baslik", "Ödev"}};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("foto.jpg"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(64 * 1024, 'x'));
        // Closed before the upload so that the buffered bytes are in the file when it is read.
        out.close();
        ApiResponse r;
        if (method == "POST")
            r = f.run(ApiBase::post(target, body));
        else if (method == "PUT")
            r = f.run(ApiBase::put(target, body));
        else if (method == "DELETE")
            r = f.run(ApiBase::del(target, body));
        else
            r = f.run(ApiBase::upload({{QStringLiteral("id"), QStringLiteral("7")}}, file, target));
        // The network layer might repeat a request by itself after a reset, which would come
        // shortly after the result. Without this wait the count could be taken too early.
        QTest::qWait(100); // a resend would arrive meanwhile
        QCOMPARE(received.size(), 1);
        // An upload is a POST on the wire.
        QCOMPARE(received.first(), method == "upload" ? QByteArray("POST") : method);
        QVERIFY(!r.success);
        QVERIFY(r.outcomeUnknown);
        QCOMPARE(r.message, QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir"));
    }

    // A list element that names no record by its id is skipped like any
    // element that is no object, by both list readers.
    void listElementsWithoutAUsableIdAreSkipped()
    {
        const Json list = json::parse(QStringLiteral(
            R"([{"id":1},{"id":"2"},{"id":" 3 "},{"id":4.0},{"ad":"id yok"},{"id":null},)"
            R"({"id":"abc"},{"id":1.5},{"id":1e300},{"id":""},{"id":[5]},{"id":true},7,"x"])"));
        // The dash marks a kept object whose id is missing or null, so these show up in the joined
        // text.
        const auto ids = [](const QList<Json> &objects) {
            QStringList out;
            for (const Json &o : objects)
                out << json::stringAt(o, "id", QStringLiteral("-"));
            return out.join(u',');
        };
        // Six of the fourteen elements remain: ids 1, "2", " 3 " and 4.0, and the two objects with
        // a missing or null id. The other eight have an id that is no whole number, or are no
        // objects.
        const QString kept = QStringLiteral("1,2, 3 ,4.0,-,-");
        QCOMPARE(ids(ApiRecords::objectsIn(list, "randevular")), kept);
        QCOMPARE(ids(DenemeSonucu::objects(list)), kept);
        // The skipped elements share one log entry; a long broken list does not flood the log.
        QCOMPARE(f.logged(QStringLiteral("Nesne olmayan liste öğeleri atlandı")).size(), 1);
    }

    void closedPort_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("GET") << QByteArray("GET");
        QTest::newRow("POST") << QByteArray("POST");
    }

    void closedPort()
    {
        QFETCH(QByteArray, method);
        // No one listens on this port, so the connection is refused before anything is sent. The
        // address carries a password to check that the logged failure does not repeat it.
        const QString target = QStringLiteral("http://127.0.0.1:%1/nuvela/api/x.php?sifre=gizli")
                                   .arg(FakeService::closedPort());
        const ApiResponse r = method == "GET" ? f.run(ApiBase::get(target))
                                              : f.run(ApiBase::post(target, Json::object()));
        QVERIFY(!r.success);
        QCOMPARE(r.message, QStringLiteral("İnternet bağlantısı yok"));
        QCOMPARE(r.statusCode, 0);
        QVERIFY(!r.outcomeUnknown); // a write that never left is known not stored
        QVERIFY(!r.data);
        QCOMPARE(f.logged(QStringLiteral("İstek başarısız")).size(), 1);
        QVERIFY(!f.allLogText().contains(QLatin1String("gizli")));
    }

    void unparsableUrlIsAFormatError()
    {
        // The address has no scheme or host, so no request can be made from it. That is reported
        // like an unreadable reply, with status 0, and not as a lost connection.
        const ApiResponse r = f.run(ApiBase::post(QStringLiteral("nuvela/api/x.php")));
        QCOMPARE(r.message, QStringLiteral("Geçersiz yanıt formatı"));
        QCOMPARE(r.statusCode, 0);
    }

    void certificateFailure()
    {
        FakeService tls(FakeService::Mode::https);
        QVERIFY(tls.start());
        const ApiResponse r = f.run(ApiBase::post(ApiBase::endpoint(kPath)));
        QVERIFY(!r.success);
        QCOMPARE(r.message, QStringLiteral("Güvenli bağlantı kurulamadı"));
        QCOMPARE(r.statusCode, 0);
        // The handshake fails before any HTTP is sent, so the service has seen no request and the
        // write surely did not happen.
        QVERIFY(tls.requests().isEmpty());
        const ApiResponse g = f.run(ApiBase::get(ApiBase::endpoint(kPath)));
        QCOMPARE(g.message, QStringLiteral("Güvenli bağlantı kurulamadı"));
    }

    void hugeBodyIsSummarisedNotCopied()
    {
        // The page is over 4 MiB, but its log entry must stay short: the summary is checked to be
        // 241 characters long. The user's message contains none of the page.
        const QByteArray page = "<html>" + QByteArray(4 * 1024 * 1024, 'x') + "</html>";
        f.service->script(kPath, raw(200, "text/html", page));
        const ApiResponse r = f.run(ApiBase::post(url()));
        QVERIFY(!r.success);
        QCOMPARE(r.message, QStringLiteral("Sunucu yanıtı çözümlenemedi (HTTP 200)."));
        QVERIFY(!r.data);
        const auto logged = f.logged(QStringLiteral("API yanıtı çözümlenemedi"));
        QCOMPARE(logged.size(), 1);
        QCOMPARE(json::stringAt(*logged[0].context, "gövde_özeti").size(), 241);
    }

    // A reply nested deeper than the reader takes is refused whole, without
    // a reader or a copy recursing down it; one at the limit is read.
    void deepNestingIsRefused_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<bool>("read");
        QTest::newRow("arrays at the limit") << json::kMaxDepth << QByteArray("[") << true;
        QTest::newRow("arrays past the limit") << json::kMaxDepth + 1 << QByteArray("[") << false;
        QTest::newRow("200,000 arrays") << 200000 << QByteArray("[") << false;
        // One opening piece adds one level, so two of them give {"a":{"a":1}}. Objects are tried
        // besides arrays because a nested value can be reached through either.
        QTest::newRow("200,000 objects") << 200000 << QByteArray("{\"a\":") << false;
    }
    void deepNestingIsRefused()
    {
        QFETCH(int, depth);
        QFETCH(QByteArray, open);
        QFETCH(bool, read);
        const QByteArray close = open == "[" ? "]" : "}";
        // Builds as many closing brackets as opening ones, for example [[[1]]] for depth 3. The
        // text is valid JSON, so depth alone can be the reason for a refusal.
        const QByteArray body = open.repeated(depth) + "1" + close.repeated(depth);
        f.service->script(kPath, raw(200, "application/json", body));
        const ApiResponse r = f.run(ApiBase::get(url()));
        QCOMPARE(r.success, read);
        // The row at the limit ends here; the remaining checks describe a refusal.
        if (read)
            return;
        QCOMPARE(r.message, QStringLiteral("Geçersiz yanıt formatı"));
        QCOMPARE(r.statusCode, 0);
        QVERIFY(!r.data);
        // The user gets the general format error, while the log names the depth as the reason.
        QVERIFY(f.allLogText().contains(QStringLiteral("düzeyden derin")));
    }

    // No reply grows past the limit: one that promises more, or keeps
    // sending, is cut off with a clear error.
    void replyOverTheLimitIsCutOff_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::newRow("promised in its header") << false;
        QTest::newRow("endless body") << true;
    }
    void replyOverTheLimitIsCutOff()
    {
        QFETCH(bool, endless);
        // The scripted body has over 100 KiB and is too large by its declared length alone. The
        // endless one comes in pieces of 8 KiB and passes 64 KiB with the ninth.
        ApiLimits::setReplyBytesForTests(64 * 1024);
        TricklingServer trickling(QByteArray(8 * 1024, ' '), 5ms);
        f.service->script(
            kPath, raw(200, "application/json", "[\"" + QByteArray(100 * 1024, 'x') + "\"]"));
        QElapsedTimer took;
        took.start();
        const ApiResponse r = f.run(ApiBase::post(endless ? trickling.url(kPath) : url()));
        QVERIFY(!r.success);
        QCOMPARE(r.message, QStringLiteral("Sunucu yanıtı çok büyük"));
        QCOMPARE(r.statusCode, 0);
        // The endless body would never finish, so an early end shows that the transfer was
        // stopped, not read to its end.
        QVERIFY(took.elapsed() < 4000);
    }

    // A large reply within the limit is read whole (on a worker thread).
    void largeReplyIsReadWhole()
    {
        Json rows = Json::array();
        for (int i = 0; i < 40000; ++i)
            rows.push_back(Json{{"id", i}, {"ad", "Öğrenci " + std::to_string(i)}});
        f.service->script(kPath, FakeService::json({{"success", true}, {"data", rows}}));
        const ApiResponse r = f.run(ApiBase::get(url()));
        QVERIFY(r.success);
        // The count alone could hide a damaged end, so the last row's text is checked as well,
        // including its non-ASCII letters.
        QCOMPARE(r.payload().size(), size_t(40000));
        QCOMPARE(json::stringAt(r.payload().back(), "ad"), QStringLiteral("Öğrenci 39999"));
    }

    // Every method keeps its time limit once the headers came, also while
    // the body keeps trickling in.
    void trickledBodyKeepsTheTimeLimit_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("GET") << QByteArray("GET");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("DELETE") << QByteArray("DELETE");
        QTest::newRow("upload") << QByteArray("UPLOAD");
    }
    void trickledBodyKeepsTheTimeLimit()
    {
        QFETCH(QByteArray, method);
        // A byte arrives about every 20 ms. A timer restarted by incoming data would never reach
        // 300 ms, so the limit has to cover the attempt as a whole.
        ApiBase::setAttemptTimeoutForTests(300ms);
        TricklingServer trickling(" ", 20ms);
        const QString target = trickling.url(kPath);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.bin"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("abc");
        out.close();
        ApiBase::UploadOptions options;
        // An upload is given its time limit through its own options, so the same 300 ms is set
        // here too.
        options.timeout = 300ms;
        QElapsedTimer took;
        took.start();
        const ApiResponse r = method == "GET"    ? f.run(ApiBase::get(target))
                              : method == "POST" ? f.run(ApiBase::post(target))
                              : method == "DELETE"
                                  ? f.run(ApiBase::del(target))
                                  : f.run(ApiBase::upload({}, file, target, options));
        QVERIFY(!r.success);
        QCOMPARE(r.message,
                 method == "GET" ? QStringLiteral("Bağlantı zaman aşımına uğradı") : QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir"));
        // Leaves room for the three attempts of a GET and the waits between them, yet fails if a
        // trickling body keeps a call open.
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    }

    void uploadAsTheServerReceivesIt()
    {
        NvLogger::I().setUser(QStringLiteral("Veli"), 3, QStringLiteral("veli"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("karne.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(70000, '\0');
        // The step of 7 shares no factor with 256, so the pattern runs through all byte values,
        // including zeros and line breaks. A transfer that treats the file as text or stops at a
        // zero would change it.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        file.write(bytes);
        file.close();

        f.service->script(QStringLiteral("akademi/akademi.php"),
                          FakeService::json({{"success", true}, {"url", "u"}}));
        ApiBase::UploadOptions options;
        // Both names are overridden, so the file must arrive neither in the default field file nor
        // under its name on disk, karne.pdf.
        options.fieldName = QStringLiteral("sertifika");
        options.fileName = QStringLiteral("Sertifika Ö.pdf");
        const ApiResponse r = f.run(ApiBase::upload(
            {{QStringLiteral("veli_id"), QStringLiteral("3")},
             {QStringLiteral("upload_type"), QStringLiteral("profil_foto")}},
            path, ApiBase::endpoint(QStringLiteral("akademi/akademi.php?action=icerik_dosya_yukle")),
            options));
        QVERIFY(r.success);
        const auto &req = f.service->last();
        QCOMPARE(req.method, QByteArray("POST"));
        // The action stays in the address and is not moved into the form, although the request is
        // a POST.
        QCOMPARE(req.queryValue(QStringLiteral("action")), QStringLiteral("icerik_dosya_yukle"));
        QVERIFY(req.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(!req.hasHeader("Accept"));
        QCOMPARE(req.header("X-NV-User-Rol"), QByteArray("veli"));
        QCOMPARE(req.header("X-NV-Client-Req-Id").size(), 12);
        // Two fields and the file; nothing else is added to the form.
        QCOMPARE(req.parts.size(), 3);
        QCOMPARE(req.part("upload_type")->body, QByteArray("profil_foto"));
        QCOMPARE(req.part("veli_id")->body, QByteArray("3"));
        const auto *filePart = req.part("sertifika");
        QVERIFY(filePart);
        QCOMPARE(filePart->fileName, QStringLiteral("Sertifika Ö.pdf"));
        // The type is not derived from the name: a .pdf is sent as plain binary data.
        QCOMPARE(filePart->contentType, QByteArray("application/octet-stream"));
        QCOMPARE(filePart->body, bytes);
        QCOMPARE(f.logged(QStringLiteral("Yükleme tamamlandı")).size(), 1);
    }

    void uploadFileNameDefaultsToLastPathSegment()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foto.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpg");
        file.close();
        // No options and no fields are given, so the form has a single part with the default
        // names.
        f.run(ApiBase::upload({}, path, url()));
        QCOMPARE(f.service->last().parts.size(), 1);
        QCOMPARE(f.service->last().parts[0].name, QByteArray("file"));
        QCOMPARE(f.service->last().parts[0].fileName, QStringLiteral("foto.jpg"));
    }

    void uploadFailures_data()
    {
        // An empty path makes the test write a file of its own. A truncateAt of -1 leaves the
        // reply whole.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("truncateAt");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("missing file") << QStringLiteral("/yok/dosya.pdf") << 0 << -1
                                      << QStringLiteral("Bir hata oluştu: ");
        // An upload cut off after it went out may have been stored.
        QTest::newRow("time-out") << QString() << 800 << -1 << QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir");
        QTest::newRow("truncated reply") << QString() << 0 << 5 << QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir");
    }

    void uploadFailures()
    {
        QFETCH(QString, file);
        QFETCH(int, delayMs);
        QFETCH(int, truncateAt);
        QFETCH(QString, messageStart);
        QTemporaryDir dir;
        if (file.isEmpty()) {
            file = dir.filePath(QStringLiteral("a.bin"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The file is closed at the end of this block, so its bytes are on disk before the
            // upload starts.
            out.write("abc");
        }
        FakeService::Reply reply = FakeService::json({{"success", true}, {"url", "x"}});
        reply.delay = std::chrono::milliseconds(delayMs);
        reply.truncateAt = truncateAt;
        f.service->script(kPath, reply);
        ApiBase::UploadOptions options;
        // Below the 800 ms delay of the time-out row, while the replies of the other rows are not
        // delayed at all.
        options.timeout = 150ms;
        const ApiResponse r = f.run(ApiBase::upload({}, file, url(), options));
        QVERIFY(!r.success);
        QVERIFY2(r.message.startsWith(messageStart), qPrintable(r.message));
        QCOMPARE(r.statusCode, 0);
        QCOMPARE(f.logged(QStringLiteral("Yükleme başarısız")).size(), 1);
        // A file that cannot be opened fails before anything is sent, so that row expects no
        // request. The other rows expect exactly one, as an upload is not repeated.
        QCOMPARE(f.service->requests().size(), file.startsWith(QLatin1String("/yok")) ? 0 : 1);
    }

    void safeUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        // Whether a value is hidden depends on its key alone. Keys, order and harmless values stay
        // readable, so ad=Ali is still useful in a log.
        QTest::newRow("secrets")
            << "https://h/p.php?token=abc&password=x&client_secret=y&ad=Ali"
            << "https://h/p.php?token=***&password=***&client_secret=***&ad=Ali";
        QTest::newRow("turkish secret words") << "https://h/p.php?sifre=1&kod=2&id=3"
                                              << "https://h/p.php?sifre=***&kod=***&id=3";
        QTest::newRow("no query") << "https://h/p.php" << "https://h/p.php";
    }

    void safeUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(ApiBase::safeUrl(url), expected);
    }

    void queryValuesArePercentEncodedInOrder()
    {
        // addIf() with false adds nothing, so the key bos must not appear, not even with an empty
        // value.
        const QString target = ApiQuery(url())
                                   .add(QStringLiteral("action"), QStringLiteral("liste"))
                                   .add(QStringLiteral("since"), QStringLiteral("2025-03-14 09:26:53"))
                                   .add(QStringLiteral("ad_soyad"), QStringLiteral("Işıl Öz&Ş"))
                                   .add(QStringLiteral("id"), 7)
                                   .addIf(false, QStringLiteral("bos"), QString());
        f.run(ApiBase::get(target));
        const auto &r = f.service->last();
        QCOMPARE(r.queryKeys(),
                 (QStringList{QStringLiteral("action"), QStringLiteral("since"),
                              QStringLiteral("ad_soyad"), QStringLiteral("id")}));
        // Checks the raw text, because a space sent as + would look the same once decoded. The &
        // in the name is covered by the decoded value: left as it is, it would cut the text after
        // Öz.
        QVERIFY2(r.rawQuery.contains(QLatin1String("since=2025-03-14%2009%3A26%3A53")),
                 qPrintable(r.rawQuery));
        QCOMPARE(r.queryValue(QStringLiteral("ad_soyad")), QStringLiteral("Işıl Öz&Ş"));
    }

    void bodiesKeepTheServiceKeys()
    {
        // Of the four entries only ad gets through: action and kurum_id are replaced by the
        // service's values, and api_sifre holds the mask, not a real password.
        const Json caller = {{"action", "sil"}, {"ad", "Ali"}, {"api_sifre", ApiBody::kSecretMask},
                             {"kurum_id", 99}};
        const Json body = ApiBody::withKeys(caller, {{"action", "guncelle"}, {"kurum_id", 5}});
        QVERIFY(body == (Json{{"ad", "Ali"}, {"action", "guncelle"}, {"kurum_id", 5}}));
        // The text comparison adds the order: what remains of the caller's fields first, then the
        // service keys in the order given.
        QCOMPARE(json::dumpString(body), q("{'ad':'Ali','action':'guncelle','kurum_id':5}"));
        QCOMPARE(caller.size(), 4u); // the caller's map is untouched
    }

    // A value is left out only if the key names a secret and the value contains the mask's bullet.
    // Sending it would replace the stored secret with its masked form.
    void onlyMaskedSecretsAreLeftOut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("sent");
        QTest::newRow("secret, long mask") << "sifre"
                                           << "••••••" << false;
        // One run of bullets inside is enough; the readable ends ab and yz do not make it a new
        // value.
        QTest::newRow("secret, partly masked") << "api_key"
                                               << "ab•••yz" << false;
        QTest::newRow("hyphenated secret") << "x-api-key"
                                           << "•" << false;
        // A secret without a bullet is a newly entered one and has to be sent, or it could never
        // be changed.
        QTest::newRow("secret, new value") << "api_sifre"
                                           << "yeni" << true;
        // Bullets in ordinary text are content; the key decides, even if the value looks just like
        // a mask.
        QTest::newRow("text with dots") << "icerik"
                                        << "•••" << true;
        QTest::newRow("title with a bullet") << "baslik"
                                             << "Sınav • Ekim" << true;
    }
    void onlyMaskedSecretsAreLeftOut()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, sent);
        const Json caller = {{key.toStdString(), value.toStdString()}, {"ad", "Ali"}};
        const Json body = ApiBody::withKeys(caller, {{"action", "kaydet"}});
        QCOMPARE(body.contains(key.toStdString()), sent);
        // The field beside it must survive in every row, so leaving out a secret does not cost the
        // rest of the form.
        QCOMPARE(json::stringAt(body, "ad"), QStringLiteral("Ali"));
    }
};

// The .moc include below belongs to the Q_OBJECT class in this .cpp; without it the class's
// meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(ApiBaseTest);
#include "api_base_test.moc"
