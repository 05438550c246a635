/*
 * Shows the counsellor's own listings with a create button, a state filter and three counters, and
 * starts creating, switching and deleting them. The data lives in the shared controller: its list
 * and loading flag both lead to refreshList, which passes the filtered listings to the list body.
 * The view itself keeps just the chosen state, and filter changes go through setSelectedDurum so
 * that list, badge, link and open sheet agree. Card clicks arrive as a row and an area, and are
 * turned into a listing id before anything is sent.
 */
#include "ilanlarim_view.h"

#include "modules/ortak/views/danisman/ilanlar/ilan_filtresi.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_liste_govdesi.h"
#include "ilan_olustur_dialog.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_sayfa_parcalari.h"

#include "core/guarded.h"
#include "core/user_role.h"
#include "modules/ortak/controllers/danisman_ilan_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Start and end colours of the gradients: blue for the page and the total, green for active, amber
// for passive. The filter sheet reuses them, so a state has the same colour in the counters and on
// its chip.
const QColor kBlue(0x00, 0x5D, 0xA9);
const QColor kBlueTo(0x00, 0xAE, 0xEF);
const QColor kGreen(0x11, 0x99, 0x8E);
const QColor kGreenTo(0x38, 0xEF, 0x7D);
const QColor kAmber(0xFF, 0xC1, 0x07);
const QColor kAmberTo(0xFF, 0x98, 0x00);

// Draws the glyph in white and then fills over it with SourceIn, which keeps the glyph's alpha and
// replaces its colour with the gradient.
QLabel *
gradientIconLabel(const IconGlyph &glyph, const QColor &from, const QColor &to, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFixedSize(22, 22);
    l->setAlignment(Qt::AlignCenter);
    QPixmap pm = Icons::pixmap(glyph, 18, Qt::white, parent->devicePixelRatioF());
    QPainter p(&pm);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in logical units, so the pixmap's device-independent size is used: at a
    // ratio of 2 an 18 px icon has 36 pixels but is still filled as 18.
    const QRectF r(QPointF(0, 0), pm.deviceIndependentSize());
    p.fillRect(r, IlanGorunum::gradient(r, from, to));
    // Painting has to end before the pixmap is handed to the label.
    p.end();
    l->setPixmap(pm);
    l->setStyleSheet(QStringLiteral("background: transparent;"));
    return l;
}
} // namespace

// Builds the list body first, because the header, the counters and the empty states take it as
// parent. Subscriptions come after the widgets they touch, and the two refresh calls at the end
// show what the controller already holds.
IlanlarimView::IlanlarimView(bool showShell, QWidget *parent)
    : QWidget(parent)
    , m_controller(DanismanIlanController::bul())
{
    setObjectName(QStringLiteral("ilanlarimView"));
    // Created without a parent, since its place is decided further down: inside the shell or
    // directly in this view.
    m_govde = new IlanListeGovdesi(IlanGorunum::Kip::kendi, 5, nullptr);
    QWidget *header = buildHeaderRow();
    m_govde->addUstSatir(header, 6);
    m_stats = buildStatsRow();
    m_govde->addUstSatir(m_stats, 4);

    // Two separate empty states: this one for a counsellor without listings, the next for a filter
    // that lets none through. Its second line starts empty and its label is kept, because
    // refreshList picks the text by approval.
    m_empty = IlanSayfa::bosDurum(Fa::clipboardList,
                                  QStringLiteral("Henüz ilan oluşturmadınız"),
                                  QString(),
                                  &m_emptyHint,
                                  m_govde);
    m_empty->setObjectName(QStringLiteral("bosDurum"));
    m_govde->addDurum(m_empty);
    m_filterEmpty = IlanSayfa::bosDurum(Fa::filterCircleXmark,
                                        QStringLiteral("Filtre sonucu ilan yok"),
                                        QStringLiteral("Filtre kriterlerinizi değiştirin"),
                                        nullptr,
                                        m_govde);
    m_filterEmpty->setObjectName(QStringLiteral("filtreBos"));
    m_govde->addDurum(m_filterEmpty);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (showShell) {
        AppShell::Config config;
        config.title = QStringLiteral("İlanlarım");
        config.role = UserRole::danisman;
        config.breadcrumb = {QStringLiteral("Danışman"), QStringLiteral("İş")};
        config.body = m_govde;
        column->addWidget(new AppShell(config, this));
    } else {
        m_govde->setParent(this);
        column->addWidget(m_govde);
    }

    connect(m_govde,
            &IlanListeGovdesi::kartTiklandi,
            this,
            [this](int row, IlanKartDelegate::Alan alan) { onCardClicked(row, int(alan)); });
    connect(m_govde, &IlanListeGovdesi::filtreleriTemizleTiklandi, this, [this] {
        setSelectedDurum(QString());
    });

    // Both subscriptions end in refreshList, which checks the loading flag first, so it does not
    // matter whether the list or the flag changes first.
    m_controller->ilanlarim.subscribe(this, [this] { refreshList(); });
    m_controller->isLoadingIlanlarim.subscribe(this, [this] { refreshList(); });
    m_controller->busyIds.subscribe(
        this, [this] { m_govde->model()->setMesgul(m_controller->busyIds()); });
    m_controller->isCreating.subscribe(this,
                                       [this] { m_yeni->setBusy(m_controller->isCreating()); });
    m_yeni->setBusy(m_controller->isCreating());

    IlanSayfa::girisAnimasyonu(header);
    refreshFilterLook();
    refreshList();
}

// The sheet belongs to the window and its callbacks capture this view, so it is closed here before
// they could be called on a destroyed object.
IlanlarimView::~IlanlarimView()
{
    if (m_sheet)
        m_sheet->close();
}

QWidget *IlanlarimView::buildHeaderRow()
{
    auto *row = new QWidget(m_govde);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    m_yeni = new BusyButton(Icons::icon(Fa::plus, Qt::white), QStringLiteral("Yeni İlan"), row);
    m_yeni->setObjectName(QStringLiteral("yeniIlan"));
    m_yeni->setSolidColor(kBlue, 46);
    m_yeni->setMinimumWidth(140);
    connect(m_yeni, &QPushButton::clicked, this, &IlanlarimView::openCreateDialog);
    h->addWidget(m_yeni);
    h->addStretch(1);
    // The same gradient goes to the sheet's header, so button and sheet match.
    m_filterButton = new IlanSayfa::FiltreButonu(kBlue, kBlueTo, row);
    connect(m_filterButton, &QAbstractButton::clicked, this, &IlanlarimView::openFilterSheet);
    h->addWidget(m_filterButton);
    return row;
}

QWidget *IlanlarimView::buildStatsRow()
{
    auto *strip = new QWidget(m_govde);
    strip->setObjectName(QStringLiteral("istatistikSeridi"));
    strip->setAttribute(Qt::WA_StyledBackground);
    // The rule names the strip, so the border is not repeated around the cells and dividers inside
    // it.
    strip->setStyleSheet(
        QStringLiteral("#istatistikSeridi { background: %1; border: 1px solid %2; border-radius: "
                       "16px; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    auto *h = new QHBoxLayout(strip);
    h->setContentsMargins(8, 10, 8, 10);
    h->setSpacing(0);
    // Adds one counter to the strip and returns its number label, which refreshStats fills later.
    // Equal stretch keeps the three cells the same width however long the numbers are.
    const auto cell = [&](const IconGlyph &icon,
                          const QColor &from,
                          const QColor &to,
                          const QString &caption,
                          const QString &name) {
        auto *w = new QWidget(strip);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        v->addWidget(gradientIconLabel(icon, from, to, w), 0, Qt::AlignHCenter);
        auto *value = IlanSayfa::label(QStringLiteral("0"), 17, 800, AppTheme::textDark(), w);
        value->setObjectName(name);
        value->setAlignment(Qt::AlignCenter);
        v->addWidget(value);
        auto *cap = IlanSayfa::label(caption, 11, 500, AppTheme::textGray(), w);
        cap->setAlignment(Qt::AlignCenter);
        v->addWidget(cap);
        h->addWidget(w, 1);
        return value;
    };
    const auto divider = [&] {
        auto *d = new QWidget(strip);
        d->setFixedSize(1, 40);
        d->setStyleSheet(
            QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
        h->addWidget(d, 0, Qt::AlignVCenter);
    };
    m_aktif = cell(
        Fa::circleCheck, kGreen, kGreenTo, QStringLiteral("Aktif"), QStringLiteral("aktifSayisi"));
    divider();
    m_pasif = cell(
        Fa::circlePause, kAmber, kAmberTo, QStringLiteral("Pasif"), QStringLiteral("pasifSayisi"));
    divider();
    m_toplam = cell(Fa::fileLinesRegular,
                    kBlue,
                    kBlueTo,
                    QStringLiteral("Toplam"),
                    QStringLiteral("toplamSayisi"));
    return strip;
}

// The temizle link, the sheet's chips and its clear action all come through here. An empty text
// means no filter, the value behind the "Tümü" chip. An open sheet is refreshed too, because it
// reads its selection back from this view.
void IlanlarimView::setSelectedDurum(const QString &durum)
{
    m_selectedDurum = durum;
    refreshFilterLook();
    refreshList();
    if (m_sheet)
        m_sheet->refresh();
}

// Has two outcomes: while loading, the body shows its loading state and the counters are hidden;
// otherwise counters, hint and cards are rebuilt from the controller's list. It can be called at
// any time and as often as needed.
void IlanlarimView::refreshList()
{
    if (m_controller->isLoadingIlanlarim()) {
        m_govde->yukleniyor();
        m_stats->setVisible(false);
        // Remembered so that the next pass knows it shows the first list after a load.
        m_wasLoading = true;
        return;
    }
    m_stats->setVisible(true);
    refreshStats();
    const QList<DanismanIlanModel> &all = m_controller->ilanlarim();
    const QList<DanismanIlanModel> shown = durumaGore(all, m_selectedDurum);
    // Chosen anew on each refresh, so an approval that arrived in the meantime is picked up with
    // the next list change.
    m_emptyHint->setText(m_controller->isDanismanOnayli()
                             ? QStringLiteral("\"Yeni İlan\" butonuna tıklayarak başlayın")
                             : QStringLiteral("İlan oluşturmak için admin onayı gereklidir"));
    // The unfiltered list decides which message fits: with 10 active listings and the filter on
    // "pasif", nothing is shown but the filter message is used, and the count still reads "10
    // ilan".
    QWidget *bos = all.isEmpty() ? m_empty : m_filterEmpty;
    // The flag is true for the first list after loading and whenever nothing is shown; other
    // refreshes, such as a reload without a loading phase, pass false.
    m_govde->goster(shown, m_wasLoading || shown.isEmpty(), bos);
    m_wasLoading = false;
    // The count is of all own listings, whatever the filter lets through.
    m_govde->setSonuc(QString::number(all.size()) + QStringLiteral(" ilan"), filterCount() > 0);
}

// Counts come from the controller and ignore the filter, so the strip stays the same while the
// user switches states.
void IlanlarimView::refreshStats()
{
    m_aktif->setText(QString::number(m_controller->aktifIlanSayisi()));
    m_pasif->setText(QString::number(m_controller->pasifIlanSayisi()));
    m_toplam->setText(QString::number(m_controller->ilanlarim->size()));
}

// The badge and the link depend on the same count, so the link is offered only while there is
// something to clear.
void IlanlarimView::refreshFilterLook()
{
    m_filterButton->setCount(filterCount());
    m_govde->temizleLinki()->setVisible(filterCount() > 0);
}

// Opens at most one sheet. Its callbacks read and write this view's state directly, so a tapped
// chip filters the list behind the sheet at once.
void IlanlarimView::openFilterSheet()
{
    if (filtreSheet())
        return;
    using Chip = FiltreSheet::Chip;
    FiltreSheet::Config config;
    config.title = QStringLiteral("İlan Filtresi");
    config.subtitle = QStringLiteral("İlanlarınızı duruma göre filtreleyin");
    config.gradient = {kBlue, kBlueTo};
    // One section only, which is why the callbacks below ignore the section index. The chip values
    // are the same state codes that onCardClicked sends; "Tümü" has an empty value and a null
    // glyph, so it shows no icon.
    config.bolumler
        = {{QStringLiteral("İlan Durumu"),
            Fa::filter,
            {Chip{QStringLiteral("Tümü"),
                  QString(),
                  {},
                  QColor(0x60, 0x7D, 0x8B),
                  QColor(0x90, 0xA4, 0xAE)},
             Chip{QStringLiteral("Aktif"), QStringLiteral("aktif"), Fa::check, kGreen, kGreenTo},
             Chip{QStringLiteral("Pasif"), QStringLiteral("pasif"), Fa::pause, kAmber, kAmberTo}}}};
    config.value = [this](int) {
        return m_selectedDurum;
    };
    config.set = [this](int, const QString &value) {
        setSelectedDurum(value);
    };
    config.clear = [this] {
        setSelectedDurum(QString());
    };
    // Nothing is left to do on apply, since each choice already took effect when it was tapped.
    config.apply = [] {
    };
    m_sheet = new FiltreSheet(window(), std::move(config));
}

// Does nothing while a creation is running or a dialog is already open.
void IlanlarimView::openCreateDialog()
{
    if (m_controller->isCreating() || m_dialog)
        return;
    // The controller refuses a counsellor who is not approved; it asks for
    // the dialog only when it may open.
    bool requested = false;
    // Connected just for the call below, and the answer is read right after it, so the signal has
    // to be emitted before that call returns. The lambda refers to a local variable, so the
    // connection must be cut before this method ends.
    const auto connection = connect(m_controller.get(),
                                    &DanismanIlanController::createDialogRequested,
                                    this,
                                    [&requested] { requested = true; });
    m_controller->showCreateIlanDialog();
    disconnect(connection);
    if (!requested)
        return;
    m_dialog = new IlanOlusturDialog(m_controller, window());
    m_dialog->open();
}

// Maps a click to its action: the state area switches, the delete area asks first, and any other
// area goes to the model's toggle.
void IlanlarimView::onCardClicked(int row, int alan)
{
    IlanListModel *model = m_govde->model();
    // A row outside the current list, for instance after it shrank, is ignored.
    if (row < 0 || row >= model->rowCount())
        return;
    // Copied, so id and title stay valid if the model changes while the action runs.
    const DanismanIlanModel i = model->ilan(row);
    switch (IlanKartDelegate::Alan(alan)) {
    case IlanKartDelegate::Alan::durum: {
        // The controller sends once per listing until the reply is in. The
        // state goes as a named copy: a temporary handed to a coroutine is
        // destroyed twice by this compiler.
        const QString durum = i.isAktif() ? QStringLiteral("pasif") : QStringLiteral("aktif");
        Guarded::start(m_controller->updateIlanDurumu(i.id, durum));
        break;
    }
    case IlanKartDelegate::Alan::sil:
        showDeleteDialog(i.id, i.baslik);
        break;
    default:
        model->toggle(i.id);
        break;
    }
}

// A listing with a request still running is not offered for deletion. The question holds the id
// rather than the row, because the list may be reloaded while it is open.
void IlanlarimView::showDeleteDialog(qint64 id, const QString &baslik)
{
    if (m_controller->busyIds->contains(id))
        return;
    auto *dialog
        = new ConfirmDialog(QStringLiteral("İlanı Sil"),
                            QStringLiteral("\"") + baslik
                                + QStringLiteral("\" ilanını silmek istediğinize emin misiniz?"),
                            QStringLiteral("Sil"),
                            window(),
                            QStringLiteral("İptal"),
                            QColor(0xE5, 0x39, 0x35));
    dialog->setTitleIcon(Fa::trashCan, QColor(0xE5, 0x39, 0x35));
    dialog->setObjectName(QStringLiteral("ilanSilDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda holds its own share of the controller. With this view as context, confirming
    // after the view is gone sends nothing.
    auto controller = m_controller;
    connect(dialog, &QDialog::accepted, this, [controller, id] {
        Guarded::start(controller->deleteIlan(id));
    });
    dialog->open();
}
