/*
 * Turns each counsellor operation into one HTTP request and returns that call's task without
 * awaiting it, so no reply is examined here. The path constants are the only shared data. Reads go
 * out as GET with a query, most writes as posts that name an action beside their fields, and
 * writes of a whole record send the caller's map by POST or PUT. Optional filters are left out of
 * the query when unset, and files go through upload() with their form fields.
 */
#include "danisman_api_service.h"

#include "api_call.h"

using namespace ApiCall;

namespace {
// One path serves several operations, told apart by HTTP verb, action or parameters: kHesap takes
// GET for reading, PUT for updating, POST with an action for login or codes, and POST of a plain
// map for registering.
const QString kHesap = QStringLiteral("danisman/danismanlar.php");
const QString kPano = QStringLiteral("danisman/danisman_dashboard.php");
const QString kIlan = QStringLiteral("danisman/danisman_ilanlari.php");
const QString kMesaj = QStringLiteral("danisman/danisman_mesajlar.php");
const QString kUzmanlik = QStringLiteral("danisman/danisman_uzmanlik.php");
const QString kBelge = QStringLiteral("danisman/danisman_belge_yukle.php");
} // namespace

using Task = DanismanApiService::Task;

Task DanismanApiService::danismanLogin(const QString &telefon, const QString &sifre)
{
    return post(kHesap, "login", {{"telefon", telefon}, {"sifre", sifre}});
}

Task DanismanApiService::danismanLogout(qint64 id)
{
    return post(kHesap, "logout", {{"id", id}});
}

// The map goes out as given, with no action added, so the caller supplies every key the service
// expects.
Task DanismanApiService::danismanRegister(const Json &map)
{
    return ApiBase::post(url(kHesap), map);
}

// Shares its path and verb with getDanismanlar; the id parameter is what asks for a single record.
Task DanismanApiService::getDanisman(qint64 id)
{
    return ApiBase::get(ApiQuery(url(kHesap)).add("id", id));
}

// The page is fixed at 1, so limit alone sets how many records are asked for; there is no way to
// request a second page here.
Task DanismanApiService::getDanismanlar(int limit,
                                        const std::optional<QString> &arama,
                                        qint64 kurumId,
                                        bool sadeceOnayli)
{
    // The filter values are evaluated even when addIf drops them, hence value_or: value() would
    // throw on an absent arama. An arama that is present but empty still counts as set. With limit
    // 20 and the other defaults only sayfa=1 and limit=20 are added.
    return ApiBase::get(ApiQuery(url(kHesap))
                            .add("sayfa", 1)
                            .add("limit", limit)
                            .addIf(arama.has_value(), "arama", arama.value_or(QString()))
                            .addIf(kurumId > 0, "kurum_id", kurumId)
                            .addIf(sadeceOnayli, "sadece_onayli", 1));
}

// Differs from danismanRegister only in the verb, so the map itself has to say which record
// changes.
Task DanismanApiService::danismanGuncelle(const Json &map)
{
    return ApiBase::put(url(kHesap), map);
}

Task DanismanApiService::danismanSendPhoneCode(const QString &telefon)
{
    return post(kHesap, "send_phone_code", {{"telefon", telefon}});
}

Task DanismanApiService::danismanVerifyPhoneCode(const QString &telefon, const QString &code)
{
    return post(kHesap, "verify_phone_code", {{"telefon", telefon}, {"code", code}});
}

// E-mail codes are tied to an account id as well as the address, while phone codes carry the
// number alone; sending and verifying must use the same pair.
Task DanismanApiService::danismanSendEmailCode(qint64 danismanId, const QString &email)
{
    return post(kHesap, "send_email_code", {{"danisman_id", danismanId}, {"email", email}});
}

Task DanismanApiService::danismanVerifyEmailCode(qint64 danismanId,
                                                 const QString &email,
                                                 const QString &code)
{
    return post(kHesap,
                "verify_email_code",
                {{"danisman_id", danismanId}, {"email", email}, {"code", code}});
}

Task DanismanApiService::danismanResetPasswordSendCode(const QString &telefon)
{
    return post(kHesap, "reset_password_send_code", {{"telefon", telefon}});
}

// Identifies the account by phone number and code, with no id, so telefon should match the one
// given to danismanResetPasswordSendCode.
Task DanismanApiService::danismanResetPassword(const QString &telefon,
                                               const QString &code,
                                               const QString &yeniSifre)
{
    return post(kHesap,
                "reset_password",
                {{"telefon", telefon}, {"code", code}, {"yeni_sifre", yeniSifre}});
}

Task DanismanApiService::danismanCheckDocuments(qint64 id)
{
    return post(kHesap, "check_documents", {{"id", id}});
}

Task DanismanApiService::getDanismanDashboard(qint64 danismanId)
{
    return ApiBase::get(ApiQuery(url(kPano)).add("danisman_id", danismanId));
}

// Uses the dashboard's path, and action=randevular selects the appointments instead. filtre is
// sent even when empty, whereas an empty durum is omitted. The page size is fixed at 20, so
// callers advance by raising sayfa.
Task DanismanApiService::getDanismanRandevular(qint64 danismanId,
                                               const QString &filtre,
                                               int sayfa,
                                               const QString &durum)
{
    return ApiBase::get(ApiQuery(url(kPano))
                            .add("danisman_id", danismanId)
                            .add("action", "randevular")
                            .add("filtre", filtre)
                            .add("sayfa", sayfa)
                            .add("limit", 20)
                            .addIf(!durum.isEmpty(), "durum", durum));
}

// Here the action name is passed along with the map, unlike the whole-record calls that rely on
// the verb.
Task DanismanApiService::danismanRandevuEkle(const Json &map)
{
    return postMap(kPano, "randevu_ekle", map);
}

Task DanismanApiService::danismanRandevuDurum(qint64 id, qint64 danismanId, const QString &durum)
{
    return post(
        kPano, "randevu_durum", {{"id", id}, {"danisman_id", danismanId}, {"durum", durum}});
}

// One letter away from getDanismanIlanlari and on the same path: this one sends danisman_id and no
// paging, the other sends paging and filters but no id.
Task DanismanApiService::getDanismanIlanlarim(qint64 danismanId)
{
    return ApiBase::get(ApiQuery(url(kIlan)).add("danisman_id", danismanId));
}

// Asks for page 1 only. Empty strings mean no filter, so with all defaults the query holds just
// sayfa=1 and limit=20.
Task DanismanApiService::getDanismanIlanlari(int limit,
                                             const QString &ilanTipi,
                                             const QString &kategori,
                                             const QString &arama)
{
    return ApiBase::get(ApiQuery(url(kIlan))
                            .add("sayfa", 1)
                            .add("limit", limit)
                            .addIf(!ilanTipi.isEmpty(), "ilan_tipi", ilanTipi)
                            .addIf(!kategori.isEmpty(), "kategori", kategori)
                            .addIf(!arama.isEmpty(), "arama", arama));
}

// Creating and updating a listing share path and body shape; POST here against PUT in
// danismanIlanGuncelle is the only difference, so the verbs must not be swapped.
Task DanismanApiService::danismanIlanOlustur(const Json &map)
{
    return ApiBase::post(url(kIlan), map);
}

Task DanismanApiService::danismanIlanGuncelle(const Json &map)
{
    return ApiBase::put(url(kIlan), map);
}

// The ids travel in the body of the DELETE, not in its address, and the counsellor's id goes with
// the listing's.
Task DanismanApiService::danismanIlanSil(qint64 id, qint64 danismanId)
{
    return ApiBase::del(url(kIlan), ApiBody::of({{"id", id}, {"danisman_id", danismanId}}));
}

Task DanismanApiService::danismanMesajOkunmamisSayisi(qint64 danismanId)
{
    return ApiBase::get(action(kMesaj, "unread_count").add("danisman_id", danismanId));
}

Task DanismanApiService::danismanMesajKonusmalar(qint64 danismanId)
{
    return ApiBase::get(action(kMesaj, "conversations").add("danisman_id", danismanId));
}

// Asks for at most 50 messages of page 1. A positive sonMesajId, say 812, adds son_mesaj_id=812;
// zero or less leaves the key out.
Task DanismanApiService::danismanMesajlar(qint64 danismanId, qint64 karsiTarafId, qint64 sonMesajId)
{
    return ApiBase::get(action(kMesaj, "messages")
                            .add("danisman_id", danismanId)
                            .add("karsi_taraf_id", karsiTarafId)
                            .add("sayfa", 1)
                            .add("limit", 50)
                            .addIf(sonMesajId > 0, "son_mesaj_id", sonMesajId));
}

Task DanismanApiService::getDanismanUzmanliklari(qint64 danismanId)
{
    return ApiBase::get(ApiQuery(url(kUzmanlik)).add("danisman_id", danismanId));
}

// The form fields of an upload are text, hence QString::number for the id. The file goes under the
// field name "sertifika", not "file" as in danismanBelgeYukle, and the call gets 120 seconds.
// progress is taken by value and moved on.
Task DanismanApiService::danismanUzmanlikEkle(qint64 danismanId,
                                              const QString &uzmanlikAdi,
                                              const QString &filePath,
                                              const QString &fileName,
                                              ApiUploadProgress progress)
{
    return upload(url(kUzmanlik),
                  {{"danisman_id", QString::number(danismanId)}, {"uzmanlik_adi", uzmanlikAdi}},
                  filePath,
                  fileName,
                  "sertifika",
                  std::chrono::seconds(120),
                  std::move(progress));
}

Task DanismanApiService::danismanUzmanlikSil(qint64 id, qint64 danismanId)
{
    return post(kUzmanlik, "sil", {{"id", id}, {"danisman_id", danismanId}});
}

Task DanismanApiService::danismanBelgeYukle(qint64 danismanId,
                                            const QString &uploadType,
                                            const QString &filePath,
                                            const QString &fileName,
                                            ApiUploadProgress progress)
{
    return upload(url(kBelge),
                  {{"danisman_id", QString::number(danismanId)}, {"upload_type", uploadType}},
                  filePath,
                  fileName,
                  QStringLiteral("file"),
                  std::chrono::seconds(120),
                  std::move(progress));
}

// Posts to the same path as danismanBelgeYukle with the type fixed to profil_foto, and leaves file
// name, field name, time limit and progress to the defaults of upload().
Task DanismanApiService::danismanFotoYukle(qint64 danismanId, const QString &filePath)
{
    return upload(url(kBelge),
                  {{"danisman_id", QString::number(danismanId)}, {"upload_type", "profil_foto"}},
                  filePath);
}
