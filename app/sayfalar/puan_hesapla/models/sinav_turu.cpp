/*
 * Turns the answer fields of an exam, kept as typed text, into numbers, nets and error messages.
 * Nothing is cached: each call parses the text again through tamSayi, so results follow every
 * edit. Reading and checking are separate, and unreadable text counts as 0 in a net while the
 * checks reject it, so callers check validity before they trust a score. SinavTuru adds up or
 * combines the answers of its subjects.
 */
#include "sinav_turu.h"

#include <algorithm>
#include <limits>

DersGirisi::DersGirisi(QString ad, IconGlyph ikon, int soruSayisi)
    : ad(std::move(ad))
    , ikon(ikon)
    , soruSayisi(soruSayisi)
{}

// Returns nullopt for an empty or blank text, a lone sign, or any character other than 0-9 after
// the sign: " +12 " gives 12, "1 2" and "3.5" give nothing.
std::optional<qint64> DersGirisi::tamSayi(const QString &text)
{
    const QStringView s = QStringView(text).trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;
    qint64 value = 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tests before multiplying, so the product cannot overflow. Once kMax is reached it stays
        // there, while later characters are still checked. The lowest result is -kMax, which can
        // be negated.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

namespace {
// Clamps to int instead of cutting off high bits, so a huge entry stays huge and fails the range
// check.
int okunan(const QString &text)
{
    const std::optional<qint64> v = DersGirisi::tamSayi(text);
    if (!v)
        return 0;
    return int(
        std::clamp<qint64>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool gecerli(const QString &text, int soruSayisi)
{
    // An untouched field is valid and counts as 0; one holding only blanks is not empty and fails
    // below.
    if (text.isEmpty())
        return true;
    const std::optional<qint64> v = DersGirisi::tamSayi(text);
    return v && *v >= 0 && *v <= soruSayisi;
}
} // namespace

int DersGirisi::dogru() const
{
    return okunan(dogruController.get());
}

int DersGirisi::yanlis() const
{
    return okunan(yanlisController.get());
}

double DersGirisi::net() const
{
    // With 10 correct and 3 wrong this gives 9.25; with 2 and 12 it gives -1, returned as 0.
    const double n = double(dogru()) - double(yanlis()) / 4.0;
    return n > 0 ? n : 0.0;
}

bool DersGirisi::dogruGecerliMi() const
{
    return gecerli(dogruController.get(), soruSayisi);
}

bool DersGirisi::yanlisGecerliMi() const
{
    return gecerli(yanlisController.get(), soruSayisi);
}

bool DersGirisi::toplamGecerliMi() const
{
    // Widened to 64 bits because both readings may be as large as an int allows.
    return qint64(dogru()) + yanlis() <= soruSayisi;
}

bool DersGirisi::gecerliMi() const
{
    return dogruGecerliMi() && yanlisGecerliMi() && toplamGecerliMi();
}

// Reports the first problem of one field, from its own text to the shared total. With 40
// questions, 30 correct and 15 wrong put "D+Y > 40" on both fields.
std::optional<QString> DersGirisi::hata(const QString &text) const
{
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<qint64> v = tamSayi(text);
    if (!v)
        return QStringLiteral("Geçersiz sayı");
    if (*v < 0)
        return QStringLiteral("Negatif olamaz");
    if (*v > soruSayisi)
        return QStringLiteral("En fazla %1").arg(soruSayisi);
    if (!toplamGecerliMi())
        return QStringLiteral("D+Y > %1").arg(soruSayisi);
    return std::nullopt;
}

std::optional<QString> DersGirisi::dogruHata() const
{
    return hata(dogruController.get());
}

std::optional<QString> DersGirisi::yanlisHata() const
{
    return hata(yanlisController.get());
}

bool DersGirisi::veriGirilmisMi() const
{
    return !dogruController->isEmpty() || !yanlisController->isEmpty();
}

QString SinavTuru::kisaAciklama() const
{
    // Without a "•" the whole text is section 0, so "Sözel Puan Türü" comes back unchanged.
    return altBaslik.section(u'•', 0, 0).trimmed();
}

int SinavTuru::toplamSoru() const
{
    int toplam = 0;
    for (const auto &d : dersler)
        toplam += d->soruSayisi;
    return toplam;
}

double SinavTuru::toplamNet() const
{
    double toplam = 0.0;
    for (const auto &d : dersler)
        toplam += d->net();
    return toplam;
}

bool SinavTuru::tumDerslerGecerliMi() const
{
    for (const auto &d : dersler) {
        if (!d->gecerliMi())
            return false;
    }
    return true;
}

bool SinavTuru::veriGirilmisMi() const
{
    for (const auto &d : dersler) {
        if (d->veriGirilmisMi())
            return true;
    }
    return false;
}

void SinavTuru::temizle()
{
    for (const auto &d : dersler) {
        d->dogruController.set(QString());
        d->yanlisController.set(QString());
    }
}
