#pragma once

#include "web_site_data.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

using WNavHandler = std::function<void(WNav)>;

namespace WebChrome {
// Pushes `route` on the whole-window navigator; nothing when it is already on top.
void push(const QString &route);
// Opens an outside link (web, mail, phone) when the platform can; silent otherwise.
void footLaunch(const QString &text);
// The chat link of the floating button.
QString whatsAppLink();
// The map search link of the footer's address.
QString mapSearchLink(const QString &address);

struct FootLink
{
    QString label;
    QString route; // in-app route; empty for an outside link
    QString url;   // outside link
};
struct FootColumn
{
    QString title;
    QList<FootLink> links;
};
// The footer's four columns.
QList<FootColumn> footColumns();
} // namespace WebChrome

// Top bar of every web page: brand, section links (from 1024 wide) or burger,
// and the login button.
class WebNavBar : public QWidget
{
    Q_OBJECT
public:
    WebNavBar(WNavHandler onNav, std::optional<WNav> active, QWidget *parent = nullptr);

    void setScrolled(bool scrolled);
    bool isScrolled() const { return m_scrolled; }
    bool showsSectionLinks() const;
    void handleNav(WNav nav);

Q_SIGNALS:
    void burgerClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidth();
    WNavHandler m_onNav;
    std::optional<WNav> m_active;
    bool m_scrolled = false;
    QWidget *m_burger;
    QList<QWidget *> m_links;
};

// Slide-in side menu over a scrim; covers its parent while open.
class WebDrawer : public QWidget
{
    Q_OBJECT
public:
    WebDrawer(WNavHandler onNav,
              std::function<void()> onHome,
              std::optional<WNav> active,
              QWidget *parent);

    void open();
    void close();
    bool isOpen() const { return isVisible(); }
    int panelWidth() const;
    // Runs an entry by its label, as a tap does (tests).
    bool activate(const QString &label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitParent();
    WNavHandler m_onNav;
    std::function<void()> m_onHome;
    QWidget *m_panel;
    QList<std::pair<QString, std::function<void()>>> m_entries;
};

// Dark footer with the brand block and four link columns (one row from 760 wide).
class WebFooter : public QWidget
{
    Q_OBJECT
public:
    explicit WebFooter(QWidget *parent = nullptr);
    bool isStacked() const { return m_stacked; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidth();
    bool m_stacked = false;
    QWidget *m_brand;
    QList<QWidget *> m_columns;
    class QGridLayout *m_grid;
};

// Round chat button in the bottom right corner of its parent.
class WhatsAppFab : public QWidget
{
    Q_OBJECT
public:
    explicit WhatsAppFab(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
};
