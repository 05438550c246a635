#pragma once

#include "core/json.h"

#include <QString>

class KodTablosu;

// The personnel module's codes as Turkish labels, one table per family;
// a code a table lacks is made readable (`prettify`), nothing reads "—".
namespace PersonelLabel {
// "—" for null or empty; else the table's label, else `prettify`.
QString resolve(const KodTablosu &tablo, const Json &kod);
// Split at runs of "_", "-" and blanks, each piece capitalised (plain
// case mapping); "—" for an empty text.
QString prettify(const QString &metin);

const KodTablosu &izinTablosu();
const KodTablosu &izinStTablosu();
const KodTablosu &cikisTablosu();
const KodTablosu &cikarmaStTablosu();
const KodTablosu &belgeTablosu();
const KodTablosu &talepTablosu();
const KodTablosu &talepStTablosu();
const KodTablosu &egitimTablosu();
const KodTablosu &atamaTablosu();
const KodTablosu &sozlesmeTablosu();
const KodTablosu &sozlesmeStTablosu();
const KodTablosu &depTablosu();
const KodTablosu &bordroTablosu();
const KodTablosu &vardiyaTablosu();
const KodTablosu &onboardingTablosu();
const KodTablosu &sigortaTablosu();

inline QString izin(const Json &kod) { return resolve(izinTablosu(), kod); }
inline QString izinSt(const Json &kod) { return resolve(izinStTablosu(), kod); }
inline QString cikis(const Json &kod) { return resolve(cikisTablosu(), kod); }
inline QString cikarmaSt(const Json &kod) { return resolve(cikarmaStTablosu(), kod); }
inline QString belge(const Json &kod) { return resolve(belgeTablosu(), kod); }
inline QString talep(const Json &kod) { return resolve(talepTablosu(), kod); }
inline QString talepSt(const Json &kod) { return resolve(talepStTablosu(), kod); }
inline QString egitim(const Json &kod) { return resolve(egitimTablosu(), kod); }
inline QString atama(const Json &kod) { return resolve(atamaTablosu(), kod); }
inline QString sozlesme(const Json &kod) { return resolve(sozlesmeTablosu(), kod); }
inline QString sozlesmeSt(const Json &kod) { return resolve(sozlesmeStTablosu(), kod); }
inline QString dep(const Json &kod) { return resolve(depTablosu(), kod); }
inline QString bordro(const Json &kod) { return resolve(bordroTablosu(), kod); }
inline QString vardiya(const Json &kod) { return resolve(vardiyaTablosu(), kod); }
inline QString onboarding(const Json &kod) { return resolve(onboardingTablosu(), kod); }
inline QString sigorta(const Json &kod) { return resolve(sigortaTablosu(), kod); }
} // namespace PersonelLabel
