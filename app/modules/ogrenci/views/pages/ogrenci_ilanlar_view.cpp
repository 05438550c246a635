/*
 * Shows the listings as painted cards in a page that scrolls as a whole. The search field and the
 * category chips pass their choice to the state object; its listings and loading flag come back
 * through subscriptions, which refill the model and pick the spinner, the list or the empty
 * notice. Cards are not widgets: one layout function gives the rectangles for measuring, painting
 * and hit testing, so the three agree. Because the button is only painted, an event filter on the
 * list's viewport handles its clicks and its cursor. The list is fixed to the summed height of its
 * rows, which has to be worked out again when the records or the width change.
 */
#include "ogrenci_ilanlar_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_ilanlar_state.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/debounced_search.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/record_list_model.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Card measures in logical pixels. yerlesim() adds them up, so changing one moves the painting,
// the row height and the click area together.
constexpr int kPad = 16;
constexpr int kAvatar = 40;
constexpr int kButton = 40;
constexpr int kFooter = 26;
const QColor kOrange = QColor::fromRgba(0xFFF58220);
const QColor kBrand = QColor::fromRgba(0xFF005DA9);

// The comparison is made on a lower-cased copy, and QString::toLower ignores the system locale, so
// "ONLINE" matches under a Turkish locale too. An unlisted or empty type gets the brand blue.
QColor tipRengi(const QString &tip)
{
    const QString t = tip.toLower();
    if (t == u"online")
        return QColor::fromRgba(0xFF00AEEF);
    if (t == u"yuz_yuze")
        return QColor::fromRgba(AppTheme::isDark() ? 0xFF66BB6A : 0xFF4CAF50);
    if (t == u"grup")
        return QColor::fromRgba(0xFF9C27B0);
    return kBrand;
}

class IlanlarModel : public RecordListModel<OgrenciIlan>
{
public:
    using RecordListModel::RecordListModel;

protected:
    QString title(const OgrenciIlan &i) const override { return i.baslik; }
};

// The card's parts at a width: description lines and where things lie.
struct KartYerlesimi
{
    // The card without the 12 px gap that separates it from the next row. Its bottom is set last,
    // once the heights of the parts are known.
    QRect kart;
    QRect avatar;
    QRect ad;
    QRect tarih;
    QRect rozet;
    QRect baslik;
    QRect aciklama;
    // The footer line: category chip and duration from the left, price from the right, all within
    // this one rectangle.
    QRect alt;
    QRect buton;
};

// Measuring and painting must ask for the same size and weight, or texts would overrun their
// rectangles: the badge uses 11/700, the title 15/700 and the description 13/400 in both places.
QFont fontOf(int size, int weight)
{
    return AppTypography::font(size, weight);
}

// Height of the wrapped description, capped at three lines; 0 when there is none. The 10000 is
// only spare height for the wrapping. With a line spacing of 17, a text 85 px tall is cut to 51.
int aciklamaYuksekligi(const OgrenciIlan &i, int width)
{
    if (i.aciklama.isEmpty())
        return 0;
    const QFontMetrics fm(fontOf(13, 400));
    const QRect r = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, i.aciklama);
    return qMin(r.height(), 3 * fm.lineSpacing());
}

// Stacks the parts from the top down and ignores the height of `row`, so callers may pass any
// height. With a title line of 20 px, no description and the row at 0, y goes 16, 68, 94, 132,
// 188: the card is 188 px high.
KartYerlesimi yerlesim(const QRect &row, const OgrenciIlan &i)
{
    KartYerlesimi k;
    k.kart = row.adjusted(0, 0, 0, -12);
    const int left = k.kart.left() + kPad;
    const int width = k.kart.width() - 2 * kPad;
    int y = k.kart.top() + kPad;
    k.avatar = QRect(left, y, kAvatar, kAvatar);
    const QString rozet = i.tipEtiketi();
    // 10 px of padding on either side of the text. The badge is anchored to the right edge and
    // takes the width it needs; the name and the date get what remains to its left.
    const int rozetW = QFontMetrics(fontOf(11, 700)).horizontalAdvance(rozet) + 20;
    k.rozet = QRect(k.kart.right() - kPad - rozetW, y + 8, rozetW, 24);
    const int textLeft = left + kAvatar + 12;
    k.ad = QRect(textLeft, y + 2, k.rozet.left() - 8 - textLeft, 20);
    k.tarih = QRect(textLeft, y + 22, k.ad.width(), 16);
    y += kAvatar + 12;
    const int baslikH = QFontMetrics(fontOf(15, 700)).lineSpacing();
    k.baslik = QRect(left, y, width, baslikH);
    y += baslikH + 6;
    const int aciklamaH = aciklamaYuksekligi(i, width);
    k.aciklama = QRect(left, y, width, aciklamaH);
    // The gap below the description is added only when there is one, so a card without it closes
    // up instead of leaving a hole.
    if (aciklamaH > 0)
        y += aciklamaH + 10;
    k.alt = QRect(left, y, width, kFooter);
    y += kFooter + 12;
    k.buton = QRect(left, y, width, kButton);
    y += kButton + kPad;
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the -1.
    k.kart.setBottom(y - 1);
    return k;
}

class IlanKartiCizici : public QStyledItemDelegate
{
public:
    // The model is borrowed, not owned: the view is its parent. Row numbers of the indexes are
    // used directly on it, so the list must show this very model with no proxy in between.
    explicit IlanKartiCizici(const IlanlarModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row is measured at the viewport's width, the width it will be painted at; 600 is
        // used only when the option names no item view.
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const int width = view ? view->viewport()->width() : 600;
        const KartYerlesimi k = yerlesim(QRect(0, 0, width, 10000), m_model->at(index.row()));
        // Puts back the 12 px that yerlesim() took off. Without them, the next row would begin
        // right at this card's edge.
        return {width, k.kart.height() + 12};
    }

    // Draws from the rectangles yerlesim() gives for the row, the same ones applyButtonRect()
    // tests clicks against. The outer save and restore keep pens, fonts and hints from leaking
    // into the next row.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const OgrenciIlan &i = m_model->at(index.row());
        const KartYerlesimi k = yerlesim(option.rect, i);
        const AppColors &c = AppTheme::colors();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        // The half-pixel inset puts the 1 px outline on pixel centres, so its straight edges stay
        // sharp with antialiasing on.
        card.addRoundedRect(QRectF(k.kart).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        p->fillPath(card, c.card);
        p->setPen(QPen(withOpacity(c.divider, 0.6), 1));
        p->drawPath(card);

        // Avatar: the photo, else a person on a light blue disc.
        const QPixmap photo = i.danismanFoto.isEmpty()
                                  ? QPixmap()
                                  : NetworkPixmaps::instance().pixmap(i.danismanFoto);
        QPainterPath disc;
        disc.addEllipse(QRectF(k.avatar));
        // The disc is painted under a photo as well, so it shows through where the photo is
        // transparent.
        p->fillPath(disc, withOpacity(kBrand, 0.12));
        if (!photo.isNull()) {
            p->save();
            p->setClipPath(disc);
            // Scaled in device pixels so that the photo stays sharp on dense screens: at a ratio
            // of 2 the 40 px avatar is drawn from at least 80 pixels a side.
            p->drawPixmap(k.avatar,
                          photo.scaled(k.avatar.size() * p->device()->devicePixelRatioF(),
                                       Qt::KeepAspectRatioByExpanding,
                                       Qt::SmoothTransformation));
            p->restore();
        } else {
            Icons::paint(*p, QRectF(k.avatar), Fa::user, kBrand, 18);
        }
        p->setPen(c.textPrimary);
        p->setFont(fontOf(14, 600));
        p->drawText(k.ad, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(p->font()).elidedText(i.danismanAdi, Qt::ElideRight, k.ad.width()));
        // A missing date leaves its line blank; the parts below do not move up, as the header
        // height comes from the avatar.
        if (!i.tarih.isEmpty()) {
            p->setPen(c.textMuted);
            p->setFont(fontOf(11, 400));
            p->drawText(k.tarih, Qt::AlignLeft | Qt::AlignVCenter,
                        OgrenciIlanKurallari::formatDate(i.tarih));
        }
        const QColor tip = tipRengi(i.tip);
        QPainterPath rozet;
        rozet.addRoundedRect(QRectF(k.rozet), 12, 12);
        p->fillPath(rozet, withOpacity(tip, 0.1));
        p->setPen(tip);
        p->setFont(fontOf(11, 700));
        p->drawText(k.rozet, Qt::AlignCenter, i.tipEtiketi());

        p->setPen(c.textPrimary);
        p->setFont(fontOf(15, 700));
        p->drawText(k.baslik, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(p->font()).elidedText(i.baslik, Qt::ElideRight, k.baslik.width()));
        // A height of 0 makes the rectangle empty and skips the text. Otherwise the whole text is
        // drawn and the clip cuts it after the third line. The inner save and restore end that
        // clip; without them the footer and the button would be clipped away.
        if (!k.aciklama.isEmpty()) {
            p->setPen(c.textBody);
            p->setFont(fontOf(13, 400));
            p->save();
            p->setClipRect(k.aciklama);
            p->drawText(k.aciklama, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, i.aciklama);
            p->restore();
        }

        // x is where the next footer part starts. Without a category the duration begins at the
        // card's padding; with a chip from 16 to 85 it begins at 97.
        int x = k.alt.left();
        if (!i.kategori.isEmpty()) {
            p->setFont(fontOf(11, 600));
            const int w = QFontMetrics(p->font()).horizontalAdvance(i.kategori) + 20;
            const QRect chip(x, k.alt.top() + 1, w, 24);
            QPainterPath path;
            path.addRoundedRect(QRectF(chip), 12, 12);
            p->fillPath(path, c.surfaceLow);
            p->setPen(c.textBody);
            p->drawText(chip, Qt::AlignCenter, i.kategori);
            x = chip.right() + 12;
        }
        if (i.sureVar()) {
            const QRect clock(x, k.alt.top(), 16, kFooter);
            Icons::paint(*p, QRectF(clock), Fa::clock, c.textMuted, 12);
            p->setPen(c.textMuted);
            p->setFont(fontOf(12, 500));
            p->drawText(QRect(clock.right() + 4, k.alt.top(), 80, kFooter),
                        Qt::AlignLeft | Qt::AlignVCenter, i.sure + QStringLiteral(" dk"));
        }
        p->setPen(kOrange);
        p->setFont(fontOf(17, 800));
        p->drawText(k.alt, Qt::AlignRight | Qt::AlignVCenter, i.fiyatMetni());

        // The click handler in eventFilter() tests the same condition, so a button painted grey
        // opens nothing. Change both together.
        const bool canApply = i.danismanId > 0;
        QPainterPath button;
        button.addRoundedRect(QRectF(k.buton), 12, 12);
        p->fillPath(button, canApply ? kBrand : withOpacity(c.textPrimary, 0.12));
        p->setPen(canApply ? QColor(Qt::white) : withOpacity(c.textPrimary, 0.38));
        p->setFont(fontOf(14, 700));
        p->drawText(k.buton, Qt::AlignCenter, QStringLiteral("Başvur"));
        p->restore();
    }

private:
    const IlanlarModel *m_model;
};

// The colour is written into the style sheet once, so the label keeps it until someone sets a new
// sheet.
QLabel *ilanYazisi(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(t, parent);
    label->setFont(AppTypography::font(size, weight));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(color)));
    return label;
}
} // namespace

// Builds the page from top to bottom, then subscribes, then fetches. The order matters:
// syncContent() uses m_content and m_list, so both must exist before the first call.
OgrenciIlanlarView::OgrenciIlanlarView(QWidget *parent)
    : QWidget(parent)
    , m_state(makeController<OgrenciIlanlarState>())
{
    setObjectName(QStringLiteral("ogrenciIlanlarView"));
    const AppColors &c = AppTheme::colors();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ilanlarSayfasi"));
    // Chosen once here; a later change of the window's width does not alter the margins.
    const int margin = AppBreakpoints::isMobile(AppBreakpoints::windowWidth(this)) ? 16 : 28;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(margin, margin, margin, 100);
    column->setSpacing(16);

    auto *subtitle = new QHBoxLayout;
    subtitle->setSpacing(12);
    auto *tile = new QLabel(page);
    tile->setFixedSize(40, 40);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(Fa::bullhorn, 18, kOrange, devicePixelRatioF()));
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;")
                            .arg(AppTheme::css(withOpacity(kOrange, 0.12))));
    subtitle->addWidget(tile);
    QLabel *line = ilanYazisi(QStringLiteral("Danışmanlık hizmetlerini keşfedin ve başvurun"),
                        14,
                        500,
                        c.textBody,
                        page);
    line->setWordWrap(true);
    subtitle->addWidget(line, 1);
    column->addLayout(subtitle);

    m_search = new QLineEdit(page);
    m_search->setObjectName(QStringLiteral("ilanArama"));
    m_search->setPlaceholderText(QStringLiteral("İlan ara... (başlık, kategori, danışman)"));
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, c.textMuted), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    column->addWidget(m_search);
    // Each pause in typing asks the service; the newest reply is shown.
    auto *debounce = new DebouncedSearch(m_search, std::chrono::milliseconds(300));
    // Trimmed, so spaces around the words do not become part of the query.
    connect(debounce, &DebouncedSearch::search, this, [this](const QString &text) {
        Guarded::start(m_state->aramaDegisti(text.trimmed()));
    });

    m_chips = chips();
    column->addWidget(m_chips);

    // The order of the addWidget() calls below fixes the page numbers syncContent() relies on: 0
    // spinner, 1 list, 2 empty notice.
    m_content = new QStackedWidget(page);
    auto *loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new ProgressSpinner(28, kBrand, loading), 0, Qt::AlignCenter);
    loading->setMinimumHeight(160);
    m_content->addWidget(loading);
    // One model serves the list and its delegate. applyButtonRect() and eventFilter() static_cast
    // the list's model to this type, so replacing it with another type would break them.
    auto *model = new IlanlarModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("ilanListesi"));
    m_list->setModel(model);
    m_list->setItemDelegate(new IlanKartiCizici(model, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    // Without tracking, move events arrive only while a button is held, and the cursor would not
    // change on hover. The scroll area passes the setting on to its viewport.
    m_list->setMouseTracking(true);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The filter sits on the viewport because that is the widget which gets the list's mouse
    // events, and its coordinates are the ones indexAt() and visualRect() work in.
    m_list->viewport()->installEventFilter(this);
    m_content->addWidget(m_list);
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("ilanYok"));
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setSpacing(6);
    auto *icon = new QLabel(empty);
    icon->setPixmap(Icons::pixmap(Fa::bullhorn, 40, c.textHint, devicePixelRatioF()));
    emptyColumn->addWidget(icon, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(
        ilanYazisi(QStringLiteral("Henüz ilan bulunmuyor"), 16, 700, c.textPrimary, empty),
        0,
        Qt::AlignHCenter);
    emptyColumn->addWidget(ilanYazisi(QStringLiteral("Yeni ilanlar eklendiğinde burada göreceksiniz"),
                                13,
                                400,
                                c.textMuted,
                                empty),
                           0,
                           Qt::AlignHCenter);
    m_content->addWidget(empty);
    column->addWidget(m_content);
    column->addStretch(1);
    outer->addWidget(plainScrollArea(page, this));

    // The records go into the model first, since syncContent() measures the model's rows. Photos
    // are requested here, once per update, rather than during painting; listings without one are
    // skipped.
    m_state->ilanlar.subscribe(this, [this, model] {
        model->setRecords(m_state->ilanlar());
        for (const OgrenciIlan &i : m_state->ilanlar()) {
            if (!i.danismanFoto.isEmpty())
                NetworkPixmaps::instance().request(i.danismanFoto, 200);
        }
        syncContent();
    });
    m_state->yukleniyor.subscribe(this, [this] { syncContent(); });
    // Repaints the visible cards whenever a picture finishes, without checking whose it is. The
    // viewport is the context object, so the connection ends with it.
    connect(&NetworkPixmaps::instance(), &NetworkPixmaps::finished, m_list->viewport(), [this] {
        m_list->viewport()->update();
    });
    // Picks the right part for the state's current values before the fetch starts.
    syncContent();
    Guarded::start(m_state->fetchIlanlar());
}

OgrenciIlanlarView::~OgrenciIlanlarView() = default;

// Builds the chips from the state's category list. Which one is checked follows the state, not a
// button group.
QWidget *OgrenciIlanlarView::chips()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("ilanKategorileri"));
    auto *flow = new FlowLayout(box, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const AppColors &c = AppTheme::colors();
    for (const QString &kategori : OgrenciIlanlarState::kategoriler()) {
        auto *chip = new QPushButton(kategori, box);
        chip->setObjectName(QStringLiteral("kategori_") + kategori);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                           " border-radius: 16px; padding: 7px 16px; font-size: 13px;"
                           " font-weight: 500; }"
                           "QPushButton:checked { background: %4; color: white; border-color: %4;"
                           " font-weight: 600; }")
                .arg(AppTheme::css(c.card),
                     AppTheme::css(c.textMuted),
                     AppTheme::css(c.divider),
                     AppTheme::css(kOrange)));
        // The category is captured by value: the loop variable is gone by the time of the click.
        connect(chip, &QPushButton::clicked, this, [this, kategori] {
            Guarded::start(m_state->kategoriSec(kategori));
        });
        flow->addWidget(chip);
    }
    // Chips are matched by their text, so the caption must stay equal to the category string; a
    // shortened or decorated caption would never be shown as checked.
    const auto sync = [this, box] {
        for (auto *chip : box->findChildren<QPushButton *>())
            chip->setChecked(chip->text() == m_state->seciliKategori());
    };
    // The direct call sets the first selection; the subscription covers later changes.
    sync();
    m_state->seciliKategori.subscribe(box, sync);
    return box;
}

// Loading wins over the listings: during a new search the spinner replaces the old cards. The list
// is refitted whichever part is shown.
void OgrenciIlanlarView::syncContent()
{
    if (m_state->yukleniyor())
        m_content->setCurrentIndex(0);
    else
        m_content->setCurrentIndex(m_state->ilanlar().isEmpty() ? 2 : 1);
    fitList();
}

void OgrenciIlanlarView::fitList()
{
    // The page scrolls, not the list: it is as tall as its cards.
    m_list->doItemsLayout();
    // Sums the delegate's row heights; cards of 200 and 236 px make a list of 436.
    int height = 0;
    const int rows = m_list->model()->rowCount();
    for (int row = 0; row < rows; ++row)
        height += m_list->sizeHintForIndex(m_list->model()->index(row, 0)).height();
    // At least 1 px. A stacked widget takes its size hint from its largest page, so an emptied
    // list must shrink for the page not to keep the height of the old cards.
    m_list->setFixedHeight(qMax(1, height));
}

// Lays the row out again from its current place in the viewport, so nothing cached can go stale. A
// row out of range gives a null rectangle, which contains no point.
QRect OgrenciIlanlarView::applyButtonRect(int row) const
{
    const auto *model = static_cast<const IlanlarModel *>(m_list->model());
    if (row < 0 || row >= model->rowCount())
        return {};
    return yerlesim(m_list->visualRect(model->index(row)), model->at(row)).buton;
}

// Handles resizes, clicks and hovering on the list's viewport. Apart from a release on a button,
// events go on to the list as usual.
bool OgrenciIlanlarView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            // Only a new width can rewrap texts and change row heights. fitList() itself changes
            // the height, so reacting to that would make it trigger itself. The call is queued so
            // that the list is not resized in the middle of its own resize event.
            if (resize->size().width() != resize->oldSize().width())
                QMetaObject::invokeMethod(this, [this] { fitList(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
            const auto *model = static_cast<const IlanlarModel *>(m_list->model());
            // indexAt() finds the row, then the button's rectangle decides; a release elsewhere on
            // the card does nothing here.
            if (index.isValid() && applyButtonRect(index.row()).contains(mouse->position().toPoint())) {
                const qint64 id = model->at(index.row()).danismanId;
                if (id > 0) {
                    // With no active navigator the click has no effect.
                    if (AppNavigator *nav = AppNavigator::active())
                        nav->push(QStringLiteral("/ogrenci/danisman-detay/") + QString::number(id));
                }
                // A release on the button is consumed even when there is no counsellor to open, so
                // the list does not handle it as well.
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
            const bool over = index.isValid()
                              && applyButtonRect(index.row()).contains(mouse->position().toPoint());
            // Set on the viewport, where the pointer is, and put back to the arrow as soon as it
            // leaves the button.
            m_list->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    return QWidget::eventFilter(watched, event);
}
