#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

class QDialog;
class QWidget;

// A declared preview block (`Ofis::Onizleme`) in a dialog over `parent`'s
// window, deleted when closed; a press outside or its × closes it.
namespace OfisOnizleme {
QDialog *ac(const Ofis::Onizleme &o, QWidget *parent);
}
