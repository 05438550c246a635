#include "kurum_ozellikler_view.h"

#include "profil_kodlari.h"

#include "core/guarded.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_deger_satiri.h"
#include "modules/kurum/views/ofis/ofis_oran_karti.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/role_color_scheme.h"

#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QColor kVurgu = QColor::fromRgba(0xFF7AA340);

// The page's share: green above 70 %, orange above 40 %, red otherwise.
QColor payRengi(double oran)
{
    return oran > 0.7 ? QColor::fromRgba(0xFF43A047) : oran > 0.4 ? QColor::fromRgba(0xFFFB8C00) : QColor::fromRgba(0xFFE53935);
}
} // namespace

KurumOzelliklerView::KurumOzelliklerView(Yer yer, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
    , m_yer(yer)
{
    const bool sayfa = yer == Yer::sayfa;
    setObjectName(sayfa ? QStringLiteral("kurumOzellikler") : QStringLiteral("ozelliklerSekmesi"));
    m_yigin = new QStackedWidget;
    m_yigin->addWidget(OfisParcalari::yukleniyor(m_yigin));

    auto *content = new QWidget;
    m_sutun = ProfilKodlari::govdeSutunu(content, sayfa, 800, 16);
    auto *col = static_cast<QVBoxLayout *>(m_sutun->layout());
    if (sayfa)
        ProfilKodlari::ustKart(m_sutun, MaterialIcon::tune, QStringLiteral("Özellikler & İmkânlar"))
            ->setText(QStringLiteral("Kurumunuzun sunduğu 20 temel özelliği yönetin"));

    // The status card: the page's ring, the tab's square over a bar.
    if (sayfa)
        m_durum = new OfisOranKarti(OfisOranKarti::Bicim::halka, &payRengi,
                                    QStringLiteral("Özelliklerinizi aktifleştirerek kurumunuzun profilini tamamlayın"), m_sutun);
    else
        m_durum = new OfisOranKarti(OfisOranKarti::Bicim::kare, [](double) { return kVurgu; }, QString(), m_sutun);
    col->addWidget(m_durum);

    m_bolumler = new OfisDegerBolumleri(
        [c = m_c](QString kod, bool aktif, std::optional<QString> deger) {
            return c->ozellikGuncelle(std::move(kod), aktif, std::move(deger));
        },
        m_sutun);
    // What is typed is kept by the controller until it is sent.
    connect(m_bolumler, &OfisDegerBolumleri::yazildi, this, [this](const QString &kod, const QString &t) {
        m_c->yazilanlar.update([&](QHash<QString, QString> &h) { h.insert(kod, t); });
    });
    col->addWidget(m_bolumler);

    m_kaydet = new BusyButton(Icons::icon(MaterialIcon::save, Qt::white),
                              sayfa ? QStringLiteral("Tüm Özellikleri Kaydet") : QStringLiteral("Özellikleri Kaydet"),
                              m_sutun);
    m_kaydet->setObjectName(QStringLiteral("ozellikleriKaydet"));
    m_kaydet->setSolidColor(RoleColorScheme::of(UserRole::kurum).primary, 50);
    col->addWidget(m_kaydet);
    col->addStretch(1);
    connect(m_kaydet, &QPushButton::clicked, this, [this] {
        if (m_c->kaydediliyor())
            return;
        Guarded::start(ProfilKodlari::yazimBaslat(m_c->ozelliklerTopluKaydet()));
    });
    const auto kilit = [this] { m_kaydet->setBusy(m_c->kaydediliyor(), ProfilKodlari::kKaydediliyor); };
    m_c->kaydediliyor.subscribe(m_kaydet, kilit);
    kilit();

    QScrollArea *scroll = plainScrollArea();
    scroll->setWidget(content);
    m_yigin->addWidget(scroll);
    KurumUi::hesapSayfasi(this, m_yigin, sayfa ? QStringLiteral("Kurum Özellikleri & İmkânlar") : QString());
    if (sayfa) {
        auto *yenile = new QShortcut(QKeySequence::Refresh, this);
        connect(yenile, &QShortcut::activated, this, [c = m_c] { Guarded::start(c->loadOzellikler()); });
    }

    m_c->ozellikler.subscribe(this, [this] { goster(); });
    m_c->kategoriOzellikleri.subscribe(this, [this] { goster(); });
    m_c->ozellikYukleniyor.subscribe(this, [this] { goster(); });
    goster();
}

QWidget *KurumOzelliklerView::satir(const QString &kod) const
{
    return m_bolumler->satir(kod);
}

void KurumOzelliklerView::setGenis(bool genis)
{
    if (m_yer == Yer::sayfa)
        return;
    ProfilKodlari::yanlar(m_sutun, genis);
}

void KurumOzelliklerView::goster()
{
    const QList<KurumOzellikModel> &liste = m_c->ozellikler();
    m_yigin->setCurrentIndex(m_c->ozellikYukleniyor() && liste.isEmpty() ? 0 : 1);

    // The status: the tab counts what is in use, the page what is on.
    const int t = int(liste.size());
    int n = 0;
    for (const KurumOzellikModel &o : liste)
        n += (m_yer == Yer::sayfa ? o.aktif : o.isEnabled()) ? 1 : 0;
    m_durum->setDurum(n, t, (m_yer == Yer::sayfa ? QStringLiteral("%1 / %2 Özellik Aktif")
                                                 : QStringLiteral("%1 / %2 özellik aktif"))
                                .arg(n)
                                .arg(t));

    // The categories' cards, each row from the list's entry, else the grouping's.
    const bool sayfa = m_yer == Yer::sayfa;
    const KodTablosu &kat = ProfilKodlari::kategoriler();
    QList<Ofis::DegerGrubu> gruplar;
    for (const KurumDetayController::Kategori &k : m_c->kategoriOzellikleri()) {
        Ofis::DegerGrubu g;
        g.baslik = k.first;
        g.renk = sayfa ? kat.renk(k.first) : kVurgu;
        g.ikon = sayfa ? kat.ikon(k.first) : IconGlyph();
        g.serit = sayfa;
        for (const KurumOzellikModel &e : k.second) {
            auto it = std::find_if(liste.begin(), liste.end(),
                                   [&e](const KurumOzellikModel &o) { return o.ozellikKodu == e.ozellikKodu; });
            g.satirlar.append(degerSatiri(it != liste.end() ? *it : e, g.renk));
        }
        gruplar.append(std::move(g));
    }
    m_bolumler->goster(gruplar);
}

Ofis::DegerSatiri KurumOzelliklerView::degerSatiri(const KurumOzellikModel &o, const QColor &renk) const
{
    const bool sayfa = m_yer == Yer::sayfa;
    Ofis::DegerSatiri d;
    d.kod = o.ozellikKodu;
    d.baslik = o.ozellikAdi;
    d.renk = renk;
    d.acik = o.aktif;
    d.deger = o.deger.value_or(QString());
    d.secenekler = o.secenekler.value_or(QStringList());
    d.yanBosluk = sayfa ? 16 : 0;
    if (!sayfa)
        return d; // the tab: a switch per feature
    d.ikon = ProfilKodlari::ozellikIkonlari().ikon(o.ikon);
    if (o.veriTipi == u"select") {
        d.tur = Ofis::DegerTuru::secim;
        d.degerAltta = true;
    } else if (o.veriTipi != u"boolean") {
        d.tur = Ofis::DegerTuru::metin;
        d.ipucu = QStringLiteral("Bilgi girin...");
        const QHash<QString, QString> &y = m_c->yazilanlar();
        if (y.contains(o.ozellikKodu))
            d.yazilan = y.value(o.ozellikKodu);
    } else {
        d.kapaliSoluk = true;
    }
    return d;
}
