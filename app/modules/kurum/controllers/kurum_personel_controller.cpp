/*
 * Keeps the staff list with its departments and positions, and derives from it the filtered view,
 * the counts, seniority, leave entitlement and dashboard figures. Reads are declared once in the
 * constructor; changes go through gonder, whose reply handlers patch the cached copy and the
 * reactive lists where a full reload is not wanted. Rows pass through sirlariCikar before they are
 * cached or handed out by detay, so a new path that stores a row must do the same. The derived
 * figures are computed from personeller on demand, except the birthdays and anniversaries, which
 * are kept per list and day.
 */
#include "kurum_personel_controller.h"

#include "kurum_personel_izin_controller.h"
#include "ofis/ofis_bildirim.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "services/cache_service.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
using Api = KurumPersonelApiService;

// Stands in when the service has given no departments, and also decides in depRenk which codes
// take their colour from the table. A code added here therefore needs a colour in
// departmanTablosu.
const QStringList kVarsayilanDepartmanlar{QStringLiteral("yonetim"), QStringLiteral("egitim"),
                                          QStringLiteral("idari"),   QStringLiteral("guvenlik"),
                                          QStringLiteral("temizlik"), QStringLiteral("sofor"),
                                          QStringLiteral("muhasebe"), QStringLiteral("diger")};

// Built once, at the first call. The later entries carry a label but no colour: depText uses them,
// while depRenk picks their colour from its palette.
const KodTablosu &departmanTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("yonetim"), QStringLiteral("Yönetim"), QColor(0x9C27B0), {}},
        {QStringLiteral("egitim"), QStringLiteral("Eğitim"), QColor(0x2196F3), {}},
        {QStringLiteral("idari"), QStringLiteral("İdari"), QColor(0x3F51B5), {}},
        {QStringLiteral("guvenlik"), QStringLiteral("Güvenlik"), QColor(0xF44336), {}},
        {QStringLiteral("temizlik"), QStringLiteral("Temizlik"), QColor(0x009688), {}},
        {QStringLiteral("sofor"), QStringLiteral("Şoför"), QColor(0xFF9800), {}},
        {QStringLiteral("muhasebe"), QStringLiteral("Muhasebe"), QColor(0x4CAF50), {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), QColor(0x607D8B), {}},
        {QStringLiteral("insan_kaynaklari"), QStringLiteral("İnsan Kaynakları"), {}, {}},
        {QStringLiteral("bilgi_islem"), QStringLiteral("Bilgi İşlem"), {}, {}},
        {QStringLiteral("pazarlama"), QStringLiteral("Pazarlama"), {}, {}},
        {QStringLiteral("satis"), QStringLiteral("Satış"), {}, {}},
        {QStringLiteral("uretim"), QStringLiteral("Üretim"), {}, {}},
        {QStringLiteral("lojistik"), QStringLiteral("Lojistik"), {}, {}},
        {QStringLiteral("hukuk"), QStringLiteral("Hukuk"), {}, {}},
        {QStringLiteral("kalite"), QStringLiteral("Kalite Güvence"), {}, {}},
    });
    return t;
}

QString metin(const Json &satir, std::string_view anahtar)
{
    return json::stringAt(satir, anahtar);
}

// `email` is read only when `eposta` is missing or null; an `eposta` that is present but empty
// stays empty.
QString eposta(const Json &satir)
{
    const Json &e = json::member(satir, "eposta");
    return e.is_null() ? metin(satir, "email") : json::toString(e);
}

int aktifSay(const QList<Json> &satirlar)
{
    return int(std::count_if(satirlar.begin(), satirlar.end(), [](const Json &s) { return Bayrak::etkin(s); }));
}

// A salary that is not finite counts as 0, since a single NaN would turn the whole total in
// toplamMaas into NaN.
double maasOku(const Json &satir)
{
    const double m = json::doubleAt(satir, "maas");
    return std::isfinite(m) ? m : 0.0;
}

// The key's text, "diger" when the member is missing.
QString departmanAnahtari(const Json &satir)
{
    // Only a missing or null member becomes "diger"; an empty string is kept and is counted under
    // its own empty key.
    const Json &d = json::member(satir, "departman");
    return d.is_null() ? QStringLiteral("diger") : json::toString(d);
}

// Counts the active rows by key, in the order in which the keys first appear: rows A, B, A give
// (A, 2), (B, 1). A row for which `anahtar` returns none is left out. `yer` holds positions in
// `out` and not pointers, because appending may move the entries.
QList<std::pair<QString, int>> say(const QList<Json> &satirlar, const std::function<std::optional<QString>(const Json &)> &anahtar)
{
    QList<std::pair<QString, int>> out;
    QHash<QString, qsizetype> yer;
    for (const Json &s : satirlar) {
        if (!Bayrak::etkin(s))
            continue;
        const std::optional<QString> k = anahtar(s);
        if (!k)
            continue;
        auto it = yer.constFind(*k);
        if (it == yer.constEnd()) {
            // Must come before the append: the size at this moment is the index the new entry is
            // about to get.
            yer.insert(*k, out.size());
            out.append({*k, 1});
        } else {
            ++out[*it].second;
        }
    }
    return out;
}

// Stores the gross salary and then asks for the payroll of the current month. The calls are
// awaited one after the other, so the payroll request goes out only after the settings call has
// finished.
QCoro::Task<> maasEsitle(qint64 kurumId, qint64 personelId, double brut)
{
    // The gross alone: a net is never made up from it.
    Json ayar = Json::object();
    ayar["personel_id"] = personelId;
    ayar["brut_maas"] = brut;
    co_await Api::maasAyarKaydet(kurumId, ayar);
    const QDate bugun = Clock::now().date();
    Json bordro = Json::object();
    bordro["personel_id"] = personelId;
    bordro["yil"] = bugun.year();
    bordro["ay"] = bugun.month();
    co_await Api::personelBordroOlustur(kurumId, bordro);
}
} // namespace

KurumPersonelController::KurumPersonelController()
{
    // The staff read has two requests: the whole list, and the one that passes `since` for the
    // changes alone. The keys below name the members that mark such a partial reply and its
    // deleted rows.
    Okuma personel;
    personel.liste = QStringLiteral("personeller");
    personel.istek = [](const Ofis::Baglam &b) { return Api::personelListesi(b.kurumId); };
    personel.onbellek = kOnbellek;
    personel.degisenler = [](const Ofis::Baglam &b, const QString &since) {
        return Api::personelListesi(b.kurumId, since);
    };
    personel.isaretAnahtari.clear();
    personel.deltaAnahtari = "is_delta";
    personel.silindiAnahtari = "silindi";
    // Strips the password members from the rows of this read.
    personel.satir = &KurumPersonelController::sirlariCikar;
    // The staff copy alone judges freshness: fresh, nothing is asked.
    personel.tazelikHepsine = true;
    // Takes the service's own total when the reply carries an integer. The subscription below
    // writes the same value from the rows, so whichever runs last stands.
    personel.yanitta = [this](const ApiResponse &r) {
        if (const Json &t = r.member("toplam_aktif"); t.is_number_integer())
            aktifSayisi = int(t.get<qint64>());
    };
    okumalar({personel,
              {QStringLiteral("departmanlar"),
               [](const Ofis::Baglam &b) { return Api::departmanListesi(b.kurumId); }},
              {QStringLiteral("pozisyonlar"),
               [](const Ofis::Baglam &b) { return Api::pozisyonListesi(b.kurumId); }},
              {.liste = kDetayOkumasi,
               .kaynak = Kaynak::butun,
               .uye = "data",
               .eksik = Eksik::bosaltilir,
               .parametreli = [](const Ofis::Baglam &b, const Json &id) {
                   return Api::personelDetay(b.kurumId, json::toInt(id));
               }}},
             Sira::birlikte);
    // Local patches such as satirDegisti and sil assign personeller, so the active count follows
    // them without a reply.
    personeller.subscribe(this, [this] { aktifSayisi = aktifSay(personeller()); });
}

// A fresh staff copy keeps yukle from asking for anything, which would leave departments and
// positions, having no cache of their own, empty. The first load after a reset therefore asks for
// these two separately. With a stale copy yukle reads them itself and the extra request is
// skipped.
QCoro::Task<> KurumPersonelController::load()
{
    auto self = shared_from_this();
    // Evaluated before yukle, which may itself make the copy fresh and so cause a second, needless
    // request. The order of the tests matters too: without an institution the flag is not touched
    // and remains for the next load.
    const bool birimler = kurumId() > 0 && std::exchange(m_birimlerIstenecek, false)
                          && CacheService::isFresh(kurumId(), kOnbellek);
    co_await yukle(false);
    if (!birimler)
        co_return;
    QStringList listeler;
    listeler.append(QStringLiteral("departmanlar"));
    listeler.append(QStringLiteral("pozisyonlar"));
    co_await yenile(std::move(listeler), true);
}

// Clears what this class holds beyond the base lists. The flag is raised again so that the next
// load asks for departments and positions, and the null day makes ozelGunler compute afresh.
void KurumPersonelController::sifirla()
{
    KurumListeController::sifirla();
    m_birimlerIstenecek = true;
    aktifSayisi = 0;
    m_ozelGunler = {};
    m_ozelGunKaynak = {};
    m_ozelGunGunu = {};
}

// The object test is needed because erasing by key throws on any other JSON type; a key that is
// not there is simply passed over.
void KurumPersonelController::sirlariCikar(Json &satir)
{
    if (satir.is_object()) {
        satir.erase("sifre");
        satir.erase("sifre_plain");
    }
}

// Works on its own copy, so the caller's list stays as it was until the result is assigned. Every
// row with this id goes, duplicates included.
KurumOfisController::Rows KurumPersonelController::idHaric(Rows satirlar, qint64 id)
{
    satirlar.removeIf([id](const Json &s) { return Ofis::satirId(s) == id; });
    return satirlar;
}

// Reads the calendar day of a JSON string, none for any other type. "2024-03-15" is split into
// 2024, 3 and 15; "2023-02-29" has the right form but is no valid date and gives none. Text of any
// other length than ten goes to readIsoDateTime, and its time of day is dropped.
std::optional<QDate> KurumPersonelController::gunOku(const Json &deger)
{
    if (!deger.is_string())
        return std::nullopt;
    const QString metin = QString::fromStdString(deger.get<std::string>()).trimmed();
    // A bare day is read as digits: no time zone is looked up for it.
    if (metin.size() == 10) {
        // Reads plain digits at a fixed place and gives -1 at the first other character, which the
        // test below rejects. Signs and spaces are thus refused as well.
        const auto sayi = [&metin](qsizetype bas, qsizetype uzunluk) {
            int n = 0;
            for (qsizetype i = bas; i < bas + uzunluk; ++i) {
                const QChar c = metin.at(i);
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c.unicode() - u'0');
            }
            return n;
        };
        const int yil = sayi(0, 4), ay = sayi(5, 2), gun = sayi(8, 2);
        if (metin.at(4) != u'-' || metin.at(7) != u'-' || yil < 0 || ay < 0 || gun < 0)
            return std::nullopt;
        const QDate d(yil, ay, gun);
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    const std::optional<QDateTime> t = TurkishFormat::readIsoDateTime(metin);
    if (!t)
        return std::nullopt;
    return t->date();
}

// The filters add up: a row must pass each one that is set, and an empty filter lets everything
// through. List order is kept. A `durum` other than the three compared here filters nothing.
KurumOfisController::Rows KurumPersonelController::filtrelenmis() const
{
    const QString aranan = TurkishText::simpleLower(arama().trimmed());
    const QString dep = departmanFiltre();
    const QString poz = pozisyonFiltre();
    const QString durum = durumFiltre();
    Rows out;
    for (const Json &s : personeller()) {
        if (!dep.isEmpty() && metin(s, "departman") != dep)
            continue;
        if (!poz.isEmpty() && metin(s, "pozisyon") != poz)
            continue;
        if (durum == QLatin1String("aktif") && !Bayrak::etkin(s))
            continue;
        if (durum == QLatin1String("pasif") && Bayrak::etkin(s))
            continue;
        // Leave is judged by the id, so a row without a valid one drops out. While no leave
        // controller is registered izindeMi is false, and this filter yields an empty list.
        if (durum == QLatin1String("izinde")) {
            const qint64 id = Ofis::satirId(s);
            if (id < 1 || !izindeMi(id))
                continue;
        }
        if (!aranan.isEmpty()) {
            // One matching field is enough. Both sides go through simpleLower, so the search text
            // and the field are compared in the same case form.
            const QStringList alanlar{metin(s, "ad_soyad"), metin(s, "telefon"), eposta(s), metin(s, "pozisyon")};
            const bool bulundu = std::any_of(alanlar.begin(), alanlar.end(), [&](const QString &alan) {
                return TurkishText::simpleLower(alan).contains(aranan);
            });
            if (!bulundu)
                continue;
        }
        out.append(s);
    }
    return out;
}

// Builds the message line by line: the title, the login name if there is one, and the channels
// that delivered. With both channels sent, the last line reads "SMS + E-posta gönderildi"; with
// neither it is left out.
QString KurumPersonelController::kimlikBildirimi(const ApiResponse &r, const QString &baslik)
{
    QStringList satirlar{baslik};
    // The login name shown is `ad_soyad`; `kullanici_adi` serves only when that is blank.
    QString giris = json::toString(r.member("ad_soyad")).trimmed();
    if (giris.isEmpty())
        giris = json::toString(r.member("kullanici_adi")).trimmed();
    if (!giris.isEmpty())
        satirlar << QStringLiteral("Giriş Adı: ") + giris;
    const Json &bildirim = r.member("bildirim");
    QStringList kanallar;
    // Only a boolean true counts as sent: a number 1 does not compare equal to it. A missing
    // `bildirim` or channel reads as not sent.
    if (json::member(json::member(bildirim, "sms"), "sent") == Json(true))
        kanallar << QStringLiteral("SMS");
    if (json::member(json::member(bildirim, "email"), "sent") == Json(true))
        kanallar << QStringLiteral("E-posta");
    if (!kanallar.isEmpty())
        satirlar << kanallar.join(QStringLiteral(" + ")) + QStringLiteral(" gönderildi");
    return satirlar.join(u'\n');
}

// Changes the first row with this id in a copy of the list, and writes it to the cache before the
// list is assigned, so subscribers find both in step. An unknown id changes neither. The strip
// runs after `degistir`, so it also covers members the callback adds.
void KurumPersonelController::satirDegisti(qint64 id, const std::function<void(Json &)> &degistir)
{
    Rows liste = personeller();
    for (Json &s : liste) {
        if (Ofis::satirId(s) == id) {
            degistir(s);
            sirlariCikar(s);
            CacheService::upsertItem(kurumId(), kOnbellek, s, false);
            personeller = liste;
            return;
        }
    }
}

QCoro::Task<bool> KurumPersonelController::ekle(Json alanlar)
{
    Gonderim g;
    g.istek = [](const Json &b) { return Api::personelEkle(b); };
    g.basari = QStringLiteral("Personel eklendi");
    g.basariSuresi = std::chrono::milliseconds(6000);
    // Puts the new member into the cached copy from the fields that were sent, since the reply is
    // used only for the id and the message. Without a positive id nothing is cached and only the
    // message is built.
    g.yanit = [this](const ApiResponse &r, const Json &govde) {
        const qint64 yeni = yeniId(r);
        if (yeni > 0) {
            // Shown at once by the reload, which may find the copy still fresh.
            Json satir = govde;
            sirlariCikar(satir);
            satir["id"] = yeni;
            // The form may leave `aktif` out; without it the row might not count as active in the
            // lists and totals, so it is set to 1. A value that was sent is kept.
            if (json::member(govde, "aktif").is_null())
                satir["aktif"] = 1;
            CacheService::upsertItem(kurumId(), kOnbellek, satir, false);
            const double maas = json::doubleAt(govde, "maas");
            // Started without waiting: the message and the result of ekle do not depend on the
            // salary calls. A missing, zero, negative or non-finite salary starts nothing.
            if (std::isfinite(maas) && maas > 0)
                Guarded::start(maasEsitle(kurumId(), yeni, maas));
        }
        return kimlikBildirimi(r, QStringLiteral("Personel eklendi"));
    };
    return gonder(std::move(alanlar), std::move(g));
}

QCoro::Task<bool> KurumPersonelController::guncelle(Json alanlar)
{
    // Without an id there is no row to change, so an error is shown and no request is sent.
    if (Ofis::satirId(alanlar) < 1) {
        OfisBildirim::hata(QStringLiteral("ID eksik"));
        co_return false;
    }
    Gonderim g;
    g.istek = [](const Json &b) { return Api::personelGuncelle(b); };
    g.basari = QStringLiteral("Personel güncellendi");
    g.yanit = [this](const ApiResponse &, const Json &govde) {
        // The cached row is taken from the fields sent. The passwords and `kurum_id`, which belong
        // to the request, are left out of it.
        Json satir = govde;
        sirlariCikar(satir);
        satir.erase("kurum_id");
        CacheService::upsertItem(kurumId(), kOnbellek, satir, false);
        return QString();
    };
    co_return co_await gonder(std::move(alanlar), std::move(g));
}

QCoro::Task<bool> KurumPersonelController::sil(qint64 id)
{
    if (id < 1)
        co_return false;
    Gonderim g;
    g.istek = [id](const Json &b) { return Api::personelSil(id, json::intAt(b, "kurum_id")); };
    g.basari = QStringLiteral("Personel silindi");
    g.mesgul = false;
    g.yenile = false;
    // The row is dropped locally in place of a reload. The cache is written first, so whatever
    // reacts to the assignment already finds the shortened copy.
    g.yanit = [this, id](const ApiResponse &, const Json &) {
        const Rows liste = idHaric(personeller(), id);
        CacheService::setList(kurumId(), kOnbellek, liste);
        personeller = liste;
        return QString();
    };
    co_return co_await gonder(Json::object(), std::move(g));
}

// The new state is taken from the reply and not by flipping the local row, which may be out of
// date.
QCoro::Task<bool> KurumPersonelController::aktifPasifDegistir(qint64 id)
{
    if (id < 1)
        co_return false;
    Gonderim g;
    g.istek = [id](const Json &b) { return Api::personelAktifPasif(json::intAt(b, "kurum_id"), id); };
    g.mesgul = false;
    g.yenile = false;
    g.yanit = [this, id](const ApiResponse &r, const Json &) {
        const bool aktif = json::toBool(r.member("yeni_durum"));
        const Json &portal = r.member("portal_aktif");
        // Portal access follows the active state when the reply does not mention it: `yeni_durum`
        // 0 without `portal_aktif` sets `aktif` to 0 and `portal_aktif` to false.
        const bool portalAcik = portal.is_null() ? aktif : json::toBool(portal);
        satirDegisti(id, [&](Json &s) {
            s["aktif"] = aktif ? 1 : 0;
            s["portal_aktif"] = portalAcik;
        });
        return aktif ? QStringLiteral("Personel aktife alındı") : QStringLiteral("Personel pasife alındı");
    };
    co_return co_await gonder(Json::object(), std::move(g));
}

// Common path of sending the login details and resetting the password: `yenile` picks the title
// and the service call, the rest is the same. No row changes, so nothing is reloaded or patched.
QCoro::Task<bool> KurumPersonelController::kimlikGonder(qint64 id, bool yenile)
{
    if (id < 1)
        co_return false;
    const QString baslik = yenile ? QStringLiteral("Şifre yenilendi") : QStringLiteral("Giriş bilgisi gönderildi");
    Gonderim g;
    g.istek = [id, yenile](const Json &b) {
        const qint64 k = json::intAt(b, "kurum_id");
        return yenile ? Api::personelSifreSifirla(k, id) : Api::personelKredensiyelGonder(k, id);
    };
    g.basari = baslik;
    g.basariSuresi = std::chrono::milliseconds(6000);
    g.mesgul = false;
    g.yenile = false;
    g.yanit = [baslik](const ApiResponse &r, const Json &) { return kimlikBildirimi(r, baslik); };
    co_return co_await gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelController::kredensiyelGonder(qint64 id)
{
    return kimlikGonder(id, false);
}

QCoro::Task<bool> KurumPersonelController::sifreSifirla(qint64 id)
{
    return kimlikGonder(id, true);
}

QCoro::Task<bool> KurumPersonelController::fotoYukle(qint64 id, QString yol)
{
    if (id < 1)
        co_return false;
    Gonderim g;
    g.istek = [id, yol](const Json &b) { return Api::personelFotoYukle(yol, json::intAt(b, "kurum_id"), id); };
    g.basari = QStringLiteral("Profil fotoğrafı güncellendi");
    g.yenile = false;
    g.yanit = [this, id](const ApiResponse &r, const Json &) {
        // The address may stand at the top of the reply or inside its data object; the top one
        // wins when it is not empty.
        QString url = json::toString(r.member("foto_url"));
        if (url.isEmpty() && r.data && r.data->is_object())
            url = json::stringAt(*r.data, "foto_url");
        satirDegisti(id, [&](Json &s) { s["foto_url"] = url.toStdString(); });
        return QString();
    };
    co_return co_await gonder(Json::object(), std::move(g));
}

// Returns the record to the caller without touching the lists. None stands for an invalid id, a
// failed reply or a reply without an object alike.
QCoro::Task<std::optional<Json>> KurumPersonelController::detay(qint64 id)
{
    const qint64 kurum = kurumId();
    if (kurum <= 0 || id < 1)
        co_return std::nullopt;
    auto self = shared_from_this();
    // Taken before the request so that ayniKurum can tell afterwards whether the institution has
    // changed meanwhile; a late reply must not hand out the details of the previous one.
    const Nesil nesil = simdikiNesil();
    const ApiResponse r = co_await Api::personelDetay(kurum, id);
    if (!ayniKurum(nesil) || isClosed() || !r.success || !r.data || !r.data->is_object())
        co_return std::nullopt;
    Json satir = *r.data;
    sirlariCikar(satir);
    co_return satir;
}

// Returns a copy of the first match, so changing it does not alter the list; satirDegisti is the
// way to do that.
std::optional<Json> KurumPersonelController::personelBul(qint64 id) const
{
    for (const Json &s : personeller()) {
        if (Ofis::satirId(s) == id)
            return s;
    }
    return std::nullopt;
}

QCoro::Task<bool> KurumPersonelController::departmanEkle(QString ad)
{
    ad = ad.trimmed();
    Gonderim g;
    g.istek = [ad](const Json &b) { return Api::departmanEkle(ad, json::intAt(b, "kurum_id")); };
    g.basari = QStringLiteral("Departman eklendi: ") + ad;
    g.zorunlu = "ad";
    g.zorunluMetin = QStringLiteral("Departman adı boş olamaz");
    // The name is in the body for the required-field check under "ad"; the request itself uses the
    // captured, trimmed `ad`.
    return gonder(Json{{"ad", ad.toStdString()}}, std::move(g));
}

QCoro::Task<bool> KurumPersonelController::departmanSil(QString kod)
{
    Gonderim g;
    g.istek = [kod](const Json &b) { return Api::departmanSil(kod, json::intAt(b, "kurum_id")); };
    g.basari = QStringLiteral("Departman silindi");
    g.mesgul = false;
    g.yenile = false;
    // Removes the department and the positions filed under it. Staff rows keep the deleted code,
    // and depText then finds a label for it from the table or from the code itself.
    g.yanit = [this, kod](const ApiResponse &, const Json &) {
        Rows d = departmanlar();
        d.removeIf([&](const Json &s) { return metin(s, "kod") == kod; });
        departmanlar = d;
        Rows p = pozisyonlar();
        p.removeIf([&](const Json &s) { return metin(s, "departman") == kod; });
        pozisyonlar = p;
        return QString();
    };
    return gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelController::pozisyonEkle(QString departman, QString ad)
{
    ad = ad.trimmed();
    Gonderim g;
    g.istek = [departman, ad](const Json &b) { return Api::pozisyonEkle(departman, json::intAt(b, "kurum_id"), ad); };
    g.basari = QStringLiteral("Pozisyon eklendi: ") + ad;
    g.zorunlu = "pozisyon";
    g.zorunluMetin = QStringLiteral("Pozisyon adı boş olamaz");
    // The positions are read again before it returns, so a form choosing
    // the new name finds it among them.
    g.yenile = false;
    // This body serves the required-field check on "pozisyon"; the request takes the captured
    // values.
    Json govde = Json::object();
    govde["pozisyon"] = ad.toStdString();
    const bool ok = co_await gonder(std::move(govde), std::move(g));
    if (ok) {
        QStringList listeler;
        listeler.append(QStringLiteral("pozisyonlar"));
        co_await yenile(std::move(listeler));
    }
    co_return ok;
}

QCoro::Task<bool> KurumPersonelController::pozisyonSil(qint64 id)
{
    if (id < 1)
        co_return false;
    Gonderim g;
    g.istek = [id](const Json &b) { return Api::pozisyonSil(id, json::intAt(b, "kurum_id")); };
    g.basari = QStringLiteral("Pozisyon silindi");
    g.mesgul = false;
    g.yenile = false;
    g.yanit = [this, id](const ApiResponse &, const Json &) {
        pozisyonlar = idHaric(pozisyonlar(), id);
        return QString();
    };
    co_return co_await gonder(Json::object(), std::move(g));
}

// The defaults apply only when the list itself is empty. Rows without a code are skipped, so a
// list holding nothing else gives an empty result and not the defaults.
QStringList KurumPersonelController::tumDepartmanlar() const
{
    if (departmanlar().isEmpty())
        return kVarsayilanDepartmanlar;
    QStringList out;
    for (const Json &d : departmanlar()) {
        const QString k = metin(d, "kod");
        if (!k.isEmpty())
            out << k;
    }
    return out;
}

// Joins the positions defined for the department with those its staff carry, so a position in use
// remains selectable even when it is not in the service's list. Each name appears once, and the
// result is sorted.
QStringList KurumPersonelController::departmanPozisyonlari(const QString &kod) const
{
    QStringList out;
    for (const Json &p : pozisyonlar()) {
        const QString ad = metin(p, "pozisyon");
        if (metin(p, "departman") == kod && !ad.isEmpty() && !out.contains(ad))
            out << ad;
    }
    for (const Json &s : personeller()) {
        const QString ad = metin(s, "pozisyon").trimmed();
        if (metin(s, "departman") == kod && !ad.isEmpty() && !out.contains(ad))
            out << ad;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Looks for a label in three places: the service's departments, the built-in table, then the code
// itself, where "ar_ge" becomes "Ar Ge". The service comes first so that its name wins over a
// built-in one.
QString KurumPersonelController::depText(const QString &kod) const
{
    if (kod.isEmpty())
        return QStringLiteral("Diğer");
    for (const Json &d : departmanlar()) {
        if (metin(d, "kod") == kod) {
            const QString ad = metin(d, "ad");
            return ad.isEmpty() ? kod : ad;
        }
    }
    if (departmanTablosu().icerir(kod))
        return departmanTablosu().etiket(kod);
    // Plain upper-casing of each piece's first letter, the rest as it is.
    QStringList parcalar = kod.split(u'_', Qt::SkipEmptyParts);
    for (QString &p : parcalar)
        p = p.left(1).toUpper() + p.mid(1);
    return parcalar.join(u' ');
}

// An empty code gets the same grey as "diger". Default codes use the table, and any other code
// gets a palette colour that depends only on its characters, so it stays the same between runs.
QColor KurumPersonelController::depRenk(const QString &kod)
{
    if (kod.isEmpty())
        return QColor(0x607D8B);
    if (kVarsayilanDepartmanlar.contains(kod))
        return departmanTablosu().renk(kod);
    static const QList<QColor> palet{QColor(0x9C27B0), QColor(0x2196F3), QColor(0xF44336), QColor(0x009688),
                                     QColor(0xFF9800), QColor(0x4CAF50), QColor(0x3F51B5), QColor(0x795548),
                                     QColor(0xE91E63), QColor(0x00BCD4), QColor(0xFFC107), QColor(0x673AB7)};
    quint64 toplam = 0;
    for (QChar c : kod)
        toplam += c.unicode();
    // For "ab" the sum is 97 + 98 = 195, and 195 % 12 = 3 picks the fourth colour. The 12 is the
    // palette's length and must change with it. Codes with equal sums share a colour.
    return palet[qsizetype(toplam % 12)];
}

QList<std::pair<QString, int>> KurumPersonelController::departmanBazliSayilar() const
{
    return say(personeller(), [](const Json &s) { return std::optional<QString>(departmanAnahtari(s)); });
}

// Active staff without the member are counted under "-", while an empty text is left out of the
// result altogether.
QList<std::pair<QString, int>> KurumPersonelController::pozisyonBazliSayilar() const
{
    return say(personeller(), [](const Json &s) -> std::optional<QString> {
        const Json &p = json::member(s, "pozisyon");
        if (p.is_null())
            return QStringLiteral("-");
        const QString t = json::toString(p);
        return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
    });
}

int KurumPersonelController::departmansizSayisi() const
{
    return int(std::ranges::count_if(personeller(), [](const Json &s) {
        return Bayrak::etkin(s) && metin(s, "departman").isEmpty();
    }));
}

int KurumPersonelController::pozisyonsuzSayisi() const
{
    return int(std::ranges::count_if(personeller(), [](const Json &s) {
        return Bayrak::etkin(s) && metin(s, "pozisyon").trimmed().isEmpty();
    }));
}

// Full years of 365 days, leap days not considered: 364 days give 0, 365 give 1 and 730 give 2. An
// unreadable or missing start date also gives 0.
int KurumPersonelController::kidemYili(const Json &satir)
{
    const std::optional<QDate> bas = gunOku(json::member(satir, "ise_giris_tarihi"));
    if (!bas)
        return 0;
    const qint64 gun = bas->daysTo(Clock::now().date());
    // A start still to come is no seniority, never a negative one.
    return gun <= 0 ? 0 : int(gun / 365);
}

// Steps by full years of seniority: 0 gives no leave, 1 to 4 give 14 days, 5 to 14 give 20, and 15
// or more give 26. A row with no readable start date therefore has no entitlement.
int KurumPersonelController::yillikIzinHakki(const Json &satir)
{
    const int k = kidemYili(satir);
    if (k < 1)
        return 0;
    if (k < 5)
        return 14;
    if (k < 15)
        return 20;
    return 26;
}

// The registration test comes first so that a missing leave controller means "not on leave" and
// find is not called for it.
bool KurumPersonelController::izindeMi(qint64 id) const
{
    if (!Di::instance().isRegistered<KurumPersonelIzinController>())
        return false;
    return Di::instance().find<KurumPersonelIzinController>()->bugunIzinliMi(id);
}

// The kept result is valid while the list still shares its storage with m_ozelGunKaynak and the
// day is the same. Holding that copy is what makes the test work: any change to the list must then
// detach to new storage. The returned reference points into the member and is overwritten by the
// next rebuild.
const KurumPersonelController::OzelGunler &KurumPersonelController::ozelGunler() const
{
    const Rows &liste = personeller();
    const QDate bugun = Clock::now().date();
    // The dashboard, its warnings and the reports ask on every build: the
    // staff dates are read once per list and day.
    if (!m_ozelGunKaynak.isSharedWith(liste) || m_ozelGunKaynak.size() != liste.size() || m_ozelGunGunu != bugun) {
        m_ozelGunler = {};
        for (const Json &s : liste) {
            if (!Bayrak::etkin(s))
                continue;
            const std::optional<QDate> dogum = gunOku(json::member(s, "dogum_tarihi"));
            if (dogum && dogum->month() == bugun.month() && dogum->day() == bugun.day())
                m_ozelGunler.dogumGunu.append(s);
            const std::optional<QDate> giris = gunOku(json::member(s, "ise_giris_tarihi"));
            // The day of the month is ignored. The start year must be earlier, so someone who
            // joined this very month has no anniversary yet.
            if (giris && giris->month() == bugun.month() && giris->year() < bugun.year())
                m_ozelGunler.yilDonumu.append(s);
        }
        // Stored together with the day, after both lists are filled; these two are what the next
        // call compares.
        m_ozelGunKaynak = liste;
        m_ozelGunGunu = bugun;
    }
    return m_ozelGunler;
}

KurumOfisController::Rows KurumPersonelController::bugunDogumGunuOlanlar() const
{
    return ozelGunler().dogumGunu;
}

KurumOfisController::Rows KurumPersonelController::buAyYilDonumuOlanlar() const
{
    return ozelGunler().yilDonumu;
}

// The highest ids stand for the latest additions. The sort runs on a copy and leaves equal ids in
// list order; a list shorter than five is returned whole.
KurumOfisController::Rows KurumPersonelController::sonEklenenler() const
{
    Rows out = personeller();
    std::stable_sort(out.begin(), out.end(),
                     [](const Json &a, const Json &b) { return Ofis::satirId(a) > Ofis::satirId(b); });
    return out.mid(0, 5);
}

double KurumPersonelController::toplamMaas() const
{
    double t = 0;
    for (const Json &s : personeller()) {
        if (Bayrak::etkin(s))
            t += maasOku(s);
    }
    return t;
}

// `aktif` is counted from the rows and not taken from aktifSayisi, which a reply may have set, so
// the three figures agree: 12 rows with 9 active give 3 passive.
Json KurumPersonelController::dashboardOzet() const
{
    const int toplam = int(personeller().size());
    const int aktif = aktifSay(personeller());
    Json o = Json::object();
    o["toplam"] = toplam;
    o["aktif"] = aktif;
    o["pasif"] = toplam - aktif;
    // The number of different department keys among active staff, with "diger" for a missing one;
    // departments without active staff are not in it.
    o["departmanSayisi"] = departmanBazliSayilar().size();
    o["pozisyonsuz"] = pozisyonsuzSayisi();
    o["departmansiz"] = departmansizSayisi();
    o["bugunDogumGunu"] = bugunDogumGunuOlanlar().size();
    o["buAyYilDonumu"] = buAyYilDonumuOlanlar().size();
    o["toplamMaas"] = toplamMaas();
    return o;
}
