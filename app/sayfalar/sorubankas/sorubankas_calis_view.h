#pragma once

#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QList>
#include <QMetaType>
#include <QWidget>

class BusyButton;
class QLabel;
class QScrollArea;
class QSlider;
class SoruKategoriSecimi;

// The practice pool a page is opened with.
struct SoruHavuzu
{
    QList<Soru> sorular;
};
Q_DECLARE_METATYPE(SoruHavuzu)

// "Çalış": narrow the pool by level, course and topic, pick a count and ask
// the service for a pool chosen for the student.
class SoruCalisTab : public QWidget
{
    Q_OBJECT
public:
    explicit SoruCalisTab(qint64 ogrenciId, QWidget *parent = nullptr);

    SoruKategoriSecimi *secim() const { return m_secim; }
    int adet() const { return m_adet; }
    QSlider *kaydirici() const { return m_slider; }
    QCoro::Task<> basla();

private:
    qint64 m_ogrenciId;
    int m_adet = 10;
    SoruKategoriSecimi *m_secim;
    QSlider *m_slider;
    QLabel *m_adetLabel;
    BusyButton *m_basla;
};

// Free practice: each answer is checked at once on the device, nothing is
// sent; the end shows the score.
class RastgeleCozView : public QWidget
{
    Q_OBJECT
public:
    explicit RastgeleCozView(QList<Soru> sorular, QWidget *parent = nullptr);

    int index() const { return m_index; }
    int dogru() const { return m_dogru; }
    int yanlis() const { return m_yanlis; }
    bool cevaplandi() const { return m_cevaplandi; }
    void cevapVer(const QString &harf);
    void sonraki();

Q_SIGNALS:
    void bitti();

private:
    void ciz();

    QList<Soru> m_sorular;
    int m_index = 0;
    int m_dogru = 0;
    int m_yanlis = 0;
    bool m_cevaplandi = false;
    QHash<qint64, QString> m_cevaplar;
    class QLabel *m_baslik;
    class QProgressBar *m_ilerleme;
    QScrollArea *m_alan;
};
