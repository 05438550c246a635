#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QList>

class QObject;
class RxSignal;
class CoalescedUpdate;

// What the working-time, pay and insurance tabs share.
namespace PersonelSekme {
// A stat tile over the page's map "ozet" at `yol`.
Ofis::OzetKart stat(const char *etiket, const char *yol, IconGlyph ikon, QColor renk);
// Hours with exactly one decimal after a full stop ("1.5").
QString saat(double saat);
// The rows of `liste` of a page's reply-less map.
QList<Json> satirlar(const Json &veri, const char *ad);
// `tazele` asked once per burst of changes of `degisimler`.
void izle(QObject *sayfa, const QList<const RxSignal *> &degisimler, CoalescedUpdate *tazele);
} // namespace PersonelSekme
