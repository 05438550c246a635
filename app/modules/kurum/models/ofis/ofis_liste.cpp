/*
 * Builds the function that turns a row into a card; icon, colour and member names are captured by
 * value, so it can outlive the call.
 */
#include "ofis_liste.h"

#include "ofis_satir_degeri.h"

namespace Ofis {

namespace {
// A number or a missing member gives an empty text here, not its digits.
QString satirKartiMetni(const Json &r, const std::string &anahtar)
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
        k.baslik = satirKartiMetni(r, baslik);
        k.satirlar.append({{{{}, yalnizMetin ? satirKartiMetni(r, satir) : json::stringAt(r, satir), {}}}});
        return k;
    };
}

} // namespace Ofis
