#pragma once

#include "modules/ortak/views/auth/role_password_reset_view.h"

// "/danisman/forgot-password": the counsellor's three-step password reset.
class DanismanForgotPasswordView : public RolePasswordResetView
{
    Q_OBJECT
public:
    explicit DanismanForgotPasswordView(QWidget *parent = nullptr);
};
