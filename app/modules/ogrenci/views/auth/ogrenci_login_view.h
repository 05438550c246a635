#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/ogrenci/login": the student's two-tab login page.
class OgrenciLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit OgrenciLoginView(QWidget *parent = nullptr);

    // The sign-in pages: the student's greens, dark to light.
    static RoleAuthLook look();
};
