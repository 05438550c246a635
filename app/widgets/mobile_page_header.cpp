/*
 * Builds a 64-pixel bar whose two plates open the drawers of the page it was given, and folds it
 * to nothing inside a shell navigator. The constructor creates the widgets once. updateFrame()
 * then decides what shows, and event() runs it again after a change of parent or a show, since
 * both answers depend on where the header sits and which drawers the page has by then.
 */
#include "mobile_page_header.h"

#include "widgets/shell/shell_navigator_scope.h"
#include "drawer_host.h"
#include "elided_label.h"
#include "icon_plate_button.h"
#include "role_color_scheme.h"
#include "theme/app_typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {
// Row margins of 12 above and below a 40-pixel plate; change it together with the margins and
// plate size in the constructor.
constexpr int kHeight = 12 + 40 + 12;
} // namespace

MobilePageHeader::MobilePageHeader(const QString &title, UserRole role, QWidget *page,
                                   QWidget *parent)
    : QWidget(parent)
    , m_role(role)
    , m_page(page)
{
    setObjectName(QStringLiteral("mobilePageHeader"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The content sits in its own child, so one call hides it all while the header itself still
    // receives show and parent events.
    m_row = new QWidget(this);
    outer->addWidget(m_row);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(0);

    const IconPlateButton::Style plate{40, 12, 18};
    auto *menu = new IconPlateButton(Fa::bars, plate, QStringLiteral("Menü"), m_row);
    menu->setObjectName(QStringLiteral("headerMenu"));
    m_menu = menu;
    connect(menu, &QAbstractButton::clicked, this,
            [this] { DrawerHost::open(m_page, DrawerHost::Side::start); });
    row->addWidget(menu);
    row->addSpacing(12);
    m_title = new ElidedLabel(title, m_row);
    m_title->setObjectName(QStringLiteral("headerTitle"));
    m_title->setFont(AppTypography::font(18, 700));
    m_title->setColor(Qt::white);
    m_title->setAlignment(Qt::AlignCenter);
    row->addWidget(m_title, 1);
    auto *bell = new IconPlateButton(Fa::bell, plate, QStringLiteral("Bildirimler"), m_row);
    bell->setObjectName(QStringLiteral("headerNotifications"));
    m_bell = bell;
    // A missing plate keeps its room: the title stays centred.
    for (QWidget *plateButton : {m_menu, m_bell}) {
        QSizePolicy policy = plateButton->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        plateButton->setSizePolicy(policy);
    }
    connect(bell, &QAbstractButton::clicked, this,
            [this] { DrawerHost::open(m_page, DrawerHost::Side::end); });
    row->addWidget(bell);
    updateFrame();
}

void MobilePageHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

QSize MobilePageHeader::sizeHint() const
{
    return {0, m_inShell ? 0 : kHeight};
}

QSize MobilePageHeader::minimumSizeHint() const
{
    return sizeHint();
}

bool MobilePageHeader::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        updateFrame();
    return QWidget::event(event);
}

void MobilePageHeader::updateFrame()
{
    const bool inShell = ShellNavigatorScope::maybeOf(this) != nullptr;
    // Set before the early return below, because drawers can come or go while the shell answer
    // stays the same.
    m_menu->setVisible(DrawerHost::has(m_page, DrawerHost::Side::start));
    m_bell->setVisible(DrawerHost::has(m_page, DrawerHost::Side::end));
    // A new child widget counts as hidden until it is shown, so the constructor's call passes this
    // test even outside a shell and sets the first height.
    if (inShell == m_inShell && m_row->isHidden() == inShell)
        return;
    m_inShell = inShell;
    m_row->setHidden(inShell);
    setFixedHeight(inShell ? 0 : kHeight);
    updateGeometry();
    update();
}

void MobilePageHeader::paintEvent(QPaintEvent *)
{
    if (m_inShell)
        return;
    QPainter p(this);
    p.fillRect(rect(), RoleColorScheme::of(m_role).headerBrush());
}
