#include "ogretmen_fixture.h"
#include "services/await_task.h"
#include "services/fake_web_server.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/settings_keys.h"
#include "modules/ogretmen/views/ogretmen_home_pages.h"
#include "sayfalar/dudi/dudi_controller.h"
#include "sayfalar/dudi/dudi_rehberlik_view.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {
const QByteArray kLoginPage
    = "<form action=\"/login\" method=\"post\"><input name=\"__RequestVerificationToken\" "
      "type=\"hidden\" value=\"t1\" /><input name=\"username\"/><input type=\"password\" "
      "name=\"password\"/></form>";
const QByteArray kGuidance
    = "<article class=\"video-card\" data-video-id=\"v1\"><h3 class=\"video-title\">Sınav "
      "Kaygısı</h3></article>"
      "<article class=\"document-card\" data-document-id=\"d1\"><h3 "
      "class=\"document-title\">Rehberlik Planı</h3><a class=\"view-btn\" "
      "href=\"/docs/d1.pdf\">Gör</a></article>";
} // namespace

// The guidance import of the teacher portal against a portal on 127.0.0.1:
// sign-in refused and accepted, a page without documents, document downloads.
class OgretmenDudiTest : public QObject
{
    Q_OBJECT
    OgretmenFixture f;
    FakeWebServer *m_portal = nullptr;
    std::shared_ptr<DudiController> m_dudi;

    // Runs the controller's login; the portal answers the login page's GET,
    // then `post` for the form.
    void login(ScriptedReply post, const QString &id = QStringLiteral("12345678901"))
    {
        m_portal->script(
            QStringLiteral("/login"),
            {200, kLoginPage, {{"Content-Type", "text/html"}, {"Set-Cookie", "sid=s1"}}});
        m_dudi->tcKimlik = id;
        m_dudi->sifre = QStringLiteral("portal şifre");
        auto task = m_dudi->login();
        QVERIFY(QTest::qWaitFor([this] { return !m_portal->requests().isEmpty(); }, 5000));
        m_portal->script(QStringLiteral("/login"), std::move(post));
        awaitTask(std::move(task));
    }

    void acceptLogin()
    {
        m_portal->script(QStringLiteral("/teacher/guidance"),
                         {200, kGuidance, {{"Content-Type", "text/html; charset=utf-8"}}});
        login({302, {}, {{"Location", "/teacher/guidance"}, {"Set-Cookie", "auth=a1"}}});
    }

private Q_SLOTS:
    void init()
    {
        f.setUpTeacher();
        m_portal = new FakeWebServer;
        SettingsKeys::dudiBaseUrl.set(m_portal->baseUrl());
        DudiService::setTimeoutsForTests(std::chrono::seconds(10), std::chrono::seconds(10));
        m_dudi = makeController<DudiController>();
        Di::instance().put(m_dudi);
        QFile::remove(DudiController::pdfFilePath());
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_dudi.reset();
        delete m_portal;
        m_portal = nullptr;
        f.tearDownTeacher();
    }

    void formChecksSendNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("ten digits") << " 1234567890 "
                                    << "x"
                                    << "TC Kimlik No 11 haneli olmalıdır";
        QTest::newRow("no password") << "12345678901"
                                     << " "
                                     << "TC Kimlik No ve şifre boş bırakılamaz";
    }
    void formChecksSendNothing()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, message);
        m_dudi->tcKimlik = id;
        m_dudi->sifre = password;
        f.run(m_dudi->login());
        QCOMPARE(m_dudi->errorMessage(), message);
        QVERIFY(m_portal->requests().isEmpty());
    }

    void aRefusedLoginKeepsTheForm()
    {
        login({200, kLoginPage, {{"Content-Type", "text/html"}}});
        QVERIFY(!m_dudi->isLoggedIn());
        QCOMPARE(m_dudi->errorMessage(),
                 QStringLiteral("Giris basarisiz. Bilgilerinizi kontrol edin."));
        QCOMPARE(m_dudi->tcKimlik(), QStringLiteral("12345678901"));
        QVERIFY(!m_dudi->isLoading());
        // The ID and password reached the portal's form and nothing else.
        const RecordedRequest post = m_portal->last();
        QCOMPARE(post.method, QByteArray("POST"));
        QVERIFY(post.body.contains("username=12345678901"));
        QVERIFY(!f.allLogText().contains(QStringLiteral("12345678901")));
    }

    void anAcceptedLoginListsTheGuidanceAndSavesTheSummary()
    {
        acceptLogin();
        QVERIFY(m_dudi->isLoggedIn());
        QVERIFY(m_dudi->hasData());
        QCOMPARE(m_dudi->guidanceData()->videos.size(), 1);
        QCOMPARE(m_dudi->guidanceData()->documents.size(), 1);
        QCOMPARE(m_dudi->statusMessage(), QStringLiteral("PDF hazır!"));
        QVERIFY(m_dudi->pdfReady());
        QFile summary(DudiController::pdfFilePath());
        QVERIFY(summary.open(QIODevice::ReadOnly));
        QVERIFY(summary.read(5).startsWith("%PDF-"));
        QCOMPARE(m_portal->last().header("cookie"), QByteArray("sid=s1; auth=a1"));

        DudiRehberlikView page;
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ogretmen_dudi_liste"), width);
    }

    // Enter pressed again while a sign-in runs sends nothing more: one portal
    // login with the ID and password.
    void oneSignInAtATime()
    {
        m_portal->script(QStringLiteral("/teacher/guidance"),
                         {200, kGuidance, {{"Content-Type", "text/html; charset=utf-8"}}});
        m_portal->script(
            QStringLiteral("/login"),
            {200, kLoginPage, {{"Content-Type", "text/html"}, {"Set-Cookie", "sid=s1"}}});
        m_dudi->tcKimlik = QStringLiteral("12345678901");
        m_dudi->sifre = QStringLiteral("portal şifre");
        auto first = m_dudi->login();
        auto second = m_dudi->login();
        auto third = m_dudi->login();
        QVERIFY(QTest::qWaitFor([this] { return !m_portal->requests().isEmpty(); }, 5000));
        m_portal->script(QStringLiteral("/login"),
                         {302, {}, {{"Location", "/teacher/guidance"}, {"Set-Cookie", "auth=a1"}}});
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        awaitTask(std::move(third));
        QVERIFY(m_dudi->pdfReady());
        int posts = 0;
        for (const RecordedRequest &r : m_portal->requests())
            posts += r.method == "POST" ? 1 : 0;
        QCOMPARE(posts, 1);
        QVERIFY(!m_dudi->isLoading());
    }

    void aPageWithoutDocumentsStillEndsInTheLists()
    {
        m_portal->script(QStringLiteral("/teacher/guidance"),
                         {200, "<html><body>Yeni içerik yok</body></html>", {}});
        login({302, {}, {{"Location", "/teacher/guidance"}, {"Set-Cookie", "auth=a1"}}});
        QVERIFY(m_dudi->hasData());
        QVERIFY(m_dudi->guidanceData()->videos.isEmpty());
        QVERIFY(m_dudi->guidanceData()->documents.isEmpty());
        QVERIFY(m_dudi->pdfReady());
        DudiRehberlikView page;
        QCOMPARE(page.currentViewName(), QStringLiteral("content"));
    }

    void anExpiredSessionReturnsToTheForm()
    {
        acceptLogin();
        m_portal->script(QStringLiteral("/teacher/guidance"), {302, {}, {{"Location", "/login"}}});
        f.run(m_dudi->refreshData());
        QVERIFY(!m_dudi->isLoggedIn());
        QCOMPARE(m_dudi->errorMessage(),
                 QStringLiteral("Oturum suresi dolmus. Tekrar giris yapin."));
        // The lists read before stay.
        QVERIFY(m_dudi->hasData());
    }

    void documentDownloads_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("error");
        QTest::newRow("a PDF") << "/docs/d1.pdf" << QByteArray("%PDF-1.4 belge") << "pdf-viewer"
                               << "";
        QTest::newRow("a page in its place")
            << "/docs/d1.pdf" << QByteArray("<html>Giriş</html>") << "content"
            << "İndirilen belge bir PDF dosyası değil";
        QTest::newRow("another host") << "http://192.0.2.1/x.pdf" << QByteArray() << "content"
                                      << "PDF indirilemedi";
        QTest::newRow("not a web link") << "file:///etc/passwd" << QByteArray() << "content"
                                        << "PDF indirilemedi";
    }
    void documentDownloads()
    {
        QFETCH(QString, link);
        QFETCH(QByteArray, body);
        QFETCH(QString, mode);
        QFETCH(QString, error);
        acceptLogin();
        m_portal->script(QStringLiteral("/docs/d1.pdf"), {200, body, {}});
        m_portal->clearRequests();
        DudiDocument doc;
        doc.title = QStringLiteral("Rehberlik Planı");
        doc.viewUrl = link;
        f.run(m_dudi->openDocumentPdf(doc));
        QCOMPARE(m_dudi->displayMode(), mode);
        QCOMPARE(m_dudi->errorMessage(), error);
        QCOMPARE(m_dudi->docPdfBytes().has_value(), mode == QStringLiteral("pdf-viewer"));
        QVERIFY(!m_dudi->isDocLoading());
        if (!link.startsWith(u'/'))
            QVERIFY(m_portal->requests().isEmpty());
    }

    void theFramedPageLooksRight()
    {
        QWidget *page = OgretmenHomePages::dudi(true);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(page, QStringLiteral("ogretmen_dudi_giris"), width);
        delete page;
    }
};

NUVELA_REGISTER_TEST(OgretmenDudiTest);
#include "ogretmen_dudi_test.moc"
