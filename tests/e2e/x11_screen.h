#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

struct xcb_connection_t;

// The X display the program under test draws on, read as a user sees it:
// its top-level windows and the pixels on the screen.
class X11Screen
{
public:
    struct Window
    {
        quint32 id = 0;
        QString title;
        QRect geometry; // on the root window
        bool viewable = false;
    };

    // Connects to $DISPLAY.
    X11Screen();
    ~X11Screen();
    X11Screen(const X11Screen &) = delete;
    X11Screen &operator=(const X11Screen &) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    QList<Window> topLevelWindows() const;
    // The first viewable top-level window with this title.
    std::optional<Window> find(const QString &title) const;
    // The screen's pixels in `area` (root coordinates); a null image when unreadable.
    QImage grab(const QRect &area) const;
    // Asks the window to close, as a window manager's close button does.
    void close(const Window &window) const;

private:
    QString title(quint32 window) const;

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
};
