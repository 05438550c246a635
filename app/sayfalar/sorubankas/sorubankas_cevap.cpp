/*
 * Answer checks, texts, colours and video addresses for questions and assignments, as free
 * functions without shared state. Input that is missing, blank or unknown mostly gets a fixed
 * result, such as false, 0, a default label or nullopt. videoId reduces an address to an id, and
 * videoSayfasi and videoKapak build addresses from such an id.
 */
#include "sorubankas_cevap.h"

#include "models/model_json.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr QRgb kGreen = 0xFF2E7D32;
constexpr QRgb kRed = 0xFFC62828;
constexpr QRgb kGrey = 0xFF757575;
constexpr QRgb kBlue = 0xFF1565C0;
constexpr QRgb kOrange = 0xFFEF6C00;
constexpr QRgb kPurple = 0xFF512DA8;

bool isVideoId(const QString &text)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return id.match(text).hasMatch();
}

// The first path segment after `prefix`, when it is an id.
std::optional<QString> segmentAfter(const QString &path, const QString &prefix)
{
    if (!path.startsWith(prefix))
        return std::nullopt;
    // Cuts at the next slash: /embed/AAAAAAAAAAA/x with the prefix /embed/ leaves AAAAAAAAAAA,
    // which has the 11 characters an id needs.
    const QString rest = path.mid(prefix.size()).section(u'/', 0, 0);
    return isVideoId(rest) ? std::optional<QString>(rest) : std::nullopt;
}
} // namespace

namespace SoruCevap {

bool cevaplandi(const QString &cevap)
{
    return !cevap.trimmed().isEmpty();
}

bool dogruMu(const std::optional<QString> &dogruCevap, const QString &harf)
{
    // A question without a stored answer makes any choice wrong; otherwise a blank choice would
    // equal a blank answer.
    if (!dogruCevap || dogruCevap->trimmed().isEmpty())
        return false;
    return dogruCevap->trimmed().toUpper() == harf.trimmed().toUpper();
}

QString durumEtiketi(const QString &durum)
{
    if (durum == u"tamamlandi")
        return QStringLiteral("Tamamlandı");
    if (durum == u"baslandi")
        return QStringLiteral("Devam Ediyor");
    if (durum == u"iptal")
        return QStringLiteral("İptal");
    return QStringLiteral("Bekliyor");
}

// Tests the same three states as durumEtiketi, with orange for the rest where that gives Bekliyor;
// a new state has to be added to both.
QRgb durumRengi(const QString &durum)
{
    if (durum == u"tamamlandi")
        return kGreen;
    if (durum == u"baslandi")
        return kBlue;
    if (durum == u"iptal")
        return kGrey;
    return kOrange;
}

QString yuzde1(double value)
{
    // One decimal: 66.666 becomes %66.7.
    return u'%' + QString::number(value, 'f', 1);
}

QString metin(const Json &object, std::string_view key, const QString &fallback)
{
    const QString text = json::toString(json::member(object, key));
    return text.isEmpty() ? fallback : text;
}

QString kisaTarih(const QDateTime &when)
{
    const QDate d = when.date();
    // No leading zeros: day 5 of month 3 gives 5.3. and the year.
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

int kalanGun(const QString &sonTarih, const QDateTime &now)
{
    const QDateTime when = ModelJson::isoDateTime(sonTarih);
    // An unreadable date gives 0, the same as less than a day left. 36 hours are 129600 seconds,
    // and 129600 / 86400 gives 1.
    if (!when.isValid())
        return 0;
    // Whole days, the fraction dropped toward zero.
    return int(now.secsTo(when) / 86400);
}

QString kalanGunMetni(int gun)
{
    return gun > 0 ? QString::number(gun) + QStringLiteral(" gün") : QStringLiteral("Bugün!");
}

QList<OzetSatir> tamamlamaOzeti(const Json &reply)
{
    return {{QStringLiteral("Doğru"), metin(reply, "dogru"), kGreen},
            {QStringLiteral("Yanlış"), metin(reply, "yanlis"), kRed},
            {QStringLiteral("Boş"), metin(reply, "bos"), kGrey},
            {QStringLiteral("Puan"),
             metin(reply, "alinan_puan") + QStringLiteral(" / ") + metin(reply, "toplam_puan"),
             kBlue},
            {QStringLiteral("Yüzde"), u'%' + metin(reply, "yuzde"), kPurple}};
}

QString pratikSonucu(int dogru, int yanlis, int soruSayisi)
{
    // The share is taken of all questions: 7 right and 2 wrong out of 10 give %70.0. An empty pool
    // gives %0.0.
    const double yuzde = soruSayisi > 0 ? double(dogru) / double(soruSayisi) * 100.0 : 0.0;
    return QStringLiteral("Doğru: %1\nYanlış: %2\nYüzde: %3")
        .arg(dogru)
        .arg(yanlis)
        .arg(yuzde1(yuzde));
}

std::optional<QString> videoId(const QString &address)
{
    const QString text = address.trimmed();
    // Exactly 11 characters without :// are taken as a bare id and not parsed as an address.
    if (text.size() == 11 && !text.contains(QStringLiteral("://")))
        return isVideoId(text) ? std::optional<QString>(text) : std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https")
        return std::nullopt;
    const QString host = url.host().toLower();
    const QString path = url.path();
    if (host == u"youtu.be")
        return segmentAfter(path, QStringLiteral("/"));
    if (host == u"www.youtube-nocookie.com" || host == u"youtube-nocookie.com")
        return segmentAfter(path, QStringLiteral("/embed/"));
    static const QStringList hosts{QStringLiteral("youtube.com"),
                                   QStringLiteral("www.youtube.com"),
                                   QStringLiteral("m.youtube.com"),
                                   QStringLiteral("music.youtube.com")};
    // The whole host name is compared, so a subdomain outside the list is refused.
    if (!hosts.contains(host))
        return std::nullopt;
    // The id is looked up by name, so other parameters may come before v.
    if (path == u"/watch") {
        const QString v = QUrlQuery(url).queryItemValue(QStringLiteral("v"));
        return isVideoId(v) ? std::optional<QString>(v) : std::nullopt;
    }
    if (auto id = segmentAfter(path, QStringLiteral("/shorts/")))
        return id;
    return segmentAfter(path, QStringLiteral("/embed/"));
}

// Expects an id as videoId returns it, not a full address.
QString videoSayfasi(const QString &id)
{
    return QStringLiteral("https://www.youtube.com/watch?v=") + id;
}

QString videoKapak(const QString &id)
{
    return QStringLiteral("https://i.ytimg.com/vi/") + id + QStringLiteral("/hqdefault.jpg");
}

} // namespace SoruCevap
