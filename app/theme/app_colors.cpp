/*
 * Builds the light and dark palettes and does arithmetic on colours. One table of member pointers
 * drives construction, interpolation and comparison, so its order is the contract that the two
 * lists of colour values must follow. Each palette is built on first use and then shared by
 * reference.
 */
#include "app_colors.h"

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;

// Assigns by position: the fifth value, for example, lands in textOnPrimary, the fifth table
// entry. The list must hold one value for each of the 41 fields, since the loop counts fields and
// not values.
AppColors make(std::initializer_list<QRgb> values)
{
    AppColors c;
    auto it = values.begin();
    // fromRgba keeps the top byte as alpha; the plain QColor(QRgb) constructor would ignore it and
    // turn overlays such as 0x14005DA9 opaque.
    for (const auto &field : AppColors::fields())
        c.*(field.member) = QColor::fromRgba(*it++);
    return c;
}
} // namespace

const std::array<AppColors::Field, 41> &AppColors::fields()
{
#define NV_FIELD(name) Field{#name, &AppColors::name}
    // A new colour needs a member, an entry here, the larger array size and a value at the same
    // position in both palettes. A member left out of this table would stay an invalid QColor and
    // be skipped by lerp and operator==.
    static const std::array<Field, 41> list{
        NV_FIELD(textPrimary),       NV_FIELD(textBody),         NV_FIELD(textMuted),
        NV_FIELD(textHint),          NV_FIELD(textOnPrimary),    NV_FIELD(heading),
        NV_FIELD(surface),           NV_FIELD(surfaceLow),       NV_FIELD(surfaceMid),
        NV_FIELD(surfaceHigh),       NV_FIELD(background),       NV_FIELD(scaffoldBackground),
        NV_FIELD(divider),           NV_FIELD(borderStrong),     NV_FIELD(borderSubtle),
        NV_FIELD(card),              NV_FIELD(cardShadow),       NV_FIELD(sidebar),
        NV_FIELD(sidebarHover),      NV_FIELD(sidebarSelected),  NV_FIELD(sidebarItem),
        NV_FIELD(sidebarAccent),     NV_FIELD(navBar),           NV_FIELD(brand),
        NV_FIELD(topBar),            NV_FIELD(topBarBorder),     NV_FIELD(inputFill),
        NV_FIELD(inputBorder),       NV_FIELD(inputFocus),       NV_FIELD(hoverOverlay),
        NV_FIELD(splashOverlay),     NV_FIELD(highlightOverlay), NV_FIELD(pressedOverlay),
        NV_FIELD(success),           NV_FIELD(successBackground), NV_FIELD(error),
        NV_FIELD(errorBackground),   NV_FIELD(warning),          NV_FIELD(warningBackground),
        NV_FIELD(info),              NV_FIELD(infoBackground)};
#undef NV_FIELD
    return list;
}

const AppColors &AppColors::light()
{
    // AppTheme::apply compares palette addresses to notice a change of mode, so this must stay one
    // static object, returned by reference.
    static const AppColors c = make({
        0xFF1A2E50, 0xFF37474F, 0xFF7B8794, 0xFFB0BEC5, kWhite,     0xFF1A2E50, kWhite,
        0xFFF5F7FA, 0xFFF0F2F5, 0xFFEAEDF1, 0xFFEEF2F6, 0xFFEEF2F6, 0xFFE8ECF0, 0xFFD0D5DD,
        0xFFE8ECF0, kWhite,     0x12000000, kWhite,     0xFFF5F7FA, 0x14005DA9, 0xFF37474F,
        0xFF005DA9, 0xFFF2F2F2, 0xFF005DA9, kWhite,     0xFFE8ECF0, kWhite,     0xFFE8ECF0,
        0xFF005DA9, 0x0A005DA9, 0x14005DA9, 0x1F005DA9, 0x29005DA9, 0xFF4CAF50, 0xFFE8F5E9,
        0xFFE53935, 0xFFFFEBEE, 0xFFFFC107, 0xFFFFF8E1, 0xFF2196F3, 0xFFE3F2FD,
    });
    return c;
}

const AppColors &AppColors::dark()
{
    // Same order as in light(). The 30th value, 0x1400AEEF, becomes hoverOverlay with alpha 20 of
    // 255.
    static const AppColors c = make({
        0xFFE8ECF0, 0xFFB0BEC5, 0xFF78909C, 0xFF546E7A, kWhite,     0xFFE8ECF0, 0xFF1E1E2C,
        0xFF252536, 0xFF2A2A3C, 0xFF323245, 0xFF161622, 0xFF161622, 0xFF2E2E40, 0xFF3D3D52,
        0xFF2E2E40, 0xFF1E1E2C, 0x40000000, 0xFF1A1A28, 0xFF252536, 0x3300AEEF, 0xFF9E9EAE,
        0xFF00AEEF, 0xFF1A1A28, 0xFF003B73, 0xFF1E1E2C, 0xFF2E2E40, 0xFF252536, 0xFF3D3D52,
        0xFF00AEEF, 0x1400AEEF, 0x2900AEEF, 0x3D00AEEF, 0x5200AEEF, 0xFF66BB6A, 0xFF1B3D1F,
        0xFFEF5350, 0xFF3D1818, 0xFFFFCA28, 0xFF3D3518, 0xFF42A5F5, 0xFF183050,
    });
    return c;
}

AppColors AppColors::lerp(const AppColors *other, double t) const
{
    // Without a second palette t has no effect.
    if (!other)
        return *this;
    AppColors out;
    for (const auto &field : fields())
        out.*(field.member) = lerpColor(this->*(field.member), other->*(field.member), t);
    return out;
}

bool AppColors::operator==(const AppColors &other) const
{
    for (const auto &field : fields()) {
        if (this->*(field.member) != other.*(field.member))
            return false;
    }
    return true;
}

QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    // Truncated and clamped per channel, as the theme animation expects.
    const auto mix = [t](int x, int y) { return qBound(0, int(x + (y - x) * t), 255); };
    // Channels are mixed without premultiplying by alpha. From 0 to 255 at t = 0.5 gives 127, not
    // 128; at t = 1.2 the 306 is clamped to 255.
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

QColor withOpacity(QColor color, double opacity)
{
    // Replaces the alpha instead of scaling it, so a translucent colour can become more opaque. An
    // opacity of 1.5 counts as 1.0.
    color.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return color;
}
