// The tag and colour tables of the user lists.
#include "kurum_kullanici_controller.h"

#include <QRegularExpression>

// Maps tag and colour codes to the names and colours shown for users. etiketMap holds the built-in
// tags and renkMap the palette; tumEtiketler lists the built-in tags first and then the rows of
// ozelEtiketler, whose colours it looks up through renk. etiketKodu works the other way and makes
// a code from a typed name.
const QList<KurumKullaniciController::Etiket> &KurumKullaniciController::etiketMap()
{
    static const QList<Etiket> map{
        {QStringLiteral("iyi"), {QStringLiteral("İyi"), QColor(0xFF4CAF50)}},
        {QStringLiteral("takipte"), {QStringLiteral("Takipte"), QColor(0xFF2196F3)}},
        {QStringLiteral("riskli"), {QStringLiteral("Riskli"), QColor(0xFFF44336)}},
        {QStringLiteral("yeni"), {QStringLiteral("Yeni"), QColor(0xFF9C27B0)}},
        {QStringLiteral("ozel"), {QStringLiteral("Özel"), QColor(0xFFFF9800)}},
    };
    return map;
}

std::optional<KurumKullaniciController::EtiketBilgisi>
KurumKullaniciController::yerlesikEtiket(const QString &kod)
{
    for (const Etiket &e : etiketMap()) {
        if (e.kod == kod)
            return e.bilgi;
    }
    return std::nullopt;
}

const QList<std::pair<QString, QColor>> &KurumKullaniciController::renkMap()
{
    static const QList<std::pair<QString, QColor>> map{
        {QStringLiteral("kirmizi"), QColor(0xFFF44336)},
        {QStringLiteral("mavi"), QColor(0xFF2196F3)},
        {QStringLiteral("yesil"), QColor(0xFF4CAF50)},
        {QStringLiteral("sari"), QColor(0xFFFFC107)},
        {QStringLiteral("mor"), QColor(0xFF9C27B0)},
        {QStringLiteral("turuncu"), QColor(0xFFFF9800)},
    };
    return map;
}

// A code outside the palette gives the same blue as mavi, so the result is a usable colour for
// every input.
QColor KurumKullaniciController::renk(const QString &kod)
{
    for (const auto &[code, color] : renkMap()) {
        if (code == kod)
            return color;
    }
    return QColor(0xFF2196F3);
}

QList<KurumKullaniciController::Etiket> KurumKullaniciController::tumEtiketler() const
{
    QList<Etiket> all = etiketMap();
    for (const Json &row : ozelEtiketler()) {
        const QString kod = json::stringAt(row, "etiket_kodu");
        if (kod.isEmpty())
            continue;
        // A null name falls back to the code and a null colour to mavi: a row with code vip and
        // neither of them is listed as vip in blue.
        const Json &ad = json::member(row, "etiket_adi");
        const Json &renkKodu = json::member(row, "renk");
        all.append({kod,
                    {ad.is_null() ? kod : json::toString(ad),
                     renk(renkKodu.is_null() ? QStringLiteral("mavi") : json::toString(renkKodu)),
                     true}});
    }
    return all;
}

QString KurumKullaniciController::etiketKodu(const QString &ad)
{
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9_]+"));
    // Each run of other characters becomes one underscore, then one underscore is cut from either
    // end: "Özel Ders" gives _zel_ders, then zel_ders. A name without a usable character ends up
    // empty, so the caller has to check the length.
    QString kod = ad.trimmed().toLower().replace(outside, QStringLiteral("_"));
    if (kod.startsWith(u'_'))
        kod.remove(0, 1);
    if (kod.endsWith(u'_'))
        kod.chop(1);
    return kod;
}
