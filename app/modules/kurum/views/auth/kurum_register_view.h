#pragma once

#include <QWidget>

#include <memory>

class KurumAuthController;
class StepStack;
class ResponsiveAuthLayout;

// "/kurum/register": the institution's three registration steps (its data
// with the SMS-checked phone, the contact person and address, the about
// text and the terms).
class KurumRegisterView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumRegisterView(QWidget *parent = nullptr);

    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *stepThree();
    QWidget *stepPage(const QString &name, const QString &title, const QString &line);
    QWidget *buttons(bool submit, QWidget *page);

    std::shared_ptr<KurumAuthController> m_controller;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_steps = nullptr;
};
