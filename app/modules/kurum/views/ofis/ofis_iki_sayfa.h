#pragma once

#include "ofis_iki_panel.h"

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QWidget>

#include <memory>

class EmptyState;
class KurumListeController;
class OfisSayfaView;
class QStackedWidget;

// Two declared pages over one controller in the panes of an `OfisIkiPanel`
// (a list and what its chosen row holds). While the first load runs with
// nothing to show the whole body is a spinner; a failed first load is the
// body's failure with "Tekrar Dene".
class OfisIkiSayfa : public QWidget
{
    Q_OBJECT
public:
    OfisIkiSayfa(std::shared_ptr<KurumListeController> c, OfisIkiPanel::Duzen duzen, Ofis::Sayfa birinci,
                 Ofis::Sayfa ikinci, QWidget *parent = nullptr);

    OfisIkiPanel *paneller() const { return m_paneller; }
    OfisSayfaView *birinci() const { return m_birinci; }
    OfisSayfaView *ikinci() const { return m_ikinci; }
    // What the body shows: the spinner, the failure, or the panes.
    QWidget *gosterilen() const;

private:
    void goster();
    void hataKur();

    std::shared_ptr<KurumListeController> m_c;
    QStackedWidget *m_yigin = nullptr;
    QWidget *m_yukleniyor = nullptr;
    EmptyState *m_hata = nullptr;
    OfisIkiPanel *m_paneller = nullptr;
    OfisSayfaView *m_birinci = nullptr;
    OfisSayfaView *m_ikinci = nullptr;
};
