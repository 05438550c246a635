#pragma once

#include <QColor>
#include <QIcon>

class QFont;
class QPainter;
class QPixmap;
class QRectF;

enum class IconFont { faSolid, faRegular, faBrands, material };

// One glyph of an icon font, addressed by its code point.
struct IconGlyph
{
    IconFont font = IconFont::faSolid;
    char32_t code = 0;

    bool isNull() const { return code == 0; }
    bool operator==(const IconGlyph &) const = default;
};

// Icons drawn from the asset icon fonts (Font Awesome 6 Free, Material Icons).
namespace Icons {

// The icon font at a pixel size; the glyph's height is that size.
QFont font(IconFont font, int pixelSize);
QString text(const IconGlyph &glyph);
// Draws the glyph centred in `rect`, `size` px high.
void paint(QPainter &painter,
           const QRectF &rect,
           const IconGlyph &glyph,
           const QColor &color,
           double size);
QPixmap pixmap(const IconGlyph &glyph, int size, const QColor &color, qreal devicePixelRatio = 1);
// A scalable icon (buttons, menus, actions).
QIcon icon(const IconGlyph &glyph, const QColor &color);

} // namespace Icons

// The glyphs our shared widgets use, by their Font Awesome names.
namespace Fa {
inline constexpr IconGlyph house{IconFont::faRegular, 0xF015};
inline constexpr IconGlyph userTie{IconFont::faSolid, 0xF508};
inline constexpr IconGlyph bullhorn{IconFont::faSolid, 0xF0A1};
inline constexpr IconGlyph compass{IconFont::faRegular, 0xF14E};
inline constexpr IconGlyph userGear{IconFont::faSolid, 0xF4FE};
inline constexpr IconGlyph chalkboardUser{IconFont::faSolid, 0xF51C};
inline constexpr IconGlyph graduationCap{IconFont::faSolid, 0xF19D};
inline constexpr IconGlyph magnifyingGlass{IconFont::faSolid, 0xF002};
inline constexpr IconGlyph userGraduate{IconFont::faSolid, 0xF501};
inline constexpr IconGlyph userDoctor{IconFont::faSolid, 0xF0F0};
inline constexpr IconGlyph handshake{IconFont::faRegular, 0xF2B5};
inline constexpr IconGlyph child{IconFont::faSolid, 0xF1AE};
inline constexpr IconGlyph userShield{IconFont::faSolid, 0xF505};
inline constexpr IconGlyph briefcase{IconFont::faSolid, 0xF0B1};
inline constexpr IconGlyph bookOpen{IconFont::faSolid, 0xF518};
inline constexpr IconGlyph school{IconFont::faSolid, 0xF549};
inline constexpr IconGlyph chalkboard{IconFont::faSolid, 0xF51B};
inline constexpr IconGlyph usersGear{IconFont::faSolid, 0xF509};
inline constexpr IconGlyph commentDots{IconFont::faRegular, 0xF4AD};
inline constexpr IconGlyph buildingColumns{IconFont::faSolid, 0xF19C};
inline constexpr IconGlyph chevronLeft{IconFont::faSolid, 0xF053};
inline constexpr IconGlyph chevronRight{IconFont::faSolid, 0xF054};
inline constexpr IconGlyph bars{IconFont::faSolid, 0xF0C9};
inline constexpr IconGlyph bell{IconFont::faRegular, 0xF0F3};
inline constexpr IconGlyph circleInfo{IconFont::faSolid, 0xF05A};
inline constexpr IconGlyph user{IconFont::faRegular, 0xF007};
inline constexpr IconGlyph lock{IconFont::faSolid, 0xF023};
inline constexpr IconGlyph envelope{IconFont::faRegular, 0xF0E0};
inline constexpr IconGlyph inbox{IconFont::faSolid, 0xF01C};
inline constexpr IconGlyph headset{IconFont::faSolid, 0xF590};
inline constexpr IconGlyph circleQuestion{IconFont::faRegular, 0xF059};
inline constexpr IconGlyph shieldHalved{IconFont::faSolid, 0xF3ED};
inline constexpr IconGlyph fileContract{IconFont::faSolid, 0xF56C};
inline constexpr IconGlyph phone{IconFont::faSolid, 0xF095};
inline constexpr IconGlyph locationDot{IconFont::faSolid, 0xF3C5};
inline constexpr IconGlyph paperPlane{IconFont::faSolid, 0xF1D8};
inline constexpr IconGlyph tag{IconFont::faSolid, 0xF02B};
inline constexpr IconGlyph arrowLeft{IconFont::faSolid, 0xF060};
inline constexpr IconGlyph arrowRight{IconFont::faSolid, 0xF061};
inline constexpr IconGlyph arrowUp{IconFont::faSolid, 0xF062};
inline constexpr IconGlyph arrowDown{IconFont::faSolid, 0xF063};
inline constexpr IconGlyph shareNodes{IconFont::faSolid, 0xF1E0};
inline constexpr IconGlyph clock{IconFont::faRegular, 0xF017};
inline constexpr IconGlyph arrowsRotate{IconFont::faSolid, 0xF021};
inline constexpr IconGlyph newspaper{IconFont::faRegular, 0xF1EA};
inline constexpr IconGlyph folderOpen{IconFont::faRegular, 0xF07C};
inline constexpr IconGlyph circleExclamation{IconFont::faSolid, 0xF06A};
inline constexpr IconGlyph camera{IconFont::faSolid, 0xF030};
inline constexpr IconGlyph microphone{IconFont::faSolid, 0xF130};
inline constexpr IconGlyph images{IconFont::faRegular, 0xF302};
inline constexpr IconGlyph key{IconFont::faSolid, 0xF084};
inline constexpr IconGlyph trash{IconFont::faSolid, 0xF2ED};
inline constexpr IconGlyph xmark{IconFont::faSolid, 0xF00D};
inline constexpr IconGlyph list{IconFont::faSolid, 0xF03A};
inline constexpr IconGlyph sliders{IconFont::faSolid, 0xF1DE};
inline constexpr IconGlyph globe{IconFont::faSolid, 0xF0AC};
inline constexpr IconGlyph users{IconFont::faSolid, 0xF0C0};
inline constexpr IconGlyph clipboardList{IconFont::faSolid, 0xF46D};
// The sign-in pages.
inline constexpr IconGlyph eye{IconFont::faSolid, 0xF06E};
inline constexpr IconGlyph eyeSlash{IconFont::faSolid, 0xF070};
inline constexpr IconGlyph rightToBracket{IconFont::faSolid, 0xF2F6};
inline constexpr IconGlyph rightFromBracket{IconFont::faSolid, 0xF2F5};
inline constexpr IconGlyph building{IconFont::faSolid, 0xF1AD};
inline constexpr IconGlyph mobileScreen{IconFont::faSolid, 0xF3CF};
inline constexpr IconGlyph certificate{IconFont::faSolid, 0xF0A3};
inline constexpr IconGlyph pen{IconFont::faSolid, 0xF304};
inline constexpr IconGlyph userCheck{IconFont::faSolid, 0xF4FC};
inline constexpr IconGlyph check{IconFont::faSolid, 0xF00C};
inline constexpr IconGlyph commentSms{IconFont::faSolid, 0xF7CD};
inline constexpr IconGlyph rocket{IconFont::faSolid, 0xF135};
inline constexpr IconGlyph circleCheck{IconFont::faSolid, 0xF058};
inline constexpr IconGlyph shield{IconFont::faSolid, 0xF132};
inline constexpr IconGlyph lightbulb{IconFont::faRegular, 0xF0EB};
inline constexpr IconGlyph scaleBalanced{IconFont::faSolid, 0xF24E};
inline constexpr IconGlyph heart{IconFont::faRegular, 0xF004};
inline constexpr IconGlyph video{IconFont::faSolid, 0xF03D};
inline constexpr IconGlyph calendarCheck{IconFont::faRegular, 0xF274};
inline constexpr IconGlyph chartLine{IconFont::faSolid, 0xF201};
inline constexpr IconGlyph comments{IconFont::faRegular, 0xF086};
inline constexpr IconGlyph bullseye{IconFont::faSolid, 0xF140};
inline constexpr IconGlyph calendarDays{IconFont::faRegular, 0xF133};
inline constexpr IconGlyph twitter{IconFont::faBrands, 0xF099};
inline constexpr IconGlyph facebook{IconFont::faBrands, 0xF09A};
inline constexpr IconGlyph instagram{IconFont::faBrands, 0xF16D};
inline constexpr IconGlyph linkedin{IconFont::faBrands, 0xF08C};
inline constexpr IconGlyph youtube{IconFont::faBrands, 0xF167};
inline constexpr IconGlyph whatsapp{IconFont::faBrands, 0xF232};
} // namespace Fa

namespace MaterialIcon {
inline constexpr IconGlyph imageOutlined{IconFont::material, 0xE3F4};
inline constexpr IconGlyph brokenImageOutlined{IconFont::material, 0xE3AD};
inline constexpr IconGlyph chevronRightRounded{IconFont::material, 0xE5CC};
} // namespace MaterialIcon
