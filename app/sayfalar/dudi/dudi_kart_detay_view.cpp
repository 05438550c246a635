/*
 * Shows the documents of one card as cover tiles and carries out the actions on them. The
 * constructor fills the base page's column and then loads: a cached list appears at once and is
 * refreshed only when stale, otherwise the service is asked. Each new list goes through show(),
 * which stores it and rebuilds the tiles. Adding, changing and deleting run in dialogs and end in
 * yukle(), so the page never edits its list in place. Replies may arrive after the page is gone,
 * so callbacks that use it check a QPointer first.
 */
#include "dudi_kart_detay_view.h"

#include "core/logging/dev_log.h"
#include "core/paths.h"
#include "dudi_dialogs.h"
#include "dudi_grid.h"
#include "dudi_grid_page.h"
#include "dudi_routes.h"
#include "dudi_ui.h"
#include "platform/share_service.h"
#include "platform/url_launcher.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "sayfalar/shared/views/page_routes.h"
#include "services/api_services/dudi_api_service.h"
#include "services/dudi_cache_service.h"
#include "services/web_client.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/blog_image.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The pieces join into one paragraph without line breaks; the banner label wraps it to its width.
const QString kTelif = QStringLiteral("Bu sayfada bulunan kitapların tüm yayın hakları Milli "
                                      "Eğitim Bakanlığı'na aittir. Hiçbir şekilde "
                                      "ticari amaçla kullanılamaz veya kullandırılamaz. Bu sayfada "
                                      "yer alan kitapların veya kitaplardaki "
                                      "içeriğin ticari amaçla kullanılması, 5846 sayılı Fikir ve "
                                      "Sanat Eserleri Yasası'nın 36. maddesine "
                                      "aykırıdır ve açıkça suçtur. Aykırı davrananlar hakkında, "
                                      "hukuki ve cezai her türlü başvuru hakkı saklıdır.");

// Missing, empty and blank values all become an empty string, so callers need a single isEmpty()
// test.
QString trimmed(const std::optional<QString> &v)
{
    return v.value_or(QString()).trimmed();
}

// An invalid colour, which callers pass as {}, selects the dark grey default. The tooltip also
// becomes the accessible name and part of the object name, as in "action:ZIP", so changing the
// text changes the name the button is found by.
QToolButton *
aksiyon(const IconGlyph &glyph, const QString &tooltip, const QColor &color, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::icon(glyph, color.isValid() ? color : QColor::fromRgba(0xFF333333)));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setObjectName(QStringLiteral("action:") + tooltip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A progress card that a tap outside does not close.
QDialog *progressDialog(QWidget *parent)
{
    // Returned unopened: the caller decides how it is deleted and when it is shown.
    auto *dialog = new QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setObjectName(QStringLiteral("downloadProgress"));
    dialog->setModal(true);
    auto *row = new QHBoxLayout(dialog);
    row->setContentsMargins(24, 20, 24, 20);
    row->addWidget(AtlasUi::spinner(dialog));
    row->addWidget(
        AtlasUi::label(QStringLiteral("PDF indiriliyor…"), 14, 600, AppTheme::textDark(), dialog));
    return dialog;
}
} // namespace

// The order of the steps matters: banner and title go into the column before addStates() closes
// it, and the first load comes last because it may fill the grid straight away.
DudiKartDetayView::DudiKartDetayView(DudiKart kart, QString rol, QWidget *parent)
    : DudiGridPage(true, 28, parent)
    , m_kart(std::move(kart))
    , m_rol(std::move(rol))
{
    setObjectName(QStringLiteral("dudiKartDetayView"));
    auto *banner = AtlasUi::label(kTelif, 13, 500, QColor::fromRgba(0xFF6D4C00), this);
    banner->setObjectName(QStringLiteral("telifBanner"));
    banner->setWordWrap(true);
    banner->setStyleSheet(
        QStringLiteral("color: #6D4C00; background: #FFF8E1; border: 1px solid #FFC107; "
                       "border-radius: 10px; padding: 12px;"));
    inner()->addWidget(banner);
    inner()->addSpacing(36);
    inner()->addWidget(DudiUi::baslik(m_kart.baslik, this));
    inner()->addSpacing(32);
    auto *empty = new QWidget(stateHost());
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addWidget(
        new IconLabel(Fa::folderOpen, 48, AppTheme::textLight(), empty), 0, Qt::AlignHCenter);
    auto *emptyText = AtlasUi::label(QStringLiteral("Bu kart için henüz içerik eklenmemiş."),
                                     15,
                                     600,
                                     AppTheme::textGray(),
                                     empty);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    // The hint mentions the add button, so it depends on the same role test that addButton() uses.
    if (yetkili(m_rol)) {
        auto *hint = AtlasUi::label(
            QStringLiteral("Sağ alttaki \"PDF Ekle\" butonu ile içerik yükleyebilirsin."),
            13,
            400,
            AppTheme::textLight(),
            empty);
        hint->setObjectName(QStringLiteral("editorHint"));
        hint->setAlignment(Qt::AlignCenter);
        emptyColumn->addWidget(hint);
    }
    // The ratio is width to height: a cell 200 px wide is int(200 / 0.62) = 322 px high. The
    // column function receives the window width, not the grid's own.
    auto *grid = new DudiGrid(&DudiKartDetayView::sutunSayisi, 0.62, 24, 18, stateHost());
    grid->setObjectName(QStringLiteral("pdfGrid"));
    addStates(empty, grid, 40);

    AppShell::Config config;
    config.title = m_kart.baslik;
    config.role = UserRole::ogrenci;
    // Null for roles that may not edit. The button passes no document, which makes the dialog add
    // a new one.
    config.floatingActionButton
        = addButton(m_rol, QStringLiteral("PDF Ekle"), [this] { pdfDuzenle(std::nullopt); });
    installShell(config, [this] { yukle(); });
    ilkYukle();
}

// Upper bounds are exclusive: 599 gives 2 columns, 600 gives 3, 900 gives 5 and 1300 gives 6. The
// step from 3 goes directly to 5.
int DudiKartDetayView::sutunSayisi(int width)
{
    if (width < 600)
        return 2;
    if (width < 900)
        return 3;
    return width < 1300 ? 5 : 6;
}

void DudiKartDetayView::ilkYukle()
{
    // An empty cached list is treated like a missing one, so a card without documents is asked for
    // again each time the page opens.
    const QList<DudiPdf> cached = DudiCacheService::getPdfler(m_kart.id);
    if (cached.isEmpty()) {
        yukle();
        return;
    }
    // Must be cleared before show(), which builds no tiles while the page counts as loading.
    m_loading = false;
    show(cached);
    if (!DudiCacheService::pdflerFresh(m_kart.id))
        revalidate();
}

// Refreshes quietly behind the cached documents: m_loading stays untouched, so the spinner does
// not return. A reply that holds an empty list is still a valid answer and replaces the tiles with
// the empty state.
void DudiKartDetayView::revalidate()
{
    QPointer<DudiKartDetayView> self(this);
    DudiApiService::pdfListeCached(m_kart.id).then(
        [self](const std::optional<QList<DudiPdf>> &list) {
            // A failed refresh keeps the documents shown.
            if (self && list)
                self->show(*list);
        });
}

void DudiKartDetayView::yukle()
{
    // The spinner appears only when there is nothing to show yet. With documents on screen, a
    // reload keeps them visible until the reply comes.
    m_loading = m_pdfler.isEmpty();
    show(m_pdfler);
    QPointer<DudiKartDetayView> self(this);
    DudiApiService::pdfListeCached(m_kart.id).then(
        [self](const std::optional<QList<DudiPdf>> &list) {
            // The page may have been closed while the request was running.
            if (!self)
                return;
            self->m_loading = false;
            // A reply without a list falls back to the documents already held.
            self->show(list ? *list : self->m_pdfler);
        });
}

// Hides QWidget::show() within this class, so a plain show() call on this type does not compile.
// The list is stored first because yukle() later uses it both to choose between spinner and tiles
// and as its fallback.
void DudiKartDetayView::show(const QList<DudiPdf> &list)
{
    m_pdfler = list;
    QList<QWidget *> tiles;
    // showTiles() does not take tiles over while loading; any built here would be left without an
    // owner.
    if (!isLoading())
        for (const DudiPdf &pdf : m_pdfler)
            tiles.append(kapakKart(pdf));
    showTiles(tiles);
}

// Builds one tile: cover, row of actions, title, and a menu for editors. The handlers capture the
// document by value, because m_pdfler can be replaced while a dialog opened from the tile is still
// waiting for an answer.
QWidget *DudiKartDetayView::kapakKart(const DudiPdf &pdf)
{
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(6);

    const auto placeholder = [] {
        auto *box = new QWidget;
        box->setObjectName(QStringLiteral("kapakPlaceholder"));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(
            QStringLiteral("#kapakPlaceholder { background: #EEEEEE; border-radius: 12px; }"));
        auto *l = new QVBoxLayout(box);
        l->addWidget(
            new IconLabel(Fa::bookOpen, 34, QColor::fromRgba(0xFF9E9E9E), box), 0, Qt::AlignCenter);
        return box;
    };
    const QString cover = trimmed(pdf.kapakUrl);
    QWidget *coverWidget = nullptr;
    // Only web addresses are loaded as covers.
    if (!cover.isEmpty() && UrlLauncher::isAllowed(QUrl(cover)))
        coverWidget = new BlogImage({cover, -1, -1, 480, placeholder()}, inner);
    else
        coverWidget = placeholder();
    coverWidget->setObjectName(QStringLiteral("kapak"));
    coverWidget->setCursor(Qt::PointingHandCursor);
    // Together with the stretch of 1 below, this gives the cover all the height that the actions
    // and the title leave over.
    coverWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A transparent button lies over the whole cover, so image and placeholder react to a click in
    // the same way. No layout manages it, so it has to copy the cover's rectangle on each resize.
    auto *coverButton = new QPushButton(coverWidget);
    coverButton->setObjectName(QStringLiteral("kapakButton"));
    coverButton->setFlat(true);
    coverButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    coverButton->setToolTip(pdf.baslik);
    coverButton->setAccessibleName(QStringLiteral("PDF Görüntüle"));
    AtlasUi::onResize(
        coverWidget, [coverButton, coverWidget] { coverButton->setGeometry(coverWidget->rect()); });
    connect(coverButton, &QPushButton::clicked, this, [this, pdf] { pdfAc(pdf); });
    column->addWidget(coverWidget, 1);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(2);
    actions->addStretch();
    QToolButton *outside
        = aksiyon(Fa::arrowUpRightFromSquare, QStringLiteral("Tarayıcıda Aç"), {}, inner);
    connect(outside, &QToolButton::clicked, this, [this, pdf] {
        // The external address wins, and the PDF address is used when it is missing or blank. If
        // both are missing, ac() tells the user.
        ac(trimmed(pdf.hariciUrl).isEmpty() ? pdf.pdfUrl : pdf.hariciUrl);
    });
    actions->addWidget(outside);
    QToolButton *view = aksiyon(
        Fa::filePdf, QStringLiteral("PDF Görüntüle"), QColor::fromRgba(DudiUi::kRed), inner);
    connect(view, &QToolButton::clicked, this, [this, pdf] { pdfAc(pdf); });
    actions->addWidget(view);
    QToolButton *download = aksiyon(Fa::download, QStringLiteral("İndir"), {}, inner);
    connect(download, &QToolButton::clicked, this, [this, pdf] { pdfIndir(pdf); });
    actions->addWidget(download);
    // Unlike the other actions, which report a missing address when clicked, this button exists
    // only when there is something to open.
    if (!trimmed(pdf.zipUrl).isEmpty()) {
        QToolButton *zip = aksiyon(Fa::fileZipper, QStringLiteral("ZIP"), {}, inner);
        connect(zip, &QToolButton::clicked, this, [this, pdf] { ac(pdf.zipUrl); });
        actions->addWidget(zip);
    }
    actions->addStretch();
    column->addLayout(actions);
    auto *title = AtlasUi::label(pdf.baslik, 13, 700, AppTheme::textDark(), inner);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);
    // Room for two lines: with a line spacing of 18 px the limit is 38 px, and a longer title is
    // cut off instead of pushing into the cover.
    title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
    column->addWidget(title);

    HoverCard::Config config;
    config.borderRadius = 14;
    config.hoverScale = 1.03;
    config.padding = QMargins(8, 8, 8, 4);
    config.hoverBorder = HoverCard::Border{QColor::fromRgba(0x66E53935), 1.5};
    auto *card = new HoverCard(inner, config);
    card->setObjectName(QStringLiteral("kapakKart"));
    if (yetkili(m_rol)) {
        // The menu button is a direct child of the card and lies outside its layout, so it can
        // float over the cover's corner.
        auto *more = new QToolButton(card);
        more->setObjectName(QStringLiteral("moreButton"));
        more->setIcon(Icons::icon(Fa::ellipsisVertical, QColor::fromRgba(0xFF333333)));
        more->setToolTip(QStringLiteral("Düzenle"));
        more->setStyleSheet(QStringLiteral(
            "QToolButton { background: white; border-radius: 14px; border: 1px solid #DDDDDD; }"));
        more->setFixedSize(28, 28);
        more->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(more);
        menu->addAction(QStringLiteral("Düzenle"), this, [this, pdf] { pdfDuzenle(pdf); });
        menu->addAction(QStringLiteral("Sil"), this, [this, pdf] { pdfSil(pdf); });
        more->setMenu(menu);
        more->move(14, 14);
        // Keeps the button 14 px from the right edge: on a card 200 px wide it moves to x = 200 -
        // 28 - 14 = 158.
        AtlasUi::onResize(card,
                          [more, card] { more->move(card->width() - more->width() - 14, 14); });
        // The button overlaps the card's content and must be on top of it to be seen and to get
        // clicks.
        more->raise();
    }
    return card;
}

void DudiKartDetayView::pdfAc(const DudiPdf &pdf)
{
    const QString url = trimmed(pdf.pdfUrl);
    if (url.isEmpty()) {
        DudiUi::snackbar(QStringLiteral("PDF yok"),
                         QStringLiteral("Bu öge için PDF tanımlanmamış."));
        return;
    }
    // The arguments are positional: the trimmed address first, then the title.
    PageRoutes::push(DudiRoutes::pdf, QStringList{url, pdf.baslik});
}

void DudiKartDetayView::ac(const std::optional<QString> &url)
{
    // The blank test also covers an absent value, so the dereference further down always has a
    // string to read.
    if (trimmed(url).isEmpty()) {
        DudiUi::snackbar(QStringLiteral("Bağlantı yok"),
                         QStringLiteral("Bu öge için dosya tanımlanmamış."));
        return;
    }
    UrlLauncher::launch(*url);
}

// Downloads the whole document into memory, writes it to the documents folder and then offers it
// for sharing. Each failing step shows its own message and ends the run, so sharing is reached
// only with a complete file on disk.
void DudiKartDetayView::pdfIndir(const DudiPdf &pdf)
{
    const QString url = trimmed(pdf.pdfUrl);
    if (url.isEmpty()) {
        DudiUi::snackbar(QStringLiteral("PDF yok"), QStringLiteral("İndirilecek dosya yok."));
        return;
    }
    const QString kLog = QStringLiteral("DUDI_INDIR");
    DevLog::write(kLog, QStringLiteral("PDF indir: ") + url);
    // Checked before the progress dialog opens, so a refused address leaves no dialog to close.
    if (!UrlLauncher::isAllowed(QUrl(url))) {
        DudiUi::error(QStringLiteral("Hata"),
                      QStringLiteral("İndirme başarısız: geçersiz bağlantı"));
        return;
    }
    // The dialog deletes itself on closing and can go before the reply does, for instance when
    // Escape is pressed or the page is destroyed. The pointer then turns null, and the callback
    // skips the close. Closing the dialog does not stop the download.
    QPointer<QDialog> progress = progressDialog(this);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->open();
    QPointer<DudiKartDetayView> self(this);
    WebClient::get(QNetworkRequest(QUrl(url)), std::chrono::seconds(300))
        .then([self, progress, title = pdf.baslik, kLog](const WebReply &reply) {
            if (progress)
                progress->close();
            DevLog::write(
                kLog, QStringLiteral("HTTP=%1 bytes=%2").arg(reply.status).arg(reply.body.size()));
            // No answer at all is handled apart from an HTTP error: here the client's error text
            // explains the failure, below it is the status code.
            if (!reply.hasReply()) {
                DevLog::write(kLog, QStringLiteral("Hata: ") + reply.errorText, 1000);
                DudiUi::error(QStringLiteral("Hata"),
                              QStringLiteral("İndirme başarısız: ") + reply.errorText);
                return;
            }
            // Only 200 counts as success, so the body of an error page, such as one sent with a
            // 404, is never saved as a PDF.
            if (reply.status != 200) {
                DudiUi::error(QStringLiteral("Hata"),
                              QStringLiteral("İndirilemedi (HTTP %1)").arg(reply.status));
                return;
            }
            // The name is built from the title alone, so two documents whose titles give the same
            // file name share one file, and the later download replaces the earlier.
            const QString path = QDir(Paths::documents()).filePath(DudiUi::pdfFileName(title));
            // QSaveFile does not create missing folders.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QSaveFile file(path);
            // QSaveFile writes to a temporary file and puts it in place on commit(). The chain
            // stops at the first failure, so a short write is never committed and an earlier copy
            // under the same name stays intact.
            if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) != reply.body.size()
                || !file.commit()) {
                DevLog::write(kLog, QStringLiteral("Hata: ") + file.errorString(), 1000);
                DudiUi::error(QStringLiteral("Hata"),
                              QStringLiteral("İndirme başarısız: ") + file.errorString());
                return;
            }
            DevLog::write(kLog, QStringLiteral("Kaydedildi: ") + path);
            // The result is an error text, and empty means there is nothing to report. The file
            // stays in the documents folder even when sharing fails.
            const QString failure = ShareService::current().share({path}, title);
            if (!failure.isEmpty())
                DudiUi::error(QStringLiteral("Hata"),
                              QStringLiteral("İndirme başarısız: ") + failure);
        });
}

// Without a document the dialog adds one to this card; with one it changes that document. open()
// returns at once, so the reload hangs on the accepted signal, which a cancelled dialog does not
// send.
void DudiKartDetayView::pdfDuzenle(const std::optional<DudiPdf> &mevcut)
{
    auto *dialog = new DudiPdfDialog(m_kart.id, mevcut, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &DudiKartDetayView::yukle);
    dialog->open();
}

// Nothing is sent until the user confirms. The list is then loaded again from the service instead
// of removing the entry here.
void DudiKartDetayView::pdfSil(const DudiPdf &pdf)
{
    auto *dialog
        = new ConfirmDialog(QStringLiteral("Öge silinsin mi?"),
                            QStringLiteral("\"%1\" listeden kaldırılacak.").arg(pdf.baslik),
                            QStringLiteral("Sil"),
                            this,
                            QStringLiteral("Vazgeç"),
                            QColor::fromRgba(DudiUi::kRed));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, pdf] {
        QPointer<DudiKartDetayView> self(this);
        // The title is copied into the callback for the message. A false result leaves the list as
        // it is.
        DudiApiService::pdfSil(pdf.id, m_kart.id).then([self, title = pdf.baslik](bool ok) {
            if (!self || !ok)
                return;
            DudiUi::snackbar(QStringLiteral("Silindi"),
                             QStringLiteral("\"%1\" kaldırıldı").arg(title));
            self->yukle();
        });
    });
    dialog->open();
}
