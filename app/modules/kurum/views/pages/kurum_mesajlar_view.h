#pragma once

#include "modules/ortak/views/mesajlar_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

namespace KurumYonetim {

// The institution's conversations: the shared list for the signed-in
// institution, its id as both user and institution. Its conversation
// controller is found by its tag, so every place that shows the list shares
// one controller and one poll. Standalone it is framed as "Mesajlar".
class KurumMesajlarView : public MesajlarView
{
    Q_OBJECT
public:
    explicit KurumMesajlarView(bool standalone, QWidget *parent = nullptr);
    // The signed-in institution as the role's user.
    static MesajlarView::Rol rol();
};

// The institution's statistics: a fixed page that says the figures are not
// ready yet and loads nothing.
class KurumIstatistiklerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumIstatistiklerView(bool standalone, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(bool standalone);
};

} // namespace KurumYonetim
