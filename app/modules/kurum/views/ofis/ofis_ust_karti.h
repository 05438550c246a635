#pragma once

#include <QList>

class QColor;
class QLabel;
class QProgressBar;
class QToolButton;
class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

// The page's header card (`Sayfa::ust`): icon plate, title, the line under
// it, a large value, a right-hand pair and a bar where declared, light or a
// gradient; actions declared onto it sit at its end with their spinner.
class OfisUstKarti
{
public:
    explicit OfisUstKarti(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // Whether the page declares a header card.
    bool var() const;
    // The card in its margins at the end of `ustCol`; the frame's actions in
    // `eylemler` move onto it where the card takes them (`kartEylemli`).
    void kur(QWidget *ust, QVBoxLayout *ustCol, const QList<QWidget *> &eylemler, QToolButton *yenile,
             bool kartEylemli);
    // A plain page's actions without a card: a row of their own at its top
    // right, at the end of `ustCol`.
    void eylemSatiriKur(QWidget *ust, QVBoxLayout *ustCol, const QList<QWidget *> &eylemler);
    // Its texts, bar and look for `kayit` rows shown.
    void goster(qsizetype kayit);

private:
    // The line under the title takes space only with a text, and none over
    // the page's failure.
    void altiGoster();
    // The actions moved into `kap`'s layout with icons of `ikonRengi`.
    void eylemleriKoy(QWidget *kap, const QList<QWidget *> &eylemler, const QColor &ikonRengi) const;

    OfisSayfaBaglami &m_b;
    QLabel *m_alt = nullptr;
    QProgressBar *m_oran = nullptr; // the header's bar, where it has one
    QLabel *m_oranMetni = nullptr;
};
