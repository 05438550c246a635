/*
 * Shows a modal sheet in which one university can be searched, filtered and picked, and passes the
 * result to a callback. The sheet covers its window with a dimmed layer, and the list is loaded
 * shortly after construction from the event loop. Typing, type chips and the city box each lead to
 * filtrele(), which rebuilds the shown list from the full one, and refresh() then brings the
 * widgets in line with the fields. A click stores the chosen record and accepts the dialog;
 * closing it otherwise yields no value.
 */
#include "universite_secici_widget.h"

#include "atlas_ui.h"
#include "theme/app_theme.h"
#include "universite_karti_delegate.h"
#include "widgets/icons/icon_label.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kSeciciTumu = QStringLiteral("Tümü");
}

UniversiteSeciciSheet::UniversiteSeciciSheet(const QString &baslik,
                                             const QString &mevcutAd,
                                             QWidget *window)
    : QDialog(window, Qt::FramelessWindowHint)
    , m_mevcutAd(mevcutAd)
{
    setObjectName(QStringLiteral("universiteSeciciSheet"));
    // Lets the window behind show through the half-transparent fill of paintEvent.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    const AppColors &c = AppTheme::colors();

    m_sheet = new DecoratedBox(
        [] {
            BoxDecoration d{AppTheme::colors().card, 22};
            d.roundedCorners = BoxDecoration::topLeft | BoxDecoration::topRight;
            return d;
        },
        this);
    m_sheet->setObjectName(QStringLiteral("sheet"));
    auto *column = new QVBoxLayout(m_sheet);
    column->setContentsMargins(16, 8, 16, 0);
    column->setSpacing(10);

    auto *handle = new DecoratedBox(BoxDecoration{c.borderStrong, 2}, m_sheet);
    handle->setFixedSize(40, 4);
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(AtlasUi::iconBox(Fa::buildingColumns, AtlasUi::blue(), 44, 20, m_sheet));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = AtlasUi::label(baslik, 18, 800, AppTheme::textDark(), m_sheet);
    title->setObjectName(QStringLiteral("sheetTitle"));
    titles->addWidget(title);
    m_count = AtlasUi::label({}, 12, 500, AppTheme::textGray(), m_sheet);
    m_count->setObjectName(QStringLiteral("countLine"));
    titles->addWidget(m_count);
    header->addLayout(titles, 1);
    auto *close = new AtlasSquareButton(Fa::xmark, 36, QStringLiteral("Kapat"), m_sheet);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_search = new QLineEdit(m_sheet);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setPlaceholderText(QStringLiteral("Üniversite veya şehir ara..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                        QLineEdit::LeadingPosition);
    m_search->setStyleSheet(AtlasUi::inputStyle());
    m_search->setMinimumHeight(44);
    connect(m_search, &QLineEdit::textChanged, this, &UniversiteSeciciSheet::filtrele);
    searchRow->addWidget(m_search, 1);
    m_filterButton = new AtlasSquareButton(Fa::sliders, 44, QStringLiteral("Filtreler"), m_sheet);
    m_filterButton->setObjectName(QStringLiteral("filterButton"));
    connect(m_filterButton, &QPushButton::clicked, this, [this] {
        // The button flips the flag and leaves showing or hiding the panel to refresh(), like the
        // other visible state.
        m_filtersShown = !m_filtersShown;
        refresh();
    });
    searchRow->addWidget(m_filterButton);
    column->addLayout(searchRow);

    m_filters = new QWidget(m_sheet);
    auto *filters = new QVBoxLayout(m_filters);
    filters->setContentsMargins(0, 0, 0, 0);
    filters->setSpacing(8);
    auto *types = new QHBoxLayout;
    types->setSpacing(6);
    for (const QString &type : {kSeciciTumu, QStringLiteral("Devlet"), QStringLiteral("Vakıf")}) {
        auto *chip = new AtlasChip(type, type == m_tur, m_filters);
        chip->setObjectName(QStringLiteral("type:") + type);
        // `type` is copied, because the loop variable is gone by the time of a click.
        connect(chip, &QPushButton::clicked, this, [this, type] {
            m_tur = type;
            filtrele();
        });
        types->addWidget(chip);
        m_typeChips.append(chip);
    }
    types->addStretch();
    filters->addLayout(types);
    m_cityBox = new QComboBox(m_filters);
    m_cityBox->setObjectName(QStringLiteral("cityBox"));
    m_cityBox->setStyleSheet(AtlasUi::inputStyle());
    m_cityBox->setMaxVisibleItems(14);
    m_cityBox->addItem(kSeciciTumu);
    // `activated` is sent for a user's choice but not for setCurrentIndex. That is why refresh()
    // can set the index without starting another filter run.
    connect(m_cityBox, &QComboBox::activated, this, [this](int index) {
        // Index 0 is the entry for no city filter, so that entry has to stay first in the box.
        m_sehir = index <= 0 ? kSeciciTumu : m_cityBox->itemText(index);
        filtrele();
    });
    filters->addWidget(m_cityBox);
    column->addWidget(m_filters);

    auto *divider = new QFrame(m_sheet);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.divider)));
    column->addWidget(divider);

    auto *area = new QWidget(m_sheet);
    auto *stack = new QStackedLayout(area);
    // With StackAll the layout does not pick one page itself, so refresh() can decide by
    // visibility which of spinner, empty view and list is seen.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_spinner = AtlasUi::spinner(area);
    m_empty
        = AtlasUi::emptyView(Fa::buildingColumns, QStringLiteral("Sonuç bulunamadı"), {}, {}, area);
    m_model = new UniversiteListModel(this);
    m_list = new QListView(area);
    m_list->setObjectName(QStringLiteral("universiteList"));
    m_list->setModel(m_model);
    m_delegate
        = new UniversiteKartiDelegate(m_model, UniversiteKartiDelegate::Mode::picker, m_list);
    m_delegate->setCurrentName(m_mevcutAd);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the view measure one row for all of them, which holds because the picker mode gives
    // each row the same height.
    m_list->setUniformItemSizes(true);
    // Rows are told about the mouse without a pressed button, which the delegate needs for its
    // hover colour.
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(
        m_list, &QListView::clicked, this, [this](const QModelIndex &index) { sec(index.row()); });
    stack->addWidget(m_spinner);
    stack->addWidget(m_empty);
    stack->addWidget(m_list);
    column->addWidget(area, 1);

    // The dialog is a separate top-level window, so it has to watch its parent to follow moves and
    // size changes.
    if (window)
        window->installEventFilter(this);
    place();
    refresh();
    // Comes last, as loading and the refresh it triggers need the widgets created above.
    yukle();
}

// Shows the loading state and reads the list in a timer callback, so the constructor returns
// before the reading starts. The reading itself still runs on the interface thread.
void UniversiteSeciciSheet::yukle(const QString &path)
{
    m_loading = true;
    refresh();
    QPointer<UniversiteSeciciSheet> self(this);
    QTimer::singleShot(0, this, [self, path] {
        if (!self)
            return;
        const std::optional<UniversiteListesi> list = UniversiteVerisi::yukle(path);
        // If the list cannot be loaded, the page ends up with the empty view and a city box that
        // holds the first entry alone.
        self->m_tum = list ? list->universiteler : QList<Universite>();
        self->m_cityBox->clear();
        self->m_cityBox->addItem(kSeciciTumu);
        if (list)
            self->m_cityBox->addItems(list->sehirler);
        // Has to be cleared before the next call, because filtrele() returns at once while
        // loading.
        self->m_loading = false;
        self->filtrele();
    });
}

void UniversiteSeciciSheet::filtrele()
{
    if (m_loading)
        return;
    // Filters from the full list each time, not from the last result, so removing a letter or a
    // filter brings entries back.
    m_gosterilen = UniversiteVerisi::filtrele(
        m_tum, m_tur, m_sehir, m_search->text(), UniversiteVerisi::Siralama::adAz);
    // The model gets the same list in the same order, which lets sec() use a clicked row as an
    // index into m_gosterilen.
    m_model->setUniversiteler(m_gosterilen);
    refresh();
}

void UniversiteSeciciSheet::sec(int row)
{
    if (row < 0 || row >= m_gosterilen.size())
        return;
    // Stored before accept(), because the finished handler reads it during that call.
    m_secilen = m_gosterilen.at(row);
    accept();
}

// Derives the visible state from the fields and changes none of them, so it can be called after
// any change and as often as needed.
void UniversiteSeciciSheet::refresh()
{
    m_count->setVisible(!m_loading);
    // With 12 matches out of 200 loaded, this reads "12 / 200 üniversite".
    m_count->setText(
        QStringLiteral("%1 / %2 üniversite").arg(m_gosterilen.size()).arg(m_tum.size()));
    m_filterButton->setFilled(m_filtersShown);
    m_filters->setVisible(m_filtersShown);
    for (AtlasChip *chip : m_typeChips)
        chip->setSelected(chip->text() == m_tur);
    // A city that is not in the box gives -1, and the first entry is shown instead.
    const int city = m_cityBox->findText(m_sehir);
    m_cityBox->setCurrentIndex(city < 0 ? 0 : city);
    m_spinner->setVisible(m_loading);
    m_empty->setVisible(!m_loading && m_gosterilen.isEmpty());
    m_list->setVisible(!m_loading && !m_gosterilen.isEmpty());
}

void UniversiteSeciciSheet::place()
{
    // A top-level dialog is placed in screen coordinates, hence the mapping of the window's
    // corner. Without a parent, 900 by 700 serves as a fallback when there is no size yet.
    if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
        setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    else if (size().isEmpty())
        resize(900, 700);
    // The sheet takes the lower 85 percent: in a height of 800 it is 680 high and starts at 120.
    const int h = int(height() * 0.85);
    m_sheet->setGeometry(0, height() - h, width(), h);
}

void UniversiteSeciciSheet::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Same share as in place(), repeated for size changes that do not come from there. The two
    // must agree.
    const int h = int(height() * 0.85);
    m_sheet->setGeometry(0, height() - h, width(), h);
}

bool UniversiteSeciciSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    // The event is passed on and not swallowed, so the window still handles its own resize or
    // move.
    return QDialog::eventFilter(watched, event);
}

void UniversiteSeciciSheet::mousePressEvent(QMouseEvent *event)
{
    // A tap on the dimmed part outside the sheet closes it.
    if (!m_sheet->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void UniversiteSeciciSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 90));
}

// Returns while the sheet is still open, so the choice arrives through `done` and not through the
// return value. A null `context` gives a sheet without a parent window.
UniversiteSeciciSheet *UniversiteSeciciWidget::goster(QWidget *context,
                                                      const QString &baslik,
                                                      const QString &mevcutAd,
                                                      Sonuc done)
{
    QWidget *window = context ? context->window() : nullptr;
    auto *sheet = new UniversiteSeciciSheet(baslik, mevcutAd, window);
    // The sheet deletes itself after closing, so the returned pointer must not be used beyond
    // that.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Runs for every way of closing. `done` may be empty, and after a cancel it receives nullopt.
    // The sheet still exists here, so the choice can be read from it.
    QObject::connect(sheet, &QDialog::finished, sheet, [sheet, done = std::move(done)](int result) {
        if (done)
            done(result == QDialog::Accepted ? sheet->secilen() : std::nullopt);
    });
    sheet->open();
    return sheet;
}
