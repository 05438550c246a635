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
    OfisKartModel *model() const { return m_model; }
    OfisArama *arama() const { return m_arama; }
    // The value chosen in filter `ad` (a local filter's is the page's own).
    QString secim(const QString &ad) const;
    // Chooses `kod` in filter `ad`: a local filter narrows the rows shown,
    // another asks the controller to load again.
    void filtreSec(const QString &ad, const QString &kod);
    // The ticks of a page that declares a selection; null otherwise.
    OfisSecim *isaretliler() const { return m_secim; }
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
    // The controller's own read of the page's list is on its way (`Sayfa::okumaSuruyor`).
    bool okumaSuruyor() const;
    void kur();
    QWidget *govde();
    // A card list over `model` and what its cards ask for, in one place.
    OfisKartListesi *kartListesiKur(OfisKartModel *model, QWidget *parent);
    // A model over another list of the controller (a section, the strip).
    OfisKartModel *ekModel(const QString &liste, const std::function<Ofis::Kart(const Json &)> &kart, bool bolum);
    QWidget *seritKur(QWidget *parent);
    // The summary's figures (`row`, or the sideways `scroll` holding it) put
    // into the declared titled card at the top of `box`.
    void ozetBasliginaKoy(QWidget *box, QWidget *row, QScrollArea *scroll);
    // The list area as it stands, laid over itself and fading out.
    void gecisBaslat();
    // The declared form shown in the page, in its card.
    QWidget *sayfaFormuKur(QWidget *parent);
    // A page form's card: the page's own, or a column section's.
    QWidget *formKartiKur(Ofis::SayfaFormu f, QWidget *parent);
    OfisFormPaneli::Gonderen formGonderen(const Ofis::SayfaFormu &f) const;
    QWidget *bolumlerKur(QWidget *parent);
    // A section's card of bars (`Bolum::cubuklar`), in its margins.
    QWidget *bolumKur(const Ofis::Bolum &b, QWidget *parent);
    // A section of value rows, of a share card or of a solid button; null
    // for another kind.
    QWidget *ozelBolumKur(const Ofis::Bolum &b, QWidget *parent);
    // A section's button (`Bolum::isDugmesi`, `Bolum::dugmeler`).
    QWidget *ozetKutulariKur(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    QPushButton *bolumDugmesiKur(const Ofis::BolumDugmesi &d, const Ofis::Bolum &b, QWidget *parent, int boy);
    // The side sections beside the others or under them, by the window's width.
    void yanDuzeni();
    void eylemIste(OfisKartModel *model, int row, const QString &eylem);
    void detayGoster(const Json &satir);
    Ofis::Kart kartYap(const Json &satir) const;
    // Offers only the actions that can run on the row; busy while one is sent.
    Ofis::Kart kartHazirla(Ofis::Kart k, const Json &satir) const;
    QWidget *ozetSatiri(QWidget *parent);
    // "Tümünü Seç" and the count of ticked rows.
    QWidget *secimCubugu(QWidget *parent);
    // A filter's row; a drop-down declared beside the one before it goes
    // into that one's row (`yanina`).
    QWidget *filtreSatiri(QWidget *parent, const Ofis::Filtre &f, QScrollArea *yanina = nullptr);
    QToolButton *eylemDugmesiKur(const Ofis::SayfaEylemi &e);
    QWidget *aramaKur(QWidget *parent);
    // The count strip (`Sayfa::bant`), hidden while its count is 0.
    QWidget *bantKur(QWidget *parent);
    const Ofis::Filtre *filtre(const QString &ad) const;
    // The filter's declared values, then those of its loaded list.
    QList<Ofis::FiltreDegeri> degerler(const Ofis::Filtre &f) const;
    // The shown list changed: its search text is made once, then `suz`.
    void satirlariKoy();
    // The loaded rows narrowed by the search text and the local filters.
    void suz();
    void goster();
    void kesildiNotu();
    int seciliSekme() const;
    // The body of tab `i`, made on first show; null when it declares none.
    QWidget *sekmeGovdesi(int i);
    QString gosterilenListe() const;
    // The selected tab's button row above its `n` cards, the others' hidden.
    void dugmeSatirlariniGoster(int sekme, qsizetype n);
    QWidget *dugmeSatiriKur(const Ofis::Sekme &t);

    std::shared_ptr<KurumListeController> m_c;
    bool m_kendiController = false; // made for this page, closed with it
    Ofis::Sayfa m_sayfa;
    AppShell *m_shell = nullptr;
    QStackedWidget *m_alan = nullptr; // spinner, cards, empty text, failure
    QWidget *m_yukleniyor = nullptr;
    OfisKartListesi *m_kartlar = nullptr;
    QWidget *m_bolumler = nullptr; // the column layout's sections
    OfisTablo *m_tablo = nullptr;   // a declared table in place of the cards
    struct EkListe
    {
        OfisKartModel *model;
        QString liste;
        bool bolum; // a section (else the strip)
    };
    QList<EkListe> m_ekListeler;
    EmptyState *m_bos = nullptr;
    QHash<int, EmptyState *> m_sekmeBoslari; // tabs with a button or an icon of their own when empty
    QHash<int, QWidget *> m_ustBolumler;     // a tab's section over its cards, made when first shown
    QHash<int, QWidget *> m_dugmeSatirlari;  // made when their tab first shows enough cards
    QHash<int, QWidget *> m_sekmeGovdeleri; // made on first show
    EmptyState *m_hata = nullptr;
    OfisKartModel *m_model = nullptr;
    OfisSecim *m_secim = nullptr;
    QTabBar *m_sekmeler = nullptr;
    QLabel *m_ustAlt = nullptr;
    QProgressBar *m_ustOran = nullptr; // the header's bar, where it has one
    QLabel *m_ustOranMetni = nullptr;
    QLabel *m_kesildi = nullptr; // above the cards of a list shown cut
    QPointer<QPushButton> m_fab; // on the plain page only
    QPointer<QToolButton> m_yuzenMenu; // above the floating button
    QPointer<QWidget> m_gecis;          // the former tab fading out
    int m_fabYuksekligi = 0;
    QString m_gosterilen;
    int m_grupSekmesi = -1; // the tab whose grouping the cards follow
    QList<Json> m_kaynak; // the shown list as loaded
    OfisArama *m_arama = nullptr;
    OfisAramaDizini m_dizin;
    QString m_aranan; // lower-cased
    QHash<QString, QString> m_yereller; // local filters' values
    bool m_gosterildi = false;
    bool m_kuruluyor = false; // the page's own body waits for the first load
    bool m_gizlendi = false;
    QBoxLayout *m_yanKutusu = nullptr; // the side sections' columns (`Sayfa::yanEsigi`)
    QList<std::function<void()>> m_guncelleyiciler;
    qsizetype m_cubukSayisi = 0; // the bars of the sections shown
};
