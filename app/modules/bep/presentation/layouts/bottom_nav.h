#pragma once

#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

#include <memory>

namespace bep {

class NavigationController;

// The mobile bottom bar: Anasayfa, Öğrenciler, a notch for the centre
// button, BEP'ler, Amaçlar; the item of the selected menu row is active.
class BottomNav : public QWidget
{
    Q_OBJECT
public:
    explicit BottomNav(QWidget *parent = nullptr);
    static const QStringList &yollar();
    // The item index of the current route; -1 when no item is active.
    int aktifOge() const;
    QRectF ogeAlani(int oge) const;
    QSize sizeHint() const override { return {360, yukseklik}; }
    static constexpr int yukseklik = 66;
    static constexpr int centikYaricapi = 36;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<NavigationController> m_nav;
};

// The pulsing centre button that starts a new plan.
class CenterCreateFab : public QWidget
{
    Q_OBJECT
public:
    explicit CenterCreateFab(QWidget *parent = nullptr);
    static constexpr int boyut = 80;
    double basOlcegi() const { return m_olcek; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void git();
    QVariantAnimation m_puls;
    QVariantAnimation m_bas;
    double m_olcek = 1.0;
};

} // namespace bep
