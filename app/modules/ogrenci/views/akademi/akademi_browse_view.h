#pragma once

#include "models/akademi/akademi_models.h"

#include <QPointer>
#include <QWidget>

class AkademiBrowseState;
class AkademiIcerikGrid;
class AkademiPlayerView;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// One level of the academy for one content type: its courses, a course's
// topics, a topic's contents as cards and one content in the player, each
// step under a dark header with the trail, the type and the counts.
class AkademiBrowseView : public QWidget
{
    Q_OBJECT
public:
    AkademiBrowseView(AkademiSeviye seviye, AkademiTip tip, QWidget *parent = nullptr);
    ~AkademiBrowseView() override;

    AkademiBrowseState &state() const { return *m_state; }
    AkademiIcerikGrid *grid() const { return m_grid; }
    AkademiPlayerView *player() const;
    // One step back; false on the course list (the page should close).
    bool geri();
    void yenile();

Q_SIGNALS:
    void kapatIstendi();

private:
    QWidget *baslikAlani();
    void guncelle();
    void dersleriKur();
    void konulariKur();
    void oynaticiKur();

    AkademiBrowseState *m_state;
    QStackedWidget *m_ustYigin = nullptr; // hero header or player bar
    QLabel *m_baslik = nullptr;
    QLabel *m_buyukBaslik = nullptr;
    QLabel *m_iz = nullptr;
    QLabel *m_sayi = nullptr;
    QLabel *m_oynatBaslik = nullptr;
    QWidget *m_spinner = nullptr;
    QStackedWidget *m_govde = nullptr;
    QVBoxLayout *m_dersler = nullptr;
    QVBoxLayout *m_konular = nullptr;
    AkademiIcerikGrid *m_grid = nullptr;
    QWidget *m_icerikBos = nullptr;
    QStackedWidget *m_icerikYigin = nullptr;
    QWidget *m_oynatKutu = nullptr;
    QPointer<AkademiPlayerView> m_player;
    qint64 m_playerId = -1;
};
