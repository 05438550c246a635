#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "widgets/overlay/bottom_sheet.h"

#include <functional>

class QPushButton;
class QTabBar;
class QVBoxLayout;

// Pieces the record page and the controller page share.
namespace OfisParcalari {

// The centred spinner of a page whose rows are loading.
QWidget *yukleniyor(QWidget *parent);
// The page's tab bar. On the role band (app bar, or bare in the home):
// white texts and a white line under the chosen tab; on the light page:
// grey texts, the chosen one in the role colour.
QTabBar *sekmeCubugu(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde);
// The extended floating button: icon and label on the button's colour.
QPushButton *yuzenButon(const Ofis::YuzenButon &b);
// The detail sheet of one row: title, subtitle, its rows and, at the end,
// the row's action buttons. `eylem` gets the pressed action after the sheet
// closed.
class DetaySayfasi : public BottomSheet
{
    Q_OBJECT
public:
    DetaySayfasi(QWidget *window, const Ofis::Detay &detay,
                 std::function<void(const Ofis::DetayEylemi &)> eylem);
    void ac() { open(); }

protected:
    int panelHeight(int width, int available) const override;

private:
    QWidget *m_icerik;
};

} // namespace OfisParcalari
