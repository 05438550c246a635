/*
 * Loads the teacher's exam list and the results of one exam, and turns a result object into the
 * texts of its card. Both loads are coroutines that report through the Rx fields, and each has its
 * own token counter, so reloading one list never drops a reply for the other. sinavId is the
 * single reading of an exam's id: loadSonuclar sends it and isSecili compares it. satir and
 * dersChip are static and work on the passed JSON alone.
 */
#include "ogretmen_deneme_sonuc_state.h"

#include "core/json_bounds.h"

#include "models/model_json.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/api_services/ogretmen_api_service.h"

#include <QPointer>

#include <cmath>

namespace {
// The prefix is joined with "_net", "_dogru" and "_yanlis", so "tyt_mat" reads tyt_mat_net,
// tyt_mat_dogru and tyt_mat_yanlis.
struct Ders
{
    const char *label;
    const char *prefix;
};
// The order here is the order of the chips on the card.
constexpr Ders kDersler[] = {
    {"Türkçe", "tyt_turkce"},
    {"Sosyal", "tyt_sosyal"},
    {"Mat", "tyt_mat"},
    {"Fen", "tyt_fen"},
    {"Edb", "ayt_edebiyat"},
    {"Tarih", "ayt_tarih"},
    {"Coğ", "ayt_cografya"},
    {"AYT-Mat", "ayt_matematik"},
};

// Score and net are taken only when the service sent a number.
double number(const Json &value)
{
    // The type test must come first, since get<double> throws on a null or a text.
    if (!value.is_number())
        return 0.0;
    return json::meaningfulReal(value.get<double>()).value_or(0.0);
}

qint64 count(const Json &value)
{
    if (!value.is_number())
        return 0;
    return json::wholeOfReal(value.get<double>()).value_or(0);
}

QString netText(double net)
{
    // A whole net loses its decimals: 12.0 gives "12", while 11.5 stays "11.5".
    if (net == std::trunc(net))
        return QString::number(qint64(net));
    return QString::number(net, 'f', 1);
}

// A rank as sent, "-" when absent.
QString rank(const Json &value)
{
    if (value.is_null())
        return QStringLiteral("-");
    return json::toString(value, QStringLiteral("-"));
}
} // namespace

OgretmenDenemeSonucState::OgretmenDenemeSonucState(QObject *parent)
    : QObject(parent)
{}

qint64 OgretmenDenemeSonucState::sinavId(const Json &sinav)
{
    const Json &id = json::member(sinav, "id");
    // A real such as 7.0 is not taken as an id and ends at 0.
    if (id.is_number_integer() || id.is_number_unsigned())
        return id.get<qint64>();
    if (id.is_string())
        return ModelJson::decimalInteger(json::toString(id).trimmed()).value_or(0);
    return 0;
}

bool OgretmenDenemeSonucState::isSecili(const Json &sinav) const
{
    const std::optional<Json> &secili = seciliSinav();
    // Unreadable ids all give 0, so without the > 0 test two such exams would count as the same
    // one.
    return secili && sinavId(*secili) > 0 && sinavId(*secili) == sinavId(sinav);
}

QCoro::Task<> OgretmenDenemeSonucState::loadSinavlar(qint64 ogretmenId)
{
    if (ogretmenId < 1)
        co_return;
    // A second call raises the counter to 2; the reply of call 1 then finds 1 != 2 and leaves the
    // fields to the newer call.
    const quint64 token = ++m_sinavToken;
    QPointer<OgretmenDenemeSonucState> guard(this);
    sinavlarYukleniyor = true;
    hataMesaji = QString();
    const ApiResponse r = co_await OgretmenApiService::ogretmenKurumSinavlari(ogretmenId);
    // The guard is tested before the token, because reading m_sinavToken after the object is
    // destroyed would touch freed memory.
    if (!guard || token != m_sinavToken)
        co_return;
    sinavlarYukleniyor = false;
    const Json &list = r.payload();
    if (r.success && list.is_array())
        sinavlar = list;
    else if (r.success)
        // "İşlem başarılı" without a list is no reason to show.
        hataMesaji = QStringLiteral("Geçersiz yanıt formatı");
    else
        hataMesaji = r.message;
}

QCoro::Task<> OgretmenDenemeSonucState::loadSonuclar(Json sinav)
{
    const qint64 id = sinavId(sinav);
    if (id < 1)
        co_return;
    const quint64 token = ++m_sonucToken;
    QPointer<OgretmenDenemeSonucState> guard(this);
    sonuclarYukleniyor = true;
    seciliSinav = sinav;
    // Emptied before the request, so the previous exam's rows never stand under the new selection;
    // a failed reply leaves it empty.
    sonuclar = Json::array();
    const ApiResponse r = co_await KurumEgitimApiService::denemeSinavSonuclari(id);
    // Only the exam tapped last shows its results.
    if (!guard || token != m_sonucToken)
        co_return;
    sonuclarYukleniyor = false;
    const Json &list = r.payload();
    if (r.success && list.is_array())
        sonuclar = list;
}

QString OgretmenDenemeSonucState::dersChip(const QString &label,
                                           const Json &net,
                                           const Json &dogru,
                                           const Json &yanlis)
{
    double value = 0.0;
    if (net.is_number())
        value = number(net);
    else if (net.is_string())
        value = ModelJson::safeDouble(net);
    const qint64 d = count(dogru);
    const qint64 y = count(yanlis);
    // A negative net is still shown: -0.5 with 0 right and 2 wrong gives "Mat: 0/2 (-0.5)".
    if (value == 0.0 && d == 0)
        return {};
    const QString text = netText(value);
    if (d < 1 && y < 1)
        return label + QStringLiteral(": ") + text;
    return label + QStringLiteral(": %1/%2 (%3)").arg(d).arg(y).arg(text);
}

OgretmenDenemeSonucState::SonucSatiri OgretmenDenemeSonucState::satir(const Json &sonuc)
{
    SonucSatiri s;
    s.adSoyad = ModelJson::text(sonuc, "ad_soyad");
    const Json &sube = json::member(sonuc, "sube");
    if (sube.is_string())
        s.sube = json::toString(sube);
    s.puan = number(json::member(sonuc, "puan"));
    s.net = number(json::member(sonuc, "toplam_net"));
    for (const Ders &ders : kDersler) {
        const std::string p = ders.prefix;
        const QString chip = dersChip(QString::fromUtf8(ders.label),
                                      json::member(sonuc, p + "_net"),
                                      json::member(sonuc, p + "_dogru"),
                                      json::member(sonuc, p + "_yanlis"));
        if (!chip.isEmpty())
            s.dersler.append(chip);
    }
    // A positive class or institution rank, sent as a number, brings the whole line. With 3 and 15
    // and the other two null it reads "Sıra — Sınıf: 3 | Şube: - | Kurum: 15 | Genel: -".
    if (number(json::member(sonuc, "siralama_sinif")) > 0
        || number(json::member(sonuc, "siralama_kurum")) > 0)
        s.siralama = QStringLiteral("Sıra — Sınıf: ") + rank(json::member(sonuc, "siralama_sinif"))
                     + QStringLiteral(" | Şube: ") + rank(json::member(sonuc, "siralama_sube"))
                     + QStringLiteral(" | Kurum: ") + rank(json::member(sonuc, "siralama_kurum"))
                     + QStringLiteral(" | Genel: ") + rank(json::member(sonuc, "siralama_genel"));
    return s;
}
