/*
 * Turns a library entry into JSON and back. Both directions share the same eight keys, so a key
 * renamed in only one of them makes that field fall back to its default on the next read.
 */
#include "psikolojik_test.h"

#include "core/clock.h"

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// A missing or null value gives the fallback; an empty text is kept as it is.
QString textOr(const Json &json, std::string_view key, const QString &fallback)
{
    const Json &value = json::member(json, key);
    return value.is_null() ? fallback : json::toString(value);
}
} // namespace

PsikolojikTest PsikolojikTest::fromJson(const Json &json)
{
    PsikolojikTest t;
    t.id = textOr(json, "id", {});
    t.ad = textOr(json, "ad", {});
    t.kategori = textOr(json, "kategori", QStringLiteral("Diğer"));
    t.tipi = textOr(json, "tipi", QStringLiteral("pdf"));
    t.dosyaPath = textOr(json, "dosyaPath", {});
    t.aciklama = textOr(json, "aciklama", {});
    const QString date = textOr(json, "eklenme", {});
    // An empty or unreadable text gives an invalid date, which is replaced below.
    t.eklenme = QDateTime::fromString(date, Qt::ISODateWithMs);
    if (!t.eklenme.isValid())
        t.eklenme = Clock::now();
    const Json &favori = json::member(json, "favori");
    t.favori = favori.is_boolean() && favori.get<bool>();
    return t;
}

Json PsikolojikTest::toJson() const
{
    // The date is written as local time without an offset, and fromJson reads such a text as local
    // time again.
    return {{"id", json::toStd(id)},
            {"ad", json::toStd(ad)},
            {"kategori", json::toStd(kategori)},
            {"tipi", json::toStd(tipi)},
            {"dosyaPath", json::toStd(dosyaPath)},
            {"aciklama", json::toStd(aciklama)},
            {"eklenme", json::toStd(eklenme.toLocalTime().toString(kDateFormat))},
            {"favori", favori}};
}

PsikolojikTest PsikolojikTest::copyWith(bool yeniFavori) const
{
    PsikolojikTest copy = *this;
    copy.favori = yeniFavori;
    return copy;
}
