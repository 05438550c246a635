/*
 * Loads the counsellor's dashboard and appointment list, and sends new appointments and status
 * changes. The fetches write replies into observable fields, and both write operations reload
 * everything after success, so the screen shows the server's state. Requests need the signed-in
 * counsellor's id and quietly do nothing without it. The functions at the end map status and
 * activity names to colours and icons.
 */
#include "danisman_dashboard_controller.h"

#include "core/di.h"
#include "core/user_notifier.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "services/api_services/danisman_api_service.h"
#include "theme/theme_controller.h"
#include "widgets/icons/icons.h"

namespace {
// Copies of the array's object elements.
DanismanDashboardController::Rows objects(const Json &array)
{
    DanismanDashboardController::Rows rows;
    for (const Json &element : array) {
        // Other element types are skipped, so users of the rows can read members by key without
        // checking.
        if (element.is_object())
            rows.append(element);
    }
    return rows;
}

QColor pick(QRgb light, QRgb dark)
{
    const auto theme = Di::instance().find<ThemeController>();
    // Falls back to the light colour when no theme controller is registered.
    return QColor::fromRgba(theme && theme->isDark() ? dark : light);
}
} // namespace

DanismanDashboardController::DanismanDashboardController()
    : authController(Di::instance().find<DanismanAuthController>())
{}

void DanismanDashboardController::onInit()
{
    fetchDashboardData();
}

std::optional<qint64> DanismanDashboardController::counsellorId() const
{
    // Covers both a missing session controller and one with nobody signed in.
    if (!authController || !authController->currentUser().has_value())
        return std::nullopt;
    return authController->currentUser()->id;
}

QCoro::Task<> DanismanDashboardController::fetchDashboardData()
{
    const auto id = counsellorId();
    if (!id)
        co_return;
    // Keeps the controller alive across the co_await: a sign-out can remove it from Di while the
    // reply is pending.
    auto self = sharedAs<DanismanDashboardController>();
    isLoading = true;
    const ApiResponse response = co_await DanismanApiService::getDanismanDashboard(*id);
    // Cleared before the checks, so a failed reply can't leave the loading state on. The data
    // already shown then stays.
    isLoading = false;
    if (!response.success || !response.data || !response.data->is_object())
        co_return;
    const Json &reply = *response.data;
    // These are references into response, which must live until the fields are filled.
    const Json &rows = json::member(reply, "randevular");
    // A list that is missing or of the wrong type keeps its previous rows.
    if (rows.is_array())
        randevular = objects(rows);
    const Json &activities = json::member(reply, "aktiviteler");
    if (activities.is_array())
        aktiviteler = objects(activities);
    const Json &week = json::member(reply, "haftalik_stats");
    if (week.is_array())
        haftalikStats = objects(week);
    buAyRandevu = json::intAt(reply, "bu_ay_randevu");
    gecenAyRandevu = json::intAt(reply, "gecen_ay_randevu");
}

QCoro::Task<> DanismanDashboardController::fetchRandevular()
{
    const auto id = counsellorId();
    if (!id)
        co_return;
    auto self = sharedAs<DanismanDashboardController>();
    isRandevuLoading = true;
    // Filter, page and status are read at call time, so set them before calling.
    const ApiResponse response = co_await DanismanApiService::getDanismanRandevular(
        *id, randevuFiltre(), randevuSayfa(), randevuDurum());
    isRandevuLoading = false;
    if (!response.success || !response.data || !response.data->is_object())
        co_return;
    const Json &reply = *response.data;
    const Json &rows = json::member(reply, "randevular");
    if (rows.is_array())
        randevuListesi = objects(rows);
    randevuToplam = json::intAt(reply, "toplam");
    const Json &counts = json::member(reply, "istatistikler");
    if (counts.is_object()) {
        // Built apart and assigned whole, so a status absent from the reply disappears instead of
        // keeping its old count.
        QHash<QString, qint64> byStatus;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            byStatus.insert(QString::fromStdString(it.key()), json::toInt(it.value()));
        randevuIstatistikleri = byStatus;
    }
}

void DanismanDashboardController::clearRandevuForm()
{
    danisanAdi = QString();
    notlar = QString();
    randevuTarihi = std::nullopt;
    randevuSaati = std::nullopt;
    // The type has a default, unlike date and time, which submitRandevu requires the user to
    // choose.
    randevuTuru = QStringLiteral("online");
}

QString DanismanDashboardController::dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QString DanismanDashboardController::timeText(const QTime &time)
{
    // Seconds are fixed at zero: 14:30 becomes 14:30:00.
    return time.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

bool DanismanDashboardController::submitRandevu()
{
    // A name of spaces alone trims to empty and is refused.
    const QString name = danisanAdi().trimmed();
    if (name.isEmpty()) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Danışan adı boş olamaz"));
        return false;
    }
    if (!randevuTarihi().has_value() || !randevuSaati().has_value()) {
        UserNotifier::error(QStringLiteral("Hata"),
                            QStringLiteral("Tarih ve saat seçmeniz gerekiyor"));
        return false;
    }
    // The task isn't awaited. The result true means the input was accepted, not that the
    // appointment was saved; addRandevu reports that itself.
    addRandevu(name,
               notlar().trimmed(),
               timeText(*randevuSaati()),
               dayText(*randevuTarihi()),
               randevuTuru());
    return true;
}

// The strings are taken by value so that the coroutine owns them; the caller's temporaries are
// gone by the time it resumes.
QCoro::Task<> DanismanDashboardController::addRandevu(
    QString danisanAdi, QString notlar, QString saat, QString tarih, QString tur)
{
    const auto id = counsellorId();
    if (!id)
        co_return;
    auto self = sharedAs<DanismanDashboardController>();
    isSubmitting = true;
    const Json body{{"danisman_id", *id},
                    {"danisan_adi", danisanAdi.toStdString()},
                    {"tarih", tarih.toStdString()},
                    {"saat", saat.toStdString()},
                    {"tur", tur.toStdString()},
                    {"notlar", notlar.toStdString()}};
    const ApiResponse response = co_await DanismanApiService::danismanRandevuEkle(body);
    isSubmitting = false;
    if (!response.success) {
        // The form is left filled in, so the user can correct it and try again.
        UserNotifier::error(QStringLiteral("Hata"), response.message);
        co_return;
    }
    // Both reloads finish before the form is emptied and success is shown.
    co_await fetchDashboardData();
    co_await fetchRandevular();
    clearRandevuForm();
    UserNotifier::success(QStringLiteral("Başarılı ✅"), QStringLiteral("Randevu oluşturuldu"));
}

QCoro::Task<> DanismanDashboardController::updateRandevuDurum(qint64 id, QString durum)
{
    const auto counsellor = counsellorId();
    // An id in durumDegisiyor has a request under way, so a second tap on that row is ignored
    // while other rows can still change.
    if (!counsellor || durumDegisiyor().contains(id))
        co_return;
    auto self = sharedAs<DanismanDashboardController>();
    durumDegisiyor.update([id](QList<qint64> &ids) { ids.append(id); });
    const ApiResponse response
        = co_await DanismanApiService::danismanRandevuDurum(id, *counsellor, durum);
    // Released before the result is checked, so a refused change can be tried again.
    durumDegisiyor.update([id](QList<qint64> &ids) { ids.removeAll(id); });
    if (!response.success) {
        // The row keeps its old state; the service says why.
        UserNotifier::error(QStringLiteral("Hata"), response.message);
        co_return;
    }
    co_await fetchDashboardData();
    co_await fetchRandevular();
    // Stays as the title for a status not named below.
    QString title = QStringLiteral("Güncellendi");
    if (durum == QStringLiteral("tamamlandi"))
        title = QStringLiteral("Tamamlandı ✅");
    else if (durum == QStringLiteral("iptal"))
        title = QStringLiteral("İptal Edildi");
    else if (durum == QStringLiteral("onaylandi"))
        title = QStringLiteral("Onaylandı ✅");
    // A cancellation also succeeded, but is shown as a warning to set it apart.
    if (durum == QStringLiteral("iptal"))
        UserNotifier::warning(title, response.message);
    else
        UserNotifier::success(title, response.message);
}

QColor DanismanDashboardController::getDurumColor(const QString &durum)
{
    if (durum == QStringLiteral("onaylandi"))
        return pick(0xFF4CAF50, 0xFF66BB6A);
    if (durum == QStringLiteral("tamamlandi"))
        return QColor::fromRgba(0xFF005DA9);
    if (durum == QStringLiteral("iptal"))
        return pick(0xFFE53935, 0xFFEF5350);
    // Any other status, including an unknown one, gets amber.
    return pick(0xFFFFC107, 0xFFFFCA28);
}

IconGlyph DanismanDashboardController::getActivityIcon(const QString &tip)
{
    // Built once at the first call and shared by later ones.
    static const QHash<QString, IconGlyph> icons{
        {QStringLiteral("yeni_danisan"), Fa::userPlus},
        {QStringLiteral("seans_tamamlandi"), Fa::calendarCheck},
        {QStringLiteral("degerlendirme"), Fa::star},
        {QStringLiteral("mesaj"), Fa::commentDots},
        {QStringLiteral("ilan_onayi"), Fa::circleCheck},
        {QStringLiteral("belge_yuklendi"), Fa::fileArrowUp},
        {QStringLiteral("profil_guncellendi"), Fa::userPen},
    };
    // Unknown activity types show a bell.
    return icons.value(tip, Fa::bell);
}

QColor DanismanDashboardController::getActivityColor(const QString &tip)
{
    if (tip == QStringLiteral("yeni_danisan") || tip == QStringLiteral("ilan_onayi"))
        return pick(0xFF4CAF50, 0xFF66BB6A);
    if (tip == QStringLiteral("seans_tamamlandi") || tip == QStringLiteral("profil_guncellendi"))
        return QColor::fromRgba(0xFF005DA9);
    if (tip == QStringLiteral("degerlendirme"))
        return pick(0xFFFFC107, 0xFFFFCA28);
    if (tip == QStringLiteral("mesaj"))
        return QColor::fromRgba(0xFF00AEEF);
    if (tip == QStringLiteral("belge_yuklendi"))
        return QColor::fromRgba(0xFFF58220);
    // Neutral grey for types without a colour of their own.
    return pick(0xFF7B8794, 0xFF78909C);
}

int DanismanDashboardController::maxHaftalikSeans() const
{
    // Starting at 1 keeps the result usable as a divisor when scaling: counts 0, 3, 7 give 7,
    // while an empty week gives 1.
    qint64 most = 1;
    for (const Json &day : haftalikStats())
        most = qMax(most, json::intAt(day, "sayi"));
    return int(most);
}
