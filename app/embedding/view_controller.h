#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// The module's side of the embedding interface: the engine (the start-up
// sequence and everything it starts) and its view, a container into which the
// root view is placed once start-up has made it.
class ViewController : public QObject
{
    Q_OBJECT
public:
    ViewController(int width, int height, QString assetsPath, QStringList arguments);
    ~ViewController() override;

    QWidget *view() const;
    const QStringList &arguments() const { return m_arguments; }

    // Offers a top-level window event to the engine; true when handled.
    bool handleTopLevelEvent(QEvent *event);
    void reloadSystemFonts();
    void forceRedraw();
    void setNextFrameCallback(std::function<void()> callback);

    // Names of the plugins registered so far, in registration order.
    QStringList registeredPlugins() const { return m_plugins; }
    void markRegistered(const QString &pluginName);

    static ViewController *active();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void frameDrawn();

    QString m_assetsPath;
    QStringList m_arguments;
    std::unique_ptr<QWidget> m_view;
    std::function<void()> m_nextFrame;
    QStringList m_plugins;
};
