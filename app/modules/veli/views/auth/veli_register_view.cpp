#include "veli_register_view.h"

#include "veli_login_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "modules/ortak/views/auth/role_password_reset_view.h"
#include "modules/ortak/views/auth/step_stack.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "theme/app_theme.h"
#include "widgets/auth_widgets.h"
#include "widgets/responsive_auth_layout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QList<QColor> greenGradient()
{
    return {QColor::fromRgba(0xFF388E3C), QColor::fromRgba(0xFF4CAF50)};
}
} // namespace

VeliRegisterView::VeliRegisterView(QWidget *parent)
    : QWidget(parent)
    , m_controller(VeliAuthController::bul())
{
    setObjectName(QStringLiteral("VeliRegisterView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFFE65100));
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    m_steps->addPage(stepOne());
    m_steps->addPage(stepTwo());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout({m_steps,
                                        QStringLiteral("assets/images/4.png"),
                                        QStringLiteral("Veli Kaydı"),
                                        QStringLiteral("Veli olarak platforma katılın"),
                                        VeliLoginView::frameGradient(),
                                        buildFooter()},
                                       this);
    layout->addWidget(m_frame);
    const auto sync = [this] {
        m_steps->setCurrentIndex(m_controller->registerStep() == 2 ? 1 : 0);
    };
    sync();
    m_controller->registerStep.subscribe(this, sync);
}

QWidget *VeliRegisterView::stepOne()
{
    VeliAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep1"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        RolePasswordResetView::stepMarks(1, 2, VeliLoginView::formGradient().first(), page));
    column->addWidget(AuthFormParts::header(Fa::userPlus,
                                            QStringLiteral("Kişisel Bilgiler"),
                                            QString(),
                                            VeliLoginView::formGradient(),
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
    column->addWidget(AuthFormParts::passwordField(&c.kayitSifreController,
                                                   &c.isRegisterPasswordHidden,
                                                   QStringLiteral("Şifre (min. 6 karakter)"),
                                                   QStringLiteral("register_password"),
                                                   page));
    auto *next = AuthWidgets::gradientButton(
        VeliLoginView::formGradient(),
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

QWidget *VeliRegisterView::stepTwo()
{
    VeliAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep2"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        RolePasswordResetView::stepMarks(2, 2, VeliLoginView::formGradient().first(), page));
    column->addWidget(AuthFormParts::header(Fa::child,
                                            QStringLiteral("Çocuk Bilgileri"),
                                            QString(),
                                            VeliLoginView::formGradient(),
                                            true,
                                            page));
    AuthWidgets::InputOptions child;
    child.objectName = QStringLiteral("register_child");
    child.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.regCocukAdiController, QStringLiteral("Çocuğunuzun Adı"), Fa::child, child, page));
    AuthWidgets::InputOptions school;
    school.objectName = QStringLiteral("register_school");
    column->addWidget(AuthWidgets::inputField(
        &c.regCocukOkuluController, QStringLiteral("Okul Adı"), Fa::school, school, page));
    AuthWidgets::InputOptions city;
    city.objectName = QStringLiteral("register_city");
    column->addWidget(AuthWidgets::inputField(
        &c.regSehirController, QStringLiteral("Şehir, İlçe"), Fa::locationDot, city, page));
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
    auto *button = AuthWidgets::gradientButton(
        greenGradient(),
        Fa::userCheck,
        false,
        QStringLiteral("Kayıt Ol"),
        [this] {
            if (!m_controller->isLoading())
                Guarded::start(m_controller->registerAccount());
        },
        page);
    button->setObjectName(QStringLiteral("registerSubmit"));
    button->findChild<GradientButton *>()->bindLoading(c.isLoading);
    buttons->addWidget(button, 2);
    column->addLayout(buttons);
    column->addStretch();
    return page;
}

QWidget *VeliRegisterView::buildFooter()
{
    auto *link = AuthFormParts::footLink(
        QStringLiteral("Zaten hesabınız var mı?"),
        QStringLiteral("Giriş Yap"),
        [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->replace(VeliAuthController::kLoginRoute);
        },
        true);
    link->setObjectName(QStringLiteral("loginLink"));
    return link;
}
