#include "support/test_main.h"

#include "await_task.h"
#include "fake_web_server.h"

#include "core/settings_keys.h"
#include "services/dudi_service.h"
#include "services/web_client.h"

#include <QNetworkRequest>
#include <QUrl>

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTcpServer>

namespace {
const QByteArray kLoginPage =
    "<form action=\"/login\" method=\"post\"><input name=\"__RequestVerificationToken\" type=\"hidden\" value=\"tok+/=1\" />"
    "<input name=\"username\"/><input type=\"password\" name=\"password\"/></form>";
const QByteArray kSignedIn = "<html><body>Hoş geldiniz <a href=\"/logout\">Çıkış</a></body></html>";

const char *kGuidance = "\n"
"<div class=\"category-item active\" data-category=\"educational\"><i></i>\n"
"  <span class=\"category-title\"> Eğitsel &amp; Akademik </span>\n"
"  <span class=\"category-count\" data-x=\"1\"> 12 </span></div>\n"
"<article class=\"video-card\" data-video-id=\"v1\">\n"
"  <button class=\"play\" data-video-src=\"/media/v1.mp4\"></button>\n"
"  <span class=\"new-badge\">Yeni</span>\n"
"  <img alt=\"\" class=\"video-thumbnail\" src=\"./img/t.jpg\">\n"
"  <h3 class=\"video-title\"> Sınav Kaygısı &ouml;zel </h3>\n"
"  <div class=\"tooltip\">Kısa &quot;açıklama&quot;&#8217;</div>\n"
"</article>\n"
"<article class=\"video-card\" data-video-id=\"v2\">\n"
"  <div class=\"video-duration-badge\"> 04:10 </div>\n"
"  <img class=\"video-thumbnail\" src=\"https://cdn.example/t2.jpg\">\n"
"  <h3 class=\"video-title\">İkinci</h3>\n"
"</article>\n"
"<article class=\"document-card\" data-document-id=\"d1\">\n"
"  <img class=\"document-thumbnail\" src=\"/thumbs/d1.png\">\n"
"  <h3 class=\"document-title\">Rehber &amp; Plan &#8211; 2025 &amp;lt;taslak&amp;gt;</h3>\n"
"  <div class=\"tooltip\"></div>\n"
"  <a class=\"view-btn\" target=\"_blank\" href=\"/docs/d1.pdf\">Gör</a>\n"
"</article>";
} // namespace

class DudiServiceTest : public QObject
{
    Q_OBJECT

    FakeWebServer *m_portal = nullptr;
    FakeWebServer *m_other = nullptr;

    void scriptLogin(ScriptedReply post)
    {
        m_portal->script(QStringLiteral("/login"),
                         {200, kLoginPage, {{"Content-Type", "text/html"}, {"Set-Cookie", "sid=s1; path=/"}}});
        m_server_post = std::move(post);
    }
    ScriptedReply m_server_post;

    // The portal answers GET and POST of /login differently: the test runs the
    // GET first, then swaps the reply in before the POST arrives.
    DudiResponse runLogin(DudiService &service, const QString &user = QStringLiteral("12345678901"))
    {
        auto task = service.login(user, QStringLiteral("şifre&1 2"));
        // Wait for the login page request, then script the POST reply.
        if (!QTest::qWaitFor([this] { return !m_portal->requests().isEmpty(); }, 5000))
            qWarning("login page was never requested");
        m_portal->script(QStringLiteral("/login"), m_server_post);
        return awaitTask(std::move(task));
    }

private Q_SLOTS:
    void init()
    {
        m_portal = new FakeWebServer;
        m_other = new FakeWebServer;
        SettingsKeys::dudiBaseUrl.set(m_portal->baseUrl());
        DudiService::setTimeoutsForTests(std::chrono::seconds(10), std::chrono::seconds(10));
    }
    void cleanup()
    {
        delete m_portal;
        delete m_other;
    }

    void loginPostsTokenAndFollowsRedirectWithCookies()
    {
        scriptLogin({302, {}, {{"Location", "/teacher/home"}, {"Set-Cookie", ".AUTH=a1; HttpOnly"}}});
        m_portal->script(QStringLiteral("/teacher/home"),
                         {200, kSignedIn, {{"Set-Cookie", "sid=s2; path=/"}}});
        DudiService service;
        const DudiResponse r = runLogin(service);
        QVERIFY(r.success);
        QCOMPARE(r.message, QStringLiteral("Giris basarili"));
        const auto &requests = m_portal->requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        QVERIFY(!requests[0].hasHeader("cookie"));
        QCOMPARE(requests[0].header("accept-language"), QByteArray("tr-TR,tr;q=0.9"));
        const RecordedRequest &post = requests[1];
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(post.header("cookie"), QByteArray("sid=s1"));
        QCOMPARE(post.header("referer"), (m_portal->baseUrl() + QStringLiteral("/login")).toUtf8());
        QCOMPARE(post.body, QByteArray("username=12345678901&password=%C5%9Fifre%261%202"
                                       "&__RequestVerificationToken=tok%2B%2F%3D1"));
        QCOMPARE(requests[2].path, QStringLiteral("/teacher/home"));
        QCOMPARE(requests[2].header("cookie"), QByteArray("sid=s1; .AUTH=a1"));
        QCOMPARE(service.cookies(), QStringLiteral("sid=s2; .AUTH=a1"));

        service.logout();
        QVERIFY(service.cookies().isEmpty());
        m_portal->script(QStringLiteral("/teacher/guidance"), {302, {}, {{"Location", "/login"}}});
        const DudiResponse expired = awaitTask(service.fetchGuidancePage());
        QVERIFY(!expired.success);
        QVERIFY(expired.message.contains(QStringLiteral("Oturum")));
        QVERIFY(!m_portal->last().hasHeader("cookie"));
    }

    void loginWithoutTokenPostsTheTwoFields()
    {
        m_portal->script(QStringLiteral("/login"), {200, "<html>giriş</html>", {}});
        m_server_post = {200, kSignedIn, {{"Set-Cookie", "auth=1"}}};
        DudiService service;
        QVERIFY(runLogin(service, QStringLiteral("1")).success);
        QCOMPARE(m_portal->last().body, QByteArray("username=1&password=%C5%9Fifre%261%202"));
    }

    void loginIsRefusedWithoutASignedInPage_data()
    {
        QTest::addColumn<ScriptedReply>("post");
        QTest::newRow("login form again") << ScriptedReply{200, kLoginPage, {{"Set-Cookie", "x=1"}}};
        QTest::newRow("no session cookie") << ScriptedReply{200, kSignedIn, {}};
        QTest::newRow("server error") << ScriptedReply{500, kSignedIn, {{"Set-Cookie", "x=1"}}};
    }
    void loginIsRefusedWithoutASignedInPage()
    {
        QFETCH(ScriptedReply, post);
        m_portal->script(QStringLiteral("/login"), {200, kLoginPage, {}});
        m_server_post = post;
        DudiService service;
        const DudiResponse r = runLogin(service);
        QVERIFY(!r.success);
        QCOMPARE(r.message, QStringLiteral("Giris basarisiz. Bilgilerinizi kontrol edin."));
    }

    void cookiesNeverGoToAnotherHost()
    {
        scriptLogin({302, {}, {{"Location", (m_other->baseUrl() + QStringLiteral("/landing")).toUtf8()},
                               {"Set-Cookie", "auth=a1"}}});
        DudiService service;
        QVERIFY(runLogin(service).success);
        QVERIFY(m_other->requests().isEmpty());
        QCOMPARE(service.cookies(), QStringLiteral("sid=s1; auth=a1"));

        // A document link to another host is not followed at all.
        m_other->script(QStringLiteral("/files/x.pdf"), {200, "%PDF-other", {}});
        const auto other = awaitTask(service.downloadPdf(m_other->baseUrl() + QStringLiteral("/files/x.pdf")));
        QVERIFY(!other);
        QVERIFY(m_other->requests().isEmpty());

        // A portal document that redirects to another host loses the cookies on the way.
        m_portal->script(QStringLiteral("/docs/d1.pdf"),
                         {302, {}, {{"Location", (m_other->baseUrl() + QStringLiteral("/files/x.pdf")).toUtf8()}}});
        m_other->clearRequests();
        QCOMPARE(awaitTask(service.downloadPdf(QStringLiteral("/docs/d1.pdf"))),
                 std::optional<QByteArray>("%PDF-other"));
        QCOMPARE(m_portal->last().header("cookie"), QByteArray("sid=s1; auth=a1"));
        QVERIFY(!m_other->last().hasHeader("cookie"));

        m_portal->script(QStringLiteral("/docs/missing.pdf"), {404, "yok", {}});
        QVERIFY(!awaitTask(service.downloadPdf(QStringLiteral("/docs/missing.pdf"))));
    }

    void aBodyOverItsLimitIsCutOff_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("within") << 1000 << true;
        QTest::newRow("over") << 300000 << false;
    }
    void aBodyOverItsLimitIsCutOff()
    {
        QFETCH(int, size);
        QFETCH(bool, taken);
        m_portal->script(QStringLiteral("/big"), {200, QByteArray(size, 'x'), {}});
        const WebReply reply = awaitTask(
            WebClient::get(QNetworkRequest(QUrl(m_portal->baseUrl() + QStringLiteral("/big"))),
                           std::chrono::seconds(10),
                           100000));
        QCOMPARE(reply.failure == WebReply::Failure::TooLarge, !taken);
        QCOMPARE(reply.body.size(), taken ? size : 0);
    }

    void setCookieValues()
    {
        DudiService service;
        m_portal->script(QStringLiteral("/teacher/guidance"),
                         {200, "ok", {{"Set-Cookie", "a=1; Path=/"}, {"Set-Cookie", "b=x=y; HttpOnly"},
                                      {"Set-Cookie", "novalue; Path=/"}}});
        QVERIFY(awaitTask(service.fetchGuidancePage()).success);
        QCOMPARE(service.cookies(), QStringLiteral("a=1; b=x=y"));
        m_portal->script(QStringLiteral("/teacher/guidance"),
                         {200, "ok", {{"Set-Cookie", "a=2; Expires=Wed, 21 Oct 2026 07:28:00 GMT,c=3"}}});
        QVERIFY(awaitTask(service.fetchGuidancePage()).success);
        QCOMPARE(service.cookies(), QStringLiteral("a=2; b=x=y; c=3"));
        QCOMPARE(m_portal->last().header("cookie"), QByteArray("a=1; b=x=y"));
    }

    void guidanceReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::newRow("ok") << 200 << true << "Veriler alindi";
        QTest::newRow("redirect") << 302 << false << "Oturum suresi dolmus. Tekrar giris yapin.";
        QTest::newRow("unauthorised") << 401 << false << "Oturum suresi dolmus. Tekrar giris yapin.";
        QTest::newRow("server error") << 500 << false << "Veri alinamadi (HTTP 500)";
    }
    void guidanceReplies()
    {
        QFETCH(int, status);
        QFETCH(bool, success);
        QFETCH(QString, message);
        // No charset declared: the Turkish page is read as UTF-8.
        m_portal->script(QStringLiteral("/teacher/guidance"),
                         {status, "<h1>Rehberlik Öğretmeni</h1>", {{"Content-Type", "text/html"}}});
        DudiService service;
        const DudiResponse r = awaitTask(service.fetchGuidancePage());
        QCOMPARE(r.success, success);
        QCOMPARE(r.message, message);
        QCOMPARE(r.html.has_value(), success);
        if (success)
            QCOMPARE(*r.html, QStringLiteral("<h1>Rehberlik Öğretmeni</h1>"));
    }

    void transportFailures()
    {
        DudiService::setTimeoutsForTests(std::chrono::milliseconds(200), std::chrono::milliseconds(200));
        m_portal->script(QStringLiteral("/teacher/guidance"), {200, {}, {}, true});
        DudiService service;
        QCOMPARE(awaitTask(service.fetchGuidancePage()).message, QStringLiteral("Istek zaman asimina ugradi."));
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        SettingsKeys::dudiBaseUrl.set(QStringLiteral("http://127.0.0.1:") + QString::number(port));
        QCOMPARE(awaitTask(service.login(QStringLiteral("1"), QStringLiteral("2"))).message,
                 QStringLiteral("Sunucuya baglanilamadi. Internet baglantinizi kontrol edin."));
    }

    void parsesTheGuidancePage()
    {
        const QString base = m_portal->baseUrl();
        const DudiGuidanceData data = DudiService::parseGuidancePage(QString::fromUtf8(kGuidance));
        QCOMPARE(data.categories.size(), 1);
        QCOMPARE(data.categories[0].id, QStringLiteral("educational"));
        QCOMPARE(data.categories[0].title, QStringLiteral("Eğitsel &amp; Akademik"));
        QCOMPARE(data.categories[0].count, QStringLiteral("12"));

        QCOMPARE(data.videos.size(), 2);
        const DudiVideo &v1 = data.videos[0];
        QCOMPARE(v1.id, QStringLiteral("v1"));
        QVERIFY(v1.isNew);
        QCOMPARE(v1.thumbnailUrl, base + QStringLiteral("/img/t.jpg"));
        QCOMPARE(v1.videoUrl, base + QStringLiteral("/media/v1.mp4"));
        QCOMPARE(v1.duration, QString());
        QCOMPARE(v1.title, QStringLiteral("Sınav Kaygısı özel"));
        QCOMPARE(v1.tooltip, QStringLiteral("Kısa \"açıklama\""));
        QCOMPARE(data.videos[1].duration, QStringLiteral("04:10"));
        QCOMPARE(data.videos[1].thumbnailUrl, QStringLiteral("https://cdn.example/t2.jpg"));
        QVERIFY(!data.videos[1].isNew);

        QCOMPARE(data.documents.size(), 1);
        const DudiDocument &d = data.documents[0];
        QCOMPARE(d.title, QStringLiteral("Rehber & Plan  2025 <taslak>"));
        QCOMPARE(d.thumbnailUrl, base + QStringLiteral("/thumbs/d1.png"));
        QCOMPARE(d.viewUrl, base + QStringLiteral("/docs/d1.pdf"));
        QCOMPARE(d.tooltip, QString());
        QVERIFY(!data.isEmpty());
    }

    void unknownPageShape()
    {
        const DudiGuidanceData data = DudiService::parseGuidancePage(QStringLiteral("<html><div>Bakımdayız</div>"));
        QVERIFY(data.isEmpty());
        QCOMPARE(data.categories.size(), 3);
        QCOMPARE(data.categories[2].id, QStringLiteral("career"));
        QCOMPARE(data.categories[0].title, QStringLiteral("Eğitsel/Akademik"));
        const DudiGuidanceData videosOnly = DudiService::parseGuidancePage(
            QStringLiteral("<article class=\"video-card\" data-video-id=\"9\"></article>"));
        QCOMPARE(videosOnly.videos.size(), 1);
        QCOMPARE(videosOnly.categories.size(), 3);
    }
};

NUVELA_REGISTER_TEST(DudiServiceTest);

class DudiSummaryPdfTest : public QObject
{
    Q_OBJECT

    static QStringList pageTexts(const QByteArray &pdf)
    {
        QByteArray bytes = pdf;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        QStringList pages;
        for (int i = 0; i < document.pageCount(); ++i)
            pages.append(document.getAllText(i).text().simplified());
        return pages;
    }

private Q_SLOTS:
    void initTestCase() { SettingsKeys::dudiBaseUrl.set(QStringLiteral("https://rehber.example.gov.tr")); }

    void summaryText()
    {
        DudiGuidanceData data;
        data.categories = {{QStringLiteral("educational"), QStringLiteral("Eğitsel Çalışmalar"), QStringLiteral("12")}};
        data.videos = {{QStringLiteral("v1"), QStringLiteral("Sınav Kaygısı"), QStringLiteral("Öğrenciler için"),
                        {}, {}, QStringLiteral("04:10"), false}};
        data.documents = {{QStringLiteral("d1"), QStringLiteral("Rehber Planı"), {}, {}, QStringLiteral("https://x/d.pdf"), false},
                          {QStringLiteral("d2"), QStringLiteral("İkinci"), {}, {}, {}, false}};
        const QStringList pages = pageTexts(DudiService::generatePdf(data));
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0];
        for (const char *expected : {"DUDI Rehberlik Verileri", "rehber.example.gov.tr", "Kategoriler",
                                     "Egitsel Calismalar - 12", "Videolar (1)", "Sinav Kaygisi", "04:10",
                                     "Ogrenciler icin", "Dokumanlar (2)", "Rehber Plani", "Var", "Ikinci",
                                     "Baslik", "Aciklama", "Sayfa 1/1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains(QStringLiteral("Sınav")));
    }

    void withoutVideosAndOverSeveralPages()
    {
        DudiGuidanceData data = DudiService::parseGuidancePage(QString());
        for (int i = 0; i < 90; ++i)
            data.documents.append({QString::number(i), QStringLiteral("Doküman %1").arg(i), QStringLiteral("Açıklama"),
                                   {}, {}, false});
        const QStringList pages = pageTexts(DudiService::generatePdf(data));
        QVERIFY(pages.size() >= 2);
        QVERIFY(!pages[0].contains(QStringLiteral("Videolar")));
        QVERIFY(pages[0].contains(QStringLiteral("Kariyer -")));
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY(pages[i].contains(QStringLiteral("Sayfa %1/%2").arg(i + 1).arg(pages.size())));
        QVERIFY(pages.last().contains(QStringLiteral("Dokuman 89")));
    }
};

NUVELA_REGISTER_TEST(DudiSummaryPdfTest);
#include "dudi_service_test.moc"
