#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One page of a role home: its index, the title the top bar shows, the
// object name of the built page and the factory that builds it in the
// home's embedded form (no page frame of its own). `home` is the widget to
// make the page in: the home, or the place inside it where the page will
// stand (the home's drawers are found from it). A kept page is built on its first
// visit and shown again on later ones, `refresh` (when set) bringing its data
// up to date each time.
struct HomePage
{
    using Factory = std::function<QWidget *(QWidget *home)>;
    using Refresh = std::function<void(QWidget *page)>;

    int index = -1;
    QString title;
    QString key;
    Factory make;
    bool keep = false;
    Refresh refresh;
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
    // Keeps the page of `index` across visits (see HomePage).
    void keep(int index, HomePage::Refresh refresh = {});
    bool keeps(int index) const { return at(index).keep; }
    // A kept page shown again.
    void refresh(int index, QWidget *page) const;

private:
    QList<HomePage> m_pages;
    HomePage m_fallback;
};
