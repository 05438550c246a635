#pragma once

#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <memory>

class OfisFormPaneli;

// The detail editor: the one declared detail form shown in the page and
// bound to the controller's editors, so the profile's tab and the page show
// the same texts. As the page it has its frame and header card; as the tab
// a centred column whose margins follow the profile's width.
class KurumDetayDuzenleView : public OfisSayfaView
{
    Q_OBJECT
public:
    using Yer = KurumDetayController::Yer;

    explicit KurumDetayDuzenleView(Yer yer = Yer::sayfa, QWidget *parent = nullptr);
    // The page as data, over the detail controller `c`.
    static Ofis::Sayfa sayfa(Yer yer, std::shared_ptr<KurumDetayController> c);

    OfisFormPaneli *form() const;
    KurumDetayController *controller() const { return m_c.get(); }
    // The profile's wide layout (the tab's side margins).
    void setGenis(bool genis);

private:
    KurumDetayDuzenleView(Yer yer, std::shared_ptr<KurumDetayController> c, QWidget *parent);

    std::shared_ptr<KurumDetayController> m_c;
    Yer m_yer;
};
