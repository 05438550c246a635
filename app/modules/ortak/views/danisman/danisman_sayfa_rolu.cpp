/*
 * Pushes the route prefix plus the decimal id, or does nothing without an active navigator.
 */
#include "danisman_sayfa_rolu.h"

#include "core/navigation/app_navigator.h"

void DanismanSayfaRolu::detayAc(qint64 id) const
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(detayRotasi + QString::number(id));
}
