#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/rx.h"
#include "profil_onbellegi.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

class KurumAuthController;

// The figures of the institution's dashboard: one summary object of the
// service, shown from the local copy first and fetched again when the
// institution's change marker moved, or when the copy is older than
// kMaxCacheAge. Each summary shown copies the user counts into the
// signed-in record.
class KurumDashboardController : public Controller
{
    Q_OBJECT
public:
    using Rows = QList<Json>;
    // A copy is fetched again at the latest after this long, even when the
    // change marker never moves (attendance, exams and appointments do not
    // move it).
    static constexpr std::chrono::minutes kMaxCacheAge = ProfilOnbellegi::kEnUzunYas;

    KurumDashboardController();

    Rx<bool> isLoading{false};
    Rx<std::optional<Json>> dashboard;
    // Why no summary could be fetched while none is shown (the reply's
    // message); empty otherwise. A failed fetch behind a shown summary
    // keeps it and says "Hata".
    Rx<QString> hata;

    // Cache first, then the marker check and the fetch; never throws. A
    // forced load (the page's refresh) fetches whatever the marker says.
    QCoro::Task<> loadDashboard(bool forceRefresh = false);

    static QString cacheKey(qint64 kurumId);

    qint64 ogrenciSayisi() const;
    qint64 danismanSayisi() const;
    qint64 ogretmenSayisi() const;
    qint64 veliSayisi() const;
    qint64 subeSayisi() const;
    qint64 toplamKullanici() const;
    qint64 aktifRandevuSayisi() const;
    qint64 bekleyenRandevuSayisi() const;
    qint64 tamamlananRandevuSayisi() const;
    qint64 buAyRandevuSayisi() const;
    qint64 bugunDevamsiz() const;
    qint64 buHaftaDevamsiz() const;
    qint64 buAyDevamsiz() const;
    double devamsizlikOrani() const;
    qint64 toplamSinavSayisi() const;
    QString sonSinavAdi() const;
    qint64 sonSinavKatilimci() const;
    double sonSinavOrtalamaPuan() const;
    double sonSinavOrtalamaNet() const;
    Rows haftalikTrend() const;
    Rows sonSinavlar() const;
    Rows enBasariliOgrenciler() const;
    Rows dersOrtalamalari() const;

protected:
    void onInit() override;

private:
    void syncCurrentUserFromDashboard(const Json &map);
    // True while the load `token` is the newest and `kurumId` is still the
    // signed-in institution: a reply for a signed-out one writes nothing.
    bool gecerli(quint64 token, qint64 kurumId) const;
    const Json *member(std::string_view key) const;
    qint64 integer(std::string_view key) const;
    Rows rows(std::string_view key) const;

    std::shared_ptr<KurumAuthController> m_auth;
    // Loads overlap (a refresh during the first one); the newest applies.
    quint64 m_loadToken = 0;
};
