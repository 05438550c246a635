/*
 * Turns chat operations into requests and reduces each reply to a plain result. Reads build a
 * query with sorgu, and the list-returning ones pass the reply through nesneler; writes build a
 * JSON body with govde and post it to the same endpoint. The upload goes its own way: form fields
 * and a file to a second endpoint, with its own timeout and its own test of success in
 * yuklemeSonucu. The only state shared between calls is that timeout, so the other operations
 * depend on nothing but their arguments.
 */
#include "mesajlasma_api_service.h"

#include "models/model_json.h"
#include "services/api_services/api_call.h"

using namespace ApiCall;
using namespace std::chrono_literals;

namespace {
const QString kSohbet = QStringLiteral("ortak/mesajlasma.php");
const QString kYukleme = QStringLiteral("ortak/mesajlasma_upload.php");
// Read anew by each medyaYukle call; setUploadTimeoutForTests replaces it for the whole process.
std::chrono::milliseconds g_uploadTimeout = 180s;

// Keeps the object elements of a successful array payload and drops the rest: [{"id":1}, null, 5]
// gives one element. A failed reply and a payload that is no array both give an empty list, so
// callers cannot tell a failure from "nothing found".
QList<Json> nesneler(const ApiResponse &r)
{
    QList<Json> out;
    if (!r.success)
        return out;
    const Json &data = r.payload();
    if (!data.is_array())
        return out;
    for (const Json &e : data) {
        if (e.is_object())
            out.append(e);
    }
    return out;
}

// The endpoint is fixed to kSohbet, so the upload cannot use this. The action name is read as
// Latin-1 and must stay within it.
ApiQuery sorgu(const char *eylem, const QString &rol, qint64 kullaniciId)
{
    return action(kSohbet, QLatin1String(eylem)).add("rol", rol).add("kullanici_id", kullaniciId);
}

// The posting counterpart of sorgu: action and identity travel in the body, and the caller adds
// the operation's own fields before posting.
Json govde(const char *eylem, const QString &rol, qint64 kullaniciId)
{
    return body(eylem, {{"rol", rol}, {"kullanici_id", kullaniciId}});
}
} // namespace

// The parameters are taken by value because this is a coroutine: its frame keeps the copies while
// it is suspended, where a reference to the caller's string could dangle.
QCoro::Task<QList<Json>>
MesajlasmaApiService::sohbetlerRaw(qint64 kullaniciId, QString rol, std::optional<QString> since)
{
    ApiQuery q = sorgu("conversations", rol, kullaniciId);
    // The value argument is evaluated even when the condition is false, hence value_or:
    // dereferencing an empty optional here would be undefined.
    q.addIf(since && !since->isEmpty(), "since", since.value_or(QString()));
    co_return nesneler(co_await ApiBase::get(q));
}

QCoro::Task<QList<Json>> MesajlasmaApiService::mesajlarRaw(
    qint64 kullaniciId, int limit, QString rol, std::optional<qint64> sinceId, qint64 sohbetId)
{
    ApiQuery q = sorgu("messages", rol, kullaniciId);
    // The page is fixed at 1, so a caller varies the result only through limit and sinceId.
    q.add("sohbet_id", sohbetId).add("sayfa", 1).add("limit", limit);
    // Zero and negative ids count as "no lower bound" and leave since_id out.
    q.addIf(sinceId && *sinceId > 0, "since_id", sinceId.value_or(0));
    co_return nesneler(co_await ApiBase::get(q));
}

QCoro::Task<std::optional<Mesaj>>
MesajlasmaApiService::mesajGonder(QString rol, qint64 kullaniciId, qint64 sohbetId, Gonderim m)
{
    Json b = govde("send_message", rol, kullaniciId);
    ApiBody::put(b, "sohbet_id", sohbetId);
    ApiBody::put(b, "mesaj_tipi", mesajTipiAdi(m.tip));
    // These tests ask for presence, not content: an icerik that is set but empty is still handed
    // to the body.
    if (m.icerik)
        ApiBody::put(b, "icerik", *m.icerik);
    if (m.dosyaUrl)
        ApiBody::put(b, "dosya_url", *m.dosyaUrl);
    if (m.dosyaAdi)
        ApiBody::put(b, "dosya_adi", *m.dosyaAdi);
    if (m.dosyaBoyut)
        ApiBody::put(b, "dosya_boyut", *m.dosyaBoyut);
    if (m.sesSureSn)
        ApiBody::put(b, "ses_sure_sn", *m.sesSureSn);
    const ApiResponse r = co_await ApiBase::post(url(kSohbet), b);
    // A successful reply without an object also ends as nullopt, so nullopt alone does not prove
    // that the server refused the message.
    if (!r.success || !r.payload().is_object())
        co_return std::nullopt;
    co_return Mesaj::fromJson(r.payload());
}

// The payload is ignored; false covers a refusal as well as a request that never got through.
QCoro::Task<bool> MesajlasmaApiService::mesajSil(qint64 kullaniciId, qint64 mesajId, QString rol)
{
    Json b = govde("delete_message", rol, kullaniciId);
    ApiBody::put(b, "mesaj_id", mesajId);
    co_return (co_await ApiBase::post(url(kSohbet), b)).success;
}

QCoro::Task<bool> MesajlasmaApiService::sohbetSil(qint64 kullaniciId, QString rol, qint64 sohbetId)
{
    Json b = govde("delete_chat", rol, kullaniciId);
    ApiBody::put(b, "sohbet_id", sohbetId);
    co_return (co_await ApiBase::post(url(kSohbet), b)).success;
}

QCoro::Task<bool> MesajlasmaApiService::okunduIsaretle(qint64 kullaniciId,
                                                       QString rol,
                                                       qint64 sohbetId,
                                                       std::optional<qint64> sonMesajId)
{
    Json b = govde("mark_read", rol, kullaniciId);
    ApiBody::put(b, "sohbet_id", sohbetId);
    // Unlike since_id in mesajlarRaw, a zero id is passed on here; only an absent one is left out.
    if (sonMesajId)
        ApiBody::put(b, "son_mesaj_id", *sonMesajId);
    co_return (co_await ApiBase::post(url(kSohbet), b)).success;
}

// rol and kullaniciId name the side that opens the chat, the hedef pair the other side. The result
// is the chat's id, which the message operations take as sohbetId.
QCoro::Task<std::optional<qint64>> MesajlasmaApiService::sohbetBaslat(qint64 hedefId,
                                                                      QString hedefRol,
                                                                      qint64 kullaniciId,
                                                                      QString rol)
{
    Json b = govde("start_chat", rol, kullaniciId);
    ApiBody::put(b, "hedef_rol", hedefRol);
    ApiBody::put(b, "hedef_id", hedefId);
    const ApiResponse r = co_await ApiBase::post(url(kSohbet), b);
    if (!r.success || !r.payload().is_object())
        co_return std::nullopt;
    co_return ModelJson::optionalInteger(r.payload(), "sohbet_id");
}

QCoro::Task<QList<MesajKullanici>> MesajlasmaApiService::kisiAra(qint64 kullaniciId,
                                                                 std::optional<qint64> kurumId,
                                                                 QString rol,
                                                                 QString q)
{
    ApiQuery query = sorgu("search_users", rol, kullaniciId);
    // An empty search text is left out here, whereas rollerdeAra sends it, although both use the
    // same action.
    query.addNonEmpty("q", q).addOptional("kurum_id", kurumId);
    QList<MesajKullanici> out;
    // nesneler returns a list that owns copies of the elements, so the loop does not depend on the
    // awaited response staying alive.
    for (const Json &o : nesneler(co_await ApiBase::get(query)))
        out.append(MesajKullanici::fromJson(o));
    co_return out;
}

QCoro::Task<ApiResponse> MesajlasmaApiService::rollerdeAra(QString rol,
                                                          qint64 kullaniciId,
                                                          QString q,
                                                          QStringList roller)
{
    ApiQuery query = sorgu("search_users", rol, kullaniciId);
    // {"a","b"} becomes "a,b"; a role word must therefore hold no comma itself.
    query.add("q", q).add("roller", roller.join(u','));
    co_return co_await ApiBase::get(query);
}

// Takes the whole decoded reply, not its payload. {"success":1,"data":{"dosya_url":"u"}} gives
// {"dosya_url":"u"}; with "success":"1" or 1.0 the result is nullopt.
std::optional<Json> MesajlasmaApiService::yuklemeSonucu(const Json &reply)
{
    if (!reply.is_object())
        return std::nullopt;
    const Json &success = json::member(reply, "success");
    // Each type test stands before its get, so a value is never read as a type it does not hold.
    const bool ok = (success.is_boolean() && success.get<bool>())
                    || ((success.is_number_integer() || success.is_number_unsigned())
                        && success.get<qint64>() == 1);
    const Json &data = json::member(reply, "data");
    if (!ok || !data.is_object())
        return std::nullopt;
    // A stored file without an address would become a message pointing nowhere.
    if (json::stringAt(data, "dosya_url").trimmed().isEmpty())
        return std::nullopt;
    return data;
}

// Only stores the file; no message is sent here. The caller passes the returned address on through
// mesajGonder. tip goes out as given, without the conversion mesajGonder makes from MesajTipi.
QCoro::Task<std::optional<Json>> MesajlasmaApiService::medyaYukle(QString fileName,
                                                                  QString filePath,
                                                                  qint64 kullaniciId,
                                                                  QString rol,
                                                                  qint64 sohbetId,
                                                                  QString tip)
{
    const ApiFormFields fields{{QStringLiteral("rol"), rol},
                               {QStringLiteral("kullanici_id"), QString::number(kullaniciId)},
                               {QStringLiteral("sohbet_id"), QString::number(sohbetId)},
                               {QStringLiteral("mesaj_tipi"), tip}};
    const ApiResponse r = co_await upload(
        url(kYukleme), fields, filePath, fileName, QStringLiteral("file"), g_uploadTimeout);
    // Without a decoded body there is nothing to judge, and the test also guards the dereference
    // below. Any status other than 0 is left to the body: yuklemeSonucu decides, not r.success.
    if (!r.data || r.statusCode == 0)
        co_return std::nullopt;
    co_return yuklemeSonucu(*r.data);
}

// The value stays until it is set again, so a test that shortens it affects later uploads in the
// same process.
void MesajlasmaApiService::setUploadTimeoutForTests(std::chrono::milliseconds timeout)
{
    g_uploadTimeout = timeout;
}
