#pragma once

#include "core/json.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The values of the student add and edit form, how a student row fills them,
// the level, class and branch choices, and the body the form sends.
namespace OgrenciFormu {

struct Kademe
{
    QString kod;
    QString etiket;
    QStringList siniflar;
};

// The five levels in the order of the level choice, with their classes.
const QList<Kademe> &kademeler();
// The first level whose classes hold exactly this label.
std::optional<QString> kademeFromSinif(const QString &sinif);
// A level code from a stored level text, by an exact table of the forms
// the service and files use ("Lise", "ortaokul", "okul_oncesi", ...).
std::optional<QString> normalizeKademe(const QString &text);

struct Durum
{
    QString adSoyad;
    QString sifre;
    QString telefon;
    QString email;
    QString okulAdi;
    QString sinif; // the class text sent as sinif
    QString sehir;
    QString ilce;
    QString grupAdi;
    QString hedefUniversite;
    QString hedefBolum;
    QString hedefLise;
    QString notlar;
    QString obp;
    QString bilgiNotu;
    std::optional<QString> anneBabaDurumu;
    QString grupRenk = QStringLiteral("mavi");
    QString etiket = QStringLiteral("yeni");
    std::optional<QDate> dogumGunu;
    QList<qint64> veliIdleri;
    std::optional<QString> kademe;
    std::optional<QString> seciliSinif;
    std::optional<qint64> sinifDuzeyiId;
    std::optional<qint64> sinifSubesiId;
    QString fotoUrl;
    // Set once the user chose a level or a class: only then does the
    // class-level id follow the institution's class levels.
    bool siniflamaDegisti = false;
    // The row the form was filled from: on edit a field the user emptied is
    // cleared only when the row held it, and one left alone goes back as stored.
    Json kayit = Json::object();
};

// The form filled from a student row as the student list delivers it.
Durum fromRow(const Json &row);

// The classes of the current level (none without a level).
QStringList siniflar(const Durum &d);
// The class shown: the selected class when it belongs to the level.
std::optional<QString> gosterilenSinif(const Durum &d);
// The id of the class level named like the class (case and outer blanks
// aside), from rows with `id` and `ad`.
std::optional<qint64> eslesenDuzey(const std::optional<QString> &sinif,
                                   const QList<Json> &duzeyler);

// The user's choices. Choosing a level clears the class and both ids;
// choosing a class clears the branch and takes the class level named
// like it; choosing a branch sets its id.
void kademeSec(Durum &d, const std::optional<QString> &kod);
void sinifSec(Durum &d, const std::optional<QString> &sinif, const QList<Json> &duzeyler);
void subeSec(Durum &d, std::optional<qint64> subeId);
// Brings the class-level id in step with class levels that arrived later;
// ids of an edited row stay unless the user changed the level or class.
// True when it changed something.
bool duzeyiGuncelle(Durum &d, const QList<Json> &duzeyler);

// Which target inputs the level shows.
struct Hedefler
{
    bool lise = false;
    bool universite = false; // with the department and the OBP score
};
Hedefler hedefler(const std::optional<QString> &kademe);

// Nothing when the form may be sent, else the message to show.
std::optional<QString> eksik(const Durum &d, bool duzenleme);

// The request body. On edit a field the user emptied is sent as null when
// the row held a value, so that clearing it on the form clears it on the
// service; the parents go out when chosen or when the row named them by id.
Json govde(const Durum &d, qint64 kurumId, bool duzenleme);

} // namespace OgrenciFormu
