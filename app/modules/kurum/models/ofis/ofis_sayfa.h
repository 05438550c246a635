#pragma once

#include "ofis_form.h"
#include "ofis_kart.h"

#include "core/json.h"
#include "services/api_services/api_response.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class KodTablosu;

// A record page declared as data: what it reads, filters, counts, shows on
// its cards and sheet, and sends from its forms. `SayfaDurumu` runs it and
// `OfisSayfaView` draws it.
namespace Ofis {

inline const QString kTumu = QStringLiteral("Tümü");

enum class Duzen { liste, sekmeli, kolon };
// Where a read's rows come from: the reply's "data", the whole reply, or one member.
enum class Kaynak { data, butun, uye };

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
using Yazma = std::function<QCoro::Task<ApiResponse>(const Json &govde)>;

struct Okuma
{
    QString hedef; // the list (data, member) or map (whole reply) it fills
    Istek istek;
    Kaynak kaynak = Kaynak::data;
    std::string uye;
};

struct FiltreDegeri
{
    QString kod;
    QString etiket;
    QColor renk;
};

// A chip row; its first value is "Tümü", which is never sent.
struct Filtre
{
    QString ad;
    QList<FiltreDegeri> degerler;
};

struct OzetKart
{
    QString etiket;
    QColor renk;
    IconGlyph ikon;
    // A dotted path into the map ("genel.toplam"); "0" when missing.
    QString yol;
    QString harita = QStringLiteral("istatistik");
    // Or counted from a loaded list: the rows `say` accepts (unset: all rows).
    QString liste;
    std::function<bool(const Json &satir)> say;
    // A count card that toggles a filter value (empty: only shows).
    QString filtre;
    QString filtreDegeri;
};

struct Sekme
{
    QString baslik;
    IconGlyph ikon;
    QString liste;
    bool sayiRozeti = false; // the list's count on the tab
};

// A form and where its body goes; `kurumId` puts `kurum_id` first.
struct Gonderim
{
    Form form;
    Yazma istek;
    bool kurumId = true;
};

// An action on one row: its body from the row, where it goes, the success text.
struct SatirEylemi
{
    std::function<Json(const Json &satir, qint64 kurumId)> govde;
    Yazma istek;
    QString basari;
    // Asked first, naming the row; empty: sent at once.
    std::function<QString(const Json &satir)> soru;
};

// A button of the page (action row or app bar): opens a form, or says what is not
// available yet.
struct SayfaEylemi
{
    IconGlyph ikon;
    QString ipucu;
    QString form;
    QString bilgi;
};

struct YuzenButon
{
    QString etiket; // empty: no floating button
    IconGlyph ikon;
    QColor renk;
    QString form;
};

struct Sayfa
{
    QString baslik;
    QStringList iz;
    Duzen duzen = Duzen::liste;
    QList<Okuma> okumalar;
    bool birlikte = true; // the reads run together, else one after another
    QList<Filtre> filtreler;
    QList<OzetKart> ozet;
    QString liste;     // the list the cards show (list and column layouts)
    QList<Sekme> sekmeler;
    bool gunAdimi = false;
    std::function<Kart(const Json &)> kart;
    std::function<Detay(const Json &)> detay;
    YuzenButon yuzen;
    QList<SayfaEylemi> eylemler;
    QHash<QString, Gonderim> formlar;
    QHash<QString, SatirEylemi> satirEylemleri;
    QString bosMetin;
    IconGlyph bosIkon;
    // Snackbars at the top of the window (academic and communication pages).
    bool bildirimUstte = false;
};

// A filter's chips from a code table: "Tümü" (grey) first, then its codes.
QList<FiltreDegeri> filtreDegerleri(const KodTablosu &tablo);
// A drop-down's options from a code table, each shown by its label.
QList<Secenek> secenekler(const KodTablosu &tablo);

// A value read from `map` by a dotted path, as its text; "0" when missing.
QString yolDegeri(const Json &map, const QString &yol);

} // namespace Ofis
