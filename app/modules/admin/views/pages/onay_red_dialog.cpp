/*
 * Builds a modal dialog around two caller-supplied coroutines, one for approval and one for
 * rejection, plus a shared note field. Both decision buttons lead into decide(), which locks the
 * controls through setBusy(), hands the trimmed note to the chosen action and waits for its bool.
 * A true result closes the dialog as accepted, and false leaves it open for another try. Cancel
 * skips decide() and runs neither action.
 */
#include "onay_red_dialog.h"

#include "core/guarded.h"
#include "modules/admin/views/admin_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

OnayRedDialog::OnayRedDialog(
    const QString &title, const QString &message, Action approve, Action reject, QWidget *parent)
    : QDialog(parent)
    , m_approveAction(std::move(approve))
    , m_rejectAction(std::move(reject))
{
    setObjectName(QStringLiteral("onayRedDialog"));
    setWindowTitle(title);
    setModal(true);
    setMinimumWidth(380);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(10);
    column->addWidget(AdminUi::metin(title, 18, 700, &AppTheme::textDark, this));
    column->addWidget(AdminUi::metin(message, 14, 400, &AppTheme::textGray, this));
    column->addSpacing(4);
    column->addWidget(
        AdminUi::metin(QStringLiteral("Not (opsiyonel)"), 13, 600, &AppTheme::textBody, this));
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("onayNotu"));
    m_note->setPlaceholderText(QStringLiteral("Red veya onay notu yazın..."));
    // Room for three text lines plus 16 pixels: with a line spacing of 17 the field is 3 * 17 + 16
    // = 67 pixels high.
    m_note->setFixedHeight(QFontMetrics(m_note->font()).lineSpacing() * 3 + 16);
    // Tab moves on to the buttons instead of inserting a tab character into the note.
    m_note->setTabChangesFocus(true);
    column->addWidget(m_note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(QStringLiteral("İptal"), this);
    m_cancel->setObjectName(QStringLiteral("iptal"));
    m_cancel->setFlat(true);
    m_cancel->setCursor(Qt::PointingHandCursor);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_cancel);
    m_reject = AdminUi::buton(QStringLiteral("Reddet"), Fa::xmark, AdminUi::kirmizi(), true, this);
    m_reject->setObjectName(QStringLiteral("reddet"));
    // A clicked slot cannot co_await, so the coroutine is started from here and runs on by itself.
    connect(m_reject, &QPushButton::clicked, this, [this] { Guarded::start(decide(false)); });
    buttons->addWidget(m_reject);
    m_approve = AdminUi::buton(QStringLiteral("Onayla"), Fa::check, AdminUi::yesil(), true, this);
    m_approve->setObjectName(QStringLiteral("onayla"));
    connect(m_approve, &QPushButton::clicked, this, [this] { Guarded::start(decide(true)); });
    buttons->addWidget(m_approve);
    column->addLayout(buttons);
}

OnayRedDialog *OnayRedDialog::show(
    QWidget *parent, const QString &title, const QString &message, Action approve, Action reject)
{
    auto *dialog = new OnayRedDialog(title, message, std::move(approve), std::move(reject), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, unlike exec(), so the caller gets the pointer while the dialog is
    // showing. The pointer dangles after closing, so hold it in a QPointer if it is kept.
    dialog->open();
    return dialog;
}

void OnayRedDialog::setBusy(bool busy)
{
    m_busy = busy;
    for (QPushButton *b : {m_cancel, m_reject, m_approve})
        b->setEnabled(!busy);
    m_note->setReadOnly(busy);
}

QCoro::Task<> OnayRedDialog::decide(bool approve)
{
    // An empty action also ends here, before the dialog is locked, so the controls stay usable.
    if (m_busy)
        co_return;
    const Action &action = approve ? m_approveAction : m_rejectAction;
    if (!action)
        co_return;
    // The dialog can be destroyed while the request runs. This guard turns null then, and no
    // member may be touched after the co_await until it has been checked.
    QPointer<OnayRedDialog> self(this);
    // The note goes with either decision: what the administrator typed is kept.
    const QString note = m_note->toPlainText().trimmed();
    // Locked before the action is called, because a QCoro task starts running at the call and not
    // at the co_await.
    setBusy(true);
    QCoro::Task<bool> running = action(note);
    const bool done = co_await std::move(running);
    if (!self)
        co_return;
    setBusy(false);
    if (done)
        accept();
}
