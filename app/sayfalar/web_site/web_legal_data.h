#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <variant>

// The web site's legal texts as typed blocks (a namespace of their own: the
// information pages have a simpler legal section record).
namespace WebLegal {
// The legal texts as typed blocks, so that one page lays every document out
// the same way. Rich texts carry <strong>, <code> and <a href="…"> only.
enum class LCalloutKind { warn, info, ok };
QString toString(LCalloutKind kind);

struct LParagraph
{
    QString text;
};
struct LBullets
{
    QStringList items;
};
struct LOrdered
{
    QStringList items;
};
struct LSubhead
{
    QString text;
};
struct LTable
{
    QStringList headers;
    QList<QStringList> rows;
};
struct LCallout
{
    QString text;
    LCalloutKind kind;
};
struct LContact
{
    QString title;
    QList<std::pair<QString, QString>> lines;
};
using LegalBlock
    = std::variant<LParagraph, LBullets, LOrdered, LSubhead, LTable, LCallout, LContact>;

struct LegalSection
{
    QString id;
    QString title;
    QList<LegalBlock> blocks;
};

struct LegalDoc
{
    QString eyebrow;
    QString title;
    QString titleAccent;
    QString lead;
    QString intro;
    QList<LegalSection> sections;
};

} // namespace WebLegal

// The four documents with the operator's configured contact data filled in.
namespace LegalDocs {
using WebLegal::LegalDoc;
const LegalDoc &kvkk();
const LegalDoc &gizlilik();
const LegalDoc &sartlar();
const LegalDoc &cerez();
// The document of a legal route ("/web/kvkk" …); nullptr for another name.
const LegalDoc *forRoute(const QString &route);
// The route a legal file name of the texts opens ("kvkk.php" -> "/web/kvkk");
// empty for another name.
QString routeForFile(const QString &file);
} // namespace LegalDocs
