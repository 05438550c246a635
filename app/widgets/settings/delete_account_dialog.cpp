/*
 * Asks for confirmation before an account is deleted and hands the decision back through a
 * callback. The dialog deletes nothing itself: cancelling just closes it, and the red button
 * closes it and then runs the callback. showFor() returns at once, so the caller learns of a
 * confirmation only through that callback.
 */
#include "delete_account_dialog.h"

#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeleteAccountDialog::DeleteAccountDialog(std::function<void()> onConfirm, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("deleteAccountDialog"));
    setWindowTitle(QStringLiteral("Hesabı Sil"));
    auto *column = new QVBoxLayout(this);
    auto *heading = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(Icons::pixmap(Fa::trash, 18, QColor::fromRgba(0xFFE53935)));
    auto *title = new QLabel(QStringLiteral("Hesabı Sil"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    heading->addWidget(icon);
    heading->addWidget(title, 1);
    // The labels were made without a parent; adding their row to the dialog's layout gives them to
    // the dialog, which then owns them.
    column->addLayout(heading);
    auto *body = new WrapLabel(QStringLiteral("Hesabınız kalıcı olarak silinecektir. Bu işlem geri "
                                           "alınamaz.\n\nDevam etmek istediğinize emin misiniz?"));
    body->setObjectName(QStringLiteral("deleteAccountText"));
    column->addWidget(body);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("İptal"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFlat(true);
    auto *remove = new QPushButton(QStringLiteral("Hesabı Sil"));
    remove->setObjectName(QStringLiteral("deleteButton"));
    remove->setFlat(true);
    remove->setStyleSheet(QStringLiteral("color: #E53935; font-weight: bold;"));
    buttons->addWidget(cancel);
    buttons->addWidget(remove);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, [this, onConfirm = std::move(onConfirm)] {
        // The dialog closes first, so whatever the callback opens does not appear behind it. With
        // WA_DeleteOnClose the deletion is deferred to the event loop, so the captured callback is
        // still alive when it is called below.
        accept();
        if (onConfirm)
            onConfirm();
    });
}

DeleteAccountDialog *DeleteAccountDialog::showFor(std::function<void()> onConfirm, QWidget *parent)
{
    auto *dialog = new DeleteAccountDialog(std::move(onConfirm), parent);
    // The dialog frees itself once closed, so the returned pointer must not be kept beyond that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
