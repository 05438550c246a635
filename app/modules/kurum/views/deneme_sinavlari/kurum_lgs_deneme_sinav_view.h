#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <memory>

class DenemeSonucPanelleri;
class KurumLgsDenemeSinavController;

// The LGS trial exams (institution home page 57), declared on the kit: the
// header card with the number of exams and "Yenile" or its spinner, the
// upload card ("Yükle ve İşle") with the last upload's counts, and the
// results panes in the LGS layout: two panes from 1024 px, one column under
// a strip of exams below. All state but the search text is the controller's,
// which only this page registers.
class KurumLgsDenemeSinavView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumLgsDenemeSinavView(QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(std::shared_ptr<KurumLgsDenemeSinavController> c);
    // The last upload's counts: the exam's name, "Toplam", "Yeni", "Mevcut".
    static Ofis::Kart yuklemeKarti(const Json &rapor);

    DenemeSonucPanelleri *panelleri() const { return m_panelleri; }

private:
    DenemeSonucPanelleri *m_panelleri = nullptr;
};
