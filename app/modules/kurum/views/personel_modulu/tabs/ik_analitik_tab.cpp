/*
 * Describes a page as data, which the base view then draws: static functions turn the service's
 * JSON into bars, rows and cards, and the constructor just hands the finished description over.
 * The figures and department shares come from the controller's analytics object, the tree and the
 * staffing from its lists. Those list rows are first reshaped (`agacSatirlari`, `kadroSatirlari`)
 * and then made into cards one at a time. The reshaping adds helper keys such as `derinlik`,
 * `ast`, `kesik`, `baslik` and `sira`, which the card functions read back, so both sides must
 * change together. Loading runs in two coroutines that are handed the controller weakly.
 */
#include "ik_analitik_tab.h"

#include "personel_sekme_ortak.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"

#include <QSet>

#include <cmath>

using namespace Ofis;

namespace {

using Analitik = KurumPersonelAnalitikController;

// The cast is not checked at run time. The callbacks below may therefore run only with the
// controller the constructor passes to the base; another type would be undefined behaviour.
const Analitik &analitikOf(const KurumListeController &c)
{
    return static_cast<const Analitik &>(c);
}

// A code that is blank after trimming shows as a dash. The label lookup gets the untouched value,
// not the trimmed text.
QString depEtiketi(const Json &kod)
{
    const QString k = json::toString(kod).trimmed();
    return k.isEmpty() ? QStringLiteral("—") : PersonelLabel::dep(kod);
}

// Asked when the tab opens (and shown again) only while nothing is shown
// and nothing is on its way; the parameter lives in the coroutine.
QCoro::Task<> acilistaYukle(std::weak_ptr<Analitik> w)
{
    // The strong pointer sits in the coroutine's frame, so the controller outlives the wait for
    // its own load even if the last other owner lets go meanwhile.
    const auto c = w.lock();
    if (!c || c->analitikVar() || c->yukleniyor())
        co_return;
    QCoro::Task<> is = c->load();
    co_await std::move(is);
}

// The refresh asks again even while figures are shown or a load is running; just a controller that
// is gone stops it.
QCoro::Task<> hepsiniYukle(std::weak_ptr<Analitik> w)
{
    const auto c = w.lock();
    if (!c)
        co_return;
    QCoro::Task<> is = c->load();
    co_await std::move(is);
}

// The label is read as UTF-8 because it holds Turkish letters, the key as Latin-1, so keys must
// stay plain ASCII. The card stays hidden until the analytics are there.
OzetKart kpi(const char *etiket, const char *anahtar, IconGlyph ikon, QColor renk)
{
    OzetKart k;
    k.etiket = QString::fromUtf8(etiket);
    k.renk = renk;
    k.ikon = ikon;
    k.yol = QString::fromLatin1(anahtar);
    k.harita = QStringLiteral("analitik");
    k.gorunur = [](KurumListeController &c) { return analitikOf(c).analitikVar(); };
    return k;
}

// Walks depth first and appends a node before its subordinates, which gives the reading order.
// `out`, `gorulen` and `kesildi` are shared by the whole walk; a caller learns whether a call drew
// something by comparing the size of `out`.
void dugumEkle(const Json &dugum, int derinlik, QList<Json> &out, QSet<qint64> &gorulen, bool &kesildi)
{
    if (kesildi)
        return;
    // Checked before appending, so the list ends at 400 rows plus the "…" row. Depths 0 to 8 are
    // drawn; a node at depth 9 leaves the "…" row at depth 8 instead. The flag then ends the whole
    // walk, later siblings and roots included, so there is one such row at most.
    if (out.size() >= IkAnalitikTab::kAgacDugumu || derinlik > IkAnalitikTab::kAgacDerinligi) {
        kesildi = true;
        out.append(Json{{"kesik", true}, {"derinlik", std::min(derinlik, IkAnalitikTab::kAgacDerinligi)}});
        return;
    }
    const Json d = dugum.is_object() ? dugum : Json::object();
    // Just a positive id can mark a repeat. Nodes without one cannot be told apart, so they are
    // drawn wherever they occur.
    if (const qint64 id = satirId(d); id > 0) {
        if (gorulen.contains(id))
            return;
        gorulen.insert(id);
    }
    // The place is kept as an index because the recursion appends to `out` and may move its
    // storage, which would leave a reference dangling. `ast` starts at 0 and is filled in once the
    // subordinates are drawn.
    const qsizetype yer = out.size();
    out.append(Json{{"id", satirId(d)},
                    {"ad_soyad", json::member(d, "ad_soyad")},
                    {"pozisyon", json::member(d, "pozisyon")},
                    {"ast", 0},
                    {"derinlik", derinlik}});
    const Json &astlar = json::member(d, "astlar");
    if (!astlar.is_array())
        return;
    // The subordinates drawn under it, each once.
    int ast = 0;
    for (const Json &a : astlar) {
        // A subordinate counts if its call added a row and the first added row is not the "…" one.
        // With three subordinates of whom one was drawn earlier, that one adds nothing and `ast`
        // becomes 2.
        const qsizetype once = out.size();
        dugumEkle(a, derinlik + 1, out, gorulen, kesildi);
        if (out.size() > once && !json::boolAt(out.at(once), "kesik"))
            ++ast;
    }
    out[yer]["ast"] = ast;
}
} // namespace

QColor IkAnalitikTab::paletRengi(qsizetype sira)
{
    static const QColor palet[] = {QColor(0xFF99C45B), QColor(0xFFB0AB9C), QColor(0xFFE3A857), QColor(0xFF6FA8B8),
                                   QColor(0xFFC56C5B), QColor(0xFF8B7AB8), QColor(0xFF58544B)};
    // A negative `sira` is raised to 0, as its remainder would index before the array. The 7 must
    // equal the number of colours; `sira` 8 gives the colour at index 1.
    return palet[std::max<qsizetype>(0, sira) % 7];
}

qint64 IkAnalitikTab::tamSayi(const Json &v)
{
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    if (v.is_null())
        return 0;
    bool ok = false;
    const qint64 n = json::toString(v).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Text is parsed with a decimal point, so "4.5" gives 4.5 while "4,5" and blank text give none.
// The finite check is needed because "nan" and "inf" parse successfully.
std::optional<double> IkAnalitikTab::reelYaDaYok(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    if (v.is_number())
        return v.get<double>();
    bool ok = false;
    const double d = json::toString(v).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional(d) : std::nullopt;
}

QList<Cubuk> IkAnalitikTab::departmanCubuklari(const Json &a)
{
    const Json &dagilim = json::member(a, "departman_dagilim");
    QList<Cubuk> out;
    if (!dagilim.is_array())
        return out;
    // Shares are taken of active and inactive staff together, not of the sum of the departments.
    // With 30 active and 10 inactive, a department of 10 gets 0.25 and reads "10 kişi (25%)". A
    // total below 1 gives 0 instead of a division by zero; the clamp limits the bar, not the text.
    const qint64 toplam = tamSayi(json::member(a, "aktif")) + tamSayi(json::member(a, "pasif"));
    qsizetype i = 0;
    for (const Json &e : dagilim) {
        const qint64 c = tamSayi(json::member(e, "c"));
        const double pay = toplam < 1 ? 0.0 : double(c) / double(toplam);
        out.append({depEtiketi(json::member(e, "departman")),
                    QStringLiteral("%1 kişi (%2%)").arg(c).arg(std::lround(pay * 100)), std::clamp(pay, 0.0, 1.0),
                    paletRengi(i++)});
    }
    return out;
}

// Any `tip` other than "uyari", a missing one included, is drawn as information.
Kart IkAnalitikTab::tahminKarti(const Json &t)
{
    const bool uyari = json::stringAt(t, "tip", QStringLiteral("bilgi")) == u"uyari";
    Kart k;
    k.rozet = uyari ? MaterialIcon::warning : MaterialIcon::info;
    k.rozetRenk = uyari ? PersonelRenk::amber : PersonelRenk::mavi;
    k.plaka = true;
    k.baslik = json::stringAt(t, "mesaj");
    k.baslikSatiri = 3;
    k.baslikRenk = k.rozetRenk;
    k.zemin = k.rozetRenk;
    k.kenar = k.rozetRenk;
    return k;
}

QList<Json> IkAnalitikTab::agacSatirlari(const QList<Json> &kokler)
{
    QList<Json> out;
    // One set serves all roots: a person already drawn under an earlier root is skipped when
    // listed as a root later.
    QSet<qint64> gorulen;
    bool kesildi = false;
    for (const Json &k : kokler)
        dugumEkle(k, 0, out, gorulen, kesildi);
    return out;
}

Kart IkAnalitikTab::dugumKarti(const Json &r)
{
    Kart k;
    // `dugumEkle` keeps `derinlik` within 0 to 8, so the indent below ends at 20 * 8 * 9 / 2 =
    // 720.
    const int d = int(json::intAt(r, "derinlik"));
    // Each level's block inside its parent's: 20, 60, 120 … from the edge.
    k.girinti = 20 * d * (d + 1) / 2;
    if (json::boolAt(r, "kesik")) {
        k.baslik = QStringLiteral("…");
        k.baslikRenk = PersonelRenk::gri;
        return k;
    }
    k.id = satirId(r);
    const Json &ad = json::member(r, "ad_soyad");
    k.basHarfler = TurkishFormat::firstLetter(ad.is_string() ? json::toString(ad) : QString());
    k.fotoRenk = PersonelRenk::avatar;
    k.baslik = ad.is_null() ? QStringLiteral("-") : json::toString(ad);
    k.satirlar.append({{{{}, ad.is_null() && json::member(r, "pozisyon").is_null()
                                 ? QStringLiteral("-")
                                 : json::stringAt(r, "pozisyon", QStringLiteral("-")),
                         PersonelRenk::gri}}});
    if (const qint64 n = json::intAt(r, "ast"); n > 0) {
        k.cip = QStringLiteral("%1 ast").arg(n);
        k.cipRenk = PersonelRenk::yesil;
    }
    if (d == 0) {
        k.zemin = PersonelRenk::soluk;
        k.kenar = QColor(0x4D99C45B);
    } else {
        k.kenar = QColor(0xFFE0E0E0);
    }
    return k;
}

// An empty list stays empty, without the heading row, so the tab can show its empty text.
// Otherwise the heading goes first and `sira` counts the departments from 0 without it, which
// starts their colours at the first of the palette.
QList<Json> IkAnalitikTab::kadroSatirlari(const QList<Json> &kadro)
{
    if (kadro.isEmpty())
        return kadro;
    QList<Json> out;
    out.reserve(kadro.size() + 1);
    out.append(Json{{"baslik", true}});
    qsizetype i = 0;
    for (const Json &r : kadro) {
        Json s = r.is_object() ? r : Json::object();
        s["sira"] = i++;
        out.append(std::move(s));
    }
    return out;
}

Kart IkAnalitikTab::kadroKarti(const Json &r)
{
    Kart k;
    if (json::boolAt(r, "baslik")) {
        k.baslik = QStringLiteral("Departman Kadro Durumu");
        k.satirlar.append({{{{}, QStringLiteral("Planlama: Mevcut × 1.2 büyüme hedefi"), PersonelRenk::gri}}});
        k.kenar = QColor(Qt::transparent);
        return k;
    }
    const qint64 m = tamSayi(json::member(r, "mevcut"));
    const qint64 p = tamSayi(json::member(r, "planlanan"));
    const qint64 a = tamSayi(json::member(r, "acik"));
    // Without a plan a department counts as full. With 7 of 10 the value reads "70%" and the bar
    // is amber, since 0.7 still belongs to amber; 6 of 10 is red. 12 of 10 reads "120%" while the
    // bar stops at 1. The open positions come from the service and are not worked out from these
    // two.
    const double f = p < 1 ? 1.0 : double(m) / double(p);
    const QColor renk = paletRengi(json::intAt(r, "sira"));
    k.rozet = MaterialIcon::work;
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = depEtiketi(json::member(r, "departman"));
    if (a > 0) {
        k.isaret = QStringLiteral("%1 açık pozisyon").arg(a);
        k.isaretRenk = PersonelRenk::amber;
    }
    k.satirlar.append({{{{}, QStringLiteral("Mevcut %1").arg(m), PersonelRenk::acikYesil},
                        {{}, QStringLiteral("Planlanan %1").arg(p), PersonelRenk::mavi},
                        {{}, QStringLiteral("Açık %1").arg(a), a < 1 ? PersonelRenk::acikGri : PersonelRenk::amber}}});
    k.deger = QStringLiteral("%1%").arg(std::lround(f * 100));
    k.degerRenk = f >= 1 ? PersonelRenk::acikYesil : PersonelRenk::amber;
    k.degerAlt = QStringLiteral("Doluluk");
    k.pay = std::clamp(f, 0.0, 1.0);
    k.payRenk = f >= 1 ? PersonelRenk::acikYesil : f >= 0.7 ? PersonelRenk::amber : PersonelRenk::kirmizi;
    return k;
}

Sayfa IkAnalitikTab::sayfa(const std::shared_ptr<KurumPersonelAnalitikController> &c)
{
    // The loading callbacks capture this weak pointer, so the page description does not keep the
    // controller alive; the others use the controller passed to them.
    const std::weak_ptr<Analitik> w = c;
    Sayfa s = PersonelSekme::sayfa("İK Analitik");
    s.duzen = Duzen::sekmeli;
    s.liste = QStringLiteral("organizasyon");
    s.ust.ikon = MaterialIcon::analytics;
    s.ust.baslik = QStringLiteral("İK Analitik");
    s.ust.listeler = {QStringLiteral("kadro"), QStringLiteral("organizasyon")};
    // The department count is the number of `kadro` rows, not of the entries in the distribution.
    s.ust.metin = [](KurumListeController &kc) {
        const Analitik &a = analitikOf(kc);
        return a.analitikVar() ? QStringLiteral("%1 aktif personel • %2 departman")
                                     .arg(yolDegeri(a.analitik(), QStringLiteral("aktif")))
                                     .arg(a.kadro().size())
                               : QStringLiteral("Analitik verisi bekleniyor");
    };
    s.ust.eylemli = true;
    s.ust.donen = true;

    const auto kpiSayfasi = [] {
        Sayfa a = PersonelSekme::sayfa("KPI & Özet");
        a.duzen = Duzen::kolon;
        OzetKart turnover = kpi("Turnover %", "turnover", MaterialIcon::swapVert, PersonelRenk::amber);
        turnover.hesap = [](const KurumListeController &kc) {
            QString v = yolDegeri(analitikOf(kc).analitik(), QStringLiteral("turnover"));
            v.append(u'%');
            return v;
        };
        OzetKart performans = kpi("Ort. Performans", "ort_performans", MaterialIcon::trendingUp, PersonelRenk::mavi);
        // Two decimals, so 4.256 reads "4.26"; a value that is no number reads "-".
        performans.hesap = [](const KurumListeController &kc) {
            const auto v = reelYaDaYok(json::member(analitikOf(kc).analitik(), "ort_performans"));
            return v ? QString::number(*v, 'f', 2) : QStringLiteral("-");
        };
        a.ozet = {kpi("Aktif Personel", "aktif", MaterialIcon::people, PersonelRenk::acikYesil),
                  kpi("Pasif / Ayrılan", "pasif", MaterialIcon::personOff, PersonelRenk::acikGri),
                  turnover,
                  performans,
                  kpi("Aktif Onboarding", "aktif_onboarding", MaterialIcon::flag, PersonelRenk::yesil),
                  kpi("Sertifika Dolacak", "sertifika_dolacak", MaterialIcon::badge, PersonelRenk::kirmizi),
                  kpi("Sözleşme Yaklaşan", "sozlesme_yaklasan", MaterialIcon::description, PersonelRenk::amber),
                  kpi("Bekleyen Talep", "bekleyen_talep", MaterialIcon::supportAgent, PersonelRenk::mavi),
                  kpi("Devamsızlık (gün)", "devamsizlik_gun", MaterialIcon::eventBusy, PersonelRenk::kirmizi)};
        a.ozetSutunu = 3;
        Bolum dagilim{.baslik = QStringLiteral("Departman Dağılımı"), .liste = QStringLiteral("tahminler")};
        dagilim.cubuklar = [](const KurumListeController &kc) { return departmanCubuklari(analitikOf(kc).analitik()); };
        dagilim.harita = QStringLiteral("analitik");
        dagilim.ikon = MaterialIcon::accountTree;
        dagilim.boy = 44;
        dagilim.gorunur = [](const KurumListeController &kc) {
            const Json &d = json::member(analitikOf(kc).analitik(), "departman_dagilim");
            return d.is_array() && !d.empty();
        };
        Bolum tahmin{.baslik = QStringLiteral("Tahminsel Analiz & Uyarılar"), .liste = QStringLiteral("tahminler"),
                     .kart = &tahminKarti};
        a.bolumler = {dagilim, tahmin};
        a.bosMetin = QStringLiteral("Veri yok");
        a.bosIkon = MaterialIcon::analytics;
        // The stored copy shows before the service answers; "Veri yok" once nothing came.
        a.kartsiz = [](KurumListeController &kc) { return !analitikOf(kc).analitikVar() && !kc.yukleniyor(); };
        // Loading belongs to the outer page's `yukle`. This one finishes at once, so showing the
        // inner page starts no second load.
        a.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
        // Both values that `kartsiz` reads have their signal here; a callback that comes to depend
        // on another field needs that field's signal added.
        a.tazele = [](KurumListeController &kc) {
            return QList<const RxSignal *>{analitikOf(kc).analitik.notifier(), kc.yukleniyor.notifier()};
        };
        return a;
    };
    s.sekmeler = {
        {.baslik = QStringLiteral("KPI & Özet"), .ikon = MaterialIcon::insertChart, .liste = QStringLiteral("tahminler"),
         .sayfa = kpiSayfasi},
        {.baslik = QStringLiteral("Org. Ağacı"), .ikon = MaterialIcon::accountTree,
         .liste = QStringLiteral("organizasyon"), .kart = &dugumKarti,
         .bosMetin = QStringLiteral("Organizasyon ağacı için personel kayıtlarına\nyönetici_personel_id değeri atayın."),
         .satirlar = &agacSatirlari},
        {.baslik = QStringLiteral("Kadro"), .ikon = MaterialIcon::history, .liste = QStringLiteral("kadro"),
         .kart = &kadroKarti, .bosMetin = QStringLiteral("Kadro verisi yok."), .satirlar = &kadroSatirlari},
    };
    // These lambdas are not coroutines themselves. They pass `w` by value, so it does not depend
    // on a lambda that may be gone when the coroutine resumes.
    s.yukle = [w](KurumListeController &) { return acilistaYukle(w); };
    s.yenileme = [w](KurumListeController &) { return hepsiniYukle(w); };
    return s;
}

// `c` is copied for the base rather than moved: `sayfa(c)` reads it in the same call, and the
// order in which arguments are evaluated is not fixed.
IkAnalitikTab::IkAnalitikTab(std::shared_ptr<KurumPersonelAnalitikController> c, QWidget *parent)
    : OfisSayfaView(c, sayfa(c), parent)
{
    setObjectName(QStringLiteral("ikAnalitikTab"));
}
