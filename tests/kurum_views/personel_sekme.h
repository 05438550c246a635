#pragma once

#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"

#include <QAbstractButton>
#include <QTest>

// The module the home shows (a narrow home keeps other modules, such as the
// profile's, hidden in its stack); null while none shows.
inline OfisModulView *gorunenModul(QWidget &home)
{
    for (OfisModulView *m : home.findChildren<OfisModulView *>())
        if (m->isVisible())
            return m;
    return nullptr;
}

// Tab `sekme` of the personnel module the home shows, chosen and loaded
// (its cards in, and `hazir` holding when given); null when it never is.
template <class Tab, class Hazir>
Tab *personelSekmesi(QWidget &home, int sekme, Hazir hazir)
{
    OfisModulView *m = nullptr;
    if (!QTest::qWaitFor([&] { return (m = gorunenModul(home)) != nullptr; }))
        return nullptr;
    m->sekmeDugmesi(sekme)->click();
    auto *tab = qobject_cast<Tab *>(m->govde());
    if (tab && !QTest::qWaitFor([&] {
            return !tab->controller()->yukleniyor() && tab->model()->rowCount() > 0 && hazir(*tab);
        }))
        return nullptr;
    return tab;
}

template <class Tab>
Tab *personelSekmesi(QWidget &home, int sekme)
{
    return personelSekmesi<Tab>(home, sekme, [](const Tab &) { return true; });
}
