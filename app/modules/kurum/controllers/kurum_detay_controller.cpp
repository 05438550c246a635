/*
 * Holds the institution's editable profile: text editors, a feature list and photos. The editors
 * are filled from the signed-in institution's model and sent back as one body, whose reply
 * replaces that model. Features and photos are read through the profile cache; a write either
 * forgets the cache's marker and reads again, or edits the list and its stored copy. Each list
 * read takes a generation number, and a change of institution raises both, so late replies are
 * dropped. Saves and uploads with a busy flag compare the `Nesil` taken before the wait, so they
 * don't touch the next institution's flag.
 */
#include "kurum_detay_controller.h"

#include "kurum_auth_controller.h"
#include "profil_onbellegi.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"
#include "services/upload_check.h"

#include <QDate>
#include <QScopeGuard>

using Ofis::Alan;
using Ofis::AlanTuru;

namespace {
const QString kKanal = QStringLiteral("KurumDetay");

// Ties a body key to the editor that holds its text. The pointer to member lets one static table
// serve reading, writing and lookup without naming an instance.
struct Metin
{
    const char *anahtar;
    Rx<QString> KurumDetayController::*editor;
};

// The texts sent as typed (trimmed), in the service's order after kurum_id.
const Metin kMetinler[] = {
    {"kisa_aciklama", &KurumDetayController::kisaAciklamaCtrl},
    {"tanitim_yazisi", &KurumDetayController::tanitimYazisiCtrl},
    {"hakkinda", &KurumDetayController::tanitimYazisiCtrl},
    {"slogan", &KurumDetayController::sloganCtrl},
    {"web_sitesi", &KurumDetayController::webSitesiCtrl},
    {"instagram", &KurumDetayController::instagramCtrl},
    {"facebook", &KurumDetayController::facebookCtrl},
    {"twitter", &KurumDetayController::twitterCtrl},
    {"youtube", &KurumDetayController::youtubeCtrl},
    {"linkedin", &KurumDetayController::linkedinCtrl},
    {"whatsapp", &KurumDetayController::whatsappCtrl},
    {"egitim_dili", &KurumDetayController::egitimDiliCtrl},
    {"akreditasyon", &KurumDetayController::akreditasyonCtrl},
};
// The year and the counts, sent only when they read.
const Metin kSayilar[] = {
    {"kurulus_yili", &KurumDetayController::kurulusYiliCtrl},
    {"ogrenci_kapasitesi", &KurumDetayController::ogrenciKapasitesiCtrl},
    {"sinif_sayisi", &KurumDetayController::sinifSayisiCtrl},
    {"egitim_kadro_sayisi", &KurumDetayController::egitimKadroSayisiCtrl},
    {"mezun_sayisi", &KurumDetayController::mezunSayisiCtrl},
};

// `okunan` names the read `token` as the one on its way until the guard
// ends, unless a newer read took its place.
auto okumaIsareti(quint64 &okunan, quint64 token)
{
    okunan = token;
    // The guard refers to the member itself, so the controller must outlive it. The loaders
    // declare `self` before the guard, and locals are destroyed in reverse order.
    return qScopeGuard([&okunan, token] {
        // If read 3 ends after read 4 has started, the field holds 4 and is left alone; only read
        // 4 puts it back to 0.
        if (okunan == token)
            okunan = 0;
    });
}

// A number below 1 counts as not given: the editor stays empty, and `detayGovdesi` leaves an empty
// number out of the body.
QString sayiMetni(qint64 n)
{
    return n >= 1 ? QString::number(n) : QString();
}

Alan alan(AlanTuru tur, const char *anahtar, QString etiket, QString ipucu, bool yanYana = false)
{
    Alan a;
    a.tur = tur;
    a.anahtar = QString::fromLatin1(anahtar);
    a.etiket = std::move(etiket);
    a.ipucu = std::move(ipucu);
    a.yanYana = yanYana;
    if (tur == AlanTuru::tamSayi)
        a.enAz = 0;
    return a;
}
} // namespace

// Looks the key up in the same tables the body is built from, texts first. The pointer leads into
// this controller and is valid only as long as it lives; an unknown key gives nullptr.
Rx<QString> *KurumDetayController::editor(const QString &anahtar)
{
    // `tanitim_yazisi` and `hakkinda` lead to the same editor, so a change made under one key
    // shows under the other.
    for (const Metin &m : kMetinler) {
        if (anahtar == QLatin1String(m.anahtar))
            return &(this->*m.editor);
    }
    for (const Metin &m : kSayilar) {
        if (anahtar == QLatin1String(m.anahtar))
            return &(this->*m.editor);
    }
    return nullptr;
}

// Builds the same fields in the same order for both places; `yer` changes only the wording, the
// height of the long text and the section icons.
Ofis::Form KurumDetayController::detayFormu(Yer yer)
{
    const bool s = yer == Yer::sayfa;
    // Takes the tab's text first and the page's second. The literals hold Turkish letters, hence
    // fromUtf8.
    const auto ya = [s](const char *sekme, const char *sayfa) {
        return QString::fromUtf8(s ? sayfa : sekme);
    };
    Ofis::Form f;
    f.onay = QStringLiteral("Bilgileri Kaydet");
    f.basari = QStringLiteral("Kurum bilgileri güncellendi");
    Alan kisa = alan(AlanTuru::satirlar, "kisa_aciklama", QStringLiteral("Kısa Açıklama"),
                     ya("1-2 cümle tanıtım", "Kurumunuzu 1-2 cümle ile tanıtın"));
    kisa.satir = 3;
    kisa.enFazla = 500;
    Alan tanitim = alan(AlanTuru::satirlar, "tanitim_yazisi", ya("Detaylı Tanıtım", "Detaylı Tanıtım Yazısı"),
                        ya("Detaylı tanıtım yazısı...", "Kurumunuzun detaylı tanıtım yazısını buraya girebilirsiniz..."));
    tanitim.satir = s ? 8 : 6;
    Alan akreditasyon = alan(AlanTuru::satirlar, "akreditasyon", ya("Akreditasyon", "Akreditasyon / Belgeler"),
                             ya("ISO, MEB onayı...", "ISO, MEB onayı, uluslararası akreditasyonlar..."));
    akreditasyon.satir = 2;
    Alan yil = alan(AlanTuru::tamSayi, "kurulus_yili", QStringLiteral("Kuruluş Yılı"), ya("2005", "örn: 2005"));
    yil.retMetni = QStringLiteral("Kuruluş yılı 1801 ile bu yıl arasında olmalıdır");
    kisa.sayac = true;
    // The prepared fields are copied in here, so a setting made on `kisa`, `tanitim`, `yil` or
    // `akreditasyon` after this statement would not reach the form.
    f.alanlar = {
        alan(AlanTuru::metin, "slogan", QStringLiteral("Slogan"),
             ya("Kurumunuzun mottosu", "Kurumunuzun mottosu veya sloganı")),
        kisa,
        tanitim,
        yil,
        alan(AlanTuru::metin, "egitim_dili", QStringLiteral("Eğitim Dili"), QStringLiteral("Türkçe"), true),
        akreditasyon,
        alan(AlanTuru::tamSayi, "ogrenci_kapasitesi", QStringLiteral("Öğrenci Kapasitesi"), QStringLiteral("0")),
        alan(AlanTuru::tamSayi, "sinif_sayisi", QStringLiteral("Sınıf Sayısı"), QStringLiteral("0"), true),
        alan(AlanTuru::tamSayi, "egitim_kadro_sayisi", QStringLiteral("Eğitim Kadrosu"), QStringLiteral("0")),
        alan(AlanTuru::tamSayi, "mezun_sayisi", QStringLiteral("Toplam Mezun"), QStringLiteral("0"), true),
        alan(AlanTuru::metin, "web_sitesi", QStringLiteral("Web Sitesi"), QStringLiteral("https://www.kurumunuz.k12.tr")),
        alan(AlanTuru::metin, "whatsapp", ya("WhatsApp", "WhatsApp Numarası"), QStringLiteral("05xxxxxxxxx")),
        alan(AlanTuru::metin, "instagram", QStringLiteral("Instagram"), ya("@kurumunuz", "@kurumunuz veya tam URL")),
        alan(AlanTuru::metin, "facebook", QStringLiteral("Facebook"), ya("Facebook sayfa URL", "Facebook sayfa URL'si")),
        alan(AlanTuru::metin, "twitter", QStringLiteral("X (Twitter)"), ya("@kurumunuz", "@kurumunuz veya tam URL")),
        alan(AlanTuru::metin, "youtube", QStringLiteral("YouTube"), ya("YouTube kanal URL", "YouTube kanal URL'si")),
        alan(AlanTuru::metin, "linkedin", QStringLiteral("LinkedIn"), ya("LinkedIn URL", "LinkedIn şirket sayfası URL'si")),
    };
    // The five sections: each starts at its first field; the page has one icon for all.
    const struct
    {
        const char *anahtar;
        const char *sekme;
        const char *sayfa;
        IconGlyph ikon;
    } bolumler[] = {
        {"slogan", "Tanıtım Bilgileri", "Tanıtım Bilgileri", MaterialIcon::description},
        {"kurulus_yili", "Genel Bilgiler", "Genel Bilgiler", MaterialIcon::business},
        {"ogrenci_kapasitesi", "Kapasite & Kadro", "Kapasite & Kadro Bilgileri", MaterialIcon::groups},
        {"web_sitesi", "Web & İletişim", "Web & İletişim", MaterialIcon::public_},
        {"instagram", "Sosyal Medya", "Sosyal Medya Hesapları", MaterialIcon::link},
    };
    // Only the first field of a section is marked; the ones after it belong to it by their order
    // alone. Moving a field in the list can therefore move it to another section, and one placed
    // before `slogan` would have none.
    for (Alan &a : f.alanlar) {
        for (const auto &b : bolumler) {
            if (a.anahtar == QLatin1String(b.anahtar)) {
                a.bolum = ya(b.sekme, b.sayfa);
                a.bolumIkonu = s ? MaterialIcon::info : b.ikon;
            }
        }
    }
    return f;
}

// Returns the body to send together with the labels of the numbers left out of it. The current
// year is passed in, so the result depends only on the editors, the institution and that argument.
KurumDetayController::DetayGovdesi KurumDetayController::detayGovdesi(int buYil) const
{
    DetayGovdesi d;
    d.govde = Json::object();
    d.govde["kurum_id"] = kurumId();
    // Empty texts are sent too, so clearing an editor reaches the service; an empty number below
    // is left out instead.
    for (const Metin &m : kMetinler)
        d.govde[m.anahtar] = (this->*m.editor)().trimmed().toStdString();
    // Needed only to turn the key of a refused number into the label the user knows.
    const Ofis::Form form = detayFormu(Yer::sayfa);
    for (const Metin &m : kSayilar) {
        const QString yazi = (this->*m.editor)().trimmed();
        // An empty number is neither sent nor reported as refused.
        if (yazi.isEmpty())
            continue;
        const std::optional<qint64> n = Ofis::tamSayiOku(yazi);
        // The key is a const char *, so a plain == with the literal would compare addresses; the
        // string_view compares the characters.
        const bool yilMi = m.anahtar == std::string_view("kurulus_yili");
        // With `buYil` 2024, the years 1801 to 2024 pass while 1800 and 2025 are refused. The
        // counts accept 0 and upwards.
        const bool gecerli = n && (yilMi ? *n > 1800 && *n <= buYil : *n >= 0);
        if (gecerli) {
            d.govde[m.anahtar] = *n;
            continue;
        }
        // A refused number does not hold back the rest of the body; its label goes to `disarida`
        // for the warning after the save.
        for (const Alan &a : form.alanlar) {
            if (a.anahtar == QLatin1String(m.anahtar))
                d.disarida << a.ad();
        }
    }
    return d;
}

// Remembers whose data is held, because `sifirla` must clear the cache of the old institution at a
// time when `kurumId()` may already name another.
void KurumDetayController::onInit()
{
    m_kurum = kurumId();
    formuDoldur();
    KurumOfisController::onInit();
}

void KurumDetayController::sifirla()
{
    // Nothing of the institution that went stays, on screen or stored.
    if (m_kurum > 0)
        ProfilOnbellegi::temizle(m_kurum);
    // Must follow the clearing above: set earlier, it would make the clearing hit the new
    // institution's copies and leave the old ones stored.
    m_kurum = kurumId();
    // Raising both numbers makes `gecerli` false for the reads still running, so their lists are
    // not put on the emptied screen.
    ++m_fotoNesli;
    ++m_ozellikNesli;
    // Uploads still running do not count down from this zero: their guards return early once the
    // institution has changed.
    m_yuklemeler = 0;
    ozellikYukleniyor = false;
    kaydediliyor = false;
    fotoYukleniyor = false;
    ozellikler.set({});
    kategoriOzellikleri.set({});
    fotograflar.set({});
    yazilanlar.set({});
    // Comes last and fills the editors from whoever is signed in now, or empties them if nobody
    // is.
    formuDoldur();
}

// Copies the signed-in institution's model into the editors, replacing whatever was typed. Without
// an institution a default model stands in.
void KurumDetayController::formuDoldur()
{
    const std::optional<KurumModel> k = KurumAuthController::bul()->currentKurum();
    const KurumModel r = k.value_or(KurumModel{});
    const bool var = k.has_value();
    kisaAciklamaCtrl = r.kisaAciklama;
    // The long text falls back to `hakkinda` when `tanitimYazisi` is empty. A later save sends
    // this one editor under both keys, so the two become equal.
    tanitimYazisiCtrl = r.tanitimYazisi.isEmpty() ? r.hakkinda : r.tanitimYazisi;
    sloganCtrl = r.slogan;
    webSitesiCtrl = r.webSitesi;
    instagramCtrl = r.instagram;
    facebookCtrl = r.facebook;
    twitterCtrl = r.twitter;
    youtubeCtrl = r.youtube;
    linkedinCtrl = r.linkedin;
    whatsappCtrl = r.whatsapp;
    // A missing year and one below 1 both leave the editor empty.
    kurulusYiliCtrl = r.kurulusYili ? sayiMetni(*r.kurulusYili) : QString();
    // Stays empty without an institution, whatever a default model holds for the language.
    egitimDiliCtrl = var ? r.egitimDili : QString();
    ogrenciKapasitesiCtrl = sayiMetni(r.ogrenciKapasitesi);
    sinifSayisiCtrl = sayiMetni(r.sinifSayisi);
    egitimKadroSayisiCtrl = sayiMetni(r.egitimKadroSayisi);
    mezunSayisiCtrl = sayiMetni(r.mezunSayisi);
    akreditasyonCtrl = r.akreditasyon;
}

// Starts the two reads side by side and ends without waiting for either; each reports its own
// failure.
QCoro::Task<> KurumDetayController::load()
{
    Guarded::start(loadOzellikler());
    Guarded::start(loadFotograflar());
    co_return;
}

// The list is built aside and assigned once, so observers see one change and not a growing list.
void KurumDetayController::fotograflariUygula(const Json &liste)
{
    QList<KurumFotografModel> out;
    for (const Json &j : liste)
        out.append(KurumFotografModel::fromJson(j));
    fotograflar = std::move(out);
}

// Fills both the flat list and the groups from one pass. Groups keep the order in which their
// category first appears: the categories A, B, A give A with two features, then B with one.
void KurumDetayController::ozellikleriUygula(const Json &liste)
{
    QList<KurumOzellikModel> out;
    QList<Kategori> gruplar;
    for (const Json &j : liste) {
        KurumOzellikModel o = KurumOzellikModel::fromJson(j);
        auto it = std::find_if(gruplar.begin(), gruplar.end(), [&o](const Kategori &g) { return g.first == o.kategori; });
        if (it == gruplar.end())
            gruplar.append({o.kategori, {o}});
        else
            it->second.append(o);
        // The feature may be moved only now, after its copy went into a group.
        out.append(std::move(o));
    }
    ozellikler = std::move(out);
    kategoriOzellikleri = std::move(gruplar);
}

// Reads the photos through the profile cache and does nothing without an institution. The cache
// helper gets the fetch, the test whether this read still counts, and the step that puts the list
// on screen.
QCoro::Task<> KurumDetayController::loadFotograflar(bool forceRefresh)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    // The lambdas below capture a bare `this`; holding `self` across the wait keeps it valid.
    auto self = shared_from_this();
    // A newer call raises the number again, which makes `gecerli` false for this one: only the
    // latest read may fill the list.
    const quint64 token = ++m_fotoNesli;
    const auto okuma = okumaIsareti(m_fotoOkunan, token);
    const Nesil nesil = simdikiNesil();
    ProfilOnbellegi::Yukleme y;
    y.liste = ProfilOnbellegi::Liste::fotograflar;
    y.kurumId = id;
    y.etiket = QStringLiteral("kurumFotograflar");
    y.zorla = forceRefresh;
    y.getir = [id] { return KurumApiService::kurumFotograflariGetir(id); };
    y.gecerli = [this, token, nesil] { return token == m_fotoNesli && ayniKurum(nesil) && !isClosed(); };
    y.uygula = [this](const Json &liste) {
        // An answer that is not an array is turned down, and the photos on screen stay as they
        // are.
        if (!liste.is_array())
            return false;
        fotograflariUygula(liste);
        return true;
    };
    QCoro::Task<ProfilOnbellegi::Sonuc> is = ProfilOnbellegi::yukle(std::move(y));
    const ProfilOnbellegi::Sonuc s = co_await std::move(is);
    // The failure is announced only while photos are on screen; with an empty list this method
    // shows no message.
    if (s.hata && !s.iptal && !fotograflar().isEmpty())
        OfisBildirim::hata(*s.hata);
}

// Works like `loadFotograflar`, with its own generation number, so a photo read never cancels a
// feature read. It also runs the busy flag.
QCoro::Task<> KurumDetayController::loadOzellikler(bool forceRefresh)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const quint64 token = ++m_ozellikNesli;
    const auto okuma = okumaIsareti(m_ozellikOkunan, token);
    const Nesil nesil = simdikiNesil();
    ProfilOnbellegi::Yukleme y;
    y.liste = ProfilOnbellegi::Liste::ozellikler;
    y.kurumId = id;
    y.etiket = QStringLiteral("kurumOzellikler");
    y.zorla = forceRefresh;
    // The flag is raised from this callback alone, not at the start of each read.
    y.kopyasiz = [this] { ozellikYukleniyor = true; };
    y.getir = [id] { return KurumApiService::kurumOzellikleriGetir(id); };
    y.gecerli = [this, token, nesil] { return token == m_ozellikNesli && ayniKurum(nesil) && !isClosed(); };
    y.uygula = [this](const Json &liste) {
        if (!liste.is_array())
            return false;
        ozellikleriUygula(liste);
        return true;
    };
    QCoro::Task<ProfilOnbellegi::Sonuc> is = ProfilOnbellegi::yukle(std::move(y));
    const ProfilOnbellegi::Sonuc s = co_await std::move(is);
    // A cancelled read leaves the flag alone, since a newer read may be using it; `sifirla` lowers
    // it itself.
    if (s.iptal)
        co_return;
    ozellikYukleniyor = false;
    if (s.hata && !ozellikler().isEmpty())
        OfisBildirim::hata(*s.hata);
}

// Removes only the marker stored beside the list and leaves the list itself. Callers do this
// before loading without `forceRefresh`.
void KurumDetayController::isaretiUnut(bool fotograf) const
{
    const QString k = ProfilOnbellegi::anahtar(fotograf ? ProfilOnbellegi::Liste::fotograflar
                                                        : ProfilOnbellegi::Liste::ozellikler,
                                               kurumId());
    CacheService::remove(k + QStringLiteral("__metaSeen"));
}

// Common frame for this controller's writes through `gonder`. `yenile` is off because the callers
// bring their own data up to date afterwards.
KurumOfisController::Gonderim KurumDetayController::yazim(QString eylem, Ofis::Yazma istek, QString basari)
{
    Gonderim g;
    g.istek = tanili(kKanal, std::move(eylem), std::move(istek));
    g.basari = std::move(basari);
    g.yenile = false;
    g.bildirim = Ofis::Bildirim::kontrol;
    return g;
}

// Sends one feature's value and switch, then reads the list again. A code that is not in the list
// returns false before anything is sent.
QCoro::Task<bool> KurumDetayController::ozellikGuncelle(QString kod, bool aktif, std::optional<QString> deger)
{
    const QList<KurumOzellikModel> liste = ozellikler();
    const auto it = std::find_if(liste.begin(), liste.end(), [&kod](const KurumOzellikModel &o) { return o.ozellikKodu == kod; });
    if (it == liste.end())
        co_return false;
    QString gonderilen;
    // A given value wins; otherwise a boolean follows the switch and other types keep their stored
    // value. Switching a boolean off sends "0" with `aktif` 0, while switching a text off sends
    // the text with `aktif` 0.
    if (deger)
        gonderilen = *deger;
    else if (it->veriTipi == QLatin1String("boolean"))
        gonderilen = aktif ? QStringLiteral("1") : QStringLiteral("0");
    else
        gonderilen = it->deger.value_or(QString()); // an option or a text keeps its value
    auto self = shared_from_this();
    Json govde = Json::object();
    govde["kurum_id"] = 0;
    govde["ozellik_kodu"] = kod.toStdString();
    govde["deger"] = gonderilen.toStdString();
    govde["aktif"] = aktif ? 1 : 0;
    Gonderim gonderim = yazim(QStringLiteral("ozellik_guncelle"), [](const Json &g) {
        return KurumApiService::kurumOzellikGuncelle(json::intAt(g, "kurum_id"), json::stringAt(g, "ozellik_kodu"),
                                                     json::stringAt(g, "deger"), json::intAt(g, "aktif") == 1);
    });
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(gonderim));
    const bool ok = co_await std::move(is);
    if (!ok)
        co_return false;
    // The pending text is dropped only when a value was sent and saved. A mere switch change keeps
    // what the user has typed but not saved.
    if (deger)
        yazilanlar.update([&kod](QHash<QString, QString> &h) { h.remove(kod); });
    isaretiUnut(false);
    // The read is awaited, so the caller gets true only after the new list has had its chance to
    // arrive.
    QCoro::Task<> yeniden = loadOzellikler();
    co_await std::move(yeniden);
    co_return true;
}

// Sends all features in one request, changed or not, with the typed texts in place of the stored
// values.
QCoro::Task<bool> KurumDetayController::ozelliklerTopluKaydet()
{
    auto self = shared_from_this();
    QList<KurumApiService::Ozellik> hepsi;
    const QHash<QString, QString> bekleyen = yazilanlar();
    for (const KurumOzellikModel &o : ozellikler()) {
        KurumApiService::Ozellik x;
        x.kodu = o.ozellikKodu;
        // Asks `contains` rather than testing for an empty text, so a text the user cleared is
        // sent as empty and does not fall back to the stored value.
        x.deger = bekleyen.contains(o.ozellikKodu) ? bekleyen.value(o.ozellikKodu) : o.deger.value_or(QString());
        x.aktif = o.aktif;
        hepsi.append(x);
    }
    kaydediliyor = true;
    const Nesil nesil = simdikiNesil();
    // The list is captured by value; only `kurum_id` is taken from the body that `gonder` hands to
    // the request.
    Gonderim gonderim = yazim(QStringLiteral("toplu_ozellik_guncelle"), [hepsi](const Json &g) {
        return KurumApiService::kurumOzelliklerTopluGuncelle(json::intAt(g, "kurum_id"), hepsi);
    }, QStringLiteral("Özellikler kaydedildi"));
    QCoro::Task<bool> is = gonder(Json::object(), std::move(gonderim));
    const bool ok = co_await std::move(is);
    // After a change of institution `sifirla` has already lowered the flag, and a save of the new
    // institution may have raised it again, so it is not touched.
    if (!ayniKurum(nesil))
        co_return false;
    kaydediliyor = false;
    // Without typed texts the request held just the values already in the list, so nothing is read
    // again.
    if (ok && !bekleyen.isEmpty()) {
        // The typed texts are saved: the list shows them from the service.
        yazilanlar.set({});
        isaretiUnut(false);
        Guarded::start(loadOzellikler());
    }
    co_return ok;
}

// Does not go through `gonder`, so it checks the session, counts the running uploads and shows its
// messages itself.
QCoro::Task<bool> KurumDetayController::fotografYukle(QString yol, QString fotoTipi)
{
    const qint64 id = kurumId();
    if (id <= 0) {
        OfisBildirim::hata(kOturumYok);
        co_return false;
    }
    // The file is checked before the count goes up, so a refusal leaves no upload marked as
    // running.
    if (const QString ret = UploadCheck::refusal(yol, true, kFotoEnFazla); !ret.isEmpty()) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::uyari, ret);
        co_return false;
    }
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    // A count and not a plain flag, because uploads can overlap: with two running, the first to
    // end leaves 1 and the flag stays on.
    ++m_yuklemeler;
    fotoYukleniyor = true;
    // Counts down on every way out of the coroutine, an exception included, but only for the
    // institution the upload began with.
    auto bitti = qScopeGuard([this, nesil] {
        if (!ayniKurum(nesil))
            return;
        m_yuklemeler = std::max(0, m_yuklemeler - 1);
        fotoYukleniyor = m_yuklemeler > 0;
    });
    const ApiResponse r = co_await KurumApiService::kurumFotografYukle(id, fotoTipi, yol);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    if (!r.success) {
        OfisBildirim::hata(r.message.isEmpty() ? QStringLiteral("Fotoğraf yüklenemedi") : r.message);
        co_return false;
    }
    isaretiUnut(true);
    // Awaited before the success message. The guard has not run yet, so `fotoYukleniyor` stays on
    // until the new list is read.
    QCoro::Task<> yeniden = loadFotograflar();
    co_await std::move(yeniden);
    // For a cover or a logo the institution's model is fetched again too, without waiting for it.
    if (fotoTipi == QLatin1String("kapak") || fotoTipi == QLatin1String("logo"))
        Guarded::start(kurumuYenile());
    OfisBildirim::basarili(QStringLiteral("Fotoğraf yüklendi"));
    co_return true;
}

// Shared by deleting a photo and choosing the cover. `istek` gets the institution id first and the
// photo id second; both are qint64, so the compiler would not notice a swap.
QCoro::Task<bool> KurumDetayController::fotoYaz(QString eylem, qint64 fotoId,
                                               std::function<QCoro::Task<ApiResponse>(qint64, qint64)> istek)
{
    // An id below 1 ends here without a request or a message.
    if (fotoId <= 0)
        co_return false;
    auto self = shared_from_this();
    Json govde = Json::object();
    govde["kurum_id"] = 0;
    govde["foto_id"] = fotoId;
    Gonderim gonderim = yazim(std::move(eylem), [istek](const Json &g) {
        return istek(json::intAt(g, "kurum_id"), json::intAt(g, "foto_id"));
    });
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(gonderim));
    const bool ok = co_await std::move(is);
    co_return ok;
}

QCoro::Task<bool> KurumDetayController::fotografSil(qint64 fotoId)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = fotoYaz(QStringLiteral("foto_sil"), fotoId, &KurumApiService::kurumFotografSil);
    if (!co_await std::move(is))
        co_return false;
    // The photo is taken out of the shown list directly; no new read follows, unlike after an
    // upload or a new cover.
    fotograflar.update([fotoId](QList<KurumFotografModel> &l) {
        l.removeIf([fotoId](const KurumFotografModel &f) { return f.id == fotoId; });
    });
    // The stored copy loses it too, so it does not come back while the marker stands.
    const QString key = ProfilOnbellegi::anahtar(ProfilOnbellegi::Liste::fotograflar, kurumId());
    // Without a stored copy there is nothing to correct. With photos 4, 7 and 9 stored, deleting 7
    // writes back 4 and 9; a copy that is not an array stays as it is.
    if (const std::optional<QString> kayitli = CacheService::getString(key)) {
        const Json liste = json::parse(*kayitli);
        if (liste.is_array()) {
            Json kalan = Json::array();
            for (const Json &j : liste) {
                if (json::intAt(j, "id") != fotoId)
                    kalan.push_back(j);
            }
            CacheService::putString(key, json::dumpString(kalan));
        }
    }
    OfisBildirim::silindi(QStringLiteral("Fotoğraf silindi"));
    co_return true;
}

// Once the service accepts the new cover, the photos are read again before the message appears,
// while the institution's model is refreshed on its own.
QCoro::Task<bool> KurumDetayController::kapakFotoAyarla(qint64 fotoId)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = fotoYaz(QStringLiteral("foto_kapak_ayarla"), fotoId, &KurumApiService::kurumKapakFotoAyarla);
    if (!co_await std::move(is))
        co_return false;
    isaretiUnut(true);
    QCoro::Task<> yeniden = loadFotograflar();
    co_await std::move(yeniden);
    Guarded::start(kurumuYenile());
    OfisBildirim::basarili(QStringLiteral("Kapak fotoğrafı ayarlandı"));
    co_return true;
}

// Fetches the institution and replaces the signed-in model. A failed call or an answer that is not
// an object changes nothing and shows no message.
QCoro::Task<> KurumDetayController::kurumuYenile()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    const ApiResponse r = co_await KurumApiService::getKurum(id);
    // The reference points into `r`, which must stay alive until the model is built.
    const Json &data = r.payload();
    if (!ayniKurum(nesil) || !r.success || !data.is_object())
        co_return;
    // Replaces the model only; the editors are not refilled here, so unsaved typing is not
    // overwritten by this method.
    KurumAuthController::bul()->currentKurum = KurumModel::fromJson(data);
}

// Saves the editors in one request and takes the model from the reply, which spares a second
// fetch.
QCoro::Task<bool> KurumDetayController::detayBilgileriKaydet()
{
    // The bulk feature save uses the same flag, so this is refused while that one runs, and not
    // only on a second press.
    if (kaydediliyor())
        co_return false;
    auto self = shared_from_this();
    DetayGovdesi d = detayGovdesi(QDate::currentDate().year());
    Gonderim g = yazim(QStringLiteral("detay_guncelle"), [](const Json &govde) {
        return KurumApiService::kurumDetayGuncelle(govde);
    }, QStringLiteral("Kurum bilgileri güncellendi"));
    // A reply without an object still counts as saved, but the signed-in model then keeps its old
    // values.
    g.yanit = [](const ApiResponse &r, const Json &) {
        if (const Json &data = r.payload(); data.is_object())
            KurumAuthController::bul()->currentKurum = KurumModel::fromJson(data);
        return QString();
    };
    kaydediliyor = true;
    const Nesil nesil = simdikiNesil();
    Gonderim gonderim = std::move(g);
    // Only `govde` is moved out of `d`; `disarida` is still needed after the wait.
    QCoro::Task<bool> is = gonder(std::move(d.govde), std::move(gonderim));
    const bool ok = co_await std::move(is);
    if (!ayniKurum(nesil))
        co_return false;
    kaydediliyor = false;
    // A partial save is still a success: with the year 1700 typed, the other fields are saved, the
    // warning names the year and the result is true.
    if (ok && !d.disarida.isEmpty())
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::uyari,
                             QStringLiteral("Kaydedilmedi (geçerli bir sayı girin): ") + d.disarida.join(QStringLiteral(", ")));
    co_return ok;
}
