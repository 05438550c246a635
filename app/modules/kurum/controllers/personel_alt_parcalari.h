#pragma once

#include "personel_module_controller.h"

#include "core/di.h"
#include "core/json.h"
#include "modules/kurum/models/ofis/ofis_satir_degeri.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

// What the personnel sub-controllers share: their writes' bodies and the
// date windows of their lists.
namespace PersonelAlt {

using Cagri = QCoro::Task<ApiResponse> (*)(qint64 kurumId, const Json &map);
using IdCagri = QCoro::Task<ApiResponse> (*)(qint64 kurumId, qint64 id);

// The body's fields in their order, then the call's `action` and `kurum_id`.
Ofis::Yazma govdeIle(Cagri cagri);
// The row's `id` alone.
Ofis::Yazma idIle(IdCagri cagri, qint64 id);

using Ofis::zamanOku;
// `zaman` strictly after `simdi` and not after `simdi` plus `saniye`.
bool pencerede(const QDateTime &zaman, const QDateTime &simdi, qint64 saniye);

// A list worked out from another list and the clock, again only when the
// list or the second changes (read by many cards, never worked out in paint).
class Pencere
{
public:
    using Rows = QList<Json>;
    using Hesap = std::function<Rows(const Rows &kaynak, const QDateTime &simdi)>;
    explicit Pencere(Hesap hesap)
        : m_hesap(std::move(hesap))
    {}
    // The rows `kabul` takes at that moment, in list order.
    static Pencere suzgec(std::function<bool(const Json &satir, const QDateTime &simdi)> kabul);
    const Rows &al(const Rows &kaynak) const;

private:
    Hesap m_hesap;
    mutable Rows m_kaynak;
    mutable Rows m_sonuc;
    mutable qint64 m_saniye = -1;
    mutable bool m_hazir = false;
};

} // namespace PersonelAlt
