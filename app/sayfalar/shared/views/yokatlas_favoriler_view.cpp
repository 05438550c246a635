/*
 * Lists the saved favourite programs as cards that are removed by a swipe to the left or the
 * Delete key. FavoriListView turns either one into its swiped signal; the page's handler then
 * takes the row out of the model, deletes it through FavoriService and reloads, so the list ends
 * up as the service reports it. FavoriDelegate paints from two sources, the record in the model
 * and the current drag distance in the list view. updateView() chooses between spinner, empty view
 * and list.
 */
#include "yokatlas_favoriler_view.h"

#include "atlas_ui.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
constexpr int kCardHeight = 92;
// Left free above and below each card, so a row is 92 + 2 * 5 = 102 px high and neighbouring cards
// are 10 px apart.
constexpr int kFavorilerGap = 5;

// Draws a card by hand and reads the record through favori(), not through data(). It belongs to
// the list view and only borrows the model, which has to live as long as it paints.
class FavoriDelegate : public QStyledItemDelegate
{
public:
    FavoriDelegate(FavoriListModel *model, FavoriListView *view)
        : QStyledItemDelegate(view)
        , m_model(model)
        , m_view(view)
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), kCardHeight + 2 * kFavorilerGap};
    }

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const FavoriProgram &f = m_model->favori(index.row());
        const AppColors &c = AppTheme::colors();
        QPainter &p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QRect slot = option.rect.adjusted(0, kFavorilerGap, 0, -kFavorilerGap);
        // Negative while this row is being dragged. The band is drawn at the fixed slot and the
        // card at the shifted position, so the drag uncovers the red from the right.
        const int offset = m_view->dragOffset(index.row());
        if (offset < 0) {
            // The red band behind the card, its trash icon at the end side.
            p.setPen(Qt::NoPen);
            p.setBrush(AtlasUi::red());
            p.drawRoundedRect(QRectF(slot), 14, 14);
            Icons::paint(p,
                         QRectF(slot.right() - 60, slot.top(), 48, slot.height()),
                         Fa::trashCan,
                         Qt::white,
                         20);
        }
        const QRect card = slot.translated(offset, 0);
        BoxPainter::paint(
            p, QRectF(card), BoxDecoration{c.card, 14, c.divider, 1, {{c.cardShadow, {0, 2}, 8}}});
        // From here on positions derive from the card, not the slot, so the contents move along
        // with the drag.
        const int x = card.left() + 14;
        const QRectF heart(x, card.top() + (card.height() - 44) / 2.0, 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(AtlasUi::red(), 0.12));
        p.drawRoundedRect(heart, 11, 11);
        Icons::paint(p, heart, Fa::heartSolid, AtlasUi::red(), 20);

        // The right limit for the text. A score column moves it left by its width plus 12: with a
        // score 70 px wide, the names end 82 px earlier.
        int right = card.right() - 14;
        if (f.sonTabanPuan) {
            const QFont vf = AppTypography::font(16, 700);
            // At least 60 px wide even for a short score, as the caption below shares the column.
            const int w = qMax(QFontMetrics(vf).horizontalAdvance(*f.sonTabanPuan), 60);
            const QRect col(right - w, card.top() + 22, w, 48);
            p.setFont(vf);
            p.setPen(AtlasUi::blue());
            p.drawText(
                col.adjusted(0, 0, 0, -22), Qt::AlignRight | Qt::AlignVCenter, *f.sonTabanPuan);
            p.setFont(AppTypography::font(11));
            p.setPen(c.textMuted);
            p.drawText(col.adjusted(0, 26, 0, 0),
                       Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Taban Puan"));
            right -= w + 12;
        }
        const int tx = x + 56;
        // The floor keeps the width positive when the row is very narrow.
        const int tw = qMax(20, right - tx);
        const QFont nf = AppTypography::font(14, 700);
        p.setFont(nf);
        p.setPen(c.textPrimary);
        p.drawText(QRect(tx, card.top() + 12, tw, 22),
                   Qt::AlignVCenter,
                   QFontMetrics(nf).elidedText(f.programAdi, Qt::ElideRight, tw));
        const QFont uf = AppTypography::font(12);
        p.setFont(uf);
        p.setPen(c.textMuted);
        p.drawText(QRect(tx, card.top() + 34, tw, 20),
                   Qt::AlignVCenter,
                   QFontMetrics(uf).elidedText(f.uniAdi, Qt::ElideRight, tw));
        const int ly = card.top() + 58;
        Icons::paint(p, QRectF(tx, ly, 12, 20), Fa::locationDot, c.textMuted, 11);
        p.setFont(AppTypography::font(12));
        // The city's width sets where the pill starts: the text begins at tx + 16, so tx + 24 +
        // cityW leaves 8 px between them.
        const int cityW = QFontMetrics(p.font()).horizontalAdvance(f.sehir);
        p.drawText(QRect(tx + 16, ly, tw - 16, 20), Qt::AlignVCenter, f.sehir);
        if (f.puanTuru) {
            // QString::toUpper() ignores the locale and would turn "i" into "I" instead of the
            // Turkish "İ".
            const QString text = TurkishText::upper(*f.puanTuru);
            const QFont pf = AppTypography::font(11, 700);
            const QRectF pill(
                tx + 24 + cityW, ly + 1, QFontMetrics(pf).horizontalAdvance(text) + 14, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(AtlasUi::cyan(), 0.14));
            p.drawRoundedRect(pill, 9, 9);
            p.setFont(pf);
            p.setPen(AtlasUi::cyan());
            p.drawText(pill, Qt::AlignCenter, text);
        }
        p.restore();
    }

private:
    FavoriListModel *m_model;
    FavoriListView *m_view;
};
} // namespace

// A flat list: only the invisible root has rows, so a valid parent reports none.
int FavoriListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_favoriler.size());
}

// The delegate does not use these texts; they serve assistive tools and the view's own
// type-to-find.
QVariant FavoriListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_favoriler.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_favoriler.at(index.row()).programAdi;
    return {};
}

// A full reset, so the view also loses its current row and selection with each reload.
void FavoriListModel::setFavoriler(const QList<FavoriProgram> &favoriler)
{
    beginResetModel();
    m_favoriler = favoriler;
    endResetModel();
}

// The row must exist, as it is not checked here. The removal has to sit between the begin and end
// calls to keep the view's indexes in step.
void FavoriListModel::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    m_favoriler.removeAt(row);
    endRemoveRows();
}

FavoriListView::FavoriListView(QWidget *parent)
    : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Selection stays on but is made invisible, since the delegate paints no selected state.
    setStyleSheet(QStringLiteral("QListView { background: transparent; } QListView::item:selected "
                                 "{ background: transparent; }"));
    viewport()->setAutoFillBackground(false);
}

// Both ways of removal end here. The drag state is cleared before the signal because its handler
// changes the rows, and an old row number would then shift a different card.
void FavoriListView::swipeAway(int row)
{
    m_dragRow = -1;
    m_dragOffset = 0;
    Q_EMIT swiped(row);
}

void FavoriListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press on empty space gives -1, which keeps the move and release handlers from treating it
    // as a swipe.
    m_dragRow = index.isValid() ? index.row() : -1;
    m_pressX = event->position().toPoint().x();
    m_dragOffset = 0;
    QListView::mousePressEvent(event);
}

void FavoriListView::mouseMoveEvent(QMouseEvent *event)
{
    // The base class does not see these moves, so a swipe does not also become a selection by
    // dragging. The offset is capped at 0, so a pull to the right leaves the card in place.
    if (m_dragRow >= 0 && (event->buttons() & Qt::LeftButton)) {
        // Only towards the start side.
        m_dragOffset = qMin(0, event->position().toPoint().x() - m_pressX);
        viewport()->update();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void FavoriListView::mouseReleaseEvent(QMouseEvent *event)
{
    const int row = m_dragRow;
    // Evaluated before the reset below. The card must pass 40 % of the width: in a 400 px
    // viewport, 161 px removes it while 160 px lets it fall back.
    const bool away = row >= 0 && -m_dragOffset > viewport()->width() * 0.4;
    m_dragRow = -1;
    m_dragOffset = 0;
    viewport()->update();
    if (away)
        swipeAway(row);
    QListView::mouseReleaseEvent(event);
}

void FavoriListView::keyPressEvent(QKeyEvent *event)
{
    // The keyboard counterpart of the swipe, acting on the current row; without one the key goes
    // to the base class.
    if (event->key() == Qt::Key_Delete && currentIndex().isValid()) {
        swipeAway(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

YokatlasFavorilerView::YokatlasFavorilerView(QWidget *parent)
    : QWidget(parent)
    , m_model(new FavoriListModel(this))
{
    setObjectName(QStringLiteral("favorilerView"));
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("favorilerBody"));
    body->setStyleSheet(QStringLiteral("#favorilerBody { background: %1; }")
                            .arg(AppTheme::css(AppTheme::backgroundColor())));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(10);

    m_subtitle = new QWidget(body);
    auto *sub = new QHBoxLayout(m_subtitle);
    sub->setContentsMargins(0, 0, 0, 0);
    sub->addWidget(
        AtlasUi::titleRow(
            Fa::heart, QStringLiteral("Favori Programlarım"), AtlasUi::red(), m_subtitle, 18),
        1);
    auto *clear = AtlasUi::textButton(
        QStringLiteral("Tümünü Temizle"), AtlasUi::red(), Fa::trashCan, m_subtitle);
    clear->setObjectName(QStringLiteral("clearAllButton"));
    connect(clear, &QPushButton::clicked, this, &YokatlasFavorilerView::tumunuTemizle);
    m_clearAll = clear;
    sub->addWidget(clear);
    column->addWidget(m_subtitle);
    AtlasUi::showOnDesktop(m_subtitle, body);

    auto *stackHost = new QWidget(body);
    m_stack = new QStackedLayout(stackHost);
    m_spinner = AtlasUi::spinner(stackHost);
    m_empty
        = AtlasUi::emptyView(Fa::heartCrack,
                             QStringLiteral("Henüz favori program eklemediniz"),
                             QStringLiteral("Program arama sayfasından favori ekleyebilirsiniz"),
                             {},
                             stackHost);
    m_list = new FavoriListView(stackHost);
    m_list->setObjectName(QStringLiteral("favoriList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FavoriDelegate(m_model, m_list));
    connect(m_list, &FavoriListView::swiped, this, [this](int row) {
        // The code is copied first, because the record is gone after removeAt().
        const QString code = m_model->favori(row).yopKodu;
        m_model->removeAt(row);
        if (!FavoriService::favoriSil(code))
            UserNotifier::error(QStringLiteral("Favoriler"), FavoriService::kayitHatasi());
        // Runs after a failure too, so a favourite the service still holds returns to the list.
        loadFavoriler();
    });
    m_stack->addWidget(m_spinner);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    column->addWidget(stackHost, 1);

    AtlasUi::framePage(this, body, QStringLiteral("Favori Programlarım"));
    updateView();
    loadFavoriler();
}

// Reads synchronously. The second updateView() has to follow the change of m_loading, or the
// spinner would stay on top.
void YokatlasFavorilerView::loadFavoriler()
{
    m_loading = true;
    updateView();
    m_model->setFavoriler(FavoriService::getFavoriler());
    m_loading = false;
    updateView();
}

void YokatlasFavorilerView::updateView()
{
    const bool empty = m_model->rowCount() == 0;
    m_stack->setCurrentWidget(m_loading ? m_spinner
                              : empty   ? m_empty
                                        : static_cast<QWidget *>(m_list));
    // Hidden when there is nothing to clear, so the confirmation is not offered for zero
    // favourites.
    m_clearAll->setVisible(!m_loading && !empty);
}

// Asks first; only accepting clears anything, and any other way out leaves the favourites alone.
// open() returns at once, so the work sits in the accepted handler, and the dialog deletes itself
// on closing.
void YokatlasFavorilerView::tumunuTemizle()
{
    auto *dialog = new ConfirmDialog(
        QStringLiteral("Tüm Favorileri Sil?"),
        QStringLiteral("%1 favori programınız silinecek.").arg(m_model->rowCount()),
        QStringLiteral("Hepsini Sil"),
        this,
        QStringLiteral("İptal"),
        AtlasUi::red());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        if (!FavoriService::tumFavorileriTemizle())
            UserNotifier::error(QStringLiteral("Favoriler"), FavoriService::kayitHatasi());
        // Reloads whether or not clearing succeeded, so the page shows what is really left.
        loadFavoriler();
    });
    dialog->open();
}
