/*
 * Builds the top bar of a wide role layout and keeps it in step with the shell controller, the
 * profile source and the icon counters. The constructor lays out the whole row once; after that,
 * signals call small update functions that change texts, pixmaps and visibility in place.
 * Navigation runs in a circle: a tap on the back button or a crumb only asks the controller to
 * pop, and the trail is redrawn when the controller's crumbs report a change. The trail is held in
 * two parallel lists, crumbs and the chevrons between them, which must grow and shrink together.
 * The profile menu is built afresh at each opening, so it reads the profile at that moment.
 */
#include "role_top_bar.h"

#include "avatar_circle.h"
#include "core/clock.h"
#include "core/home/home_texts.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {
QString colorCss(const QColor &color)
{
    return QStringLiteral("color: %1;").arg(AppTheme::css(color));
}
} // namespace

// The config is moved into the member first, and the body reads only `m_config`, since the
// parameter is left moved-from. The widgets go into the row from left to right, so the order of
// the `addWidget` calls is the order on screen. The signals are connected last, once the widgets
// their slots write to exist.
RoleTopBar::RoleTopBar(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("roleTopBar"));
    setFixedHeight(kHeight);
    const AppColors &colors = AppTheme::colors();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(28, 0, 28, 0);
    row->setSpacing(10);

    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("topBarBack"));
    m_back->setToolTip(QStringLiteral("Geri"));
    m_back->setAccessibleName(QStringLiteral("Geri"));
    m_back->setFixedSize(38, 38);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setIcon(Icons::icon(Fa::arrowLeft, colors.textPrimary));
    m_back->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid %2; "
                       "border-radius: 10px; } QToolButton:hover { background: %3; }")
            .arg(AppTheme::css(colors.surfaceLow),
                 AppTheme::css(colors.divider),
                 AppTheme::css(colors.sidebarHover)));
    // Nothing in the bar changes here: `updateTrail` hides the button or shortens the trail when
    // the crumbs change.
    connect(m_back, &QToolButton::clicked, this, [this] { m_config.shell->pop(); });
    row->addWidget(m_back);

    auto *leading = new QVBoxLayout;
    leading->setSpacing(2);
    leading->setContentsMargins(0, 0, 0, 0);
    // The trail sits in a scroll area without bars so that a long trail is cut off at the edge
    // rather than forcing the whole bar, and with it the window, to a larger minimum width.
    auto *trailScroll = new QScrollArea(this);
    trailScroll->setFrameShape(QFrame::NoFrame);
    trailScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trailScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trailScroll->setFixedHeight(18);
    // The trail is stretched to the viewport's width, so its closing stretch takes the free space
    // and the crumbs stay at the left.
    trailScroll->setWidgetResizable(true);
    trailScroll->viewport()->setAutoFillBackground(false);
    trailScroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_trail = new QWidget;
    m_trail->setObjectName(QStringLiteral("topBarTrail"));
    m_trail->setAutoFillBackground(false);
    m_trailRow = new QHBoxLayout(m_trail);
    m_trailRow->setContentsMargins(0, 0, 0, 0);
    m_trailRow->setSpacing(6);
    m_trailHome = new QLabel(m_trail);
    m_trailRow->addWidget(m_trailHome);
    // This stretch must stay the last item: `appendCrumb` inserts at `count() - 1`, counting on it
    // being there.
    m_trailRow->addStretch(1);
    trailScroll->setWidget(m_trail);
    leading->addWidget(trailScroll);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    m_title->setFont(AppTypography::font(19, 700));
    m_title->setStyleSheet(colorCss(colors.textPrimary));
    m_title->setMinimumWidth(60);
    // With an ignored width hint a long title can't widen the bar; the label takes what the row
    // leaves it, down to the 60 px minimum.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    leading->addWidget(m_title);
    // The stretch factor of 1 gives the spare width to the title column, which pushes the date,
    // the icons and the profile to the right edge.
    row->addLayout(leading, 1);

    m_date = new QLabel(this);
    m_date->setObjectName(QStringLiteral("topBarDate"));
    m_date->setFont(AppTypography::font(12, 600));
    m_date->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2; border-radius: 10px; "
                       "padding: 7px 12px; color: %3;")
            .arg(AppTheme::css(colors.surfaceLow),
                 AppTheme::css(colors.divider),
                 AppTheme::css(colors.textBody)));
    row->addWidget(m_date, 0, Qt::AlignVCenter);

    // The buttons are kept in the order of the config, and `icon()` later finds them by object
    // name.
    for (const Icon &icon : std::as_const(m_config.icons)) {
        auto *button = new TopBarIcon(icon, this);
        row->addWidget(button);
        m_icons.append(button);
    }
    auto *rule = new QWidget(this);
    rule->setFixedSize(1, 34);
    rule->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(colors.divider)));
    row->addWidget(rule);

    m_profileButton = new QToolButton(this);
    m_profileButton->setObjectName(QStringLiteral("topBarProfile"));
    m_profileButton->setCursor(Qt::PointingHandCursor);
    m_profileButton->setAccessibleName(QStringLiteral("Profil menüsü"));
    m_profileButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; border-radius: 12px; "
                       "padding: 4px 8px; } QToolButton:hover { "
                       "background: %1; }")
            .arg(AppTheme::css(colors.sidebarHover)));
    // The button has no text or icon of its own; its content is child widgets in a layout, so that
    // it can hold an avatar, two lines and an arrow.
    auto *profileRow = new QHBoxLayout(m_profileButton);
    // The button takes the size of what it shows, again when the name changes.
    profileRow->setSizeConstraint(QLayout::SetFixedSize);
    profileRow->setContentsMargins(8, 4, 8, 4);
    profileRow->setSpacing(8);
    AvatarCircle::Style avatarStyle;
    avatarStyle.diameter = 34;
    avatarStyle.fill = QColor(0xDB, 0xEA, 0xFE);
    avatarStyle.icon = QColor::fromRgba(AppTheme::kBrandBlue);
    avatarStyle.glyph = Fa::user;
    auto *avatar = new AvatarCircle({}, avatarStyle, m_profileButton);
    profileRow->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_name = new QLabel(m_profileButton);
    m_name->setObjectName(QStringLiteral("topBarProfileName"));
    m_name->setFont(AppTypography::font(12, 600));
    m_name->setStyleSheet(colorCss(colors.textPrimary));
    auto *online = new QLabel(QStringLiteral("● Çevrimiçi"), m_profileButton);
    online->setFont(AppTypography::font(10, 500));
    online->setStyleSheet(colorCss(colors.success));
    texts->addWidget(m_name);
    texts->addWidget(online);
    profileRow->addLayout(texts);
    auto *chevron = new QLabel(m_profileButton);
    chevron->setPixmap(Icons::pixmap(Fa::arrowDown, 10, colors.textMuted, devicePixelRatioF()));
    profileRow->addWidget(chevron);
    m_avatar = avatar;
    connect(m_profileButton, &QToolButton::clicked, this, [this] { openMenu(); });
    row->addWidget(m_profileButton);

    // The trail and the profile follow their signals for as long as the bar lives; Qt drops the
    // connections when either end is destroyed.
    connect(m_config.shell->crumbs.notifier(), &RxSignal::changed, this, &RoleTopBar::updateTrail);
    for (const RxSignal *signal : std::as_const(m_config.profileSignals))
        connect(signal, &RxSignal::changed, this, &RoleTopBar::updateProfile);
    // The signals only tell of later changes, so the first state has to be filled in by hand. The
    // house glyph also gets its first pixmap here.
    updateTrail();
    updateTrailIcons();
    updateProfile();
    updateDate();
}

QString RoleTopBar::title() const
{
    return m_title->text();
}

// Read from the controller and not from the buttons, whose texts have each "&" doubled.
QStringList RoleTopBar::crumbTitles() const
{
    QStringList titles;
    for (const ShellCrumb &crumb : m_config.shell->crumbs())
        titles.append(crumb.title);
    return titles;
}

// The position counts from 0 at the left of the trail and goes to the controller unchecked; the
// guard against the current crumb is in the crumb's click handler.
void RoleTopBar::tapCrumb(int position)
{
    m_config.shell->popUntilIndex(position);
}

// Returns the first button with that object name, or null when there is none, so callers have to
// check the result.
TopBarIcon *RoleTopBar::icon(const QString &objectName) const
{
    for (TopBarIcon *icon : m_icons) {
        if (icon->objectName() == objectName)
            return icon;
    }
    return nullptr;
}

QStringList RoleTopBar::menuLabels() const
{
    QStringList labels;
    for (const MenuEntry &entry : m_config.menu)
        labels.append(entry.label);
    return labels;
}

// Runs the config's handler with the entry's value; without a handler a pick does nothing beyond
// closing the menu.
void RoleTopBar::choose(const QString &value)
{
    if (m_config.onMenu)
        m_config.onMenu(value);
}

bool RoleTopBar::event(QEvent *event)
{
    // The chip follows the window's width, which moves it with every resize.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange
        || event->type() == QEvent::Resize)
        updateDate();
    // The theme's mode changed: the trail's glyphs take its colours.
    if (event->type() == QEvent::PaletteChange && m_trailHome)
        updateTrailIcons();
    return QWidget::event(event);
}

// The background is painted here, and the border is a 1 px strip over its last row: at a height of
// 68 px, y = 67.
void RoleTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const AppColors &colors = AppTheme::colors();
    painter.fillRect(rect(), colors.topBar);
    painter.fillRect(QRect(0, height() - 1, width(), 1), colors.topBarBorder);
}

// Brings the buttons into line with the controller's crumbs: first the count, then the texts and
// the current mark. Going from three crumbs to one removes two crumbs and both chevrons and then
// marks the remaining one as current.
void RoleTopBar::updateTrail()
{
    const QList<ShellCrumb> crumbs = m_config.shell->crumbs();
    m_back->setVisible(m_config.shell->canPop());
    // The crumbs are kept from switch to switch; only their number and texts change.
    while (m_crumbs.size() > crumbs.size())
        removeLastCrumb();
    while (m_crumbs.size() < crumbs.size())
        appendCrumb();
    for (int i = 0; i < crumbs.size(); ++i) {
        QToolButton *crumb = m_crumbs.at(i);
        // A title is shown as written: "&" is no shortcut mark here.
        const QString text = QString(crumbs.at(i).title).replace(u'&', QStringLiteral("&&"));
        // Setting a text triggers a new layout pass, so unchanged crumbs are left alone.
        if (crumb->text() != text)
            crumb->setText(text);
        markCurrentCrumb(crumb, i == crumbs.size() - 1);
    }
    // The title is a label without a buddy, which shows "&" as it is, so it takes the crumb's
    // title undoubled. An empty trail falls back to a fixed title.
    m_title->setText(crumbs.isEmpty() ? QStringLiteral("Panel") : crumbs.last().title);
}

// Adds an empty crumb at the end; `updateTrail` sets its text and mark afterwards. The first crumb
// gets no chevron, so there is one chevron fewer than crumbs: three crumbs have two.
void RoleTopBar::appendCrumb()
{
    // Each goes before the row's closing stretch.
    if (!m_crumbs.isEmpty()) {
        auto *chevron = new QLabel(m_trail);
        chevron->setPixmap(chevronPixmap());
        m_trailRow->insertWidget(m_trailRow->count() - 1, chevron);
        m_chevrons.append(chevron);
    }
    auto *crumb = new QToolButton(m_trail);
    crumb->setObjectName(QStringLiteral("topBarCrumb"));
    crumb->setAutoRaise(true);
    connect(crumb, &QToolButton::clicked, this, [this, crumb] {
        // The position is looked up at the time of the tap, because the trail may have changed
        // since the button was made. With three crumbs, 0 and 1 lead back, while 2 is the current
        // page and does nothing; a button no longer in the list gives -1 and is ignored.
        const qsizetype position = m_crumbs.indexOf(crumb);
        if (position >= 0 && position < m_crumbs.size() - 1)
            tapCrumb(int(position));
    });
    m_trailRow->insertWidget(m_trailRow->count() - 1, crumb);
    m_crumbs.append(crumb);
}

QPixmap RoleTopBar::chevronPixmap() const
{
    return Icons::pixmap(Fa::chevronRight, 8, AppTheme::colors().textHint, devicePixelRatioF());
}

// The pixmaps have their colour drawn in, so a change of theme needs new ones. One chevron pixmap
// is shared by all the labels.
void RoleTopBar::updateTrailIcons()
{
    m_trailHome->setPixmap(
        Icons::pixmap(Fa::house, 11, AppTheme::colors().textMuted, devicePixelRatioF()));
    const QPixmap chevron = chevronPixmap();
    for (QLabel *label : std::as_const(m_chevrons))
        label->setPixmap(chevron);
}

void RoleTopBar::removeLastCrumb()
{
    // A crumb's own tap can shorten the trail, never by the crumb tapped:
    // what goes is deleted once the handler has returned.
    const auto drop = [this](QWidget *widget) {
        // Taken out of the layout and hidden at once, so the trail closes up without waiting for
        // the event loop to delete the widget.
        m_trailRow->removeWidget(widget);
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    // The crumb goes together with the chevron before it, which keeps the two lists in step; the
    // last remaining crumb has no chevron to drop.
    drop(m_crumbs.takeLast());
    if (!m_chevrons.isEmpty())
        drop(m_chevrons.takeLast());
}

void RoleTopBar::markCurrentCrumb(QToolButton *crumb, bool current)
{
    // The theme's rule colours a crumb by its "current" property.
    const QVariant was = crumb->property("current");
    // A new crumb has no such property yet, so the invalid value lets it through to be styled once
    // even when `current` is false. After that, only a real change pays for the restyling below.
    if (was.isValid() && was.toBool() == current)
        return;
    crumb->setProperty("current", current);
    crumb->setFont(AppTypography::font(11, current ? 600 : 400));
    if (current)
        crumb->unsetCursor();
    else
        crumb->setCursor(Qt::PointingHandCursor);
    // Qt doesn't evaluate property selectors again when a dynamic property changes; unpolishing
    // and polishing makes the style sheet apply to the new value.
    crumb->style()->unpolish(crumb);
    crumb->style()->polish(crumb);
}

// Without a profile source the name and photo are set to empty strings. The e-mail isn't kept
// here; `openMenu` asks the source for it.
void RoleTopBar::updateProfile()
{
    const Profile profile = m_config.profile ? m_config.profile() : Profile{};
    m_name->setText(profile.name);
    m_avatar->setPhotoUrl(profile.photoUrl);
}

// The text is refreshed along with the visibility, even while the chip is hidden, so it shows the
// current date when the window grows to desktop width.
void RoleTopBar::updateDate()
{
    m_date->setVisible(AppBreakpoints::isDesktop(this));
    m_date->setText(QStringLiteral("📅  ") + HomeTexts::longDate(Clock::now().date()));
}

// `popup` returns without waiting for a pick, so the choice arrives later through `choose`. The
// menu deletes itself on closing: the returned pointer is good only while the menu is open.
QMenu *RoleTopBar::openMenu()
{
    const Profile profile = m_config.profile ? m_config.profile() : Profile{};
    const AppColors &colors = AppTheme::colors();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("topBarProfileMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setMinimumWidth(220);
    // The sign-out entry is the menu's default action only to take the
    // danger colour: menus style their items by state, not by action.
    menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 8px 20px 8px 12px; }"
                                       "QMenu::item:default { color: %1; font-weight: 600; }")
                            .arg(AppTheme::css(colors.error)));
    auto *header = new QWidget(menu);
    header->setObjectName(QStringLiteral("topBarProfileMenuHeader"));
    auto *texts = new QVBoxLayout(header);
    texts->setContentsMargins(12, 8, 12, 6);
    texts->setSpacing(2);
    auto *name = new QLabel(profile.name, header);
    name->setObjectName(QStringLiteral("topBarMenuName"));
    name->setFont(AppTypography::font(13, 700));
    name->setStyleSheet(colorCss(colors.textPrimary));
    texts->addWidget(name);
    auto *email = new QLabel(profile.email, header);
    email->setObjectName(QStringLiteral("topBarMenuEmail"));
    email->setFont(AppTypography::font(11, 400));
    email->setStyleSheet(colorCss(colors.textMuted));
    // An empty address would otherwise leave a blank line under the name.
    email->setVisible(!profile.email.isEmpty());
    texts->addWidget(email);
    // The widget action puts the header inside the menu and takes ownership of it; disabled, it
    // can't be picked or reached like an entry.
    auto *headerAction = new QWidgetAction(menu);
    headerAction->setDefaultWidget(header);
    headerAction->setEnabled(false);
    menu->addAction(headerAction);
    menu->addSeparator();
    for (const MenuEntry &entry : std::as_const(m_config.menu)) {
        // An entry counts as a separator by its empty value, whatever its label says.
        if (entry.value.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(entry.label);
        if (!entry.icon.isNull())
            action->setIcon(
                Icons::icon(entry.icon, entry.danger ? colors.error : colors.textMuted));
        if (entry.danger)
            menu->setDefaultAction(action);
        // Copied for the handler, which runs after this loop and its reference to the entry are
        // gone.
        const QString value = entry.value;
        connect(action, &QAction::triggered, this, [this, value] { choose(value); });
    }
    // Right edges aligned: the menu opens under the button, inside the window.
    const int x = m_profileButton->width() - menu->sizeHint().width();
    menu->popup(m_profileButton->mapToGlobal(QPoint(qMin(0, x), 52)));
    return menu;
}

// Size, name and tooltip are fixed from here on; only the badge changes, each time one of the
// count signals fires. The call at the end gives the badge its first value.
TopBarIcon::TopBarIcon(RoleTopBar::Icon icon, QWidget *parent)
    : TapTarget(parent)
    , m_icon(std::move(icon))
{
    setObjectName(m_icon.objectName);
    setToolTip(m_icon.tooltip);
    setAccessibleName(m_icon.tooltip);
    setFixedSize(40, 40);
    for (const RxSignal *signal : std::as_const(m_icon.countSignals))
        connect(signal, &RxSignal::changed, this, &TopBarIcon::updateBadge);
    updateBadge();
}

// Asks for the count anew and keeps only its text; without a count source it is taken as 0.
// `paintEvent` draws no badge when the text is empty.
void TopBarIcon::updateBadge()
{
    m_badge = HomeTexts::counterBadge(m_icon.count ? m_icon.count() : 0);
    update();
}

void TopBarIcon::onTap()
{
    if (m_icon.onTap)
        m_icon.onTap();
}

void TopBarIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppColors &colors = AppTheme::colors();
    // Moved in by half a pixel, so the 1 px outline falls on whole pixels and stays sharp with
    // antialiasing: a 40 px button gives a box from 0.5 to 39.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isHovered() || hasFocus()) {
        painter.setPen(colors.divider);
        painter.setBrush(colors.sidebarHover);
        painter.drawRoundedRect(box, 10, 10);
    }
    Icons::paint(
        painter, box, m_icon.icon, isHovered() ? colors.textPrimary : colors.textMuted, 17);
    if (m_badge.isEmpty())
        return;
    // The dot replaces the number but still depends on the badge text, as the empty case has
    // already returned. On a 40 px button it covers x 26 to 34 and y 6 to 14.
    if (m_icon.dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.error);
        painter.drawEllipse(QRectF(width() - 14, 6, 8, 8));
        return;
    }
    const QFont font = AppTypography::font(9, 700);
    // The pill grows leftwards from a fixed right edge 5 px inside the button. A text 5 px wide
    // needs 11 and is raised to 16, a circle from x 19 to 35; one of 18 px gives 24, from x 11 to
    // 35.
    const double w = qMax(16.0, QFontMetricsF(font).horizontalAdvance(m_badge) + 6);
    const QRectF pill(width() - 5 - w, 6 - 4, w, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.error);
    painter.drawRoundedRect(pill, 8, 8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, m_badge);
}
