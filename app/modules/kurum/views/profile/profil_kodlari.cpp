/*
 * Gives the profile's views the label, colour and icon that belong to a code, and sets the side
 * margins of a tab. Each table is a function-local static: built once, at the first call, and then
 * shared by const reference for the rest of the program. The features view takes a row's icon from
 * one table and a group's colour and icon from another, so the codes here must be spelled exactly
 * as the data has them.
 */
#include "profil_kodlari.h"

#include <QLayout>
#include <QWidget>

namespace ProfilKodlari {

const KodTablosu &fotoTipleri()
{
    // The last row, apart from the list, has an empty code and repeats the label, colour and icon
    // of "galeri"; change the two together. Some types share a colour, such as "kapak" and
    // "yemekhane", so a colour alone does not tell the type.
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("galeri"), QStringLiteral("Galeri"), QColor::fromRgba(0xFFB0AB9C), MaterialIcon::image},
            {QStringLiteral("kapak"), QStringLiteral("Kapak"), QColor::fromRgba(0xFFE3A857), MaterialIcon::image},
            {QStringLiteral("logo"), QStringLiteral("Logo"), QColor::fromRgba(0xFF6FA8B8), MaterialIcon::image},
            {QStringLiteral("bina"), QStringLiteral("Bina"), QColor::fromRgba(0xFF7AA340), MaterialIcon::business},
            {QStringLiteral("sinif"), QStringLiteral("Sınıf"), QColor::fromRgba(0xFF99C45B), MaterialIcon::classIcon},
            {QStringLiteral("laboratuvar"), QStringLiteral("Laboratuvar"), QColor::fromRgba(0xFFC56C5B), Fa::flask},
            {QStringLiteral("kutuphane"), QStringLiteral("Kütüphane"), QColor::fromRgba(0xFF4527A0), MaterialIcon::localLibrary},
            {QStringLiteral("spor"), QStringLiteral("Spor"), QColor::fromRgba(0xFF99C45B), MaterialIcon::sportsSoccer},
            {QStringLiteral("yemekhane"), QStringLiteral("Yemekhane"), QColor::fromRgba(0xFFE3A857), MaterialIcon::restaurantMenu},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), QColor::fromRgba(0xFFB0AB9C), MaterialIcon::image},
        },
        {QString(), QStringLiteral("Galeri"), QColor::fromRgba(0xFFB0AB9C), MaterialIcon::image});
    return t;
}

const KodTablosu &ozellikIkonlari()
{
    // The codes are the icon names a feature carries, mapped to the nearest icon at hand: "hotel"
    // gives a chair, "fitness_center" a football. Label and colour stay empty because the features
    // view uses only the icon here and colours the row by its category.
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("menu_book"), {}, {}, MaterialIcon::menuBook},
            {QStringLiteral("quiz"), {}, {}, MaterialIcon::quiz},
            {QStringLiteral("computer"), {}, {}, MaterialIcon::computer},
            {QStringLiteral("person"), {}, {}, MaterialIcon::person},
            {QStringLiteral("schedule"), {}, {}, MaterialIcon::accessTime},
            {QStringLiteral("science"), {}, {}, Fa::flask},
            {QStringLiteral("local_library"), {}, {}, MaterialIcon::localLibrary},
            {QStringLiteral("fitness_center"), {}, {}, Fa::futbol},
            {QStringLiteral("restaurant"), {}, {}, MaterialIcon::restaurantMenu},
            {QStringLiteral("local_parking"), {}, {}, MaterialIcon::directionsCar},
            {QStringLiteral("smart_display"), {}, {}, MaterialIcon::slideshow},
            {QStringLiteral("desktop_windows"), {}, {}, MaterialIcon::terminal},
            {QStringLiteral("wifi"), {}, {}, MaterialIcon::hub},
            {QStringLiteral("tablet"), {}, {}, Fa::mobileScreen},
            {QStringLiteral("video_call"), {}, {}, MaterialIcon::videocam},
            {QStringLiteral("groups"), {}, {}, MaterialIcon::groups},
            {QStringLiteral("psychology"), {}, {}, MaterialIcon::psychology},
            {QStringLiteral("family_restroom"), {}, {}, MaterialIcon::familyRestroom},
            {QStringLiteral("directions_bus"), {}, {}, MaterialIcon::directionsBus},
            {QStringLiteral("hotel"), {}, {}, MaterialIcon::chair},
        },
        MaterialIcon::star);
    return t;
}

const KodTablosu &kategoriler()
{
    // The code is the category's name itself, Turkish letters and "&" included, and
    // ozellikGruplari() also shows that name as the group's title. Renaming a category in the data
    // alone would part it from its colour and icon here.
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("Akademik"), {}, QColor::fromRgba(0xFF7AA340), MaterialIcon::menuBook},
            {QStringLiteral("Fiziksel İmkânlar"), {}, QColor::fromRgba(0xFF99C45B), MaterialIcon::business},
            {QStringLiteral("Teknoloji"), {}, QColor::fromRgba(0xFF6FA8B8), MaterialIcon::computer},
            {QStringLiteral("Sosyal & Destek"), {}, QColor::fromRgba(0xFFE3A857), MaterialIcon::groups},
        },
        MaterialIcon::star, QColor::fromRgba(0xFFB0AB9C));
    return t;
}

void sekmeKenarlari(QWidget *sayfa, bool genis)
{
    // Sets the margins on the widget's own layout, so it must be called once that layout exists;
    // without one nothing happens. Wide gives 16 px left and right, narrow 0, and top and bottom
    // are set to 0 both times.
    if (QLayout *l = sayfa->layout())
        l->setContentsMargins(genis ? 16 : 0, 0, genis ? 16 : 0, 0);
}

} // namespace ProfilKodlari
