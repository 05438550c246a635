/*
 * Joins the shared listings controller to the page's search row, filter sheet and card list. Typed
 * text is stored at once but searched after a pause, and the controller's signals bring the result
 * back through refreshList(). Choices go into m_secim, and applyFilters() copies them to
 * m_uygulanan, which alone decides what the list shows and the badge counts. The category is the
 * exception: it goes to the controller as soon as it is picked. The constructor builds the widgets
 * before it subscribes, as the handlers use them.
 */
#include "ilanlar_view.h"

#include "ilan_liste_govdesi.h"
#include "ilan_sayfa_parcalari.h"
#include "widgets/debounced_search.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/danisman_ilan_controller.h"
#include "modules/ortak/views/danisman/arama_kutusu.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Read when a page builds its search row, so a change affects pages created afterwards.
std::chrono::milliseconds s_debounce{300};

const QColor kOrange(0xF5, 0x82, 0x20);
const QColor kOrangeTo(0xFF, 0x98, 0x00);
const QColor kOrangeLight(0xFF, 0xB7, 0x4D);

// Icon and colours come from IlanGorunum::tip() for the code, so they are not repeated here.
FiltreSheet::Chip kindChip(const QString &label, const QString &kod)
{
    const IlanGorunum::Tip t = IlanGorunum::tip(kod, 0, IlanGorunum::Kip::genel);
    return {label, kod, t.icon, t.from, t.to};
}

// The sections stand in the order of IlanlarView::Bolum, the values that the sheet's value and set
// callbacks compare against. Reorder both together.
QList<FiltreSheet::Bolum> bolumler()
{
    using Chip = FiltreSheet::Chip;
    const QColor grey(0x60, 0x7D, 0x8B);
    const QColor greyTo(0x90, 0xA4, 0xAE);
    const QList<Chip> kategoriler{
        {QStringLiteral("Tümü"), QStringLiteral("Tümü"), {}, grey, greyTo},
        {QStringLiteral("Psikoloji"),
         QStringLiteral("Psikoloji"),
         Fa::brain,
         QColor(0x7B, 0x1F, 0xA2),
         QColor(0xCE, 0x93, 0xD8)},
        {QStringLiteral("Eğitim"),
         QStringLiteral("Eğitim"),
         Fa::graduationCap,
         QColor(0x00, 0x5D, 0xA9),
         QColor(0x00, 0xAE, 0xEF)},
        {QStringLiteral("Kariyer"),
         QStringLiteral("Kariyer"),
         Fa::briefcase,
         QColor(0xE6, 0x51, 0x00),
         QColor(0xFF, 0xB7, 0x4D)},
        {QStringLiteral("Aile"),
         QStringLiteral("Aile"),
         Fa::peopleRoof,
         QColor(0xAD, 0x14, 0x57),
         QColor(0xF4, 0x8F, 0xB1)},
        {QStringLiteral("Kişisel Gelişim"),
         QStringLiteral("Kişisel Gelişim"),
         Fa::seedling,
         QColor(0x00, 0x69, 0x5C),
         QColor(0x4D, 0xB6, 0xAC)},
    };
    // The "no filter" codes differ by section: the category uses the word itself, the kind an
    // empty code and the order \"varsayilan\". clearFilters() sets these same values.
    const QList<Chip> tipler{
        {QStringLiteral("Tümü"), QString(), {}, grey, greyTo},
        kindChip(QStringLiteral("Online"), QStringLiteral("online_gorusme")),
        kindChip(QStringLiteral("Yüz Yüze"), QStringLiteral("yuz_yuze")),
        kindChip(QStringLiteral("Grup Seansı"), QStringLiteral("grup_seansi")),
        kindChip(QStringLiteral("Atölye"), QStringLiteral("atolye")),
    };
    const QList<Chip> siralar{
        {QStringLiteral("Varsayılan"), QStringLiteral("varsayilan"), {}, grey, greyTo},
        {QStringLiteral("Fiyata Göre"),
         QStringLiteral("fiyat"),
         Fa::turkishLiraSign,
         QColor(0x2E, 0x7D, 0x32),
         QColor(0x66, 0xBB, 0x6A)},
        {QStringLiteral("Süreye Göre"),
         QStringLiteral("sure"),
         Fa::clock,
         QColor(0xE6, 0x51, 0x00),
         QColor(0xFF, 0x8F, 0x00)},
    };
    return {{QStringLiteral("Kategori"), Fa::layerGroup, kategoriler},
            {QStringLiteral("İlan Tipi"), Fa::clipboardList, tipler},
            {QStringLiteral("Sıralama"), Fa::arrowDownShortWide, siralar}};
}
} // namespace

void IlanlarView::setSearchDebounceForTests(std::chrono::milliseconds delay)
{
    s_debounce = delay;
}

IlanlarView::IlanlarView(QWidget *parent)
    : IlanlarView(DanismanSayfaRolu{}, parent)
{}

IlanlarView::IlanlarView(DanismanSayfaRolu rol, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_controller(DanismanIlanController::bul())
{
    setObjectName(QStringLiteral("ilanlarView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_govde = new IlanListeGovdesi(IlanGorunum::Kip::genel, 6, this);
    // Needs m_govde, the row's parent, and creates m_search, m_clearSearch and m_filterButton for
    // the handlers and refreshes below.
    QWidget *searchRow = buildSearchRow();
    m_govde->addUstSatir(searchRow, 4);
    m_empty = IlanSayfa::bosDurum(Fa::clipboardList,
                                  QStringLiteral("İlan bulunamadı"),
                                  QStringLiteral("Arama veya filtre kriterlerinizi değiştirin"),
                                  nullptr,
                                  m_govde);
    m_empty->setObjectName(QStringLiteral("bosDurum"));
    // Must be in the stack before refreshList() runs, which may switch to it straight away.
    m_govde->addDurum(m_empty);
    column->addWidget(m_govde);

    connect(m_govde,
            &IlanListeGovdesi::kartTiklandi,
            this,
            [this](int row, IlanKartDelegate::Alan alan) { onCardClicked(row, int(alan)); });
    connect(
        m_govde, &IlanListeGovdesi::filtreleriTemizleTiklandi, this, &IlanlarView::clearFilters);

    // Loading state and listings are separate signals, so one load can refresh the page more than
    // once. m_wasLoading makes sure just the first refresh after loading replays the entrance.
    m_controller->isLoading.subscribe(this, [this] { refreshList(); });
    m_controller->ilanlar.subscribe(this, [this] { refreshList(); });
    m_controller->searchQuery.subscribe(this, [this] {
        m_clearSearch->setVisible(!m_controller->searchQuery().isEmpty()
                                  || !m_search->text().isEmpty());
    });
    // The category can change from outside the sheet, so the choice follows the controller and an
    // open sheet redraws. m_uygulanan stays as it is until applyFilters().
    m_controller->selectedKategori.subscribe(this, [this] {
        m_secim.kategori = m_controller->selectedKategori();
        if (m_sheet)
            m_sheet->refresh();
    });
    // The controller is shared and may already hold a category when this page opens.
    m_secim.kategori = m_controller->selectedKategori();

    IlanSayfa::girisAnimasyonu(searchRow);
    refreshFilterLook();
    refreshList();
}

IlanlarView::~IlanlarView()
{
    // The sheet is built on the window, not on this page, and its callbacks hold `this`. It must
    // not stay open once the page is gone.
    if (m_sheet)
        m_sheet->close();
}

QWidget *IlanlarView::buildSearchRow()
{
    auto *row = new QWidget(m_govde);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    // The magnifier painted with the orange gradient.
    QPixmap magnifier = Icons::pixmap(Fa::magnifyingGlass, 16, Qt::white, devicePixelRatioF());
    {
        QPainter p(&magnifier);
        // SourceIn keeps the icon's alpha and replaces its colour, so the white serves as a mask.
        // The rectangle is in logical pixels because the painter already scales by the pixmap's
        // ratio. The block ends the painter before the pixmap is used.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        const QRectF r(QPointF(0, 0), magnifier.deviceIndependentSize());
        p.fillRect(r, IlanGorunum::gradient(r, kOrange, kOrangeTo));
    }
    auto *box = new AramaKutusu(QStringLiteral("İlan ara..."), magnifier, row);
    m_search = box->edit();
    m_clearSearch = box->clearButton();
    // Brings back text typed earlier. setText() doesn't emit textEdited, so this isn't handled as
    // typing.
    m_search->setText(m_controller->searchController());
    connect(m_search, &QLineEdit::textEdited, this, &IlanlarView::onTextEdited);
    m_debounce = new DebouncedSearch(m_search, s_debounce);
    connect(m_debounce, &DebouncedSearch::search, this, &IlanlarView::sendSearch);
    // Shown while either the sent query or the box has text: after the user deletes the last
    // letter, the old query still filters until the next search goes out.
    m_clearSearch->setVisible(!m_controller->searchQuery().isEmpty()
                              || !m_search->text().isEmpty());
    connect(box, &AramaKutusu::cleared, this, [this] {
        // Cancelled first, or a waiting search for the old text could go out after the empty one.
        m_debounce->cancel();
        m_controller->searchController = QString();
        sendSearch(QString());
    });
    h->addWidget(box, 1);

    m_filterButton = new IlanSayfa::FiltreButonu(kOrange, kOrangeTo, row);
    connect(m_filterButton, &QAbstractButton::clicked, this, &IlanlarView::openFilterSheet);
    h->addWidget(m_filterButton);
    return row;
}

// Texts reach the coroutines as named copies: a temporary handed to one is
// destroyed twice by this compiler.
void IlanlarView::sendSearch(const QString &text)
{
    const QString arama = text;
    Guarded::start(m_controller->searchIlanlar(arama));
}

void IlanlarView::sendKategori(const QString &label)
{
    const QString kategori = label;
    Guarded::start(m_controller->selectKategori(kategori));
}

void IlanlarView::onTextEdited(const QString &text)
{
    // Stored on every keystroke, while the search itself waits for m_debounce.
    m_controller->searchController = text;
    m_clearSearch->setVisible(!text.isEmpty() || !m_controller->searchQuery().isEmpty());
}

void IlanlarView::refreshList()
{
    // While loading, listings that arrive are not drawn yet; the skeleton stays until isLoading
    // turns false.
    if (m_controller->isLoading()) {
        m_govde->yukleniyor();
        m_wasLoading = true;
        return;
    }
    // The applied filter runs here on the controller's listings, so a new kind or order needs no
    // request. The count below is of what passed, not of what was loaded.
    const QList<DanismanIlanModel> shown = m_uygulanan.uygula(m_controller->ilanlar());
    // m_wasLoading starts as true, so the first list enters with the animation. A refresh from
    // applyFilters() alone passes false and the cards just appear.
    m_govde->goster(shown, m_wasLoading, m_empty);
    m_wasLoading = false;
    m_govde->setSonuc(QString::number(shown.size()) + QStringLiteral(" ilan"), filterCount() > 0);
}

void IlanlarView::refreshFilterLook()
{
    // Counts the applied filters, so ticking chips in the sheet doesn't move the badge until they
    // are applied.
    m_filterButton->setCount(filterCount());
    m_govde->temizleLinki()->setVisible(filterCount() > 0);
}

void IlanlarView::openFilterSheet()
{
    // A closed sheet counts as none even if its object still exists, and a new one is built.
    if (filtreSheet())
        return;
    FiltreSheet::Config config;
    config.title = QStringLiteral("Detaylı Filtre");
    config.subtitle = QStringLiteral("Aradığınız ilanı hızla bulun");
    config.gradient = {kOrange, kOrangeTo, kOrangeLight};
    config.bolumler = bolumler();
    // Category is read from the controller, kind and order from m_secim. Choices that were not
    // applied therefore show again when the sheet is reopened.
    config.value = [this](int b) {
        switch (b) {
        case kategori:
            return m_controller->selectedKategori();
        case tip:
            return m_secim.tip;
        default:
            return m_secim.siralama;
        }
    };
    // Picking \"Eğitim\" starts a request at once, whereas picking \"Online\" changes m_secim and
    // leaves the list alone until apply.
    config.set = [this](int b, const QString &value) {
        if (b == kategori)
            sendKategori(value);
        else if (b == tip)
            m_secim.tip = value;
        else
            m_secim.siralama = value;
    };
    config.clear = [this] {
        clearFilters();
    };
    config.apply = [this] {
        applyFilters();
    };
    m_sheet = new FiltreSheet(window(), std::move(config));
}

void IlanlarView::clearFilters()
{
    m_secim.tip.clear();
    m_secim.siralama = QStringLiteral("varsayilan");
    // Sent before applyFilters(), which takes the category from the controller and not from
    // m_secim.
    sendKategori(QStringLiteral("Tümü"));
    applyFilters();
}

void IlanlarView::applyFilters()
{
    m_secim.kategori = m_controller->selectedKategori();
    // The whole set is copied before the two refreshes, which both read m_uygulanan.
    m_uygulanan = m_secim;
    refreshFilterLook();
    refreshList();
}

void IlanlarView::onCardClicked(int row, int alan)
{
    IlanListModel *model = m_govde->model();
    if (row < 0 || row >= model->rowCount())
        return;
    // A copy, so the listing stays valid here whatever the calls below do to the model.
    const DanismanIlanModel i = model->ilan(row);
    if (IlanKartDelegate::Alan(alan) == IlanKartDelegate::Alan::profil) {
        // A listing without a positive counsellor id ignores the click on its profile area; it
        // doesn't open the card instead.
        if (i.danismanId > 0)
            m_rol.detayAc(i.danismanId);
        return;
    }
    // Clicks on the other areas open or close the card, by id, so it keeps its state when a filter
    // or new order moves it to another row.
    model->toggle(i.id);
}
