/*
 * Turns timetable blocks, completion records and answer totals into countdown text, day lists,
 * counts, percentages and colours. The functions keep no changing state and take the current time
 * or weekday from the caller. bugununBloklari picks a day's blocks, takipHaritasi indexes the
 * records by block id, and tamamlanan joins the two on that id.
 */
#include "ogrenci_dashboard_kurallari.h"

#include <algorithm>
#include <cmath>

namespace OgrenciDashboardKurallari {

QDateTime sinavAni()
{
    return QDateTime(QDate(2026, 6, 20), QTime(0, 0));
}

qint64 kalanGun(const QDateTime &now)
{
    const qint64 ms = now.msecsTo(sinavAni());
    // Integer division cuts toward zero: 36 hours ahead gives 1, and less than a day past the exam
    // gives 0, not -1.
    return ms / (24LL * 60 * 60 * 1000);
}

QString geriSayimSatiri(qint64 gun)
{
    // 100 days read as 14 weeks and 2 days.
    return QStringLiteral("20 Haziran 2026 · %1 hafta %2 gün").arg(gun / 7).arg(gun % 7);
}

QString gunAdi(int gun)
{
    static const QStringList names{QStringLiteral("Pazartesi"),
                                   QStringLiteral("Salı"),
                                   QStringLiteral("Çarşamba"),
                                   QStringLiteral("Perşembe"),
                                   QStringLiteral("Cuma"),
                                   QStringLiteral("Cumartesi"),
                                   QStringLiteral("Pazar")};
    // value() gives an empty string for a number outside 1..7 instead of asserting.
    return names.value(gun - 1);
}

QList<DersBlok> bugununBloklari(const DersProgrami &program, int gun)
{
    QList<DersBlok> out;
    for (const DersBlok &b : program.bloklar) {
        if (b.gun == gun)
            out.append(b);
    }
    std::stable_sort(out.begin(), out.end(), [](const DersBlok &a, const DersBlok &b) {
        return a.saat < b.saat;
    });
    return out;
}

QMap<QString, DersTakip> takipHaritasi(const QList<DersTakip> &kayitlar)
{
    QMap<QString, DersTakip> map;
    for (const DersTakip &t : kayitlar)
        map.insert(t.blokId, t);
    return map;
}

int tamamlanan(const QList<DersBlok> &bloklar, const QMap<QString, DersTakip> &takipler)
{
    return int(std::count_if(bloklar.cbegin(), bloklar.cend(), [&](const DersBlok &b) {
        // A block without a record counts as not completed.
        const auto it = takipler.constFind(b.id);
        return it != takipler.cend() && it->tamamlandi;
    }));
}

QColor ilerlemeRengi(double oran)
{
    if (oran >= 0.8)
        return QColor::fromRgba(0xFF4CAF50);
    if (oran >= 0.4)
        return QColor::fromRgba(0xFF005DA9);
    return QColor::fromRgba(0xFFF58220);
}

GunlukIstatistik istatistik(const DersTakipOzet &ozet)
{
    GunlukIstatistik s;
    if (ozet.toplamCozulen > 0)
        s.dogruluk = std::clamp(double(ozet.toplamDogru) / double(ozet.toplamCozulen), 0.0, 1.0);
    s.yuzde = QString::number(qRound(s.dogruluk * 100)) + QStringLiteral("% doğru");
    // The colour follows the unrounded ratio: 0.796 reads "80% doğru" but is still blue.
    if (s.dogruluk >= 0.8)
        s.renk = QColor::fromRgba(0xFF4CAF50);
    else if (s.dogruluk >= 0.6)
        s.renk = QColor::fromRgba(0xFF005DA9);
    else
        s.renk = QColor::fromRgba(0xFFF58220);
    // Four wrong answers cancel one right one: 14 right and 4 wrong give 13.0.
    const double net = ozet.toplamCozulen > 0 ? ozet.toplamDogru - ozet.toplamYanlis / 4.0 : 0.0;
    s.net = QString::number(net, 'f', 1);
    return s;
}

} // namespace OgrenciDashboardKurallari
