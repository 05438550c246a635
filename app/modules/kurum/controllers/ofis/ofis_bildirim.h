#pragma once

#include <QString>

// The back office's snackbars, each style once (through UserNotifier).
namespace OfisBildirim {

// The controllers' coloured pair: "Başarılı ✅" dark green on light green,
// "Hata" dark red on light red, at the bottom.
void basarili(const QString &mesaj);
void hata(const QString &mesaj);

// The finance pair: "Başarılı ✓" for 2 s, "Hata" for 4 s, same colours.
void finansBasarili(const QString &mesaj);
void finansHata(const QString &mesaj);

// The record pages' neutral snackbar: dark text on translucent grey, 3 s.
// The academic and communication pages show it at the top, the operations
// and finance template pages at the bottom.
enum class Yer { ust, alt };
void notr(const QString &baslik, const QString &mesaj, Yer yer);
inline void uyari(const QString &mesaj, Yer yer)
{
    notr(QStringLiteral("Uyarı"), mesaj, yer);
}
inline void bilgi(const QString &mesaj, Yer yer)
{
    notr(QStringLiteral("Bilgi"), mesaj, yer);
}
inline void notrBasarili(const QString &mesaj, Yer yer)
{
    notr(QStringLiteral("Başarılı"), mesaj, yer);
}
inline void notrHata(const QString &mesaj, Yer yer)
{
    notr(QStringLiteral("Hata"), mesaj, yer);
}

} // namespace OfisBildirim
