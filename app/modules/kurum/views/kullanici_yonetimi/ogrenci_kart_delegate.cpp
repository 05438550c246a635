/*
 * Lays out and paints one student card, and answers the base class's questions about its height,
 * its target areas and its content. All rectangles come from geometri, which the height, the
 * targets and the painting each call with the row and the card, so a change there moves what is
 * drawn and what reacts together. The cards are read from OgrenciListModel; with another model
 * type the overrides give an empty answer and ciz paints nothing.
 */
#include "ogrenci_kart_delegate.h"

#include "modules/ortak/views/kart/kart_cizimi.h"
#include "ogrenci_list_model.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QPainter>

namespace {
// A larger avatar and taller chips than the staff card's.
constexpr KartDelegate::Olculer kOgrenciOlculer{.onde = 60, .cipH = 24};
// One fixed width for the online badge and the tag keeps their left edges in line, and the name
// column does not shift when their texts change.
constexpr int kBadgeW = 116;

using KartCizimi::chipWidth;
using KartCizimi::font;
using KartCizimi::pill;
} // namespace

OgrenciKartDelegate::OgrenciKartDelegate(QObject *parent)
    : KartDelegate(kOgrenciOlculer, parent)
{}

// Works from the outside in: tick box and avatar from the left, menu and badges from the right,
// and the name gets what is left between them. Optional lines that are empty leave their rectangle
// null, which ciz takes as "do not draw".
OgrenciKartDelegate::Geometri OgrenciKartDelegate::geometri(const QRect &row, const OgrenciKarti &k)
{
    const KartDelegate::Olculer &o = kOgrenciOlculer;
    Geometri g;
    const QRect kart = o.kart(row);
    const int top = o.ust(kart);
    g.secim = o.secimAlani(kart);
    // QRect::right() is the last pixel inside the rectangle, so + 1 steps past it and 10 is the
    // real gap. The same + 1 follows each right() and bottom() used as a starting point below.
    g.avatar = o.ondeAlani(kart, g.secim.right() + 1 + 10);
    g.menu = o.dugmeAlani(kart);
    const int badgeRight = g.menu.left() - 4;
    g.online = QRect(badgeRight - kBadgeW, top + 4, kBadgeW, 22);
    g.etiket = QRect(badgeRight - kBadgeW, g.online.bottom() + 1 + 6, kBadgeW, 22);
    const int textLeft = g.avatar.right() + 1 + 12;
    const int textRight = g.online.left() - 8;
    int y = top + 2;
    // On a very narrow row textRight can fall left of textLeft; the floor of 20 keeps the width
    // positive for the eliding.
    g.ad = QRect(textLeft, y, std::max(20, textRight - textLeft), 22);
    y = g.ad.bottom() + 1;
    if (!k.sinifSatiri.isEmpty()) {
        g.sinif = QRect(textLeft, y, g.ad.width(), 18);
        y = g.sinif.bottom() + 1;
    }
    if (!k.grupAdi.isEmpty()) {
        // The pill is as wide as its text needs but never wider than the name column, so a long
        // group name cannot run under the badges.
        g.grup = QRect(textLeft, y + 4, std::min(g.ad.width(), chipWidth(k.grupAdi, 12)), 22);
        y = g.grup.bottom() + 1;
    }
    // The tallest column decides. With class line and group the text ends at top + 2 + 22 + 18 + 4
    // + 22 = top + 68, below the avatar's top + 60 and the tag's top + 54, so the chips start at
    // top + 78.
    int bottom = std::max({top + o.onde, y, g.etiket.bottom() + 1});
    if (!k.cipler.isEmpty())
        bottom = KartCizimi::cipSatirlari(k.cipler,
                                          g.avatar.left(),
                                          kart.right() - o.ic,
                                          bottom + 10,
                                          o.cipH,
                                          o.cipAralik,
                                          g.cipler);
    g.kart = o.kapat(kart, bottom);
    return g;
}

// Lays the card out in full, because the height depends on which lines exist and on how the chips
// wrap at this row's width.
std::optional<int> OgrenciKartDelegate::kartYuksekligi(const QRect &row,
                                                       const QModelIndex &index) const
{
    const auto *model = qobject_cast<const OgrenciListModel *>(index.model());
    if (!model)
        return std::nullopt;
    return geometri(row, model->kart(index.row())).kart.height();
}

// Pairs the student's id with a hash over the card's fields. A new field that ciz paints has to be
// mixed in here too, or a change of it leaves the hash as it was.
std::pair<qint64, size_t> OgrenciKartDelegate::icerik(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const OgrenciListModel *>(index.model());
    if (!model)
        return {};
    const OgrenciKarti &k = model->kart(index.row());
    size_t h = qHashMulti(0, k.ad, k.bas, k.sinifSatiri, k.grupAdi, k.etiketAdi, k.online);
    h = karistir(karistir(karistir(qHashMulti(h, k.sonGorulme), k.grupRenk), k.etiketRenk),
                 k.etiketIcon);
    // The photo size is the same 2 * 60 = 120 that ciz hands to the avatar; the two must stay
    // equal.
    h = karistirFoto(karistir(h, k.cipler), k.fotoUrl, 2 * kOgrenciOlculer.onde);
    return {k.id, h};
}

bool OgrenciKartDelegate::secili(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const OgrenciListModel *>(index.model());
    return model && model->isSecili(model->kart(index.row()).id);
}

std::optional<KartDelegate::Hedefler> OgrenciKartDelegate::hedefler(const QRect &row,
                                                                    const QModelIndex &index) const
{
    const auto *model = qobject_cast<const OgrenciListModel *>(index.model());
    if (!model)
        return std::nullopt;
    const Geometri g = geometri(row, model->kart(index.row()));
    return Hedefler{g.kart, g.secim, g.avatar, g.menu};
}

void OgrenciKartDelegate::ciz(
    QPainter &p, const QRect &row, const QModelIndex &index, bool secili, bool hover) const
{
    const auto *model = qobject_cast<const OgrenciListModel *>(index.model());
    if (!model)
        return;
    const OgrenciKarti &k = model->kart(index.row());
    const Geometri g = geometri(row, k);
    // The painter comes from the caller, so font, pen and render hint are put back by the restore
    // at the end; the early return above sits before the save to keep the pair balanced.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Card: white with a faint group-coloured edge and the group's accent bar;
    // ticked, tinted with a 2 px border.
    Cerceve look;
    look.golge = withOpacity(k.grupRenk, secili ? 0.16 : 0.06);
    look.golgeKayma = 2;
    if (secili) {
        look.tintBas = withOpacity(k.grupRenk, 0.10);
        look.tintSon = withOpacity(k.grupRenk, 0.04);
    }
    look.kenar = secili ? k.grupRenk : withOpacity(k.grupRenk, 0.18);
    look.kenarKalinligi = secili ? 2 : 1;
    look.serit = k.grupRenk;
    cerceveCiz(p, row, g.kart, look);

    KartCizimi::secimIsareti(p, g.secim, secili, k.grupRenk, withOpacity(k.grupRenk, 0.7), false);

    // Avatar with its ring in the tag colour.
    KartCizimi::avatar(p,
                       g.avatar,
                       {k.fotoUrl,
                        2 * kOgrenciOlculer.onde,
                        withOpacity(k.grupRenk, 0.65),
                        Qt::white,
                        22,
                        k.bas,
                        k.etiketRenk});

    // Name and class line.
    p.setFont(font(15, 700));
    p.setPen(AppTheme::textDark());
    p.drawText(g.ad,
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(k.ad, Qt::ElideRight, g.ad.width()));
    // Drawn only if geometri reserved the line; testing the rectangle rather than the text keeps
    // drawing and layout in step.
    if (!g.sinif.isNull()) {
        p.setFont(font(12, 400));
        p.setPen(AppTheme::textGray());
        p.drawText(g.sinif,
                   Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.sinifSatiri, Qt::ElideRight, g.sinif.width()));
    }
    if (!g.grup.isNull())
        pill(p, g.grup, k.grupRenk, k.grupAdi, MaterialIcon::folder, 12);

    // Online badge and tag chip.
    const QColor onlineColor = k.online ? QColor(0xFF2E7D32) : QColor(0xFF757575);
    // sonGorulme already holds the online text for a student who is online, so only colour and
    // icon are chosen here.
    pill(p, g.online, onlineColor, k.sonGorulme, k.online ? Fa::circle : Fa::clock, 11);
    pill(p, g.etiket, k.etiketRenk, k.etiketAdi, k.etiketIcon, 11, 0.12);

    // Rectangle i belongs to chip i, so the layout must keep the order of k.cipler.
    for (qsizetype i = 0; i < g.cipler.size(); ++i) {
        const OgrenciKarti::Cip &c = k.cipler[i];
        pill(p, g.cipler[i], c.color, c.text, c.icon, 11, 0.08);
    }

    KartCizimi::menuDugmesi(p, g.menu, hover);
    p.restore();
}
