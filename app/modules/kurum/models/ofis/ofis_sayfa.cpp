#include "ofis_sayfa.h"

#include "kod_tablosu.h"
#include "ofis_satirlar.h"

#include "core/turkish_format.h"
#include "theme/renkler.h"

#include <algorithm>
#include <cmath>

namespace Ofis {

std::optional<QString> Baglam::filtre(const QString &ad) const
{
    const QString v = secimler.value(ad, kTumu);
    if (v.isEmpty() || v == kTumu)
        return std::nullopt;
    return v;
}

SatirEylemi silme(std::function<QCoro::Task<bool>(qint64 id)> sil, std::function<QString(const Json &satir)> soru)
{
    SatirEylemi e;
    e.soru.metin = std::move(soru);
    e.calistir = [sil = std::move(sil)](const Json &satir) { return sil(satirId(satir)); };
    return e;
}

QList<FiltreDegeri> filtreDegerleri(const KodTablosu &tablo)
{
    QList<FiltreDegeri> out{{kTumu, kTumu, Renkler::gri}};
    for (const QString &kod : tablo.kodlar())
        out.append({kod, tablo.etiket(kod), tablo.renk(kod)});
    return out;
}

QList<FiltreDegeri> filtreDegerleri(const QStringList &etiketler)
{
    QList<FiltreDegeri> out;
    for (const QString &e : etiketler)
        out.append({e, e, {}});
    return out;
}

std::function<bool(const Json &satir, const QString &kod)> uyeEsit(std::string anahtar)
{
    return [anahtar = std::move(anahtar)](const Json &satir, const QString &kod) {
        return json::toString(json::member(satir, anahtar), {}) == kod;
    };
}

QString filtreEtiketi(const Filtre &f, const FiltreDegeri &v, qsizetype sira, const QList<Json> &satirlar)
{
    const QString etiket = v.etiket.isEmpty() ? v.kod : v.etiket;
    if (!f.sayili || !f.yerel || sira == 0)
        return etiket;
    const auto n = std::count_if(satirlar.begin(), satirlar.end(), [&](const Json &r) { return f.yerel(r, v.kod); });
    return QStringLiteral("%1 (%2)").arg(etiket).arg(n);
}

QList<Secenek> secenekler(const KodTablosu &tablo)
{
    QList<Secenek> out;
    for (const QString &kod : tablo.kodlar())
        out.append({kod, tablo.etiket(kod)});
    return out;
}

QList<Okuma> sayfaOkumalari(const Sayfa &sayfa)
{
    QList<Okuma> out = sayfa.okumalar;
    for (const Sekme &t : sayfa.sekmeler) {
        if (!t.okuma)
            continue;
        out.append(*t.okuma);
        if (out.back().liste.isEmpty())
            out.back().liste = t.liste;
    }
    return out;
}

const Json &yolUyesi(const Json &map, const QString &yol)
{
    const Json *at = &map;
    for (const QString &part : yol.split(u'.')) {
        at = &json::member(*at, part.toStdString());
        if (at->is_null())
            break;
    }
    return *at;
}

QString yolDegeri(const Json &map, const QString &yol)
{
    const Json &at = yolUyesi(map, yol);
    if (at.is_null() || at.is_object() || at.is_array())
        return QStringLiteral("0");
    return TurkishFormat::plainText(at);
}

double cubukPayi(double deger, double referans)
{
    if (!(referans > 0) || !(deger > 0))
        return 0;
    return std::min(deger / referans, 1.0);
}

QString ozetDegeri(const OzetKart &k, const QList<Json> &satirlar)
{
    // The rows shown: a list cut keeps one more, which is not counted.
    const auto son = satirlar.begin() + gosterilen(satirlar.size());
    if (k.kod.isEmpty())
        return TurkishFormat::count(k.say ? std::count_if(satirlar.begin(), son, k.say) : son - satirlar.begin());
    for (auto it = satirlar.begin(); it != son; ++it) {
        const Json &r = *it;
        if (TurkishFormat::plainText(json::member(r, k.kodAnahtari)) == k.kod)
            return yolDegeri(r, QString::fromStdString(k.degerAnahtari));
    }
    return QStringLiteral("0");
}

namespace {
QString metinUye(const Json &r, const std::string &anahtar)
{
    const Json &v = json::member(r, anahtar);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}
} // namespace

std::function<Kart(const Json &)>
satirKarti(IconGlyph ikon, QColor renk, std::string baslik, std::string satir, bool yalnizMetin)
{
    return [=](const Json &r) {
        Kart k;
        k.id = satirId(r);
        k.rozet = ikon;
        k.rozetRenk = renk;
        k.plaka = true;
        k.baslik = metinUye(r, baslik);
        k.satirlar.append({{{{}, yalnizMetin ? metinUye(r, satir) : json::stringAt(r, satir), {}}}});
        return k;
    };
}

qint64 satirId(const Json &satir)
{
    const Json &id = json::member(satir, "id");
    if (id.is_number_integer())
        return id.get<qint64>();
    if (id.is_number_float()) {
        const double v = id.get<double>();
        return v >= 1 && v < 9.0e15 && v == qint64(v) ? qint64(v) : 0;
    }
    if (!id.is_string())
        return 0;
    bool ok = false;
    const qint64 n = QString::fromStdString(id.get<std::string>()).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString saatKesiti(const QString &zaman, bool sonBosluk)
{
    if (zaman.isEmpty())
        return QStringLiteral("-");
    const qsizetype bosluk = sonBosluk ? zaman.lastIndexOf(u' ') : zaman.indexOf(u' ');
    return (bosluk < 0 ? zaman : zaman.mid(bosluk + 1)).left(5);
}

QString metinYaDaTire(const Json &satir, std::string_view anahtar)
{
    const QString s = json::stringAt(satir, anahtar);
    return s.isEmpty() ? QStringLiteral("-") : s;
}

QString fiyatMetni(double fiyat)
{
    if (!std::isfinite(fiyat))
        return QStringLiteral("—");
    return TurkishFormat::decimal(fiyat, 2) + QStringLiteral(" ₺");
}

} // namespace Ofis
