#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QStackedWidget>

class KurumListeController;
class QLabel;

// A page's upload area (`Ofis::YuklemeAlani`): the dashed button with its
// icon, title and lines, or the spinner while busy. It takes a dropped
// local file unless busy.
class OfisYuklemeAlani : public QStackedWidget
{
    Q_OBJECT
public:
    OfisYuklemeAlani(const Ofis::YuklemeAlani &alan, KurumListeController &c, QWidget *parent = nullptr);

    bool mesgul() const;
    // Works the count line and the busy state out again.
    void guncelle();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Ofis::YuklemeAlani m_alan;
    KurumListeController &m_c;
    QLabel *m_satir = nullptr;
};
