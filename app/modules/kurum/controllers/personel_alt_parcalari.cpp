/*
 * Adapts plain service calls to the form's write callback, taking `kurum_id` out of the body as an
 * argument of its own, and keeps time-dependent row lists worked out until their source or the
 * second changes.
 */
#include "personel_alt_parcalari.h"

#include "core/clock.h"

namespace PersonelAlt {

Ofis::Yazma govdeIle(Cagri cagri)
{
    return [cagri](const Json &b) {
        Json map = b;
        const qint64 kurum = json::intAt(map, "kurum_id");
        map.erase("kurum_id");
        return cagri(kurum, map);
    };
}

Ofis::Yazma idIle(IdCagri cagri, qint64 id)
{
    return [cagri, id](const Json &b) { return cagri(json::intAt(b, "kurum_id"), id); };
}

bool pencerede(const QDateTime &zaman, const QDateTime &simdi, qint64 saniye)
{
    return zaman > simdi && zaman <= simdi.addSecs(saniye);
}

Pencere Pencere::suzgec(std::function<bool(const Json &, const QDateTime &)> kabul)
{
    return Pencere([kabul = std::move(kabul)](const Rows &kaynak, const QDateTime &simdi) {
        Rows out;
        for (const Json &r : kaynak) {
            if (kabul(r, simdi))
                out.append(r);
        }
        return out;
    });
}

const Pencere::Rows &Pencere::al(const Rows &kaynak) const
{
    const QDateTime simdi = Clock::now();
    const qint64 saniye = simdi.toSecsSinceEpoch();
    // `m_kaynak` shares the source's buffer, so an edit of the source must detach it and the
    // sharing test fails. Comparing rows is never needed, but a separately built equal list is
    // worked out again.
    if (!m_hazir || !m_kaynak.isSharedWith(kaynak) || m_kaynak.size() != kaynak.size() || m_saniye != saniye) {
        m_sonuc = m_hesap(kaynak, simdi);
        m_kaynak = kaynak;
        m_saniye = saniye;
        m_hazir = true;
    }
    return m_sonuc;
}

} // namespace PersonelAlt
