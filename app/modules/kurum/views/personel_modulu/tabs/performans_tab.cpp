/*
 * Shows performance evaluations in three sections: the overall average, an average per person and
 * every single evaluation, and adds or deletes evaluations. veri derives the three lists from the
 * performance controller and takes names from the staff controller; the section names in sayfa
 * must match its keys. A new evaluation goes from perfFormu through perfGovde, which turns the
 * form's values into the request, to the controller. The nested parts travel as JSON text, which
 * veri decodes again so that kart can draw them. A change in the evaluations or the staff list
 * makes veri run again.
 */
#include "performans_tab.h"

#include "personel_sekme_ortak.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"

#include <cmath>

using namespace Ofis;

namespace {
using Perf = KurumPersonelPerformansController;


// Each string does three jobs: it is the slider's label, with "y_" in front its form key, and
// unchanged the key in the saved scores. A changed spelling therefore also changes what new
// evaluations are saved under, while kart goes on showing older ones by the key they carry.
const char *const kYetkinlikler[] = {"İletişim",     "Takım Çalışması", "Problem Çözme", "Girişimcilik",
                                     "Organizasyon", "Liderlik",        "Uyum Sağlama",  "Sorumluluk",
                                     "Analitik Düşünce", "Müşteri Odaklılık"};

// Accepts a number or a string that is not blank, and formats it with the given number of
// decimals. Anything else gives "-", so a score that was not given does not look like a zero.
QString perfPuan(const Json &v, int basamak)
{
    return v.is_number() || (v.is_string() && !json::toString(v).trimmed().isEmpty())
               ? QString::number(json::toDouble(v), 'f', basamak)
               : QStringLiteral("-");
}

// The "-" for an unknown id is also what perfKisiKarti looks for when it chooses the initials, so
// the two must agree.
QString perfAd(const KurumPersonelController &personel, qint64 id)
{
    const QString ad = PersonelSecici::ad(personel, id);
    return ad.isEmpty() ? QStringLiteral("-") : ad;
}

Kart perfOzetKarti(const Json &r)
{
    Kart k;
    k.rozet = MaterialIcon::trendingUp;
    k.rozetRenk = PersonelRenk::yesil;
    k.plaka = true;
    k.baslik = QStringLiteral("Ortalama Performans");
    k.satirlar.append({{{{}, json::stringAt(r, "bant"), PersonelRenk::gri}}});
    k.deger = perfPuan(json::member(r, "ortalama"), 2);
    k.degerRenk = PersonelRenk::yesil;
    return k;
}

Kart perfKisiKarti(const Json &r)
{
    Kart k;
    const QString ad = json::stringAt(r, "ad_soyad");
    k.basHarfler = ad.trimmed().isEmpty() || ad == u"-" ? QStringLiteral("?") : TurkishFormat::firstLetter(ad);
    k.fotoRenk = PersonelRenk::acikYesil;
    k.baslik = ad;
    const double ort = json::doubleAt(r, "ortalama");
    k.satirlar.append({{{{}, QStringLiteral("%1 • %2").arg(QString::number(ort, 'f', 2), Perf::bant(ort)), PersonelRenk::gri}}});
    // Scores go up to 5, so an average of 4.0 fills 0.8 of the bar.
    k.pay = ort / 5.0;
    k.payRenk = PersonelRenk::acikYesil;
    return k;
}

// Builds the evaluation form. Section headings and the computed note are attached by position in
// f.alanlar: 0 is the person, 1 the period, 2 to 4 the weighted scores, 5 to 14 the competencies,
// then the notes. Adding or moving a field means checking those positions.
Form perfFormu(const std::shared_ptr<KurumPersonelController> &personel)
{
    Alan kim = PersonelSecici::alan(personel, PersonelSecici::Kapsam::aktifler, QStringLiteral("personel_id"),
                                    QStringLiteral("Personel"), QString());
    kim.bosBaslar = true;
    kim.genislik = 460;
    Form f;
    f.baslik = QStringLiteral("360° Performans Değerlendirmesi");
    f.onay = QStringLiteral("Kaydet");
    f.onayRengi = PersonelRenk::yesil;
    f.alanlar = {kim, {.anahtar = QStringLiteral("donem"), .etiket = QStringLiteral("Dönem (örn: 2026-Q1)"), .kirp = true}};
    // The weights in these labels are text only; the calculation has its own in genelPuan, and the
    // two have to be changed together.
    const std::pair<const char *, const char *> uc[] = {{"yonetici_puani", "Yönetici (×0.5):"},
                                                        {"akran_puani", "Akran (×0.3):"},
                                                        {"oz_degerlendirme", "Öz Değerlendirme (×0.2):"}};
    for (const auto &[anahtar, etiket] : uc) {
        Alan a{.tur = AlanTuru::kaydirac,
               .anahtar = QString::fromLatin1(anahtar),
               .etiket = QString::fromUtf8(etiket),
               .baslangic = QStringLiteral("3.0")};
        a.adim = 0.5;
        a.basamak = 1;
        f.alanlar.append(a);
    }
    f.alanlar[2].bolum = QStringLiteral("360° Puan");
    // Worked out from the values now in the form, as a preview under the third score. back() is
    // still that third slider here, so this must come before the competencies are appended. At the
    // starting values of 3.0 it reads 3.00.
    f.alanlar.back().hesapNotu = [](const Girdi &g) {
        return QStringLiteral("Genel Puan: %1").arg(PerformansTab::genelPuan(g), 0, 'f', 2);
    };
    f.alanlar.back().hesapRengi = PersonelRenk::yesil;
    // Two competencies a row.
    bool yan = false;
    for (const char *ad : kYetkinlikler) {
        Alan a{.tur = AlanTuru::kaydirac,
               .anahtar = QStringLiteral("y_") + QString::fromUtf8(ad),
               .etiket = QString::fromUtf8(ad) + u':',
               .baslangic = QStringLiteral("3"),
               .enAz = 1.0};
        // The flag flips on every pass: the first slider opens a row, the second sits beside it,
        // the third opens the next, so ten names make five rows.
        a.yanYana = yan;
        yan = !yan;
        f.alanlar.append(a);
    }
    // Index 5 is the first competency, after two plain fields and three scores.
    f.alanlar[5].bolum = QStringLiteral("Yetkinlik Puanları (1-5)");
    f.alanlar.append({.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("notlar"), .etiket = QStringLiteral("Notlar"),
                      .kirp = true, .satir = 2});
    // The keys set here are read back from the saved entries: kpiOrani uses "hedef" and
    // "gerceklesen", and kart uses "ad".
    Ogeler &kpi = f.ogeler;
    kpi.anahtar = QStringLiteral("kpi_hedefleri");
    kpi.baslik = QStringLiteral("KPI Hedefleri");
    kpi.ekle = QStringLiteral("KPI Ekle");
    kpi.ogeBasligi = QStringLiteral("KPI %1");
    kpi.metinAnahtari = "ad";
    kpi.metinEtiketi = QStringLiteral("KPI Adı");
    kpi.alanlar = {{"hedef", QStringLiteral("Hedef"), {}, true},
                   {"gerceklesen", QStringLiteral("Gerçekleşen"), {}, true},
                   {"birim", QStringLiteral("Birim"), QStringLiteral("adet")}};
    // Run on opening, not when the page is built, so the suggested quarter follows the clock even
    // if the page has been up for a long time.
    f.acilis = [](Girdi &g, const Json &) { g[QStringLiteral("donem")] = PerformansTab::donemOnerisi(Clock::now().date()); };
    return f;
}

// The new-evaluation request in its key order; the score is the service's.
Json perfGovde(const Json &g)
{
    Json b = Json::object();
    b["personel_id"] = json::toInt(json::member(g, "personel_id"));
    b["donem"] = json::stringAt(g, "donem").trimmed().toStdString();
    b["donem_tipi"] = "ceyrek";
    for (const char *k : {"yonetici_puani", "akran_puani", "oz_degerlendirme"})
        b[k] = json::toDouble(json::member(g, k));
    b["notlar"] = json::stringAt(g, "notlar").trimmed().toStdString();
    Json yetkinlik = Json::object();
    for (const char *ad : kYetkinlikler) {
        const Json &v = json::member(g, std::string("y_") + ad);
        // A competency missing from the form is saved as 3.0, the same value its slider starts at.
        yetkinlik[ad] = v.is_null() ? 3.0 : json::toDouble(v);
    }
    // Sent as a string holding JSON, not as a nested object, and the KPI list below likewise. If
    // the form gives no KPI array, an empty one is written, so the field still decodes to a list.
    b["yetkinlikler"] = yetkinlik.dump();
    const Json &kpi = json::member(g, "kpi_hedefleri");
    b["kpi_hedefleri"] = (kpi.is_array() ? kpi : Json::array()).dump();
    return b;
}
} // namespace

// Share of a KPI target reached, kept between 0 and 1.5. 8 of 10 gives 0.8, and 20 of 10 is cut
// from 2.0 to 1.5. A missing target counts as 1, while a target of zero or less gives 0 and avoids
// the division.
double PerformansTab::kpiOrani(const Json &kpi)
{
    const Json &hv = json::member(kpi, "hedef");
    const double h = hv.is_null() ? 1.0 : json::toDouble(hv);
    const double g = json::toDouble(json::member(kpi, "gerceklesen"));
    return h > 0 ? std::clamp(g / h, 0.0, 1.5) : 0.0;
}

// The weights add up to 1, so the result stays on the scale of the scores: 4, 3 and 5 give 2.0 +
// 0.9 + 1.0 = 3.9. A value that is not a number counts as 0. The result feeds the form's note and
// is not put into the request.
double PerformansTab::genelPuan(const Girdi &g)
{
    const auto puan = [&g](const char *anahtar) { return g.value(QString::fromLatin1(anahtar)).toDouble(); };
    return puan("yonetici_puani") * 0.5 + puan("akran_puani") * 0.3 + puan("oz_degerlendirme") * 0.2;
}

QString PerformansTab::donemOnerisi(const QDate &gun)
{
    // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2, so a day in May
    // 2026 suggests "2026-Q2".
    return QStringLiteral("%1-Q%2").arg(gun.year()).arg((gun.month() - 1) / 3 + 1);
}

Json PerformansTab::veri(const Perf &c, const KurumPersonelController &personel)
{
    const double ort = c.ortalamaPuan();
    Json kisiler = Json::array();
    for (const auto &[id, o] : c.personelOrtalamalari())
        kisiler.push_back(Json{{"id", id}, {"ad_soyad", perfAd(personel, id).toStdString()}, {"ortalama", o}});
    Json liste = Json::array();
    // Rows are copied and then extended. The decoded values go under new keys, "yetkinlik" and
    // "kpi", beside the text they came from, so kart does not have to parse while drawing.
    for (Json r : c.degerlendirmeler()) {
        r["ad"] = perfAd(personel, json::toInt(json::member(r, "personel_id"))).toStdString();
        r["yetkinlik"] = Perf::haritaCoz(json::member(r, "yetkinlikler"));
        r["kpi"] = Perf::listeCoz(json::member(r, "kpi_hedefleri"));
        liste.push_back(std::move(r));
    }
    // The overall average is wrapped as a list of one row, because a section draws its cards from
    // a list. Its id of 0 stands for no evaluation.
    return Json{{"ozet", Json::array({Json{{"id", 0}, {"ortalama", ort}, {"bant", Perf::bant(ort).toStdString()}}})},
                {"kisiler", kisiler},
                {"degerlendirmeler", liste}};
}

Kart PerformansTab::kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = json::stringAt(r, "ad", QStringLiteral("-"));
    k.satirlar.append({{{{}, metinYaDaTire(r, "donem"), PersonelRenk::gri}}});
    const double genel = json::toDouble(json::member(r, "genel_puan"));
    k.deger = QString::number(genel, 'f', 2);
    k.degerRenk = PersonelRenk::yesil;
    k.degerAlt = Perf::bant(genel);
    k.cipler = {{{}, QStringLiteral("Yönetici: ") + perfPuan(json::member(r, "yonetici_puani"), 1), PersonelRenk::mavi},
                {{}, QStringLiteral("Akran: ") + perfPuan(json::member(r, "akran_puani"), 1), PersonelRenk::acikYesil},
                {{}, QStringLiteral("Öz: ") + perfPuan(json::member(r, "oz_degerlendirme"), 1), PersonelRenk::amber}};
    const Json &kpi = json::member(r, "kpi");
    if (kpi.is_array() && !kpi.empty()) {
        k.satirlar.append({{{{}, QStringLiteral("KPI Gerçekleşme:"), PersonelRenk::gri}}});
        for (const Json &h : kpi) {
            const double oran = kpiOrani(h);
            // Green from the full target on. The text can pass 100: a share of 1.2 shows "120%",
            // and the cap in kpiOrani makes "150%" the highest.
            const QColor renk = oran >= 1 ? PersonelRenk::acikYesil : PersonelRenk::amber;
            Satir s{{{MaterialIcon::flag, metinYaDaTire(h, "ad"), PersonelRenk::gri},
                     {{}, QStringLiteral("%1%").arg(std::lround(oran * 100)), renk}}};
            s.pay = oran;
            s.payRenk = renk;
            s.payBasi = 130;
            k.satirlar.append(s);
        }
    }
    const Json &yetkinlik = json::member(r, "yetkinlik");
    // The competencies go into k.acilan, apart from the lines in k.satirlar, and an evaluation
    // without them gets no heading either.
    if (yetkinlik.is_object() && !yetkinlik.empty()) {
        k.acilan.append({{{{}, QStringLiteral("Yetkinlikler"), PersonelRenk::yesil}}});
        for (auto it = yetkinlik.begin(); it != yetkinlik.end(); ++it) {
            const double deger = json::toDouble(it.value());
            // The number is rounded but the bar is not: 4.5 shows as 5 with the bar at 0.9.
            Satir s{{{{}, QString::fromStdString(it.key()), PersonelRenk::gri},
                     {{}, QString::number(std::lround(deger)), PersonelRenk::koyu}}};
            s.pay = deger / 5.0;
            s.payRenk = PersonelRenk::acikYesil;
            s.payBasi = 140;
            k.acilan.append(s);
        }
    }
    if (const QString notlar = json::stringAt(r, "notlar"); !notlar.isEmpty())
        k.satirlar.append({{{{}, notlar, PersonelRenk::gri}}, 2});
    k.dugme = MaterialIcon::delete_;
    k.dugmeRenk = PersonelRenk::kirmizi;
    k.dugmeIpucu = QStringLiteral("Değerlendirmeyi sil");
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}

Sayfa PerformansTab::sayfa(const std::shared_ptr<Perf> &performans, const std::shared_ptr<KurumPersonelController> &personel)
{
    Sayfa s = PersonelSekme::sayfa("Performans");
    s.duzen = Duzen::kolon;
    s.ustKayar = true;
    s.kart = &kart;
    Bolum ozet{.liste = QStringLiteral("ozet"), .kart = &perfOzetKarti};
    Bolum kisiler{.baslik = QStringLiteral("Personel Performans Ortalamaları"), .liste = QStringLiteral("kisiler"),
                  .kart = &perfKisiKarti};
    // The only section with a text for an empty list, and the only one that names no card of its
    // own; PerformansTab::kart is set on the page above.
    Bolum hepsi{.baslik = QStringLiteral("Tüm Değerlendirmeler"), .liste = QStringLiteral("degerlendirmeler"),
                .bosMetin = QStringLiteral("Henüz değerlendirme yok.")};
    s.bolumler = {ozet, kisiler, hepsi};
    // Held weakly so that the handlers stored in the page do not keep the controller alive. When
    // it is gone, the && stops before the co_await and the handler gives false.
    const std::weak_ptr<Perf> w = performans;
    s.yuzen = {QStringLiteral("Değerlendirme Ekle"), MaterialIcon::add, PersonelRenk::yesil, QStringLiteral("degerlendir")};
    s.formlar.insert(QStringLiteral("degerlendir"), {perfFormu(personel), {}, [w](Json g) -> QCoro::Task<bool> {
                                                         const auto c = w.lock();
                                                         co_return c && co_await c->ekle(perfGovde(g));
                                                     }});
    SatirEylemi sil;
    sil.soru = {QStringLiteral("Değerlendirmeyi Sil"),
                [](const Json &r) {
                    return QStringLiteral("\"%1\" personelinin %2 değerlendirmesi silinsin mi?")
                        .arg(json::stringAt(r, "ad"), metinYaDaTire(r, "donem"));
                },
                QStringLiteral("Sil"),
                true};
    sil.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        co_return c && co_await c->sil(satirId(r));
    };
    s.satirEylemleri = {{QStringLiteral("sil"), sil}};
    s.yukle = PersonelSekme::yukleme(w.lock());
    // This page does not report loading at all, whatever the controller's state.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    return s;
}

PerformansTab::PerformansTab(std::shared_ptr<Perf> performans, std::shared_ptr<KurumPersonelController> personel,
                             QWidget *parent)
    : OfisSayfaView(sayfa(performans, personel), parent)
{
    setObjectName(QStringLiteral("performansTab"));
    // The staff list is watched too, because veri writes names into the rows and a renamed person
    // would otherwise keep the old one. Both pointers are still needed here, so the base
    // initializer must not move from them.
    PersonelSekme::besle(this, *controller(), {performans->degerlendirmeler.notifier(), personel->personeller.notifier()},
                         PersonelSekme::kaynak(&veri, performans, personel), {"ozet", "kisiler", "degerlendirmeler"});
}
