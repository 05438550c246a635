#pragma once

#include <QAbstractButton>
#include <QWidget>

class QPushButton;
class SinavTuru;

// Live totals of the active exam, the TYT summary line and the calculate button.
class HesaplaButonKarti : public QWidget
{
    Q_OBJECT
public:
    // `tytSinav` only for the exams that take a TYT contribution.
    HesaplaButonKarti(const SinavTuru &sinav,
                      const SinavTuru *tytSinav,
                      bool tytDahil,
                      QWidget *parent = nullptr);

    void setTytDahil(bool dahil);
    // Reads the entries again (after every edit).
    void yenile();
    QPushButton *buton() const { return m_buton; }
    QString tytOzeti() const;
    QString toplamNetMetni() const;
    bool hataIpucuGorunur() const { return !gecerli(); }

Q_SIGNALS:
    void hesapla();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool gecerli() const;
    int ustYukseklik() const;
    void butonStili();

    const SinavTuru &m_sinav;
    const SinavTuru *m_tyt;
    bool m_tytDahil;
    QPushButton *m_buton;
};

// The bar that leads back to the exam choice.
class SinavDegistirButonu : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SinavDegistirButonu(const SinavTuru &sinav, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {400, 64}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const SinavTuru &m_sinav;
};

// The header band of the desktop entry view.
class SinavBaslikBandi : public QWidget
{
    Q_OBJECT
public:
    SinavBaslikBandi(const SinavTuru &sinav, double obp, QWidget *parent = nullptr);
    QString obpCipi() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const SinavTuru &m_sinav;
    double m_obp;
};
