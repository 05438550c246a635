#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/ogretmen/login": the teacher's two-tab login page (no password reset).
class OgretmenLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit OgretmenLoginView(QWidget *parent = nullptr);

    // The teacher's purples, dark to light: the frame of the sign-in pages.
    static QList<QColor> frameGradient();
    // The form's own gradient (buttons, selected tab, header tile).
    static QList<QColor> formGradient();
};
