#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QColor>

class KurumSinavTakvimiController;

// The institution's scheduled exams as dated cards coloured by type, adding
// and deleting, over the exam calendar controller.
class KurumSinavTakvimiView : public OfisSayfaView
{
    Q_OBJECT
public:
    struct TarihKutusu
    {
        QString gun; // "07"
        QString ay;  // "Mar"
    };

    explicit KurumSinavTakvimiView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumSinavTakvimiController> c);
    static Ofis::Kart kart(const Json &sinav);
    // The day and month abbreviation of a "YYYY-MM-DD..." text; what is
    // missing or not a month stays empty.
    static TarihKutusu tarihKutusu(const QString &tarih);
    static QColor turRengi(const QString &tur);
};
