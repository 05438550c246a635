#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One page of a role home: its index, the title the top bar shows, the
// object name of the built page and the factory that builds it in the
// home's embedded form (no page frame of its own). `home` is the home
// widget, for pages that open its drawers.
struct HomePage
{
    using Factory = std::function<QWidget *(QWidget *home)>;

    int index = -1;
    QString title;
    QString key;
    Factory make;
};

// The pages of a role home as data. An index without an entry shows the
// fallback page.
class HomePageTable
{
public:
    HomePageTable() = default;
    HomePageTable(QList<HomePage> pages, HomePage fallback);

    const QList<HomePage> &pages() const { return m_pages; }
    const HomePage &at(int index) const;
    bool contains(int index) const;
    QString titleFor(int index) const { return at(index).title; }
    // A new page for `index`, named by its key unless the factory named it.
    QWidget *build(int index, QWidget *home) const;
    // Puts another page behind an index (a page that landed later).
    void setFactory(int index, HomePage::Factory make);

private:
    QList<HomePage> m_pages;
    HomePage m_fallback;
};
