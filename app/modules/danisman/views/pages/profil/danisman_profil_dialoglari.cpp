/*
 * Builds the profile's dialogs for adding an area of expertise, confirming an e-mail address by
 * code, picking a birth date and entering an e-mail address, all on top of one
 * DanismanProfileController. bagla() must run once for a controller before its request signals
 * open the first three, while emailAdresi() is called directly. The dialogs return no result: they
 * write into the controller's fields or call its methods. Each shares ownership of the controller,
 * so it stays alive while a dialog exists. The expertise and code dialogs send every change of
 * state through their refresh(), which sets the widgets from current values.
 */
#include "danisman_profil_dialoglari.h"

#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Picks the parent for a dialog opened from a controller signal, where no widget is at hand. The
// active window wins, even if it is itself a dialog. The fallback passes over dialogs, because a
// parent deletes its children and a short-lived dialog would take the new one with it. With no
// visible window the result is null and the dialog gets no parent.
QWidget *hostWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops)
        if (w->isVisible() && !qobject_cast<QDialog *>(w))
            return w;
    return nullptr;
}

QPushButton *filled(const QString &text, const QColor &color, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    // The disabled state repeats the colour at 0.4 opacity, so a caller supplies one colour for
    // both states.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                    "border-radius: 10px; padding: 8px 16px; font-weight: 700; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(AppTheme::css(color), AppTheme::css(withOpacity(color, 0.4))));
    return b;
}

// Shows the dialog and returns at once, without waiting for an answer, so results have to travel
// through signals or the controller. The dialog deletes itself after closing; it must therefore
// come from new, and a pointer to it must not be used after that.
void open(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
} // namespace

// The initialisers build on each other: m_mevcut is read through m_controller, since the parameter
// has been moved from, and m_gosterilen copies m_mevcut. Members are initialised in the order of
// their declaration, so the class has to declare them in this order. m_mevcut is fetched once, and
// later changes in the controller do not reach an open dialog.
UzmanlikEkleDialog::UzmanlikEkleDialog(std::shared_ptr<DanismanProfileController> controller,
                                       QWidget *parent)
    : QDialog(parent)
    , m_controller(std::move(controller))
    , m_mevcut(m_controller->eklenebilirUzmanliklar())
    , m_gosterilen(m_mevcut)
{
    setObjectName(QStringLiteral("uzmanlikEkleDialog"));
    setWindowTitle(QStringLiteral("Uzmanlık Alanı Ekle"));
    setMinimumWidth(420);
    const AppColors &colors = AppTheme::colors();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addWidget(DanismanPage::text(
        QStringLiteral("Uzmanlık Alanı Ekle"), 18, 800, colors.textPrimary, this));

    auto *content = new QWidget(this);
    // A fixed height keeps the dialog from changing size when the selection box appears or the
    // list gives way to the no-match page.
    content->setFixedHeight(420);
    auto *box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    auto *intro = DanismanPage::text(
        QStringLiteral("Listeden uzmanlık alanı seçin veya arama yapın.\nArdından ilgili "
                       "sertifika dosyasını seçmeniz istenecek."),
        13,
        400,
        colors.textBody,
        content);
    intro->setWordWrap(true);
    box->addWidget(intro);

    m_search = new QLineEdit(content);
    m_search->setObjectName(QStringLiteral("uzmanlikAra"));
    m_search->setPlaceholderText(QStringLiteral("Uzmanlık alanı ara..."));
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, colors.textMuted),
                        QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(40);
    // The row layout below takes the button over from m_search, so it stands beside the field and
    // not inside it.
    m_clear = new QToolButton(m_search);
    m_clear->setObjectName(QStringLiteral("uzmanlikTemizle"));
    m_clear->setIcon(Icons::icon(Fa::xmark, colors.textMuted));
    m_clear->setToolTip(QStringLiteral("Temizle"));
    m_clear->setAccessibleName(QStringLiteral("Temizle"));
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setAutoRaise(true);
    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(4);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_clear);
    box->addLayout(searchRow);
    // textEdited fires for typing only, textChanged for setText() and clear() as well. Filtering
    // hangs on the first, so that sec() can put a name into the field without narrowing the list;
    // the second only redraws.
    connect(m_search, &QLineEdit::textEdited, this, &UzmanlikEkleDialog::ara);
    connect(m_search, &QLineEdit::textChanged, this, [this] { refresh(); });
    // clear() triggers a refresh() while m_secilen still holds the old name, so the final
    // refresh() is needed to show the state after the selection and filter are reset.
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_search->clear();
        m_secilen.clear();
        m_gosterilen = m_mevcut;
        refresh();
    });

    const QColor blue = DanismanUi::blue();
    m_selectedBox = new QFrame(content);
    m_selectedBox->setObjectName(QStringLiteral("secilenUzmanlik"));
    m_selectedBox->setStyleSheet(
        QStringLiteral("#secilenUzmanlik { background: %1; border: 1px solid %2; "
                       "border-radius: 10px; }")
            .arg(AppTheme::css(withOpacity(blue, 0.08)), AppTheme::css(withOpacity(blue, 0.4))));
    auto *selected = new QHBoxLayout(m_selectedBox);
    selected->setContentsMargins(12, 8, 12, 8);
    auto *tick = new QLabel(m_selectedBox);
    tick->setPixmap(Icons::pixmap(Fa::circleCheck, 16, blue, devicePixelRatioF()));
    selected->addWidget(tick);
    m_selectedText = DanismanPage::text({}, 14, 700, blue, m_selectedBox);
    m_selectedText->setWordWrap(true);
    selected->addWidget(m_selectedText, 1);
    box->addWidget(m_selectedBox);

    auto *stack = new QStackedLayout;
    // The stack shows one of two pages, the list or the no-match message, and refresh() chooses
    // which.
    m_stack = stack;
    m_list = new QListWidget(content);
    m_list->setObjectName(QStringLiteral("uzmanlikListesi"));
    m_list->setUniformItemSizes(true);
    m_list->setStyleSheet(
        QStringLiteral("QListWidget { border: none; background: transparent; }"
                       "QListWidget::item { padding: 8px 4px; border-bottom: 1px solid %1; }")
            .arg(AppTheme::css(colors.divider)));
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        sec(item->text());
    });
    stack->addWidget(m_list);
    m_empty = new QWidget(content);
    auto *empty = new QVBoxLayout(m_empty);
    empty->addStretch(1);
    auto *off = new QLabel(m_empty);
    off->setPixmap(
        Icons::pixmap(MaterialIcon::searchOff, 40, colors.textMuted, devicePixelRatioF()));
    empty->addWidget(off, 0, Qt::AlignCenter);
    empty->addWidget(DanismanPage::text(
                         QStringLiteral("Sonuç bulunamadı"), 15, 700, colors.textPrimary, m_empty),
                     0,
                     Qt::AlignCenter);
    m_emptyText = DanismanPage::text({}, 13, 400, colors.textMuted, m_empty);
    m_emptyText->setObjectName(QStringLiteral("eslesmeYok"));
    m_emptyText->setWordWrap(true);
    m_emptyText->setAlignment(Qt::AlignCenter);
    empty->addWidget(m_emptyText);
    empty->addStretch(1);
    stack->addWidget(m_empty);
    box->addLayout(stack, 1);
    column->addWidget(content);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("İptal"), this);
    cancel->setObjectName(QStringLiteral("iptalButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    // The doubled ampersand shows as a single one; a lone one would mark a keyboard shortcut.
    m_add = filled(QStringLiteral("Sertifika Seç && Ekle"), blue, this);
    m_add->setObjectName(QStringLiteral("sertifikaSecButton"));
    connect(m_add, &QPushButton::clicked, this, &UzmanlikEkleDialog::ekle);
    buttons->addWidget(m_add);
    column->addLayout(buttons);
    // Sets the starting state: nothing selected, the box and the clear button hidden, the add
    // button disabled. It has to come last, because refresh() touches widgets created all through
    // this constructor.
    refresh();
}

// The names left by the last filter, in the order in which the controller supplied them.
QStringList UzmanlikEkleDialog::gosterilen() const
{
    return m_gosterilen;
}

// Filters m_mevcut by a case-insensitive match anywhere in the name: "ail" keeps "Aile". It starts
// from the full list each time, so deleting a letter brings names back, and an empty text restores
// them all.
void UzmanlikEkleDialog::ara(const QString &text)
{
    // Any typing drops the earlier choice; otherwise ekle() would add the old selection in place
    // of the text now in the field.
    m_secilen.clear();
    if (text.isEmpty()) {
        m_gosterilen = m_mevcut;
    } else {
        const QString needle = text.toLower();
        m_gosterilen.clear();
        for (const QString &name : m_mevcut)
            if (name.toLower().contains(needle))
                m_gosterilen.append(name);
    }
    // Does nothing when the call comes from typing, as the field already holds the text. For a
    // direct call it fills the field, and since setText() does not emit textEdited, ara() is not
    // entered again.
    if (m_search->text() != text)
        m_search->setText(text);
    refresh();
}

void UzmanlikEkleDialog::sec(const QString &name)
{
    m_secilen = name;
    m_search->setText(name); // not a user edit: the list stays as it is
    // Needed when the user had already typed the exact name: setText() then changes nothing, emits
    // no textChanged and triggers no refresh.
    refresh();
}

// A name picked from the list takes precedence; without one, the trimmed text of the field is
// used, so a name outside the list can be added too. Blank input leaves the dialog open.
void UzmanlikEkleDialog::ekle()
{
    const QString name = m_secilen.isEmpty() ? m_search->text().trimmed() : m_secilen;
    if (name.isEmpty())
        return;
    // accept() closes the dialog and sets its deletion going. With the name and the controller
    // held in locals, the last call no longer depends on any member.
    auto controller = m_controller;
    accept();
    controller->addUzmanlik(name);
}

void UzmanlikEkleDialog::refresh()
{
    const QColor blue = DanismanUi::blue();
    const QColor muted = AppTheme::colors().textMuted;
    const bool selected = !m_secilen.isEmpty();
    m_clear->setVisible(selected);
    m_selectedBox->setVisible(selected);
    m_selectedText->setText(m_secilen);
    const bool rebuild
        = m_list->count() != m_gosterilen.size()
          || (m_list->count() > 0 && m_list->item(0)->text() != m_gosterilen.first());
    if (rebuild) {
        m_list->clear();
        for (const QString &name : m_gosterilen)
            m_list->addItem(name);
    }
    const qreal dpr = devicePixelRatioF();
    const QIcon tick(Icons::pixmap(Fa::circleCheck, 16, blue, dpr));
    const QIcon circle(Icons::pixmap(Fa::circle, 16, muted, dpr));
    // Every icon is set on each pass, because freshly added items have none and a new choice must
    // also take the tick from the old one. Items are matched by text, so equal names would all be
    // ticked.
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setIcon(item->text() == m_secilen ? tick : circle);
    }
    // The page follows the filtered names and not the selection, so a selected name leaves the
    // list in view.
    m_stack->setCurrentWidget(m_gosterilen.isEmpty() ? m_empty : static_cast<QWidget *>(m_list));
    m_emptyText->setText(u'"' + m_search->text() + QStringLiteral("\" ile eşleşen uzmanlık yok"));
    // Enabled under the same condition that lets ekle() go on: a selection, or text that is more
    // than blanks.
    m_add->setEnabled(selected || !m_search->text().trimmed().isEmpty());
}

// Keeps the code field in step with the controller in both directions and leaves sending, checking
// and counting down to the controller. The raw pointer c in the lambdas is valid because
// m_controller holds the object for as long as the dialog lives.
EmailDogrulamaDialog::EmailDogrulamaDialog(std::shared_ptr<DanismanProfileController> controller,
                                           QWidget *parent)
    : QDialog(parent)
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("emailDogrulamaDialog"));
    setWindowTitle(QStringLiteral("E-posta Doğrulama"));
    setMinimumWidth(380);
    DanismanProfileController *c = m_controller.get();
    c->isEmailDialogOpen = true;
    const AppColors &colors = AppTheme::colors();
    const QColor blue = DanismanUi::blue();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(14);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(Icons::pixmap(Fa::envelope, 22, blue, devicePixelRatioF()));
    head->addWidget(icon);
    head->addWidget(
        DanismanPage::text(QStringLiteral("E-posta Doğrulama"), 18, 800, colors.textPrimary, this));
    head->addStretch(1);
    column->addLayout(head);
    auto *info = DanismanPage::text(
        c->emailController().trimmed() + QStringLiteral(" adresine gönderilen 6 haneli kodu girin"),
        14,
        400,
        colors.textBody,
        this);
    info->setObjectName(QStringLiteral("kodBilgisi"));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    column->addWidget(info);

    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("emailKodu"));
    m_code->setMaxLength(6);
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setPlaceholderText(QStringLiteral("------"));
    // A hint to on-screen keyboards only; it does not restrict what the field accepts. The limit
    // of six characters comes from setMaxLength().
    m_code->setInputMethodHints(Qt::ImhDigitsOnly);
    QFont big = AppTypography::font(26, 700);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    m_code->setFont(big);
    m_code->setMinimumHeight(56);
    // Filled before the connections are made, so showing the stored code does not write it back to
    // the controller.
    m_code->setText(c->emailCodeController());
    connect(m_code, &QLineEdit::textChanged, this, [c](const QString &t) {
        c->emailCodeController = t;
    });
    // The other direction: a code set or cleared by the controller appears in the field. The
    // comparison skips the echo of the user's own typing, where setText() would send the cursor to
    // the end in the middle of an edit.
    c->emailCodeController.subscribe(this, [this, c] {
        if (m_code->text() != c->emailCodeController())
            m_code->setText(c->emailCodeController());
    });
    connect(m_code, &QLineEdit::returnPressed, this, [c] { c->verifyEmailCode(); });
    column->addWidget(m_code);

    m_verify = filled(QStringLiteral("Doğrula"), blue, this);
    m_verify->setObjectName(QStringLiteral("dogrulaButton"));
    m_verify->setFixedHeight(48);
    auto *spin = new ProgressSpinner(22, Qt::white, m_verify);
    spin->setObjectName(QStringLiteral("dogrulaSpinner"));
    auto *spinRow = new QHBoxLayout(m_verify);
    spinRow->addWidget(spin, 0, Qt::AlignCenter);
    connect(m_verify, &QPushButton::clicked, this, [c] { c->verifyEmailCode(); });
    column->addWidget(m_verify);

    m_resend = new QPushButton(QStringLiteral("Kodu Tekrar Gönder"), this);
    m_resend->setObjectName(QStringLiteral("tekrarGonderButton"));
    m_resend->setFlat(true);
    m_resend->setCursor(Qt::PointingHandCursor);
    m_resend->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; font-weight: "
                                           "600; } QPushButton:disabled { color: %2; }")
                                .arg(AppTheme::css(blue), AppTheme::css(colors.textMuted)));
    connect(m_resend, &QPushButton::clicked, this, [c] { c->sendEmailCode(); });
    column->addWidget(m_resend, 0, Qt::AlignCenter);
    m_countdown = DanismanPage::text({}, 13, 500, colors.textMuted, this);
    m_countdown->setObjectName(QStringLiteral("geriSayim"));
    column->addWidget(m_countdown, 0, Qt::AlignCenter);

    // Each of these three values affects what the buttons show, and refresh() reads them all
    // afresh, so the order in which they change does not matter. With the dialog as receiver, the
    // connections end with it even if the controller lives on.
    for (const RxSignal *s : {c->isVerifyingEmail.notifier(),
                              c->isSendingEmailCode.notifier(),
                              c->emailCountdown.notifier()})
        connect(s, &RxSignal::changed, this, &EmailDogrulamaDialog::refresh);
    // The controller decides when the dialog is finished; pressing the verify button does not
    // close it by itself.
    connect(c, &DanismanProfileController::emailDialogCloseRequested, this, &QDialog::accept);
    refresh();
}

// The flag raised in the constructor falls when the dialog is destroyed, not when it is hidden, so
// it relies on the dialog being deleted after closing, as open() arranges. m_controller is still
// valid here, since members are released after the destructor body.
EmailDogrulamaDialog::~EmailDogrulamaDialog()
{
    m_controller->isEmailDialogOpen = false;
}

// Splits seconds into minutes and seconds, each padded to at least two digits: 75 gives 75 / 60 =
// 1 and 75 % 60 = 15, shown as 01:15. From 100 minutes on, the first part simply grows wider.
QString EmailDogrulamaDialog::geriSayimMetni(int seconds)
{
    return QStringLiteral("Tekrar gönder (%1:%2)")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void EmailDogrulamaDialog::refresh()
{
    const DanismanProfileController *c = m_controller.get();
    const bool verifying = c->isVerifyingEmail();
    m_verify->setEnabled(!verifying);
    m_verify->setText(verifying ? QString() : QStringLiteral("Doğrula"));
    // The label is blanked while the spinner runs, as both occupy the middle of the button.
    // findChild() is used without a null check, so the spinner must stay a child of m_verify and
    // exist before the first refresh().
    m_verify->findChild<ProgressSpinner *>()->setVisible(verifying);
    const int left = c->emailCountdown();
    // The resend button and the countdown exclude each other: at 1 second the countdown still
    // shows, at 0 the button takes its place. During a send the button is disabled but not hidden
    // by this.
    m_resend->setVisible(left < 1);
    m_resend->setEnabled(!c->isSendingEmailCode());
    m_countdown->setVisible(left >= 1);
    m_countdown->setText(geriSayimMetni(left));
}

DogumTarihiDialog::DogumTarihiDialog(std::shared_ptr<DanismanProfileController> controller,
                                     QWidget *parent)
    : QDialog(parent)
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("dogumTarihiDialog"));
    setWindowTitle(QStringLiteral("Doğum Tarihi"));
    auto *column = new QVBoxLayout(this);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("dogumTarihiTakvim"));
    m_calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(false);
    const QDate last = DanismanProfileController::enGecDogumTarihi();
    m_calendar->setDateRange(QDate(1940, 1, 1), last);
    // A stored date after the last selectable day opens at that day.
    const QDate initial = m_controller->dogumTarihi().value_or(QDate(1990, 1, 1));
    m_calendar->setSelectedDate(std::min(initial, last));
    column->addWidget(m_calendar);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("tarihTamam"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The date reaches the controller only here, so cancelling or closing the window leaves the
    // stored one as it was.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_controller->dogumTarihi = m_calendar->selectedDate();
        accept();
    });
    // Activating a day, by double click or the Enter key, is passed on as the box's accepted
    // signal and so takes the same path as Tamam.
    connect(m_calendar, &QCalendarWidget::activated, buttons, &QDialogButtonBox::accepted);
    column->addWidget(buttons);
}

namespace DanismanProfilDialoglari {

// Connects the controller's requests to the dialogs. The mark is kept as a property on the
// controller itself, so several pages may call this for the same one; a second set of connections
// would open two dialogs for each request.
void bagla(const std::shared_ptr<DanismanProfileController> &controller)
{
    DanismanProfileController *c = controller.get();
    if (c->property("dialoglarBagli").toBool())
        return;
    c->setProperty("dialoglarBagli", true);
    // The connections are stored with the controller, so a shared_ptr captured in them would make
    // it own itself and never be freed. The lambdas hold a weak_ptr and turn it into a shared one
    // only to hand it to the new dialog.
    const std::weak_ptr<DanismanProfileController> weak = controller;
    QObject::connect(c, &DanismanProfileController::addUzmanlikDialogRequested, c, [weak] {
        if (const auto s = weak.lock())
            open(new UzmanlikEkleDialog(s, hostWindow()));
    });
    QObject::connect(c, &DanismanProfileController::emailDialogRequested, c, [weak] {
        if (const auto s = weak.lock())
            open(new EmailDogrulamaDialog(s, hostWindow()));
    });
    QObject::connect(c, &DanismanProfileController::dogumTarihiPickerRequested, c, [weak] {
        if (const auto s = weak.lock())
            open(new DogumTarihiDialog(s, hostWindow()));
    });
}

// Creates the address dialog and shows it before returning. The pointer is valid only until the
// dialog has closed, because open() makes it delete itself.
QDialog *emailAdresi(const std::shared_ptr<DanismanProfileController> &controller, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("emailAdresiDialog"));
    dialog->setWindowTitle(QStringLiteral("E-posta Adresi"));
    dialog->setMinimumWidth(380);
    const AppColors &colors = AppTheme::colors();
    auto *column = new QVBoxLayout(dialog);
    column->setSpacing(12);
    column->addWidget(
        DanismanPage::text(QStringLiteral("E-posta Adresi"), 18, 800, colors.textPrimary, dialog));
    auto *info = DanismanPage::text(
        QStringLiteral("Doğrulama kodu göndermek için e-posta adresinizi girin."),
        14,
        400,
        colors.textBody,
        dialog);
    info->setWordWrap(true);
    column->addWidget(info);
    auto *field = new QLineEdit(dialog);
    field->setObjectName(QStringLiteral("emailAdresiAlani"));
    field->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    field->setPlaceholderText(QStringLiteral("ornek@eposta.com"));
    field->addAction(Icons::icon(Fa::envelope, colors.textMuted), QLineEdit::LeadingPosition);
    field->setMinimumHeight(40);
    DanismanProfileController *c = controller.get();
    field->setText(c->emailController());
    // Each edit goes straight to the controller, which is why sendEmailCode() below is called
    // without an address. The raw pointer relies on the shared one captured by the send button's
    // connection, which lasts as long as the button.
    QObject::connect(
        field, &QLineEdit::textChanged, dialog, [c](const QString &t) { c->emailController = t; });
    column->addWidget(field);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("İptal"), dialog);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addWidget(cancel);
    auto *send = filled(QStringLiteral("Kod Gönder"), DanismanUi::blue(), dialog);
    send->setObjectName(QStringLiteral("kodGonderButton"));
    // Makes Return in the field send the code. Without an explicit default, the dialog would
    // choose the first suitable button in focus order, which here is İptal.
    send->setDefault(true);
    const std::shared_ptr<DanismanProfileController> keep = controller;
    // The dialog is closed before the request starts. Its deletion waits for the event loop, so
    // this lambda and its captured controller remain valid through the second call.
    QObject::connect(send, &QPushButton::clicked, dialog, [dialog, keep] {
        dialog->accept();
        keep->sendEmailCode();
    });
    buttons->addWidget(send);
    column->addLayout(buttons);
    open(dialog);
    return dialog;
}

} // namespace DanismanProfilDialoglari
