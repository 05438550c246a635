#pragma once

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// A back-office write as data: the request, its checks and how its
// outcome is said ("send, report, reload").
namespace Ofis {

// Which snackbar pair reports a send or a failed reload.
enum class Bildirim { kontrol, finans, notrAlt, notrUst, merkez };

using Yazma = std::function<QCoro::Task<ApiResponse>(const Json &govde)>;

// The one send: "send, report, reload".
struct Gonderim
{
    Yazma istek;
    QString basari;       // the success text
    std::string zorunlu;  // a key whose trimmed text must not be empty
    QString zorunluMetin; // what is said when it is
    // Readies the checked body (keys the sender sets, typed values read); a
    // text refuses the write with "Uyarı", an empty one without a word.
    std::function<std::optional<QString>(Json &govde)> hazirla;
    bool mesgul = true;     // the busy count while the request runs
    bool kurumIdYaz = true; // the body's kurum_id becomes the institution's
    bool yenile = true;     // a forced reload after a success
    Bildirim bildirim = Bildirim::kontrol;
    // Said when no institution is signed in; empty: the kit's text.
    QString oturumYok;
    // The success snackbar's title and how long it stays, and the title of a
    // refusal; empty or zero: the style's.
    QString basariBasligi;
    std::chrono::milliseconds basariSuresi{0};
    QString retBasligi;
    // Said when a refusal carries no message; empty: the kit's text.
    QString hataMetni;
    // The success says the reply's "message" when it sends one, else `basari`.
    bool yanitMesaji = false;
    // A success says nothing (a silent confirm); a refusal still says "Hata".
    bool sessiz = false;
    // Reads a success's reply before it is said (a new id, a new state);
    // the text it gives is said in place of the above unless empty.
    std::function<QString(const ApiResponse &yanit, const Json &govde)> yanit;
    // A form's send carries the page's chosen day ("yyyy-MM-dd") under this
    // key, after the fields and before `hazirla`; empty: none.
    std::string gunAnahtari;
};

} // namespace Ofis
