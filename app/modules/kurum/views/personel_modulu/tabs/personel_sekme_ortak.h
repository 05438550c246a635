#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QColor>
#include <QList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>

// The personnel module's palette, shared by its tabs and sheets.
namespace PersonelRenk {
inline const QColor yesil{0xFF7AA340};
inline const QColor acikYesil{0xFF99C45B};
inline const QColor amber{0xFFE3A857};
inline const QColor gri{0xFF8A8678};
inline const QColor acikGri{0xFFB0AB9C};
inline const QColor kirmizi{0xFFC56C5B};
inline const QColor mavi{0xFF6FA8B8};
inline const QColor soluk{0xFFF3F7D0};
inline const QColor koyu{0xFF58544B};
inline const QColor avatar{0xFFD9E9BC};
} // namespace PersonelRenk

class QObject;
class RxSignal;
class CoalescedUpdate;
class KurumListeController;
class KurumPersonelController;

// What the personnel tabs share.
namespace PersonelSekme {
// The page of a personnel tab: drawn inside the module's frame, so without
// a frame of its own; `zeminsiz` also leaves out its background.
Ofis::Sayfa sayfa(const char *baslik, bool zeminsiz = true);
// A tile tab: three tiles a row that scroll with the page over one card per
// row of the list "satirlar".
Ofis::Sayfa karoluSayfa(const char *baslik, std::function<Ofis::Kart(const Json &)> kart);
// One row per active staff member: its `id`, `ad_soyad`, `pozisyon` and
// `departman` (the code),
// for a tab's card of that member.
QList<Json> aktifSatirlar(const KurumPersonelController &personel);
// A stat tile over the page's map "ozet" at `yol`.
Ofis::OzetKart stat(const char *etiket, const char *yol, IconGlyph ikon, QColor renk);
// Hours with exactly one decimal after a full stop ("1.5").
QString saat(double saat);
// The rows of `liste` of a page's reply-less map.
QList<Json> satirlar(const Json &veri, const char *ad);
// `doldur` run now and once per burst of changes of `degisimler`.
void izle(QObject *sayfa, const QList<const RxSignal *> &degisimler, std::function<void()> doldur);
// The page's map "ozet" and its lists `listeler` filled from `veri` now and
// once per burst of changes of `degisimler`; a null `veri` (a controller
// gone) leaves them as they are.
void besle(QObject *sayfa,
           KurumListeController &hedef,
           const QList<const RxSignal *> &degisimler,
           std::function<Json()> veri,
           std::initializer_list<const char *> listeler);
// `veri` over the controllers while they all live; null once one is gone.
template <class F, class... C>
std::function<Json()> kaynak(F veri, const std::shared_ptr<C> &...c)
{
    return [veri, w = std::make_tuple(std::weak_ptr<C>(c)...)] {
        return std::apply(
            [&veri](const auto &...zayif) {
                const auto kilitli = std::make_tuple(zayif.lock()...);
                return std::apply([&veri](const auto &...k) { return (k && ...) ? Json(veri(*k...)) : Json(); },
                                  kilitli);
            },
            w);
    };
}
// What the tab asks when shown again: the controller's load, as its cache allows.
std::function<QCoro::Task<>(KurumListeController &)> yukleme(std::weak_ptr<KurumListeController> c);
} // namespace PersonelSekme
