/*
 * Carries the module's navigation: opening and replacing routes, reading query values and asking
 * before a page is left. One guard is kept for the whole process, so registering a new one
 * replaces the old. Without an active navigator, the route calls do nothing and query reads give
 * nothing.
 */
#include "bep_ui.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/navigation/root_navigator.h"

using namespace Qt::StringLiterals;

namespace bep::ui {

void git(const QString &yol)
{
    if (RootNavigator *nav = RootNavigator::current())
        nav->rotaAc(yol);
}

namespace {
struct Bekci
{
    const QObject *sahip = nullptr;
    QString rota;
    std::function<bool()> soru;
};
Bekci &bekci()
{
    static Bekci b;
    return b;
}
} // namespace

void setAyrilmaBekcisi(const QObject *sahip, const QString &rota, std::function<bool()> soru)
{
    bekci() = Bekci{sahip, rota, std::move(soru)};
}

void ayrilmaBekcisiniKaldir(const QObject *sahip)
{
    // The owner check lets a page that is closing late leave alone a guard that another page has
    // set since.
    if (bekci().sahip == sahip)
        bekci() = Bekci{};
}

bool ayrilabilirMi(const QString &mevcutRota)
{
    const Bekci &b = bekci();
    // Only the part before "?" is compared, so a guard's route must be registered without a query.
    if (!b.soru || mevcutRota.section(u'?', 0, 0) != b.rota)
        return true;
    return b.soru();
}

void yerineGec(const QString &yol)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->replace(yol);
}

std::optional<qint64> sorguSayisi(const QString &anahtar)
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return std::nullopt;
    bool tamam = false;
    const qint64 sayi = nav->parameter(anahtar).toLongLong(&tamam);
    // A missing value converts no better than "12a": both leave tamam false.
    return tamam ? std::optional<qint64>(sayi) : std::nullopt;
}

QString ogrenciAdi(qint64 ogrenciId)
{
    // The name is looked up only if the controller is registered and its list holds the student;
    // otherwise the id is shown.
    if (auto c = Di::instance().find<OgrenciController>())
        if (const auto o = c->listedenGetir(ogrenciId))
            return o->adSoyad;
    return u"Öğrenci #"_s + QString::number(ogrenciId);
}

} // namespace bep::ui
