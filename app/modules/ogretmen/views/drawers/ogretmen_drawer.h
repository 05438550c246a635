#pragma once

#include <functional>
#include <memory>

class OgretmenAuthController;
class QWidget;

// The drawers of the teacher home's narrow layout.
namespace OgretmenDrawer {
// The menu: every destination of the sidebar but the profile, with the
// academy and guidance groups and sign-out. `close` closes the drawer.
QWidget *build(const std::shared_ptr<OgretmenAuthController> &auth, std::function<void()> close);
// The notifications of the signed-in teacher.
QWidget *notifications(const std::shared_ptr<OgretmenAuthController> &auth,
                       std::function<void()> close);
} // namespace OgretmenDrawer
