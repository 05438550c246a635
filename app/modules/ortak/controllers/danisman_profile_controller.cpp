/*
 * Turns page actions into requests to the service: a coroutine checks the session and the input,
 * raises a busy flag, awaits DanismanApiService, then updates Rx fields or shows a snackbar. The
 * signed-in record lives in DanismanOturumu; refreshUserData replaces it there and loadUserData
 * copies it into the form, which saveBody reads when saving. Coroutines that wait for a reply hold
 * a shared pointer to the controller, so it outlives the wait. Directory loads and reverse
 * geocoding number their requests and drop outdated replies. Certificate, photo and document
 * uploads report through the same progress field.
 */
#include "danisman_profile_controller.h"

#include "core/clock.h"
#include "core/countdown.h"
#include "core/di.h"
#include "core/settings_keys.h"
#include "modules/ortak/controllers/danisman_oturumu.h"
#include "modules/ortak/controllers/danisman_snackbar.h"
#include "platform/file_dialogs.h"
#include "platform/geolocation.h"
#include "services/api_services/api_records.h"
#include "services/api_services/danisman_api_service.h"
#include "services/upload_check.h"
#include "services/web_client.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Not const, because setTimeoutsForTests replaces both limits; they are shared by the whole
// process, not kept per controller.
std::chrono::milliseconds g_locationTimeout{20'000};
std::chrono::milliseconds g_geocodingTimeout{10'000};

// Qt's dialog filter form: a label, then the patterns in brackets. It only narrows what the dialog
// lists; uploadRefusal still checks the chosen path.
const QString kFilter = QStringLiteral("Belge veya resim (*.pdf *.jpg *.jpeg *.png *.webp)");
const QString kImageFilter = QStringLiteral("Resim (*.jpg *.jpeg *.png *.webp)");

// The name shown in the success message after an upload. A type without a branch here still
// uploads and is called "Dosya", so a new type needs its own line to be named.
QString uploadLabel(const QString &type)
{
    if (type == u"profil_foto")
        return QStringLiteral("Profil fotoğrafı");
    if (type == u"adli_sicil")
        return QStringLiteral("Adli sicil kaydı");
    if (type == u"mezuniyet_belgesi")
        return QStringLiteral("Mezuniyet belgesi");
    return QStringLiteral("Dosya");
}

std::optional<QDate> dateOf(const QString &text)
{
    // Only the first ten characters are read, so a date with a time behind it works too:
    // "1990-05-17T00:00:00" is cut to "1990-05-17".
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The fewest digits that read back as the same double, so a coordinate loses nothing in the URL:
// 41.0082 gives "41.0082". QString::number ignores the user's locale, so the decimal sign is a
// point, not a comma.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The keys are in order of preference and the first one with a non-null value decides, even when
// its text is blank. With {"province", "state", "city"}, the city is used only when the other two
// are null.
QString firstPresent(const Json &address, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const Json &v = json::member(address, key);
        if (!v.is_null())
            return json::toString(v).trimmed();
    }
    return {};
}

// The share of the body sent, while the controller lives. Kept in a named
// variable by the callers: a lambda that is a temporary of a co_await
// expression is destroyed twice by this compiler, which released the
// controller's weak reference twice and freed its control block early.
ApiUploadProgress progressOf(const std::shared_ptr<DanismanProfileController> &controller)
{
    return
        [guard = std::weak_ptr<DanismanProfileController>(controller)](qint64 sent, qint64 total) {
            // The total is tested first because a body of unknown or zero size would give no
            // usable share. Both counts become double before the division, which would otherwise
            // cut to 0: 512 of 2048 gives 0.25.
            if (const auto c = guard.lock(); c && total > 0)
                c->uploadProgress = double(sent) / double(total);
        };
}

// Builds the request from the form, not from the stored record. Text fields are sent even when
// empty, so clearing one reaches the service, while an unset coordinate or birth date is left out
// of the body altogether.
Json saveBody(const DanismanProfileController &c, qint64 id)
{
    Json body = Json::object();
    body["id"] = id;
    body["ad_soyad"] = c.adSoyadController().trimmed().toStdString();
    body["iban"] = c.ibanController().trimmed().toStdString();
    body["hakkinda"] = c.hakkindaController().trimmed().toStdString();
    body["egitim_bilgileri"] = c.egitimBilgileriController().trimmed().toStdString();
    body["web_sitesi"] = c.webSitesiController().trimmed().toStdString();
    body["calisma_saatleri"] = c.calismaSaatleriController().trimmed().toStdString();
    body["cinsiyet"] = c.cinsiyet().toStdString();
    Json diller = Json::array();
    for (const QString &dil : c.diller())
        diller.push_back(dil.toStdString());
    body["diller"] = diller;
    // The place comes from the editable text fields; sehir and ilce are separate values that this
    // body does not read.
    body["sehir"] = c.sehirController().trimmed().toStdString();
    body["ilce"] = c.ilceController().trimmed().toStdString();
    if (c.enlem())
        body["enlem"] = *c.enlem();
    if (c.boylam())
        body["boylam"] = *c.boylam();
    if (c.dogumTarihi())
        body["dogum_tarihi"] = c.dogumTarihi()->toString(Qt::ISODate).toStdString();
    return body;
}
} // namespace

// Members are built in the order of their declaration, so emailCountdown, declared before
// m_countdown, already exists when the countdown receives it. Keep that order in the header.
DanismanProfileController::DanismanProfileController(int sayfaBoyu)
    : m_countdown(new Countdown(emailCountdown, this))
    , m_sayfaBoyu(sayfaBoyu)
{}

DanismanProfileController::~DanismanProfileController() = default;

std::shared_ptr<DanismanProfileController> DanismanProfileController::bul()
{
    if (auto found = Di::instance().find<DanismanProfileController>())
        return found;
    auto c = makeController<DanismanProfileController>();
    // Registered before init(), so code that runs during the start and calls bul() finds this
    // controller instead of making a second one.
    Di::instance().put(c);
    c->init();
    return c;
}

// The form is filled at once from the stored record; the loads are started without being awaited,
// and their results appear when the replies come.
void DanismanProfileController::onInit()
{
    loadUserData();
    fetchDanismanlar();
    // A task left to run must suspend at least once; without a counsellor
    // this one would end at once.
    if (user())
        fetchUzmanliklar();
}

// Returns the record by value. A coroutine that keeps it in a local therefore works with the same
// id to its end, even if the session's record is replaced while it waits.
std::optional<DanismanModel> DanismanProfileController::user() const
{
    return DanismanOturumu::kayit();
}

QList<DanismanUzmanlikModel> DanismanProfileController::bekleyenUzmanliklar() const
{
    QList<DanismanUzmanlikModel> out;
    for (const auto &u : uzmanliklar())
        if (u.isBeklemede())
            out.append(u);
    return out;
}

QList<DanismanUzmanlikModel> DanismanProfileController::onayliUzmanliklar() const
{
    QList<DanismanUzmanlikModel> out;
    for (const auto &u : uzmanliklar())
        if (u.isOnayli())
            out.append(u);
    return out;
}

QStringList DanismanProfileController::eklenebilirUzmanliklar() const
{
    // Areas in any state count as taken, so one still awaiting approval is not offered again.
    // Names are compared exactly, and the result keeps the catalogue's order.
    QSet<QString> mevcut;
    for (const auto &u : uzmanliklar())
        mevcut.insert(u.uzmanlikAdi);
    QStringList out;
    for (const QString &name : DanismanUzmanlikModel::katalog())
        if (!mevcut.contains(name))
            out.append(name);
    return out;
}

QCoro::Task<> DanismanProfileController::fetchDanismanlar(std::optional<QString> arama)
{
    // Keeps the controller alive while the request is out; without it, the lines after the
    // co_await could touch a destroyed object.
    auto self = sharedAs<DanismanProfileController>();
    // One sequence per query: a load for another text (the map's load of
    // everyone) never drops the pending search. The list shows the search
    // box's query, so only its newest reply is applied.
    const QString query = arama.value_or(QString());
    // A missing and an empty search text are equal as keys and share one sequence. Two loads for
    // "a" get 1 and 2; when the reply to 1 arrives the stored value is 2, so it is dropped.
    const quint64 seq = ++m_directorySeq[query];
    ++m_directoryPending;
    isLoading = true;
    const ApiResponse r = co_await DanismanApiService::getDanismanlar(m_sayfaBoyu, arama);
    // Not applied: a newer request for this text, or the box asks for another.
    const bool current = seq == m_directorySeq.value(query) && query == searchQuery();
    // A failed load leaves the list on screen as it was and is only logged.
    if (current && r.success && r.payload().is_array()) {
        QList<DanismanModel> list;
        for (const Json &row : ApiRecords::objectsIn(r.payload(), "danismanlar"))
            list.append(DanismanModel::fromJson(row));
        danismanlar = std::move(list);
    } else if (current && !r.success) {
        qDebug().noquote() << "fetchDanismanlar hatası: " + r.message;
    }
    // Counts every load, including those whose reply was dropped, so the indicator stays until the
    // last one ends: with two running, the first reply leaves 1 (still loading), the second 0.
    isLoading = --m_directoryPending > 0;
}

// The text is taken by value because a coroutine can outlive its caller's string; a reference
// could dangle after the first suspension.
QCoro::Task<> DanismanProfileController::searchDanismanlar(QString text)
{
    auto self = sharedAs<DanismanProfileController>();
    // Must be set before the load starts, since fetchDanismanlar applies a reply only if its query
    // equals searchQuery.
    searchQuery = text;
    // Built before the co_await: GCC 12 destroys a conditional's temporary
    // in a co_await operand twice.
    std::optional<QString> arama;
    if (!text.isEmpty())
        arama = text;
    co_await fetchDanismanlar(std::move(arama));
}

QCoro::Task<> DanismanProfileController::selectFilter(QString label)
{
    auto self = sharedAs<DanismanProfileController>();
    selectedFilter = label;
    // Reloads with the text now in the search box; a reply for any other query would not be
    // applied.
    std::optional<QString> arama;
    if (!searchQuery().isEmpty())
        arama = searchQuery();
    co_await fetchDanismanlar(std::move(arama));
}

// Copies the stored record over the form, replacing what was typed there. Does nothing when no
// counsellor is signed in.
void DanismanProfileController::loadUserData()
{
    const auto u = user();
    if (!u)
        return;
    adSoyadController = u->adSoyad;
    ibanController = u->iban;
    hakkindaController = u->hakkinda;
    egitimBilgileriController = u->egitimBilgileri;
    webSitesiController = u->webSitesi;
    calismaSaatleriController = u->calismaSaatleri;
    sehir = u->sehir;
    sehirController = u->sehir;
    ilce = u->ilce;
    ilceController = u->ilce;
    enlem = u->enlem;
    boylam = u->boylam;
    emailVerified = u->hesapDogrulama;
    emailController = u->email;
    cinsiyet = u->cinsiyet;
    if (u->dogumTarihi && !u->dogumTarihi->isEmpty())
        dogumTarihi = dateOf(*u->dogumTarihi);
    diller = u->diller;
}

QCoro::Task<> DanismanProfileController::refreshUserData()
{
    const auto u = user();
    if (!u)
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    const ApiResponse r = co_await DanismanApiService::getDanisman(u->id);
    if (r.success && r.payload().is_object()) {
        // The session is updated first because loadUserData reads the record back from it; the
        // other way round, the form would show the old values. A failed request changes neither
        // and shows no message.
        DanismanOturumu::guncelle(DanismanModel::fromJson(r.payload()));
        loadUserData();
    }
}

QCoro::Task<> DanismanProfileController::saveProfile()
{
    const auto u = user();
    if (!u || isSaving())
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    // Busy until the saved record is read back: a press meanwhile sends nothing.
    isSaving = true;
    // The body is built before the coroutine suspends, so edits made while the request is out are
    // not part of it.
    const ApiResponse r = co_await DanismanApiService::danismanGuncelle(saveBody(*this, u->id));
    if (!r.success) {
        isSaving = false;
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    co_await refreshUserData();
    // The record is read again after this call, so that changes the document check makes to it
    // reach the session and the form. The reply itself is not examined: once the save has
    // succeeded, success is reported.
    co_await DanismanApiService::danismanCheckDocuments(u->id);
    co_await refreshUserData();
    isSaving = false;
    DanismanSnackbar::show(QStringLiteral("Başarılı ✅"),
                           QStringLiteral("Profil bilgileriniz güncellendi"));
}

void DanismanProfileController::toggleDil(const QString &dil)
{
    diller.update([&](QStringList &list) {
        // removeOne returns false when the language is not in the list, and only then is it added.
        // Toggling "a" in ["a", "b"] gives ["b"]; toggling it again gives ["b", "a"], as it
        // returns at the end.
        if (!list.removeOne(dil))
            list.append(dil);
    });
}

void DanismanProfileController::pickDogumTarihi()
{
    Q_EMIT dogumTarihiPickerRequested();
}

QDate DanismanProfileController::enGecDogumTarihi()
{
    return Clock::now().date().addDays(-6570);
}

// The point is set at once; city and district follow when the geocoding reply arrives, and this
// call does not wait for them.
void DanismanProfileController::setKonum(double lat, double lon)
{
    enlem = lat;
    boylam = lon;
    reverseGeocodeAndFill(lat, lon);
}

void DanismanProfileController::clearKonum()
{
    // A reverse-geocoding reply still on its way belongs to the removed point.
    ++m_geocodeSeq;
    enlem = std::nullopt;
    boylam = std::nullopt;
}

// Ends as soon as positioning has been started, so awaiting it does not wait for a position. The
// outcome arrives in the callback, and isGettingLocation shows whether it is still due.
QCoro::Task<> DanismanProfileController::getCurrentLocation()
{
    if (isGettingLocation())
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    isGettingLocation = true;
    Geolocation::fetch(g_locationTimeout, this, [self](const Geolocation::Result &result) {
        // Cleared before the outcome is examined, so that each early return below leaves the
        // controller ready for another attempt.
        self->isGettingLocation = false;
        using F = Geolocation::Failure;
        const QString hata = QStringLiteral("Hata");
        switch (result.failure) {
        case F::serviceDisabled:
            DanismanSnackbar::error(
                hata, QStringLiteral("Konum servisleri kapalı. Lütfen konum servislerini açın."));
            return;
        case F::permissionDenied:
            DanismanSnackbar::error(
                hata, QStringLiteral("Konum izni reddedildi. Ayarlardan izin verin."));
            return;
        case F::permissionDeniedForever:
            DanismanSnackbar::error(
                hata,
                QStringLiteral("Konum izni kalıcı olarak reddedildi. Ayarlardan izin verin."));
            return;
        case F::timeout:
            DanismanSnackbar::error(
                hata, QStringLiteral("Konum alınamadı: Konum belirleme zaman aşımına uğradı"));
            return;
        case F::error:
            DanismanSnackbar::error(hata, QStringLiteral("Konum alınamadı: ") + result.errorText);
            return;
        // The one case that leaves the switch; the others have shown their message and returned.
        case F::none:
            break;
        }
        if (!result.ok()) {
            // Positioning that ended without a fix says so too.
            DanismanSnackbar::error(hata, QStringLiteral("Konum alınamadı: Konum belirlenemedi"));
            return;
        }
        self->setKonum(*result.latitude, *result.longitude);
        DanismanSnackbar::show(QStringLiteral("Konum Alındı ✅"),
                               QStringLiteral("GPS konumunuz başarıyla belirlendi"));
    });
}

QCoro::Task<> DanismanProfileController::reverseGeocodeAndFill(double lat, double lon)
{
    auto self = sharedAs<DanismanProfileController>();
    // Each lookup takes the next number, and clearKonum raises it as well. If point A gets 1 and
    // point B gets 2, a late reply for A finds 2 and writes nothing.
    const quint64 seq = ++m_geocodeSeq;
    QUrl url(SettingsKeys::reverseGeocodingBaseUrl.value() + QStringLiteral("/reverse"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    query.addQueryItem(QStringLiteral("lat"), shortest(lat));
    query.addQueryItem(QStringLiteral("lon"), shortest(lon));
    query.addQueryItem(QStringLiteral("accept-language"), QStringLiteral("tr"));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("NuvelaApp/1.0"));
    const WebReply reply = co_await WebClient::get(request, g_geocodingTimeout);
    // Tested before the errors, so an outdated lookup is not even logged.
    if (seq != m_geocodeSeq)
        co_return; // a newer point was chosen meanwhile
    // A failed lookup leaves the coordinates and the typed place names as they are; the user sees
    // no message.
    if (reply.failure != WebReply::Failure::None || reply.status != 200) {
        qDebug().noquote() << "Reverse geocoding hatası: "
                                  + (reply.failure == WebReply::Failure::Timeout
                                         ? QStringLiteral("zaman aşımı")
                                         : QString::number(reply.status) + u' ' + reply.errorText);
        co_return;
    }
    const Json body = json::parse(QByteArrayView(reply.body));
    const Json &address = json::member(body, "address");
    if (!address.is_object())
        co_return;
    const QString il = firstPresent(address, {"province", "state", "city"});
    const QString ilceAdi = firstPresent(address, {"county", "town", "suburb", "district"});
    // City and district are filled independently, and a name the reply lacks does not erase the
    // existing text. The field and its plain value are set together to stay equal.
    if (!il.isEmpty()) {
        sehirController = il;
        sehir = il;
    }
    if (!ilceAdi.isEmpty()) {
        ilceController = ilceAdi;
        ilce = ilceAdi;
    }
}

QCoro::Task<> DanismanProfileController::fetchUzmanliklar()
{
    const auto u = user();
    if (!u)
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    isLoadingUzmanliklar = true;
    const ApiResponse r = co_await DanismanApiService::getDanismanUzmanliklari(u->id);
    if (r.success && r.payload().is_array()) {
        QList<DanismanUzmanlikModel> list;
        for (const Json &row : ApiRecords::objectsIn(r.payload(), "uzmanliklar"))
            list.append(DanismanUzmanlikModel::fromJson(row));
        // Replaced only by a successful reply, so a failed load keeps the areas already shown.
        uzmanliklar = std::move(list);
    }
    isLoadingUzmanliklar = false;
}

QString DanismanProfileController::uploadRefusal(const QString &path, bool imageOnly)
{
    return UploadCheck::refusal(path, imageOnly);
}

// Adds an area together with its certificate. The name, the file choice and the file check come
// first, so nothing is sent until all three are in order.
QCoro::Task<> DanismanProfileController::addUzmanlik(QString ad)
{
    const auto u = user();
    if (!u)
        co_return;
    const QString name = ad.trimmed();
    if (name.isEmpty()) {
        DanismanSnackbar::error(QStringLiteral("Hata"),
                                QStringLiteral("Uzmanlık alanı adı boş olamaz"));
        co_return;
    }
    const QStringList files = FileDialogs::current()->openFiles(
        QStringLiteral("Sertifika Dosyası Seçin"), kFilter, false);
    if (files.isEmpty()) {
        DanismanSnackbar::error(QStringLiteral("İptal"),
                                QStringLiteral("Sertifika dosyası seçilmedi"));
        co_return;
    }
    if (const QString refusal = uploadRefusal(files.first(), false); !refusal.isEmpty()) {
        DanismanSnackbar::error(QStringLiteral("Hata"), refusal);
        co_return;
    }
    auto self = sharedAs<DanismanProfileController>();
    isAddingUzmanlik = true;
    uploadProgress = 0.0;
    const ApiUploadProgress progress = progressOf(self);
    const QString fileName = QFileInfo(files.first()).fileName();
    const ApiResponse r = co_await DanismanApiService::danismanUzmanlikEkle(
        u->id, name, files.first(), fileName, progress);
    // Cleared on success and failure alike, before the result is examined.
    isAddingUzmanlik = false;
    // Sets the bar to full even if the last progress report fell short of it. After a failure it
    // keeps its last value until the next upload resets it.
    if (r.success)
        uploadProgress = 1.0;
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    // Both the list of areas and the record are read again before the message, so the page is
    // already up to date when it appears.
    co_await fetchUzmanliklar();
    co_await refreshUserData();
    DanismanSnackbar::show(
        QStringLiteral("Başarılı ✅"),
        name + QStringLiteral(" uzmanlığı eklendi.\nSertifikanız admin onayına gönderildi."),
        false,
        4);
}

QCoro::Task<> DanismanProfileController::deleteUzmanlik(qint64 id)
{
    const auto u = user();
    if (!u)
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    // The area's id goes first and the counsellor's second, unlike danismanBelgeYukle, which
    // starts with the counsellor's.
    const ApiResponse r = co_await DanismanApiService::danismanUzmanlikSil(id, u->id);
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    co_await fetchUzmanliklar();
    co_await refreshUserData();
    DanismanSnackbar::show(QStringLiteral("Silindi"), QStringLiteral("Uzmanlık alanı silindi"));
}

QCoro::Task<> DanismanProfileController::pickProfilePhoto()
{
    const QStringList files = FileDialogs::current()->openFiles(
        QStringLiteral("Profil Fotoğrafı Seçin"), kImageFilter, false);
    if (files.isEmpty())
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    // This exact type makes uploadFile accept images only and picks the label in uploadLabel;
    // change the text in all three places together.
    co_await uploadFile(
        files.first(), QStringLiteral("profil_foto"), QFileInfo(files.first()).fileName());
}

QCoro::Task<> DanismanProfileController::pickAndUploadDocument(QString uploadType)
{
    const QStringList files = FileDialogs::current()->openFiles(QString(), kFilter, false);
    if (files.isEmpty())
        co_return;
    auto self = sharedAs<DanismanProfileController>();
    co_await uploadFile(files.first(), uploadType, QFileInfo(files.first()).fileName());
}

// The common path of photo and document uploads. Path, type and name are held by value because
// they are used across the co_await.
QCoro::Task<> DanismanProfileController::uploadFile(QString path, QString type, QString name)
{
    const auto u = user();
    if (!u)
        co_return;
    if (const QString refusal = uploadRefusal(path, type == u"profil_foto"); !refusal.isEmpty()) {
        DanismanSnackbar::error(QStringLiteral("Hata"), refusal);
        co_return;
    }
    auto self = sharedAs<DanismanProfileController>();
    isUploading = true;
    uploadingType = type;
    uploadProgress = 0.0;
    const ApiUploadProgress progress = progressOf(self);
    const ApiResponse r
        = co_await DanismanApiService::danismanBelgeYukle(u->id, type, path, name, progress);
    isUploading = false;
    if (r.success)
        uploadProgress = 1.0;
    // Both outcomes reset the type; the success message below uses the parameter, which is
    // unaffected.
    uploadingType = QString();
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    // The type is tested before the value is read, so a reply without this field, or with
    // something other than a boolean in it, counts as not complete.
    const bool tamam = r.member("belgeler_tamamlandi").is_boolean()
                       && r.member("belgeler_tamamlandi").get<bool>();
    co_await refreshUserData();
    DanismanSnackbar::show(QStringLiteral("Başarılı ✅"),
                           uploadLabel(type) + QStringLiteral(" yüklendi"));
    if (tamam)
        DanismanSnackbar::show(QStringLiteral("Belgeler Tamam 🎉"),
                               QStringLiteral("Tüm belgeleriniz yüklendi. Admin onayı bekleniyor."),
                               false,
                               5);
}

QCoro::Task<> DanismanProfileController::sendEmailCode()
{
    const auto u = user();
    if (!u || isSendingEmailCode())
        co_return;
    const QString email = emailController().trimmed();
    // Only a coarse check that catches an empty or plainly wrong entry before a request is made.
    if (email.isEmpty() || !email.contains(u'@')) {
        DanismanSnackbar::error(QStringLiteral("Hata"),
                                QStringLiteral("Geçerli bir e-posta adresi girin"));
        co_return;
    }
    auto self = sharedAs<DanismanProfileController>();
    isSendingEmailCode = true;
    const ApiResponse r = co_await DanismanApiService::danismanSendEmailCode(u->id, email);
    isSendingEmailCode = false;
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    // Started only after the service accepted the request, so a failed one does not touch the
    // countdown.
    m_countdown->start(300);
    DanismanSnackbar::show(QStringLiteral("Kod Gönderildi 📧"),
                           email + QStringLiteral(" adresine doğrulama kodu gönderildi"));
    showEmailVerificationDialog();
}

// The controller only reads isEmailDialogOpen; whoever shows the dialog has to keep it current, or
// a resend would ask for a second dialog.
void DanismanProfileController::showEmailVerificationDialog()
{
    if (isEmailDialogOpen())
        return; // a resend from inside the open dialog
    Q_EMIT emailDialogRequested();
}

QCoro::Task<> DanismanProfileController::verifyEmailCode()
{
    const auto u = user();
    if (!u || isVerifyingEmail())
        co_return;
    // The address is read from the field again and sent with the code, so it must still be the one
    // the code was sent to.
    const QString email = emailController().trimmed();
    const QString code = emailCodeController().trimmed();
    // Checks the length after trimming, not that the characters are digits; the service decides
    // whether the code is right.
    if (code.size() != 6) {
        DanismanSnackbar::error(QStringLiteral("Hata"),
                                QStringLiteral("6 haneli doğrulama kodunu girin"));
        co_return;
    }
    auto self = sharedAs<DanismanProfileController>();
    isVerifyingEmail = true;
    const ApiResponse r = co_await DanismanApiService::danismanVerifyEmailCode(u->id, email, code);
    isVerifyingEmail = false;
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    emailVerified = true;
    emailCodeController = QString();
    // Sent before the record is read again, so the dialog does not stay open for another request.
    Q_EMIT emailDialogCloseRequested();
    co_await refreshUserData();
    DanismanSnackbar::show(QStringLiteral("Doğrulandı ✅"),
                           QStringLiteral("E-posta adresiniz başarıyla doğrulandı"));
}

// The new limits apply to every controller in the process and last until set again.
void DanismanProfileController::setTimeoutsForTests(std::chrono::milliseconds location,
                                                    std::chrono::milliseconds geocoding)
{
    g_locationTimeout = location;
    g_geocodingTimeout = geocoding;
}
