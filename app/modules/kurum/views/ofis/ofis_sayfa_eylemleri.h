#pragma once

#include <QList>
#include <QPointer>

class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

namespace Ofis {
struct Filtre;
struct SayfaEylemi;
} // namespace Ofis

// The page's actions (`Sayfa::eylemler`): buttons, labelled buttons and
// menus for the frame's bar (or the header card), "Yenile", the floating
// button and the menu above it; running an action.
class OfisSayfaEylemleri
{
public:
    // What the frame places: its bar's actions, or the header card's.
    struct Cubuk
    {
        QList<QWidget *> eylemler;      // for the frame's bar
        QList<QWidget *> kartEylemleri; // for the header card (`UstKart::eylemli`)
        QToolButton *yenile = nullptr;
        QPushButton *fab = nullptr;
        bool kartEylemli = false;
    };

    explicit OfisSayfaEylemleri(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The actions made without a parent, for the frame to place.
    Cubuk kur();
    // The plain page keeps the floating button itself.
    void duzSayfada(QPushButton *fab);
    // The button declared under the header (`YuzenButon::ustte`), across the column.
    void ustteKur(QPushButton *fab, QWidget *ust, QVBoxLayout *ustCol);
    // The floating button's look, once it stands where the page puts it.
    void yerinde(QPushButton *fab);
    // The room a floating button over the cards leaves under the last one.
    int fabOdasi(QPushButton *fab) const;
    // The plain page's floating button and the menu above it in their corner.
    void yerlestir();
    void eylemCalistir(const Ofis::SayfaEylemi &e);

private:
    QToolButton *eylemDugmesiKur(const Ofis::SayfaEylemi &e);
    // A labelled action's text follows the page state (or its filter's value).
    void metniIzle(QToolButton *b, const Ofis::SayfaEylemi &e, const Ofis::Filtre *f);
    QMenu *menuKur(QToolButton *b, const Ofis::SayfaEylemi &e);
    // The filter's values in the menu, the chosen one ticked.
    void filtreMenusu(QMenu *menu, const Ofis::Filtre *f);
    QPushButton *fabKur();
    void yuzenMenuKur();

    OfisSayfaBaglami &m_b;
    QPointer<QPushButton> m_fab;       // on the plain page only
    QPointer<QToolButton> m_yuzenMenu; // above the floating button
    int m_fabYuksekligi = 0;
};
