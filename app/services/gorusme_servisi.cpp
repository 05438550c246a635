/*
 * Builds the web link of a meeting room and opens it in the browser. The join path checks the
 * devices, gathers the settings, turns them into a URL whose fragment carries the start options
 * and the participant, and hands that to the launcher. Problems reach the user as notices, not as
 * a return value.
 */
#include "gorusme_servisi.h"

#include "core/settings_keys.h"
#include "core/user_notifier.h"
#include "platform/media_devices.h"
#include "platform/url_launcher.h"

namespace {
// Checks only that the devices exist; no prompt is shown here. No device object counts as no
// microphone. A voice call passes without a camera, a video call does not.
bool izinIste(bool video)
{
    const MediaDevices *devices = MediaDevices::current();
    if (!devices || !devices->hasMicrophone())
        return false;
    return !video || devices->hasCamera();
}

QString sunucu()
{
    QString base = SettingsKeys::meetBaseUrl.value().trimmed();
    // All trailing slashes go, because the links add their own: "host//" becomes "host", and the
    // room follows as "host/room".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

// One "key=value" pair of the fragment, the value JSON-encoded.
QString parca(const QString &key, const Json &value)
{
    // Percent-encoding keeps a '&' or '=' inside a value from splitting the pairs. As the value is
    // JSON first, the text Ders becomes %22Ders%22 with its quotes, while a boolean stays plain
    // false. The encoded result is pure ASCII, so Latin-1 loses nothing.
    return key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(json::dumpString(value)));
}
} // namespace

QString GorusmeServisi::odaAdi(const QString &odaAnahtari)
{
    return QStringLiteral("nuvela-") + odaAnahtari;
}

// The room key goes in as it is, without the encoding that katilimLinki applies to the room name.
QString GorusmeServisi::odaLinki(const QString &odaAnahtari)
{
    return sunucu() + u'/' + odaAdi(odaAnahtari);
}

// Only gathers values and opens nothing, so the result can be inspected before a join.
GorusmeServisi::Ayarlar GorusmeServisi::ayarlar(const QString &gorunenAd,
                                                const QString &konu,
                                                const QString &odaAnahtari,
                                                const QString &email,
                                                bool video)
{
    Ayarlar a;
    a.sunucu = sunucu();
    a.oda = odaAdi(odaAnahtari);
    a.gorunenAd = gorunenAd;
    a.email = email;
    a.baslangic = Json::object();
    a.baslangic["startWithAudioMuted"] = false;
    // The option is the reverse of the parameter: a voice call (video false) starts with the
    // camera muted.
    a.baslangic["startWithVideoMuted"] = !video;
    a.baslangic["subject"]
        = (konu.isEmpty() ? QStringLiteral("Nuvela Görüşme") : konu).toStdString();
    a.baslangic["requireDisplayName"] = false;
    a.ozellikler = Json::object();
    for (const char *flag : {"unsaferoomwarning.enabled", "security-options.enabled"})
        a.ozellikler[flag] = false;
    for (const char *flag : {"invite.enabled",
                             "meeting-name.enabled",
                             "chat.enabled",
                             "raise-hand.enabled",
                             "tile-view.enabled",
                             "video-share.enabled",
                             "pip.enabled"})
        a.ozellikler[flag] = true;
    return a;
}

// The pairs come out as config.* options first, then the participant. The display name is sent
// even when empty, the email only when there is one.
QUrl GorusmeServisi::katilimLinki(const Ayarlar &a)
{
    QStringList pairs;
    for (const auto &[key, value] : a.baslangic.items())
        pairs << parca(QStringLiteral("config.") + QString::fromStdString(key), value);
    pairs << parca(QStringLiteral("userInfo.displayName"), Json(a.gorunenAd.toStdString()));
    if (!a.email.isEmpty())
        pairs << parca(QStringLiteral("userInfo.email"), Json(a.email.toStdString()));
    QUrl url(a.sunucu + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(a.oda)));
    // The pairs are already encoded, so the fragment is passed in strict mode and not repaired as
    // loosely typed input.
    url.setFragment(pairs.join(u'&'), QUrl::StrictMode);
    return url;
}

QCoro::Task<> GorusmeServisi::baslat(
    QString gorunenAd, QString konu, QString odaAnahtari, QString email, bool video)
{
    // The check comes before the link is built, so a missing device never opens the browser. The
    // notice names the camera only for a video call.
    if (!izinIste(video)) {
        UserNotifier::warning(QStringLiteral("İzin gerekli"),
                              QStringLiteral("Görüşme için mikrofon")
                                  + (video ? QStringLiteral(" ve kamera") : QString())
                                  + QStringLiteral(" izni verin"));
        co_return;
    }
    const QUrl link = katilimLinki(ayarlar(gorunenAd, konu, odaAnahtari, email, video));
    // The launcher is asked only for a link that passes isAllowed; a refused link and a failed
    // launch give the same error notice.
    if (!UrlLauncher::isAllowed(link) || !UrlLauncher::current().openUrl(link))
        UserNotifier::error(QStringLiteral("Görüşme açılamadı"),
                            QStringLiteral("Görüşme bağlantısı tarayıcıda açılamadı"));
}
