/*
 * Decides which counsellors appear on the map and how their figures read there, as stateless
 * functions that take plain values and return lists, texts, sizes or colours. Filtering and
 * counting share one approval test, so the two numbers in the subtitle follow the same rule.
 */
#include "harita_kurallari.h"

#include <cmath>

namespace {
bool onayli(const DanismanModel &d)
{
    return d.onayDurumu == u"onaylandi";
}
} // namespace

QList<DanismanModel> HaritaKurallari::haritadakiler(const QList<DanismanModel> &list)
{
    QList<DanismanModel> out;
    for (const DanismanModel &d : list)
        if (onayli(d) && d.hasLocation())
            out.append(d);
    return out;
}

int HaritaKurallari::onayliSayisi(const QList<DanismanModel> &list)
{
    return int(std::count_if(list.cbegin(), list.cend(), onayli));
}

QString HaritaKurallari::altBaslik(int haritada, int onayli)
{
    if (onayli == 0)
        return QStringLiteral("Danışman yükleniyor...");
    return QStringLiteral("%1/%2 danışman haritada").arg(haritada).arg(onayli);
}

QString HaritaKurallari::rozetMetni(int haritada)
{
    return QString::number(haritada) + QStringLiteral(" Danışman");
}

// With whole = floor(rating), places below it are full, the place equal to it is half from a
// fraction of 0.5, and the rest are empty. 3.5 gives three full, one half, one empty; 3.4 gives
// three full, two empty; above 5 all are full, below 0 all empty.
std::array<HaritaKurallari::Yildiz, 5> HaritaKurallari::yildizlar(double rating)
{
    std::array<Yildiz, 5> out{};
    const double whole = std::floor(rating);
    const double fraction = rating - whole;
    for (int i = 0; i < 5; ++i) {
        if (i < whole)
            out[i] = Yildiz::dolu;
        else if (i == whole && fraction >= 0.5)
            out[i] = Yildiz::yarim;
        else
            out[i] = Yildiz::bos;
    }
    return out;
}

QString HaritaKurallari::puanMetni(double rating)
{
    return QString::number(rating, 'f', 1);
}

QString HaritaKurallari::ucretMetni(double seansUcreti)
{
    // The negated test also catches NaN, which a plain "<= 0" would let through to llround.
    if (!(seansUcreti > 0))
        return {};
    return QString::number(std::llround(seansUcreti)) + QStringLiteral("/seans");
}

double HaritaKurallari::secimYakinligi(double zoom)
{
    // Zoom 10 or closer is kept; anything wider jumps to 12, so 8 becomes 12 while 11 stays 11.
    return zoom >= 10 ? zoom : 12;
}

int HaritaKurallari::dugmeYuksekligi(bool secili, bool genisletilmis, bool dar)
{
    if (!secili)
        return 20;
    if (!dar)
        return 360;
    return genisletilmis ? 520 : 340;
}

HaritaKurallari::RenkTakimi HaritaKurallari::etiketRengi(int i)
{
    // Blue, green, deep orange, purple and cyan: shades 700, 400 and 50.
    static const RenkTakimi sets[kEnFazlaEtiket] = {
        {QColor(0xFF1976D2), QColor(0xFF42A5F5), QColor(0xFFE3F2FD)},
        {QColor(0xFF388E3C), QColor(0xFF66BB6A), QColor(0xFFE8F5E9)},
        {QColor(0xFFE64A19), QColor(0xFFFF7043), QColor(0xFFFBE9E7)},
        {QColor(0xFF7B1FA2), QColor(0xFFAB47BC), QColor(0xFFF3E5F5)},
        {QColor(0xFF0097A7), QColor(0xFF26C6DA), QColor(0xFFE0F7FA)},
    };
    // The second modulo brings negative indexes into range: -1 becomes 4 (cyan), and 7 wraps to 2
    // (deep orange).
    return sets[((i % kEnFazlaEtiket) + kEnFazlaEtiket) % kEnFazlaEtiket];
}
