#pragma once

#include "core/json.h"
#include "kurum_kart.h"
#include "modules/ortak/models/kurum_modulu_args.h"

#include <QWidget>

class KurumKartListesi;
class KurumSikayetState;
class QStackedWidget;
class QTabBar;

// "Şikayet & Öneri": a member sends the institution a complaint, a
// suggestion, a request or thanks, optionally anonymously, and follows the
// status and replies of what they sent.
class KurumSikayetView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumSikayetView(const KurumModuluArgs &args, QWidget *parent = nullptr);

    KurumSikayetState &state() const { return *m_state; }
    static KurumKart kart(const Json &record);

private:
    QWidget *yeniMesaj();
    void gecmisiGoster();

    KurumSikayetState *m_state;
    QTabBar *m_tabs;
    QStackedWidget *m_sayfalar;
    KurumKartListesi *m_gecmis;
};
