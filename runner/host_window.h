#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class HostPlatform;

// The host's top-level window: created hidden at a DPI-scaled rectangle,
// keeps its title bar in step with the app theme, embeds one child content
// filling the client area and can end the event loop when it is closed.
class HostWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HostWindow(HostPlatform &platform);
    ~HostWindow() override;

    bool create(const QString &title, const QPoint &origin, const QSize &size);
    void setChildContent(QWidget *child);
    QWidget *childContent() const { return m_child; }
    void setQuitOnClose(bool quit) { m_quitOnClose = quit; }
    QRect clientArea() const { return rect(); }
    void updateTheme();
    // Restores a minimised window and brings it to the front.
    void activateFromOutside();

protected:
    virtual bool onCreate() { return true; }
    virtual void onDestroy() {}
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    HostPlatform &m_platform;

private:
    void endEventLoop();

    QWidget *m_child = nullptr;
    bool m_quitOnClose = false;
};
