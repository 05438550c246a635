#pragma once

#include <QWidget>

class AppNavigator;
class NavigatorHost;
class SnackbarOverlay;

// The root view: the whole-window navigator over the route table, the
// snackbar overlay, and the theme of the registered ThemeController.
class NuvelaApp : public QWidget
{
    Q_OBJECT
public:
    explicit NuvelaApp(const QString &initialRoute, QWidget *parent = nullptr);
    ~NuvelaApp() override;

    AppNavigator *navigator() const { return m_navigator; }
    NavigatorHost *host() const { return m_host; }
    SnackbarOverlay *overlay() const { return m_overlay; }

private:
    AppNavigator *m_navigator = nullptr;
    NavigatorHost *m_host = nullptr;
    SnackbarOverlay *m_overlay = nullptr;
};
