#pragma once

#include <QAbstractButton>
#include <QWidget>

class SinavTuru;

// A small on/off switch drawn in the TYT blue.
class TytAnahtari : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TytAnahtari(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {42, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Whether the TYT nets take part in an AYT or YDT score, with the TYT breakdown
// or the warning that no TYT value was typed.
class TytKatkiKarti : public QWidget
{
    Q_OBJECT
public:
    TytKatkiKarti(const SinavTuru &tytSinav,
                  const SinavTuru &aktifSinav,
                  double obp,
                  bool tytDahil,
                  QWidget *parent = nullptr);

    void setTytDahil(bool dahil);
    QString durumMetni() const;
    // "detay", "bos" or "" (switch off).
    QString govde() const;
    TytAnahtari *anahtar() const { return m_anahtar; }

Q_SIGNALS:
    void toggled(bool tytDahil);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double cizDetay(QPainter &p, double x, double y, double w);
    double cizUyari(QPainter &p, double x, double y, double w);
    int yukseklik(int width) const;

    const SinavTuru &m_tyt;
    const SinavTuru &m_aktif;
    double m_obp;
    bool m_dahil;
    TytAnahtari *m_anahtar;
};
