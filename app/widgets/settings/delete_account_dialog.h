#pragma once

#include <QDialog>

#include <functional>

// "Hesabı Sil": the caller's action runs only after the red button confirms.
class DeleteAccountDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DeleteAccountDialog(std::function<void()> onConfirm, QWidget *parent = nullptr);
    static DeleteAccountDialog *showFor(std::function<void()> onConfirm, QWidget *parent);
};
