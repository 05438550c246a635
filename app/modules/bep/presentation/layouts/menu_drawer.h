#pragma once

#include <QList>
#include <QWidget>

#include <memory>

namespace bep {

class MenuSatiri;
class NavigationController;

// The menu drawer of tablet (grouped) and mobile (plain) layouts.
class MenuDrawer : public QWidget
{
    Q_OBJECT
public:
    explicit MenuDrawer(bool gruplu, QWidget *parent = nullptr);
    bool gruplu() const { return m_gruplu; }
    const QList<MenuSatiri *> &satirlar() const { return m_satirlar; }
    // 0.42 (grouped) or 0.85 (plain) of the screen, within 260..360.
    static int genislik(bool gruplu, int ekranGenisligi);

Q_SIGNALS:
    void kapatIstendi();

private:
    void secimiUygula();
    std::shared_ptr<NavigationController> m_nav;
    QList<MenuSatiri *> m_satirlar;
    bool m_gruplu;
};

} // namespace bep
