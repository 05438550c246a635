#pragma once

#include "modules/ortak/views/ayarlar_view.h"

// The student's settings (home tab 8, and "/ogrenci/ayarlar" standalone):
// the shared settings page with the student's account rows, study reminder,
// academic targets, rating and sharing, account box and the account-deletion
// button.
class OgrenciAyarlarView : public AyarlarView
{
    Q_OBJECT
public:
    explicit OgrenciAyarlarView(bool standalone, QWidget *parent = nullptr);

    static Rol rol();
};
