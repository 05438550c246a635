/*
 * Lets an adviser pick or create a student's study programme and edit it, on two pages of one
 * stack: a chooser that lasts as long as the view, and an editor that is rebuilt when needed.
 * DersProgramiDurumu holds the student, the blocks and the stored programmes; handlers here change
 * it, and the pages follow through subscriptions. Whether ogrenciId is set decides the page in
 * showMode. Dialogs open without blocking, so work that needs an answer continues in their
 * signals. The editor's widgets are replaced when the student changes or the width crosses
 * kNarrow, so lasting data belongs in the state object.
 */
#include "danisman_ders_programi_view.h"

#include "core/navigation/app_navigator.h"
#include "core/user_notifier.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "ders_programi_dialoglar.h"
#include "ders_programi_hafta.h"
#include "ders_programi_kart_delegate.h"
#include "ders_programi_palet.h"
#include "ders_programi_pdf_preview.h"
#include "modules/ortak/services/ders_programi_pdf.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/network_image_cache.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Widths below this use the one-column editor: 599 is narrow, 600 is wide.
constexpr int kNarrow = 600;

QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *l = AtlasUi::label(text, size, weight, color, parent);
    l->setWordWrap(true);
    return l;
}

// open() returns at once, so the caller connects to the dialog's signals afterwards, and the
// returned type keeps the dialog's own signals reachable. The dialog deletes itself on closing, so
// the pointer must not be kept.
template<typename Dialog>
Dialog *openDialog(Dialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
} // namespace

DanismanDersProgramiView::DanismanDersProgramiView(bool cerceveli,
                                                   DersProgramiDurumu::DanismanKaynagi danisman,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_durum(std::make_unique<DersProgramiDurumu>(std::move(danisman)))
{
    setObjectName(QStringLiteral("danismanDersProgramiView"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("dersProgramiBody"));
    // Also creates m_list and m_model, so it has to run before the image cache is connected to
    // m_list below.
    m_chooser = secimSayfasi();
    m_stack->addWidget(m_chooser);

    if (cerceveli) {
        const auto action = [&](const IconGlyph &glyph, const QString &tip, auto run) {
            QToolButton *b = DanismanUi::iconButton(glyph, Qt::white, tip);
            connect(b, &QToolButton::clicked, this, run);
            // Collected so that showMode can switch them off while no student is chosen. Without
            // the frame the list stays empty and the editor's own buttons do this work.
            m_actions.append(b);
            return static_cast<QWidget *>(b);
        };
        AppShell::Config config;
        config.title = QStringLiteral("Ders Programı Hazırla");
        config.breadcrumb = {QStringLiteral("Danışman"), QStringLiteral("Akademik")};
        config.role = UserRole::danisman;
        config.body = m_stack;
        config.actions = {
            action(Fa::filePdfRegular, QStringLiteral("PDF olarak indir"), [this] { pdfIndir(); }),
            action(Fa::floppyDisk, QStringLiteral("Kaydet"), [this] { kaydet(); })};
        outer->addWidget(new AppShell(config, this));
    } else {
        outer->addWidget(m_stack);
    }

    // Every switch between chooser and editor comes through this subscription; handlers change the
    // state and do not touch the stack. The call to showMode below sets the first page.
    m_durum->ogrenciId.subscribe(this, [this] { showMode(); });
    // A picture can arrive after its card was painted, so the visible cards are drawn again. With
    // m_list as the context the connection ends with the list, although the cache is shared by the
    // whole program.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, m_list, [this] {
        m_list->viewport()->update();
    });
    showMode();
    // The stored programmes come after the first frame.
    QMetaObject::invokeMethod(
        this, [this] { m_durum->yukleGecmis(); }, Qt::QueuedConnection);
}

DanismanDersProgramiView::~DanismanDersProgramiView() = default;

// Builds the chooser once. Later changes to the stored programmes only go through `refresh`, which
// updates the model, the badge and what is visible.
QWidget *DanismanDersProgramiView::secimSayfasi()
{
    auto *content = new QWidget;
    auto *outer = new QHBoxLayout(content);
    outer->setContentsMargins(16, 24, 16, 24);
    auto *columnBox = new QWidget(content);
    columnBox->setMaximumWidth(720);
    auto *column = new QVBoxLayout(columnBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    outer->addWidget(columnBox);

    auto *header = new QWidget(columnBox);
    header->setObjectName(QStringLiteral("secimBaslik"));
    header->setAttribute(Qt::WA_StyledBackground);
    // The rule names the header by its id, so the labels inside do not inherit the gradient and
    // the rounded corners.
    header->setStyleSheet(
        QStringLiteral("#secimBaslik { border-radius: 16px; background: qlineargradient("
                       "x1:0, y1:0, x2:1, y2:1, stop:0 #005DA9, stop:1 #00AEEF); }"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 18, 20, 18);
    headerRow->setSpacing(14);
    auto *headerIcon = new QLabel(header);
    headerIcon->setPixmap(Icons::pixmap(Fa::calendarWeek, 30, Qt::white, devicePixelRatioF()));
    headerRow->addWidget(headerIcon);
    auto *headerText = new QVBoxLayout;
    headerText->setSpacing(4);
    headerText->addWidget(
        label(QStringLiteral("Çalışma Programı Hazırla"), 19, 700, Qt::white, header));
    headerText->addWidget(
        label(QStringLiteral("Yeni bir program oluşturun veya mevcut programları yönetin"),
              13,
              400,
              QColor(255, 255, 255, 220),
              header));
    headerRow->addLayout(headerText, 1);
    column->addWidget(header);

    auto *tile = new QPushButton(columnBox);
    tile->setObjectName(QStringLiteral("yeniOgrenci"));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setMinimumHeight(76);
    // The button has no text of its own, since its caption sits in child labels, so the name has
    // to be given to screen readers here.
    tile->setAccessibleName(QStringLiteral("Yeni Öğrenci Programı Oluştur"));
    tile->setStyleSheet(
        QStringLiteral("QPushButton#yeniOgrenci { background: %1; border: 1px dashed %2; "
                       "border-radius: 14px; text-align: left; } QPushButton#yeniOgrenci:hover "
                       "{ border: 1px solid %2; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), DanismanUi::blue().name()));
    auto *tileRow = new QHBoxLayout(tile);
    tileRow->setContentsMargins(16, 12, 16, 12);
    tileRow->setSpacing(14);
    auto *tileIcon = AtlasUi::iconBox(Fa::userPlus, DanismanUi::blue(), 44, 20, tile);
    // The icon and the labels lie on top of the button. Letting the mouse pass through them makes
    // the whole tile clickable and keeps its hover style.
    tileIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    tileRow->addWidget(tileIcon);
    auto *tileText = new QVBoxLayout;
    tileText->setSpacing(2);
    for (QLabel *l :
         {label(
              QStringLiteral("Yeni Öğrenci Programı Oluştur"), 15, 700, AppTheme::textDark(), tile),
          label(QStringLiteral("Kurum öğrencisinden seç veya elle gir"),
                12,
                400,
                AppTheme::textGray(),
                tile)}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        tileText->addWidget(l);
    }
    tileRow->addLayout(tileText, 1);
    connect(tile, &QPushButton::clicked, this, &DanismanDersProgramiView::yeniOgrenciDialog);
    column->addWidget(tile);

    m_listHeading = new QWidget(columnBox);
    auto *headingRow = new QHBoxLayout(m_listHeading);
    headingRow->setContentsMargins(2, 8, 2, 0);
    headingRow->addWidget(
        label(QStringLiteral("MEVCUT PROGRAMLAR"), 12, 700, AppTheme::textGray(), m_listHeading));
    auto *badge = new QLabel(m_listHeading);
    badge->setObjectName(QStringLiteral("programSayisi"));
    badge->setFont(AppTypography::font(11, 700));
    badge->setStyleSheet(
        QStringLiteral(
            "QLabel { color: white; background: %1; border-radius: 9px; padding: 1px 8px; }")
            .arg(DanismanUi::blue().name()));
    headingRow->addWidget(badge);
    headingRow->addStretch();
    column->addWidget(m_listHeading);

    m_model = new DersProgramiListModel(this);
    m_list = new DersProgramiListView(columnBox);
    m_list->setModel(m_model);
    auto *delegate = new DersProgramiKartDelegate(m_list);
    m_list->setItemDelegate(delegate);
    connect(delegate,
            &DersProgramiKartDelegate::tiklandi,
            this,
            [this](int row, DersProgramiKartDelegate::Alan alan) {
                // A copy, because the action may change the stored programmes, and `refresh` would
                // then replace the model's records while this one is still in use.
                const DersProgrami p = m_model->program(row);
                switch (alan) {
                case DersProgramiKartDelegate::Alan::kart:
                    programYukle(p);
                    break;
                case DersProgramiKartDelegate::Alan::pdf:
                    onizle(p);
                    break;
                case DersProgramiKartDelegate::Alan::sil:
                    programSil(p);
                    break;
                }
            });
    column->addWidget(m_list);
    column->addStretch();

    const auto refresh = [this, badge] {
        const QList<DersProgrami> &list = m_durum->programlar();
        m_model->setRecords(list);
        // The height follows the records, so this comes after setRecords.
        m_list->refreshHeight();
        // With no programmes the heading, its badge and the list all disappear, leaving only the
        // header and the tile for a new one.
        m_listHeading->setVisible(!list.isEmpty());
        m_list->setVisible(!list.isEmpty());
        badge->setText(QString::number(list.size()));
    };
    m_durum->programlar.subscribe(this, refresh);
    // Run once by hand so the page is right before the stored programmes are loaded.
    refresh();
    return AtlasUi::scrollPage(content);
}

// Reads the name and the level once and does not subscribe to them; a different student gets a new
// card through rebuildEditor.
QWidget *DanismanDersProgramiView::ogrenciKarti(QWidget *parent)
{
    auto *card = AtlasUi::card(parent);
    card->setObjectName(QStringLiteral("ogrenciKarti"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 12, 10, 12);
    row->setSpacing(12);
    row->addWidget(DanismanUi::initialAvatar(m_durum->ogrenciAd(), 46, DanismanUi::blue(), card));
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *name = label(m_durum->ogrenciAd(), 16, 700, AppTheme::textDark(), card);
    name->setObjectName(QStringLiteral("ogrenciAdi"));
    text->addWidget(name);
    const QString level = m_durum->ogrenciDuzey();
    auto *levelLine
        = label(level.isEmpty() ? QStringLiteral("Düzey belirtilmedi · tüm düzeyler aktif")
                                : QStringLiteral("Düzey: ") + level,
                12,
                500,
                AppTheme::textGray(),
                card);
    levelLine->setObjectName(QStringLiteral("ogrenciDuzey"));
    text->addWidget(levelLine);
    row->addLayout(text, 1);
    auto *change = DanismanUi::iconButton(
        Fa::arrowRightArrowLeft, DanismanUi::blue(), QStringLiteral("Öğrenci değiştir"), card);
    change->setObjectName(QStringLiteral("ogrenciDegistir"));
    connect(change, &QToolButton::clicked, this, [this] { m_durum->ogrenciDegistir(); });
    row->addWidget(change);
    auto *remove = DanismanUi::iconButton(
        Fa::trashCan, DanismanUi::red(), QStringLiteral("Programı Sil"), card);
    remove->setObjectName(QStringLiteral("kartProgramSil"));
    connect(remove, &QToolButton::clicked, this, [this] {
        // A programme found by seciliProgram goes through the confirm dialog. Without one there is
        // nothing stored to delete, so the selection is cleared without a question.
        if (const auto p = m_durum->seciliProgram())
            programSil(*p);
        else
            m_durum->secimiTemizle();
    });
    row->addWidget(remove);
    return card;
}

// Both layouts of the editor end with this row. The stretch of 1 to 2 gives the save button twice
// the width: in a row of 612, about 200 and 400 with the gap of 12.
QWidget *DanismanDersProgramiView::altButonlar(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *pdf = new QPushButton(
        Icons::icon(Fa::filePdfRegular, DanismanUi::blue()), QStringLiteral("PDF İndir"), box);
    pdf->setObjectName(QStringLiteral("pdfIndir"));
    pdf->setCursor(Qt::PointingHandCursor);
    pdf->setMinimumHeight(44);
    pdf->setFont(AppTypography::font(14, 600));
    pdf->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: 1.5px solid %1; "
                       "border-radius: 12px; } QPushButton:hover { background: %2; }")
            .arg(DanismanUi::blue().name(), AppTheme::css(withOpacity(DanismanUi::blue(), 0.08))));
    connect(pdf, &QPushButton::clicked, this, &DanismanDersProgramiView::pdfIndir);
    row->addWidget(pdf, 1);
    auto *save = AtlasUi::filledButton(
        QStringLiteral("Programı Kaydet"), DanismanUi::blue(), Fa::floppyDisk, box);
    save->setObjectName(QStringLiteral("programKaydet"));
    save->setMinimumHeight(44);
    connect(save, &QPushButton::clicked, this, &DanismanDersProgramiView::kaydet);
    row->addWidget(save, 2);
    return box;
}

// Brings the stack in line with ogrenciId. A set student always gets a fresh editor, even if one
// is already open, so no card or table of the previous student remains.
void DanismanDersProgramiView::showMode()
{
    const bool editing = m_durum->ogrenciId().has_value();
    for (QToolButton *action : m_actions)
        action->setEnabled(editing);
    if (!editing) {
        m_stack->setCurrentWidget(m_chooser);
        if (m_editor) {
            m_stack->removeWidget(m_editor);
            // The change can start from a button inside this editor whose click handler is still
            // running, so deletion waits for the event loop.
            m_editor->deleteLater();
        }
        return;
    }
    rebuildEditor();
}

// Replaces the whole editor with one for the current width. The programme's blocks live in
// m_durum, so they survive this; whatever only the old widgets held, such as a scroll position, is
// lost.
void DanismanDersProgramiView::rebuildEditor()
{
    if (m_editor) {
        // removeWidget only takes the page out of the stack. It does not delete it, so the old
        // editor is hidden and freed separately.
        m_stack->removeWidget(m_editor);
        m_editor->hide();
        m_editor->deleteLater();
    }
    const int margin = m_narrow ? 12 : 24;
    auto *editor = new QWidget;
    editor->setObjectName(QStringLiteral("dersProgramiEditor"));
    // In the narrow layout the page scrolls as a whole, with the palette above the week. In the
    // wide one the palette has a fixed 320 beside the week, which takes the remaining width and
    // height. The flags run opposite ways: narrow passes true to the palette and false to the
    // table.
    if (m_narrow) {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(margin, margin, margin, margin);
        column->setSpacing(12);
        column->addWidget(ogrenciKarti(content));
        m_palet = new DersProgramiPalet(*m_durum, true, content);
        column->addWidget(m_palet);
        m_hafta = new HaftaTablosu(*m_durum, false, content);
        column->addWidget(m_hafta);
        column->addWidget(altButonlar(content));
        auto *scroll = AtlasUi::scrollPage(content, editor);
        auto *layout = new QVBoxLayout(editor);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
    } else {
        editor->setAttribute(Qt::WA_StyledBackground);
        editor->setStyleSheet(QStringLiteral("#dersProgramiEditor { background: %1; }")
                                  .arg(AppTheme::css(AppTheme::backgroundColor())));
        auto *column = new QVBoxLayout(editor);
        column->setContentsMargins(margin, margin, margin, margin);
        column->setSpacing(14);
        column->addWidget(ogrenciKarti(editor));
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        m_palet = new DersProgramiPalet(*m_durum, false, editor);
        m_palet->setFixedWidth(320);
        row->addWidget(m_palet);
        m_hafta = new HaftaTablosu(*m_durum, true, editor);
        row->addWidget(m_hafta, 1);
        column->addLayout(row, 1);
        column->addWidget(altButonlar(editor));
    }
    // Both branches create a new table, so these connections are made each time; the old ones go
    // with the old table.
    connect(m_hafta, &HaftaTablosu::yeniBlok, this, &DanismanDersProgramiView::saatSec);
    connect(m_hafta, &HaftaTablosu::blokTiklandi, this, &DanismanDersProgramiView::blokDuzenle);
    m_editor = editor;
    // The stack becomes the editor's parent here; until then nothing owns it.
    m_stack->addWidget(editor);
    m_stack->setCurrentWidget(editor);
}

void DanismanDersProgramiView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool narrow = event->size().width() < kNarrow;
    // Only crossing the limit rebuilds the editor: 900 to 700 keeps it, 700 to 590 replaces it.
    // The first event always passes, because m_narrow holds no measured width before it.
    if (m_layoutKnown && narrow == m_narrow)
        return;
    m_layoutKnown = true;
    m_narrow = narrow;
    // Without a student the chooser is showing and adapts by itself; the stored flag is used when
    // an editor is next built.
    if (m_durum->ogrenciId())
        rebuildEditor();
}

void DanismanDersProgramiView::yeniOgrenciDialog()
{
    // No result is read from the dialog. It works on the shared state, and this view reacts when
    // ogrenciId changes.
    openDialog(new OgrenciSecDialog(*m_durum, this));
}

// Asks before another stored programme is replaced. Without a conflict, or with no blocks in the
// editor, the call goes straight to the state object and no question appears.
void DanismanDersProgramiView::kaydet()
{
    const auto cakisan = m_durum->cakisanProgram();
    if (!cakisan || m_durum->bloklar().isEmpty()) {
        m_durum->kaydet();
        return;
    }
    const QString owner = cakisan->danismanAd.isEmpty() ? QStringLiteral("başka bir danışman")
                                                        : cakisan->danismanAd;
    // The first arg call uses up %1. The second fills %2 and %3 in one pass, so a percent sign in
    // the owner's name is not taken for a place marker.
    auto *dialog = openDialog(new ConfirmDialog(
        QStringLiteral("Kayıtlı program var"),
        QStringLiteral(
            "%1 numaralı öğrenci için %2 tarafından hazırlanmış bir program kayıtlı (%3). "
            "Kaydederseniz o program bu programla değiştirilecek. Devam edilsin mi?")
            .arg(cakisan->ogrenciId)
            .arg(owner, cakisan->ogrenciAd),
        QStringLiteral("Evet, Değiştir"),
        this,
        QStringLiteral("Vazgeç"),
        DanismanUi::red()));
    // Saves what the state holds when the user agrees, not a copy from when the question was
    // asked. Declining leaves everything as it was.
    connect(dialog, &QDialog::accepted, this, [this] { m_durum->kaydet(); });
}

// Takes the programme from the state object and ends in the same preview as the PDF area of a
// stored card.
void DanismanDersProgramiView::pdfIndir()
{
    const DersProgrami program = m_durum->suaProgram();
    DersProgramiPdf::log(
        QStringLiteral("🟦 _pdfIndir tıklandı | öğrenci=%1 | blok=%2 | danışman=%3")
            .arg(program.ogrenciAd)
            .arg(program.bloklar.size())
            .arg(program.danismanAd));
    onizle(program);
}

void DanismanDersProgramiView::onizle(const DersProgrami &program)
{
    // The route gets its own copy of the programme inside the variant. A push that returns false
    // falls through to the separate window too.
    if (AppNavigator *nav = AppNavigator::active();
        nav && nav->push(kOnizlemeRoute, QVariant::fromValue(program)))
        return;
    // Without the window's navigator (a page shown alone) the preview opens as its own window.
    auto *preview = new DersProgramiPdfPreview(program);
    // The preview has no parent, so nothing else would free it after closing.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->resize(900, 800);
    preview->show();
}

void DanismanDersProgramiView::programSil(const DersProgrami &program)
{
    auto *dialog = openDialog(new ConfirmDialog(QStringLiteral("Programı Sil"),
                                                DersProgramiDurumu::silmeSorusu(program),
                                                QStringLiteral("Evet, Sil"),
                                                this,
                                                QStringLiteral("Vazgeç"),
                                                DanismanUi::red()));
    // `program` is captured by value: the caller's object may be gone by the time the user
    // answers.
    connect(dialog, &QDialog::accepted, this, [this, program] { m_durum->programSil(program); });
}

void DanismanDersProgramiView::programYukle(const DersProgrami &program)
{
    // A returned text is a warning for the user; an empty result means there is nothing to tell.
    // The page is not switched here but through the ogrenciId subscription.
    if (const auto warning = m_durum->programYukle(program))
        UserNotifier::warning(QStringLiteral("Uyarı"), *warning);
}

// Adds a block in two steps: pick an hour, then a question target, and only then does blokEkle
// run. Closing either dialog without a choice ends the chain with nothing added. The day, the
// template and the hour are copied into the handlers because this call has long returned by then.
void DanismanDersProgramiView::saatSec(int gun, const DersBlok &sablon)
{
    // The trailing underscore avoids `slots`, which Qt defines as a macro.
    auto *slots_ = openDialog(new SaatSecDialog(gun, *m_durum, this));
    connect(slots_, &SaatSecDialog::secildi, this, [this, gun, sablon](const QString &saat) {
        auto *target = openDialog(new HedefSoruDialog(sablon.ders, this));
        connect(target, &HedefSoruDialog::hedef, this, [this, gun, sablon, saat](int soru) {
            m_durum->blokEkle(gun, sablon, saat, soru);
        });
    });
}

void DanismanDersProgramiView::blokDuzenle(const QString &id)
{
    // The table sends only an id, so the block is looked up at the time of the click. If it no
    // longer exists, no dialog opens.
    if (const auto blok = m_durum->blok(id))
        openDialog(new BlokDuzenleDialog(*blok, *m_durum, this));
}

// Belongs to the editor built last. rebuildEditor replaces it, so fetch it again after a change of
// student or layout.
HaftaTablosu *DanismanDersProgramiView::hafta() const
{
    return m_hafta;
}

DersProgramiPalet *DanismanDersProgramiView::palet() const
{
    return m_palet;
}
