#include "view_controller.h"

#include "bootstrap.h"
#include "platform/deep_links.h"

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QPointer<ViewController> g_active;
}

ViewController::ViewController(int width, int height, QString assetsPath, QStringList arguments)
    : m_assetsPath(std::move(assetsPath))
    , m_arguments(std::move(arguments))
    , m_view(std::make_unique<QWidget>())
{
    g_active = this;
    m_view->setObjectName(QStringLiteral("nuvelaView"));
    m_view->resize(width, height);
    auto *layout = new QVBoxLayout(m_view.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_view->installEventFilter(this);
    if (!m_assetsPath.isEmpty())
        qputenv("NUVELA_ASSETS_DIR", m_assetsPath.toLocal8Bit());
    DeepLinks::instance().setStartArguments(m_arguments);
    Bootstrap::startInto(m_view.get());
}

ViewController::~ViewController()
{
    if (m_view)
        m_view->removeEventFilter(this);
}

ViewController *ViewController::active()
{
    return g_active;
}

QWidget *ViewController::view() const
{
    return m_view.get();
}

bool ViewController::handleTopLevelEvent(QEvent *event)
{
    // Fonts installed or removed while running: the view re-reads them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        reloadSystemFonts();
        return false;
    }
    return false;
}

void ViewController::reloadSystemFonts()
{
    Bootstrap::reloadFonts();
    if (m_view)
        m_view->update();
}

void ViewController::forceRedraw()
{
    QPointer<QWidget> view = m_view.get();
    QTimer::singleShot(0, this, [view] {
        if (!view)
            return;
        if (view->isVisible()) {
            view->repaint();
            return;
        }
        // A frame without showing the window: laid out and polished whole,
        // one pixel drawn, so the window's first real frame is its only fill.
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        view->render(&pixel, QPoint(), QRegion(0, 0, 1, 1));
    });
}

void ViewController::setNextFrameCallback(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view.get() && event->type() == QEvent::Paint && m_nextFrame)
        QTimer::singleShot(0, this, [this] { frameDrawn(); });
    return QObject::eventFilter(watched, event);
}

void ViewController::frameDrawn()
{
    if (auto callback = std::exchange(m_nextFrame, nullptr))
        callback();
}

void ViewController::markRegistered(const QString &pluginName)
{
    m_plugins.append(pluginName);
}
