#pragma once

#include "modules/ortak/views/auth/role_login_view.h"

// "/kurum/login": the institution administrator's phone login and the
// staff login behind two tabs.
class KurumLoginView : public RoleLoginView
{
    Q_OBJECT
public:
    explicit KurumLoginView(QWidget *parent = nullptr);

    static QList<QColor> frameGradient();
};
