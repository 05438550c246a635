#pragma once

#include "sayfalar/sorubankas/sorubankas_routes.h"

#include <optional>

// The counsellor's question bank: the standalone editor as a route, the
// embedded host as page "soruBankasi" of the home.
class DanismanSoruBankasiPage : public SoruBankasiRolSayfasi
{
    Q_OBJECT
public:
    explicit DanismanSoruBankasiPage(bool standalone, QWidget *parent = nullptr);

    // The signed-in counsellor as the question bank takes it, when the
    // counsellor's sign-in is registered and has one.
    static std::optional<SoruBankasiKullanici> kullanici();
};
