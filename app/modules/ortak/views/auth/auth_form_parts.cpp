/*
 * Free functions that each build one ready-styled widget for a sign-in page, and two helpers for
 * moving between routes. Inputs don't keep their own value: they work on an Rx given by the
 * caller, change it on a click and redraw from its subscription, so that Rx must outlive the
 * widget. Buttons take a callback that lives as long as the button does. Text made through
 * themed() is recoloured on a theme change, while the link, pill, back and outlined buttons keep
 * fixed colours.
 */
#include "auth_form_parts.h"

#include "core/navigation/app_navigator.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// fromRgba() honours the alpha byte, so the leading FF is needed for an opaque colour. The same
// blue is written as #005DA9 in the button sheets below and has to be changed there too.
const QColor kBrand = QColor::fromRgba(0xFF005DA9);

// Follows the theme: `apply` runs now and at every mode change.
void themed(QWidget *widget, const std::function<void()> &apply)
{
    apply();
    // `widget` is the connection's context, so Qt drops the connection when it is destroyed.
    // `apply` can therefore capture the widget's raw pointer.
    QObject::connect(AppTheme::notifier(), &ThemeNotifier::changed, widget, apply);
}

// A row that flips its value on a click anywhere in it.
class CheckRow : public QWidget
{
public:
    // Keeps a reference to `value`, not a copy, so the row must not outlive it. The label doubles
    // as the accessible name, since the row is a bare QWidget with no text of its own.
    CheckRow(Rx<bool> &value, const QString &label, QWidget *parent)
        : QWidget(parent)
        , m_value(value)
    {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(label);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(10);
        m_box = new DecoratedBox(BoxDecoration{}, this);
        // The fixed size keeps the box at 22 px while the tick inside it is hidden, so the row
        // doesn't jump when it flips.
        m_box->setFixedSize(22, 22);
        auto *tickLayout = new QHBoxLayout(m_box);
        tickLayout->setContentsMargins(0, 0, 0, 0);
        m_tick = new IconLabel(Fa::check, 12, Qt::white, m_box);
        tickLayout->addWidget(m_tick, 0, Qt::AlignCenter);
        row->addWidget(m_box, 0, Qt::AlignTop);
        auto *text = AuthFormParts::mutedText(label, 13, this);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        // Changes made elsewhere to the same value show up here as well; the direct sync() after
        // it draws the starting state.
        value.subscribe(this, [this] { sync(); });
        sync();
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release and only inside the row, so a press dragged off the row is cancelled. It
        // changes just the value; the box is redrawn through the subscription.
        if (rect().contains(event->position().toPoint()))
            m_value = !m_value();
    }

private:
    void sync()
    {
        // Redraws from the value alone: on gives a brand fill and border with the tick, off a
        // transparent fill with a light border and no tick.
        const bool on = m_value();
        m_box->setDecoration(BoxDecoration{on ? QBrush(kBrand) : QBrush(Qt::transparent),
                                           6,
                                           on ? kBrand : AppTheme::textLight(),
                                           2,
                                           {}});
        m_tick->setVisible(on);
    }

    Rx<bool> &m_value;
    DecoratedBox *m_box = nullptr;
    IconLabel *m_tick = nullptr;
};
} // namespace

namespace AuthFormParts {

// The order of the colours matters to header(), which takes the first one for the tile's shadow.
QList<QColor> blueGradient()
{
    return {QColor::fromRgba(0xFF005DA9), QColor::fromRgba(0xFF00AEEF)};
}

QList<QColor> greenGradient()
{
    return {QColor::fromRgba(0xFF2E7D32), QColor::fromRgba(0xFF66BB6A)};
}

// The font is set once, but the colour sits in a function that themed() runs again, because a
// style sheet holds the colour as fixed text and would keep the old mode's grey.
QLabel *mutedText(const QString &text, int pixelSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppTypography::font(pixelSize));
    themed(label, [label] {
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    });
    return label;
}

// The same three parts in two arrangements: centred stacks them in a column with a 56 px tile,
// otherwise a 48 px tile stands to the left of the texts. The parts are made first as children of
// the box, and the layout chosen at the end only places them.
QWidget *header(const IconGlyph &icon,
                const QString &title,
                const QString &line,
                const QList<QColor> &gradient,
                bool centred,
                QWidget *parent)
{
    auto *box = new QWidget(parent);
    // value(0) returns a default colour for an empty gradient, where an index or first() would be
    // out of bounds.
    auto *tile
        = new DecoratedBox(BoxDecoration{diagonalGradient(gradient),
                                         14,
                                         {},
                                         0,
                                         {{withOpacity(gradient.value(0), 0.3), {0, 4}, 12}}},
                           box);
    tile->setFixedSize(centred ? 56 : 48, centred ? 56 : 48);
    auto *tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(
        new IconLabel(icon, centred ? 24 : 20, Qt::white, tile), 0, Qt::AlignCenter);

    auto *titleLabel = new QLabel(title, box);
    titleLabel->setFont(AppTypography::font(centred ? 20 : 18, 700));
    themed(titleLabel, [titleLabel] {
        titleLabel->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    });
    auto *lineLabel = mutedText(line, 13, box);
    lineLabel->setWordWrap(true);

    if (centred) {
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(tile, 0, Qt::AlignHCenter);
        titleLabel->setAlignment(Qt::AlignHCenter);
        lineLabel->setAlignment(Qt::AlignHCenter);
        column->addWidget(titleLabel);
        column->addWidget(lineLabel);
    } else {
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(14);
        row->addWidget(tile);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(titleLabel);
        texts->addWidget(lineLabel);
        // The stretch gives the texts all the width beside the tile, which the wrapping line
        // needs.
        row->addLayout(texts, 1);
    }
    return box;
}

// `hidden` holds the visibility, not the field. Fields given the same Rx show and hide together,
// and both pointers are used beyond this call, so their targets must outlive the field.
AuthTextField *passwordField(Rx<QString> *value,
                             Rx<bool> *hidden,
                             const QString &hint,
                             const QString &objectName,
                             QWidget *parent)
{
    // Made without a parent and handed over through options.suffixIcon, so it must be ready before
    // inputField() is called.
    auto *eye = new QToolButton;
    eye->setObjectName(objectName + QStringLiteral("_eye"));
    eye->setCursor(Qt::PointingHandCursor);
    eye->setAutoRaise(true);
    // Without focus the eye leaves the caret in the input when clicked, and Tab skips it.
    eye->setFocusPolicy(Qt::NoFocus);
    eye->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    AuthWidgets::InputOptions options;
    options.objectName = objectName;
    // A hint for on-screen keyboards to offer digits; it is not a validator and does not check the
    // text.
    options.keyboardType = Qt::ImhDigitsOnly;
    options.obscureText = true;
    options.suffixIcon = eye;
    AuthTextField *field = AuthWidgets::inputField(value, hint, Fa::lock, options, parent);
    // The icon shows the present state and the tip names what a click will do. With hidden true
    // the text is masked, the icon is the slashed eye and the tip offers to show the password.
    const auto sync = [eye, field, hidden] {
        const bool h = hidden->get();
        field->lineEdit()->setEchoMode(h ? QLineEdit::Password : QLineEdit::Normal);
        eye->setIcon(Icons::icon(h ? Fa::eyeSlash : Fa::eye, AppTheme::textGray()));
        const QString tip = h ? QStringLiteral("Şifreyi göster") : QStringLiteral("Şifreyi gizle");
        eye->setToolTip(tip);
        eye->setAccessibleName(tip);
    };
    // Runs once by hand so that the echo mode and icon match `hidden` from the start, whatever
    // obscureText set.
    sync();
    hidden->subscribe(field, sync);
    // The click only flips the value; sync() does the visible work through the subscription.
    QObject::connect(eye, &QToolButton::clicked, field, [hidden] { *hidden = !hidden->get(); });
    return field;
}

QWidget *checkRow(Rx<bool> &value, const QString &label, QWidget *parent)
{
    return new CheckRow(value, label, parent);
}

// The callback is moved into the connection and freed with the button, so whatever it captures
// must live at least that long. It must hold a callable, as calling an empty std::function throws
// on the click. The other button builders here follow the same rule.
QPushButton *linkButton(const QString &text, std::function<void()> onClicked, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(13, 600));
    button->setStyleSheet(QStringLiteral("QPushButton { color: #005DA9; border: none; background:"
                                         " transparent; padding: 4px 0; }"
                                         " QPushButton:hover { text-decoration: underline; }"
                                         " QPushButton:disabled { color: #9E9E9E; }"));
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClicked));
    return button;
}

// The stretches added before and after the contents share the spare width equally and so keep the
// arrow, text and pill centred together.
QWidget *footLink(const QString &text,
                  const QString &pill,
                  std::function<void()> onPill,
                  bool backArrow,
                  QWidget *parent)
{
    auto *box = new DecoratedBox(
        BoxDecoration{withOpacity(Qt::white, 0.15), 14, withOpacity(Qt::white, 0.25), 1, {}},
        parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(10);
    row->addStretch();
    if (backArrow)
        row->addWidget(new IconLabel(Fa::arrowLeft, 13, Qt::white, box));
    auto *label = new QLabel(text, box);
    label->setFont(AppTypography::font(14));
    label->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(label);
    auto *button = new QPushButton(pill, box);
    // The name is the same for each foot link, so a lookup by it should start from the box
    // returned here.
    button->setObjectName(QStringLiteral("footPill"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(13, 700));
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; border: none; border-radius: 12px; padding: 6px 14px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #F47920, stop:1 #F9A825); }"));
    QObject::connect(button, &QPushButton::clicked, button, std::move(onPill));
    row->addWidget(button);
    row->addStretch();
    return box;
}

// White on a translucent white fill, so it needs a dark or coloured page behind it.
QPushButton *backButton(const QString &text, std::function<void()> onClicked, QWidget *parent)
{
    auto *button = new QPushButton(Icons::icon(Fa::arrowLeft, Qt::white), text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(14, 600));
    button->setMinimumHeight(46);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; border: 1px solid rgba(255,255,255,0.25); border-radius: 14px;"
        " background: rgba(255,255,255,0.12); padding: 10px 16px; }"
        " QPushButton:hover { background: rgba(255,255,255,0.2); }"));
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClicked));
    return button;
}

// The colours are fixed in the sheet, including grey text and border for the disabled state, so
// callers need only call setEnabled().
QPushButton *outlinedButton(const QString &text, std::function<void()> onClicked, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(15, 600));
    button->setMinimumHeight(52);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #005DA9; border: 1.5px solid #005DA9; border-radius: 14px;"
        " background: transparent; padding: 0 12px; }"
        " QPushButton:hover { background: rgba(0,93,169,0.06); }"
        " QPushButton:disabled { color: #9E9E9E; border-color: #BDBDBD; }"));
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClicked));
    return button;
}

// Only the top of the stack counts: with a, b on it, b is current and a is not. Without an active
// navigator or with an empty stack the answer is false, and the empty check must come before
// last(), which needs an element.
bool isCurrentRoute(const QString &route)
{
    AppNavigator *nav = AppNavigator::active();
    return nav && !nav->stackNames().isEmpty() && nav->stackNames().last() == route;
}

// A second click on a link doesn't stack the same page twice. A route lying deeper in the stack is
// still pushed again, and without an active navigator nothing happens.
void pushRoute(const QString &route)
{
    if (AppNavigator *nav = AppNavigator::active(); nav && !isCurrentRoute(route))
        nav->push(route);
}

} // namespace AuthFormParts
