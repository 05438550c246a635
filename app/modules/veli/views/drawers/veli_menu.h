#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class VeliAuthController;

// The parent's navigation list, one table for both of its forms: the
// permanent side menu of the wide home and the slide-in drawer of the
// narrow one. The institution section shows only to a member.
namespace VeliMenu {
QWidget *sidebar(VeliAuthController *auth, bool expanded);
QWidget *drawer(VeliAuthController *auth, std::function<void()> close);
} // namespace VeliMenu
