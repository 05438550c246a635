#pragma once

#include <functional>
#include <memory>

class OgrenciAuthController;
class QWidget;

// The student home's side drawer of the narrow layout: the role drawer
// over the student's sections ("ÖĞRENCİ", "KEŞFET", "KURUMUM" for members of
// an institution, "DİĞER"), green, with its staggered entrance.
namespace OgrenciDrawer {
QWidget *build(const std::shared_ptr<OgrenciAuthController> &auth, std::function<void()> close);
}
