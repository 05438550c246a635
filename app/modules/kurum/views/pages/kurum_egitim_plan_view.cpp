#include "kurum_egitim_plan_view.h"

#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"

#include "modules/kurum/views/ofis/ofis_liste_dialog.h"

#include <QPointer>

#include <cmath>

using namespace Ofis;

namespace {
const QString kPlanlar = QStringLiteral("planlar");
const QString kSiniflar = QStringLiteral("siniflar");
const QString kIstatistik = QStringLiteral("istatistik");
const QString kKonular = QStringLiteral("konular");
const QString kSinif = QStringLiteral("sinif");
const QString kDonem = QStringLiteral("donem");

double genel(const KurumListeController &c, const char *anahtar)
{
    const Json &harita = const_cast<KurumListeController &>(c).harita(kIstatistik)();
    return json::toDouble(yolUyesi(harita, QStringLiteral("genel.") + QLatin1String(anahtar)));
}

QString yaDaTire(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// A plan's detail, its topics as the reply's list.
QCoro::Task<ApiResponse> planKonulari(qint64 planId)
{
    ApiResponse r = co_await KurumEgitimApiService::egitimPlanDetay(planId);
    if (r.data && r.data->is_object())
        (*r.data)["konular"] = json::member(json::member(*r.data, "data"), "konular");
    co_return r;
}

QCoro::Task<> konulariIste(QCoro::Task<bool> is)
{
    co_await std::move(is);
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
    k.pay = o;
    k.payRenk = oranRengi(o);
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
        // A plan's topics, asked as its dialog opens.
        {.liste = kKonular,
         .kaynak = Kaynak::uye,
         .uye = "konular",
         .parametreli = [](const Baglam &, const Json &id) { return planKonulari(json::toInt(id)); }},
    };
    // The overall figures of the service, whatever the filters: three side
    // by side in a card, the completion's bar under them.
    s.ozet = {
        {.etiket = QStringLiteral("Planlar"), .renk = Renkler::mavi, .ikon = MaterialIcon::assignment,
         .yol = QStringLiteral("genel.toplam_plan")},
        {.etiket = QStringLiteral("Tamamlanan"), .renk = Renkler::yesil, .ikon = MaterialIcon::checkCircle,
         .yol = QStringLiteral("genel.tamamlanan_konu")},
        {.etiket = QStringLiteral("İlerleme"), .renk = Renkler::turuncu, .ikon = MaterialIcon::trendingUp,
         .hesap = [](const KurumListeController &c) {
             return TurkishFormat::percentBefore(genel(c, "tamamlanma_orani"), 0);
         }},
    };
    s.ozetSutunu = 3;
    s.ozetBasligi.oran = [](const KurumListeController &c) {
        return genel(c, "tamamlanma_orani") / 100;
    };
    s.ozetBasligi.oranAltta = true;
    s.filtreler = {
        // A chosen class that a reload no longer lists goes back to "Tümü".
        {.ad = kSinif, .degerler = {{kTumu, kTumu, {}}}, .baslik = QStringLiteral("Sınıf"), .acilir = true,
         .degerListesi = kSiniflar, .yoksaIlki = true},
        {.ad = kDonem,
         .degerler = {{kTumu, kTumu, {}}, {QStringLiteral("1"), QStringLiteral("1. Dönem"), {}},
                      {QStringLiteral("2"), QStringLiteral("2. Dönem"), {}}},
         .baslik = QStringLiteral("Dönem"),
         .acilir = true,
         .yanYana = true},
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
    : OfisSayfaView(sayfa([hedef](KurumListeController &c, const Json &plan) {
                        if (*hedef)
                            konulariAc(std::static_pointer_cast<KurumListeController>(c.shared_from_this()), plan,
                                       (*hedef)->window());
                    }),
                    parent)
{
    *hedef = this;
    setObjectName(QStringLiteral("kurumEgitimPlanView"));
}

Kart KurumEgitimPlanView::konuKarti(const Json &konu)
{
    Kart k;
    k.id = satirId(konu);
    k.baslik = metinYaDaTire(konu, "konu_adi");
    // Done only for the number 1.
    k.baslikCizili = Bayrak::yalnizBir(json::member(konu, "tamamlandi"));
    k.satirlar = {{{{{}, QStringLiteral("%1. Hafta").arg(metinYaDaTire(konu, "hafta")), {}}}}};
    return k;
}

OfisListeDialog *KurumEgitimPlanView::konulariAc(std::shared_ptr<KurumListeController> c, const Json &plan,
                                                 QWidget *pencere)
{
    // Only plans of this institution's list are asked for.
    const qint64 id = satirId(plan);
    if (id <= 0)
        return nullptr;
    Sayfa s;
    s.liste = kKonular;
    s.kart = &konuKarti;
    s.secim = true;
    s.secimCubugu = false;
    s.yukle = [id](KurumListeController &k) { return konulariIste(k.iste(kKonular, id)); };
    s.yukleniyor = [](const KurumListeController &k) { return k.isteniyor(kKonular); };
    OfisListeDialog::Duzen d;
    d.baslik = QStringLiteral("%1 - %2").arg(metinYaDaTire(plan, "ders"), metinYaDaTire(plan, "sinif"));
    d.ikon = MaterialIcon::school;
    d.genislik = 640;
    d.enFazlaYukseklik = 560;
    d.kapat = QStringLiteral("Kapat");
    d.isaretli = [](const Json &konu) { return Bayrak::yalnizBir(json::member(konu, "tamamlandi")); };
    const std::weak_ptr<KurumListeController> zayif = c;
    d.tikGonder = [zayif](qint64 konuId, bool tamamlandi) -> QCoro::Task<bool> {
        const auto k = zayif.lock();
        if (!k)
            co_return false;
        QCoro::Task<bool> is = k->gonder(Json{{"konu_id", konuId}, {"tamamlandi", tamamlandi}},
                                         {.istek = [](const Json &g) { return KurumEgitimApiService::egitimKonuGuncelle(g); },
                                          .kurumIdYaz = false,
                                          .sessiz = true});
        co_return co_await std::move(is);
    };
    return OfisListeDialog::ac(std::move(c), std::move(s), std::move(d), pencere);
}
