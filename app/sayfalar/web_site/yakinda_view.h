#pragma once

#include <QWidget>

// Stands in for a page the program does not have yet: says so plainly and
// leads back. Embedded (a page of a role home) it shows only the notice,
// without the web chrome and the way back.
class YakindaView : public QWidget
{
public:
    enum class Frame { web, embedded };
    explicit YakindaView(const QString &route, QWidget *parent = nullptr);
    YakindaView(const QString &route, Frame frame, QWidget *parent = nullptr);
    // An embedded page of a home named by its title: "<title> yakında eklenecek".
    static YakindaView *
    forPage(const QString &title, const QString &route, QWidget *parent = nullptr);

private:
    YakindaView(const QString &route, Frame frame, const QString &title, QWidget *parent);
};
