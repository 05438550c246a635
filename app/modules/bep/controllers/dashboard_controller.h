/*
 * Declares the summary, the loading steps and the controller that fills both, with the changing
 * values held in Rx so that a page can follow a load while it runs.
 */
#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/bep/data/models/bep.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace bep {

class BepService;
class OgrenciService;

struct DashboardOzeti
{
    qint64 ogrenciSayisi = 0;
    qint64 toplamBep = 0;
    qint64 aktifBep = 0;
    qint64 taslakBep = 0;
    QList<Bep> sonBepler;
};

struct YuklemeAdimi
{
    explicit YuklemeAdimi(QString b)
        : baslik(std::move(b))
    {}
    QString baslik;
    Rx<bool> tamam{false};
};

// The home page summary, loaded as six visible steps.
class DashboardController : public Controller
{
    Q_OBJECT
public:
    DashboardController(std::shared_ptr<OgrenciService> ogrenciService, std::shared_ptr<BepService> bepService);

    // Empty until a load has succeeded once; afterwards it keeps the last good summary during a
    // reload and after a failed one.
    Rx<std::optional<DashboardOzeti>> ozet;
    Rx<bool> yukleniyor{false};
    // Index into adimlar(); after a failure it still points at the step that threw.
    Rx<int> aktifAdim{0};
    const std::vector<std::unique_ptr<YuklemeAdimi>> &adimlar() const { return m_adimlar; }

    QCoro::Task<> yenile();
    double ilerleme() const;

protected:
    void onInit() override;

private:
    // Defined in the .cpp file, so it can be instantiated only there.
    template<typename F>
    auto adim(int indeks, F is) -> QCoro::Task<typename std::invoke_result_t<F>::value_type>;

    std::shared_ptr<OgrenciService> m_ogrenciService;
    std::shared_ptr<BepService> m_bepService;
    std::vector<std::unique_ptr<YuklemeAdimi>> m_adimlar;
};

} // namespace bep
