#pragma once

#include "ofis_sayfa.h"

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QString>

#include <algorithm>

// How many rows a back-office list holds and shows: a reply of a hundred
// thousand rows is cut where it is read, off the UI thread, so neither the
// controller nor the card list ever handles more than a page can show.
namespace Ofis {

// The rows a list shows; a read keeps one more, the mark that it was cut.
inline constexpr qsizetype kEnFazlaSatir = 5000;

// Whether a list of `satirSayisi` rows is shown cut.
inline bool kesildi(qsizetype satirSayisi)
{
    return satirSayisi > kEnFazlaSatir;
}

// The rows of a list of `satirSayisi` that are shown, and counted on its tab,
// header and summary cards: 5.000 of a list cut, never the cut list's mark.
inline qsizetype gosterilen(qsizetype satirSayisi)
{
    return std::min(satirSayisi, kEnFazlaSatir);
}

// Said in the list area of a list shown cut: "İlk 5.000 kayıt gösteriliyor".
QString kesildiMetni();

// Keeps the first `enFazla` objects of the array `dizi` (with what stands
// between them) and drops the rest; anything but an array stays as it is.
void satirlariKirp(Json &dizi, qsizetype enFazla);

// The reply of `okuma`, with the list it fills cut to the rows shown and
// one more (unless it is kept whole); a long list is cut, and its surplus
// freed, on a worker thread.
QCoro::Task<ApiResponse> sinirli(QCoro::Task<ApiResponse> yanit, const Okuma &okuma);

} // namespace Ofis
