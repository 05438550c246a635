/*
 * Turns a listing's kind and status codes into labels, icons and colours for drawing. Known kinds
 * come from one table; any other code becomes its own label, and the page, together with the card
 * position on the all-listings page, picks its colours. The functions keep no state, but status
 * colours on the all-listings page follow the theme at the time of the call, so a stored result
 * goes stale when the theme changes.
 */
#include "ilan_gorunum.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_theme.h"

#include <QLinearGradient>
#include <QRectF>

namespace {
struct Bilinen
{
    const char16_t *kod;
    const char16_t *etiket;
    IconGlyph icon;
    QRgb from;
    QRgb to;
};
const Bilinen kTipler[] = {
    {u"online_gorusme", u"Online Görüşme", Fa::video, 0xFF4FACFE, 0xFF00F2FE},
    {u"yuz_yuze", u"Yüz Yüze", Fa::handshake, 0xFF11998E, 0xFF38EF7D},
    {u"grup_seansi", u"Grup Seansı", Fa::users, 0xFFA18CD1, 0xFFFBC2EB},
    {u"atolye", u"Atölye", Fa::chalkboardUser, 0xFFF58220, 0xFFFF9800},
};
QString ilkKelime(const QString &text)
{
    // Skipping empty sections keeps a leading blank from yielding an empty word: " Yüz Yüze" still
    // gives "Yüz".
    return text.section(u' ', 0, 0, QString::SectionSkipEmpty);
}
} // namespace

namespace IlanGorunum {

Tip tip(const QString &kod, int position, Kip kip)
{
    for (const Bilinen &b : kTipler) {
        if (kod == b.kod) {
            const QString etiket = QString::fromUtf16(b.etiket);
            return {etiket,
                    ilkKelime(etiket),
                    b.icon,
                    QColor::fromRgba(b.from),
                    QColor::fromRgba(b.to)};
        }
    }
    if (kip == Kip::kendi)
        return {kod,
                ilkKelime(kod),
                Fa::clipboardList,
                QColor(0x00, 0x5D, 0xA9),
                QColor(0x00, 0xAE, 0xEF)};
    // Unknown kinds on the all-listings page, by card position modulo 6: the
    // four known kinds' gradients, then the position palette's blue and indigo.
    const int slot = std::max(0, position) % 6;
    if (slot < int(std::size(kTipler)))
        return {kod,
                ilkKelime(kod),
                Fa::clipboardList,
                QColor::fromRgba(kTipler[slot].from),
                QColor::fromRgba(kTipler[slot].to)};
    const DanismanUi::Gradient pair = DanismanUi::konumPaleti(slot == 4 ? 0 : 5);
    return {kod, ilkKelime(kod), Fa::clipboardList, pair.from, pair.to};
}

Durum durum(const QString &kod, Kip kip)
{
    // An unknown status shows its raw code and takes the pause look below.
    const QString etiket = kod == u"aktif"   ? QStringLiteral("Aktif")
                           : kod == u"pasif" ? QStringLiteral("Pasif")
                                             : kod;
    if (kod == u"aktif") {
        if (kip == Kip::kendi)
            return {etiket, Fa::circleCheck, QColor(0x11, 0x99, 0x8E), QColor(0x38, 0xEF, 0x7D)};
        const QColor green
            = AppTheme::isDark() ? QColor(0x66, 0xBB, 0x6A) : QColor(0x2E, 0x7D, 0x32);
        return {etiket, Fa::circleCheck, green, green};
    }
    if (kip == Kip::kendi)
        return {etiket, Fa::circlePause, QColor(0xFF, 0xC1, 0x07), QColor(0xFF, 0x98, 0x00)};
    const QColor amber = AppTheme::isDark() ? QColor(0xFF, 0xCA, 0x28) : QColor(0xFF, 0xC1, 0x07);
    return {etiket, Fa::circlePause, amber, amber};
}

QString sureMetni(qint64 sure)
{
    return QString::number(sure) + QStringLiteral(" dk");
}

QLinearGradient gradient(const QRectF &rect, const QColor &from, const QColor &to, bool diagonal)
{
    // The end points are in the painter's coordinates, so the gradient fits only a shape drawn at
    // this same rect.
    QLinearGradient g(rect.topLeft(), diagonal ? rect.bottomRight() : rect.bottomLeft());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

} // namespace IlanGorunum
