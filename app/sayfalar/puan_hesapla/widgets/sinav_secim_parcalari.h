#pragma once

#include "widgets/icons/icons.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class SinavTuru;

// An exam card of the selection screen; locked cards are drawn at half opacity.
class SinavKarti : public QAbstractButton
{
    Q_OBJECT
public:
    SinavKarti(const SinavTuru &sinav,
               bool masaustu,
               std::function<void()> onTap,
               QWidget *parent = nullptr);
    void setKilitli(bool kilitli);
    bool kilitli() const { return m_kilitli; }
    const SinavTuru &sinav() const { return m_sinav; }
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const SinavTuru &m_sinav;
    bool m_masaustu;
    bool m_kilitli = false;
};

// Cards flowing in rows, 12 apart, each of the width its screen gives.
class KartIzgarasi : public QWidget
{
    Q_OBJECT
public:
    KartIzgarasi(std::function<double(double)> kartGenisligi, QWidget *parent = nullptr);
    void ekle(QWidget *kart);
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int yerlestir(int width, bool apply) const;
    std::function<double(double)> m_kartGenisligi;
    QList<QWidget *> m_kartlar;
};

// A category header: tinted icon tile, title and, on demand, the amber badge.
class KategoriBaslik : public QWidget
{
    Q_OBJECT
public:
    KategoriBaslik(const QString &baslik,
                   const IconGlyph &icon,
                   const QColor &renk,
                   QWidget *parent = nullptr);
    void setRozet(bool visible);
    bool rozetGorunur() const { return m_rozet; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_baslik;
    IconGlyph m_icon;
    QColor m_renk;
    bool m_rozet = false;
};

// The diploma grade box in its three looks: valid, error, neither.
class ObpGirisAlani : public QWidget
{
    Q_OBJECT
public:
    explicit ObpGirisAlani(QWidget *parent = nullptr);
    QLineEdit *alan() const { return m_alan; }
    void setDurum(bool gecerli, const std::optional<QString> &hata);
    QString ipucuMetni() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_alan;
    QLabel *m_ikon;
    QLabel *m_chip;
    QWidget *m_altSatirKutu;
    class IconLabel *m_altIkon;
    QLabel *m_altSatir;
    bool m_gecerli = false;
    std::optional<QString> m_hata;
};
