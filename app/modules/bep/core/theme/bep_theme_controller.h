#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/bep/core/theme/app_palette.h"

namespace bep {

// The active palette, restored from and stored under "app_palette_kod".
class BepThemeController : public Controller
{
    Q_OBJECT
public:
    BepThemeController();

    Rx<QString> paletKodu; // code of the current palette
    const AppPalette &palet() const { return AppPalette::fromKod(paletKodu()); }

    void degistir(const AppPalette &yeni);

    static QString tercihAnahtari() { return QStringLiteral("app_palette_kod"); }

protected:
    void onInit() override;

private:
    void uygula(const AppPalette &palet);
};

} // namespace bep
