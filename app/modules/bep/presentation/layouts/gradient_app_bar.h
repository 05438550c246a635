#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class ElidedLabel;
class QHBoxLayout;

namespace bep {

namespace ui {
class IkonButon;
}

// The app bar's pill back to the host: an arrow and, when shown, "Nuvela'ya Dön".
class GeriDonButonu : public QAbstractButton
{
    Q_OBJECT
public:
    explicit GeriDonButonu(bool etiketGoster, QWidget *parent = nullptr);
    bool etiketGoster() const { return m_etiket; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_etiket;
    bool m_uzerinde = false;
};

// The trail of the selected menu row: "Anasayfa" › row.
class Breadcrumb : public QWidget
{
    Q_OBJECT
public:
    explicit Breadcrumb(QWidget *parent = nullptr);
    QStringList iz() const { return m_iz; }

private:
    void yenile();
    QStringList m_iz;
    QHBoxLayout *m_satir;
};

// The gradient bar of every module page: leading element, title over
// subtitle, the page's actions, the side-menu toggle and the bell; an
// optional strip below.
class GradientAppBar : public QWidget
{
    Q_OBJECT
public:
    GradientAppBar(const QString &baslik,
                   const QString &altBaslik,
                   const QList<QWidget *> &eylemler,
                   QWidget *parent = nullptr);
    void setBaslik(const QString &baslik);
    QString baslik() const;
    // Which of the built elements are shown.
    void setDuzen(bool masaustu);
    ui::IkonButon *menuButonu() const { return m_menu; }
    ui::IkonButon *zilButonu() const { return m_zil; }
    ui::IkonButon *yanMenuButonu() const { return m_yanMenu; }
    GeriDonButonu *geriEtiketli() const { return m_geriEtiketli; }
    GeriDonButonu *geriKisa() const { return m_geriKisa; }
    Breadcrumb *breadcrumb() const { return m_iz; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ElidedLabel *m_baslik;
    ElidedLabel *m_altBaslik;
    ui::IkonButon *m_menu;
    ui::IkonButon *m_zil;
    ui::IkonButon *m_yanMenu;
    GeriDonButonu *m_geriEtiketli;
    GeriDonButonu *m_geriKisa;
    Breadcrumb *m_iz;
};

} // namespace bep
