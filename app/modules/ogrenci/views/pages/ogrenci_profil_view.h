#pragma once

#include "modules/ortak/views/role_profile_page.h"

// The student home's "Profil" page: the signed-in record read-only, with
// the photo's camera button and the ways to the editor, the settings and
// the sign-out. Rebuilt when the record or the upload state changes.
class OgrenciProfilView : public RoleProfilePage
{
    Q_OBJECT
public:
    explicit OgrenciProfilView(QWidget *parent = nullptr);
};
