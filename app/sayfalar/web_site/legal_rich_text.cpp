/*
 * Turns the small markup of the legal texts into Qt rich text and follows the links in it. The
 * label's constructor calls toHtml, which has parse cut the text into spans and then writes each
 * one escaped in its own style. A clicked link comes back through linkActivated to open, which
 * tries the program's own pages before the launcher.
 */
#include "legal_rich_text.h"

#include "web_chrome.h"
#include "web_legal_data.h"
#include "web_tokens.h"

#include "platform/url_launcher.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace WebLegal;

// Each tag ends at the first matching close, and an unclosed tag stays plain text. "a
// <strong>b</strong> c" gives plain "a ", bold "b" and plain " c".
QList<LegalRich::Span> LegalRich::parse(const QString &text)
{
    static const QRegularExpression markup(
        u"<(strong|code)>(.*?)</\\1>|<a href=\"([^\"]*)\">(.*?)</a>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    QList<Span> spans;
    qsizetype at = 0;
    auto it = markup.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > at)
            spans.append({Span::plain, text.mid(at, match.capturedStart() - at), {}});
        // Group 1 is filled only by strong and code, so an empty one means a link, with its target
        // in group 3 and its label in group 4.
        if (match.captured(1).isEmpty()) {
            spans.append({Span::link, match.captured(4), match.captured(3)});
            at = match.capturedEnd();
            continue;
        }
        spans.append(
            {match.captured(1) == u"strong"_s ? Span::bold : Span::code, match.captured(2), {}});
        at = match.capturedEnd();
    }
    if (at < text.size())
        spans.append({Span::plain, text.mid(at), {}});
    return spans;
}

QString LegalRich::toHtml(const QString &text, double baseSize)
{
    QString html;
    for (const Span &span : parse(text)) {
        const QString escaped = span.text.toHtmlEscaped();
        switch (span.kind) {
        case Span::plain:
            html += escaped;
            break;
        case Span::bold:
            html += u"<span style=\"font-weight:700; color:#2E2F2F\">%1</span>"_s.arg(escaped);
            break;
        case Span::code:
            // Code is set slightly smaller: a base of 15 gives 13.5px.
            html += u"<span style=\"font-family:monospace; font-size:%1px; color:#003A6B; "
                    "background-color:#F3EFEF\">%2</span>"_s.arg(baseSize - 1.5)
                        .arg(escaped);
            break;
        case Span::link:
            // Both values go into one arg call, so a "%2" inside the target is not taken for a
            // placeholder.
            html
                += u"<a href=\"%1\" style=\"color:#005DA9; font-weight:600; "
                   "text-decoration:underline\">%2</a>"_s.arg(span.target.toHtmlEscaped(), escaped);
            break;
        }
    }
    return html;
}

void LegalRich::open(const QString &target)
{
    // The part after "#" is dropped for the program's own pages; the launcher below gets the whole
    // target.
    const QString file = target.section(QLatin1Char('#'), 0, 0);
    const QString route = LegalDocs::routeForFile(file);
    if (!route.isEmpty()) {
        WebChrome::push(route);
        return;
    }
    if (file.startsWith(u"index.php"_s)) {
        WebChrome::push(u"/anasayfa"_s);
        return;
    }
    if (file == u"sss.php"_s) {
        WebChrome::push(u"/web/sss"_s);
        return;
    }
    // Only web, mail and phone links leave the program.
    UrlLauncher::launch(target, UrlLauncher::Schemes::webMailPhone);
}

LegalRichText::LegalRichText(const QString &text, double size, QRgb color, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(u"legalRichText"_s);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    // If this were true, QLabel would open links itself and linkActivated would not be emitted.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFont(W::body(size));
    setStyleSheet(u"color: %1; background: transparent;"_s.arg(W::css(color)));
    setText(LegalRich::toHtml(text, size));
    connect(this, &QLabel::linkActivated, this, [](const QString &link) { LegalRich::open(link); });
}
