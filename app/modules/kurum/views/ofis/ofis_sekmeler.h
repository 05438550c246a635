#pragma once

#include <QHash>
#include <QPointer>

class QStackedWidget;
class QTabBar;
class QWidget;
struct OfisSayfaBaglami;

namespace Ofis {
struct Sekme;
}

// The page's tabs (`Sayfa::sekmeler`): the tab bar following the
// controller's chosen tab, their counts, each tab's own body made when first
// shown, the section and button row a tab shows over its cards, and the
// fade from one tab to the next.
class OfisSekmeler
{
public:
    explicit OfisSekmeler(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The tab bar (not yet in a layout); null without tabs.
    QTabBar *cubukKur();
    // Its look, once the frame or the page holds it.
    void yerinde();
    QTabBar *cubuk() const { return m_cubuk; }
    // The tabs' texts with their counts.
    void basliklariYaz();
    // The body of tab `i`, made on first show; null when it declares none.
    QWidget *govde(int i);
    // The selected tab's button row above its `n` cards, the others' hidden.
    void dugmeSatirlariniGoster(int sekme, qsizetype n);

private:
    QWidget *dugmeSatiriKur(const Ofis::Sekme &t);
    // The list area as it stands, laid over itself and fading out.
    void gecisBaslat();
    QStackedWidget *alan() const;

    OfisSayfaBaglami &m_b;
    QTabBar *m_cubuk = nullptr;
    QHash<int, QWidget *> m_ustBolumler;    // a tab's section over its cards, made when first shown
    QHash<int, QWidget *> m_dugmeSatirlari; // made when their tab first shows enough cards
    QHash<int, QWidget *> m_govdeler;       // made on first show
    QPointer<QWidget> m_gecis;              // the former tab fading out
};
