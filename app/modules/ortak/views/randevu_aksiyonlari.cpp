/*
 * Turns an appointment's status into the actions offered for it and into the colours and icons
 * that show it. `icin` picks the actions, and `gorunum` then gives the label, icon and colour of
 * each one. Statuses are compared as plain strings, so a misspelt or new status raises no error
 * and takes the fallback at the end of each function.
 */
#include "randevu_aksiyonlari.h"

#include "theme/app_theme.h"

namespace RandevuAksiyonlari {

namespace {
constexpr QRgb kTeal = 0x11998E;
constexpr QRgb kKirmizi = 0xEF5350;
constexpr QRgb kAmber = 0xFFA000;
} // namespace

// The tab matters only while the request is pending: the receiver may accept or reject, the sender
// may withdraw. An approved online meeting gives join, complete, cancel; an approved one in person
// gives only the last two. A completed one can be rated just by the user who requested it, and
// only while `puan` is unset.
QList<Aksiyon> icin(const Randevu &r, bool gelen, const QString &rol, qint64 id)
{
    if (r.durum == u"bekliyor")
        return gelen ? QList<Aksiyon>{Aksiyon::onayla, Aksiyon::reddet}
                     : QList<Aksiyon>{Aksiyon::talebiIptal};
    if (r.durum == u"onaylandi")
        return r.online() ? QList<Aksiyon>{Aksiyon::katil, Aksiyon::tamamla, Aksiyon::iptal}
                          : QList<Aksiyon>{Aksiyon::tamamla, Aksiyon::iptal};
    if (r.durum == u"tamamlandi" && r.benTalepEttim(rol, id) && !r.puan)
        return {Aksiyon::degerlendir};
    return {};
}

Gorunum gorunum(Aksiyon a)
{
    switch (a) {
    case Aksiyon::onayla:
        return {QStringLiteral("Onayla"), MaterialIcon::check, QColor::fromRgb(kTeal)};
    case Aksiyon::reddet:
        return {QStringLiteral("Reddet"), MaterialIcon::close, QColor::fromRgb(kKirmizi)};
    case Aksiyon::talebiIptal:
        return {QStringLiteral("Talebi İptal Et"), MaterialIcon::cancel, QColor::fromRgb(kKirmizi)};
    case Aksiyon::katil:
        return {QStringLiteral("Görüşmeye Katıl"),
                MaterialIcon::videocam,
                QColor::fromRgb(kTeal),
                true};
    case Aksiyon::tamamla:
        return {QStringLiteral("Tamamla"), MaterialIcon::doneAll, AppTheme::primary()};
    case Aksiyon::iptal:
        return {QStringLiteral("İptal"), MaterialIcon::cancel, QColor::fromRgb(kKirmizi)};
    case Aksiyon::degerlendir:
        return {QStringLiteral("Değerlendir"), MaterialIcon::star, QColor::fromRgb(kAmber), true};
    }
    // Reached only by a value outside the enum, since the switch handles every enumerator.
    return {};
}

QColor durumRengi(const QString &durum)
{
    if (durum == u"onaylandi")
        return QColor::fromRgb(kTeal);
    if (durum == u"reddedildi")
        return QColor::fromRgb(kKirmizi);
    if (durum == u"iptal")
        return QColor::fromRgb(0x9E9E9E);
    if (durum == u"tamamlandi")
        return QColor::fromRgb(0x667EEA);
    // Pending and unknown statuses both end up amber, and durumIkonu gives the same group the
    // clock.
    return QColor::fromRgb(kAmber);
}

IconGlyph durumIkonu(const QString &durum)
{
    if (durum == u"onaylandi")
        return MaterialIcon::check; // check
    if (durum == u"reddedildi")
        return MaterialIcon::close; // close
    if (durum == u"iptal")
        return MaterialIcon::block; // block
    if (durum == u"tamamlandi")
        return MaterialIcon::doneAll; // done all
    return MaterialIcon::accessTime;  // clock
}

} // namespace RandevuAksiyonlari
