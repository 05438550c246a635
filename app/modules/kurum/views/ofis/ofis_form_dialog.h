#pragma once

#include "ofis_form_paneli.h"

#include <QDialog>

class BusyButton;

// A back-office form in a dialog: the form's fields and send
// (`OfisFormPaneli`) under its title, with "İptal". The dialog closes only
// when the send reports success and keeps its input otherwise (whoever sends
// says "Hata"). Enter confirms, Esc closes. It is as wide as its fields need,
// within the window it opens over.
class OfisFormDialog : public QDialog
{
    Q_OBJECT
public:
    using Gonderen = OfisFormPaneli::Gonderen;

    OfisFormDialog(Ofis::Form form, Gonderen gonderen, QWidget *parent = nullptr);

    OfisFormPaneli *panel() const { return m_panel; }
    const Ofis::Form &form() const { return m_panel->form(); }
    const Ofis::Girdi &girdi() const { return m_panel->girdi(); }
    // Puts a value into a field's widget as if it had been typed or chosen.
    void setDeger(const QString &anahtar, const QString &deger) { m_panel->setDeger(anahtar, deger); }
    BusyButton *onayDugmesi() const { return m_panel->onayDugmesi(); }
    // The confirm button's step.
    void onayla() { m_panel->onayla(); }

    // The width a dialog of `istenen` takes over a window `pencere` wide
    // (none: the screen's): the default at least, never past the window.
    static int genislik(int istenen, int pencere);

private:
    OfisFormPaneli *m_panel = nullptr;
};
