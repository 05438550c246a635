/*
 * Builds a whole page from its declaration and keeps it in step with its controller. The
 * constructors call `kur`, which makes the frame, the header rows, the content and the lower end
 * in that order, then subscribes to the lists and states the page depends on, and only after that
 * start a read. Those subscriptions lead to `goster`, which brings rows, counts and states up to
 * date in one pass. The parts share one `OfisSayfaBaglami`, so a part must be made before another
 * asks it for its widgets or models.
 */
#include "ofis_sayfa_view.h"

#include "ofis_arama.h"
#include "ofis_ay_izgarasi.h"
#include "ofis_bolumler.h"
#include "ofis_cubuk_bolumu.h"
#include "ofis_donem_adimi.h"
#include "ofis_durum_alani.h"
#include "ofis_filtreler.h"
#include "ofis_kayan_alan.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_ozet_satiri.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_bandi.h"
#include "ofis_sayfa_eylemleri.h"
#include "ofis_sayfa_formlari.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_secim_cubugu.h"
#include "ofis_sekmeler.h"
#include "ofis_ust_karti.h"
#include "ofis_yol_cubugu.h"
#include "ofis_yukleme_alani.h"

#include "core/guarded.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/plain_scroll_area.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;

// `sayfa` is read for the controller and then moved into `m_sayfa`, so `m_c` must be initialised
// first. The order in which the members are declared decides that, not the order of this list.
OfisSayfaView::OfisSayfaView(Sayfa sayfa, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumListeController::sayfaIcin(sayfa))
    , m_kendiController(true)
    , m_sayfa(std::move(sayfa))
{
    // The subscriptions are in place before the read starts, so its first change of state is not
    // missed. No second read is started while the page reports one running.
    kur();
    // The page shows at once, loading; its rows when they come.
    if (!okumaSuruyor())
        yenile();
    // The `goster` inside `kur` ran with `kuruluyor` still set. A page with its own body needs
    // this further pass, now that the flag is down and the read has been started.
    if (m_sayfa.govde)
        goster();
}

// The controller comes from outside and may be used by others, so it is not marked as the page's
// own here and the destructor does not close it on this page's account.
OfisSayfaView::OfisSayfaView(std::shared_ptr<KurumListeController> c, Sayfa sayfa, QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_sayfa(std::move(sayfa))
{
    kur();
    // A page opened again over rows its controller already holds asks again;
    // a page of its own read always asks it.
    if ((m_sayfa.yukle || !m_c->yukleniyor()) && !okumaSuruyor())
        yenile();
    if (m_sayfa.govde)
        goster();
}

// A reload still running holds the controller; closed, it tells no one of a
// page that is gone.
OfisSayfaView::~OfisSayfaView()
{
    // Only a controller made by this page is closed; one that was passed in goes on for its other
    // holders.
    if (m_kendiController)
        m_c->close();
}

void OfisSayfaView::kur()
{
    // The parts hold references into this object, so it has to exist before any of them is used.
    m_b = std::make_unique<OfisSayfaBaglami>(*this, m_c, m_sayfa);
    OfisSayfaBaglami &b = *m_b;
    // The page's own body is made once the load runs, so the pages it holds
    // over the same controller ask nothing of their own.
    b.kuruluyor = true;
    // The flag falls when the function is left, whichever way that happens. The `goster` at the
    // end therefore still sees it set.
    const auto bitti = qScopeGuard([&b] { b.kuruluyor = false; });
    setObjectName(QStringLiteral("ofisSayfasi"));
    // The main model comes first, since lists are built over it; the ticks come next, because
    // `listeKur` hands them to the list as it is made.
    b.kartlar->modelKur();
    if (m_sayfa.secim)
        b.secim = new OfisSecim(this);
    // The frame first and every widget made in its final parent: under the
    // application's style sheet each re-parenting styles a subtree again.
    const OfisSayfaEylemleri::Cubuk cubuk = b.eylemler->kur();
    // The tab bar is needed by `cerceveKur`, which gives it to the shell.
    b.sekmeler->cubukKur();
    // The button under the header is no floating one.
    QPushButton *const fab = m_sayfa.yuzen.ustte ? nullptr : cubuk.fab;
    const OfisSayfaDuzeni d = cerceveKur(cubuk.eylemler, fab);
    ustuKur(d, cubuk.kartEylemleri, cubuk.yenile, cubuk.kartEylemli);
    if (m_sayfa.yuzen.ustte && cubuk.fab)
        b.eylemler->ustteKur(cubuk.fab, d.ust, d.ustCol);
    // This takes the button from `cubuk`, not `fab`, so the one placed under the header gets its
    // look as well.
    b.eylemler->yerinde(cubuk.fab);
    b.sekmeler->yerinde();
    icerigiKur(d);
    b.durum->kur(d.ust, d.ustCol, m_sayfa.duzen == Duzen::kolon, d.kayan != nullptr);
    altiKur(d, fab);
    // The page's refresh key takes the manual way, which may differ from the read made on opening.
    auto *f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, &OfisSayfaView::elleYenile);
    // Watching begins after the content is built, because building it registers the further lists
    // that have to be watched.
    listeleriIzle();
    durumlariIzle();
    b.kartlar->mesgulleriIzle();
    // Rows the controller already holds are put in by hand, as a subscription tells only of later
    // changes; the closing `goster` then shows them.
    b.kartlar->ekListeleriKoy();
    b.arama->satirlariKoy();
    goster();
}

OfisSayfaDuzeni OfisSayfaView::cerceveKur(QList<QWidget *> eylemler, QPushButton *fab)
{
    const Sayfa &s = m_sayfa;
    OfisSayfaDuzeni d;
    d.body = new QWidget(this);
    if (s.cerceve) {
        // The shell takes over the actions, the tab bar and the floating button, so none of them
        // needs a place in the page's own layout.
        m_shell = AppShell::fill(this, {s.baslik, s.iz, UserRole::kurum, d.body, eylemler, m_b->sekmeler->cubuk(), true, fab});
    } else {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(d.body);
        // The background by the application's sheet: one of the page's own would style its whole tree again.
        if (!s.zeminsiz) {
            setAttribute(Qt::WA_StyledBackground);
            setProperty("duzZemin", true);
        }
        // A plain page has no bar for these actions. They were made without a parent, so they are
        // deleted here, and the list in `kur` must not be used afterwards. The floating button is
        // kept by `duzSayfada`.
        qDeleteAll(eylemler);
        m_b->eylemler->duzSayfada(fab);
    }
    d.col = new QVBoxLayout(d.body);
    d.col->setContentsMargins(0, 12, 0, 0);
    d.col->setSpacing(8);
    // The column layout, or a header declared to scroll away with the cards:
    // header, summary, strip and cards in one scrolling column.
    d.ust = d.body;
    // `ust` and `ustCol` name the place for content. They are the body itself, or the inside of
    // the scroll area if there is one, so later steps can add to them without asking which.
    d.ustCol = d.col;
    if (s.duzen == Duzen::kolon || s.ustKayar) {
        auto *kayan = new OfisKayanAlan(d.body);
        d.kayan = kayan;
        d.kayan->setObjectName(QStringLiteral("kayanAlan"));
        d.kayan->setFrameShape(QFrame::NoFrame);
        d.kayan->setWidgetResizable(true);
        d.kayan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // See-through by the application's sheet (`kayanAlan`): one of its
        // own styled the whole column apart. Its bar, made before the name, is
        // made again to take the name's rules.
        restyledScrollBar(d.kayan, Qt::Vertical);
        d.ust = new QWidget(d.kayan->viewport());
        d.ust->setObjectName(QStringLiteral("kayanIcerik"));
        kayan->govdeyiBekle(d.ust);
        d.ustCol = new QVBoxLayout(d.ust);
        d.ustCol->setContentsMargins(0, 0, 0, 12);
        d.ustCol->setSpacing(8);
    }
    return d;
}

// The order of the calls is the order on screen. Without a scroll area and with the summary high:
// header, tabs, upper band, stepper, summary, search, filters. `ozetAltta` moves the summary below
// the filters, and a band that is not `ustte` comes after that.
void OfisSayfaView::ustuKur(const OfisSayfaDuzeni &d, const QList<QWidget *> &kartEylemleri, QToolButton *yenile,
                            bool kartEylemli)
{
    const Sayfa &s = m_sayfa;
    OfisSayfaBaglami &b = *m_b;
    // A page without a header still has to show the actions meant for its card, so they get a row
    // of their own.
    if (b.ust->var())
        b.ust->kur(d.ust, d.ustCol, kartEylemleri, yenile, kartEylemli);
    else if (kartEylemli)
        b.ust->eylemSatiriKur(d.ust, d.ustCol, kartEylemleri);
    // On a framed page the shell already holds the tab bar; adding it here too would take it out
    // of the shell.
    if (!s.cerceve && b.sekmeler->cubuk()) {
        b.sekmeler->cubuk()->setParent(d.body);
        d.col->addWidget(b.sekmeler->cubuk());
    }
    const bool bantVar = b.bant->var();
    if (bantVar && s.bant.ustte)
        d.col->addWidget(b.bant->kur(d.body));
    // The stepper's parent is chosen by where its row will stand, which avoids moving its widgets
    // to another parent later.
    QHBoxLayout *gunSatiri = b.donem->var() ? b.donem->kur(d.kayan ? d.ust : d.body) : nullptr;
    // A scrolling header takes it under its summary.
    if (gunSatiri && !d.kayan)
        d.col->addLayout(gunSatiri);
    if (!d.kayan && !s.ozet.isEmpty() && !s.ozetAltta)
        d.col->addWidget(b.ozet->kur(d.body));
    if (!s.arama.ipucu.isEmpty())
        d.col->addWidget(b.arama->kur(d.body));
    b.filtreler->satirlariKur(d.body, d.col);
    if (!d.kayan && !s.ozet.isEmpty() && s.ozetAltta)
        d.col->addWidget(b.ozet->kur(d.body));
    if (bantVar && !s.bant.ustte)
        d.col->addWidget(b.bant->kur(d.body));
    if (d.kayan) {
        // Tabs, search and filters were added to `col` above the scroll area, so they stay in
        // place while the content scrolls. The stretch of 1 gives the area the remaining height.
        d.col->addWidget(d.kayan, 1);
        // The summary under the stepper where the page puts it low (`ozetAltta`).
        if (gunSatiri && s.ozetAltta)
            d.ustCol->addLayout(gunSatiri);
        if (!s.ozet.isEmpty())
            d.ustCol->addWidget(b.ozet->kur(d.ust));
        if (gunSatiri && !s.ozetAltta)
            d.ustCol->addLayout(gunSatiri);
    }
}

void OfisSayfaView::icerigiKur(const OfisSayfaDuzeni &d)
{
    const Sayfa &s = m_sayfa;
    OfisSayfaBaglami &b = *m_b;
    if (!s.sayfaFormu.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        d.ustCol->addLayout(wrap);
        const int enGenis = s.formlar.value(s.sayfaFormu).enGenis;
        // The stretches on both sides centre a card that has reached its greatest width. With 600
        // allowed in a column of 1000, the margins leave 968, and 184 stays free on each side.
        if (enGenis > 0)
            wrap->addStretch(0);
        wrap->addWidget(b.formlar->sayfaFormuKur(d.ust), 1);
        if (enGenis > 0)
            wrap->addStretch(0);
    }
    if (!s.yukleme.baslik.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 4);
        d.ustCol->addLayout(wrap);
        auto *alan = new OfisYuklemeAlani(s.yukleme, *m_c, d.ust);
        wrap->addWidget(alan);
        // The upload area has no subscription here; it is brought up to date at the end of each
        // `goster`.
        b.guncelleyici([alan] { alan->guncelle(); });
    }
    if (!s.serit.liste.isEmpty() && !s.serit.altta)
        d.ustCol->addWidget(b.bolumler->seritKur(d.ust));
    // The list layout's sections stand above its cards.
    if (s.duzen != Duzen::kolon)
        b.bolumler->ustBolumleriKur(d.ust, d.ustCol);
    // The remaining parts stand in this order above the cards: the list's heading, the bar for
    // ticked rows, the path bar and the month grid. Each optional one is added only if the page
    // declares it.
    b.bolumler->listeBasligiKur(d.ust, d.ustCol);
    if (b.secim && s.secimCubugu)
        d.ustCol->addWidget(b.secimCubugu->kur(d.ust));
    if (s.yolCubugu.adimlar)
        d.ustCol->addWidget(new OfisYolCubugu(*m_c, s.yolCubugu, d.ust));
    if (!s.ayIzgarasi.liste.isEmpty())
        d.ustCol->addWidget(new OfisAyIzgarasi(s.ayIzgarasi, *m_c, d.ust), 1);
}

// Runs after the content is built, since `liste()` is null until the main list has been made.
void OfisSayfaView::altiKur(const OfisSayfaDuzeni &d, QPushButton *fab)
{
    if (!m_sayfa.serit.liste.isEmpty() && m_sayfa.serit.altta)
        d.ustCol->addWidget(m_b->bolumler->seritKur(d.ust));
    // A floating button over the cards leaves room under the last one.
    if (fab) {
        // In a scrolling column the room becomes the bottom margin and replaces the 12 set in
        // `cerceveKur`. Otherwise the card list scrolls by itself and gets the room instead. A
        // button under the header arrives here as null and needs none.
        const int oda = m_b->eylemler->fabOdasi(fab);
        if (d.kayan)
            d.ustCol->setContentsMargins(0, 0, 0, oda);
        else if (OfisKartListesi *liste = m_b->kartlar->liste())
            liste->setAltBosluk(oda);
    }
}

// Gathers the names of the lists that the page's cards, tabs, summary, filters, header and
// calculations read from.
void OfisSayfaView::listeleriIzle()
{
    const Sayfa &s = m_sayfa;
    QStringList listeler{s.liste};
    for (const Sekme &t : s.sekmeler)
        listeler.append(t.liste);
    for (const OzetKart &k : s.ozet) {
        if (!k.liste.isEmpty())
            listeler.append(k.liste);
    }
    for (const OfisSayfaKartlari::EkListe &e : m_b->kartlar->ekListeler())
        listeler.append(e.liste);
    for (const Filtre &f : s.filtreler)
        listeler.append(f.degerListesi);
    listeler.append(s.ust.listeler);
    listeler.append(s.hesapListeleri);
    // One list often serves several parts. Named by the page, a tab and a summary card, it is
    // subscribed once, so a change leads to one redraw instead of three.
    listeler.removeDuplicates();
    for (const QString &ad : listeler) {
        if (!ad.isEmpty())
            m_c->liste(ad).subscribe(this, [this, ad] {
                // The cards' rows are put in again if this is the list on show, or one that
                // `satirHesabi` works from. Rows go in before `goster`, which counts them.
                if (ad == m_b->gosterilenListe() || (m_sayfa.satirHesabi && m_sayfa.hesapListeleri.contains(ad)))
                    m_b->arama->satirlariKoy();
                for (const OfisSayfaKartlari::EkListe &e : m_b->kartlar->ekListeler()) {
                    if (e.liste == ad)
                        e.model->setRows(m_c->liste(ad)());
                }
                goster();
            });
    }
}

// Watches the values that are not lists. A summary card is followed through the first source it
// names: `tam`, then `reel`, then its list, which `listeleriIzle` already covers, and last its
// map.
void OfisSayfaView::durumlariIzle()
{
    const Sayfa &s = m_sayfa;
    QStringList haritalar;
    for (const OzetKart &k : s.ozet) {
        if (!k.tam.isEmpty())
            m_c->tam(k.tam).subscribe(this, [this] { goster(); });
        else if (!k.reel.isEmpty())
            m_c->reel(k.reel).subscribe(this, [this] { goster(); });
        else if (k.liste.isEmpty() && !haritalar.contains(k.harita)) {
            haritalar.append(k.harita);
            m_c->harita(k.harita).subscribe(this, [this] { goster(); });
        }
    }
    m_c->yukleniyor.subscribe(this, [this] { goster(); });
    if (s.ust.tazele) {
        // The signal may be null, in which case the header has nothing further to follow.
        if (const RxSignal *degisim = s.ust.tazele(*m_c))
            connect(degisim, &RxSignal::changed, this, [this] { goster(); });
    }
    // Request states matter only to a page with its own `yukleniyor`; others are spared the
    // redraws.
    if (s.yukleniyor)
        connect(m_c.get(), &KurumListeController::istekDurumu, this, [this] { goster(); });
    // Sending redraws the page only if at least one action can be closed by its state.
    if (std::any_of(s.eylemler.begin(), s.eylemler.end(), [](const SayfaEylemi &e) { return bool(e.kapali); }))
        m_c->gonderiliyor.subscribe(this, [this] { goster(); });
    m_c->hata.subscribe(this, [this] { goster(); });
    m_c->okumaHatalari.subscribe(this, [this] { goster(); });
    if (s.tazele) {
        for (const RxSignal *degisim : s.tazele(*m_c))
            connect(degisim, &RxSignal::changed, this, [this] { goster(); });
    }
    // Ticks belong to the rows of the earlier choice, so they are cleared before the page is drawn
    // for the new one.
    connect(m_c.get(), &KurumListeController::secimDegisti, this, [this] {
        if (m_b->secim)
            m_b->secim->temizle();
        goster();
    });
}

// May be called at any time and as often as needed: it reads the current state anew and depends on
// no earlier call.
void OfisSayfaView::goster()
{
    OfisSayfaBaglami &b = *m_b;
    // After a tab switch the model still holds the former list's rows. They are replaced first,
    // since the counts below are taken from the model.
    if (b.gosterilenListe() != b.arama->gosterilen())
        b.arama->satirlariKoy();
    const QString ad = b.arama->gosterilen();
    OfisKartModel *model = b.kartlar->model();
    const qsizetype n = model->rowCount();
    b.sekmeler->basliklariYaz();
    // The column shows its sections while any has rows; the header counts them.
    qsizetype toplam = n;
    qsizetype kayit = gosterilen(model->satirSayisi());
    // Only sections are added, not the strip. With 4 rows in the main list, 3 in a section and 5
    // in the strip, `toplam` is 7 here, and 2 bars later make it 9.
    for (const OfisSayfaKartlari::EkListe &e : b.kartlar->ekListeler()) {
        if (e.bolum) {
            toplam += e.model->rowCount();
            kayit += gosterilen(e.model->satirSayisi());
        }
    }
    // The header gets `kayit`, which leaves the bars out; they count only towards whether the page
    // has something to show.
    b.ust->goster(kayit);
    // Bars shown count as rows shown.
    toplam += b.cubukBolumu->sayi();
    const int sekme = b.seciliSekme();
    QWidget *govde = b.sekmeler->govde(sekme);
    b.durum->goster(n, toplam, sekme, govde, ad);
    b.durum->kesildiNotu();
    b.sekmeler->dugmeSatirlariniGoster(sekme, n);
    // The registered updaters run last, when rows, header and state are already those of this
    // pass.
    for (const auto &g : b.guncelleyiciler)
        g();
}

OfisKartModel *OfisSayfaView::model() const
{
    return m_b->kartlar->model();
}

OfisKartListesi *OfisSayfaView::kartListesi() const
{
    return m_b->kartlar->liste();
}

OfisArama *OfisSayfaView::arama() const
{
    return m_b->arama->alan();
}

OfisSecim *OfisSayfaView::isaretliler() const
{
    return m_b->secim;
}

QString OfisSayfaView::secim(const QString &ad) const
{
    return m_b->filtreler->secim(ad);
}

void OfisSayfaView::filtreSec(const QString &ad, const QString &kod)
{
    m_b->filtreler->sec(ad, kod);
}

QList<Json> OfisSayfaView::seciliSatirlar() const
{
    return m_b->secimCubugu->seciliSatirlar();
}

void OfisSayfaView::formAc(const QString &ad)
{
    m_b->formlar->formAc(ad);
}

void OfisSayfaView::detayAc(int row)
{
    m_b->kartlar->detayAc(row);
}

void OfisSayfaView::eylemCalistir(const SayfaEylemi &e)
{
    m_b->eylemler->eylemCalistir(e);
}

void OfisSayfaView::dugmeyeBasildi(int row, const QPoint &globalPos)
{
    m_b->kartlar->dugmeyeBasildi(row, globalPos);
}

void OfisSayfaView::satirEylemiIste(int row, const QString &eylem)
{
    m_b->kartlar->satirEylemiIste(row, eylem);
}

// A page that declares no such test counts as not reading.
bool OfisSayfaView::okumaSuruyor() const
{
    return m_sayfa.okumaSuruyor && m_sayfa.okumaSuruyor(*m_c);
}

// The page's own read goes before the controller's. The task is started and not awaited, so this
// returns at once and the result arrives through the subscriptions.
void OfisSayfaView::yenile()
{
    Guarded::start(m_sayfa.yukle ? m_sayfa.yukle(*m_c) : m_c->yukle(true));
}

void OfisSayfaView::elleYenile()
{
    if (m_sayfa.yenileme)
        Guarded::start(m_sayfa.yenileme(*m_c));
    else
        yenile();
}

// A page that comes back into view reads again, unless a read is already running. The first
// showing does not, as the constructor has dealt with it.
void OfisSayfaView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_gizlendi && !m_c->yukleniyor())
        yenile();
    m_gizlendi = false;
    m_gosterildi = true;
}

// Spontaneous events come from the window system, such as a minimised window, and do not count as
// leaving the page. A hide before the first showing is ignored too.
void OfisSayfaView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_gosterildi && !event->spontaneous())
        m_gizlendi = true;
}

// The side layout is settled before the base class handles the event, and the floating button is
// placed last, against the new size.
void OfisSayfaView::resizeEvent(QResizeEvent *event)
{
    m_b->bolumler->yanDuzeni();
    QWidget::resizeEvent(event);
    m_b->eylemler->yerlestir();
}
