#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"

#include <QCoroTask>
#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class BusyButton;
class OfisOgelerAlani;
class OgeDurumu;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace OfisFormAyrinti {
class TarihSatiri;
// A text field's caret put at `konum` (clamped to its text); nothing for a
// negative one or another kind of field.
void imleciKoy(QWidget *field, int konum);
// A text field's selection told to `yaz` on each change while it has focus.
void secimiIzle(QWidget *field, std::function<void(Ofis::MetinSecimi)> yaz);
}

// A back-office form's fields and its send, made from its declaration: the
// body of the form dialog, and on its own a form that stands in a page (a
// settings tab). One send: the confirm button is busy from the press to the
// reply, so a second press sends nothing; what cannot be read, or what the
// form's check refuses, is refused with "Uyarı" before anything is sent.
class OfisFormPaneli : public QWidget
{
    Q_OBJECT
public:
    // Sends the body; true only on a confirmed success.
    using Gonderen = std::function<QCoro::Task<bool>(Json govde)>;
    // In a page the form grows with its fields and Enter in a text field
    // confirms; in a dialog the fields scroll and the dialog's default button confirms.
    enum class Yer { sayfa, dialog };

    OfisFormPaneli(Ofis::Form form, Gonderen gonderen, QWidget *parent = nullptr, Yer yer = Yer::sayfa);
    ~OfisFormPaneli() override;

    const Ofis::Form &form() const { return m_form; }
    const Ofis::Girdi &girdi() const { return m_girdi; }
    // The input the form opened with (a masked password equal to it is not sent).
    const Ofis::Girdi &acilan() const { return m_acilan; }
    // Puts a value into a field's widget as if it had been typed or chosen.
    void setDeger(const QString &anahtar, const QString &deger);
    // Replaces a choice field's options while the form is open (a list that
    // arrived late); the chosen code stays when the new list has it.
    void setSecenekler(const QString &anahtar, const QList<Ofis::Secenek> &secenekler);
    // Works the starting input out again and shows it (the settings arrived).
    void yenidenBaslat();

    BusyButton *onayDugmesi() const { return m_onay; }
    // The row of the confirm button, for buttons standing beside it.
    QHBoxLayout *dugmeSirasi() const { return m_dugmeler; }
    // The fields' scroll area in a dialog; none in a page.
    QScrollArea *kaydirma() const { return m_kaydirma; }
    // The confirm button's step.
    void onayla();
    // The items of the form's `ogeler` part and their editor; null without one.
    OgeDurumu *ogeDurumu() const { return m_ogeDurumu.get(); }
    OfisOgelerAlani *ogelerAlani() const { return m_ogelerAlani; }

Q_SIGNALS:
    // A send reported success.
    void gonderildi();

private:
    using Yazici = std::function<void(const QString &)>;

    // The fields in rows, a section's heading before its first one.
    void alanlariKur(QVBoxLayout *fields, QWidget *content);
    void onayDugmesiKur(QVBoxLayout *col);
    // A field's row: its label, its widget, its counter and notes.
    QWidget *alanWidget(const Ofis::Alan &alan, QWidget *parent);
    // The widget of the field's kind, its writer kept under its key; a line
    // to go under it in `altNot`.
    QWidget *turunWidgeti(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent,
                          QLabel *&altNot);
    QWidget *metinAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent);
    QWidget *satirlarAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent);
    QWidget *secimAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent,
                        QLabel *&altNot);
    QWidget *tarihAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent);
    QWidget *saatAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent);
    QWidget *dosyaAlani(const Ofis::Alan &alan, const QString &baslangic, QWidget *parent);
    QWidget *kaydiracAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent);
    QWidget *anahtarAlani(const Ofis::Alan &alan, const QString &baslangic, const Yazici &yaz, QWidget *parent);
    // The tick rows of an `isaretler` field, over its choices.
    QWidget *isaretListesi(const Ofis::Alan &alan, const QString &baslangic, std::function<void(const QString &)> yaz,
                           QWidget *parent);
    // The "n/most" line under a text field.
    QLabel *sayacKur(const Ofis::Alan &alan, QWidget *field, const QString &baslangic, QWidget *parent);
    // The label over the field, with the field's menu button beside it.
    void etiketKur(const Ofis::Alan &alan, QWidget *field, QVBoxLayout *v, QWidget *parent);
    // The field itself, with its side button beside it.
    void alaniKoy(const Ofis::Alan &alan, QWidget *field, QVBoxLayout *v, QWidget *parent);
    // A field's menu button (`Alan::ekMenu`) and its own send button.
    QToolButton *ekMenuDugmesi(const Ofis::Alan &alan, QWidget *field, QWidget *parent);
    BusyButton *kendiDugmesiKur(const Ofis::Alan &alan, QWidget *parent);
    void yaz(const QString &anahtar, const QString &deger);
    // Reads a field's choices again and shows `deger` in it (a side button's value).
    void secenekleriYenile(const QString &anahtar, const QString &deger);
    void gorunurlukleriGuncelle();
    void tarihSinirlariniGuncelle();
    // The fields' `hesapNotu` lines from the input as it is now.
    void hesapNotlariniGuncelle();
    // The confirm button is off while a required choice that opened empty has none.
    void onayDurumu();

    Ofis::Form m_form;
    Gonderen m_gonderen;
    Yer m_yer;
    Ofis::Girdi m_girdi;
    Ofis::Girdi m_acilan;
    BusyButton *m_onay = nullptr;
    QHBoxLayout *m_dugmeler = nullptr;
    QScrollArea *m_kaydirma = nullptr;
    QHash<QString, QWidget *> m_satirlar;
    QHash<QString, std::function<void(const QString &)>> m_yazicilar;
    QHash<QString, std::function<void(const QList<Ofis::Secenek> &)>> m_secenekYazicilari;
    QHash<QString, OfisFormAyrinti::TarihSatiri *> m_tarihler;
    QHash<QString, QLabel *> m_hesapNotlari;
    // A slider's label followed by its value.
    QHash<QString, std::function<void(const QString &)>> m_etiketYazicilari;
    bool m_degisiyor = false; // the form's `degisince` is filling fields
    std::unique_ptr<OgeDurumu> m_ogeDurumu;
    OfisOgelerAlani *m_ogelerAlani = nullptr;
};
