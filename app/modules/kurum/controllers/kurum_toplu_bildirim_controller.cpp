#include "kurum_toplu_bildirim_controller.h"

#include "kurum_auth_controller.h"
#include "ofis/ofis_bildirim.h"

#include "core/clock.h"
#include "core/csv_writer.h"
#include "core/guarded.h"
#include "core/sms_sayaci.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "platform/clipboard.h"
#include "services/api_services/kurum_iletisim_api_service.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <coroutine>

namespace {
using Task = QCoro::Task<ApiResponse>;

const QStringList kAliciAnahtarlari{QStringLiteral("ogrenci"), QStringLiteral("veli"), QStringLiteral("ogretmen"),
                                    QStringLiteral("personel"), QStringLiteral("danisman"), QStringLiteral("toplam")};
const QStringList kIstatistikAnahtarlari{QStringLiteral("toplam"),        QStringLiteral("gonderildi"),
                                         QStringLiteral("zamanlandi"),    QStringLiteral("hata"),
                                         QStringLiteral("toplam_alici"),  QStringLiteral("toplam_basari"),
                                         QStringLiteral("bugun_alici")};

ApiResponse beklenmeyen(ApiResponse r)
{
    r.success = false;
    r.message = KurumListeController::kBeklenmeyen;
    return r;
}

bool sayiMi(const Json &v)
{
    return v.is_null() || v.is_number();
}

// Every value of an object a number (or missing).
bool sayilar(const Json &o)
{
    if (o.is_null())
        return true;
    if (!o.is_object())
        return false;
    for (const auto &v : o)
        if (!sayiMi(v))
            return false;
    return true;
}

// A count reply: "data" an object of numbers.
Task sayimDenetle(Task istek)
{
    ApiResponse r = co_await std::move(istek);
    if (r.success && !(r.payload().is_object() && sayilar(r.payload())))
        co_return beklenmeyen(std::move(r));
    co_return r;
}

// A statistics reply: "data" an object whose "ozet" and "kanal" hold numbers.
Task istatistikDenetle(Task istek)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    const Json &d = r.payload();
    if (!d.is_object() || !sayilar(json::member(d, "ozet")) || !sayilar(json::member(d, "kanal")))
        co_return beklenmeyen(std::move(r));
    co_return r;
}

// A delivery report: "data" holds the sending and its records, read as the
// reply's own members.
Task detayDuzle(Task istek)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    if (!r.payload().is_object())
        co_return beklenmeyen(std::move(r));
    // Moved up, not copied: a report of thousands of records.
    Json &d = (*r.data)["data"];
    Json bildirim = d.contains("bildirim") ? std::move(d["bildirim"]) : Json();
    Json kayitlar = d.contains("kayitlar") ? std::move(d["kayitlar"]) : Json();
    (*r.data)["bildirim"] = std::move(bildirim);
    (*r.data)["kayitlar"] = std::move(kayitlar);
    co_return r;
}

// The history's rows narrowed by the filters of when it was asked.
Task gecmisSuz(Task istek, KurumTopluBildirimController::GecmisSuzgeci s)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    const Json &d = r.payload();
    if (d.is_null())
        co_return r;
    if (!d.is_array())
        co_return beklenmeyen(std::move(r));
    Json kalan = Json::array();
    for (const Json &satir : d)
        if (satir.is_object() && KurumTopluBildirimController::gecmisteKalir(satir, s))
            kalan.push_back(satir);
    (*r.data)["data"] = std::move(kalan);
    co_return r;
}

std::optional<QDateTime> satirZamani(const Json &satir)
{
    QString t = json::stringAt(satir, "olusturma_tarihi").trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u' ', u'T');
    QDateTime an = QDateTime::fromString(t, Qt::ISODate);
    if (!an.isValid())
        return std::nullopt;
    return an;
}

QHash<QString, qint64> sayilarOku(const Json &o, const QStringList &anahtarlar)
{
    QHash<QString, qint64> h;
    for (const QString &a : anahtarlar)
        h.insert(a, json::intAt(o, a.toStdString()));
    return h;
}

// A question through the notifier, awaited; no notifier: not confirmed.
class OnaySorusu
{
public:
    OnaySorusu(QString baslik, QString metin, QString dugme)
        : m_baslik(std::move(baslik))
        , m_metin(std::move(metin))
        , m_dugme(std::move(dugme))
    {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h)
    {
        UserNotifier *n = UserNotifier::current();
        if (!n)
            return false;
        auto d = m_durum;
        n->confirm(m_baslik, m_metin, m_dugme, UserNotifier::Action::plain, [d](bool evet) {
            if (d->cevap)
                return;
            d->cevap = evet;
            if (d->bekleyen)
                std::exchange(d->bekleyen, {}).resume();
        });
        if (d->cevap)
            return false;
        d->bekleyen = h;
        return true;
    }
    bool await_resume() const { return m_durum->cevap.value_or(false); }

private:
    struct Durum
    {
        std::optional<bool> cevap;
        std::coroutine_handle<> bekleyen;
    };
    QString m_baslik, m_metin, m_dugme;
    std::shared_ptr<Durum> m_durum = std::make_shared<Durum>();
};

// A search reply: its rows that are objects, the first ones shown.
Task aramaKes(Task istek)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    const Json &d = r.payload();
    if (!d.is_array())
        co_return beklenmeyen(std::move(r));
    Json kalan = Json::array();
    for (const Json &satir : d) {
        if (satir.is_object())
            kalan.push_back(satir);
        if (kalan.size() >= size_t(KurumTopluBildirimController::kAramaSiniri))
            break;
    }
    (*r.data)["data"] = std::move(kalan);
    co_return r;
}

// A value of the settings as the text an editor shows.
QString ayarMetni(const Json &v)
{
    if (v.is_null())
        return QString();
    if (v.is_number_float()) {
        QString t = QString::number(v.get<double>(), 'f', 4);
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
        return t;
    }
    return json::toString(v);
}

QString tutarMetni(double tutar)
{
    return QStringLiteral("₺") + QString::number(tutar, 'f', 2);
}
} // namespace

KurumTopluBildirimController::KurumTopluBildirimController()
{
    Okuma gecmis{kGecmis, [this](const Ofis::Baglam &b) {
                     return gecmisSuz(KurumIletisimApiService::topluBildirimListesi(b.kurumId, filtreKanal(),
                                                                                     filtreDurum()),
                                      gecmisSuzgeci());
                 }};
    Okuma istatistik{kIstatistik, [](const Ofis::Baglam &b) {
                         return istatistikDenetle(KurumIletisimApiService::topluBildirimIstatistik(b.kurumId));
                     }};
    istatistik.kaynak = Kaynak::butun;
    istatistik.uye = "data";
    Okuma sablonlar{kOzelSablonlar, [](const Ofis::Baglam &b) {
                        return KurumIletisimApiService::mesajSablonListesi(b.kurumId);
                    }};
    Okuma alici;
    alici.liste = kAliciYaniti;
    alici.kaynak = Kaynak::butun;
    alici.uye = "data";
    alici.parametreli = [](const Ofis::Baglam &b, const Json &p) {
        return sayimDenetle(KurumIletisimApiService::topluBildirimAliciSay(b.kurumId, json::toString(p)));
    };
    // The sending's header first, so its records come to a header already set.
    Okuma detay;
    detay.liste = kDetayBasligi;
    detay.kaynak = Kaynak::butun;
    detay.uye = "bildirim";
    detay.eksik = Eksik::bosaltilir;
    detay.ekHedefler = {{kDetayKayitlari, "kayitlar", false}};
    detay.parametreli = [](const Ofis::Baglam &b, const Json &p) {
        return detayDuzle(KurumIletisimApiService::topluBildirimDetay(b.kurumId, json::toInt(p)));
    };
    Okuma arama;
    arama.liste = kAramaSonuclari;
    arama.parametreli = [](const Ofis::Baglam &b, const Json &p) {
        const Json &tip = json::member(p, "tip");
        return aramaKes(KurumIletisimApiService::aliciAra(
            b.kurumId, json::stringAt(p, "aranan"),
            tip.is_string() ? std::optional<QString>(json::toString(tip)) : std::nullopt));
    };
    okumalar({gecmis, istatistik, sablonlar, alici, detay, arama}, Sira::birlikte);
    bildirimStili(Ofis::Bildirim::merkez);
    harita(kIstatistik).subscribe(this, [this] { istatistikGeldi(); });
    favoriler.subscribe(this, [this] {
        m_favoriKimlikleri.clear();
        for (const Json &f : favoriler())
            m_favoriKimlikleri.insert(aliciKimligi(f));
    });
    seciliAlicilar.subscribe(this, [this] {
        if (!m_sepetKendi)
            sepetKimlikleriniKur();
    });
    harita(kDetayBasligi).subscribe(this, [this] {
        const Json &b = harita(kDetayBasligi)();
        detayBildirim = b.is_object() && !b.empty() ? std::optional<Json>(b) : std::nullopt;
    });
}

void KurumTopluBildirimController::onInit()
{
    hedefKitle.subscribe(this, [this] {
        if (!m_sifirlaniyor)
            Guarded::start(aliciSayiniHesapla());
    });
    for (const RxSignal *s : {filtreKanal.notifier(), filtreDurum.notifier(), filtreHedef.notifier()})
        connect(s, &RxSignal::changed, this, [this] {
            if (!m_sifirlaniyor)
                Guarded::start(gecmisYukle());
        });
    KurumListeController::onInit();
}

// The reads and, beside them, the audience's count.
QCoro::Task<> KurumTopluBildirimController::load()
{
    if (kurumId() > 0) {
        qDebug().noquote() << QStringLiteral("📨 [TopluBildirim] veriler yükleniyor: kurum_id=%1 kurum=%2")
                                  .arg(kurumId())
                                  .arg(kurumAdi());
        Guarded::start(aliciSayiniHesapla());
        Guarded::start(favoriListYukle());
        // Unsaved settings stay until the tab reloads them.
        if (providerlar().isEmpty())
            Guarded::start(providerListYukle());
        if (!m_ayarYuklendi)
            Guarded::start(smsAyarYukle());
    }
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
    ayarFormuNesli = ayarFormuNesli() + 1;
    // The watchers would ask again; the new institution's load does.
    m_sifirlaniyor = true;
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
    return k ? k->kurumAdi : QString();
}

QHash<QString, qint64> KurumTopluBildirimController::bosAliciSayilari()
{
    return sayilarOku(Json::object(), kAliciAnahtarlari);
}

QHash<QString, qint64> KurumTopluBildirimController::bosIstatistik()
{
    return sayilarOku(Json::object(), kIstatistikAnahtarlari);
}

Json KurumTopluBildirimController::varsayilanSmsAyar()
{
    return Json{{"provider", "netgsm"}, {"ayarlar", Json::object()}, {"gonderici_adi", "NUVELA"},
                {"gunluk_limit", 0},    {"aktif", 1},               {"birim_ucret", 0.09},
                {"email_aktif", 1}};
}

Ofis::Gonderim KurumTopluBildirimController::gonderim(Ofis::Yazma istek, QString basariMetni) const
{
    Ofis::Gonderim g;
    g.istek = std::move(istek);
    g.basari = std::move(basariMetni);
    g.bildirim = Ofis::Bildirim::merkez;
    g.yenile = false;
    g.oturumYok = QStringLiteral("Kurum bilgisi alınamadı (kurum_id=%1)").arg(kurumId());
    return g;
}

void KurumTopluBildirimController::basari(const QString &metin) const
{
    OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::basari, metin);
}

void KurumTopluBildirimController::hataGoster(const QString &metin) const
{
    OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::hata, metin);
}

// ---- compose

QCoro::Task<> KurumTopluBildirimController::aliciSayiniHesapla()
{
    if (kurumId() <= 0) {
        qDebug().noquote() << QStringLiteral("⏭ [TopluBildirim] alıcı sayımı atlandı: kurum yok");
        co_return;
    }
    auto self = shared_from_this();
    const QString hedef = hedefKitle();
    aliciSayisiYukleniyor = true;
    QCoro::Task<bool> is = iste(kAliciYaniti, Json(hedef.toStdString()));
    const bool ok = co_await std::move(is);
    if (isClosed())
        co_return;
    if (ok)
        aliciSayilari = sayilarOku(okunan(kAliciYaniti), kAliciAnahtarlari);
    aliciSayisiYukleniyor = isteniyor(kAliciYaniti);
    qDebug().noquote() << QStringLiteral("👥 [TopluBildirim] alıcı sayısı: kurum_id=%1 hedef=%2 success=%3 toplam=%4")
                              .arg(kurumId())
                              .arg(hedef, ok ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(aliciSayilari().value(QStringLiteral("toplam")));
}

QString KurumTopluBildirimController::kanalAdi(const QString &kanal)
{
    if (kanal == u"sms")
        return QStringLiteral("SMS");
    if (kanal == u"eposta")
        return QStringLiteral("E-Posta");
    if (kanal == u"tumu")
        return QStringLiteral("Tümü");
    return QStringLiteral("Push Bildirim");
}

QString KurumTopluBildirimController::hedefLabel(const QString &kod)
{
    if (kod == u"ogrenci")
        return QStringLiteral("Öğrenciler");
    if (kod == u"veli")
        return QStringLiteral("Veliler");
    if (kod == u"ogretmen")
        return QStringLiteral("Öğretmenler");
    if (kod == u"personel")
        return QStringLiteral("Personel");
    if (kod == u"danisman")
        return QStringLiteral("Danışmanlar");
    return QStringLiteral("Tüm Kullanıcılar");
}

void KurumTopluBildirimController::placeholderEkle(const QString &yer)
{
    QString metin = mesajCtrl();
    const Secim s = mesajSecimi();
    int imlec = 0;
    if (s.bas < 0 || s.son < 0 || s.bas > metin.size() || s.son > metin.size()) {
        metin += yer;
        imlec = int(metin.size());
    } else {
        const int bas = std::min(s.bas, s.son), son = std::max(s.bas, s.son);
        metin.replace(bas, son - bas, yer);
        imlec = bas + int(yer.size());
    }
    mesajCtrl = metin;
    mesajSecimi = Secim{imlec, imlec};
}

void KurumTopluBildirimController::sablonSec(const QString &baslik, const QString &mesaj)
{
    baslikCtrl = baslik;
    mesajCtrl = mesaj;
    mesajSecimi = Secim{};
    aktifSekme = 0;
}

QCoro::Task<> KurumTopluBildirimController::ozelSablonYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    sablonYukleniyor = true;
    QCoro::Task<> is = yenile({kOzelSablonlar});
    co_await std::move(is);
    sablonYukleniyor = false;
}

QCoro::Task<bool> KurumTopluBildirimController::ozelSablonEkle(QString baslik, QString kategori, QString mesaj)
{
    if (baslik.trimmed().isEmpty() || mesaj.trimmed().isEmpty()) {
        hataGoster(QStringLiteral("Başlık ve mesaj zorunlu"));
        co_return false;
    }
    auto self = shared_from_this();
    Json govde{{"kurum_id", kurumId()},
               {"baslik", baslik.toStdString()},
               {"mesaj", mesaj.toStdString()},
               {"kategori", kategori.toStdString()},
               {"hedef_kitle", hedefKitle().toStdString()},
               {"kanal", gonderimKanali().toStdString()}};
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim([](const Json &g) {
        return KurumIletisimApiService::mesajSablonEkle(g);
    }, QStringLiteral("Şablon eklendi")));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(ozelSablonYukle());
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::ozelSablonSil(qint64 id)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(Json{{"id", id}, {"kurum_id", kurumId()}}, gonderim([](const Json &g) {
        return KurumIletisimApiService::mesajSablonSil(json::intAt(g, "id"), json::intAt(g, "kurum_id"));
    }, QStringLiteral("Şablon silindi")));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(ozelSablonYukle());
    co_return ok;
}

int KurumTopluBildirimController::karakterSayisi() const
{
    return int(mesajCtrl().size());
}

bool KurumTopluBildirimController::turkceSmsIcindeVar() const
{
    return SmsSayaci::olc(mesajCtrl()).unicode;
}

int KurumTopluBildirimController::smsSiniri() const
{
    return SmsSayaci::olc(mesajCtrl()).sinir;
}

int KurumTopluBildirimController::smsSiniriDevami() const
{
    return SmsSayaci::olc(mesajCtrl()).sinirDevami;
}

int KurumTopluBildirimController::smsParcaSayisi() const
{
    return SmsSayaci::olc(mesajCtrl()).parca;
}

double KurumTopluBildirimController::birimUcret() const
{
    const Json &u = json::member(smsAyar(), "birim_ucret");
    return u.is_null() ? SmsSayaci::kVarsayilanBirimUcret
                       : json::toDouble(u, SmsSayaci::kVarsayilanBirimUcret);
}

double KurumTopluBildirimController::tahminiMaliyet() const
{
    return SmsSayaci::maliyet(gonderimKanali(), aliciSayilari().value(QStringLiteral("toplam")),
                              smsParcaSayisi(), birimUcret());
}

QString KurumTopluBildirimController::zamanMetni(const QDateTime &an)
{
    return an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString KurumTopluBildirimController::onaySorusu() const
{
    const qint64 toplam = aliciSayilari().value(QStringLiteral("toplam"));
    QString metin = QStringLiteral("Hedef: %1\nAlıcı: %2\nKanal: %3")
                        .arg(hedefLabel(hedefKitle()))
                        .arg(toplam)
                        .arg(kanalAdi(gonderimKanali()));
    if (SmsSayaci::smsKanali(gonderimKanali()))
        metin += QStringLiteral("\nTahmini SMS maliyeti: %1 (%2 SMS)").arg(tutarMetni(tahminiMaliyet())).arg(smsParcaSayisi());
    if (const auto &z = zamanlamaTarihi())
        metin += QStringLiteral("\nZaman: %1").arg(z->toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return metin + QStringLiteral("\n\nGönderilsin mi?");
}

QCoro::Task<bool> KurumTopluBildirimController::gonder()
{
    if (gonderiliyor() || m_soruluyor)
        co_return false;
    const QString mesaj = mesajCtrl().trimmed();
    if (mesaj.isEmpty()) {
        hataGoster(QStringLiteral("Mesaj içeriği boş olamaz"));
        co_return false;
    }
    if (kurumId() <= 0) {
        hataGoster(QStringLiteral("Kurum bilgisi alınamadı (kurum_id=%1)").arg(kurumId()));
        co_return false;
    }
    const std::optional<QDateTime> zaman = zamanlamaTarihi();
    if (zaman && *zaman <= Clock::now()) {
        OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::uyari,
                             QStringLiteral("Zamanlanan an geçmişte kaldı; ileri bir an seçin."));
        co_return false;
    }
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    m_soruluyor = true;
    if (aliciSayilari().value(QStringLiteral("toplam")) <= 0) {
        QCoro::Task<> sayim = aliciSayiniHesapla();
        co_await std::move(sayim);
        if (!ayniKurum(nesil) || isClosed()) {
            m_soruluyor = false;
            co_return false;
        }
        const QHash<QString, qint64> &s = aliciSayilari();
        if (s.value(QStringLiteral("toplam")) <= 0) {
            m_soruluyor = false;
            hataGoster(QStringLiteral("Seçilen hedef kitlede kayıtlı alıcı bulunamadı.\nHedef: %1\n"
                                      "Öğrenci:%2 Veli:%3 Öğretmen:%4 Danışman:%5")
                           .arg(hedefLabel(hedefKitle()))
                           .arg(s.value(QStringLiteral("ogrenci")))
                           .arg(s.value(QStringLiteral("veli")))
                           .arg(s.value(QStringLiteral("ogretmen")))
                           .arg(s.value(QStringLiteral("danisman"))));
            co_return false;
        }
    }
    const bool evet = co_await OnaySorusu(
        zaman ? QStringLiteral("Bildirim Zamanlansın mı?") : QStringLiteral("Toplu Bildirim Gönderilsin mi?"),
        onaySorusu(), zaman ? QStringLiteral("Zamanla") : QStringLiteral("Gönder"));
    m_soruluyor = false;
    if (!evet || !ayniKurum(nesil) || isClosed() || gonderiliyor())
        co_return false;

    // The composition as confirmed: the question named these.
    const QString kurumAdiMetni = kurumAdi();
    Json govde{{"kurum_id", kurumId()},
               {"kurum_adi", kurumAdiMetni.toStdString()},
               {"baslik", baslikCtrl().trimmed().toStdString()},
               {"mesaj", mesajCtrl().trimmed().toStdString()},
               {"hedef_kitle", hedefKitle().toStdString()},
               {"kanal", gonderimKanali().toStdString()},
               {"oncelik", secilenOncelik().toStdString()},
               {"olusturan", kurumAdiMetni.toStdString()},
               {"gercek_gonder", true}};
    if (zaman)
        govde["zamanlama"] = zamanMetni(*zaman).toStdString();
    qDebug().noquote() << QStringLiteral("📤 [TopluBildirim] gönderiliyor: kurum_id=%1 hedef=%2 kanal=%3 toplam=%4")
                              .arg(kurumId())
                              .arg(hedefKitle(), gonderimKanali())
                              .arg(aliciSayilari().value(QStringLiteral("toplam")));
    ilerlemeOrani = 0;
    ilerlemeMesaji = QStringLiteral("Gönderiliyor...");
    gonderimBitti = false;
    m_sonGonderimHatasi.clear();
    Ofis::Gonderim g = gonderim(
        [this](const Json &b) -> Task {
            ApiResponse r = co_await KurumIletisimApiService::topluBildirimGonder(b);
            if (!r.success)
                m_sonGonderimHatasi = r.message;
            co_return r;
        },
        QString());
    g.yanit = [this, zaman](const ApiResponse &r, const Json &) {
        const qint64 ok = json::toInt(r.member("basari")), hata = json::toInt(r.member("hata"));
        ilerlemeMesaji = QStringLiteral("Tamamlandı: %1 başarılı").arg(ok);
        if (zaman)
            return QStringLiteral("Bildirim %1 için zamanlandı").arg(zaman->toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        return QStringLiteral("Gönderildi: %1 başarılı / %2 hatalı (Toplam: %3)")
            .arg(ok)
            .arg(hata)
            .arg(json::toInt(r.member("alici_sayisi")));
    };
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    ilerlemeBaslat(gonderiliyor);
    const bool ok = co_await std::move(is);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    ilerlemeOrani = 1;
    gonderimBitti = true;
    if (!ok) {
        if (!m_sonGonderimHatasi.isEmpty())
            ilerlemeMesaji = QStringLiteral("Hata: ") + m_sonGonderimHatasi;
        else
            ilerlemeMesaji = QString();
        co_return false;
    }
    mesajCtrl = QString();
    baslikCtrl = QString();
    mesajSecimi = Secim{};
    zamanlamaTarihi = std::nullopt;
    Guarded::start(gecmisYukle());
    Guarded::start(istatistikYukle());
    co_return true;
}

void KurumTopluBildirimController::ilerlemeBaslat(const Rx<bool> &bayrak)
{
    const QPointer<KurumTopluBildirimController> bu(this);
    for (size_t i = 0; i < ilerlemeGecikmeleri.size(); ++i) {
        QTimer::singleShot(ilerlemeGecikmeleri[i], this, [bu, i, &bayrak] {
            if (bu && !bu->isClosed() && bayrak())
                bu->ilerlemeOrani = kIlerlemeAdimlari[i];
        });
    }
}

// ---- history

KurumTopluBildirimController::GecmisSuzgeci KurumTopluBildirimController::gecmisSuzgeci() const
{
    return {TurkishText::simpleLower(gecmisAramaCtrl().trimmed()), filtreBaslangic(), filtreBitis(), filtreHedef()};
}

bool KurumTopluBildirimController::gecmisteKalir(const Json &satir, const GecmisSuzgeci &s)
{
    if (!s.aranan.isEmpty()) {
        const QString mesaj = TurkishText::simpleLower(json::stringAt(satir, "mesaj"));
        const QString baslik = TurkishText::simpleLower(json::stringAt(satir, "baslik"));
        if (!mesaj.contains(s.aranan) && !baslik.contains(s.aranan))
            return false;
    }
    if (s.baslangic || s.bitis) {
        const std::optional<QDateTime> an = satirZamani(satir);
        if (!an)
            return false;
        if (s.baslangic && *an < QDateTime(s.baslangic->date(), QTime(0, 0)))
            return false;
        if (s.bitis && *an >= QDateTime(s.bitis->date().addDays(1), QTime(0, 0)))
            return false;
    }
    if (s.hedef && json::stringAt(satir, "hedef_kitle") != *s.hedef)
        return false;
    return true;
}

bool KurumTopluBildirimController::yerelSuzgecVar() const
{
    return !gecmisAramaCtrl().trimmed().isEmpty() || filtreBaslangic() || filtreBitis();
}

QCoro::Task<> KurumTopluBildirimController::gecmisYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    gecmisYukleniyor = true;
    QCoro::Task<> is = yenile({kGecmis});
    co_await std::move(is);
    gecmisYukleniyor = false;
}

QCoro::Task<> KurumTopluBildirimController::istatistikYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    QCoro::Task<> is = yenile({kIstatistik});
    co_await std::move(is);
}

void KurumTopluBildirimController::istatistikGeldi()
{
    const Json &d = harita(kIstatistik)();
    if (d.empty())
        return; // emptied for a new institution: the counts went back already
    ozetIstatistik = sayilarOku(json::member(d, "ozet"), kIstatistikAnahtarlari);
    QHash<QString, qint64> kanal;
    const Json &k = json::member(d, "kanal");
    if (k.is_object())
        for (auto it = k.begin(); it != k.end(); ++it)
            kanal.insert(QString::fromStdString(it.key()), json::toInt(it.value()));
    kanalIstatistik = kanal;
}

QCoro::Task<bool> KurumTopluBildirimController::detayYukle(qint64 id)
{
    auto self = shared_from_this();
    detayBildirim = std::nullopt;
    detayYukleniyor = true;
    QCoro::Task<bool> is = iste(kDetayBasligi, Json(id));
    const bool ok = co_await std::move(is);
    if (isClosed())
        co_return false;
    detayYukleniyor = raporYukleniyor();
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::sil(qint64 id)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(Json{{"id", id}, {"kurum_id", kurumId()}}, gonderim([](const Json &g) {
        return KurumIletisimApiService::topluBildirimSil(json::intAt(g, "id"), json::intAt(g, "kurum_id"));
    }, QStringLiteral("Bildirim silindi")));
    const bool ok = co_await std::move(is);
    if (ok) {
        Guarded::start(gecmisYukle());
        Guarded::start(istatistikYukle());
    }
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::iptalEt(qint64 id)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(Json{{"id", id}, {"kurum_id", kurumId()}}, gonderim([](const Json &g) {
        return KurumIletisimApiService::topluBildirimIptal(json::intAt(g, "id"), json::intAt(g, "kurum_id"));
    }, QStringLiteral("Zamanlama iptal edildi")));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(gecmisYukle());
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::yenidenDene(qint64 id)
{
    auto self = shared_from_this();
    Ofis::Gonderim g = gonderim([](const Json &b) {
        return KurumIletisimApiService::topluBildirimYenidenDene(json::intAt(b, "id"), json::intAt(b, "kurum_id"),
                                                                 json::stringAt(b, "kurum_adi"));
    }, QString());
    g.yanit = [](const ApiResponse &r, const Json &) {
        return QStringLiteral("%1 kayıt yeniden gönderildi").arg(json::toInt(r.member("basari")));
    };
    QCoro::Task<bool> is =
        gonder(Json{{"id", id}, {"kurum_id", kurumId()}, {"kurum_adi", kurumAdi().toStdString()}}, std::move(g));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(gecmisYukle());
    co_return ok;
}

const KodTablosu &KurumTopluBildirimController::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {{QStringLiteral("gonderildi"), QStringLiteral("Gönderildi"), QColor(0x99C45B), IconGlyph{}},
         {QStringLiteral("zamanlandi"), QStringLiteral("Zamanlandı"), QColor(0x6FA8B8), IconGlyph{}},
         {QStringLiteral("beklemede"), QStringLiteral("Beklemede"), QColor(0xE3A857), IconGlyph{}},
         {QStringLiteral("iptal"), QStringLiteral("İptal"), QColor(0xB0AB9C), IconGlyph{}},
         {QStringLiteral("hata"), QStringLiteral("Hata"), QColor(0xC56C5B), IconGlyph{}}},
        IconGlyph{}, QColor(0xB0AB9C));
    return t;
}

QString KurumTopluBildirimController::gecmisToCsv() const
{
    CsvWriter::Dialect d;
    d.separator = u',';
    d.quote = CsvWriter::Quote::never;
    d.columnQuotes = {CsvWriter::Quote::never, CsvWriter::Quote::always, CsvWriter::Quote::always};
    d.lineBreakInCell = QStringLiteral(" ");
    d.lineEnd = QStringLiteral("\n");
    d.byteOrderMark = false;
    d.formulaGuard = true;
    const QStringList baslik{QStringLiteral("id"),    QStringLiteral("baslik"),       QStringLiteral("mesaj"),
                             QStringLiteral("hedef"), QStringLiteral("kanal"),        QStringLiteral("durum"),
                             QStringLiteral("alici_sayisi"), QStringLiteral("basari"), QStringLiteral("hata"),
                             QStringLiteral("tarih")};
    QList<QStringList> satirlar;
    satirlar.reserve(gecmisListesi().size());
    for (const Json &s : gecmisListesi()) {
        QStringList h;
        for (const char *a : {"id", "baslik", "mesaj", "hedef_kitle", "kanal", "durum", "alici_sayisi",
                              "basari_sayisi", "hata_sayisi", "olusturma_tarihi"})
            h << json::stringAt(s, a);
        satirlar << h;
    }
    return CsvWriter::text(baslik, satirlar, d);
}

void KurumTopluBildirimController::csvKopyala()
{
    Clipboard::current().setText(gecmisToCsv());
    basari(QStringLiteral("CSV panoya kopyalandı (%1 kayıt)").arg(gecmisListesi().size()));
}

Ofis::SatirEylemi KurumTopluBildirimController::satirEylemi(Ofis::EylemSorusu soru,
                                                            QCoro::Task<bool> (KurumTopluBildirimController::*is)(qint64))
{
    Ofis::SatirEylemi e;
    e.soru = std::move(soru);
    const std::weak_ptr<Controller> zayif = weak_from_this();
    e.calistir = [zayif, is](const Json &satir) -> QCoro::Task<bool> {
        auto c = std::static_pointer_cast<KurumTopluBildirimController>(zayif.lock());
        if (!c)
            co_return false;
        co_return co_await ((*c).*is)(Ofis::satirId(satir));
    };
    return e;
}

Ofis::SatirEylemi KurumTopluBildirimController::silmeEylemi()
{
    return satirEylemi({QStringLiteral("Bildirimi Sil"),
                        [](const Json &) {
                            return QStringLiteral("Bu bildirim ve tüm gönderim kayıtları silinecek. Devam edilsin mi?");
                        },
                        QStringLiteral("Sil"), true},
                       &KurumTopluBildirimController::sil);
}

Ofis::SatirEylemi KurumTopluBildirimController::iptalEylemi()
{
    return satirEylemi({QStringLiteral("Zamanlamayı İptal Et"),
                        [](const Json &satir) {
                            const QString b = json::stringAt(satir, "baslik").trimmed();
                            return QStringLiteral("\"%1\" gönderilmeyecek; bu işlem geri alınamaz. İptal edilsin mi?")
                                .arg(b.isEmpty() ? json::stringAt(satir, "mesaj").left(40) : b);
                        },
                        QStringLiteral("İptal Et"), true},
                       &KurumTopluBildirimController::iptalEt);
}

Ofis::SatirEylemi KurumTopluBildirimController::yenidenDenemeEylemi()
{
    return satirEylemi({QStringLiteral("Yeniden Gönderilsin mi?"),
                        [](const Json &satir) {
                            return QStringLiteral("Başarısız %1 alıcıya bildirim yeniden gönderilecek.")
                                .arg(json::intAt(satir, "hata_sayisi"));
                        },
                        QStringLiteral("Yeniden Dene"), false},
                       &KurumTopluBildirimController::yenidenDene);
}

// ---- individual sending

QString KurumTopluBildirimController::aliciTipi(const Json &alici)
{
    const Json &tip = json::member(alici, "tip");
    if (!tip.is_null())
        return json::toString(tip);
    return json::stringAt(alici, "alici_tipi");
}

QString KurumTopluBildirimController::aliciKimligi(const Json &alici)
{
    const QString tip = aliciTipi(alici);
    // Typed phones all have id 0: each is its own number.
    if (tip == u"manuel")
        return QStringLiteral("manuel\x1f") + json::stringAt(alici, "telefon");
    const Json &id = json::member(alici, "id");
    const QString idMetni = id.is_number() ? QString::number(json::toInt(id)) : json::toString(id);
    return idMetni + u'\x1f' + tip;
}

void KurumTopluBildirimController::sepetKimlikleriniKur()
{
    m_sepet.clear();
    for (const Json &a : seciliAlicilar())
        m_sepet.insert(aliciKimligi(a));
}

QCoro::Task<> KurumTopluBildirimController::aliciAra(QString aranan, std::optional<QString> tip)
{
    const QString metin = aranan.trimmed();
    if (kurumId() <= 0 || metin.size() < 2) {
        // A reply still on its way fills nothing now.
        baglamDegisti({kAramaSonuclari});
        aliciAraniyor = false;
        co_return;
    }
    auto self = shared_from_this();
    Json p{{"aranan", metin.toStdString()}};
    if (tip && !tip->isEmpty())
        p["tip"] = tip->toStdString();
    aliciAraniyor = true;
    QCoro::Task<bool> is = iste(kAramaSonuclari, std::move(p));
    co_await std::move(is);
    if (isClosed())
        co_return;
    aliciAraniyor = isteniyor(kAramaSonuclari);
}

bool KurumTopluBildirimController::aliciSepeteEkle(const Json &alici)
{
    if (!alici.is_object())
        return false;
    const QString kimlik = aliciKimligi(alici);
    if (m_sepet.contains(kimlik))
        return false;
    // The set follows at once; the list grows in place.
    m_sepet.insert(kimlik);
    m_sepetKendi = true;
    seciliAlicilar.update([&alici](Rows &r) { r.append(alici); });
    m_sepetKendi = false;
    return true;
}

void KurumTopluBildirimController::aliciSepettenCikar(const Json &alici)
{
    const QString kimlik = aliciKimligi(alici);
    if (!m_sepet.remove(kimlik))
        return;
    m_sepetKendi = true;
    seciliAlicilar.update([&kimlik](Rows &r) { r.removeIf([&kimlik](const Json &a) { return aliciKimligi(a) == kimlik; }); });
    m_sepetKendi = false;
}

void KurumTopluBildirimController::seciliAlicilariTemizle()
{
    seciliAlicilar = Rows();
}

std::optional<QString> KurumTopluBildirimController::normalizePhone(const QString &metin)
{
    QString t;
    t.reserve(metin.size());
    for (const QChar c : metin)
        if ((c >= u'0' && c <= u'9') || c == u'+')
            t.append(c);
    if (t.startsWith(QLatin1String("+90")))
        t.remove(0, 3);
    if (t.startsWith(QLatin1String("0090")))
        t.remove(0, 4);
    if (t.startsWith(QLatin1String("90")) && t.size() == 12)
        t.remove(0, 2);
    if (t.startsWith(u'0') && t.size() == 11)
        t.remove(0, 1);
    if (t.size() == 10 && t.startsWith(u'5'))
        return QStringLiteral("0") + t;
    return std::nullopt;
}

bool KurumTopluBildirimController::manuelTelefonEkle(const QString &metin)
{
    const std::optional<QString> no = normalizePhone(metin);
    if (!no) {
        hataGoster(QStringLiteral("Geçersiz telefon. Örnek: 5XX XXX XXXX (10 hane)"));
        return false;
    }
    const Json alici{{"id", 0}, {"tip", "manuel"}, {"ad_soyad", no->toStdString()},
                     {"telefon", no->toStdString()}, {"email", ""}};
    if (sepetteMi(alici)) {
        hataGoster(QStringLiteral("Bu numara zaten sepette"));
        return false;
    }
    return aliciSepeteEkle(alici);
}

QCoro::Task<> KurumTopluBildirimController::favoriListYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    favoriYukleniyor = true;
    const ApiResponse r = co_await KurumIletisimApiService::favoriAlicilar(kurumId());
    if (!ayniKurum(nesil) || isClosed())
        co_return;
    if (r.success && r.payload().is_array()) {
        Rows satirlar;
        for (const Json &f : r.payload())
            if (f.is_object())
                satirlar.append(f);
        favoriler = std::move(satirlar);
    }
    favoriYukleniyor = false;
}

QCoro::Task<bool> KurumTopluBildirimController::favoriEkle(Json alici)
{
    return favoriDegistir(std::move(alici), true);
}

QCoro::Task<bool> KurumTopluBildirimController::favoriCikar(Json alici)
{
    return favoriDegistir(std::move(alici), false);
}

QCoro::Task<bool> KurumTopluBildirimController::favoriDegistir(Json alici, bool ekle)
{
    auto self = shared_from_this();
    QString tip = aliciTipi(alici);
    if (tip.isEmpty())
        tip = QStringLiteral("ogrenci");
    Json govde{{"kurum_id", kurumId()}, {"alici_id", json::toInt(json::member(alici, "id"))}, {"alici_tip", tip.toStdString()}};
    Ofis::Yazma istek = [ekle](const Json &g) {
        return ekle ? KurumIletisimApiService::favoriAliciEkle(json::intAt(g, "kurum_id"), json::intAt(g, "alici_id"),
                                                               json::stringAt(g, "alici_tip"))
                    : KurumIletisimApiService::favoriAliciSil(json::intAt(g, "kurum_id"), json::intAt(g, "alici_id"),
                                                              json::stringAt(g, "alici_tip"));
    };
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim(std::move(istek), ekle ? QStringLiteral("Favorilere eklendi")
                                                                                    : QStringLiteral("Favorilerden çıkarıldı")));
    const bool ok = co_await std::move(is);
    if (ok && !isClosed())
        co_await favoriListYukle();
    co_return ok;
}

bool KurumTopluBildirimController::bireyselTurkceVar() const
{
    return SmsSayaci::olc(bireyselMesajCtrl()).unicode;
}

int KurumTopluBildirimController::bireyselSmsSiniri() const
{
    return SmsSayaci::olc(bireyselMesajCtrl()).sinir;
}

int KurumTopluBildirimController::bireyselSmsSiniriDevami() const
{
    return SmsSayaci::olc(bireyselMesajCtrl()).sinirDevami;
}

int KurumTopluBildirimController::bireyselSmsParcaSayisi() const
{
    return SmsSayaci::olc(bireyselMesajCtrl()).parca;
}

double KurumTopluBildirimController::bireyselTahminiMaliyet() const
{
    return SmsSayaci::maliyet(bireyselKanal(), seciliAlicilar().size(), bireyselSmsParcaSayisi(), birimUcret());
}

QString KurumTopluBildirimController::tipLabel(const QString &tip)
{
    static const QHash<QString, QString> adlar{{QStringLiteral("ogrenci"), QStringLiteral("Öğrenci")},
                                               {QStringLiteral("veli"), QStringLiteral("Veli")},
                                               {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen")},
                                               {QStringLiteral("danisman"), QStringLiteral("Danışman")},
                                               {QStringLiteral("personel"), QStringLiteral("Personel")},
                                               {QStringLiteral("manuel"), QStringLiteral("Manuel")}};
    return adlar.value(tip);
}

QString KurumTopluBildirimController::bireyselKanalAdi(const QString &kanal)
{
    return kanal == u"bildirim" ? QStringLiteral("Push Bildirim") : kanalAdi(kanal);
}

QString KurumTopluBildirimController::bireyselOnaySorusu() const
{
    QString metin = QStringLiteral("Alıcı: %1 kişi\nKanal: %2")
                        .arg(seciliAlicilar().size())
                        .arg(bireyselKanalAdi(bireyselKanal()));
    if (SmsSayaci::smsKanali(bireyselKanal()))
        metin += QStringLiteral("\nTahmini SMS maliyeti: %1 (%2 SMS)")
                     .arg(tutarMetni(bireyselTahminiMaliyet()))
                     .arg(bireyselSmsParcaSayisi());
    return metin + QStringLiteral("\n\nGönderilsin mi?");
}

QCoro::Task<bool> KurumTopluBildirimController::bireyselGonder()
{
    if (bireyselGonderiliyor() || m_bireyselSoruluyor)
        co_return false;
    const QString mesaj = bireyselMesajCtrl().trimmed();
    if (mesaj.isEmpty()) {
        hataGoster(QStringLiteral("Mesaj içeriği boş olamaz"));
        co_return false;
    }
    if (seciliAlicilar().isEmpty()) {
        hataGoster(QStringLiteral("En az bir alıcı seçmelisiniz"));
        co_return false;
    }
    if (kurumId() <= 0) {
        hataGoster(QStringLiteral("Kurum bilgisi alınamadı"));
        co_return false;
    }
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    m_bireyselSoruluyor = true;
    const bool evet = co_await OnaySorusu(QStringLiteral("Bireysel Bildirim Gönderilsin mi?"), bireyselOnaySorusu(),
                                          QStringLiteral("Gönder"));
    m_bireyselSoruluyor = false;
    if (!evet || !ayniKurum(nesil) || isClosed() || bireyselGonderiliyor() || gonderiliyor())
        co_return false;

    // The basket and the message as confirmed.
    Json alicilar = Json::array();
    for (const Json &a : seciliAlicilar()) {
        QString tip = aliciTipi(a);
        if (tip.isEmpty())
            tip = QStringLiteral("ogrenci");
        const Json &ad = json::member(a, "ad_soyad");
        const Json &email = json::member(a, "email");
        alicilar.push_back(Json{{"id", json::member(a, "id")},
                                {"tip", tip.toStdString()},
                                {"ad_soyad", (ad.is_null() ? json::stringAt(a, "ad") : json::toString(ad)).toStdString()},
                                {"telefon", json::stringAt(a, "telefon").toStdString()},
                                {"email", (email.is_null() ? json::stringAt(a, "eposta") : json::toString(email)).toStdString()}});
    }
    const QString kurumAdiMetni = kurumAdi();
    Json govde{{"kurum_id", kurumId()},
               {"kurum_adi", kurumAdiMetni.toStdString()},
               {"baslik", bireyselBaslikCtrl().trimmed().toStdString()},
               {"mesaj", mesaj.toStdString()},
               {"kanal", bireyselKanal().toStdString()},
               {"oncelik", bireyselOncelik().toStdString()},
               {"olusturan", kurumAdiMetni.toStdString()},
               {"alicilar", std::move(alicilar)}};
    qDebug().noquote() << QStringLiteral("📤 [TopluBildirim] bireysel gönderim: kurum_id=%1 kanal=%2 alici=%3")
                              .arg(kurumId())
                              .arg(bireyselKanal())
                              .arg(seciliAlicilar().size());
    bireyselGonderiliyor = true;
    ilerlemeOrani = 0;
    ilerlemeMesaji = QStringLiteral("Bireysel gönderim başlatılıyor...");
    m_sonGonderimHatasi.clear();
    Ofis::Gonderim g = gonderim(
        [this](const Json &b) -> Task {
            ApiResponse r = co_await KurumIletisimApiService::bireyselBildirimGonder(b);
            if (!r.success)
                m_sonGonderimHatasi = r.message;
            co_return r;
        },
        QString());
    g.yanit = [this](const ApiResponse &r, const Json &) {
        const qint64 n = json::toInt(r.member("basari"));
        ilerlemeMesaji = QStringLiteral("Tamamlandı: %1 başarılı").arg(n);
        return QStringLiteral("%1 kişiye bireysel bildirim gönderildi").arg(n);
    };
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    ilerlemeBaslat(bireyselGonderiliyor);
    const bool ok = co_await std::move(is);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    bireyselGonderiliyor = false;
    ilerlemeOrani = 1;
    if (!ok) {
        ilerlemeMesaji = m_sonGonderimHatasi.isEmpty() ? QString() : QStringLiteral("Hata: ") + m_sonGonderimHatasi;
        co_return false;
    }
    bireyselMesajCtrl = QString();
    bireyselBaslikCtrl = QString();
    seciliAlicilar = Rows();
    baglamDegisti({kAramaSonuclari});
    aliciAramaCtrl = QString();
    Guarded::start(gecmisYukle());
    Guarded::start(istatistikYukle());
    co_return true;
}

// ---- provider settings

QCoro::Task<> KurumTopluBildirimController::providerListYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    const ApiResponse r = co_await KurumIletisimApiService::smsProviderListesi(kurumId());
    if (!ayniKurum(nesil) || isClosed() || !r.success || !r.payload().is_array())
        co_return;
    Rows satirlar;
    for (const Json &p : r.payload())
        if (p.is_object() && !json::stringAt(p, "kod").isEmpty())
            satirlar.append(p);
    providerlar = std::move(satirlar);
    // A catalogue after the settings completes their form.
    if (m_ayarYuklendi)
        ayarFormCtrlGuncelle();
}

QCoro::Task<> KurumTopluBildirimController::smsAyarYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    ayarYukleniyor = true;
    const ApiResponse r = co_await KurumIletisimApiService::smsAyarGetir(kurumId());
    if (!ayniKurum(nesil) || isClosed())
        co_return;
    if (r.success && r.payload().is_object()) {
        smsAyar = r.payload();
        m_ayarYuklendi = true;
        ayarFormCtrlGuncelle();
        genelAyarlariDoldur();
    }
    ayarYukleniyor = false;
}

Json KurumTopluBildirimController::seciliProvider() const
{
    const QString kod = json::stringAt(smsAyar(), "provider");
    for (const Json &p : providerlar())
        if (json::stringAt(p, "kod") == kod)
            return p;
    return Json();
}

QStringList KurumTopluBildirimController::maskeliAnahtarlar() const
{
    QStringList l;
    const Json provider = seciliProvider();
    for (const Json *kaynak : {&json::member(smsAyar(), "maskeli_alanlar"), &json::member(provider, "maskeli_alanlar")}) {
        if (!kaynak->is_array())
            continue;
        for (const Json &k : *kaynak)
            if (const QString t = json::toString(k); !t.isEmpty() && !l.contains(t))
                l.append(t);
    }
    return l;
}

void KurumTopluBildirimController::ayarFormCtrlGuncelle()
{
    // Editors a form still shows are kept alive by its own reference.
    providerAlanCtrls.clear();
    m_alanIlkMetinleri.clear();
    const Json p = seciliProvider();
    const Json &ayarlar = json::member(smsAyar(), "ayarlar");
    for (const Json &alan : json::member(p, "alanlar")) {
        const QString anahtar = json::stringAt(alan, "key");
        if (!alan.is_object() || anahtar.isEmpty() || providerAlanCtrls.contains(anahtar))
            continue;
        const QString metin = ayarMetni(json::member(ayarlar, anahtar.toStdString()));
        providerAlanCtrls.insert(anahtar, std::make_shared<Rx<QString>>(metin));
        m_alanIlkMetinleri.insert(anahtar, metin);
    }
    ayarFormuNesli = ayarFormuNesli() + 1;
}

void KurumTopluBildirimController::providerSec(const QString &kod)
{
    Json a = smsAyar();
    a["provider"] = kod.toStdString();
    smsAyar = std::move(a);
    ayarFormCtrlGuncelle();
}

Rx<QString> &KurumTopluBildirimController::genelAyarCtrl(const QString &anahtar, const QString &ilk)
{
    auto it = genelAyarCtrls.find(anahtar);
    if (it == genelAyarCtrls.end()) {
        it = genelAyarCtrls.insert(anahtar, std::make_shared<Rx<QString>>(ilk));
        // What reads goes into the settings at once, so the estimates follow it.
        Rx<QString> *ed = it->get();
        ed->subscribe(this, [this, ed, anahtar] {
            Json a = smsAyar();
            const QString t = ed->get().trimmed();
            if (anahtar == u"gonderici_adi")
                a["gonderici_adi"] = ed->get().toStdString();
            else if (anahtar == u"gunluk_limit") {
                const std::optional<qint64> n = t.isEmpty() ? std::optional<qint64>(0) : Ofis::tamSayiOku(t);
                if (!n || *n < 0)
                    return;
                a["gunluk_limit"] = *n;
            } else if (anahtar == u"birim_ucret") {
                const std::optional<double> u = t.isEmpty() ? std::optional<double>(SmsSayaci::kVarsayilanBirimUcret)
                                                            : Ofis::tutarOku(t);
                if (!u || *u < 0)
                    return;
                a["birim_ucret"] = *u;
            } else if (anahtar == u"aktif" || anahtar == u"email_aktif")
                a[anahtar.toStdString()] = ed->get() == u"1" ? 1 : 0;
            else
                return;
            smsAyar = std::move(a);
        });
    } else if ((*it)->get().isEmpty() && !ilk.isEmpty())
        **it = ilk;
    return **it;
}

// The general fields refilled from the loaded settings where they are empty.
void KurumTopluBildirimController::genelAyarlariDoldur()
{
    const Json &a = smsAyar();
    genelAyarCtrl(QStringLiteral("gonderici_adi"), json::stringAt(a, "gonderici_adi"));
    const QString limit = ayarMetni(json::member(a, "gunluk_limit"));
    genelAyarCtrl(QStringLiteral("gunluk_limit"), limit.isEmpty() ? QStringLiteral("0") : limit);
    const QString ucret = ayarMetni(json::member(a, "birim_ucret"));
    genelAyarCtrl(QStringLiteral("birim_ucret"), ucret.isEmpty() ? QStringLiteral("0.09") : ucret);
}

std::variant<Json, QString> KurumTopluBildirimController::kaydedilecekAyarlar() const
{
    Json out = Json::object();
    const Json p = seciliProvider();
    if (p.is_null())
        return out;
    const QStringList maskeli = maskeliAnahtarlar();
    for (const Json &alan : json::member(p, "alanlar")) {
        const QString anahtar = json::stringAt(alan, "key");
        const auto ed = providerAlanCtrls.constFind(anahtar);
        if (anahtar.isEmpty() || ed == providerAlanCtrls.constEnd())
            continue; // no editor: the stored value stays
        const QString metin = (*ed)->get();
        const bool isaretli = metin.contains(kMaskeIsareti);
        if (maskeli.contains(anahtar) && metin == m_alanIlkMetinleri.value(anahtar) && isaretli)
            continue; // left as it came: the service keeps the secret
        if (isaretli) {
            QString ad = json::stringAt(alan, "label");
            if (ad.isEmpty())
                ad = anahtar;
            return QStringLiteral("\"%1\" alanı maskeli karakter (•) içeriyor; değeri yeniden yazın.").arg(ad);
        }
        out[anahtar.toStdString()] = metin.toStdString();
    }
    return out;
}

std::optional<QString> KurumTopluBildirimController::genelAyarlariOku(Json &ayar) const
{
    const auto metin = [this](const char *anahtar) {
        const auto it = genelAyarCtrls.constFind(QString::fromLatin1(anahtar));
        return it == genelAyarCtrls.constEnd() ? std::optional<QString>() : std::optional<QString>((*it)->get());
    };
    if (const auto ad = metin("gonderici_adi"))
        ayar["gonderici_adi"] = ad->toStdString();
    if (const auto limit = metin("gunluk_limit")) {
        const QString t = limit->trimmed();
        const std::optional<qint64> n = t.isEmpty() ? std::optional<qint64>(0) : Ofis::tamSayiOku(t);
        if (!n || *n < 0)
            return QStringLiteral("Günlük SMS limiti 0 veya daha büyük bir tam sayı olmalı.");
        ayar["gunluk_limit"] = *n;
    }
    if (const auto ucret = metin("birim_ucret")) {
        const QString t = ucret->trimmed();
        const std::optional<double> u = t.isEmpty() ? std::optional<double>(SmsSayaci::kVarsayilanBirimUcret)
                                                    : Ofis::tutarOku(t);
        if (!u || *u < 0)
            return QStringLiteral("SMS birim ücreti okunamadı: \"%1\"").arg(t);
        ayar["birim_ucret"] = *u;
    }
    return std::nullopt;
}

QCoro::Task<bool> KurumTopluBildirimController::smsAyarKaydet()
{
    auto self = shared_from_this();
    Json ayar = smsAyar();
    if (const std::optional<QString> ret = genelAyarlariOku(ayar)) {
        OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::uyari, *ret);
        co_return false;
    }
    std::variant<Json, QString> ayarlar = kaydedilecekAyarlar();
    if (const QString *ret = std::get_if<QString>(&ayarlar)) {
        OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::uyari, *ret);
        co_return false;
    }
    Json govde{{"kurum_id", kurumId()},
               {"provider", json::member(ayar, "provider")},
               {"ayarlar", std::get<Json>(ayarlar)},
               {"gonderici_adi", json::member(ayar, "gonderici_adi")},
               {"gunluk_limit", json::member(ayar, "gunluk_limit")},
               {"aktif", json::member(ayar, "aktif")},
               {"email_aktif", json::member(ayar, "email_aktif")},
               {"birim_ucret", json::member(ayar, "birim_ucret")}};
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim([](const Json &g) {
        return KurumIletisimApiService::smsAyarKaydet(g);
    }, QStringLiteral("Ayarlar kaydedildi")));
    const bool ok = co_await std::move(is);
    if (ok && !isClosed()) {
        smsAyar = ayar;
        co_await smsAyarYukle();
    }
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::testGonder(Ofis::Yazma istek, Json govde, QString basariMetni)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim([istek](const Json &g) -> Task {
        Task t = istek(g);
        ApiResponse r = co_await std::move(t);
        if (!r.success)
            r.message = QStringLiteral("Test başarısız: ") + r.message;
        co_return r;
    }, std::move(basariMetni)));
    co_return co_await std::move(is);
}

QCoro::Task<bool> KurumTopluBildirimController::smsTest(QString telefon)
{
    if (telefon.trimmed().isEmpty()) {
        hataGoster(QStringLiteral("Telefon zorunlu"));
        co_return false;
    }
    auto self = shared_from_this();
    QCoro::Task<bool> is = testGonder([](const Json &g) {
        return KurumIletisimApiService::smsTest(json::intAt(g, "kurum_id"), json::stringAt(g, "telefon"));
    }, Json{{"kurum_id", kurumId()}, {"telefon", telefon.toStdString()}}, QStringLiteral("Test SMS gönderildi"));
    co_return co_await std::move(is);
}

QCoro::Task<bool> KurumTopluBildirimController::emailTest(QString email)
{
    if (email.trimmed().isEmpty()) {
        hataGoster(QStringLiteral("E-posta zorunlu"));
        co_return false;
    }
    auto self = shared_from_this();
    QCoro::Task<bool> is = testGonder([](const Json &g) {
        return KurumIletisimApiService::emailTest(json::intAt(g, "kurum_id"), json::stringAt(g, "email"));
    }, Json{{"kurum_id", kurumId()}, {"email", email.toStdString()}}, QStringLiteral("Test e-posta gönderildi"));
    co_return co_await std::move(is);
}
