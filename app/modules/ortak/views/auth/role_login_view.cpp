/*
 * Builds a login page with two tabs, a phone and password form and an institution form, inside a
 * ResponsiveAuthLayout with a footer of links. RoleLoginConfig::forRole derives texts, routes,
 * object names and colours from a role's look, and the view's builders read them from m_config.
 * Both the phone form's fields and its login call go to the shared RoleAuthController. Tab clicks
 * arrive at setCurrentTab(), which keeps the buttons and the page stack in step and fades the new
 * page in. Button ids and page indices must match, because the id is used directly as the index.
 */
#include "role_login_view.h"

#include "auth_form_parts.h"
#include "kurum_giris_tab_widget.h"
#include "step_stack.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/role_auth_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/responsive_auth_layout.h"

#include <QButtonGroup>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes the style of a tab button: transparent when unchecked, a left-to-right gradient when
// checked. It takes the first and last colours, so a middle one is dropped and a single colour
// gives a flat fill. For an empty list both lookups, at 0 and at -1, are out of range and return
// the default blues.
QString tabSheet(const QList<QColor> &gradient)
{
    const QColor from = gradient.value(0, QColor::fromRgba(0xFF005DA9));
    const QColor to = gradient.value(gradient.size() - 1, QColor::fromRgba(0xFF00AEEF));
    return QStringLiteral(
               "QPushButton { border: none; border-radius: 10px; padding: 10px; color: %1;"
               " background: transparent; }"
               " QPushButton:checked { color: white; font-weight: 700; background: qlineargradient("
               "x1:0, y1:0, x2:1, y2:0, stop:0 %2, stop:1 %3); }")
        .arg(AppTheme::css(AppTheme::textGray()), from.name(), to.name());
}
} // namespace

// Fills a config from a look. With role "ogrenci" and name "Öğrenci" the title becomes "Öğrenci
// Girişi", the form key "normal_giris_ogrenci" and the register route "/ogrenci/register". Fields
// not set here, such as the tab names and the role selection route, keep their defaults.
RoleLoginConfig RoleLoginConfig::forRole(const RoleAuthLook &look)
{
    RoleLoginConfig config;
    config.image = look.image;
    config.title = look.name + QStringLiteral(" Girişi");
    config.subtitle = look.loginLine;
    config.frameGradient = look.frame;
    config.headerIcon = look.icon;
    config.headerTitle = config.title;
    config.formKey = QStringLiteral("normal_giris_") + look.role;
    // formGradient() falls back to the frame colours after the first one when the look has no form
    // colours; the tabs and the institution form reuse the result.
    config.buttonGradient = look.formGradient();
    config.tabGradient = config.buttonGradient;
    config.institutionRole = look.role;
    // value(1) yields an invalid colour instead of failing when the frame has fewer than two
    // colours.
    config.institutionAccent = look.frame.value(1);
    config.institutionGradient = config.buttonGradient;
    config.institutionKey = QStringLiteral("kurum_giris_") + look.role;
    config.registerRoute = u'/' + look.role + QStringLiteral("/register");
    // Without a password reset the route stays empty, and buildPhoneForm() hides the link on that
    // basis.
    if (look.passwordReset)
        config.forgotPasswordRoute = u'/' + look.role + QStringLiteral("/forgot-password");
    config.navBarColor = look.navBarColor();
    return config;
}

RoleLoginView::RoleLoginView(RoleLoginConfig config,
                             std::shared_ptr<RoleAuthController> controller,
                             QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_controller(std::move(controller))
{
    // An invalid colour means the system bar is left as it is.
    if (m_config.navBarColor.isValid())
        AppTheme::updateNavBarColor(m_config.navBarColor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // buildContent() and buildFooter() read m_config and m_controller, so they may run only after
    // the member initialisers have moved both in. They return widgets without a parent, which are
    // passed on to the frame.
    m_frame = new ResponsiveAuthLayout({buildContent(),
                                        m_config.image,
                                        m_config.title,
                                        m_config.subtitle,
                                        m_config.frameGradient,
                                        buildFooter()},
                                       this);
    layout->addWidget(m_frame);
}

QWidget *RoleLoginView::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    auto *track = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::colors().divider, 12, {}, 0, {}};
        },
        content);
    track->setObjectName(QStringLiteral("loginTabBar"));
    auto *trackRow = new QHBoxLayout(track);
    trackRow->setContentsMargins(4, 4, 4, 4);
    trackRow->setSpacing(4);
    // The group is exclusive by default, so checking one tab unchecks the other.
    auto *group = new QButtonGroup(track);
    const QString names[] = {m_config.firstTab, m_config.secondTab};
    for (int i = 0; i < 2; ++i) {
        auto *tab = new QPushButton(names[i], track);
        tab->setObjectName(i == 0 ? QStringLiteral("tabNormal") : QStringLiteral("tabKurum"));
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFont(AppTypography::font(14, 600));
        tab->setStyleSheet(tabSheet(m_config.tabGradient));
        // The id equals the index of the page added to m_tabs below: 0 for the phone form, 1 for
        // the second form. Changing one order without the other would open the wrong page.
        group->addButton(tab, i);
        trackRow->addWidget(tab, 1);
        m_tabButtons.append(tab);
    }
    m_tabButtons.first()->setChecked(true);
    column->addWidget(track);

    m_tabs = new StepStack(content);
    m_tabs->addPage(buildPhoneForm());
    // A config may supply its own second form; the institution fields of the config are used just
    // when it does not.
    if (m_config.secondForm)
        m_tabs->addPage(m_config.secondForm(m_tabs));
    else
        m_tabs->addPage(new KurumGirisTabWidget(m_config.institutionRole,
                                                m_config.institutionAccent,
                                                m_config.institutionGradient,
                                                m_config.institutionKey,
                                                m_tabs));
    column->addWidget(m_tabs);
    // idClicked reports user clicks, not setChecked(), so setCurrentTab() can check a button
    // without being called again.
    connect(group, &QButtonGroup::idClicked, this, &RoleLoginView::setCurrentTab);
    return content;
}

// Builds the first tab. Its inputs are bound to fields of the controller, so login() takes no
// arguments and the submit handler has no text to collect.
QWidget *RoleLoginView::buildPhoneForm()
{
    RoleAuthController &c = *m_controller;
    auto *form = new QWidget;
    form->setObjectName(m_config.formKey);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(AuthFormParts::header(m_config.headerIcon,
                                            m_config.headerTitle,
                                            m_config.headerLine,
                                            m_config.buttonGradient,
                                            false,
                                            form));
    column->addWidget(AuthWidgets::phoneLoginNote(form));
    AuthTextField *phone
        = AuthWidgets::phoneInputWithFlag(&c.telefonController, m_config.phoneKey, form);
    column->addWidget(phone);
    AuthTextField *password = AuthFormParts::passwordField(&c.sifreController,
                                                           &c.isPasswordHidden,
                                                           QStringLiteral("Şifreniz"),
                                                           m_config.passwordKey,
                                                           form);
    column->addWidget(password);

    auto *rememberRow = new QHBoxLayout;
    rememberRow->addWidget(
        AuthFormParts::checkRow(c.rememberMe, QStringLiteral("Beni Hatırla"), form), 1);
    auto *forgot = AuthFormParts::linkButton(
        QStringLiteral("Şifremi Unuttum?"),
        [this] {
            // Does nothing if the reset page is already the current route, so a repeated click
            // does not stack a second copy.
            if (AuthFormParts::isCurrentRoute(m_config.forgotPasswordRoute))
                return;
            // The reset flow is opened before its page is pushed. RolePasswordResetView looks at
            // resetStep while it is constructed and opens the flow itself if the step is still 0.
            m_controller->openForgotPassword();
            AuthFormParts::pushRoute(m_config.forgotPasswordRoute);
        },
        form);
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    // A role without a password reset shows no link.
    forgot->setVisible(!m_config.forgotPasswordRoute.isEmpty());
    rememberRow->addWidget(forgot);
    column->addLayout(rememberRow);

    const auto submit = [this] {
        Guarded::start(m_controller->login());
    };
    auto *button = AuthWidgets::gradientButton(m_config.buttonGradient,
                                               Fa::rightToBracket,
                                               false,
                                               QStringLiteral("Giriş Yap"),
                                               submit,
                                               form);
    button->setObjectName(QStringLiteral("loginButton"));
    // The loading state is bound to the GradientButton inside the returned widget. The lookup
    // result is used unchecked, so gradientButton() has to keep providing such a child.
    button->findChild<GradientButton *>()->bindLoading(c.isLoading);
    column->addWidget(button);
    for (AuthTextField *field : {phone, password}) {
        // Return in either field submits, but it bypasses the button, so the loading flag is
        // checked here to avoid starting a second login.
        connect(field->lineEdit(), &QLineEdit::returnPressed, form, [this, submit] {
            if (!m_controller->isLoading())
                submit();
        });
    }
    return form;
}

QWidget *RoleLoginView::buildFooter()
{
    auto *footer = new QWidget;
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The route is read from m_config when the link is clicked, not when the footer is built.
    auto *signUp = AuthFormParts::footLink(
        m_config.registerPrompt,
        QStringLiteral("Kayıt Ol"),
        [this] { AuthFormParts::pushRoute(m_config.registerRoute); },
        false,
        footer);
    signUp->setObjectName(QStringLiteral("registerLink"));
    column->addWidget(signUp);
    auto *back = AuthFormParts::backButton(
        QStringLiteral("Rol Seçimine Geri Dön"),
        [this] {
            // active() can return null, in which case the click has no effect. replaceAll() is
            // used instead of a push, so the login page does not stay beneath the role selection.
            if (AppNavigator *nav = AppNavigator::active())
                nav->replaceAll(m_config.roleSelectionRoute);
        },
        footer);
    back->setObjectName(QStringLiteral("roleSelectionBack"));
    column->addWidget(back);
    return footer;
}

int RoleLoginView::currentTab() const
{
    return m_tabs->currentIndex();
}

// Switches tabs for clicks and for callers in code. The current index and anything outside 0 and 1
// are ignored, so choosing the open tab again does not replay the fade.
void RoleLoginView::setCurrentTab(int index)
{
    if (index == m_tabs->currentIndex() || index < 0 || index > 1)
        return;
    // A click has already checked the button; this matters for calls from code, where the button
    // would otherwise keep showing the old tab.
    m_tabButtons.value(index)->setChecked(true);
    m_tabs->setCurrentIndex(index);
    const int ms = UiAnimations::duration(300);
    // With a duration of zero or less the page has already been switched and no effect is
    // installed.
    if (ms <= 0)
        return;
    QWidget *shown = m_tabs->currentWidget();
    auto *effect = new QGraphicsOpacityEffect(shown);
    // The widget takes ownership of the effect and deletes one installed earlier. The animation is
    // the effect's child, so a fade still running on this page goes away with it and cannot later
    // remove the new effect.
    shown->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(ms);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Dropping the effect at the end lets the page paint directly again instead of through an
    // opacity pass.
    connect(
        fade, &QPropertyAnimation::finished, shown, [shown] { shown->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
