/*
 * Runs one-to-one sending around a basket held in two forms: the list seciliAlicilar for display
 * and sending, and the key set m_sepet for quick duplicate checks. Search rows, favourites and
 * typed phones all get their key from aliciKimligi, so one rule decides whether two recipients are
 * the same. bireyselGonder checks the input, asks the user, builds the body from the live basket
 * and sends it, then clears the form on success. The institution can change during an await, so
 * the longer coroutines take a generation number first and drop their result if it no longer
 * matches.
 */
#include "kurum_toplu_bildirim_controller.h"

#include "kurum_toplu_bildirim_ortak.h"
#include "toplu_bildirim_onay_sorusu.h"

#include "core/guarded.h"
#include "core/sms_sayaci.h"
#include "services/api_services/kurum_iletisim_api_service.h"

#include <QDebug>

// The individual sending: the recipient search, the basket, typed phones,
// favourites and the send to the basket.

QString KurumTopluBildirimController::aliciTipi(const Json &alici)
{
    // A "tip" that is present but empty still wins; "alici_tipi" is read only when "tip" is null
    // or missing.
    const Json &tip = json::member(alici, "tip");
    if (!tip.is_null())
        return json::toString(tip);
    return json::stringAt(alici, "alici_tipi");
}

// Builds the key that tells recipients apart in the basket and among the favourites. The type is
// part of it, because a student and a parent may share an id: id 5 of type "veli" gives "5", the
// separator \x1f, then "veli".
QString KurumTopluBildirimController::aliciKimligi(const Json &alici)
{
    const QString tip = aliciTipi(alici);
    // Typed phones all have id 0: each is its own number.
    if (tip == u"manuel")
        return QStringLiteral("manuel\x1f") + json::stringAt(alici, "telefon");
    // An id may come as a number or as text; both end as the same text, so 5 and "5" give one key.
    const Json &id = json::member(alici, "id");
    const QString idMetni = id.is_number() ? QString::number(json::toInt(id)) : json::toString(id);
    return idMetni + u'\x1f' + tip;
}

// Rebuilds the key set from the whole list. The constructor's watcher on seciliAlicilar calls it
// when the list is replaced from outside the add and remove methods.
void KurumTopluBildirimController::sepetKimlikleriniKur()
{
    m_sepet.clear();
    for (const Json &a : seciliAlicilar())
        m_sepet.insert(aliciKimligi(a));
}

QCoro::Task<> KurumTopluBildirimController::aliciAra(QString aranan, std::optional<QString> tip)
{
    // One typed letter is not enough for a search, and spaces do not count: " a " trims to one
    // character and takes the early exit.
    const QString metin = aranan.trimmed();
    if (kurumId() <= 0 || metin.size() < 2) {
        // A reply still on its way fills nothing now.
        baglamDegisti({kAramaSonuclari});
        aliciAraniyor = false;
        co_return;
    }
    // Keeps the controller alive while the coroutine is suspended, so isClosed() can still be
    // asked afterwards.
    auto self = shared_from_this();
    Json p{{"aranan", metin.toStdString()}};
    if (tip && !tip->isEmpty())
        p["tip"] = tip->toStdString();
    aliciAraniyor = true;
    QCoro::Task<bool> is = iste(kAramaSonuclari, std::move(p));
    co_await std::move(is);
    if (isClosed())
        co_return;
    // Not simply false: a newer search for the same list may be out by now, and its busy sign must
    // stay on.
    aliciAraniyor = isteniyor(kAramaSonuclari);
}

// Returns true only when the recipient was really added; a value that is not an object or a key
// already in the basket leaves everything as it was.
bool KurumTopluBildirimController::aliciSepeteEkle(const Json &alici)
{
    if (!alici.is_object())
        return false;
    const QString kimlik = aliciKimligi(alici);
    if (m_sepet.contains(kimlik))
        return false;
    // The set follows at once; the list grows in place.
    m_sepet.insert(kimlik);
    // Tells the list's watcher that the set is already right. Without it each single add would
    // rebuild every key.
    m_sepetKendi = true;
    seciliAlicilar.update([&alici](Rows &r) { r.append(alici); });
    m_sepetKendi = false;
    return true;
}

void KurumTopluBildirimController::aliciSepettenCikar(const Json &alici)
{
    const QString kimlik = aliciKimligi(alici);
    // An unknown key ends here, so the list is not touched and its watchers are not woken for
    // nothing.
    if (!m_sepet.remove(kimlik))
        return;
    m_sepetKendi = true;
    seciliAlicilar.update([&kimlik](Rows &r) { r.removeIf([&kimlik](const Json &a) { return aliciKimligi(a) == kimlik; }); });
    m_sepetKendi = false;
}

void KurumTopluBildirimController::seciliAlicilariTemizle()
{
    // m_sepetKendi stays false here, so the watcher empties the key set along with the list.
    seciliAlicilar = Rows();
}

// Brings the usual ways of typing a mobile number to one form, 0 and ten digits, or gives nullopt.
// "+90 555 000 00 00" is first reduced to "+905550000000", loses "+90", and comes back as
// "05550000000".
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
    // Without a plus sign, "90" counts as the country code only at full length: 2 + 10 digits make
    // 12.
    if (t.startsWith(QLatin1String("90")) && t.size() == 12)
        t.remove(0, 2);
    // The prefixes are removed in turn, so a number typed with both the country code and the
    // leading 0 also comes down to ten digits here.
    if (t.startsWith(u'0') && t.size() == 11)
        t.remove(0, 1);
    // Only numbers beginning with 5 pass; a landline such as 0212 and seven digits is refused.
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
    // The normalised number serves as both name and phone. As the key is made from "telefon", two
    // spellings of one number count as the same recipient.
    const Json alici{{"id", 0}, {"tip", "manuel"}, {"ad_soyad", no->toStdString()},
                     {"telefon", no->toStdString()}, {"email", ""}};
    // Asked before adding so that the user gets a reason; aliciSepeteEkle would only return false.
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
    // Taken before the await, to notice an institution change while the reply is on its way.
    const Nesil nesil = simdikiNesil();
    favoriYukleniyor = true;
    const ApiResponse r = co_await KurumIletisimApiService::favoriAlicilar(kurumId());
    // The busy flag is left alone here: after a change, sifirla has already reset it and it may
    // now belong to the new institution's load.
    if (!ayniKurum(nesil) || isClosed())
        co_return;
    // A failed or malformed reply keeps the favourites already shown.
    if (r.success && r.payload().is_array()) {
        Rows satirlar;
        for (const Json &f : r.payload())
            if (f.is_object())
                satirlar.append(f);
        // The assignment wakes the constructor's watcher, which rebuilds m_favoriKimlikleri.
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

// Shared path of adding and removing a favourite. The result tells whether the write succeeded,
// even if the reload after it fails.
QCoro::Task<bool> KurumTopluBildirimController::favoriDegistir(Json alici, bool ekle)
{
    auto self = shared_from_this();
    QString tip = aliciTipi(alici);
    // A row without a type is taken as a student, the same default bireyselGovde uses.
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
    // gonderim turns off the automatic refresh, so the list is fetched here, before the caller
    // gets its answer.
    if (ok && !isClosed())
        co_await favoriListYukle();
    co_return ok;
}

bool KurumTopluBildirimController::bireyselTurkceVar() const
{
    // Measured afresh from the current text, as in the getters below, so there is no stored count
    // to keep in step with typing.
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
    // An unknown type gives an empty string.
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
    // The cost line appears only for channels that SmsSayaci counts as SMS.
    if (SmsSayaci::smsKanali(bireyselKanal()))
        metin += QStringLiteral("\nTahmini SMS maliyeti: %1 (%2 SMS)")
                     .arg(TopluBildirimOrtak::tutarMetni(bireyselTahminiMaliyet()))
                     .arg(bireyselSmsParcaSayisi());
    return metin + QStringLiteral("\n\nGönderilsin mi?");
}

// Expects the trimmed text, so a message of spaces alone counts as empty. The checks stop at the
// first failure, so one notice is shown at a time.
bool KurumTopluBildirimController::bireyselGonderilebilir(const QString &mesaj) const
{
    if (mesaj.isEmpty()) {
        hataGoster(QStringLiteral("Mesaj içeriği boş olamaz"));
        return false;
    }
    if (seciliAlicilar().isEmpty()) {
        hataGoster(QStringLiteral("En az bir alıcı seçmelisiniz"));
        return false;
    }
    if (kurumId() <= 0) {
        hataGoster(QStringLiteral("Kurum bilgisi alınamadı"));
        return false;
    }
    return true;
}

// The basket as confirmed, the message as asked.
Json KurumTopluBildirimController::bireyselGovde(const QString &mesaj) const
{
    Json alicilar = Json::array();
    for (const Json &a : seciliAlicilar()) {
        QString tip = aliciTipi(a);
        if (tip.isEmpty())
            tip = QStringLiteral("ogrenci");
        // Rows come with different field names: "ad" and "eposta" stand in when "ad_soyad" and
        // "email" are null. The body has one shape whatever the row's source.
        const Json &ad = json::member(a, "ad_soyad");
        const Json &email = json::member(a, "email");
        alicilar.push_back(Json{{"id", json::member(a, "id")},
                                {"tip", tip.toStdString()},
                                {"ad_soyad", (ad.is_null() ? json::stringAt(a, "ad") : json::toString(ad)).toStdString()},
                                {"telefon", json::stringAt(a, "telefon").toStdString()},
                                {"email", (email.is_null() ? json::stringAt(a, "eposta") : json::toString(email)).toStdString()}});
    }
    const QString kurumAdiMetni = kurumAdi();
    return Json{{"kurum_id", kurumId()},
                {"kurum_adi", kurumAdiMetni.toStdString()},
                {"baslik", bireyselBaslikCtrl().trimmed().toStdString()},
                {"mesaj", mesaj.toStdString()},
                {"kanal", bireyselKanal().toStdString()},
                {"oncelik", bireyselOncelik().toStdString()},
                {"olusturan", kurumAdiMetni.toStdString()},
                {"alicilar", std::move(alicilar)}};
}

QCoro::Task<bool> KurumTopluBildirimController::bireyselGonder()
{
    // Two flags cover two stages: one while the question is open, the other while the sending
    // runs. A second press in either does nothing.
    if (bireyselGonderiliyor() || m_bireyselSoruluyor)
        co_return false;
    const QString mesaj = bireyselMesajCtrl().trimmed();
    if (!bireyselGonderilebilir(mesaj))
        co_return false;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    m_bireyselSoruluyor = true;
    const bool evet = co_await TopluBildirimOnaySorusu(QStringLiteral("Bireysel Bildirim Gönderilsin mi?"),
                                                       bireyselOnaySorusu(), QStringLiteral("Gönder"));
    m_bireyselSoruluyor = false;
    // Everything is checked again, because the institution, the controller or another sending may
    // have changed while the question was open.
    if (!evet || !ayniKurum(nesil) || isClosed() || bireyselGonderiliyor() || gonderiliyor())
        co_return false;

    Json govde = bireyselGovde(mesaj);
    qDebug().noquote() << QStringLiteral("📤 [TopluBildirim] bireysel gönderim: kurum_id=%1 kanal=%2 alici=%3")
                              .arg(kurumId())
                              .arg(bireyselKanal())
                              .arg(seciliAlicilar().size());
    bireyselGonderiliyor = true;
    ilerlemeOrani = 0;
    ilerlemeMesaji = QStringLiteral("Bireysel gönderim başlatılıyor...");
    Ofis::Gonderim g = hataTutanGonderim(&KurumIletisimApiService::bireyselBildirimGonder);
    // Runs on the reply and returns the text of the success notice. The captured this stays valid
    // because self is held until the coroutine ends.
    g.yanit = [this](const ApiResponse &r, const Json &) {
        const qint64 n = json::toInt(r.member("basari"));
        ilerlemeMesaji = QStringLiteral("Tamamlandı: %1 başarılı").arg(n);
        return QStringLiteral("%1 kişiye bireysel bildirim gönderildi").arg(n);
    };
    // A QCoro task starts running when it is created, so the request is already under way when the
    // progress starts; the await below only collects its result.
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    ilerlemeBaslat(bireyselGonderiliyor);
    const bool ok = co_await std::move(is);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    bireyselGonderiliyor = false;
    ilerlemeOrani = 1;
    // On failure the text, title and basket stay, so the user can try again without retyping.
    if (!ok) {
        ilerlemeMesaji = TopluBildirimOrtak::hataIlerlemesi(m_sonGonderimHatasi);
        co_return false;
    }
    bireyselMesajCtrl = QString();
    bireyselBaslikCtrl = QString();
    seciliAlicilar = Rows();
    // A search reply still on its way must not refill the results after the form is cleared.
    baglamDegisti({kAramaSonuclari});
    aliciAramaCtrl = QString();
    // Started without waiting: the sending is already done, and the caller need not wait for the
    // history and statistics.
    Guarded::start(gecmisYukle());
    Guarded::start(istatistikYukle());
    co_return true;
}
