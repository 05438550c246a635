/*
 * Lays out, draws and hit-tests the card of one counsellor row. All three jobs go through
 * geometri, which computes every rectangle from the item rectangle and the row, so the height the
 * list reserves, the painted buttons and the areas that react to a press agree. Nothing is kept
 * between calls; a press on a button ends in the kararIstendi signal, and the decision itself is
 * made elsewhere.
 */
#include "danisman_yonetim_delegate.h"

#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_boya.h"
#include "modules/admin/views/admin_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QPainter>

namespace {
constexpr int kBosluk = 12; // between cards
constexpr int kIc = 16;     // inside a card
constexpr int kAvatar = 52;
constexpr int kButonW = 112;
constexpr int kButonH = 36;
constexpr int kBilgiH = 18;

struct Durum
{
    QColor color;
    IconGlyph icon;
};

// A code other than the two named ones gets the pending look, matching the fallback in
// durumEtiketi.
Durum durumGorunumu(const QString &code)
{
    if (code == u"onaylandi")
        return {AdminUi::yesil(), MaterialIcon::verified};
    if (code == u"reddedildi")
        return {AdminUi::kirmizi(), MaterialIcon::cancel};
    return {AdminUi::amber(), Fa::hourglass};
}

// Lays `sizes` out from `x0` in lines up to `x1`: the rectangles and the
// bottom of the last line.
double akit(QList<QRectF> &rects, double x0, double x1, double y, double gap, double lineGap)
{
    double x = x0;
    double lineH = 0;
    for (QRectF &r : rects) {
        const double w = qMin(r.width(), x1 - x0);
        // The first rectangle of a line never wraps, even at full width, so no empty line arises.
        // From 90 to 300 with a gap of 14, widths 100 and 120 need two lines: the second would
        // start at 204 and end at 324. At height 18, line gap 6 and y 52, it moves to y 76 and the
        // result is 94.
        if (x > x0 && x + w > x1) {
            x = x0;
            y += lineH + lineGap;
            lineH = 0;
        }
        r = QRectF(x, y, w, r.height());
        x += w + gap;
        lineH = qMax(lineH, r.height());
    }
    return y + lineH;
}
} // namespace

QString DanismanYonetimDelegate::durum(const Json &row)
{
    const Json &v = json::member(row, "onay_durumu");
    return v.is_null() ? QStringLiteral("beklemede") : json::toString(v);
}

QString DanismanYonetimDelegate::durumEtiketi(const QString &code)
{
    if (code == u"onaylandi")
        return QStringLiteral("Onaylı");
    if (code == u"reddedildi")
        return QStringLiteral("Reddedildi");
    return QStringLiteral("Beklemede");
}

// Decides whether the card has buttons. A null status counts as pending, but an unknown code does
// not, although it carries the same label.
bool DanismanYonetimDelegate::beklemede(const Json &row)
{
    return durum(row) == u"beklemede";
}

QString DanismanYonetimDelegate::konum(const Json &row)
{
    const QString sehir = json::stringAt(row, "sehir");
    return sehir.isEmpty() ? QString() : json::stringAt(row, "ilce") + QStringLiteral(", ") + sehir;
}

// Only the position and width of `item` matter; the height is a result, returned in yukseklik, and
// the card's bottom edge is corrected at the end.
DanismanYonetimDelegate::Geometri DanismanYonetimDelegate::geometri(const QRect &item,
                                                                    const Json &row)
{
    Geometri g;
    g.kart = item.adjusted(8, 4, -8, -kBosluk);
    const QRect in = g.kart.adjusted(kIc, kIc, -kIc, -kIc);
    g.avatar = QRect(in.left(), in.top(), kAvatar, kAvatar);
    if (beklemede(row)) {
        // QRect::right() is the last pixel inside, hence the + 1 to end flush with the padding.
        g.onayla = QRect(in.right() - kButonW + 1, in.top(), kButonW, kButonH);
        g.reddet = g.onayla.translated(0, kButonH + 8);
    }
    const int x0 = g.avatar.right() + 15;
    // Text stops short of the buttons when there are any. In an item 600 px wide starting at 0, it
    // runs from 90 to 450 on a pending card and to 575 on others.
    const int x1 = g.onayla.isNull() ? in.right() : g.onayla.left() - 14;

    const QString code = durum(row);
    const QSizeF badge = AdminBoya::rozetBoyu(durumEtiketi(code), true);
    g.rozet = QRectF(QPointF(x1 - badge.width(), in.top() + 1), badge);
    // The name gives way to the badge, and its width is held at zero or more on very narrow cards.
    g.ad = QRect(x0, in.top(), qMax(0, int(g.rozet.left()) - 8 - x0), 24);

    const auto bilgi = [&](const IconGlyph &icon, const QString &text) {
        const double w = AdminBoya::metinBoyu(text, 12, 400).width();
        // The text starts 17 px in, after a 12 px icon; ciz uses the same two numbers.
        g.bilgiler.append({icon, text, QRectF(0, 0, 17 + w + 1, kBilgiH)});
    };
    // A missing or empty contact shows "-".
    const auto contact = [&](const char *key) {
        const QString text = json::stringAt(row, key);
        return text.isEmpty() ? QStringLiteral("-") : text;
    };
    bilgi(Fa::phone, contact("telefon"));
    bilgi(Fa::envelope, contact("email"));
    if (const QString yer = konum(row); !yer.isEmpty())
        bilgi(Fa::locationDot, yer);
    QList<QRectF> rects;
    for (const Bilgi &b : std::as_const(g.bilgiler))
        rects.append(b.rect);
    double y = akit(rects, x0, x1, in.top() + 32, 14, 6);
    for (int i = 0; i < rects.size(); ++i)
        g.bilgiler[i].rect = rects.at(i);

    const struct
    {
        const char *label;
        const char *key;
    } belgeler[] = {{"Adli Sicil", "adli_sicil_kaydi"},
                    {"Mezuniyet", "mezuniyet_belgesi"},
                    {"Hakkında", "hakkinda"}};
    rects.clear();
    for (const auto &b : belgeler) {
        const QString label = QString::fromUtf8(b.label);
        g.belgeler.append({label, !json::stringAt(row, b.key).isEmpty(), {}});
        rects.append(QRectF(QPointF(), AdminBoya::rozetBoyu(label, true)));
    }
    y = akit(rects, x0, x1, y + 10, 8, 6);
    for (int i = 0; i < rects.size(); ++i)
        g.belgeler[i].rect = rects.at(i);

    // The tallest of avatar, wrapped text and buttons sets the height. On a pending card at top 0
    // with short text, the lower button ends at 99, so the height is 99 + 1 + 16 + 12 = 128 and
    // the card's bottom is 115, leaving 16 px of padding.
    int bottom = qMax(g.avatar.bottom(), int(std::ceil(y)));
    if (!g.reddet.isNull())
        bottom = qMax(bottom, g.reddet.bottom());
    g.yukseklik = bottom + 1 + kIc + kBosluk - item.top();
    g.kart.setBottom(item.top() + g.yukseklik - kBosluk - 1);
    return g;
}

int DanismanYonetimDelegate::height(const Json &row, int width) const
{
    // The 100 is a placeholder that does not affect the result.
    return geometri(QRect(0, 0, width, 100), row).yukseklik;
}

size_t DanismanYonetimDelegate::resimler(const Json &row) const
{
    // Part of the key of the kept card picture, so the card is drawn again once its photo changes
    // state.
    return AdminBoya::resim(json::stringAt(row, "foto_url"));
}

void DanismanYonetimDelegate::ciz(QPainter &painter,
                                  const QRect &item,
                                  const Json &row,
                                  bool focus) const
{
    QPainter *p = &painter;
    const Geometri g = geometri(item, row);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    AdminBoya::kart(*p, g.kart);
    AdminBoya::avatar(*p, g.avatar, json::stringAt(row, "foto_url"), Fa::userTie);
    AdminBoya::metin(*p, g.ad, json::stringAt(row, "ad_soyad"), AppTheme::textDark(), 15, 700);
    const QString code = durum(row);
    const Durum d = durumGorunumu(code);
    AdminBoya::rozet(*p, g.rozet.topLeft(), &d.icon, durumEtiketi(code), d.color);

    for (const Bilgi &b : g.bilgiler) {
        Icons::paint(*p,
                     QRectF(b.rect.left(), b.rect.top(), 12, b.rect.height()),
                     b.icon,
                     AppTheme::textGray(),
                     12);
        AdminBoya::metin(*p, b.rect.adjusted(17, 0, 0, 0), b.text, AppTheme::textGray(), 12, 400);
    }
    for (const Belge &b : g.belgeler) {
        const IconGlyph icon = b.supplied ? Fa::circleCheck : Fa::circle;
        AdminBoya::rozet(
            *p, b.rect.topLeft(), &icon, b.label, b.supplied ? AdminUi::yesil() : AdminUi::gri());
    }
    if (!g.onayla.isNull()) {
        const bool free = !busy(row);
        AdminBoya::buton(
            *p, g.onayla, QStringLiteral("Onayla"), Fa::check, AdminUi::yesil(), true, free);
        AdminBoya::buton(
            *p, g.reddet, QStringLiteral("Reddet"), Fa::xmark, AdminUi::kirmizi(), false, free);
    }
    if (focus)
        AdminBoya::odakHalkasi(*p, g.kart);
    p->restore();
}

bool DanismanYonetimDelegate::pressed(const QModelIndex &index, const QRect &item, const QPoint &at)
{
    const Json &row = this->row(index);
    const Geometri g = geometri(item, row);
    // Without buttons both rectangles are null and contain no point, so the press is left untaken.
    const bool approve = g.onayla.contains(at);
    if (!approve && !g.reddet.contains(at))
        return false;
    // A press on a button of a busy row is still reported as taken, but no decision is requested.
    if (!busy(row))
        Q_EMIT kararIstendi(index.row(), approve);
    return true;
}
