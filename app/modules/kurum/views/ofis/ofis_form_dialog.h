#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"

#include <QCoroTask>
#include <QDate>
#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>

class BusyButton;
class QWidget;

// A back-office form made from its declaration. One send: the confirm button
// is busy from the press to the reply, so a second press sends nothing; the
// dialog closes only when the send reports success and keeps its input
// otherwise (whoever sends says "Hata"). What cannot be read is refused with
// "Uyarı" before anything is sent. Enter confirms, Esc closes.
class OfisFormDialog : public QDialog
{
    Q_OBJECT
public:
    // Sends the body; true only on a confirmed success.
    using Gonderen = std::function<QCoro::Task<bool>(Json govde)>;

    OfisFormDialog(Ofis::Form form, Gonderen gonderen, QWidget *parent = nullptr);

    const Ofis::Form &form() const { return m_form; }
    const Ofis::Girdi &girdi() const { return m_girdi; }
    // Puts a value into a field's widget as if it had been typed or chosen.
    void setDeger(const QString &anahtar, const QString &deger);
    BusyButton *onayDugmesi() const { return m_onay; }
    // The confirm button's step.
    void onayla();

private:
    QWidget *alanWidget(const Ofis::Alan &alan, QWidget *parent);
    void gorunurlukleriGuncelle();

    Ofis::Form m_form;
    Gonderen m_gonderen;
    Ofis::Girdi m_girdi;
    BusyButton *m_onay = nullptr;
    QHash<QString, QWidget *> m_satirlar;
    QHash<QString, std::function<void(const QString &)>> m_yazicilar;
};
