#include "ofis_sayfa_view.h"

#include "ofis_form_dialog.h"
#include "ofis_kart_delegate.h"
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
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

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
        m_sekmeler = new QTabBar;
        m_sekmeler->setObjectName(QStringLiteral("sekmeler"));
        m_sekmeler->setExpanding(true);
        m_sekmeler->setDrawBase(false);
        for (const Sekme &t : s.sekmeler)
            m_sekmeler->addTab(Icons::icon(t.ikon, AppTheme::textGray()), t.baslik);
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
    if (!s.ust.baslik.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        col->addLayout(wrap);
        m_ustAlt = ustKart(body, s.ust.ikon, s.ust.baslik);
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
    if (!s.ozet.isEmpty())
        col->addWidget(ozetSatiri(body));
    for (const Filtre &f : s.filtreler)
        col->addWidget(filtreSatiri(body, f));

    // Only this area shows the spinner, the empty text or the failure.
    m_alan = new QStackedWidget(body);
    m_alan->setObjectName(QStringLiteral("listeAlani"));
    col->addWidget(m_alan, 1);
    m_yukleniyor = OfisParcalari::yukleniyor(m_alan);
    m_alan->addWidget(m_yukleniyor);
    m_kartlar = kartListesiKur(m_alan);
    m_alan->addWidget(m_kartlar);
    if (!s.bosMetin.isEmpty()) {
        auto *bos = new EmptyState(s.bosMetin, s.bosIkon, m_alan);
        bos->setObjectName(QStringLiteral("bosDurum"));
        m_bos = bos;
        m_alan->addWidget(m_bos);
    }
    const std::weak_ptr<KurumListeController> zayif = m_c;
    m_hata = EmptyState::failure(QString(), [zayif] {
        if (auto c = zayif.lock())
            Guarded::start(c->yukle(true));
    }, m_alan);
    m_alan->addWidget(m_hata);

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
    listeler.removeDuplicates();
    for (const QString &ad : listeler) {
        if (!ad.isEmpty())
            m_c->liste(ad).subscribe(this, [this, ad] {
                if (ad == gosterilenListe())
                    satirlariKoy();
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
    satirlariKoy();
    goster();
}

QListView *OfisSayfaView::kartListesiKur(QWidget *parent)
{
    auto *delegate = new OfisKartDelegate(this);
    connect(delegate, &KartDelegate::tiklandi, this, [this](int row, KartDelegate::Alan alan, const QPoint &at) {
        kartTiklandi(row, int(alan), at);
    });
    return OfisParcalari::kartListesi(m_model, delegate, parent);
}

void OfisSayfaView::kartTiklandi(int row, int alan, const QPoint &at)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (KartDelegate::Alan(alan) == KartDelegate::Alan::dugme && !m_model->kart(row).dugmeEylemi.isEmpty())
        dugmeyeBasildi(row, at);
    else if (m_model->kart(row).acilir)
        detayAc(row);
}

Kart OfisSayfaView::kartYap(const Json &satir) const
{
    const int i = seciliSekme();
    const auto &fn = i >= 0 && m_sayfa.sekmeler[i].kart ? m_sayfa.sekmeler[i].kart : m_sayfa.kart;
    Kart k = fn ? fn(satir) : Kart{};
    // A row without an id offers no action that needs one.
    if (!k.dugmeEylemi.isEmpty()) {
        const SatirEylemi e = m_sayfa.satirEylemleri.value(k.dugmeEylemi);
        if ((!e.calistir && !e.govde) || (e.idGerekir && satirId(satir) <= 0)) {
            k.dugme = {};
            k.dugmeEylemi.clear();
        } else if (m_c->gidiyor(satir)) {
            // Busy from press to reply.
            k.dugme = Fa::hourglass;
            k.dugmeRenk = Renkler::gri;
        }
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
                const QList<Json> &rows = m_c->liste(k.liste)();
                card->setValue(QString::number(k.say ? std::count_if(rows.begin(), rows.end(), k.say) : rows.size()));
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
    if (m_ustAlt && m_sayfa.ust.alt)
        m_ustAlt->setText(m_sayfa.ust.alt(n));
    // The failure of the page, or of the list shown while it has no rows.
    const QString hata = !m_c->hata().isEmpty() ? m_c->hata() : n == 0 ? m_c->okumaHatasi(ad) : QString();
    if (!hata.isEmpty()) {
        m_hata->setMessage(hata);
        m_alan->setCurrentWidget(m_hata);
    } else if (n > 0) {
        m_alan->setCurrentWidget(m_kartlar);
    } else if (m_c->yukleniyor()) {
        m_alan->setCurrentWidget(m_yukleniyor);
    } else {
        m_alan->setCurrentWidget(m_bos ? m_bos : m_kartlar);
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
    const QString ad = m_model->kart(row).dugmeEylemi;
    const SatirEylemi e = m_sayfa.satirEylemleri.value(ad);
    const Json satir = m_model->row(row);
    if (ad.isEmpty() || m_c->gidiyor(satir))
        return;
    if (e.menu.isEmpty()) {
        m_c->eylemSor(e, satir);
        return;
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("kartMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *a = menu->addAction(Icons::icon(MaterialIcon::deleteOutline, Renkler::kirmizi600), e.menu);
    const std::weak_ptr<KurumListeController> zayif = m_c;
    connect(a, &QAction::triggered, this, [zayif, e, satir] {
        if (auto c = zayif.lock())
            c->eylemSor(e, satir);
    });
    menu->popup(globalPos);
}

void OfisSayfaView::detayAc(int row)
{
    if (!m_sayfa.detay || row < 0 || row >= m_model->rowCount())
        return;
    const Json satir = m_model->row(row);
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
