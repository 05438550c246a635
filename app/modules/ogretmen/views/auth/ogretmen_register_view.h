#pragma once

#include "modules/ortak/views/auth/role_register_view.h"

// "/ogretmen/register": the teacher's two-step registration. Step 1 takes
// name, phone and password; step 2 school, subject, city and the terms,
// then creates the account and signs in.
class OgretmenRegisterView : public RoleRegisterView
{
    Q_OBJECT
public:
    explicit OgretmenRegisterView(QWidget *parent = nullptr);
};
