/*
 * Lists the stored plans as painted cards, with status filter chips above them and a delete menu
 * on each card. Data flows one way: the controller's plans, loading flag and filter are Rx values,
 * and the page's subscriptions copy them into the model, the stack and the chips. Clicks don't
 * change the list directly; they set the filter, start a load or a delete on the controller, or
 * open another page. The cards are painted, not built from widgets, so clicks on the menu icon are
 * recognised by position.
 */
#include "bep_listesi.h"

#include "widgets/flow_layout.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/bep_liste_modeli.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "widgets/empty_state.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
constexpr int kartYuksekligi = 84;
constexpr int menuGenisligi = 40;

// The strip at the card's right edge that holds the menu icon. Painting and click handling both
// use it, which keeps the icon and its active area together.
QRectF menuAlani(const QRectF &kart)
{
    return {kart.right() - menuGenisligi, kart.top(), double(menuGenisligi), kart.height()};
}

// Paints a small pill at (x, y); returns its width.
double miniChip(QPainter *p, double x, double y, const QString &metin, const IconGlyph &ikon)
{
    p->setFont(ui::yazi(11, 500));
    // Text width plus 30 px of room for the icon and padding: a text of 50 px gives a pill of 80.
    const double w = p->fontMetrics().horizontalAdvance(metin) + 30;
    ui::miniChip(p, QRectF(x, y, w, 20), metin, ikon);
    return w;
}

// Paints a plan's card from the model's record rather than from data(), so it needs the page's own
// model and a row that is valid in it.
class BepKartDelegesi : public ui::KartDelegesi
{
public:
    BepKartDelegesi(BepListeModeli *model, QObject *parent)
        : ui::KartDelegesi(kartYuksekligi, parent)
        , m_model(model)
    {}

protected:
    void kartCiz(QPainter *p, const QStyleOptionViewItem &option, int satir) const override
    {
        const Bep &b = m_model->bep(satir);
        const QRectF kart = ui::kartZemini(p, option, 10);
        const QRectF rozet = ui::kartRozeti(p, kart, 44, AppColors::cyanGradient());
        Icons::paint(*p, rozet, MaterialIcon::assignment, Qt::white, 24);
        // Status chip at the right, before the menu.
        const QString durum = bepDurum::etiket(b.durum);
        const QColor renk = ui::durumRengi(b.durum);
        p->setFont(ui::yazi(12, 700));
        const double dw = p->fontMetrics().horizontalAdvance(durum) + 20;
        // Laid out from the right: with the menu strip starting at 360 and a chip 80 wide, the
        // chip runs from 276 to 356. The title and pills then get what is left between the icon
        // badge and 10 px before the chip.
        const QRectF chip(menuAlani(kart).left() - dw - 4, kart.center().y() - 12, dw, 24);
        QColor zemin = renk, kenar = renk;
        zemin.setAlphaF(0.12f);
        kenar.setAlphaF(0.3f);
        p->setPen(QPen(kenar, 1));
        p->setBrush(zemin);
        p->drawRoundedRect(chip, 8, 8);
        p->setPen(renk);
        p->drawText(chip, Qt::AlignCenter, durum);
        const double x = rozet.right() + 14;
        const double w = chip.left() - 10 - x;
        ui::kartBasligi(p, QRectF(x, kart.top() + 14, w, 22), ui::ogrenciAdi(b.ogrenciId));
        // The pills are as wide as their texts, so on a narrow card they could run under the
        // status chip; the clip cuts them off before it.
        p->setClipRect(QRectF(x, kart.top(), w, kart.height()));
        double cx = x;
        const double cy = kart.top() + 44;
        // Each pill returns its width, and the next one starts 6 px after it.
        cx += miniChip(p, cx, cy, kademe::etiket(b.kademe), MaterialIcon::layers) + 6;
        cx += miniChip(p, cx, cy, b.egitimYili, MaterialIcon::calendarToday) + 6;
        miniChip(p, cx, cy, ui::tarih(b.olusturmaTarihi, u"d MMM yyyy"_s), MaterialIcon::event);
        // The menu icon lies outside the clipped area, so clipping has to end before it is drawn.
        p->setClipping(false);
        Icons::paint(*p, menuAlani(kart), MaterialIcon::moreVert, AppColors::ikincilMetin(), 22);
    }

private:
    BepListeModeli *m_model;
};
} // namespace

// Asks before a delete and names the student, level and school year, so that the user can tell
// which plan is meant. It blocks until answered, and only the confirm button gives true.
bool bepSilmeOnayi(QWidget *parent, const Bep &bep)
{
    ConfirmDialog d(u"BEP Silinsin mi?"_s,
                    ui::ogrenciAdi(bep.ogrenciId) + u" için " + kademe::etiket(bep.kademe) + u" • "
                        + bep.egitimYili
                        + u" BEP'i silinecek. Amaçları, değerlendirme kayıtları, üyeleri ve destek "
                          u"hizmetleri de "
                          u"silinecek."_s,
                    u"Sil"_s,
                    parent,
                    u"İptal"_s,
                    AppColors::kirmizi());
    return d.exec() == QDialog::Accepted;
}

BepListesi::BepListesi(QWidget *parent)
    : BepSayfasi(parent)
    , m_bepler(Di::instance().find<BepController>())
    , m_model(new BepListeModeli(this))
    , m_yigin(new QStackedWidget)
    , m_liste(new QListView)
{
    setObjectName(u"BepListesi"_s);
    auto *yenileBtn = new ui::IkonButon(MaterialIcon::refresh, u"Yenile"_s);
    connect(yenileBtn, &QAbstractButton::clicked, this, [this] {
        if (m_bepler)
            Guarded::start(m_bepler->yukle());
    });
    auto *yeniBtn = new ui::IkonButon(MaterialIcon::add, u"Yeni BEP"_s);
    connect(yeniBtn, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::bepOlustur); });
    auto *fab = new ui::Buton(
        u"Yeni BEP"_s, MaterialIcon::noteAdd, ui::Buton::Tur::dolu, AppColors::accentOrange);
    fab->setObjectName(u"yeniBepFab"_s);
    connect(fab, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::bepOlustur); });
    m_fab = fab;

    auto *govde = new QWidget;
    auto *col = new QVBoxLayout(govde);
    col->setContentsMargins(16, 14, 16, 8);
    col->setSpacing(12);
    auto *filtre = new FlowLayout(nullptr, 10, 8);
    // Adds one filter chip. Its status is kept twice: in the click handler, which sets the filter
    // and reloads, and as an int property that filtreyiYenile compares, with -1 standing for no
    // filter.
    auto chipEkle = [&](const QString &metin, std::optional<BepDurum> durum) {
        auto *c = new ui::Chip(
            metin,
            {},
            ui::Chip::Stil{
                AppColors::koyuMetin(), Qt::white, AppColors::kartKenari(), true, 13, 16});
        c->setObjectName(u"filtre_"_s + metin);
        c->setCheckable(true);
        c->setCursor(Qt::PointingHandCursor);
        connect(c, &QAbstractButton::clicked, this, [this, durum] {
            if (!m_bepler)
                return;
            m_bepler->durumFiltresi = durum;
            Guarded::start(m_bepler->yukle());
        });
        c->setProperty("durum", durum ? int(*durum) : -1);
        m_chipler.append(c);
        filtre->addWidget(c);
    };
    chipEkle(u"Tümü"_s, std::nullopt);
    for (BepDurum d : bepDurum::hepsi())
        chipEkle(bepDurum::etiket(d), d);
    col->addLayout(filtre);

    // The order of the pages matters: yiginiSec and gorunum work with 0 for the spinner, 1 for the
    // empty page and 2 for the list.
    m_yigin->addWidget(ui::yukleniyor());
    auto *bos = new QWidget;
    auto *bosCol = new QVBoxLayout(bos);
    bosCol->addStretch();
    auto *bosDurum = new EmptyState(u"Henüz BEP kaydı yok"_s, MaterialIcon::assignment);
    bosDurum->setObjectName(u"bepYok"_s);
    bosCol->addWidget(bosDurum);
    auto *olustur
        = new ui::Buton(u"Yeni BEP Oluştur"_s, MaterialIcon::noteAdd, ui::Buton::Tur::dolu);
    olustur->setObjectName(u"yeniBepOlustur"_s);
    connect(olustur, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::bepOlustur); });
    bosCol->addWidget(olustur, 0, Qt::AlignHCenter);
    bosCol->addStretch();
    m_yigin->addWidget(bos);

    m_liste->setObjectName(u"bepListesi"_s);
    m_liste->setModel(m_model);
    m_liste->setItemDelegate(new BepKartDelegesi(m_model, m_liste));
    m_liste->setFrameShape(QFrame::NoFrame);
    // Tells the view that the rows share one size, so it need not measure each of them.
    m_liste->setUniformItemSizes(true);
    // Without tracking, the view would get mouse moves only while a button is held down.
    m_liste->setMouseTracking(true);
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setStyleSheet(u"QListView{background:transparent;}"_s);
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        // Taken by value: the menu and the confirmation run nested event loops, during which a
        // finished load may reset the model and end the life of a reference into it.
        const Bep b = m_model->bep(i.row());
        // Shrinks the row to the card before testing the menu strip. For a row from 0 to 400 the
        // card ends at 398, so clicks from 358 to 398 open the menu.
        const QRectF kart = QRectF(m_liste->visualRect(i)).adjusted(2, 0, -2, -10);
        // clicked carries just the index, so the position comes from the cursor, in the viewport's
        // coordinates like visualRect.
        const QPoint p = m_liste->viewport()->mapFromGlobal(QCursor::pos());
        if (menuAlani(kart).contains(p)) {
            QMenu menu(this);
            menu.addAction(Icons::icon(MaterialIcon::deleteOutline, AppColors::kirmizi()),
                           u"Sil"_s,
                           this,
                           [this, b] { silOnay(b); });
            menu.exec(m_liste->viewport()->mapToGlobal(p));
            // Ends here so that a click on the menu icon does not open the plan's page too.
            return;
        }
        ui::git(Rotalar::bepDetay + u"?id=" + QString::number(b.id.value_or(0)));
    });
    m_yigin->addWidget(m_liste);
    col->addWidget(m_yigin, 1);

    iskeleKur({u"BEP Kayıtları"_s,
               u"Bireyselleştirilmiş Eğitim Programları"_s,
               govde,
               {yenileBtn, yeniBtn},
               fab});
    // The subscriptions name the page as their owner. Plans refresh the model, the loading flag
    // picks the stack page again, and the filter updates the chips.
    if (m_bepler) {
        m_bepler->bepler.subscribe(this, [this] { yenile(); });
        m_bepler->yukleniyor.subscribe(this, [this] { yiginiSec(); });
        m_bepler->durumFiltresi.subscribe(this, [this] { filtreyiYenile(); });
    }
    // Student names are looked up while painting and are not part of the model, so a change of
    // students needs a repaint but no reset.
    if (auto o = Di::instance().find<OgrenciController>())
        o->ogrenciler.subscribe(this, [this] { m_liste->viewport()->update(); });
    // Brings chips and list in line with what the controller holds already, before a change is
    // announced.
    filtreyiYenile();
    yenile();
}

int BepListesi::gorunum() const
{
    return m_yigin->currentIndex();
}

// The floating button is for the mobile layout; the header has its own button for a new plan.
void BepListesi::sinifDegisti()
{
    m_fab->setVisible(sinif() == DeviceType::mobile);
}

// Checks the chip that matches the controller's filter. setChecked does not emit clicked, so this
// can't start another load.
void BepListesi::filtreyiYenile()
{
    const int secili = m_bepler && m_bepler->durumFiltresi() ? int(*m_bepler->durumFiltresi()) : -1;
    for (ui::Chip *c : m_chipler)
        c->setChecked(c->property("durum").toInt() == secili);
}

// Copies the controller's plans into the model first, because yiginiSec decides by the model's row
// count.
void BepListesi::yenile()
{
    m_model->setBepler(m_bepler ? m_bepler->bepler() : QList<Bep>{});
    yiginiSec();
}

// The spinner appears only while there are no rows. During a reload the old cards stay visible,
// and without a controller an empty list shows the empty page.
void BepListesi::yiginiSec()
{
    if (m_model->rowCount() == 0)
        m_yigin->setCurrentIndex(m_bepler && m_bepler->yukleniyor() ? 0 : 1);
    else
        m_yigin->setCurrentIndex(2);
}

// A plan without an id was never stored, so there is nothing to delete. The conditions run from
// left to right, so the user is asked only when a delete is possible.
void BepListesi::silOnay(const Bep &bep)
{
    if (!bep.id || !m_bepler || !bepSilmeOnayi(this, bep))
        return;
    Guarded::start(m_bepler->sil(*bep.id));
}

} // namespace bep
