/*
 * Runs a password reset as a stack of pages driven by the controller's resetStep, counted from 1,
 * with 0 meaning that no flow is open. The pages do not turn themselves: they change or call the
 * controller, and syncStep() follows resetStep to show the matching page. In the three-step form
 * the phone, the code and the new password have a page each; in the two-step form the second page
 * takes the code and password together. syncResend() keeps the resend link and its countdown in
 * line with the controller. A config may replace the texts through m_own, which applies to the
 * three-step form alone.
 */
#include "role_password_reset_view.h"

#include "auth_form_parts.h"
#include "sms_code_dialog.h"
#include "step_stack.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/role_auth_controller.h"
#include "theme/app_theme.h"
#include "widgets/decorated_box.h"
#include "widgets/responsive_auth_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Default icon and title of a step, used where m_own gives none.
struct StepHeader
{
    IconGlyph icon;
    QString title;
};
// Indexed by step - 1, so the order must follow the steps. The combined second page of the
// two-step form uses a header of its own instead.
const StepHeader kSteps[] = {{Fa::mobileScreen, QStringLiteral("Telefon Numaranız")},
                           {Fa::shieldHalved, QStringLiteral("SMS Doğrulama")},
                           {Fa::lock, QStringLiteral("Yeni Şifre")}};
} // namespace

// Any step count other than 2 is treated as 3. Two steps also discard config.own, since its texts
// are laid out for three pages. These members must be settled before buildSteps() runs, as the
// pages are built from them.
RolePasswordResetView::RolePasswordResetView(Config config,
                                             std::shared_ptr<RoleAuthController> controller,
                                             QWidget *parent)
    : QWidget(parent)
    , m_controller(std::move(controller))
    , m_own(config.steps == 2 ? std::nullopt : config.own)
    , m_accent(config.accent.isEmpty() ? AuthFormParts::blueGradient() : config.accent)
    , m_stepCount(config.steps == 2 ? 2 : 3)
{
    // A page reached without the login link starts at step 1 with empty fields.
    if (m_controller->resetStep() == 0)
        m_controller->openForgotPassword();
    const QString back = m_own ? m_own->back : QStringLiteral("Giriş Ekranına Dön");
    // The flow is closed before navigating, so the controller is reset even if there is no active
    // navigator to go back with.
    auto *footer = AuthFormParts::backButton(back, [this] {
        m_controller->closeForgotPassword();
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    footer->setObjectName(QStringLiteral("resetBack"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout(
        {buildSteps(), config.image, config.title, config.subtitle, config.frameGradient, footer},
        this);
    layout->addWidget(m_frame);
    // Subscribed after buildSteps(), because the handlers use the stack and the labels it creates.
    m_controller->resetStep.subscribe(this, [this] { syncStep(); });
    m_controller->resetCountdown.subscribe(this, [this] { syncResend(); });
    m_controller->isResetLoading.subscribe(this, [this] { syncResend(); });
    // Shows the right page at once: if the controller is already at step 2, the page opens there
    // and not at the phone number.
    syncStep();
}

// Adds the pages in step order, so step n sits at index n - 1, which syncStep() relies on.
QWidget *RolePasswordResetView::buildSteps()
{
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("resetSteps"));
    for (int step = 1; step <= m_stepCount; ++step)
        m_steps->addPage(stepPage(step));
    return m_steps;
}

// Draws the progress marks. For step 2 of 3 the widths are 10, 32 and 10: the first two marks take
// the accent colour, the wide one being the current step, and the third stays in the divider
// colour.
QWidget *RolePasswordResetView::stepMarks(int step, int count, const QColor &color, QWidget *parent)
{
    auto *marks = new QWidget(parent);
    auto *row = new QHBoxLayout(marks);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch();
    for (int i = 1; i <= count; ++i) {
        const bool reached = i <= step;
        auto *mark = new DecoratedBox(
            BoxDecoration{reached ? color : AppTheme::colors().divider, 5, {}, 0, {}}, marks);
        mark->setFixedSize(i == step ? 32 : 10, 10);
        row->addWidget(mark);
    }
    row->addStretch();
    return marks;
}

// Adds the code field to the column and returns its line edit so that the caller can connect
// Return. With m_own it is a regular input bound to the controller; otherwise it is the SMS
// dialog's field, bound by hand below. Both line edits are named "reset_code", so a lookup by name
// works for either.
QLineEdit *RolePasswordResetView::codeInput(QWidget *page, QBoxLayout *column)
{
    if (m_own) {
        AuthWidgets::InputOptions options;
        options.objectName = QStringLiteral("reset_code_field");
        options.keyboardType = Qt::ImhDigitsOnly;
        AuthTextField *field = AuthWidgets::inputField(
            &m_controller->resetCodeController, m_own->codeHint, MaterialIcon::numbers, options, page);
        field->lineEdit()->setObjectName(QStringLiteral("reset_code"));
        column->addWidget(field);
        return field->lineEdit();
    }
    QLineEdit *code = SmsCodeDialog::codeField(QStringLiteral("• • • • • •"), page);
    code->setObjectName(QStringLiteral("reset_code"));
    column->addWidget(code);
    connect(code, &QLineEdit::textChanged, page, [this](const QString &t) {
        m_controller->resetCodeController = t;
    });
    // The other half of the binding, for changes made in the controller. The comparison matters
    // because typing comes back through here as well: setText() would move the cursor to the end
    // in the middle of an edit.
    m_controller->resetCodeController.subscribe(code, [code, this] {
        if (code->text() != m_controller->resetCodeController())
            code->setText(m_controller->resetCodeController());
    });
    return code;
}

// Builds the two password fields and the save button, shared by the third page and by the combined
// second page. resetPassword() takes no arguments, as code and passwords already sit in controller
// fields.
QWidget *RolePasswordResetView::passwordInputs(QWidget *page)
{
    RoleAuthController &c = *m_controller;
    auto *box = new QWidget(page);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    const QStringList hints = m_own ? m_own->passwordHints
                                    : QStringList{QStringLiteral("Yeni şifre (min. 6 karakter)"),
                                                  QStringLiteral("Yeni şifre tekrar")};
    // value() gives an empty hint when the configured list is too short.
    AuthTextField *first = AuthFormParts::passwordField(&c.resetSifreController,
                                                        &c.isResetPasswordHidden,
                                                        hints.value(0),
                                                        QStringLiteral("reset_new_password"),
                                                        box);
    AuthTextField *second = AuthFormParts::passwordField(&c.resetSifreTekrarController,
                                                         &c.isResetConfirmHidden,
                                                         hints.value(1),
                                                         QStringLiteral("reset_confirm_password"),
                                                         box);
    column->addWidget(first);
    column->addWidget(second);
    // The loading check sits inside the handler, so it covers the button and the Return key alike.
    const auto save = [this] {
        if (!m_controller->isResetLoading())
            Guarded::start(m_controller->resetPassword());
    };
    // Index 2 is the third step's text. m_own is never set with two steps, so the combined page
    // falls through to the defaults.
    const StepText *own = m_own ? &m_own->steps[2] : nullptr;
    // The condition groups as (two steps or own text): those use the accent, and the plain
    // three-step form gets the green gradient.
    auto *button = AuthWidgets::gradientButton(
        m_stepCount == 2 || own ? m_accent : AuthFormParts::greenGradient(),
        Fa::check,
        false,
        own ? own->button : QStringLiteral("Şifremi Güncelle"),
        save,
        box);
    button->setObjectName(QStringLiteral("resetPassword"));
    button->findChild<GradientButton *>()->bindLoading(c.isResetLoading);
    column->addWidget(button);
    connect(second->lineEdit(), &QLineEdit::returnPressed, box, save);
    return box;
}

// Builds the page for one step, counted from 1. It also stores the widgets that change later,
// m_codeLine, m_resendButton and m_resendText, for the sync methods; which of them exist depends
// on the form.
QWidget *RolePasswordResetView::stepPage(int step)
{
    RoleAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("resetStep%1").arg(step));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    if (!m_own)
        column->addWidget(stepMarks(step, m_stepCount, m_accent.first(), page));
    // Two steps: the second holds the code and the new password together.
    const bool combined = m_stepCount == 2 && step == 2;
    const StepText *own = m_own ? &m_own->steps[step - 1] : nullptr;
    const StepHeader text = combined
                                ? StepHeader{Fa::shieldHalved, QStringLiteral("Şifre Yenileme")}
                                : kSteps[step - 1];
    // Stays empty for step 2 of the default texts, because that line contains the phone number,
    // which is not known until the user has entered it. syncStep() writes it.
    QString line;
    if (own)
        line = own->line;
    else if (step == 1)
        line = QStringLiteral(
            "Kayıtlı telefon numaranızı girin,\nSMS ile doğrulama kodu göndereceğiz.");
    else if (step == 3)
        line = QStringLiteral("Yeni şifrenizi belirleyin.\nEn az 6 karakter olmalıdır.");
    QWidget *header = AuthFormParts::header(
        own ? own->icon : text.icon, own ? own->title : text.title, line, m_accent, true, page);
    // Picks the header's last label as the line under the title. This depends on the order in
    // which AuthFormParts::header creates its labels.
    if (step == 2 && !own)
        m_codeLine = header->findChildren<QLabel *>().last();
    column->addWidget(header);

    // Adds the link at the column's current end, so the place of the call decides where it
    // appears. Setting resetStep to 1 is enough to go back, as the subscription then runs
    // syncStep().
    const auto changePhone = [this, page, column] {
        auto *change = AuthFormParts::linkButton(
            QStringLiteral("← Telefon numarasını değiştir"),
            [this] { m_controller->resetStep = 1; },
            page);
        change->setObjectName(QStringLiteral("changePhone"));
        column->addWidget(change, 0, Qt::AlignHCenter);
    };
    if (step == 1) {
        AuthTextField *phone = AuthWidgets::phoneInputWithFlag(
            &c.resetTelefonController, QStringLiteral("reset_phone"), page);
        column->addWidget(phone);
        const auto send = [this] {
            Guarded::start(m_controller->sendResetCode());
        };
        auto *button = AuthWidgets::gradientButton(
            m_accent,
            own ? own->buttonIcon : Fa::paperPlane,
            false,
            own ? own->button : QStringLiteral("Doğrulama Kodu Gönder"),
            send,
            page);
        button->setObjectName(QStringLiteral("sendResetCode"));
        button->findChild<GradientButton *>()->bindLoading(c.isResetLoading);
        column->addWidget(button);
        // Return skips the button, so a send already in progress is checked for here.
        connect(phone->lineEdit(), &QLineEdit::returnPressed, page, [this, send] {
            if (!m_controller->isResetLoading())
                send();
        });
    } else if (combined) {
        // There is no separate verify button on this page: the code is submitted together with the
        // new password.
        codeInput(page, column);
        column->addWidget(passwordInputs(page));
        changePhone();
    } else if (step == 2) {
        QLineEdit *code = codeInput(page, column);
        // Resending calls the same sendResetCode() as the first page, using the phone number still
        // held by the controller.
        auto *resend = AuthFormParts::linkButton(
            QStringLiteral("Kodu Tekrar Gönder"),
            [this] { Guarded::start(m_controller->sendResetCode()); },
            page);
        resend->setObjectName(QStringLiteral("resetResend"));
        // Set in this branch alone, so in the two-step form syncResend() finds no button and
        // returns.
        m_resendButton = resend;
        m_resendText = AuthFormParts::mutedText({}, 13, page);
        m_resendText->setObjectName(QStringLiteral("resetCountdown"));
        column->addWidget(resend, 0, Qt::AlignHCenter);
        column->addWidget(m_resendText, 0, Qt::AlignHCenter);
        // Does not turn the page itself; the next page appears when the controller changes
        // resetStep.
        const auto verify = [this] {
            m_controller->verifyResetCode();
        };
        auto *button = AuthWidgets::gradientButton(
            m_accent,
            own ? own->buttonIcon : Fa::arrowRight,
            false,
            own ? own->button : QStringLiteral("Doğrula ve Devam Et"),
            verify,
            page);
        button->setObjectName(QStringLiteral("verifyResetCode"));
        column->addWidget(button);
        connect(code, &QLineEdit::returnPressed, page, verify);
        if (!own)
            changePhone();
    } else {
        column->addWidget(passwordInputs(page));
    }
    column->addStretch();
    return page;
}

// Brings the view in line with resetStep: the visible page, the code line and the resend state.
void RolePasswordResetView::syncStep()
{
    const int step = m_controller->resetStep();
    // Step 0 would also turn into index -1 below, so it has to be caught first.
    if (step == 0) // the flow ended: the page is on its way out
        return;
    m_steps->setCurrentIndex(step - 1);
    // Rewritten on each step change, since the user may have gone back and entered another number.
    // With m_own there is no such label and the configured line stays.
    if (m_codeLine)
        m_codeLine->setText(QStringLiteral("+90 ")
                            + m_controller->resetTelefonController().trimmed()
                            + QStringLiteral("\nnumarasına gönderilen 6 haneli kodu girin."));
    syncResend();
}

// Shows either the resend link or the countdown, never both: at 1 second left the countdown is
// still visible, at 0 the link takes its place. A request in progress disables the link without
// hiding it.
void RolePasswordResetView::syncResend()
{
    if (!m_resendButton)
        return;
    const int left = m_controller->resetCountdown();
    m_resendButton->setVisible(left < 1);
    m_resendButton->setEnabled(!m_controller->isResetLoading());
    m_resendText->setVisible(left >= 1);
    const bool pad = m_own && m_own->padMinutes;
    m_resendText->setText(QStringLiteral("Tekrar gönder (") + Countdown::text(left, pad) + u')');
}
