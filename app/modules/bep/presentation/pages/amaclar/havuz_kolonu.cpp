/*
 * Draws one list column whose rows belong to the column itself, with a model and a delegate that
 * read them straight from it. setSatirlar is the single way in for new rows: it stores them,
 * resets the model and switches between the list and the empty text. A click is split by position
 * into a tap on the row or on its bin, and both leave as signals carrying the row's id. The column
 * never changes its own rows or highlight in response; the owner answers by calling setSatirlar
 * again.
 */
#include "havuz_kolonu.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

class HavuzKolonu::Model : public QAbstractListModel
{
public:
    explicit Model(HavuzKolonu *kolon)
        : QAbstractListModel(kolon)
        , m_kolon(kolon)
    {}
    // The model holds no rows of its own, so a reset is enough to make the view drop its old
    // indexes and ask for counts and texts again.
    void yenile()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: a valid parent is itself a row and has no children.
        return parent.isValid() ? 0 : int(m_kolon->m_satirlar.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_kolon->m_satirlar.size())
            return {};
        // The accessible text is the same as the displayed one, since the delegate paints the row
        // itself.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_kolon->m_satirlar.at(index.row()).metin;
        return {};
    }

private:
    HavuzKolonu *m_kolon;
};

namespace {
// Bin area of a row, given the inset rectangle and not the full item. For a 300 wide item at x 0
// the inset one spans 6 to 294, so the bin spans 258 to 290. Painting and click testing both call
// this, which keeps the drawn icon and its hit area together.
QRectF silAlani(const QRectF &r)
{
    return {r.right() - 36, r.top(), 32, r.height()};
}
} // namespace

class HavuzDelegesi : public QStyledItemDelegate
{
public:
    explicit HavuzDelegesi(HavuzKolonu *kolon)
        : QStyledItemDelegate(kolon)
        , m_kolon(kolon)
    {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics fm(ui::yazi(13, 600));
        // The lower bound of 60 keeps a usable wrapping width while the view is still very narrow,
        // where the subtraction could go below zero.
        const int w = qMax(60, option.rect.width() - 84);
        const QRect r
            = fm.boundingRect(QRect(0, 0, w, 2000), Qt::TextWordWrap, index.data().toString());
        // Grows with the wrapped text but never below 44: a text 17 high gives 44, one 51 high
        // gives 71.
        return {option.rect.width(), qMax(44, r.height() + 20)};
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The index must belong to the current rows, as at() does no fallback for a bad one.
        const HavuzKolonu::Satir &s = m_kolon->m_satirlar.at(index.row());
        // An empty m_secili never equals an id, so no row is marked then. Columns built without
        // highlighting ignore the selection entirely.
        const bool secili = m_kolon->m_vurgulanir && m_kolon->m_secili == s.id;
        // The painter is shared by all items of the view, so pen, brush, font and render hint are
        // put back at the end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(option.rect).adjusted(6, 3, -6, -3);
        const QColor birincil = AppColors::primaryNavy();
        if (secili) {
            QColor z = birincil, k = birincil;
            z.setAlphaF(0.07f);
            k.setAlphaF(0.3f);
            p->setPen(QPen(k, 1));
            p->setBrush(z);
            p->drawRoundedRect(r, 10, 10);
        } else if (option.state & QStyle::State_MouseOver) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0xF6, 0xF8, 0xFB));
            p->drawRoundedRect(r, 10, 10);
        }
        const QColor renk = secili ? birincil : AppColors::ikincilMetin();
        Icons::paint(*p, QRectF(r.left() + 6, r.top(), 24, 40), m_kolon->m_satirIkonu, renk, 18);
        p->setPen(secili ? birincil : AppColors::koyuMetin());
        p->setFont(ui::yazi(13, secili ? 700 : 500));
        // The text leaves 36 on the left for the icon and 40 on the right, which ends it 4 before
        // the bin area starts.
        p->drawText(r.adjusted(36, 8, -40, -8),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                    s.metin);
        Icons::paint(*p, silAlani(r), MaterialIcon::deleteOutline, AppColors::kirmizi(), 18);
        p->restore();
    }

private:
    HavuzKolonu *m_kolon;
};

HavuzKolonu::HavuzKolonu(const QString &baslik,
                         const IconGlyph &ikon,
                         const IconGlyph &satirIkonu,
                         bool vurgulanir,
                         QWidget *parent)
    : QWidget(parent)
    , m_satirIkonu(satirIkonu)
    , m_vurgulanir(vurgulanir)
    , m_model(new Model(this))
    , m_liste(new QListView)
    , m_bos(ui::etiket({}, 12, 400, AppColors::sonukMetin(), true))
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"kolon_"_s + baslik);
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto *kart = new GradientCard;
    kart->setIcBosluk(0);
    kart->icerik()->setSpacing(0);
    auto *bant = new GradientCard;
    bant->setGolge(GradientCard::Golge::yok);
    bant->setKenarRengi(Qt::transparent);
    // The palette is read inside the function, each time it is called, and not fixed when the
    // column is built.
    bant->setDolgu([] { return QBrush(AppColors::aktifPalet().primaryGradient()); });
    bant->setIcBosluk(8);
    auto *row = new QHBoxLayout;
    row->addWidget(new IconLabel(ikon, 18, Qt::white));
    row->addWidget(ui::etiket(baslik, 14, 700, Qt::white), 1);
    m_ekle = new ui::IkonButon(MaterialIcon::add, u"Ekle"_s, {}, 30);
    m_ekle->setObjectName(u"ekleButonu"_s);
    connect(m_ekle, &QAbstractButton::clicked, this, &HavuzKolonu::eklemeIstendi);
    row->addWidget(m_ekle);
    bant->icerik()->addLayout(row);
    kart->icerik()->addWidget(bant);
    m_bos->setObjectName(u"bosMetin"_s);
    m_bos->setAlignment(Qt::AlignCenter);
    m_bos->setContentsMargins(12, 24, 12, 24);
    auto *bosKutu = new QWidget;
    auto *bCol = new QVBoxLayout(bosKutu);
    bCol->addWidget(m_bos);
    bCol->addStretch();
    // Page 0 of the stack is the empty text and the list added later is page 1; setSatirlar relies
    // on this order.
    m_yigin->addWidget(bosKutu);
    m_liste->setModel(m_model);
    m_liste->setItemDelegate(new HavuzDelegesi(this));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setMouseTracking(true);
    // The view's own selection is off because the highlight comes from m_secili, which the owner
    // sets.
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setResizeMode(QListView::Adjust);
    m_liste->setStyleSheet(u"QListView{background:transparent;}"_s);
    // clicked reports the index but not the position, so the cursor is mapped into the viewport to
    // tell the bin from the row. The inset must equal the one in paint, or the hit area would
    // drift from the icon.
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        const QRectF r = QRectF(m_liste->visualRect(i)).adjusted(6, 3, -6, -3);
        const QPoint p = m_liste->viewport()->mapFromGlobal(QCursor::pos());
        if (silAlani(r).contains(p))
            silDokun(i.row());
        else
            satiraDokun(i.row());
    });
    m_yigin->addWidget(m_liste);
    kart->icerik()->addWidget(m_yigin, 1);
    dis->addWidget(kart);
}

void HavuzKolonu::setSatirlar(const QList<Satir> &satirlar,
                              std::optional<qint64> secili,
                              const QString &bosMetin)
{
    // Rows and selection are stored before the reset, because the view reads both back through the
    // model and the delegate.
    m_satirlar = satirlar;
    m_secili = secili;
    m_model->yenile();
    m_bos->setText(bosMetin);
    m_yigin->setCurrentIndex(satirlar.isEmpty() ? 0 : 1);
}

void HavuzKolonu::setEklenebilir(bool acik)
{
    m_ekle->setVisible(acik);
}

bool HavuzKolonu::eklenebilir() const
{
    // Asks about visibility relative to the column, so the answer stays true for an enabled button
    // even while the whole column is hidden, as happens on mobile.
    return m_ekle->isVisibleTo(this);
}

int HavuzKolonu::satirSayisi() const
{
    return int(m_satirlar.size());
}

QString HavuzKolonu::bosMetni() const
{
    // The label keeps its last text even when rows are shown, so an empty string is returned in
    // that case.
    return m_satirlar.isEmpty() ? m_bos->text() : QString();
}

void HavuzKolonu::satiraDokun(int i)
{
    // An index outside the rows is ignored and no signal is sent.
    if (i >= 0 && i < m_satirlar.size())
        Q_EMIT secildi(m_satirlar.at(i).id);
}

void HavuzKolonu::silDokun(int i)
{
    // The signal takes its text by value, so a receiver that opens a dialog keeps a valid text
    // even if the rows are replaced meanwhile.
    if (i >= 0 && i < m_satirlar.size())
        Q_EMIT silmeIstendi(m_satirlar.at(i).id, m_satirlar.at(i).metin);
}

} // namespace bep
