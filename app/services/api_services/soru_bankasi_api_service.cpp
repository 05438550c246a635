/*
 * Talks to the question bank endpoints and turns replies into ready values, so callers never
 * handle an ApiResponse. A method builds an ApiQuery for a GET or a Json body for a POST, awaits
 * ApiBase and mostly passes the response to a shared reader: objects, records, newId or favori.
 * These readers map failures and unusable values to an empty result. Parameters are taken by value
 * because a coroutine keeps its own copies across a suspension, while a reference could dangle.
 */
#include "soru_bankasi_api_service.h"

#include "api_base.h"
#include "api_body.h"
#include "models/model_json.h"

#include <QRegularExpression>

using S = SoruBankasiApiService;

namespace {

// The default file serves every call but gorselYukle, which names its own.
QString url(const char *file = "sorubankas.php")
{
    return ApiBase::endpoint(QLatin1String("sorubankas/") + QLatin1String(file));
}

// Returns by value, so the result doesn't refer to the temporary query built here and callers can
// go on chaining keys.
ApiQuery query(const char *action)
{
    return ApiQuery(url()).add(QStringLiteral("action"), QLatin1String(action));
}

// Changes q itself and returns a reference for further chaining, so q must outlive the result. Ids
// of 0 or below are left out: seviyeId 3 with dersId 0 and konuId 0 adds seviye_id alone.
ApiQuery &levelCourseTopic(ApiQuery &q, const S::SoruFiltre &f)
{
    return q.addIf(f.seviyeId > 0, "seviye_id", f.seviyeId)
        .addIf(f.dersId > 0, "ders_id", f.dersId)
        .addIf(f.konuId > 0, "konu_id", f.konuId);
}

// A POST body that starts with its action. Built in a statement of its own:
// an initializer list must not live across a co_await.
Json postBody(const char *action, ApiBody::Keys keys)
{
    Json body = ApiBody::of({{"action", action}});
    for (const auto &[key, value] : keys)
        ApiBody::put(body, key, value);
    return body;
}

// A number written as text and read back as a decimal integer.
std::optional<qint64> integer(const Json &value)
{
    // toLongLong ignores white space around a number, so the pattern refuses what it would let
    // through: the text " 5 " converts to 5 but gives none here.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = json::toString(value);
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    // Both tests are needed. 9223372036854775808 fits the pattern but is one above the qint64
    // maximum, so ok is false and the result is none rather than a wrong number.
    if (!ok || !decimal.match(text).hasMatch())
        return std::nullopt;
    return number;
}

// The id a write answers with: 0 when the reply names none, none when the
// call failed or the value is no integer.
std::optional<qint64> newId(const ApiResponse &r, std::string_view key)
{
    if (!r.success)
        return std::nullopt;
    const Json &value = r.member(key);
    // None doesn't prove that the write failed: a successful reply with id "42" gives 42, but one
    // with id "abc" gives none as well.
    return value.is_null() ? std::optional<qint64>(0) : integer(value);
}

// Collects the JSON objects of the array under key, in reply order. A failed call or a value that
// is no array gives an empty list, and items of another kind are skipped: [{}, 5, null] yields one
// entry.
QList<Json> objects(const ApiResponse &r, std::string_view key)
{
    QList<Json> out;
    if (!r.success)
        return out;
    const Json &list = r.member(key);
    if (!list.is_array())
        return out;
    for (const Json &item : list) {
        if (item.is_object())
            out.append(item);
    }
    return out;
}

// T needs a static fromJson that takes a Json. Since objects has already dropped everything else,
// it is called with JSON objects only.
template<typename T>
QList<T> records(const ApiResponse &r, std::string_view key)
{
    QList<T> out;
    for (const Json &item : objects(r, key))
        out.append(T::fromJson(item));
    return out;
}

// Demands a JSON boolean: null, 1 and "true" all read as false, and get<bool> is reached only
// after the type test, as it throws on another type.
bool favori(const ApiResponse &r)
{
    const Json &value = r.member("favori");
    return value.is_boolean() && value.get<bool>();
}

} // namespace

// Questions.

QCoro::Task<S::SoruSayfasi> S::liste(int limit, SoruFiltre filtre)
{
    // sayfa is fixed at 1, so limit is the one paging key the caller controls.
    ApiQuery q = query("liste").add("sayfa", "1").add("limit", limit);
    levelCourseTopic(q, filtre).addNonEmpty("zorluk", filtre.zorluk).addNonEmpty("q", filtre.q);
    const ApiResponse r = co_await ApiBase::get(q);
    if (!r.success)
        co_return SoruSayfasi{};
    // toplam is read from the reply, not counted from the list, so the two can differ; a value
    // that is no decimal integer becomes 0.
    co_return SoruSayfasi{.sorular = records<Soru>(r, "sorular"),
                          .toplam = integer(r.member("toplam")).value_or(0)};
}

QCoro::Task<std::optional<qint64>> S::ekle(YeniSoru soru)
{
    // Drops yanitYok from the result, so callers that must tell a lost reply from a refusal need
    // ekleSonucu.
    QCoro::Task<EklemeSonucu> call = ekleSonucu(std::move(soru));
    const EklemeSonucu sonuc = co_await std::move(call);
    co_return sonuc.id;
}

QCoro::Task<S::EklemeSonucu> S::ekleSonucu(YeniSoru soru)
{
    Json body = ApiBody::of({{"action", "ekle"},
                             {"seviye_id", soru.seviyeId},
                             {"ders_id", soru.dersId},
                             {"konu_id", soru.konuId}});
    // An unset optional leaves its key out, while one set to empty text is still sent. value_or
    // keeps the unset case valid, since the argument is evaluated either way.
    ApiBody::putIf(body, soru.baslik.has_value(), "baslik", soru.baslik.value_or(QString()));
    ApiBody::put(body, "soru_metni", soru.soruMetni);
    ApiBody::putIf(
        body, soru.gorselUrl.has_value(), "gorsel_url", soru.gorselUrl.value_or(QString()));
    ApiBody::put(body, "tip", SoruTipKod::kod(soru.tip));
    ApiBody::put(body, "zorluk", SoruZorlukKod::kod(soru.zorluk));
    // Created as an array so that a question without choices sends [] and not null, which a
    // default constructed Json would give.
    Json secenekler = Json::array();
    for (const QString &secenek : soru.secenekler)
        secenekler.push_back(secenek.toStdString());
    ApiBody::put(body, "secenekler", std::move(secenekler));
    ApiBody::putIf(
        body, soru.dogruCevap.has_value(), "dogru_cevap", soru.dogruCevap.value_or(QString()));
    ApiBody::putIf(
        body, soru.cozumMetni.has_value(), "cozum_metni", soru.cozumMetni.value_or(QString()));
    ApiBody::putIf(body,
                   soru.cozumVideoUrl.has_value(),
                   "cozum_video_url",
                   soru.cozumVideoUrl.value_or(QString()));
    ApiBody::putIf(
        body, soru.etiketler.has_value(), "etiketler", soru.etiketler.value_or(QString()));
    ApiBody::put(body, "yukleyen_rol", soru.yukleyenRol);
    ApiBody::put(body, "yukleyen_id", soru.yukleyenId);
    ApiBody::put(body, "yukleyen_ad", soru.yukleyenAd);
    // Fixed for every question added here; YeniSoru has no field for it.
    ApiBody::put(body, "paylasim", "kurum");
    ApiBody::put(body, "olusturma_kaynak", SoruKaynakKod::kod(soru.kaynak));
    QCoro::Task<ApiResponse> call = ApiBase::post(url(), body);
    const ApiResponse r = co_await std::move(call);
    // With no id and yanitYok true the question may already be stored, so repeating the call
    // blindly could add it twice.
    co_return EklemeSonucu{newId(r, "id"), r.outcomeUnknown};
}

QCoro::Task<bool> S::sil(qint64 id)
{
    const Json body = postBody("sil", {{"id", id}});
    co_return (co_await ApiBase::post(url(), body)).success;
}

QCoro::Task<std::optional<QString>> S::gorselYukle(QString filePath)
{
    // filePath belongs to the coroutine, so it stays valid until the upload has finished. The
    // empty first argument means that no further form fields are given.
    const ApiResponse r
        = co_await ApiBase::upload({}, filePath, url("gorsel_yukle.php"), ApiBase::UploadOptions{});
    // A success without a url counts as no result, so the caller doesn't take the text of a null
    // for an address.
    if (!r.success || r.member("url").is_null())
        co_return std::nullopt;
    co_return json::toString(r.member("url"));
}

QCoro::Task<std::optional<Json>> S::soruIstatistik(qint64 soruId)
{
    const ApiResponse r = co_await ApiBase::get(query("soru_istatistik").add("soru_id", soruId));
    // The object test spares callers a type check: a value they get can be read by key.
    if (!r.success || !r.member("istatistik").is_object())
        co_return std::nullopt;
    co_return r.member("istatistik");
}

QCoro::Task<QList<Soru>> S::marketplace(SoruFiltre filtre)
{
    // Paging is fixed here, and of the filter's texts only q is used; zorluk has no effect on this
    // call.
    ApiQuery q = query("marketplace").add("sayfa", "1").add("limit", "100");
    levelCourseTopic(q, filtre).addNonEmpty("q", filtre.q);
    // The awaited response is a temporary that lives to the end of the full expression, so records
    // can read it by reference while copying the entries into models of their own.
    co_return records<Soru>(co_await ApiBase::get(q), "sorular");
}

QCoro::Task<std::optional<qint64>>
S::kutuphaneyeEkle(qint64 kaynakSoruId, QString yukleyenAd, qint64 yukleyenId, QString yukleyenRol)
{
    const Json body = postBody("kutuphaneye_ekle",
                               {{"kaynak_soru_id", kaynakSoruId},
                                {"yukleyen_rol", yukleyenRol},
                                {"yukleyen_id", yukleyenId},
                                {"yukleyen_ad", yukleyenAd}});
    // Yields the new id, 0 when a successful reply names none, and none on failure, as newId lays
    // down.
    co_return newId(co_await ApiBase::post(url(), body), "id");
}

QCoro::Task<QList<Soru>> S::rastgeleHavuz(int adet, qint64 ogrenciId, SoruFiltre filtre)
{
    // Kept in a variable because levelCourseTopic takes a non-const reference, which a temporary
    // can't bind to. Only the three ids of the filter are used here, not zorluk or q.
    ApiQuery q = query("rastgele_havuz").add("ogrenci_id", ogrenciId).add("adet", adet);
    co_return records<Soru>(co_await ApiBase::get(levelCourseTopic(q, filtre)), "sorular");
}

// Assignments and solving.

QCoro::Task<std::optional<qint64>> S::atamaOlustur(YeniAtama atama)
{
    Json body = ApiBody::of({{"action", "atama_olustur"}, {"baslik", atama.baslik}});
    ApiBody::putIf(
        body, atama.aciklama.has_value(), "aciklama", atama.aciklama.value_or(QString()));
    ApiBody::put(body, "atayan_rol", atama.atayanRol);
    ApiBody::put(body, "atayan_id", atama.atayanId);
    ApiBody::put(body, "atayan_ad", atama.atayanAd);
    // Sent as local wall time without an offset. On a machine at UTC+3, 14:30:00 UTC becomes
    // 17:30:00; left(19) keeps the 19 characters from the year to the seconds, and the T between
    // day and time turns into a blank. Without a sonTarih the key is left out.
    if (atama.sonTarih)
        ApiBody::put(body,
                     "son_tarih",
                     atama.sonTarih->toLocalTime()
                         .toString(Qt::ISODate)
                         .left(19)
                         .replace(QLatin1Char('T'), QLatin1Char(' ')));
    ApiBody::put(body, "sure_dakika", atama.sureDakika);
    ApiBody::put(body, "karistir", atama.karistir);
    ApiBody::put(body, "cevaplari_goster", atama.cevaplariGoster);
    Json sorular = Json::array();
    // sira is the position in soruIds, counted from 0, and puan is 1 for each question: ids [12,
    // 7] give sira 0 to 12 and sira 1 to 7. A repeated id stays as an entry of its own.
    for (qsizetype i = 0; i < atama.soruIds.size(); ++i)
        sorular.push_back(
            ApiBody::of({{"soru_id", atama.soruIds[i]}, {"sira", qint64(i)}, {"puan", 1}}));
    ApiBody::put(body, "sorular", std::move(sorular));
    ApiBody::put(body, "ogrenciler", atama.ogrenciIds);
    // This reply is read under atama_id, where the question calls read id; with the wrong key
    // newId would give 0 for a stored assignment.
    co_return newId(co_await ApiBase::post(url(), body), "atama_id");
}

QCoro::Task<QList<SoruAtama>> S::atamalar(qint64 id, QString rol)
{
    co_return records<SoruAtama>(
        co_await ApiBase::get(query("atamalar").add("rol", rol).add("id", id)), "atamalar");
}

QCoro::Task<bool> S::atamaSil(qint64 id)
{
    const Json body = postBody("atama_sil", {{"id", id}});
    co_return (co_await ApiBase::post(url(), body)).success;
}

QCoro::Task<QList<Json>> S::ogrenciListesi(qint64 id, QString rol, QString q)
{
    // Each key is left out when its value is empty or not positive, so id 0 with empty texts sends
    // the action alone.
    co_return objects(co_await ApiBase::get(query("ogrenci_listesi")
                                                .addNonEmpty("rol", rol)
                                                .addIf(id > 0, "id", id)
                                                .addNonEmpty("q", q)),
                      "ogrenciler");
}

QCoro::Task<QList<OgrenciAtama>> S::ogrenciAtamalari(qint64 ogrenciId)
{
    co_return records<OgrenciAtama>(
        co_await ApiBase::get(query("ogrenci_atamalari").add("ogrenci_id", ogrenciId)), "atamalar");
}

QCoro::Task<S::AtamaDetay> S::ogrenciAtamaDetay(qint64 atamaId, qint64 ogrenciId)
{
    const ApiResponse r = co_await ApiBase::get(
        query("ogrenci_atama_detay").add("atama_id", atamaId).add("ogrenci_id", ogrenciId));
    // The parts are filled independently: a reply without ogrenci_atama still delivers atama and
    // the questions. Callers must therefore test each optional by itself.
    AtamaDetay detay;
    if (!r.success)
        co_return detay;
    if (const Json &atama = r.member("atama"); atama.is_object())
        detay.atama = SoruAtama::fromJson(atama);
    if (const Json &ogrenciAtama = r.member("ogrenci_atama"); ogrenciAtama.is_object())
        detay.ogrenciAtama = OgrenciAtama::fromJson(ogrenciAtama);
    detay.sorular = records<AtamaSoru>(r, "sorular");
    co_return detay;
}

QCoro::Task<S::CevapSonucu>
S::cevapKaydet(qint64 atamaId, QString cevap, qint64 ogrenciId, qint64 soruId)
{
    const Json body = postBody("cevap_kaydet",
                               {{"atama_id", atamaId},
                                {"ogrenci_id", ogrenciId},
                                {"soru_id", soruId},
                                {"cevap", cevap},
                                {"sure_saniye", 0}});
    const ApiResponse r = co_await ApiBase::post(url(), body);
    if (!r.success)
        co_return CevapSonucu{};
    const Json &dogru = r.member("dogru");
    // kaydedildi is what marks an accepted answer. The empty record of a failed call also has 0
    // points and no dogru, and an accepted answer may carry the same two values when dogru is null
    // or no integer.
    co_return CevapSonucu{.alinanPuan = ModelJson::real(*r.data, "alinan_puan"),
                          .dogru = dogru.is_null() ? std::nullopt : integer(dogru),
                          .kaydedildi = true};
}

QCoro::Task<std::optional<Json>> S::atamaTamamla(qint64 atamaId, qint64 ogrenciId)
{
    const Json body = postBody("atama_tamamla", {{"atama_id", atamaId}, {"ogrenci_id", ogrenciId}});
    const ApiResponse r = co_await ApiBase::post(url(), body);
    if (!r.success)
        co_return std::nullopt;
    // Handed on whole and uninterpreted, so a success without data reads as none too.
    co_return r.data;
}

QCoro::Task<QList<Json>> S::yarisCanli(qint64 atamaId)
{
    std::optional<QList<Json>> list = co_await yarisCanliOku(atamaId);
    co_return list.value_or(QList<Json>());
}

QCoro::Task<std::optional<QList<Json>>> S::yarisCanliOku(qint64 atamaId)
{
    const ApiResponse r = co_await ApiBase::get(query("yaris_canli").add("atama_id", atamaId));
    // Must come before objects, which turns a failed call into an empty list and would hide the
    // difference from the caller.
    if (!r.success)
        co_return std::nullopt;
    co_return objects(r, "canli");
}

// Practice, favourites and reports.

QCoro::Task<QList<Soru>> S::favoriler(qint64 ogrenciId)
{
    co_return records<Soru>(co_await ApiBase::get(query("favoriler").add("ogrenci_id", ogrenciId)),
                            "sorular");
}

QCoro::Task<QList<Soru>> S::yanlisDefteri(qint64 ogrenciId)
{
    co_return records<Soru>(
        co_await ApiBase::get(query("yanlis_defteri").add("ogrenci_id", ogrenciId)), "sorular");
}

QCoro::Task<bool> S::favoriToggle(qint64 ogrenciId, qint64 soruId)
{
    const Json body = postBody("favori_toggle", {{"ogrenci_id", ogrenciId}, {"soru_id", soruId}});
    // The result is the favori value of the reply, not whether the call worked: false stands for a
    // reply that says so as well as for a failure that carries none.
    co_return favori(co_await ApiBase::post(url(), body));
}

QCoro::Task<bool> S::favoriKontrol(qint64 ogrenciId, qint64 soruId)
{
    co_return favori(co_await ApiBase::get(
        query("favori_kontrol").add("ogrenci_id", ogrenciId).add("soru_id", soruId)));
}

QCoro::Task<QList<Json>> S::cevapGecmisi(int limit, qint64 ogrenciId)
{
    co_return objects(co_await ApiBase::get(
                          query("cevap_gecmisi").add("ogrenci_id", ogrenciId).add("limit", limit)),
                      "gecmis");
}

QCoro::Task<QList<Json>> S::heatmap(qint64 ogrenciId)
{
    co_return objects(co_await ApiBase::get(query("heatmap").add("ogrenci_id", ogrenciId)),
                      "heatmap");
}

QCoro::Task<S::OgrenciRaporu> S::ogrenciRapor(qint64 ogrenciId)
{
    const ApiResponse r
        = co_await ApiBase::get(query("ogrenci_rapor").add("ogrenci_id", ogrenciId));
    OgrenciRaporu rapor;
    if (!r.success)
        co_return rapor;
    // Without an object in the reply ozet keeps its default {}, so callers can look up keys in it
    // without testing for null first.
    if (const Json &ozet = r.member("ozet"); ozet.is_object())
        rapor.ozet = ozet;
    rapor.raporlar = records<OgrenciAtama>(r, "raporlar");
    co_return rapor;
}

QCoro::Task<QList<Json>> S::zirve(std::optional<qint64> kurumId, QString periyot)
{
    // An unset kurumId becomes 0 and thus falls under the same test as 0 and negative ids:
    // kurum_id is then left out. limit is fixed at 100.
    const qint64 kurum = kurumId.value_or(0);
    co_return objects(co_await ApiBase::get(query("zirve")
                                                .add("limit", "100")
                                                .add("periyot", periyot)
                                                .addIf(kurum > 0, "kurum_id", kurum)),
                      "zirve");
}

QCoro::Task<QList<Json>> S::yaklasanSinavlar(qint64 ogrenciId)
{
    // gun is fixed at 30 and isn't open to the caller.
    co_return objects(co_await ApiBase::get(
                          query("yaklasan_sinavlar").add("ogrenci_id", ogrenciId).add("gun", "30")),
                      "sinavlar");
}
