#pragma once

#include "sorubankas_ai_helper.h"
#include "sorubankas_kart_delegate.h"
#include "sorubankas_soru_dialog.h"
#include "widgets/record_list_model.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class BusyButton;
class QListView;
class QToolButton;

// A draft on the preview: its 1-based position as first shown, and itself.
struct AiTaslakSatir
{
    int numara = 0;
    AiSoruTaslak taslak;
};

// The drafts still on the preview with their ticks. A tick changes its own
// row; while a save runs the rows are locked.
class AiTaslakModel : public RecordListModel<AiTaslakSatir>
{
public:
    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const QSet<int> &secili() const { return m_secili; }
    bool seciliMi(int row) const { return m_secili.contains(at(row).numara); }
    // The row of a 1-based draft number, -1 when it has left.
    int satir(int numara) const;
    void degistir(int row);
    // Ticks every row, or none.
    void hepsiniSec(bool sec);
    bool kilitli() const { return m_kilitli; }
    void setKilitli(bool kilitli);
    // Drops the drafts of these numbers and their ticks.
    void kaldir(const QSet<int> &numaralar);

protected:
    QString title(const AiTaslakSatir &s) const override;

private:
    void hepsiDegisti();

    QSet<int> m_secili;
    bool m_kilitli = false;
};

// A draft as a card: its tick, "Soru <n>" and the difficulty, the text, the
// options with the correct one in green and the solution in grey italics.
// A click anywhere on the card toggles its tick.
class AiTaslakDelegate : public SBKartDelegate
{
    Q_OBJECT
public:
    enum Hedef { degistir = 1 };
    using SBKartDelegate::SBKartDelegate;

protected:
    void yerlestir(Kart &kart,
                   const QModelIndex &index,
                   const QRect &row,
                   QStyle::State state) const override;
    qint64 anahtar(const QModelIndex &index) const override;
};

// The drafts of the AI, ticked and stored in one go. A save works on the
// drafts ticked when it starts (the ticks are locked meanwhile); stored
// drafts leave the page, failed ones stay ticked for another try, and the
// page closes when every draft it was given has been stored.
class AiOnizlemeView : public QWidget
{
    Q_OBJECT
public:
    struct Girdi
    {
        QList<AiSoruTaslak> taslaklar;
        qint64 seviyeId = 0;
        qint64 dersId = 0;
        qint64 konuId = 0;
        SoruSahibi sahip;
        SoruKaynak kaynak = SoruKaynak::ai;
    };

    explicit AiOnizlemeView(Girdi girdi, QWidget *parent = nullptr);

    // The drafts still on the page (1-based numbers as first shown).
    QList<int> kalanlar() const;
    QSet<int> secili() const { return m_model->secili(); }
    bool kaydediliyor() const { return m_kaydediliyor; }
    AiTaslakModel *model() const { return m_model; }
    QListView *liste() const { return m_liste; }
    void hepsiniDegistir();
    void secimDegistir(int numara);
    QCoro::Task<> kaydet();

    // Pushes the page as a whole-window route; `closed` runs when it leaves.
    static void ac(Girdi girdi, std::function<void()> closed = {});

private:
    void durumuGoster();

    Girdi m_girdi;
    AiTaslakModel *m_model;
    bool m_kaydediliyor = false;
    int m_kaydedilen = 0;
    int m_hedef = 0;
    QListView *m_liste;
    QToolButton *m_hepsi;
    BusyButton *m_kaydet;
};

Q_DECLARE_METATYPE(AiOnizlemeView::Girdi)
