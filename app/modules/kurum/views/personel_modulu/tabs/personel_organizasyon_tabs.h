#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;

// Tab "Departmanlar": a card per department with its active staff and their
// share; departments added by name, those not built in deleted after a question.
class DepartmanlarTab : public OfisSayfaView
{
    Q_OBJECT
public:
    DepartmanlarTab(std::shared_ptr<KurumPersonelController> c, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelController> &c);
    // A row per shown department: kod, ad, sayi, pay, varsayilan and the record's id.
    static QList<Json> satirlar(const KurumPersonelController &c);
    static Ofis::Kart kart(const Json &satir);
};

// Tab "Pozisyonlar": each department's positions under its header, a
// position with the active staff holding its name; defined ones removed
// after a question, those only the staff carry explained.
class PozisyonlarTab : public OfisSayfaView
{
    Q_OBJECT
public:
    PozisyonlarTab(std::shared_ptr<KurumPersonelController> c, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelController> &c);
    // A row per position of each shown department (departman, pozisyon,
    // sayi and the record's id, 0 for one only the staff carry), or one
    // `bos` row for a department without any.
    static QList<Json> satirlar(const KurumPersonelController &c);
    static Ofis::Kart kart(const Json &satir);
};
