#pragma once

#include <QWidget>

class DersGirisi;
class DersSatiri;
class QLabel;
class QLineEdit;
class QPushButton;
class SinavTuru;

// The card where correct and wrong answers are typed per subject, corrected
// and checked as they are typed, with each subject's net live.
class DersGirisKarti : public QWidget
{
    Q_OBJECT
public:
    explicit DersGirisKarti(SinavTuru &sinav, QWidget *parent = nullptr);

    SinavTuru &sinav() const { return m_sinav; }
    DersSatiri *satir(int index) const { return m_satirlar.value(index); }
    int satirSayisi() const { return int(m_satirlar.size()); }
    bool uyariGorunur() const;

    // Corrects a typed text: above `soruSayisi` becomes it, below 0 becomes "0".
    static QString duzelt(const QString &text, int soruSayisi);

Q_SIGNALS:
    void temizleIstendi();
    void degisti();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void uyariyiYenile();

    SinavTuru &m_sinav;
    QList<DersSatiri *> m_satirlar;
    QWidget *m_uyari = nullptr;
};

// One subject row: name, the two validated inputs, the net and the error line.
class DersSatiri : public QWidget
{
    Q_OBJECT
public:
    DersSatiri(DersGirisi &ders, const QColor &renk, QWidget *parent = nullptr);

    QLineEdit *dogruAlani() const { return m_dogru; }
    QLineEdit *yanlisAlani() const { return m_yanlis; }
    QString netMetni() const;
    QString dogruHataMetni() const;
    QString yanlisHataMetni() const;
    bool hataVar() const;

Q_SIGNALS:
    void degisti();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *alan(bool dogru);
    void duzenlendi(QLineEdit *alan, bool dogru, const QString &text);
    void yenile();
    void stilUygula(QLineEdit *alan, bool dogru, bool hata);

    DersGirisi &m_ders;
    QColor m_renk;
    QLineEdit *m_dogru;
    QLineEdit *m_yanlis;
    QLabel *m_net;
    QWidget *m_hataSatiri;
    QLabel *m_dogruHata;
    QLabel *m_yanlisHata;
    int m_stilDurumu = -1;
};
