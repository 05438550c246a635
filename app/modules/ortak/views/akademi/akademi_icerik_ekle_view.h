#pragma once

#include "akademi_icerik_ekle_state.h"

#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

// The add-content page standing in the academy page's place: one video or
// one PDF filed under a level, a course and a topic.
class AkademiIcerikEkleView : public QWidget
{
    Q_OBJECT
public:
    AkademiIcerikEkleView(AkademiTip tip,
                          AkademiYukleyenRol rol,
                          qint64 yukleyenId,
                          const QString &yukleyenAd,
                          AkademiIcerikEkleState::Kapat onKapat,
                          QWidget *parent = nullptr);

    AkademiIcerikEkleState &state() const { return *m_state; }
    QColor vurgu() const;

private:
    QWidget *baslik();
    QWidget *form();
    QWidget *dosyaAlani();

    AkademiIcerikEkleState *m_state;
    QStackedWidget *m_govde;
};
