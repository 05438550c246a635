/*
 * Sets up the process-wide parts first (locale, dialog backdrop, route tables), then the navigator
 * with its host and overlay, then the theme, and pushes the first route last. A page pushed
 * earlier would be built before the locale and theme were in place.
 */
#include "nuvela_app.h"

#include "core/di.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/route_table.h"
#include "routes/app_pages.h"
#include "theme/app_theme.h"
#include "theme/theme_controller.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/overlay/dialog_backdrop.h"
#include "widgets/overlay/snackbar_overlay.h"

#include <QLocale>
#include <QVBoxLayout>

NuvelaApp::NuvelaApp(const QString &initialRoute, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nuvelaApp"));
    setWindowTitle(QStringLiteral("Nuvela"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    DialogBackdrop::install();

    RouteTable::install(&AppPages::pages);
    KurumGirisRolleri::install(&AppPages::kurumGirisRolleri);
    m_navigator = new AppNavigator(AppPages::pages(), this);
    // Has to be set before the first push, since the initial route comes from the caller and may
    // match no page.
    m_navigator->setUnknownRoute(AppPages::unknownRoute());
    connect(m_navigator,
            &AppNavigator::routeChanged,
            this,
            [](const QString &current, const QString &previous, bool isBack) {
                NvLogger::tag(QStringLiteral("Nav"))
                    .info(QStringLiteral("Rota değişti"),
                          Json{{"current", current.toStdString()},
                               {"previous", previous.toStdString()},
                               {"isBack", isBack}});
            });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_host = new NavigatorHost(m_navigator, this);
    layout->addWidget(m_host);
    // Made after the host, so it stacks above it, and left out of the layout, so it takes no room
    // from the pages.
    m_overlay = new SnackbarOverlay(this);

    // The theme follows the controller's mode; pages stay where they are.
    if (auto theme = Di::instance().find<ThemeController>()) {
        AppTheme::follow(*theme);
        // The raw pointer keeps the controller from being owned by a callback in its own
        // subscription.
        theme->themeMode.subscribe(this, [theme = theme.get()] {
            AppTheme::updateNavBarColor(
                QColor::fromRgba(theme->isDark() ? 0xFF1A1A28 : 0xFFF2F2F2));
        });
    }
    m_navigator->push(initialRoute);
}

NuvelaApp::~NuvelaApp() = default;
