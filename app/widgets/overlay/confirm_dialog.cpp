#include "confirm_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(const QString &title,
                             const QString &message,
                             const QString &confirmLabel,
                             QWidget *parent,
                             const QString &cancelLabel,
                             const QColor &confirmColor,
                             const IconGlyph &icon)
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
    if (confirmColor.isValid())
        ok->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                           "border-radius: 8px; padding: 6px 14px; }")
                .arg(confirmColor.name()));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (icon.isNull()) {
        column->addWidget(heading);
    } else {
        const QColor tint = confirmColor.isValid() ? confirmColor : palette().color(QPalette::Text);
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *tile = new QLabel;
        tile->setObjectName(QStringLiteral("confirmIcon"));
        tile->setFixedSize(36, 36);
        tile->setAlignment(Qt::AlignCenter);
        tile->setPixmap(Icons::pixmap(icon, 18, tint, devicePixelRatioF()));
        tile->setStyleSheet(
            QStringLiteral("background: rgba(%1, %2, %3, 0.12); border-radius: 10px;")
                .arg(tint.red())
                .arg(tint.green())
                .arg(tint.blue()));
        row->addWidget(tile);
        row->addWidget(heading, 1);
        column->addLayout(row);
    }
    column->addWidget(text);
    column->addWidget(buttons);
}
