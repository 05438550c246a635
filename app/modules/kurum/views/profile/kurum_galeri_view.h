#pragma once

#include "modules/kurum/controllers/kurum_detay_controller.h"

#include <QWidget>

#include <memory>

class OfisKartListesi;
class OfisKartModel;
class QLabel;
class QStackedWidget;

// The institution's photo gallery over the detail controller: the upload
// area (busy while any upload runs), the photos as tiles in 3 columns (the
// profile's tab: 4 when wide) or the empty state, the detail dialog with
// "Kapak Yap" and "Sil", and the delete question. As the page it has its
// frame, its header card and "Yenile"; as the tab a centred column.
class KurumGaleriView : public QWidget
{
    Q_OBJECT
public:
    using Yer = KurumDetayController::Yer;

    explicit KurumGaleriView(Yer yer = Yer::sayfa, QWidget *parent = nullptr);

    KurumDetayController *controller() const { return m_c.get(); }
    OfisKartModel *model() const { return m_model; }
    OfisKartListesi *izgara() const { return m_izgara; }
    // The profile's wide layout: 4 columns and wider margins in the tab.
    void setGenis(bool genis);
    // The upload sheet; nothing while an upload runs.
    void yuklemeAc();
    // The photo's dialog, and the question before its deletion.
    void detayAc(int row);
    void silSor(qint64 id);

private:
    void goster();

    std::shared_ptr<KurumDetayController> m_c;
    Yer m_yer;
    QWidget *m_sutun = nullptr;
    QLabel *m_sayi = nullptr;       // the header card's count (page)
    QLabel *m_alanSayi = nullptr;   // the upload area's count (tab)
    QStackedWidget *m_alan = nullptr; // the upload area: ready or busy
    QStackedWidget *m_liste = nullptr; // the grid or the empty state
    OfisKartModel *m_model = nullptr;
    OfisKartListesi *m_izgara = nullptr;
};
