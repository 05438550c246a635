/*
 * Converts a listing between JSON and DanismanIlanModel, and translates listing kinds between the
 * stored code and the label shown. The defaults given for kind, duration, status and capacity
 * repeat the struct's own initialisers, so a row without those keys reads like a fresh object.
 * Both lookups scan the one table in hepsi(), so a kind added there works in both directions.
 */
#include "danisman_ilan_model.h"

#include "core/turkish_format.h"

#include <cmath>

DanismanIlanModel DanismanIlanModel::fromJson(const Json &j)
{
    DanismanIlanModel m;
    m.id = json::intAt(j, "id");
    m.danismanId = json::intAt(j, "danisman_id");
    m.danismanAdSoyad = json::stringAt(j, "danisman_ad_soyad");
    m.danismanFotoUrl = json::stringAt(j, "danisman_foto_url");
    m.baslik = json::stringAt(j, "baslik");
    m.aciklama = json::stringAt(j, "aciklama");
    m.ilanTipi = json::stringAt(j, "ilan_tipi", QStringLiteral("online_gorusme"));
    m.fiyat = json::doubleAt(j, "fiyat");
    m.sureDakika = json::intAt(j, "sure_dakika", 60);
    m.kategori = json::stringAt(j, "kategori");
    m.sehir = json::stringAt(j, "sehir");
    m.ilanDurumu = json::stringAt(j, "ilan_durumu", QStringLiteral("aktif"));
    m.maxKatilimci = json::intAt(j, "max_katilimci", 1);
    return m;
}

// A round trip through fromJson loses the two owner fields, so operator== then reports a
// difference if they were filled.
Json DanismanIlanModel::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["danisman_id"] = danismanId;
    j["baslik"] = baslik.toStdString();
    j["aciklama"] = aciklama.toStdString();
    j["ilan_tipi"] = ilanTipi.toStdString();
    j["fiyat"] = fiyat;
    j["sure_dakika"] = sureDakika;
    j["kategori"] = kategori.toStdString();
    j["sehir"] = sehir.toStdString();
    j["ilan_durumu"] = ilanDurumu.toStdString();
    j["max_katilimci"] = maxKatilimci;
    return j;
}

const QList<IlanTipleri::Tip> &IlanTipleri::hepsi()
{
    static const QList<Tip> tipler{
        {QStringLiteral("online_gorusme"), QStringLiteral("Online Görüşme")},
        {QStringLiteral("yuz_yuze"), QStringLiteral("Yüz Yüze")},
        {QStringLiteral("grup_seansi"), QStringLiteral("Grup Seansı")},
        {QStringLiteral("atolye"), QStringLiteral("Atölye")},
    };
    return tipler;
}

// An unlisted code such as "seminer" comes back unchanged, so a card still has something to show.
QString IlanTipleri::etiket(const QString &kod)
{
    for (const Tip &tip : hepsi())
        if (tip.kod == kod)
            return tip.etiket;
    return kod;
}

// The match is exact and case-sensitive, so "atölye" does not find "Atölye".
QString IlanTipleri::kod(const QString &etiket)
{
    for (const Tip &tip : hepsi())
        if (tip.etiket == etiket)
            return tip.kod;
    return {};
}

QString IlanTipleri::fiyatMetni(double fiyat)
{
    return TurkishFormat::money(fiyat);
}
