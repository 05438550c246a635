/*
 * Turns incoming appointment links into navigation. Links from the program's start, from the
 * waiting list, from the live signal and from a retry after a sign-in all run through isleme. It
 * parses the link, looks the appointment up by its code, checks that the signed-in user is a side
 * of it, waits for a usable navigator and then pushes the detail page or the role chooser. A
 * refused link stays in g_bekleyen, and oturumDegisti runs it again when the user changes. The
 * state is file-level, so baslat has to run before links or sign-ins are noticed.
 */
#include "deeplink_servisi.h"

#include "core/guarded.h"
#include "core/logging/dev_log.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/oturum.h"
#include "core/settings_keys.h"
#include "core/user_notifier.h"
#include "modules/ortak/controllers/randevu_controller.h"
#include "models/randevu/randevu_linki.h"
#include "platform/deep_links.h"
#include "services/gorusme_servisi.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

using namespace std::chrono_literals;

namespace {
QMetaObject::Connection g_abonelik;
QMetaObject::Connection g_oturumAboneligi;
// A single slot: a link refused later replaces the one kept before.
std::optional<QUrl> g_bekleyen;
std::chrono::milliseconds g_girisBeklemesi = 1500ms;

void yaz(const QString &text)
{
    DevLog::write(QStringLiteral("Deeplink"), text);
}

void gecersizBaglanti()
{
    UserNotifier::Snackbar s{UserNotifier::Kind::error,
                             QStringLiteral("Randevu"),
                             QStringLiteral("Bağlantı geçersiz ya da süresi dolmuş.")};
    s.atTop = true;
    UserNotifier::show(s);
}

void girisGerekli(bool oturumVar)
{
    UserNotifier::Snackbar s{UserNotifier::Kind::info,
                             QStringLiteral("Randevu"),
                             oturumVar ? QStringLiteral("Bu randevu açık olan hesaba ait değil. "
                                                        "Randevunun taraflarından biri olarak "
                                                        "giriş yapın.")
                                       : QStringLiteral("Randevuyu açmak için giriş yapın.")};
    s.atTop = true;
    UserNotifier::show(s);
}

// The timer lives in the coroutine's frame, so it outlasts the suspension, and the event loop
// keeps running meanwhile.
QCoro::Task<> bekle(std::chrono::milliseconds sure)
{
    QTimer t;
    t.setSingleShot(true);
    t.start(sure);
    co_await qCoro(t).waitForTimeout();
}

// The whole-window navigator once the start screen has made way (a page
// pushed on the splash would be swept away with it). With `oncekiRota`, also
// waits until a sign-in has left that route for its home, at most the
// sign-in wait.
QCoro::Task<AppNavigator *> hazirNavigator(std::optional<QString> oncekiRota)
{
    QElapsedTimer gecen;
    gecen.start();
    for (;;) {
        // Asked again in every round, because the navigator may appear or change while this waits.
        AppNavigator *nav = AppNavigator::active();
        const bool hazir = nav && nav->depth() > 0 && nav->currentName() != u"/splash";
        // With oncekiRota "/veli/login" and a wait of 1500 ms, this turns true once another route
        // is on top, or in the first round at or after 1500 ms if the sign-in stays on its page.
        const bool girisBitti = !oncekiRota || (nav && nav->currentName() != *oncekiRota)
                                || gecen.elapsed() >= g_girisBeklemesi.count();
        if (hazir && girisBitti)
            co_return nav;
        // After a minute the wait ends with whatever there is, which may be null, so callers check
        // the result.
        if (gecen.elapsed() > 60'000)
            co_return nav;
        co_await bekle(50ms);
    }
}

void katil(const Randevu &r)
{
    QString ad;
    if (auto ctrl = RandevuController::kayitli())
        ad = ctrl->ad();
    if (ad.isEmpty()) {
        if (auto kullanici = Oturum::aktif())
            ad = kullanici->ad;
    }
    Guarded::start(
        GorusmeServisi::baslat(ad.isEmpty() ? QStringLiteral("Misafir") : ad,
                               r.konu.isEmpty() ? QStringLiteral("Randevu Görüşmesi") : r.konu,
                               r.odaAnahtari()));
}

QCoro::Task<> isleme(QUrl link, std::optional<QString> girisRotasi)
{
    yaz(QStringLiteral("Deeplink alındı: ") + link.toString());
    const RandevuLinki l = RandevuLinki::coz(link, SettingsKeys::kisaLinkHost.value());
    // Links of another kind are passed over silently; only a malformed appointment link gets the
    // error message.
    if (l.tur == RandevuLinki::Tur::baska)
        co_return;
    if (l.tur == RandevuLinki::Tur::gecersiz) {
        gecersizBaglanti();
        co_return;
    }
    auto ctrl = RandevuController::bul();
    const std::optional<Randevu> r = co_await ctrl->kisaKodIleAc(l.kod);
    if (!r) {
        gecersizBaglanti();
        co_return;
    }
    // Read after the lookup, so a sign-in completed while the service was being asked already
    // counts.
    const std::optional<OturumKullanicisi> kullanici = Oturum::aktif();
    const bool taraf = kullanici && r->taraflardanMi(kullanici->rol, kullanici->id);
    AppNavigator *nav = co_await hazirNavigator(girisRotasi);
    if (!taraf) {
        g_bekleyen = link;
        girisGerekli(kullanici.has_value());
        // Not pushed when the chooser is already on top, nor on a retry after a sign-in, where the
        // user stays on the page they reached.
        if (nav && nav->currentName() != DeeplinkServisi::kRolSecimi && !girisRotasi)
            nav->push(DeeplinkServisi::kRolSecimi);
        co_return;
    }
    // Compared first, so opening one appointment does not discard a different link that is still
    // waiting.
    if (g_bekleyen == link)
        g_bekleyen.reset();
    if (!nav)
        co_return;
    // Captured by value below: the page can call the function after this coroutine and its locals
    // are gone.
    const Randevu randevu = *r;
    nav->push(DeeplinkServisi::kDetayRotasi,
              QVariant::fromValue(RandevuDetayArgs{randevu, [randevu] {
                                                       katil(randevu);
                                                   }}));
}

void oturumDegisti()
{
    // A sign-out also arrives here; the kept link then stays for the next user.
    if (!g_bekleyen || !Oturum::aktif())
        return;
    // The route on top at the moment of the signal; isleme waits for it to be left before pushing,
    // so the detail page is not replaced along with the login page.
    AppNavigator *nav = AppNavigator::active();
    const QString rota = nav ? nav->currentName() : QString();
    Guarded::start(isleme(*g_bekleyen, rota));
}
} // namespace

QCoro::Task<> DeeplinkServisi::baslat()
{
    DeepLinks &links = DeepLinks::instance();
    // A failure to read the start link is only logged, and the subscriptions below are still made.
    try {
        if (const std::optional<QUrl> ilk = links.startLink())
            Guarded::start(isle(*ilk));
    } catch (const std::exception &e) {
        yaz(QStringLiteral("Deeplink ilk uri hatası: ") + QString::fromUtf8(e.what()));
    }
    // Without this a second call would leave two handlers, and each link would open twice.
    QObject::disconnect(g_abonelik);
    g_abonelik = QObject::connect(&links, &DeepLinks::linkReceived, &links, [](const QUrl &link) {
        Guarded::start(isle(link));
    });
    for (const QUrl &link : links.takeWaiting())
        Guarded::start(isle(link));
    // Connected once and kept over repeated calls; sifirlaForTests empties the handle so that
    // baslat can connect again.
    if (!g_oturumAboneligi)
        g_oturumAboneligi = QObject::connect(
            &NvLogger::I(), &NvLogger::userChanged, &NvLogger::I(), [] { oturumDegisti(); });
    co_return;
}

QCoro::Task<> DeeplinkServisi::isle(QUrl link)
{
    return isleme(std::move(link), std::nullopt);
}

std::optional<QUrl> DeeplinkServisi::bekleyen()
{
    return g_bekleyen;
}

void DeeplinkServisi::setGirisBeklemesiForTests(std::chrono::milliseconds beklemek)
{
    g_girisBeklemesi = beklemek;
}

void DeeplinkServisi::sifirlaForTests()
{
    QObject::disconnect(g_abonelik);
    QObject::disconnect(g_oturumAboneligi);
    g_abonelik = {};
    g_oturumAboneligi = {};
    g_bekleyen.reset();
}
