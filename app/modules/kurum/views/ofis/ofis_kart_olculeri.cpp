#include "ofis_kart_olculeri.h"

#include "widgets/role_color_scheme.h"

#include <QTextLayout>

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

QStringList sarilmis(const QString &text, const QFont &f, int width, int most)
{
    QStringList out;
    QTextLayout layout(text, f);
    layout.beginLayout();
    const QFontMetrics fm(f);
    for (int i = 0; i < most; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (i == most - 1) {
            const QString rest = text.mid(line.textStart()).simplified();
            out << fm.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        out << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

int satirYuksekligi(const Ofis::Satir &s, int width)
{
    if (!tekMetin(s))
        return kOfisSatirH;
    const QStringList lines = sarilmis(s.parcalar.front().metin, font(12, 400), width, s.enFazla);
    return std::max(1, int(lines.size())) * 17 + 1;
}

int altDugmeGenisligi(const Ofis::KartEylemi &e)
{
    return QFontMetrics(font(12, 600)).horizontalAdvance(e.etiket) + (e.ikon.isNull() ? 0 : 20) + 24;
}

int parcalarGenisligi(const Ofis::Satir &s)
{
    const QFontMetrics fm(font(12, 500));
    int w = 0;
    for (const Ofis::Parca &part : s.parcalar)
        w += (part.ikon.isNull() ? 0 : 18) + fm.horizontalAdvance(part.metin) + 14;
    return std::max(0, w - 14);
}

QStringList baslikSatirlari(const Ofis::Kart &k, int width)
{
    return sarilmis(k.baslik, font(15, 700), width, std::max(1, k.baslikSatiri));
}

bool fotoluKart(const Ofis::Kart &k)
{
    return !k.foto.isEmpty() || !k.basHarfler.isEmpty();
}
} // namespace OfisKart
