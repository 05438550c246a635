#include "kurum_ozellikler_view.h"

#include "profil_kodlari.h"

#include "core/guarded.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_deger_satiri.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QColor kVurgu = QColor::fromRgba(0xFF7AA340);

// The page's share ring: "<p>%" in its middle, green above 70 %, orange
// above 40 %, red otherwise.
class OranHalkasi : public QWidget
{
public:
    explicit OranHalkasi(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(76, 76);
    }
    void setOran(double oran)
    {
        m_oran = oran;
        update();
    }
    static QColor renk(double oran)
    {
        return oran > 0.7 ? QColor::fromRgba(0xFF43A047) : oran > 0.4 ? QColor::fromRgba(0xFFFB8C00)
                                                                      : QColor::fromRgba(0xFFE53935);
    }
    static QString metin(double oran) { return QString::number(int(oran * 100)) + u'%'; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
        const QColor c = renk(m_oran);
        p.setPen(QPen(withOpacity(c, 0.18), 8));
        p.drawEllipse(r);
        p.setPen(QPen(c, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r, 90 * 16, -int(360 * 16 * std::clamp(m_oran, 0.0, 1.0)));
        p.setPen(c);
        QFont f = font();
        f.setPixelSize(16);
        f.setWeight(QFont::ExtraBold);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, metin(m_oran));
    }

private:
    double m_oran = 0;
};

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

    // The status card.
    auto *durum = new DecoratedBox(KurumDesign::card(true, 16), m_sutun);
    durum->setObjectName(QStringLiteral("ozellikDurumu"));
    auto *dr = new QHBoxLayout(durum);
    dr->setContentsMargins(18, 16, 18, 16);
    dr->setSpacing(16);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(6);
    m_durumMetni = KurumUi::text(QString(), 15, 800, KurumUi::ink(), durum);
    m_durumMetni->setObjectName(QStringLiteral("ozellikDurumMetni"));
    metinler->addWidget(m_durumMetni);
    if (sayfa) {
        m_halka = new OranHalkasi(durum);
        m_halka->setObjectName(QStringLiteral("ozellikHalkasi"));
        dr->addWidget(m_halka);
        QLabel *ipucu = KurumUi::text(QStringLiteral("Özelliklerinizi aktifleştirerek kurumunuzun profilini tamamlayın"), 13,
                                      400, KurumUi::muted(), durum);
        ipucu->setWordWrap(true);
        metinler->addWidget(ipucu);
    } else {
        m_durumSayi = KurumUi::text(QString(), 22, 800, Qt::white, durum);
        m_durumSayi->setObjectName(QStringLiteral("ozellikSayisi"));
        m_durumSayi->setAlignment(Qt::AlignCenter);
        m_durumSayi->setFixedSize(56, 56);
        m_durumSayi->setStyleSheet(m_durumSayi->styleSheet()
                                   + QStringLiteral("background: %1; border-radius: 14px;").arg(AppTheme::css(kVurgu)));
        dr->addWidget(m_durumSayi);
        m_durumCubugu = new QProgressBar(durum);
        m_durumCubugu->setObjectName(QStringLiteral("ozellikCubugu"));
        m_durumCubugu->setRange(0, 1000);
        m_durumCubugu->setTextVisible(false);
        m_durumCubugu->setFixedHeight(8);
        m_durumCubugu->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                                    " QProgressBar::chunk { background: %2; border-radius: 4px; }")
                                         .arg(AppTheme::css(withOpacity(kVurgu, 0.15)), AppTheme::css(kVurgu)));
        metinler->addWidget(m_durumCubugu);
    }
    dr->addLayout(metinler, 1);
    col->addWidget(durum);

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
    const double oran = t > 0 ? double(n) / t : 0.0;
    if (m_yer == Yer::sayfa) {
        m_durumMetni->setText(QStringLiteral("%1 / %2 Özellik Aktif").arg(n).arg(t));
        static_cast<OranHalkasi *>(m_halka)->setOran(oran);
        m_halka->setToolTip(OranHalkasi::metin(oran));
        m_halka->setProperty("renk", OranHalkasi::renk(oran));
    } else {
        m_durumMetni->setText(QStringLiteral("%1 / %2 özellik aktif").arg(n).arg(t));
        m_durumSayi->setText(QString::number(n));
        m_durumCubugu->setValue(int(oran * 1000));
    }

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
