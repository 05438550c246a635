/*
 * Builds the drawer section whose entries open the module's pages. Every entry carries the same
 * argument map and a handler that closes the drawer and then pushes its route.
 */
#include "kurum_modulu_menu.h"

#include "core/navigation/app_navigator.h"

#include <QVariantMap>

namespace KurumModuluMenu {

// The arguments are copied in when the section is built, so it must be built again after the user
// or institution changes. `close` must hold a function, since the handlers call it without a test.
RoleDrawer::Section drawerSection(qint64 kurumId,
                                  const QString &role,
                                  qint64 kullaniciId,
                                  const QString &kullaniciAd,
                                  std::function<void()> close)
{
    const QVariantMap args{{QStringLiteral("kurumId"), kurumId},
                           {QStringLiteral("role"), role},
                           {QStringLiteral("kullaniciId"), kullaniciId},
                           {QStringLiteral("kullaniciAd"), kullaniciAd}};
    // Makes one handler per route. Each keeps its own copies of `close`, the map and the route,
    // because it runs long after this function has returned.
    const auto open = [close, args](const QString &route) {
        return [close, args, route] {
            // Closing comes before the push and happens even when no navigator is active.
            close();
            if (AppNavigator *navigator = AppNavigator::active())
                navigator->push(route, args);
        };
    };
    // The top byte is the alpha and is kept: 0xFF1A5276 gives an opaque colour with red 26, green
    // 82 and blue 118. A value written without the leading FF would be fully transparent.
    const auto c = [](QRgb rgb) {
        return QColor::fromRgba(rgb);
    };
    // Entries are listed in the order given here. The routes are written out, while the hub's
    // tiles take theirs from sayfalar(), so a renamed route has to be changed here as well.
    return {QStringLiteral("KURUMUM"),
            {{Fa::school,
              QStringLiteral("Kurum Modülü (Hub)"),
              c(0xFF1A5276),
              c(0xFF2E86C1),
              open(QStringLiteral("/kurum-modulu/hub")),
              {}},
             {Fa::phone,
              QStringLiteral("Kurum İletişim"),
              c(0xFF1565C0),
              c(0xFF42A5F5),
              open(QStringLiteral("/kurum-modulu/iletisim")),
              {}},
             {Fa::circleExclamation,
              QStringLiteral("Şikayet & Öneri"),
              c(0xFFE53935),
              c(0xFFEF5350),
              open(QStringLiteral("/kurum-modulu/sikayet")),
              {}},
             {Fa::heart,
              QStringLiteral("Yemekhane"),
              c(0xFFE65100),
              c(0xFFFF8F00),
              open(QStringLiteral("/kurum-modulu/yemekhane")),
              {}},
             {Fa::paperPlane,
              QStringLiteral("Belge Gönder"),
              c(0xFF6A1B9A),
              c(0xFFAB47BC),
              open(QStringLiteral("/kurum-modulu/belge")),
              {}},
             {Fa::bullhorn,
              QStringLiteral("Duyurular"),
              c(0xFF00838F),
              c(0xFF26C6DA),
              open(QStringLiteral("/kurum-modulu/duyurular")),
              {}},
             {Fa::calendarCheck,
              QStringLiteral("Etkinlikler"),
              c(0xFF2E7D32),
              c(0xFF66BB6A),
              open(QStringLiteral("/kurum-modulu/etkinlikler")),
              {}},
             {Fa::usersGear,
              QStringLiteral("Toplantılar"),
              c(0xFF512DA8),
              c(0xFF7C4DFF),
              open(QStringLiteral("/kurum-modulu/toplantilar")),
              {}}}};
}

} // namespace KurumModuluMenu
