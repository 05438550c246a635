/*
 * Builds themed form fields and the gradient button for a phone-based sign-in form. AuthFieldBox
 * draws the rounded fill and outline and watches its inner editor's focus. The text, choice and
 * date fields derive from it and put a see-through line edit, text edit, combo box or date picker
 * inside. The AuthWidgets factories assemble these parts, set hints and validators, and tie an
 * optional Rx value to the text in both directions. Sheets and label colours are fixed strings
 * once set, so theme changes are followed by running the colour code again on
 * ThemeNotifier::changed.
 */
#include "auth_widgets.h"

#include "icons/icon_label.h"
#include "rounded_image.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "wrap_label.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace {
constexpr double kRadius = 14;
const QColor kBrandBlue = QColor::fromRgb(AppTheme::kBrandBlue);

// Leading icon of a field. The side margins leave 44 - 14 - 10 = 20 px for the glyph at the
// minimum width. The glyph is the connection's context, so the recolouring ends when the glyph is
// destroyed.
QWidget *iconPrefix(const IconGlyph &icon, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setMinimumWidth(44);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(14, 0, 10, 0);
    auto *glyph = new IconLabel(icon, 16, AppTheme::textGray(), box);
    glyph->setObjectName(QStringLiteral("fieldIcon"));
    QObject::connect(AppTheme::notifier(), &ThemeNotifier::changed, glyph,
                     [glyph] { glyph->setColor(AppTheme::textGray()); });
    row->addWidget(glyph);
    return box;
}

// Flag, dial code and a thin divider in front of the phone editor. The code is only a label: it
// never becomes part of the field's text or of a bound value.
QWidget *phonePrefix(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("phonePrefix"));
    box->setMinimumWidth(100);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(14, 0, 6, 0);
    row->setSpacing(0);
    auto *flag = new RoundedImage(RoundedImage::asset(QStringLiteral("assets/images/bayrak.png")), 12,
                                  {}, box);
    flag->setObjectName(QStringLiteral("phoneFlag"));
    flag->setFixedSize(24, 24);
    row->addWidget(flag);
    row->addSpacing(8);
    auto *code = new QLabel(QStringLiteral("+90"), box);
    code->setObjectName(QStringLiteral("phoneCode"));
    code->setFont(AppTypography::font(15, 600));
    row->addWidget(code);
    row->addSpacing(8);
    auto *line = new QWidget(box);
    line->setFixedSize(1, 24);
    line->setAutoFillBackground(false);
    row->addWidget(line);
    // Shared by the first colouring and by theme changes. The box owns both captured widgets and
    // is the connection's context, so the lambda's pointers last as long as the connection.
    const auto colors = [code, line] {
        code->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textDark())));
        line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
    };
    colors();
    QObject::connect(AppTheme::notifier(), &ThemeNotifier::changed, box, colors);
    return box;
}
} // namespace

// The base starts with an empty source because m_focused does not exist yet while the base
// constructor runs. The lambda set afterwards reads focus and theme when it is called, so whoever
// changes either has to call refresh().
AuthFieldBox::AuthFieldBox(QWidget *parent)
    : DecoratedBox(Source{}, parent)
{
    setDecoration([this] {
        BoxDecoration d{AppTheme::surfaceColor(), kRadius, {}, 0, {{AppTheme::cardShadow(), {0, 2}, 8}}};
        d.borderColor = m_focused ? kBrandBlue : withOpacity(AppTheme::dividerColor(), 0.5);
        d.borderWidth = m_focused ? 1.5 : 1;
        return d;
    });
}

// Lets the box follow the focus of an editor it contains; the box itself does not take the focus.
void AuthFieldBox::watchFocus(QWidget *editor)
{
    editor->installEventFilter(this);
}

bool AuthFieldBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        m_focused = event->type() == QEvent::FocusIn;
        refresh();
    }
    // The event is only observed, so the editor still gets it and handles its own focus change.
    return DecoratedBox::eventFilter(watched, event);
}

// Shared row of the choice and date fields: icon, stretching editor, chevron. It installs the
// box's layout, so call it once per field. The chevron is returned because its colour is not tied
// to the theme here; the caller has to renew it.
IconLabel *AuthFieldBox::pickerRow(const IconGlyph &icon, QWidget *editor)
{
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(iconPrefix(icon, this));
    watchFocus(editor);
    row->addWidget(editor, 1);
    auto *chevron = new IconLabel(Fa::chevronDown, 12, AppTheme::textLight(), this);
    chevron->setObjectName(QStringLiteral("fieldChevron"));
    row->addWidget(chevron);
    row->addSpacing(16);
    return chevron;
}

// Creates exactly one editor: m_line for maxLines of 1 or less, m_multi above that. The other
// pointer stays null, and the remaining methods choose their branch by it. The prefix may come
// without a parent, as the field takes it over.
AuthTextField::AuthTextField(QWidget *prefix, int maxLines, QWidget *parent)
    : AuthFieldBox(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (prefix) {
        prefix->setParent(this);
        row->addWidget(prefix);
    }
    QWidget *editor = nullptr;
    if (maxLines > 1) {
        m_multi = new QPlainTextEdit(this);
        // The 32 px are the 16 px of padding above and below from the sheet in applyColors; change
        // both together. With a line spacing of 18, three lines give 18 * 3 + 32 = 86 px.
        m_multi->setFixedHeight(QFontMetrics(AppTypography::font(15)).lineSpacing() * maxLines + 32);
        editor = m_multi;
    } else {
        m_line = new QLineEdit(this);
        editor = m_line;
    }
    editor->setFont(AppTypography::font(15));
    watchFocus(editor);
    row->addWidget(editor, 1);
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &AuthTextField::applyColors);
}

QString AuthTextField::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

// Appends to the right end of the row, after the editor, so a second call adds another suffix
// instead of replacing the first. Null is accepted and changes nothing.
void AuthTextField::setSuffix(QWidget *suffix)
{
    if (!suffix)
        return;
    suffix->setParent(this);
    // The cast relies on the constructor having installed a QHBoxLayout.
    static_cast<QHBoxLayout *>(layout())->addWidget(suffix);
    static_cast<QHBoxLayout *>(layout())->addSpacing(8);
}

// Two-way link between editor and value. The lambdas keep a reference to the value, so it must
// outlive the field.
void AuthTextField::bind(Rx<QString> &value)
{
    if (m_line) {
        // Filled before textChanged is connected, so the starting text is not written back to the
        // value.
        m_line->setText(value.get());
        connect(m_line, &QLineEdit::textChanged, this, [&value](const QString &t) { value.set(t); });
        value.subscribe(this, [this, &value] {
            // Typing sets the value, and the resulting notice finds equal texts and stops here.
            // Without the comparison, setText would throw the cursor to the end while the user
            // edits in the middle.
            if (m_line->text() != value.get())
                m_line->setText(value.get());
        });
    } else {
        m_multi->setPlainText(value.get());
        connect(m_multi, &QPlainTextEdit::textChanged, this,
                [this, &value] { value.set(m_multi->toPlainText()); });
        value.subscribe(this, [this, &value] {
            // Same guard as for the single line; setPlainText would also drop the undo history.
            if (m_multi->toPlainText() != value.get())
                m_multi->setPlainText(value.get());
        });
    }
}

void AuthTextField::applyColors()
{
    // The box draws fill and outline; the editor itself is see-through.
    const QString sheet = QStringLiteral(
                              "QLineEdit, QPlainTextEdit { background: transparent; border: none;"
                              " padding: 16px; color: %1; lineedit-password-character: 8226; }"
                              " QLineEdit:focus, QPlainTextEdit:focus { border: none; padding: 16px; }")
                              .arg(AppTheme::css(AppTheme::textDark()));
    QWidget *editor = m_line ? static_cast<QWidget *>(m_line) : m_multi;
    editor->setStyleSheet(sheet);
    // The sheet colours only the typed text; the hint takes its colour from the palette, which
    // therefore needs its own update on a theme change.
    QPalette pal = editor->palette();
    pal.setColor(QPalette::PlaceholderText, AppTheme::textLight());
    editor->setPalette(pal);
    refresh();
}

AuthChoiceField::AuthChoiceField(const IconGlyph &icon, QWidget *parent)
    : AuthFieldBox(parent)
{
    m_combo = new QComboBox(this);
    m_combo->setFont(AppTypography::font(15));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Has to precede applyColors and the connections to it, since that method colours this
    // chevron.
    m_chevron = pickerRow(icon, m_combo);
    connect(m_combo, &QComboBox::currentIndexChanged, this, &AuthChoiceField::applyColors);
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &AuthChoiceField::applyColors);
}

// Also runs when the selection changes. An entry whose data is an empty string, or no selection at
// all, counts as a placeholder and gets the light text colour; an entry with data such as "3" gets
// the dark one.
void AuthChoiceField::applyColors()
{
    // The box draws fill, outline and chevron; the combo draws only its text.
    const bool placeholder = m_combo->currentData().toString().isEmpty();
    m_combo->setStyleSheet(
        QStringLiteral("QComboBox, QComboBox:focus { background: transparent; border: none;"
                       " padding: 16px 8px 16px 18px; color: %1; }"
                       " QComboBox::drop-down { border: none; width: 0px; }"
                       " QComboBox::down-arrow { image: none; width: 0px; }")
            .arg(AppTheme::css(placeholder ? AppTheme::textLight() : AppTheme::textDark())));
    m_chevron->setColor(AppTheme::textLight());
    refresh();
}

// Makes the icon, the chevron and the margins open the list too; presses on the combo itself are
// handled by the combo.
void AuthChoiceField::mousePressEvent(QMouseEvent *)
{
    m_combo->setFocus(Qt::MouseFocusReason);
    m_combo->showPopup();
}

AuthDateField::AuthDateField(const IconGlyph &icon, DatePicker::Config config, QWidget *parent)
    : AuthFieldBox(parent)
{
    // The field box already draws the outline. This must be set before the config is moved into
    // the picker.
    config.framed = false;
    m_picker = new DatePicker(std::move(config), this);
    m_chevron = pickerRow(icon, m_picker);
    connect(AppTheme::notifier(), &ThemeNotifier::changed, m_chevron, [this] {
        m_chevron->setColor(AppTheme::textLight());
    });
}

void AuthDateField::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release inside the field opens the picker, so dragging off before letting go
    // cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    m_picker->setFocus(Qt::MouseFocusReason);
    // After the click, as the picker itself opens.
    QTimer::singleShot(0, m_picker, &DatePicker::openPicker);
}

// Paints no background of its own: white icon and text need a coloured box behind them, as
// gradientButton provides.
GradientButton::GradientButton(const IconGlyph &icon, const QString &label, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFont(AppTypography::font(16, 700));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spin.setInterval(16);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        // 6 degrees every 16 ms make a full turn in 60 steps, about one second. The angle is kept
        // between runs, so the next spin resumes where the last one stopped.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

// Ties the enabled state, the cursor and the spinner timer to one flag. Ending the loading enables
// the button, and the timer runs only while there is a ring to turn.
void GradientButton::setLoading(bool loading)
{
    m_loading = loading;
    // No press handler while loading: the button cannot be pressed.
    setEnabled(!loading);
    setCursor(loading ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (loading)
        m_spin.start();
    else
        m_spin.stop();
    update();
}

// Takes over the current state, then follows later changes. The value is held by reference and
// must outlive the button.
void GradientButton::bindLoading(const Rx<bool> &loading)
{
    setLoading(loading.get());
    loading.subscribe(this, [this, &loading] { setLoading(loading.get()); });
}

// The vertical policy is Fixed, so 52 is the height a layout gives the button; the width is only a
// preference.
QSize GradientButton::sizeHint() const
{
    return {200, 52};
}

void GradientButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    // A white veil over the gradient: 8 % on hover, 16 % while pressed, none while loading.
    if (!m_loading && (underMouse() || isDown())) {
        QPainterPath path = BoxPainter::roundedPath(box, kRadius);
        p.fillPath(path, withOpacity(Qt::white, isDown() ? 0.16 : 0.08));
    }
    if (m_loading) {
        const QRectF ring(box.center().x() - 11, box.center().y() - 11, 22, 22);
        QPen pen(Qt::white, 2.5);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise, so the negated start angle
        // turns the three-quarter ring clockwise. The inset of 1.25 is half the pen width and
        // keeps the stroke within the 22 px ring.
        p.drawArc(ring.adjusted(1.25, 1.25, -1.25, -1.25), -m_angle * 16, 270 * 16);
        return;
    }
    const QFontMetricsF fm(font());
    // Icon slot of 20, gap of 10 and the text, centred as one group. With a text 100 px wide in a
    // 400 px button, the group is 130 wide, starts at 135, and the text starts at 165.
    const double width = 16 * 1.25 + 10 + fm.horizontalAdvance(text());
    const double left = box.center().x() - width / 2;
    Icons::paint(p, QRectF(left, box.top(), 20, box.height()), m_icon, Qt::white, 16);
    p.setFont(font());
    p.setPen(Qt::white);
    p.drawText(QRectF(left + 30, box.top(), width - 30 + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
               text());
}

AuthTextField *AuthWidgets::phoneInputWithFlag(Rx<QString> *value, const QString &objectName,
                                               QWidget *parent)
{
    auto *field = new AuthTextField(phonePrefix(nullptr), 1, parent);
    field->setObjectName(objectName);
    QLineEdit *edit = field->lineEdit();
    edit->setPlaceholderText(QStringLiteral("5XX XXX XX XX"));
    edit->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // Accepts an optional leading 0 and then up to kNationalPhoneDigits digits, so a number can be
    // typed with or without the trunk zero. Spaces are refused, although the placeholder shows
    // them for grouping.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0?\\d{0,%1}").arg(kNationalPhoneDigits)), edit));
    if (value)
        field->bind(*value);
    return field;
}

AuthTextField *AuthWidgets::inputField(Rx<QString> *value, const QString &hint, const IconGlyph &icon,
                                       const InputOptions &options, QWidget *parent)
{
    auto *field = new AuthTextField(iconPrefix(icon, nullptr), options.maxLines, parent);
    field->setObjectName(options.objectName);
    Qt::InputMethodHints hints = options.keyboardType;
    // A hint for on-screen keyboards only; the text itself is not converted to upper case.
    if (options.textCapitalization == TextCapitalization::characters)
        hints |= Qt::ImhPreferUppercase;
    if (QLineEdit *edit = field->lineEdit()) {
        edit->setPlaceholderText(hint);
        // Applies to the single-line editor alone, as QPlainTextEdit has no echo mode. The added
        // hints ask input methods not to show, store or predict the text.
        if (options.obscureText) {
            edit->setEchoMode(QLineEdit::Password);
            hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
        }
        edit->setInputMethodHints(hints);
    } else {
        field->textEdit()->setPlaceholderText(hint);
        field->textEdit()->setInputMethodHints(hints);
    }
    field->setSuffix(options.suffixIcon);
    if (value)
        field->bind(*value);
    return field;
}

QWidget *AuthWidgets::phoneLoginNote(QWidget *parent)
{
    auto *box = new DecoratedBox(BoxDecoration{withOpacity(kBrandBlue, 0.06), 12,
                                               withOpacity(kBrandBlue, 0.12), 1, {}},
                                 parent);
    box->setObjectName(QStringLiteral("phoneLoginNote"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(new IconLabel(Fa::circleInfo, 14, kBrandBlue, box), 0, Qt::AlignTop);
    auto *text = new WrapLabel(QStringLiteral("Giriş ve kayıt işlemleri telefon numarası ile yapılmaktadır."),
                            box);
    text->setFont(AppTypography::font(12));
    // Only the text follows the theme; fill, outline and icon use the fixed brand blue.
    const auto colors = [text] {
        text->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    };
    colors();
    QObject::connect(AppTheme::notifier(), &ThemeNotifier::changed, text, colors);
    row->addWidget(text, 1);
    return box;
}

// The box paints gradient and shadow, the button on top paints the content. The loading argument
// is applied once; to follow a changing state, use bindLoading on the button inside. Without a
// handler the button can still be pressed, but nothing is connected here.
QWidget *AuthWidgets::gradientButton(const QList<QColor> &colors, const IconGlyph &icon, bool loading,
                                     const QString &label, std::function<void()> onPressed,
                                     QWidget *parent)
{
    // The shadow takes the gradient's first colour, or the brand blue when the list is empty,
    // because first() must not be called on an empty list.
    const QColor first = colors.isEmpty() ? kBrandBlue : colors.first();
    auto *box = new DecoratedBox(BoxDecoration{horizontalGradient(colors), kRadius, {}, 0,
                                               {{withOpacity(first, 0.3), {0, 4}, 12}}},
                                 parent);
    box->setObjectName(QStringLiteral("gradientButtonBox"));
    box->setFixedHeight(52);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new GradientButton(icon, label, box);
    button->setObjectName(QStringLiteral("gradientButton"));
    button->setLoading(loading);
    if (onPressed)
        QObject::connect(button, &QAbstractButton::clicked, button, std::move(onPressed));
    layout->addWidget(button);
    return box;
}
