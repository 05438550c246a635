#pragma once

#include "modules/ortak/views/role_profile_page.h"

// "Profil" of the teacher home: the record's header card and information
// rows, settings and sign-out. It sends nothing itself.
class OgretmenProfilView : public RoleProfilePage
{
    Q_OBJECT
public:
    explicit OgretmenProfilView(QWidget *parent = nullptr);
};
