/*
 * Rewrites the colours in style sheets when the theme mode changes. build turns two palettes and
 * the registered pairs into a ColorMap, one for text and one for fills; restyled walks the
 * declarations of a sheet, picks the map by property and lets mapValue swap the colours it knows.
 * restyleWidgets runs this over the application's widgets. The pair list is kept between calls, so
 * a pair must be added before the change that should swap it.
 */
#include "theme_restyle.h"

#include "app_colors.h"

#include <QApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QWidget>

#include <optional>
#include <span>

namespace {

// Keyed by the colour's RGB; the whole ARGB is kept to tell an exact token
// from a see-through use of its RGB.
struct ColorMap
{
    QHash<QRgb, QColor> exact;
    QHash<QRgb, QColor> byRgb;

    void add(const QColor &from, const QColor &to)
    {
        // The first entry for a key stays, so the order of add calls is the order of priority.
        if (!exact.contains(from.rgba()))
            exact.insert(from.rgba(), to);
        if (!byRgb.contains(from.rgb()))
            byRgb.insert(from.rgb(), to);
    }
    std::optional<QColor> map(const QColor &c) const
    {
        // An exact match takes the target with its own alpha; a match on RGB alone keeps the alpha
        // of c. With opaque white mapped to #1E1E2C, rgba(255, 255, 255, 128) becomes rgba(30, 30,
        // 44, 128).
        if (auto it = exact.constFind(c.rgba()); it != exact.cend())
            return *it;
        if (auto it = byRgb.constFind(c.rgb()); it != byRgb.cend()) {
            QColor out = *it;
            out.setAlpha(c.alpha());
            return out;
        }
        return std::nullopt;
    }
};

using Member = QColor AppColors::*;

QList<QPair<QColor, QColor>> &pairs()
{
    static QList<QPair<QColor, QColor>> list;
    return list;
}

// Text tokens first for "color", surfaces first for the rest; the first
// token of the old palette with a given colour decides.
ColorMap build(const ThemeRestyle::Palette &from, const ThemeRestyle::Palette &to, bool text)
{
    static const Member textFirst[] = {&AppColors::textPrimary,
                                       &AppColors::heading,
                                       &AppColors::textBody,
                                       &AppColors::textMuted,
                                       &AppColors::textHint,
                                       &AppColors::textOnPrimary};
    static const Member fillFirst[] = {&AppColors::surface,
                                       &AppColors::card,
                                       &AppColors::background,
                                       &AppColors::scaffoldBackground,
                                       &AppColors::surfaceLow,
                                       &AppColors::surfaceMid,
                                       &AppColors::surfaceHigh,
                                       &AppColors::divider,
                                       &AppColors::borderSubtle,
                                       &AppColors::borderStrong,
                                       &AppColors::inputFill,
                                       &AppColors::inputBorder};
    ColorMap map;
    // If a text token and a surface share one old colour, this order sends it to the new text
    // token in one map and to the new surface in the other.
    for (Member m : text ? std::span<const Member>(textFirst) : std::span<const Member>(fillFirst))
        map.add(from.colors->*m, to.colors->*m);
    map.add(from.primary, to.primary);
    for (const AppColors::Field &f : AppColors::fields())
        map.add(from.colors->*f.member, to.colors->*f.member);
    // Compared by address: a copy of the dark colours would count as light, so pass
    // AppColors::dark() itself.
    const bool toDark = to.colors == &AppColors::dark();
    // Pairs come last, so a token of the same colour wins.
    for (const auto &[light, dark] : pairs())
        toDark ? map.add(light, dark) : map.add(dark, light);
    return map;
}

QString cssOf(const QColor &c)
{
    // Integer channels, alpha included, are what mapValue reads, so a result can be restyled again
    // at the next change.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

QString mapValue(const QString &value, const ColorMap &map)
{
    // Reads rgba() with four integers and six-digit hex; other spellings, such as names or
    // #AARRGGBB, stay as written.
    static const QRegularExpression color(QStringLiteral(
        R"(rgba\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)|#([0-9A-Fa-f]{6})\b)"));
    QString out;
    qsizetype last = 0;
    for (auto it = color.globalMatch(value); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QColor c = m.captured(5).isEmpty() ? QColor(m.captured(1).toInt(),
                                                          m.captured(2).toInt(),
                                                          m.captured(3).toInt(),
                                                          m.captured(4).toInt())
                                                 : QColor(u'#' + m.captured(5));
        out += value.mid(last, m.capturedStart() - last);
        const std::optional<QColor> mapped = map.map(c);
        out += mapped ? cssOf(*mapped) : m.captured();
        last = m.capturedEnd();
    }
    return last == 0 ? value : out + value.mid(last);
}
} // namespace

QString ThemeRestyle::restyled(const QString &sheet, const Palette &from, const Palette &to)
{
    if (sheet.isEmpty() || !from.colors || !to.colors)
        return sheet;
    // A selector such as QPushButton:hover also matches, as property and value, but its name is in
    // neither group below and it is left alone.
    static const QRegularExpression declaration(
        QStringLiteral(R"(([A-Za-z-]+)(\s*:\s*)([^;{}]+))"));
    const ColorMap text = build(from, to, true);
    const ColorMap fill = build(from, to, false);
    QString out;
    qsizetype last = 0;
    for (auto it = declaration.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString property = m.captured(1).toLower();
        const bool isText = property == u"color" || property == u"selection-color";
        const bool isFill = property.startsWith(u"background") || property.startsWith(u"border")
                            || property.startsWith(u"outline")
                            || property == u"selection-background-color"
                            || property == u"alternate-background-color";
        // last stays put, so the skipped text is copied with the next change or at the end.
        if (!isText && !isFill)
            continue;
        out += sheet.mid(last, m.capturedStart() - last);
        out += m.captured(1) + m.captured(2) + mapValue(m.captured(3), isText ? text : fill);
        last = m.capturedEnd();
    }
    return last == 0 ? sheet : out + sheet.mid(last);
}

QColor ThemeRestyle::restyledColor(const QColor &c, bool text, const Palette &from, const Palette &to)
{
    if (!from.colors || !to.colors)
        return c;
    // As a sheet holds it: eight bits a channel.
    const QColor held = QColor::fromRgba(c.rgba());
    return QColor::fromRgba(build(from, to, text).map(held).value_or(held).rgba());
}

void ThemeRestyle::restyleWidgets(const Palette &from, const Palette &to)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        const QString sheet = w->styleSheet();
        // styleSheet() gives just the widget's own sheet, so a child styled through its parent
        // counts as empty here.
        if (sheet.isEmpty()) {
            if (auto *painted = dynamic_cast<Painted *>(w))
                painted->restyle(from, to);
            continue;
        }
        const QString changed = restyled(sheet, from, to);
        // Setting a sheet makes Qt polish the widget again, so an unchanged one is not set.
        if (changed != sheet)
            w->setStyleSheet(changed);
    }
}

void ThemeRestyle::addPair(QRgb light, const QColor &dark)
{
    // fromRgba reads the alpha too, so light needs its FF byte to be opaque. If two light colours
    // share one dark, the one added first wins on the way back to light mode.
    pairs().append({QColor::fromRgba(light), dark});
}
