#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// The parent's login ("/veli/login"): phone and password, and the
// institution tab for members.
class VeliLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit VeliLoginView(QWidget *parent = nullptr);

    // The parent's frame (deep orange to amber) and its form and pill gradient.
    static QList<QColor> frameGradient();
    static QList<QColor> formGradient();
};
