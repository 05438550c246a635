#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QDialog>

#include <memory>

class BusyButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class KurumListeController;
class OfisSayfaView;

// A dialog over one declared list of a controller (a branch's students, its
// classes, the rows to choose from): a gradient header band with a close
// button or a title beside an icon plate, buttons over the list, the list
// drawn by the page kit (its spinner, empty text and failure) and the
// dialog's own buttons. With a selection declared, the confirm button counts
// the ticks, is enabled while there is one, stays busy until its reply and
// closes the dialog only on a success; a refusal keeps the ticks.
class OfisListeDialog : public QDialog
{
    Q_OBJECT
public:
    struct Dugme
    {
        QString etiket;
        IconGlyph ikon;
        std::function<void(OfisListeDialog &d)> calistir;
    };
    struct Duzen
    {
        QString baslik;
        IconGlyph ikon;
        // Valid: the title on a band in a gradient to `bantIkinci`.
        QColor bant;
        QColor bantIkinci;
        int genislik = 500;
        int enFazlaYukseklik = 600;
        // Outlined buttons over the list.
        QList<Dugme> ustDugmeler;
        // The closing button's text ("Kapat", "İptal"); empty: none.
        QString kapat;
        // The confirm of the ticks ("Ata (3)") and what it sends.
        std::function<QString(qsizetype)> onayMetni;
        IconGlyph onayIkonu;
        std::function<QCoro::Task<bool>(QList<qint64> secilenler)> onay;
        // Ticks that send one by one (a topic marked done): each tick or
        // untick of a row sends its id and new state at once; one at a time
        // (a tick while one is on its way is put back), a refusal puts the
        // tick back and a success closes the dialog.
        std::function<QCoro::Task<bool>(qint64 id, bool secili)> tikGonder;
        // The rows ticked as they arrive (those already done; without
        // `tikGonder`, the ticks it opens with).
        std::function<bool(const Json &satir)> isaretli;
        // A line under the title on the band; empty: none.
        QString altBaslik;
        // A bar over the list saying the ticks ("2 / 5 sınav seçili") from
        // the ticked and the shown rows, with text buttons that tick every
        // row and none; unset: no bar.
        std::function<QString(qsizetype secili, qsizetype hepsi)> secimMetni;
        QString hepsi = QStringLiteral("Tümü");
        QString hicbiri = QStringLiteral("Hiçbiri");
        // An outlined button in `ikinciRenk` before the confirm: it closes
        // the dialog, then runs its work; no label: none.
        Dugme ikinci;
        QColor ikinciRenk;
        // The confirm's colour; invalid: the role's.
        QColor onayRenk;
        // A press outside the dialog closes it as its close button does. It
        // is then not modal, so that the press reaches it; the window
        // behind takes no press or wheel while it is open.
        bool disaTiklayincaKapanir = false;
    };

    OfisListeDialog(std::shared_ptr<KurumListeController> c, Ofis::Sayfa sayfa, Duzen duzen,
                    QWidget *parent = nullptr);

    OfisSayfaView *sayfa() const { return m_sayfa; }
    BusyButton *onayDugmesi() const { return m_onay; }
    QLabel *secimYazisi() const { return m_secimYazisi; }
    // Opens over `pencere` and deletes itself once closed.
    static OfisListeDialog *ac(std::shared_ptr<KurumListeController> c, Ofis::Sayfa sayfa, Duzen duzen,
                               QWidget *pencere);
    // Opened over the controller's rows as last loaded: the dialog asks
    // nothing of its own and follows the page's reloads.
    static OfisListeDialog *yuklenenleAc(KurumListeController &c, Ofis::Sayfa sayfa, Duzen duzen, QWidget *pencere);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ustKur(QVBoxLayout *col, const QColor &birincil);
    void ustDugmeleriKur(QVBoxLayout *col, const QColor &birincil);
    QHBoxLayout *secimSatiriKur(QVBoxLayout *col);
    void secimDugmeleriKur(QHBoxLayout *secimSatiri, const QColor &birincil,
                           const std::shared_ptr<KurumListeController> &kaynak, const QString &liste);
    void isaretleriBagla(const std::shared_ptr<KurumListeController> &kaynak, const QString &liste);
    void altSatirKur(QVBoxLayout *col, const QColor &birincil);
    void onayla();
    void guncelle();
    // The ticks of the rows as they arrived, without sending.
    void isaretleriKoy(const QList<Json> &satirlar);
    QCoro::Task<> tikla(qint64 id, bool secili);

    Duzen m_duzen;
    OfisSayfaView *m_sayfa = nullptr;
    BusyButton *m_onay = nullptr;
    QLabel *m_secimYazisi = nullptr;
    QString m_liste;
    std::shared_ptr<KurumListeController> m_kaynak;
    bool m_onayBoyandi = false;
    bool m_sessiz = false;  // ticks put in place, not sent
    bool m_gidiyor = false; // a tick on its way
};
