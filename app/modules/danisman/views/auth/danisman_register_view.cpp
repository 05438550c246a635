#include "danisman_register_view.h"

#include "danisman_login_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "modules/ortak/views/auth/sms_code_dialog.h"
#include "modules/ortak/views/auth/step_stack.h"
#include "theme/app_theme.h"
#include "widgets/responsive_auth_layout.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DanismanRegisterView::DanismanRegisterView(QWidget *parent)
    : QWidget(parent)
    , m_controller(DanismanAuthController::bul())
{
    setObjectName(QStringLiteral("DanismanRegisterView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF003B73));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout({buildSteps(),
                                        QStringLiteral("assets/images/1.png"),
                                        QStringLiteral("Danışman Kaydı"),
                                        QStringLiteral("Uzman danışman olarak platforma katılın"),
                                        DanismanLoginView::frameGradient(),
                                        buildFooter()},
                                       this);
    layout->addWidget(m_frame);
    const auto sync = [this] {
        m_steps->setCurrentIndex(m_controller->registerStep() == 2 ? 1 : 0);
    };
    sync();
    m_controller->registerStep.subscribe(this, sync);
    SmsCodeDialog::attach(m_controller, this);
}

QWidget *DanismanRegisterView::buildSteps()
{
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    m_steps->addPage(stepOne());
    m_steps->addPage(stepTwo());
    return m_steps;
}

QWidget *DanismanRegisterView::stepOne()
{
    DanismanAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep1"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(AuthFormParts::header(Fa::user,
                                            QStringLiteral("Kişisel Bilgiler"),
                                            QStringLiteral("Danışman bilgilerinizi girin"),
                                            AuthFormParts::blueGradient(),
                                            false,
                                            page));
    AuthWidgets::InputOptions name;
    name.objectName = QStringLiteral("register_name");
    name.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitAdSoyadController, QStringLiteral("Ad Soyad"), Fa::user, name, page));
    column->addWidget(AuthWidgets::phoneInputWithFlag(
        &c.kayitTelefonController, QStringLiteral("register_phone"), page));
    column->addWidget(SmsCodeDialog::verificationLine(m_controller, page));
    column->addWidget(AuthFormParts::passwordField(&c.kayitSifreController,
                                                   &c.isRegisterPasswordHidden,
                                                   QStringLiteral("Şifre (min. 6 karakter)"),
                                                   QStringLiteral("register_password"),
                                                   page));
    auto *next = AuthWidgets::gradientButton(
        AuthFormParts::blueGradient(),
        Fa::arrowRight,
        false,
        QStringLiteral("Devam Et"),
        [this] { m_controller->nextRegisterStep(); },
        page);
    next->setObjectName(QStringLiteral("registerNext"));
    column->addWidget(next);
    column->addStretch();
    return page;
}

QWidget *DanismanRegisterView::stepTwo()
{
    DanismanAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep2"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(AuthFormParts::header(Fa::certificate,
                                            QStringLiteral("Uzmanlık Bilgileri"),
                                            QStringLiteral("Danışmanlık alanınızı belirtin"),
                                            AuthFormParts::blueGradient(),
                                            false,
                                            page));
    AuthWidgets::InputOptions field;
    field.objectName = QStringLiteral("register_specialization");
    column->addWidget(
        AuthWidgets::inputField(&c.kayitUzmanlikController,
                                QStringLiteral("Uzmanlık Alanı (ör: Ergen Psikolojisi)"),
                                Fa::certificate,
                                field,
                                page));
    field.objectName = QStringLiteral("register_location");
    column->addWidget(AuthWidgets::inputField(
        &c.kayitSehirController, QStringLiteral("Şehir, İlçe"), Fa::locationDot, field, page));
    field.objectName = QStringLiteral("register_bio");
    field.maxLines = 3;
    column->addWidget(AuthWidgets::inputField(&c.kayitBioController,
                                              QStringLiteral("Kendinizi kısaca tanıtın..."),
                                              Fa::pen,
                                              field,
                                              page));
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
        AuthFormParts::greenGradient(),
        Fa::userCheck,
        false,
        QStringLiteral("Kayıt Ol"),
        [this] { Guarded::start(m_controller->registerAccount()); },
        page);
    submit->setObjectName(QStringLiteral("registerSubmit"));
    submit->findChild<GradientButton *>()->bindLoading(c.isLoading);
    buttons->addWidget(submit, 2);
    column->addLayout(buttons);
    column->addStretch();
    return page;
}

QWidget *DanismanRegisterView::buildFooter()
{
    auto *link = AuthFormParts::footLink(
        QStringLiteral("Zaten hesabınız var mı?"),
        QStringLiteral("Giriş Yap"),
        [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->replace(DanismanAuthController::kLoginRoute);
        },
        true);
    link->setObjectName(QStringLiteral("loginLink"));
    return link;
}
