#include "cache_json.h"

#include "core/clock.h"

#include <cmath>

namespace CacheJson {

Json parse(const QString &text, QString *error)
{
    try {
        return Json::parse(text.toStdString());
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return Json(Json::value_t::discarded);
    }
}

QList<Json> objects(const Json &array)
{
    QList<Json> out;
    if (!array.is_array())
        return out;
    out.reserve(qsizetype(array.size()));
    for (const Json &e : array) {
        if (e.is_object())
            out.append(e);
    }
    return out;
}

QString arrayText(const QList<Json> &list)
{
    Json array = Json::array();
    for (const Json &o : list)
        array.push_back(o);
    return json::dumpString(array);
}

QByteArray idKey(const Json &id)
{
    switch (id.type()) {
    case Json::value_t::number_integer:
        return "n" + QByteArray::number(id.get<qint64>());
    case Json::value_t::number_unsigned:
        return "n" + QByteArray::number(id.get<quint64>());
    case Json::value_t::number_float: {
        const double d = id.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return "n" + QByteArray::number(qint64(d));
        return "n" + json::dump(id);
    }
    case Json::value_t::string:
        return "s" + QByteArray::fromStdString(id.get_ref<const std::string &>());
    default:
        return "j" + json::dump(id);
    }
}

QString nowIsoText()
{
    return Clock::now().toLocalTime().toString(Qt::ISODateWithMs);
}

} // namespace CacheJson
