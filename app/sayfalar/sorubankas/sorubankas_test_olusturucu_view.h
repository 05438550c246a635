#pragma once

#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class SoruKategoriSecimi;

// A printable test put together from the bank: a pool filtered by level,
// course and topic, the test ordered by dragging, and its PDF with or
// without the answer key.
class SorubankasTestOlusturucuView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasTestOlusturucuView(bool route = true, QWidget *parent = nullptr);

    SoruKategoriSecimi *filtre() const { return m_filtre; }
    const QList<Soru> &havuz() const { return m_havuz; }
    const QList<Soru> &test() const { return m_test; }
    QString baslik() const;
    void setBaslik(const QString &baslik);

    QCoro::Task<> havuzYukle();
    void havuzdanEkle(const Soru &soru);
    void tasi(int eski, int yeni);
    void cikar(int index);
    QCoro::Task<> pdfOlustur(bool cevapli);

    static void ac(std::function<void()> closed = {});

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *havuzPanel();
    QWidget *testPanel();
    void ciz();
    void yerlesim();

    SoruKategoriSecimi *m_filtre;
    QList<Soru> m_havuz;
    QList<Soru> m_test;
    bool m_yukleniyor = false;
    quint64 m_okuma = 0;
    QLineEdit *m_baslik;
    QWidget *m_havuzPanel;
    QWidget *m_testPanel;
    QStackedWidget *m_havuzStack;
    QListWidget *m_havuzListe;
    QStackedWidget *m_testStack;
    QListWidget *m_testListe;
    QTabBar *m_sekmeler;
    QWidget *m_yanyana;
    QStackedWidget *m_dar;
    QPushButton *m_soruPdf;
    QPushButton *m_cevapPdf;
    bool m_genis = true;
    bool m_pdfCalisiyor = false;
};
