/*
 * Provides a top-level window that derived classes fill through onCreate() and empty through
 * onDestroy(). create() sizes it, forces the native window into being, applies the theme and
 * returns what onCreate() returns. Both a close event and the loss of the native window lead to
 * onDestroy(), so an override must allow being called more than once.
 */
#include "host_window.h"

#include "host_platform.h"
#include "window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

HostWindow::HostWindow(HostPlatform &platform)
    : m_platform(platform)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

HostWindow::~HostWindow()
{
    // Derived classes clean up in their own destructors, as a call to onDestroy() from here would
    // reach only the base version.
    endEventLoop();
}

bool HostWindow::create(const QString &title, const QPoint &origin, const QSize &size)
{
    setWindowTitle(title);
    const QRect physical = scaledWindowRect(origin, size, m_platform.dpiNearest(origin));
    // Qt places windows in device-independent pixels.
    QScreen *screen = QGuiApplication::screenAt(origin);
    // The rectangle is divided from physical pixels: a width of 1920 at a ratio of 1.5 gives 1280.
    // Fractions are cut off, and without a screen at the origin the ratio is 1.0.
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    setGeometry(QRect(QPoint(int(physical.x() / ratio), int(physical.y() / ratio)),
                      QSize(int(physical.width() / ratio), int(physical.height() / ratio))));
    winId(); // the native window exists, still hidden
    if (!windowHandle())
        return false;
    // windowHandle() is there only after winId(); the filter on it lets eventFilter() see the
    // native surface go.
    windowHandle()->installEventFilter(this);
    m_platform.listenForThemeChange(this, [this] { updateTheme(); });
    updateTheme();
    return onCreate();
}

void HostWindow::setChildContent(QWidget *child)
{
    // The old child is taken out but not deleted, so whoever owns it must still free it.
    if (m_child && m_child != child) {
        layout()->removeWidget(m_child);
        m_child->setParent(nullptr);
    }
    m_child = child;
    if (!child)
        return;
    child->setParent(this);
    layout()->addWidget(child);
    child->show();
    child->setFocus();
}

void HostWindow::updateTheme()
{
    const std::optional<bool> light = m_platform.appsUseLightTheme();
    // An unreadable theme leaves the title bar as it was.
    if (light)
        m_platform.setDarkTitleBar(this, !*light);
}

void HostWindow::activateFromOutside()
{
    // Only the minimised bit is cleared, so a window that was maximised comes back maximised.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

bool HostWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Keyboard input belongs to the content, so the focus goes there when the window becomes
        // active.
        if (m_child)
            m_child->setFocus();
        break;
    case QEvent::ThemeChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        updateTheme();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool HostWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
               == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        // The content goes once the native window has gone.
        QMetaObject::invokeMethod(
            this, [this] { onDestroy(); }, Qt::QueuedConnection);
        endEventLoop();
    }
    return QWidget::eventFilter(watched, event);
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    onDestroy();
    QWidget::closeEvent(event);
    endEventLoop();
}

void HostWindow::endEventLoop()
{
    // Posted rather than acted on at once, so the handler that is running finishes first.
    if (m_quitOnClose)
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}
