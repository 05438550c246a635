#include "confirm_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(const QString &title,
                             const QString &message,
                             const QString &confirmLabel,
                             QWidget *parent,
                             const QString &cancelLabel,
                             bool destructive)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("confirmDialog"));
    setWindowTitle(title);
    auto *column = new QVBoxLayout(this);
    auto *heading = new QLabel(title);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    auto *text = new QLabel(message);
    text->setWordWrap(true);
    auto *buttons = new QDialogButtonBox;
    auto *cancel = buttons->addButton(cancelLabel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *ok = buttons->addButton(confirmLabel, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("confirmButton"));
    if (destructive)
        ok->setStyleSheet(
            QStringLiteral("QPushButton { background: #D32F2F; color: white; border: none;"
                           " border-radius: 8px; padding: 6px 16px; font-weight: 600; }"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(heading);
    column->addWidget(text);
    column->addWidget(buttons);
}
