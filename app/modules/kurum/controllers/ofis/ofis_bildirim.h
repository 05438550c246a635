#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QColor>
#include <QString>

#include <chrono>

// The back office's snackbars, each style once (through UserNotifier).
namespace OfisBildirim {

enum class Tur { basari, hata, uyari, bilgi };

// A named snackbar style: its titles, colours, durations and place.
struct Stil
{
    QString basariBasligi = QStringLiteral("Başarılı");
    QString hataBasligi = QStringLiteral("Hata");
    QColor basariZemin, basariYazi, hataZemin, hataYazi, notrZemin, notrYazi;
    std::chrono::milliseconds basariSuresi{3000};
    std::chrono::milliseconds hataSuresi{3000};
    bool ustte = false;
};

// The controllers' coloured pair: "Başarılı ✅" dark green on light green,
// "Hata" dark red on light red, at the bottom. The finance pair: "Başarılı ✓"
// for 2 s, "Hata" for 4 s. The record pages' neutral one: dark text on
// translucent grey, 3 s, at the top (academic and communication pages) or the
// bottom. "Uyarı" is the orange one in every style.
const Stil &stil(Ofis::Bildirim ad);

void goster(Ofis::Bildirim ad, Tur tur, const QString &mesaj);

inline void basarili(const QString &mesaj) { goster(Ofis::Bildirim::kontrol, Tur::basari, mesaj); }
inline void hata(const QString &mesaj) { goster(Ofis::Bildirim::kontrol, Tur::hata, mesaj); }
inline void finansBasarili(const QString &mesaj) { goster(Ofis::Bildirim::finans, Tur::basari, mesaj); }
inline void finansHata(const QString &mesaj) { goster(Ofis::Bildirim::finans, Tur::hata, mesaj); }

// The record pages' neutral snackbar at the top or the bottom.
enum class Yer { ust, alt };
inline Ofis::Bildirim notrStil(Yer yer)
{
    return yer == Yer::ust ? Ofis::Bildirim::notrUst : Ofis::Bildirim::notrAlt;
}
void notr(const QString &baslik, const QString &mesaj, Yer yer);
inline void uyari(const QString &mesaj, Yer yer)
{
    goster(notrStil(yer), Tur::uyari, mesaj);
}
inline void bilgi(const QString &mesaj, Yer yer)
{
    goster(notrStil(yer), Tur::bilgi, mesaj);
}
} // namespace OfisBildirim
