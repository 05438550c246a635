#pragma once

#include "tap_target.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class HomeTabState;
class QVBoxLayout;
class RxSignal;
class SidebarItem;

// The menu of a role home's wide layout, made from a table of rows: 270 px
// with section titles, labels and sub-items when expanded, 78 px of icons
// (labels as tooltips) when collapsed; the row of the selected tab is marked.
class RoleSidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 270;
    static constexpr int kCollapsedWidth = 78;

    struct Row
    {
        // A section title opens before the row when expanded; collapsed it
        // leaves `collapsedGap` px (0: nothing).
        QString section;
        int collapsedGap = 0;
        IconGlyph icon;
        QString label;
        int selectedOn = -1; // the page the row stands for (the wide layout's number); -1 never
        std::function<void()> onTap;
        QColor accent; // invalid: the palette's colours
        std::function<QString()> badge;
        bool subItem = false; // indented, and only shown when expanded
        // The sub-items that follow open and close with a tap on this row
        // (closed at first); its own action runs as well.
        bool group = false;
        // The accent on the icon only; the label in the palette's colours.
        bool accentOnIcon = false;
    };

    // How the selected row is marked; an invalid accent: the palette's.
    struct Selection
    {
        QColor accent;
        QColor fill;   // invalid: the accent at 8 %
        QColor border; // invalid: none
        QColor label;  // invalid: the accent
    };

    struct Config
    {
        QString brandTitle;
        QString brandSubtitle;
        // In place of the brand: the role's own head of the list.
        std::function<QWidget *(bool expanded)> header;
        HomeTabState *tabs = nullptr;
        QList<Row> rows;
        Row bottom; // fixed under the list (sign out)
        // In place of the bottom row: the role's own foot of the menu.
        std::function<QWidget *(bool expanded)> footer;
        // The badges are read again when one of these changes.
        QList<const RxSignal *> badgeSignals;
        Selection selection;
        // The menu shown in a drawer: a pick (bottom row included) runs this
        // first to close it; a group's head only opens or closes its rows.
        std::function<void()> closeDrawer;
    };

    RoleSidebar(Config config, bool expanded, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    // Grows or shrinks from `width` to its own over 250 ms.
    void animateFrom(int width);
    // The rows shown, in order (the bottom row last).
    QList<SidebarItem *> items() const { return m_items; }
    SidebarItem *item(const QString &label) const;
    QStringList sectionTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateSelection();
    void updateBadges();
    QWidget *brandHeader();

    Config m_config;
    bool m_expanded;
    QList<SidebarItem *> m_items;
    QList<QWidget *> m_sections;
};

// One row of the sidebar: icon, label, optional badge; a bar marks the
// selected row.
class SidebarItem : public TapTarget
{
    Q_OBJECT
public:
    SidebarItem(const RoleSidebar::Row &row, bool expanded, QWidget *parent = nullptr);
    void setSelection(const RoleSidebar::Selection &selection);

    const QString &label() const { return m_row.label; }
    int selectedOn() const { return m_row.selectedOn; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    const QString &badge() const { return m_badge; }
    void setBadge(const QString &badge);
    bool isSubItem() const { return m_row.subItem; }

    QSize sizeHint() const override;

protected:
    void onTap() override;
    void paintEvent(QPaintEvent *event) override;

private:
    RoleSidebar::Row m_row;
    RoleSidebar::Selection m_selection;
    bool m_expanded;
    bool m_selected = false;
    QString m_badge;
};
