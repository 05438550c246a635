#include "dudi_models.h"

#include "models/model_json.h"

#include <array>
#include <utility>

using namespace ModelJson;

namespace {
struct NamedIkon
{
    const char *ad;
    DudiIkon ikon;
};

constexpr std::array<NamedIkon, 20> kIkonlar{{
    {"clipboardCheck", {0xF46C, false}},
    {"clipboardList", {0xF46D, false}},
    {"bookOpen", {0xF518, false}},
    {"bookOpenReader", {0xF5DA, false}},
    {"chalkboardUser", {0xF51C, false}},
    {"cubes", {0xF1B3, false}},
    {"circlePlay", {0xF144, true}},
    {"featherPointed", {0xF56B, false}},
    {"calculator", {0xF1EC, false}},
    {"magnifyingGlassChart", {0xE522, false}},
    {"graduationCap", {0xF19D, false}},
    {"fileLines", {0xF15C, true}},
    {"fire", {0xF06D, false}},
    {"trophy", {0xF091, false}},
    {"video", {0xF03D, false}},
    {"image", {0xF03E, true}},
    {"pen", {0xF304, false}},
    {"penToSquare", {0xF044, true}},
    {"listCheck", {0xF0AE, false}},
    {"star", {0xF005, false}},
}};

constexpr quint32 kDefaultColor = 0xFF1B4F72;
} // namespace

namespace DudiRozetKod {
QString kod(DudiRozet rozet)
{
    switch (rozet) {
    case DudiRozet::yeni:
        return QStringLiteral("yeni");
    case DudiRozet::guncellendi:
        return QStringLiteral("guncellendi");
    case DudiRozet::yok:
        break;
    }
    return QStringLiteral("yok");
}

DudiRozet parse(const QString &k)
{
    if (k == QLatin1String("yeni"))
        return DudiRozet::yeni;
    if (k == QLatin1String("guncellendi"))
        return DudiRozet::guncellendi;
    return DudiRozet::yok;
}
} // namespace DudiRozetKod

namespace DudiIkonHaritasi {
DudiIkon cevir(const QString &ad)
{
    for (const auto &entry : kIkonlar) {
        if (ad == QLatin1String(entry.ad))
            return entry.ikon;
    }
    return kIkonlar.front().ikon;
}

QStringList tumIkonlar()
{
    QStringList names;
    for (const auto &entry : kIkonlar)
        names.append(QString::fromLatin1(entry.ad));
    return names;
}
} // namespace DudiIkonHaritasi

DudiKart DudiKart::fromJson(const Json &j)
{
    DudiKart k;
    k.id = integer(j, "id");
    k.sayfaKod = text(j, "sayfa_kod", QStringLiteral("yks_ozel"));
    k.baslik = text(j, "baslik");
    k.aciklama = optionalText(j, "aciklama");
    k.ikon = text(j, "ikon", QStringLiteral("clipboardCheck"));
    k.ikonRenk = text(j, "ikon_renk", QStringLiteral("#1B4F72"));
    k.link = optionalText(j, "link");
    k.rozet = DudiRozetKod::parse(text(j, "rozet"));
    k.sira = integer(j, "sira");
    k.aktif = flag(j, "aktif");
    return k;
}

Json DudiKart::toJson() const
{
    return Json{{"id", id},
                {"sayfa_kod", sayfaKod.toStdString()},
                {"baslik", baslik.toStdString()},
                {"aciklama", optionalJson(aciklama)},
                {"ikon", ikon.toStdString()},
                {"ikon_renk", ikonRenk.toStdString()},
                {"link", optionalJson(link)},
                {"rozet", DudiRozetKod::kod(rozet).toStdString()},
                {"sira", sira},
                {"aktif", aktif}};
}

DudiIkon DudiKart::iconData() const
{
    return DudiIkonHaritasi::cevir(ikon);
}

quint32 DudiKart::color() const
{
    QString hex = ikonRenk;
    hex.remove(u'#');
    hex = hex.trimmed();
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("FF"));
    bool ok = false;
    const quint32 value = hex.toUInt(&ok, 16);
    return ok ? value : kDefaultColor;
}

DudiPdf DudiPdf::fromJson(const Json &j)
{
    DudiPdf p;
    p.id = integer(j, "id");
    p.kartId = integer(j, "kart_id");
    p.baslik = text(j, "baslik");
    p.kapakUrl = optionalText(j, "kapak_url");
    p.pdfUrl = optionalText(j, "pdf_url");
    p.zipUrl = optionalText(j, "zip_url");
    p.hariciUrl = optionalText(j, "harici_url");
    p.aciklama = optionalText(j, "aciklama");
    p.sira = integer(j, "sira");
    p.aktif = flag(j, "aktif");
    return p;
}

Json DudiPdf::toJson() const
{
    return Json{{"id", id},
                {"kart_id", kartId},
                {"baslik", baslik.toStdString()},
                {"kapak_url", optionalJson(kapakUrl)},
                {"pdf_url", optionalJson(pdfUrl)},
                {"zip_url", optionalJson(zipUrl)},
                {"harici_url", optionalJson(hariciUrl)},
                {"aciklama", optionalJson(aciklama)},
                {"sira", sira},
                {"aktif", aktif}};
}
