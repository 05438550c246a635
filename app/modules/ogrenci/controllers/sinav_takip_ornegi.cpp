/*
 * Supplies fixed sample data for the exam tracking page and computes its figures. The lists are
 * static locals, built on first use and returned by reference, so the references stay valid for
 * the whole run. The calculations take the list as an argument and keep no state. Their results
 * depend on two conventions of the data: exams run from newest to oldest, and an exam is TYT when
 * its name contains "TYT".
 */
#include "sinav_takip_ornegi.h"

#include <algorithm>

namespace SinavTakipOrnegi {

// A subject the exam does not have gives none rather than 0, which lets ortalamaNet leave it out
// instead of lowering the mean.
std::optional<double> Deneme::net(const QString &key) const
{
    for (const auto &[k, v] : netler) {
        if (k == key)
            return v;
    }
    return std::nullopt;
}

const QList<Deneme> &denemeler()
{
    using L = QList<QPair<QString, double>>;
    // `toplam` is typed in, not computed, and equals the sum of the nets: 28.5 + 15 + 26 + 14.75 =
    // 84.25. Change both together.
    static const QList<Deneme> list{
        {QStringLiteral("30 Mart 2026"),
         QStringLiteral("TYT Genel Deneme"),
         QStringLiteral("Nuvela Deneme"),
         L{{"turkce", 28.5}, {"sosyal", 15.0}, {"matematik", 26.0}, {"fen", 14.75}},
         84.25,
         15420},
        {QStringLiteral("23 Mart 2026"),
         QStringLiteral("TYT Genel Deneme"),
         QStringLiteral("Bölge Denemesi"),
         L{{"turkce", 25.0}, {"sosyal", 13.5}, {"matematik", 22.0}, {"fen", 12.5}},
         73.0,
         28650},
        {QStringLiteral("16 Mart 2026"),
         QStringLiteral("AYT Sayısal Deneme"),
         QStringLiteral("Nuvela Deneme"),
         L{{"matematik", 30.0}, {"fizik", 10.5}, {"kimya", 9.0}, {"biyoloji", 8.75}},
         58.25,
         22100},
        {QStringLiteral("9 Mart 2026"),
         QStringLiteral("TYT Genel Deneme"),
         QStringLiteral("Okul Denemesi"),
         L{{"turkce", 22.0}, {"sosyal", 12.0}, {"matematik", 18.5}, {"fen", 11.0}},
         63.5,
         42300},
        {QStringLiteral("2 Mart 2026"),
         QStringLiteral("TYT Genel Deneme"),
         QStringLiteral("Nuvela Deneme"),
         L{{"turkce", 20.0}, {"sosyal", 11.0}, {"matematik", 16.0}, {"fen", 10.0}},
         57.0,
         55800},
    };
    return list;
}

const QList<Hedef> &hedefler()
{
    // The last row is the sum of the four above it, in goals (32 + 30 + 16 + 17 = 95) and in
    // questions (40 + 40 + 20 + 20 = 120).
    static const QList<Hedef> list{
        {QStringLiteral("TYT Türkçe"), 0xFFF58220, 32, 40},
        {QStringLiteral("TYT Matematik"), 0xFF005DA9, 30, 40},
        {QStringLiteral("TYT Fen Bilimleri"), 0xFF43A047, 16, 20},
        {QStringLiteral("TYT Sosyal Bilimler"), 0xFF8E24AA, 17, 20},
        {QStringLiteral("TYT Toplam"), 0xFF00AEEF, 95, 120},
    };
    return list;
}

const QList<Tarih> &tarihler()
{
    static const QList<Tarih> list{
        {QStringLiteral("YKS Sınavı"), QStringLiteral("20 Haziran 2026")},
        {QStringLiteral("Tercih Dönemi"), QStringLiteral("Temmuz 2026")},
        {QStringLiteral("Yerleştirme Sonuçları"), QStringLiteral("Ağustos 2026")},
    };
    return list;
}

const QList<QPair<QString, QString>> &dersEtiketleri()
{
    // The keys must match those in the exams' `netler`, as net() compares them exactly.
    static const QList<QPair<QString, QString>> list{
        {QStringLiteral("turkce"), QStringLiteral("Türkçe")},
        {QStringLiteral("sosyal"), QStringLiteral("Sosyal")},
        {QStringLiteral("matematik"), QStringLiteral("Matematik")},
        {QStringLiteral("fen"), QStringLiteral("Fen")},
        {QStringLiteral("fizik"), QStringLiteral("Fizik")},
        {QStringLiteral("kimya"), QStringLiteral("Kimya")},
        {QStringLiteral("biyoloji"), QStringLiteral("Biyoloji")},
    };
    return list;
}

double enYuksek(const QList<Deneme> &list)
{
    // Starting from 0 means that a list with only negative totals gives 0.
    double best = 0;
    for (const Deneme &d : list)
        best = std::max(best, d.toplam);
    return list.isEmpty() ? 0 : best;
}

double ortalama(const QList<Deneme> &list)
{
    if (list.isEmpty())
        return 0;
    double sum = 0;
    for (const Deneme &d : list)
        sum += d.toplam;
    // Takes in every exam, AYT too: the sample gives 336 / 5 = 67.2.
    return sum / double(list.size());
}

QList<Deneme> tytGelisimi(const QList<Deneme> &list)
{
    QList<Deneme> tyt;
    for (const Deneme &d : list) {
        if (d.tyt())
            tyt.prepend(d);
    }
    return tyt;
}

double ortalamaNet(const QList<Deneme> &list, const QString &key)
{
    double sum = 0;
    int n = 0;
    for (const Deneme &d : list) {
        if (!d.tyt())
            continue;
        if (const std::optional<double> v = d.net(key)) {
            sum += *v;
            ++n;
        }
    }
    // For "matematik" the sample gives 82.5 / 4 = 20.625, the AYT net of 30 being left out.
    // "fizik" occurs only in the AYT exam, so n stays 0 and the division is avoided.
    return n == 0 ? 0 : sum / n;
}

QString siralamaMetni(qint64 n)
{
    if (n < 1000)
        return QString::number(n);
    // 15420 gives "15.4K" and 1000 gives "1.0K". There is no larger unit, so 1500000 gives
    // "1500.0K".
    return QString::number(double(n) / 1000.0, 'f', 1) + QLatin1Char('K');
}

QString kisaTarih(const QString &tarih)
{
    return tarih.section(QLatin1Char(' '), 0, 1);
}

} // namespace SinavTakipOrnegi
