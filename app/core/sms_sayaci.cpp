/*
 * Measures a text for SMS and prices a sending. olc adds up the places gsmYeri reports per
 * character, or switches to UTF-16 units at the first character outside the alphabet, and derives
 * the parts from that length.
 */
#include "sms_sayaci.h"

#include <array>

namespace SmsSayaci {

namespace {
// The GSM-7 default table without its escape.
constexpr char16_t kTemel[] = u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
                              u"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
constexpr char16_t kUzanti[] = u"\f^{}\\[~]|€";

// Printable ASCII and the table's few others at once, by a table of 256.
struct Tablo
{
    // Holds the places a character takes: 1 or 2, and 0 when it is outside the alphabet.
    std::array<unsigned char, 256> dusuk{};
    Tablo()
    {
        for (const char16_t *p = kTemel; *p; ++p)
            if (*p < 256)
                dusuk[*p] = 1;
        for (const char16_t *p = kUzanti; *p; ++p)
            if (*p < 256)
                dusuk[*p] = 2;
    }
};
const Tablo &tablo()
{
    static const Tablo t;
    return t;
}
} // namespace

int gsmYeri(char16_t c)
{
    if (c < 256)
        return tablo().dusuk[c];
    for (const char16_t *p = kTemel; *p; ++p)
        if (*p == c)
            return 1;
    // The euro sign is the only extension character above the 256 entries, so it needs no loop.
    return c == u'€' ? 2 : 0;
}

Olcum olc(QStringView metin)
{
    Olcum o;
    o.karakter = int(metin.size());
    int yer = 0;
    for (const QChar ch : metin) {
        const int y = gsmYeri(ch.unicode());
        if (y == 0) {
            // One such character changes the encoding of the whole message, so the places added so
            // far are dropped.
            o.unicode = true;
            break;
        }
        yer += y;
    }
    if (o.unicode) {
        o.uzunluk = o.karakter;
        o.sinir = kTekUnicode;
        o.sinirDevami = kParcaUnicode;
    } else {
        o.uzunluk = yer;
    }
    if (o.uzunluk == 0)
        o.parca = 0;
    else if (o.uzunluk <= o.sinir)
        o.parca = 1;
    else
        o.parca = (o.uzunluk + o.sinirDevami - 1) / o.sinirDevami;
    return o;
}

bool smsKanali(const QString &kanal)
{
    return kanal == u"sms" || kanal == u"tumu";
}

double maliyet(const QString &kanal, qint64 alici, int parca, double birimUcret)
{
    if (!smsKanali(kanal))
        return 0;
    // Converting first keeps the whole product in double, clear of integer overflow.
    return double(alici) * parca * birimUcret;
}

} // namespace SmsSayaci
