/*
 * Holds two lists of adverts, the general one and the signed-in counsellor's own, and carries out
 * creating, switching and deleting adverts. Each load takes a number from its list's counter, and
 * only the newest load may write its result. The writing actions do not edit the lists themselves:
 * after a success they start a reload. The create form lives in observable fields that
 * showCreateIlanDialog() resets before it signals the view and createIlan() reads back.
 */
#include "danisman_ilan_controller.h"

#include "core/di.h"
#include "modules/ortak/controllers/danisman_oturumu.h"
#include "modules/ortak/controllers/danisman_snackbar.h"
#include "services/api_services/api_records.h"
#include "services/api_services/danisman_api_service.h"

namespace {
const QString kYetkiMesaji = QStringLiteral(
    "Sadece onaylı danışmanlar ilan oluşturabilir.\nProfilinizi tamamlayıp admin onayı bekleyin.");

Json durumGovdesi(qint64 id, qint64 danismanId, const QString &durum)
{
    Json body = Json::object();
    body["id"] = id;
    body["danisman_id"] = danismanId;
    body["ilan_durumu"] = durum.toStdString();
    return body;
}

QString durumMesaji(const QString &durum)
{
    // Any status other than "aktif" is reported as "pasif".
    const QString yeni = durum == u"aktif" ? QStringLiteral("aktif") : QStringLiteral("pasif");
    return QStringLiteral("İlan durumu ") + yeni + QStringLiteral(" yapıldı");
}

QList<DanismanIlanModel> listOf(const Json &data)
{
    QList<DanismanIlanModel> list;
    for (const Json &row : ApiRecords::objectsIn(data, "ilanlar"))
        list.append(DanismanIlanModel::fromJson(row));
    return list;
}
} // namespace

DanismanIlanController::DanismanIlanController(int sayfaBoyu)
    : m_sayfaBoyu(sayfaBoyu)
{}

std::shared_ptr<DanismanIlanController> DanismanIlanController::bul()
{
    if (auto found = Di::instance().find<DanismanIlanController>())
        return found;
    auto c = makeController<DanismanIlanController>();
    // Registered before init(), so a bul() call made during start-up finds this instance instead
    // of making a second one.
    Di::instance().put(c);
    c->init();
    return c;
}

void DanismanIlanController::onInit()
{
    // Not awaited: the coroutine holds its own shared pointer to the controller while it runs.
    fetchIlanlar();
    // A task left to run must suspend at least once; without a counsellor
    // this one would end at once.
    if (DanismanOturumu::kayit())
        fetchIlanlarim();
}

bool DanismanIlanController::isDanismanOnayli() const
{
    const auto user = DanismanOturumu::kayit();
    // The match is exact, and having no counsellor signed in counts as not approved.
    return user && user->onayDurumu == u"onaylandi";
}

int DanismanIlanController::aktifIlanSayisi() const
{
    return int(std::count_if(ilanlarim->cbegin(), ilanlarim->cend(), [](const auto &i) {
        return i.ilanDurumu == u"aktif";
    }));
}

int DanismanIlanController::pasifIlanSayisi() const
{
    // An advert with some other status is in neither count, so the two can add up to less than the
    // list: 3 active and 1 passive out of 5.
    return int(std::count_if(ilanlarim->cbegin(), ilanlarim->cend(), [](const auto &i) {
        return i.ilanDurumu == u"pasif";
    }));
}

QCoro::Task<> DanismanIlanController::fetchIlanlar(std::optional<QString> arama,
                                                   std::optional<QString> ilanTipi)
{
    auto self = sharedAs<DanismanIlanController>();
    // If a search for "a" takes number 1 and one for "ab" takes 2, a late reply to the first finds
    // the counter at 2 and is dropped.
    const quint64 seq = ++m_ilanlarSeq;
    isLoading = true;
    // Arguments are named, never temporaries of the co_await expression:
    // GCC 12 destroys those twice.
    const QString tip = ilanTipi.value_or(QString());
    const QString kategori;
    const QString metin = arama.value_or(QString());
    const ApiResponse r
        = co_await DanismanApiService::getDanismanIlanlari(m_sayfaBoyu, tip, kategori, metin);
    // The outdated load leaves isLoading set, because the newer one is still running and clears it
    // itself.
    if (seq != m_ilanlarSeq)
        co_return; // a newer load has been asked for
    // A failed or empty reply keeps the list already shown.
    if (r.success && !r.payload().is_null())
        ilanlar = listOf(r.payload());
    isLoading = false;
}

QCoro::Task<> DanismanIlanController::fetchIlanlarim()
{
    const auto user = DanismanOturumu::kayit();
    if (!user)
        co_return;
    auto self = sharedAs<DanismanIlanController>();
    // A counter of its own, so that loading one list does not cancel a load of the other.
    const quint64 seq = ++m_ilanlarimSeq;
    isLoadingIlanlarim = true;
    const ApiResponse r = co_await DanismanApiService::getDanismanIlanlarim(user->id);
    if (seq != m_ilanlarimSeq)
        co_return;
    if (r.success && !r.payload().is_null())
        ilanlarim = listOf(r.payload());
    isLoadingIlanlarim = false;
}

QCoro::Task<> DanismanIlanController::searchIlanlar(QString text)
{
    auto self = sharedAs<DanismanIlanController>();
    searchQuery = text;
    const std::optional<QString> arama
        = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    // The task is named and moved for the same reason as the arguments in fetchIlanlar().
    QCoro::Task<> load = fetchIlanlar(arama);
    co_await std::move(load);
}

QCoro::Task<> DanismanIlanController::selectKategori(QString label)
{
    auto self = sharedAs<DanismanIlanController>();
    selectedKategori = label;
    // The search text stays in force when the category changes.
    const std::optional<QString> arama
        = searchQuery().isEmpty() ? std::nullopt : std::optional<QString>(searchQuery());
    if (label == u"Tümü") {
        QCoro::Task<> load = fetchIlanlar(arama);
        co_await std::move(load);
        co_return;
    }
    const QString kod = IlanTipleri::kod(label);
    // A label without a code loads with no type filter instead of failing.
    const std::optional<QString> tip = kod.isEmpty() ? std::nullopt : std::optional<QString>(kod);
    QCoro::Task<> load = fetchIlanlar(arama, tip);
    co_await std::move(load);
}

void DanismanIlanController::showCreateIlanDialog()
{
    // Checked here so that the form does not open in vain; createIlan() checks again, as the
    // approval may have changed by then.
    if (!isDanismanOnayli()) {
        DanismanSnackbar::error(QStringLiteral("Yetki Yok ⚠️"), kYetkiMesaji, 5);
        return;
    }
    clearForm();
    // Has to follow clearForm(), which would empty the city again.
    if (const auto user = DanismanOturumu::kayit();
        user && !user->sehir.isEmpty())
        sehirController = user->sehir;
    Q_EMIT createDialogRequested();
}

void DanismanIlanController::clearForm()
{
    baslikController = QString();
    aciklamaController = QString();
    fiyatController = QString();
    // The same 60 and, further down, 1 are what createIlan() falls back to when the text is not a
    // number.
    sureController = QStringLiteral("60");
    kategoriController = QString();
    sehirController = QString();
    maxKatilimciController = QStringLiteral("1");
    selectedIlanTipi = QStringLiteral("online_gorusme");
}

QCoro::Task<bool> DanismanIlanController::createIlan()
{
    const auto user = DanismanOturumu::kayit();
    // isCreating turns away a second tap while the first request is still under way.
    if (!user || isCreating())
        co_return false;
    createError = QString();
    // Records the message for the form, shows it, and returns false so that a check can end with
    // one co_return.
    const auto refuse = [this](const QString &title, const QString &message, int seconds = 3) {
        createError = message;
        DanismanSnackbar::error(title, message, seconds);
        return false;
    };
    if (!isDanismanOnayli())
        co_return refuse(QStringLiteral("Yetki Yok"), kYetkiMesaji, 5);
    const QString baslik = baslikController().trimmed();
    const QString sehir = sehirController().trimmed();
    bool ok = false;
    double fiyat = fiyatController().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(fiyat))
        fiyat = 0;
    qint64 sure = sureController().trimmed().toLongLong(&ok);
    // Unlike the price, an unreadable duration is not refused: "45 dk" is sent as 60.
    if (!ok)
        sure = 60;
    qint64 katilimci = maxKatilimciController().trimmed().toLongLong(&ok);
    if (!ok)
        katilimci = 1;
    if (baslik.isEmpty())
        co_return refuse(QStringLiteral("Hata"), QStringLiteral("İlan başlığı zorunludur"));
    if (!(fiyat > 0))
        co_return refuse(QStringLiteral("Hata"), QStringLiteral("Fiyat belirleyin"));
    Json body = Json::object();
    body["danisman_id"] = user->id;
    body["baslik"] = baslik.toStdString();
    body["aciklama"] = aciklamaController().trimmed().toStdString();
    body["ilan_tipi"] = selectedIlanTipi().toStdString();
    body["fiyat"] = fiyat;
    body["sure_dakika"] = sure;
    body["kategori"] = kategoriController().trimmed().toStdString();
    // An empty city field falls back to the one in the counsellor's record.
    body["sehir"] = (sehir.isEmpty() ? user->sehir : sehir).toStdString();
    body["max_katilimci"] = katilimci;

    auto self = sharedAs<DanismanIlanController>();
    isCreating = true;
    const ApiResponse r = co_await DanismanApiService::danismanIlanOlustur(body);
    // Cleared before the result is looked at, so the form can be sent again after a refusal; its
    // fields are kept in that case.
    isCreating = false;
    if (!r.success)
        co_return refuse(QStringLiteral("Hata"), r.message);
    clearForm();
    // Both reloads are started and not awaited, so the caller gets true before the lists are up to
    // date.
    fetchIlanlarim();
    fetchIlanlar();
    DanismanSnackbar::show(QStringLiteral("Başarılı ✅"), QStringLiteral("İlanınız yayınlandı"));
    co_return true;
}

bool DanismanIlanController::markBusy(qint64 id)
{
    // Busy is kept per advert: a second action on the same id is turned away while other adverts
    // stay usable.
    if (busyIds->contains(id))
        return false;
    busyIds.update([id](QSet<qint64> &ids) { ids.insert(id); });
    return true;
}

void DanismanIlanController::clearBusy(qint64 id)
{
    busyIds.update([id](QSet<qint64> &ids) { ids.remove(id); });
}

QCoro::Task<> DanismanIlanController::updateIlanDurumu(qint64 id, QString durum)
{
    const auto user = DanismanOturumu::kayit();
    // The user is tested first, because markBusy() would otherwise leave the id marked with no
    // request to clear it.
    if (!user || !markBusy(id))
        co_return;
    auto self = sharedAs<DanismanIlanController>();
    const Json body = durumGovdesi(id, user->id, durum);
    const ApiResponse r = co_await DanismanApiService::danismanIlanGuncelle(body);
    // Released before the result is checked, so a failed change can be tried again.
    clearBusy(id);
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    fetchIlanlarim();
    DanismanSnackbar::show(QStringLiteral("Güncellendi"), durumMesaji(durum));
}

QCoro::Task<> DanismanIlanController::deleteIlan(qint64 id)
{
    const auto user = DanismanOturumu::kayit();
    // The busy set is shared with updateIlanDurumu(), so an advert cannot be deleted while its
    // status change is under way.
    if (!user || !markBusy(id))
        co_return;
    auto self = sharedAs<DanismanIlanController>();
    const ApiResponse r = co_await DanismanApiService::danismanIlanSil(id, user->id);
    clearBusy(id);
    if (!r.success) {
        DanismanSnackbar::error(QStringLiteral("Hata"), r.message);
        co_return;
    }
    // The deleted advert may stand in both lists, so both are loaded again.
    fetchIlanlarim();
    fetchIlanlar();
    DanismanSnackbar::show(QStringLiteral("Silindi"), QStringLiteral("İlan silindi"));
}
