#pragma once

#include "ilan_kart_delegate.h"

#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace IlanSayfa {
class KartListesi;
}

// The body both listing pages share: the page's own rows on top, the count
// line with "Filtreleri temizle", and below it the skeleton, a state
// (empty, nothing passes the filter) or the cards with their entrance and
// opening. Margins follow the window: 10 / 8 below 600 px, else 24 / 20.
class IlanListeGovdesi : public QWidget
{
    Q_OBJECT
public:
    IlanListeGovdesi(IlanGorunum::Kip kip, int placeholders, QWidget *parent);

    // Rows above the count line, top to bottom, `gap` px below each.
    void addUstSatir(QWidget *row, int gap);
    int addDurum(QWidget *state);

    void yukleniyor();
    // Shows the cards, or `bos` when there are none. `yenidenGiris`: every
    // position enters again.
    void goster(const QList<DanismanIlanModel> &ilanlar, bool yenidenGiris, QWidget *bos);
    void setSonuc(const QString &text, bool temizleLinki);

    IlanListModel *model() const { return m_model; }
    IlanSayfa::KartListesi *list() const { return m_list; }
    QStackedWidget *stack() const { return m_stack; }
    QWidget *shimmer() const { return m_shimmer; }
    QLabel *sonucSayisi() const { return m_sonuc; }
    QAbstractButton *temizleLinki() const { return m_temizle; }
    QWidget *sonucSatiri() const { return m_sonucSatiri; }

Q_SIGNALS:
    void kartTiklandi(int row, IlanKartDelegate::Alan alan);
    void filtreleriTemizleTiklandi();

protected:
    bool event(QEvent *event) override;

private:
    void updateMargins();
    void tickEntrance();

    QVBoxLayout *m_column = nullptr;
    int m_ustSayisi = 0;
    QWidget *m_sonucSatiri = nullptr;
    QLabel *m_sonuc = nullptr;
    QAbstractButton *m_temizle = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_shimmer = nullptr;
    IlanSayfa::KartListesi *m_list = nullptr;
    IlanListModel *m_model = nullptr;
    IlanKartDelegate *m_delegate = nullptr;
    QTimer m_entranceTick;
};
