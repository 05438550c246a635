#pragma once

#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <memory>

class BusyButton;

// The institution's features over the detail controller, by category. The
// profile's tab shows a square with the count of features in use and a
// switch per feature; the page (18) shows the share in a coloured ring,
// tinted category strips with their counts, and edits each feature by its
// data type (a switch, an option, a text sent on Enter). A reload redraws
// only the rows whose feature changed; text typed and not sent stays.
class KurumOzelliklerView : public OfisSayfaView
{
    Q_OBJECT
public:
    using Yer = KurumDetayController::Yer;

    explicit KurumOzelliklerView(Yer yer = Yer::sayfa, QWidget *parent = nullptr);
    KurumOzelliklerView(Yer yer, std::shared_ptr<KurumDetayController> c, QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(Yer yer, std::shared_ptr<KurumDetayController> c);

    // The detail controller (the page's own list controller stays `OfisSayfaView::controller`).
    KurumDetayController *controller() const { return m_c.get(); }
    // The row of the feature `kod`; null when none shows.
    QWidget *satir(const QString &kod) const;
    BusyButton *kaydetDugmesi() const;
    // The profile's wide layout (the tab's side margins).
    void setGenis(bool genis);

private:
    std::shared_ptr<KurumDetayController> m_c;
    Yer m_yer;
};
