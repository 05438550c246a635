#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumFinansRaporController;

// The institution's year in figures over its report controller: the net
// banner, four figures, the monthly income and expense bars and the two
// category cards; the year menu, the CSV copy and "Yenile" in the actions.
class KurumFinansRaporView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumFinansRaporView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumFinansRaporController> &c);
    // "Kopyalandı": the year's CSV on the clipboard.
    static void csvKopyala(const KurumFinansRaporController &c);
    // The twelve months' initials, January first.
    static const QStringList &ayHarfleri();
};
