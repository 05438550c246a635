#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/bep_amac.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace bep {

class BepService;

// One plan with its rows, as a page that shows it keeps it.
struct BepAyrintisi
{
    Bep bep;
    QList<BepAmac> amaclar;
    QList<BepUyesi> uyeler;
    QList<BepDestekHizmeti> destekHizmetleri;
};

// The module's one holder of plan state: the filtered plan list and one
// detail state that the last caller of `detayYukle` decides.
class BepController : public Controller
{
    Q_OBJECT
public:
    explicit BepController(std::shared_ptr<BepService> service);

    Rx<QList<Bep>> bepler;
    Rx<bool> yukleniyor{false};
    Rx<std::optional<qint64>> ogrenciFiltresi;
    Rx<std::optional<BepDurum>> durumFiltresi;
    Rx<std::optional<Bep>> seciliBep;
    Rx<QList<BepAmac>> amaclar;
    Rx<QList<BepUyesi>> uyeler;
    Rx<QList<BepDestekHizmeti>> destekHizmetleri;

    QCoro::Task<> yukle();
    // Every plan of one student, whatever the list's filters; the shared list
    // stays as it is. Failures reach the caller.
    QCoro::Task<QList<Bep>> ogrencininBepleri(qint64 ogrenciId);
    QCoro::Task<> detayYukle(qint64 id);
    QCoro::Task<std::optional<Bep>> detay(qint64 id);
    // A plan and its rows for one page, leaving the shared detail state as it
    // is; nothing when the plan is not there. Failures reach the caller.
    QCoro::Task<std::optional<BepAyrintisi>> ayrinti(qint64 id);
    // The id, or nothing when the save failed (the user was told).
    QCoro::Task<std::optional<qint64>> kaydet(Bep bep);
    // A new plan with all its rows, stored together or not at all; the id,
    // or nothing when nothing was stored (the user was told).
    QCoro::Task<std::optional<qint64>> olustur(Bep bep,
                                               QList<BepAmac> amaclar,
                                               QList<BepUyesi> uyeler,
                                               QList<BepDestekHizmeti> hizmetler);
    // These three pass failures on to the caller.
    QCoro::Task<> amaclariKaydet(qint64 bepId, QList<BepAmac> rows);
    QCoro::Task<> uyeleriKaydet(qint64 bepId, QList<BepUyesi> rows);
    QCoro::Task<> destekHizmetleriKaydet(qint64 bepId, QList<BepDestekHizmeti> rows);
    QCoro::Task<> sil(qint64 id);

protected:
    void onInit() override;

private:
    std::shared_ptr<BepService> m_service;
};

} // namespace bep
