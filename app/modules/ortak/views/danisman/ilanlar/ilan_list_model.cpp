/*
 * Keeps the animation state of the listing cards next to their records. Opening is tracked by
 * listing id, so it survives a new list or another order, while the entrance is tracked by row
 * against one running clock. toggle() announces changes through oranDegisti, but the entrance
 * sends no signal: its progress is worked out when asked for, so a view has to keep repainting
 * while girisSuruyor() holds.
 */
#include "ilan_kart_delegate.h"

#include "core/navigation/ui_animations.h"

#include <QEasingCurve>
#include <QVariantAnimation>

#include <algorithm>

using IlanGorunum::Kip;

namespace {
constexpr int kGirisMs = 400;
constexpr int kGirisAdimMs = 50;
} // namespace

IlanListModel::IlanListModel(Kip kip, QObject *parent)
    : RecordListModel(parent)
    , m_kip(kip)
{
    m_saat.start();
}

void IlanListModel::setIlanlar(const QList<DanismanIlanModel> &ilanlar, bool yenidenGiris)
{
    if (yenidenGiris)
        m_baslangic.clear();
    const qint64 now = m_saat.elapsed();
    // Only positions without a start time get one, so a refresh doesn't replay the entrance of
    // rows already shown. From an empty table at clock 1000, rows 0, 1 and 2 start at 1000, 1050
    // and 1100.
    while (m_baslangic.size() < ilanlar.size())
        m_baslangic.append(now + qint64(m_baslangic.size()) * kGirisAdimMs);
    setRecords(ilanlar);
}

double IlanListModel::acikOran(qint64 id) const
{
    // A running animation's value wins over the settled state in m_acik.
    if (const auto it = m_oran.constFind(id); it != m_oran.cend())
        return *it;
    return m_acik.contains(id) ? 1.0 : 0.0;
}

void IlanListModel::toggle(qint64 id)
{
    const bool open = !m_acik.contains(id);
    if (open)
        m_acik.insert(id);
    else
        m_acik.remove(id);
    const double from = acikOran(id);
    // One animation per id, made on the first toggle and reused. The lambdas capture the id, not a
    // row, since rows can change while it runs.
    QVariantAnimation *&anim = m_animasyon[id];
    if (!anim) {
        anim = new QVariantAnimation(this);
        anim->setEasingCurve(QEasingCurve::OutCubic);
        connect(anim, &QVariantAnimation::valueChanged, this, [this, id](const QVariant &v) {
            m_oran[id] = v.toDouble();
            Q_EMIT oranDegisti(id);
        });
        connect(anim, &QVariantAnimation::finished, this, [this, id] {
            // Without the entry acikOran() falls back to the exact 0 or 1 from m_acik.
            m_oran.remove(id);
            Q_EMIT oranDegisti(id);
        });
    }
    anim->stop();
    const int ms = UiAnimations::duration(300);
    // With no duration the card jumps to its new state and listeners hear of it once.
    if (ms <= 0) {
        m_oran.remove(id);
        Q_EMIT oranDegisti(id);
        return;
    }
    m_oran[id] = from;
    anim->setStartValue(from);
    anim->setEndValue(open ? 1.0 : 0.0);
    anim->setDuration(ms);
    anim->start();
}

void IlanListModel::setMesgul(const QSet<qint64> &ids)
{
    m_mesgul = ids;
    // An empty model has no valid first or last index to report.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

double IlanListModel::giris(int row) const
{
    if (!UiAnimations::enabled() || row < 0 || row >= m_baslangic.size())
        return 1.0;
    // A row that started at 1050 gives (1250 - 1050) / 400 = 0.5 at clock 1250. Before its start
    // the value is negative and clamps to 0.
    const double t = double(m_saat.elapsed() - m_baslangic.at(row)) / kGirisMs;
    return std::clamp(t, 0.0, 1.0);
}

bool IlanListModel::girisSuruyor() const
{
    // Start times never decrease from row to row, so the last row finishes last and answers for
    // the whole list.
    return rowCount() > 0 && giris(rowCount() - 1) < 1.0;
}
