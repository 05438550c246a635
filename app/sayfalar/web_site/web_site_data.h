#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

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

// Content records shared by the landing page and the content pages.
struct WFeature
{
    QString emoji;
    QString title;
    QString description;
    QRgb tint;
    QRgb color;
};

struct WRole
{
    QString emoji;
    QString title;
    QRgb color;
    QRgb color2;
    QString description;
    QStringList points;
};

struct WKurumCat
{
    QString title;
    QStringList modules;
};

struct WScreen
{
    QString image;
    QString title;
    QString description;
};

struct WReview
{
    QString name;
    QString subtitle;
    QRgb color;
    QString text;
};

struct WPlan
{
    QString name;
    QString price;
    QString period;
    bool featured;
    QString badge;
    QString description;
    QStringList features;
    QString cta;
    WBtnKind ctaKind;
};

struct WFaq
{
    QString question;
    QString answer;
};

namespace WebSiteData {
const QList<WFeature> &features();
const QList<WRole> &roles();
const QList<WKurumCat> &kurumCats();
const QList<WScreen> &screens();
const QList<WReview> &reviews();
const QList<WPlan> &plans();
const QList<WFaq> &landingFaqs();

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
