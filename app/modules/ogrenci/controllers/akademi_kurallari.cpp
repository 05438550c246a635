/*
 * Pure functions behind the academy screens: they filter levels, turn times and numbers into short
 * texts, and work out ratios, colours and grid columns. They keep no state and depend only on
 * their arguments, so the current time is passed in too.
 */
#include "akademi_kurallari.h"

#include "core/turkish_text.h"

#include <algorithm>
#include <cmath>

namespace AkademiKurallari {

QList<AkademiSeviye> filtrele(const QList<AkademiSeviye> &seviyeler, const QString &arama)
{
    const QString aranan = TurkishText::simpleLower(arama).trimmed();
    // A search of nothing but spaces counts as no search and returns the whole list in its order.
    if (aranan.isEmpty())
        return seviyeler;
    QList<AkademiSeviye> sonuc;
    for (const AkademiSeviye &s : seviyeler) {
        if (TurkishText::simpleLower(s.ad).contains(aranan))
            sonuc.append(s);
    }
    return sonuc;
}

QString karsilama(const QString &adSoyad)
{
    // The text before the first space; a name that begins with a space therefore gives the general
    // greeting.
    const QString ilk = adSoyad.section(QLatin1Char(' '), 0, 0);
    if (ilk.isEmpty())
        return QStringLiteral("Öğrenmeye devam et");
    return QStringLiteral("Hoş geldin, %1 👋").arg(ilk);
}

QString yasMetni(const QDateTime &zaman, const QDateTime &simdi)
{
    // Units are cut, not rounded: 119 s is \"1 dk önce\" and 7199 s is \"1 saat önce\".
    const qint64 saniye = zaman.secsTo(simdi);
    if (saniye < 60)
        return QStringLiteral("az önce");
    if (saniye < 3600)
        return QStringLiteral("%1 dk önce").arg(saniye / 60);
    if (saniye < 86400)
        return QStringLiteral("%1 saat önce").arg(saniye / 3600);
    return QStringLiteral("%1 gün önce").arg(saniye / 86400);
}

double devamOrani(const AkademiOgrenciIstatistik &istatistik)
{
    const qint64 bolen = istatistik.toplamIzlenen == 0 ? 1 : istatistik.toplamIzlenen;
    return double(istatistik.tamamlanan) / double(bolen);
}

int devamYuzdesi(const AkademiOgrenciIstatistik &istatistik)
{
    // The clamp covers a ratio above 1: 3 completed with none started gives 300, shown as 100. 1
    // of 8 is 12.5 and becomes 13.
    const double yuzde = std::clamp(devamOrani(istatistik) * 100.0, 0.0, 100.0);
    return int(std::round(yuzde));
}

std::optional<QRgb> renk(const std::optional<QString> &metin)
{
    if (!metin || metin->isEmpty())
        return std::nullopt;
    QString hex = *metin;
    hex.remove(QLatin1Char('#'));
    hex = hex.trimmed();
    if (hex.size() != 6)
        return std::nullopt;
    bool ok = false;
    // FF in front makes the colour opaque: 1E88E5 becomes 0xFF1E88E5. It also makes a sign or an
    // 0x prefix fail to parse, as these are accepted only at the start of a number.
    const uint deger = QString(QStringLiteral("FF") + hex).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QRgb(deger);
}

QString siraMetni(int sira)
{
    return QStringLiteral("%1").arg(sira, 2, 10, QLatin1Char('0'));
}

int icerikSutunu(int genislik)
{
    // The limits are exclusive: 1100 gives three columns, 1101 gives four, and 520 still gives
    // one.
    if (genislik > 1100)
        return 4;
    if (genislik > 800)
        return 3;
    if (genislik > 520)
        return 2;
    return 1;
}

QString tipEki(AkademiTip tip)
{
    return tip == AkademiTip::video ? QStringLiteral("video") : QStringLiteral("PDF");
}

qint64 toplam(const QList<AkademiSeviye> &seviyeler, AkademiTip tip)
{
    qint64 n = 0;
    for (const AkademiSeviye &s : seviyeler)
        n += tip == AkademiTip::video ? s.videoSayisi : s.pdfSayisi;
    return n;
}

} // namespace AkademiKurallari
