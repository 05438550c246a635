#pragma once

#include "ofis/kurum_liste_controller.h"
#include "widgets/icons/glyphs.h"

// The institution's meetings, with the label and icon of a meeting type.
class KurumToplantiController : public KurumListeController
{
public:
    KurumToplantiController();
    static std::shared_ptr<KurumToplantiController> bul()
    {
        return bulVeyaKaydet<KurumToplantiController>();
    }

    Rx<Rows> &toplantilar = liste(QStringLiteral("toplantilar"));

    // `baslik`, `toplanti_turu`, `tarih`, `konum`, `gundem`.
    QCoro::Task<bool> ekle(Json alanlar);
    // "kurul" -> "Kurul" ...; any other code or none "Diğer".
    static QString turuText(const QString &tur);
    // "kurul" gavel ...; any other code or none groups.
    static IconGlyph toplIcon(const QString &tur);
};
