#pragma once

#include "kurum_kart.h"
#include "kurum_liste_state.h"

#include <QWidget>

#include <functional>

class AppShell;
class KurumKartListesi;
class QVBoxLayout;

// The frame of every member institution page: the page title in the shared
// frame with the parent colours and the trail "Kurum İletişimi", and on list
// pages the white refresh action.
AppShell *kurumCercevesi(const QString &title,
                         QWidget *body,
                         std::function<void()> yenile = {},
                         QWidget *bottom = nullptr);

// A list page of the module: its state's records as cards under an optional
// form, loaded once when the page is made.
class KurumListeSayfasi : public QWidget
{
    Q_OBJECT
public:
    using KartYapici = std::function<KurumKart(const Json &)>;

    struct Tanim
    {
        QString baslik;
        QString bosMesaj;
        IconGlyph bosIkon;
        KartYapici kart;
        // Made with the state; stands above the list, with a divider under it.
        std::function<QWidget *(KurumListeState *)> ust;
    };

    KurumListeSayfasi(KurumListeState *state, Tanim tanim, QWidget *parent = nullptr);

    KurumListeState &state() const { return *m_state; }
    KurumKartListesi *liste() const { return m_liste; }

private:
    void goster();

    KurumListeState *m_state;
    KartYapici m_kart;
    KurumKartListesi *m_liste;
};
