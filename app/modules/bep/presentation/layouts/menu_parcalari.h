#pragma once

#include "modules/bep/core/navigation/menu_konfigurasyon.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace bep {

class NavigationController;

// The module's logo: a white rounded tile with the school mark.
class BepLogo : public QWidget
{
    Q_OBJECT
public:
    explicit BepLogo(int boyut, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One menu row of the side menu or the drawer.
class MenuSatiri : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Bicim { yanMenu, cekmece, cekmeceVurgulu };
    MenuSatiri(const MenuItem &oge, int indeks, Bicim bicim, QWidget *parent = nullptr);
    int indeks() const { return m_indeks; }
    bool secili() const { return m_secili; }
    void setSecili(bool secili);
    void setDar(bool dar);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    MenuItem m_oge;
    int m_indeks;
    Bicim m_bicim;
    bool m_secili = false;
    bool m_dar = false;
    bool m_uzerinde = false;
};

// "Nuvela'ya Dön": arrow, label and chevron; the icon alone when narrow.
class NuvelayaDonButonu : public QAbstractButton
{
    Q_OBJECT
public:
    explicit NuvelayaDonButonu(QWidget *parent = nullptr);
    void setDar(bool dar);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_dar = false;
    bool m_uzerinde = false;
};

// Avatar with "BEP Yöneticisi" over "Çevrimdışı sürüm".
QWidget *kullaniciAltBolumu(bool koyuZemin, bool bulutIkonu);

} // namespace bep
