#include "api_envelope.h"

#include "api_base.h"
#include "api_base_internal.h"
#include "api_body.h"
#include "core/logging/nv_logger.h"
#include "core/logging/secret_mask.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr qsizetype kSummaryLength = 240;
constexpr qsizetype kParseMessageLength = 200;

// Body text by the reply's charset; UTF-8 when none is declared. Strict:
// invalid bytes give no text.
std::optional<QString> decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    QByteArray charset;
    const QList<QByteArray> params = contentType.split(';');
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QByteArray p = params[i].trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed().toLower().replace('"', "").replace('\'', "");
    }
    static const QByteArrayList utf8 = {"utf-8", "utf8"};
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
    if (charset.isEmpty() || utf8.contains(charset)) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = decoder(body);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    if (ascii.contains(charset)) {
        for (const char c : body) {
            if (static_cast<unsigned char>(c) > 0x7f)
                return std::nullopt;
        }
    }
    // Latin-1, US-ASCII and any charset not known here.
    return QString::fromLatin1(body);
}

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

QString ApiDetail::summary(const QString &body)
{
    static const QRegularExpression pair(
        QStringLiteral(R"re("([^"\\]*)"\s*:\s*("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re"));
    QString head = body.left(4096);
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

std::optional<ApiResponse>
ApiDetail::parseResponse(const Reply &reply, const QString &clientReqId, QString *decodeError)
{
    const QString reqId = reply.serverReqId.isEmpty() ? clientReqId : reply.serverReqId;
    const std::optional<QString> text = decodeBody(reply.body, reply.contentType);
    if (!text) {
        *decodeError = QStringLiteral("Yanıt gövdesi geçersiz karakter kodlaması içeriyor");
        return std::nullopt;
    }
    const Json value = json::parse(*text);
    if (value.is_discarded()) {
        apiLog().error(
            QStringLiteral("API yanıtı çözümlenemedi"),
            LogError::message(QStringLiteral("Yanıt JSON değil"),
                              QStringLiteral("FormatException")),
            {},
            ApiBody::of(
                {{"http", reply.status}, {"gövde_özeti", summary(*text)}, {"req_id", reqId}}));
        ApiResponse r;
        r.statusCode = reply.status;
        r.data = ApiBody::of({{"raw", *text}});
        if (text->isEmpty())
            r.message = QStringLiteral("Sunucu boş yanıt döndü (HTTP %1).").arg(reply.status);
        else if (reply.status == 200)
            r.message = QStringLiteral("Sunucu yanıtı çözümlenemedi: ")
                        + ApiBase::truncate(*text, kParseMessageLength);
        else
            r.message = QStringLiteral("Yanıt parse edilemedi (HTTP %1)").arg(reply.status);
        return r;
    }
    ApiResponse r;
    r.statusCode = reply.status;
    const bool isObject = value.is_object();
    r.success = isObject && value.contains("success") ? isTrue(value["success"])
                                                      : reply.status >= 200 && reply.status <= 299;
    const Json &message = json::member(value, "message");
    if (!message.is_null())
        r.message = textForm(message);
    else
        r.message
            = r.success ? QStringLiteral("İşlem başarılı") : QStringLiteral("Bir hata oluştu");
    if (!r.success) {
        apiLog().warn(QStringLiteral("API başarısız cevap"),
                      ApiBody::of({{"http", reply.status},
                                   {"mesaj", r.message},
                                   {"req_id", reqId},
                                   {"gövde_özeti", summary(*text)}}));
    }
    r.data = isObject ? value : ApiBody::of({{"data", value}});
    return r;
}

std::optional<ApiResponse> ApiEnvelope::read(int status,
                                             const QByteArray &body,
                                             const QByteArray &contentType,
                                             QString *decodeError)
{
    return ApiDetail::parseResponse(
        ApiDetail::Reply{status, body, contentType, {}}, QString(), decodeError);
}
