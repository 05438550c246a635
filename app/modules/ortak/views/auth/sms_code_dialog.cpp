/*
 * Lets the user confirm a registration's phone number by SMS code, through a modal dialog and a
 * status line for the form. The dialog shares the RoleAuthController with the page that opened it;
 * code, countdown and busy flags live there, so a typed code is not lost with the dialog. attach
 * ties the controller's request signal to a page, and a close signal from the controller ends the
 * dialog. Button handlers only start the controller's tasks, and the widgets follow its
 * observables.
 */
#include "sms_code_dialog.h"

#include "auth_form_parts.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/role_auth_controller.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Needs a controller and a parent: the close handler at the end looks for dialogs under the parent
// and does nothing without one.
SmsCodeDialog::SmsCodeDialog(std::shared_ptr<RoleAuthController> controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("smsCodeDialog"));
    // The dialog is created with new and opened without exec, so closing it has to delete it;
    // connections that use it as context end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("SMS Doğrulama"));
    setModal(true);
    setMinimumWidth(360);
    RoleAuthController &c = *m_controller;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(14);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new IconLabel(Fa::commentSms, 20, QColor::fromRgba(0xFF005DA9), this));
    auto *title = new QLabel(QStringLiteral("SMS Doğrulama"), this);
    title->setFont(AppTypography::font(18, 700));
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);

    // The number is read once, at construction. Each request opens a new dialog, which reads it
    // again.
    auto *text = AuthFormParts::mutedText(
        QStringLiteral("+90 ") + c.kayitTelefonController().trimmed()
            + QStringLiteral(" numarasına gönderilen 6 haneli kodu girin"),
        14,
        this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);

    QLineEdit *code = codeField(QStringLiteral("------"), this);
    code->setObjectName(QStringLiteral("smsCode"));
    // A code already in the controller reappears. Setting it before textChanged is connected keeps
    // this from being written straight back.
    code->setText(c.smsCodeController());
    connect(code, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_controller->smsCodeController = t;
    });
    // Follows changes the controller makes to the code. The inequality test stops typed text from
    // returning as a setText, which would move the cursor to the end.
    c.smsCodeController.subscribe(code, [code, this] {
        if (code->text() != m_controller->smsCodeController())
            code->setText(m_controller->smsCodeController());
    });
    column->addWidget(code);

    auto *verify = AuthWidgets::gradientButton(
        AuthFormParts::blueGradient(),
        Fa::circleCheck,
        false,
        QStringLiteral("Doğrula"),
        [this] { Guarded::start(m_controller->verifyPhoneCode()); },
        this);
    verify->setObjectName(QStringLiteral("smsVerify"));
    // The GradientButton sits inside the returned widget, so it has to be looked up among the
    // children.
    verify->findChild<GradientButton *>()->bindLoading(c.isVerifyingCode);
    connect(code, &QLineEdit::returnPressed, this, [this] {
        Guarded::start(m_controller->verifyPhoneCode());
    });
    column->addWidget(verify);

    auto *resend = AuthFormParts::linkButton(
        QStringLiteral("Kodu Tekrar Gönder"),
        [this] { Guarded::start(m_controller->sendPhoneCode()); },
        this);
    resend->setObjectName(QStringLiteral("smsResend"));
    m_resendButton = resend;
    m_resendText = AuthFormParts::mutedText({}, 13, this);
    m_resendText->setObjectName(QStringLiteral("smsCountdown"));
    column->addWidget(resend, 0, Qt::AlignHCenter);
    column->addWidget(m_resendText, 0, Qt::AlignHCenter);
    // Subscribed after both widgets exist, because syncResend uses them unchecked. The direct call
    // covers a dialog opened while a countdown is already running.
    c.countdown.subscribe(this, [this] { syncResend(); });
    c.isSendingCode.subscribe(this, [this] { syncResend(); });
    syncResend();

    // Only the topmost dialog closes on a verified code.
    connect(m_controller.get(), &RoleAuthController::smsDialogCloseRequested, this, [this] {
        // The signal reaches each open dialog connected to this controller. With A and then B
        // under one parent, B is last in the list and accepts, while A stays open.
        const auto dialogs = parentWidget() ? parentWidget()->findChildren<SmsCodeDialog *>()
                                            : QList<SmsCodeDialog *>();
        if (!dialogs.isEmpty() && dialogs.last() == this)
            accept();
    });
}

// `page` is the context object, so the connection ends with it. Until then the lambda's shared_ptr
// copy keeps the controller alive.
void SmsCodeDialog::attach(std::shared_ptr<RoleAuthController> controller, QWidget *page)
{
    RoleAuthController *c = controller.get();
    QObject::connect(c, &RoleAuthController::smsDialogRequested, page, [controller, page] {
        // The window is looked up at each request, since attach may run in a page's constructor,
        // before the page has been placed in its window.
        auto *dialog = new SmsCodeDialog(controller, page->window());
        // open returns at once, so the controller's emit is not held up while the dialog is
        // showing.
        dialog->open();
    });
}

// Stacks the button and the green box and switches between them by isPhoneVerified. It follows the
// flag both ways, so the button returns if the flag is cleared.
QWidget *SmsCodeDialog::verificationLine(std::shared_ptr<RoleAuthController> controller,
                                         QWidget *parent)
{
    auto *line = new QStackedWidget(parent);
    line->setObjectName(QStringLiteral("phoneVerification"));
    const QColor accent = QColor::fromRgba(0xFF005DA9);
    auto *button = new BusyButton(
        Icons::icon(Fa::commentSms, accent), QStringLiteral("Telefonu Doğrula"), line);
    button->setRingColor(accent);
    button->setObjectName(QStringLiteral("verifyPhone"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(14, 600));
    button->setMinimumHeight(48);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #005DA9; border: 1.5px solid #005DA9; border-radius: 14px;"
        " background: transparent; } QPushButton:disabled { color: #9E9E9E; border-color: #BDBDBD; "
        "}"));
    // The captured shared_ptr keeps the controller alive as long as the button's connection
    // exists.
    QObject::connect(button, &QPushButton::clicked, button, [controller] {
        Guarded::start(controller->sendPhoneCode());
    });
    auto *verified = new DecoratedBox(BoxDecoration{withOpacity(QColor::fromRgba(0xFF2E7D32), 0.1),
                                                    14,
                                                    withOpacity(QColor::fromRgba(0xFF2E7D32), 0.3),
                                                    1,
                                                    {}},
                                      line);
    verified->setObjectName(QStringLiteral("phoneVerified"));
    auto *row = new QHBoxLayout(verified);
    row->setContentsMargins(14, 12, 14, 12);
    row->addWidget(new IconLabel(Fa::circleCheck, 16, QColor::fromRgba(0xFF2E7D32), verified));
    auto *text = new QLabel(QStringLiteral("Telefon numarası doğrulandı ✅"), verified);
    text->setFont(AppTypography::font(14, 600));
    text->setStyleSheet(QStringLiteral("color: #2E7D32;"));
    row->addWidget(text, 1);
    // This order fixes the indexes used by sync: 0 for the button, 1 for the verified box.
    line->addWidget(button);
    line->addWidget(verified);
    line->setFixedHeight(50);
    RoleAuthController *c = controller.get();
    // Captures a raw pointer because the lambda is handed to the controller's own observables; a
    // shared_ptr in it could keep the controller alive through itself.
    const auto sync = [line, button, c] {
        line->setCurrentIndex(c->isPhoneVerified() ? 1 : 0);
        button->setBusy(c->isSendingCode(), QStringLiteral("Gönderiliyor..."));
    };
    // Shows the green box at once on a form reopened after verification.
    sync();
    c->isPhoneVerified.subscribe(line, sync);
    c->isSendingCode.subscribe(line, sync);
    return line;
}

// The digits hint only steers on-screen keyboards, while setMaxLength does cut the text at six
// characters. Object name and text binding are left to the caller.
QLineEdit *SmsCodeDialog::codeField(const QString &placeholder, QWidget *parent)
{
    auto *code = new QLineEdit(parent);
    code->setMaxLength(6);
    code->setAlignment(Qt::AlignHCenter);
    code->setPlaceholderText(placeholder);
    code->setInputMethodHints(Qt::ImhDigitsOnly);
    QFont font = AppTypography::font(26, 700, 8);
    code->setFont(font);
    code->setMinimumHeight(58);
    // The theme colours are resolved here once, when the field is built.
    code->setStyleSheet(QStringLiteral("QLineEdit { border: 1.5px solid %1; border-radius: 14px;"
                                       " background: %2; color: %3; }"
                                       " QLineEdit:focus { border-color: #005DA9; }")
                            .arg(AppTheme::css(AppTheme::dividerColor()),
                                 AppTheme::css(AppTheme::surfaceColor()),
                                 AppTheme::css(AppTheme::textDark())));
    return code;
}

// The switch lies between 1 and 0: at 1 second left the text still shows, at 0 or below the button
// does.
void SmsCodeDialog::syncResend()
{
    const int left = m_controller->countdown();
    m_resendButton->setVisible(left < 1);
    m_resendButton->setEnabled(!m_controller->isSendingCode());
    m_resendText->setVisible(left >= 1);
    m_resendText->setText(QStringLiteral("Tekrar gönder (") + Countdown::text(left, true) + u')');
}
