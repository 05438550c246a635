#pragma once

#include "ofis_arama.h"
#include "ofis_form_paneli.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ofis {
// A declared page for a tab's body (`Sekme::sayfa`): no frame, the column
// layout, filled by the page's own load and busy while it runs.
Sayfa sekmeGovdesi();
} // namespace Ofis

class AppShell;
class EmptyState;
class OfisKartListesi;
class OfisKartModel;
class OfisSecim;
class QBoxLayout;
class OfisTablo;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;
struct OfisSayfaBaglami;
struct OfisSayfaDuzeni;

// A back-office page drawn from its declaration over a list controller: the
// frame and its actions (buttons, labelled buttons, menus), a header card,
// summary cards, a search field, filter chips or drop-downs, tabs, the card
// list (model/view) and, in the list area only, the spinner, the empty text
// or the failure state; the detail sheet, the forms, the row
// actions and the floating button. A record page owns an unregistered
// controller made from its declaration and loads after its first frame; a
// page over a registered controller uses that one. Shown again, it asks the
// service again (the rows stay meanwhile); F5 does the same. Its own
// controller closes with it: what is still on its way then says nothing.
//
// The frame builds the page from parts that share one `OfisSayfaBaglami`
// (ofis_sayfa_baglami.h), each part in its own file of this folder.
class OfisSayfaView : public QWidget
{
    Q_OBJECT
public:
    explicit OfisSayfaView(Ofis::Sayfa sayfa, QWidget *parent = nullptr);
    OfisSayfaView(std::shared_ptr<KurumListeController> c, Ofis::Sayfa sayfa, QWidget *parent = nullptr);
    ~OfisSayfaView() override;

    const Ofis::Sayfa &sayfa() const { return m_sayfa; }
    KurumListeController *controller() const { return m_c.get(); }
    AppShell *shell() const { return m_shell; }
    OfisKartModel *model() const;
    // The list of the page's own cards.
    OfisKartListesi *kartListesi() const;
    OfisArama *arama() const;
    // The value chosen in filter `ad` (a local filter's is the page's own).
    QString secim(const QString &ad) const;
    // Chooses `kod` in filter `ad`: a local filter narrows the rows shown,
    // another asks the controller to load again.
    void filtreSec(const QString &ad, const QString &kod);
    // The ticks of a page that declares a selection; null otherwise.
    OfisSecim *isaretliler() const;
    // The ticked rows of the list shown, in the order they were ticked.
    QList<Json> seciliSatirlar() const;
    // Opens the named form of the declaration.
    void formAc(const QString &ad);
    void detayAc(int row);
    void eylemCalistir(const Ofis::SayfaEylemi &e);
    // The card's button of `row`: its row action, or the card's menu opened
    // at `globalPos` when the card has one.
    void dugmeyeBasildi(int row, const QPoint &globalPos);
    // Runs the row action `eylem` on `row` (asked first where it declares a
    // question); nothing while that row's send is on its way.
    void satirEylemiIste(int row, const QString &eylem);
    void yenile();
    // F5 and "Yenile": the page's pull (`Sayfa::yenileme`), else `yenile`.
    void elleYenile();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct OfisSayfaBaglami;

    // The controller's own read of the page's list is on its way (`Sayfa::okumaSuruyor`).
    bool okumaSuruyor() const;
    void kur();
    // The frame (the shell, or the plain page) around the body, and the
    // body's columns.
    OfisSayfaDuzeni cerceveKur(QList<QWidget *> eylemler, QPushButton *fab);
    // Header card, tabs, strip, stepper, summary, search and filters.
    void ustuKur(const OfisSayfaDuzeni &d, const QList<QWidget *> &kartEylemleri, QToolButton *yenile, bool kartEylemli);
    // What stands between the header and the list area.
    void icerigiKur(const OfisSayfaDuzeni &d);
    // The strip under the list, the scrolling column closed, room for the floating button.
    void altiKur(const OfisSayfaDuzeni &d, QPushButton *fab);
    // Rows are put in only when a list changes; flags only switch the area.
    void listeleriIzle();
    void durumlariIzle();
    void goster();

    std::shared_ptr<KurumListeController> m_c;
    bool m_kendiController = false; // made for this page, closed with it
    Ofis::Sayfa m_sayfa;
    std::unique_ptr<OfisSayfaBaglami> m_b; // the parts
    AppShell *m_shell = nullptr;
    bool m_gosterildi = false;
    bool m_gizlendi = false;
};
