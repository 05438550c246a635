#pragma once

#include "core/user_role.h"

#include <QPointer>
#include <QWidget>

class ElidedLabel;
class IconPlateButton;

// The header the role homes put above each page on narrow windows: menu
// plate, centred title and notifications plate on the role's gradient; a
// plate shows only while the home has its drawer. Inside a shell navigator
// it takes no room and draws nothing.
class MobilePageHeader : public QWidget
{
    Q_OBJECT
public:
    MobilePageHeader(const QString &title, UserRole role, QWidget *page, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    bool isInShell() const { return m_inShell; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateFrame();

    UserRole m_role;
    QPointer<QWidget> m_page;
    ElidedLabel *m_title = nullptr;
    QWidget *m_row = nullptr;
    QWidget *m_menu = nullptr;
    QWidget *m_bell = nullptr;
    bool m_inShell = false;
};
