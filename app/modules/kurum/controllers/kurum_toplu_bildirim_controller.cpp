/*
 * Connects the server reads to the controller's observable state. The constructor declares each
 * read with its request and target, and most replies first pass through a small coroutine that
 * turns a malformed success into a failure, so bad data is not stored. Watchers then derive
 * further state, such as the basket keys and the report header. onInit adds watchers that ask
 * again when the audience or a filter changes, while sifirla resets everything for a new
 * institution and silences them with m_sifirlaniyor. gonderim and the notice methods give sendings
 * a common setup.
 */
#include "kurum_toplu_bildirim_controller.h"

#include "kurum_auth_controller.h"
#include "kurum_toplu_bildirim_ortak.h"
#include "ofis/ofis_bildirim.h"

#include "core/guarded.h"
#include "services/api_services/kurum_iletisim_api_service.h"

#include <QDebug>

// The notification centre's reads, its reset and its notices. The compose
// tab, the templates, the history, the individual sending and the provider
// settings each have their own kurum_toplu_bildirim_*.cpp.

namespace {
using TopluBildirimOrtak::Yanit;

// Changes only the outcome and the message, so the caller's normal error path handles a reply of
// the wrong shape.
ApiResponse beklenmeyenBildirimYaniti(ApiResponse r)
{
    r.success = false;
    r.message = KurumListeController::kBeklenmeyen;
    return r;
}

bool bildirimSayiMi(const Json &v)
{
    // A missing member reads as null, so null has to pass.
    return v.is_null() || v.is_number();
}

// Every value of an object a number (or missing).
bool bildirimSayilari(const Json &o)
{
    if (o.is_null())
        return true;
    // An array or a bare number is refused, though a missing group was accepted above.
    if (!o.is_object())
        return false;
    for (const auto &v : o)
        if (!bildirimSayiMi(v))
            return false;
    return true;
}

// A count reply: "data" an object of numbers.
Yanit aliciSayimiDenetle(Yanit istek)
{
    ApiResponse r = co_await std::move(istek);
    // Stricter than bildirimSayilari alone, which would let null pass: here "data" must exist. A
    // count of 5 passes, the text "5" turns the reply into a failure.
    if (r.success && !(r.payload().is_object() && bildirimSayilari(r.payload())))
        co_return beklenmeyenBildirimYaniti(std::move(r));
    co_return r;
}

// A statistics reply: "data" an object whose "ozet" and "kanal" hold numbers.
Yanit bildirimIstatistikDenetle(Yanit istek)
{
    ApiResponse r = co_await std::move(istek);
    // A reply that already failed goes on unchanged and keeps its own message.
    if (!r.success)
        co_return r;
    const Json &d = r.payload();
    if (!d.is_object() || !bildirimSayilari(json::member(d, "ozet")) || !bildirimSayilari(json::member(d, "kanal")))
        co_return beklenmeyenBildirimYaniti(std::move(r));
    co_return r;
}

// A delivery report: "data" holds the sending and its records, read as the
// reply's own members.
Yanit bildirimDetayDuzle(Yanit istek)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    if (!r.payload().is_object())
        co_return beklenmeyenBildirimYaniti(std::move(r));
    // Moved up, not copied: a report of thousands of records.
    Json &d = (*r.data)["data"];
    // Both parts are taken out before anything is written to the reply, so d is no longer used
    // once the object it points into changes. A missing part becomes null.
    Json bildirim = d.contains("bildirim") ? std::move(d["bildirim"]) : Json();
    Json kayitlar = d.contains("kayitlar") ? std::move(d["kayitlar"]) : Json();
    (*r.data)["bildirim"] = std::move(bildirim);
    (*r.data)["kayitlar"] = std::move(kayitlar);
    co_return r;
}

// The history's rows narrowed by the filters of when it was asked.
Yanit bildirimGecmisSuz(Yanit istek, KurumTopluBildirimController::GecmisSuzgeci s)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    const Json &d = r.payload();
    // No data at all is accepted as it is; anything else that is not an array is a failure.
    if (d.is_null())
        co_return r;
    if (!d.is_array())
        co_return beklenmeyenBildirimYaniti(std::move(r));
    Json kalan = Json::array();
    for (const Json &satir : d)
        if (satir.is_object() && KurumTopluBildirimController::gecmisteKalir(satir, s))
            kalan.push_back(satir);
    (*r.data)["data"] = std::move(kalan);
    co_return r;
}
// A search reply: its rows that are objects, the first ones shown.
Yanit aliciAramaKes(Yanit istek)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    const Json &d = r.payload();
    // Unlike in the history, null is a failure here too.
    if (!d.is_array())
        co_return beklenmeyenBildirimYaniti(std::move(r));
    Json kalan = Json::array();
    for (const Json &satir : d) {
        if (satir.is_object())
            kalan.push_back(satir);
        // Counted after filtering, so rows that are not objects do not use up places among the
        // shown results.
        if (kalan.size() >= size_t(KurumTopluBildirimController::kAramaSiniri))
            break;
    }
    (*r.data)["data"] = std::move(kalan);
    co_return r;
}
} // namespace

KurumTopluBildirimController::KurumTopluBildirimController()
{
    // The filters are read when the request is made, not when the read is declared. Channel and
    // status go to the server, and the snapshot from gecmisSuzgeci() narrows the rows that come
    // back.
    Okuma gecmis{kGecmis, [this](const Ofis::Baglam &b) {
                     return bildirimGecmisSuz(KurumIletisimApiService::topluBildirimListesi(b.kurumId, filtreKanal(),
                                                                                     filtreDurum()),
                                      gecmisSuzgeci());
                 }};
    Okuma istatistik{kIstatistik, [](const Ofis::Baglam &b) {
                         return bildirimIstatistikDenetle(KurumIletisimApiService::topluBildirimIstatistik(b.kurumId));
                     }};
    // The reply holds one object rather than rows, so it is read whole from "data".
    istatistik.kaynak = Kaynak::butun;
    istatistik.uye = "data";
    istatistik.eksik = Eksik::bosaltilir;
    Okuma sablonlar{kOzelSablonlar, [](const Ofis::Baglam &b) {
                        return KurumIletisimApiService::mesajSablonListesi(b.kurumId);
                    }};
    Okuma alici;
    alici.liste = kAliciYaniti;
    alici.kaynak = Kaynak::butun;
    alici.uye = "data";
    alici.eksik = Eksik::bosaltilir;
    // The parameter is the bare audience name, not an object.
    alici.parametreli = [](const Ofis::Baglam &b, const Json &p) {
        return aliciSayimiDenetle(KurumIletisimApiService::topluBildirimAliciSay(b.kurumId, json::toString(p)));
    };
    // The sending's header first, so its records come to a header already set.
    Okuma detay;
    detay.liste = kDetayBasligi;
    detay.kaynak = Kaynak::butun;
    detay.uye = "bildirim";
    detay.eksik = Eksik::bosaltilir;
    // The records come from the same reply as the header. Both are found at the top level because
    // bildirimDetayDuzle lifted them there.
    detay.ekHedefler = {{kDetayKayitlari, "kayitlar", false}};
    detay.parametreli = [](const Ofis::Baglam &b, const Json &p) {
        return bildirimDetayDuzle(KurumIletisimApiService::topluBildirimDetay(b.kurumId, json::toInt(p)));
    };
    Okuma arama;
    arama.liste = kAramaSonuclari;
    // p is the object aliciAra builds; "tip" is absent when no type was chosen, and the request
    // then gets nullopt.
    arama.parametreli = [](const Ofis::Baglam &b, const Json &p) {
        const Json &tip = json::member(p, "tip");
        return aliciAramaKes(KurumIletisimApiService::aliciAra(
            b.kurumId, json::stringAt(p, "aranan"),
            tip.is_string() ? std::optional<QString>(json::toString(tip)) : std::nullopt));
    };
    okumalar({gecmis, istatistik, sablonlar, alici, detay, arama}, Sira::birlikte);
    bildirimStili(Ofis::Bildirim::merkez);
    harita(kIstatistik).subscribe(this, [this] { istatistikGeldi(); });
    // Favourites use the same key as the basket, so one recipient can be looked up in either set.
    // The set is rebuilt whole at each change of the list.
    favoriler.subscribe(this, [this] {
        m_favoriKimlikleri.clear();
        for (const Json &f : favoriler())
            m_favoriKimlikleri.insert(aliciKimligi(f));
    });
    // Single adds and removes keep the set right themselves and raise m_sepetKendi; other changes
    // to the list need the full rebuild.
    seciliAlicilar.subscribe(this, [this] {
        if (!m_sepetKendi)
            sepetKimlikleriniKur();
    });
    harita(kDetayBasligi).subscribe(this, [this] {
        const Json &b = harita(kDetayBasligi)();
        // An empty object counts as no report, so readers of detayBildirim need to test only for a
        // value.
        detayBildirim = b.is_object() && !b.empty() ? std::optional<Json>(b) : std::nullopt;
    });
}

void KurumTopluBildirimController::onInit()
{
    // A new audience needs a new count, except during a reset, when the coming load asks for it.
    hedefKitle.subscribe(this, [this] {
        if (!m_sifirlaniyor)
            Guarded::start(aliciSayiniHesapla());
    });
    // A change in any of these three asks for the history again. The date filters are not watched
    // here.
    for (const RxSignal *s : {filtreKanal.notifier(), filtreDurum.notifier(), filtreHedef.notifier()})
        connect(s, &RxSignal::changed, this, [this] {
            if (!m_sifirlaniyor)
                Guarded::start(gecmisYukle());
        });
    // Called last, so the watchers are already in place when the base class does its own start.
    KurumListeController::onInit();
}

// The reads and, beside them, the audience's count.
QCoro::Task<> KurumTopluBildirimController::load()
{
    if (kurumId() > 0) {
        qDebug().noquote() << QStringLiteral("📨 [TopluBildirim] veriler yükleniyor: kurum_id=%1 kurum=%2")
                                  .arg(kurumId())
                                  .arg(kurumAdi());
        // These run beside the main reads and are not awaited, so a slow count or favourites list
        // does not hold back the returned task.
        Guarded::start(aliciSayiniHesapla());
        Guarded::start(favoriListYukle());
        // Unsaved settings stay until the tab reloads them.
        if (providerlar().isEmpty())
            Guarded::start(providerListYukle());
        // sifirla lowers this flag, so the settings are read again for the next institution but
        // not on a plain reload.
        if (!m_ayarYuklendi)
            Guarded::start(smsAyarYukle());
    }
    // Not a coroutine itself: it hands on the task of the base reads, which the caller awaits.
    return yukle(false);
}

// The composition, counts, filters and report of one institution go with it.
void KurumTopluBildirimController::sifirla()
{
    baslikCtrl = QString();
    mesajCtrl = QString();
    mesajSecimi = Secim{};
    gecmisAramaCtrl = QString();
    zamanlamaTarihi = std::nullopt;
    // The busy flags are lowered here because a coroutine of the old institution, such as
    // favoriListYukle, returns without touching its own once the generation has changed.
    gecmisYukleniyor = false;
    aliciSayisiYukleniyor = false;
    sablonYukleniyor = false;
    detayYukleniyor = false;
    aliciSayilari = bosAliciSayilari();
    ozetIstatistik = bosIstatistik();
    kanalIstatistik = QHash<QString, qint64>();
    smsAyar = varsayilanSmsAyar();
    providerlar = Rows();
    detayBildirim = std::nullopt;
    bireyselBaslikCtrl = QString();
    bireyselMesajCtrl = QString();
    aliciAramaCtrl = QString();
    aramaSonuclari = Rows();
    seciliAlicilar = Rows();
    favoriler = Rows();
    ilerlemeOrani = 0;
    ilerlemeMesaji = QString();
    gonderimBitti = false;
    m_soruluyor = false;
    // The question may still be open. Its answer then does nothing, since bireyselGonder compares
    // the generation before sending.
    m_bireyselSoruluyor = false;
    bireyselGonderiliyor = false;
    aliciAraniyor = false;
    favoriYukleniyor = false;
    ayarYukleniyor = false;
    m_sepet.clear();
    m_favoriKimlikleri.clear();
    m_alanIlkMetinleri.clear();
    m_ayarYuklendi = false;
    providerAlanCtrls.clear();
    genelAyarCtrls.clear();
    // Raised rather than set to a fixed value, so each reset gives a number different from the one
    // before.
    ayarFormuNesli = ayarFormuNesli() + 1;
    // The watchers would ask again; the new institution's load does.
    m_sifirlaniyor = true;
    // From here to the lowering of m_sifirlaniyor, each assignment may wake a watcher from onInit.
    // With the flag up, none of them sends a request for a half-reset state.
    filtreKanal = std::nullopt;
    filtreDurum = std::nullopt;
    filtreBaslangic = std::nullopt;
    filtreBitis = std::nullopt;
    filtreHedef = std::nullopt;
    hedefKitle = QStringLiteral("tumu");
    m_sifirlaniyor = false;
    gonderimKanali = QStringLiteral("bildirim");
    secilenOncelik = QStringLiteral("normal");
    bireyselKanal = QStringLiteral("bildirim");
    bireyselOncelik = QStringLiteral("normal");
    KurumListeController::sifirla();
}
QString KurumTopluBildirimController::kurumAdi() const
{
    const auto &k = KurumAuthController::bul()->currentKurum();
    // Empty when no institution is signed in, so callers can use the text without a check.
    return k ? k->kurumAdi : QString();
}

QHash<QString, qint64> KurumTopluBildirimController::bosAliciSayilari()
{
    // Read from an empty object against the fixed key list, instead of returning a hash without
    // keys.
    return TopluBildirimOrtak::sayilarOku(Json::object(), TopluBildirimOrtak::kAliciAnahtarlari);
}

QHash<QString, qint64> KurumTopluBildirimController::bosIstatistik()
{
    return TopluBildirimOrtak::sayilarOku(Json::object(), TopluBildirimOrtak::kIstatistikAnahtarlari);
}

Json KurumTopluBildirimController::varsayilanSmsAyar()
{
    // Stands in until smsAyarYukle brings the institution's own settings. "ayarlar" is an empty
    // object, not null, so it keeps the shape of an object.
    return Json{{"provider", "netgsm"}, {"ayarlar", Json::object()}, {"gonderici_adi", "NUVELA"},
                {"gunluk_limit", 0},    {"aktif", 1},               {"birim_ucret", 0.09},
                {"email_aktif", 1}};
}

// The common setup of a sending; the caller adds only the request and the success text.
Ofis::Gonderim KurumTopluBildirimController::gonderim(Ofis::Yazma istek, QString basariMetni) const
{
    Ofis::Gonderim g;
    g.istek = std::move(istek);
    g.basari = std::move(basariMetni);
    g.bildirim = Ofis::Bildirim::merkez;
    // No automatic reload follows a sending. Each caller fetches just what it changed, as
    // favoriDegistir does with the favourites.
    g.yenile = false;
    // The text is made now, so it shows the institution id at the time the sending was prepared.
    g.oturumYok = QStringLiteral("Kurum bilgisi alınamadı (kurum_id=%1)").arg(kurumId());
    return g;
}

void KurumTopluBildirimController::basari(const QString &metin) const
{
    OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::basari, metin);
}

// Const, so that const checks such as bireyselGonderilebilir can tell the user why they refuse.
void KurumTopluBildirimController::hataGoster(const QString &metin) const
{
    OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::hata, metin);
}
