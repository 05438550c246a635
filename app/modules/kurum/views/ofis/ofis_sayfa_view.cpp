#include "ofis_sayfa_view.h"

#include "ofis_grafik.h"

#include "ofis_bilgi_karti.h"
#include "core/clock.h"

#include "ofis_form_dialog.h"
#include "ofis_form_tabakasi.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_deger_satiri.h"
#include "ofis_oran_karti.h"
#include "ofis_detay.h"
#include "ofis_parcalari.h"
#include "ofis_yukleme_alani.h"
#include "ofis_yol_cubugu.h"
#include "ofis_onizleme.h"
#include "ofis_zaman_satiri.h"
#include "ofis_ay_izgarasi.h"
#include "ofis_tablo.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/kart/liste_parcalari.h"
#include "modules/kurum/views/kurum_ui.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/renkler.h"
#include "theme/kurum_design.h"
#include "widgets/app_shell.h"
#include "widgets/bar_list.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/progress_spinner.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/stat_card.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCheckBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {

// A summary card that can be clicked (a count card that toggles a filter).
class OzetKarti : public StatCard
{
public:
    OzetKarti(const OzetKart &k, std::function<void()> tik, QWidget *parent)
        : StatCard(QStringLiteral("0"), k.etiket, k.ikon, k.renk, parent,
                   k.satirDuzeni ? StatCard::Layout::row : StatCard::Layout::stacked)
        , m_tik(std::move(tik))
        , m_renk(k.renk)
    {
        setValueInCardColor(true);
        if (k.renkli) {
            QColor zemin = k.renk;
            zemin.setAlphaF(0.1);
            setDecoration(BoxDecoration{zemin, 14, k.renk, 1, {}});
        }
        if (m_tik)
            setCursor(Qt::PointingHandCursor);
    }
    // A card that toggles a filter: filled in its colour with white texts
    // while its value is the chosen one, else on a light tint edged in it.
    void setSecili(bool secili)
    {
        if (m_secili == std::optional<bool>(secili))
            return;
        m_secili = secili;
        setProperty("secili", secili);
        setDecoration(BoxDecoration{secili ? QBrush(m_renk) : QBrush(withOpacity(m_renk, 0.10)), 14, m_renk, 1, {}});
        if (auto *v = findChild<QLabel *>(QStringLiteral("statValue")))
            v->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(secili ? QColor(Qt::white) : m_renk)));
        if (auto *l = findChild<QLabel *>(QStringLiteral("statLabel")))
            l->setStyleSheet(QStringLiteral("color: %1;").arg(
                AppTheme::css(secili ? withOpacity(Qt::white, 0.85) : AppTheme::textGray())));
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
    QColor m_renk;
    std::optional<bool> m_secili;
};

// A sideways row in `parent`, put in place while still empty.
QWidget *bosYanSatir(QWidget *parent, int height, QScrollArea **scroll)
{
    auto *row = new QWidget;
    *scroll = ListeParcalari::yanKaydirma(row, height, parent);
    return row;
}

// The header card's large value: one line, its type shrunk until it fits.
class UstKartBuyukDeger : public QLabel
{
public:
    using QLabel::QLabel;
    void setMetin(const QString &metin)
    {
        if (metin == text())
            return;
        setText(metin);
        sigdir();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        sigdir();
    }

private:
    void sigdir()
    {
        QFont f = font();
        f.setWeight(QFont::ExtraBold);
        int px = 30;
        f.setPixelSize(px);
        while (px > 14 && width() > 0 && QFontMetrics(f).horizontalAdvance(text()) > width()) {
            f.setPixelSize(--px);
        }
        if (font().pixelSize() != px || font().weight() != QFont::ExtraBold)
            setFont(f);
    }
};

// The header card's icon, title and ground: the light card, or a gradient
// from `zemin` (to `ikinci`, else a lighter one) with white texts.
void ustKartBoya(QWidget *card, const IconGlyph &ikon, const QString &baslik, const QColor &zemin, const QColor &ikinci)
{
    auto *plate = card->findChild<QLabel *>(QStringLiteral("ustKartPlakasi"));
    auto *title = card->findChild<QLabel *>(QStringLiteral("ustKartBasligi"));
    // Drawn again only when it changes.
    const QString iz = baslik + u'|' + zemin.name(QColor::HexArgb) + u'|' + ikinci.name(QColor::HexArgb);
    if (card->property("ustKartIzi").toString() == iz)
        return;
    card->setProperty("ustKartIzi", iz);
    title->setText(baslik);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    // Over a large value the title is its caption.
    const bool buyuklu = card->findChild<QLabel *>(QStringLiteral("ustKartBuyuk")) != nullptr;
    const QString baslikBoyu = buyuklu ? QStringLiteral("14px; font-weight: 700") : QStringLiteral("17px; font-weight: 800");
    if (!zemin.isValid()) {
        plate->setPixmap(Icons::pixmap(ikon, 26, renk, card->devicePixelRatioF()));
        card->setStyleSheet(QStringLiteral("#ustKart { background: %1; border-radius: 18px; border: 1px solid %2; }"
                                           "#ustKartPlakasi { background: %3; border-radius: 12px; }"
                                           "#ustKartBasligi { font-size: %6; color: %4; border: none; }"
                                           "#ustKartBuyuk, #ustKartSagDeger { color: %4; border: none; }"
                                           "#ustKartAlt, #ustKartAltSag, #ustKartSagBaslik { font-size: 13px; color: %5; border: none; }")
                                .arg(AppTheme::css(AppTheme::cardColor()),
                                     AppTheme::css(withOpacity(AppTheme::textGray(), 0.16)),
                                     AppTheme::css(withOpacity(renk, 0.12)), AppTheme::css(AppTheme::textDark()),
                                     AppTheme::css(AppTheme::textGray()), baslikBoyu));
        return;
    }
    plate->setPixmap(Icons::pixmap(ikon, 26, Qt::white, card->devicePixelRatioF()));
    const QString stil
        = QStringLiteral("#ustKart { border-radius: 18px; border: none; background: qlineargradient(x1:0, y1:0, x2:1,"
                         " y2:0, stop:0 %1, stop:1 %2); }"
                         "#ustKartPlakasi { background: %3; border-radius: 12px; }"
                         "#ustKartBasligi { font-size: %6; color: %5; border: none; }"
                         "#ustKartBuyuk, #ustKartSagDeger { color: white; border: none; }"
                         "#ustKartAlt, #ustKartAltSag, #ustKartSagBaslik { font-size: 13px; color: %4; border: none; }")
              .arg(AppTheme::css(zemin), AppTheme::css(ikinci.isValid() ? ikinci : zemin.lighter(135)),
                   AppTheme::css(withOpacity(Qt::white, 0.2)), AppTheme::css(withOpacity(Qt::white, 0.8)),
                   buyuklu ? AppTheme::css(withOpacity(Qt::white, 0.85)) : QStringLiteral("white"), baslikBoyu);
    card->setStyleSheet(stil);
}

// Made in `parent` with its children, so nothing is styled again on the way.
QLabel *ustKart(QWidget *parent, const UstKart &u)
{
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("ustKart"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(14);
    auto *plate = new QLabel(card);
    plate->setObjectName(QStringLiteral("ustKartPlakasi"));
    plate->setFixedSize(48, 48);
    plate->setAlignment(Qt::AlignCenter);
    row->addWidget(plate);
    auto *col = new QVBoxLayout;
    col->setObjectName(QStringLiteral("ustKartSutunu"));
    col->setSpacing(2);
    auto *title = new QLabel(card);
    title->setObjectName(QStringLiteral("ustKartBasligi"));
    auto *alt = new QLabel(card);
    alt->setObjectName(QStringLiteral("ustKartAlt"));
    alt->setWordWrap(true);
    col->addWidget(title);
    if (u.buyuk) {
        auto *buyuk = new UstKartBuyukDeger(card);
        buyuk->setObjectName(QStringLiteral("ustKartBuyuk"));
        buyuk->setMinimumWidth(40);
        buyuk->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        col->addWidget(buyuk);
    }
    if (u.altSag) {
        auto *altRow = new QHBoxLayout;
        altRow->setSpacing(8);
        altRow->addWidget(alt, 1);
        auto *altSag = new QLabel(card);
        altSag->setObjectName(QStringLiteral("ustKartAltSag"));
        altSag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        altRow->addWidget(altSag);
        col->addLayout(altRow);
    } else {
        col->addWidget(alt);
    }
    row->addLayout(col, 1);
    if (u.sag) {
        auto *sagCol = new QVBoxLayout;
        sagCol->setSpacing(2);
        auto *sagBaslik = new QLabel(card);
        sagBaslik->setObjectName(QStringLiteral("ustKartSagBaslik"));
        sagBaslik->setAlignment(Qt::AlignRight);
        auto *sagDeger = new QLabel(card);
        sagDeger->setObjectName(QStringLiteral("ustKartSagDeger"));
        sagDeger->setAlignment(Qt::AlignRight);
        sagDeger->setFont(AppTypography::font(16, 800));
        sagCol->addStretch(1);
        sagCol->addWidget(sagBaslik);
        sagCol->addWidget(sagDeger);
        sagCol->addStretch(1);
        row->addLayout(sagCol);
    }
    ustKartBoya(card, u.ikon, u.baslik, u.renk, u.ikinciRenk);
    return alt;
}

// Under the header card's texts: its bar and the text at its right end;
// white on a gradient card.
std::pair<QProgressBar *, QLabel *> oranCubugu(QWidget *card, bool beyaz)
{
    const QColor renk = beyaz ? QColor(Qt::white) : RoleColorScheme::of(UserRole::kurum).primary;
    auto *bar = new QProgressBar(card);
    bar->setObjectName(QStringLiteral("ustKartOrani"));
    bar->setRange(0, 1000);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                      " QProgressBar::chunk { background: %2; border-radius: 4px; }")
                           .arg(AppTheme::css(withOpacity(renk, 0.14)), AppTheme::css(renk)));
    auto *metin = new QLabel(card);
    metin->setObjectName(QStringLiteral("ustKartOranMetni"));
    metin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    metin->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 700; color: %1; border: none;")
                             .arg(AppTheme::css(renk)));
    auto *col = card->findChild<QVBoxLayout *>(QStringLiteral("ustKartSutunu"));
    col->addSpacing(8);
    col->addWidget(bar);
    col->addWidget(metin);
    return {bar, metin};
}

// A box in the page's side margins: the holder and the box.
std::pair<QWidget *, DecoratedBox *> kenarliKutu(QWidget *parent, const BoxDecoration &gorunum, const QString &ad)
{
    auto *dis = new QWidget(parent);
    auto *disCol = new QVBoxLayout(dis);
    disCol->setContentsMargins(16, 0, 16, 0);
    auto *kutu = new DecoratedBox(gorunum, dis);
    kutu->setObjectName(ad);
    disCol->addWidget(kutu);
    return {dis, kutu};
}

// A thin bar of a share in thousandths, without text.
QProgressBar *inceCubuk(QWidget *parent, const QString &ad)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(ad);
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    return bar;
}

QLabel *bolumBasligi(const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(QStringLiteral("bolumBasligi"));
    l->setContentsMargins(16, 6, 16, 0);
    l->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    return l;
}

// The ids above 0 of `satirlar`, in order.
QList<qint64> satirKimlikleri(const QList<Json> &satirlar)
{
    QList<qint64> ids;
    for (const Json &r : satirlar) {
        if (const qint64 id = satirId(r); id > 0)
            ids.append(id);
    }
    return ids;
}

// The choices of the fields over a loaded list, from the controller's rows.
// A field's choices from the controller's rows of its list, after those it declares.
QList<Secenek> listeSecenekleriOf(const Alan &a, KurumListeController &c)
{
    QList<Secenek> liste = a.secenekMetni ? a.secenekler : QList<Secenek>();
    for (const Json &r : c.liste(a.secenekListesi)()) {
        const QString kod = json::stringAt(r, a.secenekKodu);
        if (!kod.isEmpty())
            liste.append({kod, a.secenekMetni ? a.secenekMetni(r) : json::stringAt(r, a.secenekEtiketi, QStringLiteral("-")),
                          a.secenekAltMetni ? a.secenekAltMetni(r) : QString()});
    }
    return liste;
}

void listeSecenekleri(Form &form, const std::shared_ptr<KurumListeController> &c)
{
    for (Alan &a : form.alanlar) {
        if (a.secenekListesi.isEmpty())
            continue;
        a.secenekKaynagi = [liste = listeSecenekleriOf(a, *c)] { return liste; };
    }
}

// A form dialog over `pencere` that closes itself; only a success closes it.
// Choices made from a row with `secenekMetni` follow their list while it is open.
void formDialoguAc(Form form, OfisFormDialog::Gonderen gonderen, QWidget *pencere,
                   const std::shared_ptr<KurumListeController> &c = {})
{
    if (form.baslikMetni)
        form.baslik = form.baslikMetni(form.satir);
    if (form.tabaka && pencere) {
        auto *tabaka = new OfisFormTabakasi(pencere->window(), std::move(form), std::move(gonderen));
        tabaka->ac();
        return;
    }
    QList<Alan> izlenen;
    for (const Alan &a : form.alanlar) {
        if (c && !a.secenekListesi.isEmpty() && a.secenekMetni)
            izlenen.append(a);
    }
    auto *dialog = new OfisFormDialog(std::move(form), std::move(gonderen), pencere);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const std::weak_ptr<KurumListeController> zayif = c;
    for (const Alan &a : std::as_const(izlenen)) {
        c->liste(a.secenekListesi).subscribe(dialog, [dialog, zayif, a] {
            if (const auto k = zayif.lock())
                dialog->panel()->setSecenekler(a.anahtar, listeSecenekleriOf(a, *k));
        });
    }
    dialog->open();
}

// A row action: its form opened on the row, or its send (asked first where
// it declares a question).
void satirEylemiBaslat(QWidget *pencere, const std::shared_ptr<KurumListeController> &c, const SatirEylemi &e,
                       const Json &satir, bool uyariUstte)
{
    if (e.sayfada) {
        e.sayfada(*c, satir);
        return;
    }
    if (!e.form) {
        c->eylemSor(e, satir);
        return;
    }
    if (e.idGerekir && satirId(satir) <= 0)
        return;
    Form form = *e.form;
    form.satir = satir;
    form.uyariUstte = uyariUstte;
    listeSecenekleri(form, c);
    const std::weak_ptr<KurumListeController> zayif = c;
    formDialoguAc(
        std::move(form),
        [zayif, e, satir](Json alanlar) -> QCoro::Task<bool> {
            auto c = zayif.lock();
            if (!c)
                co_return false;
            // The row's keys, then what was typed.
            Json govde = Json::object();
            govde["id"] = satirId(satir);
            for (const std::string &k : e.anahtarlar)
                govde[k] = json::member(satir, k);
            for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
                govde[it.key()] = it.value();
            // Sent as the row's action: the row is busy until the reply.
            SatirEylemi kayit = e;
            kayit.calistir = [c, f = SayfaFormu{*e.form, e.gonderim, e.kaydet}, govde](const Json &) {
                return c->formGonder(f, govde);
            };
            QCoro::Task<bool> is = c->eylem(std::move(kayit), satir);
            const bool ok = co_await std::move(is);
            co_return ok;
        },
        pencere, c);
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

QLabel *OfisParcalari::ustKartKur(QWidget *parent, const UstKart &u)
{
    return ustKart(parent, u);
}

OfisSayfaView::OfisSayfaView(Sayfa sayfa, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumListeController::sayfaIcin(sayfa))
    , m_kendiController(true)
    , m_sayfa(std::move(sayfa))
{
    kur();
    // The page shows at once, loading; its rows when they come.
    if (!okumaSuruyor())
        yenile();
    if (m_sayfa.govde)
        goster();
}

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
    if (m_kendiController)
        m_c->close();
}

void OfisSayfaView::kur()
{
    // The page's own body is made once the load runs, so the pages it holds
    // over the same controller ask nothing of their own.
    m_kuruluyor = true;
    const auto bitti = qScopeGuard([this] { m_kuruluyor = false; });
    setObjectName(QStringLiteral("ofisSayfasi"));
    const Sayfa &s = m_sayfa;
    m_model = new OfisKartModel([this](const Json &r) { return kartYap(r); }, this);
    if (s.grup)
        m_model->setGrup(s.grup);
    if (s.secim)
        m_secim = new OfisSecim(this);

    // The frame first and every widget made in its final parent: under the
    // application's style sheet each re-parenting styles a subtree again.
    QList<QWidget *> actions;
    for (const SayfaEylemi &e : s.eylemler)
        actions.append(eylemDugmesiKur(e));
    QToolButton *yenileDugmesi = eylemDugmesi(MaterialIcon::refresh, QStringLiteral("Yenile"));
    yenileDugmesi->setObjectName(QStringLiteral("yenileDugmesi"));
    connect(yenileDugmesi, &QToolButton::clicked, this, &OfisSayfaView::elleYenile);
    actions.append(yenileDugmesi);
    QPushButton *fab = nullptr;
    if (!s.yuzen.etiket.isEmpty()) {
        fab = OfisParcalari::yuzenButon(s.yuzen);
        const QString form = s.yuzen.form;
        const QString bilgi = s.yuzen.bilgi;
        connect(fab, &QPushButton::clicked, this, [this, form, bilgi] {
            if (m_sayfa.yuzen.calistir)
                OfisParcalari::yuzenIsi(m_sayfa.yuzen, *m_c, this);
            else
                eylemCalistir({.form = form, .bilgi = bilgi});
        });
        if (const auto etiket = s.yuzen.etiketHesabi) {
            const QPointer<QPushButton> dugme(fab);
            m_guncelleyiciler.append([this, dugme, etiket] {
                if (dugme)
                    dugme->setText(etiket(*m_c));
            });
        }
        if (const auto goster = s.yuzen.goster) {
            const QPointer<QPushButton> dugme(fab);
            m_guncelleyiciler.append([this, dugme, goster] {
                if (dugme)
                    dugme->setVisible(goster(*m_c));
            });
        }
    }
    if (s.yuzenMenu) {
        QToolButton *b = eylemDugmesiKur(*s.yuzenMenu);
        b->setObjectName(QStringLiteral("yuzenMenu"));
        b->setIcon(Icons::icon(s.yuzenMenu->ikon, RoleColorScheme::of(UserRole::kurum).primary));
        b->setIconSize(QSize(22, 22));
        b->setFixedSize(48, 48);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QToolButton { background: white; border: 1px solid %1; border-radius: 12px; }"
                                        "QToolButton::menu-indicator { image: none; width: 0; }")
                             .arg(AppTheme::css(AppTheme::dividerColor())));
        b->setParent(this);
        m_yuzenMenu = b;
        if (fab)
            m_fabYuksekligi = std::max(fab->sizeHint().height(), fab->minimumHeight());
    }
    // Actions declared onto the header card leave the frame's bar.
    const bool kartEylemli = s.ust.eylemli && (!s.ust.baslik.isEmpty() || s.ust.gorunum);
    QList<QWidget *> kartEylemleri;
    if (kartEylemli) {
        kartEylemleri = actions;
        actions.clear();
        const QPointer<QToolButton> dugme(yenileDugmesi);
        m_guncelleyiciler.append([this, dugme] {
            if (dugme)
                dugme->setEnabled(!m_c->yukleniyor());
        });
    }
    if (!s.sekmeler.isEmpty()) {
        m_sekmeler = OfisParcalari::sekmeCubugu(s.sekmeler, s.cerceve);
        m_sekmeler->setCurrentIndex(std::clamp(m_c->seciliSekme(), 0, int(s.sekmeler.size()) - 1));
        connect(m_sekmeler, &QTabBar::currentChanged, this, [this](int i) {
            if (i >= 0 && i != m_c->seciliSekme())
                m_c->seciliSekme = i;
        });
        m_c->seciliSekme.subscribe(this, [this] {
            gecisBaslat();
            if (m_sekmeler->currentIndex() != m_c->seciliSekme())
                m_sekmeler->setCurrentIndex(m_c->seciliSekme());
            // Another tab is another context.
            if (m_secim)
                m_secim->temizle();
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
        if (!s.zeminsiz) {
            setAttribute(Qt::WA_StyledBackground);
            setStyleSheet(QStringLiteral("#ofisSayfasi { background: %1; }").arg(AppTheme::css(AppTheme::backgroundColor())));
        }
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
    if (!s.ust.baslik.isEmpty() || s.ust.gorunum) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        ustCol->addLayout(wrap);
        m_ustAlt = ustKart(ust, s.ust);
        QWidget *kart = m_ustAlt->parentWidget();
        wrap->addWidget(kart);
        if (s.ust.oran)
            std::tie(m_ustOran, m_ustOranMetni) = oranCubugu(kart, s.ust.renk.isValid() || bool(s.ust.gorunum));
        const QColor ikonRengi = s.ust.renk.isValid() ? QColor(Qt::white) : RoleColorScheme::of(UserRole::kurum).primary;
        for (int i = 0; i < kartEylemleri.size(); ++i) {
            auto *b = static_cast<QToolButton *>(kartEylemleri[i]);
            b->setParent(kart);
            b->setIcon(Icons::icon(i < s.eylemler.size() ? s.eylemler[i].ikon : IconGlyph(MaterialIcon::refresh), ikonRengi));
            b->setIconSize(QSize(22, 22));
            b->setCursor(Qt::PointingHandCursor);
            // A labelled action says its text in the card's colour, not the bar's white.
            if (b->toolButtonStyle() != Qt::ToolButtonIconOnly)
                b->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 13px; font-weight: 700; }")
                                     .arg(AppTheme::css(ikonRengi)));
            kart->layout()->addWidget(b);
        }
        if (kartEylemli && s.ust.donen) {
            auto *donen = new ProgressSpinner(22, ikonRengi, kart);
            donen->setObjectName(QStringLiteral("ustDonen"));
            kart->layout()->addWidget(donen);
            const QPointer<QToolButton> dugme(yenileDugmesi);
            const QPointer<QWidget> d(donen);
            m_guncelleyiciler.append([this, dugme, d] {
                if (dugme && d) {
                    d->setVisible(m_c->yukleniyor());
                    dugme->setVisible(!m_c->yukleniyor());
                }
            });
        }
    }
    if (!s.cerceve && m_sekmeler) {
        m_sekmeler->setParent(body);
        col->addWidget(m_sekmeler);
    }
    const bool bantVar = !s.bant.tam.isEmpty() || !s.bant.liste.isEmpty();
    if (bantVar && s.bant.ustte)
        col->addWidget(bantKur(body));
    QHBoxLayout *gunSatiri = nullptr;
    if (s.gunAdimi != GunAdimi::yok) {
        const DayStepper::Mode mod = s.gunAdimi == GunAdimi::ay       ? DayStepper::Mode::month
                                     : s.gunAdimi == GunAdimi::yil    ? DayStepper::Mode::year
                                     : s.gunAdimi == GunAdimi::secici ? DayStepper::Mode::picker
                                     : s.gunAdimi == GunAdimi::onceSonra ? DayStepper::Mode::previousNext
                                     : s.gunAdimi == GunAdimi::hafta  ? DayStepper::Mode::week
                                                                      : DayStepper::Mode::previousTodayNext;
        const QDate bugun = Clock::now().date();
        const bool sinirli = s.gunAraligi.first != 0 || s.gunAraligi.second != 0;
        const QDate ilkGun = s.gunIlk.isValid() ? s.gunIlk : sinirli ? bugun.addDays(s.gunAraligi.first) : QDate();
        const QDate sonGun = s.gunSon.isValid() ? s.gunSon : sinirli ? bugun.addDays(s.gunAraligi.second) : QDate();
        auto *gun = new DayStepper({.mode = mod,
                                    .first = ilkGun,
                                    .last = sonGun,
                                    .accent = s.filtreRengi,
                                    .today = s.gunBugun,
                                    .centred = s.gunAdimiOrtali},
                                   kayan ? ust : body);
        if (s.gunAdimiSekmesi >= 0)
            m_guncelleyiciler.append([this, gun, sekme = s.gunAdimiSekmesi] { gun->setVisible(seciliSekme() == sekme); });
        if (s.gunAdimiGorunur)
            m_guncelleyiciler.append([this, gun] { gun->setVisible(m_sayfa.gunAdimiGorunur(*m_c)); });
        gun->setObjectName(QStringLiteral("gunAdimi"));
        const auto gosterilen = [this] {
            return m_sayfa.gunDegeri ? m_sayfa.gunDegeri(*m_c) : m_c->baglam().gun;
        };
        gun->setDate(m_sayfa.gunDegeri ? gosterilen() : m_c->gun().isValid() ? m_c->gun() : m_c->baglam().gun);
        const auto secildi = [this, mod](QDate d) {
            if (m_sayfa.gunSecince)
                m_sayfa.gunSecince(*m_c, d);
            else if (mod != DayStepper::Mode::previousTodayNext)
                m_c->gunSec(d);
            else if (d != m_c->baglam().gun)
                m_c->gunGit(int(m_c->baglam().gun.daysTo(d)));
        };
        connect(gun, &DayStepper::dateChanged, this, secildi);
        m_guncelleyiciler.append([gun, gosterilen] {
            const QDate d = DayStepper::periodStart(gosterilen(), gun->mode());
            if (gun->date() != d)
                gun->setDate(d);
        });
        gunSatiri = new QHBoxLayout;
        gunSatiri->setContentsMargins(16, 0, 16, 0);
        if (s.gunYilAdimi && mod == DayStepper::Mode::month) {
            auto *yil = new DayStepper({.mode = DayStepper::Mode::year, .first = ilkGun, .last = sonGun,
                                        .accent = s.filtreRengi},
                                       kayan ? ust : body);
            yil->setObjectName(QStringLiteral("yilAdimi"));
            yil->setDate(gun->date());
            // The year stepped, the month kept (within the bounds).
            connect(yil, &DayStepper::dateChanged, this, [gun, secildi](QDate d) {
                gun->setDate(QDate(d.year(), gun->date().month(), 1));
                secildi(gun->date());
            });
            m_guncelleyiciler.append([yil, gosterilen] {
                const QDate d = DayStepper::periodStart(gosterilen(), DayStepper::Mode::year);
                if (yil->date() != d)
                    yil->setDate(d);
            });
            gunSatiri->addWidget(yil);
        }
        gunSatiri->addWidget(gun);
        // A scrolling header takes it under its summary.
        if (!kayan)
            col->addLayout(gunSatiri);
    }
    if (!kayan && !s.ozet.isEmpty() && !s.ozetAltta)
        col->addWidget(ozetSatiri(body));
    if (!s.arama.ipucu.isEmpty())
        col->addWidget(aramaKur(body));
    QScrollArea *acilirSatir = nullptr; // the last drop-down's row
    for (const Filtre &f : s.filtreler) {
        // A filter an action's menu chooses has no row.
        if (std::any_of(s.eylemler.begin(), s.eylemler.end(), [&](const SayfaEylemi &e) { return e.filtre == f.ad; }))
            continue;
        if (f.acilir && f.yanYana && acilirSatir) {
            filtreSatiri(body, f, acilirSatir);
            continue;
        }
        QWidget *satir = filtreSatiri(body, f);
        acilirSatir = f.acilir ? qobject_cast<QScrollArea *>(satir) : nullptr;
        col->addWidget(satir);
    }
    if (!kayan && !s.ozet.isEmpty() && s.ozetAltta)
        col->addWidget(ozetSatiri(body));
    if (bantVar && !s.bant.ustte)
        col->addWidget(bantKur(body));
    if (kayan) {
        col->addWidget(kayan, 1);
        // The summary under the stepper where the page puts it low (`ozetAltta`).
        if (gunSatiri && s.ozetAltta)
            ustCol->addLayout(gunSatiri);
        if (!s.ozet.isEmpty())
            ustCol->addWidget(ozetSatiri(ust));
        if (gunSatiri && !s.ozetAltta)
            ustCol->addLayout(gunSatiri);
    }
    if (!s.sayfaFormu.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        ustCol->addLayout(wrap);
        const int enGenis = s.formlar.value(s.sayfaFormu).enGenis;
        if (enGenis > 0)
            wrap->addStretch(0);
        wrap->addWidget(sayfaFormuKur(ust), 1);
        if (enGenis > 0)
            wrap->addStretch(0);
    }
    if (!s.yukleme.baslik.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 4);
        ustCol->addLayout(wrap);
        auto *alan = new OfisYuklemeAlani(s.yukleme, *m_c, ust);
        wrap->addWidget(alan);
        m_guncelleyiciler.append([alan] { alan->guncelle(); });
    }
    if (!s.serit.liste.isEmpty() && !s.serit.altta)
        ustCol->addWidget(seritKur(ust));
    // The list layout's sections stand above its cards.
    if (!kolon) {
        for (const Bolum &b : s.bolumler) {
            // A row of buttons, a live row, a summary or details card (the
            // first kinds shown while `gorunur` holds).
            if (!b.oran && !b.cubuklar) {
                if (QWidget *ozel = ozelBolumKur(b, ust)) {
                    ustCol->addWidget(ozel);
                    if (b.gorunur) {
                        const QPointer<QWidget> w(ozel);
                        const auto bak = [this, w, gorunur = b.gorunur] {
                            if (w)
                                w->setVisible(gorunur(*m_c));
                        };
                        m_guncelleyiciler.append(bak);
                        if (b.degisimler)
                            for (const RxSignal *degisim : b.degisimler(*m_c))
                                connect(degisim, &RxSignal::changed, ozel, bak);
                    }
                    continue;
                }
                if (OfisBilgiKarti::bilgiMi(b)) {
                    auto *kart = new OfisBilgiKarti(b, *m_c, ust);
                    ustCol->addWidget(kart);
                    if (b.degisimler)
                        for (const RxSignal *degisim : b.degisimler(*m_c))
                            connect(degisim, &RxSignal::changed, kart, [kart] { kart->guncelle(); });
                    continue;
                }
            }
            if (!b.oran) {
                ustCol->addWidget(bolumKur(b, ust));
                continue;
            }
            // A share card in the page's margins, shown while its `gorunur` holds (one tab).
            auto *yer = new QWidget(ust);
            yer->setObjectName(QStringLiteral("oranBolumuYeri"));
            auto *yerRow = new QHBoxLayout(yer);
            yerRow->setContentsMargins(16, 0, 16, 0);
            yerRow->addWidget(ozelBolumKur(b, yer));
            ustCol->addWidget(yer);
            if (b.gorunur)
                m_guncelleyiciler.append([this, yer, gorunur = b.gorunur] { yer->setVisible(gorunur(*m_c)); });
        }
    }
    if (!s.listeBasligi.isEmpty() && s.listeSayisi) {
        auto *head = new QWidget(ust);
        auto *headRow = new QHBoxLayout(head);
        headRow->setContentsMargins(0, 0, 16, 0);
        headRow->setSpacing(0);
        headRow->addWidget(bolumBasligi(s.listeBasligi, head));
        auto *sayi = new QLabel(head);
        sayi->setObjectName(QStringLiteral("listeSayisi"));
        sayi->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px; padding: 1px 8px;"
                                           " font-size: 12px; font-weight: 700;")
                                .arg(AppTheme::css(withOpacity(RoleColorScheme::of(UserRole::kurum).primary, 0.14)),
                                     AppTheme::css(AppTheme::textDark())));
        headRow->addSpacing(8);
        headRow->addWidget(sayi, 0, Qt::AlignBottom);
        headRow->addStretch(1);
        ustCol->addWidget(head);
        const QString liste = s.liste;
        m_guncelleyiciler.append([this, sayi, liste] {
            sayi->setText(TurkishFormat::count(m_c->liste(liste)().size()));
        });
    } else if (!s.listeBasligi.isEmpty()) {
        ustCol->addWidget(bolumBasligi(s.listeBasligi, ust));
    }

    if (m_secim && s.secimCubugu)
        ustCol->addWidget(secimCubugu(ust));

    if (s.yolCubugu.adimlar)
        ustCol->addWidget(new OfisYolCubugu(*m_c, s.yolCubugu, ust));

    if (!s.ayIzgarasi.liste.isEmpty())
        ustCol->addWidget(new OfisAyIzgarasi(s.ayIzgarasi, *m_c, ust), 1);

    // Only this area shows the spinner, the empty text or the failure.
    m_alan = new QStackedWidget(ust);
    m_alan->setObjectName(QStringLiteral("listeAlani"));
    if (s.alanKenari > 0)
        m_alan->setContentsMargins(s.alanKenari, 0, s.alanKenari, 0);
    if (s.alanBoyu > 0) {
        m_alan->setFixedHeight(s.alanBoyu);
        ustCol->addWidget(m_alan);
    } else {
        ustCol->addWidget(m_alan, 1);
    }
    m_yukleniyor = OfisParcalari::yukleniyor(m_alan);
    m_alan->addWidget(m_yukleniyor);
    if (!s.tablo.liste.isEmpty()) {
        m_tablo = new OfisTablo(s.tablo, *m_c, m_alan);
        m_alan->addWidget(m_tablo);
    }
    if (kolon) {
        m_bolumler = bolumlerKur(m_alan);
        m_alan->addWidget(m_bolumler);
    } else {
        m_kartlar = kartListesiKur(m_model, m_alan);
        m_kartlar->setIcerigeUyar(kayan != nullptr);
        m_alan->addWidget(m_kartlar);
    }
    const bool bosMetniVar = !s.bosMetin.isEmpty() || s.bosMetni || !s.arama.eslesmeYok.isEmpty() || std::any_of(s.sekmeler.begin(), s.sekmeler.end(), [](const Sekme &t) {
        return !t.bosMetin.isEmpty();
    });
    if (bosMetniVar) {
        m_bos = new EmptyState(s.bosMetin, s.bosIkon, m_alan);
        m_bos->setObjectName(QStringLiteral("bosDurum"));
        m_alan->addWidget(m_bos);
        if (!s.bosDugmesi.etiket.isEmpty()) {
            const QString form = s.bosDugmesi.form;
            m_bos->setAction(s.bosDugmesi.etiket, s.bosDugmesi.ikon, [this, form] { formAc(form); });
        }
    }
    for (int i = 0; m_bos && i < s.sekmeler.size(); ++i) {
        const Sekme &t = s.sekmeler[i];
        if (t.bosDugmesi.isEmpty() && t.bosIkonu.isNull())
            continue;
        auto *bos = new EmptyState(t.bosMetin, t.bosIkonu.isNull() ? t.ikon : t.bosIkonu, m_alan);
        bos->setObjectName(QStringLiteral("bosDurum_%1").arg(i));
        if (!t.bosDugmesi.isEmpty())
            bos->setAction(t.bosDugmesi, t.bosDugmesiIkonu, [this, form = t.bosFormu, bilgi = t.bosBilgisi] {
                eylemCalistir({.form = form, .bilgi = bilgi});
            });
        m_alan->addWidget(bos);
        m_sekmeBoslari.insert(i, bos);
    }
    m_hata = EmptyState::failure(QString(), [this] { yenile(); }, m_alan);
    m_alan->addWidget(m_hata);
    if (!s.serit.liste.isEmpty() && s.serit.altta)
        ustCol->addWidget(seritKur(ust));
    if (kayan)
        kayan->setWidget(ust);
    // A floating button over the cards leaves room under the last one.
    if (fab) {
        const int oda = std::max(fab->sizeHint().height(), fab->minimumHeight()) + 24
                        + (m_yuzenMenu ? m_yuzenMenu->height() + 12 : 0);
        if (kayan)
            ustCol->setContentsMargins(0, 0, 0, oda);
        else
            m_kartlar->setAltBosluk(oda);
    }

    auto *f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, &OfisSayfaView::elleYenile);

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
    for (const Filtre &f : s.filtreler)
        listeler.append(f.degerListesi);
    listeler.append(s.ust.listeler);
    listeler.append(s.hesapListeleri);
    listeler.removeDuplicates();
    for (const QString &ad : listeler) {
        if (!ad.isEmpty())
            m_c->liste(ad).subscribe(this, [this, ad] {
                if (ad == gosterilenListe() || (m_sayfa.satirHesabi && m_sayfa.hesapListeleri.contains(ad)))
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
        if (const RxSignal *degisim = s.ust.tazele(*m_c))
            connect(degisim, &RxSignal::changed, this, [this] { goster(); });
    }
    if (s.yukleniyor)
        connect(m_c.get(), &KurumListeController::istekDurumu, this, [this] { goster(); });
    if (std::any_of(s.eylemler.begin(), s.eylemler.end(), [](const SayfaEylemi &e) { return bool(e.kapali); }))
        m_c->gonderiliyor.subscribe(this, [this] { goster(); });
    m_c->hata.subscribe(this, [this] { goster(); });
    m_c->okumaHatalari.subscribe(this, [this] { goster(); });
    if (s.tazele) {
        for (const RxSignal *degisim : s.tazele(*m_c))
            connect(degisim, &RxSignal::changed, this, [this] { goster(); });
    }
    connect(m_c.get(), &KurumListeController::secimDegisti, this, [this] {
        if (m_secim)
            m_secim->temizle();
        goster();
    });
    // A row action started or ended: only the rows whose busy state changed
    // get new cards; a busy row without an id redraws them all.
    QList<OfisKartModel *> modeller{m_model};
    for (const EkListe &e : std::as_const(m_ekListeler))
        modeller.append(e.model);
    for (OfisKartModel *model : std::as_const(modeller)) {
        auto mesguller = std::make_shared<QSet<qint64>>();
        auto kimliksiz = std::make_shared<bool>(false);
        connect(m_c.get(), &KurumListeController::eylemDurumu, model, [this, model, mesguller, kimliksiz] {
            QSet<qint64> simdi;
            bool simdiKimliksiz = false;
            for (qsizetype i = 0; i < model->satirSayisi(); ++i) {
                const Json &r = model->verilen(i);
                if (!m_c->gidiyor(r))
                    continue;
                if (const qint64 id = satirId(r); id > 0)
                    simdi.insert(id);
                else
                    simdiKimliksiz = true;
            }
            if (simdiKimliksiz || *kimliksiz) {
                model->yenile();
            } else {
                QSet<qint64> degisen = simdi;
                degisen.unite(*mesguller);
                degisen.subtract(QSet<qint64>(simdi).intersect(*mesguller));
                model->satirlariYenile([&degisen](const Json &r) { return degisen.contains(satirId(r)); });
            }
            *mesguller = std::move(simdi);
            *kimliksiz = simdiKimliksiz;
        });
    }
    for (const EkListe &e : std::as_const(m_ekListeler))
        e.model->setRows(m_c->liste(e.liste)());
    satirlariKoy();
    goster();
}

OfisKartListesi *OfisSayfaView::kartListesiKur(OfisKartModel *model, QWidget *parent)
{
    auto *list = new OfisKartListesi(model, parent);
    list->setKaydirarakSilme(!m_sayfa.satirEylemleri.isEmpty());
    if (model == m_model && m_sayfa.dokunus) {
        connect(list, &OfisKartListesi::dokunuldu, this, [this](int row) {
            if (row < 0 || row >= m_model->rowCount() || m_model->grupMu(row))
                return;
            m_sayfa.dokunus(*m_c, m_model->row(row));
            m_model->yenile();
        });
    }
    if (model == m_model) {
        // The page's own cards take its ticks and its tiles.
        list->setSecim(m_secim);
        list->setDokununcaSec(bool(m_sayfa.secimAcik));
        if (m_sayfa.secimiBaslat) {
            connect(list, &OfisKartListesi::secimIstendi, this, [this](int row) {
                if (!m_secim || row < 0 || row >= m_model->rowCount() || m_model->grupMu(row))
                    return;
                const qint64 id = satirId(m_model->row(row));
                if (m_sayfa.secimiBaslat(*m_c))
                    m_secim->sec(id, true);
            });
        }
        if (m_sayfa.izgara > 0)
            list->setIzgara(m_sayfa.izgara);
        if (m_sayfa.izgaraSutunu > 0)
            list->setIzgaraEnFazla(m_sayfa.izgaraSutunu);
        if (std::any_of(m_sayfa.sekmeler.begin(), m_sayfa.sekmeler.end(), [](const Sekme &t) { return t.izgara > 0; })) {
            // The tab shown decides whether the cards are tiles.
            const auto izgaraKoy = [this, list] {
                const int i = seciliSekme();
                const Sekme *t = i >= 0 ? &m_sayfa.sekmeler[i] : nullptr;
                list->setIzgara(t && t->izgara > 0 ? t->izgara : m_sayfa.izgara);
                list->setIzgaraEnFazla(t && t->izgaraSutunu > 0 ? t->izgaraSutunu : m_sayfa.izgaraSutunu);
            };
            izgaraKoy();
            m_c->seciliSekme.subscribe(list, izgaraKoy);
        }
    }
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
    if (t.boy > 0) {
        // A fixed foot under a thin grey line.
        box->setFixedHeight(t.boy);
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#serit { border-top: 1px solid %1; }")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.25))));
        boxCol->setContentsMargins(0, 8, 0, 0);
    }
    if (t.bosMetin.isEmpty()) {
        // Hidden while its list is empty.
        m_guncelleyiciler.append([this, box, list] { box->setVisible(list->model()->rowCount() > 0); });
        return box;
    }
    auto *bos = new QLabel(t.bosMetin, box);
    bos->setObjectName(QStringLiteral("seritBos"));
    bos->setAlignment(Qt::AlignCenter);
    bos->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(AppTheme::css(AppTheme::textGray())));
    boxCol->addWidget(bos, 1);
    // Its words in place of the cards once a load found none; nothing while
    // loading or failed.
    m_guncelleyiciler.append([this, box, list, bos, liste = t.liste] {
        const bool dolu = list->model()->rowCount() > 0;
        const bool okundu = !m_c->yukleniyor() && m_c->hata().isEmpty() && m_c->okumaHatasi(liste).isEmpty();
        list->setVisible(dolu);
        bos->setVisible(!dolu && okundu);
        box->setVisible(dolu || okundu);
    });
    return box;
}

QWidget *OfisSayfaView::bolumKur(const Bolum &b, QWidget *parent)
{
    // The card in its margins; the margins show and hide with it.
    auto *wrap = new QWidget(parent);
    wrap->setObjectName(QStringLiteral("cubukBolumuYeri"));
    auto *wrapRow = new QHBoxLayout(wrap);
    wrapRow->setContentsMargins(16, 0, 16, 0);
    auto *card = new QWidget(wrap);
    wrapRow->addWidget(card);
    card->setObjectName(QStringLiteral("cubukBolumu"));
    card->setAccessibleName(b.baslik);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#cubukBolumu { background: %1; border-radius: 16px; border: 1px solid %2; }"
                                       "#cubukBolumuBasligi { font-size: 15px; font-weight: 700; color: %3; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.16)),
                                 AppTheme::css(AppTheme::textDark())));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(16, 14, 16, 14);
    col->setSpacing(10);
    if (!b.baslik.isEmpty()) {
        auto *head = new QHBoxLayout;
        head->setSpacing(8);
        auto *icon = new QLabel(card);
        icon->setPixmap(Icons::pixmap(b.ikon, 20, b.renk.isValid() ? b.renk : AppTheme::textDark(),
                                      card->devicePixelRatioF()));
        head->addWidget(icon);
        auto *title = new QLabel(b.baslik, card);
        title->setObjectName(QStringLiteral("cubukBolumuBasligi"));
        head->addWidget(title, 1);
        col->addLayout(head);
        // A title worked out from the controller follows its bars.
        if (b.baslikMetni)
            m_guncelleyiciler.append([this, title, fn = b.baslikMetni] { title->setText(fn(*m_c)); });
    }
    // A chart in place of the painted bars where the section asks for one.
    OfisGrafik *grafik = b.grafik == Grafik::yok ? nullptr : new OfisGrafik(b.grafik, b.renk, b.boy, card);
    OfisHalkaKartlari *halkalar = b.halkalar && !grafik ? new OfisHalkaKartlari(b.renk, card) : nullptr;
    QWidget *bars = grafik ? static_cast<QWidget *>(grafik) : halkalar;
    BarList *barList = nullptr;
    if (!bars) {
        barList = new BarList(b.sutunlar ? BarList::Direction::columns : BarList::Direction::rows, card);
        barList->setObjectName(QStringLiteral("cubukListesi"));
        barList->setReference(1.0);
        barList->setColors(b.renk, b.ikinciRenk);
        barList->setSecondSeries(b.ikinciRenk.isValid());
        if (b.boy > 0)
            barList->setBarExtent(b.boy);
        if (b.cubukGenisligi > 0) {
            barList->setBarWidth(b.cubukGenisligi);
            barList->setFadeToTop(true);
        }
        barList->setValuesOnTop(b.degerUstte);
        barList->setTransition(b.gecis);
        bars = barList;
    }
    col->addWidget(bars);
    QWidget *lejant = nullptr;
    if (!b.lejant.isEmpty()) {
        lejant = new QWidget(card);
        lejant->setObjectName(QStringLiteral("cubukLejanti"));
        auto *row = new QHBoxLayout(lejant);
        row->setContentsMargins(0, 2, 0, 0);
        row->setSpacing(6);
        row->addStretch(1);
        for (qsizetype i = 0; i < b.lejant.size(); ++i) {
            if (i > 0)
                row->addSpacing(14);
            auto *kare = new QLabel(lejant);
            kare->setFixedSize(10, 10);
            kare->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(AppTheme::css(b.lejant[i].second)));
            row->addWidget(kare);
            auto *yazi = new QLabel(b.lejant[i].first, lejant);
            yazi->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::css(Renkler::finansSolukYazi)));
            row->addWidget(yazi);
        }
        row->addStretch(1);
        col->addWidget(lejant);
    }
    EmptyState *bos = nullptr;
    if (!b.bosMetin.isEmpty()) {
        bos = new EmptyState(b.bosMetin, MaterialIcon::barChart, card);
        bos->setObjectName(QStringLiteral("cubukBolumuBos"));
        col->addWidget(bos);
    }
    // Worked out only when its list or map changes; the frame counts its bars as rows shown.
    auto sayi = std::make_shared<qsizetype>(0);
    auto guncelle = [this, wrap, bars, barList, grafik, halkalar, bos, lejant, sayi, fn = b.cubuklar,
                     gorunur = b.gorunur] {
        const QList<Cubuk> cubuklar = fn(*m_c);
        m_cubukSayisi += cubuklar.size() - *sayi;
        *sayi = cubuklar.size();
        const bool dolu = !cubuklar.isEmpty();
        if (grafik) {
            grafik->setCubuklar(cubuklar);
        } else if (halkalar) {
            halkalar->setCubuklar(cubuklar);
        } else {
            QList<BarList::Bar> liste;
            for (const Cubuk &c : cubuklar)
                liste.append({c.etiket, c.pay, c.ikinciPay, c.deger, c.renk});
            barList->setBars(std::move(liste));
        }
        bars->setVisible(dolu);
        if (lejant)
            lejant->setVisible(dolu);
        if (bos)
            bos->setVisible(!dolu);
        wrap->setVisible((dolu || bos) && (!gorunur || gorunur(*m_c)));
        if (m_alan)
            goster();
    };
    if (!b.liste.isEmpty())
        m_c->liste(b.liste).subscribe(wrap, guncelle);
    if (!b.harita.isEmpty())
        m_c->harita(b.harita).subscribe(wrap, guncelle);
    guncelle();
    return wrap;
}

QWidget *OfisSayfaView::ozelBolumKur(const Bolum &b, QWidget *parent)
{
    QWidget *w = nullptr;
    std::function<void()> guncelle;
    if (b.degerGruplari) {
        auto *bolumler = new OfisDegerBolumleri(b.degerGonder, parent);
        if (b.yazildi)
            connect(bolumler, &OfisDegerBolumleri::yazildi, bolumler, b.yazildi);
        guncelle = [this, bolumler, fn = b.degerGruplari] { bolumler->goster(fn(*m_c)); };
        w = bolumler;
    } else if (b.oran) {
        const auto renk = b.oranRengi ? b.oranRengi : [](double) { return RoleColorScheme::of(UserRole::kurum).primary; };
        auto *kart = new OfisOranKarti(b.oranHalka ? OfisOranKarti::Bicim::halka : OfisOranKarti::Bicim::kare, renk,
                                       b.oranIpucu, parent);
        guncelle = [this, kart, fn = b.oran] {
            const OranDurumu d = fn(*m_c);
            kart->setDurum(d.n, d.toplam, d.metin);
        };
        w = kart;
    } else if (!b.cipSecimi.degerler.isEmpty()) {
        const CipSecimi &cs = b.cipSecimi;
        auto *kutu = new QWidget(parent);
        kutu->setObjectName(QStringLiteral("cipSecimi"));
        auto *col = new QVBoxLayout(kutu);
        // In line with the section titles and the cards.
        col->setContentsMargins(16, 2, 16, 2);
        col->setSpacing(6);
        if (!cs.etiket.isEmpty()) {
            auto *etiket = new QLabel(cs.etiket, kutu);
            etiket->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
            col->addWidget(etiket);
        }
        auto *satir = new QWidget(kutu);
        auto *flow = new FlowLayout(satir, 8, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        col->addWidget(satir);
        QList<std::pair<QString, AtlasChip *>> cipler;
        for (const FiltreDegeri &d : cs.degerler) {
            const QColor renk = d.renk.isValid() ? d.renk
                                : cs.renk.isValid() ? cs.renk
                                                    : RoleColorScheme::of(UserRole::kurum).primary;
            AtlasChip *cip = ListeParcalari::filtreCip(d.etiket, renk, false, d.ikon, satir);
            cip->setObjectName(QStringLiteral("cip_") + d.kod);
            flow->addWidget(cip);
            connect(cip, &QPushButton::clicked, this, [this, kod = d.kod, secince = cs.secince] {
                if (secince)
                    secince(*m_c, kod);
            });
            cipler.append({d.kod, cip});
        }
        guncelle = [this, cipler, secili = cs.secili] {
            const QString kod = secili ? secili(*m_c) : QString();
            for (const auto &[k, cip] : cipler)
                cip->setSelected(k == kod);
        };
        if (cs.tazele)
            connect(cs.tazele(*m_c), &RxSignal::changed, kutu, guncelle);
        w = kutu;
    } else if (b.canliSatir) {
        const auto kutular = kenarliKutu(parent, BoxDecoration{}, QStringLiteral("canliSatir"));
        QWidget *dis = kutular.first;
        DecoratedBox *kutu = kutular.second;
        auto *kutuCol = new QVBoxLayout(kutu);
        kutuCol->setContentsMargins(0, 0, 0, 0);
        kutuCol->setSpacing(6);
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        kutuCol->addLayout(row);
        auto *cubuk = inceCubuk(kutu, QStringLiteral("canliOran"));
        cubuk->hide();
        kutuCol->addWidget(cubuk);
        // Labels made again only when the number of pieces changes.
        auto etiketler = std::make_shared<QList<QLabel *>>();
        guncelle = [this, kutu, kutuCol, row, cubuk, etiketler, fn = b.canliSatir] {
            const CanliSatir cs = fn(*m_c);
            cubuk->setVisible(cs.oran.has_value());
            if (cs.oran) {
                cubuk->setValue(int(std::clamp(*cs.oran, 0.0, 1.0) * 1000 + 0.5));
                const QColor r = cs.zemin.isValid() ? cs.zemin : RoleColorScheme::of(UserRole::kurum).primary;
                cubuk->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: %1; }"
                                                    " QProgressBar::chunk { border-radius: 3px; background: %2; }")
                                         .arg(AppTheme::css(withOpacity(r, 0.15)), AppTheme::css(r)));
            }
            if (etiketler->size() != cs.parcalar.size()) {
                while (QLayoutItem *it = row->takeAt(0)) {
                    delete it->widget();
                    delete it;
                }
                etiketler->clear();
                bool sag = false;
                for (const CanliParca &p : cs.parcalar) {
                    if (p.sagda && !sag) {
                        row->addStretch(1);
                        sag = true;
                    }
                    auto *l = new QLabel(kutu);
                    l->setTextFormat(Qt::PlainText);
                    row->addWidget(l);
                    etiketler->append(l);
                }
                if (!sag)
                    row->addStretch(1);
            }
            for (qsizetype i = 0; i < cs.parcalar.size(); ++i) {
                const CanliParca &p = cs.parcalar[i];
                QLabel *l = (*etiketler)[i];
                l->setObjectName(p.ad);
                l->setText(p.metin);
                l->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: %1; color: %2;")
                                     .arg(p.kalin ? 700 : 500)
                                     .arg(AppTheme::css(p.renk.isValid() ? p.renk : AppTheme::textGray())));
            }
            if (cs.zemin.isValid() && !cs.oran) {
                kutu->setDecoration(KurumDesign::iconPlate(cs.zemin, 0.10, 10));
                kutuCol->setContentsMargins(12, 8, 12, 8);
            } else {
                kutu->setDecoration(BoxDecoration{});
                kutuCol->setContentsMargins(0, 0, 0, 0);
            }
            const bool gorunur = !cs.parcalar.isEmpty() || cs.oran.has_value();
            kutu->setVisible(gorunur);
            kutu->parentWidget()->setVisible(gorunur);
        };
        w = dis;
    } else if (b.formHesabi) {
        auto *kutu = new QWidget(parent);
        kutu->setObjectName(QStringLiteral("formBolumu"));
        auto *col = new QVBoxLayout(kutu);
        col->setContentsMargins(16, 0, 16, 0);
        guncelle = [this, kutu, col, fn = b.formHesabi] {
            while (QLayoutItem *it = col->takeAt(0)) {
                if (QWidget *eski = it->widget()) {
                    eski->hide();
                    eski->deleteLater();
                }
                delete it;
            }
            std::optional<SayfaFormu> f = fn(*m_c);
            kutu->setVisible(f.has_value());
            if (f)
                col->addWidget(formKartiKur(std::move(*f), kutu));
        };
        w = kutu;
    } else if (b.kutular) {
        w = ozetKutulariKur(b, parent, guncelle);
    } else if (!b.isDugmesi.etiket.isEmpty()) {
        return bolumDugmesiKur(b.isDugmesi, b, parent, 50);
    } else if (!b.dugmeler.isEmpty() && b.esitDugmeler) {
        auto *kutu = new QWidget(parent);
        kutu->setObjectName(QStringLiteral("bolumDugmeleri"));
        auto *row = new QHBoxLayout(kutu);
        row->setContentsMargins(16, 4, 16, 4);
        row->setSpacing(10);
        for (const BolumDugmesi &d : b.dugmeler) {
            // Equal shares of a narrow row rather than their texts' widths.
            QPushButton *dugme = bolumDugmesiKur(d, b, kutu, 40);
            dugme->setMinimumWidth(0);
            dugme->setSizePolicy(QSizePolicy::Ignored, dugme->sizePolicy().verticalPolicy());
            row->addWidget(dugme, 1);
        }
        return kutu;
    } else if (!b.dugmeler.isEmpty()) {
        auto *kutu = new QWidget(parent);
        kutu->setObjectName(QStringLiteral("bolumDugmeleri"));
        auto *flow = new FlowLayout(kutu, 8, 8);
        flow->setContentsMargins(16, 4, 16, 4);
        for (const BolumDugmesi &d : b.dugmeler)
            flow->addWidget(bolumDugmesiKur(d, b, kutu, 40));
        return kutu;
    } else if (b.zamanSatiri.deger) {
        return new OfisZamanSatiri(b.zamanSatiri, m_c, parent);
    } else if (b.yalnizBaslik) {
        auto *satir = new QWidget(parent);
        satir->setObjectName(QStringLiteral("bolumBasligiSatiri"));
        auto *row = new QHBoxLayout(satir);
        row->setContentsMargins(16, 8, 16, 2);
        row->setSpacing(10);
        if (!b.ikon.isNull())
            row->addWidget(KurumUi::iconPlate(b.ikon, b.renk.isValid() ? b.renk : RoleColorScheme::of(UserRole::kurum).primary,
                                              satir, 32));
        auto *baslik = new QLabel(b.baslik, satir);
        baslik->setObjectName(QStringLiteral("bolumBasligi"));
        baslik->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
        row->addWidget(baslik, 1);
        return satir;
    } else {
        return nullptr;
    }
    guncelle();
    if (b.degisimler) {
        for (const RxSignal *degisim : b.degisimler(*m_c))
            connect(degisim, &RxSignal::changed, w, guncelle);
    }
    return w;
}

QWidget *OfisSayfaView::ozetKutulariKur(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    auto *dis = new QWidget(parent);
    auto *disCol = new QVBoxLayout(dis);
    disCol->setContentsMargins(16, 0, 16, 0);
    auto *kart = new QWidget(dis);
    kart->setObjectName(QStringLiteral("ozetKutulari"));
    kart->setAttribute(Qt::WA_StyledBackground);
    kart->setStyleSheet(QStringLiteral("#ozetKutulari { background: %1; border-radius: 16px; border: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.16))));
    disCol->addWidget(kart);
    auto *col = new QVBoxLayout(kart);
    col->setContentsMargins(16, 12, 16, 14);
    col->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    if (!b.ikon.isNull()) {
        auto *ikon = new QLabel(kart);
        ikon->setPixmap(Icons::pixmap(b.ikon, 20, b.renk.isValid() ? b.renk : AppTheme::textDark(),
                                      kart->devicePixelRatioF()));
        head->addWidget(ikon);
    }
    auto *baslik = new QLabel(b.baslik, kart);
    baslik->setObjectName(QStringLiteral("ozetKutulariBasligi"));
    baslik->setWordWrap(true);
    baslik->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    head->addWidget(baslik, 1);
    if (!b.isDugmesi.etiket.isEmpty())
        head->addWidget(bolumDugmesiKur(b.isDugmesi, b, kart, 34));
    col->addLayout(head);
    auto *ayrac = new QFrame(kart);
    ayrac->setFixedHeight(1);
    ayrac->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.16))));
    col->addWidget(ayrac);
    auto *satir = new QWidget(kart);
    auto *flow = new FlowLayout(satir, 10, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    col->addWidget(satir);
    guncelle = [this, dis, satir, flow, fn = b.kutular] {
        const std::optional<QList<OzetKutusu>> kutular = fn(*m_c);
        dis->setVisible(kutular.has_value());
        while (QLayoutItem *it = flow->takeAt(0)) {
            delete it->widget();
            delete it;
        }
        for (const OzetKutusu &k : kutular.value_or(QList<OzetKutusu>())) {
            auto *kutu = new DecoratedBox(KurumDesign::iconPlate(k.renk, 0.10, 10), satir);
            kutu->setObjectName(QStringLiteral("ozetKutusu"));
            auto *kcol = new QVBoxLayout(kutu);
            kcol->setContentsMargins(12, 8, 12, 8);
            kcol->setSpacing(2);
            auto *etiket = new QLabel(k.etiket, kutu);
            etiket->setTextFormat(Qt::PlainText);
            etiket->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
            auto *deger = new QLabel(k.deger, kutu);
            deger->setObjectName(QStringLiteral("ozetKutusuDegeri"));
            deger->setTextFormat(Qt::PlainText);
            deger->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;").arg(AppTheme::css(k.renk)));
            kcol->addWidget(etiket);
            kcol->addWidget(deger);
            flow->addWidget(kutu);
        }
    };
    return dis;
}

QPushButton *OfisSayfaView::bolumDugmesiKur(const BolumDugmesi &d, const Bolum &b, QWidget *parent, int boy)
{
    const QColor renk = d.renk.isValid() ? d.renk : RoleColorScheme::of(UserRole::kurum).primary;
    const QColor yazi = d.cizgili ? renk : QColor(Qt::white);
    auto *dugme = new BusyButton(Icons::icon(d.ikon, yazi), d.etiket, parent);
    dugme->setObjectName(d.ad);
    dugme->setCursor(Qt::PointingHandCursor);
    if (d.cizgili) {
        dugme->setStyleSheet(QStringLiteral("QPushButton { border: 1.5px solid %1; border-radius: 12px; color: %1;"
                                            " font-weight: 700; padding: 0 14px; background: transparent; }")
                                 .arg(AppTheme::css(renk)));
        dugme->setFixedHeight(boy);
        dugme->setRingColor(renk);
    } else {
        dugme->setSolidColor(renk, boy);
    }
    connect(dugme, &QPushButton::clicked, this, [this, d] {
        if (d.mesgul && d.mesgul(*m_c)())
            return;
        if (!d.form.isEmpty()) {
            formAc(d.form);
        } else if (d.onizleme) {
            if (const std::optional<Onizleme> o = d.onizleme(*m_c))
                OfisOnizleme::ac(*o, this);
        } else if (d.calistir) {
            Guarded::start([](QCoro::Task<bool> is) -> QCoro::Task<> { co_await std::move(is); }(d.calistir(*m_c)));
        }
    });
    if (d.mesgul) {
        const Rx<bool> &mesgul = d.mesgul(*m_c);
        const auto kilit = [dugme, &mesgul, metin = d.mesgulMetni] { dugme->setBusy(mesgul(), metin); };
        mesgul.subscribe(dugme, kilit);
        kilit();
    }
    if (d.etiketHesabi || d.ikonHesabi) {
        const auto etiket = [this, dugme, fn = d.etiketHesabi, ikon = d.ikonHesabi, yazi] {
            if (fn)
                dugme->setText(fn(*m_c));
            if (ikon)
                dugme->setRestingIcon(Icons::icon(ikon(*m_c), yazi));
        };
        etiket();
        if (b.degisimler)
            for (const RxSignal *degisim : b.degisimler(*m_c))
                connect(degisim, &RxSignal::changed, dugme, etiket);
    }
    return dugme;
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
    // Sections declared beside the others stand in a right column.
    QVBoxLayout *sol = boxCol;
    QVBoxLayout *sag = nullptr;
    if (std::any_of(m_sayfa.bolumler.begin(), m_sayfa.bolumler.end(), [](const Bolum &b) { return b.yan; })) {
        auto *iki = new QBoxLayout(QBoxLayout::LeftToRight);
        iki->setContentsMargins(0, 0, 0, 0);
        iki->setSpacing(0);
        sol = new QVBoxLayout;
        sol->setSpacing(boxCol->spacing());
        sag = new QVBoxLayout;
        sag->setSpacing(boxCol->spacing());
        iki->addLayout(sol, m_sayfa.yanPaylari.first);
        iki->addLayout(sag, m_sayfa.yanPaylari.second);
        boxCol->addLayout(iki);
        if (m_sayfa.yanEsigi > 0) {
            m_yanKutusu = iki;
            yanDuzeni();
        }
    }
    for (const Bolum &b : m_sayfa.bolumler) {
        QVBoxLayout *hedef = b.yan && sag ? sag : sol;
        if (QWidget *ozel = ozelBolumKur(b, box)) {
            hedef->addWidget(ozel);
            continue;
        }
        if (OfisBilgiKarti::bilgiMi(b)) {
            auto *kart = new OfisBilgiKarti(b, *m_c, box);
            hedef->addWidget(kart);
            if (b.degisimler)
                for (const RxSignal *degisim : b.degisimler(*m_c))
                    connect(degisim, &RxSignal::changed, kart, [kart] { kart->guncelle(); });
            for (const QString &ad : {b.liste, b.harita}) {
                if (ad.isEmpty())
                    continue;
                if (ad == b.liste)
                    m_c->liste(ad).subscribe(kart, [kart] { kart->guncelle(); });
                else
                    m_c->harita(ad).subscribe(kart, [kart] { kart->guncelle(); });
            }
            continue;
        }
        if (b.cubuklar) {
            hedef->addWidget(bolumKur(b, box));
            continue;
        }
        const bool basligi = !b.baslik.isEmpty() || b.baslikMetni;
        QLabel *baslik = basligi ? bolumBasligi(b.baslik, box) : nullptr;
        QLabel *sayi = nullptr;
        if (baslik && b.sayi) {
            auto *satir = new QHBoxLayout;
            satir->setContentsMargins(0, 0, 16, 0);
            satir->addWidget(baslik, 1);
            sayi = new QLabel(box);
            sayi->setObjectName(QStringLiteral("bolumSayisi"));
            sayi->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
            satir->addWidget(sayi, 0, Qt::AlignBottom);
            hedef->addLayout(satir);
        } else if (baslik) {
            hedef->addWidget(baslik);
        }
        OfisKartModel *model = ekModel(b.liste, b.kart, true);
        if (b.siraliKart)
            model->setSirali([this, fn = b.siraliKart](const Json &r, int sira) { return kartHazirla(fn(r, sira), r); });
        if (b.tazele) {
            if (const RxSignal *degisim = b.tazele(*m_c))
                connect(degisim, &RxSignal::changed, model, &OfisKartModel::yenile);
        }
        if (b.baslikMetni || sayi)
            m_guncelleyiciler.append([this, baslik, sayi, model, baslikMetni = b.baslikMetni, sayiMetni = b.sayi] {
                if (baslikMetni)
                    baslik->setText(baslikMetni(*m_c));
                if (sayi)
                    sayi->setText(sayiMetni(model->rowCount()));
            });
        OfisKartListesi *list = kartListesiKur(model, box);
        if (!b.dokunma.isEmpty())
            connect(list, &OfisKartListesi::dokunuldu, this,
                    [this, model, eylem = b.dokunma](int row) { eylemIste(model, row, eylem); });
        list->setObjectName(QStringLiteral("bolum_") + b.liste);
        list->setIcerigeUyar(true);
        hedef->addWidget(list);
        auto *bos = new QLabel(box);
        bos->setObjectName(QStringLiteral("bolumBos_") + b.liste);
        bos->setWordWrap(true);
        hedef->addWidget(bos);
        const QString ad = b.liste, bosMetin = b.bosMetin;
        // A section says its own failure or empty text; without either it
        // hides while empty.
        m_guncelleyiciler.append([this, baslik, sayi, list, bos, model, ad, bosMetin] {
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
            if (sayi)
                sayi->setVisible(dolu);
        });
    }
    if (sag) {
        sol->addStretch(1);
        sag->addStretch(1);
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
        return it != m_sayfa.satirEylemleri.constEnd() && (it->calistir || it->govde || it->form || it->sayfada || (it->detayAcar && m_sayfa.detay))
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
    for (KartEylemi &e : k.altDugmeler) {
        const auto it = m_sayfa.satirEylemleri.constFind(e.eylem);
        e.kapali = !calisir(e.eylem) && it != m_sayfa.satirEylemleri.constEnd() && it->idsizKapali && it->idGerekir
                   && satirId(satir) <= 0;
    }
    k.altDugmeler.removeIf([&](const KartEylemi &e) { return !e.kapali && !calisir(e.eylem); });
    if (!k.silEylemi.isEmpty() && !calisir(k.silEylemi))
        k.silEylemi.clear();
    // A badge that runs an action stays its own while the action runs: the
    // controller sends it once.
    if (!k.rozetEylemi.isEmpty() && !calisir(k.rozetEylemi))
        k.rozetEylemi.clear();
    if (m_secim)
        k.secilebilir = satirId(satir) > 0 && (!m_sayfa.secimAcik || m_sayfa.secimAcik(*m_c)());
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
    // A grid of the shown cards in turn, or one sideways row.
    const int sutun = m_sayfa.ozetSutunu;
    QScrollArea *scroll = nullptr;
    QWidget *row = nullptr;
    QGridLayout *izgara = nullptr;
    QList<QWidget *> izgaraKartlari;
    if (sutun > 0) {
        row = new QWidget(box);
        row->setObjectName(QStringLiteral("ozetIzgarasi"));
        boxCol->addWidget(row);
        izgara = new QGridLayout(row);
        izgara->setContentsMargins(16, 0, 16, 0);
        izgara->setSpacing(12);
        for (int i = 0; i < sutun; ++i)
            izgara->setColumnStretch(i, 1);
    } else {
        row = bosYanSatir(box, 118, &scroll);
        boxCol->addWidget(scroll);
    }
    auto *layout = izgara ? new QHBoxLayout : new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(10);
    QHBoxLayout *kartlar = layout;
    const bool gradyan = m_sayfa.ozetGradyani.isValid() && !izgara;
    if ((m_sayfa.ozetBandi.isValid() || gradyan) && !izgara) {
        auto *bant = new QWidget(row);
        bant->setObjectName(QStringLiteral("ozetBandi"));
        bant->setAttribute(Qt::WA_StyledBackground);
        bant->setStyleSheet(
            gradyan ? QStringLiteral("#ozetBandi { border-radius: 14px; background: qlineargradient(x1: 0, y1: 0,"
                                     " x2: 1, y2: 1, stop: 0 %1, stop: 1 %2); }")
                          .arg(AppTheme::css(m_sayfa.ozetGradyani.lighter(135)), AppTheme::css(m_sayfa.ozetGradyani))
                    : QStringLiteral("#ozetBandi { background: %1; border-radius: 14px; }")
                          .arg(AppTheme::css(withOpacity(m_sayfa.ozetBandi, 0.10))));
        layout->addWidget(bant, 1);
        kartlar = new QHBoxLayout(bant);
        kartlar->setContentsMargins(gradyan ? 10 : 6, 6, gradyan ? 10 : 6, 6);
        kartlar->setSpacing(gradyan ? 10 : 0);
    }
    QStringList okumalar;
    for (const OzetKart &k : m_sayfa.ozet) {
        std::function<void()> tik;
        if (!k.filtre.isEmpty())
            tik = [this, k] {
                filtreSec(k.filtre, secim(k.filtre) == k.filtreDegeri ? kTumu : k.filtreDegeri);
            };
        auto *card = new OzetKarti(k, tik, row);
        card->setObjectName(QStringLiteral("ozet_") + k.etiket);
        card->setMinimumWidth(92);
        if (gradyan) {
            card->setColor(Qt::white);
            card->setDecoration(BoxDecoration{withOpacity(Qt::white, 0.15), 12, {}, 0, {}});
            if (auto *etiket = card->findChild<QLabel *>(QStringLiteral("statLabel")))
                etiket->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(withOpacity(Qt::white, 0.7))));
        } else if (kartlar != layout) {
            card->setDecoration(BoxDecoration{Qt::transparent, 0, {}, 0, {}});
        }
        if (izgara)
            izgaraKartlari.append(card);
        else
            kartlar->addWidget(card, 1);
        const QString kaynak = k.liste.isEmpty() ? k.harita : k.liste;
        if (!okumalar.contains(kaynak))
            okumalar.append(kaynak);
        m_guncelleyiciler.append([this, card, k, kaynak] {
            if (k.gorunur)
                card->setVisible(k.gorunur(*m_c));
            if (!k.filtre.isEmpty())
                card->setSecili(secim(k.filtre) == k.filtreDegeri);
            if (!m_c->okumaHatasi(kaynak).isEmpty()) {
                card->setValue(QStringLiteral("–"));
                return;
            }
            if (k.renkHesap)
                card->setColor(k.renkHesap(*m_c));
            if (k.rozet) {
                const QString r = k.rozet(*m_c).value_or(QString());
                const bool artis = r.startsWith(u'+');
                card->setBadge(r, artis ? Renkler::finansYesilRozet : Renkler::finansKirmiziRozet,
                               artis ? Renkler::finansYesil : Renkler::finansKirmizi);
            }
            if (k.hesap) {
                card->setValue(k.hesap(*m_c));
            } else if (!k.liste.isEmpty()) {
                card->setValue(ozetDegeri(k, m_c->liste(k.liste)()));
            } else if (!k.tam.isEmpty()) {
                card->setValue(QString::number(m_c->tam(k.tam)()));
            } else if (!k.reel.isEmpty()) {
                const double v = m_c->reel(k.reel)();
                card->setValue(k.bicim ? k.bicim(v) : TurkishFormat::plainText(Json(v)));
            } else if (k.bicim) {
                card->setValue(k.bicim(json::toDouble(yolUyesi(m_c->harita(k.harita)(), k.yol))));
            } else {
                card->setValue(yolDegeri(m_c->harita(k.harita)(), k.yol));
            }
        });
    }
    if (izgara) {
        delete layout;
        m_guncelleyiciler.append([izgara, izgaraKartlari, sutun] {
            int i = 0;
            for (QWidget *card : izgaraKartlari) {
                izgara->removeWidget(card);
                if (!card->isHidden()) {
                    izgara->addWidget(card, i / sutun, i % sutun);
                    ++i;
                }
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
    if (!m_sayfa.ozetBasligi.baslik.isEmpty())
        ozetBasliginaKoy(box, row, scroll);
    if (std::any_of(m_sayfa.ozet.begin(), m_sayfa.ozet.end(), [](const OzetKart &k) { return bool(k.gorunur); })) {
        // Cards that each may hide: the row goes with the last of them.
        const QList<OzetKarti *> kartlarim = row->findChildren<OzetKarti *>();
        m_guncelleyiciler.append([box, kartlarim] {
            box->setVisible(std::any_of(kartlarim.begin(), kartlarim.end(), [](OzetKarti *k) { return !k->isHidden(); }));
        });
    }
    return box;
}

void OfisSayfaView::gecisBaslat()
{
    const int ms = m_sayfa.sekmeGecisi > 0 ? UiAnimations::duration(m_sayfa.sekmeGecisi) : 0;
    delete m_gecis;
    if (ms <= 0 || !m_alan || !m_alan->isVisible() || m_alan->size().isEmpty())
        return;
    auto *resim = new QLabel(m_alan->parentWidget());
    resim->setObjectName(QStringLiteral("sekmeGecisi"));
    resim->setAttribute(Qt::WA_TransparentForMouseEvents);
    resim->setPixmap(m_alan->grab());
    resim->setGeometry(m_alan->geometry());
    auto *etki = new QGraphicsOpacityEffect(resim);
    resim->setGraphicsEffect(etki);
    resim->show();
    resim->raise();
    auto *anim = new QPropertyAnimation(etki, "opacity", resim);
    anim->setDuration(ms);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    connect(anim, &QAbstractAnimation::finished, resim, &QObject::deleteLater);
    anim->start();
    m_gecis = resim;
}

void OfisSayfaView::ozetBasliginaKoy(QWidget *box, QWidget *row, QScrollArea *scroll)
{
    const OzetBasligi &b = m_sayfa.ozetBasligi;
    const QColor renk = b.renk.isValid() ? b.renk : RoleColorScheme::of(UserRole::kurum).primary;
    const auto kutular = kenarliKutu(box, BoxDecoration{AppTheme::cardColor(), 14, AppTheme::dividerColor(), 1, {}},
                                     QStringLiteral("ozetBasligiKarti"));
    QWidget *wrap = kutular.first;
    DecoratedBox *kart = kutular.second;
    auto *col = new QVBoxLayout(kart);
    col->setContentsMargins(12, 10, 12, 10);
    col->setSpacing(8);
    auto *ustSatir = new QHBoxLayout;
    ustSatir->setSpacing(6);
    auto *ikon = new QLabel(kart);
    ikon->setPixmap(Icons::pixmap(b.ikon, 18, renk, kart->devicePixelRatioF()));
    auto *baslik = new QLabel(b.baslik, kart);
    baslik->setObjectName(QStringLiteral("ozetBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    auto *sag = new QLabel(kart);
    sag->setObjectName(QStringLiteral("ozetBasligiSag"));
    sag->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 700; color: %1;").arg(AppTheme::css(renk)));
    ustSatir->addWidget(ikon);
    ustSatir->addWidget(baslik);
    ustSatir->addStretch(1);
    ustSatir->addWidget(sag);
    col->addLayout(ustSatir);
    QProgressBar *bar = nullptr;
    if (b.oran) {
        bar = inceCubuk(kart, QStringLiteral("ozetBasligiOrani"));
        bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                                          " QProgressBar::chunk { background: %2; border-radius: 3px; }")
                               .arg(AppTheme::css(withOpacity(renk, 0.14)), AppTheme::css(renk)));
        col->addWidget(bar);
    }
    // The figures move into the card, edge to edge with its text.
    QWidget *figurler = scroll ? static_cast<QWidget *>(scroll) : row;
    if (auto *l = row->layout())
        l->setContentsMargins(0, 0, 0, 0);
    figurler->setParent(kart);
    col->addWidget(figurler);
    auto *boxCol = static_cast<QVBoxLayout *>(box->layout());
    boxCol->insertWidget(0, wrap);
    m_guncelleyiciler.append([this, sag, bar] {
        const OzetBasligi &o = m_sayfa.ozetBasligi;
        sag->setText(o.sag ? o.sag(*m_c) : QString());
        if (bar) {
            const double v = std::clamp(o.oran(*m_c), 0.0, 1.0);
            bar->setValue(std::isfinite(v) ? int(std::lround(v * 1000)) : 0);
        }
    });
}

QWidget *OfisSayfaView::filtreSatiri(QWidget *parent, const Filtre &f, QScrollArea *yanina)
{
    QScrollArea *scroll = yanina;
    QWidget *row = yanina ? yanina->widget() : bosYanSatir(parent, 44, &scroll);
    auto *layout = yanina ? qobject_cast<QHBoxLayout *>(row->layout()) : new QHBoxLayout(row);
    if (!yanina) {
        layout->setContentsMargins(16, 0, 16, 0);
        layout->setSpacing(8);
    }
    const QString ad = f.ad;
    if (f.acilir) {
        // Beside the drop-down before it: both grow alike, with no stretch after them.
        const auto yer = std::find_if(m_sayfa.filtreler.begin(), m_sayfa.filtreler.end(),
                                      [&f](const Filtre &x) { return x.ad == f.ad; });
        const bool eslesik = yanina
                             || (yer != m_sayfa.filtreler.end() && yer + 1 != m_sayfa.filtreler.end() && (yer + 1)->yanYana
                                 && (yer + 1)->acilir);
        if (yanina && layout->count() > 0 && layout->itemAt(layout->count() - 1)->spacerItem())
            delete layout->takeAt(layout->count() - 1);
        if (!f.baslik.isEmpty()) {
            auto *etiket = new QLabel(f.baslik, row);
            etiket->setObjectName(QStringLiteral("filtreBasligi_") + f.ad);
            layout->addWidget(etiket);
        }
        auto *box = new QComboBox(row);
        box->setObjectName(QStringLiteral("filtre_") + f.ad);
        box->setAccessibleName(f.baslik.isEmpty() ? f.ad : f.baslik);
        // A row of the filter strip: the text fields' roomy padding would cut its text.
        box->setStyleSheet(QStringLiteral("QComboBox { padding: 4px 12px; font-size: 13px; border-radius: 10px; }"
                                          " QComboBox:focus { padding: 3px 11px; }"));
        box->setMinimumHeight(34);
        box->setMinimumWidth(120);
        if (eslesik) {
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            layout->addWidget(box, 1);
        } else {
            layout->addWidget(box);
            layout->addStretch(1);
        }
        connect(box, &QComboBox::activated, this, [this, ad, box](int i) { filtreSec(ad, box->itemData(i).toString()); });
        m_guncelleyiciler.append([this, &f, box] {
            const QList<FiltreDegeri> values = degerler(f);
            bool ayni = values.size() == box->count();
            for (int i = 0; ayni && i < values.size(); ++i)
                ayni = box->itemData(i).toString() == values[i].kod
                       && box->itemText(i) == (values[i].etiket.isEmpty() ? values[i].kod : values[i].etiket);
            const QSignalBlocker sessiz(box);
            if (!ayni) {
                box->clear();
                for (const FiltreDegeri &v : values)
                    box->addItem(v.etiket.isEmpty() ? v.kod : v.etiket, v.kod);
            }
            box->setCurrentIndex(box->findData(secim(f.ad)));
            if (f.yoksaIlki && box->currentIndex() < 0 && !values.isEmpty() && !m_c->yukleniyor()) {
                // Chosen later: this runs while the page is being drawn.
                const QString ilk = values.front().kod;
                QMetaObject::invokeMethod(this, [this, ad = f.ad, ilk] {
                    if (secim(ad) != ilk)
                        filtreSec(ad, ilk);
                }, Qt::QueuedConnection);
            }
        });
        if (f.gorunur && yanina)
            m_guncelleyiciler.append([this, &f, box] { box->setVisible(f.gorunur(*m_c)); });
        else if (f.gorunur)
            m_guncelleyiciler.append([this, &f, scroll] { scroll->setVisible(f.gorunur(*m_c)); });
        return scroll;
    }
    const QColor renk = m_sayfa.filtreRengi.isValid() ? m_sayfa.filtreRengi : Renkler::gri;
    auto chips = std::make_shared<QList<std::pair<AtlasChip *, QString>>>();
    // The label stays first; the chips go in after it.
    const int ilk = f.baslik.isEmpty() ? 0 : 1;
    if (ilk) {
        auto *etiket = new QLabel(f.baslik, row);
        etiket->setObjectName(QStringLiteral("filtreBasligi_") + f.ad);
        layout->addWidget(etiket);
    }
    layout->addStretch(1);
    // The chips are made again only when the filter's values change.
    m_guncelleyiciler.append([this, &f, chips, row, layout, renk, ilk] {
        const QList<FiltreDegeri> values = degerler(f);
        bool ayni = values.size() == chips->size();
        for (int i = 0; ayni && i < values.size(); ++i)
            ayni = chips->at(i).second == values[i].kod;
        if (!ayni) {
            // Later: the chip pressed may be among them.
            for (const auto &c : std::as_const(*chips)) {
                c.first->hide();
                c.first->deleteLater();
            }
            chips->clear();
            for (const FiltreDegeri &v : values) {
                AtlasChip *chip = ListeParcalari::filtreCip(v.etiket.isEmpty() ? v.kod : v.etiket,
                                                            v.renk.isValid() ? v.renk : renk, false, v.ikon, row);
                chip->setObjectName(QStringLiteral("filtre_") + f.ad + u'_' + v.kod);
                // As wide as its text, chosen or not.
                chip->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
                const QString ad = f.ad, kod = v.kod;
                connect(chip, &QPushButton::clicked, this, [this, ad, kod] { filtreSec(ad, kod); });
                layout->insertWidget(ilk + int(chips->size()), chip);
                chips->append({chip, v.kod});
            }
        }
        const QString secili = secim(f.ad);
        if (f.sayili) {
            const QList<Json> satirlar = m_c->liste(m_sayfa.liste)();
            for (qsizetype i = 0; i < chips->size() && i < values.size(); ++i)
                chips->at(i).first->setText(filtreEtiketi(f, values[i], i, satirlar));
        }
        for (const auto &[chip, kod] : std::as_const(*chips)) {
            chip->setSelected(kod == secili);
            chip->setMinimumWidth(chip->sizeHint().width());
        }
    });
    if (f.gorunur)
        m_guncelleyiciler.append([this, &f, scroll] { scroll->setVisible(f.gorunur(*m_c)); });
    return scroll;
}

QList<FiltreDegeri> OfisSayfaView::degerler(const Filtre &f) const
{
    QList<FiltreDegeri> out = f.degerler;
    if (f.degerListesi.isEmpty())
        return out;
    for (const Json &r : m_c->liste(f.degerListesi)()) {
        const QString kod = json::stringAt(r, f.kodAnahtari);
        if (kod.isEmpty() || std::any_of(out.begin(), out.end(), [&](const FiltreDegeri &v) { return v.kod == kod; }))
            continue;
        out.append({kod, f.degerEtiketi ? f.degerEtiketi(r) : json::stringAt(r, f.etiketAnahtari, kod), {}});
    }
    return out;
}

const Filtre *OfisSayfaView::filtre(const QString &ad) const
{
    for (const Filtre &f : m_sayfa.filtreler) {
        if (f.ad == ad)
            return &f;
    }
    return nullptr;
}

QString OfisSayfaView::secim(const QString &ad) const
{
    const Filtre *f = filtre(ad);
    if (f && f->secili)
        return f->secili(*m_c);
    if (!f || !f->yerel)
        return m_c->secim(ad);
    const QString ilk = f->degerler.isEmpty() ? kTumu : f->degerler.front().kod;
    if (f->yerelDeger) {
        const QString v = f->yerelDeger(*m_c)();
        return v.isEmpty() ? ilk : v;
    }
    return m_yereller.value(ad, ilk);
}

void OfisSayfaView::filtreSec(const QString &ad, const QString &kod)
{
    const Filtre *f = filtre(ad);
    if (f && f->secince) {
        f->secince(*m_c, kod);
        goster();
        return;
    }
    if (!f || !f->yerel) {
        m_c->sec(ad, kod);
        return;
    }
    const QString ilk = f->degerler.isEmpty() ? kTumu : f->degerler.front().kod;
    const QString yeni = f->tekrarBirakir && kod == secim(ad) ? ilk : kod;
    if (f->yerelDeger)
        f->yerelDeger(*m_c) = yeni == ilk ? QString() : yeni;
    else
        m_yereller.insert(ad, yeni);
    suz();
    goster();
}

int OfisSayfaView::seciliSekme() const
{
    if (m_sayfa.sekmeler.isEmpty())
        return -1;
    return std::clamp(m_c->seciliSekme(), 0, int(m_sayfa.sekmeler.size()) - 1);
}

Sayfa Ofis::sekmeGovdesi()
{
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    // The page's load fills it; the tab asks nothing of its own.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    s.yukleniyor = [](const KurumListeController &c) { return c.yukleniyor(); };
    return s;
}

QWidget *OfisSayfaView::sekmeGovdesi(int i)
{
    if (i < 0 || (!m_sayfa.sekmeler[i].govde && !m_sayfa.sekmeler[i].sayfa)) {
        // The page's own body, under -1.
        if (!m_sayfa.govde || m_kuruluyor)
            return nullptr;
        i = -1;
    }
    if (!m_sekmeGovdeleri.contains(i)) {
        // A load the body starts while it is made shows the page again meanwhile.
        m_sekmeGovdeleri.insert(i, nullptr);
        QWidget *g = nullptr;
        if (i < 0) {
            g = m_sayfa.govde(m_c, m_alan);
        } else if (m_sayfa.sekmeler[i].govde) {
            g = m_sayfa.sekmeler[i].govde(*m_c, m_alan);
        } else {
            g = new OfisSayfaView(m_c, m_sayfa.sekmeler[i].sayfa(), m_alan);
            // This page's F5 loads it all; a second one would make the key ambiguous.
            for (auto *k : g->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
                k->setEnabled(false);
        }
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

QToolButton *OfisSayfaView::eylemDugmesiKur(const SayfaEylemi &e)
{
    QToolButton *b = eylemDugmesi(e.ikon, e.ipucu);
    b->setObjectName(QStringLiteral("eylem_") + e.ipucu);
    const QPointer<QToolButton> dugme(b);
    const Filtre *f = e.filtre.isEmpty() ? nullptr : filtre(e.filtre);
    if (e.metin || (f && !e.yalnizIkon)) {
        // Its text follows the page state, the icon after it.
        b->setToolButtonStyle(e.ikon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
        b->setLayoutDirection(Qt::RightToLeft);
        b->setStyleSheet(QStringLiteral("QToolButton { color: white; font-size: 13px; font-weight: 700; }"));
        const auto metin = e.metin;
        m_guncelleyiciler.append([this, dugme, metin, f] {
            if (!dugme)
                return;
            QString t;
            if (metin) {
                t = metin(*m_c);
            } else {
                const QString kod = secim(f->ad);
                for (const FiltreDegeri &v : degerler(*f)) {
                    if (v.kod == kod)
                        t = v.etiket.isEmpty() ? v.kod : v.etiket;
                }
            }
            if (dugme->text() != t)
                dugme->setText(t);
            // A text from the state hides the button while it is empty.
            if (metin)
                dugme->setVisible(!t.isEmpty());
        });
    }
    if (const auto kapali = e.kapali) {
        m_guncelleyiciler.append([this, dugme, kapali] {
            if (dugme)
                dugme->setEnabled(!kapali(*m_c));
        });
    }
    if (e.menu.isEmpty() && !f) {
        connect(b, &QToolButton::clicked, this, [this, e] { eylemCalistir(e); });
        return b;
    }
    auto *menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("eylemMenusu"));
    for (const MenuGirdisi &g : e.menu) {
        if (g.etiket.isEmpty() && !g.calistir && g.form.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        // "&" is a letter of the label ("Maaş & Bordro"), not a shortcut mark.
        QAction *a = menu->addAction(QString(g.etiket).replace(u'&', QStringLiteral("&&")));
        const SayfaIsi is = g.calistir;
        connect(a, &QAction::triggered, this, [this, is, form = g.form] {
            if (is)
                is(*m_c, this);
            else if (!form.isEmpty())
                formAc(form);
        });
        if (const auto secili = g.secili) {
            a->setCheckable(true);
            const QPointer<QAction> eylem(a);
            m_guncelleyiciler.append([this, eylem, secili] {
                if (eylem)
                    eylem->setChecked(secili(*m_c));
            });
        }
    }
    if (f) {
        // The filter's values, the chosen one ticked; made again only when they change.
        auto *grup = new QActionGroup(menu);
        const QPointer<QMenu> m(menu);
        m_guncelleyiciler.append([this, m, grup, f] {
            if (!m)
                return;
            const QList<FiltreDegeri> values = degerler(*f);
            QList<QAction *> actions = grup->actions();
            bool ayni = values.size() == actions.size();
            for (int i = 0; ayni && i < values.size(); ++i)
                ayni = actions[i]->data().toString() == values[i].kod;
            if (!ayni) {
                for (QAction *a : std::as_const(actions)) {
                    grup->removeAction(a);
                    m->removeAction(a);
                    a->deleteLater();
                }
                actions.clear();
                for (const FiltreDegeri &v : values) {
                    QAction *a = m->addAction(v.etiket.isEmpty() ? v.kod : v.etiket);
                    a->setCheckable(true);
                    a->setData(v.kod);
                    grup->addAction(a);
                    const QString ad = f->ad, kod = v.kod;
                    connect(a, &QAction::triggered, this, [this, ad, kod] { filtreSec(ad, kod); });
                    actions.append(a);
                }
            }
            const QString secili = secim(f->ad);
            for (QAction *a : std::as_const(actions))
                a->setChecked(a->data().toString() == secili);
        });
    }
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    // The button's own icon is its arrow: the style draws no second one.
    b->setStyleSheet(b->styleSheet() + QStringLiteral(" QToolButton::menu-indicator { image: none; width: 0px; }"));
    return b;
}

QWidget *OfisSayfaView::aramaKur(QWidget *parent)
{
    auto *wrap = new QWidget(parent);
    auto *row = new QHBoxLayout(wrap);
    row->setContentsMargins(16, 0, 16, 0);
    m_arama = new OfisArama(m_sayfa.arama, wrap);
    row->addWidget(m_arama);
    if (m_sayfa.arama.gorunur)
        m_guncelleyiciler.append([this, wrap] { wrap->setVisible(m_sayfa.arama.gorunur(*m_c)); });
    if (!m_sayfa.arama.rozet.isEmpty()) {
        const QString tam = m_sayfa.arama.rozet;
        const auto guncelle = [this, tam] { m_arama->setRozetSayisi(m_c->tam(tam)()); };
        m_c->tam(tam).subscribe(m_arama, guncelle);
        guncelle();
    }
    if (m_sayfa.arama.metin) {
        m_arama->setText(m_sayfa.arama.metin(*m_c));
        m_guncelleyiciler.append([this] {
            if (const QString t = m_sayfa.arama.metin(*m_c); t != m_arama->text())
                m_arama->setText(t);
        });
    }
    connect(m_arama, &OfisArama::ara, this, [this](const QString &metin) {
        if (m_sayfa.arama.arayinca) {
            m_sayfa.arama.arayinca(*m_c, metin);
            return;
        }
        if (!m_sayfa.arama.parametre.isEmpty()) {
            // Sent trimmed; blanks alone are no search.
            m_c->sec(m_sayfa.arama.parametre, metin.trimmed());
            return;
        }
        const QString aranan = OfisAramaDizini::kucuk(metin);
        if (aranan == m_aranan)
            return;
        m_aranan = aranan;
        suz();
        goster();
    });
    return wrap;
}

QWidget *OfisSayfaView::bantKur(QWidget *parent)
{
    const Bant &b = m_sayfa.bant;
    auto *wrap = new QWidget(parent);
    auto *row = new QHBoxLayout(wrap);
    row->setContentsMargins(16, 0, 16, 0);
    auto *bant = new QFrame(wrap);
    bant->setObjectName(QStringLiteral("bant"));
    bant->setStyleSheet(QStringLiteral("QFrame#bant { background: %1; border: 1px solid %2; border-radius: 10px; }"
                                       " QLabel { color: %3; font-size: 13px; }")
                            .arg(AppTheme::css(withOpacity(b.renk, 0.1)), AppTheme::css(withOpacity(b.renk, 0.5)),
                                 AppTheme::css(b.renk.darker(135))));
    auto *in = new QHBoxLayout(bant);
    in->setContentsMargins(12, 8, 12, 8);
    in->setSpacing(8);
    auto *ikon = new QLabel(bant);
    ikon->setPixmap(Icons::pixmap(b.ikon, 18, b.renk, devicePixelRatioF()));
    in->addWidget(ikon);
    auto *metin = new QLabel(bant);
    metin->setObjectName(QStringLiteral("bantMetni"));
    metin->setWordWrap(true);
    if (b.alt.isEmpty()) {
        in->addWidget(metin, 1);
    } else {
        auto *metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        metin->setStyleSheet(QStringLiteral("font-weight: 700;"));
        metinler->addWidget(metin);
        auto *alt = new QLabel(b.alt, bant);
        alt->setObjectName(QStringLiteral("bantAlti"));
        alt->setWordWrap(true);
        alt->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::css(b.renk)));
        metinler->addWidget(alt);
        in->addLayout(metinler, 1);
    }
    if (!b.dugme.isEmpty()) {
        auto *dugme = new QPushButton(b.dugme, bant);
        dugme->setObjectName(QStringLiteral("bantDugmesi"));
        dugme->setCursor(Qt::PointingHandCursor);
        dugme->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                            " border-radius: 8px; font-weight: 700; padding: 6px 14px; }"
                                            "QPushButton:hover { background: %2; }")
                                 .arg(AppTheme::css(b.renk), AppTheme::css(b.renk.lighter(110))));
        connect(dugme, &QPushButton::clicked, this, [this] {
            if (m_sayfa.bant.calistir)
                m_sayfa.bant.calistir(*m_c, this);
        });
        in->addWidget(dugme);
    }
    row->addWidget(bant);
    const QString tam = b.tam;
    const QString liste = b.liste;
    const auto guncelle = [this, wrap, metin, tam, liste] {
        const qint64 n = liste.isEmpty() ? m_c->tam(tam)() : qint64(m_c->liste(liste)().size());
        metin->setText(n > 0 && m_sayfa.bant.metin ? m_sayfa.bant.metin(n) : QString());
        wrap->setVisible(n > 0);
    };
    if (liste.isEmpty())
        m_c->tam(tam).subscribe(wrap, guncelle);
    else
        m_c->liste(liste).subscribe(wrap, guncelle);
    guncelle();
    return wrap;
}

QWidget *OfisSayfaView::secimCubugu(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("secimCubugu"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    auto *hepsi = new QCheckBox(QStringLiteral("Tümünü Seç"), bar);
    hepsi->setObjectName(QStringLiteral("hepsiniSec"));
    row->addWidget(hepsi);
    row->addStretch(1);
    auto *sayi = new QLabel(bar);
    sayi->setObjectName(QStringLiteral("secimSayisi"));
    sayi->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    row->addWidget(sayi);
    QPushButton *dugme = nullptr;
    if (!m_sayfa.secimDugmesi.etiket.isEmpty()) {
        dugme = OfisParcalari::yuzenButon(m_sayfa.secimDugmesi);
        dugme->setParent(bar);
        dugme->setObjectName(QStringLiteral("secimDugmesi"));
        row->addWidget(dugme);
        connect(dugme, &QPushButton::clicked, this, [this] {
            if (m_sayfa.secimDugmesi.calistir && m_secim->sayi() > 0)
                m_sayfa.secimDugmesi.calistir(*m_c, this);
        });
    }
    if (m_sayfa.secimAcik) {
        // Bulk mode off takes the ticks away; on or off, the cards change.
        m_sayfa.secimAcik(*m_c).subscribe(bar, [this] {
            if (!m_sayfa.secimAcik(*m_c)())
                m_secim->temizle();
            m_model->yenile();
            goster();
        });
    }
    // The ids of the rows shown, read in place.
    const auto kimlikler = [this] {
        QList<qint64> ids;
        for (qsizetype i = 0; i < m_model->satirSayisi(); ++i) {
            if (const qint64 id = satirId(m_model->verilen(i)); id > 0)
                ids.append(id);
        }
        return ids;
    };
    // Ticks every row shown, or clears the ticks when all are.
    connect(hepsi, &QCheckBox::clicked, this, [this, kimlikler] {
        const QList<qint64> ids = kimlikler();
        if (m_secim->hepsiSecili(ids))
            m_secim->temizle();
        else
            m_secim->hepsiniSec(ids);
    });
    const auto guncelle = [this, bar, hepsi, sayi, kimlikler, dugme] {
        const QList<qint64> ids = kimlikler();
        bar->setVisible(!ids.isEmpty() && (!m_sayfa.secimAcik || m_sayfa.secimAcik(*m_c)()));
        if (dugme)
            dugme->setEnabled(m_secim->sayi() > 0);
        hepsi->setChecked(m_secim->hepsiSecili(ids));
        if (m_sayfa.hepsiMetni)
            hepsi->setText(m_sayfa.hepsiMetni(ids.size()));
        const qsizetype n = m_secim->sayi();
        sayi->setText(m_sayfa.secimMetni ? m_sayfa.secimMetni(n) : QStringLiteral("%1 seçildi").arg(n));
    };
    connect(m_secim, &OfisSecim::degisti, bar, guncelle);
    m_guncelleyiciler.append(guncelle);
    return bar;
}

QList<Json> OfisSayfaView::seciliSatirlar() const
{
    QList<Json> satirlar;
    if (!m_secim)
        return satirlar;
    QHash<qint64, const Json *> satirOf;
    for (qsizetype i = 0; i < m_model->satirSayisi(); ++i)
        satirOf.insert(satirId(m_model->verilen(i)), &m_model->verilen(i));
    for (qint64 id : m_secim->secilenler()) {
        if (const Json *r = satirOf.value(id))
            satirlar.append(*r);
    }
    return satirlar;
}

void OfisSayfaView::satirlariKoy()
{
    m_gosterilen = gosterilenListe();
    // A tab with groups of its own groups its rows; the others the page's way.
    if (const int i = seciliSekme(); i >= 0 && i != m_grupSekmesi
        && std::any_of(m_sayfa.sekmeler.begin(), m_sayfa.sekmeler.end(), [](const Sekme &t) { return bool(t.grup); })) {
        m_grupSekmesi = i;
        m_model->setGrup(m_sayfa.sekmeler[i].grup ? m_sayfa.sekmeler[i].grup : m_sayfa.grup);
    }
    m_kaynak = m_gosterilen.isEmpty() ? QList<Json>{}
               : m_sayfa.satirHesabi && m_gosterilen == m_sayfa.liste ? m_sayfa.satirHesabi(*m_c)
                                         : m_c->liste(m_gosterilen)();
    if (const int i = seciliSekme(); i >= 0 && m_sayfa.sekmeler[i].satirlar)
        m_kaynak = m_sayfa.sekmeler[i].satirlar(m_kaynak);
    if (m_arama && m_sayfa.arama.parametre.isEmpty())
        m_dizin.kur(m_kaynak, m_sayfa.arama.alanlar);
    suz();
    // Ticks stay only on rows still there.
    if (m_secim)
        m_secim->yalnizca(satirKimlikleri(m_kaynak));
}

void OfisSayfaView::suz()
{
    QList<const Filtre *> yereller;
    for (const Filtre &f : m_sayfa.filtreler) {
        if (f.yerel && secim(f.ad) != kTumu)
            yereller.append(&f);
    }
    if (m_aranan.isEmpty() && yereller.isEmpty()) {
        m_model->setRows(m_kaynak);
        return;
    }
    // The rows that match, by their place: none is copied.
    QList<qsizetype> secilen;
    for (qsizetype i = 0; i < m_kaynak.size(); ++i) {
        const Json &r = m_kaynak.at(i);
        if (m_dizin.uyar(i, m_aranan)
            && std::all_of(yereller.begin(), yereller.end(), [&](const Filtre *f) { return f->yerel(r, secim(f->ad)); }))
            secilen.append(i);
    }
    m_model->setRows(m_kaynak, std::move(secilen));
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
            const qint64 sayi = t.toplam.isEmpty() ? gosterilen(m_c->liste(t.liste)().size()) : m_c->tam(t.toplam)();
            m_sekmeler->setTabText(
                i, t.sayiRozeti ? QStringLiteral("%1 (%2)").arg(t.baslik, TurkishFormat::count(sayi)) : t.baslik);
        }
    }
    // The column shows its sections while any has rows; the header counts them.
    qsizetype toplam = n;
    qsizetype kayit = gosterilen(m_model->satirSayisi());
    for (const EkListe &e : std::as_const(m_ekListeler)) {
        if (e.bolum) {
            toplam += e.model->rowCount();
            kayit += gosterilen(e.model->satirSayisi());
        }
    }
    if (!m_sayfa.ust.toplam.isEmpty())
        kayit = m_c->tam(m_sayfa.ust.toplam)();
    if (m_ustAlt && m_sayfa.ust.alt)
        m_ustAlt->setText(m_sayfa.ust.alt(kayit));
    else if (m_ustAlt && m_sayfa.ust.metin)
        m_ustAlt->setText(m_sayfa.ust.metin(*m_c));
    if (m_ustAlt) {
        QWidget *kart = m_ustAlt->parentWidget();
        if (m_sayfa.ust.buyuk)
            static_cast<UstKartBuyukDeger *>(kart->findChild<QLabel *>(QStringLiteral("ustKartBuyuk")))
                ->setMetin(m_sayfa.ust.buyuk(*m_c));
        if (m_sayfa.ust.altSag)
            kart->findChild<QLabel *>(QStringLiteral("ustKartAltSag"))->setText(m_sayfa.ust.altSag(*m_c));
        if (m_sayfa.ust.sag) {
            const auto [baslik, deger] = m_sayfa.ust.sag(*m_c);
            kart->findChild<QLabel *>(QStringLiteral("ustKartSagBaslik"))->setText(baslik);
            kart->findChild<QLabel *>(QStringLiteral("ustKartSagDeger"))->setText(deger);
        }
    }
    if (m_ustOran) {
        const double oran = std::clamp(m_sayfa.ust.oran(*m_c), 0.0, 1.0);
        m_ustOran->setValue(std::isfinite(oran) ? int(std::lround(oran * 1000)) : 0);
        m_ustOranMetni->setText(m_sayfa.ust.oranMetni ? m_sayfa.ust.oranMetni(*m_c) : QString());
    }
    if (m_ustAlt && m_sayfa.ust.gorunum) {
        const UstGorunum g = m_sayfa.ust.gorunum(*m_c);
        ustKartBoya(m_ustAlt->parentWidget(), g.ikon, g.baslik, g.renk, g.ikinciRenk);
    }
    // Bars shown count as rows shown.
    toplam += m_cubukSayisi;
    const int sekme = seciliSekme();
    QWidget *govde = sekmeGovdesi(sekme);
    // The failure of the page, or of the list shown while it has no rows.
    const QString hata = !m_sayfa.yukle && !m_c->hata().isEmpty() ? m_c->hata()
                         : toplam == 0 && !ad.isEmpty()               ? m_c->okumaHatasi(ad)
                                                                      : QString();
    const bool yukleniyor = m_sayfa.yukleniyor ? m_sayfa.yukleniyor(*m_c) : m_c->yukleniyor();
    // Rows the search text narrowed away say so, where the page has words for it.
    const bool eslesmedi = n == 0 && !m_kaynak.isEmpty() && !m_aranan.isEmpty() && !m_sayfa.arama.eslesmeYok.isEmpty();
    const QString bosMetin = eslesmedi ? m_sayfa.arama.eslesmeYok
                             : sekme >= 0 && !m_sayfa.sekmeler[sekme].bosMetin.isEmpty()
                                 ? m_sayfa.sekmeler[sekme].bosMetin
                             : m_sayfa.bosMetni ? m_sayfa.bosMetni(*m_c)
                                                : m_sayfa.bosMetin;
    if (!hata.isEmpty()) {
        m_hata->setMessage(hata);
        m_alan->setCurrentWidget(m_hata);
    } else if (govde) {
        m_alan->setCurrentWidget(govde);
    } else if (m_tablo) {
        const bool bos = m_c->liste(m_sayfa.tablo.liste)().isEmpty();
        m_alan->setCurrentWidget(bos && yukleniyor ? m_yukleniyor : m_tablo);
    } else if (m_bos && m_sayfa.kartsiz && m_sayfa.kartsiz(*m_c)) {
        m_bos->setMessage(bosMetin);
        m_alan->setCurrentWidget(m_bos);
    } else if (m_bolumler) {
        m_alan->setCurrentWidget(toplam == 0 && yukleniyor ? m_yukleniyor : m_bolumler);
    } else if (n > 0) {
        m_alan->setCurrentWidget(m_kartlar);
    } else if (yukleniyor) {
        m_alan->setCurrentWidget(m_yukleniyor);
    } else if (m_bos && !bosMetin.isEmpty()) {
        // A tab with a button of its own under its empty text shows its own.
        EmptyState *bos = m_sekmeBoslari.value(sekme, m_bos);
        bos->setMessage(bosMetin);
        m_alan->setCurrentWidget(bos);
    } else {
        m_alan->setCurrentWidget(m_kartlar);
    }
    kesildiNotu();
    dugmeSatirlariniGoster(sekme, n);
    for (const auto &g : m_guncelleyiciler)
        g();
}

void OfisSayfaView::dugmeSatirlariniGoster(int sekme, qsizetype n)
{
    auto *kolon = m_alan ? qobject_cast<QBoxLayout *>(m_alan->parentWidget()->layout()) : nullptr;
    for (int i = 0; kolon && i < m_sayfa.sekmeler.size(); ++i) {
        const Sekme &t = m_sayfa.sekmeler[i];
        if (t.ustBolum || !t.listeBasligi.isEmpty()) {
            // The tab's section and heading over its cards, made when first shown.
            const bool goster = i == sekme && m_alan->currentWidget() == m_kartlar;
            QWidget *ust = m_ustBolumler.value(i);
            if (!ust && goster) {
                ust = new QWidget(m_alan->parentWidget());
                ust->setObjectName(QStringLiteral("sekmeUstBolumu"));
                auto *l = new QVBoxLayout(ust);
                l->setContentsMargins(0, 8, 0, 4);
                m_ustBolumler.insert(i, ust);
                kolon->insertWidget(kolon->indexOf(m_alan), ust);
                if (t.ustBolum)
                    l->addWidget(bolumKur(*t.ustBolum, ust));
                if (!t.listeBasligi.isEmpty())
                    l->addWidget(bolumBasligi(t.listeBasligi, ust));
            }
            if (ust)
                ust->setVisible(goster);
        }
        if (t.dugmeSatiri.isEmpty())
            continue;
        const bool gorunur = i == sekme && n >= t.dugmeSatiriEnAz && m_alan->currentWidget() == m_kartlar;
        QWidget *satir = m_dugmeSatirlari.value(i);
        if (!satir && !gorunur)
            continue;
        if (!satir) {
            satir = dugmeSatiriKur(t);
            m_dugmeSatirlari.insert(i, satir);
            kolon->insertWidget(kolon->indexOf(m_alan), satir);
        }
        satir->setVisible(gorunur);
    }
}

QWidget *OfisSayfaView::dugmeSatiriKur(const Sekme &t)
{
    auto *satir = new QWidget(m_alan->parentWidget());
    satir->setObjectName(QStringLiteral("sekmeDugmeSatiri"));
    auto *row = new QHBoxLayout(satir);
    row->setContentsMargins(16, 8, 16, 4);
    row->setSpacing(10);
    for (const SekmeDugmesi &d : t.dugmeSatiri) {
        const QColor yazi = d.cizgili ? d.renk : QColor(Qt::white);
        auto *b = new BusyButton(Icons::icon(d.ikon, yazi), d.etiket, satir);
        b->setObjectName(QStringLiteral("sekmeDugmesi"));
        b->setCursor(Qt::PointingHandCursor);
        if (d.cizgili) {
            b->setStyleSheet(QStringLiteral("QPushButton { border: 1.5px solid %1; border-radius: 12px; color: %1;"
                                            " font-weight: 700; padding: 10px 14px; background: transparent; }")
                                 .arg(AppTheme::css(d.renk)));
            b->setRingColor(d.renk);
        } else {
            b->setSolidColor(d.renk);
        }
        row->addWidget(b, 1);
        connect(b, &QPushButton::clicked, b, [this, b, is = d.calistir] {
            if (b->isBusy() || !is)
                return;
            b->setBusy(true);
            Guarded::start([](std::shared_ptr<KurumListeController> c, QPointer<BusyButton> dugme,
                              std::function<QCoro::Task<>(KurumListeController &)> is) -> QCoro::Task<> {
                co_await is(*c);
                if (dugme)
                    dugme->setBusy(false);
            }(m_c, b, is));
        });
    }
    return satir;
}

void OfisSayfaView::kesildiNotu()
{
    // A list longer than a page shows says so above its cards.
    const bool kesik = m_kartlar && m_alan->currentWidget() == m_kartlar && m_model->kesildi();
    if (kesik && !m_kesildi) {
        auto *kolon = qobject_cast<QBoxLayout *>(m_alan->parentWidget()->layout());
        if (!kolon)
            return;
        m_kesildi = new QLabel(Ofis::kesildiMetni(), m_alan->parentWidget());
        m_kesildi->setObjectName(QStringLiteral("kesildiNotu"));
        m_kesildi->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 600; padding: 4px 16px;")
                                     .arg(AppTheme::css(AppTheme::textGray())));
        kolon->insertWidget(kolon->indexOf(m_alan), m_kesildi);
    }
    if (m_kesildi)
        m_kesildi->setVisible(kesik);
}

bool OfisSayfaView::okumaSuruyor() const
{
    return m_sayfa.okumaSuruyor && m_sayfa.okumaSuruyor(*m_c);
}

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
    yanDuzeni();
    QWidget::resizeEvent(event);
    if (m_fab) {
        // The plain page's floating button, at the bottom right as the frame places it.
        const QSize size = m_fab->sizeHint().expandedTo(m_fab->minimumSize());
        m_fab->setGeometry(width() - size.width() - 16, height() - size.height() - 16, size.width(), size.height());
        m_fab->raise();
    }
    if (m_yuzenMenu) {
        const int alt = height() - 16 - (m_fabYuksekligi > 0 ? m_fabYuksekligi + 12 : 0);
        m_yuzenMenu->move(width() - m_yuzenMenu->width() - 16, alt - m_yuzenMenu->height());
        m_yuzenMenu->raise();
    }
}

void OfisSayfaView::formAc(const QString &ad)
{
    SayfaFormu f = m_sayfa.formlar.value(ad);
    const bool kendiGonderen = std::any_of(f.form.alanlar.begin(), f.form.alanlar.end(),
                                           [](const Alan &a) { return a.kendiDugmesi && a.kendiDugmesi->gonder; });
    if (!f.ekle && !f.gonderim.istek && !kendiGonderen)
        return;
    f.form.uyariUstte = m_sayfa.bildirimUstte;
    listeSecenekleri(f.form, m_c);
    if (f.baglamdan) {
        f.form.acilis = [once = f.form.acilis, baglamdan = f.baglamdan, b = m_c->baglam()](Girdi &g, const Json &satir) {
            if (once)
                once(g, satir);
            baglamdan(g, b);
        };
    }
    if (const QString ret = acilmazsa(f.form); !ret.isEmpty()) {
        OfisBildirim::uyari(ret, f.form.uyariUstte ? OfisBildirim::Yer::ust : OfisBildirim::Yer::alt);
        return;
    }
    formDialoguAc(f.form, formGonderen(f), window(), m_c);
}

OfisFormPaneli::Gonderen OfisSayfaView::formGonderen(const SayfaFormu &f) const
{
    const std::weak_ptr<KurumListeController> zayif = m_c;
    return [zayif, f](Json govde) -> QCoro::Task<bool> {
        auto c = zayif.lock();
        if (!c)
            co_return false;
        QCoro::Task<bool> is = c->formGonder(f, std::move(govde));
        const bool ok = co_await std::move(is);
        co_return ok;
    };
}

QWidget *OfisSayfaView::sayfaFormuKur(QWidget *parent)
{
    return formKartiKur(m_sayfa.formlar.value(m_sayfa.sayfaFormu), parent);
}

QWidget *OfisSayfaView::formKartiKur(SayfaFormu f, QWidget *parent)
{
    f.form.uyariUstte = m_sayfa.bildirimUstte;
    listeSecenekleri(f.form, m_c);
    QStringList bagliAnahtarlar;
    if (f.bagli) {
        for (Alan &a : f.form.alanlar) {
            if (!f.bagli(a.anahtar))
                continue;
            bagliAnahtarlar << a.anahtar;
            a.degisince = [once = a.degisince, bagli = f.bagli, k = a.anahtar](const QString &deger) {
                if (Rx<QString> *e = bagli(k))
                    e->set(deger);
                if (once)
                    once(deger);
            };
        }
        // Opened, and started over after a success, on the bound values.
        f.form.acilis = [once = f.form.acilis, bagli = f.bagli, bagliAnahtarlar](Girdi &g, const Json &satir) {
            for (const QString &k : bagliAnahtarlar) {
                if (const Rx<QString> *e = bagli(k))
                    g.insert(k, (*e)());
            }
            if (once)
                once(g, satir);
        };
    }
    auto *kart = new DecoratedBox(KurumDesign::accentCard(), parent);
    kart->setObjectName(QStringLiteral("sayfaFormu"));
    if (f.enGenis > 0)
        kart->setMaximumWidth(f.enGenis);
    auto *col = new QVBoxLayout(kart);
    col->setContentsMargins(20, 18, 20, 18);
    col->setSpacing(10);
    if (!f.form.baslik.isEmpty()) {
        auto *baslik = new QLabel(f.form.baslik, kart);
        baslik->setObjectName(QStringLiteral("sayfaFormuBasligi"));
        baslik->setWordWrap(true);
        baslik->setStyleSheet(QStringLiteral("font-size: 19px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
        col->addWidget(baslik);
    }
    if (!f.aciklama.isEmpty()) {
        auto *alt = new QLabel(f.aciklama, kart);
        alt->setWordWrap(true);
        alt->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(alt);
    }
    auto *panel = new OfisFormPaneli(f.form, formGonderen(f), kart, OfisFormPaneli::Yer::sayfa);
    col->addWidget(panel);
    BusyButton *onay = panel->onayDugmesi();
    if (!f.onayIkonu.isNull())
        onay->setRestingIcon(Icons::icon(f.onayIkonu, Qt::white));
    if (f.genisOnay) {
        if (QLayoutItem *bosluk = panel->dugmeSirasi()->takeAt(0))
            delete bosluk;
        panel->dugmeSirasi()->setStretchFactor(onay, 1);
    }
    // The other place's typing shows here.
    for (const QString &k : std::as_const(bagliAnahtarlar)) {
        const Rx<QString> *e = f.bagli(k);
        Rx<MetinSecimi> *secim = f.secim ? f.secim(k) : nullptr;
        QWidget *alan = panel->findChild<QWidget *>(QStringLiteral("alan_") + k);
        e->subscribe(panel, [panel, e, k, secim, alan] {
            if (panel->girdi().value(k) == (*e)())
                return;
            // The text put in resets the field's caret: the kept selection stays.
            const MetinSecimi once = secim ? (*secim)() : MetinSecimi{};
            panel->setDeger(k, (*e)());
            if (secim && (*secim)() != once)
                *secim = once;
            else if (secim)
                OfisFormAyrinti::imleciKoy(alan, once.son);
        });
        if (secim) {
            // The field's own selection is written back; one set from outside moves the caret.
            auto kendi = std::make_shared<bool>(false);
            OfisFormAyrinti::secimiIzle(alan, [secim, kendi](MetinSecimi s) {
                *kendi = true;
                *secim = s;
                *kendi = false;
            });
            secim->subscribe(panel, [alan, secim, kendi] {
                if (!*kendi)
                    OfisFormAyrinti::imleciKoy(alan, (*secim)().son);
            });
        }
    }
    if (f.mesgul) {
        const Rx<bool> &bayrak = f.mesgul(*m_c);
        const auto kilit = [onay, &bayrak, metin = f.mesgulMetni] {
            if (bayrak() || onay->isBusy())
                onay->setBusy(bayrak(), metin);
        };
        bayrak.subscribe(onay, kilit);
        connect(panel, &OfisFormPaneli::gonderildi, onay, kilit);
        kilit();
    }
    if (f.ilerleme) {
        const Rx<QString> &metin = f.ilerleme(*m_c);
        metin.subscribe(onay, [onay, &metin] { onay->setBusyText(metin()); });
    }
    connect(panel, &OfisFormPaneli::gonderildi, panel, &OfisFormPaneli::yenidenBaslat);
    return kart;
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
    if (it->detayAcar) {
        detayGoster(satir);
        return;
    }
    satirEylemiBaslat(window(), m_c, *it, satir, m_sayfa.bildirimUstte);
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
    // One detail at a time: another row's replaces the one shown.
    for (auto *acik : window()->findChildren<OfisParcalari::DetaySayfasi *>())
        acik->close();
    for (auto *acik : window()->findChildren<OfisParcalari::DetayPenceresi *>())
        acik->close();
    const std::weak_ptr<KurumListeController> zayif = m_c;
    const Sayfa *s = &m_sayfa;
    QPointer<OfisSayfaView> self(this);
    const Detay detay = m_sayfa.detay(satir);
    const auto eylem = [self, zayif, s, satir](const DetayEylemi &e) {
        auto c = zayif.lock();
        if (!c || !self)
            return;
        if (!e.bilgi.isEmpty())
            OfisBildirim::goster(c->bildirimStili(), OfisBildirim::Tur::bilgi, e.bilgi);
        else if (const auto it = s->satirEylemleri.constFind(e.ad); it != s->satirEylemleri.constEnd() && !c->gidiyor(satir))
            satirEylemiBaslat(self->window(), c, *it, satir, s->bildirimUstte);
    };
    OfisParcalari::DetaySayfasi *sheet = nullptr;
    OfisParcalari::DetayPenceresi *pencere = nullptr;
    OfisParcalari::DetayIcerigi *icerik;
    if (detay.pencere) {
        pencere = new OfisParcalari::DetayPenceresi(window(), detay, eylem);
        icerik = pencere->icerik();
    } else {
        sheet = new OfisParcalari::DetaySayfasi(window(), detay, eylem);
        icerik = sheet->icerik();
    }
    const qint64 id = satirId(satir);
    if (!detay.okuma.isEmpty() && id > 0) {
        // The detail follows its read by the row's id; a reply for another row is not its own.
        const Json parametre = id;
        const auto guncelle = [icerik, zayif, detay, satir, parametre] {
            auto c = zayif.lock();
            if (!c || c->istekParametresi(detay.okuma) != parametre)
                return;
            if (c->isteniyor(detay.okuma))
                icerik->okunuyor();
            else if (const QString h = c->okumaHatasi(detay.okuma); !h.isEmpty())
                icerik->okunamadi(h);
            else
                icerik->goster(detay.okundu ? detay.okundu(satir, c->okunan(detay.okuma)) : detay);
        };
        connect(m_c.get(), &KurumListeController::istekDurumu, icerik, [guncelle, ad = detay.okuma](const QString &l) {
            if (l == ad)
                guncelle();
        });
        const auto iste = [zayif, ad = detay.okuma, parametre] {
            if (auto c = zayif.lock())
                Guarded::start(Guarded::discardResult(c->iste(ad, parametre)));
        };
        connect(icerik, &OfisParcalari::DetayIcerigi::tekrarIstendi, icerik, iste);
        for (const RxSignal *d : detay.degisimler)
            connect(d, &RxSignal::changed, icerik, guncelle);
        iste();
    } else {
        for (const RxSignal *d : detay.degisimler) {
            connect(d, &RxSignal::changed, icerik, [icerik, self, satir] {
                if (self && self->m_sayfa.detay)
                    icerik->goster(self->m_sayfa.detay(satir));
            });
        }
    }
    if (pencere)
        pencere->open();
    else
        sheet->ac();
}

void OfisSayfaView::eylemCalistir(const SayfaEylemi &e)
{
    if (!e.form.isEmpty())
        formAc(e.form);
    else if (e.calistir)
        e.calistir(*m_c, this);
    else if (!e.bilgi.isEmpty())
        OfisBildirim::goster(m_c->bildirimStili(), OfisBildirim::Tur::bilgi, e.bilgi);
}

void OfisSayfaView::yanDuzeni()
{
    if (!m_yanKutusu)
        return;
    const int genislik = window() ? window()->width() : width();
    const auto yon = genislik >= m_sayfa.yanEsigi ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_yanKutusu->direction() != yon)
        m_yanKutusu->setDirection(yon);
}
