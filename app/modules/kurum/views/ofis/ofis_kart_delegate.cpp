/*
 * Answers the card kit's questions about a row of an OfisKartModel: height, content hash, hit
 * areas, tick and swipe state, and painting. Height, hit areas and painting go through geometri()
 * with the card's open state, so a click is matched against the parts as drawn. Group rows branch
 * off before that, with a fixed height and a header drawing of their own. For an index of another
 * model the overrides give an empty answer or leave it to the base class.
 */
#include "ofis_kart_delegate.h"

#include "ofis_kart_cizimi.h"
#include "ofis_kart_model.h"
#include "ofis_kart_olculeri.h"

#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/ortak/views/swipe_to_delete.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
// Null for an invalid index, whose model is null, and for a model of another class such as a
// proxy; the callers test for it.
const OfisKartModel *ofisKartModeli(const QModelIndex &index)
{
    return qobject_cast<const OfisKartModel *>(index.model());
}

// The running hash seeds each step, so the order of the pieces counts. A missing share and a share
// of 0 differ through has_value(): (false, 0.0) against (true, 0.0).
size_t karistirOfisSatiri(size_t h, const Ofis::Satir &s)
{
    h = qHashMulti(h, s.enFazla, s.ayracUstte, s.pay.has_value(), s.pay.value_or(0.0), s.payBasi);
    h = KartDelegate::karistir(h, s.payRenk);
    for (const Ofis::Parca &p : s.parcalar)
        h = KartDelegate::karistir(KartDelegate::karistir(qHashMulti(h, p.metin), p.renk), p.ikon);
    return h;
}

// Takes in what shows of an action. Its name `eylem` stays out, since the list reads it from the
// model when the click comes.
size_t karistirOfisEylemleri(size_t h, const QList<Ofis::KartEylemi> &eylemler)
{
    for (const Ofis::KartEylemi &e : eylemler)
        h = KartDelegate::karistir(KartDelegate::karistir(qHashMulti(h, e.etiket, e.kapali), e.renk), e.ikon);
    return h;
}

// The frame of a card: a deeper shadow under the pointer where it opens.
KartDelegate::Cerceve ofisKartCercevesi(const Ofis::Kart &k, bool hover)
{
    KartDelegate::Cerceve look;
    const bool kabarik = hover && (k.acilir || !k.acilan.isEmpty());
    look.golge = withOpacity(AppTheme::textGray(), kabarik ? 0.14 : 0.07);
    look.golgeKayma = kabarik ? 2 : 1;
    if (k.zemin.isValid()) {
        look.tintBas = withOpacity(k.zemin, 0.10);
        look.tintSon = withOpacity(k.zemin, 0.05);
    }
    look.kenar = k.kenar.isValid() ? k.kenar : withOpacity(AppTheme::textGray(), 0.16);
    // The card's own thickness counts only along with its own edge colour: 3 without a colour
    // still gives the grey line of 1.
    look.kenarKalinligi = k.kenar.isValid() ? k.kenarKalinligi : 1;
    look.serit = k.serit;
    return look;
}
} // namespace

OfisKartDelegate::OfisKartDelegate(QObject *parent)
    : KartDelegate(OfisKart::kOfisOlculer, parent)
{}

std::optional<int> OfisKartDelegate::kartYuksekligi(const QRect &row,
                                                    const QModelIndex &index) const
{
    const OfisKartModel *model = ofisKartModeli(index);
    if (!model)
        return std::nullopt;
    const int i = index.row();
    if (model->grupMu(i))
        return OfisKart::kGrupH;
    // The lambda captures locals by reference, so the model has to run it before yukseklik()
    // returns. QRect::bottom() is the last pixel inside, hence the + 1: a card ending at pixel 103
    // in a row whose frame starts at 4 is 100 high.
    return model->yukseklik(i, row.width(), [&] {
        // From the row's top: a tile's room above it counts.
        return geometri(row, model->kart(i), model->acik(i)).kart.bottom() + 1 - OfisKart::kOfisOlculer.kart(row).top();
    });
}

bool OfisKartDelegate::helpEvent(QHelpEvent *event,
                                 QAbstractItemView *view,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const OfisKartModel *model = ofisKartModeli(index);
    if (model && event) {
        const Ofis::Kart &k = model->kart(index.row());
        const QString ipucu = !k.dugmeIpucu.isEmpty() ? k.dugmeIpucu
                              : k.menu.isEmpty()      ? QString()
                                                      : QStringLiteral("Seçenekler");
        if (!ipucu.isEmpty() && geometri(option.rect, k).dugme.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), ipucu, view);
            return true;
        }
    }
    return KartDelegate::helpEvent(event, view, option, index);
}

// A key for the row and a hash of what its card shows. A drawn field left out of the hash would
// let two different looks share one value.
std::pair<qint64, size_t> OfisKartDelegate::icerik(const QModelIndex &index) const
{
    const OfisKartModel *model = ofisKartModeli(index);
    if (!model)
        return {};
    const Ofis::Kart &k = model->kart(index.row());
    size_t h = qHashMulti(0, k.baslik, k.isaret, k.cip, k.sagMetin, k.plaka, k.kenarKalinligi,
                          k.kutu, k.kutuUst, k.kutuAlt, k.deger, k.degerAlt, k.secilebilir,
                          k.basHarfler, model->acik(index.row()), k.baslikCizili);
    h = qHashMulti(h, k.bantSatirlari, k.ortali, k.baslikSatiri, k.plakaDaire, k.cipDolu, k.pay.has_value(),
                   k.pay.value_or(0.0), k.payAcilinca, k.altDugmelerAcilinca);
    h = qHashMulti(h, k.doluKare, k.yildiz, k.doluDaire, k.enAz, k.ustBosluk, k.ekBoy, k.ayakIlkiGenis);
    h = karistir(karistir(h, k.payRenk), k.rozetIkinci);
    for (const QColor &c : {k.rozetRenk, k.baslikIkonRenk, k.isaretRenk, k.cipRenk, k.dugmeRenk,
                            k.serit, k.kenar, k.zemin, k.baslikRenk, k.degerRenk, k.fotoRenk, k.bant, k.bantIkinci,
                            k.secilinceBaslik})
        h = karistir(h, c);
    for (const IconGlyph &i : {k.rozet, k.baslikIkonu, k.dugme})
        h = karistir(h, i);
    for (const Ofis::Satir &s : k.satirlar)
        h = karistirOfisSatiri(h, s);
    for (const Ofis::Satir &s : k.acilan)
        h = karistirOfisSatiri(h, s);
    h = karistirOfisEylemleri(karistirOfisEylemleri(h, k.altDugmeler), k.menu);
    for (const Ofis::Parca &c : k.cipler)
        h = karistir(karistir(qHashMulti(h, c.metin), c.renk), c.ikon);
    h = karistirFoto(h, k.foto, OfisKart::kFotoGenislik);
    h = karistirFoto(qHashMulti(h, k.resim), k.resim, OfisKart::kResimGenislik);
    // The shift binds tighter than the xor: row 2 with id 5 gives 2 * 4294967296 + 5 = 8589934597.
    // The row in the upper half keeps apart two rows whose cards have the same id.
    return {qint64(index.row()) << 32 ^ k.id, h};
}

// Not owned: the QPointer turns null if the selection is destroyed, and secili() then answers
// false. Nothing is repainted here; the list does that.
void OfisKartDelegate::setSecim(const OfisSecim *secim)
{
    m_secim = secim;
}

void OfisKartDelegate::setKaydirma(const SwipeToDelete *kaydirma)
{
    m_kaydirma = kaydirma;
}

bool OfisKartDelegate::secili(const QModelIndex &index) const
{
    const OfisKartModel *model = ofisKartModeli(index);
    if (!model || !m_secim)
        return false;
    const Ofis::Kart &k = model->kart(index.row());
    // A card that cannot be ticked stays unticked even if its id is in the selection.
    return k.secilebilir && m_secim->secili(k.id);
}

int OfisKartDelegate::kayma(const QModelIndex &index) const
{
    // Only a card with a delete action follows the swipe.
    const OfisKartModel *model = ofisKartModeli(index);
    if (!m_kaydirma || !model || model->kart(index.row()).silEylemi.isEmpty())
        return 0;
    return m_kaydirma->offset(index);
}

std::optional<KartDelegate::Hedefler> OfisKartDelegate::hedefler(const QRect &row,
                                                                 const QModelIndex &index) const
{
    const OfisKartModel *model = ofisKartModeli(index);
    if (!model)
        return std::nullopt;
    const Ofis::Kart &k = model->kart(index.row());
    if (model->grupMu(index.row()))
        return Hedefler{row, {}, {}, {}, {}, {}};
    const Geometri g = geometri(row, k, model->acik(index.row()));
    // The one button rect becomes the menu target when the card has menu entries and the plain
    // button otherwise, so the menu wins if both are set.
    Hedefler h{g.kart, g.secim, {}, {}, {}, g.altDugmeler};
    (k.menu.isEmpty() ? h.dugme : h.menu) = g.dugme;
    if (!k.rozetEylemi.isEmpty())
        h.avatar = g.rozet;
    return h;
}

void OfisKartDelegate::ciz(QPainter &p, const QRect &row, const QModelIndex &index, bool secili, bool hover) const
{
    const OfisKartModel *model = ofisKartModeli(index);
    if (!model)
        return;
    const Ofis::Kart &k = model->kart(index.row());
    if (model->grupMu(index.row())) {
        OfisKart::grupCiz(p, row, k, hover);
        return;
    }
    const Geometri g = geometri(row, k, model->acik(index.row()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A photo tile is drawn whole by resimCiz(), without the frame and the other parts, and its
    // early return needs a restore() to match the save() above.
    if (!k.resim.isEmpty()) {
        OfisKart::resimCiz(p, g, k, hover);
        p.restore();
        return;
    }
    cerceveCiz(p, row, g.kart, ofisKartCercevesi(k, hover));
    OfisKart::girintiVeBantCiz(p, row, g, k);
    OfisKart::ondeVeBaslikCiz(p, g, k, secili);
    OfisKart::govdeCiz(p, g, k);
    OfisKart::sagCiz(p, g, k, hover);
    OfisKart::ayakCiz(p, g, k, hover);
    p.restore();
}
