#pragma once

#include "core/json.h"
#include "services/api_services/api_response.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

// What the pages of the member institution module share: their routes and
// tiles, the top snackbars and the lenient readers of service records.
namespace KurumModulu {

inline const QString hubRota = QStringLiteral("/kurum-modulu/hub");
inline const QString iletisimRota = QStringLiteral("/kurum-modulu/iletisim");
inline const QString sikayetRota = QStringLiteral("/kurum-modulu/sikayet");
inline const QString yemekhaneRota = QStringLiteral("/kurum-modulu/yemekhane");
inline const QString belgeRota = QStringLiteral("/kurum-modulu/belge");
inline const QString duyurularRota = QStringLiteral("/kurum-modulu/duyurular");
inline const QString etkinliklerRota = QStringLiteral("/kurum-modulu/etkinlikler");
inline const QString toplantilarRota = QStringLiteral("/kurum-modulu/toplantilar");

inline const QString kBreadcrumb = QStringLiteral("Kurum İletişimi");

// One page of the module as its hub tile and side-menu entry show it.
struct Sayfa
{
    QString baslik;
    QString altBaslik;
    QColor baslangic;
    QColor bitis;
    QString rota;
    IconGlyph ikon;
};
// The seven pages in the hub's order.
const QList<Sayfa> &sayfalar();
// The tile of a route; its first colour is the page's accent.
const Sayfa &sayfa(const QString &rota);

// Snackbars at the top of the window for 3 s: amber "Uyarı" for input
// problems, red "Hata" for failures, green "Başarılı" for success.
void uyari(const QString &message);
void hata(const QString &message);
void basarili(const QString &message);

// The colours the module names, in the light and the dark theme.
QColor kirmizi();
QColor amber();
QColor yesil();
QColor gri();

// The text form of a record's field; `fallback` when it is missing or null.
QString metin(const Json &record, std::string_view key, const QString &fallback = {});
// The first of the fields that is present and not null, else `fallback`.
QString ilkMetin(const Json &record,
                 std::initializer_list<std::string_view> keys,
                 const QString &fallback = {});
// The text before the first blank of a time stamp, unchanged.
QString tarihKismi(const QString &stamp);
// Upper case by the plain rule ("sikayet" → "SIKAYET", not "ŞİKAYET").
QString buyukHarf(const QString &code);
// The JSON objects of a successful reply's "data" list, in order; none when
// the reply failed or holds no such list.
std::optional<QList<Json>> nesneler(const ApiResponse &reply);

} // namespace KurumModulu
