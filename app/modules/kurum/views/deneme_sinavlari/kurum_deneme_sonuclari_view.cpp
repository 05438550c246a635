#include "kurum_deneme_sonuclari_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/views/ofis/ofis_podyum.h"
#include "modules/kurum/views/ofis/ofis_siralama.h"
#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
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

using namespace Ofis;

namespace {
const QColor kSonucVurgu = QColor::fromRgb(0xFF99C45B);
const QColor kSonucGri = QColor::fromRgb(0xFF8A8678);
const QString kPdfEylemi = QStringLiteral("pdf");

struct Madalya
{
    QColor renk, ikinci;
};
// The medal colours of places 1 to 3.
const Madalya &madalya(int sira)
{
    static const Madalya m[3] = {{QColor::fromRgb(0xFFFFD700), QColor::fromRgb(0xFFFFC107)},
                                 {QColor::fromRgb(0xFFBDBDBD), QColor::fromRgb(0xFF9E9E9E)},
                                 {QColor::fromRgb(0xFFCD7F32), QColor::fromRgb(0xFFA0522D)}};
    return m[std::clamp(sira, 1, 3) - 1];
}

// Place 1 to 3: the filled badge in the medal's colours with its stars, the
// card tinted and edged in the medal colour.
void madalyaKoy(Kart &k, int sira)
{
    const Madalya &m = madalya(sira);
    k.doluKare = true;
    k.rozetRenk = m.renk;
    k.rozetIkinci = m.ikinci;
    k.yildiz = 4 - sira;
    k.zemin = m.renk;
    k.kenar = withOpacity(m.renk, 0.30);
    k.kenarKalinligi = 1.5;
}

QString birOndalik(double v)
{
    return QString::number(v, 'f', 1);
}

// A rank shown as its text, "-" when missing.
QString siraYazisi(const Json &satir, const char *anahtar)
{
    const Json &v = json::member(satir, anahtar);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}

// The card's place line under the name: "<sinif> • <sube>".
std::optional<Satir> sinifSatiri(const Json &r)
{
    const QString sinif = json::stringAt(r, "sinif");
    const QString sube = json::stringAt(r, "sube");
    if (sinif.isEmpty() && sube.isEmpty())
        return std::nullopt;
    return Satir{{{{}, QStringLiteral("%1 • %2").arg(sinif, sube), {}}}};
}

QLabel *yazi(const QString &metin, int boy, int kalinlik, const QColor &renk, QWidget *ebeveyn)
{
    auto *l = new QLabel(metin, ebeveyn);
    l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3; background: transparent;")
                         .arg(boy)
                         .arg(kalinlik)
                         .arg(AppTheme::css(renk)));
    return l;
}

QPushButton *pdfDugmesi(const QString &metin, const IconGlyph &ikon, const QColor &renk, QWidget *ebeveyn)
{
    auto *b = new QPushButton(Icons::icon(ikon, renk), metin, ebeveyn);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; padding: 6px 12px;"
                                    " color: %2; font-weight: 600; background: %3; }")
                         .arg(AppTheme::css(withOpacity(renk, 0.4)), AppTheme::css(renk),
                              AppTheme::css(withOpacity(renk, 0.08))));
    return b;
}

// A card list without a frame of its own.
OfisKartListesi *saydamListe(OfisKartModel *model, const QString &ad, QWidget *ebeveyn)
{
    auto *l = new OfisKartListesi(model, ebeveyn);
    l->setObjectName(ad);
    l->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    return l;
}

// A pane's white card holding `icerik` under its margins.
QWidget *beyazKart(QWidget *ebeveyn)
{
    auto *kart = new QWidget(ebeveyn);
    kart->setObjectName(QStringLiteral("sonucKarti"));
    kart->setAttribute(Qt::WA_StyledBackground);
    kart->setStyleSheet(QStringLiteral("#sonucKarti { background: %1; border-radius: 16px; border: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.14))));
    return kart;
}
} // namespace

Kart DenemeSonucPanelleri::sinavKutusu(const Json &s, qint64 seciliId)
{
    Kart k;
    k.id = satirId(s);
    const bool secili = k.id != 0 && k.id == seciliId;
    k.rozet = MaterialIcon::quiz;
    k.rozetRenk = kSonucVurgu;
    k.plaka = !secili;
    k.doluKare = secili;
    k.baslik = DenemeSinavTabani::sinavAdi(s);
    k.satirlar.append({{{MaterialIcon::people, DenemeSinavTabani::katilimciMetni(s), {}}}});
    k.isaret = json::stringAt(s, "puan_turu");
    if (k.isaret.isEmpty())
        k.isaret = json::stringAt(s, "sinav_turu");
    k.isaretRenk = kSonucVurgu;
    if (!json::stringAt(s, "pdf_dosya").isEmpty()) {
        k.dugme = MaterialIcon::pictureAsPdf;
        k.dugmeRenk = Renkler::kirmizi600;
        k.dugmeIpucu = QStringLiteral("PDF Görüntüle");
        k.dugmeEylemi = kPdfEylemi;
    }
    if (secili) {
        k.serit = kSonucVurgu;
        k.zemin = kSonucVurgu;
        k.baslikRenk = kSonucVurgu.darker(135);
    }
    return k;
}

Siralama DenemeSonucPanelleri::siralamaSatiri(const std::shared_ptr<KurumDenemeSinavController> &c)
{
    Siralama s;
    s.anahtarlar = {{QStringLiteral("puan"), QStringLiteral("Puan"), MaterialIcon::score},
                    {QStringLiteral("toplam_net"), QStringLiteral("Net"), MaterialIcon::assessment},
                    {QStringLiteral("ad_soyad"), QStringLiteral("İsim"), MaterialIcon::people},
                    {QStringLiteral("tyt_turkce_net"), QStringLiteral("Türkçe"), {}},
                    {QStringLiteral("tyt_mat_net"), QStringLiteral("Mat"), {}},
                    {QStringLiteral("tyt_fen_net"), QStringLiteral("Fen"), {}}};
    s.renk = kSonucVurgu;
    const std::weak_ptr<KurumDenemeSinavController> zayif = c;
    s.secili = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        return c ? c->sortCriteria() : QString();
    };
    s.artan = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        return c && c->sortAscending();
    };
    s.sec = [zayif](KurumListeController &, const QString &kod) {
        if (const auto c = zayif.lock())
            c->changeSortCriteria(kod);
    };
    s.yonDegistir = [zayif](KurumListeController &) {
        if (const auto c = zayif.lock())
            c->sortAscending = !c->sortAscending();
    };
    s.tazele = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        return c ? QList<const RxSignal *>{c->sortCriteria.notifier(), c->sortAscending.notifier()}
                 : QList<const RxSignal *>{};
    };
    return s;
}

Kart DenemeSonucPanelleri::seritKutusu(const Json &s, qint64 seciliId)
{
    Kart k;
    k.id = satirId(s);
    k.baslik = DenemeSinavTabani::sinavAdi(s);
    k.satirlar.append({{{{},
                         QStringLiteral("%1 • %2")
                             .arg(DenemeSinavTabani::katilimciMetni(s), json::stringAt(s, "puan_turu")),
                         {}}}});
    if (k.id != 0 && k.id == seciliId) {
        // The chosen exam on the accent gradient in white.
        k.bant = kSonucVurgu;
        k.bantSatirlari = 1;
    } else {
        k.kenar = withOpacity(AppTheme::textGray(), 0.18);
    }
    return k;
}

Kart DenemeSonucPanelleri::sonucKarti(const Json &r, int sira)
{
    Kart k;
    k.id = satirId(r);
    if (sira >= 1 && sira <= 3) {
        madalyaKoy(k, sira);
        k.rozet = MaterialIcon::emojiEvents;
        k.baslikRenk = madalya(sira).ikinci;
    } else {
        k.kutu = 44;
        k.kutuUst = QString::number(sira);
        k.rozetRenk = kSonucGri;
        k.plaka = true;
    }
    k.baslik = json::stringAt(r, "ad_soyad");
    if (const auto satir = sinifSatiri(r))
        k.satirlar.append(*satir);
    k.deger = DenemeSonucKurallari::puanMetni(r);
    k.degerRenk = kSonucVurgu.darker(140);
    k.degerAlt = DenemeSonucKurallari::netMetni(r);
    for (const DenemeSonucKurallari::DersCipi &c : DenemeSonucKurallari::dersCipleri(r))
        k.cipler.append({{}, c.metin, DenemeSonucKurallari::netRengi(c.net)});
    // Ranks count only as numbers above 0.
    if (DenemeSinavTabani::sayi(r, "siralama_sinif") > 0 || DenemeSinavTabani::sayi(r, "siralama_kurum") > 0)
        k.satirlar.append({{{MaterialIcon::emojiEvents,
                             QStringLiteral("Sınıf: %1 | Şube: %2 | Kurum: %3 | Genel: %4")
                                 .arg(siraYazisi(r, "siralama_sinif"), siraYazisi(r, "siralama_sube"),
                                      siraYazisi(r, "siralama_kurum"), siraYazisi(r, "siralama_genel")),
                             {}}}});
    // The foot's report buttons ("Yazdır", "Analiz PDF") come with the reports.
    return k;
}

Kart DenemeSonucPanelleri::podyumKarti(const Json &r, int sira)
{
    Kart k;
    k.id = satirId(r);
    k.ortali = true;
    madalyaKoy(k, sira);
    k.doluDaire = true;
    if (sira == 1)
        k.rozet = MaterialIcon::emojiEvents;
    else
        k.kutuUst = QString::number(sira);
    k.baslik = json::stringAt(r, "ad_soyad");
    k.baslikSatiri = 2;
    k.satirlar.append({{{{}, DenemeSonucKurallari::puanMetni(r), kSonucVurgu.darker(140)}}});
    k.satirlar.append({{{{}, DenemeSonucKurallari::netMetni(r), {}}}});
    return k;
}

DenemeSonucPanelleri::DenemeSonucPanelleri(std::shared_ptr<KurumDenemeSinavController> c, QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
{
    setObjectName(QStringLiteral("denemeSonucPanelleri"));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(16, 12, 16, 0);
    OfisIkiPanel::Duzen duzen;
    duzen.esik = 1024;
    duzen.birinciGenislik = 320;
    duzen.birinciPay = 2;
    duzen.ikinciPay = 3;
    m_paneller = new OfisIkiPanel(duzen, this);
    m_paneller->setObjectName(QStringLiteral("sonucPanelleri"));
    kolon->addWidget(m_paneller, 1);
    kur(m_paneller->birinci(), m_paneller->ikinci());

    connect(m_paneller, &OfisIkiPanel::duzenDegisti, this, [this] { duzenDegisti(); });
    m_c->sinavlar.subscribe(this, [this] { sinavlarDegisti(); });
    m_c->sonuclar.subscribe(this, [this] { sonuclarDegisti(); });
    m_c->selectedSinav.subscribe(this, [this] { seciliDegisti(); });
    m_c->sortCriteria.subscribe(this, [this] { seciliDegisti(); });
    m_c->sortAscending.subscribe(this, [this] { seciliDegisti(); });
    sinavlarDegisti();
    sonuclarDegisti();
    seciliDegisti();
}

void DenemeSonucPanelleri::kur(QWidget *sol, QWidget *sag)
{
    // The exam list.
    auto *solKolon = new QVBoxLayout(sol);
    solKolon->setContentsMargins(0, 0, 0, 16);
    QWidget *solKart = beyazKart(sol);
    solKolon->addWidget(solKart);
    auto *solIc = new QVBoxLayout(solKart);
    solIc->setContentsMargins(0, 14, 0, 8);
    solIc->setSpacing(6);
    auto *solBaslik = new QHBoxLayout;
    solBaslik->setContentsMargins(16, 0, 16, 0);
    solBaslik->addWidget(yazi(QStringLiteral("Sınav Listesi"), 15, 700, AppTheme::textDark(), solKart));
    solBaslik->addStretch(1);
    m_sinavSayisi = yazi({}, 13, 700, kSonucVurgu.darker(130), solKart);
    m_sinavSayisi->setObjectName(QStringLiteral("sinavSayisi"));
    solBaslik->addWidget(m_sinavSayisi);
    solIc->addLayout(solBaslik);
    m_sinavAlani = new QStackedWidget(solKart);
    solIc->addWidget(m_sinavAlani);
    m_sinavModeli = new OfisKartModel([this](const Json &s) {
        const std::optional<Json> secili = m_c->selectedSinav();
        return sinavKutusu(s, secili ? satirId(*secili) : 0);
    }, this);
    m_sinavlar = saydamListe(m_sinavModeli, QStringLiteral("sinavListesi"), m_sinavAlani);
    m_sinavlar->setIcerigeUyar(true);
    const auto sec = [this](OfisKartModel *model) {
        return [this, model](int row) {
            Guarded::start([](std::shared_ptr<KurumDenemeSinavController> c, qint64 id) -> QCoro::Task<> {
                co_await c->loadSonuclar(id);
            }(m_c, satirId(model->row(row))));
        };
    };
    connect(m_sinavlar, &OfisKartListesi::dokunuldu, this, sec(m_sinavModeli));
    connect(m_sinavlar, &OfisKartListesi::eylemIstendi, this, [this](int row, const QString &eylem) {
        if (eylem == kPdfEylemi)
            Guarded::start(m_c->openPdf(m_sinavModeli->row(row)));
    });
    m_sinavAlani->addWidget(m_sinavlar);
    m_sinavYok = new EmptyState(QStringLiteral("Henüz sınav yok"), MaterialIcon::info, m_sinavAlani);
    m_sinavAlani->addWidget(m_sinavYok);

    // The results; below the panes' width the strip of exams over them.
    auto *sagKolon = new QVBoxLayout(sag);
    sagKolon->setContentsMargins(0, 0, 0, 16);
    sagKolon->setSpacing(12);
    m_seritAlani = new QWidget(sag);
    m_seritAlani->setObjectName(QStringLiteral("sinavSeridi"));
    auto *seritKolonu = new QVBoxLayout(m_seritAlani);
    seritKolonu->setContentsMargins(0, 0, 0, 0);
    seritKolonu->setSpacing(8);
    seritKolonu->addWidget(yazi(QStringLiteral("Sınav Seçin"), 15, 700, AppTheme::textDark(), m_seritAlani));
    m_seritModeli = new OfisKartModel([this](const Json &s) {
        const std::optional<Json> secili = m_c->selectedSinav();
        return seritKutusu(s, secili ? satirId(*secili) : 0);
    }, this);
    m_serit = saydamListe(m_seritModeli, QStringLiteral("seritListesi"), m_seritAlani);
    m_serit->setSerit(180);
    m_serit->viewport()->setAutoFillBackground(false);
    seritKolonu->addWidget(m_serit);
    m_seritBos = new EmptyState(QStringLiteral("Henüz sınav yok"), MaterialIcon::info, m_seritAlani);
    m_seritBos->setObjectName(QStringLiteral("seritBos"));
    seritKolonu->addWidget(m_seritBos);
    // As tall as what it shows; the results take the rest.
    m_seritAlani->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sagKolon->addWidget(m_seritAlani);
    connect(m_serit, &OfisKartListesi::dokunuldu, this, sec(m_seritModeli));
    QWidget *sagKart = beyazKart(sag);
    sagKolon->addWidget(sagKart, 1);
    sagKolon->addStretch(0);
    auto *sagIc = new QVBoxLayout(sagKart);
    sagIc->setContentsMargins(0, 0, 0, 0);
    m_sonucAlani = new QStackedWidget(sagKart);
    sagIc->addWidget(m_sonucAlani);
    m_sec = new EmptyState(QStringLiteral("Sınav Seçin\nSoldaki listeden bir sınav seçerek sonuçları görüntüleyin"),
                           MaterialIcon::info, m_sonucAlani);
    m_sec->setObjectName(QStringLiteral("sinavSecin"));
    m_sonucAlani->addWidget(m_sec);
    m_sonucGovdesi = new QWidget(m_sonucAlani);
    m_sonucAlani->addWidget(m_sonucGovdesi);
    auto *govde = new QVBoxLayout(m_sonucGovdesi);
    govde->setContentsMargins(0, 16, 0, 24);
    govde->setSpacing(12);

    auto *baslikSatiri = new QHBoxLayout;
    baslikSatiri->setContentsMargins(16, 0, 16, 0);
    auto *baslikKolonu = new QVBoxLayout;
    baslikKolonu->setSpacing(4);
    m_sonucBasligi = yazi({}, 17, 800, AppTheme::textDark(), m_sonucGovdesi);
    m_sonucBasligi->setObjectName(QStringLiteral("sonucBasligi"));
    m_sonucBasligi->setMinimumWidth(40);
    m_sonucBasligi->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    baslikKolonu->addWidget(m_sonucBasligi);
    m_sonucEtiketleri = yazi({}, 12, 600, kSonucVurgu.darker(140), m_sonucGovdesi);
    m_sonucEtiketleri->setObjectName(QStringLiteral("sonucEtiketleri"));
    baslikKolonu->addWidget(m_sonucEtiketleri);
    baslikSatiri->addLayout(baslikKolonu, 1);
    m_pdf = pdfDugmesi(QStringLiteral("PDF Görüntüle"), MaterialIcon::pictureAsPdf, Renkler::kirmizi600,
                       m_sonucGovdesi);
    m_pdf->setObjectName(QStringLiteral("pdfGoruntule"));
    connect(m_pdf, &QPushButton::clicked, this, [this] {
        if (const auto s = m_c->selectedSinav())
            Guarded::start(m_c->openPdf(*s));
    });
    baslikSatiri->addWidget(m_pdf, 0, Qt::AlignTop);
    m_indir = pdfDugmesi(QStringLiteral("İndir"), MaterialIcon::download, kSonucVurgu.darker(140), m_sonucGovdesi);
    m_indir->setObjectName(QStringLiteral("pdfIndir"));
    connect(m_indir, &QPushButton::clicked, this, [this] {
        if (const auto s = m_c->selectedSinav())
            Guarded::start(m_c->downloadPdf(*s));
    });
    baslikSatiri->addWidget(m_indir, 0, Qt::AlignTop);
    govde->addLayout(baslikSatiri);

    // The statistics, worked out once per change of the rows.
    auto *istatistik = new QWidget(m_sonucGovdesi);
    istatistik->setObjectName(QStringLiteral("istatistikler"));
    auto *akis = new FlowLayout(istatistik, 10, 10);
    akis->setContentsMargins(16, 0, 16, 0);
    akis->setItemWidth(130);
    const struct
    {
        const char *etiket;
        IconGlyph ikon;
        QColor renk;
    } kartlar[] = {{"Öğrenci", MaterialIcon::people, QColor::fromRgb(0xFF1E88E5)},
                   {"Ort. Puan", MaterialIcon::score, kSonucVurgu},
                   {"Ort. Net", MaterialIcon::assessment, QColor::fromRgb(0xFF8E24AA)},
                   {"En Yüksek", MaterialIcon::arrowUpward, QColor::fromRgb(0xFF43A047)},
                   {"En Düşük", MaterialIcon::arrowDownward, Renkler::kirmizi600},
                   {"Medyan", MaterialIcon::sort, QColor::fromRgb(0xFFFB8C00)}};
    for (const auto &k : kartlar) {
        auto *kart = new StatCard(QStringLiteral("0"), QString::fromUtf8(k.etiket), k.ikon, k.renk, istatistik);
        akis->addWidget(kart);
        m_istatistikler.append(kart);
    }
    govde->addWidget(istatistik);

    m_siralama = new OfisSiralama(siralamaSatiri(m_c), m_c, m_sonucGovdesi);
    m_siralama->setContentsMargins(16, 0, 16, 0);
    govde->addWidget(m_siralama);

    Arama arama;
    arama.ipucu = QStringLiteral("Öğrenci, sınıf veya şube ara...");
    arama.gecikme = 150;
    m_arama = new OfisArama(arama, m_sonucGovdesi);
    m_arama->setObjectName(QStringLiteral("sonucArama"));
    connect(m_arama, &OfisArama::ara, this, [this](const QString &metin) {
        m_aranan = OfisAramaDizini::kucuk(metin);
        sonuclariGoster();
    });
    auto *aramaSatiri = new QHBoxLayout;
    aramaSatiri->setContentsMargins(16, 0, 16, 0);
    aramaSatiri->addWidget(m_arama);
    govde->addLayout(aramaSatiri);

    // The podium heads the result cards.
    m_podyum = new OfisPodyum({.renk = QColor::fromRgb(0xFFFFD700), .kart = &podyumKarti}, m_sonucGovdesi);
    auto *podyumSatiri = new QHBoxLayout;
    podyumSatiri->setContentsMargins(16, 0, 16, 0);
    podyumSatiri->addWidget(m_podyum);
    govde->addLayout(podyumSatiri);

    m_sonucModeli = new OfisKartModel([](const Json &) { return Kart{}; }, this);
    m_sonucModeli->setSirali([this](const Json &r, int konum) { return sonucKarti(r, konum + m_ilkSira - 1); });
    m_sonuclar = saydamListe(m_sonucModeli, QStringLiteral("sonucListesi"), m_sonucGovdesi);
    m_sonuclar->setIcerigeUyar(true);
    govde->addWidget(m_sonuclar);
    govde->addStretch(1);
}

OfisKartListesi *DenemeSonucPanelleri::podyumListesi() const
{
    return m_podyum->liste();
}

void DenemeSonucPanelleri::sinavlarDegisti()
{
    const QList<Json> &sinavlar = m_c->sinavlar();
    m_sinavModeli->setRows(sinavlar);
    m_sinavSayisi->setText(QString::number(sinavlar.size()));
    m_sinavAlani->setCurrentWidget(sinavlar.isEmpty() ? static_cast<QWidget *>(m_sinavYok) : m_sinavlar);
    m_seritModeli->setRows(sinavlar);
    m_serit->setVisible(!sinavlar.isEmpty());
    m_seritBos->setVisible(sinavlar.isEmpty());
}

void DenemeSonucPanelleri::sonuclarDegisti()
{
    const QList<Json> &sonuclar = m_c->sonuclar();
    m_dizin.kur(sonuclar, {"ad_soyad", "sinif", "sube"});
    const Json st = DenemeSinavTabani::istatistik(sonuclar);
    const QStringList degerler{QString::number(json::intAt(st, "ogrenci_sayisi")),
                               birOndalik(json::doubleAt(st, "ort_puan")),
                               birOndalik(json::doubleAt(st, "ort_net")),
                               birOndalik(json::doubleAt(st, "max_puan")),
                               birOndalik(json::doubleAt(st, "min_puan")),
                               birOndalik(json::doubleAt(st, "medyan_puan"))};
    for (qsizetype i = 0; i < m_istatistikler.size(); ++i)
        m_istatistikler[i]->setValue(degerler.value(i));
    m_sonucAlani->setCurrentWidget(sonuclar.isEmpty() ? static_cast<QWidget *>(m_sec) : m_sonucGovdesi);
    sonuclariGoster();
    seciliDegisti();
    duzenDegisti();
}

void DenemeSonucPanelleri::duzenDegisti()
{
    const bool yanYana = m_paneller->yanYana();
    m_paneller->birinciKaydirma()->setVisible(yanYana);
    m_seritAlani->setVisible(!yanYana);
    // One column: no results section (nor its card) while there are none.
    m_sonucAlani->parentWidget()->setVisible(yanYana || !m_c->sonuclar().isEmpty());
}

void DenemeSonucPanelleri::sonuclariGoster()
{
    const QList<Json> &sonuclar = m_c->sonuclar();
    QList<Json> eslesenler;
    if (!m_aranan.isEmpty()) {
        for (qsizetype i = 0; i < sonuclar.size(); ++i) {
            if (m_dizin.uyar(i, m_aranan))
                eslesenler.append(sonuclar[i]);
        }
    }
    const OfisPodyum::Ayrim g = OfisPodyum::ayir(sonuclar, eslesenler, !m_aranan.isEmpty());
    m_ilkSira = g.ilkSira;
    m_podyum->setRows(g.podyum);
    m_sonucModeli->setRows(g.kartlar);
}

void DenemeSonucPanelleri::seciliDegisti()
{
    m_sinavModeli->yenile();
    m_seritModeli->yenile();
    const std::optional<Json> s = m_c->selectedSinav();
    const QString ad = s ? json::stringAt(*s, "sinav_adi") : QString();
    m_sonucBasligi->setText(ad.isEmpty() ? QStringLiteral("Sonuçlar") : ad);
    QStringList etiketler{QStringLiteral("%1 öğrenci").arg(m_c->sonuclar().size())};
    if (s) {
        for (const char *anahtar : {"puan_turu", "sinav_tarihi"}) {
            const QString v = json::stringAt(*s, anahtar);
            if (!v.isEmpty())
                etiketler.append(v);
        }
    }
    m_sonucEtiketleri->setText(etiketler.join(QStringLiteral("  •  ")));
    const bool pdfVar = s && !json::stringAt(*s, "pdf_dosya").isEmpty();
    m_pdf->setVisible(pdfVar);
    m_indir->setVisible(pdfVar);
    m_podyum->setBaslik(
        QStringLiteral("🏆 En İyi 3 (%1)").arg(DenemeSinavTabani::getSortLabel(m_c->sortCriteria())));
}

void DenemeSonucPanelleri::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The layout follows the window's width, not the pane's.
    m_paneller->setGenislik(window()->width());
}

void DenemeSonucPanelleri::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_paneller->setGenislik(window()->width());
}

Sayfa KurumDenemeSonuclariView::sayfa(std::shared_ptr<KurumDenemeSinavController> c)
{
    Sayfa s;
    s.baslik = QStringLiteral("Deneme Sonuçları");
    s.cerceve = false;
    s.ust.ikon = MaterialIcon::assessment;
    s.ust.baslik = QStringLiteral("Deneme Sonuçları");
    s.ust.renk = kSonucVurgu;
    s.ust.eylemli = true;
    s.ust.donen = true;
    s.ust.listeler = {DenemeSinavTabani::kSinavlar, DenemeSinavTabani::kSonuclar};
    const std::weak_ptr<KurumDenemeSinavController> zayif = c;
    // The counts, or a stored PDF's progress while one comes.
    s.ust.metin = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        if (!c)
            return QString();
        const QString pdf = c->pdfIlerlemesi();
        return pdf.isEmpty() ? QStringLiteral("%1 sınav • %2 sonuç gösteriliyor")
                                   .arg(c->sinavlar().size())
                                   .arg(c->sonuclar().size())
                             : pdf;
    };
    s.ust.tazele = [zayif](KurumListeController &) -> const RxSignal * {
        const auto c = zayif.lock();
        return c ? c->pdfIlerlemesi.notifier() : nullptr;
    };
    s.govde = [](std::shared_ptr<KurumListeController> c, QWidget *parent) -> QWidget * {
        auto deneme = std::dynamic_pointer_cast<KurumDenemeSinavController>(std::move(c));
        return deneme ? new DenemeSonucPanelleri(std::move(deneme), parent) : nullptr;
    };
    return s;
}

KurumDenemeSonuclariView::KurumDenemeSonuclariView(QWidget *parent)
    : OfisSayfaView(KurumDenemeSinavController::bul(), sayfa(KurumDenemeSinavController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDenemeSonuclariView"));
    m_panelleri = findChild<DenemeSonucPanelleri *>();
}

QWidget *KurumDenemeSonuclariView::gosterilen() const
{
    const auto *yigin = m_panelleri ? qobject_cast<QStackedWidget *>(m_panelleri->parentWidget()) : nullptr;
    return yigin ? yigin->currentWidget() : nullptr;
}
