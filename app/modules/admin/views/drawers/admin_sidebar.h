#pragma once

#include <functional>
#include <memory>

class AdminAuthController;
class QWidget;

// The admin home's menu: the five pages, the question bank, the guidance
// cards, the public atlas tools and settings, with the account at its foot
// (expanded: name, role label and sign-out). With `closeDrawer`, the menu of
// the narrow layout's drawer, each pick closing it.
namespace AdminSidebar {
QWidget *build(const std::shared_ptr<AdminAuthController> &auth,
               bool expanded,
               std::function<void()> closeDrawer = {});
}
