#pragma once

#include "kayit_csv.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The add and edit form of a teacher, parent or counsellor account: the
// role's own fields as one table per role, how a row fills the form, the
// request the form sends, and the role's CSV columns.
namespace PersonelFormu {

// The control of a field.
enum class Tur {
    metin,   // one or more lines of text
    secim,   // a choice among coded options
    tarih,   // a calendar day, held as yyyy-MM-dd
    anahtar, // a yes/no switch, held as "1" or "0"
    brans,   // a teaching subject from the list, or a free text
};

// How a row's value becomes the held text.
enum class Okuma {
    metin,     // the text form; missing gives the initial value
    tarih,     // the part before the first "T"
    liste,     // a JSON array, a text holding one, or key + "_text": "a, b"
    kume,      // lower case and trimmed; kept only when one of the options
    evetHayir, // the number 1 or true is yes; missing is the initial value
};

// How the held text goes into the request.
enum class Yazma {
    herZaman,          // as held, also when empty
    herZamanKirpilmis, // trimmed, also when empty
    doluysa,           // as held, only when not empty
    doluysaKirpilmis,  // trimmed, only when not empty after trimming
    tamSayiysa,        // the whole number, only when the text reads as one
    evetHayir,         // true or false
};

struct Alan
{
    QString key;
    QString etiket;
    Tur tur = Tur::metin;
    Okuma okuma = Okuma::metin;
    Yazma yazma = Yazma::herZaman;
    QString baslangic;
    QList<std::pair<QString, QString>> secenekler; // (code, label)
    IconGlyph ikon;
    int satirSayisi = 1;
    int maxUzunluk = 0;
    bool sayisal = false;
    bool telefon = false; // typed under the phone rule
    // Fields with the same row number stand side by side, in `oran` shares.
    int satir = 0;
    int oran = 1;
};

struct RolTanimi
{
    QString rol;
    QList<Alan> alanlar;
    bool cocuklar = false; // the parent's children, sent as ogrenci_ids
    QStringList csvKolonlari;
    QString csvOrnek;
};

const RolTanimi &ogretmen();
const RolTanimi &veli();
const RolTanimi &danisman();
// The table of a role code; the teacher's for any other code.
const RolTanimi &tanim(const QString &rol);

// The 32 teaching subjects of the subject choice.
const QStringList &branslar();
// The label of an option code, or nothing.
std::optional<QString> secenekEtiketi(const Alan &alan, const QString &kod);

// "a, b" from a list-valued field of a row.
QString listeAlani(const Json &row, std::string_view key);

struct Durum
{
    QString adSoyad;
    QString sifre;
    QString telefon;
    QString email;
    QString sehir;
    QString ilce;
    QString notlar;
    QString bilgiNotu;
    QString fotoUrl;
    QHash<QString, QString> degerler; // the role's own fields by key
    QList<qint64> cocukIdleri;
    // What the form was filled with: on edit, a value the user emptied is
    // sent as cleared, and a key the row did not carry is sent only when
    // the user changed it.
    Json kayit = Json::object();
    QHash<QString, QString> ilk;
};

// A field every role's form has: how it is shown and where the form holds it.
struct OrtakAlan
{
    Alan alan;
    QString Durum::*deger;
};
// ad_soyad, telefon, email, sehir, ilce, notlar and bilgi_notu.
const QList<OrtakAlan> &ortakAlanlar();
// The entry of `key`; the name's for a key that is no common field.
const OrtakAlan &ortakAlan(QStringView key);

// An empty form of the role, with the role's initial values.
Durum bos(const RolTanimi &t);
// The form filled from the row as the role's list holds it.
Durum fromRow(const RolTanimi &t, const Json &row);

// Nothing when the form may be sent, else the message to show.
std::optional<QString> eksik(const Durum &d, bool duzenleme);

// The add or update request. `izinliOgrenciler`, when given, holds the
// institution's student ids: a child outside it is not sent.
Json govde(const RolTanimi &t,
           const Durum &d,
           bool duzenleme,
           const QSet<qint64> *izinliOgrenciler = nullptr);

// The rules of the role's CSV import: only the role's own columns are kept.
KayitCsv::Kurallar csvKurallari(const RolTanimi &t);

} // namespace PersonelFormu
