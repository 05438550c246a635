#pragma once

#include "modules/ortak/views/auth/role_register_view.h"

// "/danisman/register": the counsellor's two registration steps, the phone
// verified in the code dialog.
class DanismanRegisterView : public RoleRegisterView
{
    Q_OBJECT
public:
    explicit DanismanRegisterView(QWidget *parent = nullptr);
};
