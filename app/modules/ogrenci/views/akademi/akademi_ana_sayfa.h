#pragma once

#include "models/akademi/akademi_models.h"

#include <QWidget>

class AkademiSeviyelerState;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// The academy's first page: the hero with greeting, search and watching
// totals, the continue-learning card, the library's two modules, the grid of
// levels and the age of the cached level list.
class AkademiAnaSayfa : public QWidget
{
    Q_OBJECT
public:
    explicit AkademiAnaSayfa(QWidget *parent = nullptr);

    AkademiSeviyelerState &state() const { return *m_state; }
    QLineEdit *aramaAlani() const { return m_arama; }
    // Reloads the levels and totals (the refresh button, F5).
    void yenile();

    // The level grid's tiles, in order (tests click them).
    QList<QWidget *> kartlar() const;

Q_SIGNALS:
    void seviyeAcildi(const AkademiSeviye &seviye, AkademiTip tip);
    void seviyeListesiAcildi(AkademiTip tip);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *hero();
    QWidget *iskelet();
    QWidget *anaGovde();
    void guncelle();
    void izgarayiKur();
    void istatistikKur();
    void kartBoyutla();

    AkademiSeviyelerState *m_state;
    QStackedWidget *m_yigin = nullptr;
    QLineEdit *m_arama = nullptr;
    QLabel *m_karsilama = nullptr;
    QWidget *m_istatistikKutu = nullptr;
    QWidget *m_devamKutu = nullptr;
    QLabel *m_kutuphaneAlt = nullptr;
    QLabel *m_videoAlt = nullptr;
    QLabel *m_pdfAlt = nullptr;
    QLabel *m_seviyeAlt = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_izgara = nullptr;
    QLabel *m_onbellek = nullptr;
    QVBoxLayout *m_kolon = nullptr;
    bool m_masaustu = false;
    bool m_kenarKuruldu = false;
};
