/*
 * Sets the counsellor's tab limits and page routes and hands them to HomeTabState once, at
 * construction; it adds no tab logic of its own.
 */
#include "danisman_home_tabs.h"

DanismanHomeTabs::DanismanHomeTabs()
    : HomeTabState(counsellorRules())
{}

// Static, since the base constructor takes its result before this object exists.
HomeTabState::Rules DanismanHomeTabs::counsellorRules()
{
    Rules rules;
    rules.narrowTabs = 5;
    rules.maxTab = 18;
    rules.maxDesktopTab = 99;
    rules.akademiTab = kAkademiTab;
    rules.routes = {
        {5, QStringLiteral("/danisman/ilanlarim")},
        {6, QStringLiteral("/danisman/randevularim")},
        {7, QStringLiteral("/danisman/mesajlar-sayfa")},
        {8, QStringLiteral("/danisman/degerlendirmeler")},
        {9, QStringLiteral("/danisman/istatistikler")},
        {10, QStringLiteral("/danisman/ayarlar")},
        {11, QStringLiteral("/danisman/harita")},
        {15, QStringLiteral("/danisman/ders-programi")},
    };
    return rules;
}
