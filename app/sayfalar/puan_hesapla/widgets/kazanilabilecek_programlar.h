#pragma once

#include "sayfalar/puan_hesapla/models/hesap_sonuc.h"
#include "services/yokatlas_puan_sorgusu.h"

#include <QFuture>
#include <QMap>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedWidget;
class SinavTuru;
class YilSayfasi;
class QVariantAnimation;

// The programmes within reach of a YKS score and those up to 50 points above
// it, by year, from the local atlas.
class KazanilabilecekProgramlar : public QWidget
{
    Q_OBJECT
public:
    // Loads one year; the panel runs them one after another.
    using Yukleyici = std::function<QFuture<std::optional<YilProgramlari>>(
        const QString &puanTuru, int yil, double puan)>;

    KazanilabilecekProgramlar(const HesapSonuc &sonuc,
                              const SinavTuru &sinav,
                              QWidget *parent = nullptr);
    ~KazanilabilecekProgramlar() override;

    // A new result: a changed score or exam reloads, an equal score keeps the lists.
    void setGirdi(const HesapSonuc &sonuc, const SinavTuru &sinav);

    // Tests replace the atlas query.
    static void setYukleyici(Yukleyici yukleyici);

    bool destekleniyor() const { return m_puanTuru.has_value(); }
    int mod() const { return m_mod; }
    void setMod(int mod);
    int seciliYil() const { return m_yillar.at(m_sekme); }
    void setSekme(int index);
    const QList<int> &yillar() const { return m_yillar; }
    bool yukleniyor(int yil) const;
    int icerikYuksekligi() const;
    // Totals of the header tiles: reachable, target, sum.
    std::array<qint64, 3> toplamlar() const;
    QList<YokatlasProgram> liste(int yil) const;
    std::optional<qint64> sayi(int yil) const;
    // The texts of a year page (the state lines or the banner lines).
    QStringList sayfaMetinleri(int yil) const;
    QString rozetMetni(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void yuklemeyiBaslat();
    void yilYukle(int generation, int index);
    void yerlesim();
    void sayfalariYenile();
    QRectF modButonu(int mod) const;
    QRectF sekmeRect(int index) const;

    const SinavTuru *m_sinav;
    double m_puan;
    std::optional<QString> m_puanTuru;
    QList<int> m_yillar{2025, 2024, 2023};
    int m_mod = 0;
    int m_sekme = 0;
    QMap<int, QList<YokatlasProgram>> m_kazanilabilir;
    QMap<int, qint64> m_kazanilabilirSayisi;
    QMap<int, bool> m_kazanilabilirYukleniyor;
    QMap<int, QList<YokatlasProgram>> m_hedef;
    QMap<int, qint64> m_hedefSayisi;
    QMap<int, bool> m_hedefYukleniyor;
    int m_nesil = 0;
    QStackedWidget *m_sayfalar = nullptr;
    QList<YilSayfasi *> m_yilSayfalari;
    QVariantAnimation *m_fade = nullptr;
};
