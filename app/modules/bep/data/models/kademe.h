#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace bep {

// School levels, in declaration order; the code is stored in the database.
enum class Kademe {
    okulOncesi,
    ilkogretim,
    ortaogretim,
    meslekLisesi,
    ozelEgitim0,
    ozelEgitimI,
    ozelEgitimII,
    ozelEgitimIII
};

// Plan status.
enum class BepDurum { taslak, aktif, tamamlandi, arsiv };

namespace kademe {
const QList<Kademe> &hepsi();
QString kod(Kademe k);
QString etiket(Kademe k);
// "Kademe.<name>"
QString metin(Kademe k);
// The level of exactly that code; ilkogretim for any other text.
Kademe fromKod(const QString &kod);
// The level of exactly that code, nothing for any other text.
std::optional<Kademe> kodBul(const QString &kod);
} // namespace kademe

namespace bepDurum {
const QList<BepDurum> &hepsi();
QString kod(BepDurum d);
QString etiket(BepDurum d);
QString metin(BepDurum d);
BepDurum fromKod(const QString &kod);
} // namespace bepDurum

} // namespace bep
