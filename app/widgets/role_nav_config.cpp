/*
 * Holds the bottom navigation of each role, looked up by role: item icons and labels, the centre
 * button and the colours. All six tables are built together on the first call and then returned by
 * reference. They copy the shared label constants, so the first call must come after this file's
 * globals are initialised, not from the static initialisation of another file.
 */
#include "role_nav_config.h"

namespace {
const QString kHome = QStringLiteral("Ana Sayfa");
const QString kCounsellors = QStringLiteral("Danışmanlar");
const QString kProfile = QStringLiteral("Profil");
} // namespace

const RoleNavConfig &RoleNavConfig::of(UserRole role)
{
    // The nested braces stand for the struct, the std::array and the plain array inside it. Items
    // skip the centre slot, so the third entry, at index 2, belongs to slot 3.
    static const RoleNavConfig danisman{
        {{{Fa::house, kHome},
          {Fa::userTie, kCounsellors},
          {Fa::compass, QStringLiteral("Keşfet")},
          {Fa::userGear, kProfile}}},
        Fa::bullhorn,
        QStringLiteral("İlanlar"),
        RoleColorScheme::of(UserRole::danisman)};
    static const RoleNavConfig ogrenci{
        {{{Fa::house, kHome},
          {Fa::chalkboardUser, kCounsellors},
          {Fa::magnifyingGlass, QStringLiteral("Keşfet")},
          {Fa::userGraduate, kProfile}}},
        Fa::graduationCap,
        // The page it opens: "Keşfet" is the next slot's.
        QStringLiteral("İlanlar"),
        RoleColorScheme::of(UserRole::ogrenci)};
    static const RoleNavConfig veli{
        {{{Fa::house, kHome},
          {Fa::userDoctor, kCounsellors},
          {Fa::child, QStringLiteral("Çocuğum")},
          {Fa::userShield, kProfile}}},
        Fa::handshake,
        QStringLiteral("İlanlar"),
        RoleColorScheme::of(UserRole::veli)};
    static const RoleNavConfig ogretmen{
        {{{Fa::house, kHome},
          {Fa::briefcase, kCounsellors},
          {Fa::school, QStringLiteral("Keşfet")},
          {Fa::chalkboard, kProfile}}},
        Fa::bookOpen,
        QStringLiteral("İlanlar"),
        RoleColorScheme::of(UserRole::ogretmen)};
    // An index does not mean the same page for every role: kCounsellors is items[1] in the tables
    // above but items[2] here.
    static const RoleNavConfig kurum{
        {{{Fa::house, kHome},
          {Fa::usersGear, QStringLiteral("Kullanıcılar")},
          {Fa::userTie, kCounsellors},
          {Fa::buildingColumns, kProfile}}},
        Fa::commentDots,
        QStringLiteral("Mesajlar"),
        RoleColorScheme::of(UserRole::kurum)};
    static const RoleNavConfig admin{
        {{{Fa::house, QStringLiteral("Dashboard")},
          {Fa::userTie, QStringLiteral("Danışman")},
          {Fa::users, QStringLiteral("Kullanıcı")},
          {Fa::gear, QStringLiteral("Ayarlar")}}},
        Fa::certificate,
        QStringLiteral("Uzmanlık"),
        RoleColorScheme::of(UserRole::danisman)}; // the console keeps the brand blues
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // new role; until it has a case it gets the danisman table.
    switch (role) {
    case UserRole::ogrenci: return ogrenci;
    case UserRole::veli: return veli;
    case UserRole::ogretmen: return ogretmen;
    case UserRole::kurum: return kurum;
    case UserRole::admin: return admin;
    case UserRole::danisman: break;
    }
    return danisman;
}
