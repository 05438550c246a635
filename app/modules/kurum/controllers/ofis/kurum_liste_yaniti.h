#pragma once

#include "modules/kurum/models/ofis/ofis_okuma.h"

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// How `KurumListeController` takes a read's reply apart: the lists and maps
// the read names, the rows it puts in them, and the text of a failure.
namespace KurumListe {

// The objects of the array `dizi` as rows, each passed through `duzelt` when set.
QList<Json> nesneler(const Json &dizi, const std::function<void(Json &)> &duzelt = {});

// The lists and maps a read fills: its own and the others of the same reply.
QStringList hedefAdlari(const Ofis::Okuma &o);

// What a further target reads in the reply; null when the reply lacks it.
const Json &hedefDegeri(const Ofis::Hedef &h, const ApiResponse &r);

// The one rule of a member a read takes as a list or an object: missing or
// null is "none"; there in another shape (a text, a number, a list for an
// object), the reply is not what the page reads.
bool bicimde(const Json &v, bool liste);

// The members `o` declares (`Okuma::bicimler`) each in its shape.
bool bildirilenlerBicimde(const Ofis::Okuma &o, const ApiResponse &r);

// What `o` fills from the reply (its rows, its map, its further targets)
// each in its shape.
bool hedeflerBicimde(const Ofis::Okuma &o, const ApiResponse &r);

// A failed read's text: the reply's message, or the kit's.
QString basarisiz(const ApiResponse &r);

// A reply of thousands of rows takes milliseconds to let go (and more when
// the allocator merges what workers freed): once applied or dropped, its
// rows are freed on a worker. A short reply is left as it is.
void iscideBirak(ApiResponse &r);

} // namespace KurumListe
