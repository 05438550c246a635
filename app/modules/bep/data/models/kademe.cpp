/*
 * Gives the school levels and plan states their stored codes and labels. Going from enum to text
 * indexes a table by the enum's value; going back searches hepsi() and compares codes. Enum, table
 * and hepsi() must therefore be extended together.
 */
#include "kademe.h"

namespace bep {

namespace {
struct Bilgi
{
    const char16_t *kod;
    const char16_t *etiket;
};

// Rows follow the declaration order of Kademe: ortaogretim has value 2, so it takes the third row.
// Swapping rows would silently change what stored codes mean.
const Bilgi kademeler[] = {
    {u"okulOncesi", u"Okul Öncesi"},
    {u"ilkogretim", u"İlköğretim"},
    {u"ortaogretim", u"Ortaöğretim"},
    {u"meslekLisesi", u"Mesleki Ortaöğretim (Meslek Dersleri)"},
    {u"ozelEgitim0", u"Özel Eğitim Okul Öncesi"},
    {u"ozelEgitimI", u"Özel Eğitim I. Kademe"},
    {u"ozelEgitimII", u"Özel Eğitim II. Kademe"},
    {u"ozelEgitimIII", u"Özel Eğitim III. Kademe"},
};

// Same rule for BepDurum, from taslak at 0 to arsiv at 3.
const Bilgi durumlar[] = {
    {u"taslak", u"Taslak"},
    {u"aktif", u"Aktif"},
    {u"tamamlandi", u"Tamamlandı"},
    {u"arsiv", u"Arşiv"},
};
} // namespace

namespace kademe {
const QList<Kademe> &hepsi()
{
    static const QList<Kademe> liste{Kademe::okulOncesi,   Kademe::ilkogretim,  Kademe::ortaogretim,
                                     Kademe::meslekLisesi, Kademe::ozelEgitim0, Kademe::ozelEgitimI,
                                     Kademe::ozelEgitimII, Kademe::ozelEgitimIII};
    return liste;
}
// The index is not checked, so k must be a declared enumerator.
QString kod(Kademe k) { return QString::fromUtf16(kademeler[int(k)].kod); }
QString etiket(Kademe k) { return QString::fromUtf16(kademeler[int(k)].etiket); }
QString metin(Kademe k) { return u"Kademe." + kod(k); }
// Only levels listed in hepsi() can be found, and case matters.
std::optional<Kademe> kodBul(const QString &aranan)
{
    for (Kademe k : hepsi())
        if (kod(k) == aranan)
            return k;
    return std::nullopt;
}
Kademe fromKod(const QString &aranan) { return kodBul(aranan).value_or(Kademe::ilkogretim); }
} // namespace kademe

namespace bepDurum {
const QList<BepDurum> &hepsi()
{
    static const QList<BepDurum> liste{BepDurum::taslak, BepDurum::aktif, BepDurum::tamamlandi,
                                       BepDurum::arsiv};
    return liste;
}
QString kod(BepDurum d) { return QString::fromUtf16(durumlar[int(d)].kod); }
QString etiket(BepDurum d) { return QString::fromUtf16(durumlar[int(d)].etiket); }
QString metin(BepDurum d) { return u"BepDurum." + kod(d); }
// Unlike kademe, there is no variant here that reports an unknown code; it simply becomes taslak.
BepDurum fromKod(const QString &aranan)
{
    for (BepDurum d : hepsi())
        if (kod(d) == aranan)
            return d;
    return BepDurum::taslak;
}
} // namespace bepDurum

} // namespace bep
