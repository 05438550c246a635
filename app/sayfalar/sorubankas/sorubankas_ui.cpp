/*
 * Provides the common look of a family of screens: colours for light and dark mode, styled
 * buttons, labels, scroll areas, short messages, a dialog and a bottom sheet. Callers name a
 * colour by its light-mode constant; color() turns it into the one for the current mode through
 * darkOf(), and css() writes that for style sheets. The same pairs are registered with
 * ThemeRestyle, so widgets already on screen can follow a change of mode. SBDialog and
 * SBBottomSheet share the header, divider and scroller helpers, and both return their outcome as a
 * QVariant through finishWith(). Ownership follows Qt's parents, so a widget made without one
 * belongs to the caller until it is placed.
 */
#include "sorubankas_ui.h"

#include "core/user_notifier.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/theme_restyle.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// The glyph takes 45% of the tile: about 16 pixels in the default 36 and about 29 in the 64 used
// by SBEmptyState. The style is tied to the object name so that it does not reach the icon inside.
QWidget *iconTile(const IconGlyph &glyph, QWidget *parent, int size = 36)
{
    auto *tile = new QFrame(parent);
    tile->setObjectName(QStringLiteral("sbIconTile"));
    tile->setFixedSize(size, size);
    tile->setStyleSheet(QStringLiteral("#sbIconTile { background: %1; border-radius: 10px; }")
                            .arg(SB::css(SB::kAccentTint)));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        new IconLabel(glyph, size * 0.45, SB::color(SB::kAccent), tile), 0, Qt::AlignCenter);
    return tile;
}

// Creates the close button but connects it to nothing; it is handed back through close, which must
// not be null, and the caller decides what closing means. SBDialog rejects, SBBottomSheet finishes
// with an empty value. An empty subtitle adds no label, so no gap remains under the title.
QWidget *headerRow(const IconGlyph &glyph,
                   const QString &title,
                   const QString &subtitle,
                   SBCircleIconBtn **close,
                   QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(18, 14, 14, 12);
    row->setSpacing(12);
    row->addWidget(iconTile(glyph, header));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel *t = SB::heading(title, 16, header);
    t->setObjectName(QStringLiteral("sbTitle"));
    t->setWordWrap(true);
    texts->addWidget(t);
    if (!subtitle.isEmpty()) {
        QLabel *s = SB::secondary(subtitle, header);
        s->setObjectName(QStringLiteral("sbSubtitle"));
        texts->addWidget(s);
    }
    row->addLayout(texts, 1);
    *close = new SBCircleIconBtn(header);
    row->addWidget(*close, 0, Qt::AlignTop);
    return header;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(SB::css(SB::kLine)));
    return line;
}

// Unlike SB::scrollArea(), this makes the scrolled body transparent, so the colour of the dialog
// or sheet behind it shows through. The scroll area takes ownership of body.
QScrollArea *scroller(QWidget *body, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                         "{ background: transparent; }"));
    scroll->setWidget(body);
    return scroll;
}

void styledButton(QPushButton *b, const QString &style)
{
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(38);
    b->setStyleSheet(style);
}
} // namespace

namespace SB {

namespace {
// The dark-mode colour standing for a kit colour: its theme token.
QColor darkOf(QRgb rgb)
{
    const AppColors &dark = AppColors::dark();
    switch (rgb) {
    case kText:
        return dark.textPrimary;
    case kSecondary:
        return dark.textMuted;
    case kHint:
        return dark.textHint;
    case kLine:
        return dark.divider;
    case kField:
        return dark.inputFill;
    case kCard:
        return dark.card;
    case kAccentTint:
        return lerpColor(dark.card, QColor::fromRgba(kAccent), 0.22);
    case kAccentInk:
        return QColor::fromRgba(0xFFD8B4FE);
    case kSuccessTint:
        return dark.successBackground;
    case kSuccessInk:
        return dark.success;
    case kErrorTint:
        return dark.errorBackground;
    case kErrorInk:
        return dark.error;
    // A colour without a case keeps its light value, which is how kAccent stays the same in both
    // modes. kTrack has no case either, so the code below pairs it with kLine explicitly.
    default:
        return QColor::fromRgba(rgb);
    }
}

constexpr QRgb kTrack = 0xFFF3F4F6; // the progress bars' grey
// A new kit colour needs an entry here as well as a case in darkOf(); without the entry, sheet()
// and the restyling of visible widgets pass it by. kCard is not listed, as sheet() puts it in
// place of the word white.
constexpr QRgb kKitColours[] = {kText,
                                kSecondary,
                                kHint,
                                kLine,
                                kField,
                                kAccentTint,
                                kAccentInk,
                                kSuccessTint,
                                kSuccessInk,
                                kErrorTint,
                                kErrorInk};

// What is shown follows a change of mode as the theme's own colours do.
const bool s_paired = [] {
    // Runs while static objects are initialised, before the application object exists, so darkOf()
    // and addPair() must not depend on that object or on globals of other source files.
    for (QRgb rgb : kKitColours)
        ThemeRestyle::addPair(rgb, darkOf(rgb));
    ThemeRestyle::addPair(kTrack, darkOf(kLine));
    return true;
}();
} // namespace

// Expects the light-mode constant in both modes. The mode is read at the time of the call: a
// stored result goes stale when it changes, while the paintEvent() methods below ask again on each
// paint.
QColor color(QRgb rgb)
{
    return AppTheme::isDark() ? darkOf(rgb) : QColor::fromRgba(rgb);
}

QString css(QRgb rgb)
{
    const QColor c = color(rgb);
    // name() writes "#rrggbb" and would lose the alpha, so a translucent colour takes the longer
    // form: 0x80FF0000 becomes "rgba(255, 0, 0, 128)" if the mode leaves it unchanged.
    if (c.alpha() == 255)
        return c.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

// Adapts a style sheet written with light colours. White backgrounds become the card colour in
// both modes; the kit's hex values are exchanged only in dark mode.
QString sheet(const QString &lightSheet)
{
    // Matches white only as the value of background or background-color, so "color: white" on a
    // button stays, and the closing word boundary spares names such as whitesmoke. The captured
    // part keeps the property name and its spacing.
    static const QRegularExpression white(
        QStringLiteral(R"(\b(background(?:-color)?\s*:\s*)white\b)"));
    QString out = lightSheet;
    out.replace(white, QStringLiteral("\\1") + css(kCard));
    if (!AppTheme::isDark())
        return out;
    // The replacements run one after another over the same text, so a dark value must not equal
    // the light hex of a later entry, or it would be exchanged twice. Only the "#rrggbb" spelling
    // is found, in upper or lower case.
    for (QRgb rgb : kKitColours)
        out.replace(QColor::fromRgba(rgb).name(), css(rgb), Qt::CaseInsensitive);
    out.replace(QColor::fromRgba(kTrack).name(), css(kLine), Qt::CaseInsensitive);
    return out;
}

QPushButton *accentButton(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(Icons::icon(icon, Qt::white), text, parent);
    styledButton(b,
                 QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                "border-radius: 10px; padding: 0 16px; font-weight: 700; }"
                                "QPushButton:disabled { background: #D8B4FE; }")
                     .arg(css(kAccent)));
    return b;
}

// The four-argument arg() fills the places by number, not by position, so %4, the card colour, may
// come first in the sheet. Keep the arguments in the order text, line, hint, card.
QPushButton *outlinedButton(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(Icons::icon(icon, color(kText)), text, parent);
    styledButton(b,
                 QStringLiteral("QPushButton { background: %4; color: %1; border: 1px solid %2; "
                                "border-radius: 10px; padding: 0 16px; font-weight: 600; }"
                                "QPushButton:disabled { color: %3; }")
                     .arg(css(kText), css(kLine), css(kHint), css(kCard)));
    return b;
}

QPushButton *textButton(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(Icons::icon(icon, color(kSecondary)), text, parent);
    styledButton(b,
                 QStringLiteral("QPushButton { background: transparent; color: %1; border: none; "
                                "padding: 0 10px; font-weight: 600; }")
                     .arg(css(kSecondary)));
    return b;
}

QFrame *card(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("sbCard"));
    f->setStyleSheet(
        QStringLiteral("#sbCard { background: %2; border: 1px solid %1; border-radius: 14px; }")
            .arg(css(kLine), css(kCard)));
    return f;
}

QLabel *heading(const QString &text, int pixelSize, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // Without this QLabel guesses the format, and a title that contains something like a tag would
    // be rendered as rich text instead of shown as typed.
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(pixelSize, 700));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(kText)));
    return l;
}

QLabel *secondary(const QString &text, QWidget *parent)
{
    auto *l = new WrapLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(13, 400));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(kSecondary)));
    return l;
}

// For an input that already exists: the layout of the box moves it under the new box, whatever
// parent it had.
QWidget *labelled(const QString &label, QWidget *input, QWidget *parent)
{
    return labelled(label, [input](QWidget *) { return input; }, parent);
}

// For an input that should be created with its final parent: make() receives the box. It must
// return a widget, as the result is used without a null test. The visible label also becomes the
// input's accessible name, because a separate QLabel does not name it for screen readers.
QWidget *labelled(const QString &label, const std::function<QWidget *(QWidget *box)> &make, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel *l = secondary(label, box);
    // secondary() returns a wrapping label; a field caption is kept on one line.
    l->setWordWrap(false);
    column->addWidget(l);
    QWidget *input = make(box);
    column->addWidget(input);
    input->setAccessibleName(label);
    return box;
}

QLabel *hintBox(const QString &text, QWidget *parent)
{
    auto *hint = new WrapLabel(text, parent);
    hint->setTextFormat(Qt::PlainText);
    hint->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 12px; padding: 12px;")
            .arg(css(kAccentTint), css(kAccentInk)));
    return hint;
}

// Starts without text, so the caller sets the message and uses the object name to find the box
// again.
QLabel *warningBox(const QString &name, QWidget *parent)
{
    auto *l = new WrapLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 10px;")
            .arg(css(kErrorTint), css(kErrorInk)));
    return l;
}

// Has no parent: the caller must add it to a stack or layout, which then owns it, as the timeline
// view does. The same holds for emptyText().
QWidget *loadingPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addWidget(new ProgressSpinner(30, color(kAccent), page), 0, Qt::AlignCenter);
    return page;
}

QLabel *emptyText(const QString &text, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(css(kSecondary)));
    return label;
}

// The inner widget follows the width of the viewport and there is no horizontal bar, so content
// with a larger minimum width is cut off at the side instead of scrolling.
QScrollArea *scrollArea(QWidget *inner, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(inner);
    return scroll;
}

// Returns the scroll area and, through column, the layout to fill. The host widget belongs to the
// scroll area, so the layout pointer is valid only as long as that lives. The area itself has no
// parent yet.
QScrollArea *cardColumn(QVBoxLayout **column, int bottomMargin)
{
    auto *host = new QWidget;
    *column = new QVBoxLayout(host);
    (*column)->setContentsMargins(0, 0, 0, bottomMargin);
    (*column)->setSpacing(10);
    return scrollArea(host);
}

// Both tab states have a bottom border of 3 pixels, transparent or white, so selecting a tab does
// not move its text. The white tones suit a coloured bar only and are the same in both modes.
void styleAppBarTabs(QTabBar *tabs)
{
    tabs->setDrawBase(false);
    tabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { color: rgba(255,255,255,190); padding: 10px 18px; font-weight: 600; "
        "background: transparent; border: none; border-bottom: 3px solid transparent; }"
        "QTabBar::tab:selected { color: white; border-bottom: 3px solid white; }"));
}

// takeAt(0) shifts the remaining items down, so asking for index 0 until it returns null empties
// the layout. Only widgets held directly are deleted; those in a nested layout stay with their
// parent widget, so use this for layouts whose entries are widgets.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // deleteLater() lets a button inside the layout trigger the clearing from its own click
        // handler; deleting it at once would destroy the sender while its signal is still being
        // delivered. The layout item has no such tie and can go immediately.
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

namespace {
void snack(UserNotifier::Kind kind,
           const QString &title,
           const QString &message,
           int ms,
           QColor background,
           QColor foreground)
{
    UserNotifier::Snackbar s;
    s.kind = kind;
    s.title = title;
    s.message = message;
    s.duration = std::chrono::milliseconds(ms);
    s.background = background;
    s.foreground = foreground;
    UserNotifier::show(s);
}
} // namespace

void snackSuccess(const QString &title, const QString &message, int ms)
{
    snack(UserNotifier::Kind::success, title, message, ms, QColor::fromRgba(0xFF4CAF50), Qt::white);
}

void snackError(const QString &title, const QString &message, int ms)
{
    snack(UserNotifier::Kind::error, title, message, ms, QColor::fromRgba(0xFFE53935), Qt::white);
}

void snackInfo(const QString &title, const QString &message, int ms)
{
    // Two invalid colours are passed, so unlike the success and error messages this one brings no
    // colours of its own.
    snack(UserNotifier::Kind::info, title, message, ms, {}, {});
}

} // namespace SB

// Sets no duration, so the Snackbar default applies. It uses the card and text colours of the
// current mode and marks success only by the icon and its tint.
void showSBSnack(const QString &message, const QString &title)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::success;
    s.title = title;
    s.message = message;
    s.background = SB::color(SB::kCard);
    s.foreground = SB::color(SB::kText);
    const QColor success = SB::color(SB::kSuccess);
    s.icon = Icons::icon(Fa::circleCheckRegular, success);
    QColor tint = success;
    // 36 of 255 is about 14% opacity, a faint disc of the icon's own colour that works on a light
    // or a dark card.
    tint.setAlpha(36);
    s.iconTint = tint;
    UserNotifier::show(s);
}

QPushButton *SBTopAction::button(QWidget *parent) const
{
    QPushButton *b
        = primary ? SB::accentButton(icon, label, parent) : SB::outlinedButton(icon, label, parent);
    // The action is copied into the handler, so the button keeps working after this SBTopAction is
    // gone. An action left empty makes the click do nothing; calling an empty function object
    // would throw.
    QObject::connect(b, &QPushButton::clicked, b, [a = action] {
        if (a)
            a();
    });
    return b;
}

// Only the icon is visible, so the label goes into the tooltip and the accessible name. It is part
// of the object name too, which means that two actions with the same label cannot be told apart by
// name. The white icon and hover tone expect a coloured bar.
QToolButton *SBTopAction::appBarButton(QWidget *parent) const
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::icon(icon, Qt::white));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(label);
    b->setAccessibleName(label);
    b->setObjectName(QStringLiteral("sbAction_") + label);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(36, 36);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 18px; }"
                                    "QToolButton:hover { background: rgba(255,255,255,40); }"));
    QObject::connect(b, &QToolButton::clicked, b, [a = action] {
        if (a)
            a();
    });
    return b;
}

// The outer frame draws the box and its border, while the line edit inside is frameless and
// transparent, so icon and text appear as one field.
SBSearchField::SBSearchField(const QString &hint, QWidget *parent)
    : QFrame(parent)
    , m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("sbSearch"));
    setStyleSheet(QStringLiteral("#sbSearch { background: %1; border: 1px solid %2; "
                                 "border-radius: 10px; }")
                      .arg(SB::css(SB::kField), SB::css(SB::kLine)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(new IconLabel(Fa::magnifyingGlass, 14, SB::color(SB::kHint), this));
    m_field->setPlaceholderText(hint);
    m_field->setAccessibleName(hint);
    m_field->setMaxLength(200);
    m_field->setFrame(false);
    m_field->setMinimumHeight(38);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; "
                                          "color: %1; }")
                               .arg(SB::css(SB::kText)));
    row->addWidget(m_field, 1);
    // The search is submitted on Enter, with the text exactly as typed: it is not trimmed and may
    // be empty, so receivers must handle both.
    connect(
        m_field, &QLineEdit::returnPressed, this, [this] { Q_EMIT submitted(m_field->text()); });
}

QString SBSearchField::text() const
{
    return m_field->text();
}

// Only fills the field: a programmatic change does not count as Enter, so submitted() is not
// emitted. Text beyond the limit of 200 characters is cut.
void SBSearchField::setText(const QString &text)
{
    m_field->setText(text);
}

SBEmptyState::SBEmptyState(const IconGlyph &icon,
                           const QString &title,
                           const QString &message,
                           QWidget *action,
                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sbEmpty"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(iconTile(icon, this, 64), 0, Qt::AlignHCenter);
    m_title = SB::heading(title, 17, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    QLabel *m = SB::secondary(message, this);
    m->setAlignment(Qt::AlignCenter);
    column->addWidget(m);
    // The action is optional. When given, it becomes a child of this widget and is deleted with
    // it, so the caller must not keep it elsewhere.
    if (action) {
        action->setParent(this);
        column->addSpacing(6);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

QString SBEmptyState::title() const
{
    return m_title->text();
}

SBLoading::SBLoading(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sbLoading"));
    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(new ProgressSpinner(32, SB::color(SB::kAccent), this), 0, Qt::AlignHCenter);
    QLabel *l = SB::secondary(text, this);
    l->setAlignment(Qt::AlignCenter);
    column->addWidget(l);
    column->addStretch(1);
}

SBFilterChip::SBFilterChip(const QString &label, const IconGlyph &icon, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setText(label);
    setAccessibleName(label);
    setObjectName(QStringLiteral("sbChip_") + label);
    setCursor(Qt::PointingHandCursor);
    setFont(AppTypography::font(13, 600));
}

// m_selected is separate from the checked state of QAbstractButton, and a click does not change it
// here; the owner calls this. The chip paints itself, so update() is needed to show the new state,
// and an unchanged value costs no repaint.
void SBFilterChip::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

// Must agree with paintEvent(): 14 pixels at each side, plus 20 for an icon of 14 and a gap of 6.
// A text 60 pixels wide with an icon asks for 108; painting starts the text at 34 and leaves it
// 108 - 34 - 12 = 62, so it fits with 2 to spare. Without an icon the result is the same 62.
QSize SBFilterChip::sizeHint() const
{
    const QFontMetrics fm(font());
    const int iconW = m_icon.isNull() ? 0 : 20;
    return {fm.horizontalAdvance(text()) + iconW + 28, 34};
}

void SBFilterChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of the 1 pixel pen on pixel centres, which keeps the
    // border sharp and inside the widget. At the hinted height of 34 this leaves 33, and the
    // radius of 16.5 gives fully round ends.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor fill = m_selected ? SB::color(SB::kAccent) : SB::color(SB::kField);
    const QColor border = m_selected ? SB::color(SB::kAccent) : SB::color(SB::kLine);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    double x = 14;
    if (!m_icon.isNull()) {
        Icons::paint(p,
                     QRectF(x, 0, 14, height()),
                     m_icon,
                     m_selected ? Qt::white : SB::color(SB::kSecondary),
                     13);
        x += 20;
    }
    p.setFont(font());
    p.setPen(m_selected ? Qt::white : SB::color(SB::kText));
    p.drawText(QRectF(x, 0, width() - x - 12, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    // The base button draws nothing itself, so keyboard focus needs this ring. Inset and radius
    // both shrink by 2, which keeps the ring parallel to the outline.
    if (hasFocus()) {
        p.setPen(QPen(SB::color(SB::kAccent), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), r.height() / 2 - 2, r.height() / 2 - 2);
    }
}

SBCircleIconBtn::SBCircleIconBtn(QWidget *parent)
    : QAbstractButton(parent)
{
    setToolTip(QStringLiteral("Kapat"));
    setAccessibleName(QStringLiteral("Kapat"));
    setObjectName(QStringLiteral("sbClose"));
    setCursor(Qt::PointingHandCursor);
}

// Paints a rounded square with a radius of 8, not a circle, using the same half-pixel inset as
// SBFilterChip.
void SBCircleIconBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(SB::color(SB::kLine), 1));
    p.setBrush(SB::color(SB::kField));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    Icons::paint(p, rect(), Fa::xmark, SB::color(SB::kSecondary), 13);
}

// The header and the row of actions stay in place while the body between them scrolls. body may be
// null and actions empty; the matching section is then left out with its divider. The given
// widgets become children of the dialog, but the actions are not connected here, so each must
// close the dialog itself, for example through finishWith().
SBDialog::SBDialog(const QString &title,
                   const QString &subtitle,
                   QWidget *body,
                   const QList<QWidget *> &actions,
                   QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("sbDialog"));
    setWindowTitle(title);
    setModal(true);
    setMaximumWidth(480);
    // Keeps 16 pixels free at each side of a narrow window: a width of 400 gives a minimum of 368,
    // while 1200 gives the full 420. Without a parent there is no window to measure, so 420
    // applies.
    setMinimumWidth(std::min(420, parent ? parent->window()->width() - 32 : 420));
    setStyleSheet(QStringLiteral("#sbDialog { background: %1; }").arg(SB::css(SB::kCard)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    SBCircleIconBtn *close = nullptr;
    column->addWidget(headerRow(Fa::triangleExclamation, title, subtitle, &close, this));
    connect(close, &SBCircleIconBtn::clicked, this, &QDialog::reject);
    column->addWidget(divider(this));
    if (body) {
        auto *holder = new QWidget(this);
        auto *pad = new QVBoxLayout(holder);
        pad->setContentsMargins(18, 14, 18, 14);
        pad->addWidget(body);
        column->addWidget(scroller(holder, this), 1);
    }
    if (!actions.isEmpty()) {
        column->addWidget(divider(this));
        auto *row = new QHBoxLayout;
        row->setContentsMargins(18, 12, 18, 14);
        row->addStretch(1);
        for (QWidget *a : actions)
            row->addWidget(a);
        column->addLayout(row);
    }
    // A window 800 pixels high limits the dialog to 688; a longer body scrolls. Without a parent
    // no limit is set.
    if (parent)
        setMaximumHeight(int(parent->window()->height() * 0.86));
}

// The value is stored before accept(), because accept() emits signals whose handlers may already
// read it. Closing by the cross goes through reject() and leaves m_result untouched.
void SBDialog::finishWith(const QVariant &value)
{
    m_result = value;
    accept();
}

// Unlike in SBDialog, body is required and is not tested for null. The content is laid out in the
// panel supplied by BottomSheet, and m_scroll is kept because panelHeight() measures through it.
SBBottomSheet::SBBottomSheet(QWidget *window, const QString &title, QWidget *body)
    : BottomSheet(window, 640, 90)
{
    setObjectName(QStringLiteral("sbSheet"));
    QWidget *sheet = panel();
    sheet->setObjectName(QStringLiteral("sbSheetPanel"));
    sheet->setStyleSheet(QStringLiteral("#sbSheetPanel { background: %1; "
                                        "border-top-left-radius: 20px; "
                                        "border-top-right-radius: 20px; }")
                             .arg(SB::css(SB::kCard)));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 8, 0, 12);
    column->setSpacing(0);
    auto *handle = new QFrame(sheet);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 2px;").arg(SB::css(SB::kLine)));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    SBCircleIconBtn *close = nullptr;
    column->addWidget(headerRow(Fa::plus, title, {}, &close, sheet));
    // The cross reports an invalid QVariant, the same value as hiding the sheet without a choice,
    // so listeners can test isValid() to recognise a cancel.
    connect(close, &SBCircleIconBtn::clicked, this, [this] { finishWith({}); });
    column->addWidget(divider(sheet));
    auto *holder = new QWidget(sheet);
    auto *pad = new QVBoxLayout(holder);
    pad->setContentsMargins(16, 10, 16, 6);
    pad->addWidget(body);
    m_scroll = scroller(holder, sheet);
    column->addWidget(m_scroll, 1);
}

void SBBottomSheet::finishWith(const QVariant &value)
{
    if (m_done)
        return;
    // Set before the signal and before close(): closing hides the sheet, and hideEvent() would
    // otherwise report a second, empty choice. It also makes a repeated call from a listener or a
    // double click harmless.
    m_done = true;
    Q_EMIT chosen(value);
    close();
}

// As tall as the body at this width (a scroll area only hints a small
// size), at most nine tenths of the window; the rest scrolls.
int SBBottomSheet::panelHeight(int width, int available) const
{
    const QWidget *body = m_scroll->widget();
    // Wrapped text needs more height on a narrow panel, which only heightForWidth() takes into
    // account; sizeHint() serves bodies whose height does not depend on the width.
    const int content = body->hasHeightForWidth() ? body->heightForWidth(width)
                                                   : body->sizeHint().height();
    // The height of everything but the scroll area: handle, header, divider and margins. With
    // hints of 300 for the panel and 192 for the scroll area it is 108. A body of 200 then gives
    // 108 + 200 + 8 = 316, while one of 900 gives 1016 and is limited to 720 if 800 are available.
    const int chrome = panel()->sizeHint().height() - m_scroll->sizeHint().height();
    return std::min(chrome + content + 8, int(available * 0.9));
}

// Covers a sheet that is hidden without finishWith(), so a waiting listener still gets an answer.
// After finishWith() m_done is already set and nothing more is emitted.
void SBBottomSheet::hideEvent(QHideEvent *event)
{
    BottomSheet::hideEvent(event);
    if (!m_done) {
        m_done = true;
        Q_EMIT chosen(QVariant());
    }
}

// Without a window frame the dialog has no title bar, so the style sheet draws its border. It
// offers no button and does not close itself when the work ends; the code that shows it must do
// that.
SBProgressDialog::SBProgressDialog(const QString &text, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("sbProgress"));
    setModal(true);
    setStyleSheet(QStringLiteral("#sbProgress { background: %2; border: 1px solid %1; "
                                 "border-radius: 14px; }")
                      .arg(SB::css(SB::kLine), SB::css(SB::kCard)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(22, 18, 26, 18);
    row->setSpacing(14);
    row->addWidget(new ProgressSpinner(26, SB::color(SB::kAccent), this));
    QLabel *l = SB::heading(text, 14, this);
    l->setObjectName(QStringLiteral("sbProgressText"));
    row->addWidget(l);
}
