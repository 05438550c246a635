#include "ofis_sayfa_view.h"

#include "ofis_form_dialog.h"
#include "ofis_kart_delegate.h"
#include "ofis_kart_model.h"
#include "ofis_parcalari.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/models/ofis/ofis_sayfa_durumu.h"
#include "modules/kurum/views/kullanici_yonetimi/liste_parcalari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"
#include "widgets/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
qint64 girisliKurum()
{
    const auto kurum = KurumAuthController::bul()->currentKurum();
    return kurum ? kurum->id : 0;
}

QCoro::Task<bool> formGonder(QPointer<SayfaDurumu> d, QString ad, Json govde)
{
    if (!d)
        co_return false;
    const bool ok = co_await d->gonder(ad, std::move(govde));
    co_return ok;
}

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
} // namespace

OfisSayfaView::OfisSayfaView(Sayfa sayfa, QWidget *parent)
    : QWidget(parent)
    , m_durum(new SayfaDurumu(std::move(sayfa), girisliKurum(), this))
{
    setObjectName(QStringLiteral("ofisSayfasi"));
    const Sayfa &s = m_durum->sayfa();
    m_model = new OfisKartModel(s.kart, this);

    // The frame first and every widget made in its final parent: under the
    // application's style sheet each re-parenting styles a subtree again.
    QList<QWidget *> actions;
    for (const SayfaEylemi &e : s.eylemler) {
        auto *b = new QToolButton;
        b->setIcon(Icons::icon(e.ikon, Qt::white));
        b->setToolTip(e.ipucu);
        b->setAccessibleName(e.ipucu);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, e] { eylemCalistir(e); });
        actions.append(b);
    }
    QPushButton *fab = nullptr;
    if (!s.yuzen.etiket.isEmpty()) {
        fab = OfisParcalari::yuzenButon(s.yuzen);
        const QString form = s.yuzen.form;
        connect(fab, &QPushButton::clicked, this, [this, form] { formAc(form); });
    }
    if (s.duzen == Duzen::sekmeli && !s.sekmeler.isEmpty()) {
        m_sekmeler = new QTabBar;
        m_sekmeler->setObjectName(QStringLiteral("sekmeler"));
        m_sekmeler->setExpanding(true);
        m_sekmeler->setDrawBase(false);
        for (const Sekme &t : s.sekmeler)
            m_sekmeler->addTab(Icons::icon(t.ikon, AppTheme::textGray()), t.baslik);
        connect(m_sekmeler, &QTabBar::currentChanged, this, [this] { goster(); });
    }
    m_yigin = new QStackedWidget(this);
    m_shell = AppShell::fill(this, {s.baslik, s.iz, UserRole::kurum, m_yigin, actions, m_sekmeler, true, fab});
    // The spinner first; the rows and the failure state are made when first
    // shown (the page's first frame shows the spinner).
    m_yukleniyor = OfisParcalari::yukleniyor(m_yigin);
    m_yigin->addWidget(m_yukleniyor);
    QPointer<SayfaDurumu> d(m_durum);

    connect(m_durum, &SayfaDurumu::degisti, this, &OfisSayfaView::goster);
    m_durum->yukleniyor.subscribe(this, [this] { goster(); });
    m_durum->hata.subscribe(this, [this] { goster(); });
    goster();
    // After the first frame: the page shows at once, its rows when they come.
    QMetaObject::invokeMethod(this, [d] {
        if (d)
            Guarded::start(d->yukle());
    }, Qt::QueuedConnection);
}

QWidget *OfisSayfaView::icerik(QWidget *parent)
{
    const Sayfa &s = m_durum->sayfa();
    auto *page = new QWidget(parent);
    auto *col = new QVBoxLayout(page);
    col->setContentsMargins(0, 12, 0, 0);
    col->setSpacing(8);
    if (s.gunAdimi) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 16, 0);
        const auto dugme = [page](const IconGlyph &icon, const QString &tip) {
            auto *b = new QToolButton(page);
            b->setIcon(Icons::icon(icon, AppTheme::textBody()));
            b->setToolTip(tip);
            b->setAccessibleName(tip);
            b->setAutoRaise(true);
            return b;
        };
        QToolButton *geri = dugme(MaterialIcon::arrowBack, QStringLiteral("Önceki gün"));
        QToolButton *ileri = dugme(MaterialIcon::arrowForward, QStringLiteral("Sonraki gün"));
        auto *bugun = new QPushButton(QStringLiteral("Bugün"), page);
        auto *gun = new QLabel(page);
        gun->setObjectName(QStringLiteral("gunMetni"));
        row->addWidget(geri);
        row->addWidget(gun, 1, Qt::AlignCenter);
        row->addWidget(bugun);
        row->addWidget(ileri);
        col->addLayout(row);
        connect(geri, &QToolButton::clicked, this, [this] { m_durum->gunGit(-1); });
        connect(ileri, &QToolButton::clicked, this, [this] { m_durum->gunGit(1); });
        connect(bugun, &QPushButton::clicked, this, [this] { m_durum->bugun(); });
        m_guncelleyiciler.append([this, gun] {
            const QDate d = m_durum->baglam().gun;
            gun->setText(QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year()));
        });
    }
    if (!s.ozet.isEmpty())
        col->addWidget(ozetSatiri(page));
    for (const Filtre &f : s.filtreler)
        col->addWidget(filtreSatiri(page, f));

    auto *delegate = new OfisKartDelegate(this);
    connect(delegate, &KartDelegate::tiklandi, this, [this](int row, KartDelegate::Alan alan, const QPoint &) {
        if (row < 0 || row >= m_model->rowCount())
            return;
        const Kart &k = m_model->kart(row);
        if (alan == KartDelegate::Alan::dugme && !k.dugmeEylemi.isEmpty())
            m_durum->eylemSor(k.dugmeEylemi, m_model->row(row));
        else if (k.acilir)
            detayAc(row);
    });
    m_liste = new QStackedWidget(page);
    col->addWidget(m_liste, 1);
    m_kartlar = OfisParcalari::kartListesi(m_model, delegate, m_liste);
    m_liste->addWidget(m_kartlar);
    auto *bos = new EmptyState(s.bosMetin, s.bosIkon, m_liste);
    bos->setObjectName(QStringLiteral("bosDurum"));
    m_liste->addWidget(bos);
    return page;
}

// A sideways row in `parent`, put in place while still empty.
static QWidget *bosYanSatir(QWidget *parent, int height, QScrollArea **scroll)
{
    auto *row = new QWidget;
    *scroll = ListeParcalari::yanKaydirma(row, height);
    (*scroll)->setParent(parent);
    return row;
}

QWidget *OfisSayfaView::ozetSatiri(QWidget *parent)
{
    QScrollArea *scroll = nullptr;
    QWidget *row = bosYanSatir(parent, 118, &scroll);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(10);
    for (const OzetKart &k : m_durum->sayfa().ozet) {
        std::function<void()> tik;
        if (!k.filtre.isEmpty())
            tik = [this, k] { m_durum->ozetSec(k); };
        auto *card = new OzetKarti(k, tik, row);
        card->setObjectName(QStringLiteral("ozet_") + k.etiket);
        card->setMinimumWidth(92);
        layout->addWidget(card, 1);
        m_guncelleyiciler.append([this, card, k] { card->setValue(m_durum->ozetDegeri(k)); });
    }
    return scroll;
}

QWidget *OfisSayfaView::filtreSatiri(QWidget *parent, const Filtre &f)
{
    QScrollArea *scroll = nullptr;
    QWidget *row = bosYanSatir(parent, 44, &scroll);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    QList<std::pair<AtlasChip *, QString>> chips;
    for (const FiltreDegeri &v : f.degerler) {
        AtlasChip *chip = ListeParcalari::filtreCip(v.etiket.isEmpty() ? v.kod : v.etiket,
                                                    v.renk.isValid() ? v.renk : QColor(0xFF9E9E9E),
                                                    false, {}, row);
        chip->setObjectName(QStringLiteral("filtre_") + f.ad + u'_' + v.kod);
        const QString ad = f.ad, kod = v.kod;
        connect(chip, &QPushButton::clicked, this, [this, ad, kod] { m_durum->sec(ad, kod); });
        chips.append({chip, v.kod});
        layout->addWidget(chip);
    }
    layout->addStretch(1);
    const QString ad = f.ad;
    m_guncelleyiciler.append([this, chips, ad] {
        const QString secili = m_durum->secim(ad);
        for (const auto &[chip, kod] : chips)
            chip->setSelected(kod == secili);
    });
    return scroll;
}

QString OfisSayfaView::gosterilenListe() const
{
    const Sayfa &s = m_durum->sayfa();
    if (m_sekmeler && m_sekmeler->currentIndex() >= 0 && m_sekmeler->currentIndex() < s.sekmeler.size())
        return s.sekmeler[m_sekmeler->currentIndex()].liste;
    return s.liste;
}

QWidget *OfisSayfaView::icerikSayfasi()
{
    if (!m_icerik) {
        m_icerik = icerik(m_yigin);
        m_yigin->addWidget(m_icerik);
    }
    return m_icerik;
}

EmptyState *OfisSayfaView::hataSayfasi()
{
    if (!m_hata) {
        QPointer<SayfaDurumu> d(m_durum);
        m_hata = EmptyState::failure(QString(), [d] {
            if (d)
                Guarded::start(d->yukle());
        }, m_yigin);
        m_yigin->addWidget(m_hata);
    }
    return m_hata;
}

void OfisSayfaView::goster()
{
    const QList<Json> &rows = m_durum->liste(gosterilenListe());
    if (m_model->rows() != rows)
        m_model->setRows(rows);
    if (m_sekmeler) {
        const Sayfa &s = m_durum->sayfa();
        for (int i = 0; i < s.sekmeler.size(); ++i) {
            const Sekme &t = s.sekmeler[i];
            const qsizetype n = m_durum->liste(t.liste).size();
            m_sekmeler->setTabText(i, t.sayiRozeti && n > 0 ? QStringLiteral("%1 (%2)").arg(t.baslik).arg(n) : t.baslik);
        }
    }
    // The spinner only while nothing is shown yet; a reload keeps the rows.
    const bool hata = !m_durum->hata().isEmpty();
    if (hata) {
        hataSayfasi()->setMessage(m_durum->hata());
        m_yigin->setCurrentWidget(m_hata);
    } else if (m_durum->yukleniyor() && rows.isEmpty()) {
        m_yigin->setCurrentWidget(m_yukleniyor);
    } else {
        m_yigin->setCurrentWidget(icerikSayfasi());
    }
    for (const auto &g : m_guncelleyiciler)
        g();
    if (m_liste)
        m_liste->setCurrentIndex(rows.isEmpty() ? 1 : 0);
}

void OfisSayfaView::formAc(const QString &ad)
{
    Gonderim g = m_durum->sayfa().formlar.value(ad);
    if (!g.istek)
        return;
    g.form.uyariUstte = m_durum->sayfa().bildirimUstte;
    QPointer<SayfaDurumu> d(m_durum);
    auto *dialog = new OfisFormDialog(g.form, [d, ad](Json govde) { return formGonder(d, ad, std::move(govde)); }, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void OfisSayfaView::detayAc(int row)
{
    const Sayfa &s = m_durum->sayfa();
    if (!s.detay || row < 0 || row >= m_model->rowCount())
        return;
    const Json satir = m_model->row(row);
    QPointer<SayfaDurumu> d(m_durum);
    auto *sheet = new OfisParcalari::DetaySayfasi(window(), s.detay(satir), [d, satir](const DetayEylemi &e) {
        if (!d)
            return;
        if (!e.bilgi.isEmpty())
            d->bildir(QStringLiteral("Bilgi"), e.bilgi);
        else if (!e.ad.isEmpty())
            d->eylemSor(e.ad, satir);
    });
    sheet->ac();
}

void OfisSayfaView::eylemCalistir(const SayfaEylemi &e)
{
    if (!e.form.isEmpty())
        formAc(e.form);
    else if (!e.bilgi.isEmpty())
        m_durum->bildir(QStringLiteral("Bilgi"), e.bilgi);
}
