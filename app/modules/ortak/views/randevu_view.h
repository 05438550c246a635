#pragma once

#include "randevu_aksiyonlari.h"

#include <QWidget>

#include <memory>

class AppShell;
class QListView;
class QStackedWidget;
class QTabBar;
class RandevuController;
class RandevuKartDelegate;
class RandevuListModel;

// The signed-in user's appointments page every role home embeds: incoming
// and outgoing tabs of cards with the actions of each status, and the
// button that requests a new appointment.
class RandevuView : public QWidget
{
    Q_OBJECT
public:
    RandevuView(QString rol, qint64 id, QString ad, QString email, QWidget *parent = nullptr);
    ~RandevuView() override;

    const std::shared_ptr<RandevuController> &controller() const { return m_ctrl; }
    QTabBar *sekmeler() const { return m_sekmeler; }
    QListView *liste(bool gelen) const { return gelen ? m_gelenListe : m_gidenListe; }
    RandevuListModel *model(bool gelen) const { return gelen ? m_gelenModel : m_gidenModel; }
    RandevuKartDelegate *delegate(bool gelen) const;

    // What a card's button does (the list's clicks end here).
    void uygula(bool gelen, int row, RandevuAksiyonlari::Aksiyon aksiyon);
    void yeniRandevu();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *sayfa(bool gelen);
    void sekmeRenkleri();
    void durumGuncelle();
    void katil(const Randevu &r);

    QString m_rol;
    qint64 m_id;
    QString m_ad;
    QString m_email;
    std::shared_ptr<RandevuController> m_ctrl;
    AppShell *m_shell = nullptr;
    QStackedWidget *m_durum = nullptr;
    QStackedWidget *m_sayfalar = nullptr;
    QTabBar *m_sekmeler = nullptr;
    QListView *m_gelenListe = nullptr;
    QListView *m_gidenListe = nullptr;
    RandevuListModel *m_gelenModel = nullptr;
    RandevuListModel *m_gidenModel = nullptr;
    QStackedWidget *m_gelenDurum = nullptr;
    QStackedWidget *m_gidenDurum = nullptr;
};
