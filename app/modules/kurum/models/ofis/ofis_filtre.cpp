#include "ofis_filtre.h"

#include "kod_tablosu.h"
#include "ofis_okuma.h"

#include "theme/renkler.h"

#include <algorithm>
#include <utility>

namespace Ofis {

QList<FiltreDegeri> filtreDegerleri(const KodTablosu &tablo)
{
    QList<FiltreDegeri> out{{kTumu, kTumu, Renkler::gri}};
    for (const QString &kod : tablo.kodlar())
        out.append({kod, tablo.etiket(kod), tablo.renk(kod)});
    return out;
}

QList<FiltreDegeri> filtreDegerleri(const QStringList &etiketler)
{
    QList<FiltreDegeri> out;
    for (const QString &e : etiketler)
        out.append({e, e, {}});
    return out;
}

std::function<bool(const Json &satir, const QString &kod)> uyeEsit(std::string anahtar)
{
    return [anahtar = std::move(anahtar)](const Json &satir, const QString &kod) {
        return json::toString(json::member(satir, anahtar), {}) == kod;
    };
}

QString filtreEtiketi(const Filtre &f, const FiltreDegeri &v, qsizetype sira, const QList<Json> &satirlar)
{
    const QString etiket = v.etiket.isEmpty() ? v.kod : v.etiket;
    if (!f.sayili || !f.yerel || sira == 0)
        return etiket;
    const auto n = std::count_if(satirlar.begin(), satirlar.end(), [&](const Json &r) { return f.yerel(r, v.kod); });
    return QStringLiteral("%1 (%2)").arg(etiket).arg(n);
}

} // namespace Ofis
