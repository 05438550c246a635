#pragma once

#include <QString>
#include <QStringView>

// The SMS figures of a message: its length as shown, the two limits that
// apply, the parts and the cost of a sending. A message wholly in the GSM-7
// alphabet (its default table and, two places each, the extension table:
// "€", "{", "~" ...) takes 160 in one part and 153 a part beyond; any other
// character (ğ ş ı İ ç, "â", an emoji, Cyrillic) makes it 70 and 67 counted
// in UTF-16 code units.
namespace SmsSayaci {

inline constexpr int kTekGsm = 160;
inline constexpr int kParcaGsm = 153;
inline constexpr int kTekUnicode = 70;
inline constexpr int kParcaUnicode = 67;
// The price of one part when the settings give none.
inline constexpr double kVarsayilanBirimUcret = 0.09;

struct Olcum
{
    int karakter = 0; // UTF-16 code units, as the counter shows
    int uzunluk = 0;  // the places the message takes in its encoding
    bool unicode = false; // the 70/67 limits apply
    int sinir = kTekGsm;
    int sinirDevami = kParcaGsm;
    int parca = 0;
};

// One pass over the text.
Olcum olc(QStringView metin);
// Whether `c` is in the GSM-7 default table (1) or its extension (2); 0: neither.
int gsmYeri(char16_t c);
// The channels that send an SMS ("sms" and "tumu").
bool smsKanali(const QString &kanal);
// The estimated cost: recipients × parts × unit price on an SMS channel, else 0.
double maliyet(const QString &kanal, qint64 alici, int parca, double birimUcret);

} // namespace SmsSayaci
