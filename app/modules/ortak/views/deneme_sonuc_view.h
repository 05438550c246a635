#pragma once

#include "modules/ortak/controllers/deneme_sonuc_state.h"

#include <QColor>
#include <QListView>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The result cards as a list view: a delegate paints the header, the
// subject chips and the rank line of each row.
class DenemeSonucListesi : public QListView
{
    Q_OBJECT
public:
    struct Gorunum
    {
        QColor vurgu;                 // score, icon tile, tag
        bool renkliSiraKutusu = true; // the rank line in a tinted box
    };
    explicit DenemeSonucListesi(Gorunum gorunum, QWidget *parent = nullptr);
    void setSonuclar(const QList<Json> &rows);
    int satirSayisi() const;
    // The texts a card shows, top to bottom (tests read them).
    QStringList kartMetinleri(int row) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Someone's trial exam results: a spinner while loading, an empty or failed
// state, or the cards in the reply's order, with a refresh (button, F5).
class DenemeSonucView : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        DenemeSonucState::Kaynak kaynak;
        QString bosBaslik;
        QString bosAciklama;
        DenemeSonucListesi::Gorunum gorunum;
        // Drawn above the cards (a summary), built again after each load.
        std::function<QWidget *(const DenemeSonucState &)> ust;
    };
    explicit DenemeSonucView(Config config, QWidget *parent = nullptr);

    DenemeSonucState &state() const { return *m_state; }
    DenemeSonucListesi *liste() const { return m_liste; }
    void yenile();

private:
    void guncelle();

    Config m_config;
    DenemeSonucState *m_state;
    QStackedWidget *m_yigin = nullptr;
    DenemeSonucListesi *m_liste = nullptr;
    QLabel *m_bosBaslik = nullptr;
    QVBoxLayout *m_ustKutu = nullptr;
};
