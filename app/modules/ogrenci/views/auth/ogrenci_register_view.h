#pragma once

#include "modules/ortak/views/auth/role_register_view.h"

// "/ogrenci/register": the student's two-step registration. Step 1 takes
// name, phone, password and the terms and asks for the SMS code; step 2
// takes the code (with its resend countdown) and creates the account.
class OgrenciRegisterView : public RoleRegisterView
{
    Q_OBJECT
public:
    explicit OgrenciRegisterView(QWidget *parent = nullptr);
};
