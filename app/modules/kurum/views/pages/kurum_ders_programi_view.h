#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QColor>

class KurumDersProgramiController;

// The lessons of one weekday: the day chips, the lesson cards with their
// colours, adding to the chosen day and deleting, over the timetable
// controller.
class KurumDersProgramiView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDersProgramiView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumDersProgramiController> c);
    static Ofis::Kart kart(const Json &ders);
    // "#RRGGBB", opaque; anything else the default blue.
    static QColor dersRengi(const Json &ders);
};
