#pragma once

#include "sorubankas_csv.h"
#include "sorubankas_kart_delegate.h"
#include "sorubankas_soru_dialog.h"
#include "widgets/record_list_model.h"

#include <QCoroTask>
#include <QList>
#include <QListView>
#include <QWidget>

#include <functional>

class BusyButton;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class SoruKategoriSecimi;

// The parsed rows of a CSV file, in file order.
class SoruCsvSatirModel : public RecordListModel<SoruCsv::Satir>
{
public:
    using RecordListModel::RecordListModel;
    // Drops the rows whose file line is in `satirNolari`, in as few runs as
    // the list allows.
    void kaldir(const QList<int> &satirNolari);

protected:
    QString title(const SoruCsv::Satir &s) const override;
};

// One row as a card: its position in a circle, the question text cut to two
// lines and "<tip> · <zorluk> · cevap: <dogru_cevap>" under it. Every card
// has the same height, so the list lays out thousands of rows at once.
class SoruCsvSatirDelegate : public SBKartDelegate
{
public:
    explicit SoruCsvSatirDelegate(QObject *parent = nullptr);
    static int yukseklik();

protected:
    void yerlestir(Kart &kart,
                   const QModelIndex &index,
                   const QRect &row,
                   QStyle::State state) const override;
};

// Many questions at once from a CSV file, filed under one level, course and
// topic. The file is read and checked off the UI thread. A save sends the
// rows on the list as they stand when it starts, one request at a time,
// with the level, course and topic locked; stored rows leave the list as
// each batch ends, so a second press never sends a row twice, and a run can
// be stopped between two rows.
class SorubankasCsvImportView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasCsvImportView(SoruSahibi sahip,
                                     bool route = true,
                                     QWidget *parent = nullptr);

    SoruKategoriSecimi *filtre() const { return m_filtre; }
    const QList<SoruCsv::Satir> &satirlar() const { return m_model->records(); }
    const QStringList &atlananlar() const { return m_atlanan; }
    bool kaydediliyor() const { return m_kaydediliyor; }
    bool okunuyor() const { return m_okunuyor; }
    QListView *liste() const { return m_liste; }

    void dosyaSec();
    // Reads the bytes on a worker thread; the rows replace the list when done.
    void csvParseEt(const QByteArray &bytes);
    void sablonKopyala();
    QCoro::Task<> kaydet();
    // Stops a run after the request in flight.
    void durdur();

    // Rows a run sends before the stored ones leave the list.
    static constexpr int kParti = 50;

    static void ac(SoruSahibi sahip, std::function<void()> closed = {});

private:
    QCoro::Task<> oku(QByteArray bytes);
    void ciz();
    // The list or the empty text, and the rows left out.
    void listeyiCiz();
    void ilerlemeyiGoster();
    // The counts at most once a frame: a save answers faster than the
    // window needs them.
    void ilerlemeyiBildir();

    SoruSahibi m_sahip;
    SoruKategoriSecimi *m_filtre;
    SoruCsvSatirModel *m_model;
    QStringList m_atlanan;
    bool m_okunuyor = false;
    bool m_kaydediliyor = false;
    bool m_durdur = false;
    int m_kaydedilen = 0;
    int m_hatali = 0;
    int m_hedef = 0;
    QStackedWidget *m_stack;
    QListView *m_liste;
    QLabel *m_uyarilar;
    QWidget *m_kayitBar;
    QProgressBar *m_ilerleme;
    QTimer *m_ilerlemeZamani;
    QLabel *m_sayim;
    BusyButton *m_kaydet;
    QPushButton *m_durdurButon;
    QPushButton *m_dosya;
};
