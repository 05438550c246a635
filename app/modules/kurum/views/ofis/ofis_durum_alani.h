#pragma once

#include <QHash>
#include <QPointer>

class EmptyState;
class OfisTablo;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

// The page's list area and its states: the spinner while loading, the
// cards (or sections, or a table, or a tab's body), the empty text with its
// button (a tab's own where declared), the failure with "Tekrar Dene", and
// the note over a list shown cut.
class OfisDurumAlani
{
public:
    explicit OfisDurumAlani(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The area at the end of `ustCol`, with the cards (or, in the column
    // layout, the sections) in it; `kayan`: in a scrolling column.
    void kur(QWidget *ust, QVBoxLayout *ustCol, bool kolon, bool kayan);
    QStackedWidget *alan() const { return m_alan; }
    // Whether the area shows the page's failure.
    bool hataGosteriliyor() const;
    // The failure state with "Tekrar Dene", made when first asked for (a
    // page that loads never makes it).
    EmptyState *hataDurumu();
    // The state shown for `n` cards and `toplam` rows shown in all (bars
    // counted), tab `sekme`'s `govde` where it has one, list `ad` shown.
    void goster(qsizetype n, qsizetype toplam, int sekme, QWidget *govde, const QString &ad);
    // A list longer than a page shows says so above its cards.
    void kesildiNotu();

private:
    // The spinner and the empty texts are made when first shown: a page
    // with rows never makes them.
    QWidget *yukleniyorDurumu();
    EmptyState *bosDurumu();
    // Tab `sekme`'s own empty text where it has a button or an icon of its
    // own, else the page's.
    EmptyState *bosDurumu(int sekme);
    void durumEkle(QWidget *durum);
    void bosEkle(EmptyState *bos);
    // A state not shown (spinner, empty text, failure) asks for no height:
    // the area is as tall as what it shows, and a pane with the empty text
    // needs no scroll bar for the failure's button.
    void durumBoylari();
    QWidget *kartlar() const;
    // The cards, where the page has a card list.
    void kartlariGoster();

    OfisSayfaBaglami &m_b;
    QStackedWidget *m_alan = nullptr; // spinner, cards, empty text, failure
    QWidget *m_yukleniyor = nullptr;
    QWidget *m_bolumler = nullptr; // the column layout's sections
    OfisTablo *m_tablo = nullptr;  // a declared table in place of the cards
    EmptyState *m_bos = nullptr;
    QHash<int, EmptyState *> m_sekmeBoslari; // tabs with a button or an icon of their own when empty
    EmptyState *m_hata = nullptr;
    bool m_kuruldu = false; // kur() has made the area
    bool m_bosVar = false;  // the page has words for an empty list
    QPointer<QWidget> m_odakYeri; // the last part made with the area, in the focus chain
    QLabel *m_kesildi = nullptr; // above the cards of a list shown cut
};
