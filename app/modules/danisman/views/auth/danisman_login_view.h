#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/danisman/login": the counsellor's two-tab login page.
class DanismanLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit DanismanLoginView(QWidget *parent = nullptr);

    // The counsellor role's blues, the frame of the sign-in pages.
    static QList<QColor> frameGradient();
};
