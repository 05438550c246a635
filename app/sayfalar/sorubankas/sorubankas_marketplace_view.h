#pragma once

#include "models/soru/soru_models.h"
#include "sorubankas_kart_delegate.h"
#include "sorubankas_soru_dialog.h"
#include "widgets/record_list_model.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class QListView;
class QStackedWidget;
class SBSearchField;
class SoruKategoriSecimi;

// The marketplace's questions, each marked while its copy runs and once it
// was copied; a mark repaints only its own row.
class MarketSoruModel : public RecordListModel<Soru>
{
public:
    using RecordListModel::RecordListModel;

    const QSet<qint64> &kopyalanan() const { return m_kopyalanan; }
    bool kopyalandi(int row) const { return m_kopyalanan.contains(at(row).id); }
    bool kopyalaniyor(int row) const { return m_kopyalaniyor.contains(at(row).id); }
    bool kopyalaniyorMu(qint64 id) const { return m_kopyalaniyor.contains(id); }
    void kopyaBasladi(qint64 id);
    // The copy of `id` ended; copied when `basarili`.
    void kopyaBitti(qint64 id, bool basarili);

protected:
    QString title(const Soru &s) const override { return s.soruMetni; }

private:
    void satirDegisti(qint64 id);

    QSet<qint64> m_kopyalanan;
    QSet<qint64> m_kopyalaniyor;
};

// A marketplace question: the type and difficulty badges, how often it was
// used, the text cut to three lines, the uploader and at the right
// "Kütüphaneme Ekle", or "Eklendi" once copied.
class MarketSoruDelegate : public SBKartDelegate
{
    Q_OBJECT
public:
    enum Hedef { ekle = 1 };
    using SBKartDelegate::SBKartDelegate;

protected:
    void yerlestir(Kart &kart,
                   const QModelIndex &index,
                   const QRect &row,
                   QStyle::State state) const override;
    qint64 anahtar(const QModelIndex &index) const override;
};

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
    const QList<Soru> &sonuclar() const { return m_model->records(); }
    const QSet<qint64> &kopyalananlar() const { return m_model->kopyalanan(); }
    bool kopyalaniyor(qint64 id) const { return m_model->kopyalaniyorMu(id); }
    MarketSoruModel *model() const { return m_model; }
    QListView *liste() const { return m_liste; }
    QCoro::Task<> yukle();
    QCoro::Task<> ekle(Soru soru);

    static void ac(SoruSahibi sahip, std::function<void()> closed = {});

private:
    void durumuGoster();

    SoruSahibi m_sahip;
    SoruKategoriSecimi *m_filtre;
    SBSearchField *m_arama;
    MarketSoruModel *m_model;
    bool m_yukleniyor = false;
    quint64 m_okuma = 0;
    QStackedWidget *m_stack;
    QListView *m_liste;
};
