#include "ogrenci_register_view.h"

#include "ogrenci_login_view.h"

#include "core/countdown.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "modules/ortak/views/auth/role_password_reset_view.h"
#include "modules/ortak/views/auth/sms_code_dialog.h"
#include "modules/ortak/views/auth/step_stack.h"
#include "theme/app_theme.h"
#include "widgets/responsive_auth_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCodeHint = QStringLiteral("• • • • • •");
} // namespace

OgrenciRegisterView::OgrenciRegisterView(QWidget *parent)
    : QWidget(parent)
    , m_controller(OgrenciAuthController::bul())
{
    setObjectName(QStringLiteral("OgrenciRegisterView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF1B5E20));
    m_steps = new StepStack;
    m_steps->setObjectName(QStringLiteral("registerSteps"));
    m_steps->addPage(stepOne());
    m_steps->addPage(stepTwo());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new ResponsiveAuthLayout({m_steps,
                                        QStringLiteral("assets/images/3.png"),
                                        QStringLiteral("Öğrenci Kaydı"),
                                        QStringLiteral("Öğrenci olarak platforma katılın"),
                                        OgrenciLoginView::frameGradient(),
                                        buildFooter()},
                                       this);
    layout->addWidget(m_frame);
    const auto sync = [this] {
        m_steps->setCurrentIndex(m_controller->registerStep() == 2 ? 1 : 0);
        m_codeLine->setText(QStringLiteral("+90 ")
                            + m_controller->kayitTelefonController().trimmed()
                            + QStringLiteral("\nnumarasına gönderilen 6 haneli kodu girin."));
    };
    sync();
    m_controller->registerStep.subscribe(this, sync);
    m_controller->countdown.subscribe(this, [this] { syncResend(); });
    m_controller->isSendingCode.subscribe(this, [this] { syncResend(); });
    syncResend();
}

QWidget *OgrenciRegisterView::stepOne()
{
    OgrenciAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep1"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        RolePasswordResetView::stepMarks(1, 2, OgrenciLoginView::formGradient().first(), page));
    column->addWidget(AuthFormParts::header(
        Fa::userPlus,
        QStringLiteral("Kişisel Bilgiler"),
        QStringLiteral("Kayıt olmak için temel bilgilerinizi girin.\nDiğer bilgileri profil "
                       "sayfanızdan düzenleyebilirsiniz."),
        OgrenciLoginView::formGradient(),
        true,
        page));
    AuthWidgets::InputOptions name;
    name.objectName = QStringLiteral("register_name");
    name.textCapitalization = AuthWidgets::TextCapitalization::words;
    column->addWidget(AuthWidgets::inputField(
        &c.kayitAdSoyadController, QStringLiteral("Ad Soyad"), Fa::user, name, page));
    column->addWidget(AuthWidgets::phoneInputWithFlag(
        &c.kayitTelefonController, QStringLiteral("register_phone"), page));
    column->addWidget(AuthFormParts::passwordField(&c.kayitSifreController,
                                                   &c.isRegisterPasswordHidden,
                                                   QStringLiteral("Şifre (min. 6 karakter)"),
                                                   QStringLiteral("register_password"),
                                                   page));
    column->addWidget(AuthFormParts::checkRow(
        c.acceptTerms,
        QStringLiteral("KVKK Aydınlatma Metni'ni ve Kullanım Koşulları'nı okudum, kabul ediyorum."),
        page));
    auto *next = AuthWidgets::gradientButton(
        OgrenciLoginView::formGradient(),
        Fa::arrowRight,
        false,
        QStringLiteral("Devam Et"),
        [this] { m_controller->nextRegisterStep(); },
        page);
    next->setObjectName(QStringLiteral("registerNext"));
    next->findChild<GradientButton *>()->bindLoading(c.isSendingCode);
    column->addWidget(next);
    column->addStretch();
    return page;
}

QWidget *OgrenciRegisterView::stepTwo()
{
    OgrenciAuthController &c = *m_controller;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("registerStep2"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        RolePasswordResetView::stepMarks(2, 2, OgrenciLoginView::formGradient().first(), page));
    QWidget *header = AuthFormParts::header(Fa::shieldHalved,
                                            QStringLiteral("Telefon Doğrulama"),
                                            QString(),
                                            OgrenciLoginView::formGradient(),
                                            true,
                                            page);
    m_codeLine = header->findChildren<QLabel *>().last();
    column->addWidget(header);
    QLineEdit *code = SmsCodeDialog::codeField(kCodeHint, page);
    code->setObjectName(QStringLiteral("register_sms_code"));
    connect(code, &QLineEdit::textChanged, page, [this](const QString &t) {
        m_controller->smsCodeController = t;
    });
    c.smsCodeController.subscribe(code, [code, this] {
        if (code->text() != m_controller->smsCodeController())
            code->setText(m_controller->smsCodeController());
    });
    column->addWidget(code);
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

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto *back = AuthFormParts::outlinedButton(
        QStringLiteral("Geri"), [this] { m_controller->prevRegisterStep(); }, page);
    back->setObjectName(QStringLiteral("registerBack"));
    buttons->addWidget(back, 1);
    const auto submit = [this] {
        if (!m_controller->isLoading())
            Guarded::start(m_controller->registerAccount());
    };
    auto *button = AuthWidgets::gradientButton(OgrenciLoginView::formGradient(),
                                               Fa::userCheck,
                                               false,
                                               QStringLiteral("Kayıt Ol"),
                                               submit,
                                               page);
    button->setObjectName(QStringLiteral("registerSubmit"));
    button->findChild<GradientButton *>()->bindLoading(c.isLoading);
    buttons->addWidget(button, 2);
    column->addLayout(buttons);
    connect(code, &QLineEdit::returnPressed, page, submit);
    auto *change = AuthFormParts::linkButton(
        QStringLiteral("← Telefon numarasını değiştir"),
        [this] { m_controller->registerStep = 1; },
        page);
    change->setObjectName(QStringLiteral("changePhone"));
    column->addWidget(change, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

void OgrenciRegisterView::syncResend()
{
    const int left = m_controller->countdown();
    m_resendButton->setVisible(left < 1);
    m_resendButton->setEnabled(!m_controller->isSendingCode());
    m_resendText->setVisible(left >= 1);
    m_resendText->setText(QStringLiteral("Tekrar gönder (") + Countdown::text(left, true) + u')');
}

QWidget *OgrenciRegisterView::buildFooter()
{
    auto *link = AuthFormParts::footLink(
        QStringLiteral("Zaten hesabınız var mı?"),
        QStringLiteral("Giriş Yap"),
        [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->replace(OgrenciAuthController::kLoginRoute);
        },
        true);
    link->setObjectName(QStringLiteral("loginLink"));
    return link;
}
