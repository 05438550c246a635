/*
 * Shows a declared table in a QTableView whose row 0 and column 0 are headings painted as ordinary
 * cells, the view's own headers being hidden. `hesapla` works the cells out from the controller's
 * list and context, hands them to the model and then chooses between the table and a note; it runs
 * at construction and again when the list or the selection changes. Rows are fixed by the
 * declaration while columns arrive with the cells, so each new set of cells resets the model. The
 * delegate gets all it paints through the model's roles, apart from the highlight colour.
 */
#include "ofis_tablo.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "modules/ortak/views/cip_cizimi.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/role_color_scheme.h"

#include <QHeaderView>
#include <QPainter>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kTabloBaslikBoyu = 48;
// The step from one stacked chip to the next; a chip is painted 2 lower than this, which leaves
// the gap.
constexpr int kTabloCipBoyu = 24;
constexpr int kTabloIlkSutun = 96;

// Paints the headings, the rows' labels and the cells' chips.
class TabloDelegate : public QStyledItemDelegate
{
public:
    TabloDelegate(QColor vurgu, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_vurgu(vurgu)
    {
    }

    // Paints the whole cell without calling the base class, so no selection or focus marks of the
    // style appear. The view uses one painter for many cells, so save and restore keep this cell's
    // pen, brush and font from reaching the next.
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = o.rect.adjusted(4, 4, -4, -4);
        const int tur = i.data(OfisTabloModel::TurRolu).toInt();
        const QString metin = i.data(Qt::DisplayRole).toString();
        if (tur == OfisTabloModel::kose) {
            p->setFont(CipCizimi::font(13, 700));
            p->setPen(AppTheme::textDark());
            p->drawText(r, Qt::AlignCenter, metin);
        } else if (tur == OfisTabloModel::sutunBasligi) {
            const bool vurgulu = i.data(OfisTabloModel::VurguRolu).toBool();
            if (vurgulu) {
                p->setPen(Qt::NoPen);
                p->setBrush(m_vurgu);
                p->drawRoundedRect(r, 8, 8);
            }
            // The title sits at the bottom of the upper part and the subtitle at the top of the
            // lower, so they meet in the middle. In a row 48 high, `r` is 40 high, the title gets
            // 18 and the subtitle 16.
            const QRect ust(r.left(), r.top() + 4, r.width(), r.height() / 2 - 2);
            const QRect alt(r.left(), ust.bottom(), r.width(), r.bottom() - ust.bottom() - 2);
            p->setFont(CipCizimi::font(13, 700));
            p->setPen(vurgulu ? QColor(Qt::white) : AppTheme::textDark());
            p->drawText(ust, Qt::AlignHCenter | Qt::AlignBottom, metin);
            p->setFont(CipCizimi::font(11, 400));
            p->setPen(vurgulu ? withOpacity(Qt::white, 0.7) : AppTheme::textGray());
            p->drawText(alt, Qt::AlignHCenter | Qt::AlignTop, i.data(OfisTabloModel::AltRolu).toString());
        } else if (tur == OfisTabloModel::satirBasligi) {
            const QColor renk = i.data(OfisTabloModel::RenkRolu).value<QColor>();
            // A fixed height about the middle, so the label does not grow with a row made tall by
            // stacked chips.
            const QRect pill(r.left(), r.center().y() - 14, r.width(), 28);
            p->setPen(Qt::NoPen);
            p->setBrush(withOpacity(renk, 0.14));
            p->drawRoundedRect(pill, 8, 8);
            p->setFont(CipCizimi::font(13, 700));
            p->setPen(renk);
            p->drawText(pill, Qt::AlignCenter, metin);
        } else {
            const QStringList cipler = i.data(OfisTabloModel::CiplerRolu).toStringList();
            // Without chips the display text is the declared `bosHucre`. With chips it is their
            // joined text, which is not painted.
            if (cipler.isEmpty()) {
                p->setFont(CipCizimi::font(13, 400));
                p->setPen(AppTheme::textGray());
                p->drawText(r, Qt::AlignCenter, metin);
            } else {
                const QColor renk = i.data(OfisTabloModel::RenkRolu).value<QColor>();
                // The chips stacked in the cell's middle, in line with the row's label.
                int y = r.center().y() - int(cipler.size()) * kTabloCipBoyu / 2 + 1;
                // Two chips in a row 58 high that starts at 0: the middle is 28, so the chips
                // start at 5 and 29, each 22 high.
                for (const QString &c : cipler) {
                    CipCizimi::ciz(*p, QRect(r.left(), y, r.width(), kTabloCipBoyu - 2), renk, c, {}, 12,
                                   {.dolgu = 0.16, .kenar = 0.0, .metin = AppTheme::textDark()});
                    y += kTabloCipBoyu;
                }
            }
        }
        p->restore();
    }

    // Sets the row heights, since the vertical header resizes to contents; the width counts for
    // little, as the columns are stretched or fixed.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &i) const override
    {
        const int tur = i.data(OfisTabloModel::TurRolu).toInt();
        if (tur == OfisTabloModel::kose || tur == OfisTabloModel::sutunBasligi)
            return {80, kTabloBaslikBoyu};
        const qsizetype n = i.data(OfisTabloModel::CiplerRolu).toStringList().size();
        // One chip needs 34 and is raised to 44, while three need 82. The row takes the height of
        // its tallest cell.
        return {80, std::max<int>(44, int(n) * kTabloCipBoyu + 10)};
    }

private:
    QColor m_vurgu;
};
} // namespace

OfisTabloModel::OfisTabloModel(Ofis::Tablo tanim, QObject *parent)
    : QAbstractTableModel(parent)
    , m_tanim(std::move(tanim))
{
}

// A full reset, because the number of columns may change with the cells; it is also the signal on
// which `OfisTablo` fixes the label column again. `data` reads the cells by declared row and given
// column, so they must cover every such pair.
void OfisTabloModel::setHucreler(Ofis::TabloHucreleri hucreler)
{
    beginResetModel();
    m_hucreler = std::move(hucreler);
    endResetModel();
}

// Row 0 holds the headings, so three declared rows give four. A valid parent has no rows, as cells
// have no children.
int OfisTabloModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + int(m_tanim.satirlar.size());
}

// Until the first `setHucreler` there is only the label column.
int OfisTabloModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + int(m_hucreler.sutunlar.size());
}

QVariant OfisTabloModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Shifted by one, so -1 marks a heading: view cell (0, 0) is the corner, (0, 3) the heading of
    // column 2, (2, 0) the label of row 1, and (2, 3) the cell `[1][2]`.
    const int r = index.row() - 1;
    const int c = index.column() - 1;
    const Tur tur = r < 0 ? (c < 0 ? kose : sutunBasligi) : (c < 0 ? satirBasligi : hucre);
    switch (role) {
    case TurRolu:
        return int(tur);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (tur) {
        case kose:
            return m_tanim.koseBasligi;
        case sutunBasligi:
            return m_hucreler.sutunlar[c].baslik;
        case satirBasligi:
            return m_tanim.satirlar[r].etiket;
        case hucre: {
            // The chips are only painted, so this text is what accessibility gets: two chips read
            // as two lines, an empty cell as `bosHucre`.
            const QStringList &cipler = m_hucreler.hucreler[r][c];
            return cipler.isEmpty() ? m_tanim.bosHucre : cipler.join(QLatin1Char('\n'));
        }
        }
        return {};
    case AltRolu:
        return tur == sutunBasligi ? QVariant(m_hucreler.sutunlar[c].alt) : QVariant();
    case VurguRolu:
        return tur == sutunBasligi && m_hucreler.sutunlar[c].vurgulu;
    case RenkRolu:
        // A row's label and its cells share the row's colour; the heading row has none.
        return r >= 0 ? QVariant::fromValue(m_tanim.satirlar[r].renk) : QVariant();
    case CiplerRolu:
        return tur == hucre ? QVariant(m_hucreler.hucreler[r][c]) : QVariant();
    default:
        return {};
    }
}

// The controller is held by reference and not owned, so it has to outlive this widget.
OfisTablo::OfisTablo(Ofis::Tablo tanim, KurumListeController &c, QWidget *parent)
    : QWidget(parent)
    , m_c(c)
{
    setObjectName(QStringLiteral("ofisTablo"));
    // The colour, width and list name are read out first, because `tanim` is moved into the model
    // right after. An invalid highlight colour falls back to the role's primary one.
    const QColor vurgu = tanim.vurguRengi.isValid() ? tanim.vurguRengi : RoleColorScheme::of(UserRole::kurum).primary;
    const int enAz = tanim.hucreGenisligi;
    const QString liste = tanim.liste;
    m_model = new OfisTabloModel(std::move(tanim), this);
    auto *kenar = new QVBoxLayout(this);
    kenar->setContentsMargins(12, 0, 12, 0);
    m_yigin = new QStackedLayout;
    kenar->addLayout(m_yigin);
    m_gorunum = new QTableView(this);
    m_gorunum->setObjectName(QStringLiteral("tabloGorunumu"));
    m_gorunum->setModel(m_model);
    m_gorunum->setItemDelegate(new TabloDelegate(vurgu, m_gorunum));
    m_gorunum->horizontalHeader()->hide();
    m_gorunum->verticalHeader()->hide();
    m_gorunum->setShowGrid(false);
    m_gorunum->setSelectionMode(QAbstractItemView::NoSelection);
    m_gorunum->setFocusPolicy(Qt::NoFocus);
    m_gorunum->setFrameShape(QFrame::NoFrame);
    m_gorunum->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_gorunum->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_gorunum->setStyleSheet(QStringLiteral("QTableView#tabloGorunumu { background: transparent; }"));
    // Day columns share the width, each at least `hucreGenisligi` (16 between them); narrower, it scrolls.
    QHeaderView *yatay = m_gorunum->horizontalHeader();
    yatay->setMinimumSectionSize(enAz + 16);
    yatay->setSectionResizeMode(QHeaderView::Stretch);
    m_gorunum->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_yigin->addWidget(m_gorunum);
    m_not = new EmptyState(QString(), MaterialIcon::info, this);
    m_not->setObjectName(QStringLiteral("tabloNotu"));
    m_yigin->addWidget(m_not);
    // The label column is fixed again after each reset, so that it keeps its width while the other
    // columns stretch. Connected after `setModel`, so the header has already taken up the new
    // columns when this runs.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        QHeaderView *yatay = m_gorunum->horizontalHeader();
        if (m_model->columnCount() > 0) {
            yatay->setSectionResizeMode(0, QHeaderView::Fixed);
            yatay->resizeSection(0, kTabloIlkSutun);
        }
    });
    c.liste(liste).subscribe(this, [this] { hesapla(); });
    connect(&c, &KurumListeController::secimDegisti, this, [this] { hesapla(); });
    // Comes last, so that the first reset also finds the handler that fixes the label column.
    hesapla();
}

// Empty while the table is the one shown, even if the declaration has a note.
QString OfisTablo::not_() const
{
    return m_yigin->currentWidget() == m_not ? m_not->message() : QString();
}

void OfisTablo::hesapla()
{
    const Ofis::Tablo &t = m_model->tanim();
    const Ofis::Baglam b = m_c.baglam();
    // The cells go in before the note is chosen, because the test below reads `yerlesen` from the
    // set just stored.
    m_model->setHucreler(Ofis::tabloHucreleri(t, m_c.liste(t.liste)(), b));
    // The note needs both a declared `yoksaNot` and cells in which nothing was placed. If its text
    // comes out empty, the table stays in view with its empty cells.
    const QString metin = t.yoksaNot && m_model->hucreler().yerlesen == 0 ? t.yoksaNot(b) : QString();
    m_not->setMessage(metin);
    m_yigin->setCurrentWidget(metin.isEmpty() ? static_cast<QWidget *>(m_gorunum) : m_not);
}
