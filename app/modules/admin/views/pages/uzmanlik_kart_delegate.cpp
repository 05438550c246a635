/*
 * Lays out, paints and hit-tests one application card. The rectangles all come from geometri(),
 * which height(), ciz() and pressed() each call with the same row, so what is drawn and what
 * reacts to a press stay in step. A press is mapped to a card part by alan() and leaves as the
 * tiklandi signal; the delegate decides nothing itself. While a row is busy its two decision
 * buttons are drawn disabled and their presses are swallowed.
 */
#include "uzmanlik_kart_delegate.h"

#include "uzmanlik_onay_view.h"

#include "modules/admin/views/admin_boya.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/rounded_image.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kUzmanlikBosluk = 14; // between cards
constexpr int kUzmanlikButonW = 112;
constexpr int kUzmanlikButonH = 36;
} // namespace

// Works from the top down and finds the height last, so only the position and width of the item
// matter, not its height. QRect::right() and bottom() are the last pixel inside the rectangle,
// which explains the + 1 and - 1 terms here.
UzmanlikKartDelegate::Geometri UzmanlikKartDelegate::geometri(const QRect &item, const Json &row)
{
    Geometri g;
    g.kart = item.adjusted(8, 4, -8, -kUzmanlikBosluk);
    const QRect in = g.kart.adjusted(18, 16, -18, -16);
    g.avatar = QRect(in.left(), in.top(), 44, 44);
    // For an item 400 wide at x 0 the content runs from 26 to 373. The avatar covers 26 to 69, so
    // the name starts at 82, leaving 12 free pixels.
    const int x0 = g.avatar.right() + 13;
    g.ad = QRect(x0, in.top(), in.right() - x0 + 1, 22);
    const QSizeF tag = AdminBoya::rozetBoyu(json::stringAt(row, "uzmanlik_adi"), false);
    // A long tag is limited to the width of the name column; ciz() clips the painting to this
    // rectangle.
    g.etiket = QRect(x0,
                     in.top() + 24,
                     qMin(int(std::ceil(tag.width())), g.ad.width()),
                     int(std::ceil(tag.height())));
    // The date takes what is left of the line. With the tag ending at 181 and the content at 373
    // it starts at 190 and is 373 - 181 - 8 = 184 wide, ending at 373 too. qMax keeps the width
    // from going negative beside a full-width tag.
    g.tarih = QRect(g.etiket.right() + 9,
                    g.etiket.top(),
                    qMax(0, in.right() - g.etiket.right() - 8),
                    g.etiket.height());
    int y = qMax(g.avatar.bottom(), g.etiket.bottom()) + 13;
    // Without a certificate both rectangles stay null, so ciz() skips the preview and alan()
    // cannot hit it. With one, the buttons move down by 26 + 120 - 1 + 13 = 158 pixels.
    if (!json::stringAt(row, "sertifika_url").isEmpty()) {
        g.sertifikaBasligi = QRect(in.left(), y, in.width(), 18);
        g.sertifika = QRect(in.left(), y + 26, in.width(), kOnizleme);
        y = g.sertifika.bottom() + 13;
    }
    g.onayla = QRect(in.right() - kUzmanlikButonW + 1, y, kUzmanlikButonW, kUzmanlikButonH);
    g.reddet = g.onayla.translated(-kUzmanlikButonW - 8, 0);
    // Bottom padding of 16 and the gap between cards are part of the item height. For an item at y
    // 0 whose buttons end at 111 this gives 111 + 1 + 16 + 14 = 142.
    g.yukseklik = g.onayla.bottom() + 1 + 16 + kUzmanlikBosluk - item.top();
    // The first value of kart used the height passed in; its bottom is now set from the real one,
    // here 142 - 14 - 1 = 127, which is 16 below the buttons.
    g.kart.setBottom(item.top() + g.yukseklik - kUzmanlikBosluk - 1);
    return g;
}

UzmanlikKartDelegate::Alan UzmanlikKartDelegate::alan(const Geometri &g, const QPoint &at)
{
    if (g.onayla.contains(at))
        return Alan::onayla;
    if (g.reddet.contains(at))
        return Alan::reddet;
    if (g.sertifika.contains(at))
        return Alan::sertifika;
    return Alan::yok;
}

int UzmanlikKartDelegate::height(const Json &row, int width) const
{
    // The 100 is a filler, as geometri() does not let the item height affect its result.
    return geometri(QRect(0, 0, width, 100), row).yukseklik;
}

size_t UzmanlikKartDelegate::resimler(const Json &row) const
{
    // Both pictures of the card go into the one value, so that it reflects the photo as well as
    // the certificate.
    return qHashMulti(AdminBoya::resim(json::stringAt(row, "danisman_foto")),
                      AdminBoya::resim(json::stringAt(row, "sertifika_url")));
}

void UzmanlikKartDelegate::ciz(QPainter &painter,
                               const QRect &item,
                               const Json &row,
                               bool focus) const
{
    QPainter *p = &painter;
    const Geometri g = geometri(item, row);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    AdminBoya::kart(*p, g.kart);
    AdminBoya::avatar(*p, g.avatar, json::stringAt(row, "danisman_foto"), Fa::user);
    AdminBoya::metin(*p, g.ad, json::stringAt(row, "danisman_adi"), AppTheme::textDark(), 15, 600);
    p->save();
    // The inner save and restore keep this clip to the tag; without them the date and everything
    // after it would be cut off.
    p->setClipRect(g.etiket);
    AdminBoya::rozet(
        *p, g.etiket.topLeft(), nullptr, json::stringAt(row, "uzmanlik_adi"), AdminUi::mavi());
    p->restore();
    AdminBoya::metin(
        *p, g.tarih, json::stringAt(row, "created_at"), AppTheme::textLight(), 12, 400);

    if (!g.sertifika.isNull()) {
        const QString url = json::stringAt(row, "sertifika_url");
        AdminBoya::metin(
            *p, g.sertifikaBasligi, QStringLiteral("Sertifika"), AppTheme::textBody(), 13, 600);
        const bool pdf = UzmanlikOnayView::pdfSertifika(url);
        QPixmap picture;
        // Painting is also what requests the picture. Until it is loaded the placeholder icon is
        // drawn, and the view repaints its list when a download finishes.
        if (!pdf && UzmanlikOnayView::yuklenebilir(url)
            && NetworkPixmaps::instance().request(url) == NetworkPixmaps::State::loaded)
            picture = NetworkPixmaps::instance().pixmap(url);
        // Tells the three looks of the preview apart: 1 for a PDF, 0 for the placeholder, and the
        // pixmap's cache key for a picture. The top bit is set on the last so that it can never
        // equal 0 or 1.
        const quint64 gorunen = pdf ? 1 : picture.isNull() ? 0 : quint64(picture.cacheKey()) | 1ULL << 63;
        AdminBoya::kayitli(
            *p, g.sertifika, 1, {AdminBoya::Parca::sertifika, {}, {}, gorunen}, [&](QPainter &c, const QRectF &box) {
                // Half a pixel inside the box, with radius 12 against 12.5 for the outline, so the
                // filling stays under the border.
                const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
                const QPainterPath path = BoxPainter::roundedPath(r, 12);
                c.fillPath(path, AppTheme::backgroundColor());
                if (pdf) {
                    Icons::paint(c,
                                 QRectF(r.left(), r.top() + 20, r.width(), 40),
                                 Fa::filePdf,
                                 AdminUi::kirmizi(),
                                 36);
                    c.setFont(AppTypography::font(13));
                    c.setPen(AppTheme::textGray());
                    c.drawText(r.adjusted(0, 68, 0, 0),
                               Qt::AlignHCenter | Qt::AlignTop,
                               QStringLiteral("PDF — tıklayarak görüntüle"));
                } else if (!picture.isNull()) {
                    c.save();
                    c.setClipPath(path);
                    RoundedImage::paintCover(c, r, picture);
                    c.restore();
                } else {
                    Icons::paint(c, r, Fa::image, AppTheme::textLight(), 32);
                }
                BoxPainter::fillOutline(c, box, 12.5, 1, AppTheme::dividerColor());
            });
    }

    const bool free = !busy(row);
    AdminBoya::buton(
        *p, g.reddet, QStringLiteral("Reddet"), Fa::xmark, AdminUi::kirmizi(), false, free);
    AdminBoya::buton(
        *p, g.onayla, QStringLiteral("Onayla"), Fa::check, AdminUi::yesil(), true, free);
    if (focus)
        AdminBoya::odakHalkasi(*p, g.kart);
    p->restore();
}

bool UzmanlikKartDelegate::pressed(const QModelIndex &index, const QRect &item, const QPoint &at)
{
    const Json &row = this->row(index);
    const Alan a = alan(geometri(item, row), at);
    if (a == Alan::yok)
        return false;
    // The certificate can be opened while a decision is running, but the two buttons are not. A
    // press on a busy button still returns true below, so it counts as handled although no signal
    // is sent.
    if (a == Alan::sertifika || !busy(row))
        Q_EMIT tiklandi(index.row(), a);
    return true;
}
