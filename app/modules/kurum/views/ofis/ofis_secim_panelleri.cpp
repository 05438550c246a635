/*
 * Puts a list to choose from beside a ranking, and in a narrow window shows that list as a strip
 * above the ranking instead. The panes share one controller and read their rows from its lists by
 * subscription; taps and card actions go out through the declaration's callbacks, and the signals
 * named in `tazele` redraw what depends on the choice made. The ranking's body and the strip are
 * built on first need, so code that wants their widgets goes through accessors that build first.
 * Each late build is followed by a repair of the tab order.
 */
#include "ofis_secim_panelleri.h"

#include "ofis_iki_panel.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_parcalari.h"
#include "ofis_podyum.h"
#include "ofis_siralama.h"

#include "core/rx.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Ofis;

namespace {
QLabel *panelYazisi(const QString &metin, int boy, int kalinlik, const QColor &renk, QWidget *ebeveyn)
{
    auto *l = new QLabel(metin, ebeveyn);
    l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3; background: transparent;")
                         .arg(boy)
                         .arg(kalinlik)
                         .arg(AppTheme::css(renk)));
    return l;
}

// A pane's white card.
QWidget *panelKarti(QWidget *ebeveyn)
{
    auto *kart = new QWidget(ebeveyn);
    kart->setObjectName(QStringLiteral("panelKarti"));
    kart->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the border and background do not spread to the labels
    // and lists inside the card.
    kart->setStyleSheet(QStringLiteral("#panelKarti { background: %1; border-radius: 16px; border: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.14))));
    return kart;
}

// A card list without a frame of its own (the application's sheet:
// `saydamListe`).
OfisKartListesi *saydamKartListesi(OfisKartModel *model, const QString &ad, QWidget *ebeveyn)
{
    auto *l = new OfisKartListesi(model, ebeveyn);
    l->setObjectName(ad);
    l->setProperty("saydamListe", true);
    return l;
}

QPushButton *panelDugmesiKur(const PanelDugmesi &d, QWidget *ebeveyn)
{
    auto *b = new QPushButton(Icons::icon(d.ikon, d.renk), d.etiket, ebeveyn);
    b->setObjectName(d.ad);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; padding: 6px 12px;"
                                    " color: %2; font-weight: 600; background: %3; }")
                         .arg(AppTheme::css(withOpacity(d.renk, 0.4)), AppTheme::css(d.renk),
                              AppTheme::css(withOpacity(d.renk, 0.08))));
    return b;
}

// `ic` in a row with the panes' side margins.
QHBoxLayout *kenarli(QWidget *ic)
{
    auto *satir = new QHBoxLayout;
    satir->setContentsMargins(16, 0, 16, 0);
    satir->addWidget(ic);
    return satir;
}
} // namespace

OfisListePaneli::OfisListePaneli(std::shared_ptr<KurumListeController> c, ListePaneli p, QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_p(std::move(p))
{
    // A positive `seritGenisligi` makes the pane a strip: no white card, the heading and list sit
    // straight in the outer layout and have the pane itself as parent. With 0 the same parts go
    // into a card with its own margins.
    const bool serit = m_p.seritGenisligi > 0;
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(8);
    QWidget *kart = serit ? this : panelKarti(this);
    QVBoxLayout *ic = dis;
    if (!serit) {
        dis->addWidget(kart);
        ic = new QVBoxLayout(kart);
        ic->setContentsMargins(0, 14, 0, 8);
        ic->setSpacing(6);
    }
    auto *baslik = new QHBoxLayout;
    baslik->setContentsMargins(serit ? 0 : 16, 0, serit ? 0 : 16, 0);
    baslik->addWidget(panelYazisi(m_p.baslik, 15, 700, AppTheme::textDark(), kart));
    baslik->addStretch(1);
    // An invalid colour declares a list without a count; `m_sayi` is then not made, which
    // `satirlarDegisti` checks for.
    if (m_p.sayiRengi.isValid()) {
        m_sayi = panelYazisi({}, 13, 700, m_p.sayiRengi, kart);
        m_sayi->setObjectName(QStringLiteral("listeSayisi"));
        if (m_p.sayiRozeti)
            m_sayi->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1; background: %2;"
                                                 " border-radius: 9px; padding: 1px 8px;")
                                      .arg(AppTheme::css(m_p.sayiRengi), AppTheme::css(withOpacity(m_p.sayiRengi, 0.16))));
        baslik->addWidget(m_sayi, 0, Qt::AlignVCenter);
    }
    ic->addLayout(baslik);

    // A card is drawn from the row and the controller's state together, so a changed choice can
    // alter a card whose row is the same. That is why `yenile` exists beside `satirlarDegisti`.
    m_model = new OfisKartModel([this](const Json &r) { return m_p.kart ? m_p.kart(*m_c, r) : Kart{}; }, this);
    m_liste = saydamKartListesi(m_model, m_p.ad, kart);
    if (serit) {
        m_liste->setSerit(m_p.seritGenisligi);
        m_liste->viewport()->setAutoFillBackground(false);
        // As tall as what it shows; the pane under it takes the rest.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        m_liste->setIcerigeUyar(true);
    }
    ic->addWidget(m_liste);
    m_bos = new EmptyState(m_p.bosMetin, m_p.bosIkon, kart);
    m_bos->setObjectName(QStringLiteral("listeBos"));
    ic->addWidget(m_bos, 1);
    // The cards at the top of a pane's card, whatever its height.
    if (!serit)
        ic->addStretch(1);
    // The list reports a position; the model turns it back into the row the callback expects.
    connect(m_liste, &OfisKartListesi::dokunuldu, this, [this](int row) {
        if (m_p.dokunus)
            m_p.dokunus(*m_c, m_model->row(row));
    });
    connect(m_liste, &OfisKartListesi::eylemIstendi, this, [this](int row, const QString &e) {
        if (m_p.eylem)
            m_p.eylem(*m_c, m_model->row(row), e, this);
    });
    m_c->liste(m_p.liste).subscribe(this, [this] { satirlarDegisti(); });
    // The subscription is for later changes; this call shows the rows the controller already
    // holds.
    satirlarDegisti();
}

void OfisListePaneli::yenile()
{
    m_model->yenile();
}

void OfisListePaneli::satirlarDegisti()
{
    const QList<Json> &satirlar = m_c->liste(m_p.liste)();
    m_model->setRows(satirlar);
    if (m_sayi)
        m_sayi->setText(QString::number(satirlar.size()));
    // The list and the empty text are given opposite conditions, so one stands in for the other.
    OfisParcalari::gorunurlukKoy(m_liste, !satirlar.isEmpty());
    OfisParcalari::gorunurlukKoy(m_bos, satirlar.isEmpty());
}

// Makes only the empty text and a bare body widget in a stack. The body gets its contents from
// `govdeKur`, at the first rows or the first accessor call, whichever comes first.
OfisSiraPaneli::OfisSiraPaneli(std::shared_ptr<KurumListeController> c, SiraPaneli p, QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_p(std::move(p))
{
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    QWidget *kart = panelKarti(this);
    dis->addWidget(kart);
    auto *ic = new QVBoxLayout(kart);
    ic->setContentsMargins(0, 0, 0, 0);
    m_yigin = new QStackedWidget(kart);
    ic->addWidget(m_yigin);
    m_bos = new EmptyState(m_p.bosMetin, m_p.bosIkon, m_yigin);
    m_bos->setObjectName(QStringLiteral("siraBos"));
    m_yigin->addWidget(m_bos);
    m_govde = new QWidget(m_yigin);
    m_yigin->addWidget(m_govde);
    m_c->liste(m_p.liste).subscribe(this, [this] { satirlarDegisti(); });
    if (m_p.tazele) {
        // These signals renew the title, labels and button visibility only; the rows have their
        // own subscription.
        for (const RxSignal *s : m_p.tazele(*m_c))
            connect(s, &RxSignal::changed, this, &OfisSiraPaneli::basligiYenile);
    }
    // Must come last: with rows present it builds the body at once and switches the stack, so both
    // pages have to be in place.
    satirlarDegisti();
}

void OfisSiraPaneli::govdeKur()
{
    // Set before the building, so that a slot of `govdeKuruldu` that calls an accessor finds the
    // body made and does not lay it out twice. When the signal goes out the widgets exist but hold
    // no rows or figures yet; the caller fills them next.
    m_govdeKurulu = true;
    auto *govde = new QVBoxLayout(m_govde);
    govde->setContentsMargins(0, 16, 0, 24);
    govde->setSpacing(12);
    baslikSatiriKur(govde);
    rakamlariKur(govde);
    araclariKur(govde);
    kartlariKur(govde);
    Q_EMIT govdeKuruldu();
}

// Builds the body even without rows and fills it the way `satirlarDegisti` would. The stack is not
// switched, so an empty ranking still shows its empty text afterwards.
void OfisSiraPaneli::govdeIste()
{
    if (m_govdeKurulu)
        return;
    govdeKur();
    rakamlariYaz();
    goster();
    basligiYenile();
}

OfisKartListesi *OfisSiraPaneli::kartlar()
{
    govdeIste();
    return m_kartlar;
}

// Without a `podyumKarti` in the declaration no podium is made, not even by the build this call
// asks for, so the result needs a null check.
OfisPodyum *OfisSiraPaneli::podyum()
{
    govdeIste();
    return m_podyum;
}

OfisArama *OfisSiraPaneli::arama()
{
    govdeIste();
    return m_arama;
}

OfisSiralama *OfisSiraPaneli::siralama()
{
    govdeIste();
    return m_siralama;
}

const QList<StatCard *> &OfisSiraPaneli::rakamlar()
{
    govdeIste();
    return m_rakamlar;
}

void OfisSiraPaneli::baslikSatiriKur(QVBoxLayout *govde)
{
    auto *baslikSatiri = new QHBoxLayout;
    baslikSatiri->setContentsMargins(16, 0, 16, 0);
    auto *baslikKolonu = new QVBoxLayout;
    baslikKolonu->setSpacing(4);
    m_baslik = panelYazisi({}, 17, 800, AppTheme::textDark(), m_govde);
    m_baslik->setObjectName(QStringLiteral("siraBasligi"));
    m_baslik->setMinimumWidth(40);
    // With the width hint ignored, a long title cannot widen the pane; the minimum of 40 keeps
    // some of it when space is short.
    m_baslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    baslikKolonu->addWidget(m_baslik);
    m_etiketler = panelYazisi({}, 12, 600, m_p.etiketRengi, m_govde);
    m_etiketler->setObjectName(QStringLiteral("siraEtiketleri"));
    baslikKolonu->addWidget(m_etiketler);
    baslikSatiri->addLayout(baslikKolonu, 1);
    for (qsizetype i = 0; i < m_p.dugmeler.size(); ++i) {
        QPushButton *b = panelDugmesiKur(m_p.dugmeler.at(i), m_govde);
        // Captures the index and looks the button up in `m_p` at the click. The buttons are
        // appended in declaration order, and `basligiYenile` relies on the same index pairing
        // `m_dugmeler` with `m_p.dugmeler`.
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (const auto &is = m_p.dugmeler.at(i).calistir)
                is(*m_c);
        });
        baslikSatiri->addWidget(b, 0, Qt::AlignTop);
        m_dugmeler.append(b);
    }
    govde->addLayout(baslikSatiri);
}

void OfisSiraPaneli::rakamlariKur(QVBoxLayout *govde)
{
    if (!m_p.rakamKartlari.isEmpty()) {
        auto *rakamlar = new QWidget(m_govde);
        rakamlar->setObjectName(QStringLiteral("rakamlar"));
        auto *akis = new FlowLayout(rakamlar, 10, 10);
        akis->setContentsMargins(16, 0, 16, 0);
        akis->setItemWidth(m_p.rakamGenisligi);
        for (const RakamKarti &r : std::as_const(m_p.rakamKartlari)) {
            // "0" stands until `rakamlariYaz` writes the values, which it matches to these cards
            // by position.
            auto *kartR = new StatCard(QStringLiteral("0"), r.etiket, r.ikon, r.renk, rakamlar);
            akis->addWidget(kartR);
            m_rakamlar.append(kartR);
        }
        govde->addWidget(rakamlar);
    }
}

void OfisSiraPaneli::araclariKur(QVBoxLayout *govde)
{
    if (!m_p.siralama.anahtarlar.isEmpty()) {
        m_siralama = new OfisSiralama(m_p.siralama, m_c, m_govde);
        m_siralama->setContentsMargins(16, 0, 16, 0);
        govde->addWidget(m_siralama);
    }
    if (!m_p.arama.ipucu.isEmpty()) {
        m_arama = new OfisArama(m_p.arama, m_govde);
        m_arama->setObjectName(QStringLiteral("siraArama"));
        connect(m_arama, &OfisArama::ara, this, [this](const QString &metin) {
            // The text is folded once here by the index's own `kucuk`, so `goster` can compare it
            // as it is. An empty result means no search.
            m_aranan = OfisAramaDizini::kucuk(metin);
            goster();
        });
        govde->addLayout(kenarli(m_arama));
    }
    if (m_p.podyumKarti) {
        OfisPodyum::Duzen podyum{.renk = m_p.podyumRengi, .kart = m_p.podyumKarti};
        // An array member cannot be set from another array in the initializer, so the heights are
        // copied one by one; `boylar` must have room for all of `podyumBoylari`.
        std::copy(std::begin(m_p.podyumBoylari), std::end(m_p.podyumBoylari), podyum.boylar);
        m_podyum = new OfisPodyum(podyum, m_govde);
        govde->addLayout(kenarli(m_podyum));
        connect(m_podyum->liste(), &OfisKartListesi::eylemIstendi, this, [this](int row, const QString &e) {
            // The position counts within the podium, so the row comes from `m_podyum->satir`; the
            // same number in `m_model` would be another row.
            if (m_p.eylem)
                m_p.eylem(*m_c, m_podyum->satir(row), e, this);
        });
    }
}

void OfisSiraPaneli::kartlariKur(QVBoxLayout *govde)
{
    // The model's constructor wants a builder without a position; this one returns an empty card,
    // and the builder that matters here is given to `setSirali` below.
    m_model = new OfisKartModel([](const Json &) { return Kart{}; }, this);
    m_model->setSirali([this](const Json &r, int konum) {
        // Shifts the position by the rank the list starts at: with `m_ilkSira` 1 it passes
        // unchanged, with 4 position 1 becomes rank 4. The value is read when a card is made, not
        // when the builder is set.
        return m_p.kart ? m_p.kart(r, konum + m_ilkSira - 1) : Kart{};
    });
    if (m_p.kartBicimi)
        m_model->setSiraliBoy(m_p.kartBicimi);
    m_kartlar = saydamKartListesi(m_model, QStringLiteral("siraKartlari"), m_govde);
    m_kartlar->setIcerigeUyar(true);
    connect(m_kartlar, &OfisKartListesi::eylemIstendi, this, [this](int row, const QString &e) {
        if (m_p.eylem)
            m_p.eylem(*m_c, m_model->row(row), e, this);
    });
    govde->addWidget(m_kartlar);
    govde->addStretch(1);
}

bool OfisSiraPaneli::bos() const
{
    return m_c->liste(m_p.liste)().isEmpty();
}

void OfisSiraPaneli::satirlarDegisti()
{
    const QList<Json> &satirlar = m_c->liste(m_p.liste)();
    // The search text of the rows is made when a search needs it.
    m_dizinEski = true;
    // Once built, the body stays, even if the rows go away again; the stack merely hides it.
    if (!m_govdeKurulu && !satirlar.isEmpty())
        govdeKur();
    rakamlariYaz();
    m_yigin->setCurrentWidget(satirlar.isEmpty() ? static_cast<QWidget *>(m_bos) : m_govde);
    goster();
    basligiYenile();
    // Sent after each change of the rows, also when emptiness stayed the same; the listener works
    // the layout out afresh, so a repeat does no harm.
    Q_EMIT bosDegisti();
}

void OfisSiraPaneli::rakamlariYaz()
{
    if (!m_govdeKurulu || !m_p.rakamlar)
        return;
    // The figures come from the controller's whole list, so a search does not change them.
    const QStringList degerler = m_p.rakamlar(m_c->liste(m_p.liste)());
    // Stops at the shorter of the two: four cards and three values leave the fourth card with the
    // text it had.
    for (qsizetype i = 0; i < m_rakamlar.size() && i < degerler.size(); ++i)
        m_rakamlar[i]->setValue(degerler[i]);
}

// Puts the rows into the podium and the card list, narrowed by the search. Called for new rows and
// for each new search text.
void OfisSiraPaneli::goster()
{
    if (!m_govdeKurulu)
        return;
    const QList<Json> &satirlar = m_c->liste(m_p.liste)();
    QList<Json> eslesenler;
    if (!m_aranan.isEmpty()) {
        // The index is rebuilt at most once per change of the rows: three letters typed over the
        // same list build it at the first and reuse it for the other two. Its entries are asked
        // for by position, so it has to be built from this very list.
        if (std::exchange(m_dizinEski, false))
            m_dizin.kur(satirlar, m_p.arama.alanlar);
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            if (m_dizin.uyar(i, m_aranan))
                eslesenler.append(satirlar[i]);
        }
    }
    if (m_podyum) {
        // The flag is passed separately because an empty `eslesenler` has two meanings: no search
        // at all, or a search that nothing matched.
        const OfisPodyum::Ayrim g = OfisPodyum::ayir(satirlar, eslesenler, !m_aranan.isEmpty());
        // Set before the rows go in, since the cards made from them read it for their rank.
        m_ilkSira = g.ilkSira;
        m_podyum->setRows(g.podyum);
        m_model->setRows(g.kartlar);
    } else {
        m_ilkSira = 1;
        m_model->setRows(m_aranan.isEmpty() ? satirlar : eslesenler);
    }
}

void OfisSiraPaneli::basligiYenile()
{
    // The `tazele` signals are connected in the constructor and may arrive before the labels and
    // buttons exist.
    if (!m_govdeKurulu)
        return;
    m_baslik->setText(m_p.baslik ? m_p.baslik(*m_c) : QString());
    m_etiketler->setText(m_p.etiketler ? m_p.etiketler(*m_c) : QString());
    for (qsizetype i = 0; i < m_dugmeler.size(); ++i) {
        const auto &gorunur = m_p.dugmeler.at(i).gorunur;
        // A button that declares no `gorunur` is shown at all times.
        OfisParcalari::gorunurlukKoy(m_dugmeler[i], !gorunur || gorunur(*m_c));
    }
    if (m_podyum && m_p.podyumBasligi)
        m_podyum->setBaslik(m_p.podyumBasligi(*m_c));
}

OfisSecimPanelleri::OfisSecimPanelleri(std::shared_ptr<KurumListeController> c, SecimPanelleri p,
                                       QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
{
    setObjectName(QStringLiteral("ofisSecimPanelleri"));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(16, 12, 16, 0);
    OfisIkiPanel::Duzen duzen;
    duzen.esik = p.esik;
    duzen.birinciGenislik = p.listeGenisligi;
    duzen.birinciPay = 2;
    duzen.ikinciPay = 3;
    m_paneller = new OfisIkiPanel(duzen, this);
    kolon->addWidget(m_paneller, 1);

    auto *sol = new QVBoxLayout(m_paneller->birinci());
    sol->setContentsMargins(0, 0, 0, 16);
    m_liste = new OfisListePaneli(m_c, std::move(p.liste), m_paneller->birinci());
    sol->addWidget(m_liste);

    m_sag = new QVBoxLayout(m_paneller->ikinci());
    m_sag->setContentsMargins(0, 0, 0, 16);
    m_sag->setSpacing(12);
    // Kept because the strip may be built much later, or not at all while the window stays wide;
    // `p` is gone by then.
    m_seritTanimi = std::move(p.serit);
    m_sira = new OfisSiraPaneli(m_c, std::move(p.sira), m_paneller->ikinci());
    m_sag->addWidget(m_sira, 1);
    // A spacer with stretch 0 gets no spare height beside the ranking's 1. When the ranking is
    // hidden the spacer takes that height, and the strip stays at the top.
    m_sag->addStretch(0);

    // The ranking filled itself in its constructor, before these connections, so its first
    // `bosDegisti` was not heard; the `duzenDegisti` call at the end makes up for it.
    connect(m_paneller, &OfisIkiPanel::duzenDegisti, this, [this] { duzenDegisti(); });
    connect(m_sira, &OfisSiraPaneli::bosDegisti, this, [this] { duzenDegisti(); });
    connect(m_sira, &OfisSiraPaneli::govdeKuruldu, this, [this] { odakSirasi(); });
    if (p.tazele) {
        for (const RxSignal *s : p.tazele(*m_c))
            connect(s, &RxSignal::changed, this, [this] { secimDegisti(); });
    }
    // Made in its window, the panes start as that width puts them, not one
    // above the other until the first resize.
    if (window() != this)
        m_paneller->setGenislik(window()->width());
    duzenDegisti();
}

// The rows are the same after a choice, but cards and headings may depend on it, so they are
// redrawn without being loaded again. The strip is skipped while it has not been built.
void OfisSecimPanelleri::secimDegisti()
{
    m_liste->yenile();
    if (m_serit)
        m_serit->yenile();
    m_sira->basligiYenile();
}

// Side by side, the list's scroll area and the ranking show and the strip hides, if there is one.
// In one column the scroll area hides and the strip is built on first use to take its place. Runs
// when the arrangement changes and when the ranking's rows do.
void OfisSecimPanelleri::duzenDegisti()
{
    const bool yanYana = m_paneller->yanYana();
    OfisParcalari::gorunurlukKoy(m_paneller->birinciKaydirma(), yanYana);
    if (!yanYana)
        seritKur();
    if (m_serit)
        OfisParcalari::gorunurlukKoy(m_serit, !yanYana);
    // One column: no ranking (nor its card) while it has no rows.
    OfisParcalari::gorunurlukKoy(m_sira, yanYana || !m_sira->bos());
}

void OfisSecimPanelleri::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The layout follows the window's width, not the pane's.
    m_paneller->setGenislik(window()->width());
}

void OfisSecimPanelleri::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_paneller->setGenislik(window()->width());
}

// Builds the strip even in the wide layout, where it then stays hidden.
OfisListePaneli *OfisSecimPanelleri::serit()
{
    seritKur();
    return m_serit;
}

void OfisSecimPanelleri::seritKur()
{
    if (m_serit)
        return;
    // The declaration is copied, not moved, into the pane. The strip reads the same controller, so
    // it fills itself with the present rows on the spot.
    m_serit = new OfisListePaneli(m_c, m_seritTanimi, m_paneller->ikinci());
    m_serit->setObjectName(QStringLiteral("panelSeridi"));
    // `duzenDegisti` may not run after an accessor call, so a strip made while the panes stand
    // side by side has to hide itself here.
    if (m_paneller->yanYana())
        m_serit->hide();
    // Index 0 puts it above the ranking, which was added to this column first.
    m_sag->insertWidget(0, m_serit);
    odakSirasi();
}

void OfisSecimPanelleri::odakSirasi()
{
    // A part made later went to the end of the tab order: the list's, the
    // strip's and the ranking's parts follow one another again, each part's
    // in the order they were made.
    QList<QWidget *> odaklilar;
    // This array is the tab order wanted between the parts; the strip's entry is null until it is
    // built.
    QWidget *const parcalar[] = {m_liste, m_serit, m_sira};
    for (QWidget *parca : parcalar) {
        if (!parca)
            continue;
        QWidget *w = parca;
        // Qt's focus chain is a ring through the whole window, so the walk ends when it is back at
        // the part. The full round is needed because widgets made late may sit far from their
        // part; the ancestor test drops those of other parts. The test comes after the body so
        // that the part itself is looked at too.
        do {
            if (w->focusPolicy() != Qt::NoFocus && (w == parca || parca->isAncestorOf(w)))
                odaklilar.append(w);
            w = w->nextInFocusChain();
        } while (w != parca);
    }
    if (odaklilar.isEmpty())
        return;
    // The first widget serves as the anchor, and the others are handed over in the order they
    // should follow it.
    QWidget *ilk = odaklilar.takeFirst();
    OfisParcalari::odakSirasinaKoy(ilk, odaklilar);
}
