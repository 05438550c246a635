/*
 * Builds a role's two-page registration form from a RoleRegisterConfig and keeps it in step with a
 * shared RoleAuthController. The constructor makes both pages up front, puts them in a StepStack
 * inside a ResponsiveAuthLayout and lets the controller's registerStep choose the one shown.
 * Handlers call the controller or the config's submit and never touch the stack themselves; the
 * page changes when registerStep does. The controller's config also decides whether page two holds
 * the role's own fields or the SMS code, and that choice is fixed for the life of the view.
 */
#include "role_register_view.h"

#include "auth_form_parts.h"
#include "role_password_reset_view.h"
#include "sms_code_dialog.h"
#include "step_stack.h"

#include "core/countdown.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/role_auth_controller.h"
#include "theme/app_theme.h"
#include "widgets/auth_widgets.h"
#include "widgets/responsive_auth_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The "Kayıt Ol" button's greens unless a role names its own.
QList<QColor> submitGreens()
{
    // fromRgba reads the top byte as alpha, so the leading FF makes both colours opaque.
    return {QColor::fromRgba(0xFF388E3C), QColor::fromRgba(0xFF4CAF50)};
}

// Goes with the acceptTerms check box, which stands on step one when there is a code step and on
// step two otherwise.
const QString kTerms
    = QStringLiteral("KVKK Aydınlatma Metni'ni ve Kullanım Koşulları'nı okudum, kabul ediyorum.");

// Step `step`'s page: its column, the progress marks and the header.
QVBoxLayout *stepColumn(QWidget *page,
                        int step,
                        const RoleRegisterConfig &config,
                        const IconGlyph &icon,
                        const QString &title,
                        const QString &line,
                        QWidget **header = nullptr)
{
    page->setObjectName(QStringLiteral("registerStep%1").arg(step));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // The count of 2 matches the pages the constructor adds. value(0) gives a default QColor when
    // formGradient is empty, where direct indexing would read out of range.
    if (config.stepMarks)
        column->addWidget(
            RolePasswordResetView::stepMarks(step, 2, config.formGradient.value(0), page));
    QWidget *head
        = AuthFormParts::header(icon, title, line, config.formGradient, config.stepMarks, page);
    column->addWidget(head);
    // Only codeStep asks for the header back, to reach a label inside it.
    if (header)
        *header = head;
    return column;
}
} // namespace

// Fills only what the look and the subtitle determine. Step texts, step two's fields,
// phoneWithFlag and submit keep their defaults, so the caller sets them afterwards. For a look
// whose role is "x" the login route becomes "/x/login".
RoleRegisterConfig RoleRegisterConfig::forRole(const RoleAuthLook &look, const QString &subtitle)
{
    RoleRegisterConfig config;
    config.image = look.image;
    config.title = look.name + QStringLiteral(" Kaydı");
    config.subtitle = subtitle;
    config.frameGradient = look.frame;
    config.formGradient = look.formGradient();
    config.navBarColor = look.navBarColor();
    config.loginRoute = u'/' + look.role + QStringLiteral("/login");
    return config;
}

// m_codeStep is read through m_controller because the parameter has been moved from by then. This
// relies on m_controller being declared before m_codeStep, as members are initialised in
// declaration order. The controller must not be null.
RoleRegisterView::RoleRegisterView(RoleRegisterConfig config,
                                   std::shared_ptr<RoleAuthController> controller,
                                   QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_controller(std::move(controller))
    , m_codeStep(m_controller->config().registrationCodeStep)
{
    AppTheme::updateNavBarColor(m_config.navBarColor);
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    // Page order matters: step one must get index 0 and step two index 1, since the sync below
    // maps registerStep onto these indexes.
    m_steps->addPage(stepOne());
    // Just one of the two second pages is built, so m_codeLine, m_resendButton and m_resendText
    // stay null without a code step.
    m_steps->addPage(m_codeStep ? codeStep() : stepTwo());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout({m_steps,
                                        m_config.image,
                                        m_config.title,
                                        m_config.subtitle,
                                        m_config.frameGradient,
                                        buildFooter()},
                                       this);
    layout->addWidget(m_frame);
    // registerStep 2 shows index 1; any other value shows index 0. The phone number is written
    // again on each step change, because the user may have edited it on step one in the meantime.
    const auto sync = [this] {
        m_steps->setCurrentIndex(m_controller->registerStep() == 2 ? 1 : 0);
        if (m_codeLine)
            m_codeLine->setText(QStringLiteral("+90 ")
                                + m_controller->kayitTelefonController().trimmed()
                                + QStringLiteral("\nnumarasına gönderilen 6 haneli kodu girin."));
    };
    // Takes the opening state from the controller, which may already stand at step 2 when the form
    // is reopened.
    sync();
    m_controller->registerStep.subscribe(this, sync);
    // The resend line depends on both the countdown and the sending flag, so both lead to the same
    // method. syncResend dereferences widgets that only codeStep creates, hence the test.
    if (m_codeStep) {
        m_controller->countdown.subscribe(this, [this] { syncResend(); });
        m_controller->isSendingCode.subscribe(this, [this] { syncResend(); });
        syncResend();
    } else if (m_controller->config().verifyRegistrationPhone) {
        // The phone is verified in a dialog here, which opens over this view when the controller
        // asks for it.
        SmsCodeDialog::attach(m_controller, this);
    }
}

// Builds name, phone and password, then the extras the controller's config calls for. The button
// and Return in the password field share one lambda, so both take the same path through
// nextRegisterStep.
QWidget *RoleRegisterView::stepOne()
{
    RoleAuthController &c = *m_controller;
    auto *page = new QWidget;
    QVBoxLayout *column = stepColumn(page,
                                     1,
                                     m_config,
                                     m_config.stepOneIcon,
                                     QStringLiteral("Kişisel Bilgiler"),
                                     m_config.stepOneLine);
    AuthWidgets::InputOptions name;
    name.objectName = QStringLiteral("register_name");
    name.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitAdSoyadController, QStringLiteral("Ad Soyad"), Fa::user, name, page));
    // Both variants work on kayitTelefonController and use the name register_phone, so a lookup by
    // name need not know which one is in place.
    if (m_config.phoneWithFlag) {
        column->addWidget(AuthWidgets::phoneInputWithFlag(
            &c.kayitTelefonController, QStringLiteral("register_phone"), page));
    } else {
        AuthWidgets::InputOptions phone;
        phone.objectName = QStringLiteral("register_phone");
        phone.keyboardType = Qt::ImhDialableCharactersOnly;
        column->addWidget(AuthWidgets::inputField(
            &c.kayitTelefonController, QStringLiteral("Telefon numarası"), Fa::phone, phone, page));
    }
    // Belongs to the dialog way of verifying; with a code step the number is checked on page two
    // instead.
    if (!m_codeStep && c.config().verifyRegistrationPhone)
        column->addWidget(SmsCodeDialog::verificationLine(m_controller, page));
    AuthTextField *password
        = AuthFormParts::passwordField(&c.kayitSifreController,
                                       &c.isRegisterPasswordHidden,
                                       QStringLiteral("Şifre (min. 6 karakter)"),
                                       QStringLiteral("register_password"),
                                       page);
    column->addWidget(password);
    // With a code step the terms are taken before the code is sent.
    if (m_codeStep)
        column->addWidget(AuthFormParts::checkRow(c.acceptTerms, kTerms, page));
    const auto next = [this] {
        m_controller->nextRegisterStep();
    };
    auto *button = AuthWidgets::gradientButton(
        m_config.formGradient, Fa::arrowRight, false, QStringLiteral("Devam Et"), next, page);
    button->setObjectName(QStringLiteral("registerNext"));
    // findChild looks at descendants, not at the widget itself, so this needs gradientButton to
    // return a wrapper with a GradientButton inside; without one the result would be null.
    if (m_codeStep)
        button->findChild<GradientButton *>()->bindLoading(c.isSendingCode);
    column->addWidget(button);
    connect(password->lineEdit(), &QLineEdit::returnPressed, page, next);
    column->addStretch();
    return page;
}

// Makes one input for each entry of stepTwoFields, in list order, then the terms and the button
// row. An entry's `value` is a plain pointer, so the Rx behind it must outlive the page.
QWidget *RoleRegisterView::stepTwo()
{
    RoleAuthController &c = *m_controller;
    auto *page = new QWidget;
    QVBoxLayout *column = stepColumn(
        page, 2, m_config, m_config.stepTwoIcon, m_config.stepTwoTitle, m_config.stepTwoLine);
    for (const RoleRegisterConfig::Field &field : m_config.stepTwoFields) {
        // Made afresh for each field, so the capitalisation set for one does not carry over to the
        // next.
        AuthWidgets::InputOptions options;
        options.objectName = field.objectName;
        options.maxLines = field.maxLines;
        if (field.capitalizeWords)
            options.textCapitalization = AuthWidgets::TextCapitalization::words;
        column->addWidget(
            AuthWidgets::inputField(field.value, field.hint, field.icon, options, page));
    }
    column->addWidget(AuthFormParts::checkRow(c.acceptTerms, kTerms, page));
    column->addLayout(backAndSubmit(page));
    column->addStretch();
    return page;
}

// Builds the page for the SMS code. The header line starts empty, as the constructor's sync puts
// the phone number into m_codeLine. The resend widgets are created here too, so this must run
// before the first syncResend.
QWidget *RoleRegisterView::codeStep()
{
    RoleAuthController &c = *m_controller;
    auto *page = new QWidget;
    QWidget *header = nullptr;
    QVBoxLayout *column = stepColumn(page,
                                     2,
                                     m_config,
                                     Fa::shieldHalved,
                                     QStringLiteral("Telefon Doğrulama"),
                                     QString(),
                                     &header);
    // Relies on the line under the title being the last label in the header, and on there being at
    // least one. Adding a label after it in AuthFormParts::header would send the phone number to
    // the wrong place.
    m_codeLine = header->findChildren<QLabel *>().last();
    QLineEdit *code = SmsCodeDialog::codeField(QStringLiteral("• • • • • •"), page);
    code->setObjectName(QStringLiteral("register_sms_code"));
    connect(code, &QLineEdit::textChanged, page, [this](const QString &t) {
        m_controller->smsCodeController = t;
    });
    // The comparison ends the round trip: typing "12" sets the controller, whose notification
    // finds "12" already in the field and leaves it alone. A setText at that point would move the
    // cursor to the end while the user edits in the middle.
    c.smsCodeController.subscribe(code, [code, this] {
        if (code->text() != m_controller->smsCodeController())
            code->setText(m_controller->smsCodeController());
    });
    column->addWidget(code);
    // The handler starts the task without waiting for it; progress comes back through
    // isSendingCode and countdown.
    auto *resend = AuthFormParts::linkButton(
        QStringLiteral("Kodu tekrar gönder"),
        [this] { Guarded::start(m_controller->sendPhoneCode()); },
        page);
    resend->setObjectName(QStringLiteral("registerResend"));
    m_resendButton = resend;
    m_resendText = AuthFormParts::mutedText({}, 13, page);
    m_resendText->setObjectName(QStringLiteral("registerCountdown"));
    column->addWidget(resend, 0, Qt::AlignHCenter);
    column->addWidget(m_resendText, 0, Qt::AlignHCenter);
    column->addLayout(backAndSubmit(page));
    // Return bypasses the submit button, so the loading and empty-function checks are repeated
    // here.
    connect(code, &QLineEdit::returnPressed, page, [this] {
        if (!m_controller->isLoading() && m_config.submit)
            Guarded::start(m_config.submit());
    });
    // Going back is just a write to registerStep; the constructor's subscription swaps the page.
    auto *change = AuthFormParts::linkButton(
        QStringLiteral("← Telefon numarasını değiştir"),
        [this] { m_controller->registerStep = 1; },
        page);
    change->setObjectName(QStringLiteral("changePhone"));
    column->addWidget(change, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

// The returned layout has no parent, so the caller must add it to one. Stretch factors 1 and 2
// share the width: of 300 free pixels, about 100 go to back and 200 to submit.
QLayout *RoleRegisterView::backAndSubmit(QWidget *page)
{
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto *back = AuthFormParts::outlinedButton(
        QStringLiteral("Geri"), [this] { m_controller->prevRegisterStep(); }, page);
    back->setObjectName(QStringLiteral("registerBack"));
    buttons->addWidget(back, 1);
    // An empty submitGradient selects the default greens. submit may be empty as well, and calling
    // an empty std::function throws, so the handler tests it first.
    auto *submit = AuthWidgets::gradientButton(
        m_config.submitGradient.isEmpty() ? submitGreens() : m_config.submitGradient,
        Fa::userCheck,
        false,
        QStringLiteral("Kayıt Ol"),
        [this] {
            // A press while the request runs sends nothing more.
            if (!m_controller->isLoading() && m_config.submit)
                Guarded::start(m_config.submit());
        },
        page);
    submit->setObjectName(QStringLiteral("registerSubmit"));
    submit->findChild<GradientButton *>()->bindLoading(m_controller->isLoading);
    buttons->addWidget(submit, 2);
    return buttons;
}

// Shows either the resend button or the countdown: with 45 seconds left only the text is visible,
// at 0 only the button.
void RoleRegisterView::syncResend()
{
    const int left = m_controller->countdown();
    m_resendButton->setVisible(left < 1);
    // Enabling is separate from showing: after the countdown the button stays in place but cannot
    // be pressed while a code is being sent.
    m_resendButton->setEnabled(!m_controller->isSendingCode());
    m_resendText->setVisible(left >= 1);
    m_resendText->setText(QStringLiteral("Tekrar gönder (") + Countdown::text(left, true) + u')');
}

QWidget *RoleRegisterView::buildFooter()
{
    // The route is copied into the handler, so the link needs nothing from the view when tapped.
    // Without an active navigator the tap does nothing.
    auto *link = AuthFormParts::footLink(
        QStringLiteral("Zaten hesabınız var mı?"),
        QStringLiteral("Giriş Yap"),
        [route = m_config.loginRoute] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->replace(route);
        },
        true);
    link->setObjectName(QStringLiteral("loginLink"));
    return link;
}
