#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include "core/rx.h"

#include <QCoroTask>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

class AppShell;
class EmptyState;
class KurumListeController;
class OfisKartModel;
class QLabel;
class QListView;
class QStackedWidget;

namespace Ofis {
// A row of choices above the list that sets a context of the controller (a
// day): the chosen one filled with `renk`, the others grey.
struct KontrolCipleri
{
    QStringList degerler; // the labels, which are also the values
    const Rx<QString> *secili = nullptr;
    QColor renk;
    std::function<void(const QString &)> sec;
};

struct KontrolSekmesi
{
    QString baslik;
    QString liste;
    std::function<Kart(const Json &)> kart;
};

// Tabs over the controller's lists; choosing one loads nothing.
struct KontrolSekmeleri
{
    QList<KontrolSekmesi> sekmeler;
    Rx<int> *secili = nullptr;
    QColor renk;
    bool esit = true; // equal widths; off: each as wide as its label, scrolling
};

// A card of an icon plate in `renk`, the title member (text only) and the
// line member under it (a number shows its digits unless `yalnizMetin`).
std::function<Kart(const Json &)>
satirKarti(IconGlyph ikon, QColor renk, std::string baslik, std::string satir, bool yalnizMetin = false);

// A page over a registered list controller, as data.
struct KontrolSayfasi
{
    QString baslik;
    QStringList iz;
    // Framed by AppShell; off: a plain page on the light background.
    bool cerceve = true;
    QString liste; // the controller's list the cards show
    // Shown when the list is empty (empty: nothing is shown).
    QString bosMetin;
    KontrolCipleri cipler;
    KontrolSekmeleri sekmeler; // when set, the cards show the chosen tab's list
    std::function<Kart(const Json &)> kart;
    YuzenButon yuzen;
    Form form;
    // Hands the form's body to the controller; true on a confirmed success.
    std::function<QCoro::Task<bool>(Json govde)> ekle;
    // The card's button: a menu with this one entry ("Sil"), or empty to run at once.
    QString dugmeMenusu;
    std::function<QCoro::Task<bool>(const Json &satir)> dugme;
    // Asked before the button's action, naming the row; empty: not asked.
    std::function<QString(const Json &satir)> dugmeSorusu;
    // A header card above the list: its icon, title and the line under it
    // made from the number of rows (no title: none).
    IconGlyph ustIkon;
    QString ustBaslik;
    std::function<QString(qsizetype)> ustAlt;
};
} // namespace Ofis

// The controller page: the cards of a controller's list (model/view), a
// spinner while it loads an empty list, the add dialog behind the floating
// button and the card's button. The controller outlives the page.
class OfisKontrolSayfasi : public QWidget
{
    Q_OBJECT
public:
    OfisKontrolSayfasi(std::shared_ptr<KurumListeController> c, Ofis::KontrolSayfasi d,
                       QWidget *parent = nullptr);

    const Ofis::KontrolSayfasi &tanim() const { return m_d; }
    OfisKartModel *model() const { return m_model; }
    void formAc();
    // What the card's button of `row` does (asked first where the page says).
    void dugmeyeBasildi(int row, const QPoint &globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void goster();
    QString gosterilenListe() const;
    QWidget *secimSatiri(QWidget *parent, const QStringList &etiketler, const QColor &renk, bool esit,
                         std::function<void(int)> sec, std::function<int()> secili);
    void dugmeCalistir(const Json &satir);

    std::shared_ptr<KurumListeController> m_c;
    Ofis::KontrolSayfasi m_d;
    OfisKartModel *m_model = nullptr;
    QListView *m_list = nullptr;
    QStackedWidget *m_yigin = nullptr;
    QLabel *m_ustAlt = nullptr;
    QLabel *m_bos = nullptr;
    EmptyState *m_hata = nullptr;
    QList<std::function<void()>> m_secimler;
    AppShell *m_shell = nullptr;
    QPointer<QPushButton> m_fab; // on the plain page only
};
