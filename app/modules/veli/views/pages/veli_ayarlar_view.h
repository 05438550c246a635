#pragma once

#include "modules/ortak/views/ayarlar_view.h"

class VeliBildirimTercihleri;

// The parent's settings (home page 14): the profile summary with the photo
// badge, the account rows, the child's absence-notification choices kept by
// the service, and the shared switches, theme and information rows.
class VeliAyarlarView : public AyarlarView
{
    Q_OBJECT
public:
    explicit VeliAyarlarView(QWidget *parent = nullptr);

    VeliBildirimTercihleri *tercihler() const { return m_tercihler; }

private:
    VeliBildirimTercihleri *m_tercihler = nullptr;
};
