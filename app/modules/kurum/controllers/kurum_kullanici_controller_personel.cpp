// The staff roles of the user-management controller: teachers, parents and
// counsellors, each with its own list filters, ticks, groups, tags and
// statistics, and the operations that change their accounts.
#include "kurum_kullanici_controller.h"

#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/ortak/controllers/danisman_snackbar.h"
#include "services/api_services/danisman_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "services/api_services/ogretmen_api_service.h"
#include "services/api_services/veli_api_service.h"
#include "services/cache_service.h"
#include "services/upload_check.h"

#include <QFileInfo>

namespace {
// Runs the staff lists, one PersonelDurumu per role holding its filters, ticks, groups, tags and
// statistics. A filter change is stored there and starts loadPersonelListesi, which sends the
// filters through cacheFirstFetch and puts the rows into rolListesi. Account operations await the
// service, report a failure and return false, or start the loads whose data they changed. Bulk
// changes are described in a TopluDegisiklik and handed to topluDegisiklik. Group and tag changes
// must call eskit before reloading, or the cached copy would pass as current.
const TaggedLogger &personelLog()
{
    static const TaggedLogger logger(QStringLiteral("KurumKullaniciCtrl"));
    return logger;
}

void yesil(const QString &title, const QString &message, int seconds = 3)
{
    DanismanSnackbar::show(title, message, false, seconds);
}

void kirmizi(const QString &message)
{
    DanismanSnackbar::error(QStringLiteral("Hata"), message);
}

// The plain look of the dialogs' own problems.
void duz(const QString &message)
{
    UserNotifier::Snackbar s;
    s.title = QStringLiteral("Hata");
    s.message = message;
    s.atTop = true;
    UserNotifier::show(s);
}

// True only when the SMS or the e-mail notice says `sent: true`.
bool bildirimGitti(const ApiResponse &r)
{
    const Json &b = KurumKullaniciController::yanitUyesi(r, "bildirim");
    if (!b.is_object())
        return false;
    for (const char *kanal : {"sms", "email"}) {
        const Json &k = json::member(b, kanal);
        if (k.is_object()) {
            const Json &sent = json::member(k, "sent");
            // The type is tested before the value is read, as get<bool> throws on anything but a
            // boolean. A sent of 1 or "true" therefore does not count as delivered.
            if (sent.is_boolean() && sent.get<bool>())
                return true;
        }
    }
    return false;
}

// Groups and custom tags do not move the accounts' change stamp: after a
// change of them the cached copy is taken as stale, so the next load fetches.
void eskit(const QString &name, qint64 kurumId, const QString &rol)
{
    // The name must be the prefix the matching load uses in its key: personelEtk, institution 7
    // and role R give personelEtk_7_R__metaSeen, the marker of loadPersonelOzelEtiketler. The rows
    // stay cached, so they can still be shown while the fetch runs.
    CacheService::remove(QStringLiteral("%1_%2_%3__metaSeen").arg(name).arg(kurumId).arg(rol));
}
} // namespace

bool KurumKullaniciController::isPersonelRol(const QString &rol)
{
    return rol == kOgretmen || rol == kVeli || rol == kDanisman;
}

// Creates a role's state on first use and returns null for any role that is not staff, so callers
// test the result or check the role beforehand. The state sits behind a unique_ptr, so the
// returned pointer stays valid when another role is added to the map.
KurumKullaniciController::PersonelDurumu *KurumKullaniciController::personel(const QString &rol)
{
    if (!isPersonelRol(rol))
        return nullptr;
    std::unique_ptr<PersonelDurumu> &d = m_personel[rol];
    if (!d)
        d = std::make_unique<PersonelDurumu>();
    return d.get();
}

// Empties each state in place instead of dropping it, so pointers from personel and anything bound
// to the fields stay valid. The lists behind rolListesi are not touched here.
void KurumKullaniciController::resetPersonel()
{
    for (auto &[rol, d] : m_personel) {
        d->secim = QList<qint64>();
        d->gruplar = Rows();
        d->istatistik = Json::object();
        d->ozelEtiketler = Rows();
        d->grupFiltresi = std::nullopt;
        d->etiketFiltresi = std::nullopt;
        d->arama = QString();
    }
    m_topluSuruyor.clear();
    kurumOgrencileri = Rows();
}

// Names the role in the messages, as in "Veli silindi". An unknown role comes back unchanged, so a
// message still has a subject.
QString KurumKullaniciController::rolEtiketi(const QString &rol)
{
    if (rol == kOgrenci)
        return QStringLiteral("Öğrenci");
    if (rol == kOgretmen)
        return QStringLiteral("Öğretmen");
    if (rol == kVeli)
        return QStringLiteral("Veli");
    if (rol == kDanisman)
        return QStringLiteral("Danışman");
    return rol;
}

// The role is part of the key because the staff roles share this cache prefix. All values go into
// one arg call, which fills the places in a single pass, so a search text such as %2 is kept
// literally and not replaced by a later value.
QString KurumKullaniciController::personelListKey(qint64 kurumId,
                                                  const QString &rol,
                                                  const std::optional<QString> &grup,
                                                  const std::optional<QString> &etiket,
                                                  const QString &arama)
{
    return QStringLiteral("personelList_%1_%2_g=%3_e=%4_a=%5")
        .arg(QString::number(kurumId),
             rol,
             grup.value_or(QString()),
             etiket.value_or(QString()),
             arama);
}

// ---- ticks and filters ----

void KurumKullaniciController::togglePersonelSecim(const QString &rol, qint64 id)
{
    if (PersonelDurumu *d = personel(rol)) {
        // Removes the id if it is ticked and appends it otherwise: with 4 and 9 ticked, toggling 9
        // leaves 4, and toggling it again puts 9 back at the end.
        d->secim.update([id](QList<qint64> &ids) {
            if (!ids.removeOne(id))
                ids.append(id);
        });
    }
}

void KurumKullaniciController::personelSecimiTemizle(const QString &rol)
{
    if (PersonelDurumu *d = personel(rol))
        d->secim = QList<qint64>();
}

// For staff a group and a tag exclude each other, so choosing one clears the other; the search
// text stays. This differs from the student list, where both can be set.
void KurumKullaniciController::filterPersonelByGrup(const QString &rol,
                                                    const std::optional<QString> &grup)
{
    PersonelDurumu *d = personel(rol);
    if (!d)
        return;
    // Both filters are set before the load starts, because the load copies them as it begins.
    d->grupFiltresi = grup;
    d->etiketFiltresi = std::nullopt;
    Guarded::start(loadPersonelListesi(rol));
}

void KurumKullaniciController::filterPersonelByEtiket(const QString &rol,
                                                      const std::optional<QString> &etiket)
{
    PersonelDurumu *d = personel(rol);
    if (!d)
        return;
    // The mirror of the group filter. An empty optional here drops the tag and the group alike,
    // which leaves only the search.
    d->etiketFiltresi = etiket;
    d->grupFiltresi = std::nullopt;
    Guarded::start(loadPersonelListesi(rol));
}

// Combines with the group or tag in force. Each call starts a load of its own; the token taken
// there keeps a slow answer for an earlier text from replacing a later one.
void KurumKullaniciController::searchPersonel(const QString &rol, const QString &text)
{
    PersonelDurumu *d = personel(rol);
    if (!d)
        return;
    d->arama = text;
    Guarded::start(loadPersonelListesi(rol));
}

// Drops group and tag, and the search text too unless aramayiKoru is set. Once all three are
// empty, filtreli turns false and tumListeyiGoster may show the whole list again.
void KurumKullaniciController::personelFiltreleriTemizle(const QString &rol, bool aramayiKoru)
{
    PersonelDurumu *d = personel(rol);
    if (!d)
        return;
    d->grupFiltresi = std::nullopt;
    d->etiketFiltresi = std::nullopt;
    if (!aramayiKoru)
        d->arama = QString();
    Guarded::start(loadPersonelListesi(rol));
}

// ---- loads ----

QCoro::Task<> KurumKullaniciController::loadPersonelListesi(QString rol)
{
    const qint64 id = kurumId();
    PersonelDurumu *d = personel(rol);
    if (id <= 0 || !d)
        co_return;
    auto self = shared_from_this();
    // The filters are read once, before any suspension. Key, request and stored copy then belong
    // to the same combination, whatever the user picks while the answer is on its way.
    const std::optional<QString> grup = d->grupFiltresi();
    const std::optional<QString> etiket = d->etiketFiltresi();
    const QString arama = d->arama();
    const QString key = personelListKey(id, rol, grup, etiket, arama);
    const QString label = QStringLiteral("personelList");
    const QString tokenKey = label + rol;
    // Counted per role. When load 5 overtakes load 4, the rows of load 4 are still cached under
    // their own key, but its apply sees the higher token and does not show them.
    const quint64 token = ++m_tokens[tokenKey];
    // Busy until this load ends, overtaken or not, while nothing is shown yet.
    std::optional<Mesgul> mesgul;
    if (!CacheService::getString(key).has_value())
        mesgul.emplace(this);
    // Captures copies, since cacheFirstFetch calls this after it has waited for the stamp, when
    // the filters may have changed.
    Fetch fetch = [id, rol, grup, etiket, arama] {
        return KurumPersonelApiService::kurumPersonelListesi(
            id, rol, grup.value_or(QString()), etiket.value_or(QString()), arama);
    };
    // A bare this is enough: the coroutine holds the controller in self and awaits
    // cacheFirstFetch, so the lambda is not called after the controller has gone.
    Apply apply = [this, token, tokenKey, rol](const Yuk &payload) {
        if (token != m_tokens.value(tokenKey) || !payload.liste)
            return;
        rolListesi(rol) = payload.rows;
    };
    co_await cacheFirstFetch(key, fetch, label, rol, apply);
}

QCoro::Task<> KurumKullaniciController::loadPersonelIstatistikler(QString rol)
{
    const qint64 id = kurumId();
    if (id <= 0 || !personel(rol))
        co_return;
    auto self = shared_from_this();
    const QString key = QStringLiteral("personelIst_%1_%2").arg(id).arg(rol);
    Fetch fetch = [id, rol] {
        return KurumPersonelApiService::kurumPersonelIstatistikler(id, rol);
    };
    Apply apply = [this, rol](const Yuk &payload) {
        // The state was created by the check at the top and resetPersonel keeps it, so personel is
        // not null here. Anything but an object leaves the old statistics.
        if (payload.json.is_object())
            personel(rol)->istatistik = payload.json;
    };
    const QString label = QStringLiteral("personelIst");
    co_await cacheFirstFetch(key, fetch, label, rol, apply);
}

QCoro::Task<> KurumKullaniciController::loadPersonelGruplar(QString rol)
{
    const qint64 id = kurumId();
    if (id <= 0 || !personel(rol))
        co_return;
    auto self = shared_from_this();
    // The prefix, institution and role must stay in the form eskit builds. If the two drift apart,
    // a new group stays hidden behind a copy that passes as current.
    const QString key = QStringLiteral("personelGrup_%1_%2").arg(id).arg(rol);
    Fetch fetch = [id, rol] {
        return KurumPersonelApiService::kurumPersonelGruplar(id, rol);
    };
    // Looks the state up when the rows arrive, once for the cached copy and again for fetched
    // rows.
    Apply apply = rowsInto([this, rol]() -> Rx<Rows> & { return personel(rol)->gruplar; });
    const QString label = QStringLiteral("personelGrup");
    co_await cacheFirstFetch(key, fetch, label, rol, apply);
}

QCoro::Task<> KurumKullaniciController::loadPersonelOzelEtiketler(QString rol)
{
    const qint64 id = kurumId();
    if (id <= 0 || !personel(rol))
        co_return;
    auto self = shared_from_this();
    // Shares its key form with eskit, which personelOzelEtiketOlustur and personelOzelEtiketSil
    // call before they run this load.
    const QString key = QStringLiteral("personelEtk_%1_%2").arg(id).arg(rol);
    Fetch fetch = [id, rol] {
        return KurumPersonelApiService::kurumPersonelOzelEtiketListesi(id, rol);
    };
    Apply apply = rowsInto([this, rol]() -> Rx<Rows> & { return personel(rol)->ozelEtiketler; });
    const QString label = QStringLiteral("personelEtk");
    co_await cacheFirstFetch(key, fetch, label, rol, apply);
}

// Loads the students without any filter into a list of its own, so the filters of the student list
// do not shorten it. The stamp asked for is that of the student role.
QCoro::Task<> KurumKullaniciController::loadKurumOgrencileri()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const QString key = QStringLiteral("kurumOgrencileri_") + QString::number(id);
    Fetch fetch = [id] {
        return KurumEgitimApiService::kurumOgrenciListesi(id);
    };
    Apply apply = rowsInto([this]() -> Rx<Rows> & { return kurumOgrencileri; });
    const QString label = QStringLiteral("kurumOgrencileri");
    co_await cacheFirstFetch(key, fetch, label, kOgrenci, apply);
}

// Starts the loads side by side without waiting, so groups or statistics may arrive before the
// rows. Custom tags are left out here; listeyiAc loads them when a list is opened.
void KurumKullaniciController::listeyiYenile(const QString &rol)
{
    if (!isPersonelRol(rol)) {
        Guarded::start(loadFiltrelenmisOgrenciler());
        Guarded::start(loadGruplar());
        Guarded::start(loadIstatistikler());
        return;
    }
    Guarded::start(loadPersonelListesi(rol));
    Guarded::start(loadPersonelGruplar(rol));
    Guarded::start(loadPersonelIstatistikler(rol));
}

void KurumKullaniciController::listeyiAc(const QString &rol)
{
    const bool personelRol = isPersonelRol(rol);
    // Any role that is not staff opens the student list. The role is set before the loads because
    // loadKullanicilar falls back to it when called without one.
    aktifRol = personelRol ? rol : kOgrenci;
    listeyiYenile(rol);
    if (!personelRol) {
        Guarded::start(loadVeliler());
        Guarded::start(loadOzelEtiketler());
        return;
    }
    Guarded::start(loadPersonelOzelEtiketler(rol));
    // Only the parents' list also needs the institution's students.
    if (rol == kVeli)
        Guarded::start(loadKurumOgrencileri());
}

// ---- one account ----

QCoro::Task<bool> KurumKullaniciController::personelEkle(QString rol, Json istek)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    // Lives until the coroutine returns, so the busy state also ends on the failure path.
    const Mesgul mesgul(this);
    const ApiResponse r = co_await KurumPersonelApiService::kurumPersonelEkle(istek, id, rol);
    if (!r.success) {
        kirmizi(r.message);
        co_return false;
    }
    // Started, not awaited: the result goes back to the caller while the rows may still be
    // loading. The list shows under the filters in force, so a new account outside them does not
    // appear.
    Guarded::start(loadPersonelListesi(rol));
    Guarded::start(loadPersonelIstatistikler(rol));
    QString message = rolEtiketi(rol) + QStringLiteral(" eklendi");
    // The line about the sent login details is added only if the answer confirms a delivery by SMS
    // or e-mail.
    if (bildirimGitti(r))
        message += QStringLiteral("\n📧 Giriş bilgileri kullanıcıya gönderildi");
    yesil(QStringLiteral("Başarılı ✅"), message, 4);
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::personelGuncelle(QString rol, qint64 hesap, Json istek)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumPersonelApiService::kurumPersonelGuncelle(istek, hesap, id, rol);
    if (!r.success) {
        kirmizi(r.message);
        co_return false;
    }
    // Only the rows are reloaded after an edit; adding and deleting also refresh the statistics.
    Guarded::start(loadPersonelListesi(rol));
    QString message = rolEtiketi(rol) + QStringLiteral(" güncellendi");
    if (bildirimGitti(r))
        message += QStringLiteral("\n📧 Güncelleme bildirimi gönderildi");
    yesil(QStringLiteral("Başarılı ✅"), message, 4);
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::personelSil(QString rol, qint64 hesap)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const ApiResponse r = co_await KurumPersonelApiService::kurumPersonelSil(hesap, id, rol);
    // Built once for both outcomes, so the failure and the success entries carry the same fields;
    // the failure adds the service's message to a copy.
    const Json context{{"kurum_id", id}, {"rol", rol.toStdString()}, {"id", hesap}};
    if (!r.success) {
        Json c = context;
        c["mesaj"] = r.message.toStdString();
        personelLog().warn(QStringLiteral("Personel silme başarısız"), c);
        kirmizi(r.message);
        co_return false;
    }
    personelLog().info(QStringLiteral("Personel silindi"), context);
    // A deleted account is no longer ticked for a bulk action.
    if (PersonelDurumu *d = personel(rol))
        d->secim.update([hesap](QList<qint64> &ids) { ids.removeAll(hesap); });
    // Runs after the tick is removed, so by the time the shorter list arrives the selection no
    // longer holds the deleted id.
    Guarded::start(loadPersonelListesi(rol));
    Guarded::start(loadPersonelIstatistikler(rol));
    QString message = rolEtiketi(rol) + QStringLiteral(" silindi");
    if (bildirimGitti(r))
        message += QStringLiteral("\n📧 Hesap kapatma bildirimi gönderildi");
    DanismanSnackbar::warning(QStringLiteral("Silindi"), message, 4);
    co_return true;
}

QCoro::Task<bool>
KurumKullaniciController::personelSifreGuncelle(QString rol, qint64 hesap, QString sifre)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    // Uses the ordinary update call with sifre as its only field. No list is reloaded afterwards.
    const Json istek{{"sifre", sifre.toStdString()}};
    const ApiResponse r
        = co_await KurumPersonelApiService::kurumPersonelGuncelle(istek, hesap, id, rol);
    if (!r.success) {
        duz(r.message);
        co_return false;
    }
    yesil(QStringLiteral("Başarılı ✅"), QStringLiteral("Şifre güncellendi"));
    co_return true;
}

QCoro::Task<std::optional<QString>>
KurumKullaniciController::personelFotoYukle(QString rol, qint64 hesap, QString path)
{
    // The one set of checks of every profile photo.
    if (const QString refusal = UploadCheck::refusal(path, true); !refusal.isEmpty()) {
        duz(refusal);
        co_return std::nullopt;
    }
    // Reached only with an accepted file: a refused one shows its reason above and is not
    // uploaded.
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    ApiResponse r;
    // The upload call depends on the role. Everything that is neither parent nor counsellor takes
    // the teacher's, so a new role needs its own branch here.
    if (rol == kVeli)
        r = co_await VeliApiService::veliFotoYukle(hesap, path);
    else if (rol == kDanisman)
        r = co_await DanismanApiService::danismanFotoYukle(hesap, path);
    else
        r = co_await OgretmenApiService::ogretmenFotoYukle(hesap, path);
    // A success without a url counts as a failure, because the caller needs the address of the new
    // photo. The message shown is then the service's own.
    const QString url = r.success && r.data ? json::toString(yanitUyesi(r, "url")) : QString();
    if (url.isEmpty()) {
        duz(r.message);
        co_return std::nullopt;
    }
    // Parents reload through loadKullanicilar, which merges changes when no filter is set, and get
    // no success message here. The other roles reload the filtered list and do.
    if (rol == kVeli) {
        Guarded::start(loadKullanicilar(kVeli));
    } else {
        Guarded::start(loadPersonelListesi(rol));
        yesil(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil fotoğrafı güncellendi"));
    }
    co_return url;
}

// ---- tags, groups, bulk ----

QCoro::Task<bool>
KurumKullaniciController::personelOzelEtiketOlustur(QString ad, QString renkKodu, QString rol)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    // The name is shown to people while the code identifies the tag, so the code must come out
    // usable: "VIP 1" gives vip_1 and passes, whereas "Ö" gives an empty code and is refused
    // before any request.
    const QString kod = etiketKodu(ad);
    if (kod.size() < 2) {
        duz(QStringLiteral("Geçerli etiket adı girin"));
        co_return false;
    }
    auto self = shared_from_this();
    const ApiResponse r = co_await KurumPersonelApiService::kurumPersonelOzelEtiketOlustur(
        ad.trimmed(), kod, id, renkKodu, rol);
    if (!r.success) {
        duz(r.message);
        co_return false;
    }
    // Must come before the load: with the marker in place and the stamp unmoved,
    // loadPersonelOzelEtiketler would keep the copy without the new tag.
    eskit(QStringLiteral("personelEtk"), id, rol);
    // Awaited, unlike most reloads here, so the success message appears after the tag list has had
    // its refresh.
    co_await loadPersonelOzelEtiketler(rol);
    yesil(QStringLiteral("Başarılı ✅"), QStringLiteral("Etiket oluşturuldu"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::personelOzelEtiketSil(QString rol, QString kod)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const ApiResponse r
        = co_await KurumPersonelApiService::kurumPersonelOzelEtiketSil(kod, id, rol);
    // A refusal shows no message here; the caller learns of it from the false result alone.
    if (!r.success)
        co_return false;
    // Without this the deleted tag would stay in the list, as its cached copy would still match
    // the stamp.
    eskit(QStringLiteral("personelEtk"), id, rol);
    co_await loadPersonelOzelEtiketler(rol);
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::personelGrupOlustur(QString rol,
                                                                QString ad,
                                                                QString renkKodu,
                                                                std::optional<QString> aciklama)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const ApiResponse r = co_await KurumPersonelApiService::kurumPersonelGrupOlustur(
        id, rol, ad, renkKodu, aciklama);
    if (!r.success) {
        duz(r.message);
        co_return false;
    }
    // The group list is marked stale first and then reloaded in the background; the message does
    // not wait for it.
    eskit(QStringLiteral("personelGrup"), id, rol);
    Guarded::start(loadPersonelGruplar(rol));
    yesil(QStringLiteral("Başarılı ✅"), QStringLiteral("Grup oluşturuldu"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::personelTopluEtiketGuncelle(QString rol, QString etiket)
{
    if (!personel(rol))
        co_return false;
    TopluDegisiklik islem;
    // The institution and the ids arrive as arguments when the request is made; only the tag and
    // the role are fixed now. They are captured by value because this function's parameters must
    // not be referenced from a stored step.
    islem.send = [etiket, rol](qint64 id, const QList<qint64> &ids) {
        return KurumPersonelApiService::kurumPersonelEtiketGuncelle(etiket, ids, id, rol);
    };
    islem.done = QStringLiteral(" için etiket güncellendi");
    // A tag change can alter both which rows match the filter and the totals, so both are loaded
    // again.
    islem.yenile = [this, rol] {
        Guarded::start(loadPersonelListesi(rol));
        Guarded::start(loadPersonelIstatistikler(rol));
    };
    islem.duzHata = true;
    islem.saniye = 4;
    auto task = topluDegisiklik(rol, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool>
KurumKullaniciController::personelTopluGrupAta(QString rol, QString grupAdi, QString renkKodu)
{
    if (!personel(rol))
        co_return false;
    TopluDegisiklik islem;
    islem.send = [grupAdi, renkKodu, rol](qint64 id, const QList<qint64> &ids) {
        return KurumPersonelApiService::kurumPersonelGrupAta(grupAdi, renkKodu, ids, id, rol);
    };
    islem.done = QStringLiteral(" gruba atandı");
    islem.yenile = [this, rol] {
        Guarded::start(loadPersonelListesi(rol));
        // Assigning accounts changes the groups without moving the accounts' stamp, so the group
        // copy is marked stale before its load. The accounts' rows are reloaded through their own
        // key and are not marked.
        eskit(QStringLiteral("personelGrup"), kurumId(), rol);
        Guarded::start(loadPersonelGruplar(rol));
    };
    islem.duzHata = true;
    islem.saniye = 4;
    auto task = topluDegisiklik(rol, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool> KurumKullaniciController::personelTopluSil(QString rol)
{
    // Turns away roles without staff state before the request is described, so the steps below can
    // rely on the role.
    if (!personel(rol))
        co_return false;
    TopluDegisiklik islem;
    islem.send = [rol](qint64 id, const QList<qint64> &ids) {
        return KurumPersonelApiService::kurumPersonelTopluSil(ids, id, rol);
    };
    islem.done = QStringLiteral(" silindi");
    // Groups are not reloaded after a bulk delete, only the rows and the statistics.
    islem.yenile = [this, rol] {
        Guarded::start(loadPersonelListesi(rol));
        Guarded::start(loadPersonelIstatistikler(rol));
    };
    islem.bildirim = true;
    islem.saniye = 4;
    auto task = topluDegisiklik(rol, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool> KurumKullaniciController::personelTopluEkle(QString rol, Rows satirlar)
{
    const qint64 id = kurumId();
    // An empty batch ends here without a message or a request.
    if (id <= 0 || satirlar.isEmpty() || !personel(rol))
        co_return false;
    auto self = shared_from_this();
    Json rows = Json::array();
    for (const Json &row : satirlar)
        rows.push_back(row);
    // Holds its own copies of the rows and the role, so the request can be made at whatever point
    // topluGonder calls it.
    std::function<QCoro::Task<ApiResponse>()> istek = [id, rows, rol] {
        return KurumPersonelApiService::kurumPersonelTopluEkle(id, rows, rol);
    };
    auto gonderim = topluGonder(rol, std::move(istek));
    const std::optional<ApiResponse> r = co_await std::move(gonderim);
    // No answer at all ends quietly, while an answer that reports a failure is shown below.
    if (!r)
        co_return false;
    if (!r->success) {
        duz(r->message);
        co_return false;
    }
    // Reloaded even when some rows were refused, since the others have been added.
    Guarded::start(loadPersonelListesi(rol));
    Guarded::start(loadPersonelIstatistikler(rol));
    const qint64 basarili = ModelJson::safeInt(yanitUyesi(*r, "basarili"));
    const qint64 hatali = ModelJson::safeInt(yanitUyesi(*r, "hatali"));
    // With 12 added and 2 refused for the teacher role the text becomes "12 öğretmen eklendi, 2
    // hatalı".
    QString message
        = QString::number(basarili) + u' ' + rolEtiketi(rol).toLower() + QStringLiteral(" eklendi");
    if (hatali > 0) {
        message += QStringLiteral(", %1 hatalı").arg(hatali);
        // The rows the service refused, when it names them.
        QStringList satirlar;
        for (const Json &h : json::toList(yanitUyesi(*r, "hatalar"))) {
            // An entry may be an object or plain text. For an object the reason in mesaj is
            // preferred, and ad_soyad stands in when it is missing.
            satirlar << (h.is_object() ? json::stringAt(h, "mesaj", json::stringAt(h, "ad_soyad"))
                                       : json::toString(h));
            // Stops after five entries to keep the message short; the count above still gives the
            // full number of refused rows.
            if (satirlar.size() == 5)
                break;
        }
        // Empty entries are dropped after the limit, so they use up places: five entries with two
        // empty ones leave three lines.
        satirlar.removeAll(QString());
        if (!satirlar.isEmpty())
            message += u'\n' + satirlar.join(u'\n');
    }
    yesil(QStringLiteral("Tamamlandı ✅"), message, 4);
    co_return true;
}
