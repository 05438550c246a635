#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QWidget>

class AppShell;
class EmptyState;
class OfisKartModel;
class QListView;
class QStackedWidget;
class QTabBar;

namespace Ofis {
class SayfaDurumu;
}

// A record page drawn from its declaration: the frame, summary cards,
// filter chips, the card list (model/view), empty and failure states, the
// detail sheet, the forms and the floating button. It owns its state, made
// afresh each time the page opens, and loads after its first frame.
class OfisSayfaView : public QWidget
{
    Q_OBJECT
public:
    explicit OfisSayfaView(Ofis::Sayfa sayfa, QWidget *parent = nullptr);

    Ofis::SayfaDurumu *durum() const { return m_durum; }
    AppShell *shell() const { return m_shell; }
    // Opens the named form of the declaration.
    void formAc(const QString &ad);
    void detayAc(int row);
    void eylemCalistir(const Ofis::SayfaEylemi &e);

private:
    QWidget *icerik(QWidget *parent);
    QWidget *icerikSayfasi();
    EmptyState *hataSayfasi();
    QWidget *ozetSatiri(QWidget *parent);
    QWidget *filtreSatiri(QWidget *parent, const Ofis::Filtre &f);
    void goster();
    QString gosterilenListe() const;

    Ofis::SayfaDurumu *m_durum;
    AppShell *m_shell = nullptr;
    QStackedWidget *m_yigin = nullptr;  // spinner, content, failure
    QWidget *m_yukleniyor = nullptr;
    QWidget *m_icerik = nullptr;        // made when first shown, as is m_hata
    QStackedWidget *m_liste = nullptr;  // cards or the empty state
    EmptyState *m_hata = nullptr;
    OfisKartModel *m_model = nullptr;
    QListView *m_kartlar = nullptr;
    QTabBar *m_sekmeler = nullptr;
    QList<std::function<void()>> m_guncelleyiciler;
};
