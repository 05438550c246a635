#pragma once

#include <QWidget>

class QBoxLayout;
class QFrame;
class QScrollArea;

// Two panes of a page: side by side from a width on, one above the other
// below it; each pane scrolls by itself. Crossing the width moves the panes,
// it never makes them again, so what they hold (input, selection, scroll
// place) stays. The page fills `birinci()` and `ikinci()`.
class OfisIkiPanel : public QWidget
{
    Q_OBJECT
public:
    struct Duzen
    {
        // Side by side from this width on.
        int esik = 1024;
        // The first pane's width side by side; 0: the width is shared by the shares below.
        int birinciGenislik = 0;
        // Shares of the width side by side, of the height one above the other.
        int birinciPay = 1;
        int ikinciPay = 1;
        int aralik = 16;
        // A 1 px line between the panes.
        bool ayirici = false;
        // One above the other: the first pane only as tall as what it holds,
        // at most its share of the height; the second takes the rest.
        bool birinciIcerigeGore = false;
    };

    explicit OfisIkiPanel(Duzen duzen, QWidget *parent = nullptr);

    // The panes' contents, resized to their pane's width.
    QWidget *birinci() const { return m_birinci; }
    QWidget *ikinci() const { return m_ikinci; }
    QScrollArea *birinciKaydirma() const { return m_birinciKaydirma; }
    QScrollArea *ikinciKaydirma() const { return m_ikinciKaydirma; }

    // The width that decides the layout (the window's, where the page says
    // so); until one is given, the panel's own.
    void setGenislik(int genislik);
    bool yanYana() const { return m_yanYana; }

Q_SIGNALS:
    void duzenDegisti(bool yanYana);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void yerlestir(int genislik);
    // The first pane's height one above the other (`birinciIcerigeGore`).
    void birinciBoyu();

    Duzen m_duzen;
    bool m_yanYana = false;
    bool m_genislikVerildi = false;
    QBoxLayout *m_kutu = nullptr;
    QScrollArea *m_birinciKaydirma = nullptr;
    QScrollArea *m_ikinciKaydirma = nullptr;
    QWidget *m_birinci = nullptr;
    QWidget *m_ikinci = nullptr;
    QFrame *m_ayirici = nullptr;
};
