#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The institution's online exams: the question bank in folded sections by
// subject, the exams made from it, and the add menu with the question form
// and the exam form over the whole bank.
class KurumOnlineSinavView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumOnlineSinavView(QWidget *parent = nullptr);
    // The page as data (its two tabs, the add menu and the two forms).
    static Ofis::Sayfa sayfa();
    static Ofis::Kart soruKarti(const Json &soru);
    static Ofis::Kart sinavKarti(const Json &sinav);
    // A question's section: its subject, "Diğer" without one.
    static Ofis::Grup dersGrubu(const Json &soru);
    static const KodTablosu &soruTipleri();
    // A missing or unknown difficulty reads "orta".
    static const KodTablosu &zorluklar();
};
