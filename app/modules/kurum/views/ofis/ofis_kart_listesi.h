#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

class OfisKartDelegate;
class OfisKartModel;
class OfisSecim;
class QMenu;
class SwipeToDelete;

// The card list of a back-office page: the model's cards painted by the
// card delegate. It turns what the user does on a card into what was asked
// for: a row action by name (a foot button, a menu entry, the card's button,
// the Delete key or a swipe for the card's delete action), a tap (the page
// opens the detail; a card with opened lines opens them itself) and tick
// changes (in the selection it is given).
class OfisKartListesi : public QListView
{
    Q_OBJECT
public:
    explicit OfisKartListesi(OfisKartModel *model, QWidget *parent = nullptr);

    OfisKartModel *kartModeli() const { return m_model; }
    OfisKartDelegate *kartDelegesi() const { return m_delegate; }

    // The ticks the cards' tick boxes show and change; none by default.
    void setSecim(OfisSecim *secim);
    OfisSecim *secim() const;
    // Cards swiped to the left ask for their delete action.
    void setKaydirarakSilme(bool acik);
    // A tap anywhere on a card with a tick box ticks it (a bulk mode).
    void setDokununcaSec(bool acik) { m_dokununcaSec = acik; }
    // Tiles in columns, each at least `enAz` px wide (0: one card a row).
    void setIzgara(int enAz);
    // At most `sutun` columns of the grid (0: as many as fit); with a
    // least width of 1, exactly that many.
    void setIzgaraEnFazla(int sutun);
    // As tall as its cards, for a column that scrolls around it.
    void setIcerigeUyar(bool acik);
    // One sideways row of tiles `genislik` px wide, as tall as the tallest.
    void setSerit(int genislik);
    // Room under the last card (a floating button over the list): the
    // cards scroll out from under the button.
    void setAltBosluk(int px);
    int altBosluk() const { return m_altBosluk; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Opens the card menu of `row` with its top right corner at `globalPos`,
    // kept inside the window. The menu closes itself.
    QMenu *menuAc(int row, const QPoint &globalPos);
    // The row's delete action, as the Delete key asks for it.
    bool silmeIste(int row);

Q_SIGNALS:
    void eylemIstendi(int row, const QString &eylem);
    void dokunuldu(int row);
    void secimDegisti();
    // A long press (or a Ctrl-click) on a card without a tick box: the page
    // may start ticking there.
    void secimIstendi(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tiklandi(int row, int alan, const QPoint &globalPos);
    // Says the layout its height once the cards or the width changed.
    void boyutDegisti();
    int icerikYuksekligi() const;
    // A column as tall as its cards measures them a slice per turn of the
    // event loop (a long reply would take one frame for every card): the rows
    // not measured yet count as the measured ones' mean until they are.
    bool dilimle() const;
    void olcumuSifirla();
    void olcmeyiSurdur();
    void degisenleriOlc(const QModelIndex &ilk, const QModelIndex &son);
    // Around the model's change of its rows: the top card and its offset,
    // then the whole list laid out at once (its heights are known but for
    // the rows replaced) with that card where it was.
    void yeriTut();
    void yerineKoy();

    OfisKartModel *m_model;
    OfisKartDelegate *m_delegate;
    QPointer<OfisSecim> m_secim;
    SwipeToDelete *m_kaydirma = nullptr;
    int m_izgara = 0;
    bool m_icerigeUyar = false;
    int m_serit = 0;
    int m_altBosluk = 0;
    bool m_dokununcaSec = false;
    int m_sonGenislik = -1;
    QPersistentModelIndex m_ust;
    int m_ustY = 0;
    mutable QList<int> m_boylar; // the measured rows' heights, from the top
    mutable qint64 m_boylarToplami = 0;
    mutable int m_olcumGenisligi = -1;
    mutable bool m_olcumBekliyor = false;
};
