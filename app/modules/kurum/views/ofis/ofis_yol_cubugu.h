#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QWidget>

class QHBoxLayout;

// A page's declared path bar (`Ofis::YolCubugu`), following the page
// controller's filter choices.
class OfisYolCubugu : public QWidget
{
    Q_OBJECT
public:
    OfisYolCubugu(KurumListeController &c, Ofis::YolCubugu yol, QWidget *parent = nullptr);

private:
    void kur();
    void dugmeEkle(const QString &metin, IconGlyph ikon, qsizetype hedef, bool kalin, const QString &ad = {});

    KurumListeController &m_c;
    Ofis::YolCubugu m_yol;
    QHBoxLayout *m_satir;
};
