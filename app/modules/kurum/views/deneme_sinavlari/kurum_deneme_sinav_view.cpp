#include "kurum_deneme_sinav_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "theme/kurum_design.h"
#include "theme/renkler.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
const QColor kVurgu = QColor::fromRgb(0xFF99C45B);
const QColor kAltin = QColor::fromRgb(0xFFFFD700);
const QColor kGumus = QColor::fromRgb(0xFFC0C0C0);
const QColor kBronz = QColor::fromRgb(0xFFCD7F32);
const QColor kSiraGri = QColor::fromRgb(0xFF8A8678);

QLabel *yazi(const QString &metin, int punto, bool kalin, QWidget *parent = nullptr)
{
    auto *l = new QLabel(metin, parent);
    QFont f = l->font();
    f.setPointSize(punto);
    f.setBold(kalin);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

QString tekOndalik(double v)
{
    return QString::number(v, 'f', 1);
}

// A rank value compared with 0 as a number; shown as its text, "-" when missing.
QString siraMetni(const Json &satir, const char *anahtar)
{
    const Json &v = json::member(satir, anahtar);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}
} // namespace

qint64 KurumDenemeSinavView::sinavId(const Json &sinav)
{
    return satirId(sinav);
}

Kart KurumDenemeSinavView::sinavKarti(const Json &s, qint64 seciliId)
{
    Kart k;
    k.id = sinavId(s);
    k.baslik = json::stringAt(s, "sinav_adi");
    if (k.baslik.isEmpty())
        k.baslik = QStringLiteral("Sınav");
    k.rozet = MaterialIcon::quiz;
    k.rozetRenk = kVurgu;
    k.plaka = true;
    QString tur = json::stringAt(s, "puan_turu");
    if (tur.isEmpty())
        tur = json::stringAt(s, "sinav_turu");
    k.isaret = tur.isEmpty() ? QStringLiteral("AYT") : tur;
    k.isaretRenk = kVurgu;
    const Json &katilimci = json::member(s, "toplam_katilimci");
    k.satirlar.append({{{MaterialIcon::people,
                         (katilimci.is_null() ? QStringLiteral("0") : json::toString(katilimci))
                             + QStringLiteral(" öğrenci"),
                         {}},
                        {MaterialIcon::calendarToday, json::stringAt(s, "sinav_tarihi"), {}}}});
    const double kurum = json::doubleAt(s, "kurum_ortalama_puan");
    const double genel = json::doubleAt(s, "genel_ortalama_puan");
    if (kurum > 0 || genel > 0) {
        Satir ort;
        if (kurum > 0)
            ort.parcalar.append({{}, QStringLiteral("Kurum Ort: ") + tekOndalik(kurum), {}});
        if (genel > 0)
            ort.parcalar.append({{}, QStringLiteral("Genel Ort: ") + tekOndalik(genel), {}});
        k.satirlar.append(ort);
    }
    k.menu.append({QStringLiteral("Sonuçları Gör"), MaterialIcon::assessment, {}, QStringLiteral("sonuclar")});
    k.menu.append({QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi600, QStringLiteral("sil")});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("Seçenekler");
    k.silEylemi = QStringLiteral("sil");
    if (k.id > 0 && k.id == seciliId) {
        k.zemin = kVurgu;
        k.kenar = QColor(kVurgu.red(), kVurgu.green(), kVurgu.blue(), 77);
        k.kenarKalinligi = 1.5;
    }
    return k;
}

Kart KurumDenemeSinavView::sonucKarti(const Json &r, int sira)
{
    Kart k;
    k.id = satirId(r);
    const QColor renk = sira == 1 ? kAltin : sira == 2 ? kGumus : sira == 3 ? kBronz : kSiraGri;
    k.kutu = 40;
    k.kutuUst = QString::number(sira);
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = json::stringAt(r, "ad_soyad");
    Satir alt;
    const QString sube = json::stringAt(r, "sube");
    if (!sube.isEmpty())
        alt.parcalar.append({{}, sube, {}});
    if (DenemeSinavTabani::sayi(r, "siralama_genel") > 0)
        alt.parcalar.append({{}, QStringLiteral("Genel: ") + siraMetni(r, "siralama_genel"), {}});
    if (!alt.parcalar.isEmpty())
        k.satirlar.append(alt);
    k.deger = QString::number(DenemeSinavTabani::sayi(r, "puan"), 'f', 2);
    k.degerRenk = kVurgu.darker(140);
    k.degerAlt = tekOndalik(DenemeSinavTabani::sayi(r, "toplam_net")) + QStringLiteral(" net");
    for (const QString &c : DenemeSonucKurallari::chipler(r))
        k.cipler.append({{}, c, kVurgu.darker(130)});
    if (DenemeSinavTabani::sayi(r, "siralama_sinif") > 0 || DenemeSinavTabani::sayi(r, "siralama_kurum") > 0)
        k.satirlar.append({{{{},
                             QStringLiteral("Sıra — Sınıf: %1 | Şube: %2 | Kurum: %3 | Genel: %4")
                                 .arg(siraMetni(r, "siralama_sinif"), siraMetni(r, "siralama_sube"),
                                      siraMetni(r, "siralama_kurum"), siraMetni(r, "siralama_genel")),
                             {}}}});
    return k;
}

KurumDenemeSinavView::KurumDenemeSinavView(QWidget *parent)
    : QWidget(parent)
    , m_c(KurumDenemeSinavController::bul())
{
    setObjectName(QStringLiteral("kurumDenemeSinavView"));
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto *kaydirma = new QScrollArea(this);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    dis->addWidget(kaydirma);
    auto *icerik = new QWidget;
    kaydirma->setWidget(icerik);
    auto *kolon = new QVBoxLayout(icerik);
    const int yan = int(ResponsiveLayout::horizontalPadding(this));
    kolon->setContentsMargins(yan, 16, yan, 100);
    kolon->setSpacing(14);

    // The upload card.
    auto *kart = new DecoratedBox(KurumDesign::accentCard(), icerik);
    kart->setObjectName(QStringLiteral("yuklemeKarti"));
    auto *kk = new QVBoxLayout(kart);
    kk->setContentsMargins(20, 18, 20, 18);
    kk->setSpacing(10);
    kk->addWidget(yazi(QStringLiteral("Deneme Sınavı Yükle"), 15, true));
    kk->addWidget(yazi(QStringLiteral("PDF formatındaki sonuç raporunu yükleyin"), 10, false));
    m_ad = new QLineEdit(kart);
    m_ad->setObjectName(QStringLiteral("sinavAdi"));
    m_ad->setPlaceholderText(QStringLiteral("Sınav Adı (boş bırakılırsa PDF'den alınır)"));
    m_ad->setMinimumHeight(40);
    kk->addWidget(m_ad);
    m_sec = new QPushButton(kart);
    m_sec->setObjectName(QStringLiteral("pdfSec"));
    m_sec->setMinimumHeight(64);
    m_sec->setCursor(Qt::PointingHandCursor);
    m_sec->setStyleSheet(QStringLiteral("QPushButton{border:2px dashed #99C45B;border-radius:12px;"
                                        "background:white;padding:8px;}"));
    kk->addWidget(m_sec);
    m_yukle = new BusyButton(Icons::icon(MaterialIcon::uploadFile, Qt::white), QStringLiteral("Yükle ve İşle"), kart);
    m_yukle->setObjectName(QStringLiteral("yukle"));
    m_yukle->setSolidColor(kVurgu.darker(115), 50);
    kk->addWidget(m_yukle);
    m_sonucKutusu = new QFrame(kart);
    m_sonucKutusu->setObjectName(QStringLiteral("yuklemeSonucu"));
    m_sonucKutusu->setStyleSheet(QStringLiteral("#yuklemeSonucu{background:#EAF5DC;border-radius:12px;}"));
    auto *sk = new QVBoxLayout(m_sonucKutusu);
    sk->setContentsMargins(14, 12, 14, 12);
    m_sonucBaslik = yazi(QString(), 12, true);
    sk->addWidget(m_sonucBaslik);
    m_sonucSatirlari = new QGridLayout;
    m_sonucSatirlari->setColumnStretch(0, 1);
    sk->addLayout(m_sonucSatirlari);
    kk->addWidget(m_sonucKutusu);
    kolon->addWidget(kart);

    // The exams.
    auto *ust = new QHBoxLayout;
    ust->addWidget(yazi(QStringLiteral("Deneme Sınavları"), 14, true), 1);
    m_listeDonuyor = new ProgressSpinner(20, kVurgu, icerik);
    ust->addWidget(m_listeDonuyor);
    m_yenile = new QToolButton(icerik);
    m_yenile->setIcon(Icons::icon(MaterialIcon::refresh, kVurgu.darker(130)));
    m_yenile->setToolTip(QStringLiteral("Yenile"));
    m_yenile->setAccessibleName(QStringLiteral("Yenile"));
    m_yenile->setAutoRaise(true);
    ust->addWidget(m_yenile);
    kolon->addLayout(ust);
    m_bos = new QWidget(icerik);
    auto *bl = new QVBoxLayout(m_bos);
    auto *bos1 = yazi(QStringLiteral("Henüz deneme sınavı yüklenmemiş"), 12, true);
    auto *bos2 = yazi(QStringLiteral("Yukarıdan PDF yükleyerek başlayın"), 10, false);
    bos1->setAlignment(Qt::AlignCenter);
    bos2->setAlignment(Qt::AlignCenter);
    bl->addWidget(bos1);
    bl->addWidget(bos2);
    kolon->addWidget(m_bos);
    m_sinavModel = new OfisKartModel([this](const Json &s) {
        const std::optional<Json> &secili = m_c->selectedSinav();
        return sinavKarti(s, secili ? sinavId(*secili) : 0);
    }, this);
    m_sinavListe = new OfisKartListesi(m_sinavModel, icerik);
    m_sinavListe->setObjectName(QStringLiteral("sinavListesi"));
    m_sinavListe->setIcerigeUyar(true);
    kolon->addWidget(m_sinavListe);

    // The results of the chosen exam.
    m_sonucBolumu = new QWidget(icerik);
    auto *sb = new QVBoxLayout(m_sonucBolumu);
    sb->setContentsMargins(0, 8, 0, 0);
    auto *sUst = new QHBoxLayout;
    m_sonuclarBaslik = yazi(QString(), 14, true);
    m_sonucSayisi = yazi(QString(), 10, false);
    m_sonucSayisi->setWordWrap(false);
    sUst->addWidget(m_sonuclarBaslik, 1);
    sUst->addWidget(m_sonucSayisi);
    sb->addLayout(sUst);
    m_sonucModel = new OfisKartModel([](const Json &r) {
        return sonucKarti(r, int(json::intAt(r, "_sira")));
    }, this);
    m_sonucListe = new OfisKartListesi(m_sonucModel, m_sonucBolumu);
    m_sonucListe->setObjectName(QStringLiteral("sonucListesi"));
    m_sonucListe->setIcerigeUyar(true);
    sb->addWidget(m_sonucListe);
    kolon->addWidget(m_sonucBolumu);
    kolon->addStretch(1);

    connect(m_ad, &QLineEdit::textEdited, this, [this](const QString &t) { m_c->sinavAdiController = t; });
    m_c->sinavAdiController.subscribe(this, [this] {
        if (m_ad->text() != m_c->sinavAdiController())
            m_ad->setText(m_c->sinavAdiController());
    });
    connect(m_sec, &QPushButton::clicked, this, [this] {
        if (!m_c->isUploading())
            m_c->pickPdfFile();
    });
    connect(m_yukle, &QPushButton::clicked, this, [this] { Guarded::start(m_c->uploadPdf()); });
    connect(m_yenile, &QToolButton::clicked, this, [this] { Guarded::start(m_c->loadSinavlar()); });
    connect(m_sinavListe, &OfisKartListesi::dokunuldu, this, [this](int row) { sinavEylemi(row, QStringLiteral("sonuclar")); });
    connect(m_sinavListe, &OfisKartListesi::eylemIstendi, this, &KurumDenemeSinavView::sinavEylemi);

    const auto yukleme = [this] { yuklemeDegisti(); };
    m_c->isUploading.subscribe(this, yukleme);
    m_c->uploadStatus.subscribe(this, yukleme);
    m_c->okumaIlerlemesi.subscribe(this, yukleme);
    m_c->selectedFileName.subscribe(this, yukleme);
    m_c->uploadResult.subscribe(this, [this] { sonucKutusu(); });
    m_c->sinavlar.subscribe(this, [this] { sinavlarDegisti(); });
    m_c->isLoading.subscribe(this, [this] { sinavlarDegisti(); });
    m_c->selectedSinav.subscribe(this, [this] {
        m_sinavModel->yenile();
        sonuclarDegisti();
    });
    m_c->sonuclar.subscribe(this, [this] { sonuclarDegisti(); });

    m_ad->setText(m_c->sinavAdiController());
    yuklemeDegisti();
    sonucKutusu();
    sinavlarDegisti();
    sonuclarDegisti();
}

void KurumDenemeSinavView::yuklemeDegisti()
{
    const bool yukleniyor = m_c->isUploading();
    const QString dosya = m_c->selectedFileName();
    m_sec->setText(dosya.isEmpty() ? QStringLiteral("PDF dosyası seçmek için tıklayın")
                                   : dosya + QStringLiteral("\nDeğiştirmek için tekrar tıklayın"));
    m_sec->setEnabled(!yukleniyor);
    QString durum = m_c->uploadStatus().isEmpty() ? QStringLiteral("Yükleniyor...") : m_c->uploadStatus();
    if (!m_c->okumaIlerlemesi().isEmpty())
        durum += QStringLiteral(" ") + m_c->okumaIlerlemesi();
    m_yukle->setBusy(yukleniyor, durum);
}

void KurumDenemeSinavView::sonucKutusu()
{
    const std::optional<Json> &r = m_c->uploadResult();
    m_sonucKutusu->setVisible(r.has_value());
    while (QLayoutItem *i = m_sonucSatirlari->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    if (!r)
        return;
    const QString ad = json::stringAt(*r, "sinav_adi");
    m_sonucBaslik->setText(QStringLiteral("✓ ") + (ad.isEmpty() ? QStringLiteral("Sınav") : ad));
    int satir = 0;
    const auto ekle = [&](const QString &etiket, const QString &deger) {
        m_sonucSatirlari->addWidget(yazi(etiket, 10, false), satir, 0);
        auto *d = yazi(deger, 10, true);
        d->setAlignment(Qt::AlignRight);
        m_sonucSatirlari->addWidget(d, satir++, 1);
    };
    const auto sayiMetni = [&](const char *k) {
        const Json &v = json::member(*r, k);
        return v.is_null() ? QStringLiteral("0") : json::toString(v);
    };
    ekle(QStringLiteral("Toplam Öğrenci"), sayiMetni("toplam_ogrenci"));
    ekle(QStringLiteral("Yeni Oluşturulan"), sayiMetni("yeni_ogrenci"));
    ekle(QStringLiteral("Mevcut Öğrenci"), sayiMetni("mevcut_ogrenci"));
    if (json::doubleAt(*r, "sube_olusturulan") > 0)
        ekle(QStringLiteral("Şube Oluşturuldu"), sayiMetni("sube_olusturulan"));
    if (json::doubleAt(*r, "sinif_olusturulan") > 0)
        ekle(QStringLiteral("Sınıf Oluşturuldu"), sayiMetni("sinif_olusturulan"));
    if (json::has(*r, "puan_turu"))
        ekle(QStringLiteral("Puan Türü"), json::stringAt(*r, "puan_turu"));
    if (json::has(*r, "sinav_tarihi"))
        ekle(QStringLiteral("Sınav Tarihi"), json::stringAt(*r, "sinav_tarihi"));
    if (json::has(*r, "katilim")) {
        const Json &g = json::member(json::member(*r, "katilim"), "genel");
        ekle(QStringLiteral("Genel Katılım"), g.is_null() ? QStringLiteral("0") : json::toString(g));
    }
}

void KurumDenemeSinavView::sinavlarDegisti()
{
    const bool yukleniyor = m_c->isLoading();
    m_listeDonuyor->setVisible(yukleniyor);
    m_yenile->setVisible(!yukleniyor);
    m_bos->setVisible(m_c->sinavlar().isEmpty() && !yukleniyor);
    m_sinavListe->setVisible(!m_c->sinavlar().isEmpty());
    m_sinavModel->setRows(m_c->sinavlar());
}

void KurumDenemeSinavView::sonuclarDegisti()
{
    const QList<Json> &satirlar = m_c->sonuclar();
    m_sonucBolumu->setVisible(!satirlar.isEmpty());
    const std::optional<Json> &s = m_c->selectedSinav();
    const QString ad = s ? json::stringAt(*s, "sinav_adi") : QString();
    m_sonuclarBaslik->setText(ad.isEmpty() ? QStringLiteral("Sonuçlar") : ad + QStringLiteral(" — Sonuçlar"));
    m_sonucSayisi->setText(QStringLiteral("%1 öğrenci").arg(satirlar.size()));
    QList<Json> sirali;
    sirali.reserve(satirlar.size());
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        Json r = satirlar[i];
        r["_sira"] = qint64(i + 1);
        sirali.append(std::move(r));
    }
    m_sonucModel->setRows(std::move(sirali));
}

void KurumDenemeSinavView::sinavEylemi(int row, const QString &eylem)
{
    const Json &s = m_sinavModel->row(row);
    if (!s.is_object())
        return;
    const qint64 id = sinavId(s);
    if (eylem == u"sonuclar")
        Guarded::start([](std::shared_ptr<KurumDenemeSinavController> c, qint64 id) -> QCoro::Task<> {
            co_await c->loadSonuclar(id);
        }(m_c, id));
    else if (eylem == u"sil")
        m_c->sinavSil(id);
}
