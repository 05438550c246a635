/*
 * Wraps the JSON library so that bad input gives fallbacks instead of parse exceptions. Text
 * passes a depth check and then the parser, and a failure in either gives a discarded value.
 * member() picks fields, and the readers from toInt() to toObject() convert loosely, so a number
 * may also arrive as text and a list as JSON inside a string. toVariant() and fromVariant() carry
 * whole trees to and from Qt types.
 */
#include "json.h"
#include "json_bounds.h"
#include "json_depth.h"

#include <QVariantList>
#include <QVariantMap>

#include <limits>
#include <optional>

namespace json {

// Counts open brackets outside strings in one pass, without recursion. With a limit of 2, "[[1]]"
// passes and "[[[" returns true at its third bracket. Going byte by byte works for UTF-8 because
// the bytes of multi-byte characters are 0x80 or higher and cannot look like a bracket, quote or
// backslash.
bool nestsDeeperThan(QByteArrayView utf8, int limit) noexcept
{
    int depth = 0;
    bool inString = false;
    const char *p = utf8.data();
    const char *const end = p + utf8.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++p;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            // A stray closing bracket can take the depth below zero. Validity is left to the
            // parser, which gives up at that bracket.
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

Json parse(QByteArrayView utf8) noexcept
{
    // Nothing that reads, copies or writes a value recurses deeper than this.
    if (nestsDeeperThan(utf8))
        return Json(Json::value_t::discarded);
    // The last argument makes syntax errors a discarded value. The catch takes what can still be
    // thrown, such as a failed allocation, which would otherwise end the program in a noexcept
    // function.
    try {
        return Json::parse(utf8.begin(), utf8.end(), nullptr, false);
    } catch (...) {
        return Json(Json::value_t::discarded);
    }
}

Json parse(const QString &text) noexcept
{
    // A named variable, because the view does not own the bytes and they must last through the
    // parse.
    const QByteArray utf8 = text.toUtf8();
    return parse(QByteArrayView(utf8));
}

QByteArray dump(const Json &value)
{
    // An indent of -1 writes everything on one line. With replace, invalid UTF-8 becomes U+FFFD,
    // where the default handler would throw.
    const std::string s = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString dumpString(const Json &value)
{
    return QString::fromUtf8(dump(value));
}

const Json &member(const Json &object, std::string_view key)
{
    // One shared null makes it possible to return a reference when the key is absent, so calls can
    // be nested without checks between them. A found member is a reference into `object` and is
    // valid only as long as that is.
    static const Json null;
    if (!object.is_object())
        return null;
    auto it = object.find(key);
    return it == object.end() ? null : *it;
}

bool has(const Json &object, std::string_view key)
{
    return object.is_object() && object.contains(key);
}

namespace {
std::optional<double> numberFromText(const std::string &text)
{
    // The whole trimmed text has to be a number: " 12 " is read, "12 kg" is not.
    const QString s = QString::fromStdString(text).trimmed();
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? meaningfulReal(d) : std::nullopt;
}
} // namespace

qint64 toInt(const Json &value, qint64 fallback)
{
    // Comes before the signed test because is_number_integer() is true for unsigned values too. A
    // value above the qint64 maximum gives the fallback instead of wrapping to a negative number.
    if (value.is_number_unsigned()) {
        const quint64 u = value.get<quint64>();
        return u <= quint64(std::numeric_limits<qint64>::max()) ? qint64(u) : fallback;
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float())
        return wholeOfReal(value.get<double>()).value_or(fallback);
    if (value.is_string()) {
        const QString s = QString::fromStdString(value.get_ref<const std::string &>()).trimmed();
        bool ok = false;
        // Tried as an integer first to keep long numbers exact, since a double cannot hold every
        // integer above 2^53. "12.0" fails here and is read as a real number below.
        const qint64 i = s.toLongLong(&ok);
        if (ok)
            return i;
        if (auto d = numberFromText(value.get_ref<const std::string &>()))
            return wholeOfReal(*d).value_or(fallback);
    }
    return fallback;
}

double toDouble(const Json &value, double fallback)
{
    if (value.is_number())
        return meaningfulReal(value.get<double>()).value_or(fallback);
    if (value.is_string()) {
        if (auto d = numberFromText(value.get_ref<const std::string &>()))
            return *d;
    }
    return fallback;
}

// Among numbers only 1 is true, and among texts only "1". The fallback serves null alone; other
// types give false.
bool toBool(const Json &value, bool fallback)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() == 1.0;
    if (value.is_string()) {
        const auto &s = value.get_ref<const std::string &>();
        return s == "1";
    }
    return value.is_null() ? fallback : false;
}

QString toString(const Json &value, const QString &fallback)
{
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QString::number(value.get<qint64>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<quint64>());
    case Json::value_t::number_float:
        // The library's own form keeps a real number recognisable: 2.0 gives "2.0", where
        // QString::number would give "2".
        return QString::fromStdString(value.dump());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::null:
    case Json::value_t::discarded:
        return fallback;
    // Arrays and objects come out as compact JSON text.
    default:
        return dumpString(value);
    }
}

Json toList(const Json &value)
{
    if (value.is_array())
        return value;
    if (value.is_string()) {
        // A string holding "[1,2]" gives that list. A failed parse is discarded, hence not an
        // array, and ends in the empty array below.
        Json parsed = parse(QByteArrayView(value.get_ref<const std::string &>()));
        if (parsed.is_array())
            return parsed;
    }
    return Json::array();
}

Json toObject(const Json &value)
{
    if (value.is_object())
        return value;
    if (value.is_string()) {
        // Follows the rule of toList() with an object in place of the array.
        Json parsed = parse(QByteArrayView(value.get_ref<const std::string &>()));
        if (parsed.is_object())
            return parsed;
    }
    return Json::object();
}

QVariant toVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QVariant::fromValue(value.get<qint64>());
    // The parser stores whole numbers without a minus sign as unsigned, so 5 arrives as quint64
    // and -5 as qint64.
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(value.get<quint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::array: {
        QVariantList list;
        for (const auto &v : value)
            list.append(toVariant(v));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        return map;
    }
    // Null and discarded values become an invalid QVariant, which fromVariant() turns back into
    // null.
    default:
        return {};
    }
}

Json fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
        return value.toLongLong();
    // Apart from the signed types because values above the qint64 maximum would not fit there.
    case QMetaType::ULongLong:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json arr = Json::array();
        // toList() also converts a QStringList, so both types share this branch.
        for (const QVariant &v : value.toList())
            arr.push_back(fromVariant(v));
        return arr;
    }
    case QMetaType::QVariantMap: {
        Json obj = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            obj[it.key().toStdString()] = fromVariant(it.value());
        return obj;
    }
    // Strings are written here, as are types without a case of their own that QVariant can give as
    // text, such as a QDate in ISO form.
    default:
        return value.toString().toStdString();
    }
}

} // namespace json
