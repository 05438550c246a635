/*
 * Measures card texts in fixed fonts, giving the line heights and widths from which the layout
 * builds its rects.
 */
#include "ofis_kart_olculeri.h"

#include "widgets/role_color_scheme.h"

#include <algorithm>

namespace OfisKart {
using KartCizimi::font;

QColor kurumRengi()
{
    return RoleColorScheme::of(UserRole::kurum).primary;
}

bool tekMetin(const Ofis::Satir &s)
{
    return s.enFazla > 1 && s.parcalar.size() == 1 && s.parcalar.front().ikon.isNull();
}

int satirYuksekligi(const Ofis::Satir &s, int width)
{
    if (!tekMetin(s))
        return kOfisSatirH;
    const QStringList lines = MetinOlcusu::sarilmis(font(12, 400), s.parcalar.front().metin, width, s.enFazla);
    // Two wrapped lines give 2 * 17 + 1 = 35; one line, or none, gives 18, matching kOfisSatirH.
    return std::max(1, int(lines.size())) * 17 + 1;
}

int altDugmeGenisligi(const Ofis::KartEylemi &e)
{
    return MetinOlcusu::genislik(font(12, 600), e.etiket) + (e.ikon.isNull() ? 0 : 20) + 24;
}

int parcalarGenisligi(const Ofis::Satir &s)
{
    const QFont f = font(12, 500);
    int w = 0;
    for (const Ofis::Parca &part : s.parcalar)
        w += (part.ikon.isNull() ? 0 : 18) + MetinOlcusu::genislik(f, part.metin) + 14;
    // Drops the gap of 14 after the last part; with no parts, -14 is raised to 0.
    return std::max(0, w - 14);
}

QStringList baslikSatirlari(const Ofis::Kart &k, int width)
{
    // A baslikSatiri of 0 or less still allows one line.
    return MetinOlcusu::sarilmis(font(15, 700), k.baslik, width, std::max(1, k.baslikSatiri));
}

bool fotoluKart(const Ofis::Kart &k)
{
    return !k.foto.isEmpty() || !k.basHarfler.isEmpty();
}
} // namespace OfisKart
