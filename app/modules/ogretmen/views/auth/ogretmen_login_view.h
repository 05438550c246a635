#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/ogretmen/login": the teacher's two-tab login page (no password reset).
class OgretmenLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit OgretmenLoginView(QWidget *parent = nullptr);

    // The sign-in pages: the teacher's purples, dark to light.
    static RoleAuthLook look();
};
