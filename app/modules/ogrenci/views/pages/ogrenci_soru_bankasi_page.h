#pragma once

#include "sayfalar/sorubankas/sorubankas_routes.h"

#include <optional>

// The student's question bank: the standalone editor as a route, the
// embedded host as page "soruBankasi" (index 18) of the home.
class OgrenciSoruBankasiPage : public SoruBankasiRolSayfasi
{
    Q_OBJECT
public:
    explicit OgrenciSoruBankasiPage(bool standalone, QWidget *parent = nullptr);

    // The signed-in student as the question bank takes it, when the student's
    // sign-in is registered and has one.
    static std::optional<SoruBankasiKullanici> kullanici();
};
