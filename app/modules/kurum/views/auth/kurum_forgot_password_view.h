#pragma once

#include "modules/ortak/views/auth/role_password_reset_view.h"

// "/kurum/forgot-password": the administrator's three-step password reset.
class KurumForgotPasswordView : public RolePasswordResetView
{
    Q_OBJECT
public:
    explicit KurumForgotPasswordView(QWidget *parent = nullptr);
};
