/*
 * Shows the counsellor directory: search row, result count, and a stack that switches between
 * skeleton, empty state and card list. Data flows one way: searches and category choices go to the
 * controller, its observables call refreshList, and that filters the records into the model.
 * Filter choices are held twice, m_secim being the draft the sheet edits and m_uygulanan what the
 * list uses; applyFilters copies one to the other. Two 16 ms timers drive the card moves and the
 * entrance, and each stops itself once nothing is left to move.
 */
#include "danismanlar_view.h"

#include "danisman_kart_delegate.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_iletisim_eylemi.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/views/danisman/arama_kutusu.h"
#include "modules/ortak/views/danisman/kart_iskeleti.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/debounced_search.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
// Read when a view builds its search row, so a change affects only views made afterwards.
std::chrono::milliseconds s_debounce{300};

const QColor kBrandFrom(0xFF005DA9);
const QColor kBrandTo(0xFF00AEEF);

QLinearGradient brand(const QRectF &r)
{
    QLinearGradient lg(r.topLeft(), r.bottomRight());
    lg.setColorAt(0, kBrandFrom);
    lg.setColorAt(1, kBrandTo);
    return lg;
}

// The 48 px filter button: plain without active filters, else filled with
// the brand gradient and a red count badge.
class FilterButton : public QAbstractButton
{
public:
    explicit FilterButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        // Larger than the 47 px box painted in it: the spare 4 px at the top and right let the
        // count badge overhang the corner.
        setFixedSize(52, 52);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Detaylı Filtre"));
        setAccessibleName(QStringLiteral("Detaylı Filtre"));
    }
    void setCount(int count)
    {
        m_count = count;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        const QRectF box(0.5, 4.5, 47, 47);
        QPainterPath path;
        path.addRoundedRect(box, 14, 14);
        // The same test picks the fill, the icon colour and the badge, so a count of 0 shows the
        // plain look without a number.
        if (m_count > 0) {
            g.fillPath(path, brand(box));
        } else {
            g.fillPath(path, AppTheme::surfaceColor());
            g.setPen(QPen(AppTheme::dividerColor(), 1));
            g.drawPath(path);
        }
        Icons::paint(
            g, box, Fa::sliders, m_count > 0 ? QColor(Qt::white) : AppTheme::textGray(), 16);
        if (m_count > 0) {
            const QRectF badge(width() - 18, 0, 16, 16);
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0xFFFF5252));
            g.drawEllipse(badge);
            g.setPen(Qt::white);
            g.setFont(AppTypography::font(9, 700));
            g.drawText(badge, Qt::AlignCenter, QString::number(m_count));
        }
    }

private:
    int m_count = 0;
};

// The floating map button.
class MapButton : public QAbstractButton
{
public:
    explicit MapButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("haritaButonu"));
        setFixedSize(64, 64);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Harita"));
        setAccessibleName(QStringLiteral("Harita"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(6, 4, 52, 52);
        g.setPen(Qt::NoPen);
        // The shadow is three discs shifted 3 px down, the largest and faintest first (alpha 0.06,
        // 0.12, 0.18), which overlap into a soft edge. The largest ends at y = 62, still inside
        // the 64 px widget.
        for (int i = 3; i > 0; --i) {
            g.setBrush(withOpacity(kBrandFrom, 0.06 * (4 - i)));
            g.drawEllipse(circle.adjusted(-i, -i + 3, i, i + 3));
        }
        g.setBrush(brand(circle));
        g.drawEllipse(circle);
        Icons::paint(g, circle, Fa::map, Qt::white, 20);
    }
};

QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(AppTypography::font(size, weight));
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    return l;
}
} // namespace

// Must be called before the view is constructed; a debouncer that already exists keeps its delay.
void DanismanlarView::setSearchDebounceForTests(std::chrono::milliseconds delay)
{
    s_debounce = delay;
}

DanismanlarView::DanismanlarView(QWidget *parent)
    : DanismanlarView(DanismanSayfaRolu{}, parent)
{}

DanismanlarView::DanismanlarView(DanismanSayfaRolu rol, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_controller(DanismanProfileController::bul())
{
    setObjectName(QStringLiteral("danismanlarView"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    m_searchRow = buildSearchRow();
    column->addWidget(m_searchRow);
    m_resultRow = buildResultRow();
    column->addWidget(m_resultRow);

    // Created before the pages, because buildEmptyState and the others take the stack as their
    // parent.
    m_stack = new QStackedWidget(this);
    m_shimmer = new KartIskeleti(6, true, m_stack);
    m_empty = buildEmptyState();
    m_list = new QListView(m_stack);
    m_list->setObjectName(QStringLiteral("danismanListesi"));
    m_list->setFrameShape(QFrame::NoFrame);
    // Scrolling by item would jump by a whole card, and an open card can be several times as high
    // as a closed one.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->verticalScrollBar()->setSingleStep(24);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again when the width changes, which the cards need because their tags wrap
    // by width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Keeps editors from opening. Mouse releases still reach the delegate's editorEvent, which is
    // how card presses are noticed.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMouseTracking(true);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->viewport()->setAutoFillBackground(false);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_model = new DanismanListModel(m_list);
    m_delegate = new DanismanKartDelegate(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_stack->addWidget(m_shimmer);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    column->addWidget(m_stack, 1);

    // A child of the view outside the layout, so that it can float over the list; resizeEvent
    // places it.
    m_mapButton = new MapButton(this);
    connect(m_mapButton, &QAbstractButton::clicked, this, [route = m_rol.haritaRotasi] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->push(route);
    });

    // The area travels as an int and is cast back to Alan in onCardClicked.
    connect(m_delegate, &DanismanKartDelegate::tiklandi, this, [this](int row, auto alan) {
        onCardClicked(row, int(alan));
    });
    connect(m_model, &DanismanListModel::acikDegisti, this, [this](qint64 id) {
        // With animations off this is the only resize the card gets. With them on it still has its
        // old size here, and the timer below does the rest.
        resizeCards({id});
        if (UiAnimations::enabled())
            m_toggleTick.start();
    });
    m_toggleTick.setInterval(16);
    connect(&m_toggleTick, &QTimer::timeout, this, [this] {
        // gecenler names a finished card once more, so its last resize uses the end size; the
        // first empty answer stops the timer, and resizeCards then does nothing.
        const QList<qint64> moving = m_model->gecenler();
        if (moving.isEmpty())
            m_toggleTick.stop();
        resizeCards(moving);
    });
    // The delegate looks photos up while painting, so a repaint is what brings a newly arrived one
    // onto its card.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, m_list, [this] {
        m_list->viewport()->update();
    });

    m_entranceTick.setInterval(16);
    connect(&m_entranceTick, &QTimer::timeout, this, &DanismanlarView::tickEntrance);

    // Both observables lead to the same refresh, which reads the controller's present state, so it
    // does not matter which of them changes first.
    m_controller->isLoading.subscribe(this, [this] { refreshList(); });
    m_controller->danismanlar.subscribe(this, [this] { refreshList(); });
    m_controller->searchQuery.subscribe(this, [this] {
        // Shown while there is typed text or a query already sent. The two differ during the
        // debounce, and the button must stay until both are empty.
        m_clearSearch->setVisible(!m_controller->searchQuery().isEmpty()
                                  || !m_search->text().isEmpty());
    });
    m_controller->selectedFilter.subscribe(this, [this] {
        // Updates the draft only; the list keeps the category in m_uygulanan until applyFilters
        // runs. An open sheet is refreshed so that its chips show the new choice.
        m_secim.kategori = m_controller->selectedFilter();
        if (m_sheet)
            m_sheet->refresh();
    });
    // Gives the draft the controller's category from the start; the subscription above follows
    // later changes.
    m_secim.kategori = m_controller->selectedFilter();

    // The search row rises 20 px into place while fading in.
    m_searchEntrance = new QVariantAnimation(this);
    m_searchEntrance->setStartValue(0.0);
    m_searchEntrance->setEndValue(1.0);
    m_searchEntrance->setDuration(UiAnimations::duration(500));
    auto *fade = new QGraphicsOpacityEffect(m_searchRow);
    // Starts hidden only when the entrance will play, otherwise the row would stay invisible
    // without it.
    fade->setOpacity(UiAnimations::enabled() ? 0.0 : 1.0);
    m_searchRow->setGraphicsEffect(fade);
    connect(m_searchEntrance, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const double t = v.toDouble();
        const double u = 1 - t;
        // The cast guards against a step that comes after the effect has been removed. At t = 0.5
        // the opacity is 0.75 and the top margin int(2.5) = 2 px.
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_searchRow->graphicsEffect()))
            effect->setOpacity(1 - u * u);
        m_searchRow->setContentsMargins(0, int(20 * u * u * u), 0, 0);
    });
    connect(m_searchEntrance, &QVariantAnimation::finished, this, [this] {
        // Removing the effect lets the row paint directly again, and also marks the entrance as
        // done for showEvent.
        m_searchRow->setGraphicsEffect(nullptr);
        m_searchRow->setContentsMargins(0, 0, 0, 0);
    });

    // Comes last, as these calls use the layout, both rows, the stack, the model and the filter
    // button.
    updateMargins();
    refreshFilterLook();
    refreshList();
}

DanismanlarView::~DanismanlarView()
{
    // The sheet is created on the window and its callbacks hold this view, so it is closed
    // together with the view.
    if (m_sheet)
        m_sheet->close();
}

QWidget *DanismanlarView::buildSearchRow()
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto *box
        = new AramaKutusu(QStringLiteral("Danışman ara..."),
                          Icons::pixmap(Fa::magnifyingGlass, 16, kBrandFrom, devicePixelRatioF()),
                          row);
    m_search = box->edit();
    m_clearSearch = box->clearButton();
    // Text typed earlier is kept in the controller and put back here, before the debouncer is
    // attached, so that restoring it does not count as typing.
    m_search->setText(m_controller->searchController());
    connect(m_search, &QLineEdit::textEdited, this, &DanismanlarView::onTextEdited);
    m_debounce = new DebouncedSearch(m_search, s_debounce);
    connect(m_debounce, &DebouncedSearch::search, this, &DanismanlarView::sendSearch);
    m_clearSearch->setVisible(!m_controller->searchQuery().isEmpty()
                              || !m_search->text().isEmpty());
    connect(box, &AramaKutusu::cleared, this, [this] {
        // The waiting search is dropped first, otherwise the old text could still be sent after
        // the empty one. Clearing then searches at once, without the delay.
        m_debounce->cancel();
        m_controller->searchController = QString();
        Guarded::start(m_controller->searchDanismanlar(QString()));
    });
    h->addWidget(box, 1);

    auto *filter = new FilterButton(row);
    filter->setObjectName(QStringLiteral("filtreButonu"));
    connect(filter, &QAbstractButton::clicked, this, &DanismanlarView::openFilterSheet);
    m_filterButton = filter;
    h->addWidget(filter);
    return row;
}

QWidget *DanismanlarView::buildResultRow()
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(4, 0, 0, 0);
    m_resultCount = label(QString(), 13, 600, AppTheme::textGray(), row);
    m_resultCount->setObjectName(QStringLiteral("sonucSayisi"));
    h->addWidget(m_resultCount);
    h->addStretch(1);
    m_clearFilters = new QToolButton(row);
    m_clearFilters->setObjectName(QStringLiteral("filtreleriTemizle"));
    m_clearFilters->setText(QStringLiteral("Filtreleri temizle"));
    m_clearFilters->setIcon(Icons::icon(Fa::filterCircleXmark, QColor(0xFFE53935)));
    m_clearFilters->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_clearFilters->setAutoRaise(true);
    m_clearFilters->setCursor(Qt::PointingHandCursor);
    m_clearFilters->setFont(AppTypography::font(12, 600));
    m_clearFilters->setStyleSheet(
        QStringLiteral("QToolButton { color: #E53935; border: none; background: transparent; }"));
    connect(m_clearFilters, &QToolButton::clicked, this, &DanismanlarView::clearFilters);
    h->addWidget(m_clearFilters);
    return row;
}

QWidget *DanismanlarView::buildEmptyState()
{
    auto *w = new QWidget(m_stack);
    w->setObjectName(QStringLiteral("bosDurum"));
    auto *v = new QVBoxLayout(w);
    v->addStretch(1);
    auto *badge = new QLabel(w);
    badge->setFixedSize(72, 72);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(Icons::pixmap(Fa::userSlash, 28, AppTheme::textGray(), devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 36px;")
                             .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.12))));
    v->addWidget(badge, 0, Qt::AlignHCenter);
    v->addSpacing(12);
    v->addWidget(label(QStringLiteral("Danışman bulunamadı"), 16, 700, AppTheme::textDark(), w),
                 0,
                 Qt::AlignHCenter);
    v->addWidget(label(QStringLiteral("Arama veya filtre kriterlerinizi değiştirin"),
                       12,
                       400,
                       AppTheme::textGray(),
                       w),
                 0,
                 Qt::AlignHCenter);
    v->addStretch(2);
    return w;
}

// Counts the records left after filtering. During a load the model keeps its earlier rows, so this
// still gives the previous number.
int DanismanlarView::shownCount() const
{
    return m_model->rowCount();
}

void DanismanlarView::onTextEdited(const QString &text)
{
    // Stored with each keystroke, while the search itself waits for the debouncer to call
    // sendSearch.
    m_controller->searchController = text;
    m_clearSearch->setVisible(!text.isEmpty() || !m_controller->searchQuery().isEmpty());
}

void DanismanlarView::sendSearch(const QString &text)
{
    const QString arama = text;
    // Nothing is done with the outcome here; the list follows through the isLoading and
    // danismanlar subscriptions.
    Guarded::start(m_controller->searchDanismanlar(arama));
}

void DanismanlarView::refreshList()
{
    // Returns before the model is touched, so the old rows and the set of open cards stay as they
    // are behind the skeleton.
    if (m_controller->isLoading()) {
        m_stack->setCurrentWidget(m_shimmer);
        m_resultRow->hide();
        m_wasLoading = true;
        return;
    }
    // Uses the applied filter and not the draft, so choices in an open sheet do not move the list
    // before they are applied.
    const QList<DanismanModel> shown = m_uygulanan.uygula(m_controller->danismanlar());
    m_model->setRecords(shown);
    // The entrance plays only for the first list after a load. A list that merely changes its
    // filter or order appears at once.
    if (m_wasLoading) {
        m_wasLoading = false;
        m_model->restartEntrance();
        if (UiAnimations::enabled())
            m_entranceTick.start();
    }
    m_resultCount->setText(QString::number(shown.size()) + QStringLiteral(" danışman"));
    m_resultRow->show();
    m_stack->setCurrentWidget(shown.isEmpty() ? m_empty : static_cast<QWidget *>(m_list));
}

void DanismanlarView::refreshFilterLook()
{
    // The cast holds because buildSearchRow stores a FilterButton in m_filterButton. The number is
    // the one applyFilters counted, so the badge speaks of the applied filter, not the draft.
    static_cast<FilterButton *>(m_filterButton)->setCount(m_filterCount);
    m_clearFilters->setVisible(m_filterCount > 0);
}

namespace {
// The sections stand in the order category, meeting kind, approval, sorting, which the callbacks
// in openFilterSheet tell apart by number. Each chip's second text is its value, compared letter
// by letter in DanismanDizinFiltresi, so "puan" or "yuzyuze" must be spelled the same in both
// places.
QList<FiltreSheet::Bolum> filtreBolumleri()
{
    using Chip = FiltreSheet::Chip;
    const auto c
        = [](const char *label, const char *value, const IconGlyph &icon, QRgb from, QRgb to) {
              return Chip{QString::fromUtf8(label),
                          QString::fromUtf8(value),
                          icon,
                          QColor::fromRgba(from),
                          QColor::fromRgba(to)};
          };
    constexpr QRgb grey = 0xFF607D8B;
    constexpr QRgb greyTo = 0xFF90A4AE;
    return {
        {QStringLiteral("Kategori"),
         Fa::tag,
         {c("Tümü", "Tümü", {}, 0xFF005DA9, 0xFF00AEEF),
          c("Eğitim", "Eğitim", Fa::graduationCap, 0xFF7B1FA2, 0xFFAB47BC),
          c("Kariyer", "Kariyer", Fa::briefcase, 0xFFE65100, 0xFFFF8F00),
          c("Psikoloji", "Psikoloji", Fa::brain, 0xFFAD1457, 0xFFE91E63),
          c("Aile", "Aile", Fa::peopleRoof, 0xFF2E7D32, 0xFF66BB6A),
          c("Çocuk", "Çocuk", Fa::child, 0xFF00838F, 0xFF26C6DA)}},
        {QStringLiteral("Görüşme Tipi"),
         Fa::video,
         {c("Tümü", "", {}, grey, greyTo),
          c("Online", "online", Fa::video, 0xFF00897B, 0xFF4DB6AC),
          c("Yüz Yüze", "yuzyuze", Fa::handshake, 0xFF3949AB, 0xFF7986CB)}},
        {QStringLiteral("Onay Durumu"),
         Fa::circleCheck,
         {c("Tümü", "", {}, grey, greyTo),
          c("Onaylı", "onaylandi", Fa::check, 0xFF2E7D32, 0xFF66BB6A),
          c("Beklemede", "beklemede", Fa::clock, 0xFFE65100, 0xFFFFA726)}},
        {QStringLiteral("Sıralama"),
         Fa::sort,
         {c("Varsayılan", "varsayilan", {}, grey, greyTo),
          c("Puana Göre", "puan", Fa::star, 0xFFFF8F00, 0xFFFFCA28),
          c("Deneyime Göre", "deneyim", Fa::medal, 0xFF3949AB, 0xFF7986CB),
          c("Ücrete Göre", "ucret", Fa::moneyBill, 0xFF2E7D32, 0xFF66BB6A)}},
    };
}
} // namespace

void DanismanlarView::openFilterSheet()
{
    // One sheet at a time: a press while m_sheet is set does nothing.
    if (m_sheet)
        return;
    FiltreSheet::Config config;
    config.title = QStringLiteral("Detaylı Filtre");
    config.subtitle = QStringLiteral("Aradığınız danışmanı hızla bulun");
    config.gradient = {kBrandFrom, kBrandTo, QColor::fromRgba(0xFF4FC3F7)};
    config.bolumler = filtreBolumleri();
    config.maxWidth = 720;
    config.backdropAlpha = 90;
    // The category is read from the controller, which owns it, and the other three from the draft.
    // What is not one of the named cases is the sorting.
    config.value = [this](int b) {
        switch (b) {
        case kategori:
            return m_controller->selectedFilter();
        case gorusme:
            return m_secim.gorusme;
        case onay:
            return m_secim.onay;
        default:
            return m_secim.siralama;
        }
    };
    // A category goes to the controller at once, while the other choices only change the draft and
    // wait for apply.
    config.set = [this](int b, const QString &value) {
        switch (b) {
        case kategori:
            Guarded::start(m_controller->selectFilter(value));
            break;
        case gorusme:
            m_secim.gorusme = value;
            break;
        case onay:
            m_secim.onay = value;
            break;
        default:
            m_secim.siralama = value;
            break;
        }
    };
    config.clear = [this] {
        clearFilters();
    };
    config.apply = [this] {
        applyFilters();
    };
    m_sheet = new FiltreSheet(window(), std::move(config));
}

void DanismanlarView::clearFilters()
{
    m_secim.gorusme.clear();
    m_secim.siralama = QStringLiteral("varsayilan");
    m_secim.onay.clear();
    // Called before applyFilters, because that reads the category back from the controller and
    // would otherwise take up the old one.
    Guarded::start(m_controller->selectFilter(QStringLiteral("Tümü")));
    applyFilters();
}

void DanismanlarView::applyFilters()
{
    // The controller's category wins over the draft's copy, so that both agree at the moment of
    // applying.
    m_secim.kategori = m_controller->selectedFilter();
    m_uygulanan = m_secim;
    // Counted from the applied copy: category "Aile" with sorting "puan" gives 2, and the badge
    // shows the same filter as the list below it.
    m_filterCount = m_uygulanan.aktifSayisi();
    refreshFilterLook();
    refreshList();
}

void DanismanlarView::onCardClicked(int row, int alan)
{
    // The row arrives through a signal as a plain number, so it is checked against the present
    // list before it is used.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // A copy and not a reference, so that d stays valid if the action below changes the model's
    // records.
    const DanismanModel d = m_model->danisman(row);
    using A = DanismanKartDelegate::Alan;
    switch (A(alan)) {
    case A::kart:
        // Only flips the state; the resize and the animation start from the model's acikDegisti
        // signal.
        m_model->toggle(d.id);
        break;
    case A::detay:
        m_rol.detayAc(d.id);
        break;
    case A::mesaj:
        openMessage(row);
        break;
    case A::ara:
        DanismanIletisimEylemi::ara(d.telefon);
        break;
    case A::eposta:
        DanismanIletisimEylemi::eposta(d.email);
        break;
    case A::whatsapp:
        DanismanIletisimEylemi::whatsapp(d.telefon);
        break;
    }
}

void DanismanlarView::openMessage(int row)
{
    const DanismanModel d = m_model->danisman(row);
    // A handler given by the role takes precedence; without one the shared message function opens
    // with this view as its parent argument.
    if (m_rol.mesajAc) {
        m_rol.mesajAc(d);
        return;
    }
    danismanMesajiAc(d, this);
}

void DanismanlarView::resizeCards(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return;
    // Moves are known by id and the list by row, so the rows are searched. An id that the filter
    // has removed matches nothing. The signal makes the list ask sizeHint again, which reads the
    // present openness.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (ids.contains(m_model->danisman(row).id))
            Q_EMIT m_delegate->sizeHintChanged(m_model->index(row));
}

void DanismanlarView::tickEntrance()
{
    const int last = m_model->rowCount() - 1;
    // The last row starts latest, so its end is the end of the whole entrance: with 20 rows that
    // is 19 * 50 + 400 = 1350 ms. It also stops here when the list is empty or animations are off.
    if (last < 0 || m_model->giris(last) >= 1.0) {
        m_entranceTick.stop();
        // One more repaint, since the previous one may have caught the cards just short of their
        // final place.
        m_list->viewport()->update();
        return;
    }
    const QModelIndex first = m_list->indexAt(QPoint(8, 1));
    QModelIndex bottom = m_list->indexAt(QPoint(8, m_list->viewport()->height() - 2));
    // The probe near the bottom finds nothing when the cards do not fill the viewport; the last
    // row is then also the last one shown.
    const int lastShown = bottom.isValid() ? bottom.row() : last;
    // Repaints only while a visible card is still coming in. Rows further down may still be due,
    // so the timer goes on without painting.
    if (first.isValid() && m_model->girisSuruyor(first.row(), lastShown))
        m_list->viewport()->update();
}

void DanismanlarView::updateMargins()
{
    const bool narrow = AppBreakpoints::isMobile(this);
    // The bottom margin is 0 so that the list runs to the edge; the delegate's end space keeps the
    // last card clear of the map button.
    layout()->setContentsMargins(narrow ? 10 : 24, narrow ? 8 : 20, narrow ? 10 : 24, 0);
}

void DanismanlarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMargins();
    // Aims at the painted circle, not the 64 px widget: the circle ends at x = 58 and y = 56
    // inside it, which puts it 16 px from the right and 90 px from the bottom. A 1000 x 700 view
    // gives (926, 554).
    m_mapButton->move(width() - 16 - 58, height() - 90 - 56);
    // Keeps the button above the stack, which is its sibling and covers the same area.
    m_mapButton->raise();
}

void DanismanlarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An effect that is still there means the entrance has not finished, and Stopped means it is
    // not running. It therefore plays on the first show and not again when the page is shown
    // later.
    if (m_searchEntrance->state() == QAbstractAnimation::Stopped && m_searchRow->graphicsEffect()) {
        if (UiAnimations::enabled())
            m_searchEntrance->start();
        else
            m_searchRow->setGraphicsEffect(nullptr);
    }
}
