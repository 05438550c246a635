#include "randevu_aksiyonlari.h"

#include "theme/app_theme.h"

namespace RandevuAksiyonlari {

namespace {
constexpr QRgb kTeal = 0x11998E;
constexpr QRgb kKirmizi = 0xEF5350;
constexpr QRgb kAmber = 0xFFA000;

IconGlyph mi(char32_t code)
{
    return {IconFont::material, code};
}
} // namespace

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
        return {QStringLiteral("Onayla"), mi(0xE5CA), QColor::fromRgb(kTeal)};
    case Aksiyon::reddet:
        return {QStringLiteral("Reddet"), mi(0xE5CD), QColor::fromRgb(kKirmizi)};
    case Aksiyon::talebiIptal:
        return {QStringLiteral("Talebi İptal Et"), mi(0xE5C9), QColor::fromRgb(kKirmizi)};
    case Aksiyon::katil:
        return {QStringLiteral("Görüşmeye Katıl"), mi(0xE04B), QColor::fromRgb(kTeal), true};
    case Aksiyon::tamamla:
        return {QStringLiteral("Tamamla"), mi(0xE877), AppTheme::primary()};
    case Aksiyon::iptal:
        return {QStringLiteral("İptal"), mi(0xE5C9), QColor::fromRgb(kKirmizi)};
    case Aksiyon::degerlendir:
        return {QStringLiteral("Değerlendir"), mi(0xE838), QColor::fromRgb(kAmber), true};
    }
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
    return QColor::fromRgb(kAmber);
}

IconGlyph durumIkonu(const QString &durum)
{
    if (durum == u"onaylandi")
        return mi(0xE5CA); // check
    if (durum == u"reddedildi")
        return mi(0xE5CD); // close
    if (durum == u"iptal")
        return mi(0xE14B); // block
    if (durum == u"tamamlandi")
        return mi(0xE877); // done all
    return mi(0xE192);     // clock
}

} // namespace RandevuAksiyonlari
