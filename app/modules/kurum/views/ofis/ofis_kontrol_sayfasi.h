#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QCoroTask>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

class AppShell;
class KurumListeController;
class OfisKartModel;
class QLabel;
class QListView;
class QStackedWidget;

namespace Ofis {
// A page over a registered list controller, as data.
struct KontrolSayfasi
{
    QString baslik;
    QStringList iz;
    // Framed by AppShell; off: a plain page on the light background.
    bool cerceve = true;
    QString liste; // the controller's list the cards show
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
    void dugmeCalistir(const Json &satir);

    std::shared_ptr<KurumListeController> m_c;
    Ofis::KontrolSayfasi m_d;
    OfisKartModel *m_model = nullptr;
    QListView *m_list = nullptr;
    QStackedWidget *m_yigin = nullptr;
    QLabel *m_ustAlt = nullptr;
    AppShell *m_shell = nullptr;
    QPointer<QPushButton> m_fab; // on the plain page only
};
