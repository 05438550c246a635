#pragma once

#include "modules/ortak/views/auth/role_register_view.h"

// The parent's two-step registration ("/veli/register"): name, phone and
// password, then the child, school and place with the terms.
class VeliRegisterView : public RoleRegisterView
{
    Q_OBJECT
public:
    explicit VeliRegisterView(QWidget *parent = nullptr);
};
