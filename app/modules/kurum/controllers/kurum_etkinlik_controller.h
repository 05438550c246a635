#pragma once

#include "ofis/kurum_liste_controller.h"
#include "widgets/icons/glyphs.h"

// The institution's events and the icon of an event type.
class KurumEtkinlikController : public KurumListeController
{
public:
    KurumEtkinlikController();
    static std::shared_ptr<KurumEtkinlikController> bul()
    {
        return bulVeyaKaydet<KurumEtkinlikController>();
    }

    Rx<Rows> &etkinlikler = liste(QStringLiteral("etkinlikler"));

    // `baslik`, `aciklama`, `baslangic_tarihi`, `konum`, `etkinlik_turu`.
    QCoro::Task<bool> ekle(Json alanlar);
    // "gezi" hiking ... "mezuniyet" school; any other code or none an event.
    static IconGlyph etkinlikIcon(const QString &tur);
};
