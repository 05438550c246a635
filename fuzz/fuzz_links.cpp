// The program's command line and the links it opens: the raw arguments
// (NUL-separated) are read as the host reads them, and each one is opened
// as a route on a navigator holding the module's route table and a few
// parameterised routes, and read as an appointment link (a code taken as
// valid must pass the code check). The navigator lives across inputs, as it
// does in the program.
#include "support/fuzz_support.h"

#include "command_line.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/route_matcher.h"
#include "modules/bep/core/routing/app_pages.h"
#include "models/randevu/randevu_linki.h"

namespace {
AppNavigator *g_navigator = nullptr;

QList<RouteEntry> table()
{
    QList<RouteEntry> routes;
    for (const bep::BepRota &rota : bep::AppPages::sayfalar())
        routes.append(RouteEntry{rota.ad, {}, rota.binding});
    for (const char *name : {"/",
                             "/blog/yazi-detay",
                             "/danisman/detay/:id",
                             "/kurum/:kurumId/sube/:subeId",
                             "/:bolum"})
        routes.append(RouteEntry{QString::fromLatin1(name), {}, {}});
    return routes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    g_navigator = new AppNavigator(table());
    g_navigator->setUnknownRoute(RouteEntry{QStringLiteral("/bulunamadi"), {}, {}});
    g_navigator->push(QStringLiteral("/"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    QList<QByteArray> raw;
    while (!in.atEnd() && raw.size() < 64)
        raw.append(in.until('\0'));
    const QStringList arguments = utf8Arguments(raw);
    for (const QString &link : arguments) {
        (void)RouteMatcher::match(g_navigator->table(), link);
        g_navigator->push(link);
        (void)g_navigator->currentParameters();
        const RandevuLinki appointment
            = RandevuLinki::coz(QUrl(link), QStringLiteral("nvl.example"));
        if (appointment.tur == RandevuLinki::Tur::gecerli
            && !RandevuLinki::kodGecerli(appointment.kod))
            __builtin_trap();
    }
    while (g_navigator->canBack())
        g_navigator->back();
    return 0;
}
