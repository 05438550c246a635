#pragma once

#include "ofis_form.h"
#include "ofis_gonderim.h"

#include "core/json.h"
#include "core/rx.h"
#include "widgets/icons/glyphs.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class KurumListeController;

// A page's form with where its body goes, and the add handler of a
// controller's method.
namespace Ofis {

struct Baglam;

// A form's add through the controller's method (its `ekle` unless named);
// none without a controller, so the form is not offered.
template <class C>
std::function<QCoro::Task<bool>(Json govde)> ekleme(std::shared_ptr<C> c,
                                                    QCoro::Task<bool> (C::*ekle)(Json) = &C::ekle)
{
    if (!c || !ekle)
        return {};
    return [c = std::move(c), ekle](Json govde) { return (c.get()->*ekle)(std::move(govde)); };
}

// A form and where its body goes: the page's send, or a handler.
struct SayfaFormu
{
    Form form;
    Gonderim gonderim;
    std::function<QCoro::Task<bool>(Json govde)> ekle;
    // Shown in the page (`Sayfa::sayfaFormu`): the line under its title and
    // the confirm button's icon.
    QString aciklama;
    IconGlyph onayIkonu;
    // While the send runs, the confirm button says this text of the
    // controller as it changes (a step, "Sayfa 3 / 10"); unset: nothing.
    std::function<const Rx<QString> &(KurumListeController &c)> ilerleme;
    // Works out starting input from the page's context when the form opens
    // (the first day of the month shown), after the form's own `acilis`.
    std::function<void(Girdi &, const Baglam &)> baglamdan;
    // In the page: fields bound to values kept outside the form (editors
    // that two places share). A field whose key has one starts from it,
    // writes each change into it and shows its changes; a success starts
    // over from them.
    std::function<Rx<QString> *(const QString &anahtar)> bagli;
    // In the page: a bound field's selection kept beside its text: the field
    // writes it while focused, and when the bound text changes from outside
    // (a placeholder put in) the caret goes to the selection's end.
    std::function<Rx<MetinSecimi> *(const QString &anahtar)> secim;
    // In the page: while this flag is set (a save of another form sharing
    // it) the confirm button is busy too, saying `mesgulMetni`.
    std::function<const Rx<bool> &(KurumListeController &c)> mesgul;
    QString mesgulMetni;
    // In the page: the confirm button across the form's width.
    bool genisOnay = false;
    // In the page: the form's card at most this wide, centred; 0: the page's width.
    int enGenis = 0;
};

} // namespace Ofis
