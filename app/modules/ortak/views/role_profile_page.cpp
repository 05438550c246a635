/*
 * Shows the signed-in member's profile as a scrolling column, or a spinner while the card function
 * returns nothing. The page keeps no copy of the record: rebuild calls the function again, throws
 * the old content away and builds new widgets from the answer, with header making the top card.
 * The constructor builds once directly, and later changes come through scheduleRebuild, which
 * defers the work to the event loop. m_content points to the one current child, and m_rows mirrors
 * the texts of its information rows.
 */
#include "role_profile_page.h"

#include "core/rx.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/profile_info_item.h"
#include "widgets/profile_menu_item.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/wrap_label.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString orDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}
} // namespace

RoleProfilePage::RoleProfilePage(Style style,
                                 std::function<std::optional<RoleProfileCard>()> card,
                                 QList<const RxSignal *> changes,
                                 QWidget *parent)
    : QWidget(parent)
    , m_style(std::move(style))
    , m_card(std::move(card))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (const RxSignal *change : changes)
        connect(change, &RxSignal::changed, this, &RoleProfilePage::scheduleRebuild);
    rebuild();
}

void RoleProfilePage::scheduleRebuild()
{
    // Several signals in one turn of the event loop lead to a single rebuild: the first sets the
    // flag and queues the timer, and the rest return here. With the page as its context, the
    // timer's call is dropped if the page is destroyed first.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before rebuilding, so that a change fired during the rebuild queues another one
        // and is not lost.
        m_rebuildQueued = false;
        rebuild();
    });
}

QWidget *RoleProfilePage::header(const RoleProfileCard &card, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *header = new DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 20, c.divider, 1, {}};
        },
        parent);
    header->setObjectName(QStringLiteral("profilHeader"));
    auto *hv = new QVBoxLayout(header);
    hv->setContentsMargins(20, 24, 20, 20);
    hv->setSpacing(m_style.headerSpacing);
    AvatarCircle::Style style;
    style.diameter = 88;
    QColor pale = m_style.accent;
    pale.setAlphaF(0.12);
    style.fill = pale;
    style.icon = m_style.accent;
    style.glyph = m_style.glyph;
    // With a photo action the avatar sits in a fixed box instead of the layout, so that the camera
    // can overlap it. The box is 92 px for an 88 px circle: the 30 px button at 62 ends at 92,
    // reaching 4 px past the circle at the lower right.
    if (card.changePhoto) {
        auto *avatarBox = new QWidget(header);
        avatarBox->setFixedSize(92, 92);
        auto *avatar = new AvatarCircle(card.photo, style, avatarBox);
        avatar->setObjectName(QStringLiteral("profilAvatar"));
        avatar->move(0, 0);
        auto *camera = new QToolButton(avatarBox);
        camera->setObjectName(QStringLiteral("profilCamera"));
        camera->setToolTip(QStringLiteral("Fotoğrafı değiştir"));
        camera->setAccessibleName(QStringLiteral("Fotoğrafı değiştir"));
        camera->setFixedSize(30, 30);
        camera->move(62, 62);
        camera->setCursor(Qt::PointingHandCursor);
        // Disabled during an upload, so a second one cannot be started from here; the rebuild
        // after the upload enables it again once the card says so.
        camera->setEnabled(!card.uploading);
        camera->setIcon(
            Icons::icon(card.uploading ? Fa::arrowsRotate : Fa::camera, m_style.accent));
        camera->setStyleSheet(QStringLiteral("QToolButton { border-radius: 15px; background: %1; "
                                             "border: 1px solid %2; }")
                                  .arg(AppTheme::css(colors.card), AppTheme::css(colors.divider)));
        connect(camera, &QToolButton::clicked, this, card.changePhoto);
        hv->addWidget(avatarBox, 0, Qt::AlignHCenter);
    } else {
        auto *avatar = new AvatarCircle(card.photo, style, header);
        avatar->setObjectName(QStringLiteral("profilAvatar"));
        hv->addWidget(avatar, 0, Qt::AlignHCenter);
    }
    // The name is made a line like the others and put first, so one loop styles them all.
    RoleProfileCard::Line name{card.name, colors.textPrimary, 20, 800, QStringLiteral("profilAd")};
    QList<RoleProfileCard::Line> lines{name};
    lines += card.lines;
    for (const RoleProfileCard::Line &line : lines) {
        auto *label = new WrapLabel(line.text, header);
        // Names come from the record; as plain text, characters such as < are shown and not read
        // as markup.
        label->setTextFormat(Qt::PlainText);
        if (line.size > 0)
            label->setFont(AppTypography::font(line.size, line.weight));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(line.color)));
        if (!line.objectName.isEmpty())
            label->setObjectName(line.objectName);
        hv->addWidget(label);
    }
    return header;
}

void RoleProfilePage::rebuild()
{
    // The rebuild may have been caused by a button inside the old content, so it is deleted later
    // and not at once. Hiding it takes it out of the layout meanwhile; otherwise old and new
    // content would share the page until the deletion.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    // Cleared before the card is read, so rows() is empty while the spinner stands.
    m_rows.clear();
    const std::optional<RoleProfileCard> card = m_card();
    if (!card) {
        auto *centre = new QWidget(this);
        auto *v = new QVBoxLayout(centre);
        v->addWidget(new ProgressSpinner(36, m_style.accent, centre), 0, Qt::AlignCenter);
        m_content = centre;
        layout()->addWidget(centre);
        return;
    }
    const AppColors &colors = AppTheme::colors();
    QScrollArea *scroll = plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("profilScroll"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *outer = new QHBoxLayout(content);
    const int margin = AppBreakpoints::isMobile(AppBreakpoints::windowWidth(this)) ? 16 : 28;
    outer->setContentsMargins(margin, margin, margin, 100);
    auto *holder = new QWidget(content);
    // Caps the line length on wide windows. A content width of 400 with margin 16 leaves 368 for
    // the cards, while 1200 with margin 28 leaves 1144, of which the column uses 800.
    holder->setMaximumWidth(800);
    outer->addWidget(holder);
    auto *blocks = new QVBoxLayout(holder);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(12);
    blocks->addWidget(header(*card, holder));
    for (const RoleProfileCard::Row &row : card->rows) {
        m_rows.append({row.label, orDash(row.value)});
        blocks->addWidget(new ProfileInfoItem(row.icon, row.label, orDash(row.value), holder));
    }
    auto *line = new QWidget(holder);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(colors.divider)));
    blocks->addSpacing(4);
    blocks->addWidget(line);
    blocks->addSpacing(4);
    for (const RoleProfileCard::Action &action : card->actions) {
        auto *item = new ProfileMenuItem(
            action.icon,
            action.label,
            action.color,
            [this, run = action.run] { run(this); },
            holder);
        item->setObjectName(action.objectName);
        blocks->addWidget(item);
    }
    // Takes the spare height when the window is taller than the content, keeping the blocks at the
    // top.
    blocks->addStretch(1);
    // Set only now because QScrollArea expects the widget to have its layout already; the scroll
    // area then owns it.
    scroll->setWidget(content);
    m_content = scroll;
    layout()->addWidget(scroll);
}
