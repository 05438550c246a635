/*
 * Loads the university list on a worker thread and shows the part of it that matches the filters.
 * yukle() fills m_tum and m_sehirler, filtrele() derives m_gosterilen from them for the model, and
 * refreshChrome() then brings the widgets into line with the members. A filter or sort control
 * only changes its member and calls filtrele() again; the search text has no member and is read
 * from m_search. buildContent() must run before the first refreshChrome(), which uses its widgets
 * unchecked, whereas the filter panel's widgets may still be missing.
 */
#include "universiteler_view.h"

#include "atlas_ui.h"
#include "core/navigation/ui_animations.h"
#include "page_routes.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "universite_karti_delegate.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {
using Siralama = UniversiteVerisi::Siralama;
// Stands for "no filter" in both m_tur and m_sehir, and is also the text of the first type chip
// and the first city entry.
const QString kTumu = QStringLiteral("Tümü");

struct SortOption
{
    Siralama key;
    QString label;
    IconGlyph glyph;
};

// The order here is also the order of m_sortChips: refreshChrome() pairs chip i with option i, so
// both need the same length and order.
const QList<SortOption> &sortOptions()
{
    static const QList<SortOption> options{
        {Siralama::adAz, QStringLiteral("A-Z (İsim)"), Fa::arrowDownAZ},
        {Siralama::adZa, QStringLiteral("Z-A (İsim)"), Fa::arrowDownZA},
        {Siralama::sehirAz, QStringLiteral("A-Z (Şehir)"), Fa::locationDot},
        {Siralama::sehirZa, QStringLiteral("Z-A (Şehir)"), Fa::locationDot}};
    return options;
}

// Starts with empty text, which refreshChrome() fills in. The background is the text colour at 10
// % opacity, so one colour defines the whole chip.
QLabel *statChip(const QColor &color, QWidget *parent)
{
    auto *l = AtlasUi::label({}, 12, 700, color, parent);
    l->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 10px; padding: 5px 10px;")
            .arg(AppTheme::css(color), AppTheme::css(withOpacity(color, 0.1))));
    return l;
}
} // namespace

UniversitelerView::UniversitelerView(bool embedded, QWidget *parent)
    : QWidget(parent)
    , m_embedded(embedded)
{
    setObjectName(QStringLiteral("universitelerView"));
    // The frame first and the content made in place: under the application's
    // style sheet a styled part given a new parent is styled again.
    auto *content = new QWidget;
    AtlasUi::framePage(this, AtlasUi::scrollPage(content), QStringLiteral("Üniversiteler"), embedded);
    buildContent(content);
    refreshChrome();
    // The result arrives through the event loop, so the constructor returns with isLoading() still
    // true.
    yukle();
}

// Gives the sort chips their object names, such as "sort:sehir_za". The switch has no default, so
// a compiler can warn when a new order lacks a key; the last return only serves values outside the
// enum.
QString UniversitelerView::siralamaAnahtari(Siralama s)
{
    switch (s) {
    case Siralama::adAz:
        return QStringLiteral("ad_az");
    case Siralama::adZa:
        return QStringLiteral("ad_za");
    case Siralama::sehirAz:
        return QStringLiteral("sehir_az");
    case Siralama::sehirZa:
        return QStringLiteral("sehir_za");
    }
    return {};
}

void UniversitelerView::yukle(const QString &path)
{
    // Set before the refresh so that the spinner replaces the body, and so that filtrele() ignores
    // input until the new list is in.
    m_loading = true;
    refreshChrome();
    // The asset is read and parsed on a worker thread; a later call wins.
    delete m_loader;
    // Deleting the previous watcher cuts its connection, so an older result no longer reaches the
    // view, although its worker still runs to the end. The view is the parent, so a load still
    // pending when the view closes is dropped in the same way.
    m_loader = new QFutureWatcher<std::optional<UniversiteListesi>>(this);
    connect(m_loader, &QFutureWatcherBase::finished, this, [this, loader = m_loader] {
        if (loader != m_loader)
            return;
        const std::optional<UniversiteListesi> list = loader->result();
        // Cleared so that a later yukle() does not delete this watcher again. The watcher goes
        // through deleteLater() because this code runs inside its own signal.
        m_loader = nullptr;
        loader->deleteLater();
        // A load without a result leaves both lists empty and so ends in the empty view, just like
        // a list with no entries.
        m_tum = list ? list->universiteler : QList<Universite>();
        m_sehirler = list ? list->sehirler : QStringList();
        // Must be false before filtrele(), which otherwise returns at once and leaves the spinner
        // up.
        m_loading = false;
        // Comes before filtrele(), whose refreshChrome() selects m_sehir again in the refilled
        // box.
        fillCities();
        filtrele();
    });
    // The path is captured by value because the worker may run after this call has returned.
    m_loader->setFuture(QtConcurrent::run([path] { return UniversiteVerisi::yukle(path); }));
}

// Does nothing until the panel exists; toggleFiltre() calls it again once it has built the box.
// The "all cities" entry must stay at index 0, since the box's handler treats that index as no
// filter. Refilling loses the selection, so a refreshChrome() has to follow.
void UniversitelerView::fillCities()
{
    if (!m_cityBox)
        return;
    m_cityBox->clear();
    m_cityBox->addItem(kTumu);
    m_cityBox->addItems(m_sehirler);
}

// Builds everything but the filter panel. The spinner and m_body are siblings, and refreshChrome()
// shows exactly one of them.
void UniversitelerView::buildContent(QWidget *content)
{
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(12);
    m_loadingView = AtlasUi::spinner(content);
    outer->addWidget(m_loadingView);

    m_body = new QWidget(content);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_subtitle = new QWidget(m_body);
    auto *sub = new QHBoxLayout(m_subtitle);
    sub->setContentsMargins(0, 0, 0, 0);
    sub->addWidget(
        AtlasUi::titleRow(
            Fa::buildingColumns, QStringLiteral("Üniversiteler"), AtlasUi::blue(), m_subtitle, 18),
        1);
    m_viewSwitch
        = new AtlasSquareButton(Fa::tableCells, 40, QStringLiteral("Grid Görünümü"), m_subtitle);
    m_viewSwitch->setObjectName(QStringLiteral("viewSwitch"));
    connect(m_viewSwitch, &QPushButton::clicked, this, [this] { setGrid(!m_grid); });
    sub->addWidget(m_viewSwitch);
    column->addWidget(m_subtitle);

    auto *stats = new QHBoxLayout;
    stats->setSpacing(8);
    m_toplam = statChip(AtlasUi::blue(), m_body);
    m_toplam->setObjectName(QStringLiteral("statToplam"));
    m_devlet = statChip(AtlasUi::green(), m_body);
    m_devlet->setObjectName(QStringLiteral("statDevlet"));
    m_vakif = statChip(AtlasUi::orange(), m_body);
    m_vakif->setObjectName(QStringLiteral("statVakif"));
    m_sonuc = statChip(AtlasUi::cyan(), m_body);
    m_sonuc->setObjectName(QStringLiteral("resultBadge"));
    stats->addWidget(m_toplam);
    stats->addWidget(m_devlet);
    stats->addWidget(m_vakif);
    stats->addStretch();
    stats->addWidget(m_sonuc);
    column->addLayout(stats);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_search = new QLineEdit(m_body);
    m_search->setObjectName(QStringLiteral("searchField"));
    // Its sheet before its buttons: given after, it styles them again.
    m_search->setStyleSheet(AtlasUi::inputStyle());
    m_search->setPlaceholderText(QStringLiteral("Üniversite, şehir veya ilçe ara..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                        QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(46);
    // textChanged also fires when code changes the text, which is why filtreleriSifirla() blocks
    // it.
    connect(m_search, &QLineEdit::textChanged, this, &UniversitelerView::filtrele);
    searchRow->addWidget(m_search, 1);
    m_filterButton = new AtlasSquareButton(Fa::sliders, 48, QStringLiteral("Filtreler"), m_body);
    m_filterButton->setObjectName(QStringLiteral("filterButton"));
    connect(m_filterButton, &QPushButton::clicked, this, &UniversitelerView::toggleFiltre);
    searchRow->addWidget(m_filterButton);
    column->addLayout(searchRow);

    // The filter panel is built on its first opening.
    m_filterSlot = new QVBoxLayout;
    m_filterSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_filterSlot);

    m_empty = AtlasUi::emptyView(Fa::buildingColumns,
                                 QStringLiteral("Sonuç bulunamadı"),
                                 QStringLiteral("Filtreleri değiştirmeyi deneyin"),
                                 {},
                                 m_body);
    column->addWidget(m_empty);

    m_model = new UniversiteListModel(this);
    m_list = new QListView(m_body);
    m_list->setObjectName(QStringLiteral("universiteList"));
    m_list->setModel(m_model);
    // Starts in list mode to match the initial m_grid; layoutList() sets the mode again on each
    // pass.
    m_delegate = new UniversiteKartiDelegate(m_model, UniversiteKartiDelegate::Mode::list, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    // The list does not scroll by itself: layoutList() makes it as tall as all its rows and leaves
    // scrolling to the page around it.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    // Set explicitly because IconMode would otherwise default to freely movable items; an explicit
    // value survives the setViewMode() calls in layoutList().
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    // Clear through the application's sheet: a sheet of its own would style
    // the list and its bars again.
    m_list->setProperty("saydamListe", true);
    m_list->viewport()->setAutoFillBackground(false);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        PageRoutes::push(PageRoutes::universiteDetay,
                         QVariant::fromValue(m_model->universite(index.row())));
    });
    column->addWidget(m_list);
    column->addSpacing(100);
    outer->addWidget(m_body);
    outer->addStretch();
}

// Runs once, from toggleFiltre(), and fills m_typeChips, m_sortChips and m_cityBox. The box is
// still empty on return. The chips start from the current members, and refreshChrome() keeps them
// right afterwards.
QWidget *UniversitelerView::buildFilterPanel(QWidget *parent)
{
    auto *panel = AtlasUi::card(parent);
    panel->setObjectName(QStringLiteral("filterPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->addWidget(
        AtlasUi::titleRow(Fa::filter, QStringLiteral("Filtreler"), AtlasUi::blue(), panel, 14), 1);
    auto *reset = AtlasUi::textButton(QStringLiteral("Sıfırla"), AtlasUi::red(), {}, panel);
    reset->setObjectName(QStringLiteral("resetButton"));
    connect(reset, &QPushButton::clicked, this, &UniversitelerView::filtreleriSifirla);
    header->addWidget(reset);
    column->addLayout(header);

    column->addWidget(
        AtlasUi::label(QStringLiteral("Üniversite Türü"), 13, 700, AppTheme::textDark(), panel));
    auto *types = new QHBoxLayout;
    types->setSpacing(6);
    // These texts do double duty: they label the chips and become m_tur, which refreshChrome()
    // compares with the chip text to mark the selected one.
    const QList<QPair<QString, IconGlyph>> typeOptions{
        {kTumu, {}},
        {QStringLiteral("Devlet"), Fa::buildingColumns},
        {QStringLiteral("Vakıf"), Fa::buildingRegular}};
    for (const auto &[type, glyph] : typeOptions) {
        auto *chip = new AtlasChip(type, type == m_tur, panel, glyph);
        chip->setObjectName(QStringLiteral("type:") + type);
        // The type is copied into the handler, because typeOptions is gone by the time a chip is
        // clicked.
        connect(chip, &QPushButton::clicked, this, [this, t = type] {
            m_tur = t;
            filtrele();
        });
        types->addWidget(chip);
        m_typeChips.append(chip);
    }
    types->addStretch();
    column->addLayout(types);

    column->addWidget(
        AtlasUi::label(QStringLiteral("Şehir"), 13, 700, AppTheme::textDark(), panel));
    m_cityBox = new QComboBox(panel);
    m_cityBox->setObjectName(QStringLiteral("cityBox"));
    m_cityBox->setStyleSheet(AtlasUi::inputStyle());
    m_cityBox->setMaxVisibleItems(14);
    // activated comes only from a choice by the user, so clear() in fillCities() and
    // setCurrentIndex() in refreshChrome() do not start another filter pass.
    connect(m_cityBox, &QComboBox::activated, this, [this](int index) {
        m_sehir = index <= 0 ? kTumu : m_cityBox->itemText(index);
        filtrele();
    });
    column->addWidget(m_cityBox);

    column->addWidget(
        AtlasUi::label(QStringLiteral("Sıralama"), 13, 700, AppTheme::textDark(), panel));
    auto *sorts = new QGridLayout;
    sorts->setHorizontalSpacing(6);
    sorts->setVerticalSpacing(6);
    int i = 0;
    for (const SortOption &option : sortOptions()) {
        auto *chip = new AtlasChip(option.label, option.key == m_siralama, panel, option.glyph);
        chip->setAccent(AtlasUi::cyan());
        chip->setObjectName(QStringLiteral("sort:") + siralamaAnahtari(option.key));
        connect(chip, &QPushButton::clicked, this, [this, key = option.key] {
            m_siralama = key;
            filtrele();
        });
        // Two chips per row: options 0 and 1 go to row 0, options 2 and 3 to row 1.
        sorts->addWidget(chip, i / 2, i % 2, Qt::AlignLeft);
        m_sortChips.append(chip);
        ++i;
    }
    // The empty third column takes the spare width, which keeps the chips together at the left.
    sorts->setColumnStretch(2, 1);
    column->addLayout(sorts);
    return panel;
}

// Starts from the full m_tum each time, so loosening a filter brings entries back. A call during a
// load is dropped without loss: the members keep their new values, and the finished handler
// filters with them.
void UniversitelerView::filtrele()
{
    if (m_loading)
        return;
    m_gosterilen = UniversiteVerisi::filtrele(m_tum, m_tur, m_sehir, m_search->text(), m_siralama);
    m_model->setUniversiteler(m_gosterilen);
    refreshChrome();
}

void UniversitelerView::filtreleriSifirla()
{
    // Without the block, clear() would run filtrele() while the old type, city and order were
    // still set; this way there is a single pass at the end.
    const QSignalBlocker block(m_search);
    m_search->clear();
    m_tur = kTumu;
    m_sehir = kTumu;
    m_siralama = Siralama::adAz;
    filtrele();
}

void UniversitelerView::toggleFiltre()
{
    m_filterOpen = !m_filterOpen;
    if (!m_filterPanel) {
        m_filterPanel = buildFilterPanel(m_body);
        m_filterSlot->addWidget(m_filterPanel);
        // The cities usually arrived before the box existed, so they are filled in here.
        fillCities();
    }
    m_filterPanel->setVisible(m_filterOpen);
    // Only opening is animated; closing hides the panel at once.
    if (m_filterOpen && UiAnimations::enabled()) {
        auto *grow = new QPropertyAnimation(m_filterPanel, "maximumHeight", m_filterPanel);
        grow->setDuration(UiAnimations::duration(300));
        grow->setEasingCurve(QEasingCurve::InOutCubic);
        grow->setStartValue(0);
        grow->setEndValue(m_filterPanel->sizeHint().height());
        connect(grow, &QPropertyAnimation::finished, m_filterPanel, [panel = m_filterPanel] {
            // Lifts the cap the animation left behind, so the panel can grow if its contents later
            // need more height.
            panel->setMaximumHeight(QWIDGETSIZE_MAX);
        });
        grow->start(QAbstractAnimation::DeleteWhenStopped);
    }
    refreshChrome();
}

// The entries stay the same, so no filter pass is needed; refreshChrome() ends in layoutList(),
// which does the switch.
void UniversitelerView::setGrid(bool grid)
{
    m_grid = grid;
    refreshChrome();
}

// Derives the widgets' state from the members alone, so it can be called after any change and as
// often as needed.
void UniversitelerView::refreshChrome()
{
    m_loadingView->setVisible(m_loading);
    m_body->setVisible(!m_loading);
    m_subtitle->setVisible(AppBreakpoints::isDesktop(this));
    // Glyph and tooltip show the mode a click leads to, not the current one.
    m_viewSwitch->setGlyph(m_grid ? Fa::list : Fa::tableCells);
    m_viewSwitch->setToolTip(m_grid ? QStringLiteral("Liste Görünümü")
                                    : QStringLiteral("Grid Görünümü"));
    m_viewSwitch->setAccessibleName(m_viewSwitch->toolTip());

    // Counts over m_tum, so the statistics stay put while filters narrow the list.
    const auto count = [this](const QString &tur) {
        return std::count_if(
            m_tum.cbegin(), m_tum.cend(), [&](const Universite &u) { return u.tur == tur; });
    };
    m_toplam->setText(QStringLiteral("%1 Toplam").arg(m_tum.size()));
    m_devlet->setText(QStringLiteral("%1 Devlet").arg(count(QStringLiteral("Devlet"))));
    m_vakif->setText(QStringLiteral("%1 Vakıf").arg(count(QStringLiteral("Vakıf"))));
    // Search text alone brings up the result badge but not the filter button's dot, which stands
    // for type and city only. The sort order affects neither.
    const bool badge = m_tur != kTumu || m_sehir != kTumu || !m_search->text().isEmpty();
    m_sonuc->setVisible(badge);
    m_sonuc->setText(QStringLiteral("%1 sonuç").arg(m_gosterilen.size()));

    const bool typeOrCity = m_tur != kTumu || m_sehir != kTumu;
    m_filterButton->setFilled(m_filterOpen || typeOrCity);
    m_filterButton->setDot(typeOrCity);
    for (AtlasChip *chip : m_typeChips)
        chip->setSelected(chip->text() == m_tur);
    for (int i = 0; i < m_sortChips.size(); ++i)
        m_sortChips[i]->setSelected(sortOptions()[i].key == m_siralama);
    // Null until the panel is first opened. A city the box does not hold selects entry 0.
    if (m_cityBox) {
        const int city = m_cityBox->findText(m_sehir);
        m_cityBox->setCurrentIndex(city < 0 ? 0 : city);
    }

    // Waits for the load to end, so that "no results" is not claimed for a list that has not
    // arrived.
    m_empty->setVisible(!m_loading && m_gosterilen.isEmpty());
    m_list->setVisible(!m_gosterilen.isEmpty());
    layoutList();
}

// Gives the list its full height for the current mode. List mode counts 92 px per row plus 4, so
// 10 entries need 924 px.
void UniversitelerView::layoutList()
{
    const int n = int(m_gosterilen.size());
    if (!m_grid) {
        m_delegate->setMode(UniversiteKartiDelegate::Mode::list);
        m_list->setViewMode(QListView::ListMode);
        // An empty size turns the grid off again after a spell in grid mode.
        m_list->setGridSize({});
        m_list->setFixedHeight(n * 92 + 4);
        return;
    }
    m_delegate->setMode(UniversiteKartiDelegate::Mode::grid);
    m_list->setViewMode(QListView::IconMode);
    m_list->setWrapping(true);
    const bool mobile = AppBreakpoints::isMobile(this);
    const int columns = mobile ? 2 : 3;
    const double ratio = mobile ? 0.72 : 0.85;
    // A few pixels short of the full width so the last column always fits.
    const int width = qMax(200, m_body->width()) - 6;
    const int cellW = width / columns;
    // The ratio is width to height. A 906 px body on a wider screen gives width 900, three cells
    // of 300 and a height of int(300 / 0.85) = 352.
    const int cellH = int(cellW / ratio);
    m_list->setGridSize(QSize(cellW, cellH));
    // The view's grid and the delegate must get the same size, or the cards would not fill their
    // cells.
    m_delegate->setGridSize(QSize(cellW, cellH));
    // Rounds the row count up: 7 entries in 3 columns make (7 + 2) / 3 = 3 rows, and with 352 px
    // cells 3 * 352 + 4 = 1060 px.
    m_list->setFixedHeight(((n + columns - 1) / columns) * cellH + 4);
    m_list->doItemsLayout();
}

void UniversitelerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_subtitle->setVisible(AppBreakpoints::isDesktop(this));
    // Deferred to the event loop because layoutList() reads m_body's width, which the layouts
    // update only after this event. With the view as context, the call is dropped if the view is
    // gone by then.
    QTimer::singleShot(0, this, &UniversitelerView::layoutList);
}
