#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;
class QVBoxLayout;
class RxSignal;

// Pieces the record page and the controller page share.
namespace OfisParcalari {

// A header card in `parent` (icon plate, title, the line under it, light or
// a gradient as `u` says), as a declared page shows it; the line's label is
// returned, its parent the card.
QLabel *ustKartKur(QWidget *parent, const Ofis::UstKart &u);
// The centred spinner of a page whose rows are loading.
QWidget *yukleniyor(QWidget *parent);
// The look of a button that picks a file (a form's file field, an upload
// area): white, edged in a dashed line of the role colour, tinted on hover;
// `ek` is added to the button's own rule.
QString dosyaAlaniStili(const QString &secici, int yaricap, const QString &ek = {});
// The page's tab bar. On the role band (app bar, or bare in the home):
// white texts and a white line under the chosen tab; on the light page:
// grey texts, the chosen one in the role colour.
QTabBar *sekmeCubugu(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde);
// Where a tab's icon and label lie: side by side, `kSekmeIkonAraligi` apart,
// the pair in the middle of `sekme` (no icon: an empty rect).
inline constexpr int kSekmeIkonAraligi = 8;
std::pair<QRect, QRect> sekmeIcerigi(const QRect &sekme, QSize ikon, int metinGenisligi);
// The extended floating button: icon and label on the button's colour.
QPushButton *yuzenButon(const Ofis::YuzenButon &b);
// The detail sheet of one row: title, subtitle, its rows and, at the end,
// the row's action buttons. `eylem` gets the pressed action after the sheet
// closed. A sheet with a read of its own shows a spinner under the detail
// while it runs, its failure with "Tekrar Dene", then what was read.
class DetaySayfasi : public BottomSheet
{
    Q_OBJECT
public:
    DetaySayfasi(QWidget *window, const Ofis::Detay &detay,
                 std::function<void(const Ofis::DetayEylemi &)> eylem);
    void ac() { open(); }
    // Shows `detay` in place of what the sheet shows.
    void goster(const Ofis::Detay &detay);
    void okunuyor();
    void okunamadi(const QString &hata);

Q_SIGNALS:
    void tekrarIstendi();

protected:
    int panelHeight(int width, int available) const override;

private:
    void kur(const Ofis::Detay &detay);
    // The read's state under the detail: a spinner, a failure, or nothing.
    void durumKoy(QWidget *durum);

    std::function<void(const Ofis::DetayEylemi &)> m_eylem;
    QScrollArea *m_kaydirma;
    QWidget *m_icerik = nullptr;
    QVBoxLayout *m_durum = nullptr;
};

// A detail sheet over `window` that shows `detay()` and draws it again
// whenever one of `degisimler` changes while it is open (a live summary).
DetaySayfasi *canliDetay(QWidget *window, std::function<Ofis::Detay()> detay,
                         const QList<const RxSignal *> &degisimler);

} // namespace OfisParcalari
