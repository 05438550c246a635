#include "ogretmen_register_view.h"

#include "ogretmen_login_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "modules/ortak/views/auth/role_password_reset_view.h"
#include "modules/ortak/views/auth/step_stack.h"
#include "theme/app_theme.h"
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

QVBoxLayout *stepColumn(QWidget *page, int step)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        RolePasswordResetView::stepMarks(step, 2, OgretmenLoginView::formGradient().first(), page));
    return column;
}
} // namespace

OgretmenRegisterView::OgretmenRegisterView(QWidget *parent)
    : QWidget(parent)
    , m_controller(OgretmenAuthController::bul())
{
    setObjectName(QStringLiteral("OgretmenRegisterView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF4A148C));
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    m_steps->addPage(stepOne());
    m_steps->addPage(stepTwo());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout({m_steps,
                                        QStringLiteral("assets/images/2.png"),
                                        QStringLiteral("Öğretmen Kaydı"),
                                        QStringLiteral("Öğretmen olarak platforma katılın"),
                                        OgretmenLoginView::frameGradient(),
                                        buildFooter()},
                                       this);
    layout->addWidget(m_frame);
    const auto sync = [this] {
        m_steps->setCurrentIndex(m_controller->registerStep() == 2 ? 1 : 0);
    };
    sync();
    m_controller->registerStep.subscribe(this, sync);
}

QWidget *OgretmenRegisterView::stepOne()
{
    OgretmenAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep1"));
    QVBoxLayout *column = stepColumn(page, 1);
    column->addWidget(AuthFormParts::header(Fa::userPlus,
                                            QStringLiteral("Kişisel Bilgiler"),
                                            QString(),
                                            OgretmenLoginView::formGradient(),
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
    auto *button = AuthWidgets::gradientButton(OgretmenLoginView::formGradient(),
                                               Fa::arrowRight,
                                               false,
                                               QStringLiteral("Devam Et"),
                                               next,
                                               page);
    button->setObjectName(QStringLiteral("registerNext"));
    column->addWidget(button);
    connect(password->lineEdit(), &QLineEdit::returnPressed, page, next);
    column->addStretch();
    return page;
}

QWidget *OgretmenRegisterView::stepTwo()
{
    OgretmenAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep2"));
    QVBoxLayout *column = stepColumn(page, 2);
    column->addWidget(AuthFormParts::header(Fa::school,
                                            QStringLiteral("Okul Bilgileri"),
                                            QString(),
                                            OgretmenLoginView::formGradient(),
                                            true,
                                            page));
    const auto field = [&](Rx<QString> *value,
                           const QString &hint,
                           const IconGlyph &icon,
                           const QString &objectName) {
        AuthWidgets::InputOptions options;
        options.objectName = objectName;
        column->addWidget(AuthWidgets::inputField(value, hint, icon, options, page));
    };
    field(&c.kayitOkulAdiController,
          QStringLiteral("Okul Adı"),
          Fa::school,
          QStringLiteral("register_school"));
    field(&c.kayitBransController,
          QStringLiteral("Branş (ör: Matematik, Fizik)"),
          Fa::bookOpen,
          QStringLiteral("register_subject"));
    field(&c.kayitSehirController,
          QStringLiteral("Şehir, İlçe"),
          Fa::locationDot,
          QStringLiteral("register_city"));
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
        [this] { Guarded::start(m_controller->registerAccount()); },
        page);
    submit->setObjectName(QStringLiteral("registerSubmit"));
    submit->findChild<GradientButton *>()->bindLoading(c.isLoading);
    buttons->addWidget(submit, 2);
    column->addLayout(buttons);
    column->addStretch();
    return page;
}

QWidget *OgretmenRegisterView::buildFooter()
{
    auto *link = AuthFormParts::footLink(
        QStringLiteral("Zaten hesabınız var mı?"),
        QStringLiteral("Giriş Yap"),
        [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->replace(OgretmenAuthController::kLoginRoute);
        },
        true);
    link->setObjectName(QStringLiteral("loginLink"));
    return link;
}
