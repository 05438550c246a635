#pragma once

#include "core/rx.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class RoleAuthController;
class ResponsiveAuthLayout;
class StepStack;

// What one role's two-step registration shows: the frame, and the fields of
// step 2 (step 1 is always name, phone and password).
struct RoleRegisterConfig
{
    struct Field
    {
        Rx<QString> *value = nullptr;
        QString hint;
        IconGlyph icon;
        QString objectName;
        bool capitalizeWords = false;
    };

    QString image;
    QString title;
    QString subtitle;
    QList<QColor> frameGradient;
    QList<QColor> formGradient;
    QColor navBarColor;
    IconGlyph stepTwoIcon;
    QString stepTwoTitle;
    QList<Field> stepTwoFields;
    QString loginRoute;
    // Creates the account; the button shows the controller's isLoading.
    std::function<QCoro::Task<>()> submit;
};

// The two-step registration page of a member role whose phone is not
// verified: name, phone and password, then the role's own fields with the
// terms. The form lives in the role's controller, so leaving and coming
// back keeps it.
class RoleRegisterView : public QWidget
{
    Q_OBJECT
public:
    RoleRegisterView(RoleRegisterConfig config,
                     std::shared_ptr<RoleAuthController> controller,
                     QWidget *parent = nullptr);

    StepStack *steps() const { return m_steps; }
    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *buildFooter();

    RoleRegisterConfig m_config;
    std::shared_ptr<RoleAuthController> m_controller;
    StepStack *m_steps = nullptr;
    ResponsiveAuthLayout *m_frame = nullptr;
};
