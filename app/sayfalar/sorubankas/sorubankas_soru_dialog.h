#pragma once

#include "models/soru/soru_models.h"
#include "sorubankas_ai_helper.h"
#include "sorubankas_kategori.h"

#include <QCoroTask>
#include <QDialog>
#include <QList>

#include <optional>

class BusyButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QVBoxLayout;
class SBCircleIconBtn;

// Who files a question and under which level, course and topic.
struct SoruSahibi
{
    QString rol;
    qint64 id = 0;
    QString ad;
};
Q_DECLARE_METATYPE(SoruSahibi)

// The manual question dialog: one question typed (or a draft corrected) and
// stored. It stays open until a running save has ended, and closes with
// Accepted only when the service stored the question.
class SoruEkleDialog : public QDialog
{
    Q_OBJECT
public:
    struct Girdi
    {
        SoruKategori kategori;
        SoruSahibi sahip;
        std::optional<AiSoruTaslak> taslak;
        std::optional<QString> gorselUrl;
        SoruKaynak kaynak = SoruKaynak::manuel;
    };

    SoruEkleDialog(Girdi girdi, QWidget *parent);

    bool kaydediliyor() const { return m_kaydediliyor; }
    int secenekSayisi() const { return int(m_secenekler.size()); }
    // Test access to the fields by their labels' names.
    QLineEdit *baslikAlani() const { return m_baslik; }
    QPlainTextEdit *soruAlani() const { return m_soru; }
    QLineEdit *secenekAlani(int i) const { return m_secenekler.value(i); }
    QLineEdit *dogruAlani() const { return m_dogru; }
    QComboBox *tipAlani() const { return m_tip; }
    QPushButton *kaydetButonu() const;

    void reject() override;

private:
    void secenekEkle(const QString &text);
    void tipDegisti();
    QCoro::Task<> kaydet();

    Girdi m_girdi;
    QLineEdit *m_baslik;
    QPlainTextEdit *m_soru;
    QLineEdit *m_gorsel;
    QComboBox *m_tip;
    QComboBox *m_zorluk;
    QWidget *m_secenekBlok;
    QVBoxLayout *m_secenekListe;
    QList<QLineEdit *> m_secenekler;
    QPushButton *m_secenekEkle;
    QLabel *m_dogruEtiket;
    QLineEdit *m_dogru;
    QPlainTextEdit *m_cozum;
    QLineEdit *m_cozumVideo;
    QLineEdit *m_etiketler;
    QPushButton *m_iptal;
    BusyButton *m_kaydet;
    bool m_kaydediliyor = false;
};

// "Seviye / Ders / Konu Seç": the category step of the in-editor ways.
class KategoriSecDialog : public QDialog
{
    Q_OBJECT
public:
    KategoriSecDialog(QList<AkademiSeviye> seviyeler, SoruKategori onSecim, QWidget *parent);
    SoruKategoriSecimi *secim() const { return m_secim; }
    QPushButton *devamButonu() const { return m_devam; }

private:
    SoruKategoriSecimi *m_secim;
    QPushButton *m_devam;
};

// "AI ile Üret": count, difficulty and type of the questions to write.
class AiUretParamsDialog : public QDialog
{
    Q_OBJECT
public:
    struct Secim
    {
        int adet = 5;
        SoruZorluk zorluk = SoruZorluk::orta;
        SoruTip tip = SoruTip::coktanSecmeli;
    };
    explicit AiUretParamsDialog(QWidget *parent);
    Secim secim() const;
    QSlider *adetAlani() const { return m_adet; }
    QComboBox *tipAlani() const { return m_tip; }

private:
    QSlider *m_adet;
    QLabel *m_adetYazi;
    QComboBox *m_zorluk;
    QComboBox *m_tip;
};
