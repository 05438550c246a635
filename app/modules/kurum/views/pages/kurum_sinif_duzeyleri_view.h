#pragma once

#include "modules/kurum/views/ofis/ofis_iki_sayfa.h"

#include <memory>

class KurumSinifDuzeyiController;

// The class levels: the levels grouped by category beside the sections of
// the selected level, their forms and the default levels, declared as two
// pages over the registered controller.
class KurumSinifDuzeyleriView : public OfisIkiSayfa
{
    Q_OBJECT
public:
    // Side by side above this width.
    static constexpr int kEsik = 820;

    explicit KurumSinifDuzeyleriView(QWidget *parent = nullptr);

    // The level's group: its category as received, or "Diğer" when blank.
    static QString grupAdi(const Json &duzey);
    static Ofis::Sayfa duzeySayfasi(std::shared_ptr<KurumSinifDuzeyiController> c);
    static Ofis::Sayfa subeSayfasi(std::shared_ptr<KurumSinifDuzeyiController> c);
};
