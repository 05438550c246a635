#pragma once

#include "core/json.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A back-office form as data: its fields, and the reader that turns what was
// typed into the request body. The dialog makes the widgets from it.
namespace Ofis {

enum class AlanTuru { metin, satirlar, tamSayi, tutar, secim, tarih, saat, anahtar };

struct Secenek
{
    QString kod;
    QString etiket; // empty: the code is shown
};

// What the dialog holds per field key: the text, the chosen code, the date as
// "yyyy-MM-dd" (with " HH:mm" when it has a time), the time as "HH:mm", or
// "1" for a switch that is on.
using Girdi = QHash<QString, QString>;

struct Alan
{
    AlanTuru tur = AlanTuru::metin;
    QString anahtar;
    QString etiket;
    QString ipucu;
    // The "Uyarı" text when the field is empty; empty: the field may stay empty.
    QString zorunlu;
    bool kirp = false;
    // Sent when the field is empty; null: an empty text for texts, null for numbers.
    Json varsayilan;
    // What the field shows when the dialog opens (a pre-filled text, a choice's default).
    QString baslangic;
    QList<Secenek> secenekler;
    QDate enErken;
    QDate enGec;
    bool saatli = false; // a date with its time
    int satir = 3;       // visible lines of a `satirlar` field
    bool yanYana = false; // beside the field before it
    // Shown and sent only while this holds; unset: always.
    std::function<bool(const Girdi &)> gorunur;

    bool gorunurMu(const Girdi &g) const { return !gorunur || gorunur(g); }
    // The label without its required mark ("Plaka *" -> "Plaka").
    QString ad() const;
};

struct Form
{
    QString baslik;
    QString onay = QStringLiteral("Ekle");
    QList<Alan> alanlar;
    // The success text of a record page's send ("Araç eklendi").
    QString basari;
    // "Uyarı" at the top of the window (academic and communication pages).
    bool uyariUstte = false;
};

// The body in the declared key order, or the "Uyarı" text that refuses it.
struct Okunan
{
    std::optional<Json> govde;
    QString uyari;
};

// The dialog's input at opening: each field's starting text.
Girdi ilkGirdi(const Form &form);
Okunan oku(const Form &form, const Girdi &girdi);

// A typed amount, read as TurkishFormat::readNumber reads it; nothing when
// it cannot be read.
std::optional<double> tutarOku(const QString &text);
// Digits only, with an optional leading minus.
std::optional<qint64> tamSayiOku(const QString &text);

} // namespace Ofis
