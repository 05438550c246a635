/*
 * Builds the student list page and keeps it in step with a shared controller. Search text goes out
 * to the controller, and changes to its list, loading flag and total come back through
 * subscriptions. yenile copies the list into one model, which feeds both the cards and the table,
 * and picks the page of the stack to show. Clicks lead to the detail page or to an action menu,
 * and deleting goes through a confirmation first.
 */
#include "ogrenci_listesi.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/ogrenci/ogrenci_liste_modeli.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
constexpr int kartYuksekligi = 96;
// The strip at the right edge of a card that belongs to the three dots. Painting, text width and
// the click test all use this one value, so they move together.
constexpr int menuGenisligi = 40;

struct MiniChip
{
    QString metin;
    IconGlyph ikon;
};

// The level chip comes first and is there for every student; the others appear only when their
// field has text. The order is also a priority, since kartCiz stops painting when the card has no
// room left.
QList<MiniChip> chipler(const Ogrenci &o)
{
    QList<MiniChip> c{{kademe::etiket(o.kademe), MaterialIcon::layers}};
    if (!o.sinif.isEmpty())
        c.append({o.sinif, MaterialIcon::class_});
    if (!o.okulNo.isEmpty())
        c.append({u"No: "_s + o.okulNo, MaterialIcon::numbers});
    if (!o.okulAdi.isEmpty())
        c.append({o.okulAdi, MaterialIcon::school});
    return c;
}

// One student card per row, painted.
class OgrenciKartDelegesi : public ui::KartDelegesi
{
public:
    OgrenciKartDelegesi(OgrenciListeModeli *model, QObject *parent)
        : ui::KartDelegesi(kartYuksekligi, parent)
        , m_model(model)
    {}
    // Static and based on the card alone, so that the click handler can test the same area that
    // kartCiz paints. A card from x=2 to x=398 has its menu strip from 358 to 398.
    static QRectF menuAlani(const QRectF &kart)
    {
        return {kart.right() - menuGenisligi, kart.top(), double(menuGenisligi), kart.height()};
    }

protected:
    void kartCiz(QPainter *p, const QStyleOptionViewItem &option, int satir) const override
    {
        const Ogrenci &o = m_model->ogrenci(satir);
        const QRectF kart = ui::kartZemini(p, option, 10);
        const QRectF bas = ui::kartRozeti(p, kart, 46, AppColors::cyanGradient());
        p->setPen(Qt::white);
        p->setFont(ui::yazi(16, 700));
        p->drawText(bas, Qt::AlignCenter, ui::basHarfler(o.adSoyad));
        const double x = bas.right() + 14;
        // Name and chips share this width, which ends where the menu strip begins, so text never
        // runs under the dots.
        const double w = kart.right() - menuGenisligi - x;
        ui::kartBasligi(p, QRectF(x, kart.top() + 14, w, 22), o.adSoyad);
        p->setFont(ui::yazi(11, 500));
        double cx = x;
        double cy = kart.top() + 44;
        for (const MiniChip &c : chipler(o)) {
            // A chip is its text plus 34 for icon and padding, so a text 60 wide gives 94. The cap
            // at w keeps a long school name inside the card. The chip font has to be set before
            // this loop, because fontMetrics measures with the painter's current font.
            const double cw = qMin(w, double(p->fontMetrics().horizontalAdvance(c.metin)) + 34);
            // The cx > x test keeps the first chip of a line where it is, as a new line would give
            // it no more room.
            if (cx > x && cx + cw > x + w) {
                cx = x;
                cy += 24;
                // The first line of chips starts 44 below the top and the next at 68. On a card 86
                // high the limit is 66, so the loop ends after one line; a second line needs a
                // card at least 88 high.
                if (cy > kart.bottom() - 20)
                    break;
            }
            ui::miniChip(p, QRectF(cx, cy, cw, 20), c.metin, c.ikon);
            cx += cw + 6;
        }
        Icons::paint(*p, menuAlani(kart), MaterialIcon::moreVert, AppColors::ikincilMetin(), 22);
    }

private:
    OgrenciListeModeli *m_model;
};
} // namespace

// The stack and both views start without a parent and are adopted as they are added to layouts,
// while the model belongs to the page. The controller may be null: each use is guarded, and the
// page then shows its empty state. Subscriptions come last because their callbacks touch the
// model, the stack and the total label.
OgrenciListesi::OgrenciListesi(QWidget *parent)
    : BepSayfasi(parent)
    , m_ogrenciler(Di::instance().find<OgrenciController>())
    , m_model(new OgrenciListeModeli(this))
    , m_yigin(new QStackedWidget)
    , m_kartlar(new QListView)
    , m_tablo(new QTableView)
{
    setObjectName(u"OgrenciListesi"_s);
    auto *yenileBtn = new ui::IkonButon(MaterialIcon::refresh, u"Yenile"_s);
    connect(yenileBtn, &QAbstractButton::clicked, this, [this] {
        if (m_ogrenciler)
            Guarded::start(m_ogrenciler->yukle());
    });
    auto *yeniBtn = new ui::IkonButon(MaterialIcon::personAdd, u"Yeni Öğrenci"_s);
    connect(yeniBtn, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::ogrenciForm); });
    auto *fab = new ui::Buton(
        u"Yeni Öğrenci"_s, MaterialIcon::personAdd, ui::Buton::Tur::dolu, AppColors::accentOrange);
    fab->setObjectName(u"yeniOgrenciFab"_s);
    connect(fab, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::ogrenciForm); });

    auto *govde = new QWidget;
    auto *col = new QVBoxLayout(govde);
    col->setContentsMargins(16, 14, 16, 8);
    col->setSpacing(12);
    auto *arama = new QHBoxLayout;
    auto *alan = new QLineEdit;
    alan->setObjectName(u"ogrenciArama"_s);
    alan->setPlaceholderText(u"Öğrenci adı, okul no veya sınıf ara..."_s);
    alan->addAction(Icons::icon(MaterialIcon::search, AppColors::sonukMetin()),
                    QLineEdit::LeadingPosition);
    alan->setClearButtonEnabled(true);
    alan->setMinimumHeight(42);
    alan->setStyleSheet(
        u"QLineEdit{background:white;border:1px solid #E2E8F0;border-radius:12px;padding:0 8px;"
        u"font-size:14px;color:#1A2440;} QLineEdit:focus{border-color:%1;}"_s.arg(
            AppColors::primaryNavy().name()));
    // The page does no filtering of its own. It hands the text to the controller and shows
    // whatever list yenile reads back.
    connect(alan, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_ogrenciler)
            m_ogrenciler->arama = t;
    });
    arama->addWidget(alan, 1);
    auto *rozet = new GradientCard;
    rozet->setDolgu([] { return QBrush(AppColors::accentGradient()); });
    rozet->setKenarRengi(Qt::transparent);
    rozet->setGolge(GradientCard::Golge::yok);
    rozet->setIcBosluk(6);
    auto *rRow = new QHBoxLayout;
    rRow->addWidget(new IconLabel(MaterialIcon::groups, 18, Qt::white));
    m_toplam = ui::etiket(u"0"_s, 15, 800, Qt::white);
    m_toplam->setObjectName(u"ogrenciToplami"_s);
    rRow->addWidget(m_toplam);
    rozet->icerik()->addLayout(rRow);
    arama->addWidget(rozet);
    col->addLayout(arama);

    // The order of the addWidget calls on m_yigin fixes the page numbers that yenile sets and
    // gorunum returns: 0 here, then 1, 2 and 3 below. A page inserted between them would shift the
    // literals in yenile.
    m_yigin->addWidget(ui::yukleniyor());

    auto *bos = new QWidget;
    auto *bCol = new QVBoxLayout(bos);
    bCol->addStretch();
    auto *bosDurum = new EmptyState(u"Öğrenci kaydı bulunamadı"_s, MaterialIcon::inbox);
    bosDurum->setObjectName(u"ogrenciYok"_s);
    bCol->addWidget(bosDurum);
    auto *ekle
        = new ui::Buton(u"Yeni Öğrenci Ekle"_s, MaterialIcon::personAdd, ui::Buton::Tur::dolu);
    ekle->setObjectName(u"yeniOgrenciEkle"_s);
    connect(ekle, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::ogrenciForm); });
    bCol->addWidget(ekle, 0, Qt::AlignHCenter);
    bCol->addStretch();
    m_yigin->addWidget(bos);

    m_kartlar->setObjectName(u"ogrenciKartlari"_s);
    m_kartlar->setModel(m_model);
    // A view does not own its delegate, so the delegate gets the view as its parent to be deleted
    // with it.
    m_kartlar->setItemDelegate(new OgrenciKartDelegesi(m_model, m_kartlar));
    m_kartlar->setFrameShape(QFrame::NoFrame);
    m_kartlar->setUniformItemSizes(true);
    m_kartlar->setMouseTracking(true);
    m_kartlar->setSelectionMode(QAbstractItemView::NoSelection);
    m_kartlar->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_kartlar->viewport()->setAutoFillBackground(false);
    m_kartlar->setStyleSheet(u"QListView{background:transparent;}"_s);
    // The clicked signal carries an index but no position, so the cursor is read and mapped into
    // the viewport, the coordinates visualRect uses. The row is then trimmed to the card: a row of
    // 400 by 96 at the origin gives a card from x=2 to x=398, 86 high. A click at x=370 opens the
    // menu, and one at x=200 opens the detail page.
    connect(m_kartlar, &QListView::clicked, this, [this](const QModelIndex &i) {
        const QRect r = m_kartlar->visualRect(i);
        const QPoint p = m_kartlar->viewport()->mapFromGlobal(QCursor::pos());
        const QRectF kart = QRectF(r).adjusted(2, 0, -2, -10);
        if (OgrenciKartDelegesi::menuAlani(kart).contains(p)) {
            eylemMenusu(i.row(), m_kartlar->viewport()->mapToGlobal(p));
            return;
        }
        ui::git(Rotalar::ogrenciDetay + u"?id="
                + QString::number(m_model->ogrenci(i.row()).id.value_or(0)));
    });
    m_yigin->addWidget(m_kartlar);

    auto *tabloKart = new GradientCard;
    tabloKart->setIcBosluk(0);
    m_tablo->setObjectName(u"ogrenciTablosu"_s);
    m_tablo->setModel(m_model);
    m_tablo->setFrameShape(QFrame::NoFrame);
    m_tablo->verticalHeader()->hide();
    m_tablo->verticalHeader()->setDefaultSectionSize(46);
    // The order matters here: the call without a section number sets all columns to stretch, so
    // the fixed action column has to come after it. Addressing column 0 also needs the model set
    // already; its column count is constant, so the section exists even with no students.
    m_tablo->horizontalHeader()->setStretchLastSection(true);
    m_tablo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tablo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_tablo->horizontalHeader()->resizeSection(0, 64);
    m_tablo->setSelectionMode(QAbstractItemView::NoSelection);
    m_tablo->setShowGrid(false);
    m_tablo->setFocusPolicy(Qt::NoFocus);
    m_tablo->setStyleSheet(
        u"QTableView{background:white;border:none;border-radius:14px;}"
        u"QTableView::item{border-bottom:1px solid #EEF2F6;padding-left:8px;}"
        u"QHeaderView::section{background:#F1F5F9;color:#5A6478;font-weight:600;border:none;"
        u"padding:10px 8px;}"_s);
    // Only the action column reacts in the table, and its menu opens at the lower left corner of
    // the cell. On a card, a click outside the menu strip opens the detail page instead.
    connect(m_tablo, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == OgrenciListeModeli::eylem)
            eylemMenusu(i.row(),
                        m_tablo->viewport()->mapToGlobal(m_tablo->visualRect(i).bottomLeft()));
    });
    tabloKart->icerik()->addWidget(m_tablo);
    m_yigin->addWidget(tabloKart);
    col->addWidget(m_yigin, 1);

    iskeleKur({u"Öğrenciler"_s, u"Tüm öğrenci kayıtları"_s, govde, {yenileBtn, yeniBtn}, fab});
    fab->setVisible(sinif() == DeviceType::mobile);
    if (m_ogrenciler) {
        m_ogrenciler->ogrenciler.subscribe(this, [this] { yenile(); });
        // The loading flag needs its own subscription because, with an empty list, it alone
        // decides between spinner and empty state.
        m_ogrenciler->yukleniyor.subscribe(this, [this] { yenile(); });
        m_ogrenciler->toplam.subscribe(
            this, [this] { m_toplam->setText(QString::number(m_ogrenciler->toplam())); });
        // Shows the total held now, so the label does not have to wait for the next change.
        m_toplam->setText(QString::number(m_ogrenciler->toplam()));
    }
    yenile();
}

int OgrenciListesi::gorunum() const
{
    return m_yigin->currentIndex();
}

void OgrenciListesi::sinifDegisti()
{
    // The button is found by its object name, so the name set in the constructor and this one must
    // stay equal. yenile follows because the device class also decides between cards and table.
    if (auto *fab = findChild<QWidget *>(u"yeniOgrenciFab"_s))
        fab->setVisible(sinif() == DeviceType::mobile);
    yenile();
}

void OgrenciListesi::yenile()
{
    // Students already in the list stay visible during a reload, as the loading flag counts only
    // when the list is empty. Empty and loading gives page 0, empty and idle or without a
    // controller gives 1. Five students give 3 on a desktop and 2 on any other device class.
    const QList<Ogrenci> liste = m_ogrenciler ? m_ogrenciler->ogrenciler() : QList<Ogrenci>{};
    m_model->setOgrenciler(liste);
    if (liste.isEmpty())
        m_yigin->setCurrentIndex(m_ogrenciler && m_ogrenciler->yukleniyor() ? 0 : 1);
    else
        m_yigin->setCurrentIndex(sinif() == DeviceType::desktop ? 3 : 2);
}

void OgrenciListesi::eylemMenusu(int satir, const QPoint &konum)
{
    if (satir < 0 || satir >= m_model->rowCount())
        return;
    // A copy, not a reference: menu.exec runs its own event loop, and a reload in that time may
    // replace the model's list. The actions capture their values for the same reason, so they act
    // on the student that was clicked even if the rows have moved.
    const Ogrenci o = m_model->ogrenci(satir);
    const QString id = QString::number(o.id.value_or(0));
    QMenu menu(this);
    menu.setObjectName(u"ogrenciEylemMenusu"_s);
    menu.setStyleSheet(
        u"QMenu{background:white;border:1px solid #E2E8F0;border-radius:10px;padding:6px;}"
        u"QMenu::item{padding:8px 18px;border-radius:6px;} QMenu::item:selected{background:#F1F5F9;}"_s);
    menu.addAction(Icons::icon(MaterialIcon::visibility, AppColors::primaryNavy()),
                   u"Detay"_s,
                   this,
                   [id] { ui::git(Rotalar::ogrenciDetay + u"?id=" + id); });
    menu.addAction(Icons::icon(MaterialIcon::edit, AppColors::accentOrangeDark()),
                   u"Düzenle"_s,
                   this,
                   [id] { ui::git(Rotalar::ogrenciForm + u"?id=" + id); });
    menu.addSeparator();
    menu.addAction(Icons::icon(MaterialIcon::deleteOutline, AppColors::kirmizi()),
                   u"Sil"_s,
                   this,
                   [this, o] { silOnay(o); });
    menu.exec(konum);
}

// The student is read again after the dialog closes, so the caller must pass an object that a
// model reset cannot replace; eylemMenusu passes its own copy.
void OgrenciListesi::silOnay(const Ogrenci &ogrenci)
{
    ConfirmDialog dialog(u"Öğrenci Silinsin mi?"_s,
                         ogrenci.adSoyad + u" silinecek. Bu öğrenciye ait BEP'ler de silinecek."_s,
                         u"Sil"_s,
                         this,
                         u"İptal"_s,
                         AppColors::kirmizi());
    // Deleting needs the confirmation, a stored id and a controller; otherwise nothing happens.
    // The row is not taken out of m_model here, since the model changes only through yenile.
    if (dialog.exec() != QDialog::Accepted || !ogrenci.id || !m_ogrenciler)
        return;
    Guarded::start(m_ogrenciler->sil(*ogrenci.id));
}

} // namespace bep
