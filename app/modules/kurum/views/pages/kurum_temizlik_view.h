#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QList>

// The cleaning work of one day: the summary worked out from the tasks, the
// day card, the status chips, completing a task, the areas and staff sheets
// and adding a task for the day shown.
class KurumTemizlikView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumTemizlikView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static Ofis::Kart kart(const Json &gorev);
    // The share of the listed tasks that are done, 0 without tasks, and its text ("%67").
    static double tamamlanmaOrani(const QList<Json> &gorevler);
    static QString oranMetni(const QList<Json> &gorevler);
    // Each area's ring: today's completed share of its tasks, "-" without any.
    static QList<Ofis::Cubuk> bolumHalkalari(const QList<Json> &bolumler);
    static void bolumleriGoster(KurumListeController &c, QWidget *sayfa);
    static Ofis::Detay personelDetayi(const QList<Json> &personel);
};
