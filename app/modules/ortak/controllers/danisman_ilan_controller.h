#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/ortak/models/danisman_ilan_model.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>


// All service listings (searched and narrowed by kind on the service) and
// the signed-in counsellor's own listings, which an approved counsellor
// creates, pauses, reactivates and deletes.
class DanismanIlanController : public Controller
{
    Q_OBJECT
public:
    // `sayfaBoyu`: the listings one load asks for.
    explicit DanismanIlanController(int sayfaBoyu = 100);
    int sayfaBoyu() const { return m_sayfaBoyu; }

    // The registered controller, or a new one registered (and started).
    static std::shared_ptr<DanismanIlanController> bul();

    Rx<QList<DanismanIlanModel>> ilanlar;
    Rx<bool> isLoading{false};
    Rx<QList<DanismanIlanModel>> ilanlarim;
    Rx<bool> isLoadingIlanlarim{false};
    Rx<bool> isCreating{false};
    Rx<QString> selectedKategori{QStringLiteral("Tümü")};
    Rx<QString> searchQuery;
    Rx<QString> searchController;
    // The create dialog's fields.
    Rx<QString> baslikController;
    Rx<QString> aciklamaController;
    Rx<QString> fiyatController;
    Rx<QString> sureController{QStringLiteral("60")};
    Rx<QString> kategoriController;
    Rx<QString> sehirController;
    Rx<QString> maxKatilimciController{QStringLiteral("1")};
    Rx<QString> selectedIlanTipi{QStringLiteral("online_gorusme")};
    // Listings whose state change or deletion is on its way.
    Rx<QSet<qint64>> busyIds;

    bool isDanismanOnayli() const;
    int aktifIlanSayisi() const;
    int pasifIlanSayisi() const;

    // Only the reply of the newest call is applied; older ones are dropped.
    QCoro::Task<> fetchIlanlar(std::optional<QString> arama = std::nullopt,
                               std::optional<QString> ilanTipi = std::nullopt);
    QCoro::Task<> fetchIlanlarim();
    QCoro::Task<> searchIlanlar(QString text);
    QCoro::Task<> selectKategori(QString label);
    // Asks the page for the create dialog (signal), or refuses.
    void showCreateIlanDialog();
    // True when the service stored the listing; otherwise `createError`
    // holds why, and the typed values stay.
    QCoro::Task<bool> createIlan();
    // Why the last create failed; empty while none failed.
    Rx<QString> createError;
    // A second call for a listing whose change is on its way is ignored.
    QCoro::Task<> updateIlanDurumu(qint64 id, QString durum);
    QCoro::Task<> deleteIlan(qint64 id);

Q_SIGNALS:
    void createDialogRequested();

protected:
    void onInit() override;

private:
    void clearForm();
    bool markBusy(qint64 id);
    void clearBusy(qint64 id);

    quint64 m_ilanlarSeq = 0;
    int m_sayfaBoyu = 100;
    quint64 m_ilanlarimSeq = 0;
};
