/*
 * Lays out the sign-up form, from invitation code to repeated password, inside the shared admin
 * frame. The inputs are tied to the controller's register members, and both the button and Enter
 * in the last field start registerAccount(). The view itself does not compare the two passwords or
 * look for empty fields; it only shapes the invitation code through its validator.
 */
#include "admin_register_view.h"

#include "admin_auth_frame.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/auth/auth_form_parts.h"

#include <QLineEdit>
#include <QVBoxLayout>

// form() runs while the arguments of fill() are evaluated and already uses m_controller, so the
// pointer must be set before the constructor's body.
AdminRegisterView::AdminRegisterView(QWidget *parent)
    : QWidget(parent)
    , m_controller(AdminAuthController::bul())
{
    setObjectName(QStringLiteral("AdminRegisterView"));
    AdminAuthFrame::fill(this,
                         {Fa::userPlus,
                          QStringLiteral("Admin Kayıt"),
                          QStringLiteral("Davet koduyla yeni admin hesabı oluşturun"),
                          form(),
                          QStringLiteral("Zaten hesabınız var mı? "),
                          QStringLiteral("Giriş Yap"),
                          [] {
                              // Replaces this page instead of stacking the login page on top of
                              // it, so switching over does not leave the sign-up form underneath.
                              // Without an active navigator the link does nothing.
                              if (AppNavigator *nav = AppNavigator::active())
                                  nav->replace(AdminAuthController::kLoginRoute);
                          }});
}

// The returned widget has no parent until the frame puts it into its card.
QWidget *AdminRegisterView::form()
{
    AdminAuthController &c = *m_controller;
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("adminRegisterForm"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Captures the local column and form by reference, so it may only be used inside this function
    // and must not be stored or connected to a signal.
    const auto label = [&](const QString &text) {
        column->addWidget(AdminAuthFrame::label(text, form));
    };

    label(QStringLiteral("Davet Kodu"));
    AuthWidgets::InputOptions codeOptions;
    codeOptions.objectName = QStringLiteral("register_code");
    // The keyboard settings only advise an input method. Upper case and the allowed characters are
    // enforced by the validator set below.
    codeOptions.keyboardType = Qt::ImhPreferUppercase;
    codeOptions.textCapitalization = AuthWidgets::TextCapitalization::characters;
    AuthTextField *code = AuthWidgets::inputField(
        &c.referralCodeController, QStringLiteral("ABC123"), Fa::tag, codeOptions, form);
    // setValidator() does not take ownership, so the line edit is also made the parent. The
    // validator remembers the last code of its field and must not be shared with another one.
    code->lineEdit()->setValidator(new DavetKoduValidator(code->lineEdit()));
    column->addWidget(code);

    label(QStringLiteral("Ad Soyad"));
    AuthWidgets::InputOptions nameOptions;
    nameOptions.objectName = QStringLiteral("register_name");
    nameOptions.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.registerNameController, QStringLiteral("Ad Soyad"), Fa::user, nameOptions, form));

    label(QStringLiteral("E-posta"));
    AuthWidgets::InputOptions emailOptions;
    emailOptions.objectName = QStringLiteral("register_email");
    emailOptions.keyboardType = Qt::ImhEmailCharactersOnly;
    column->addWidget(AuthWidgets::inputField(&c.registerEmailController,
                                              QStringLiteral("admin@nuvela.com.tr"),
                                              Fa::envelope,
                                              emailOptions,
                                              form));

    label(QStringLiteral("Şifre"));
    // The two password fields have separate hidden flags, so showing one does not reveal the
    // other.
    column->addWidget(AuthFormParts::passwordField(&c.registerPasswordController,
                                                   &c.isRegisterPasswordHidden,
                                                   QStringLiteral("••••••"),
                                                   QStringLiteral("register_password"),
                                                   form));
    label(QStringLiteral("Şifre Tekrar"));
    // Kept in a variable, unlike the fields above it that are added directly, because its Enter
    // key is connected below.
    AuthTextField *confirm = AuthFormParts::passwordField(&c.registerPasswordConfirmController,
                                                          &c.isRegisterConfirmHidden,
                                                          QStringLiteral("••••••"),
                                                          QStringLiteral("register_confirm"),
                                                          form);
    column->addWidget(confirm);
    column->addSpacing(8);

    const auto submit = [this] {
        Guarded::start(m_controller->registerAccount());
    };
    QWidget *button = AuthWidgets::gradientButton({QColor::fromRgba(0xFF0B1F44), AdminUi::mavi()},
                                                  Fa::userPlus,
                                                  false,
                                                  QStringLiteral("Kayıt Ol"),
                                                  submit,
                                                  form);
    button->setObjectName(QStringLiteral("registerButton"));
    button->setFixedHeight(50);
    // Sign-up has its own busy flag, isRegistering; the sign-in page binds isLoading. The lookup
    // needs the GradientButton to sit below the returned widget, since findChild() does not
    // consider the widget itself.
    button->findChild<GradientButton *>()->bindLoading(c.isRegistering);
    column->addWidget(button);
    // Enter submits from this last field only. The flag is tested because the key does not pass
    // through the button, and a second press during a running registration would start another.
    connect(confirm->lineEdit(), &QLineEdit::returnPressed, form, [this, submit] {
        if (!m_controller->isRegistering())
            submit();
    });
    return form;
}
