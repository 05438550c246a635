/*
 * Looks up the pages of a home by their index field, not by list position; building, refreshing
 * and titles all go through at(), which falls back to m_fallback.
 */
#include "home_page_table.h"

#include <QWidget>

HomePageTable::HomePageTable(QList<HomePage> pages, HomePage fallback)
    : m_pages(std::move(pages))
    , m_fallback(std::move(fallback))
{}

const HomePage &HomePageTable::at(int index) const
{
    for (const HomePage &page : m_pages) {
        if (page.index == index)
            return page;
    }
    return m_fallback;
}

bool HomePageTable::contains(int index) const
{
    // Compares addresses, not contents: at() returns a reference to m_fallback itself when nothing
    // matches.
    return &at(index) != &m_fallback;
}

QWidget *HomePageTable::build(int index, QWidget *home) const
{
    const HomePage &page = at(index);
    // Without a factory the result is an empty widget with no parent, which the caller has to
    // place.
    QWidget *widget = page.make ? page.make(home) : new QWidget;
    if (widget->objectName().isEmpty())
        widget->setObjectName(page.key);
    return widget;
}

void HomePageTable::setFactory(int index, HomePage::Factory make)
{
    for (HomePage &page : m_pages) {
        if (page.index == index)
            page.make = std::move(make);
    }
}

void HomePageTable::keep(int index, HomePage::Refresh refresh)
{
    for (HomePage &page : m_pages) {
        if (page.index == index) {
            page.keep = true;
            page.refresh = refresh;
        }
    }
}

void HomePageTable::refresh(int index, QWidget *page) const
{
    if (const HomePage::Refresh &refresh = at(index).refresh)
        refresh(page);
}
