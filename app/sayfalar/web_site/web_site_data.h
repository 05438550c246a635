#pragma once

#include <QList>
#include <QRgb>
#include <QString>

// The site's main sections, in the order the scaffold maps them to routes.
enum class WNav { ozellikler, roller, kurum, fiyat, sss, iletisim };
// Looks of a web button.
enum class WBtnKind { primary, dark, outline };

// One card of the role chooser.
struct WLoginRole
{
    QString key;
    QString title;
    QString emoji;
    QRgb color;
    QRgb color2;
    QString image;
    QString headline;
    QString description;
    QString route;
};

namespace WebSiteData {
// The six roles in card order.
const QList<WLoginRole> &loginRoles();
// Nav bar labels in display order.
struct NavLabel
{
    QString label;
    WNav nav;
};
const QList<NavLabel> &navLabels();
} // namespace WebSiteData
