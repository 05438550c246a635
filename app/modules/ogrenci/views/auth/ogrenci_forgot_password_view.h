#pragma once

#include "modules/ortak/views/auth/role_password_reset_view.h"

// "/ogrenci/forgot-password": the student's two-step password reset (phone,
// then the SMS code with the new password).
class OgrenciForgotPasswordView : public RolePasswordResetView
{
    Q_OBJECT
public:
    explicit OgrenciForgotPasswordView(QWidget *parent = nullptr);
};
