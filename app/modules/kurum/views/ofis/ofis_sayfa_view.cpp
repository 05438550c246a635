#include "ofis_sayfa_view.h"

#include "ofis_form_dialog.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_parcalari.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/views/kullanici_yonetimi/liste_parcalari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/app_shell.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;

namespace {
// A summary card that can be clicked (a count card that toggles a filter).
class OzetKarti : public StatCard
{
public:
    OzetKarti(const OzetKart &k, std::function<void()> tik, QWidget *parent)
        : StatCard(QStringLiteral("0"), k.etiket, k.ikon, k.renk, parent)
        , m_tik(std::move(tik))
    {
        setValueInCardColor(true);
        if (m_tik)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_tik && rect().contains(event->position().toPoint()))
            m_tik();
        StatCard::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_tik;
};

// A sideways row in `parent`, put in place while still empty.
QWidget *bosYanSatir(QWidget *parent, int height, QScrollArea **scroll)
{
    auto *row = new QWidget;
    *scroll = ListeParcalari::yanKaydirma(row, height);
    (*scroll)->setParent(parent);
    return row;
}

// Made in `parent` with its children, so nothing is styled again on the way.
QLabel *ustKart(QWidget *parent, const IconGlyph &ikon, const QString &baslik)
{
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("ustKart"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(14);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    auto *plate = new QLabel(card);
    plate->setObjectName(QStringLiteral("ustKartPlakasi"));
    plate->setFixedSize(48, 48);
    plate->setAlignment(Qt::AlignCenter);
    plate->setPixmap(Icons::pixmap(ikon, 26, renk, card->devicePixelRatioF()));
    row->addWidget(plate);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    auto *title = new QLabel(baslik, card);
    title->setObjectName(QStringLiteral("ustKartBasligi"));
    auto *alt = new QLabel(card);
    alt->setObjectName(QStringLiteral("ustKartAlt"));
    col->addWidget(title);
    col->addWidget(alt);
    row->addLayout(col, 1);
    card->setStyleSheet(QStringLiteral("#ustKart { background: %1; border-radius: 18px; border: 1px solid %2; }"
                                       "#ustKartPlakasi { background: %3; border-radius: 12px; }"
                                       "#ustKartBasligi { font-size: 17px; font-weight: 800; color: %4; border: none; }"
                                       "#ustKartAlt { font-size: 13px; color: %5; border: none; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.16)),
                                 AppTheme::css(withOpacity(renk, 0.12)), AppTheme::css(AppTheme::textDark()),
                                 AppTheme::css(AppTheme::textGray())));
    return alt;
}

QLabel *bolumBasligi(const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(QStringLiteral("bolumBasligi"));
    l->setContentsMargins(16, 6, 16, 0);
    l->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    return l;
}

QToolButton *eylemDugmesi(const IconGlyph &ikon, const QString &ipucu)
{
    auto *b = new QToolButton;
    b->setIcon(Icons::icon(ikon, Qt::white));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    return b;
}
} // namespace

OfisSayfaView::OfisSayfaView(Sayfa sayfa, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumListeController::sayfaIcin(sayfa))
    , m_sayfa(std::move(sayfa))
{
    kur();
    // The page shows at once, loading; its rows when they come.
    yenile();
}

OfisSayfaView::OfisSayfaView(std::shared_ptr<KurumListeController> c, Sayfa sayfa, QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_sayfa(std::move(sayfa))
{
    kur();
    // A page opened again over rows its controller already holds asks again.
    if (!m_c->yukleniyor())
        yenile();
}

void OfisSayfaView::kur()
{
    setObjectName(QStringLiteral("ofisSayfasi"));
    const Sayfa &s = m_sayfa;
    m_model = new OfisKartModel([this](const Json &r) { return kartYap(r); }, this);
    if (s.grup)
        m_model->setGrup(s.grup);

    // The frame first and every widget made in its final parent: under the
    // application's style sheet each re-parenting styles a subtree again.
    QList<QWidget *> actions;
    for (const SayfaEylemi &e : s.eylemler) {
        QToolButton *b = eylemDugmesi(e.ikon, e.ipucu);
        connect(b, &QToolButton::clicked, this, [this, e] { eylemCalistir(e); });
        actions.append(b);
    }
    QToolButton *yenileDugmesi = eylemDugmesi(MaterialIcon::refresh, QStringLiteral("Yenile"));
    yenileDugmesi->setObjectName(QStringLiteral("yenileDugmesi"));
    connect(yenileDugmesi, &QToolButton::clicked, this, &OfisSayfaView::yenile);
    actions.append(yenileDugmesi);
    QPushButton *fab = nullptr;
    if (!s.yuzen.etiket.isEmpty()) {
        fab = OfisParcalari::yuzenButon(s.yuzen);
        const QString form = s.yuzen.form;
        connect(fab, &QPushButton::clicked, this, [this, form] { formAc(form); });
    }
    if (!s.sekmeler.isEmpty()) {
        m_sekmeler = OfisParcalari::sekmeCubugu(s.sekmeler, s.cerceve);
        m_sekmeler->setCurrentIndex(std::clamp(m_c->seciliSekme(), 0, int(s.sekmeler.size()) - 1));
        connect(m_sekmeler, &QTabBar::currentChanged, this, [this](int i) {
            if (i >= 0 && i != m_c->seciliSekme())
                m_c->seciliSekme = i;
        });
        m_c->seciliSekme.subscribe(this, [this] {
            if (m_sekmeler->currentIndex() != m_c->seciliSekme())
                m_sekmeler->setCurrentIndex(m_c->seciliSekme());
            satirlariKoy();
            goster();
        });
    }
    auto *body = new QWidget(this);
    if (s.cerceve) {
        m_shell = AppShell::fill(this, {s.baslik, s.iz, UserRole::kurum, body, actions, m_sekmeler, true, fab});
    } else {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(body);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#ofisSayfasi { background: %1; }").arg(AppTheme::css(AppTheme::backgroundColor())));
        qDeleteAll(actions);
        if (fab) {
            fab->setParent(this);
            m_fab = fab;
        }
    }
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 12, 0, 0);
    col->setSpacing(8);
    // The column layout, or a header declared to scroll away with the cards:
    // header, summary, strip and cards in one scrolling column.
    const bool kolon = s.duzen == Duzen::kolon;
    QWidget *ust = body;
    QVBoxLayout *ustCol = col;
    QScrollArea *kayan = nullptr;
    if (kolon || s.ustKayar) {
        kayan = new QScrollArea(body);
        kayan->setObjectName(QStringLiteral("kayanAlan"));
        kayan->setFrameShape(QFrame::NoFrame);
        kayan->setWidgetResizable(true);
        kayan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kayan->setStyleSheet(QStringLiteral("QScrollArea#kayanAlan, QScrollArea#kayanAlan > QWidget > QWidget"
                                            " { background: transparent; }"));
        ust = new QWidget(kayan->viewport());
        ust->setObjectName(QStringLiteral("kayanIcerik"));
        ustCol = new QVBoxLayout(ust);
        ustCol->setContentsMargins(0, 0, 0, 12);
        ustCol->setSpacing(8);
    }
    if (!s.ust.baslik.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        ustCol->addLayout(wrap);
        m_ustAlt = ustKart(ust, s.ust.ikon, s.ust.baslik);
        wrap->addWidget(m_ustAlt->parentWidget());
    }
    if (!s.cerceve && m_sekmeler) {
        m_sekmeler->setParent(body);
        col->addWidget(m_sekmeler);
    }
    if (s.gunAdimi) {
        auto *gun = new DayStepper({DayStepper::Mode::previousTodayNext, {}, {}, {}}, body);
        gun->setObjectName(QStringLiteral("gunAdimi"));
        gun->setDate(m_c->gun().isValid() ? m_c->gun() : m_c->baglam().gun);
        connect(gun, &DayStepper::dateChanged, this, [this](QDate d) {
            if (d != m_c->baglam().gun)
                m_c->gunGit(int(m_c->baglam().gun.daysTo(d)));
        });
        m_guncelleyiciler.append([this, gun] {
            const QDate d = m_c->baglam().gun;
            if (gun->date() != d)
                gun->setDate(d);
        });
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        wrap->addWidget(gun);
        col->addLayout(wrap);
    }
    if (!kayan && !s.ozet.isEmpty())
        col->addWidget(ozetSatiri(body));
    for (const Filtre &f : s.filtreler)
        col->addWidget(filtreSatiri(body, f));
    if (kayan) {
        col->addWidget(kayan, 1);
        if (!s.ozet.isEmpty())
            ustCol->addWidget(ozetSatiri(ust));
    }
    if (!s.serit.liste.isEmpty())
        ustCol->addWidget(seritKur(ust));

    // Only this area shows the spinner, the empty text or the failure.
    m_alan = new QStackedWidget(ust);
    m_alan->setObjectName(QStringLiteral("listeAlani"));
    ustCol->addWidget(m_alan, 1);
    m_yukleniyor = OfisParcalari::yukleniyor(m_alan);
    m_alan->addWidget(m_yukleniyor);
    if (kolon) {
        m_bolumler = bolumlerKur(m_alan);
        m_alan->addWidget(m_bolumler);
    } else {
        m_kartlar = kartListesiKur(m_model, m_alan);
        m_kartlar->setIcerigeUyar(kayan != nullptr);
        m_alan->addWidget(m_kartlar);
    }
    const bool bosMetniVar = !s.bosMetin.isEmpty() || std::any_of(s.sekmeler.begin(), s.sekmeler.end(), [](const Sekme &t) {
        return !t.bosMetin.isEmpty();
    });
    if (bosMetniVar) {
        m_bos = new EmptyState(s.bosMetin, s.bosIkon, m_alan);
        m_bos->setObjectName(QStringLiteral("bosDurum"));
        m_alan->addWidget(m_bos);
    }
    const std::weak_ptr<KurumListeController> zayif = m_c;
    m_hata = EmptyState::failure(QString(), [zayif] {
        if (auto c = zayif.lock())
            Guarded::start(c->yukle(true));
    }, m_alan);
    m_alan->addWidget(m_hata);
    if (kayan)
        kayan->setWidget(ust);

    auto *f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, &OfisSayfaView::yenile);

    // Rows are put in only when a list changes; flags only switch the area.
    QStringList listeler{s.liste};
    for (const Sekme &t : s.sekmeler)
        listeler.append(t.liste);
    for (const OzetKart &k : s.ozet) {
        if (!k.liste.isEmpty())
            listeler.append(k.liste);
    }
    for (const EkListe &e : std::as_const(m_ekListeler))
        listeler.append(e.liste);
    listeler.removeDuplicates();
    for (const QString &ad : listeler) {
        if (!ad.isEmpty())
            m_c->liste(ad).subscribe(this, [this, ad] {
                if (ad == gosterilenListe())
                    satirlariKoy();
                for (const EkListe &e : std::as_const(m_ekListeler)) {
                    if (e.liste == ad)
                        e.model->setRows(m_c->liste(ad)());
                }
                goster();
            });
    }
    QStringList haritalar;
    for (const OzetKart &k : s.ozet) {
        if (k.liste.isEmpty() && !haritalar.contains(k.harita)) {
            haritalar.append(k.harita);
            m_c->harita(k.harita).subscribe(this, [this] { goster(); });
        }
    }
    m_c->yukleniyor.subscribe(this, [this] { goster(); });
    m_c->hata.subscribe(this, [this] { goster(); });
    m_c->okumaHatalari.subscribe(this, [this] { goster(); });
    connect(m_c.get(), &KurumListeController::secimDegisti, this, [this] { goster(); });
    connect(m_c.get(), &KurumListeController::eylemDurumu, m_model, &OfisKartModel::yenile);
    for (const EkListe &e : std::as_const(m_ekListeler)) {
        connect(m_c.get(), &KurumListeController::eylemDurumu, e.model, &OfisKartModel::yenile);
        e.model->setRows(m_c->liste(e.liste)());
    }
    satirlariKoy();
    goster();
}

OfisKartListesi *OfisSayfaView::kartListesiKur(OfisKartModel *model, QWidget *parent)
{
    auto *list = new OfisKartListesi(model, parent);
    list->setKaydirarakSilme(!m_sayfa.satirEylemleri.isEmpty());
    connect(list, &OfisKartListesi::eylemIstendi, this,
            [this, model](int row, const QString &eylem) { eylemIste(model, row, eylem); });
    connect(list, &OfisKartListesi::dokunuldu, this, [this, model](int row) {
        if (row >= 0 && row < model->rowCount() && model->kart(row).acilir)
            detayGoster(model->row(row));
    });
    return list;
}

OfisKartModel *OfisSayfaView::ekModel(const QString &liste, const std::function<Kart(const Json &)> &kart, bool bolum)
{
    auto fn = kart ? kart : m_sayfa.kart;
    auto *model = new OfisKartModel([this, fn](const Json &r) { return kartHazirla(fn ? fn(r) : Kart{}, r); }, this);
    m_ekListeler.append({model, liste, bolum});
    return model;
}

QWidget *OfisSayfaView::seritKur(QWidget *parent)
{
    const Serit &t = m_sayfa.serit;
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("serit"));
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(0, 0, 0, 0);
    boxCol->setSpacing(4);
    if (!t.baslik.isEmpty())
        boxCol->addWidget(bolumBasligi(t.baslik, box));
    OfisKartListesi *list = kartListesiKur(ekModel(t.liste, t.kart, false), box);
    list->setObjectName(QStringLiteral("seritListesi"));
    list->setSerit(t.genislik);
    boxCol->addWidget(list);
    // Hidden while its list is empty.
    m_guncelleyiciler.append([this, box, list] { box->setVisible(list->model()->rowCount() > 0); });
    return box;
}

QWidget *OfisSayfaView::bolumlerKur(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("bolumler"));
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(0, 0, 0, 0);
    boxCol->setSpacing(6);
    // The page's own list first, without a title.
    m_kartlar = kartListesiKur(m_model, box);
    m_kartlar->setIcerigeUyar(true);
    boxCol->addWidget(m_kartlar);
    m_guncelleyiciler.append([this] { m_kartlar->setVisible(m_model->rowCount() > 0); });
    for (const Bolum &b : m_sayfa.bolumler) {
        auto *baslik = b.baslik.isEmpty() ? nullptr : bolumBasligi(b.baslik, box);
        if (baslik)
            boxCol->addWidget(baslik);
        OfisKartModel *model = ekModel(b.liste, b.kart, true);
        OfisKartListesi *list = kartListesiKur(model, box);
        list->setObjectName(QStringLiteral("bolum_") + b.liste);
        list->setIcerigeUyar(true);
        boxCol->addWidget(list);
        auto *bos = new QLabel(box);
        bos->setObjectName(QStringLiteral("bolumBos_") + b.liste);
        bos->setWordWrap(true);
        boxCol->addWidget(bos);
        const QString ad = b.liste, bosMetin = b.bosMetin;
        // A section says its own failure or empty text; without either it
        // hides while empty.
        m_guncelleyiciler.append([this, baslik, list, bos, model, ad, bosMetin] {
            const QString hata = m_c->okumaHatasi(ad);
            const bool dolu = model->rowCount() > 0;
            const QString metin = dolu ? QString() : !hata.isEmpty() ? hata : m_c->yukleniyor() ? QString() : bosMetin;
            bos->setText(metin);
            const QString stil = QStringLiteral("color: %1; font-size: 13px; padding: 0 16px 6px 16px;")
                                     .arg(AppTheme::css(hata.isEmpty() ? AppTheme::textGray() : Renkler::kirmizi800));
            if (bos->styleSheet() != stil)
                bos->setStyleSheet(stil);
            bos->setVisible(!metin.isEmpty());
            list->setVisible(dolu);
            if (baslik)
                baslik->setVisible(dolu || !metin.isEmpty());
        });
    }
    boxCol->addStretch(1);
    return box;
}

Kart OfisSayfaView::kartYap(const Json &satir) const
{
    const int i = seciliSekme();
    const auto &fn = i >= 0 && m_sayfa.sekmeler[i].kart ? m_sayfa.sekmeler[i].kart : m_sayfa.kart;
    return kartHazirla(fn ? fn(satir) : Kart{}, satir);
}

Kart OfisSayfaView::kartHazirla(Kart k, const Json &satir) const
{
    // Only actions that can run on this row are offered.
    const auto calisir = [&](const QString &ad) {
        const auto it = m_sayfa.satirEylemleri.constFind(ad);
        return it != m_sayfa.satirEylemleri.constEnd() && (it->calistir || it->govde)
               && (!it->idGerekir || satirId(satir) > 0);
    };
    if (!k.dugmeEylemi.isEmpty()) {
        const auto e = m_sayfa.satirEylemleri.constFind(k.dugmeEylemi);
        if (!calisir(k.dugmeEylemi)) {
            k.dugme = {};
            k.dugmeEylemi.clear();
        } else if (!e->menu.isEmpty() && k.menu.isEmpty()) {
            // The button's action is an entry of the card's menu.
            const bool sil = e->soru.yikici;
            k.menu.append({e->menu, sil ? IconGlyph(MaterialIcon::deleteOutline) : IconGlyph(),
                           sil ? Renkler::kirmizi600 : QColor(), k.dugmeEylemi});
        }
    }
    k.menu.removeIf([&](const KartEylemi &e) { return !calisir(e.eylem); });
    k.altDugmeler.removeIf([&](const KartEylemi &e) { return !calisir(e.eylem); });
    if (!k.silEylemi.isEmpty() && !calisir(k.silEylemi))
        k.silEylemi.clear();
    if (m_c->gidiyor(satir) && (!k.dugmeEylemi.isEmpty() || !k.menu.isEmpty() || !k.altDugmeler.isEmpty())) {
        // Busy from press to reply.
        k.menu.clear();
        k.dugme = Fa::hourglass;
        k.dugmeRenk = Renkler::gri;
        k.dugmeIpucu.clear();
        for (KartEylemi &e : k.altDugmeler)
            e.renk = Renkler::gri;
    }
    return k;
}

QWidget *OfisSayfaView::ozetSatiri(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(0, 0, 0, 0);
    boxCol->setSpacing(4);
    QScrollArea *scroll = nullptr;
    QWidget *row = bosYanSatir(box, 118, &scroll);
    boxCol->addWidget(scroll);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(10);
    QStringList okumalar;
    for (const OzetKart &k : m_sayfa.ozet) {
        std::function<void()> tik;
        if (!k.filtre.isEmpty())
            tik = [this, k] {
                m_c->sec(k.filtre, m_c->secim(k.filtre) == k.filtreDegeri ? kTumu : k.filtreDegeri);
            };
        auto *card = new OzetKarti(k, tik, row);
        card->setObjectName(QStringLiteral("ozet_") + k.etiket);
        card->setMinimumWidth(92);
        layout->addWidget(card, 1);
        const QString kaynak = k.liste.isEmpty() ? k.harita : k.liste;
        if (!okumalar.contains(kaynak))
            okumalar.append(kaynak);
        m_guncelleyiciler.append([this, card, k, kaynak] {
            if (!m_c->okumaHatasi(kaynak).isEmpty()) {
                card->setValue(QStringLiteral("–"));
                return;
            }
            if (!k.liste.isEmpty()) {
                card->setValue(ozetDegeri(k, m_c->liste(k.liste)()));
            } else {
                card->setValue(yolDegeri(m_c->harita(k.harita)(), k.yol));
            }
        });
    }
    // The summary's own failure, under its cards.
    auto *hata = new QWidget(box);
    hata->setObjectName(QStringLiteral("ozetHatasi"));
    auto *hataRow = new QHBoxLayout(hata);
    hataRow->setContentsMargins(16, 0, 16, 0);
    auto *metin = new QLabel(hata);
    metin->setWordWrap(true);
    metin->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(AppTheme::css(Renkler::kirmizi800)));
    hataRow->addWidget(metin, 1);
    const std::weak_ptr<KurumListeController> zayif = m_c;
    hataRow->addWidget(EmptyState::retryButton([zayif] {
        if (auto c = zayif.lock())
            Guarded::start(c->yukle(true));
    }, hata));
    boxCol->addWidget(hata);
    hata->hide();
    m_guncelleyiciler.append([this, hata, metin, okumalar] {
        QString h;
        for (const QString &o : okumalar) {
            if (h.isEmpty())
                h = m_c->okumaHatasi(o);
        }
        // The page's own failure state says it when every read failed.
        if (!m_c->hata().isEmpty())
            h.clear();
        metin->setText(h);
        hata->setVisible(!h.isEmpty());
    });
    return box;
}

QWidget *OfisSayfaView::filtreSatiri(QWidget *parent, const Filtre &f)
{
    QScrollArea *scroll = nullptr;
    QWidget *row = bosYanSatir(parent, 44, &scroll);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    QList<std::pair<AtlasChip *, QString>> chips;
    const QColor renk = m_sayfa.filtreRengi.isValid() ? m_sayfa.filtreRengi : Renkler::gri;
    for (const FiltreDegeri &v : f.degerler) {
        AtlasChip *chip = ListeParcalari::filtreCip(v.etiket.isEmpty() ? v.kod : v.etiket,
                                                    v.renk.isValid() ? v.renk : renk, false, {}, row);
        chip->setObjectName(QStringLiteral("filtre_") + f.ad + u'_' + v.kod);
        // As wide as its text, chosen or not.
        chip->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        const QString ad = f.ad, kod = v.kod;
        connect(chip, &QPushButton::clicked, this, [this, ad, kod] { m_c->sec(ad, kod); });
        chips.append({chip, v.kod});
        layout->addWidget(chip);
    }
    layout->addStretch(1);
    const QString ad = f.ad;
    m_guncelleyiciler.append([this, chips, ad] {
        const QString secili = m_c->secim(ad);
        for (const auto &[chip, kod] : chips) {
            chip->setSelected(kod == secili);
            chip->setMinimumWidth(chip->sizeHint().width());
        }
    });
    return scroll;
}

int OfisSayfaView::seciliSekme() const
{
    if (m_sayfa.sekmeler.isEmpty())
        return -1;
    return std::clamp(m_c->seciliSekme(), 0, int(m_sayfa.sekmeler.size()) - 1);
}

QWidget *OfisSayfaView::sekmeGovdesi(int i)
{
    if (i < 0 || !m_sayfa.sekmeler[i].govde)
        return nullptr;
    if (!m_sekmeGovdeleri.contains(i)) {
        QWidget *g = m_sayfa.sekmeler[i].govde(*m_c, m_alan);
        if (g)
            m_alan->addWidget(g);
        m_sekmeGovdeleri.insert(i, g);
    }
    return m_sekmeGovdeleri.value(i);
}

QString OfisSayfaView::gosterilenListe() const
{
    const int i = seciliSekme();
    return i >= 0 ? m_sayfa.sekmeler[i].liste : m_sayfa.liste;
}

void OfisSayfaView::satirlariKoy()
{
    m_gosterilen = gosterilenListe();
    m_model->setRows(m_gosterilen.isEmpty() ? QList<Json>{} : m_c->liste(m_gosterilen)());
}

void OfisSayfaView::goster()
{
    if (gosterilenListe() != m_gosterilen)
        satirlariKoy();
    const QString ad = m_gosterilen;
    const qsizetype n = m_model->rowCount();
    if (m_sekmeler) {
        for (int i = 0; i < m_sayfa.sekmeler.size(); ++i) {
            const Sekme &t = m_sayfa.sekmeler[i];
            m_sekmeler->setTabText(i, t.sayiRozeti ? QStringLiteral("%1 (%2)").arg(t.baslik).arg(m_c->liste(t.liste)().size())
                                                   : t.baslik);
        }
    }
    // The column shows its sections while any has rows; the header counts them.
    qsizetype toplam = n;
    qsizetype kayit = m_model->rows().size();
    for (const EkListe &e : std::as_const(m_ekListeler)) {
        if (e.bolum) {
            toplam += e.model->rowCount();
            kayit += e.model->rows().size();
        }
    }
    if (m_ustAlt && m_sayfa.ust.alt)
        m_ustAlt->setText(m_sayfa.ust.alt(kayit));
    const int sekme = seciliSekme();
    QWidget *govde = sekmeGovdesi(sekme);
    // The failure of the page, or of the list shown while it has no rows.
    const QString hata = !m_c->hata().isEmpty() ? m_c->hata()
                         : toplam == 0 && !ad.isEmpty() ? m_c->okumaHatasi(ad)
                                                       : QString();
    const QString bosMetin = sekme >= 0 && !m_sayfa.sekmeler[sekme].bosMetin.isEmpty()
                                 ? m_sayfa.sekmeler[sekme].bosMetin
                                 : m_sayfa.bosMetin;
    if (!hata.isEmpty()) {
        m_hata->setMessage(hata);
        m_alan->setCurrentWidget(m_hata);
    } else if (govde) {
        m_alan->setCurrentWidget(govde);
    } else if (m_bolumler) {
        m_alan->setCurrentWidget(toplam == 0 && m_c->yukleniyor() ? m_yukleniyor : m_bolumler);
    } else if (n > 0) {
        m_alan->setCurrentWidget(m_kartlar);
    } else if (m_c->yukleniyor()) {
        m_alan->setCurrentWidget(m_yukleniyor);
    } else if (m_bos && !bosMetin.isEmpty()) {
        m_bos->setMessage(bosMetin);
        m_alan->setCurrentWidget(m_bos);
    } else {
        m_alan->setCurrentWidget(m_kartlar);
    }
    for (const auto &g : m_guncelleyiciler)
        g();
}

void OfisSayfaView::yenile()
{
    Guarded::start(m_c->yukle(true));
}

void OfisSayfaView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_gizlendi && !m_c->yukleniyor())
        yenile();
    m_gizlendi = false;
    m_gosterildi = true;
}

void OfisSayfaView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_gosterildi && !event->spontaneous())
        m_gizlendi = true;
}

void OfisSayfaView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_fab)
        return;
    // The plain page's floating button, at the bottom right as the frame places it.
    const QSize size = m_fab->sizeHint().expandedTo(m_fab->minimumSize());
    m_fab->setGeometry(width() - size.width() - 16, height() - size.height() - 16, size.width(), size.height());
    m_fab->raise();
}

void OfisSayfaView::formAc(const QString &ad)
{
    SayfaFormu f = m_sayfa.formlar.value(ad);
    if (!f.ekle && !f.gonderim.istek)
        return;
    f.form.uyariUstte = m_sayfa.bildirimUstte;
    const std::weak_ptr<KurumListeController> zayif = m_c;
    auto *dialog = new OfisFormDialog(
        f.form,
        [zayif, f](Json govde) -> QCoro::Task<bool> {
            auto c = zayif.lock();
            if (!c)
                co_return false;
            QCoro::Task<bool> is = c->formGonder(f, std::move(govde));
            const bool ok = co_await std::move(is);
            co_return ok;
        },
        window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void OfisSayfaView::dugmeyeBasildi(int row, const QPoint &globalPos)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const Kart &k = m_model->kart(row);
    if (!k.menu.isEmpty())
        m_kartlar->menuAc(row, globalPos);
    else if (!k.dugmeEylemi.isEmpty())
        satirEylemiIste(row, k.dugmeEylemi);
}

void OfisSayfaView::satirEylemiIste(int row, const QString &eylem)
{
    eylemIste(m_model, row, eylem);
}

void OfisSayfaView::eylemIste(OfisKartModel *model, int row, const QString &eylem)
{
    if (row < 0 || row >= model->rowCount() || model->grupMu(row))
        return;
    const auto it = m_sayfa.satirEylemleri.constFind(eylem);
    const Json &satir = model->row(row);
    if (it == m_sayfa.satirEylemleri.constEnd() || m_c->gidiyor(satir))
        return;
    m_c->eylemSor(*it, satir);
}

void OfisSayfaView::detayAc(int row)
{
    if (row >= 0 && row < m_model->rowCount() && !m_model->grupMu(row))
        detayGoster(m_model->row(row));
}

void OfisSayfaView::detayGoster(const Json &satir)
{
    if (!m_sayfa.detay)
        return;
    const std::weak_ptr<KurumListeController> zayif = m_c;
    const Sayfa *s = &m_sayfa;
    QPointer<OfisSayfaView> self(this);
    auto *sheet = new OfisParcalari::DetaySayfasi(window(), m_sayfa.detay(satir), [self, zayif, s, satir](const DetayEylemi &e) {
        auto c = zayif.lock();
        if (!c || !self)
            return;
        if (!e.bilgi.isEmpty())
            OfisBildirim::goster(c->bildirimStili(), OfisBildirim::Tur::bilgi, e.bilgi);
        else if (!e.ad.isEmpty())
            c->eylemSor(s->satirEylemleri.value(e.ad), satir);
    });
    sheet->ac();
}

void OfisSayfaView::eylemCalistir(const SayfaEylemi &e)
{
    if (!e.form.isEmpty())
        formAc(e.form);
    else if (!e.bilgi.isEmpty())
        OfisBildirim::goster(m_c->bildirimStili(), OfisBildirim::Tur::bilgi, e.bilgi);
}
