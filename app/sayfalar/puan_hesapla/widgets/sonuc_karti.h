#pragma once

#include "sayfalar/puan_hesapla/models/hesap_sonuc.h"

#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class SinavTuru;

// The estimated score on the exam's gradient, with totals, the TYT
// contribution or its warning, and the disclaimer; grows in on each result.
class SonucKarti : public QWidget
{
    Q_OBJECT
public:
    explicit SonucKarti(const SinavTuru &sinav, QWidget *parent = nullptr);

    // Every new result replays the entrance; none hides the card.
    void setSonuc(const std::optional<HesapSonuc> &sonuc);
    const std::optional<HesapSonuc> &sonuc() const { return m_sonuc; }
    // The pill texts in the order drawn.
    QStringList hapMetinleri() const;
    // The curved animation value (1 when at rest).
    double animasyonDegeri() const;
    bool animasyonSuruyor() const { return m_anim.state() == QAbstractAnimation::Running; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const SinavTuru &m_sinav;
    std::optional<HesapSonuc> m_sonuc;
    QVariantAnimation m_anim;
};

// Net per subject with a bar from red to green.
class NetDetayKarti : public QWidget
{
    Q_OBJECT
public:
    NetDetayKarti(const HesapSonuc &sonuc, const SinavTuru &sinav, QWidget *parent = nullptr);
    // The right-hand texts of the rows ("27.5 / 40").
    QStringList satirMetinleri() const;
    // Bar fill 0..1 of a subject net for its question count.
    static double oran(double net, int soruSayisi);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int soruSayisi(const QString &ad) const;
    HesapSonuc m_sonuc;
    const SinavTuru &m_sinav;
};
