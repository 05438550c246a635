#pragma once

#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"
#include "modules/ortak/views/mesajlar_view.h"

// How the shared counsellor and message pages serve the student.
namespace OgrenciSayfaRolu {
// Directory, listings, map and public profile: the profile opens on the
// student's route, "Mesaj" leads to the messages page, the map shows every
// counsellor at the coordinates or the province's centre.
DanismanSayfaRolu danismanSayfalari();
// The conversations of the signed-in student.
MesajlarView::Rol mesajlar();
// Leaves the page it is called from for the messages page (after the
// click that asked has ended).
void mesajlaraGit();
} // namespace OgrenciSayfaRolu
