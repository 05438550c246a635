#pragma once

#include "tap_target.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// The side menu of a role home's narrow layout, made from tables: a
// gradient header with the user, titled sections of rows (a row may open a
// group of sub-rows), a sign-out row and a footer caption.
class RoleDrawer : public QWidget
{
    Q_OBJECT
public:
    struct SubItem
    {
        IconGlyph icon;
        QString label;
        QColor color;
        std::function<void()> onTap;
    };
    struct Item
    {
        IconGlyph icon;
        QString label;
        QColor from;
        QColor to;
        std::function<void()> onTap;
        QList<SubItem> subItems; // a group: its own tap only opens or closes it
    };
    struct Section
    {
        QString title; // empty: no title row
        QList<Item> items;
    };
    struct Config
    {
        QString name;
        QString photoUrl;
        QString roleLabel;
        QList<Section> sections;
        std::function<void()> onLogout;
        QString footer;
        // The header band, dark to light (a third colour ends it); empty:
        // the brand blues. The first two also tint section bars and the footer.
        QList<QColor> gradient;
        IconGlyph roleGlyph = Fa::user;
        QString roleMark = QStringLiteral("👤"); // before the role label in its chip
        // The header slides down and fades in while the rows follow one
        // after another from the left, over 600 ms.
        bool entrance = false;
    };

    explicit RoleDrawer(Config config, QWidget *parent = nullptr);

    QStringList sectionTitles() const;
    // Every row label in order, sub-rows of open groups included.
    QStringList rowLabels() const;
    // Taps the row (or sub-row) with this label; false when none is shown.
    bool tap(const QString &label);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *header();
    QWidget *section(const QString &title);
    // Wraps the row at `position` of the list in its entrance.
    QWidget *entering(QWidget *row, int position);
    QColor from() const;
    QColor to() const;

    Config m_config;
    QStringList m_sections;
};

// One row of the drawer: a gradient icon tile and the label.
class DrawerRow : public TapTarget
{
    Q_OBJECT
public:
    DrawerRow(const IconGlyph &icon,
              const QString &label,
              QColor from,
              QColor to,
              std::function<void()> onTap,
              bool subRow,
              QWidget *parent = nullptr);
    const QString &label() const { return m_label; }
    QSize sizeHint() const override;

protected:
    void onTap() override;
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_icon;
    QString m_label;
    QColor m_from;
    QColor m_to;
    std::function<void()> m_onTap;
    bool m_subRow;
};
