#pragma once

#include <QDialog>

#include <memory>

class RoleAuthController;
class QLabel;
class QLineEdit;

// The registration's SMS code dialog: the code field, "Doğrula" and the
// resend line with its countdown. A click outside closes it.
class SmsCodeDialog : public QDialog
{
    Q_OBJECT
public:
    SmsCodeDialog(std::shared_ptr<RoleAuthController> controller, QWidget *parent);

    // Opens a dialog over `page` each time the controller asks for one.
    static void attach(std::shared_ptr<RoleAuthController> controller, QWidget *page);
    // The registration's verification line: "Telefonu Doğrula" until the
    // phone is verified, then a green box.
    static QWidget *verificationLine(std::shared_ptr<RoleAuthController> controller,
                                     QWidget *parent);

    // A large centred code field of at most six characters.
    static QLineEdit *codeField(const QString &placeholder, QWidget *parent);

private:
    void syncResend();

    std::shared_ptr<RoleAuthController> m_controller;
    QWidget *m_resendButton = nullptr;
    QLabel *m_resendText = nullptr;
};
