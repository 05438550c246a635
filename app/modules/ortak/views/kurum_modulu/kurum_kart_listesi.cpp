/*
 * Shows KurumKart records as painted cards, with a spinner and an empty message as the other pages
 * of the same stack. goster() hands the cards to the model, whose reset makes the view ask the
 * delegate for heights and painting, and durum() then picks the visible page. The pages are told
 * apart by index alone, 0 loading, 1 empty and 2 contents, so the order in which they are added
 * matters.
 */
#include "kurum_kart_listesi.h"

#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/progress_spinner.h"

#include <QAction>
#include <QBoxLayout>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// Keeps no state of its own: each call reads the card through KartRole. Both methods pass on the
// option's font, because a height measured with another font would not match what is painted.
class KurumKartDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        index.data(KurumKartModel::KartRole)
            .value<KurumKart>()
            .paint(*painter, option.rect, option.font, false);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // An option without a width gets 400 px, so that text is not wrapped at zero width.
        const int width = option.rect.width() > 0 ? option.rect.width() : 400;
        return {
            width,
            index.data(KurumKartModel::KartRole).value<KurumKart>().yukseklik(width, option.font)};
    }
};
} // namespace

void KurumKartModel::setKartlar(QList<KurumKart> kartlar)
{
    beginResetModel();
    m_kartlar = std::move(kartlar);
    endResetModel();
}

int KurumKartModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows under the invalid root index and none under a card.
    return parent.isValid() ? 0 : int(m_kartlar.size());
}

QVariant KurumKartModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_kartlar.size())
        return {};
    if (role == KartRole)
        return QVariant::fromValue(m_kartlar.at(index.row()));
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_kartlar.at(index.row()).baslik;
    return {};
}

KurumListeYigini::KurumListeYigini(const QString &bosMesaj,
                                   const IconGlyph &bosIkon,
                                   QWidget *parent)
    : QStackedWidget(parent)
{
    auto *yukleme = new QWidget;
    auto *yuklemeLayout = new QVBoxLayout(yukleme);
    auto *spinner = new ProgressSpinner(32, AppTheme::primary());
    spinner->setObjectName(QStringLiteral("kurumListeYukleniyor"));
    yuklemeLayout->addWidget(spinner, 0, Qt::AlignCenter);
    addWidget(yukleme);

    auto *bos = new EmptyState(bosMesaj, bosIkon);
    bos->setObjectName(QStringLiteral("kurumListeBos"));
    addWidget(bos);

    auto *yenile = new QAction(QStringLiteral("Yenile"), this);
    yenile->setShortcut(QKeySequence::Refresh);
    // Limits the shortcut to focus inside this stack, so that two list pages in one window do not
    // compete for the same key.
    yenile->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(yenile, &QAction::triggered, this, &KurumListeYigini::yenileIstendi);
    addAction(yenile);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setCurrentIndex(0);
}

void KurumListeYigini::setIcerik(QWidget *icerik)
{
    // Deleting a page also takes it out of the stack, so count() falls and the loop ends with the
    // two fixed pages left.
    while (count() > 2)
        delete widget(2);
    addWidget(icerik);
}

void KurumListeYigini::durum(bool yukleniyor, bool bos)
{
    // Loading wins over everything, so a reload hides cards already held. Without contents count()
    // is 2, and durum(false, false) falls back to the empty page instead of an index that does not
    // exist.
    setCurrentIndex(yukleniyor ? 0 : (bos || count() < 3 ? 1 : 2));
}

KurumKartListesi::KurumKartListesi(const QString &bosMesaj,
                                   const IconGlyph &bosIkon,
                                   QWidget *parent)
    : KurumListeYigini(bosMesaj, bosIkon, parent)
    , m_model(this)
    , m_liste(new QListView)
{
    auto *listeSayfasi = new QWidget;
    auto *listeLayout = new QVBoxLayout(listeSayfasi);
    listeLayout->setContentsMargins(12, 12, 12, 0);
    m_liste->setObjectName(QStringLiteral("kurumKartListesi"));
    m_liste->setModel(&m_model);
    // The view does not own its delegate, so the parent given here is what frees it.
    m_liste->setItemDelegate(new KurumKartDelegate(m_liste));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    m_liste->setFocusPolicy(Qt::NoFocus);
    m_liste->setUniformItemSizes(false);
    // Lays the cards out again on a resize, since their heights depend on the width.
    m_liste->setResizeMode(QListView::Adjust);
    m_liste->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    listeLayout->addWidget(m_liste);
    setIcerik(listeSayfasi);
}

void KurumKartListesi::goster(bool yukleniyor, QList<KurumKart> kartlar)
{
    // The model is filled first because the next line reads its row count; `kartlar` is moved from
    // by then.
    m_model.setKartlar(std::move(kartlar));
    durum(yukleniyor, m_model.rowCount() == 0);
}
