#pragma once

#include "core/json.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Grids declared as data over a page's list: a month of days (a calendar)
// and a table of fixed rows by columns of the page's context (shifts by
// weekday). `OfisAyIzgarasi` and `OfisTablo` draw them.
namespace Ofis {

struct Baglam;

// A month grid over a list, the month of the page's day: seven columns
// from Monday, only the month's days, today's cell marked, each day with at
// most `enFazla` dots in the colours of the rows that fall on it.
struct AyIzgarasi
{
    QString liste; // empty: no grid
    // The day a row marks; invalid: none.
    std::function<QDate(const Json &satir)> gun;
    std::function<QColor(const Json &satir)> renk;
    int enFazla = 3;
    QString erisimAdi; // the grid's accessible name
};

// One day of a month grid.
struct AyGunu
{
    int gun = 0;
    bool bugun = false;
    int kayit = 0;          // the rows that fall on it
    QList<QColor> noktalar; // the first `enFazla`, in list order
};

// The month holding `ay`: the blanks before day 1 (Monday first) and the
// month's days, marked by the rows whose day lies in that month and year.
struct AyHucreleri
{
    int bosluk = 0;
    QList<AyGunu> gunler;
    // The heading row, the blanks and the days.
    int hucreSayisi() const { return 7 + bosluk + int(gunler.size()); }
};

AyHucreleri ayHucreleri(const AyIzgarasi &izgara, QDate ay, const QList<Json> &satirlar, QDate bugun);

// A column of a table: its heading and the small line under it; the marked
// one (today's) stands on the accent colour.
struct TabloSutunu
{
    QString baslik;
    QString alt;
    bool vurgulu = false;
};

// A row of a table: its label in its colour on a tint of it.
struct TabloSatiri
{
    QString kod;
    QString etiket;
    QColor renk;
};

// Where a list's row stands in a table: the row and column indices.
using TabloYeri = std::pair<int, int>;

// A table over a list in place of the page's cards: fixed rows, columns
// worked out from the page's context, each cell holding as small chips the
// rows of the list that `yer` puts there, in list order. Scrolls both ways.
struct Tablo
{
    QString liste; // empty: no table
    QString koseBasligi; // the first column's heading
    QList<TabloSatiri> satirlar;
    std::function<QList<TabloSutunu>(const Baglam &b)> sutunlar;
    std::function<std::optional<TabloYeri>(const Json &satir, const Baglam &b)> yer;
    std::function<QString(const Json &satir)> cip;
    QString bosHucre = QStringLiteral("-");
    int hucreGenisligi = 80; // a column's least width
    QColor vurguRengi;       // invalid: the role's
    // Said in place of the table while it places no row, when this gives a
    // text for the context (a week the service does not give); unset or empty: the table.
    std::function<QString(const Baglam &b)> yoksaNot;
};

// A table's cells worked out once per list or context: per row, per column,
// the chips' texts in list order.
struct TabloHucreleri
{
    QList<TabloSutunu> sutunlar;
    QList<QList<QStringList>> hucreler; // [satır][sütun]
    int yerlesen = 0; // the rows of the list that found a cell
};

TabloHucreleri tabloHucreleri(const Tablo &tablo, const QList<Json> &satirlar, const Baglam &b);

} // namespace Ofis
