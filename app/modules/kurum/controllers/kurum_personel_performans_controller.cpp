/*
 * Keeps the performance evaluations of the institution and works out their means on demand. The
 * three mean getters call hesapla first, which recomputes the cached results when the list has
 * changed since the last call. The decoding helpers turn a stored value or its JSON text into the
 * expected container and fall back to an empty one. Adding and deleting go through gonder, and an
 * add without a selected staff member stops before that.
 */
#include "kurum_personel_performans_controller.h"
#include "personel_alt_parcalari.h"

#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;

// Here nesne picks the expected kind, object or array. A value already of that kind is returned as
// it is, and other values are parsed as text. With nesne false the text "[1,2]" gives that array;
// with nesne true the same text gives {}.
Json perfCoz(const Json &deger, bool nesne)
{
    const Json bos = nesne ? Json::object() : Json::array();
    if (deger.is_null())
        return bos;
    if (nesne ? deger.is_object() : deger.is_array())
        return deger;
    const std::string metin = json::toString(deger).toStdString();
    // The last argument turns exceptions off, so broken text yields a discarded value, which the
    // next test catches.
    const Json cozulen = Json::parse(metin, nullptr, false);
    if (cozulen.is_discarded() || (nesne ? !cozulen.is_object() : !cozulen.is_array()))
        return bos;
    return cozulen;
}
} // namespace

KurumPersonelPerformansController::KurumPersonelPerformansController()
{
    okumalar({{.liste = QStringLiteral("degerlendirmeler"),
               .istek = [](const Ofis::Baglam &b) { return Api::performansListesi(b.kurumId); },
               .onbellek = kOnbellek}});
}

void KurumPersonelPerformansController::hesapla() const
{
    const Rows &rows = degerlendirmeler();
    // Sharing data with m_kaynak means the rows are unchanged: the copy kept there makes a later
    // write to the list detach to new storage. m_hazir forces the first computation.
    if (m_hazir && m_kaynak.isSharedWith(rows) && m_kaynak.size() == rows.size())
        return;
    m_kaynak = rows;
    m_hazir = true;
    double toplam = 0;
    // A list of pairs, not a map, so the staff keep the order in which they first appear. The
    // inner pair is the sum of scores and their number.
    QList<std::pair<qint64, std::pair<double, int>>> gruplar;
    for (const Json &r : rows) {
        const double puan = json::toDouble(json::member(r, "genel_puan"));
        toplam += puan;
        const qint64 id = PersonelAlt::personelId(r);
        auto it = std::find_if(gruplar.begin(), gruplar.end(), [id](const auto &g) { return g.first == id; });
        if (it == gruplar.end())
            gruplar.append({id, {puan, 1}});
        else {
            it->second.first += puan;
            ++it->second.second;
        }
    }
    // The overall mean is over rows, not over staff. Scores 4 and 5 for staff 7 and 3 for staff 9
    // give 12 / 3 = 4, while the means per person are 4.5 and 3.
    m_ortalama = rows.isEmpty() ? 0 : toplam / double(rows.size());
    m_ortalamalar.clear();
    for (const auto &[id, g] : gruplar)
        m_ortalamalar.append({id, g.first / g.second});
}

double KurumPersonelPerformansController::ortalamaPuan() const
{
    hesapla();
    return m_ortalama;
}

QList<std::pair<qint64, double>> KurumPersonelPerformansController::personelOrtalamalari() const
{
    hesapla();
    return m_ortalamalar;
}

std::optional<double> KurumPersonelPerformansController::personelOrtalamasi(qint64 personelId) const
{
    hesapla();
    for (const auto &[id, ort] : m_ortalamalar) {
        // Rows without a staff id are grouped under 0, so an id of 0 must not find that group's
        // mean.
        if (id == personelId && personelId > 0)
            return ort;
    }
    return std::nullopt;
}

QString KurumPersonelPerformansController::bant(double s)
{
    // The bounds are inclusive and tested from the top down, so the order matters: 3.5 is "İyi",
    // 3.49 falls through to "Orta".
    if (s >= 4.5)
        return QStringLiteral("🌟 Mükemmel");
    if (s >= 3.5)
        return QStringLiteral("✅ İyi");
    if (s >= 2.5)
        return QStringLiteral("🟡 Orta");
    if (s >= 1.5)
        return QStringLiteral("🟠 Gelişim Gerek");
    return QStringLiteral("🔴 Yetersiz");
}

Json KurumPersonelPerformansController::haritaCoz(const Json &deger)
{
    return perfCoz(deger, true);
}

Json KurumPersonelPerformansController::listeCoz(const Json &deger)
{
    return perfCoz(deger, false);
}

void KurumPersonelPerformansController::detayaEkle(Json &detay, qint64 personelId) const
{
    const std::optional<double> ort = personelOrtalamasi(personelId);
    // The key is written even without evaluations, then as null.
    detay["performans_ortalama"] = ort ? Json(*ort) : Json();
}

QCoro::Task<bool> KurumPersonelPerformansController::ekle(Json kayit)
{
    if (!PersonelAlt::personelSecili(kayit))
        co_return false;
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::performansEkle);
    g.basari = QStringLiteral("Değerlendirme eklendi");
    // The message is built from the reply, since genel_puan is read there and not from the record
    // sent; "-" stands in when the reply has none.
    g.yanit = [](const ApiResponse &r, const Json &) {
        const Json &puan = r.member("genel_puan");
        return QStringLiteral("Değerlendirme eklendi (Genel: %1)")
            .arg(puan.is_null() ? QStringLiteral("-") : json::toString(puan));
    };
    co_return co_await gonder(std::move(kayit), std::move(g));
}

QCoro::Task<bool> KurumPersonelPerformansController::sil(qint64 id)
{
    Gonderim g;
    g.istek = PersonelAlt::idIle(&Api::performansSil, id);
    g.basari = QStringLiteral("Silindi");
    return gonder(Json::object(), std::move(g));
}
