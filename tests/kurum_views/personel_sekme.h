#pragma once

#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"

#include <QAbstractButton>
#include <QTest>

// Tab `sekme` of the personnel module the home shows, chosen and loaded
// (its cards in, and `hazir` holding when given); null when it never is.
template <class Tab, class Hazir>
Tab *personelSekmesi(QWidget &home, int sekme, Hazir hazir)
{
    OfisModulView *m = nullptr;
    if (!QTest::qWaitFor([&] { return (m = home.findChild<OfisModulView *>()) && m->isVisible(); }))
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
