#pragma once

#include "core/controller.h"
#include "core/rx.h"

namespace bep {

// Selected menu entry, side menu state and the way back to the host.
class NavigationController : public Controller
{
    Q_OBJECT
public:
    Rx<int> seciliIndeks{0};
    Rx<bool> yanMenuAcik{true};

    void yolaGit(const QString &yol);
    void sideMenuToggle();
    // Pops every module route above the host page that opened the module.
    void nuvelayaDon();
};

} // namespace bep
