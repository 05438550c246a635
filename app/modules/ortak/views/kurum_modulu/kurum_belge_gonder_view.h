#pragma once

#include "kurum_liste_sayfasi.h"

class KurumBelgeState;

// "Belge Gönder": a member uploads a document to the institution and sees
// the institution's documents.
class KurumBelgeGonderView : public KurumListeSayfasi
{
    Q_OBJECT
public:
    explicit KurumBelgeGonderView(const KurumModuluArgs &args, QWidget *parent = nullptr);
    static KurumKart kart(const Json &record);
    KurumBelgeState &belge() const;
};
