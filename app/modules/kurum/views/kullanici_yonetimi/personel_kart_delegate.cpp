/*
 * Lays out and paints the staff cards of a list. geometri turns a row rectangle and a card into
 * the rectangles of the card's parts; the height, the click targets and the drawing all come from
 * it, so they agree. The overrides read the card from PersonelListModel and give an empty or false
 * result, or draw nothing, for an index of another model.
 */
#include "personel_kart_delegate.h"

#include "modules/ortak/views/kart/kart_cizimi.h"
#include "personel_list_model.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QPainter>

namespace {
// The base class constructor and the static geometri both take their sizes from here, so the two
// can't drift apart.
constexpr KartDelegate::Olculer kPersonelOlculer{};

using KartCizimi::chipWidth;
using KartCizimi::font;
using KartCizimi::pill;
} // namespace

PersonelKartDelegate::PersonelKartDelegate(QObject *parent)
    : KartDelegate(kPersonelOlculer, parent)
{}

// Places the parts from top to bottom, with y as the first free pixel. With top at 0 the name
// takes pixels 2 to 23, a subtitle 24 to 41 and a phone 44 to 61. QRect's right() and bottom() are
// the last pixel inside, hence the + 1.
PersonelKartDelegate::Geometri PersonelKartDelegate::geometri(const QRect &row,
                                                              const PersonelKarti &k)
{
    const KartDelegate::Olculer &o = kPersonelOlculer;
    Geometri g;
    const QRect kart = o.kart(row);
    const int top = o.ust(kart);
    g.secim = o.secimAlani(kart);
    g.avatar = o.ondeAlani(kart, g.secim.right() + 1 + 10);
    g.menu = o.dugmeAlani(kart);
    const int textLeft = g.avatar.right() + 1 + 12;
    const int textRight = g.menu.left() - 6;
    // The floor of 40 keeps a very narrow row from giving a negative width. The tag gets at most
    // half: in a 200 px column a 130 px chip is held to 100, leaving 200 - 100 - 8 = 92 px for the
    // name.
    const int width = std::max(40, textRight - textLeft);
    const int tagW = std::min(width / 2, chipWidth(k.etiketAdi, 11));
    int y = top + 2;
    g.etiket = QRect(textRight - tagW, y, tagW, 22);
    g.ad = QRect(textLeft, y, std::max(20, g.etiket.left() - 8 - textLeft), 22);
    y = g.ad.bottom() + 1;
    // An empty text takes no height and leaves its rectangle null, which tells ciz to skip it.
    if (!k.altBaslik.isEmpty()) {
        g.altBaslik = QRect(textLeft, y, width, 18);
        y = g.altBaslik.bottom() + 1;
    }
    if (!k.telefon.isEmpty()) {
        g.telefon = QRect(textLeft, y + 2, width, 18);
        y = g.telefon.bottom() + 1;
    }
    // The chips start 8 px below whichever ends lower, the text or the o.onde pixels under the
    // top.
    int bottom = std::max(top + o.onde, y);
    if (!k.cipler.isEmpty())
        bottom = KartCizimi::cipSatirlari(
            k.cipler, textLeft, kart.right() - o.ic, bottom + 8, o.cipH, o.cipAralik, g.cipler);
    g.kart = o.kapat(kart, bottom);
    return g;
}

std::optional<int> PersonelKartDelegate::kartYuksekligi(const QRect &row,
                                                        const QModelIndex &index) const
{
    const auto *model = qobject_cast<const PersonelListModel *>(index.model());
    if (!model)
        return std::nullopt;
    const int i = index.row();
    // The model runs the closure only when it has no height stored for this width, so the height
    // must depend on nothing but the card and the width.
    return model->yukseklik(
        i, row.width(), [&] { return geometri(row, model->kart(i)).kart.height(); });
}

std::pair<qint64, size_t> PersonelKartDelegate::icerik(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const PersonelListModel *>(index.model());
    if (!model)
        return {};
    const PersonelKarti &k = model->kart(index.row());
    // Covers the card values and the role colour that ciz paints; a newly painted value has to be
    // added here too, or its change leaves the hash as it was. Selection and hover stay out, as
    // ciz gets them as arguments.
    size_t h = qHashMulti(0, k.ad, k.bas, k.altBaslik, k.telefon, k.etiketAdi, k.online);
    h = karistir(karistir(karistir(h, k.etiketRenk), k.etiketIcon), model->konfig().renk);
    h = karistirFoto(karistir(h, k.cipler), k.fotoUrl, 2 * kPersonelOlculer.onde);
    return {k.id, h};
}

bool PersonelKartDelegate::secili(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const PersonelListModel *>(index.model());
    return model && model->isSecili(model->kart(index.row()).id);
}

std::optional<KartDelegate::Hedefler> PersonelKartDelegate::hedefler(const QRect &row,
                                                                     const QModelIndex &index) const
{
    const auto *model = qobject_cast<const PersonelListModel *>(index.model());
    if (!model)
        return std::nullopt;
    const Geometri g = geometri(row, model->kart(index.row()));
    return Hedefler{g.kart, g.secim, {}, g.menu};
}

void PersonelKartDelegate::ciz(
    QPainter &p, const QRect &row, const QModelIndex &index, bool secili, bool hover) const
{
    const auto *model = qobject_cast<const PersonelListModel *>(index.model());
    if (!model)
        return;
    const PersonelKarti &k = model->kart(index.row());
    const QColor renk = model->konfig().renk;
    const Geometri g = geometri(row, k);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Card: a faint grey edge; selected, a 2 px role-coloured border and a deeper shadow.
    Cerceve look;
    look.golge = withOpacity(secili ? renk : AppTheme::textGray(), secili ? 0.18 : 0.08);
    look.golgeKayma = secili ? 3 : 1;
    look.kenar = secili ? renk : withOpacity(AppTheme::textGray(), 0.18);
    look.kenarKalinligi = secili ? 2 : 1;
    cerceveCiz(p, row, g.kart, look);

    KartCizimi::secimIsareti(
        p, g.secim, secili, renk, withOpacity(AppTheme::textGray(), 0.6), true);

    // Avatar: the photo, else the initial over the role tint.
    KartCizimi::avatar(
        p,
        g.avatar,
        {k.fotoUrl, 2 * kPersonelOlculer.onde, withOpacity(renk, 0.15), renk, 20, k.bas, {}});
    // A 14 px box that begins 13 px before right() and bottom() ends flush with the avatar's lower
    // right corner.
    if (k.online) {
        const QRect dot(g.avatar.right() - 13, g.avatar.bottom() - 13, 14, 14);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(0xFF4CAF50));
        p.drawEllipse(dot);
    }

    // Name, tag chip, subtitle, phone.
    p.setFont(font(15, 700));
    p.setPen(AppTheme::textDark());
    p.drawText(g.ad,
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(k.ad, Qt::ElideRight, g.ad.width()));
    pill(p, g.etiket, k.etiketRenk, k.etiketAdi, k.etiketIcon, 11, 0.15);
    if (!g.altBaslik.isNull()) {
        p.setFont(font(12, 400));
        p.setPen(AppTheme::textGray());
        p.drawText(g.altBaslik,
                   Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.altBaslik, Qt::ElideRight, g.altBaslik.width()));
    }
    if (!g.telefon.isNull()) {
        Icons::paint(p,
                     QRectF(g.telefon.left(), g.telefon.top(), 14, 18),
                     Fa::phone,
                     AppTheme::textGray(),
                     11);
        p.setFont(font(12, 500));
        p.setPen(AppTheme::textGray());
        p.drawText(g.telefon.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, k.telefon);
    }
    // Rectangles and chips pair up by position, so g must come from this same card.
    for (qsizetype i = 0; i < g.cipler.size(); ++i) {
        const OgrenciKarti::Cip &c = k.cipler[i];
        pill(p, g.cipler[i], c.color, c.text, c.icon, 11, 0.12);
    }

    KartCizimi::menuDugmesi(p, g.menu, hover);
    p.restore();
}
