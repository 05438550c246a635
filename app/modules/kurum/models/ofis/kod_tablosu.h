#pragma once

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// A coded field's labels, colours and icons, with the fallback its page
// names for a code the table lacks: the code itself (in grey), the code made
// readable ("yari_gun" as "Yari Gun", in grey), or a fixed entry such as
// "Diğer".
class KodTablosu
{
public:
    struct Kod
    {
        QString kod;
        QString etiket;
        QColor renk;
        IconGlyph ikon;
    };

    // A missing code shows as itself, in `renk` (invalid: grey), with `ikon`.
    static KodTablosu kodunKendisi(std::initializer_list<Kod> kodlar, IconGlyph ikon = {}, QColor renk = {});
    // A missing code shows as guzellestir(code), grey, with `ikon`.
    static KodTablosu guzellestirerek(std::initializer_list<Kod> kodlar, IconGlyph ikon = {});
    // A missing code shows as `yedek`.
    static KodTablosu sabitYedekli(std::initializer_list<Kod> kodlar, Kod yedek);
    // A missing code shows as "Diğer", grey, with `ikon`.
    static KodTablosu digerli(std::initializer_list<Kod> kodlar, IconGlyph ikon = {});

    QString etiket(const QString &kod) const;
    QColor renk(const QString &kod) const;
    IconGlyph ikon(const QString &kod) const;
    bool icerir(const QString &kod) const { return bul(kod) != nullptr; }
    // The codes in table order (chips, drop-downs).
    QStringList kodlar() const;

    // A code made readable: split at runs of "_", "-" and blanks, each piece
    // with its first letter upper-cased and the rest lower-cased (plain, not
    // Turkish, case mapping), joined by a blank; "—" for an empty code.
    static QString guzellestir(const QString &kod);

    // The label of a row's text field; `eksik` stands for a missing value.
    QString etiket(const Json &satir, std::string_view anahtar, const QString &eksik) const;

private:
    const Kod *bul(const QString &kod) const;

    enum class Yedek { kodunKendisi, guzellestirilmis, sabit };

    static KodTablosu kuruldu(std::initializer_list<Kod> kodlar, Yedek yedek, Kod sabit);

    QList<Kod> m_kodlar;
    Yedek m_yedekTuru = Yedek::kodunKendisi;
    Kod m_yedek;
};

// How the pages read a record's flag; each reading once, by name.
namespace Bayrak {
// Set only when the value is the number 1 (true and the text "1" are not).
bool yalnizBir(const Json &deger);
// Set when the value is true or the number 1.
bool dogruVeyaBir(const Json &deger);
// A record's flag member (its active flag unless named) set as true, 1 or "1".
bool etkin(const Json &satir, std::string_view anahtar = "aktif");
} // namespace Bayrak
