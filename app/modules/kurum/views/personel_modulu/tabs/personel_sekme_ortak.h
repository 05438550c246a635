#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QList>

#include <functional>
#include <memory>

class QObject;
class RxSignal;
class CoalescedUpdate;
class KurumListeController;

// What the working-time, pay and insurance tabs share.
namespace PersonelSekme {
// A stat tile over the page's map "ozet" at `yol`.
Ofis::OzetKart stat(const char *etiket, const char *yol, IconGlyph ikon, QColor renk);
// Hours with exactly one decimal after a full stop ("1.5").
QString saat(double saat);
// The rows of `liste` of a page's reply-less map.
QList<Json> satirlar(const Json &veri, const char *ad);
// `doldur` run now and once per burst of changes of `degisimler`.
void izle(QObject *sayfa, const QList<const RxSignal *> &degisimler, std::function<void()> doldur);
// The page's map "ozet" and its lists `listeler` from `veri`.
void koy(KurumListeController &sayfa,
         const Json &veri,
         std::initializer_list<const char *> listeler);
// What the tab asks when shown again: the controller's load, as its cache allows.
std::function<QCoro::Task<>(KurumListeController &)> yukleme(std::weak_ptr<KurumListeController> c);
} // namespace PersonelSekme
