#pragma once

#include "web_chrome.h"
#include "web_tokens.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QVBoxLayout;
class WebScrollArea;

// Runs `apply` with the window width whenever `widget` is shown or resized.
void onWindowWidth(QWidget *widget, std::function<void(int windowWidth)> apply);

// A plain column widget; `layout` receives its layout.
QWidget *webColumn(int spacing, QVBoxLayout **layout, QWidget *parent = nullptr);

// `SectionHead` centred at most 760 wide, `gap`, then `body`.
QWidget *headed(const SectionHead::Texts &texts, QWidget *body, int gap = 56);

// The frame of a web page: nav bar over one scroll area holding the page's
// sections and the footer, the drawer and the floating chat button.
// Sections of the nav bar push their pages; the page's own does nothing.
class WebPageScaffold : public QWidget
{
    Q_OBJECT
public:
    explicit WebPageScaffold(std::optional<WNav> active,
                             WNavHandler onNav = {},
                             std::function<void()> onHome = {},
                             QWidget *parent = nullptr);

    // Puts `sections` (top to bottom) and the footer into the scroll area.
    void setSections(const QList<QWidget *> &sections);
    // The widget the sections go in: sections made with it as their parent
    // are not moved (and restyled) again when they are put in.
    QWidget *sectionParent() const { return m_content; }
    WebScrollArea *scrollArea() const { return m_scroll; }
    WebNavBar *navBar() const { return m_navBar; }
    // The side menu of narrow windows, made on first use.
    WebDrawer *drawer();
    void onNav(WNav nav);

    // The page of a nav section ("/anasayfa" for the contact section).
    static QString routeFor(WNav nav);

private:
    std::optional<WNav> m_active;
    WNavHandler m_handler;
    WebNavBar *m_navBar;
    WebScrollArea *m_scroll;
    QWidget *m_content;
    WebDrawer *m_drawer = nullptr;
    std::function<void()> m_onHome;
};

// The header of a content page: eyebrow, two-part title, subtitle, actions,
// on a pale wash with two blobs.
class PageHero : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        QString eyebrow;
        QString lead;
        QString highlight;
        QString subtitle;
    };
    PageHero(Texts texts,
             const QList<QWidget *> &actions,
             bool compact = false,
             QWidget *parent = nullptr);

    bool hasActionRow() const { return m_actions != nullptr; }
    GradientTitle *title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidth(int windowWidth);
    bool m_compact;
    GradientTitle *m_title;
    QWidget *m_actions = nullptr;
    QVBoxLayout *m_layout;
};

// Wrapping centred row of widgets `spacing` apart in both directions.
class FlowRow : public QWidget
{
public:
    FlowRow(const QList<QWidget *> &items,
            int spacing,
            Qt::Alignment alignment = Qt::AlignHCenter,
            QWidget *parent = nullptr);
    void setRowAlignment(Qt::Alignment alignment);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int place(int width, bool apply) const;
    QList<QWidget *> m_items;
    int m_spacing;
    Qt::Alignment m_alignment;
};

// The blue call-to-action band closing a page.
class PriceCtaBand : public QWidget
{
    Q_OBJECT
public:
    // `centred`: texts and actions always stacked and centred (help bands).
    PriceCtaBand(const QString &title,
                 const QString &text,
                 const QList<QWidget *> &actions,
                 QWidget *parent = nullptr,
                 bool centred = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidth(int windowWidth);
    QBoxLayout *m_row;
    QWidget *m_texts;
    FlowRow *m_actions;
    QList<QWidget *> m_labels;
    bool m_centred;
};

// Check-mark chips two per row from 600 wide, one per row below.
QWidget *featureGrid(const QStringList &texts, QWidget *parent = nullptr);

// Shorthands for the big and normal web buttons that push a route.
WebButton *routeButton(const QString &label,
                       const QString &route,
                       WBtnKind kind,
                       WebButton::Flags flags = {.big = true},
                       const QString &icon = {});

// The id of the last section whose top lies above `line` (window
// coordinates); `fallback` when none does. Sections not shown are skipped.
QString lastSectionAbove(const QList<std::pair<QString, QWidget *>> &sections,
                         int line,
                         const QString &fallback);

// A clickable row of a side navigation: brand blue on a pale tint while
// active, grey otherwise.
class SideNavLink : public QLabel
{
public:
    SideNavLink(const QString &html, std::function<void()> action, QWidget *parent = nullptr);
    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_action;
    bool m_active = false;
};
