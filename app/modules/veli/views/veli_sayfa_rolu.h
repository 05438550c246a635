#pragma once

#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"
#include "modules/ortak/views/mesajlar_view.h"
#include "modules/ortak/models/kurum_modulu_args.h"

// How the pages other roles share look and act for the parent: the
// counsellor pages, the conversations, and the institution pages' member.
namespace VeliSayfaRolu {
// Switches the parent home to `tab` once the tap that asked has returned.
void sekmeyeGit(int tab);
DanismanSayfaRolu danismanSayfalari();
MesajlarView::Rol mesajlar();
// The signed-in parent as a member of the institution; zeros when nobody.
KurumModuluArgs kurumArgs();
} // namespace VeliSayfaRolu
