#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/danisman/login": the counsellor's two-tab login page.
class DanismanLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit DanismanLoginView(QWidget *parent = nullptr);

    // The sign-in pages: the counsellor's blues; the form in the brand blues.
    static RoleAuthLook look();
};
