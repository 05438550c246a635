/*
 * Loads one summary object per institution and year into `ozet` and works out figures, monthly
 * series and category lists from it on demand. The getters keep no copies, so they follow whatever
 * `ozet` holds at the moment. `setYil` changes the year and loads again, and `csvUret` writes the
 * same getters as semicolon-separated text.
 */
#include "kurum_finans_rapor_controller.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "services/api_services/kurum_finans_api_service.h"

#include <QLocale>

#include <cmath>

namespace {
const QString kOzet = QStringLiteral("ozet");
}

KurumFinansRaporController::KurumFinansRaporController()
    : ozet(harita(kOzet))
    , seciliYil(Clock::now().date().year())
{
    bildirimStili(Ofis::Bildirim::finans);
    Okuma o;
    o.liste = kOzet;
    o.kaynak = Kaynak::butun;
    o.uye = "data";
    // The year is read when the request is made, not when the read is registered, so `setYil` must
    // store it before loading.
    o.istek = [this](const Ofis::Baglam &b) { return KurumFinansApiService::finansalOzet(b.kurumId, seciliYil()); };
    okumalar({o});
}

double KurumFinansRaporController::sayi(std::string_view anahtar) const
{
    const double v = json::doubleAt(ozet(), anahtar);
    return std::isfinite(v) ? v : 0.0;
}

QList<double> KurumFinansRaporController::aylik(std::string_view anahtar) const
{
    const Json &l = json::member(ozet(), anahtar);
    if (!l.is_array())
        return QList<double>(12, 0.0);
    // An array keeps the length it came with; only a missing one becomes twelve zeros, so callers
    // check the size.
    QList<double> out;
    for (const Json &v : l) {
        const double d = json::toDouble(v);
        out.append(std::isfinite(d) ? d : 0.0);
    }
    return out;
}

QList<Json> KurumFinansRaporController::liste_(std::string_view anahtar) const
{
    QList<Json> out;
    const Json &l = json::member(ozet(), anahtar);
    for (const Json &v : l.is_array() ? l : Json::array()) {
        if (v.is_object())
            out.append(v);
    }
    return out;
}

void KurumFinansRaporController::setYil(int yil)
{
    if (yil != seciliYil()) {
        seciliYil = yil;
        baglamDegisti();
        ozet = Json::object();
    }
    Guarded::start(yukle(true));
}

QString KurumFinansRaporController::csvSayi(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    if (v == std::floor(v))
        return QString::number(v, 'f', 1);
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString KurumFinansRaporController::csvUret() const
{
    const QList<double> g = aylikGelir();
    const QList<double> d = aylikGider();
    QString out = QStringLiteral("Ay;Gelir;Gider;Net\n");
    for (int m = 0; m < 12; ++m) {
        const bool varG = m < g.size();
        const bool varD = m < d.size();
        const QString gs = varG ? csvSayi(g[m]) : QStringLiteral("0");
        const QString ds = varD ? csvSayi(d[m]) : QStringLiteral("0");
        // With 1500 of income and no expense entry for January the row is "1;1500.0;0;1500.0"; a
        // month absent from both series gives "0" throughout, while a present zero prints "0.0".
        const QString ns = varG || varD ? csvSayi((varG ? g[m] : 0.0) - (varD ? d[m] : 0.0)) : QStringLiteral("0");
        out += QStringLiteral("%1;%2;%3;%4\n").arg(m + 1).arg(gs, ds, ns);
    }
    // These are the service's own totals, not sums of the rows above.
    out += QStringLiteral("TOPLAM;%1;%2;%3\n").arg(csvSayi(gelir()), csvSayi(gider()), csvSayi(net()));
    return out;
}
