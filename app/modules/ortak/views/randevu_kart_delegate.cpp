/*
 * Draws each appointment as a rounded card and turns mouse releases on it into signals. Measuring,
 * painting and hit testing share their geometry: satirlar and satirYuksekligi decide both the
 * height that sizeHint reports and where paint puts the rows, and butonlar gives the same
 * rectangles to paint and to editorEvent. What a card shows comes from the model's roles; the
 * delegate itself keeps only the viewer's role, id and box. It changes no data: header clicks and
 * button presses leave as signals.
 */
#include "randevu_kart_delegate.h"

#include "core/settings_keys.h"
#include "models/randevu/randevu_linki.h"
#include "ortak_gorsel.h"
#include "randevu_list_model.h"
#include "theme/app_theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kKenar = 12;  // card to the list's edges
constexpr int kIc = 14;     // inside the card
constexpr int kBas = 64;    // header
constexpr int kEtiket = 96; // label column
constexpr int kButon = 36;
constexpr int kSatirAraligi = 6;

// Pixel sizes, to match the fixed pixel boxes the text is drawn into.
QFont yazi(int px, int weight = QFont::Normal)
{
    QFont f = QApplication::font();
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    return f;
}
} // namespace

RandevuKartDelegate::RandevuKartDelegate(QString rol, qint64 id, bool gelen, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_rol(std::move(rol))
    , m_id(id)
    , m_gelen(gelen)
{}

// Duration and type are in every result; the other rows appear only when filled in, and the
// address only for a "yuzyuze" appointment. Both acikYukseklik and paint walk this list, so a row
// added here gets its height and its drawing together.
QList<QPair<QString, QString>> RandevuKartDelegate::satirlar(const Randevu &r)
{
    QList<QPair<QString, QString>> out;
    if (!r.konu.isEmpty())
        out.append({QStringLiteral("Konu"), r.konu});
    if (!r.mesaj.isEmpty())
        out.append({QStringLiteral("Mesaj"), r.mesaj});
    out.append({QStringLiteral("Süre"), QStringLiteral("%1 dk").arg(r.sureDakika)});
    out.append({QStringLiteral("Tür"), RandevuEtiketleri::tur(r.tur)});
    if (r.tur == u"yuzyuze" && !r.adres.isEmpty())
        out.append({QStringLiteral("Adres"), r.adres});
    if (!r.kisaKod.isEmpty())
        out.append({QStringLiteral("Kısa Link"),
                    RandevuLinki::kisaLink(SettingsKeys::kisaLinkHost.value(), r.kisaKod)});
    if (!r.redNedeni.isEmpty())
        out.append({QStringLiteral("Red Nedeni"), r.redNedeni});
    if (!r.iptalNedeni.isEmpty())
        out.append({QStringLiteral("İptal Nedeni"), r.iptalNedeni});
    return out;
}

QRect RandevuKartDelegate::kart(const QRect &item) const
{
    // The gap between cards belongs to the item: its lowest kAralik pixels stay empty, and a click
    // there hits nothing. A 400 px wide item gives a 376 px wide card.
    return item.adjusted(kKenar, 0, -kKenar, -kAralik);
}

QRect RandevuKartDelegate::basAlani(const QRect &item) const
{
    const QRect k = kart(item);
    return {k.left(), k.top(), k.width(), kBas};
}

int RandevuKartDelegate::satirYuksekligi(const QString &deger, int genislik) const
{
    const QFontMetrics fm(yazi(13));
    // `genislik` is the card's width, not the item's. The result must equal the width of the value
    // rectangle in paint, or the text would wrap differently than measured: a 376 px card leaves
    // 376 - 28 - 96 - 24 = 228 px.
    const int w = std::max(40, genislik - 2 * kIc - kEtiket - 24);
    const int h = fm.boundingRect(QRect(0, 0, w, 1000), Qt::TextWordWrap, deger).height();
    // At least one line and at most three, so a long message cannot stretch the card without
    // limit. The row gap is added after the clamp, and paint takes it off again for the text
    // rectangles.
    return std::clamp(h, fm.height(), 3 * fm.lineSpacing()) + kSatirAraligi;
}

int RandevuKartDelegate::acikYukseklik(const Randevu &r, int genislik) const
{
    // The space below the header line, the same 4 px at which paint starts its rows.
    int h = 4;
    for (const auto &[etiket, deger] : satirlar(r))
        h += satirYuksekligi(deger, genislik);
    const bool butonVar = !RandevuAksiyonlari::icin(r, m_gelen, m_rol, m_id).isEmpty();
    // With buttons 36 px plus 10 above and below, 56 in all; without them 12 px of bottom padding.
    // butonlar measures its 10 px up from the card's bottom, so the two must change together.
    return h + (butonVar ? kButon + 2 * 10 : 12);
}

QList<QPair<RandevuKartDelegate::Aksiyon, QRect>>
RandevuKartDelegate::butonlar(const QRect &item, const Randevu &r, bool acik) const
{
    QList<QPair<Aksiyon, QRect>> out;
    if (!acik)
        return out;
    const QList<Aksiyon> liste = RandevuAksiyonlari::icin(r, m_gelen, m_rol, m_id);
    // Also keeps n above zero for the division below.
    if (liste.isEmpty())
        return out;
    const QRect k = kart(item);
    const int n = int(liste.size());
    const int alan = k.width() - 2 * kIc;
    // Equal widths with 8 px between them. In a 376 px card `alan` is 348: two buttons get (348 -
    // 8) / 2 = 170 px each, three get 332 / 3 = 110, and the remainder stays free at the right.
    const int w = (alan - (n - 1) * 8) / n;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: in a card with rows 0
    // to 99 the button covers 54 to 89 and leaves 10 rows below it.
    const int y = k.bottom() - 10 - kButon + 1;
    for (int i = 0; i < n; ++i)
        out.append({liste[i], QRect(k.left() + kIc + i * (w + 8), y, w, kButon)});
    return out;
}

QSize RandevuKartDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // The list's width: the item rectangle of a size query is not laid out yet.
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    // Finds the view only if it is the delegate's parent; with any other parent the width falls
    // back to the option's, at least 600.
    const int w = view ? view->viewport()->width() : std::max(option.rect.width(), 600);
    // A closed card is header plus gap, 64 + 10 = 74 px.
    int h = kBas + kAralik;
    if (index.data(RandevuListModel::AcikRole).toBool())
        h += acikYukseklik(index.data(RandevuListModel::RandevuRole).value<Randevu>(),
                           w - 2 * kKenar);
    return {w, h};
}

void RandevuKartDelegate::paint(QPainter *p,
                                const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const Randevu r = index.data(RandevuListModel::RandevuRole).value<Randevu>();
    const bool acik = index.data(RandevuListModel::AcikRole).toBool();
    const bool mesgul = index.data(RandevuListModel::MesgulRole).toBool();
    const QColor renk = RandevuAksiyonlari::durumRengi(r.durum);
    const QRect k = kart(option.rect);

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    // Inset by half a pixel so that the 1 px outline falls on whole pixels instead of being
    // smeared over two.
    yol.addRoundedRect(QRectF(k).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p->fillPath(yol, AppTheme::cardColor());
    p->setPen(QPen(AppTheme::dividerColor(), 1));
    p->drawPath(yol);

    // Badge
    const QRectF rozet(k.left() + kIc, k.top() + (kBas - 40) / 2.0, 40, 40);
    p->setPen(Qt::NoPen);
    p->setBrush(saydam(renk, 0.14));
    p->drawEllipse(rozet);
    Icons::paint(*p, rozet, RandevuAksiyonlari::durumIkonu(r.durum), renk, 20);

    // Status chip
    const QString durum = RandevuEtiketleri::durum(r.durum);
    const QFont cipYazi = yazi(11, QFont::DemiBold);
    const int cipW = QFontMetrics(cipYazi).horizontalAdvance(durum) + 16;
    const QRectF cip(k.right() - kIc - cipW, k.top() + (kBas - 22) / 2.0, cipW, 22);
    p->setBrush(saydam(renk, 0.14));
    p->drawRoundedRect(cip, 11, 11);
    p->setFont(cipYazi);
    p->setPen(renk);
    p->drawText(cip, Qt::AlignCenter, durum);

    // Title and subtitle
    const Randevu::Taraf karsi = r.karsiTaraf(m_rol, m_id);
    const int x = int(rozet.right()) + 12;
    // The chip is anchored at the right and as wide as its text plus 16, so the title and subtitle
    // get what remains between badge and chip and are elided to that.
    const int metinW = int(cip.left()) - 10 - x;
    p->setFont(yazi(15, QFont::Bold));
    p->setPen(AppTheme::textDark());
    p->drawText(QRect(x, k.top() + 12, metinW, 20),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p->font()).elidedText(karsi.ad, Qt::ElideRight, metinW));
    p->setFont(yazi(13));
    p->setPen(AppTheme::textGray());
    const QString alt
        = RandevuEtiketleri::rol(karsi.rol) + QStringLiteral(" · ") + r.tarih + u' ' + r.saatKisa();
    p->drawText(QRect(x, k.top() + 34, metinW, 18),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p->font()).elidedText(alt, Qt::ElideRight, metinW));

    if (acik) {
        int y = k.top() + kBas + 4;
        p->setPen(QPen(AppTheme::dividerColor(), 1));
        p->drawLine(k.left() + kIc, k.top() + kBas, k.right() - kIc, k.top() + kBas);
        for (const auto &[etiket, deger] : satirlar(r)) {
            const int h = satirYuksekligi(deger, k.width());
            p->setFont(yazi(13, QFont::DemiBold));
            p->setPen(AppTheme::textGray());
            p->drawText(QRect(k.left() + kIc, y, kEtiket, h - kSatirAraligi),
                        Qt::AlignLeft | Qt::AlignTop,
                        etiket);
            p->setFont(yazi(13));
            p->setPen(AppTheme::textBody());
            const QRect d(k.left() + kIc + kEtiket + 8,
                          y,
                          k.width() - 2 * kIc - kEtiket - 24,
                          h - kSatirAraligi);
            p->drawText(d, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, deger);
            y += h;
        }
        for (const auto &[aksiyon, alan] : butonlar(option.rect, r, true)) {
            const RandevuAksiyonlari::Gorunum g = RandevuAksiyonlari::gorunum(aksiyon);
            // Being busy changes only the colour here; the rectangles stay the same, and
            // editorEvent is what ignores the press.
            const QColor c = mesgul ? saydam(g.renk, 0.4) : g.renk;
            p->setPen(g.dolu ? Qt::NoPen : QPen(c, 1.2));
            p->setBrush(g.dolu ? QBrush(c) : Qt::NoBrush);
            p->drawRoundedRect(QRectF(alan).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
            const QColor yaziRengi = g.dolu ? QColor(Qt::white) : c;
            const QFont f = yazi(13, QFont::DemiBold);
            const QFontMetrics fm(f);
            // Three buttons in a 376 px card are exactly 110 px wide, so they go without the icon
            // and leave the room to the text.
            const int ikonW = alan.width() > 110 ? 22 : 0;
            const QString metin
                = fm.elidedText(g.etiket, Qt::ElideRight, alan.width() - ikonW - 12);
            const int toplam = ikonW + fm.horizontalAdvance(metin);
            // Icon and text are centred as one group: in a 170 px button with 60 px of text, (170
            // - 82) / 2 = 44 px stay free on each side.
            const int bas = alan.left() + (alan.width() - toplam) / 2;
            if (ikonW)
                Icons::paint(*p, QRectF(bas, alan.top(), 18, alan.height()), g.ikon, yaziRengi, 16);
            p->setFont(f);
            p->setPen(yaziRengi);
            p->drawText(QRect(bas + ikonW, alan.top(), toplam - ikonW + 2, alan.height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        metin);
        }
    }
    p->restore();
}

bool RandevuKartDelegate::editorEvent(QEvent *event,
                                      QAbstractItemModel *,
                                      const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() != Qt::LeftButton)
        return false;
    const QPoint at = me->position().toPoint();
    // The header reacts in both states, which is how a closed card opens and an open one closes.
    if (basAlani(option.rect).contains(at)) {
        Q_EMIT basaTiklandi(index);
        return true;
    }
    const Randevu r = index.data(RandevuListModel::RandevuRole).value<Randevu>();
    const bool acik = index.data(RandevuListModel::AcikRole).toBool();
    // The rectangles are computed afresh from the current item and state; a closed card yields
    // none, so only its header can be hit.
    for (const auto &[aksiyon, alan] : butonlar(option.rect, r, acik)) {
        if (alan.contains(at)) {
            // A busy card takes no second press.
            if (!index.data(RandevuListModel::MesgulRole).toBool())
                Q_EMIT aksiyonSecildi(index, aksiyon);
            return true;
        }
    }
    return false;
}
