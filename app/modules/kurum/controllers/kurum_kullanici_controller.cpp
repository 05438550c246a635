// The controller's life and shared state (the institution, the busy flag,
// the row lists), the operations that change students, and the frame of
// every bulk request.
#include "kurum_kullanici_controller.h"

#include "kurum_auth_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/ortak/controllers/danisman_snackbar.h"
#include "services/api_services/api_response.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/api_services/ogrenci_api_service.h"

#include <QFileInfo>
#include <QTimer>

namespace {
// The pause between two refreshes of the online states; `onInit` gives it to the timer.
constexpr std::chrono::seconds kPollInterval{30};

void basarili(const QString &message)
{
    DanismanSnackbar::show(QStringLiteral("Başarılı ✅"), message);
}

void hata(const QString &message)
{
    DanismanSnackbar::error(QStringLiteral("Hata"), message);
}

// The plain look: title and message at the top of the window.
void duz(const QString &title, const QString &message)
{
    UserNotifier::Snackbar s;
    s.title = title;
    s.message = message;
    s.atTop = true;
    UserNotifier::show(s);
}

// "Ad Soyad, Ad Soyad" of the ids a bulk reply names as failed ("#id" when
// the list does not hold the row).
QString basarisizAdlar(const ApiResponse &r, const KurumKullaniciController::Rows &rows)
{
    // The reply may name the failed ids at its top or inside its payload, and `yanitUyesi` looks
    // in both. No array, or an empty one, means nothing failed and gives an empty text.
    const Json &ids = KurumKullaniciController::yanitUyesi(r, "basarisiz_ids");
    if (!ids.is_array() || ids.empty())
        return {};
    QStringList names;
    for (const Json &id : ids) {
        const qint64 n = ModelJson::safeInt(id);
        // The number is the fallback for an id without a row and also for a row without a name.
        // For ids 7 and 9 with only 7 in the list the result is "Ad Soyad, #9".
        QString name = QStringLiteral("#") + QString::number(n);
        for (const Json &row : rows) {
            if (ModelJson::integer(row, "id") == n) {
                name = ModelJson::text(row, "ad_soyad", name);
                break;
            }
        }
        names << name;
    }
    return names.join(QStringLiteral(", "));
}
} // namespace

std::optional<qint64> KurumKullaniciController::integerId(const Json &row)
{
    const Json &id = json::member(row, "id");
    // Takes real JSON integers only: 12 is an id, while the text "12" and the real 12.0 give none,
    // so callers can compare the result without a conversion having guessed.
    if (id.is_number_integer() || id.is_number_unsigned())
        return id.get<qint64>();
    return std::nullopt;
}

KurumKullaniciController::KurumKullaniciController()
    : m_auth(KurumAuthController::bul())
{}

std::shared_ptr<KurumKullaniciController> KurumKullaniciController::bul()
{
    return Di::instance().findOrPut<KurumKullaniciController>([] {
        // `init` runs inside the factory, so the instance is set up before `findOrPut` hands it
        // out; later calls get the same one.
        auto c = makeController<KurumKullaniciController>();
        c->init();
        return c;
    });
}

void KurumKullaniciController::onInit()
{
    // The timer is a child of the controller and is deleted with it.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(kPollInterval);
    connect(
        m_pollTimer, &QTimer::timeout, this, [this] { Guarded::start(refreshOnlineDurumlar()); });
    // The institution present at the start is noted before subscribing, so a notice that repeats
    // the same id is not taken for a change.
    m_seenKurum = kurumId();
    m_auth->currentKurum.subscribe(this, [this] { institutionChanged(); });
}

void KurumKullaniciController::onClose()
{
    m_viewers.clear();
    // The timer is created in `onInit`, so it is still null if that has not run.
    if (m_pollTimer)
        m_pollTimer->stop();
}

qint64 KurumKullaniciController::kurumId() const
{
    const std::optional<KurumModel> &kurum = m_auth->currentKurum();
    // 0 stands for nobody signed in. Real ids are positive, which is why the operations below
    // refuse an id under 1.
    return kurum ? kurum->id : 0;
}

Rx<KurumKullaniciController::Rows> &KurumKullaniciController::rolListesi(const QString &rol)
{
    if (rol == kVeli)
        return veliler;
    if (rol == kOgretmen)
        return ogretmenler;
    if (rol == kDanisman)
        return danismanlar;
    // Any role other than the three above, an unknown one included, gets the student list.
    return ogrenciler;
}

// Nothing of one institution stays for the next: lists, filters, ticks and
// tags go, late replies for the old one are dropped, and the poll stops
// while nobody is signed in.
void KurumKullaniciController::institutionChanged()
{
    const qint64 id = kurumId();
    // A notice for the same institution, such as after an edit of its details, keeps the lists and
    // ticks.
    if (id == m_seenKurum)
        return;
    // The new id is stored before anything is emptied, so a repeated notice during the reset ends
    // at the test above. The generation goes up before the lists are cleared, which lets running
    // operations recognise that their reply belongs to the old institution.
    m_seenKurum = id;
    ++m_generation;
    m_cozulmus.clear();
    resetLists();
    updatePollTimer();
}

// Marks one running operation for as long as the object lives. Operations may overlap, so they are
// counted: with two of them the count goes 1, 2, 1, 0, and `yukleniyor` changes only at the first
// and the last step.
KurumKullaniciController::Mesgul::Mesgul(KurumKullaniciController *c)
    : m_c(c)
    , m_generation(c->m_generation)
{
    if (++m_c->m_mesgulSayisi == 1)
        m_c->yukleniyor = true;
}

KurumKullaniciController::Mesgul::~Mesgul()
{
    // After a change of institution the count has been set back to 0, and an older operation must
    // not touch it. Otherwise it would drop to -1, the next operation would raise it to 0 instead
    // of 1, and the busy flag would stay down.
    if (m_generation == m_c->m_generation && --m_c->m_mesgulSayisi == 0)
        m_c->yukleniyor = false;
}

void KurumKullaniciController::resetLists()
{
    for (Rx<Rows> *list : {&ogrenciler,
                           &veliler,
                           &ogretmenler,
                           &danismanlar,
                           &gruplar,
                           &veliSecenekleri,
                           &ozelEtiketler})
        list->set({});
    istatistikler = Json::object();
    seciliGrup = std::nullopt;
    seciliEtiket = std::nullopt;
    aramaMetni = QString();
    seciliOgrenciler = QList<qint64>();
    aktifRol = kOgrenci;
    // Operations still running are forgotten here, which works because `institutionChanged` has
    // raised the generation and their `Mesgul` objects no longer count down.
    m_mesgulSayisi = 0;
    yukleniyor = false;
    resetPersonel();
}

// ---- student record operations ----

QCoro::Task<bool> KurumKullaniciController::ogrenciGuncelle(qint64 ogrenciId, Json degisiklikler)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    // Holds the controller while the coroutine is suspended. It is declared before `mesgul`
    // because locals are destroyed in reverse order, so the busy mark is taken back while the
    // controller still exists.
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumEgitimApiService::kurumOgrenciGuncelle(id, ogrenciId, degisiklikler);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    // The reloads are started and not awaited: the caller gets its result at once and the lists
    // follow. They run after success only, so a refused change leaves the rows as they are.
    Guarded::start(loadFiltrelenmisOgrenciler());
    Guarded::start(loadIstatistikler());
    basarili(QStringLiteral("Öğrenci güncellendi"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::ogrenciKaydet(Json govde, std::optional<qint64> id)
{
    auto self = shared_from_this();
    ApiResponse r;
    // An id makes it an update, none a new student. The update passes the institution separately,
    // while the add request gets `govde` alone, so that body must be complete.
    if (id)
        r = co_await KurumEgitimApiService::kurumOgrenciGuncelle(kurumId(), *id, govde);
    else
        r = co_await KurumEgitimApiService::kurumOgrenciEkle(govde);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    Guarded::start(loadFiltrelenmisOgrenciler());
    Guarded::start(loadGruplar());
    Guarded::start(loadIstatistikler());
    basarili(id ? QStringLiteral("Öğrenci güncellendi") : QStringLiteral("Öğrenci eklendi"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::sifreGuncelle(qint64 ogrenciId, QString sifre)
{
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumApiService::kurumKullaniciSifreGuncelle(kurumId(), ogrenciId, sifre);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    // No list is reloaded here, unlike after the other changes to a student.
    basarili(QStringLiteral("Şifre güncellendi"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::dersAta(qint64 ogrenciId,
                                                    QString dersAdi,
                                                    std::optional<QString> baslangic,
                                                    std::optional<QString> bitis)
{
    const qint64 id = kurumId();
    if (id < 1)
        co_return false;
    auto self = shared_from_this();
    Json map{{"kurum_id", id}, {"ogrenci_id", ogrenciId}, {"ders_adi", dersAdi.toStdString()}};
    // A date that was not given is left out of the body altogether, and not sent as null or as
    // empty text.
    if (baslangic)
        map["baslangic_tarihi"] = baslangic->toStdString();
    if (bitis)
        map["bitis_tarihi"] = bitis->toStdString();
    const ApiResponse r = co_await KurumEgitimApiService::kurumDersAta(map);
    if (r.success)
        basarili(QStringLiteral("Ders atandı"));
    else
        hata(r.message);
    co_return r.success;
}

QCoro::Task<bool> KurumKullaniciController::hedefAta(qint64 ogrenciId,
                                                     QString tip,
                                                     QString ad,
                                                     std::optional<QString> bolum,
                                                     std::optional<double> puan,
                                                     std::optional<QString> notlar)
{
    const qint64 id = kurumId();
    if (id < 1)
        co_return false;
    auto self = shared_from_this();
    Json map{{"kurum_id", id},
             {"ogrenci_id", ogrenciId},
             {"hedef_tipi", tip.toStdString()},
             {"hedef_adi", ad.toStdString()}};
    // Optional fields get a key only when they hold a value, so a score of 0 is sent while a
    // missing score is not.
    if (bolum)
        map["bolum_program"] = bolum->toStdString();
    if (puan)
        map["hedef_puan"] = *puan;
    // Every goal assigned here goes out with the priority 1; callers have no parameter for it.
    map["oncelik"] = 1;
    if (notlar)
        map["notlar"] = notlar->toStdString();
    const ApiResponse r = co_await KurumEgitimApiService::kurumHedefAta(map);
    if (r.success)
        basarili(QStringLiteral("Hedef atandı"));
    else
        hata(r.message);
    co_return r.success;
}

QCoro::Task<bool> KurumKullaniciController::kullaniciSil(qint64 ogrenciId)
{
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r = co_await KurumApiService::kurumKullaniciSil(kurumId(), ogrenciId);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    // A deleted student is no longer ticked for a bulk action.
    seciliOgrenciler.update([ogrenciId](QList<qint64> &ids) { ids.removeAll(ogrenciId); });
    // Both reloads go on by themselves; the tick was removed above without waiting for them.
    Guarded::start(loadKullanicilar());
    Guarded::start(loadIstatistikler());
    DanismanSnackbar::warning(QStringLiteral("Silindi"),
                              QStringLiteral("Kullanıcı başarıyla silindi"));
    co_return true;
}

QCoro::Task<std::optional<QString>> KurumKullaniciController::ogrenciFotoYukleVeAl(qint64 ogrenciId,
                                                                                   QString path)
{
    auto self = shared_from_this();
    const QString dosyaAdi = QFileInfo(path).fileName();
    const Mesgul mesgul(this);
    const ApiResponse r = co_await OgrenciApiService::ogrenciFotoYukle(ogrenciId, path, dosyaAdi);
    // `url` first; `foto_url` only when `url` is absent.
    const Json &url = r.member("url");
    // Without success or data no address is read at all. Only a null `url` leads to `foto_url`; an
    // empty text in `url` stays the result and ends in the branch below.
    const QString adres = r.success && r.data
                              ? json::toString(url.is_null() ? r.member("foto_url") : url)
                              : QString();
    // A reply that succeeds without an address is handled like a failed one, because the caller
    // needs the address to show the photo.
    if (adres.isEmpty()) {
        duz(QStringLiteral("Hata"), r.message);
        co_return std::nullopt;
    }
    // The list is refreshed in the background, and the caller can use the returned address before
    // the new rows arrive.
    Guarded::start(loadFiltrelenmisOgrenciler());
    co_return adres;
}

QCoro::Task<std::optional<Json>> KurumKullaniciController::hizliVeliEkle(
    QString adSoyad, std::optional<QString> email, QString sifre, std::optional<QString> telefon)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return std::nullopt;
    auto self = shared_from_this();
    // The service call takes plain texts, so a missing phone or e-mail is passed as an empty one.
    const QString tel = telefon.value_or(QString());
    const QString eposta = email.value_or(QString());
    const ApiResponse r
        = co_await KurumApiService::kurumHizliVeliEkle(id, adSoyad, sifre, tel, eposta);
    if (!r.success) {
        hata(r.message);
        co_return std::nullopt;
    }
    const Json &kid = r.member("kullanici_id");
    bool ok = kid.is_number_integer();
    // The id is accepted as an integer or as numeric text: 42 and "42" both give 42, while "abc"
    // clears `ok` and gives 0.
    const qint64 yeniId = ok ? kid.get<qint64>() : json::toString(kid).toLongLong(&ok);
    // Awaited, unlike most reloads here, because the search below looks for the new parent among
    // the fresh rows. It also comes before the id is checked, so the advice to choose from the
    // list is given after the reload.
    co_await loadVeliler();
    // Without the new account's id the parent cannot be chosen: not a success.
    if (!ok || yeniId <= 0) {
        hata(QStringLiteral("Veli kaydedildi, ancak yanıtta yeni hesabın numarası yok. "
                            "Veliyi listeden seçin."));
        co_return std::nullopt;
    }
    basarili(QStringLiteral("Veli eklendi"));
    // The service's own row is preferred, as it carries all the fields of a list entry.
    for (const Json &row : veliSecenekleri()) {
        if (integerId(row) == yeniId)
            co_return row;
    }
    // The list may lack the new account, for example after a failed reload; a minimal row with id
    // and name still lets the caller choose the parent.
    co_return Json{{"id", yeniId}, {"ad_soyad", adSoyad.toStdString()}};
}

// ---- tags, groups, bulk changes ----

QCoro::Task<bool> KurumKullaniciController::ozelEtiketOlustur(QString ad, QString renkKodu)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    // The code is derived from the typed name and sent beside it. A name whose code has fewer than
    // two characters is refused here, before any request.
    const QString kod = etiketKodu(ad);
    if (kod.size() < 2) {
        duz(QStringLiteral("Hata"), QStringLiteral("Geçerli bir etiket adı girin"));
        co_return false;
    }
    auto self = shared_from_this();
    const ApiResponse r
        = co_await KurumEgitimApiService::kurumOzelEtiketOlustur(id, kod, ad.trimmed(), renkKodu);
    if (!r.success) {
        duz(QStringLiteral("Hata"), r.message);
        co_return false;
    }
    // Awaited so that the reload has ended before the success is announced.
    co_await loadOzelEtiketler();
    basarili(QStringLiteral("Etiket oluşturuldu"));
    co_return true;
}

QCoro::Task<bool>
KurumKullaniciController::grupOlustur(QString ad, QString renkKodu, std::optional<QString> aciklama)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumEgitimApiService::kurumGrupOlustur(id, ad, renkKodu, aciklama);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    // Started only after the service has accepted the group; the result does not wait for the new
    // list.
    Guarded::start(loadGruplar());
    basarili(QStringLiteral("Grup oluşturuldu"));
    co_return true;
}

const Json &KurumKullaniciController::yanitUyesi(const ApiResponse &r, std::string_view key)
{
    // The top level wins, and a null there counts as missing, so the payload is tried next. The
    // result is a reference that may point into `r`, so `r` must outlive its use.
    const Json &top = r.member(key);
    return top.is_null() ? json::member(r.payload(), key) : top;
}

Rx<QList<qint64>> *KurumKullaniciController::secimRx(const QString &rol)
{
    if (rol == kOgrenci)
        return &seciliOgrenciler;
    PersonelDurumu *d = personel(rol);
    // Null means that the role has no selection of its own; `topluDegisiklik` then refuses the
    // work.
    return d ? &d->secim : nullptr;
}

QCoro::Task<std::optional<ApiResponse>>
KurumKullaniciController::topluGonder(QString rol, std::function<QCoro::Task<ApiResponse>()> send)
{
    // One bulk request per role at a time: a second click while the first is under way gets no
    // value and sends nothing. Callers treat that as "not done" and show no message, unlike a
    // reply that reports failure.
    if (m_topluSuruyor.contains(rol))
        co_return std::nullopt;
    auto self = shared_from_this();
    // Remembered before the request, to tell after the wait whether the institution is still the
    // same.
    const quint64 generation = m_generation;
    m_topluSuruyor.insert(rol);
    const Mesgul mesgul(this);
    // Named, not a temporary of the co_await expression.
    QCoro::Task<ApiResponse> request = send();
    const ApiResponse r = co_await std::move(request);
    // After a change of institution the lists and the flags are the new one's.
    if (generation != m_generation)
        co_return std::nullopt;
    m_topluSuruyor.remove(rol);
    co_return r;
}

QCoro::Task<bool> KurumKullaniciController::topluDegisiklik(QString rol, TopluDegisiklik islem)
{
    const qint64 id = kurumId();
    Rx<QList<qint64>> *secim = secimRx(rol);
    if (id <= 0 || !secim)
        co_return false;
    // A copy of the ticks at this moment. Ticks changed while the request runs affect neither the
    // ids sent nor the count in the message.
    const QList<qint64> ids = (*secim)();
    if (ids.isEmpty())
        co_return false;
    auto self = shared_from_this();
    // Everything is captured by value, so the request does not depend on the selection or on
    // `islem` staying unchanged.
    std::function<QCoro::Task<ApiResponse>()> istek = [send = islem.send, id, ids] {
        return send(id, ids);
    };
    auto gonderim = topluGonder(rol, std::move(istek));
    const std::optional<ApiResponse> r = co_await std::move(gonderim);
    // Nothing was sent, or the reply came for an earlier institution; in both cases the ticks and
    // lists are left alone.
    if (!r)
        co_return false;
    if (!r->success) {
        if (islem.duzHata)
            duz(QStringLiteral("Hata"), r->message);
        else
            hata(r->message);
        co_return false;
    }
    // The names are looked up before `yenile` starts, because a reload may replace the rows they
    // come from. The ticks are cleared only after success, so a failed change can be tried again
    // with the same selection.
    const QString failed = basarisizAdlar(*r, rolListesi(rol)());
    *secim = QList<qint64>();
    if (islem.yenile)
        islem.yenile();
    // The number is that of the ids sent, failed ones included. Three ticks and the ending " gruba
    // atandı" give "3", the role's label in lower case, and that ending.
    QString message = QString::number(ids.size()) + u' ' + rolEtiketi(rol).toLower() + islem.done;
    if (islem.bildirim) {
        const Json &sayilar = yanitUyesi(*r, "bildirim_sayilari");
        // Messages by SMS and by e-mail are added up: 2 and 3 give a line about 5, and a sum of 0
        // adds no line.
        const qint64 n = ModelJson::safeInt(json::member(sayilar, "sms_sent"))
                         + ModelJson::safeInt(json::member(sayilar, "email_sent"));
        if (n > 0)
            message += QStringLiteral("\n📧 %1 kullanıcıya bildirim gönderildi").arg(n);
    }
    // A partly failed change still returns true; the difference is the warning that names those
    // left out.
    if (!failed.isEmpty()) {
        DanismanSnackbar::warning(QStringLiteral("Kısmen tamamlandı"),
                                  message + QStringLiteral("\nYapılamayanlar: ") + failed,
                                  islem.saniye);
    } else {
        DanismanSnackbar::show(QStringLiteral("Başarılı ✅"), message, false, islem.saniye);
    }
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::topluEtiketGuncelle(QString etiket)
{
    TopluDegisiklik islem;
    islem.send = [etiket](qint64 id, const QList<qint64> &ids) {
        return KurumEgitimApiService::kurumTopluEtiketGuncelle(id, ids, etiket);
    };
    islem.done = QStringLiteral(" için etiket güncellendi");
    // The bare `this` holds because `topluDegisiklik` calls this function while it keeps its own
    // shared pointer to the controller.
    islem.yenile = [this] {
        Guarded::start(loadFiltrelenmisOgrenciler());
        Guarded::start(loadIstatistikler());
    };
    auto task = topluDegisiklik(kOgrenci, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool> KurumKullaniciController::topluGrupAta(QString grupAdi, QString renkKodu)
{
    TopluDegisiklik islem;
    islem.send = [grupAdi, renkKodu](qint64 id, const QList<qint64> &ids) {
        return KurumEgitimApiService::kurumTopluGrupAta(id, ids, grupAdi, renkKodu);
    };
    islem.done = QStringLiteral(" gruba atandı");
    // Besides the students and the statistics the groups are read again, since their membership
    // has changed.
    islem.yenile = [this] {
        Guarded::start(loadFiltrelenmisOgrenciler());
        Guarded::start(loadGruplar());
        Guarded::start(loadIstatistikler());
    };
    auto task = topluDegisiklik(kOgrenci, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool> KurumKullaniciController::topluOgrenciEkle(Rows satirlar, QString dosyaAdi)
{
    const qint64 id = kurumId();
    // An empty import ends here without a request or a message.
    if (id <= 0 || satirlar.isEmpty())
        co_return false;
    auto self = shared_from_this();
    Json rows = Json::array();
    for (const Json &row : satirlar)
        rows.push_back(row);
    std::function<QCoro::Task<ApiResponse>()> istek = [id, rows, dosyaAdi] {
        return KurumEgitimApiService::kurumTopluOgrenciEkle(id, rows, dosyaAdi);
    };
    // Runs under the student role's mark, so an import and a bulk change of students cannot
    // overlap.
    auto gonderim = topluGonder(kOgrenci, std::move(istek));
    const std::optional<ApiResponse> r = co_await std::move(gonderim);
    if (!r)
        co_return false;
    if (!r->success) {
        hata(r->message);
        co_return false;
    }
    Guarded::start(loadKullanicilar());
    Guarded::start(loadGruplar());
    Guarded::start(loadIstatistikler());
    // From here on this name is the count and hides the helper function `basarili`, so the closing
    // message goes to the snackbar directly.
    const qint64 basarili = ModelJson::safeInt(yanitUyesi(*r, "basarili"));
    const qint64 hatali = ModelJson::safeInt(yanitUyesi(*r, "hatali"));
    QString message = QString::number(basarili) + QStringLiteral(" öğrenci eklendi");
    // Rejected rows are mentioned only when there are some: 12 added and 2 rejected give "12
    // öğrenci eklendi, 2 hatalı". The import still counts as done and returns true.
    if (hatali > 0)
        message += QStringLiteral(", %1 hatalı").arg(hatali);
    DanismanSnackbar::show(QStringLiteral("Tamamlandı ✅"), message, false, 4);
    co_return true;
}
