#include "kurum_egitim_plan_view.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Ofis;

namespace {
const QString kPlanlar = QStringLiteral("planlar");
const QString kSiniflar = QStringLiteral("siniflar");
const QString kIstatistik = QStringLiteral("istatistik");
const QString kDetay = QStringLiteral("plan_detay");
const QString kSinif = QStringLiteral("sinif");
const QString kDonem = QStringLiteral("donem");

double genel(KurumListeController &c, const char *anahtar)
{
    return json::toDouble(yolUyesi(c.harita(kIstatistik)(), QStringLiteral("genel.") + QLatin1String(anahtar)));
}

QString yaDaTire(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("-") : s;
}
} // namespace

double KurumEgitimPlanView::oran(const Json &plan)
{
    const double toplam = json::toDouble(json::member(plan, "toplam_konu"));
    const double biten = json::toDouble(json::member(plan, "tamamlanan_konu"));
    return toplam > 0 ? biten / toplam : 0;
}

QColor KurumEgitimPlanView::oranRengi(double oran)
{
    return oran >= 0.8 ? Renkler::yesil : oran >= 0.5 ? Renkler::turuncu : Renkler::kirmizi;
}

QColor KurumEgitimPlanView::dersRengi(const QString &ders)
{
    const QString ad = TurkishText::simpleLower(ders);
    const std::pair<const char *, QColor> renkler[] = {{"matematik", Renkler::mavi}, {"türk", Renkler::kirmizi},
                                                       {"fen", Renkler::yesil},      {"sos", Renkler::turuncu},
                                                       {"ing", Renkler::mor}};
    for (const auto &[parca, renk] : renkler) {
        if (ad.contains(QString::fromUtf8(parca)))
            return renk;
    }
    return Renkler::gri;
}

Kart KurumEgitimPlanView::planKarti(const Json &plan)
{
    const QString ders = json::stringAt(plan, "ders");
    const double o = oran(plan);
    Kart k;
    k.id = satirId(plan);
    k.basHarfler = ders.isEmpty() ? QStringLiteral("-") : ders.left(1);
    k.fotoRenk = dersRengi(ders);
    k.baslik = yaDaTire(ders);
    k.satirlar = {{{{{}, QStringLiteral("%1 • %2. Dönem").arg(metinYaDaTire(plan, "sinif")).arg(json::intAt(plan, "donem", 1)), {}}}}};
    if (const Json &ogretmen = json::member(plan, "ogretmen_adi"); !ogretmen.is_null())
        k.satirlar.append({{{MaterialIcon::person, json::toString(ogretmen), {}}}});
    k.deger = TurkishFormat::percentBefore(o * 100, 0);
    k.degerRenk = oranRengi(o);
    k.degerAlt = QStringLiteral("%1 / %2").arg(json::intAt(plan, "tamamlanan_konu")).arg(json::intAt(plan, "toplam_konu"));
    k.serit = oranRengi(o);
    return k;
}

Sayfa KurumEgitimPlanView::sayfa(std::function<void(KurumListeController &c, const Json &plan)> ac)
{
    Sayfa s;
    s.baslik = QStringLiteral("Eğitim Planlaması");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.liste = kPlanlar;
    s.sira = Sira::birlikte;
    s.okumalar = {
        {.liste = kPlanlar,
         .istek = [](const Baglam &b) {
             const std::optional<QString> sinif = b.filtre(kSinif);
             return KurumEgitimApiService::egitimPlanlar(
                 b.kurumId, sinif ? std::optional<qint64>(sinif->toLongLong()) : std::nullopt, b.filtre(kDonem));
         }},
        {.liste = kSiniflar, .istek = [](const Baglam &b) { return KurumApiService::siniflar(b.kurumId); }},
        {.liste = kIstatistik,
         .istek = [](const Baglam &b) { return KurumEgitimApiService::egitimPlanIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun},
        // A plan's topics, asked as its sheet opens.
        {.liste = kDetay,
         .kaynak = Kaynak::butun,
         .parametreli = [](const Baglam &, const Json &id) { return KurumEgitimApiService::egitimPlanDetay(json::toInt(id)); }},
    };
    // The overall figures of the service, whatever the filters.
    s.ust.ikon = MaterialIcon::school;
    s.ust.baslik = QStringLiteral("Genel İlerleme");
    s.ust.listeler = {kIstatistik};
    s.ust.metin = [](KurumListeController &c) {
        return QStringLiteral("Planlar: %1 • Tamamlanan: %2")
            .arg(TurkishFormat::plainText(yolUyesi(c.harita(kIstatistik)(), QStringLiteral("genel.toplam_plan"))),
                 TurkishFormat::plainText(yolUyesi(c.harita(kIstatistik)(), QStringLiteral("genel.tamamlanan_konu"))));
    };
    s.ust.oran = [](KurumListeController &c) { return genel(c, "tamamlanma_orani") / 100; };
    s.ust.oranMetni = [](KurumListeController &c) {
        return QStringLiteral("İlerleme %1").arg(TurkishFormat::percentBefore(genel(c, "tamamlanma_orani"), 0));
    };
    s.filtreler = {
        {.ad = kSinif, .degerler = {{kTumu, kTumu, {}}}, .baslik = QStringLiteral("Sınıf"), .acilir = true,
         .degerListesi = kSiniflar},
        {.ad = kDonem,
         .degerler = {{kTumu, kTumu, {}}, {QStringLiteral("1"), QStringLiteral("1. Dönem"), {}},
                      {QStringLiteral("2"), QStringLiteral("2. Dönem"), {}}},
         .baslik = QStringLiteral("Dönem"),
         .acilir = true},
    };
    s.kart = &planKarti;
    s.dokunus = std::move(ac);
    s.eylemler = {{.ikon = MaterialIcon::analytics, .ipucu = QStringLiteral("Raporlar"),
                   .bilgi = QStringLiteral("Rapor ekranı geliştiriliyor")}};
    s.yuzen = {.etiket = QStringLiteral("Plan Ekle"), .ikon = MaterialIcon::add, .bilgi = QStringLiteral("Plan ekleme geliştiriliyor")};
    s.bosMetin = QStringLiteral("Eğitim planı bulunamadı");
    s.bosIkon = MaterialIcon::noteAdd;
    return s;
}

KurumEgitimPlanView::KurumEgitimPlanView(QWidget *parent)
    : KurumEgitimPlanView(std::make_shared<QPointer<KurumEgitimPlanView>>(), parent)
{}

KurumEgitimPlanView::KurumEgitimPlanView(std::shared_ptr<QPointer<KurumEgitimPlanView>> hedef, QWidget *parent)
    : OfisSayfaView(sayfa([hedef](KurumListeController &, const Json &plan) {
                        if (*hedef)
                            Guarded::start((*hedef)->konulariAc(plan));
                    }),
                    parent)
{
    *hedef = this;
    setObjectName(QStringLiteral("kurumEgitimPlanView"));
}

QCoro::Task<> KurumEgitimPlanView::konulariAc(Json plan)
{
    QPointer<KurumEgitimPlanView> self(this);
    auto c = std::static_pointer_cast<KurumListeController>(controller()->shared_from_this());
    // Only plans of this institution's list are asked for.
    const qint64 id = satirId(plan);
    if (id <= 0)
        co_return;
    QCoro::Task<bool> okunan = c->iste(kDetay, Json(id));
    const bool ok = co_await std::move(okunan);
    if (!self || !ok)
        co_return;
    const Json yanit = c->okunan(kDetay);
    const Json &data = json::member(yanit, "data");
    auto *sheet = new EgitimPlanKonulari(window(), c, data.is_object() ? data : plan);
    sheet->ac();
}

EgitimPlanKonulari::EgitimPlanKonulari(QWidget *window, std::shared_ptr<KurumListeController> c, const Json &plan)
    : BottomSheet(window, 640, 110)
    , m_c(std::move(c))
{
    setObjectName(QStringLiteral("egitimPlanKonulari"));
    panel()->setObjectName(QStringLiteral("konuPaneli"));
    panel()->setStyleSheet(QStringLiteral("#konuPaneli { background: %1; border-top-left-radius: 20px;"
                                          " border-top-right-radius: 20px; }")
                               .arg(AppTheme::css(AppTheme::cardColor())));
    auto *col = new QVBoxLayout(panel());
    col->setContentsMargins(20, 10, 20, 20);
    col->setSpacing(12);
    auto *tutamac = new QWidget(panel());
    tutamac->setFixedSize(40, 4);
    tutamac->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    col->addWidget(tutamac, 0, Qt::AlignHCenter);
    auto *baslik = new QLabel(QStringLiteral("%1 - %2").arg(metinYaDaTire(plan, "ders"), metinYaDaTire(plan, "sinif")), panel());
    baslik->setObjectName(QStringLiteral("konuBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700;"));
    col->addWidget(baslik);
    m_liste = new QListWidget(panel());
    m_liste->setObjectName(QStringLiteral("konuListesi"));
    m_liste->setFixedHeight(300);
    m_liste->setFrameShape(QFrame::NoFrame);
    col->addWidget(m_liste);
    for (const Json &konu : json::listAt(plan, "konular")) {
        // Done only for the number 1.
        const bool bitti = Bayrak::yalnizBir(json::member(konu, "tamamlandi"));
        auto *item = new QListWidgetItem(QStringLiteral("%1\n%2. Hafta").arg(metinYaDaTire(konu, "konu_adi"),
                                                                            metinYaDaTire(konu, "hafta")),
                                         m_liste);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(bitti ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, satirId(konu));
        QFont f = item->font();
        f.setStrikeOut(bitti);
        item->setFont(f);
    }
    connect(m_liste, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) { Guarded::start(isaretle(item)); });
}

int EgitimPlanKonulari::panelHeight(int, int available) const
{
    return std::min(available - 40, 420);
}

QCoro::Task<> EgitimPlanKonulari::isaretle(QListWidgetItem *item)
{
    const bool yeni = item->checkState() == Qt::Checked;
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    const auto geriAl = [this, item, yeni] {
        const QSignalBlocker quiet(m_liste);
        item->setCheckState(yeni ? Qt::Unchecked : Qt::Checked);
    };
    // One tick at a time, and only of a topic with an id.
    if (m_gidiyor || id <= 0) {
        geriAl();
        co_return;
    }
    m_gidiyor = true;
    m_liste->setEnabled(false);
    QPointer<EgitimPlanKonulari> self(this);
    auto c = m_c;
    QCoro::Task<bool> gonder = c->gonder(Json{{"konu_id", id}, {"tamamlandi", yeni}},
                                         {.istek = [](const Json &g) { return KurumEgitimApiService::egitimKonuGuncelle(g); },
                                          .kurumIdYaz = false,
                                          .sessiz = true});
    const bool ok = co_await std::move(gonder);
    if (!self)
        co_return;
    if (ok) {
        close();
        co_return;
    }
    geriAl();
    m_gidiyor = false;
    m_liste->setEnabled(true);
}
