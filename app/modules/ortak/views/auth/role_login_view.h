#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class RoleAuthController;
class QPushButton;
class StepStack;
class ResponsiveAuthLayout;

// How one member role's sign-in pages look: its name, picture and colours.
struct RoleAuthLook
{
    QString role; // "ogrenci": routes and form keys
    QString name; // "Öğrenci": "Öğrenci Girişi", "Öğrenci Kaydı"
    QString image = QStringLiteral("assets/images/1.png");
    QString loginLine; // the frame's line on the login page
    IconGlyph icon;
    // Dark to light; the darkest is the bar colour, the middle one the
    // institution tab's accent.
    QList<QColor> frame;
    // Buttons, tiles and the selected tab; empty: the two lighter frame colours.
    QList<QColor> form;
    bool passwordReset = true;

    QColor navBarColor() const { return frame.value(0); }
    QList<QColor> formGradient() const { return form.isEmpty() ? frame.mid(1) : form; }
};

// What one role's login page shows around the shared form.
struct RoleLoginConfig
{
    // A member role's login page: "<name> Girişi", its routes under "/<role>/".
    static RoleLoginConfig forRole(const RoleAuthLook &look);

    QString image = QStringLiteral("assets/images/1.png");
    QString title;
    QString subtitle;
    QList<QColor> frameGradient;
    IconGlyph headerIcon;
    QString headerTitle;
    QString headerLine = QStringLiteral("Telefon numaranız ile giriş yapın");
    QString formKey; // "normal_giris_danisman"
    QList<QColor> buttonGradient;
    // The selected tab's fill; empty: the brand blues.
    QList<QColor> tabGradient;
    // The institution tab.
    QString institutionRole;
    QColor institutionAccent;
    QList<QColor> institutionGradient;
    QString institutionKey;
    // Routes opened from the page.
    QString registerRoute;
    QString forgotPasswordRoute;
    QString roleSelectionRoute = QStringLiteral("/role-selection");
    // The two tabs; the second is the member institution tab unless made here.
    QString firstTab = QStringLiteral("Normal Giriş");
    QString secondTab = QStringLiteral("Kurum Girişi");
    std::function<QWidget *(QWidget *parent)> secondForm;
    QString registerPrompt = QStringLiteral("Hesabınız yok mu?");
    // Object names of the phone form's fields.
    QString phoneKey = QStringLiteral("login_phone");
    QString passwordKey = QStringLiteral("login_password");
    // The system bar while the page shows; invalid: left as it is.
    QColor navBarColor;
};

// The two-tab login page of a member role: "Normal Giriş" (phone and
// password, remember-me, reset) and "Kurum Girişi" (the institution login).
class RoleLoginView : public QWidget
{
    Q_OBJECT
public:
    RoleLoginView(RoleLoginConfig config,
                  std::shared_ptr<RoleAuthController> controller,
                  QWidget *parent = nullptr);

    int currentTab() const;
    void setCurrentTab(int index);
    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *buildContent();
    QWidget *buildPhoneForm();
    QWidget *buildFooter();

    RoleLoginConfig m_config;
    std::shared_ptr<RoleAuthController> m_controller;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_tabs = nullptr;
    QList<QPushButton *> m_tabButtons;
};
