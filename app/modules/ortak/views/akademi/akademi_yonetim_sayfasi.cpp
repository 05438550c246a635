/*
 * Builds the management page, or a zero-size widget without an uploader, gives both the same
 * counter-based name and turns the tab state's type text into AkademiTip.
 */
#include "akademi_yonetim_sayfasi.h"

#include "akademi_yonetim_view.h"
#include "core/home/home_tab_state.h"

namespace AkademiYonetimSayfasi {

QWidget *
olustur(const HomeTabState &tabs, const QString &key, const std::optional<Yukleyen> &yukleyen, QWidget *parent)
{
    const QString name = key + QLatin1Char('-') + QString::number(tabs.akademiSayaci());
    if (!yukleyen) {
        auto *empty = new QWidget(parent);
        empty->setObjectName(name);
        empty->setFixedSize(0, 0);
        return empty;
    }
    // Text other than "video" or "pdf" leaves tip empty, so the page gets no starting type.
    std::optional<AkademiTip> tip;
    if (tabs.akademiTip == QStringLiteral("video"))
        tip = AkademiTip::video;
    else if (tabs.akademiTip == QStringLiteral("pdf"))
        tip = AkademiTip::pdf;
    auto *page = new AkademiYonetimView(
        {yukleyen->rol, yukleyen->id, yukleyen->ad, tip, tabs.akademiAutoOpen}, true, parent);
    page->setObjectName(name);
    return page;
}

} // namespace AkademiYonetimSayfasi
