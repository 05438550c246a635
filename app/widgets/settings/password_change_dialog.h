#pragma once

#include <QDialog>

#include <memory>

class AyarlarController;
class QLineEdit;
class QPushButton;

// "Şifre Değiştir": three password fields bound to the controller; "Güncelle"
// closes the dialog only after the service confirmed the change.
class PasswordChangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordChangeDialog(std::shared_ptr<AyarlarController> controller,
                                  QWidget *parent = nullptr);
    // Prepares the controller's fields and opens the dialog (window-modal);
    // nullptr, with the reason shown, where no password can be changed.
    static PasswordChangeDialog *showFor(std::shared_ptr<AyarlarController> controller,
                                         QWidget *parent);

private:
    void submit();
    std::shared_ptr<AyarlarController> m_controller;
    QPushButton *m_update = nullptr;
};
