/*
 * Runs the calculator page, which shows either the exam selection or the entry page of the chosen
 * exam. Picking an exam builds the entry page; its button runs puanHesapla, which stores a result,
 * and sonucuGoster places the cards for it. The typed answers live in m_sinavlar and the choices
 * in members of the view, so pages can be thrown away and rebuilt when the width class changes.
 * Edits to the grade, the TYT switch, the exam or a clearing of the fields drop the result through
 * sonucuTemizle.
 */
#include "puan_hesapla_view.h"

#include "widgets/responsive/widget_breakpoints.h"
#include "sayfalar/puan_hesapla/helpers/puan_formulleri.h"
#include "sayfalar/puan_hesapla/helpers/sinav_tanimlari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/bilgi_karti.h"
#include "widgets/ders_giris_karti.h"
#include "widgets/hesapla_buton_karti.h"
#include "widgets/kazanilabilecek_programlar.h"
#include "widgets/sinav_secim_ekrani.h"
#include "widgets/sonuc_karti.h"
#include "widgets/tyt_katki_karti.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Adds a column to a row that shares its width by stretch: 3 and 2 give the left column about
// three fifths.
QVBoxLayout *sutun(QBoxLayout *parent, int stretch)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(14);
    parent->addLayout(column, stretch);
    return column;
}

// The page's content centred at most `maxWidth` wide.
QWidget *ortala(QWidget *content, int maxWidth)
{
    auto *wrapper = new QWidget;
    auto *row = new QHBoxLayout(wrapper);
    row->setContentsMargins(0, 0, 0, 0);
    content->setMaximumWidth(maxWidth);
    row->addStretch(1);
    // The large stretch gives the content nearly all the width until its maximum stops it; the
    // rest is then split evenly. At 1600 pixels with a maximum of 1200, about 200 remain on each
    // side.
    row->addWidget(content, 1000);
    row->addStretch(1);
    return wrapper;
}
} // namespace

PuanHesaplaView::PuanHesaplaView(bool gomulu, QWidget *parent)
    : QWidget(parent)
    , m_gomulu(gomulu)
    , m_sinavlar(SinavTanimlari::tumSinavlar())
{
    setObjectName(QStringLiteral("puanHesaplaView"));
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("puanHesaplaGovde"));
    m_govde = new QVBoxLayout(body);
    m_govde->setContentsMargins(0, 0, 0, 0);
    AtlasUi::framePage(this, body, QStringLiteral("Puan Hesapla"), gomulu);
    // Has to be set before secimiKur, which reads it to choose the layout.
    m_yerlesim = genislikSinifi();
    secimiKur();
}

PuanHesaplaView::~PuanHesaplaView() = default;

SinavSecimEkrani *PuanHesaplaView::secimEkrani() const
{
    return m_secim;
}
DersGirisKarti *PuanHesaplaView::girisKarti() const
{
    return m_giris;
}
HesaplaButonKarti *PuanHesaplaView::hesaplaKarti() const
{
    return m_hesapla;
}
TytKatkiKarti *PuanHesaplaView::tytKarti() const
{
    return m_tyt;
}
SonucKarti *PuanHesaplaView::sonucKarti() const
{
    return m_sonucKarti;
}
NetDetayKarti *PuanHesaplaView::netDetayKarti() const
{
    return m_netDetay;
}
KazanilabilecekProgramlar *PuanHesaplaView::programlarPaneli() const
{
    return m_panel;
}
QScrollArea *PuanHesaplaView::kaydirma() const
{
    return m_kaydirma;
}

// Folds the two desktop classes into one, so moving between them does not rebuild the page.
DeviceType PuanHesaplaView::genislikSinifi() const
{
    const DeviceType type = AppBreakpoints::of(this);
    return type == DeviceType::largeDesktop ? DeviceType::desktop : type;
}

void PuanHesaplaView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const DeviceType type = genislikSinifi();
    // Resize events arrive in quick succession while a window is dragged; only a change of class
    // is worth a rebuild.
    if (type == m_yerlesim)
        return;
    m_yerlesim = type;
    if (m_sinavSecildi)
        girisiKur();
    else
        secimiKur();
}

// Swaps the page shown in the body. The old page may be the very object whose signal led here, as
// when an exam is picked, so it is deleted later from the event loop. Hiding it first takes it out
// of the layout at once.
void PuanHesaplaView::icerigiDegistir(QWidget *yeni)
{
    if (m_icerik) {
        m_icerik->hide();
        m_icerik->deleteLater();
    }
    m_icerik = yeni;
    m_govde->addWidget(yeni);
    yeni->show();
}

void PuanHesaplaView::secimiKur()
{
    // A layout change keeps what is typed in the grade field.
    const std::optional<QString> yazilan
        = m_secim ? std::optional<QString>(m_secim->obpAlani()->text()) : std::nullopt;
    auto *secim
        = new SinavSecimEkrani(m_sinavlar, m_yerlesim == DeviceType::desktop, m_obp, m_obpGirildi);
    // Restored before the signals are connected, so putting the text back does not count as an
    // edit and leaves m_obp and the result alone.
    if (yazilan)
        secim->obpAlani()->setText(*yazilan);
    connect(secim, &SinavSecimEkrani::sinavSecildi, this, &PuanHesaplaView::sinavSec);
    connect(secim, &SinavSecimEkrani::obpDegisti, this, &PuanHesaplaView::obpDegisti);
    m_secim = secim;
    icerigiDegistir(secim);
}

void PuanHesaplaView::obpDegisti(double obp)
{
    m_obp = obp;
    // Tells a grade that was entered from the initial value when the selection screen is built
    // again.
    m_obpGirildi = true;
    sonucuTemizle();
}

// An index outside the list is ignored. The old result is dropped before girisiKur, which would
// otherwise carry its cards over to the new exam's page.
void PuanHesaplaView::sinavSec(int index)
{
    if (index < 0 || index >= int(m_sinavlar.size()))
        return;
    m_seciliIndex = index;
    sonucuTemizle();
    m_sinavSecildi = true;
    // The selection screen is about to be deleted; secimiKur must not read its grade field later.
    m_secim = nullptr;
    girisiKur();
}

void PuanHesaplaView::sinavSecimeGeriDon()
{
    // Cleared first, so that a resize from now on rebuilds the selection and not the entry page.
    m_sinavSecildi = false;
    sonucuTemizle();
    secimiKur();
}

void PuanHesaplaView::temizle()
{
    aktifSinav().temizle();
    sonucuTemizle();
    if (m_hesapla)
        m_hesapla->yenile();
}

// The stored score was worked out with the old choice, so it goes; both cards are then told the
// new one.
void PuanHesaplaView::tytDahilDegisti(bool dahil)
{
    m_tytDahil = dahil;
    sonucuTemizle();
    if (m_tyt)
        m_tyt->setTytDahil(dahil);
    if (m_hesapla)
        m_hesapla->setTytDahil(dahil);
}

// The formulas take the fields as they stand, so invalid entries have to be stopped here.
void PuanHesaplaView::puanHesapla()
{
    SinavTuru &sinav = aktifSinav();
    if (!m_sinavSecildi || !sinav.tumDerslerGecerliMi())
        return;
    const bool bagimli = PuanFormulleri::tytBagimliMi(sinav.id);
    // A null pointer leaves TYT out. For ayt_say with the switch on this is the first exam in the
    // list; with it off, or for an exam that takes no contribution, it is null.
    const SinavTuru *tyt = bagimli && m_tytDahil ? m_sinavlar.front().get() : nullptr;
    m_sonuc = PuanFormulleri::puanHesapla(sinav, m_obp, tyt);
    sonucuGoster();
}

// Deletion is deferred, so the pointers are set to null at once: sonucuGoster then makes new cards
// and girisiKur does not adopt ones about to vanish.
void PuanHesaplaView::sonucuTemizle()
{
    m_sonuc.reset();
    for (QWidget *w : {static_cast<QWidget *>(m_sonucKarti),
                       static_cast<QWidget *>(m_netDetay),
                       static_cast<QWidget *>(m_panel)}) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    m_sonucKarti = nullptr;
    m_netDetay = nullptr;
    m_panel = nullptr;
}

// Shows m_sonuc on the current entry page. A repeated calculation updates the score card and the
// panel in place, while the net details are built anew from the result.
void PuanHesaplaView::sonucuGoster()
{
    if (!m_sonuc || !m_sonucYuvasi || !m_panelYuvasi)
        return;
    const SinavTuru &sinav = aktifSinav();
    if (!m_sonucKarti) {
        m_sonucKarti = new SonucKarti(sinav);
        // Index 0 keeps the score above the net details.
        m_sonucYuvasi->insertWidget(0, m_sonucKarti);
    }
    m_sonucKarti->setSonuc(m_sonuc);

    if (m_netDetay) {
        m_netDetay->hide();
        m_netDetay->deleteLater();
    }
    m_netDetay = new NetDetayKarti(*m_sonuc, sinav);
    m_sonucYuvasi->addWidget(m_netDetay);

    // LGS, KPSS, DGS and ALES have no score type here, so they end without a panel.
    if (!HesapSonuc::sinavIdToPuanTuru(sinav.id))
        return;
    if (m_panel) {
        m_panel->setGirdi(*m_sonuc, sinav);
    } else {
        m_panel = new KazanilabilecekProgramlar(*m_sonuc, sinav);
        m_panelYuvasi->addWidget(m_panel);
    }
}

// Builds the entry page for the current exam and width class, moves existing result cards onto it
// and only then replaces the old page. It runs both after an exam is picked and after a resize.
void PuanHesaplaView::girisiKur()
{
    // The result's cards outlive a change of layout.
    QWidget *kalici[] = {m_sonucKarti, m_netDetay, m_panel};
    // Moves the cards under the view, so deleting the old page does not delete them too. setParent
    // also hides a widget, which is why each one is shown again below.
    for (QWidget *w : kalici) {
        if (w)
            w->setParent(this);
    }

    SinavTuru &sinav = aktifSinav();
    const bool bagimli = PuanFormulleri::tytBagimliMi(sinav.id);
    auto *sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("girisSayfasi"));
    auto *column = new QVBoxLayout(sayfa);
    column->setSpacing(14);

    auto *degistir = new SinavDegistirButonu(sinav, sayfa);
    connect(degistir, &QAbstractButton::clicked, this, &PuanHesaplaView::sinavSecimeGeriDon);
    m_giris = new DersGirisKarti(sinav, sayfa);
    connect(m_giris, &DersGirisKarti::temizleIstendi, this, &PuanHesaplaView::temizle);
    // The former card goes with its page. Null also tells the layouts below to leave no place for
    // it.
    m_tyt = nullptr;
    if (bagimli) {
        m_tyt = new TytKatkiKarti(*m_sinavlar.front(), sinav, m_obp, m_tytDahil, sayfa);
        connect(m_tyt, &TytKatkiKarti::toggled, this, &PuanHesaplaView::tytDahilDegisti);
    }
    m_hesapla = new HesaplaButonKarti(
        sinav, bagimli ? m_sinavlar.front().get() : nullptr, m_tytDahil, sayfa);
    connect(m_hesapla, &HesaplaButonKarti::hesapla, this, &PuanHesaplaView::puanHesapla);
    connect(m_giris, &DersGirisKarti::degisti, m_hesapla, &HesaplaButonKarti::yenile);
    auto *bilgi = new BilgiKarti(sinav, sayfa);
    // These two layouts are slots for the result: empty until a calculation, and placed
    // differently by each width class.
    auto *sonucYuvasi = new QVBoxLayout;
    sonucYuvasi->setSpacing(14);
    auto *panelYuvasi = new QVBoxLayout;
    panelYuvasi->setContentsMargins(0, 0, 0, 0);

    int maxWidth = QWIDGETSIZE_MAX;
    switch (m_yerlesim) {
    // One column, with the result directly under the button that produces it and no width limit.
    case DeviceType::mobile:
        column->setContentsMargins(12, 12, 12, 0);
        column->addWidget(degistir);
        column->addWidget(m_giris);
        if (m_tyt)
            column->addWidget(m_tyt);
        column->addWidget(m_hesapla);
        column->addLayout(sonucYuvasi);
        column->addWidget(bilgi);
        column->addLayout(panelYuvasi);
        column->addSpacing(100);
        break;
    // Entry on the left and result on the right, at a ratio of 5 to 4. The information card and
    // the panel span both columns.
    case DeviceType::tablet: {
        maxWidth = 900;
        column->setContentsMargins(20, 20, 20, 20);
        column->addWidget(degistir);
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        column->addLayout(row);
        QVBoxLayout *left = sutun(row, 5);
        left->addWidget(m_giris);
        if (m_tyt)
            left->addWidget(m_tyt);
        left->addStretch(1);
        QVBoxLayout *right = sutun(row, 4);
        right->addWidget(m_hesapla);
        right->addLayout(sonucYuvasi);
        right->addStretch(1);
        column->addWidget(bilgi);
        column->addLayout(panelYuvasi);
        break;
    }
    // Desktop, as genislikSinifi does not return largeDesktop. It adds a heading band and moves
    // the information card into the left column.
    default: {
        maxWidth = 1200;
        column->setContentsMargins(28, 28, 28, 28);
        column->addWidget(new SinavBaslikBandi(sinav, m_obp, sayfa));
        column->addWidget(degistir);
        auto *row = new QHBoxLayout;
        row->setSpacing(20);
        column->addLayout(row);
        QVBoxLayout *left = sutun(row, 3);
        left->addWidget(m_giris);
        if (m_tyt)
            left->addWidget(m_tyt);
        left->addWidget(bilgi);
        left->addStretch(1);
        QVBoxLayout *right = sutun(row, 2);
        right->addWidget(m_hesapla);
        right->addLayout(sonucYuvasi);
        right->addStretch(1);
        column->addLayout(panelYuvasi);
        break;
    }
    }
    column->addStretch(1);
    // From here on sonucuGoster fills the new page.
    m_sonucYuvasi = sonucYuvasi;
    m_panelYuvasi = panelYuvasi;
    // The score is added before the details, the same order sonucuGoster keeps.
    if (m_sonucKarti) {
        sonucYuvasi->addWidget(m_sonucKarti);
        m_sonucKarti->show();
    }
    if (m_netDetay) {
        sonucYuvasi->addWidget(m_netDetay);
        m_netDetay->show();
    }
    if (m_panel) {
        panelYuvasi->addWidget(m_panel);
        m_panel->show();
    }

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("girisKaydirma"));
    // Lets the page follow the viewport's width; otherwise it would stay at its own size and the
    // centring would have no effect.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(ortala(sayfa, maxWidth));
    m_kaydirma = scroll;
    // Comes last, when the kept cards already sit on the new page and the old one can go.
    icerigiDegistir(scroll);
}
