#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

// The back office's snackbars, each style once (through UserNotifier).
namespace OfisBildirim {

enum class Tur { basari, hata, uyari, bilgi };

// A named snackbar style: its titles, colours, durations and place.
struct Stil
{
    QString basariBasligi = QStringLiteral("Başarılı");
    QString hataBasligi = QStringLiteral("Hata");
    QString uyariBasligi = QStringLiteral("Uyarı");
    QColor basariZemin, basariYazi, hataZemin, hataYazi, notrZemin, notrYazi;
    std::chrono::milliseconds basariSuresi{3000};
    std::chrono::milliseconds hataSuresi{3000};
    bool ustte = false;
    int kose = 10; // the corner radius
    // An icon at the left of the success or the failure; none when unset.
    std::optional<IconGlyph> basariIkonu, hataIkonu;
    QColor basariIkonRengi, hataIkonRengi;
};

// The controllers' coloured pair: "Başarılı ✅" dark green on light green,
// "Hata" dark red on light red, at the bottom. The finance pair: "Başarılı ✓"
// for 2 s, "Hata" for 4 s. The record pages' neutral one: dark text on
// translucent grey, 3 s, at the top (academic and communication pages) or the
// bottom. The notification centre's: "Başarılı" with a green check and "Hata"
// with a red error icon, 3 s, at the bottom. The controllers' pair has corners
// of radius 12. "Uyarı" is the orange one in every style.
const Stil &stil(Ofis::Bildirim ad);
// A send's named style under its own success title and duration and refusal title.
Stil stil(const Ofis::Gonderim &g);

void goster(Ofis::Bildirim ad, Tur tur, const QString &mesaj);
void goster(const Stil &s, Tur tur, const QString &mesaj);

inline void basarili(const QString &mesaj) { goster(Ofis::Bildirim::kontrol, Tur::basari, mesaj); }
inline void hata(const QString &mesaj) { goster(Ofis::Bildirim::kontrol, Tur::hata, mesaj); }
// A deletion the controllers report: "Silindi" on light orange, at the bottom.
void silindi(const QString &mesaj);
inline void finansBasarili(const QString &mesaj) { goster(Ofis::Bildirim::finans, Tur::basari, mesaj); }
inline void finansHata(const QString &mesaj) { goster(Ofis::Bildirim::finans, Tur::hata, mesaj); }

// The record pages' neutral snackbar at the top or the bottom.
enum class Yer { ust, alt };
inline Ofis::Bildirim notrStil(Yer yer)
{
    return yer == Yer::ust ? Ofis::Bildirim::notrUst : Ofis::Bildirim::notrAlt;
}
// `sure`: how long it stays, where the page names it.
void notr(const QString &baslik, const QString &mesaj, Yer yer,
          std::chrono::milliseconds sure = std::chrono::seconds(3));
inline void uyari(const QString &mesaj, Yer yer)
{
    goster(notrStil(yer), Tur::uyari, mesaj);
}
// The orange refusal under its own title ("Eksik bilgi").
void uyari(const QString &mesaj, Yer yer, const QString &baslik);
inline void bilgi(const QString &mesaj, Yer yer)
{
    goster(notrStil(yer), Tur::bilgi, mesaj);
}
} // namespace OfisBildirim
