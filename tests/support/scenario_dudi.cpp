/*
 * Plays a small sign-in site whose pages are read from the scenario's folder at each request. It
 * keeps no state of its own: an accepted login form hands out a cookie, and later requests are
 * judged by that header alone. A client therefore has to keep cookies and follow redirects to get
 * from the form to the guidance page and its documents.
 */
#include "scenario_service.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>

// The ministry's guidance portal as the scenario plays it, below "/dudi":
// the login form with its token, one teacher account, the guidance page and
// two documents (one of them answers with a page instead of the file).
namespace {
const QByteArray kSession = "dudi_oturum=senaryo-oturum";
const QString kTeacherId = QStringLiteral("12345678901");
// Development data only, as every scenario account.
const QString kTeacherPassword = QStringLiteral("nuvela123");

FakeService::Reply html(const QByteArray &body, int status = 200)
{
    FakeService::Reply r;
    r.status = status;
    r.body = body;
    r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return r;
}

// Builds a full address from the request's own Host header, so it fits whatever port the service
// was reached on.
FakeService::Reply redirect(const FakeService::Request &request, const QString &path)
{
    FakeService::Reply r;
    r.status = 302;
    r.headers = {{"Location", "http://" + request.header("Host") + "/dudi" + path.toUtf8()}};
    return r;
}
} // namespace

FakeService::Reply ScenarioService::fakePortal(const FakeService::Request &request) const
{
    const QDir fixtures(QDir(m_folder).filePath(QStringLiteral("dudi_portal")));
    // A fixture that cannot be opened gives an empty body, not an error.
    const auto fixture = [&](const QString &name) {
        QFile file(fixtures.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString path = request.path.mid(QStringLiteral("/dudi").size());
    // Searches the whole header, as the form's cookie may stand beside the session's.
    const bool signedIn = request.header("Cookie").contains(kSession);
    if (path == QLatin1String("/login")) {
        if (request.method == "GET") {
            FakeService::Reply page = html(fixture(QStringLiteral("login.html")));
            page.headers.append(
                qMakePair(QByteArray("Set-Cookie"), QByteArray("dudi_form=1; path=/")));
            return page;
        }
        const QUrlQuery form(QString::fromUtf8(request.body));
        // The token only has to be present; its value is not compared with the page's.
        const bool accepted
            = form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded) == kTeacherId
              && form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded)
                     == kTeacherPassword
              && !form.queryItemValue(QStringLiteral("__RequestVerificationToken")).isEmpty();
        // A refused login answers 200 with the form again, so a client can tell it only by the
        // missing redirect and session cookie.
        if (!accepted)
            return html(fixture(QStringLiteral("login.html")));
        FakeService::Reply r = redirect(request, QStringLiteral("/teacher/guidance"));
        r.headers.append(qMakePair(QByteArray("Set-Cookie"), kSession + "; path=/; HttpOnly"));
        return r;
    }
    // Comes before the paths are looked at, so without a session even an unknown path gets the
    // redirect and not the 404.
    if (!signedIn)
        return redirect(request, QStringLiteral("/login"));
    if (path == QLatin1String("/teacher/guidance"))
        return html(fixture(QStringLiteral("guidance.html")));
    if (path == QLatin1String("/docs/rehberlik-plani.pdf")) {
        FakeService::Reply r;
        r.body = fixture(QStringLiteral("belge.pdf"));
        r.headers = {{"Content-Type", "application/pdf"}};
        return r;
    }
    // A document the portal moved: its address now answers with a page.
    if (path == QLatin1String("/docs/veli-toplantisi.pdf"))
        return html("<html><body>Aradığınız belge kaldırıldı.</body></html>");
    return html("<html><body>Sayfa bulunamadı</body></html>", 404);
}
