/*
 * Looks up the chart factory in its shared library on the first call and keeps that result, null
 * included, for later calls; a centred label can stand in.
 */
#include "chart_module.h"

#include "core/side_module.h"

#include <QLabel>

namespace ChartModule {

ChartBackend *backend()
{
    static ChartBackend *const loaded
        = SideModule::made<ChartBackend>(QStringLiteral("libapp_charts.so"), "nuvela_chart_backend");
    return loaded;
}

QWidget *unavailable(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("Grafik gösterilemiyor"), parent);
    label->setObjectName(QStringLiteral("grafikYok"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace ChartModule
