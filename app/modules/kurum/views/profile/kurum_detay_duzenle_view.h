#pragma once

#include "modules/kurum/controllers/kurum_detay_controller.h"

#include <QWidget>

#include <memory>

class OfisFormPaneli;

// The detail editor: the one declared detail form laid out in place and
// bound to the controller's editors, so the profile's tab and the page show
// the same texts. As the page it has its frame and header card; as the tab
// a centred column whose margins follow the profile's width.
class KurumDetayDuzenleView : public QWidget
{
    Q_OBJECT
public:
    using Yer = KurumDetayController::Yer;

    explicit KurumDetayDuzenleView(Yer yer = Yer::sayfa, QWidget *parent = nullptr);

    OfisFormPaneli *form() const { return m_form; }
    KurumDetayController *controller() const { return m_c.get(); }
    // The profile's wide layout (the tab's side margins).
    void setGenis(bool genis);

private:
    std::shared_ptr<KurumDetayController> m_c;
    Yer m_yer;
    OfisFormPaneli *m_form = nullptr;
    QWidget *m_sutun = nullptr;
};
