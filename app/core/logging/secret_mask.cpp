/*
 * Masks secrets in a JSON value by building a new one and leaving the input unchanged. The key
 * test normalises a name, then checks words inside it, whole names and two endings. The recursive
 * walk adds to that test the names an object lists for itself and passes them down to its
 * children.
 */
#include "secret_mask.h"

namespace SecretMask {

bool isSecretKey(const QString &key)
{
    // "x-api-key" and "api key" read as "x_api_key" and "api_key".
    QString k = key.toLower();
    k.replace(u'-', u'_').replace(u' ', u'_');
    static const char *const contained[] = {"sifre", "şifre", "password", "passwd", "parola",
                                            "token", "api_key", "apikey", "secret"};
    // Matches anywhere in the name: "Access-Token" becomes "access_token" and is caught by
    // "token".
    for (const char *word : contained) {
        if (k.contains(QString::fromUtf8(word)))
            return true;
    }
    // These short words must be the whole name, or they would hit unrelated keys: "code" is
    // masked, "codec" is not.
    static const char *const exact[] = {"kod", "code", "otp", "pass", "ayarlar", "dogrulama_kodu",
                                        "sms_kodu", "onay_kodu", "verification_code"};
    for (const char *word : exact) {
        if (k == QLatin1String(word))
            return true;
    }
    return k.endsWith(QLatin1String("_kod")) || k.endsWith(QLatin1String("_code"));
}

namespace {
// `named` is passed by value, so names listed in one object reach its descendants but not its
// siblings.
Json maskedWith(const Json &value, QStringList named)
{
    if (value.is_object()) {
        if (const auto list = value.find("maskeli_alanlar"); list != value.end() && list->is_array()) {
            for (const Json &k : *list)
                if (k.is_string())
                    named.append(QString::fromStdString(k.get<std::string>()));
        }
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            const QString key = QString::fromStdString(it.key());
            // A null stays null, which lets a log show that nothing was set. An object or array
            // under a secret key is replaced whole, without descending into it. Listed names must
            // match exactly, case included.
            if ((isSecretKey(key) || named.contains(key)) && !it.value().is_null())
                out[it.key()] = kMask;
            else
                out[it.key()] = maskedWith(it.value(), named);
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto &v : value)
            out.push_back(maskedWith(v, named));
        return out;
    }
    return value;
}
} // namespace

Json masked(const Json &value)
{
    return maskedWith(value, {});
}

} // namespace SecretMask
