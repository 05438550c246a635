#include "ofis_ozet.h"

#include "ofis_satirlar.h"

#include "core/turkish_format.h"

#include <algorithm>

namespace Ofis {

const Json &yolUyesi(const Json &map, const QString &yol)
{
    const Json *at = &map;
    for (const QString &part : yol.split(u'.')) {
        at = &json::member(*at, part.toStdString());
        if (at->is_null())
            break;
    }
    return *at;
}

QString yolDegeri(const Json &map, const QString &yol)
{
    const Json &at = yolUyesi(map, yol);
    if (at.is_null() || at.is_object() || at.is_array())
        return QStringLiteral("0");
    return TurkishFormat::plainText(at);
}

QString ozetDegeri(const OzetKart &k, const QList<Json> &satirlar)
{
    // The rows shown: a list cut keeps one more, which is not counted.
    const auto son = satirlar.begin() + gosterilen(satirlar.size());
    if (k.kod.isEmpty())
        return TurkishFormat::count(k.say ? std::count_if(satirlar.begin(), son, k.say) : son - satirlar.begin());
    // A later row with the same code replaces an earlier one.
    for (auto it = son; it != satirlar.begin();) {
        const Json &r = *--it;
        if (TurkishFormat::plainText(json::member(r, k.kodAnahtari)) == k.kod)
            return yolDegeri(r, QString::fromStdString(k.degerAnahtari));
    }
    return QStringLiteral("0");
}

} // namespace Ofis
