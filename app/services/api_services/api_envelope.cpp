/*
 * Turns the raw bytes of a reply into an ApiResponse in two steps. decode() finds the charset and
 * reads text and JSON without touching shared state; parseResponse() then applies the rules on
 * status and "success", picks the message and logs failures. A body that cannot be decoded gives
 * nullopt and an error text, whereas a body that is merely not JSON gives a failed response.
 * ApiEnvelope::read() runs both steps in a row.
 */
#include "api_envelope.h"

#include "api_base.h"
#include "api_base_internal.h"
#include "api_body.h"
#include "core/json_depth.h"
#include "core/logging/nv_logger.h"
#include "core/logging/secret_mask.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr qsizetype kSummaryLength = 240;

// Returns the charset in lower case without quotes, or empty when none is declared: `text/html;
// Charset="UTF-8"` gives utf-8. If the parameter is repeated, the last one wins.
QByteArray charsetOf(const QByteArray &contentType)
{
    QByteArray charset;
    const QList<QByteArray> params = contentType.split(';');
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QByteArray p = params[i].trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed().toLower().replace('"', "").replace('\'', "");
    }
    return charset;
}

bool isUtf8(const QByteArray &charset)
{
    return charset.isEmpty() || charset == "utf-8" || charset == "utf8";
}

// Body text by the reply's charset; UTF-8 when none is declared. Strict:
// invalid bytes give no text.
std::optional<QString> decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    static const QByteArrayList latin1 = {"iso-8859-1",
                                          "iso8859-1",
                                          "iso_8859-1",
                                          "latin1",
                                          "latin-1",
                                          "l1",
                                          "iso-ir-100",
                                          "cp819",
                                          "ibm819"};
    static const QByteArrayList ascii = {"us-ascii", "ascii", "iso646-us", "ansi_x3.4-1968"};
    if (isUtf8(charset)) {
        // Stateless makes a sequence cut off at the end of the body an error instead of keeping it
        // for a next call. Assigning to a QString runs the conversion, so hasError() is only
        // meaningful after it.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = decoder(body);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    if (ascii.contains(charset)) {
        // A byte such as 0xE9 is refused here, though it is a letter when the body is declared as
        // Latin-1.
        for (const char c : body) {
            if (static_cast<unsigned char>(c) > 0x7f)
                return std::nullopt;
        }
    }
    // Latin-1, US-ASCII and any charset not known here.
    return QString::fromLatin1(body);
}

// Accepts true, 1, 1.0 and the text "1"; the text "true" and the number 2 do not count.
bool isTrue(const Json &v)
{
    return (v.is_boolean() && v.get<bool>()) || (v.is_number() && v.get<double>() == 1.0)
           || (v.is_string() && v.get_ref<const std::string &>() == "1");
}

QString textForm(const Json &v)
{
    if (v.is_string() || v.is_number() || v.is_boolean())
        return json::toString(v);
    return json::dumpString(v);
}

} // namespace

// Masks before it truncates. JSON that parses is masked as a tree, other text by pattern. A JSON
// body over 4096 bytes usually takes the pattern path too, because decode() keeps only its start
// as text and that no longer parses.
QString ApiDetail::summary(const QString &body)
{
    // A whole JSON body is masked as the log masks a context.
    if (const Json whole = json::parse(body); whole.is_object() || whole.is_array())
        return ApiBase::truncate(QString::fromUtf8(json::dump(SecretMask::masked(whole))), kSummaryLength);
    // Captures a quoted key and its value, which may be a string, an object without inner braces,
    // or a bare run up to a comma, bracket or space.
    static const QRegularExpression pair(
        QStringLiteral(R"re("([^"\\]*)"\s*:\s*("(?:[^"\\]|\\.)*"|\{[^{}]*\}|[^,}\]\s]+))re"));
    QString head = body.left(4096);
    // Copies the text between secret values and puts a fixed mask in place of each value: with a
    // secret key k, `"k":"abc",1` becomes `"k":"***",1`. Pairs with other keys are passed over and
    // copied along with the next stretch.
    QString out;
    qsizetype last = 0;
    for (auto it = pair.globalMatch(head); it.hasNext();) {
        const auto m = it.next();
        if (!SecretMask::isSecretKey(m.captured(1)))
            continue;
        out += QStringView(head).mid(last, m.capturedStart(2) - last);
        out += QLatin1String("\"***\"");
        last = m.capturedEnd(2);
    }
    out += QStringView(head).mid(last);
    return ApiBase::truncate(out, kSummaryLength);
}

// For UTF-8 the JSON is tried first and the text is converted in full only if that fails; other
// charsets need the text before the JSON can be read.
ApiDetail::Decoded ApiDetail::decode(const QByteArray &body, const QByteArray &contentType)
{
    Decoded d;
    const bool utf8 = isUtf8(charsetOf(contentType));
    if (utf8) {
        // JSON is read from the bytes themselves (its reader checks UTF-8):
        // no text copy of a large body is made.
        d.value = json::parse(QByteArrayView(body));
        if (!d.value.is_discarded()) {
            // The cut may split a character, which does no harm in a log line. The text must still
            // be set, because parseResponse() takes a missing text for invalid bytes.
            d.text = QString::fromUtf8(body.left(4096)); // for log lines
            return d;
        }
    }
    // Tells invalid bytes apart from valid text that is simply not JSON.
    d.text = decodeBody(body, contentType);
    if (!d.text)
        return d;
    if (!utf8)
        d.value = json::parse(*d.text);
    // Brackets are the same bytes in every charset read here.
    d.tooDeep = d.value.is_discarded() && json::nestsDeeperThan(QByteArrayView(body));
    return d;
}

// The checks run in a fixed order: redirect, invalid bytes, depth, not JSON, then the envelope. A
// redirect with an unreadable body is therefore still reported as a redirect. `decodeError` must
// not be null, as it is written without a check.
std::optional<ApiResponse> ApiDetail::parseResponse(const Reply &reply,
                                                    Decoded decoded,
                                                    const QString &clientReqId,
                                                    QString *decodeError)
{
    // Log lines carry the server's request id when it sent one, otherwise the client's.
    const QString reqId = reply.serverReqId.isEmpty() ? clientReqId : reply.serverReqId;
    // Redirects are never followed: whatever the body says, the call did not
    // reach the service it was meant for.
    if (reply.status >= 300 && reply.status <= 399) {
        apiLog().warn(QStringLiteral("API yönlendirme yanıtı"),
                      ApiBody::of({{"http", reply.status}, {"req_id", reqId}}));
        ApiResponse r;
        r.statusCode = reply.status;
        r.message = QStringLiteral("Sunucu isteği başka bir adrese yönlendirdi (HTTP %1).")
                        .arg(reply.status);
        return r;
    }
    const std::optional<QString> &text = decoded.text;
    if (!text) {
        *decodeError = QStringLiteral("Yanıt gövdesi geçersiz karakter kodlaması içeriyor");
        return std::nullopt;
    }
    if (decoded.tooDeep) {
        *decodeError = QStringLiteral("Yanıt %1 düzeyden derin iç içe").arg(json::kMaxDepth);
        return std::nullopt;
    }
    Json &value = decoded.value;
    if (value.is_discarded()) {
        apiLog().error(
            QStringLiteral("API yanıtı çözümlenemedi"),
            LogError::message(QStringLiteral("Yanıt JSON değil"),
                              QStringLiteral("FormatException")),
            {},
            ApiBody::of(
                {{"http", reply.status}, {"gövde_özeti", summary(*text)}, {"req_id", reqId}}));
        // The text itself goes to the log above only, as its bounded summary.
        ApiResponse r;
        // `success` keeps its default of false, so a body that is not JSON fails even with status
        // 200, and `data` stays absent.
        r.statusCode = reply.status;
        r.message = text->isEmpty()
                        ? QStringLiteral("Sunucu boş yanıt döndü (HTTP %1).").arg(reply.status)
                        : QStringLiteral("Sunucu yanıtı çözümlenemedi (HTTP %1).").arg(reply.status);
        return r;
    }
    ApiResponse r;
    r.statusCode = reply.status;
    const bool isObject = value.is_object();
    // A status outside 2xx is a failure whatever the body says.
    // A body that claims success under such a status carries no message
    // that fits the failure.
    const bool statusOk = reply.status >= 200 && reply.status <= 299;
    // contains() is asked first because operator[] on a mutable object would insert the missing
    // key.
    const bool claimsSuccess = isObject && value.contains("success") && isTrue(value["success"]);
    // With status 200, `{"success":0}` fails while `{"id":5}` and `[1,2]` succeed, since neither
    // says anything about success. With status 500, `{"success":true}` still fails.
    r.success = statusOk && (claimsSuccess || !isObject || !value.contains("success"));
    // This may refer into `value`, so the message has to be taken before `value` is moved into the
    // response below.
    const Json &message = json::member(value, "message");
    if (!message.is_null() && (statusOk || !claimsSuccess))
        r.message = textForm(message);
    else if (r.success)
        r.message = QStringLiteral("İşlem başarılı");
    else if (statusOk)
        r.message = QStringLiteral("Bir hata oluştu");
    else
        r.message = QStringLiteral("Bir hata oluştu (HTTP %1)").arg(reply.status);
    if (!r.success) {
        apiLog().warn(QStringLiteral("API başarısız cevap"),
                      ApiBody::of({{"http", reply.status},
                                   {"mesaj", r.message},
                                   {"req_id", reqId},
                                   {"gövde_özeti", summary(*text)}}));
    }
    // Moved, never copied: a large reply is not held twice.
    if (isObject) {
        r.data = std::move(value);
    } else {
        // Gives every response an object to look members up in: `[1,2]` becomes `{"data":[1,2]}`,
        // which payload() then finds.
        Json wrapped = Json::object();
        wrapped["data"] = std::move(value);
        r.data = std::move(wrapped);
    }
    return r;
}

// Decodes on the calling thread whatever the size, and passes empty request ids, so log lines
// written from here have an empty req_id.
std::optional<ApiResponse> ApiEnvelope::read(int status,
                                             const QByteArray &body,
                                             const QByteArray &contentType,
                                             QString *decodeError)
{
    return ApiDetail::parseResponse(ApiDetail::Reply{status, body, contentType, {}},
                                    ApiDetail::decode(body, contentType),
                                    QString(),
                                    decodeError);
}
