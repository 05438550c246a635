#pragma once

#include "ofis_form_paneli.h"

#include "widgets/overlay/bottom_sheet.h"

// A back-office form in a sheet rising from the window's bottom: a drag
// handle, the title, the fields scrolling within most of the window's
// height, and "İptal" beside the confirm button, each half the width. Like
// the form dialog it closes only when the send reports success and keeps
// its input otherwise; Esc and a tap outside close it.
class OfisFormTabakasi : public BottomSheet
{
    Q_OBJECT
public:
    OfisFormTabakasi(QWidget *window, Ofis::Form form, OfisFormPaneli::Gonderen gonderen);

    OfisFormPaneli *panel() const { return m_panel; }
    // Shows the sheet over its window, typing in its first field.
    void ac();

protected:
    int panelHeight(int width, int available) const override;
    // Enter confirms (a text field passes it on), Esc closes.
    void keyPressEvent(QKeyEvent *event) override;

private:
    OfisFormPaneli *m_panel = nullptr;
};
