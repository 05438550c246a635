#include "app_theme.h"

#include "app_style.h"
#include "held_font.h"

#include "core/di.h"
#include "platform_appearance.h"
#include "theme_controller.h"
#include "theme_restyle.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include <cmath>

namespace {
bool g_applied = false;
// Marks the buttons and fields that carry a style sheet of their own.
const char *const kOwnSheet = "ownSheet";

class OwnSheetMarker : public QObject
{
public:
    using QObject::QObject;

    static void mark(QWidget *w)
    {
        if (!qobject_cast<QPushButton *>(w) && !qobject_cast<QLineEdit *>(w))
            return;
        const bool own = !w->styleSheet().isEmpty();
        if (w->property(kOwnSheet).toBool() == own)
            return;
        w->setProperty(kOwnSheet, own);
        // One not polished yet reads the mark when it is, as it is shown.
        if (!w->testAttribute(Qt::WA_WState_Polished))
            return;
        w->style()->unpolish(w);
        w->style()->polish(w);
    }

protected:
    // Read again as each is polished: a sheet set inside a widget with a
    // sheet of its own, before the polish, sends no style change.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if ((t == QEvent::StyleChange || t == QEvent::Polish) && watched->isWidgetType())
            mark(static_cast<QWidget *>(watched));
        return false;
    }
};

void markOwnSheets(QApplication *app)
{
    static OwnSheetMarker *marker = nullptr;
    if (marker)
        return;
    marker = new OwnSheetMarker(app);
    app->installEventFilter(marker);
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget *w : all)
        OwnSheetMarker::mark(w);
}
// The palette of the theme applied last, to restyle what it styled.
const AppColors *g_appliedColors = nullptr;
QColor g_appliedPrimary;

QColor rgba(QRgb value)
{
    return QColor::fromRgba(value);
}

// `over` blended onto `base` at `amount` (0..1), fully opaque.
QColor blend(const QColor &base, const QColor &over, double amount)
{
    QColor c = lerpColor(base, over, amount);
    c.setAlpha(base.alpha());
    return c;
}

QPalette buildPalette(const AppColors &c, const QColor &primary, bool dark)
{
    QPalette p;
    const QColor tooltip = rgba(dark ? 0xFF3D3D52 : 0xFF37474F);
    const QColor tooltipText = dark ? c.textPrimary : QColor(Qt::white);
    p.setColor(QPalette::Window, c.scaffoldBackground);
    p.setColor(QPalette::WindowText, c.textPrimary);
    p.setColor(QPalette::Base, c.inputFill);
    p.setColor(QPalette::AlternateBase, c.surfaceLow);
    p.setColor(QPalette::Text, c.textPrimary);
    p.setColor(QPalette::PlaceholderText, c.textHint);
    p.setColor(QPalette::Button, c.surface);
    p.setColor(QPalette::ButtonText, c.textPrimary);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, c.surfaceHigh);
    p.setColor(QPalette::Midlight, c.surfaceMid);
    p.setColor(QPalette::Mid, c.borderStrong);
    p.setColor(QPalette::Dark, c.borderStrong.darker(130));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0, dark ? 160 : 90));
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, primary);
    p.setColor(QPalette::LinkVisited, primary.darker(120));
    p.setColor(QPalette::ToolTipBase, tooltip);
    p.setColor(QPalette::ToolTipText, tooltipText);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.textHint);
    return p;
}

// The recipe for the standard widgets, written as one style sheet.
QString buildStyleSheet(const AppColors &c, const QColor &primary, bool dark)
{
    const auto css = AppTheme::css;
    const QColor white(Qt::white);
    const QColor onSurface = c.textPrimary;
    const QColor cardOutline = withOpacity(c.divider, dark ? 0.3 : 0.5);
    const QColor chipSelected = withOpacity(primary, dark ? 0.2 : 0.1);
    const QColor tooltip = rgba(dark ? 0xFF3D3D52 : 0xFF37474F);
    const QColor tooltipText = dark ? c.textPrimary : white;
    const QColor track = rgba(dark ? 0xFF1E1E2C : 0xFFFAFAFA);
    const QColor thumb = rgba(dark ? 0xFF3E3E50 : 0xFFE0E0E0);
    const QColor thumbHover = rgba(dark ? 0xFF5E5E70 : 0xFFBDBDBD);
    const QColor thumbDrag = rgba(dark ? 0xFF6E6E80 : 0xFF9E9E9E);

    QStringList s;
    s << QStringLiteral("QMainWindow { background: %1; }").arg(css(c.scaffoldBackground))
      << QStringLiteral("QDialog { background: %1; }").arg(css(c.surface))
      // Elevated (default) buttons.
      << QStringLiteral(
             "QPushButton { background: %1; color: %2; border: none; border-radius: 12px;"
             " padding: 16px 32px; font-size: 16px; font-weight: 600; }")
             .arg(css(primary), css(white))
      << QStringLiteral("QPushButton:hover { background: %1; }")
             .arg(css(blend(primary, white, 0.08)))
      << QStringLiteral("QPushButton:pressed { background: %1; }")
             .arg(css(blend(primary, white, 0.12)))
      << QStringLiteral("QPushButton:disabled { background: %1; color: %2; }")
             .arg(css(withOpacity(onSurface, 0.12)), css(withOpacity(onSurface, 0.38)))
      // Outlined and text buttons.
      << QStringLiteral("QPushButton[variant=\"outlined\"] { background: transparent; color: %1;"
                        " border: 1px solid %2; padding: 14px 24px; }")
             .arg(css(c.textPrimary), css(c.borderStrong))
      // Text buttons: the text variant, and every flat button, whose own
      // sheet may give it a colour but no background.
      << QStringLiteral("QPushButton[variant=\"text\"], QPushButton[flat=\"true\"] {"
                        " background: transparent; color: %1; border: none; padding: 8px 12px; }")
             .arg(css(primary))
      << QStringLiteral(
             "QPushButton[variant=\"outlined\"]:hover, QPushButton[variant=\"text\"]:hover,"
             " QPushButton[flat=\"true\"]:hover { background: %1; }")
             .arg(css(c.hoverOverlay))
      << QStringLiteral(
             "QPushButton[variant=\"outlined\"]:pressed, QPushButton[variant=\"text\"]:pressed,"
             " QPushButton[flat=\"true\"]:pressed { background: %1; }")
             .arg(css(c.highlightOverlay))
      << QStringLiteral("QPushButton[variant=\"text\"]:disabled, QPushButton[flat=\"true\"]:disabled"
                        " { background: transparent; color: %1; }")
             .arg(css(withOpacity(onSurface, 0.38)))
      // Chips.
      << QStringLiteral("QPushButton[chip=\"true\"], QToolButton[chip=\"true\"] { background: %1;"
                        " color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px 12px;"
                        " font-size: 13px; font-weight: 400; }")
             .arg(css(c.surfaceLow), css(c.textBody), css(c.borderSubtle))
      << QStringLiteral("QPushButton[chip=\"true\"]:checked, QToolButton[chip=\"true\"]:checked"
                        " { background: %1; }")
             .arg(css(chipSelected))
      // Text fields.
      << QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QComboBox,"
                        " QDateEdit, QTimeEdit, QDateTimeEdit { background: %1; color: %2;"
                        " border: 1px solid %3; border-radius: 12px; padding: 17px 19px;"
                        " font-size: 15px; selection-background-color: %4; }")
             .arg(css(c.inputFill),
                  css(c.textPrimary),
                  css(c.inputBorder),
                  css(withOpacity(primary, 0.35)))
      << QStringLiteral("QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QSpinBox:focus,"
                        " QDoubleSpinBox:focus, QComboBox:focus, QDateEdit:focus, QTimeEdit:focus,"
                        " QDateTimeEdit:focus { border: 2px solid %1; padding: 16px 18px; }")
             .arg(css(c.inputFocus))
      // A plain list under the field: the style's menu-like popup sizes its
      // rows apart from how the sheet draws them and cuts the last one.
      << QStringLiteral("QComboBox { combobox-popup: 0; }")
      << QStringLiteral("QComboBox::drop-down { border: none; width: 32px; }")
      << QStringLiteral(
             "QComboBox QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
             " selection-background-color: %4; selection-color: %2; outline: none; }")
             .arg(css(c.surface), css(c.textPrimary), css(c.divider), css(c.highlightOverlay))
      << QStringLiteral("QComboBox QAbstractItemView::item { padding: 8px 12px; }")
      // Cards and dividers.
      << QStringLiteral("QFrame[card=\"true\"] { background: %1; border: 1px solid %2;"
                        " border-radius: 18px; }")
             .arg(css(c.card), css(cardOutline))
      << QStringLiteral("QFrame[frameShape=\"4\"] { border: none; background: %1; max-height: 1px;"
                        " min-height: 1px; }")
             .arg(css(c.divider))
      << QStringLiteral("QFrame[frameShape=\"5\"] { border: none; background: %1; max-width: 1px;"
                        " min-width: 1px; }")
             .arg(css(c.divider))
      // Menus: top-level popups, so their corners stay square without a compositor.
      << QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 6px; }")
             .arg(css(c.surface), css(c.textPrimary), css(c.divider))
      << QStringLiteral("QMenu::item { padding: 8px 20px; border-radius: 8px; }")
      << QStringLiteral("QMenu::item:selected { background: %1; }").arg(css(c.highlightOverlay))
      << QStringLiteral("QMenu::separator { height: 1px; background: %1; margin: 4px 8px; }")
             .arg(css(c.divider))
      // Scrollbars: always drawn, 8 thick, thumb by state (dragged wins over hovered).
      << AppTheme::scrollBarStyleSheet(track, thumb, thumbHover, thumbDrag)
      // Tooltips.
      << QStringLiteral("QToolTip { background: %1; color: %2; border: none; border-radius: 8px;"
                        " padding: 6px 10px; font-size: 12px; }")
             .arg(css(tooltip), css(tooltipText))
      // A button or field with a style sheet of its own has its own size: the
      // defaults' deep padding above would push its text out of it.
      << QStringLiteral("QPushButton[%1=\"true\"], QLineEdit[%1=\"true\"],"
                        " QLineEdit[%1=\"true\"]:focus { padding: 0px 8px; }")
             .arg(QLatin1String(kOwnSheet));
    // Rows that scroll sideways (`sidewaysScrollArea`): no background, a thin
    // bar without arrows, over the scroll bars' rules above. The bars are the
    // area's own (in their holders, `> QWidget >`): a scroll bar elsewhere
    // is matched against its parent and grandparent, not every ancestor.
    s << QStringLiteral("QScrollArea[sideways=\"true\"] { background: transparent; }")
      << QStringLiteral("QScrollArea[sideways=\"true\"] > QWidget > QScrollBar:horizontal { height: 6px;"
                        " background: transparent; }")
      << QStringLiteral("QScrollArea[sideways=\"true\"] > QWidget > QScrollBar::handle:horizontal {"
                        " background: %1; border-radius: 3px; min-width: 24px; }")
             .arg(css(withOpacity(c.textMuted, 0.35)))
      << QStringLiteral("QScrollArea[sideways=\"true\"] > QWidget > QScrollBar::add-line,"
                        " QScrollArea[sideways=\"true\"] > QWidget > QScrollBar::sub-line { width: 0; }");
    // The back-office kit: its card lists, form texts and day line.
    s << QStringLiteral("QListView#kartListesi { background: transparent; }")
      << QStringLiteral("QListView[saydamListe=\"true\"] { background: transparent; border: none; }")
      // The search field (`OfisArama`), focused or not, over the fields' rules above.
      << QStringLiteral("OfisArama, OfisArama:focus { background: %1; border: 1px solid %2; border-radius: 14px;"
                        " padding: 0 10px; font-size: 14px; color: %3; }")
             .arg(css(c.card), css(withOpacity(c.textMuted, 0.18)), css(c.textPrimary))
      // The two panes' areas, their contents, bars and a sort row's chips in
      // them, by name: a rule ending in a bare QWidget is matched against every widget.
      << QStringLiteral("QScrollArea[saydamPanel=\"true\"], QScrollArea[saydamPanel=\"true\"] > QWidget > #birinciPanel,"
                        " QScrollArea[saydamPanel=\"true\"] > QWidget > #ikinciPanel,"
                        " QScrollArea[saydamPanel=\"true\"] > QWidget > QScrollBar,"
                        " QScrollArea[saydamPanel=\"true\"] QScrollArea > QWidget > #siralamaCipleri"
                        " { background: transparent; }")
      << QStringLiteral("QScrollArea#kayanAlan, QScrollArea#kayanAlan > QWidget > #kayanIcerik,"
                        " QScrollArea#kayanAlan > QWidget > QScrollBar { background: transparent; }")
      << QStringLiteral("QScrollArea#formAlanlari, QScrollArea#formAlanlari > QWidget > #formIcerigi,"
                        " QScrollArea#formAlanlari > QWidget > QScrollBar { background: transparent; }")
      << QStringLiteral("#ofisSayfasi[duzZemin=\"true\"] { background: %1; }").arg(css(c.background))
      << QStringLiteral("#cubukBolumu { background: %1; border-radius: 16px; border: 1px solid %2; }")
             .arg(css(c.card), css(withOpacity(c.textMuted, 0.16)))
      << QStringLiteral("#cubukBolumuBasligi { font-size: 15px; font-weight: 700; color: %1; }")
             .arg(css(c.textPrimary))
      << QStringLiteral("QLabel#formBasligi { font-size: 18px; font-weight: 700; color: %1; }")
             .arg(css(c.textPrimary))
      << QStringLiteral("QLabel#alanEtiketi { font-size: 12px; font-weight: 600; color: %1; }")
             .arg(css(c.textBody))
      << QStringLiteral("QLabel#gunMetni { font-size: 15px; font-weight: 700; }");
    // A frame's actions stand on the role's gradient: a tool button's hover is
    // a light veil under its white icon, not the style's pale bevel over it.
    s << QStringLiteral("#appShellActions QToolButton { background: transparent; border: none;"
                        " border-radius: 8px; padding: 6px; }")
      << QStringLiteral("#appShellActions QToolButton:hover { background: rgba(255, 255, 255, 46); }")
      << QStringLiteral("#appShellActions QToolButton:pressed { background: rgba(255, 255, 255, 72); }");
    // User management's tabs: grey texts, the chosen one bold in the
    // institution's green over a bar of it. Matched through the page, named
    // before the bar is made: the bar measures its tabs while it is made,
    // before a name of its own would count.
    s << QStringLiteral("#kurumKullaniciYonetimi > QTabBar::tab { padding: 10px 4px; color: %1;"
                        " border: none; border-bottom: 3px solid transparent; }")
             .arg(css(c.textMuted))
      << QStringLiteral("#kurumKullaniciYonetimi > QTabBar::tab:selected { color: #00695C;"
                        " font-weight: 700; border-bottom: 3px solid #00695C; }");
    // The students' floating button, in the institution's leaf green.
    s << QStringLiteral("QPushButton#ogrenciFab { background: #99C45B; color: white; border: none;"
                        " border-radius: 22px; padding: 0 20px; min-height: 44px; font-weight: 700; }");
    // The breadcrumb trail of a role home's top bar: the current page stands out.
    s << QStringLiteral("QToolButton#topBarCrumb { border: none; padding: 0; color: %1; }")
             .arg(css(c.textMuted))
      << QStringLiteral("QToolButton#topBarCrumb[current=\"true\"] { color: %1; }")
             .arg(css(c.textPrimary));
    // A compact field, 40 px high (the blog's search box).
    s << QStringLiteral("QLineEdit[compact=\"true\"] { padding: 0px 10px; border-radius: 10px;"
                        " font-size: 14px; }")
      << QStringLiteral("QLineEdit[compact=\"true\"]:focus { padding: 0px 9px; }");
    // The filter chip paints itself in its own font; its widget keeps the
    // kit's 12 px, not the button rules' 16 px.
    s << QStringLiteral("AtlasChip { font-size: 12px; font-weight: 600; }");
    return s.join(u'\n');
}

ThemeData buildTheme(bool dark)
{
    ThemeData t;
    t.dark = dark;
    t.colors = AppColors::of(dark);
    t.primary = rgba(dark ? AppTheme::kBrightBlue : AppTheme::kBrandBlue);
    t.palette = buildPalette(t.colors, t.primary, dark);
    t.font = QFont(QStringLiteral("Roboto"));
    t.font.setPixelSize(14);
    t.styleSheet = buildStyleSheet(t.colors, t.primary, dark);
    return t;
}
} // namespace

ThemeData AppTheme::lightTheme()
{
    return buildTheme(false);
}

ThemeData AppTheme::darkTheme()
{
    return buildTheme(true);
}

ThemeNotifier *AppTheme::notifier()
{
    static ThemeNotifier notifier;
    return &notifier;
}

void AppTheme::apply(const ThemeData &theme)
{
    PlatformAppearance::capture();
    const AppColors &colors = AppColors::of(theme.dark);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Once: the style sheet set below wraps whatever style is in place.
        static const bool styled = [] {
            QApplication::setStyle(new AppStyle(QApplication::style()->name()));
            return true;
        }();
        Q_UNUSED(styled);
        QApplication::setPalette(theme.palette);
        QApplication::setFont(theme.font);
        renewHeldFonts();
        markOwnSheets(app);
        app->setStyleSheet(theme.styleSheet);
        // What the other mode styled takes this one's colours.
        if (g_appliedColors && g_appliedColors != &colors)
            ThemeRestyle::restyleWidgets({g_appliedColors, g_appliedPrimary},
                                         {&colors, theme.primary});
    }
    g_applied = true;
    g_appliedColors = &colors;
    g_appliedPrimary = theme.primary;
    Q_EMIT notifier()->changed();
}

void AppTheme::follow(ThemeController &controller)
{
    const auto applyMode = [&controller] {
        apply(theme(controller.isDark()));
    };
    applyMode();
    controller.themeMode.subscribe(&controller, applyMode);
}

bool AppTheme::isDark()
{
    if (auto controller = Di::instance().find<ThemeController>())
        return controller->isDark();
    if (!g_applied || !qGuiApp)
        return false;
    const QPalette shown = QGuiApplication::palette();
    return shown.color(QPalette::Window).lightness()
           < shown.color(QPalette::WindowText).lightness();
}

QString AppTheme::scrollBarStyleSheet(const QColor &track,
                                      const QColor &thumb,
                                      const QColor &hovered,
                                      const QColor &dragged)
{
    // Dragged wins over hovered: the pressed rule comes last.
    return QStringLiteral(
               "QScrollBar:vertical { background: %1; width: 8px; margin: 0; border: none; }"
               " QScrollBar:horizontal { background: %1; height: 8px; margin: 0; border: none; }"
               " QScrollBar::handle { background: %2; border-radius: 4px; }"
               " QScrollBar::handle:vertical { min-height: 24px; }"
               " QScrollBar::handle:horizontal { min-width: 24px; }"
               " QScrollBar::handle:hover { background: %3; }"
               " QScrollBar::handle:pressed { background: %4; }"
               " QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
               " QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(css(track), css(thumb), css(hovered), css(dragged));
}

QString AppTheme::css(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}
