// The reply envelope of every service call and the lenient JSON readers
// run over what it returns, with the role records a sign-in reads and the
// number texts their homes show.
// Input: a status byte, the Content-Type up to the first newline, the body.
#include "support/fuzz_support.h"

#include "core/json.h"
#include "core/turkish_format.h"
#include "models/kurum/kurum_model.h"
#include "modules/admin/models/admin_model.h"
#include "modules/ortak/models/danisman_model.h"
#include "modules/ogrenci/models/ogrenci_model.h"
#include "modules/ogretmen/models/ogretmen_model.h"
#include "modules/veli/models/veli_model.h"
#include "services/api_services/api_envelope.h"
#include "services/api_services/api_records.h"

namespace {
constexpr int kStatuses[] = {200, 201, 204, 301, 400, 401, 403, 404, 407, 422, 500, 503, 302, 307};

// Every role record, and what their homes make of its numbers.
void readRecords(const Json &value)
{
    const DanismanModel d = DanismanModel::fromJson(value);
    (void)TurkishFormat::money(d.aylikKazanc);
    (void)TurkishFormat::wholeAmount(d.seansUcreti);
    (void)d.profilTamamlanmaYuzdesi();
    (void)d.toJson();
    const KurumModel k = KurumModel::fromJson(value);
    (void)k.profilTamamlanmaYuzdesi();
    (void)k.toJson();
    (void)OgrenciModel::fromJson(value).toJson();
    (void)OgretmenModel::fromJson(value).toJson();
    (void)VeliModel::fromJson(value).toJson();
    (void)AdminModel::fromJson(value).toJson();
}

void readAll(const Json &value, int depth)
{
    (void)json::toInt(value, -1);
    (void)json::toDouble(value, -1);
    (void)json::toBool(value, true);
    (void)json::toString(value, QStringLiteral("-"));
    (void)json::toList(value).size();
    (void)json::toObject(value).size();
    for (const char *key : {"id", "data", "success", "message", "updated_at"}) {
        (void)json::intAt(value, key);
        (void)json::stringAt(value, key);
        (void)json::listAt(value, key);
    }
    (void)TurkishFormat::money(json::toDouble(value));
    (void)TurkishFormat::count(json::toInt(value));
    if (value.is_object())
        readRecords(value);
    if (depth > 8 || !value.is_structured())
        return;
    for (const Json &item : value)
        readAll(item, depth + 1);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    const quint8 pick = in.byte();
    const int status = pick < std::size(kStatuses) ? kStatuses[pick] : pick;
    const QByteArray contentType = in.until('\n');
    const QByteArray body = in.rest();

    QString decodeError;
    const std::optional<ApiResponse> r = ApiEnvelope::read(status, body, contentType, &decodeError);
    if (!r)
        return 0;
    if (status >= 300 && status <= 399 && r->success)
        __builtin_trap(); // a redirect is never a success
    readAll(r->payload(), 0);
    (void)ApiRecords::objectsOf(*r, "data");
    (void)ApiRecords::newId(*r);
    if (r->data) {
        (void)json::dump(*r->data);
        const Json back = json::fromVariant(json::toVariant(*r->data));
        (void)json::parse(json::dumpString(back));
    }
    return 0;
}
