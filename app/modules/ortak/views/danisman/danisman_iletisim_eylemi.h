#pragma once

#include <QString>

// The contact actions of the directory cards and the detail page: each
// checks its field ("Uyarı" snackbar when empty), builds the link and opens
// it through the URL launcher; a link that cannot be built or that no
// application takes shows the action's "Hata" snackbar.
namespace DanismanIletisimEylemi {
void ara(const QString &telefon);
void eposta(const QString &email);
void whatsapp(const QString &telefon);
void web(const QString &webSitesi);
} // namespace DanismanIletisimEylemi
