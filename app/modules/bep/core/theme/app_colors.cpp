/*
 * Keeps one pointer to the active palette, the first in the table until set, and builds the two
 * shadows.
 */
#include "app_colors.h"

namespace bep {

namespace {
const AppPalette *&aktif()
{
    static const AppPalette *palet = &AppPalette::hepsi().first();
    return palet;
}
} // namespace

const AppPalette &AppColors::aktifPalet()
{
    return *aktif();
}

void AppColors::setAktifPalet(const AppPalette &palet)
{
    // Points into the static table, not at the argument, so a temporary palette may be passed.
    aktif() = &AppPalette::fromKod(palet.kod);
}

QList<Golge> AppColors::softShadow()
{
    QColor renk(Qt::black);
    renk.setAlphaF(0.08f);
    return {Golge{renk, {0, 4}, 16}};
}

QList<Golge> AppColors::mediumShadow()
{
    QColor renk = aktifPalet().primary;
    renk.setAlphaF(0.1f);
    return {Golge{renk, {0, 8}, 24}};
}

} // namespace bep
