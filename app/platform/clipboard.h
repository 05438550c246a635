#pragma once

#include <QString>

// Plain text on the system clipboard; tests install a recording one.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;

    // The installed clipboard, else the desktop one.
    static Clipboard &current();
    // The previous one is returned; nullptr goes back to the desktop clipboard.
    static Clipboard *install(Clipboard *clipboard);
};

class DesktopClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};
