#pragma once

#include "box_decoration.h"

// Shadows and box decorations shared by the institution screens. Fixed light
// colours: they do not follow the theme mode.
namespace KurumDesign {

const BoxShadow &shadowSm();
const BoxShadow &shadowMd();

BoxDecoration card(bool border = false, double radius = 18);
BoxDecoration iconPlate(const QColor &color, double opacity = 0.12, double radius = 10);
BoxDecoration accentCard();

} // namespace KurumDesign
