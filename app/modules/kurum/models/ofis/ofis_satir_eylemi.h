#pragma once

#include "ofis_eylem.h"
#include "ofis_form.h"
#include "ofis_gonderim.h"

#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class KurumListeController;

// What a card's buttons and menu entries do to their row, as data.
namespace Ofis {

// An action on one row: its body from the row and the send, or a handler
// (a controller's method); sent once per row at a time.
struct SatirEylemi
{
    EylemSorusu soru;
    std::function<Json(const Json &satir)> govde;
    Gonderim gonderim;
    std::function<QCoro::Task<bool>(const Json &satir)> calistir;
    // Offered only on rows whose id is above 0.
    bool idGerekir = true;
    // The entry of the card's menu that runs it; empty: the card's button runs it.
    QString menu;
    // A form opened on the row (an edit), filled from it: its save sends the
    // row's `id` and `anahtarlar` with the fields through `gonderim`, and
    // only a success closes it.
    std::optional<Form> form;
    QList<std::string> anahtarlar;
    // Set: the form's save (the row's id and the fields) goes through this
    // handler (a controller's method) in place of `gonderim`.
    std::function<QCoro::Task<bool>(Json govde)> kaydet;
    // Set: runs at once on the page's state, in place of a send (a tab
    // shown with the row chosen in a filter).
    std::function<void(KurumListeController &c, const Json &satir)> sayfada;
    // Set: opens the row's detail (the page's `detay`) in place of a send
    // (a card's button showing what its read brings).
    bool detayAcar = false;
    // With `idGerekir`: a foot button on a row without an id is shown
    // greyed and not pressable, rather than left out.
    bool idsizKapali = false;
};

// A deletion of the row by its id, asked first naming the row.
SatirEylemi silme(std::function<QCoro::Task<bool>(qint64 id)> sil, std::function<QString(const Json &satir)> soru);

} // namespace Ofis
