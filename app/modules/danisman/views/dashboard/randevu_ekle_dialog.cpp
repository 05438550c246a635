/*
 * Edits a new appointment directly in the shared controller: each input writes its field there as
 * the user changes it, and the dialog keeps no copy of the values. In the other direction, the
 * change signals of the day, time, kind and submitting fields run refresh(), which redraws the
 * buttons from the controller. The name and notes are read once, while the dialog is built, so the
 * form has to be cleared before construction, as showFor() does. submit() hands the form to the
 * controller and closes the dialog on success.
 */
#include "randevu_ekle_dialog.h"

#include "core/clock.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

// The parameter is moved into m_ctrl and is null afterwards, so the body has to use m_ctrl. The
// shared pointer keeps the controller alive for as long as the dialog.
RandevuEkleDialog::RandevuEkleDialog(std::shared_ptr<DanismanDashboardController> controller,
                                     QWidget *parent)
    : QDialog(parent)
    , m_ctrl(std::move(controller))
{
    setObjectName(QStringLiteral("randevuEkleDialog"));
    setWindowTitle(QStringLiteral("Yeni Randevu"));
    setMinimumWidth(440);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("📅  Yeni Randevu"), this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    column->addWidget(title);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    auto *name = new QLineEdit(m_ctrl->danisanAdi(), this);
    name->setObjectName(QStringLiteral("danisanAdi"));
    name->setPlaceholderText(QStringLiteral("Örn: Zeynep Kaya"));
    connect(
        name, &QLineEdit::textChanged, this, [this](const QString &t) { m_ctrl->danisanAdi = t; });
    form->addRow(QStringLiteral("Danışan Adı Soyadı"), name);
    m_day = new QPushButton(this);
    m_day->setObjectName(QStringLiteral("randevuTarihi"));
    connect(m_day, &QPushButton::clicked, this, &RandevuEkleDialog::pickDay);
    form->addRow(QStringLiteral("Tarih"), m_day);
    m_time = new QPushButton(this);
    m_time->setObjectName(QStringLiteral("randevuSaati"));
    connect(m_time, &QPushButton::clicked, this, &RandevuEkleDialog::pickTime);
    form->addRow(QStringLiteral("Saat"), m_time);
    auto *kinds = new QHBoxLayout;
    m_online = new QPushButton(QStringLiteral("Online"), this);
    m_online->setIcon(Icons::icon(Fa::video, QColor::fromRgba(0xFF005DA9)));
    m_inPerson = new QPushButton(QStringLiteral("Yüz Yüze"), this);
    m_inPerson->setIcon(Icons::icon(Fa::locationDot, QColor::fromRgba(0xFF005DA9)));
    // The click just writes the field; the highlight follows through its change signal and
    // refresh().
    connect(m_online, &QPushButton::clicked, this, [this] {
        m_ctrl->randevuTuru = QStringLiteral("online");
    });
    connect(m_inPerson, &QPushButton::clicked, this, [this] {
        m_ctrl->randevuTuru = QStringLiteral("yuzyuze");
    });
    kinds->addWidget(m_online, 1);
    kinds->addWidget(m_inPerson, 1);
    form->addRow(QStringLiteral("Tür"), kinds);
    auto *notes = new QPlainTextEdit(m_ctrl->notlar(), this);
    notes->setObjectName(QStringLiteral("notlar"));
    notes->setPlaceholderText(QStringLiteral("Randevuyla ilgili notlarınız..."));
    notes->setFixedHeight(72);
    // This signal carries no text, so the handler reads the whole document back on each edit.
    connect(notes, &QPlainTextEdit::textChanged, this, [this, notes] {
        m_ctrl->notlar = notes->toPlainText();
    });
    form->addRow(QStringLiteral("Notlar (opsiyonel)"), notes);
    column->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    auto *cancel = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    m_create = buttons->addButton(QStringLiteral("Oluştur"), QDialogButtonBox::AcceptRole);
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setStyleSheet(
        QStringLiteral("QPushButton { background: #005DA9; color: white; border: "
                       "none; border-radius: 8px; padding: 8px 16px; } "
                       "QPushButton:disabled { background: #7FA8CF; }"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Wired to submit() and not to accept(), since a refused submission has to leave the dialog
    // open.
    connect(m_create, &QPushButton::clicked, this, &RandevuEkleDialog::submit);
    column->addWidget(buttons);

    // Covers the fields that refresh() shows. A field added there needs its notifier here too, or
    // its widget would keep the old look.
    for (const RxSignal *signal : {m_ctrl->randevuTarihi.notifier(),
                                   m_ctrl->randevuSaati.notifier(),
                                   m_ctrl->randevuTuru.notifier(),
                                   m_ctrl->isSubmitting.notifier()})
        connect(signal, &RxSignal::changed, this, &RandevuEkleDialog::refresh);
    // The signals report later changes, so the first look has to be set by hand.
    refresh();
}

RandevuEkleDialog *
RandevuEkleDialog::showFor(std::shared_ptr<DanismanDashboardController> controller, QWidget *parent)
{
    // Clearing comes first for two reasons: the constructor copies name and notes into the inputs
    // once, and the next line moves the pointer away.
    controller->clearRandevuForm();
    auto *dialog = new RandevuEkleDialog(std::move(controller), parent);
    // The dialog deletes itself once closed, so a caller must not use the returned pointer after
    // that. open() returns at once, without waiting for the user.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

// A false result from the controller leaves the dialog open for another try.
void RandevuEkleDialog::submit()
{
    if (m_ctrl->submitRandevu())
        accept();
}

// Reads the controller and writes to widgets, never the other way, so it can't set off the signals
// that call it.
void RandevuEkleDialog::refresh()
{
    const auto &day = m_ctrl->randevuTarihi();
    m_day->setText(day ? day->toString(QStringLiteral("dd.MM.yyyy"))
                       : QStringLiteral("Tarih seçin"));
    const auto &time = m_ctrl->randevuSaati();
    m_time->setText(time ? time->toString(QStringLiteral("HH:mm")) : QStringLiteral("Saat seçin"));
    // Any value other than "online" highlights the in-person button.
    const bool online = m_ctrl->randevuTuru() == QStringLiteral("online");
    const QString chosen
        = QStringLiteral("QPushButton { background: #005DA9; color: white; border: "
                         "none; border-radius: 8px; padding: 8px; }");
    const QString plain = QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; "
                                         "padding: 8px; }")
                              .arg(AppTheme::css(AppTheme::colors().divider));
    m_online->setStyleSheet(online ? chosen : plain);
    m_inPerson->setStyleSheet(online ? plain : chosen);
    m_create->setEnabled(!m_ctrl->isSubmitting());
}

// Runs a nested modal picker on the stack: exec() returns after the choice, the date is read while
// the calendar still exists, and cancelling leaves the field as it was.
void RandevuEkleDialog::pickDay()
{
    QDialog picker(this);
    picker.setWindowTitle(QStringLiteral("Tarih"));
    auto *column = new QVBoxLayout(&picker);
    auto *calendar = new QCalendarWidget(&picker);
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QDate today = Clock::now().date();
    // Both bounds are inclusive, so today and the day 365 days ahead can be chosen.
    calendar->setMinimumDate(today);
    calendar->setMaximumDate(today.addDays(365));
    calendar->setSelectedDate(m_ctrl->randevuTarihi().value_or(today));
    column->addWidget(calendar);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &picker);
    connect(buttons, &QDialogButtonBox::accepted, &picker, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    // Double-clicking a day or pressing Enter on it confirms without the OK button.
    connect(calendar, &QCalendarWidget::activated, &picker, &QDialog::accept);
    column->addWidget(buttons);
    if (picker.exec() == QDialog::Accepted)
        m_ctrl->randevuTarihi = calendar->selectedDate();
}

// Works like pickDay(), starting from the stored time or from 09:00 if none is set; a cancelled
// picker doesn't store that 09:00.
void RandevuEkleDialog::pickTime()
{
    QDialog picker(this);
    picker.setWindowTitle(QStringLiteral("Saat"));
    auto *column = new QVBoxLayout(&picker);
    auto *edit = new QTimeEdit(m_ctrl->randevuSaati().value_or(QTime(9, 0)), &picker);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    column->addWidget(edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &picker);
    connect(buttons, &QDialogButtonBox::accepted, &picker, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    column->addWidget(buttons);
    if (picker.exec() == QDialog::Accepted)
        m_ctrl->randevuSaati = edit->time();
}
