#pragma once

#include "sorubankas_csv.h"
#include "sorubankas_soru_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>

class BusyButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SoruKategoriSecimi;

// Many questions at once from a CSV file, filed under one level, course and
// topic. A save sends the rows on the list as they stand when it starts,
// with the level, course and topic locked; stored rows leave the list, so a
// second press never sends a row twice.
class SorubankasCsvImportView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasCsvImportView(SoruSahibi sahip,
                                     bool route = true,
                                     QWidget *parent = nullptr);

    SoruKategoriSecimi *filtre() const { return m_filtre; }
    const QList<SoruCsv::Satir> &satirlar() const { return m_satirlar; }
    const QStringList &atlananlar() const { return m_atlanan; }
    bool kaydediliyor() const { return m_kaydediliyor; }

    void dosyaSec();
    void csvParseEt(const QByteArray &bytes);
    void sablonKopyala();
    QCoro::Task<> kaydet();

    static void ac(SoruSahibi sahip, std::function<void()> closed = {});

private:
    void ciz();

    SoruSahibi m_sahip;
    SoruKategoriSecimi *m_filtre;
    QList<SoruCsv::Satir> m_satirlar;
    QStringList m_atlanan;
    bool m_kaydediliyor = false;
    int m_kaydedilen = 0;
    int m_hedef = 0;
    QStackedWidget *m_stack;
    QVBoxLayout *m_liste;
    QLabel *m_uyarilar;
    QWidget *m_kayitBar;
    BusyButton *m_kaydet;
    QPushButton *m_dosya;
};
