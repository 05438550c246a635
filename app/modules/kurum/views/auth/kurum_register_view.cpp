/*
 * Builds a three-page registration form whose values and current step live in the controller, not
 * in the widgets. The constructor creates the pages, puts them in the shared auth frame and makes
 * the visible page follow registerStep. Buttons never switch pages themselves: they call the
 * controller, and the page changes when registerStep does. The step builders share one page
 * skeleton, and the last two also share a button row. Input fields work directly on controller
 * members, so going back and forth between pages needs no copying of values.
 */
#include "kurum_register_view.h"

#include "kurum_login_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "modules/ortak/views/auth/sms_code_dialog.h"
#include "modules/ortak/views/auth/step_stack.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/responsive_auth_layout.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QList<QColor> green()
{
    return {QColor::fromRgba(0xFF00695C), QColor::fromRgba(0xFF00897B)};
}

// Only the settings most fields need are parameters. A caller that wants another one, such as
// keyboardType, changes the returned copy before passing it on.
AuthWidgets::InputOptions options(const QString &name,
                                  AuthWidgets::TextCapitalization caps
                                  = AuthWidgets::TextCapitalization::none,
                                  int lines = 1)
{
    AuthWidgets::InputOptions o;
    o.objectName = name;
    o.textCapitalization = caps;
    o.maxLines = lines;
    return o;
}
} // namespace

KurumRegisterView::KurumRegisterView(QWidget *parent)
    : QWidget(parent)
    , m_controller(KurumAuthController::bul())
{
    setObjectName(QStringLiteral("KurumRegisterView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF004D40));
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    // The order of these calls fixes the page indexes 0, 1 and 2, which the sync lambda below
    // relies on.
    m_steps->addPage(stepOne());
    m_steps->addPage(stepTwo());
    m_steps->addPage(stepThree());
    auto *back = AuthFormParts::backButton(QStringLiteral("Giriş Sayfasına Dön"), [] {
        // Without an active navigator the click does nothing.
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    back->setObjectName(QStringLiteral("registerBackToLogin"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout({m_steps,
                                        QStringLiteral("assets/images/1.png"),
                                        QStringLiteral("Kurum Kaydı"),
                                        QStringLiteral("Eğitim kurumu olarak platforma katılın"),
                                        KurumLoginView::frameGradient(),
                                        back},
                                       this);
    layout->addWidget(m_frame);
    const auto sync = [this] {
        const int step = m_controller->registerStep();
        // Steps count from 1 and pages from 0, so step 2 shows page 1 and step 3 shows page 2.
        // Every other value falls back to the first page, which keeps the index in range.
        m_steps->setCurrentIndex(step == 3 ? 2 : step == 2 ? 1 : 0);
    };
    // This call sets the starting page from the controller's present step. If that is already 2,
    // the view opens on the second page without waiting for a change.
    sync();
    m_controller->registerStep.subscribe(this, sync);
    SmsCodeDialog::attach(m_controller, this);
}

// Returns a page without a parent, holding the heading and the muted line. The step builders cast
// its layout to QVBoxLayout with static_cast, so the layout type here can't change without
// changing them as well.
QWidget *KurumRegisterView::stepPage(const QString &name, const QString &title, const QString &line)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto *heading = new QLabel(title, page);
    heading->setFont(AppTypography::font(20, 800));
    column->addWidget(heading);
    column->addWidget(AuthFormParts::mutedText(line, 13, page));
    return page;
}

// Builds the row under steps two and three. The flag chooses between submitting the registration
// and moving to the next step; the back button is the same in both cases. Both rows name it
// registerBack, so a search by object name should start from the page concerned.
QWidget *KurumRegisterView::buttons(bool submit, QWidget *page)
{
    auto *row = new QWidget(page);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *back = AuthFormParts::outlinedButton(
        QStringLiteral("Geri"), [this] { m_controller->prevRegisterStep(); }, row);
    back->setObjectName(QStringLiteral("registerBack"));
    // Stretch 1 here against 2 for the next button: a row 312 wide loses 12 to spacing and splits
    // the remaining 300 into about 100 and 200, as far as the buttons' size limits allow.
    layout->addWidget(back, 1);
    QWidget *next = submit ? AuthWidgets::gradientButton(
                        green(),
                        Fa::userCheck,
                        false,
                        QStringLiteral("Kayıt Ol"),
                        [this] { Guarded::start(m_controller->registerAccount()); },
                        row)
                           : AuthWidgets::gradientButton(
                               green(),
                               Fa::arrowRight,
                               false,
                               QStringLiteral("Devam Et"),
                               [this] { m_controller->nextRegisterStep(); },
                               row);
    next->setObjectName(submit ? QStringLiteral("registerSubmit")
                               : QStringLiteral("registerNext2"));
    // findChild looks at descendants only, so gradientButton() must return a widget that contains
    // the GradientButton rather than being it. The result is used without a null check, so that
    // structure is a precondition. Only the submit button is tied to isLoading.
    if (submit)
        next->findChild<GradientButton *>()->bindLoading(m_controller->isLoading);
    layout->addWidget(next, 2);
    return row;
}

QWidget *KurumRegisterView::stepOne()
{
    KurumAuthController &c = *m_controller;
    QWidget *page = stepPage(QStringLiteral("registerStep1"),
                             QStringLiteral("Kurum Bilgileri"),
                             QStringLiteral("Adım 1/3 — Temel bilgilerinizi girin"));
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    column->addWidget(AuthWidgets::inputField(
        &c.kayitKurumAdi,
        QStringLiteral("Kurum Adı"),
        Fa::building,
        options(QStringLiteral("kurum_name"), AuthWidgets::TextCapitalization::words),
        page));

    auto *types = new QComboBox(page);
    types->setObjectName(QStringLiteral("kurum_turu"));
    types->setPlaceholderText(QStringLiteral("Kurum Türü"));
    types->setAccessibleName(QStringLiteral("Kurum Türü"));
    types->setMinimumHeight(50);
    types->setFont(AppTypography::font(14));
    // The theme colours are written into the style string once, as border, background and text in
    // that order. The combo box keeps them until its style sheet is set again.
    types->setStyleSheet(QStringLiteral("QComboBox { border: 1px solid %1; border-radius: 14px;"
                                        " padding: 0 14px; background: %2; color: %3; }"
                                        " QComboBox::drop-down { border: none; width: 34px; }")
                             .arg(AppTheme::css(AppTheme::dividerColor()),
                                  AppTheme::css(AppTheme::surfaceColor()),
                                  AppTheme::css(AppTheme::textDark())));
    // Each entry shows etiket but carries kod as its item data. The code is what the controller
    // stores and what syncType searches for, so labels can change without touching stored values.
    for (const KurumModel::Tur &tur : KurumModel::turler())
        types->addItem(Icons::icon(Fa::tag, QColor::fromRgba(0xFF00695C)), tur.etiket, tur.kod);
    const auto syncType = [types, &c] {
        // Blocking signals keeps setCurrentIndex from firing currentIndexChanged, which would
        // write the value straight back to the controller. If no entry has the stored code,
        // findData gives -1, which clears the selection and lets the placeholder show.
        const QSignalBlocker block(types);
        types->setCurrentIndex(types->findData(c.kayitKurumTuru()));
    };
    // This has to run after the loop, since findData can only match entries that have already been
    // added.
    syncType();
    c.kayitKurumTuru.subscribe(types, syncType);
    // Carries the user's choice to the controller. Index -1 means no selection and is skipped; its
    // item data would turn into an empty string and overwrite the stored type.
    connect(types, &QComboBox::currentIndexChanged, this, [this, types](int index) {
        if (index >= 0)
            m_controller->kayitKurumTuru = types->itemData(index).toString();
    });
    column->addWidget(types);

    column->addWidget(AuthWidgets::phoneInputWithFlag(
        &c.kayitTelefonController, QStringLiteral("kurum_register_phone"), page));
    column->addWidget(SmsCodeDialog::verificationLine(m_controller, page));
    column->addWidget(AuthFormParts::passwordField(&c.kayitSifreController,
                                                   &c.isRegisterPasswordHidden,
                                                   QStringLiteral("Şifre (min. 6 karakter)"),
                                                   QStringLiteral("kurum_register_password"),
                                                   page));
    // Step one has its own button instead of the shared row, because there is no earlier step to
    // go back to.
    auto *next = AuthWidgets::gradientButton(
        green(),
        Fa::arrowRight,
        false,
        QStringLiteral("Devam Et"),
        [this] { m_controller->nextRegisterStep(); },
        page);
    next->setObjectName(QStringLiteral("registerNext"));
    column->addWidget(next);
    // The stretch comes last to take up spare height, which keeps the fields together at the top
    // of the page.
    column->addStretch();
    return page;
}

QWidget *KurumRegisterView::stepTwo()
{
    KurumAuthController &c = *m_controller;
    QWidget *page = stepPage(QStringLiteral("registerStep2"),
                             QStringLiteral("Yetkili & Adres"),
                             QStringLiteral("Adım 2/3 — Yetkili kişi ve adres bilgileri"));
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    using Caps = AuthWidgets::TextCapitalization;
    column->addWidget(
        AuthWidgets::inputField(&c.kayitYetkiliAdSoyad,
                                QStringLiteral("Yetkili Ad Soyad"),
                                Fa::userTie,
                                options(QStringLiteral("kurum_yetkili_ad"), Caps::words),
                                page));
    // The options are held in a variable here because the input hint has to be set before the
    // field is built. The e-mail and tax number fields below do the same with their own hints.
    AuthWidgets::InputOptions tel = options(QStringLiteral("kurum_yetkili_tel"));
    tel.keyboardType = Qt::ImhDialableCharactersOnly;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitYetkiliTelefon, QStringLiteral("Yetkili Telefon"), Fa::phone, tel, page));
    AuthWidgets::InputOptions mail = options(QStringLiteral("kurum_email"));
    mail.keyboardType = Qt::ImhEmailCharactersOnly;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitEmail, QStringLiteral("E-posta Adresi"), Fa::envelope, mail, page));
    column->addWidget(
        AuthWidgets::inputField(&c.kayitAdres,
                                QStringLiteral("Kurum Adresi"),
                                Fa::locationDot,
                                options(QStringLiteral("kurum_adres"), Caps::sentences, 2),
                                page));
    AuthWidgets::InputOptions vergi = options(QStringLiteral("kurum_vergi"));
    vergi.keyboardType = Qt::ImhDigitsOnly;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitVergiNo, QStringLiteral("Vergi No (Opsiyonel)"), Fa::fileContract, vergi, page));
    column->addWidget(buttons(false, page));
    column->addStretch();
    return page;
}

QWidget *KurumRegisterView::stepThree()
{
    KurumAuthController &c = *m_controller;
    QWidget *page = stepPage(QStringLiteral("registerStep3"),
                             QStringLiteral("Hakkında & Onay"),
                             QStringLiteral("Adım 3/3 — Son adım"));
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    column->addWidget(AuthWidgets::inputField(
        &c.kayitHakkinda,
        QStringLiteral("Kurumunuz hakkında kısa bilgi..."),
        Fa::circleInfo,
        options(QStringLiteral("kurum_hakkinda"), AuthWidgets::TextCapitalization::sentences, 4),
        page));
    // One tint colours the whole note: 8 percent opacity for the first colour, 20 percent for the
    // second, and full strength for the icon.
    const QColor tint = QColor::fromRgba(0xFF00695C);
    auto *note = new DecoratedBox(
        BoxDecoration{withOpacity(tint, 0.08), 12, withOpacity(tint, 0.2), 1, {}}, page);
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(12, 12, 12, 12);
    // Top alignment keeps the icon level with the first line when the text beside it wraps onto
    // several.
    noteRow->addWidget(new IconLabel(Fa::circleCheck, 16, tint, note), 0, Qt::AlignTop);
    QLabel *noteText = AuthFormParts::mutedText(
        QStringLiteral("Kayıt sonrası kurumunuz admin onayına gönderilecektir. Onay süreci 1-3 iş "
                       "günü sürebilir."),
        12,
        note);
    // Without wrapping, the label would ask for the width of the whole sentence on one line and
    // force the page wider.
    noteText->setWordWrap(true);
    noteText->setAlignment(Qt::AlignHCenter);
    noteRow->addWidget(noteText, 1);
    column->addWidget(note);
    column->addWidget(AuthFormParts::checkRow(
        c.acceptTerms,
        QStringLiteral("Kaydolarak Kullanım Koşullarını ve Gizlilik Politikasını kabul ediyorum."),
        page));
    column->addWidget(buttons(true, page));
    column->addStretch();
    return page;
}
