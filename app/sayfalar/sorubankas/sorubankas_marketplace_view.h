#pragma once

#include "models/soru/soru_models.h"
#include "sorubankas_soru_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class QStackedWidget;
class QVBoxLayout;
class SBSearchField;
class SoruKategoriSecimi;

// The shared questions of the service; any of them is copied into the
// user's own library. A card's copy button is busy while its request runs.
class SorubankasMarketplaceView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasMarketplaceView(SoruSahibi sahip,
                                       bool route = true,
                                       QWidget *parent = nullptr);

    SoruKategoriSecimi *filtre() const { return m_filtre; }
    const QList<Soru> &sonuclar() const { return m_sonuclar; }
    const QSet<qint64> &kopyalananlar() const { return m_kopyalanan; }
    bool kopyalaniyor(qint64 id) const { return m_kopyalaniyor.contains(id); }
    QCoro::Task<> yukle();
    QCoro::Task<> ekle(Soru soru);

    static void ac(SoruSahibi sahip, std::function<void()> closed = {});

private:
    void ciz();

    SoruSahibi m_sahip;
    SoruKategoriSecimi *m_filtre;
    SBSearchField *m_arama;
    QList<Soru> m_sonuclar;
    QSet<qint64> m_kopyalanan;
    QSet<qint64> m_kopyalaniyor;
    bool m_yukleniyor = false;
    quint64 m_okuma = 0;
    QStackedWidget *m_stack;
    QVBoxLayout *m_liste;
};
