/*
 * Works out what the counsellor map shows for a given list: who gets a marker and where, the
 * caption, badge, rating and fee texts, the zoom, the button heights and the tag colours. The
 * functions keep no state beyond two constant tables built on first use, and they leave the passed
 * lists unchanged. One approval test serves both the marker filters and the approved count.
 */
#include "harita_kurallari.h"

#include <QHash>

#include <cmath>

namespace {
bool onayli(const DanismanModel &d)
{
    // The comparison is exact and case-sensitive, so "Onaylandi" or an empty status counts as not
    // approved.
    return d.onayDurumu == u"onaylandi";
}
} // namespace

// Gives the same result as the longer overload called with true and false, so a change to the
// filter belongs in both.
QList<DanismanModel> HaritaKurallari::haritadakiler(const QList<DanismanModel> &list)
{
    QList<DanismanModel> out;
    for (const DanismanModel &d : list)
        if (onayli(d) && d.hasLocation())
            out.append(d);
    return out;
}

QList<DanismanModel>
HaritaKurallari::haritadakiler(const QList<DanismanModel> &list, bool sadeceOnayli, bool ilMerkezi)
{
    QList<DanismanModel> out;
    for (DanismanModel d : list) {
        if (sadeceOnayli && !onayli(d))
            continue;
        // A counsellor's own coordinates win; the province centre is only a fallback. Those who
        // fall back in the same province share one point, e.g. two from "Bolu" both stand at
        // 40.73, 31.61.
        if (!d.hasLocation() && ilMerkezi) {
            // The qualified name is needed: the bool parameter of the same name hides the function
            // here.
            const auto centre = HaritaKurallari::ilMerkezi(d.sehir);
            if (!centre)
                continue;
            d.enlem = centre->first;
            d.boylam = centre->second;
        }
        // Drops entries that still have no position, which happens when the fallback is switched
        // off.
        if (d.hasLocation())
            out.append(d);
    }
    return out;
}

std::optional<std::pair<double, double>> HaritaKurallari::ilMerkezi(const QString &sehir)
{
    // Built once, on the first call. Keys match letter for letter, so Turkish letters and case
    // count: "İzmir" is found, "Izmir" and "izmir" are not. "Lefkoşa" and "KKTC" are two keys for
    // one point.
    static const QHash<QString, std::pair<double, double>> centres{
        {QStringLiteral("Adana"), {37.00, 35.32}},
        {QStringLiteral("Adıyaman"), {37.76, 38.27}},
        {QStringLiteral("Afyonkarahisar"), {38.73, 30.54}},
        {QStringLiteral("Ağrı"), {39.72, 43.05}},
        {QStringLiteral("Aksaray"), {38.37, 34.02}},
        {QStringLiteral("Amasya"), {40.65, 35.83}},
        {QStringLiteral("Ankara"), {39.93, 32.85}},
        {QStringLiteral("Antalya"), {36.89, 30.71}},
        {QStringLiteral("Ardahan"), {41.11, 42.70}},
        {QStringLiteral("Artvin"), {41.18, 41.82}},
        {QStringLiteral("Aydın"), {37.85, 27.85}},
        {QStringLiteral("Balıkesir"), {39.65, 27.88}},
        {QStringLiteral("Bartın"), {41.63, 32.33}},
        {QStringLiteral("Batman"), {37.88, 41.13}},
        {QStringLiteral("Bayburt"), {40.25, 40.22}},
        {QStringLiteral("Bilecik"), {40.05, 30.00}},
        {QStringLiteral("Bingöl"), {38.88, 40.50}},
        {QStringLiteral("Bitlis"), {38.40, 42.10}},
        {QStringLiteral("Bolu"), {40.73, 31.61}},
        {QStringLiteral("Burdur"), {37.72, 30.29}},
        {QStringLiteral("Bursa"), {40.19, 29.06}},
        {QStringLiteral("Çanakkale"), {40.15, 26.41}},
        {QStringLiteral("Çankırı"), {40.60, 33.62}},
        {QStringLiteral("Çorum"), {40.55, 34.95}},
        {QStringLiteral("Denizli"), {37.77, 29.09}},
        {QStringLiteral("Diyarbakır"), {37.91, 40.24}},
        {QStringLiteral("Düzce"), {40.84, 31.16}},
        {QStringLiteral("Edirne"), {41.67, 26.55}},
        {QStringLiteral("Elazığ"), {38.67, 39.22}},
        {QStringLiteral("Erzincan"), {39.75, 39.49}},
        {QStringLiteral("Erzurum"), {39.90, 41.27}},
        {QStringLiteral("Eskişehir"), {39.78, 30.52}},
        {QStringLiteral("Gaziantep"), {37.07, 37.38}},
        {QStringLiteral("Giresun"), {40.91, 38.39}},
        {QStringLiteral("Gümüşhane"), {40.46, 39.48}},
        {QStringLiteral("Hakkari"), {37.57, 43.74}},
        {QStringLiteral("Hatay"), {36.40, 36.35}},
        {QStringLiteral("Iğdır"), {39.92, 44.04}},
        {QStringLiteral("Isparta"), {37.76, 30.55}},
        {QStringLiteral("İstanbul"), {41.01, 28.98}},
        {QStringLiteral("İzmir"), {38.42, 27.13}},
        {QStringLiteral("Kahramanmaraş"), {37.57, 36.93}},
        {QStringLiteral("Karabük"), {41.20, 32.62}},
        {QStringLiteral("Karaman"), {37.18, 33.23}},
        {QStringLiteral("Kars"), {40.60, 43.10}},
        {QStringLiteral("Kastamonu"), {41.38, 33.78}},
        {QStringLiteral("Kayseri"), {38.73, 35.48}},
        {QStringLiteral("Kırıkkale"), {39.85, 33.51}},
        {QStringLiteral("Kırklareli"), {41.73, 27.22}},
        {QStringLiteral("Kırşehir"), {39.15, 34.17}},
        {QStringLiteral("Kilis"), {36.72, 37.12}},
        {QStringLiteral("Kocaeli"), {40.85, 29.88}},
        {QStringLiteral("Konya"), {37.87, 32.48}},
        {QStringLiteral("Kütahya"), {39.42, 29.98}},
        {QStringLiteral("Malatya"), {38.35, 38.31}},
        {QStringLiteral("Manisa"), {38.61, 27.43}},
        {QStringLiteral("Mardin"), {37.31, 40.73}},
        {QStringLiteral("Mersin"), {36.80, 34.64}},
        {QStringLiteral("Muğla"), {37.21, 28.36}},
        {QStringLiteral("Muş"), {38.74, 41.51}},
        {QStringLiteral("Nevşehir"), {38.62, 34.72}},
        {QStringLiteral("Niğde"), {37.97, 34.68}},
        {QStringLiteral("Ordu"), {40.98, 37.88}},
        {QStringLiteral("Osmaniye"), {37.07, 36.25}},
        {QStringLiteral("Rize"), {41.02, 40.52}},
        {QStringLiteral("Sakarya"), {40.69, 30.40}},
        {QStringLiteral("Samsun"), {41.29, 36.33}},
        {QStringLiteral("Şanlıurfa"), {37.16, 38.79}},
        {QStringLiteral("Siirt"), {37.93, 41.94}},
        {QStringLiteral("Sinop"), {42.03, 35.15}},
        {QStringLiteral("Sivas"), {39.75, 37.02}},
        {QStringLiteral("Şırnak"), {37.41, 42.49}},
        {QStringLiteral("Tekirdağ"), {41.00, 27.51}},
        {QStringLiteral("Tokat"), {40.31, 36.55}},
        {QStringLiteral("Trabzon"), {41.00, 39.72}},
        {QStringLiteral("Tunceli"), {39.11, 39.55}},
        {QStringLiteral("Uşak"), {38.67, 29.40}},
        {QStringLiteral("Van"), {38.49, 43.38}},
        {QStringLiteral("Yalova"), {40.65, 29.28}},
        {QStringLiteral("Yozgat"), {39.82, 34.80}},
        {QStringLiteral("Zonguldak"), {41.45, 31.79}},
        {QStringLiteral("Lefkoşa"), {35.19, 33.38}},
        {QStringLiteral("KKTC"), {35.19, 33.38}},
    };
    // Trimming lets " Ankara " match. An unknown or empty name returns no value, so callers must
    // test the result before reading it.
    const auto it = centres.constFind(sehir.trimmed());
    if (it == centres.cend())
        return std::nullopt;
    return *it;
}

int HaritaKurallari::onayliSayisi(const QList<DanismanModel> &list)
{
    return int(std::count_if(list.cbegin(), list.cend(), onayli));
}

QString HaritaKurallari::altBaslik(int haritada, int onayli)
{
    // Zero is caught first, so the caption never shows a total of 0; 12 and 15 give "12/15
    // danışman haritada".
    if (onayli == 0)
        return QStringLiteral("Danışman yükleniyor...");
    return QStringLiteral("%1/%2 danışman haritada").arg(haritada).arg(onayli);
}

QString HaritaKurallari::rozetMetni(int haritada)
{
    return QString::number(haritada) + QStringLiteral(" Danışman");
}

std::array<HaritaKurallari::Yildiz, 5> HaritaKurallari::yildizlar(double rating)
{
    std::array<Yildiz, 5> out{};
    for (int i = 0; i < 5; ++i)
        out[size_t(i)] = DanismanUi::yildiz(i, rating);
    return out;
}

QString HaritaKurallari::puanMetni(double rating)
{
    // QString::number ignores the system locale, so the separator stays a point under Turkish
    // settings too: 4 gives "4.0", 4.46 gives "4.5".
    return QString::number(rating, 'f', 1);
}

QString HaritaKurallari::ucretMetni(double seansUcreti)
{
    // The negated comparison also catches NaN, which is not greater than anything, and treats it
    // like a zero or negative fee.
    if (!(seansUcreti > 0))
        return {};
    return QString::number(std::llround(seansUcreti)) + QStringLiteral("/seans");
}

double HaritaKurallari::secimYakinligi(double zoom)
{
    // Selecting never zooms out: 9.9 jumps to 12, while 10, 11 and 15 stay as they are.
    return zoom >= 10 ? zoom : 12;
}

int HaritaKurallari::dugmeYuksekligi(bool secili, bool genisletilmis, bool dar)
{
    // Without a selection the other two flags don't matter, and `genisletilmis` counts only in the
    // narrow layout, where it moves the height from 340 to 520.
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
    // The double remainder brings any index, negative ones too, into 0..4: 7 gives 2, and -1 gives
    // -1, then 4. If `kEnFazlaEtiket` grows, the table needs new rows, as missing ones would hold
    // invalid colours.
    return sets[((i % kEnFazlaEtiket) + kEnFazlaEtiket) % kEnFazlaEtiket];
}
