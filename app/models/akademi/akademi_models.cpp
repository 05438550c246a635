#include "akademi_models.h"

#include "models/model_json.h"

#include <cmath>

using namespace ModelJson;

namespace AkademiKod {

QString kod(AkademiTip tip)
{
    return tip == AkademiTip::pdf ? QStringLiteral("pdf") : QStringLiteral("video");
}

QString kod(AkademiVideoKaynak kaynak)
{
    return kaynak == AkademiVideoKaynak::dosya ? QStringLiteral("dosya")
                                               : QStringLiteral("youtube");
}

QString kod(AkademiYukleyenRol rol)
{
    switch (rol) {
    case AkademiYukleyenRol::kurum:
        return QStringLiteral("kurum");
    case AkademiYukleyenRol::danisman:
        return QStringLiteral("danisman");
    case AkademiYukleyenRol::ogretmen:
        break;
    }
    return QStringLiteral("ogretmen");
}

QString label(AkademiYukleyenRol rol)
{
    switch (rol) {
    case AkademiYukleyenRol::kurum:
        return QStringLiteral("Kurum");
    case AkademiYukleyenRol::danisman:
        return QStringLiteral("Danışman");
    case AkademiYukleyenRol::ogretmen:
        break;
    }
    return QStringLiteral("Öğretmen");
}

AkademiTip tipFromKod(const QString &k)
{
    return k == QLatin1String("pdf") ? AkademiTip::pdf : AkademiTip::video;
}

std::optional<AkademiVideoKaynak> videoKaynakFromKod(const QString &k)
{
    if (k == QLatin1String("youtube"))
        return AkademiVideoKaynak::youtube;
    if (k == QLatin1String("dosya"))
        return AkademiVideoKaynak::dosya;
    return std::nullopt;
}

AkademiYukleyenRol yukleyenRolFromKod(const QString &k)
{
    if (k == QLatin1String("kurum"))
        return AkademiYukleyenRol::kurum;
    if (k == QLatin1String("danisman"))
        return AkademiYukleyenRol::danisman;
    return AkademiYukleyenRol::ogretmen;
}

} // namespace AkademiKod

AkademiSeviye AkademiSeviye::fromJson(const Json &j)
{
    AkademiSeviye s;
    s.id = integer(j, "id");
    s.ad = text(j, "ad");
    s.slug = text(j, "slug");
    s.sira = integer(j, "sira");
    s.ikon = optionalText(j, "ikon");
    s.dersSayisi = integer(j, "ders_sayisi");
    s.videoSayisi = integer(j, "video_sayisi");
    s.pdfSayisi = integer(j, "pdf_sayisi");
    return s;
}

Json AkademiSeviye::toJson() const
{
    return Json{{"id", id},
                {"ad", ad.toStdString()},
                {"slug", slug.toStdString()},
                {"sira", sira},
                {"ikon", optionalJson(ikon)},
                {"ders_sayisi", dersSayisi},
                {"video_sayisi", videoSayisi},
                {"pdf_sayisi", pdfSayisi}};
}

AkademiDers AkademiDers::fromJson(const Json &j)
{
    AkademiDers d;
    d.id = integer(j, "id");
    d.seviyeId = integer(j, "seviye_id");
    d.ad = text(j, "ad");
    d.slug = text(j, "slug");
    d.sira = integer(j, "sira");
    d.renk = optionalText(j, "renk");
    d.ikon = optionalText(j, "ikon");
    d.konuSayisi = integer(j, "konu_sayisi");
    d.videoSayisi = integer(j, "video_sayisi");
    d.pdfSayisi = integer(j, "pdf_sayisi");
    return d;
}

Json AkademiDers::toJson() const
{
    return Json{{"id", id},
                {"seviye_id", seviyeId},
                {"ad", ad.toStdString()},
                {"slug", slug.toStdString()},
                {"sira", sira},
                {"renk", optionalJson(renk)},
                {"ikon", optionalJson(ikon)},
                {"konu_sayisi", konuSayisi},
                {"video_sayisi", videoSayisi},
                {"pdf_sayisi", pdfSayisi}};
}

AkademiKonu AkademiKonu::fromJson(const Json &j)
{
    AkademiKonu k;
    k.id = integer(j, "id");
    k.dersId = integer(j, "ders_id");
    k.ad = text(j, "ad");
    k.slug = text(j, "slug");
    k.aciklama = optionalText(j, "aciklama");
    k.sira = integer(j, "sira");
    k.videoSayisi = integer(j, "video_sayisi");
    k.pdfSayisi = integer(j, "pdf_sayisi");
    return k;
}

Json AkademiKonu::toJson() const
{
    return Json{{"id", id},
                {"ders_id", dersId},
                {"ad", ad.toStdString()},
                {"slug", slug.toStdString()},
                {"aciklama", optionalJson(aciklama)},
                {"sira", sira},
                {"video_sayisi", videoSayisi},
                {"pdf_sayisi", pdfSayisi}};
}

AkademiIlerleme AkademiIlerleme::fromJson(const Json &j)
{
    AkademiIlerleme i;
    i.izlenenSaniye = integer(j, "izlenen_saniye");
    i.ilerlemeYuzde = real(j, "ilerleme_yuzde");
    i.tamamlandi = flag(j, "tamamlandi");
    return i;
}

AkademiIcerik AkademiIcerik::fromJson(const Json &j)
{
    AkademiIcerik c;
    c.id = integer(j, "id");
    c.tip = AkademiKod::tipFromKod(text(j, "tip"));
    c.baslik = text(j, "baslik");
    c.aciklama = optionalText(j, "aciklama");
    c.videoKaynak = AkademiKod::videoKaynakFromKod(text(j, "video_kaynak"));
    c.youtubeUrl = optionalText(j, "youtube_url");
    c.dosyaUrl = optionalText(j, "dosya_url");
    c.thumbnailUrl = optionalText(j, "thumbnail_url");
    c.sureSaniye = integer(j, "sure_saniye");
    c.pdfUrl = optionalText(j, "pdf_url");
    c.sayfaSayisi = integer(j, "sayfa_sayisi");
    c.dosyaBoyutu = integer(j, "dosya_boyutu");
    c.yukleyenRol = AkademiKod::yukleyenRolFromKod(text(j, "yukleyen_rol"));
    c.yukleyenAd = optionalText(j, "yukleyen_ad");
    c.goruntulenme = integer(j, "goruntulenme");
    c.seviyeAd = optionalText(j, "seviye_ad");
    c.dersAd = optionalText(j, "ders_ad");
    c.konuAd = optionalText(j, "konu_ad");
    const Json &ilerleme = json::member(j, "ilerleme");
    if (ilerleme.is_object())
        c.ilerleme = AkademiIlerleme::fromJson(ilerleme);
    return c;
}

std::optional<QString> AkademiIcerik::youtubeId() const
{
    if (!youtubeUrl)
        return std::nullopt;
    static const char *const markers[]
        = {"youtube.com/watch?v=", "youtu.be/", "youtube.com/embed/"};
    const QString &url = *youtubeUrl;
    for (const char *marker : markers) {
        const QString m = QString::fromLatin1(marker);
        const qsizetype at = url.indexOf(m);
        if (at < 0)
            continue;
        qsizetype end = at + m.size();
        const qsizetype start = end;
        while (end < url.size()) {
            const QChar ch = url[end];
            const bool idChar = (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')
                                || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-';
            if (!idChar)
                break;
            ++end;
        }
        if (end - start >= 6)
            return url.mid(start, end - start);
    }
    return std::nullopt;
}

QString AkademiIcerik::thumbnail() const
{
    if (thumbnailUrl && !thumbnailUrl->isEmpty())
        return *thumbnailUrl;
    if (tip == AkademiTip::video && videoKaynak == AkademiVideoKaynak::youtube) {
        if (const auto vid = youtubeId())
            return QStringLiteral("https://img.youtube.com/vi/") + *vid
                   + QStringLiteral("/hqdefault.jpg");
    }
    return {};
}

QString AkademiIcerik::boyutFormatli() const
{
    if (dosyaBoyutu < 1)
        return {};
    if (dosyaBoyutu < 1048576)
        return QString::number(qRound64(double(dosyaBoyutu) / 1024.0)) + QStringLiteral(" KB");
    return QString::number(double(dosyaBoyutu) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

QString AkademiIcerik::sureFormatli() const
{
    return sureMetni(sureSaniye);
}

QString AkademiIcerik::sureMetni(qint64 sureSaniye)
{
    if (sureSaniye < 1)
        return QStringLiteral("--:--");
    const auto two = [](qint64 n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    const qint64 h = sureSaniye / 3600;
    const qint64 m = (sureSaniye % 3600) / 60;
    const qint64 s = sureSaniye % 60;
    if (h == 0)
        return two(m) + u':' + two(s);
    return QString::number(h) + u':' + two(m) + u':' + two(s);
}

AkademiOgrenciIstatistik AkademiOgrenciIstatistik::fromJson(const Json &j)
{
    AkademiOgrenciIstatistik s;
    s.toplamIzlenen = integer(j, "toplam_izlenen");
    s.tamamlanan = integer(j, "tamamlanan");
    s.toplamSaniye = integer(j, "toplam_saniye");
    return s;
}

QString AkademiOgrenciIstatistik::toplamSureFormatli() const
{
    if (toplamSaniye < 60)
        return QString::number(toplamSaniye) + u's';
    const qint64 dakika = toplamSaniye / 60;
    if (dakika < 60)
        return QString::number(dakika) + QStringLiteral(" dk");
    return QString::number(dakika / 60) + QStringLiteral(" sa ") + QString::number(dakika % 60)
           + QStringLiteral(" dk");
}
