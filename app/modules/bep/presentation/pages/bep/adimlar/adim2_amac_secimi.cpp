/*
 * Shows the lessons of the draft's level as a tree and records which goals are ticked. Lessons are
 * loaded at the start and whenever the level changes, long-term goals when a lesson is first
 * expanded, and short-term goals when a long-term goal is ticked. Loaded lists and ticks live in
 * the draft, and the tree rows are rebuilt from it, so results are stored there before anything is
 * drawn. Rows carry their kind, their id and their parent's id in item roles. Drawing code sets
 * m_ciziliyor so that isaretDegisti() reacts to the user's ticks alone, and code that resumes
 * after a request finds its row again by id.
 */
#include "adim2_amac_secimi.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/services/amac_service.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Lesson rows: book badge, bold name and the tick summary.
class DersDelegesi : public QStyledItemDelegate
{
public:
    DersDelegesi(Adim2AmacSecimi *adim)
        : QStyledItemDelegate(adim)
        , m_adim(adim)
    {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Lesson rows are fixed at 56 pixels to fit the badge and two text lines. Others get 10
        // pixels of air but at least 34: a base height of 20 gives 34, one of 40 gives 50.
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(Adim2AmacSecimi::turRolu).toInt() == Adim2AmacSecimi::dersTuru)
            s.setHeight(56);
        else
            s.setHeight(qMax(s.height() + 10, 34));
        return s;
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(Adim2AmacSecimi::turRolu).toInt() != Adim2AmacSecimi::dersTuru) {
            QStyleOptionViewItem o = option;
            o.state &= ~QStyle::State_HasFocus;
            // The tint for a ticked long-term goal has to be filled before the base class paints,
            // otherwise it would lie over the text and the check box.
            if (index.data(Adim2AmacSecimi::turRolu).toInt() == Adim2AmacSecimi::uzunTuru
                && index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
                QColor z = AppColors::primaryNavy();
                z.setAlphaF(0.06f);
                p->fillRect(option.rect, z);
            }
            QStyledItemDelegate::paint(p, o, index);
            return;
        }
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Leaves a gap between neighbouring lessons: of the 56 pixels, 4 go at the top and 4 at
        // the bottom, so the content is 48 high.
        const QRectF r = QRectF(option.rect).adjusted(0, 4, -4, -4);
        const QRectF rozet(r.left() + 2, r.center().y() - 16, 32, 32);
        p->setPen(Qt::NoPen);
        p->setBrush(AppColors::cyanGradient());
        p->drawRoundedRect(rozet, 8, 8);
        Icons::paint(*p, rozet, MaterialIcon::book, Qt::white, 18);
        p->setPen(AppColors::koyuMetin());
        p->setFont(ui::yazi(14, 700));
        // The text starts 44 pixels from the left edge (2 + 32 + 10), so a width of r.width() - 50
        // ends 6 pixels before the right edge. The subtitle uses the same column.
        p->drawText(QRectF(rozet.right() + 10, r.top(), r.width() - 50, r.height() / 2 + 2),
                    Qt::AlignLeft | Qt::AlignBottom,
                    index.data(Qt::DisplayRole).toString());
        const qint64 id = index.data(Adim2AmacSecimi::idRolu).toLongLong();
        const QString alt = m_adim->dersAltBasligi(id);
        // The state is read from the text: dersAltBasligi() starts with "Detay" only when nothing
        // is ticked. Changing that wording there means changing this test too, or unticked lessons
        // turn green and bold.
        const bool secili = !alt.startsWith(u"Detay"_s);
        p->setPen(secili ? AppColors::yesil() : AppColors::sonukMetin());
        p->setFont(ui::yazi(12, secili ? 700 : 400));
        p->drawText(
            QRectF(rozet.right() + 10, r.center().y() + 2, r.width() - 50, r.height() / 2 - 2),
            Qt::AlignLeft | Qt::AlignTop,
            alt);
        p->restore();
    }

private:
    // Also the delegate's QObject parent, so it outlives the delegate.
    Adim2AmacSecimi *m_adim;
};
} // namespace

Adim2AmacSecimi::Adim2AmacSecimi(BepOlusturState &taslak, QWidget *parent)
    : QWidget(parent)
    , m_taslak(taslak)
    , m_model(new QStandardItemModel(this))
    , m_agac(new QTreeView)
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"Adim2AmacSecimi"_s);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);

    // Page 0 is the loading page and the content added further down is page 1; dersleriCiz()
    // switches by these numbers.
    m_yigin->addWidget(ui::yukleniyor());

    auto *icerik = new QWidget;
    auto *iCol = new QVBoxLayout(icerik);
    iCol->setContentsMargins(0, 0, 0, 0);
    iCol->setSpacing(12);
    auto *arama = new QLineEdit;
    arama->setObjectName(u"dersArama"_s);
    arama->setPlaceholderText(u"Ders ara..."_s);
    arama->addAction(Icons::icon(MaterialIcon::search, AppColors::sonukMetin()),
                     QLineEdit::LeadingPosition);
    arama->setStyleSheet(adim::girdiStili());
    arama->setMinimumHeight(40);
    connect(arama, &QLineEdit::textChanged, this, &Adim2AmacSecimi::setArama);
    iCol->addWidget(arama);
    auto *kart = new GradientCard;
    kart->setIcBosluk(0);
    kart->icerik()->setSpacing(0);
    auto *bant = new GradientCard;
    bant->setGolge(GradientCard::Golge::yok);
    bant->setKenarRengi(Qt::transparent);
    bant->setDolgu([] { return QBrush(AppColors::aktifPalet().primaryGradient()); });
    bant->setIcBosluk(10);
    auto *bRow = new QHBoxLayout;
    bRow->addWidget(new IconLabel(MaterialIcon::flag, 18, Qt::white));
    bRow->addWidget(ui::etiket(u"Ders, Uzun ve Kısa Dönem Amaç Seçimi"_s, 14, 700, Qt::white, true),
                    1);
    bant->icerik()->addLayout(bRow);
    kart->icerik()->addWidget(bant);
    auto *govde = new QStackedWidget;
    // dersleriCiz() looks this stack up by its object name, and expects the notice at index 0 and
    // the tree at index 1.
    govde->setObjectName(u"dersGovdesi"_s);
    auto *yok = ui::etiket(u"Bu kademede ders bulunamadı. Önce Amaç Havuzu sayfasından ekleyin."_s,
                           14,
                           400,
                           AppColors::sonukMetin(),
                           true);
    yok->setObjectName(u"dersYok"_s);
    yok->setAlignment(Qt::AlignCenter);
    yok->setContentsMargins(16, 24, 16, 24);
    govde->addWidget(yok);
    m_agac->setObjectName(u"amacAgaci"_s);
    m_agac->setModel(m_model);
    m_agac->setHeaderHidden(true);
    m_agac->setItemDelegate(new DersDelegesi(this));
    m_agac->setFrameShape(QFrame::NoFrame);
    m_agac->setWordWrap(true);
    // Lesson rows and wrapped goal texts differ in height, so the view must ask the delegate for
    // each row.
    m_agac->setUniformRowHeights(false);
    m_agac->setSelectionMode(QAbstractItemView::NoSelection);
    m_agac->setIndentation(22);
    // A single click already toggles a lesson in the handler below; the view's own double-click
    // expansion would toggle it as well.
    m_agac->setExpandsOnDoubleClick(false);
    m_agac->setStyleSheet(u"QTreeView{background:white;font-size:13px;color:#1A2440;}"_s);
    connect(m_agac, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        if (i.data(turRolu).toInt() == dersTuru)
            m_agac->setExpanded(i, !m_agac->isExpanded(i));
    });
    // Loading hangs on the expansion and not on the click, so it also starts when the row is
    // opened by its arrow or by keyboard. Long-term rows are expanded too, hence the kind check;
    // lessons are top-level rows, so i.row() is the row dersAc() expects.
    connect(m_agac, &QTreeView::expanded, this, [this](const QModelIndex &i) {
        if (i.data(turRolu).toInt() == dersTuru)
            Guarded::start(dersAc(i.row()));
    });
    govde->addWidget(m_agac);
    kart->icerik()->addWidget(govde, 1);
    iCol->addWidget(kart, 1);
    m_yigin->addWidget(icerik);
    col->addWidget(m_yigin);

    connect(m_model, &QStandardItemModel::itemChanged, this, &Adim2AmacSecimi::isaretDegisti);
    m_taslak.kademe.subscribe(this, [this] { Guarded::start(derslerYukle()); });
    // The delegate reads the number of ticked goals while painting, so a repaint is enough to
    // refresh the subtitles and no row is rebuilt.
    m_taslak.seciliUzunlar.subscribe(this, [this] { m_agac->viewport()->update(); });
    Guarded::start(derslerYukle());
}

QString Adim2AmacSecimi::dersAltBasligi(qint64 dersId) const
{
    // A lesson without an entry in the map counts as zero, the same as one with an empty list.
    const QList<qint64> *secili = m_taslak.seciliUzunlar().bul(dersId);
    const qsizetype n = secili ? secili->size() : 0;
    return n >= 1 ? QString::number(n) + u" uzun dönem amaç seçildi"_s
                  : u"Detayı görmek için açın"_s;
}

QCoro::Task<> Adim2AmacSecimi::derslerYukle()
{
    QPointer<Adim2AmacSecimi> self = this;
    auto servis = Di::instance().find<AmacService>();
    const Kademe kd = m_taslak.kademe();
    QList<Ders> dersler;
    if (servis) {
        try {
            dersler = co_await servis->dersler(kd);
        } catch (const std::exception &) {
            // The facade has logged it; the step shows no lessons.
        }
    }
    // Reached after success, failure or a missing service alike; in the last two cases the empty
    // list goes to the draft and the notice is shown. The draft must be set first because
    // dersleriCiz() reads the lessons from it.
    if (!self)
        co_return;
    m_taslak.dersler = dersler;
    m_yukleniyor = false;
    dersleriCiz();
}

void Adim2AmacSecimi::dersleriCiz()
{
    m_ciziliyor = true;
    // Destroys every item, so no QStandardItem pointer may be kept across a co_await or in a
    // callback.
    m_model->clear();
    for (const Ders &d : m_taslak.dersler()) {
        const qint64 id = d.id.value_or(0);
        auto *oge = new QStandardItem(d.ad);
        oge->setData(id, idRolu);
        oge->setData(dersTuru, turRolu);
        oge->setEditable(false);
        // Gives each lesson an entry with an empty list and leaves existing ticks alone.
        if (!m_taslak.seciliUzunlar().icerir(id))
            m_taslak.seciliUzunlar.update([id](SiraliHarita<QList<qint64>> &s) { s[id]; });
        if (m_taslak.uzunlar().icerir(id))
            uzunlariCiz(oge);
        else {
            // A lesson that isn't loaded yet needs a child, or the tree would offer nothing to
            // expand. uzunlariCiz() removes this row when the goals arrive.
            auto *bekle = new QStandardItem(u"Yükleniyor…"_s);
            bekle->setData(bilgiTuru, turRolu);
            bekle->setEditable(false);
            oge->appendRow(bekle);
        }
        m_model->appendRow(oge);
    }
    m_ciziliyor = false;
    m_yigin->setCurrentIndex(1);
    if (auto *govde = findChild<QStackedWidget *>(u"dersGovdesi"_s))
        govde->setCurrentIndex(m_taslak.dersler().isEmpty() ? 0 : 1);
    // New rows start out visible, so the current search has to be applied again.
    filtrele();
}

QCoro::Task<> Adim2AmacSecimi::dersAc(int satir)
{
    QStandardItem *oge = m_model->item(satir);
    if (!oge)
        co_return;
    const qint64 id = oge->data(idRolu).toLongLong();
    // Goals already in the draft were drawn with the row, so opening it again sends no request.
    if (m_taslak.uzunlar().icerir(id))
        co_return;
    QPointer<Adim2AmacSecimi> self = this;
    auto servis = Di::instance().find<AmacService>();
    if (!servis)
        co_return;
    QList<UzunDonemAmac> uzunlar;
    try {
        uzunlar = co_await servis->uzunlar(id);
    } catch (const std::exception &) {
        // Nothing is stored on failure: the waiting row stays, and the next expansion tries again.
        co_return;
    }
    if (!self)
        co_return;
    m_taslak.uzunlar.update([&](SiraliHarita<QList<UzunDonemAmac>> &h) { h[id] = uzunlar; });
    // The lessons may have been rebuilt during the request, so satir can now mean another row. If
    // the lesson is gone, the goals are kept in the draft and nothing is drawn.
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->item(i)->data(idRolu).toLongLong() == id)
            uzunlariCiz(m_model->item(i));
}

void Adim2AmacSecimi::uzunlariCiz(QStandardItem *ders)
{
    // The earlier value is restored at the end instead of false, because dersleriCiz() calls this
    // in the middle of its own drawing and must stay guarded afterwards.
    const bool onceki = m_ciziliyor;
    m_ciziliyor = true;
    ders->removeRows(0, ders->rowCount());
    const qint64 dersId = ders->data(idRolu).toLongLong();
    const QList<UzunDonemAmac> *uzunlar = m_taslak.uzunlar().bul(dersId);
    // An empty list means the lesson was loaded and has no goals, which gets its own row. A null
    // pointer means it isn't loaded, and then no row is added.
    if (uzunlar && uzunlar->isEmpty()) {
        auto *bos = new QStandardItem(u"Bu derse ait uzun dönem amaç yok"_s);
        bos->setData(bilgiTuru, turRolu);
        bos->setEditable(false);
        bos->setForeground(AppColors::sonukMetin());
        ders->appendRow(bos);
    }
    // Points into the draft's map, so seciliUzunlar must not be changed while the loop below uses
    // it.
    const QList<qint64> *secili = m_taslak.seciliUzunlar().bul(dersId);
    for (const UzunDonemAmac &u : uzunlar ? *uzunlar : QList<UzunDonemAmac>{}) {
        const qint64 id = u.id.value_or(0);
        auto *oge = new QStandardItem(u.metin);
        oge->setData(id, idRolu);
        oge->setData(uzunTuru, turRolu);
        oge->setData(dersId, ustRolu);
        oge->setEditable(false);
        oge->setCheckable(true);
        oge->setFont(ui::yazi(13, 600));
        oge->setCheckState(secili && secili->contains(id) ? Qt::Checked : Qt::Unchecked);
        ders->appendRow(oge);
        // Ticks come back from the draft on a rebuild, and the short-term rows of a ticked goal
        // have to be drawn with it.
        if (oge->checkState() == Qt::Checked)
            kisalariCiz(oge);
    }
    m_ciziliyor = onceki;
}

QCoro::Task<> Adim2AmacSecimi::kisalariYukle(qint64 uzunId)
{
    // With the goals already in the draft the coroutine ends without a request, and the caller's
    // continuation still draws them. A failed request stores nothing, so ticking the goal again
    // repeats it.
    if (m_taslak.kisalar().icerir(uzunId))
        co_return;
    QPointer<Adim2AmacSecimi> self = this;
    auto servis = Di::instance().find<AmacService>();
    if (!servis)
        co_return;
    QList<KisaDonemAmac> kisalar;
    try {
        kisalar = co_await servis->kisalar(uzunId);
    } catch (const std::exception &) {
        co_return;
    }
    if (!self)
        co_return;
    m_taslak.kisalar.update([&](SiraliHarita<QList<KisaDonemAmac>> &h) { h[uzunId] = kisalar; });
}

void Adim2AmacSecimi::kisalariCiz(QStandardItem *uzun)
{
    const bool onceki = m_ciziliyor;
    m_ciziliyor = true;
    uzun->removeRows(0, uzun->rowCount());
    const qint64 uzunId = uzun->data(idRolu).toLongLong();
    const QList<KisaDonemAmac> *kisalar = m_taslak.kisalar().bul(uzunId);
    // One information row serves both states: a heading once the list is in the draft, a waiting
    // text before that. Its kind is bilgiTuru, so isaretDegisti() ignores it.
    auto *etiket = new QStandardItem(kisalar ? u"Kısa Dönem Amaçlar:"_s : u"Yükleniyor…"_s);
    etiket->setData(bilgiTuru, turRolu);
    etiket->setEditable(false);
    etiket->setFont(ui::yazi(11, 700));
    etiket->setForeground(AppColors::sonukMetin());
    uzun->appendRow(etiket);
    const QList<qint64> *secili = m_taslak.seciliKisalar().bul(uzunId);
    for (const KisaDonemAmac &k : kisalar ? *kisalar : QList<KisaDonemAmac>{}) {
        const qint64 id = k.id.value_or(0);
        auto *oge = new QStandardItem(k.metin);
        oge->setData(id, idRolu);
        oge->setData(kisaTuru, turRolu);
        oge->setData(uzunId, ustRolu);
        oge->setEditable(false);
        oge->setCheckable(true);
        oge->setCheckState(secili && secili->contains(id) ? Qt::Checked : Qt::Unchecked);
        uzun->appendRow(oge);
    }
    m_ciziliyor = onceki;
    // Comes after the rows are in place, so that ticking a goal opens its short-term goals at
    // once.
    m_agac->expand(uzun->index());
}

void Adim2AmacSecimi::isaretDegisti(QStandardItem *oge)
{
    // itemChanged is also emitted for changes made by code; without this check a redraw could be
    // recorded as the user's ticks.
    if (m_ciziliyor)
        return;
    const int tur = oge->data(turRolu).toInt();
    const qint64 id = oge->data(idRolu).toLongLong();
    const qint64 ust = oge->data(ustRolu).toLongLong();
    const bool isaretli = oge->checkState() == Qt::Checked;
    if (tur == uzunTuru) {
        const QList<qint64> *onceki = m_taslak.seciliUzunlar().bul(ust);
        // The signal covers any change of an item, so the tick is compared with the draft. A goal
        // that is ticked and already listed gives true == true and stops here; a lesson without an
        // entry counts as unticked.
        if ((onceki && onceki->contains(id)) == isaretli)
            return;
        m_taslak.uzunIsaretle(ust, id, isaretli);
        if (isaretli) {
            QPointer<Adim2AmacSecimi> self = this;
            // Captures the id and not the item, which a rebuild may delete before the goals
            // arrive.
            kisalariYukle(id).then([self, id] {
                if (!self)
                    return;
                // The row may have moved meanwhile; find it again.
                for (int i = 0; i < self->m_model->rowCount(); ++i) {
                    QStandardItem *ders = self->m_model->item(i);
                    for (int j = 0; j < ders->rowCount(); ++j)
                        if (ders->child(j)->data(turRolu).toInt() == uzunTuru
                            && ders->child(j)->data(idRolu).toLongLong() == id
                            && ders->child(j)->checkState() == Qt::Checked)
                            self->kisalariCiz(ders->child(j));
                }
            });
        } else {
            m_ciziliyor = true;
            oge->removeRows(0, oge->rowCount());
            // Plain false is right here, as the check at the top lets the method run only while
            // nothing is being drawn.
            m_ciziliyor = false;
        }
    } else if (tur == kisaTuru) {
        m_taslak.kisaIsaretle(ust, id, isaretli);
    }
}

void Adim2AmacSecimi::setArama(const QString &metin)
{
    // Surrounding blanks don't count, so " mat " searches for "mat" and blanks alone show every
    // lesson.
    m_arama = metin.trimmed();
    filtrele();
}

void Adim2AmacSecimi::filtrele()
{
    const QString aranan = m_arama.toLower();
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const QString ad = m_model->item(i)->text().toLower();
        // Only lesson names are matched, ignoring case: "mat" keeps "Matematik" with everything
        // below it. Hidden rows stay in the model, so their ticks are unaffected.
        m_agac->setRowHidden(i, {}, !aranan.isEmpty() && !ad.contains(aranan));
    }
}

} // namespace bep
