#pragma once

#include "web_site_data.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPainter;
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
// and the login button. One widget paints them all; each is still a tap
// target reached with Tab, run with Enter or Space and told apart by
// assistive tools.
class WebNavBar : public QWidget
{
    Q_OBJECT
public:
    WebNavBar(WNavHandler onNav, std::optional<WNav> active, QWidget *parent = nullptr);
    ~WebNavBar() override;

    void setScrolled(bool scrolled);
    bool isScrolled() const { return m_scrolled; }
    bool showsSectionLinks() const;
    void handleNav(WNav nav);

    // The targets shown at the current width, left to right.
    QStringList shownLabels() const;
    // Where the target `label` is; empty when it is not shown.
    QRect targetRect(const QString &label) const;
    // The target with keyboard focus; empty when the bar has none.
    QString focusedLabel() const;

Q_SIGNALS:
    void burgerClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Target;
    friend class WebNavBarAccessible;
    friend class WebNavBarTargetAccessible;
    void applyWidth();
    int targetAt(const QPoint &point) const;
    void setHovered(int index);
    void setFocused(int index);
    void run(int index);
    // Shown targets from `from` in `step` direction; -1 past either end.
    int nextShown(int from, int step) const;
    void updateTarget(int index);
    WNavHandler m_onNav;
    std::optional<WNav> m_active;
    bool m_scrolled = false;
    bool m_wide = false;
    std::vector<Target> m_targets;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_focused = -1;
    bool m_focusShown = false;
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
    static void paintWhatsAppFab(QPainter &painter);
    void place();
};
