#include "role_register_view.h"

#include "auth_form_parts.h"
#include "role_password_reset_view.h"
#include "step_stack.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/role_auth_controller.h"
#include "theme/app_theme.h"
#include "widgets/auth_widgets.h"
#include "widgets/responsive_auth_layout.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QList<QColor> greenGradient()
{
    return {QColor::fromRgba(0xFF388E3C), QColor::fromRgba(0xFF4CAF50)};
}
} // namespace

RoleRegisterView::RoleRegisterView(RoleRegisterConfig config,
                                   std::shared_ptr<RoleAuthController> controller,
                                   QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_controller(std::move(controller))
{
    AppTheme::updateNavBarColor(m_config.navBarColor);
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    m_steps->addPage(stepOne());
    m_steps->addPage(stepTwo());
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
    const auto sync = [this] {
        m_steps->setCurrentIndex(m_controller->registerStep() == 2 ? 1 : 0);
    };
    sync();
    m_controller->registerStep.subscribe(this, sync);
}

QWidget *RoleRegisterView::stepOne()
{
    RoleAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep1"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(RolePasswordResetView::stepMarks(1, 2, m_config.formGradient.value(0), page));
    column->addWidget(AuthFormParts::header(Fa::userPlus,
                                            QStringLiteral("Kişisel Bilgiler"),
                                            QString(),
                                            m_config.formGradient,
                                            true,
                                            page));
    AuthWidgets::InputOptions name;
    name.objectName = QStringLiteral("register_name");
    name.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitAdSoyadController, QStringLiteral("Ad Soyad"), Fa::user, name, page));
    AuthWidgets::InputOptions phone;
    phone.objectName = QStringLiteral("register_phone");
    phone.keyboardType = Qt::ImhDialableCharactersOnly;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitTelefonController, QStringLiteral("Telefon numarası"), Fa::phone, phone, page));
    AuthTextField *password
        = AuthFormParts::passwordField(&c.kayitSifreController,
                                       &c.isRegisterPasswordHidden,
                                       QStringLiteral("Şifre (min. 6 karakter)"),
                                       QStringLiteral("register_password"),
                                       page);
    column->addWidget(password);
    const auto next = [this] {
        m_controller->nextRegisterStep();
    };
    auto *button = AuthWidgets::gradientButton(
        m_config.formGradient, Fa::arrowRight, false, QStringLiteral("Devam Et"), next, page);
    button->setObjectName(QStringLiteral("registerNext"));
    column->addWidget(button);
    connect(password->lineEdit(), &QLineEdit::returnPressed, page, next);
    column->addStretch();
    return page;
}

QWidget *RoleRegisterView::stepTwo()
{
    RoleAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep2"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(RolePasswordResetView::stepMarks(2, 2, m_config.formGradient.value(0), page));
    column->addWidget(AuthFormParts::header(
        m_config.stepTwoIcon, m_config.stepTwoTitle, QString(), m_config.formGradient, true, page));
    for (const RoleRegisterConfig::Field &field : m_config.stepTwoFields) {
        AuthWidgets::InputOptions options;
        options.objectName = field.objectName;
        if (field.capitalizeWords)
            options.textCapitalization = AuthWidgets::TextCapitalization::words;
        column->addWidget(
            AuthWidgets::inputField(field.value, field.hint, field.icon, options, page));
    }
    column->addWidget(AuthFormParts::checkRow(
        c.acceptTerms,
        QStringLiteral("KVKK Aydınlatma Metni'ni ve Kullanım Koşulları'nı okudum, kabul ediyorum."),
        page));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto *back = AuthFormParts::outlinedButton(
        QStringLiteral("Geri"), [this] { m_controller->prevRegisterStep(); }, page);
    back->setObjectName(QStringLiteral("registerBack"));
    buttons->addWidget(back, 1);
    auto *submit = AuthWidgets::gradientButton(
        greenGradient(),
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
    submit->findChild<GradientButton *>()->bindLoading(c.isLoading);
    buttons->addWidget(submit, 2);
    column->addLayout(buttons);
    column->addStretch();
    return page;
}

QWidget *RoleRegisterView::buildFooter()
{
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
