#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// The parent's login ("/veli/login"): phone and password, and the
// institution tab for members.
class VeliLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit VeliLoginView(QWidget *parent = nullptr);

    // The sign-in pages: the parent's deep orange to amber.
    static RoleAuthLook look();
};
