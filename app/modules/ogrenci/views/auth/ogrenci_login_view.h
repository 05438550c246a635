#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/ogrenci/login": the student's two-tab login page.
class OgrenciLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit OgrenciLoginView(QWidget *parent = nullptr);

    // The student's greens, dark to light: the frame of the sign-in pages.
    static QList<QColor> frameGradient();
    // The form's own gradient (buttons, selected tab, header tile).
    static QList<QColor> formGradient();
};
