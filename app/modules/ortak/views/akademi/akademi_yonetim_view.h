#pragma once

#include "akademi_yonetim_state.h"

#include <QWidget>

class EmptyState;
class AkademiIcerikListesi;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class StatCard;

// The academy page of counsellors, teachers and institutions: their own
// videos and PDFs with totals, search and delete, and the add page in its
// place when one is open.
class AkademiYonetimView : public QWidget
{
    Q_OBJECT
public:
    AkademiYonetimView(AkademiYonetimState::Parametreler parametreler,
                       bool embedded = true,
                       QWidget *parent = nullptr);

    AkademiYonetimState &state() const { return *m_state; }
    AkademiIcerikListesi *liste(AkademiTip tip) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *baslik(QWidget *parent);
    QWidget *icerik(QWidget *parent);
    QWidget *sekmeSayfasi(AkademiTip tip, QWidget *parent);
    void goster();
    void eklemeyiGoster();
    void silSor(const AkademiIcerik &icerik);
    void fabYerlestir();

    AkademiYonetimState *m_state;
    QStackedWidget *m_sayfa;    // list page or add page
    QStackedWidget *m_govde = nullptr;    // loading, contents or the failure
    EmptyState *m_hata = nullptr;
    QStackedWidget *m_sekmeler = nullptr; // the two tab pages
    QTabBar *m_tabBar = nullptr;
    QLineEdit *m_arama = nullptr;
    StatCard *m_video = nullptr;
    StatCard *m_pdf = nullptr;
    StatCard *m_izlenme = nullptr;
    QLabel *m_videoRozet = nullptr;
    QLabel *m_pdfRozet = nullptr;
    struct Sekme
    {
        QStackedWidget *yigin = nullptr;
        AkademiIcerikListesi *liste = nullptr;
        QLabel *bosBaslik = nullptr;
        QLabel *bosIpucu = nullptr;
    };
    Sekme m_videoSekme;
    Sekme m_pdfSekme;
    QPushButton *m_fab = nullptr;
    QWidget *m_ekle = nullptr;
};
