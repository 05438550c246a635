#pragma once

#include "models/akademi/akademi_models.h"

#include <QWidget>

class AkademiSeviyelerState;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// Every academy level for one content type, from the cache at once and then
// from the service; a level opens in the academy browser.
class AkademiSeviyeListesiView : public QWidget
{
    Q_OBJECT
public:
    explicit AkademiSeviyeListesiView(AkademiTip tip, QWidget *parent = nullptr);

    AkademiTip tip() const { return m_tip; }
    AkademiSeviyelerState &state() const { return *m_state; }
    QString baslik() const;
    void yenile();

Q_SIGNALS:
    void seviyeAcildi(const AkademiSeviye &seviye, AkademiTip tip);
    void geriIstendi();

private:
    void guncelle();

    AkademiTip m_tip;
    AkademiSeviyelerState *m_state;
    QStackedWidget *m_yigin = nullptr;
    QVBoxLayout *m_liste = nullptr;
    QWidget *m_spinner = nullptr;
};
