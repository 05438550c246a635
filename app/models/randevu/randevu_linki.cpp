/*
 * Sorts a URL into not an appointment link, an appointment link with a bad code, or one with a
 * usable code. coz tests the app scheme first and the https short link second, and both hand the
 * code to kodlu, where kodGecerli decides the result.
 */
#include "randevu_linki.h"

#include "models/model_json.h"

#include <QUrlQuery>

namespace {
RandevuLinki kodlu(std::optional<qint64> id, const QString &kod)
{
    RandevuLinki l;
    l.id = id;
    l.kod = kod;
    // A malformed code is still stored in kod, so callers must look at tur before using it.
    l.tur
        = RandevuLinki::kodGecerli(kod) ? RandevuLinki::Tur::gecerli : RandevuLinki::Tur::gecersiz;
    return l;
}

RandevuLinki gecersiz(std::optional<qint64> id = std::nullopt)
{
    RandevuLinki l;
    l.tur = RandevuLinki::Tur::gecersiz;
    l.id = id;
    return l;
}
} // namespace

bool RandevuLinki::kodGecerli(const QString &kod)
{
    if (kod.isEmpty() || kod.size() > 64)
        return false;
    for (const QChar c : kod) {
        // Plain ASCII ranges keep out letters such as "ş", so an accepted code needs no escaping
        // in the path that kisaLink builds.
        const bool harf = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!harf && !(c >= u'0' && c <= u'9') && c != u'-' && c != u'_')
            return false;
    }
    return true;
}

QString RandevuLinki::kisaLink(const QString &kisaLinkHost, const QString &kod)
{
    return kisaLinkHost + QStringLiteral("/r/") + kod;
}

RandevuLinki RandevuLinki::coz(const QUrl &link, const QString &kisaLinkHost)
{
    if (!link.isValid())
        return {};
    const QStringList parcalar = link.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    const QString scheme = link.scheme().toLower();
    const QString host = link.host().toLower();

    if (scheme == u"nuvela" && host == u"randevu") {
        const QUrlQuery query(link);
        const bool kodVar = query.hasQueryItem(QStringLiteral("kod"));
        // The id only marks the link as an appointment's: it is never looked
        // up, so with a code any id (none, 0, "5x") leads to the code's lookup.
        std::optional<qint64> id;
        if (!parcalar.isEmpty())
            id = ModelJson::decimalInteger(parcalar.first());
        // Without a code, path "/42" gives gecersiz with id 42, while "/liste" has no number and
        // is ignored. An empty "?kod=" counts as present and ends as gecersiz in kodlu.
        if (!kodVar)
            return id ? gecersiz(id) : RandevuLinki{};
        return kodlu(id, query.queryItemValue(QStringLiteral("kod"), QUrl::FullyDecoded));
    }

    const QString kisaHost = kisaLinkHost.trimmed().toLower();
    // An empty configured host turns short links off. The size test protects at(1), and segments
    // after the code are ignored.
    if (scheme == u"https" && !kisaHost.isEmpty() && host == kisaHost && parcalar.size() >= 2
        && parcalar.first() == u"r")
        return kodlu(std::nullopt, parcalar.at(1));
    return {};
}
