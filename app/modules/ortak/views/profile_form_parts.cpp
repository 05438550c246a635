/*
 * Assembles a profile editor from cards, inputs and a save button that work directly on the
 * caller's Rx values. Edits by the user are written into those values, and the date and choice
 * fields also subscribe to them, so a change made elsewhere shows up in the widget. The fields
 * keep raw pointers to the values, which therefore have to outlive them. Saving is separate: the
 * button only starts the task it was given and follows the controller's saving flag.
 */
#include "profile_form_parts.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/ortak/controllers/member_auth_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/shell/tap_target.h"
#include "widgets/wrap_label.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A bordered field that is tapped rather than typed into.
class ProfilePickerBox : public TapTarget
{
public:
    ProfilePickerBox(const IconGlyph &icon, QWidget *parent)
        : TapTarget(parent)
    {
        setCursor(Qt::PointingHandCursor);
        // Lets the border from the style sheet be painted on this QWidget subclass.
        setAttribute(Qt::WA_StyledBackground);
        setFocusPolicy(Qt::StrongFocus);
        // The style sheet below selects on this property, which keeps the border on the box and
        // off the labels inside it.
        setProperty("pickerBox", true);
        setStyleSheet(
            QStringLiteral("[pickerBox=\"true\"] { border: 1px solid %1; border-radius: 12px; }")
                .arg(AppTheme::css(AppTheme::colors().divider)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        auto *i = new QLabel(this);
        i->setPixmap(Icons::pixmap(icon, 14, AppTheme::colors().textMuted, devicePixelRatioF()));
        row->addWidget(i);
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("pickerText"));
        row->addWidget(m_text, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(
            Icons::pixmap(Fa::chevronDown, 11, AppTheme::colors().textHint, devicePixelRatioF()));
        row->addWidget(chevron);
    }
    QLabel *text() const { return m_text; }
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }

protected:
    void onTap() override
    {
        // A box without a handler ignores the tap; calling an empty std::function would throw.
        if (m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    QLabel *m_text = nullptr;
};
} // namespace

namespace ProfileFormParts {

QWidget *sectionCard(const IconGlyph &icon,
                     const QString &title,
                     const QString &subtitle,
                     const QList<QWidget *> &content,
                     const QColor &accent,
                     QWidget *parent)
{
    auto *card = new DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 16, c.divider, 1, {}};
        },
        parent);
    card->setObjectName(QStringLiteral("profilKart"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    QColor plate = accent;
    // The plate is the accent colour at 12 % opacity, with the icon on it in the full accent.
    plate.setAlphaF(0.12);
    auto *tile = new QLabel(card);
    tile->setFixedSize(36, 36);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(icon, 16, accent, card->devicePixelRatioF()));
    tile->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px;").arg(AppTheme::css(plate)));
    head->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    const auto text = [card](const QString &t, int size, int weight, const QColor &color) {
        auto *label = new WrapLabel(t, card);
        // Plain text keeps characters such as < and & in a title or subtitle from being read as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(AppTypography::font(size, weight));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(color)));
        return label;
    };
    texts->addWidget(text(title, 15, 700, AppTheme::colors().textPrimary));
    if (!subtitle.isEmpty())
        texts->addWidget(text(subtitle, 12, 400, AppTheme::colors().textMuted));
    head->addLayout(texts, 1);
    column->addLayout(head);
    // The card becomes the parent of each widget and shows them in list order. Entries must not be
    // null, and a widget passed here is deleted with the card.
    for (QWidget *w : content) {
        w->setParent(card);
        column->addWidget(w);
    }
    return card;
}

// `text` must point to a valid pointer, since it is written without a check. The label it receives
// belongs to the box, so it may be used to change the shown text only while the box lives.
QWidget *pickerBox(const IconGlyph &icon,
                   QLabel **text,
                   std::function<void()> onTap,
                   QWidget *parent)
{
    auto *box = new ProfilePickerBox(icon, parent);
    box->setOnTap(std::move(onTap));
    *text = box->text();
    return box;
}

AuthDateField *birthDateField(Rx<std::optional<QDate>> *date,
                              const QDate &earliest,
                              const QDate &fallback,
                              const QString &objectName,
                              QWidget *parent)
{
    DatePicker::Config config;
    config.first = earliest;
    // The upper limit is today's date at the time the field is built; it is not moved on if the
    // editor stays open past midnight.
    config.last = Clock::now().date();
    config.date = date->get();
    // 5 March 2009 is shown as 05.03.2009.
    config.format = QStringLiteral("dd.MM.yyyy");
    config.opening = [fallback] {
        return fallback;
    };
    auto *field = new AuthDateField(Fa::cakeCandles, std::move(config), parent);
    field->setObjectName(objectName);
    DatePicker *picker = field->datePicker();
    picker->setAccessibleName(QStringLiteral("Doğum Tarihi"));
    // One half of the two-way binding: a picked day goes into `date`. The subscription after it is
    // the other half and brings changes of `date` back into the picker. With the picker as
    // context, the connection ends when the picker is destroyed.
    QObject::connect(picker, &DatePicker::picked, picker, [date](QDate day) {
        *date = std::optional<QDate>(day);
    });
    date->subscribe(picker, [picker, date] { picker->setDate(date->get()); });
    return field;
}

AuthTextField *field(Rx<QString> *value,
                     const QString &hint,
                     const IconGlyph &icon,
                     const QString &objectName,
                     AuthWidgets::TextCapitalization caps,
                     Qt::InputMethodHints keyboard,
                     int lines,
                     QWidget *parent)
{
    AuthWidgets::InputOptions o;
    o.objectName = objectName;
    o.textCapitalization = caps;
    // The keyboard hints suggest a suitable on-screen keyboard; they don't validate what was
    // entered.
    o.keyboardType = keyboard;
    o.maxLines = lines;
    return AuthWidgets::inputField(value, hint, icon, o, parent);
}

// The list has the type that sectionCard takes as `content`, so it can be passed on as it is. Its
// order is the order on the card.
QList<QWidget *>
personalFields(Rx<QString> *name, Rx<QString> *email, Rx<QString> *phone, QWidget *parent)
{
    using Caps = AuthWidgets::TextCapitalization;
    return {field(name,
                  QStringLiteral("Ad Soyad"),
                  Fa::user,
                  QStringLiteral("edit_name"),
                  Caps::words,
                  Qt::ImhNone,
                  1,
                  parent),
            field(email,
                  QStringLiteral("E-posta"),
                  Fa::envelope,
                  QStringLiteral("edit_email"),
                  Caps::none,
                  Qt::ImhEmailCharactersOnly,
                  1,
                  parent),
            field(phone,
                  QStringLiteral("Telefon"),
                  Fa::phone,
                  QStringLiteral("edit_phone"),
                  Caps::none,
                  Qt::ImhDialableCharactersOnly,
                  1,
                  parent)};
}

AuthChoiceField *choiceField(Rx<std::optional<QString>> *value,
                             const IconGlyph &icon,
                             const QString &label,
                             const QList<Choice> &choices,
                             const QString &objectName,
                             QWidget *parent)
{
    auto *field = new AuthChoiceField(icon, parent);
    field->setObjectName(objectName);
    QComboBox *box = field->comboBox();
    box->setAccessibleName(label);
    // Row 0 carries an empty code and stands for no choice, so no entry of `choices` should use an
    // empty code.
    box->addItem(label, QString());
    for (const Choice &c : choices)
        box->addItem(c.first, c.second);
    const auto show = [box, value] {
        // findData gives -1 for a code that is not listed, and qMax turns that into row 0. With
        // the genders() list, "erkek" selects row 2, while an unknown code shows the label and
        // leaves `value` untouched.
        box->setCurrentIndex(qMax(0, box->findData(value->get().value_or(QString()))));
    };
    show();
    value->subscribe(box, show);
    // `activated` is raised by the user's choice and not by setCurrentIndex. Showing an unlisted
    // code as row 0 therefore doesn't overwrite it with nullopt, which currentIndexChanged would
    // cause.
    QObject::connect(box, &QComboBox::activated, box, [box, value](int i) {
        const QString code = box->itemData(i).toString();
        *value = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    });
    return field;
}

QList<Choice> genders()
{
    // The second string of each pair is the code written to the bound value. Changing a code would
    // make values that hold the old one fall back to the label; the shown texts are not used for
    // matching.
    return {{QStringLiteral("Kadın"), QStringLiteral("kadin")},
            {QStringLiteral("Erkek"), QStringLiteral("erkek")},
            {QStringLiteral("Belirtmek istemiyorum"), QStringLiteral("belirtmek_istemiyor")}};
}

QWidget *saveButton(MemberAuthBase *auth,
                    const QList<QColor> &gradient,
                    std::function<QCoro::Task<>()> save,
                    QWidget *parent)
{
    QWidget *button = AuthWidgets::gradientButton(
        gradient,
        Fa::check,
        false,
        QStringLiteral("Değişiklikleri Kaydet"),
        [auth, save = std::move(save)] {
            // The flag is read at each click, and every accepted click calls `save` for a new
            // task. This button never sets the flag, so the task has to raise it for a second
            // click to be ignored. `auth` is held as a raw pointer and must outlive the button.
            if (!auth->isSavingProfile())
                Guarded::start(save());
        },
        parent);
    button->setObjectName(QStringLiteral("degisiklikleriKaydet"));
    // findChild looks only below the returned widget, so this line relies on a GradientButton
    // being inside it.
    button->findChild<GradientButton *>()->bindLoading(auth->isSavingProfile);
    return button;
}

} // namespace ProfileFormParts
