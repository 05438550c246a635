/*
 * Builds the student dialogs and what they share: colour chips, the dialog frame, the scrolling
 * sheet, and helpers for fields and CSV files. A factory creates an OgrenciIslemDialog, fills
 * govde() with fields and gives setIslem() an action, with or without a check before it. The
 * confirm button and Enter both lead to gonder(), which runs the check and then the action as a
 * coroutine; the dialog is accepted only when the action gives true. The factories return the
 * dialog unopened. Their lambdas hold plain pointers to fields that belong to the same dialog, so
 * both live equally long.
 */
#include "ogrenci_dialoglari.h"

#include "csv_onizleme_model.h"
#include "ogrenci_karti.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kurum_ui.h"
#include "platform/file_dialogs.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kAccent = KurumUi::leaf();

// The value of an optional field. Blanks alone count as not filled in, so the controller gets
// nullopt rather than an empty string.
std::optional<QString> dolu(const QLineEdit *edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QLabel *aciklama(const QString &text)
{
    auto *label = new WrapLabel(text);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    return label;
}

// A tag line: its icon in its colour and its name; a star for custom tags.
QPushButton *etiketSatiri(const KurumKullaniciController::Etiket &e)
{
    auto *b = new QPushButton(e.bilgi.ozel ? e.bilgi.ad + QStringLiteral("  ★") : e.bilgi.ad);
    b->setObjectName(QStringLiteral("etiket_") + e.kod);
    // A custom tag asks for its icon with an empty code, so its own code has no say in the icon;
    // the colour is still the tag's own.
    b->setIcon(
        Icons::icon(OgrenciKarti::etiketIconu(e.bilgi.ozel ? QString() : e.kod), e.bilgi.renk));
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 8px 12px; border: 1px "
                       "solid %1; border-radius: 10px; background: %2; color: %3; }"
                       "QPushButton:checked { background: %4; border: 2px solid %5; "
                       "font-weight: 600; }")
            .arg(AppTheme::css(withOpacity(e.bilgi.renk, 0.25)),
                 AppTheme::css(AppTheme::cardColor()),
                 AppTheme::css(AppTheme::textDark()),
                 AppTheme::css(withOpacity(e.bilgi.renk, 0.14)),
                 AppTheme::css(e.bilgi.renk)));
    return b;
}
} // namespace

// ---- colour chips ----

RenkSecici::RenkSecici(const QString &secili, QWidget *parent)
    : QWidget(parent)
    , m_grup(new QButtonGroup(this))
{
    // The flow layout breaks the chips into further lines when the dialog is too narrow for one.
    auto *row = new FlowLayout(this, 6);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &[kod, renk] : KurumKullaniciController::renkMap()) {
        auto *chip = new QPushButton(kod);
        chip->setObjectName(QStringLiteral("renk_") + kod);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        // The chip carries its colour along, so restyle() needs no lookup. Its text is the colour
        // code itself, which secili() returns and setSecili() compares with, so the text must not
        // be replaced by a display name.
        chip->setProperty("renk", renk);
        m_grup->addButton(chip);
        row->addWidget(chip);
    }
    // With an exclusive group a click cannot uncheck the current chip, so once one is chosen there
    // is always a choice.
    m_grup->setExclusive(true);
    connect(m_grup, &QButtonGroup::buttonToggled, this, [this] { restyle(); });
    setSecili(secili);
}

QString RenkSecici::secili() const
{
    // The fallback matters only while no chip is checked.
    return m_grup->checkedButton() ? m_grup->checkedButton()->text() : QStringLiteral("mavi");
}

void RenkSecici::setSecili(const QString &kod)
{
    const QList<QAbstractButton *> buttons = m_grup->buttons();
    // The fallback for an empty or unknown code is the second chip, in the order in which
    // renkMap() lists the colours. Reordering that map changes the default, and it must hold at
    // least two colours.
    QAbstractButton *chosen = buttons.value(1); // mavi
    for (QAbstractButton *b : buttons) {
        if (b->text() == kod)
            chosen = b;
    }
    chosen->setChecked(true);
    // Called directly as well, since checking a chip that is already checked emits no signal.
    restyle();
}

// Styles every chip anew from its checked state: the chosen one in full colour with white bold
// text, the others in a 20 % tint with text in their own colour.
void RenkSecici::restyle()
{
    for (QAbstractButton *b : m_grup->buttons()) {
        const QColor renk = b->property("renk").value<QColor>();
        const bool on = b->isChecked();
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                           "border-radius: 14px; padding: 5px 12px; font-weight: %3; }")
                .arg(AppTheme::css(on ? renk : withOpacity(renk, 0.2)),
                     AppTheme::css(on ? QColor(Qt::white) : renk),
                     on ? QStringLiteral("700") : QStringLiteral("500")));
    }
}

// ---- the dialog frame ----

OgrenciIslemDialog::OgrenciIslemDialog(const QString &baslik, const QString &onay, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(baslik);
    setMinimumWidth(380);
    // Two nested columns: the outer one has no margins, so that a title bar can reach the window's
    // edges, and the inner one carries the padding and holds the title, the body and the button
    // row.
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    auto *kolon = new QVBoxLayout;
    m_kolon = kolon;
    kolon->setContentsMargins(20, 18, 20, 16);
    kolon->setSpacing(12);
    dis->addLayout(kolon, 1);
    m_baslik = new WrapLabel(baslik);
    m_baslik->setObjectName(QStringLiteral("dialogBaslik"));
    m_baslik->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; color: %1;")
                                .arg(AppTheme::css(AppTheme::textDark())));
    kolon->addWidget(m_baslik);
    m_govde = new QVBoxLayout;
    m_govde->setSpacing(8);
    kolon->addLayout(m_govde);
    auto *buttons = new QHBoxLayout;
    m_butonlar = buttons;
    buttons->addStretch();
    auto *iptal = new QPushButton(QStringLiteral("İptal"));
    m_iptal = iptal;
    iptal->setObjectName(QStringLiteral("iptalButonu"));
    // Qt makes buttons in a dialog auto-default, so Enter could press this one; switching it off
    // keeps Enter from cancelling.
    iptal->setAutoDefault(false);
    iptal->setCursor(Qt::PointingHandCursor);
    iptal->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; "
                       "color: %1; padding: 8px 16px; font-weight: 600; }"
                       "QPushButton:hover { color: %2; }")
            .arg(AppTheme::css(AppTheme::textGray()), AppTheme::css(AppTheme::textDark())));
    // Cancel stays usable while a request is running, so the dialog can close, and even be
    // destroyed, before the answer comes. calistir() has to allow for that.
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    m_onay = new BusyButton(QIcon(), onay);
    m_onay->setObjectName(QStringLiteral("onayButonu"));
    m_onay->setSolidColor(kAccent, 38);
    m_onay->setMinimumWidth(110);
    connect(m_onay, &QPushButton::clicked, this, &OgrenciIslemDialog::gonder);
    buttons->addWidget(iptal);
    buttons->addWidget(m_onay);
    kolon->addLayout(buttons);
}

// The check returns nullopt to go on, a text to stop and show it, or an empty text to stop
// silently. An empty function in its place means no check. Until an action is set, the confirm
// button does nothing.
void OgrenciIslemDialog::setIslem(Kontrol kontrol, Islem islem)
{
    m_kontrol = std::move(kontrol);
    m_islem = std::move(islem);
}

// Puts the title into a coloured bar with an icon and a close button. The bar is built on the
// first call; later calls only change its colour and icon.
void OgrenciIslemDialog::setBaslikCubugu(const QColor &renk, const IconGlyph &ikon)
{
    if (!m_cubuk) {
        m_cubuk = new QWidget(this);
        m_cubuk->setObjectName(QStringLiteral("baslikCubugu"));
        m_cubuk->setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(m_cubuk);
        row->setContentsMargins(20, 14, 12, 14);
        row->setSpacing(10);
        auto *icon = new QLabel;
        icon->setObjectName(QStringLiteral("baslikIkonu"));
        row->addWidget(icon);
        // Losing its parent also takes the label out of the padded column; addWidget() then hands
        // the same label to the bar, so m_baslik stays valid.
        m_baslik->setParent(nullptr);
        row->addWidget(m_baslik, 1);
        auto *kapat = new QToolButton;
        kapat->setObjectName(QStringLiteral("baslikKapat"));
        kapat->setIcon(Icons::icon(MaterialIcon::close, Qt::white));
        kapat->setIconSize(QSize(22, 22));
        kapat->setCursor(Qt::PointingHandCursor);
        kapat->setToolTip(QStringLiteral("Kapat"));
        kapat->setAccessibleName(QStringLiteral("Kapat"));
        kapat->setAutoRaise(true);
        kapat->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(kapat, &QToolButton::clicked, this, &QDialog::reject);
        row->addWidget(kapat);
        // The bar goes into the outer column, above the padded one, so it spans the full width.
        // The cast holds because the constructor installs a QVBoxLayout.
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_cubuk);
        m_baslik->setStyleSheet(QStringLiteral(
            "font-size: 18px; font-weight: 700; color: white; background: transparent;"));
        m_kolon->setContentsMargins(20, 16, 20, 16);
    }
    m_cubuk->setStyleSheet(
        QStringLiteral("#baslikCubugu { background: %1; }").arg(AppTheme::css(renk)));
    // The search is limited to the bar, because setBaslikIkonu() gives its icon the same object
    // name.
    m_cubuk->findChild<QLabel *>(QStringLiteral("baslikIkonu"))
        ->setPixmap(Icons::pixmap(ikon, 24, Qt::white));
}

// Makes cancel and confirm equally wide and 44 pixels high. On a second call the first item is a
// button and not a spacer, so nothing is removed.
void OgrenciIslemDialog::setEsitButonlar(const QColor &renk, const IconGlyph &ikon)
{
    // The stretch before the buttons goes; both then share the row.
    if (QLayoutItem *item = m_butonlar->itemAt(0); item && item->spacerItem())
        delete m_butonlar->takeAt(0);
    m_butonlar->setSpacing(12);
    m_butonlar->setStretchFactor(m_iptal, 1);
    m_iptal->setMinimumHeight(44);
    m_iptal->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: 1.5px solid %2; "
                       "border-radius: 12px; padding: 0 16px; font-weight: 600; }"
                       "QPushButton:hover { background: %3; }")
            .arg(AppTheme::css(AppTheme::textDark()),
                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.45)),
                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.08))));
    // This has to come before the stretch factor below: it puts a new button into m_onay, and
    // setStretchFactor() must be given the button that is in the row now.
    setOnayRengi(renk, ikon, 44);
    m_butonlar->setStretchFactor(m_onay, 1);
}

// Replaces the confirm button by a new one with this colour, icon and height. Text, object name,
// minimum width and busy state are carried over; anything else set on the old button is lost, and
// a pointer taken from onayButonu() earlier dangles. As the old button is deleted at once, do not
// call this from its own clicked handler.
void OgrenciIslemDialog::setOnayRengi(const QColor &renk, const IconGlyph &ikon, int height)
{
    // A busy button brings back the icon it was made with, so a new one.
    auto *onay
        = new BusyButton(ikon.isNull() ? QIcon() : Icons::icon(ikon, Qt::white), m_onay->text());
    onay->setObjectName(m_onay->objectName());
    onay->setMinimumWidth(m_onay->minimumWidth());
    onay->setSolidColor(renk, height);
    connect(onay, &QPushButton::clicked, this, &OgrenciIslemDialog::gonder);
    // replaceWidget() returns the old layout item, which now belongs to the caller; the button it
    // pointed to is a separate object and is deleted next.
    delete m_butonlar->replaceWidget(m_onay, onay);
    delete m_onay;
    m_onay = onay;
    // A request may be running during the swap; the new button must be blocked just as the old one
    // was.
    m_onay->setBusy(m_gonderiliyor || m_mesgul);
}

// Moves the title into a row of its own, behind an icon. Each call adds another row and icon,
// unlike setBaslikCubugu(), so call it once.
void OgrenciIslemDialog::setBaslikIkonu(const IconGlyph &ikon, const QColor &renk)
{
    auto *row = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("baslikIkonu"));
    icon->setPixmap(Icons::pixmap(ikon, 20, renk));
    row->addWidget(icon);
    // The label must leave the column first, or two layouts would manage it.
    m_kolon->removeWidget(m_baslik);
    row->addWidget(m_baslik, 1);
    m_kolon->insertLayout(0, row);
}

// Turns the dialog into a view with a single close button. That is the former cancel button, so
// closing still ends in reject(), and it is now found as "kapatButonu", no longer as
// "iptalButonu".
void OgrenciIslemDialog::setSadeceKapat()
{
    m_onay->hide();
    m_iptal->setText(QStringLiteral("Kapat"));
    m_iptal->setObjectName(QStringLiteral("kapatButonu"));
    m_iptal->setStyleSheet(QString());
    // Room the body does not take stays above the footer.
    m_kolon->insertStretch(m_kolon->count() - 1, 1);
}

// A radius above 0 drops the window frame and rounds the corners; 0 or less brings both back.
// Changing a window flag hides a visible window, so call this before the dialog is opened.
void OgrenciIslemDialog::setYuvarlakKoseler(int radius)
{
    m_kose = radius;
    setWindowFlag(Qt::FramelessWindowHint, radius > 0);
    koseleriKes();
}

// Cuts the mask for the current size. It does not grow with the window, which is why resizeEvent()
// calls this again; an old mask would clip a dialog that has become larger.
void OgrenciIslemDialog::koseleriKes()
{
    if (m_kose <= 0) {
        clearMask();
        return;
    }
    // A mask needs no compositor, so the corners are round on every desktop.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_kose, m_kose);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void OgrenciIslemDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    koseleriKes();
}

// Marks the dialog as busy for a reason other than its own sending. The button is blocked while
// either flag is set, so the end of one does not release it while the other still lasts.
void OgrenciIslemDialog::setMesgul(bool mesgul)
{
    m_mesgul = mesgul;
    m_onay->setBusy(m_gonderiliyor || m_mesgul);
}

void OgrenciIslemDialog::gonder()
{
    // Ignores a second click, or an Enter in a field, while a request is running; this keeps one
    // entry from being sent twice.
    if (m_onay->isBusy() || !m_islem)
        return;
    // Any value returned by the check stops the sending. An empty one does so without a message,
    // as grup() uses it for a missing name.
    if (m_kontrol) {
        if (const std::optional<QString> problem = m_kontrol()) {
            if (!problem->isEmpty())
                OgrenciDialoglari::hataGoster(*problem);
            return;
        }
    }
    // The returned task is dropped on purpose of nobody waiting: a QCoro task starts at once and
    // runs on without its handle.
    calistir();
}

// Runs the action and accepts the dialog if it gives true. On false the dialog stays open with its
// input and the button is released, so the user can correct the entry and try again.
QCoro::Task<> OgrenciIslemDialog::calistir()
{
    // The dialog may be gone when the action returns; no member may be touched after the co_await
    // before this pointer is tested.
    QPointer<OgrenciIslemDialog> guard(this);
    m_gonderiliyor = true;
    m_onay->setBusy(true);
    QCoro::Task<bool> task = m_islem();
    const bool ok = co_await std::move(task);
    if (!guard)
        co_return;
    m_gonderiliyor = false;
    // Sending is over, but a busy state set through setMesgul() must survive it.
    m_onay->setBusy(m_mesgul);
    if (ok)
        accept();
}

// ---- the sheet ----

OgrenciSheet::OgrenciSheet(QWidget *window, double oran)
    : BottomSheet(window, 720, 90)
    , m_oran(oran)
{
    // The panel holds a drag handle and, below it, a scroll area; callers add their widgets to
    // m_govde inside that area.
    QWidget *sheet = panel();
    sheet->setObjectName(QStringLiteral("ogrenciSheetPanel"));
    sheet->setStyleSheet(QStringLiteral("#ogrenciSheetPanel { background: %1; "
                                        "border-top-left-radius: 20px; "
                                        "border-top-right-radius: 20px; }")
                             .arg(AppTheme::css(AppTheme::cardColor())));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 10, 0, 12);
    column->setSpacing(6);
    auto *handle = new QFrame;
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                              .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.4))));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    auto *scroll = new QScrollArea;
    // The content follows the width of the viewport, so wrapping labels break their lines there
    // and no horizontal scroll bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_icerik = new QWidget;
    m_icerik->setObjectName(QStringLiteral("ogrenciSheetIcerik"));
    m_icerik->setStyleSheet(QStringLiteral("#ogrenciSheetIcerik { background: transparent; }"));
    m_govde = new QVBoxLayout(m_icerik);
    m_govde->setContentsMargins(20, 6, 20, 6);
    m_govde->setSpacing(10);
    scroll->setWidget(m_icerik);
    // The viewport and the content both stay transparent, so the panel's own background shows
    // through.
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    m_scroll = scroll;
}

// As high as the content needs, up to the share m_oran of the available height. With a content of
// 500, 40 for the handle and margins, and 1000 available at 0.85, the result is 548; a content of
// 1200 would need 1248 and is cut to 850, and the rest scrolls.
int OgrenciSheet::panelHeight(int, int available) const
{
    // Everything around the scrolling body, and the body at its full height.
    const int rest = panel()->layout()->sizeHint().height() - m_scroll->sizeHint().height();
    return std::min(rest + m_icerik->sizeHint().height() + 8, int(available * m_oran));
}

namespace OgrenciDialoglari {

// Needs neither a dialog nor a parent, so it also works before a dialog exists, as in
// csvDosyasiSec().
void hataGoster(const QString &message)
{
    UserNotifier::Snackbar s;
    s.title = QStringLiteral("Hata");
    s.message = message;
    s.atTop = true;
    UserNotifier::show(s);
}

// Adds a label and, under it, a text field, and returns the field so the caller can name it and
// read it later. The order of the calls is the order on screen. The label is added even when its
// text is empty, as in aramaDialogu().
QLineEdit *alan(QVBoxLayout *layout, const QString &etiket, const QString &ipucu)
{
    auto *label = new QLabel(etiket);
    label->setStyleSheet(
        QStringLiteral("font-weight: 600; color: %1;").arg(AppTheme::css(AppTheme::textBody())));
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(ipucu);
    edit->setMinimumHeight(36);
    // Ties the label to its field, so that a shortcut in the label text would focus the field.
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    return edit;
}

// Lets the user pick one CSV file and returns its bytes and its name without the path. Cancelling
// gives nullopt silently; a file that is too large or cannot be opened gives nullopt after a
// message.
std::optional<CsvDosyasi> csvDosyasiSec(qint64 maxBytes)
{
    const QStringList picked = FileDialogs::current()->openFiles(
        QStringLiteral("CSV Dosyası Seç"), QStringLiteral("CSV (*.csv)"), false);
    if (picked.isEmpty())
        return std::nullopt;
    QFile file(picked.first());
    // The size is tested before opening, so an oversized file is never loaded. The message shows
    // whole megabytes, rounded down: a limit of 5242880 bytes reads as 5.
    if (file.size() > maxBytes) {
        hataGoster(QStringLiteral("CSV dosyası çok büyük (en fazla %1 MB).")
                       .arg(maxBytes / (1024 * 1024)));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        hataGoster(QStringLiteral("Dosya okunamadı: ") + file.errorString());
        return std::nullopt;
    }
    // The read is bounded too, in case the file has grown since the size test. The one byte beyond
    // the limit lets a caller notice that: the data is then longer than maxBytes.
    return CsvDosyasi{file.read(maxBytes + 1), QFileInfo(file).fileName()};
}

// Adds the preview to the dialog's body: the count text, the table and, only if some rows are
// refused, their messages. It only displays; what is sent is up to the dialog's own action.
void csvOnizleme(OgrenciIslemDialog *d,
                 const QString &sayiMetni,
                 const QList<Json> &kayitlar,
                 const QStringList &kolonlar,
                 const QStringList &hatalar)
{
    auto *count = new WrapLabel(sayiMetni);
    count->setObjectName(QStringLiteral("csvSayisi"));
    count->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    d->govde()->addWidget(count);
    auto *table = new QTableView;
    table->setObjectName(QStringLiteral("csvOnizleme"));
    table->setModel(new CsvOnizlemeModel(kayitlar, kolonlar, table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->horizontalHeader()->setDefaultSectionSize(120);
    // The table takes the spare height, while the list of messages below is limited to 96 pixels
    // and scrolls.
    d->govde()->addWidget(table, 1);
    if (hatalar.isEmpty())
        return;
    auto *title = new QLabel(QStringLiteral("Gönderilmeyecek %1 satır:").arg(hatalar.size()));
    title->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: #C62828;"));
    d->govde()->addWidget(title);
    auto *list = new QPlainTextEdit(hatalar.join(u'\n'));
    list->setObjectName(QStringLiteral("csvHatalari"));
    list->setReadOnly(true);
    list->setMaximumHeight(96);
    d->govde()->addWidget(list);
}

// A delete confirmation with no check of its own: the first press of "Sil" starts the action. The
// dialog stays open if that action gives false.
OgrenciIslemDialog *silmeOnayi(const QString &baslik,
                               const QString &metin,
                               const QColor &renk,
                               OgrenciIslemDialog::Islem islem,
                               QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(baslik, QStringLiteral("Sil"), parent);
    auto *text = new WrapLabel(metin);
    text->setObjectName(QStringLiteral("silmeMetni"));
    d->govde()->addWidget(text);
    d->onayButonu()->setSolidColor(renk, 38);
    d->setIslem({}, std::move(islem));
    return d;
}

// The password dialog in general form: the caller supplies the label, the button text, the message
// for a too short password and the action, which receives the new password.
OgrenciIslemDialog *sifreDialogu(const QString &ad,
                                 const QString &etiket,
                                 const QString &onay,
                                 const QString &kisa,
                                 std::function<QCoro::Task<bool>(QString)> islem,
                                 QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(QStringLiteral("Şifre Değiştir — ") + ad, onay, parent);
    QLineEdit *yeni = alan(d->govde(), etiket);
    yeni->setObjectName(QStringLiteral("yeniSifre"));
    yeni->setEchoMode(QLineEdit::Password);
    yeni->addAction(Icons::icon(Fa::lock, AppTheme::textGray()), QLineEdit::LeadingPosition);
    QObject::connect(yeni, &QLineEdit::returnPressed, d, &OgrenciIslemDialog::gonder);
    d->setIslem(
        [yeni, kisa]() -> std::optional<QString> {
            // Blanks at both ends do not count: " abc " has three characters and is refused. The
            // action sends the same trimmed text, so what was checked is what is sent.
            if (yeni->text().trimmed().size() < 4)
                return kisa;
            return std::nullopt;
        },
        [yeni, islem = std::move(islem)] { return islem(yeni->text().trimmed()); });
    return d;
}

// Asks for a search text, starting from the current one. There is no check, so an empty field is
// applied as well, and the text is passed on untrimmed.
OgrenciIslemDialog *aramaDialogu(const QString &baslik,
                                 const QString &ipucu,
                                 const QString &mevcut,
                                 std::function<void(QString)> uygula,
                                 QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(baslik, QStringLiteral("Ara"), parent);
    QLineEdit *field = alan(d->govde(), QString(), ipucu);
    field->setObjectName(QStringLiteral("aramaAlani"));
    field->setText(mevcut);
    QObject::connect(field, &QLineEdit::returnPressed, d, &OgrenciIslemDialog::gonder);
    // This lambda is itself a coroutine, and its captures live in the function stored by the
    // dialog, not in the coroutine's frame. That holds because the body never suspends; with a
    // co_await in it, the captures would have to be copied into locals first.
    d->setIslem({}, [field, uygula = std::move(uygula)]() -> QCoro::Task<bool> {
        uygula(field->text());
        co_return true;
    });
    // Queued, so the focus is set once control is back in the event loop, after a caller that
    // opens the dialog right away. With the field as context, the call is dropped if the field is
    // gone by then.
    QMetaObject::invokeMethod(
        field, [field] { field->setFocus(); }, Qt::QueuedConnection);
    return d;
}

namespace {
// Enter in any field presses the dialog's button.
void enterGonderir(OgrenciIslemDialog *d, std::initializer_list<QLineEdit *> edits)
{
    for (QLineEdit *e : edits)
        QObject::connect(e, &QLineEdit::returnPressed, d, &OgrenciIslemDialog::gonder);
}
} // namespace

// The minimum of four is enforced in sifreDialogu(); the two texts given here only state it and
// have to change together with it.
OgrenciIslemDialog *sifre(const Ctrl &c, qint64 id, const QString &ad, QWidget *parent)
{
    OgrenciIslemDialog *d = sifreDialogu(
        ad,
        QStringLiteral("Yeni Şifre (en az 4)"),
        QStringLiteral("Kaydet"),
        QStringLiteral("Şifre en az 4 karakter olmalı"),
        [c, id](QString yeni) { return c->sifreGuncelle(id, yeni); },
        parent);
    d->setObjectName(QStringLiteral("sifreDialog"));
    return d;
}

// Only the lesson name is required. The dates are not parsed here: they are passed on trimmed,
// just as typed, and a blank one is passed as nullopt.
OgrenciIslemDialog *dersAta(const Ctrl &c, qint64 id, const QString &ad, QWidget *parent)
{
    auto *d
        = new OgrenciIslemDialog(QStringLiteral("Ders Ata — ") + ad, QStringLiteral("Ata"), parent);
    d->setObjectName(QStringLiteral("dersAtaDialog"));
    QLineEdit *ders = alan(d->govde(), QStringLiteral("Ders Adı *"));
    ders->setObjectName(QStringLiteral("dersAdi"));
    QLineEdit *bas = alan(d->govde(), QStringLiteral("Başlangıç (yyyy-mm-dd)"));
    bas->setObjectName(QStringLiteral("baslangic"));
    QLineEdit *bit = alan(d->govde(), QStringLiteral("Bitiş (yyyy-mm-dd)"));
    bit->setObjectName(QStringLiteral("bitis"));
    enterGonderir(d, {ders, bas, bit});
    d->setIslem(
        [ders]() -> std::optional<QString> {
            if (ders->text().trimmed().isEmpty())
                return QStringLiteral("Ders adı zorunlu");
            return std::nullopt;
        },
        [c, id, ders, bas, bit] {
            return c->dersAta(id, ders->text().trimmed(), dolu(bas), dolu(bit));
        });
    return d;
}

// Assigns a target, either a university or a high school. Only the target's name is required;
// programme, score and notes may stay empty.
OgrenciIslemDialog *hedefAta(const Ctrl &c, qint64 id, const QString &ad, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("Hedef Ata — ") + ad, QStringLiteral("Ata"), parent);
    d->setObjectName(QStringLiteral("hedefAtaDialog"));
    auto *tipler = new QHBoxLayout;
    auto *tipGrubu = new QButtonGroup(d);
    for (const auto &[label, kod] : {std::pair{"Üniversite", "universite"}, {"Lise", "lise"}}) {
        auto *chip = new QPushButton(QString::fromUtf8(label));
        chip->setObjectName(QStringLiteral("tip_") + QLatin1String(kod));
        // The code is what gets sent; the button text is the Turkish label and serves only for
        // display.
        chip->setProperty("kod", QString::fromLatin1(kod));
        chip->setCheckable(true);
        // The group is still empty for the first chip only, so "Üniversite" starts out checked.
        // This has to be evaluated before addButton(). Together with the exclusive group it
        // ensures that checkedButton() is not null when the action runs.
        chip->setChecked(tipGrubu->buttons().isEmpty());
        chip->setStyleSheet(QStringLiteral("QPushButton { padding: 5px 14px; border-radius: 14px; "
                                           "border: 1px solid %1; color: %1; "
                                           "background: transparent; }"
                                           "QPushButton:checked { background: %1; color: white; }")
                                .arg(AppTheme::css(kAccent)));
        tipGrubu->addButton(chip);
        tipler->addWidget(chip);
    }
    tipGrubu->setExclusive(true);
    tipler->addStretch();
    d->govde()->addLayout(tipler);
    QLineEdit *hedef = alan(d->govde(), QStringLiteral("Hedef Adı *"));
    hedef->setObjectName(QStringLiteral("hedefAdi"));
    QLineEdit *bolum = alan(d->govde(), QStringLiteral("Bölüm / Program"));
    bolum->setObjectName(QStringLiteral("bolum"));
    QLineEdit *puan = alan(d->govde(), QStringLiteral("Hedef Puan"));
    puan->setObjectName(QStringLiteral("hedefPuan"));
    QLineEdit *notlar = alan(d->govde(), QStringLiteral("Notlar"));
    notlar->setObjectName(QStringLiteral("notlar"));
    enterGonderir(d, {hedef, bolum, puan, notlar});
    d->setIslem(
        [hedef]() -> std::optional<QString> {
            if (hedef->text().trimmed().isEmpty())
                return QStringLiteral("Hedef adı zorunlu");
            return std::nullopt;
        },
        [c, id, tipGrubu, hedef, bolum, puan, notlar] {
            bool ok = false;
            const double sayi = puan->text().trimmed().replace(u',', u'.').toDouble(&ok);
            const QString tip = tipGrubu->checkedButton()->property("kod").toString();
            return c->hedefAta(id,
                               tip,
                               hedef->text().trimmed(),
                               dolu(bolum),
                               ok ? std::optional<double>(sayi) : std::nullopt,
                               dolu(notlar));
        });
    return d;
}

// Says how many students are selected and how many of those the current list does not show, since
// a bulk change reaches them too. With 3, 7 and 9 selected and rows 3, 9 and 12 listed, it reports
// 3 selected and 1 not visible.
QString secimOzeti(const KurumKullaniciController &c)
{
    // A set of the listed ids, so that each selected id is looked up without walking through the
    // rows again.
    QSet<qint64> shown;
    for (const Json &row : c.ogrenciler())
        shown.insert(ModelJson::integer(row, "id"));
    const QList<qint64> &ids = c.seciliOgrenciler();
    qsizetype hidden = 0;
    for (qint64 id : ids)
        hidden += shown.contains(id) ? 0 : 1;
    QString text = QString::number(ids.size()) + QStringLiteral(" öğrenci seçili");
    if (hidden > 0)
        text += QStringLiteral(" (%1 tanesi şu anki filtrede görünmüyor)").arg(hidden);
    return text;
}

OgrenciIslemDialog *
etiket(const Ctrl &c, std::optional<qint64> id, const QString &ad, QWidget *parent)
{
    // Without an id the dialog works on the controller's selection, and `ad` is not used.
    const bool toplu = !id;
    auto *d = new OgrenciIslemDialog(toplu ? QStringLiteral("Etiket Seç")
                                           : QStringLiteral("Etiket — ") + ad,
                                     toplu ? QStringLiteral("Uygula") : QStringLiteral("Kaydet"),
                                     parent);
    d->setObjectName(toplu ? QStringLiteral("topluEtiketDialog") : QStringLiteral("etiketDialog"));
    if (toplu)
        d->govde()->addWidget(aciklama(secimOzeti(*c)));
    auto *satirlar = new QButtonGroup(d);
    satirlar->setExclusive(true);
    // The bulk change offers the built-in tags; one student's, every tag.
    const auto tags = toplu ? KurumKullaniciController::etiketMap() : c->tumEtiketler();
    for (const KurumKullaniciController::Etiket &e : tags) {
        QPushButton *b = etiketSatiri(e);
        // The code is kept apart from the button text, which is the tag's name and may end in a
        // star. No row is checked at the start, so the check below asks for a choice.
        b->setProperty("kod", e.kod);
        satirlar->addButton(b);
        d->govde()->addWidget(b);
    }
    // Making a new tag is offered only for a single student, as the bulk list would not show it.
    if (!toplu) {
        auto *yeni = new QPushButton(Icons::icon(MaterialIcon::add, kAccent),
                                     QStringLiteral("Yeni etiket oluştur"));
        yeni->setObjectName(QStringLiteral("yeniEtiket"));
        yeni->setCursor(Qt::PointingHandCursor);
        yeni->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                           "color: %1; font-weight: 600; padding: 6px 4px; }")
                                .arg(AppTheme::css(kAccent)));
        // This dialog gives way to the new tag's; once the tag is made it
        // opens again for the same student, the new tag at the end.
        const QPointer<QWidget> sayfa = parent;
        // Copied out of the optional, because the reopened dialog has to be for this same student.
        const qint64 ogrenciId = *id;
        // The dialogs that follow get the page as their parent, not this dialog, which closes
        // first. The page itself is tested before use, as it may be gone by the time of the click.
        QObject::connect(yeni, &QPushButton::clicked, d, [c, d, sayfa, ogrenciId, ad] {
            d->reject();
            if (!sayfa)
                return;
            auto *o = ozelEtiket(c, sayfa);
            o->setAttribute(Qt::WA_DeleteOnClose);
            // Only a tag that was made leads back here; cancelling ends the sequence. With the
            // page as context, the connection ends when the page is destroyed.
            QObject::connect(o, &QDialog::accepted, sayfa, [c, sayfa, ogrenciId, ad] {
                // A new call and not a reused dialog: it reads tumEtiketler() again, which is how
                // the new tag gets into the list.
                auto *yeniden = etiket(c, ogrenciId, ad, sayfa);
                yeniden->setAttribute(Qt::WA_DeleteOnClose);
                yeniden->open();
            });
            o->open();
        });
        d->govde()->addWidget(yeni, 0, Qt::AlignLeft);
    }
    d->setIslem(
        [satirlar]() -> std::optional<QString> {
            if (!satirlar->checkedButton())
                return QStringLiteral("Bir etiket seçin");
            return std::nullopt;
        },
        [c, id, satirlar] {
            // checkedButton() cannot be null here, because gonder() runs the check above before
            // the action.
            const QString kod = satirlar->checkedButton()->property("kod").toString();
            // For one student only the tag field is put into the update. The bulk call gets just
            // the code and no ids.
            if (id)
                return c->ogrenciGuncelle(*id, Json{{"etiket", kod.toStdString()}});
            return c->topluEtiketGuncelle(kod);
        });
    return d;
}

// Makes a custom tag from a name and a colour. No check is set, so the name reaches the controller
// as typed, even when empty; a false result leaves the dialog open.
OgrenciIslemDialog *ozelEtiket(const Ctrl &c, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("Yeni Etiket Oluştur"), QStringLiteral("Oluştur"), parent);
    d->setObjectName(QStringLiteral("ozelEtiketDialog"));
    QLineEdit *ad
        = alan(d->govde(), QStringLiteral("Etiket Adı"), QStringLiteral("Örn: Burslu, Mezun, ..."));
    ad->setObjectName(QStringLiteral("etiketAdi"));
    ad->setFocus(Qt::OtherFocusReason);
    d->govde()->addWidget(new QLabel(QStringLiteral("Renk")));
    auto *renk = new RenkSecici(QStringLiteral("mavi"));
    d->govde()->addWidget(renk);
    enterGonderir(d, {ad});
    d->setIslem({}, [c, ad, renk] { return c->ozelEtiketOlustur(ad->text(), renk->secili()); });
    return d;
}

// Puts one student, or the whole selection, into a group. The name field and the colour chips are
// what gets sent; the list of existing groups only fills them in, so a new name and an existing
// one take the same path.
OgrenciIslemDialog *grup(const Ctrl &c, const std::optional<OgrenciGrup> &ogrenci, QWidget *parent)
{
    const bool toplu = !ogrenci;
    auto *d = new OgrenciIslemDialog(toplu ? QStringLiteral("Gruba Ata")
                                           : QStringLiteral("Grup Değiştir — ") + ogrenci->ad,
                                     toplu ? QStringLiteral("Ata") : QStringLiteral("Kaydet"),
                                     parent);
    d->setObjectName(toplu ? QStringLiteral("topluGrupDialog") : QStringLiteral("grupDialog"));
    if (toplu)
        d->govde()->addWidget(aciklama(secimOzeti(*c)));
    d->govde()->addWidget(
        new QLabel(toplu ? QStringLiteral("Mevcut Grup Seç") : QStringLiteral("Mevcut Grup")));
    auto *mevcut = new QComboBox;
    mevcut->setObjectName(QStringLiteral("mevcutGrup"));
    d->govde()->addWidget(mevcut);
    if (toplu)
        d->govde()->addWidget(aciklama(QStringLiteral("veya yeni grup oluştur:")));
    QLineEdit *ad = alan(d->govde(),
                         toplu ? QStringLiteral("Grup Adı") : QStringLiteral("veya Yeni Grup Adı"));
    ad->setObjectName(QStringLiteral("grupAdi"));
    // The student's present group colour is the starting point; in bulk mode, or for a student
    // without one, it is "mavi".
    auto *renk = new RenkSecici(ogrenci && !ogrenci->grupRenk.isEmpty() ? ogrenci->grupRenk
                                                                        : QStringLiteral("mavi"));
    d->govde()->addWidget(renk);
    // Must come before doldur(), which picks the list entry by the text in this field.
    if (ogrenci)
        ad->setText(ogrenci->grupAdi);

    // Refills the list and selects the group named in the text field. A name that is not among the
    // groups gives index -1, so nothing is selected. Each entry carries its colour code as data.
    auto doldur = [c, mevcut, ad] {
        const QSignalBlocker block(mevcut);
        mevcut->clear();
        for (const Json &g : c->gruplar())
            mevcut->addItem(ModelJson::text(g, "grup_adi"), ModelJson::text(g, "grup_renk"));
        mevcut->setCurrentIndex(mevcut->findText(ad->text()));
    };
    doldur();
    // Keeps the list current if the groups change while the dialog is open. What the user has
    // typed survives, because doldur() reads the name field but never writes it.
    c->gruplar.subscribe(d, doldur);
    // activated() comes only from a choice by the user, not from a refill, so the name and colour
    // are not overwritten behind the user's back.
    QObject::connect(mevcut, &QComboBox::activated, d, [mevcut, ad, renk](int index) {
        ad->setText(mevcut->itemText(index));
        // A group without a stored colour leaves the chosen chip as it is.
        if (const QString kod = mevcut->itemData(index).toString(); !kod.isEmpty())
            renk->setSecili(kod);
    });
    enterGonderir(d, {ad});
    // The id is copied because `ogrenci` is a reference, while the action runs long after this
    // function has returned.
    const std::optional<qint64> id = ogrenci ? std::optional<qint64>(ogrenci->id) : std::nullopt;
    d->setIslem(
        [ad]() -> std::optional<QString> {
            if (ad->text().trimmed().isEmpty())
                return QString(); // nothing to do; no message
            return std::nullopt;
        },
        [c, id, ad, renk] {
            const QString name = ad->text().trimmed();
            // A single student gets the name and the colour in one update; in bulk mode the
            // controller applies them to its own selection.
            if (id)
                return c->ogrenciGuncelle(*id,
                                          Json{{"grup_adi", name.toStdString()},
                                               {"grup_renk", renk->secili().toStdString()}});
            return c->topluGrupAta(name, renk->secili());
        });
    if (!toplu) {
        // The group list follows the change, whatever its outcome.
        QObject::connect(d, &QDialog::finished, c.get(), [c] { Guarded::start(c->loadGruplar()); });
    }
    return d;
}

// Creates a group without putting anyone into it. As in grup(), an empty name stops the sending
// without a message; the description is optional and is passed as nullopt when blank.
OgrenciIslemDialog *grupOlustur(const Ctrl &c, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("Yeni Grup Oluştur"), QStringLiteral("Grup Oluştur"), parent);
    d->setObjectName(QStringLiteral("grupOlusturDialog"));
    QLineEdit *ad = alan(d->govde(), QStringLiteral("Grup Adı"));
    ad->setObjectName(QStringLiteral("grupAdi"));
    QLineEdit *aciklamaAlani = alan(d->govde(), QStringLiteral("Açıklama (İsteğe Bağlı)"));
    aciklamaAlani->setObjectName(QStringLiteral("aciklama"));
    auto *renk = new RenkSecici(QStringLiteral("mavi"));
    d->govde()->addWidget(renk);
    enterGonderir(d, {ad, aciklamaAlani});
    d->setIslem(
        [ad]() -> std::optional<QString> {
            if (ad->text().trimmed().isEmpty())
                return QString();
            return std::nullopt;
        },
        [c, ad, aciklamaAlani, renk] {
            return c->grupOlustur(ad->text().trimmed(), renk->secili(), dolu(aciklamaAlani));
        });
    return d;
}

} // namespace OgrenciDialoglari
