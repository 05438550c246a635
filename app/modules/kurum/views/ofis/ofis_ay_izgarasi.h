#pragma once

#include "modules/kurum/models/ofis/ofis_izgara.h"

#include <QWidget>

class KurumListeController;

// A month grid (`Ofis::AyIzgarasi`) painted in one widget: the weekday
// headings, the blanks before day 1 and the month's days, today's cell
// marked and up to the declared number of dots per day. The days are worked
// out once per reply or month (the controller's day).
class OfisAyIzgarasi : public QWidget
{
    Q_OBJECT
public:
    OfisAyIzgarasi(Ofis::AyIzgarasi tanim, KurumListeController &c, QWidget *parent = nullptr);

    const Ofis::AyHucreleri &hucreler() const { return m_ay; }
    QDate gosterilen() const { return m_gosterilen; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int satirlar() const { return (m_ay.hucreSayisi() + 6) / 7; }
    void hesapla();

    Ofis::AyIzgarasi m_tanim;
    KurumListeController &m_c;
    QDate m_gosterilen;
    Ofis::AyHucreleri m_ay;
};
