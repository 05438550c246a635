#pragma once

#include "tap_target.h"
#include "widgets/icons/icons.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QMenu;
class QPixmap;
class AvatarCircle;
class QToolButton;
class RxSignal;
class ShellNavigatorController;
class TopBarIcon;

// The top edge of a role home's wide layout: back button and breadcrumb
// trail of the shell navigator, the page title, the date chip (desktop
// widths), counter icons and the profile button with its menu.
class RoleTopBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 68;

    struct Icon
    {
        QString objectName;
        IconGlyph icon;
        QString tooltip;
        std::function<qint64()> count;
        QList<const RxSignal *> countSignals;
        std::function<void()> onTap;
        // A plain red dot while the count is 1 or more, instead of the number.
        bool dot = false;
    };
    struct Profile
    {
        QString name;
        QString email;
        QString photoUrl;
    };
    struct MenuEntry
    {
        QString label;
        QString value;
        bool danger = false;
        IconGlyph icon{};
    };
    struct Config
    {
        std::shared_ptr<ShellNavigatorController> shell;
        QList<Icon> icons;
        std::function<Profile()> profile;
        QList<const RxSignal *> profileSignals;
        QList<MenuEntry> menu;
        std::function<void(const QString &value)> onMenu;
    };

    explicit RoleTopBar(Config config, QWidget *parent = nullptr);

    QString title() const;
    QStringList crumbTitles() const;
    // Returns to the crumb at `position`, as a tap on it does.
    void tapCrumb(int position);
    QToolButton *backButton() const { return m_back; }
    QLabel *dateChip() const { return m_date; }
    TopBarIcon *icon(const QString &objectName) const;
    QToolButton *profileButton() const { return m_profileButton; }
    // The menu as it opens: "" stands for a separator.
    QStringList menuLabels() const;
    // Opens the profile menu, right-aligned under the profile button.
    QMenu *openMenu();
    void choose(const QString &value);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateTrail();
    void appendCrumb();
    void removeLastCrumb();
    void markCurrentCrumb(QToolButton *crumb, bool current);
    QPixmap chevronPixmap() const;
    void updateTrailIcons();
    void updateProfile();
    void updateDate();

    Config m_config;
    QToolButton *m_back = nullptr;
    QWidget *m_trail = nullptr;
    QHBoxLayout *m_trailRow = nullptr;
    QLabel *m_trailHome = nullptr;
    QList<QToolButton *> m_crumbs;
    QList<QLabel *> m_chevrons;
    QLabel *m_title = nullptr;
    QLabel *m_date = nullptr;
    QList<TopBarIcon *> m_icons;
    QToolButton *m_profileButton = nullptr;
    AvatarCircle *m_avatar = nullptr;
    QLabel *m_name = nullptr;
};

// A 40 px square icon button with an optional counter badge.
class TopBarIcon : public TapTarget
{
    Q_OBJECT
public:
    explicit TopBarIcon(RoleTopBar::Icon icon, QWidget *parent = nullptr);
    QString badge() const { return m_badge; }
    void updateBadge();
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void onTap() override;
    void paintEvent(QPaintEvent *event) override;

private:
    RoleTopBar::Icon m_icon;
    QString m_badge;
};
