/*
 * Declares the desktop side menu, a widget that mirrors the controller's selection and open state
 * and changes its own fixed width to match.
 */
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QVariantAnimation;

namespace bep {

class MenuSatiri;
class NuvelayaDonButonu;
class NavigationController;

// The desktop side menu: 240 px expanded, 76 collapsed (220 ms), on the
// palette's sidebar gradient; follows NavigationController.
class SideMenu : public QWidget
{
    Q_OBJECT
public:
    explicit SideMenu(QWidget *parent = nullptr);
    bool genis() const { return m_genis; }
    const QList<MenuSatiri *> &satirlar() const { return m_satirlar; }

    static constexpr int genisGenislik = 240;
    static constexpr int darGenislik = 76;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void durumuUygula(bool animasyonlu);
    void genislikAyarla(int genislik);

    std::shared_ptr<NavigationController> m_nav;
    QList<MenuSatiri *> m_satirlar;
    // Parts shown in the expanded form alone; the widgets belong to their Qt parents, not to this
    // list.
    QList<QWidget *> m_genisParcalar;
    NuvelayaDonButonu *m_donus;
    QVariantAnimation *m_animasyon;
    // The state last applied by durumuUygula(), already the new one while the width is still
    // sliding.
    bool m_genis = true;
};

} // namespace bep
