#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QColor>

class KurumNotController;

// The grades the institution has entered, each score coloured by its band,
// and adding one, over the grade controller.
class KurumNotGirisiView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumNotGirisiView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumNotController> c);
    static Ofis::Kart kart(const Json &not_);
    // `puan` as a number, or its text read as one ("85,5", "85.5"); 0 otherwise.
    static double puanDegeri(const Json &not_);
    // Green from 70, orange from 50, red below.
    static QColor bantRengi(double puan);
};
