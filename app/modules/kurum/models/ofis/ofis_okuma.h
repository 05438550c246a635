#pragma once

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// What a back-office page or controller reads, as data: the context a
// request is given and where each reply's rows and values go.
// `KurumListeController` runs the reads.
namespace Ofis {

// A filter's first value where it has one: nothing is sent for it.
inline const QString kTumu = QStringLiteral("Tümü");

// Where a read's rows come from: the reply's "data", the whole reply (a map
// of values), or one member.
enum class Kaynak { data, butun, uye };
// What a successful reply without rows (no "data", or null) does to the list.
enum class Eksik { korunur, bosaltilir };
// Whether the reads run in turn or all at once.
enum class Sira { sirayla, birlikte };

// What a request is given: the institution, the filters as chosen and the day.
struct Baglam
{
    qint64 kurumId = 0;
    QHash<QString, QString> secimler;
    QDate gun;
    // The filter's value to send; nothing while "Tümü" is chosen.
    std::optional<QString> filtre(const QString &ad) const;
    QString gunMetni() const { return gun.toString(QStringLiteral("yyyy-MM-dd")); }
};

using Istek = std::function<QCoro::Task<ApiResponse>(const Baglam &)>;

// A member of the reply object read into a named value.
struct Deger
{
    std::string anahtar;
    QString ad;
};

// A further list or map that the same reply fills, so a page asks once.
struct Hedef
{
    QString ad; // the list or map it fills
    // The reply's member; empty: "data" for a list, the whole reply for a map.
    std::string uye;
    bool harita = false; // a map (an object) in place of a list
};

// A member the page reads from a reply, by its path ("genel",
// "data.duzeyler"), and its shape: a list, else an object.
struct Bicim
{
    std::string yol;
    bool liste = false;
};

// One read of a page or controller.
struct Okuma
{
    QString liste; // the list it fills, or the map with Kaynak::butun; empty: values only
    Istek istek;
    Kaynak kaynak = Kaynak::data;
    // With Kaynak::uye; with Kaynak::butun, the member read as the map (an
    // object, or missing for an empty one).
    std::string uye;
    Eksik eksik = Eksik::korunur;
    QList<Deger> tamSayilar;
    QList<Deger> reelSayilar;
    // Cache-first: the stored copy shows at once and the service is asked
    // unless it was fetched less than `tazelik` ago and is not empty.
    QString onbellek;
    // Asked only on demand with a parameter (`KurumListeController::iste`),
    // never by a page's load: one exam's results, one row's detail.
    using Parametreli = std::function<QCoro::Task<ApiResponse>(const Baglam &, const Json &parametre)>;
    Parametreli parametreli;
    // The filters this read is given ("gun": the day); a change of another
    // leaves its list alone. Empty: the whole context.
    QStringList bagli;
    // The cache name worked out per load (a month, a class); set, it is used
    // in place of `onbellek`.
    std::function<QString(const Baglam &)> onbellekAdi;
    std::chrono::milliseconds tazelik{60000};
    // The delta step of a cached list: with a stored copy and its marker,
    // only the rows changed since the marker are asked and merged into the
    // copy (inactive ones leave it); the reply's `isaretAnahtari` member is
    // the next marker. No copy or no marker: the whole read, whose marker is
    // kept.
    std::function<QCoro::Task<ApiResponse>(const Baglam &, const QString &isaret)> degisenler;
    // Empty: the marker is the stored copy's own newest change of its rows.
    std::string isaretAnahtari = "max_updated_at";
    // The other lists and maps of the same reply, applied with `liste` (a
    // wrong type in any fails the whole read, which fills none of them).
    QList<Hedef> ekHedefler;
    // Set: a delta reply whose member of this name is not true is the whole
    // list, not the changes ("is_delta").
    std::string deltaAnahtari;
    // Set: a changed row flagged by this member (`Bayrak::etkin`) leaves
    // the copy, and inactive rows stay in it.
    std::string silindiAnahtari;
    // Done to each row as read, before it is shown or stored (a secret
    // member taken out).
    std::function<void(Json &satir)> satir;
    // On a controller's first read: its cache name alone judges freshness
    // for the whole load. Fresh (and not forced), every cached read shows
    // its stored copy and nothing is asked; else every read is asked.
    bool tazelikHepsine = false;
    // The list kept whole, never cut to the rows a page shows (a
    // controller's records that are counted and reported, not shown as cards).
    bool butunListe = false;
    // Given each successful reply once its rows and values are in (a
    // figure the reply sends beside its rows, when it sends one).
    std::function<void(const ApiResponse &r)> yanitta;
    // The members the page reads beyond `liste`, `uye` and `ekHedefler`; as
    // with those, one that is there in another shape fails the read.
    QList<Bicim> bicimler;
    // The page's own reading of a reply whose members have their shapes,
    // before it applies (a day's record made into rows); not for a cached read.
    std::function<void(ApiResponse &)> okunus;
};

} // namespace Ofis
