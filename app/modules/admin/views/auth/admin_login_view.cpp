/*
 * Lays out the sign-in form and hands it to the shared admin frame. The inputs are tied to members
 * of the controller, so the view keeps no copy of what is typed. The button and the Enter key
 * share one submit step, which starts the controller's login().
 */
#include "admin_login_view.h"

#include "admin_auth_frame.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/auth/auth_form_parts.h"

#include <QLineEdit>
#include <QVBoxLayout>

// The controller has to be set in the initialiser list, because form() dereferences it while the
// arguments of fill() are being put together.
AdminLoginView::AdminLoginView(QWidget *parent)
    : QWidget(parent)
    , m_controller(AdminAuthController::bul())
{
    setObjectName(QStringLiteral("AdminLoginView"));
    AdminAuthFrame::fill(this,
                         {Fa::shieldHalved,
                          QStringLiteral("Nuvela Admin"),
                          QStringLiteral("Yönetim Paneline Giriş"),
                          form(),
                          QStringLiteral("Davet kodunuz var mı? "),
                          QStringLiteral("Kayıt Ol"),
                          [] {
                              AuthFormParts::pushRoute(AdminAuthController::kRegisterRoute);
                          }});
}

// Returns a widget without a parent; the frame's card adopts it when fill() adds it to its layout.
QWidget *AdminLoginView::form()
{
    AdminAuthController &c = *m_controller;
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("adminLoginForm"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    column->addWidget(AdminAuthFrame::label(QStringLiteral("E-posta"), form));
    AuthWidgets::InputOptions emailOptions;
    emailOptions.objectName = QStringLiteral("login_email");
    emailOptions.keyboardType = Qt::ImhEmailCharactersOnly;
    // The field receives the address of the controller's member, not a copy, so the controller has
    // to stay alive while the field is in use.
    AuthTextField *email = AuthWidgets::inputField(&c.emailController,
                                                   QStringLiteral("admin@nuvela.com.tr"),
                                                   Fa::envelope,
                                                   emailOptions,
                                                   form);
    column->addWidget(email);
    column->addSpacing(6);
    column->addWidget(AdminAuthFrame::label(QStringLiteral("Şifre"), form));
    AuthTextField *password = AuthFormParts::passwordField(&c.passwordController,
                                                           &c.isPasswordHidden,
                                                           QStringLiteral("••••••"),
                                                           QStringLiteral("login_password"),
                                                           form);
    column->addWidget(password);
    column->addWidget(AuthFormParts::checkRow(c.rememberMe, QStringLiteral("Beni hatırla"), form));
    column->addSpacing(6);

    const auto submit = [this] {
        Guarded::start(m_controller->login());
    };
    QWidget *button = AuthWidgets::gradientButton({QColor::fromRgba(0xFF0B1F44), AdminUi::mavi()},
                                                  Fa::rightToBracket,
                                                  false,
                                                  QStringLiteral("Giriş Yap"),
                                                  submit,
                                                  form);
    button->setObjectName(QStringLiteral("loginButton"));
    button->setFixedHeight(50);
    // gradientButton() hands back a plain QWidget, and findChild() searches only below the widget
    // it is called on. This therefore relies on the GradientButton being nested inside the
    // returned one. The name and the height above apply to the outer widget.
    button->findChild<GradientButton *>()->bindLoading(c.isLoading);
    column->addWidget(button);
    // Enter in the password field signs in; a running sign-in is not doubled.
    connect(password->lineEdit(), &QLineEdit::returnPressed, form, [this, submit] {
        // Enter bypasses the button, so the button's loading state cannot hold it back and the
        // flag is tested here.
        if (!m_controller->isLoading())
            submit();
    });
    // Puts the password field directly after the e-mail field in the Tab chain, whatever focusable
    // widgets the fields contain.
    setTabOrder(email->lineEdit(), password->lineEdit());
    return form;
}
