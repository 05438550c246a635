#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// Student internships: the companies that take interns and the students
// placed with them, on two tabs, with the place and assignment dialogs.
class KurumStajView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumStajView(QWidget *parent = nullptr);
    // The page as data (its two reads, tabs, cards and forms).
    static Ofis::Sayfa sayfa();
    // A fee's text as shown ("1500 ₺"); empty unless it is a number above 0
    // (numeric text read as its number).
    static QString ucretMetni(const Json &ucret);
};
