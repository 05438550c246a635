/*
 * Builds the institution login form as one column over a KurumGirisController, which holds the
 * form's state. The name and password inputs are bound to controller fields, while the institution
 * chooser is synchronised by hand: a user's pick goes out through sec(), and list or loading
 * changes come back through fillChooser(). Submitting by button or Return key starts login() on
 * the same controller. The controller is initialised at the very end of construction, once the
 * widgets and subscriptions exist.
 */
#include "kurum_giris_tab_widget.h"

#include "auth_form_parts.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/kurum_giris_controller.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

// Delegates to the other constructor with a controller made for the role and the default Texts, so
// the form itself is built in one place.
KurumGirisTabWidget::KurumGirisTabWidget(const QString &rol,
                                         const QColor &accent,
                                         const QList<QColor> &gradient,
                                         const QString &key,
                                         QWidget *parent)
    : KurumGirisTabWidget(
        makeController<KurumGirisController>(rol), Texts{}, accent, gradient, key, parent)
{}

KurumGirisTabWidget::KurumGirisTabWidget(std::shared_ptr<KurumGirisController> controller,
                                         const Texts &texts,
                                         const QColor &accent,
                                         const QList<QColor> &gradient,
                                         const QString &key,
                                         QWidget *parent)
    : QWidget(parent)
    , m_controller(std::move(controller))
{
    // The key names the widget and is also the prefix of its field names: "kurum_giris_ogrenci"
    // gives "kurum_giris_ogrenci_ad" and "kurum_giris_ogrenci_sifre".
    setObjectName(key);
    KurumGirisController &c = *m_controller;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        AuthFormParts::header(texts.icon, texts.title, texts.line, gradient, false, this));

    auto *label = new QLabel(QStringLiteral("Kurum"), this);
    label->setFont(AppTypography::font(13, 600));
    column->addWidget(label);
    m_chooserStack = new QStackedWidget(this);
    auto *spinner = new ProgressSpinner(24, accent, this);
    // Page order matters: fillChooser() shows index 0, the spinner, while loading and index 1, the
    // combo box, otherwise.
    m_chooserStack->addWidget(spinner);
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("kurumSecici"));
    m_chooser->setPlaceholderText(QStringLiteral("Kurumunuzu seçin..."));
    m_chooser->setMinimumHeight(50);
    m_chooser->setFont(AppTypography::font(14));
    m_chooser->setStyleSheet(QStringLiteral("QComboBox { border: 1px solid %1; border-radius: 14px;"
                                            " padding: 0 14px; background: %2; color: %3; }"
                                            " QComboBox:focus { border-color: %4; }"
                                            " QComboBox::drop-down { border: none; width: 34px; }")
                                 .arg(AppTheme::css(AppTheme::dividerColor()),
                                      AppTheme::css(AppTheme::surfaceColor()),
                                      AppTheme::css(AppTheme::textDark()),
                                      AppTheme::css(accent)));
    m_chooserStack->addWidget(m_chooser);
    m_chooserStack->setFixedHeight(52);
    column->addWidget(m_chooserStack);
    // Index -1 has no item data, so an empty choice reaches the controller as nullopt rather than
    // as id 0.
    connect(m_chooser, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QVariant id = m_chooser->itemData(index);
        m_controller->sec(id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
    });
    c.kurumlar.subscribe(this, [this] { fillChooser(); });
    c.loading.subscribe(this, [this] { fillChooser(); });
    // Shows the controller's present state at once, since a controller handed in from outside may
    // already hold its list.
    fillChooser();

    AuthWidgets::InputOptions nameOptions;
    nameOptions.objectName = key + QStringLiteral("_ad");
    nameOptions.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.adSoyad, QStringLiteral("Ad Soyad"), Fa::user, nameOptions, this));
    AuthTextField *password = AuthFormParts::passwordField(
        &c.sifre, &c.passwordHidden, texts.passwordHint, key + QStringLiteral("_sifre"), this);
    password->lineEdit()->setInputMethodHints(Qt::ImhNone);
    column->addWidget(password);

    const auto submit = [this] {
        Guarded::start(m_controller->login());
    };
    auto *button = AuthWidgets::gradientButton(
        gradient, Fa::rightToBracket, false, QStringLiteral("Giriş Yap"), submit, this);
    button->findChild<GradientButton *>()->bindLoading(c.busy);
    column->addWidget(button);
    // Return does not pass through the button, so busy() is checked here to keep a second login
    // from starting during a running one.
    connect(password->lineEdit(), &QLineEdit::returnPressed, this, [this, submit] {
        if (!m_controller->busy())
            submit();
    });

    auto *hint = new DecoratedBox(
        BoxDecoration{withOpacity(accent, 0.08), 12, withOpacity(accent, 0.2), 1, {}}, this);
    auto *hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(12, 12, 12, 12);
    hintRow->setSpacing(10);
    hintRow->addWidget(new IconLabel(Fa::circleInfo, 14, accent, hint), 0, Qt::AlignTop);
    auto *hintText = AuthFormParts::mutedText(texts.info, 12, hint);
    hintText->setWordWrap(true);
    hintRow->addWidget(hintText, 1);
    // Inserting at the button's own index pushes the button down one place, which puts the hint
    // directly above it.
    if (texts.infoBeforeButton)
        column->insertWidget(column->indexOf(button), hint);
    else
        column->addWidget(hint);
    column->addStretch();

    // Runs last so that changes made by init() find the subscriptions in place; a controller that
    // was initialised earlier is not initialised again.
    if (!m_controller->isInitialized())
        m_controller->init();
}

// Rebuilds the chooser from the controller and restores the selected institution by id, not by
// position, so a reordered list keeps the right entry.
void KurumGirisTabWidget::fillChooser()
{
    const KurumGirisController &c = *m_controller;
    m_chooserStack->setCurrentIndex(c.loading() ? 0 : 1);
    // clear() and setCurrentIndex() emit currentIndexChanged, whose handler calls sec(). Without
    // the blocker, clearing would send nullopt to the controller and lose the selection that is
    // restored below.
    const QSignalBlocker block(m_chooser);
    m_chooser->clear();
    for (const KurumGirisController::Kurum &k : c.kurumlar())
        m_chooser->addItem(k.etiket(), k.id);
    // findData() returns -1 when the id is not in the list, which shows the placeholder just as
    // having no selection does.
    m_chooser->setCurrentIndex(c.seciliId() ? m_chooser->findData(*c.seciliId()) : -1);
}
