#include "dudi_service.h"

#include "core/settings_keys.h"
#include "pdf/pdf_document.h"
#include "pdf/pdf_draw.h"
#include "pdf/pdf_fonts.h"
#include "pdf/pdf_table.h"
#include "web_client.h"

#include <QNetworkRequest>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <utility>
#include <vector>

namespace {
std::chrono::milliseconds pageTimeout = std::chrono::seconds(30);
std::chrono::milliseconds downloadTimeout = std::chrono::seconds(60);
constexpr int kMaxDownloadRedirects = 5;
// A guidance document larger than this is not taken.
constexpr qint64 kMaxDocumentBytes = 40LL * 1024 * 1024;

using CookieMap = std::vector<std::pair<QString, QString>>;

CookieMap parseCookieStr(const QString &cookies)
{
    CookieMap map;
    for (const QString &piece : cookies.split(QLatin1Char(';'))) {
        const QStringList parts = piece.trimmed().split(QLatin1Char('='));
        if (parts.size() < 2)
            continue;
        map.emplace_back(parts[0].trimmed(), parts.mid(1).join(QLatin1Char('=')).trimmed());
    }
    return map;
}

void setCookie(CookieMap &map, const QString &name, const QString &value)
{
    for (auto &[key, current] : map) {
        if (key == name) {
            current = value;
            return;
        }
    }
    map.emplace_back(name, value);
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

QNetworkRequest portalRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36");
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setRawHeader("Accept-Language", "tr-TR,tr;q=0.9");
    // Redirects are followed by hand, so that cookies never leave the portal.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// The cookies travel only to the portal's own origin.
void addCookies(QNetworkRequest &request, const QString &cookies)
{
    if (!cookies.isEmpty() && sameOrigin(request.url(), QUrl(DudiService::baseUrl())))
        request.setRawHeader("Cookie", cookies.toUtf8());
}

// The address of a link: kept when it starts with "http", else the base in front.
QUrl portalUrl(const QString &address)
{
    return QUrl(address.startsWith(QLatin1String("http")) ? address : DudiService::baseUrl() + address);
}

QString errorMsg(const WebReply &reply)
{
    switch (reply.failure) {
    case WebReply::Failure::Connection:
        return QStringLiteral("Sunucuya baglanilamadi. Internet baglantinizi kontrol edin.");
    case WebReply::Failure::Timeout:
        return QStringLiteral("Istek zaman asimina ugradi.");
    case WebReply::Failure::Tls:
        return QStringLiteral("SSL sertifika hatasi.");
    default:
        return QStringLiteral("Baglanti hatasi: ") + reply.errorText;
    }
}

QString extractCsrfToken(const QString &html)
{
    static const QRegularExpression nameFirst(
        QStringLiteral(R"re(name="__RequestVerificationToken"[^>]+value="([^"]+)")re"));
    static const QRegularExpression valueFirst(
        QStringLiteral(R"re(value="([^"]+)"[^>]+name="__RequestVerificationToken")re"));
    for (const QRegularExpression *re : {&nameFirst, &valueFirst}) {
        const auto match = re->match(html);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

// A page that still asks for the password is the login form, not a session.
bool showsLoginForm(const QString &html)
{
    static const QRegularExpression passwordField(
        QStringLiteral(R"re(<input[^>]+type\s*=\s*["']?password)re"),
        QRegularExpression::CaseInsensitiveOption);
    return passwordField.match(html).hasMatch();
}

QString decodeHtml(QString text)
{
    static const std::pair<const char *, const char *> entities[] = {
        {"&nbsp;", " "},   {"&amp;", "&"},    {"&lt;", "<"},     {"&gt;", ">"},
        {"&quot;", "\""},  {"&#39;", "'"},    {"&ouml;", "ö"},   {"&uuml;", "ü"},
        {"&ccedil;", "ç"}, {"&Ouml;", "Ö"},   {"&Uuml;", "Ü"},   {"&Ccedil;", "Ç"}};
    for (const auto &[entity, plain] : entities)
        text.replace(QLatin1String(entity), QString::fromUtf8(plain));
    static const QRegularExpression numeric(QStringLiteral(R"re(&#\d+;)re"));
    text.remove(numeric);
    return text.trimmed();
}

QString firstGroup(const QString &pattern, const QString &text)
{
    const QRegularExpression re(pattern);
    return re.match(text).captured(1);
}

QString absolute(const QString &value, bool dotRelative)
{
    if (dotRelative && value.startsWith(QLatin1String("./")))
        return DudiService::baseUrl() + value.mid(1);
    if (value.startsWith(QLatin1Char('/')))
        return DudiService::baseUrl() + value;
    return value;
}

// Every card of the kind: (id, body) pairs in page order.
std::vector<std::pair<QString, QString>> cards(const QString &html, const QString &kind,
                                               const QString &idAttribute)
{
    const QRegularExpression re(QStringLiteral(R"re(<article\s+class=")re") + kind
                                    + QStringLiteral(R"re("[^>]*)re") + idAttribute
                                    + QStringLiteral(R"re(="([^"]+)"[^>]*>(.*?)</article>)re"),
                                QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::pair<QString, QString>> found;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        found.emplace_back(match.captured(1), match.captured(2));
    }
    return found;
}

QList<DudiCategory> parseCategories(const QString &html)
{
    static const QRegularExpression re(
        QStringLiteral(R"re(class="category-item[^"]*"[^>]*data-category="([^"]+)"[^>]*>.*?<span class="category-title">([^<]+)</span>\s*<span class="category-count"[^>]*>([^<]+)</span>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<DudiCategory> categories;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        categories.append({match.captured(1), match.captured(2).trimmed(), match.captured(3).trimmed()});
    }
    if (categories.isEmpty())
        categories = {{QStringLiteral("educational"), QStringLiteral("Eğitsel/Akademik"), {}},
                      {QStringLiteral("social"), QStringLiteral("Sosyal/Duygusal"), {}},
                      {QStringLiteral("career"), QStringLiteral("Kariyer"), {}}};
    return categories;
}

QList<DudiVideo> parseVideos(const QString &html)
{
    QList<DudiVideo> videos;
    for (const auto &[id, body] : cards(html, QStringLiteral("video-card"), QStringLiteral("data-video-id"))) {
        DudiVideo v;
        v.id = id;
        v.isNew = body.contains(QLatin1String("new-badge"));
        v.thumbnailUrl = absolute(
            firstGroup(QStringLiteral(R"re(<img[^>]+class="video-thumbnail"[^>]*src="([^"]+)")re"), body), true);
        v.duration = firstGroup(QStringLiteral(R"re(<div class="video-duration-badge">([^<]+)</div>)re"), body).trimmed();
        v.videoUrl = absolute(firstGroup(QStringLiteral(R"re(data-video-src="([^"]+)")re"), body), false);
        v.title = decodeHtml(firstGroup(QStringLiteral(R"re(<h3 class="video-title">([^<]+)</h3>)re"), body).trimmed());
        v.tooltip = decodeHtml(firstGroup(QStringLiteral(R"re(<div class="tooltip">([^<]*)</div>)re"), body).trimmed());
        videos.append(std::move(v));
    }
    return videos;
}

QList<DudiDocument> parseDocuments(const QString &html)
{
    QList<DudiDocument> documents;
    for (const auto &[id, body] :
         cards(html, QStringLiteral("document-card"), QStringLiteral("data-document-id"))) {
        DudiDocument d;
        d.id = id;
        d.isNew = body.contains(QLatin1String("new-badge"));
        d.thumbnailUrl = absolute(
            firstGroup(QStringLiteral(R"re(<img[^>]+class="document-thumbnail"[^>]*src="([^"]+)")re"), body), true);
        d.title = decodeHtml(firstGroup(QStringLiteral(R"re(<h3 class="document-title">([^<]+)</h3>)re"), body).trimmed());
        d.tooltip = decodeHtml(firstGroup(QStringLiteral(R"re(<div class="tooltip">([^<]*)</div>)re"), body).trimmed());
        d.viewUrl = absolute(firstGroup(QStringLiteral(R"re(class="view-btn"[^>]*href="([^"]+)")re"), body), false);
        documents.append(std::move(d));
    }
    return documents;
}
} // namespace

QString DudiService::baseUrl()
{
    QString base = SettingsKeys::dudiBaseUrl.value();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

void DudiService::updateCookies(const WebReply &reply)
{
    const QList<QByteArray> values = reply.headerValues("set-cookie");
    if (values.isEmpty())
        return;
    CookieMap map = parseCookieStr(m_cookies);
    static const QRegularExpression joined(QStringLiteral(",(?=[^ ])"));
    for (const QByteArray &value : values) {
        for (const QString &cookie : QString::fromUtf8(value).split(joined)) {
            const QStringList parts = cookie.section(QLatin1Char(';'), 0, 0).trimmed().split(QLatin1Char('='));
            if (parts.size() < 2)
                continue;
            setCookie(map, parts[0].trimmed(), parts.mid(1).join(QLatin1Char('=')).trimmed());
        }
    }
    QStringList pairs;
    for (const auto &[name, value] : map)
        pairs.append(name + QLatin1Char('=') + value);
    m_cookies = pairs.join(QStringLiteral("; "));
}

QCoro::Task<DudiResponse> DudiService::login(QString tcKimlik, QString sifre)
{
    const QUrl loginUrl(baseUrl() + QStringLiteral("/login"));
    const WebReply page = co_await WebClient::get(portalRequest(loginUrl), pageTimeout);
    if (!page.hasReply())
        co_return DudiResponse{false, errorMsg(page), std::nullopt};
    updateCookies(page);
    const QString token = extractCsrfToken(page.text());

    QUrlQuery form;
    const auto field = [&form](const QString &name, const QString &value) {
        form.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                          QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    field(QStringLiteral("username"), tcKimlik);
    field(QStringLiteral("password"), sifre);
    if (!token.isEmpty())
        field(QStringLiteral("__RequestVerificationToken"), token);
    QNetworkRequest post = portalRequest(loginUrl);
    post.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    addCookies(post, m_cookies);
    post.setRawHeader("Referer", loginUrl.toEncoded());
    const WebReply reply = co_await WebClient::send(post, QByteArrayLiteral("POST"),
                                                    form.toString(QUrl::FullyEncoded).toUtf8(),
                                                    pageTimeout);
    if (!reply.hasReply())
        co_return DudiResponse{false, errorMsg(reply), std::nullopt};
    updateCookies(reply);
    bool sessionCookie = !reply.headerValues("set-cookie").isEmpty();
    const DudiResponse refused{false, QStringLiteral("Giris basarisiz. Bilgilerinizi kontrol edin."),
                               std::nullopt};
    if (reply.status != 200 && reply.status != 301 && reply.status != 302)
        co_return refused;

    QString landing = reply.text();
    const QByteArray location = reply.header("location");
    if (!location.isEmpty()) {
        const QUrl target = portalUrl(QString::fromUtf8(location));
        // A redirect to another host is not followed: the cookies stay here.
        if (sameOrigin(target, loginUrl)) {
            QNetworkRequest follow = portalRequest(target);
            addCookies(follow, m_cookies);
            const WebReply next = co_await WebClient::get(follow, pageTimeout);
            if (!next.hasReply())
                co_return DudiResponse{false, errorMsg(next), std::nullopt};
            updateCookies(next);
            sessionCookie = sessionCookie || !next.headerValues("set-cookie").isEmpty();
            landing = next.text();
        } else {
            landing.clear();
        }
    }
    if (!sessionCookie || showsLoginForm(landing))
        co_return refused;
    co_return DudiResponse{true, QStringLiteral("Giris basarili"), std::nullopt};
}

QCoro::Task<DudiResponse> DudiService::fetchGuidancePage()
{
    QNetworkRequest request = portalRequest(QUrl(baseUrl() + QStringLiteral("/teacher/guidance")));
    addCookies(request, m_cookies);
    const WebReply reply = co_await WebClient::get(request, pageTimeout);
    if (!reply.hasReply())
        co_return DudiResponse{false, errorMsg(reply), std::nullopt};
    updateCookies(reply);
    if (reply.status == 200)
        co_return DudiResponse{true, QStringLiteral("Veriler alindi"), reply.text()};
    if (reply.status == 302 || reply.status == 401)
        co_return DudiResponse{false, QStringLiteral("Oturum suresi dolmus. Tekrar giris yapin."),
                               std::nullopt};
    co_return DudiResponse{false, QStringLiteral("Veri alinamadi (HTTP %1)").arg(reply.status),
                           std::nullopt};
}

QCoro::Task<std::optional<QByteArray>> DudiService::downloadPdf(QString url)
{
    QUrl target = portalUrl(url);
    // Only the portal's own documents are fetched, and only over http(s).
    if (!isWebUrl(target) || !sameOrigin(target, QUrl(baseUrl())))
        co_return std::nullopt;
    for (int hop = 0; hop <= kMaxDownloadRedirects; ++hop) {
        QNetworkRequest request = portalRequest(target);
        addCookies(request, m_cookies);
        const WebReply reply = co_await WebClient::get(request, downloadTimeout, kMaxDocumentBytes);
        if (reply.status == 200)
            co_return reply.body;
        const QByteArray location = reply.header("location");
        if (reply.status < 300 || reply.status >= 400 || location.isEmpty())
            co_return std::nullopt;
        target = target.resolved(QUrl::fromEncoded(location));
        if (!isWebUrl(target))
            co_return std::nullopt;
    }
    co_return std::nullopt;
}

void DudiService::logout()
{
    m_cookies.clear();
}

DudiGuidanceData DudiService::parseGuidancePage(const QString &html)
{
    return {parseCategories(html), parseVideos(html), parseDocuments(html)};
}

void DudiService::setTimeoutsForTests(std::chrono::milliseconds page, std::chrono::milliseconds download)
{
    pageTimeout = page;
    downloadTimeout = download;
}

namespace {
// The summary folds Turkish letters to ASCII.
QString fold(QString text)
{
    static const std::pair<const char *, const char *> letters[] = {
        {"İ", "I"}, {"ı", "i"}, {"Ğ", "G"}, {"ğ", "g"}, {"Ü", "U"}, {"ü", "u"},
        {"Ş", "S"}, {"ş", "s"}, {"Ö", "O"}, {"ö", "o"}, {"Ç", "C"}, {"ç", "c"}};
    for (const auto &[letter, plain] : letters)
        text.replace(QString::fromUtf8(letter), QLatin1String(plain));
    return text;
}

const QColor kBlue(0x15, 0x65, 0xC0);
const QColor kHeading(0x0D, 0x47, 0xA1);

void heading(PdfDocument &doc, const QString &text)
{
    const QFont font = PdfFonts::font(PdfFonts::Face::robotoBold, 14);
    const double height = PdfDraw::lineHeight(doc.painter(), font);
    doc.ensureSpace(height + 30);
    const QRectF flow = doc.flowRect();
    PdfDraw::text(doc.painter(), QRectF(flow.left(), doc.y(), flow.width(), height), text, font, kHeading);
    doc.advance(height + 6);
}

void table(PdfDocument &doc, QList<double> weights, const QStringList &header,
           const QList<QStringList> &rows)
{
    PdfTable t(std::move(weights));
    t.setRules(QColor(0xE0, 0xE0, 0xE0), 1);
    t.setPadding(QMarginsF(4, 4, 4, 4));
    const QFont bold = PdfFonts::font(PdfFonts::Face::robotoBold, 8);
    const QFont regular = PdfFonts::font(PdfFonts::Face::robotoRegular, 7);
    QList<PdfCell> head;
    for (const QString &h : header)
        head.append(PdfCell::text(h, bold, Qt::white));
    t.addHeaderRow(head, kBlue);
    for (const QStringList &row : rows) {
        QList<PdfCell> cells;
        for (const QString &cell : row)
            cells.append(PdfCell::text(cell, regular, Qt::black));
        t.addRow(cells);
    }
    t.draw(doc);
}
} // namespace

QByteArray DudiService::generatePdf(const DudiGuidanceData &data)
{
    return generatePdf(data, QUrl(baseUrl()).host());
}

QByteArray DudiService::generatePdf(const DudiGuidanceData &data, const QString &host)
{
    PdfFonts::require({PdfFonts::Face::robotoRegular, PdfFonts::Face::robotoBold});
    PdfDocumentInfo info;
    info.title = QStringLiteral("DUDI Rehberlik Verileri");
    return PdfDocument::render(
        info,
        [&](PdfDocument &doc) {
            const QFont titleFont = PdfFonts::font(PdfFonts::Face::robotoBold, 16);
            const QFont small = PdfFonts::font(PdfFonts::Face::robotoRegular, 9);
            // One line of the 16-point title.
            constexpr double titleHeight = 20;
            doc.setHeader(titleHeight + 8 + 2 + 12, [=](PdfDocument &d, const QRectF &area) {
                const QRectF line(area.left(), area.top(), area.width(), titleHeight);
                PdfDraw::text(d.painter(), line, QStringLiteral("DUDI Rehberlik Verileri"), titleFont,
                              kBlue, Qt::AlignLeft | Qt::AlignVCenter);
                PdfDraw::text(d.painter(), line, host, small, QColor(0x75, 0x75, 0x75),
                              Qt::AlignRight | Qt::AlignVCenter);
                PdfDraw::box(d.painter(), QRectF(area.left(), line.bottom() + 8, area.width(), 2),
                             {kBlue, {}, 0, {}});
            });
            doc.setFooter(16, [=](PdfDocument &d, const QRectF &area) {
                PdfDraw::text(d.painter(), area,
                              QStringLiteral("Sayfa %1/%2").arg(d.pageNumber()).arg(d.pageCount()), small,
                              QColor(0x9E, 0x9E, 0x9E), Qt::AlignRight | Qt::AlignBottom);
            });
            doc.addPage({QPageLayout::Portrait, QMarginsF(32, 32, 32, 32), true});

            heading(doc, QStringLiteral("Kategoriler"));
            const QFont boxFont = PdfFonts::font(PdfFonts::Face::robotoRegular, 10);
            for (const DudiCategory &c : data.categories) {
                const QString text = fold(c.title) + QStringLiteral(" - ") + fold(c.count);
                const QRectF flow = doc.flowRect();
                const double textHeight =
                    PdfDraw::textSize(doc.painter(), text, boxFont, flow.width() - 12).height();
                doc.ensureSpace(textHeight + 12);
                const QRectF box(flow.left(), doc.y(), flow.width(), textHeight + 12);
                PdfDraw::box(doc.painter(), box, {QColor(0xE3, 0xF2, 0xFD), {}, 0, PdfDraw::Corners::all(4)});
                PdfDraw::text(doc.painter(), box.adjusted(6, 6, -6, -6), text, boxFont, Qt::black);
                doc.advance(box.height() + 4);
            }
            doc.advance(14);

            if (!data.videos.isEmpty()) {
                heading(doc, QStringLiteral("Videolar (%1)").arg(data.videos.size()));
                QList<QStringList> rows;
                for (int i = 0; i < data.videos.size(); ++i) {
                    const DudiVideo &v = data.videos[i];
                    rows.append({QString::number(i + 1), fold(v.title), v.duration, fold(v.tooltip)});
                }
                table(doc, {0.5, 4, 1, 4},
                      {QStringLiteral("#"), QStringLiteral("Baslik"), QStringLiteral("Sure"),
                       QStringLiteral("Aciklama")},
                      rows);
                doc.advance(14);
            }
            if (!data.documents.isEmpty()) {
                heading(doc, QStringLiteral("Dokumanlar (%1)").arg(data.documents.size()));
                QList<QStringList> rows;
                for (int i = 0; i < data.documents.size(); ++i) {
                    const DudiDocument &d = data.documents[i];
                    rows.append({QString::number(i + 1), fold(d.title), fold(d.tooltip),
                                 d.viewUrl.isEmpty() ? QStringLiteral("-") : QStringLiteral("Var")});
                }
                table(doc, {0.5, 4, 4, 1},
                      {QStringLiteral("#"), QStringLiteral("Baslik"), QStringLiteral("Aciklama"),
                       QStringLiteral("PDF")},
                      rows);
            }
        },
        true);
}
