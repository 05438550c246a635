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
const QString kSonucEylemi = QStringLiteral("sonuclar");
const QString kSilEylemi = QStringLiteral("sil");
const QString kYazdirEylemi = QStringLiteral("yazdir");

// Place 1 to 3: the filled badge in the medal's colours with its stars, the
// card tinted and edged in the medal colour.
void madalyaKoy(Kart &k, int sira, const DenemeSonucDuzeni &d)
{
    const int i = std::clamp(sira, 1, 3) - 1;
    k.doluKare = true;
    k.rozetRenk = d.madalyalar[i];
    k.rozetIkinci = d.madalyaIkinci[i];
    k.yildiz = 4 - sira;
    k.zemin = d.madalyalar[i];
    k.kenar = withOpacity(d.madalyalar[i], 0.30);
    k.kenarKalinligi = 1.5;
}

// A rank as a number: only JSON numbers, or numeric text too where the layout says.
double siraDegeri(const Json &satir, const char *anahtar, const DenemeSonucDuzeni &d)
{
    return d.siraMetniSayilir ? json::toDouble(json::member(satir, anahtar), 0.0)
                              : DenemeSinavTabani::sayi(satir, anahtar);
}

QString puanYazisi(const Json &r, const DenemeSonucDuzeni &d)
{
    return QString::number(DenemeSinavTabani::sayi(r, "puan"), 'f', d.puanOndalik);
}

// An exam's name, the layout's own when it has none.
QString sinavAdiYazisi(const Json &s, const DenemeSonucDuzeni &d)
{
    const QString ad = json::stringAt(s, "sinav_adi");
    return ad.isEmpty() ? d.varsayilanAd : ad;
}

// "<sinav_tarihi>" up to its first blank.
QString kisaTarih(const QString &tarih)
{
    const qsizetype bosluk = tarih.indexOf(u' ');
    return bosluk < 0 ? tarih : tarih.left(bosluk);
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
std::optional<Satir> sinifSatiri(const Json &r, const DenemeSonucDuzeni &d)
{
    const QString sinif = json::stringAt(r, "sinif");
    const QString sube = json::stringAt(r, "sube");
    if (sube.isEmpty() && (d.subeGerekir || sinif.isEmpty()))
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

// The exam tile's menu: its results, its stored PDF when it has one, deleting it.
void sinavMenusu(Kart &k, const Json &s)
{
    k.menu.append({QStringLiteral("Sonuçları Gör"), MaterialIcon::assessment, {}, kSonucEylemi});
    if (!json::stringAt(s, "pdf_dosya").isEmpty())
        k.menu.append({QStringLiteral("PDF Görüntüle"), MaterialIcon::pictureAsPdf, {}, kPdfEylemi});
    k.menu.append({QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi600, kSilEylemi});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("Seçenekler");
}
} // namespace

Kart DenemeSonucPanelleri::sinavKutusu(const Json &s, qint64 seciliId, const D &d)
{
    Kart k;
    k.id = satirId(s);
    const bool secili = k.id != 0 && k.id == seciliId;
    k.rozet = MaterialIcon::quiz;
    k.rozetRenk = kSonucVurgu;
    k.plaka = !secili;
    k.doluKare = secili;
    k.baslik = sinavAdiYazisi(s, d);
    Satir alt{{{MaterialIcon::people, DenemeSinavTabani::katilimciMetni(s), {}}}};
    if (d.kisaTarih && !json::stringAt(s, "sinav_tarihi").isEmpty())
        alt.parcalar.append({MaterialIcon::calendarToday, kisaTarih(json::stringAt(s, "sinav_tarihi")), {}});
    k.satirlar.append(alt);
    if (d.sinavMenusu) {
        k.rozet = MaterialIcon::description;
        sinavMenusu(k, s);
    } else {
        k.isaret = json::stringAt(s, "puan_turu");
        if (k.isaret.isEmpty())
            k.isaret = json::stringAt(s, "sinav_turu");
        k.isaretRenk = kSonucVurgu;
    }
    if (!d.sinavMenusu && !json::stringAt(s, "pdf_dosya").isEmpty()) {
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

Siralama DenemeSonucPanelleri::siralamaSatiri(const std::shared_ptr<DenemeSinavTabani> &c, const D &d)
{
    Siralama s;
    s.anahtarlar = d.siralama;
    s.renk = kSonucVurgu;
    const std::weak_ptr<DenemeSinavTabani> zayif = c;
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

Kart DenemeSonucPanelleri::seritKutusu(const Json &s, qint64 seciliId, const D &d)
{
    Kart k;
    k.id = satirId(s);
    k.baslik = sinavAdiYazisi(s, d);
    const QString tur = json::stringAt(s, "puan_turu");
    k.satirlar.append({{{{},
                         tur.isEmpty() ? DenemeSinavTabani::katilimciMetni(s)
                                       : QStringLiteral("%1 • %2").arg(DenemeSinavTabani::katilimciMetni(s), tur),
                         {}}}});
    // In a narrow window the strip stands for the list, menu and all.
    if (d.sinavMenusu)
        sinavMenusu(k, s);
    if (k.id != 0 && k.id == seciliId) {
        // The chosen exam on the accent gradient in white.
        k.bant = kSonucVurgu;
        k.bantSatirlari = 1;
    } else {
        k.kenar = withOpacity(AppTheme::textGray(), 0.18);
    }
    return k;
}

Kart DenemeSonucPanelleri::sonucKarti(const Json &r, int sira, const D &d)
{
    Kart k;
    k.id = satirId(r);
    if (sira >= 1 && sira <= 3 && d.madalyaKartlari) {
        madalyaKoy(k, sira, d);
        k.rozet = MaterialIcon::emojiEvents;
        k.baslikRenk = d.madalyaIkinci[sira - 1];
    } else if (sira >= 1 && sira <= 3) {
        // The first three on a light green card with a green number.
        k.kutu = 44;
        k.kutuUst = QString::number(sira);
        k.rozetRenk = kSonucVurgu;
        k.doluKare = true;
        k.zemin = kSonucVurgu;
        k.kenar = withOpacity(kSonucVurgu, 0.30);
    } else {
        k.kutu = 44;
        k.kutuUst = QString::number(sira);
        k.rozetRenk = kSonucGri;
        k.plaka = true;
    }
    k.baslik = json::stringAt(r, "ad_soyad");
    if (const auto satir = sinifSatiri(r, d))
        k.satirlar.append(*satir);
    k.deger = puanYazisi(r, d);
    k.degerRenk = kSonucVurgu.darker(140);
    k.degerAlt = DenemeSonucKurallari::netMetni(r);
    for (const DenemeSonucKurallari::DersCipi &c : DenemeSonucKurallari::dersCipleri(r, d.dersler))
        k.cipler.append({{}, c.metin, d.netRengi(c.net)});
    // Ranks count only above 0.
    if (siraDegeri(r, "siralama_sinif", d) >= 1 || siraDegeri(r, "siralama_kurum", d) >= 1)
        k.satirlar.append({{{MaterialIcon::emojiEvents,
                             QStringList{QStringLiteral("Sınıf: ") + siraYazisi(r, "siralama_sinif"),
                                         QStringLiteral("Şube: ") + siraYazisi(r, "siralama_sube"),
                                         QStringLiteral("Kurum: ") + siraYazisi(r, "siralama_kurum"),
                                         QStringLiteral("Genel: ") + siraYazisi(r, "siralama_genel")}
                                 .join(d.siraAyraci),
                             {}}}});
    if (d.raporlar)
        k.altDugmeler = {{QStringLiteral("Yazdır"), MaterialIcon::print, {}, kYazdirEylemi}};
    return k;
}

Kart DenemeSonucPanelleri::podyumKarti(const Json &r, int sira, const D &d)
{
    Kart k;
    k.id = satirId(r);
    k.ortali = true;
    madalyaKoy(k, sira, d);
    k.doluDaire = true;
    if (sira == 1)
        k.rozet = MaterialIcon::emojiEvents;
    else
        k.kutuUst = QString::number(sira);
    k.baslik = json::stringAt(r, "ad_soyad");
    k.baslikSatiri = 2;
    k.satirlar.append({{{{}, puanYazisi(r, d), kSonucVurgu.darker(140)}}});
    k.satirlar.append({{{{}, DenemeSonucKurallari::netMetni(r), {}}}});
    return k;
}

DenemeSonucPanelleri::DenemeSonucPanelleri(std::shared_ptr<DenemeSinavTabani> c, const DenemeSonucDuzeni &d,
                                           QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_d(d)
{
    setObjectName(QStringLiteral("denemeSonucPanelleri"));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(16, 12, 16, 0);
    OfisIkiPanel::Duzen duzen;
    duzen.esik = 1024;
    duzen.birinciGenislik = m_d.listeGenisligi;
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
    solBaslik->addWidget(yazi(m_d.listeBasligi, 15, 700, AppTheme::textDark(), solKart));
    solBaslik->addStretch(1);
    m_sinavSayisi = yazi({}, 13, 700, kSonucVurgu.darker(130), solKart);
    m_sinavSayisi->setObjectName(QStringLiteral("sinavSayisi"));
    solBaslik->addWidget(m_sinavSayisi);
    solIc->addLayout(solBaslik);
    m_sinavAlani = new QStackedWidget(solKart);
    solIc->addWidget(m_sinavAlani);
    m_sinavModeli = new OfisKartModel([this](const Json &s) {
        const std::optional<Json> secili = m_c->selectedSinav();
        return sinavKutusu(s, secili ? satirId(*secili) : 0, m_d);
    }, this);
    m_sinavlar = saydamListe(m_sinavModeli, QStringLiteral("sinavListesi"), m_sinavAlani);
    m_sinavlar->setIcerigeUyar(true);
    const auto sec = [this](OfisKartModel *model) {
        return [this, model](int row) {
            Guarded::start([](std::shared_ptr<DenemeSinavTabani> c, qint64 id) -> QCoro::Task<> {
                co_await c->loadSonuclar(id);
            }(m_c, satirId(model->row(row))));
        };
    };
    connect(m_sinavlar, &OfisKartListesi::dokunuldu, this, sec(m_sinavModeli));
    const auto eylem = [this](OfisKartModel *model) {
        return [this, model](int row, const QString &e) {
            const Json sinav = model->row(row);
            if (e == kPdfEylemi)
                Guarded::start(m_c->openPdf(sinav));
            else if (e == kSonucEylemi)
                Guarded::start([](std::shared_ptr<DenemeSinavTabani> c, qint64 id) -> QCoro::Task<> {
                    co_await c->loadSonuclar(id);
                }(m_c, satirId(sinav)));
            else if (e == kSilEylemi)
                m_c->sinavSil(satirId(sinav));
        };
    };
    connect(m_sinavlar, &OfisKartListesi::eylemIstendi, this, eylem(m_sinavModeli));
    m_sinavAlani->addWidget(m_sinavlar);
    m_sinavYok = new EmptyState(m_d.listeBos, MaterialIcon::quiz, m_sinavAlani);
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
    seritKolonu->addWidget(yazi(m_d.seritBasligi, 15, 700, AppTheme::textDark(), m_seritAlani));
    m_seritModeli = new OfisKartModel([this](const Json &s) {
        const std::optional<Json> secili = m_c->selectedSinav();
        return seritKutusu(s, secili ? satirId(*secili) : 0, m_d);
    }, this);
    m_serit = saydamListe(m_seritModeli, QStringLiteral("seritListesi"), m_seritAlani);
    m_serit->setSerit(180);
    m_serit->viewport()->setAutoFillBackground(false);
    seritKolonu->addWidget(m_serit);
    m_seritBos = new EmptyState(m_d.seritBos, MaterialIcon::quiz, m_seritAlani);
    m_seritBos->setObjectName(QStringLiteral("seritBos"));
    seritKolonu->addWidget(m_seritBos);
    // As tall as what it shows; the results take the rest.
    m_seritAlani->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sagKolon->addWidget(m_seritAlani);
    connect(m_serit, &OfisKartListesi::dokunuldu, this, sec(m_seritModeli));
    connect(m_serit, &OfisKartListesi::eylemIstendi, this, eylem(m_seritModeli));
    QWidget *sagKart = beyazKart(sag);
    sagKolon->addWidget(sagKart, 1);
    sagKolon->addStretch(0);
    auto *sagIc = new QVBoxLayout(sagKart);
    sagIc->setContentsMargins(0, 0, 0, 0);
    m_sonucAlani = new QStackedWidget(sagKart);
    sagIc->addWidget(m_sonucAlani);
    m_sec = new EmptyState(m_d.secin, MaterialIcon::touchApp, m_sonucAlani);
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
    m_pdf = pdfDugmesi(m_d.pdfDugmesi, MaterialIcon::pictureAsPdf, Renkler::kirmizi600,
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
    for (const DenemeSonucDuzeni::Istatistik &k : m_d.istatistikler) {
        auto *kart = new StatCard(QStringLiteral("0"), k.etiket, k.ikon, k.renk, istatistik);
        akis->addWidget(kart);
        m_istatistikler.append(kart);
    }
    govde->addWidget(istatistik);

    m_siralama = new OfisSiralama(siralamaSatiri(m_c, m_d), m_c, m_sonucGovdesi);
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
    OfisPodyum::Duzen podyum{.renk = m_d.madalyalar[0],
                             .kart = [d = &m_d](const Json &r, int sira) { return podyumKarti(r, sira, *d); }};
    std::copy(std::begin(m_d.podyumBoylari), std::end(m_d.podyumBoylari), podyum.boylar);
    m_podyum = new OfisPodyum(podyum, m_sonucGovdesi);
    auto *podyumSatiri = new QHBoxLayout;
    podyumSatiri->setContentsMargins(16, 0, 16, 0);
    podyumSatiri->addWidget(m_podyum);
    govde->addLayout(podyumSatiri);

    m_sonucModeli = new OfisKartModel([](const Json &) { return Kart{}; }, this);
    m_sonucModeli->setSirali([this](const Json &r, int konum) { return sonucKarti(r, konum + m_ilkSira - 1, m_d); });
    m_sonuclar = saydamListe(m_sonucModeli, QStringLiteral("sonucListesi"), m_sonucGovdesi);
    m_sonuclar->setIcerigeUyar(true);
    connect(m_sonuclar, &OfisKartListesi::eylemIstendi, this, [this](int row, const QString &e) {
        auto c = std::dynamic_pointer_cast<KurumDenemeSinavController>(m_c);
        if (c && e == kYazdirEylemi)
            Guarded::start(c->printOgrenciAnalizPdf(m_sonucModeli->row(row)));
    });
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
    for (qsizetype i = 0; i < m_istatistikler.size(); ++i) {
        const DenemeSonucDuzeni::Istatistik &k = m_d.istatistikler[i];
        m_istatistikler[i]->setValue(k.tamSayi ? QString::number(json::intAt(st, k.anahtar))
                                               : birOndalik(json::doubleAt(st, k.anahtar)));
    }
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
        for (const char *anahtar : m_d.etiketler) {
            const QString v = json::stringAt(*s, anahtar);
            if (!v.isEmpty())
                etiketler.append(m_d.kisaTarih && qstrcmp(anahtar, "sinav_tarihi") == 0 ? kisaTarih(v) : v);
        }
    }
    m_sonucEtiketleri->setText(etiketler.join(QStringLiteral("  •  ")));
    const bool pdfVar = s && !json::stringAt(*s, "pdf_dosya").isEmpty();
    m_pdf->setVisible(pdfVar);
    m_indir->setVisible(pdfVar && m_d.indirme);
    m_podyum->setBaslik(m_d.podyumBasligi(m_c->sortCriteria()));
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
    DenemeSonucPanelleri::ustSatiri(s, c, [](const DenemeSinavTabani &c) {
        return QStringLiteral("%1 sınav • %2 sonuç gösteriliyor").arg(c.sinavlar().size()).arg(c.sonuclar().size());
    });
    s.govde = DenemeSonucPanelleri::govde(DenemeSonucDuzeni::yks());
    return s;
}

void DenemeSonucPanelleri::ustSatiri(Sayfa &s, const std::shared_ptr<DenemeSinavTabani> &c,
                                     std::function<QString(const DenemeSinavTabani &c)> sayim)
{
    const std::weak_ptr<DenemeSinavTabani> zayif = c;
    s.ust.metin = [zayif, sayim = std::move(sayim)](KurumListeController &) {
        const auto c = zayif.lock();
        if (!c)
            return QString();
        const QString pdf = c->pdfIlerlemesi();
        return pdf.isEmpty() ? sayim(*c) : pdf;
    };
    s.ust.tazele = [zayif](KurumListeController &) -> const RxSignal * {
        const auto c = zayif.lock();
        return c ? c->pdfIlerlemesi.notifier() : nullptr;
    };
}

std::function<QWidget *(std::shared_ptr<KurumListeController> c, QWidget *parent)>
DenemeSonucPanelleri::govde(const D &d)
{
    return [&d](std::shared_ptr<KurumListeController> c, QWidget *parent) -> QWidget * {
        auto deneme = std::dynamic_pointer_cast<DenemeSinavTabani>(std::move(c));
        return deneme ? new DenemeSonucPanelleri(std::move(deneme), d, parent) : nullptr;
    };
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
