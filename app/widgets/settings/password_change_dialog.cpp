/*
 * Lets the user change a password through three fields whose texts and hidden flags live in the
 * controller. Typing writes straight into the controller, so submit() passes no values and only
 * asks it to make the change. While that runs, the controller's progress flag disables the update
 * button. The dialog shares ownership of the controller, because the fields hold references into
 * it. Open it through showFor(), which prepares the controller before the fields read it.
 */
#include "password_change_dialog.h"

#include "core/settings/ayarlar_controller.h"
#include "widgets/icons/icons.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text goes one way after the start: edits reach the controller, but a later change of text
// made elsewhere does not show in the field. Both references are kept in the connections, so they
// must outlive the field.
QLineEdit *passwordField(const QString &objectName, Rx<QString> &text, Rx<bool> &hidden,
                         QWidget *context)
{
    auto *field = new QLineEdit;
    field->setObjectName(objectName);
    auto *eye = field->addAction(QIcon(), QLineEdit::TrailingPosition);
    eye->setObjectName(objectName + QStringLiteral("Eye"));
    const auto show = [field, eye, &hidden] {
        field->setEchoMode(hidden() ? QLineEdit::Password : QLineEdit::Normal);
        eye->setIcon(
            Icons::icon(hidden() ? Fa::eyeSlashRegular : Fa::eyeRegular, QColor(0x75, 0x75, 0x75)));
    };
    // Sets the echo mode and the icon from the flag's current value before the field is first
    // seen.
    show();
    field->setText(text());
    // Connected after setText(), so filling in the starting text does not write it back to the
    // controller.
    QObject::connect(field, &QLineEdit::textChanged, context, [&text](const QString &t) { text = t; });
    // The click only flips the flag; the subscription below then updates the field and its icon,
    // as it does for a change made elsewhere.
    QObject::connect(eye, &QAction::triggered, context, [&hidden] { hidden = !hidden(); });
    hidden.subscribe(field, show);
    return field;
}
} // namespace

PasswordChangeDialog::PasswordChangeDialog(std::shared_ptr<AyarlarController> controller,
                                           QWidget *parent)
    : QDialog(parent)
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("passwordChangeDialog"));
    setWindowTitle(QStringLiteral("Şifre Değiştir"));
    auto *column = new QVBoxLayout(this);
    auto *heading = new QHBoxLayout;
    auto *lock = new QLabel;
    lock->setPixmap(Icons::pixmap(Fa::lock, 18, palette().color(QPalette::WindowText)));
    auto *title = new QLabel(QStringLiteral("Şifre Değiştir"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    heading->addWidget(lock);
    heading->addWidget(title, 1);
    column->addLayout(heading);

    auto *form = new QFormLayout;
    AyarlarController &c = *m_controller;
    form->addRow(QStringLiteral("Mevcut Şifre"),
                 passwordField(QStringLiteral("currentPassword"), c.currentPassword, c.hideCurrentPassword, this));
    form->addRow(QStringLiteral("Yeni Şifre"),
                 passwordField(QStringLiteral("newPassword"), c.newPassword, c.hideNewPassword, this));
    form->addRow(QStringLiteral("Yeni Şifre (Tekrar)"),
                 passwordField(QStringLiteral("newPasswordAgain"), c.newPasswordAgain, c.hideNewPasswordAgain, this));
    column->addLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("İptal"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    m_update = new QPushButton(QStringLiteral("Güncelle"));
    m_update->setObjectName(QStringLiteral("updateButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(m_update);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_update, &QPushButton::clicked, this, [this] { submit(); });
    // The button follows the controller's flag and not the click, so it also comes back when a
    // change fails and the dialog stays open.
    c.passwordChangeInProgress.subscribe(this, [this] {
        const bool busy = m_controller->passwordChangeInProgress();
        m_update->setEnabled(!busy);
        m_update->setText(busy ? QStringLiteral("…") : QStringLiteral("Güncelle"));
    });
}

PasswordChangeDialog *PasswordChangeDialog::showFor(std::shared_ptr<AyarlarController> controller,
                                                    QWidget *parent)
{
    if (!controller->canChangePassword())
        return nullptr;
    // This has to come before the constructor, which copies the controller's texts into the
    // fields, and before the move below, which empties the pointer.
    controller->preparePasswordDialog();
    auto *dialog = new PasswordChangeDialog(std::move(controller), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void PasswordChangeDialog::submit()
{
    // The dialog can be cancelled and freed while the change is still running, so the answer
    // reaches it through a guarded pointer. A false answer leaves it open with the typed texts in
    // place.
    QPointer<PasswordChangeDialog> self = this;
    m_controller->changePassword().then([self](bool changed) {
        if (changed && self)
            self->accept();
    });
}
