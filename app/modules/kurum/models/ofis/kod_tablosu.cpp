/*
 * Looks codes up in a small table and falls back in the way the table was built with. The named
 * factories differ in the fallback they hand to kuruldu; label, colour and icon then all go
 * through bul. The Bayrak functions read flags and share no state with the table.
 */
#include "kod_tablosu.h"

#include "theme/renkler.h"

#include <QRegularExpression>

KodTablosu KodTablosu::kuruldu(std::initializer_list<Kod> kodlar, Yedek yedek, Kod sabit)
{
    KodTablosu t;
    t.m_kodlar = kodlar;
    t.m_yedekTuru = yedek;
    t.m_yedek = std::move(sabit);
    return t;
}

KodTablosu KodTablosu::kodunKendisi(std::initializer_list<Kod> kodlar, IconGlyph ikon, QColor renk)
{
    // The label stays empty because etiket returns the code itself in this mode; colour and icon
    // are still used.
    return kuruldu(kodlar, Yedek::kodunKendisi, {QString(), QString(), renk.isValid() ? renk : Renkler::gri, ikon});
}

KodTablosu KodTablosu::guzellestirerek(std::initializer_list<Kod> kodlar, IconGlyph ikon)
{
    return kuruldu(kodlar, Yedek::guzellestirilmis, {QString(), QString(), Renkler::gri, ikon});
}

KodTablosu KodTablosu::sabitYedekli(std::initializer_list<Kod> kodlar, Kod yedek)
{
    return kuruldu(kodlar, Yedek::sabit, std::move(yedek));
}

KodTablosu KodTablosu::digerli(std::initializer_list<Kod> kodlar, IconGlyph ikon)
{
    // This entry is only the fallback: kodlar() does not list "diger" unless the caller's table
    // has it.
    return sabitYedekli(kodlar, {QStringLiteral("diger"), QStringLiteral("Diğer"), Renkler::gri, ikon});
}

const KodTablosu::Kod *KodTablosu::bul(const QString &kod) const
{
    // The first match wins if a code is listed twice. The pointer leads into m_kodlar and must not
    // outlive it.
    for (const Kod &k : m_kodlar) {
        if (k.kod == kod)
            return &k;
    }
    return nullptr;
}

QString KodTablosu::etiket(const QString &kod) const
{
    if (const Kod *k = bul(kod))
        return k->etiket;
    switch (m_yedekTuru) {
    case Yedek::kodunKendisi:
        return kod;
    case Yedek::guzellestirilmis:
        return guzellestir(kod);
    case Yedek::sabit:
        break;
    }
    return m_yedek.etiket;
}

QString KodTablosu::guzellestir(const QString &kod)
{
    if (kod.isEmpty())
        return QStringLiteral("—");
    static const QRegularExpression ayirac(QStringLiteral(R"([_\-\s]+)"));
    QStringList parcalar = kod.split(ayirac, Qt::SkipEmptyParts);
    // "YARI__gun" gives "YARI" and "gun", then "Yari Gun".
    for (QString &p : parcalar)
        p = p.left(1).toUpper() + p.mid(1).toLower();
    return parcalar.join(u' ');
}

QColor KodTablosu::renk(const QString &kod) const
{
    const Kod *k = bul(kod);
    // Colour falls back on its own: a listed code without a valid colour keeps its label and takes
    // the fallback's colour.
    return k && k->renk.isValid() ? k->renk : m_yedek.renk;
}

IconGlyph KodTablosu::ikon(const QString &kod) const
{
    const Kod *k = bul(kod);
    return k && !k->ikon.isNull() ? k->ikon : m_yedek.ikon;
}

QStringList KodTablosu::kodlar() const
{
    QStringList out;
    out.reserve(m_kodlar.size());
    for (const Kod &k : m_kodlar)
        out.append(k.kod);
    return out;
}

QString KodTablosu::etiket(const Json &satir, std::string_view anahtar, const QString &eksik) const
{
    const Json &v = json::member(satir, anahtar);
    // `eksik` is looked up as a code too, so it can get a label from the table.
    return etiket(v.is_null() ? eksik : json::toString(v));
}

namespace Bayrak {

bool yalnizBir(const Json &deger)
{
    return deger.is_number() && !deger.is_boolean() && deger.get<double>() == 1.0;
}

bool dogruVeyaBir(const Json &deger)
{
    return (deger.is_boolean() && deger.get<bool>()) || yalnizBir(deger);
}

bool etkin(const Json &satir, std::string_view anahtar)
{
    return json::boolAt(satir, anahtar);
}

} // namespace Bayrak
