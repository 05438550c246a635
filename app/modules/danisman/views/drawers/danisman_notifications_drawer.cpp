/*
 * Builds a side panel of notification cards, with all widgets and texts made once in the
 * constructor. A fixed list feeds two passes: the first counts the new entries and collects the
 * titles, the second turns each entry into a card. The count texts are kept in members, so the
 * accessors return what was worked out at construction, not what the labels hold. Painting is
 * separate: it runs on each paint event and takes its colour from the theme in force at that
 * moment.
 */
#include "danisman_notifications_drawer.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/wrap_label.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// One entry of the sample list. The list fills it by position, so a field added or moved here has
// to be added or moved in each entry as well.
struct SampleNotification
{
    IconGlyph icon;
    QString title;
    QString message;
    QString time;
    // Both colours are 0xAARRGGBB. They are the two ends of the icon tile's gradient, and `from`
    // also tints the card border of a new entry.
    QRgb from;
    QRgb to;
    // Drives three things that have to agree: the dot after the title, the tinted border and the
    // number in the count bar.
    bool isNew;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept. Both passes of the constructor read this one list, which keeps the counts and the
// cards in step.
const QList<SampleNotification> &samples()
{
    static const QList<SampleNotification> list{
        {Fa::calendar,
         QStringLiteral("Yeni Randevu Talebi"),
         QStringLiteral("Bir öğrenci sizinle görüşme talep etti."),
         QStringLiteral("3 dk önce"),
         0xFF00897B,
         0xFF26A69A,
         true},
        {Fa::heart,
         QStringLiteral("Yeni Değerlendirme"),
         QStringLiteral("Bir danışanınız sizi değerlendirdi."),
         QStringLiteral("1 saat önce"),
         0xFFFFA000,
         0xFFFFCA28,
         true},
        {Fa::commentDots,
         QStringLiteral("Yeni Mesaj"),
         QStringLiteral("Okunmamış mesajınız var."),
         QStringLiteral("2 saat önce"),
         0xFF5C6BC0,
         0xFF7986CB,
         false},
    };
    return list;
}

// Builds a Qt style sheet gradient that starts at the top left; `direction` gives the end point,
// by default the opposite corner. For 0xFF005DA9, 0xFF00AEEF and "x2:1, y2:0" the result is
// "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005da9, stop:1 #00aeef)", which runs from left
// to right. QColor::name() writes no alpha, so translucent input comes out opaque.
QString gradientCss(QRgb from, QRgb to, const char *direction = "x2:1, y2:1")
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, %1, stop:0 %2, stop:1 %3)")
        .arg(QLatin1String(direction), QColor::fromRgba(from).name(), QColor::fromRgba(to).name());
}

// The card belongs to `parent` and copies what it needs from `n` into its labels. Theme colours
// are written into the style sheets here, once per card.
QWidget *card(const SampleNotification &n, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("notificationCard"));
    QColor border = QColor::fromRgba(n.from);
    // A fifth of full opacity turns the entry's strong colour into a faint outline. It is used
    // only for new entries; the others get the theme's divider colour.
    border.setAlphaF(0.2);
    box->setStyleSheet(
        QStringLiteral("#notificationCard { background: %1; border: 1px solid %2; "
                       "border-radius: 16px; }")
            .arg(AppTheme::css(colors.card), AppTheme::css(n.isNew ? border : colors.divider)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto *tile = new QLabel(box);
    tile->setFixedSize(40, 40);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(n.icon, 18, Qt::white, box->devicePixelRatioF()));
    tile->setStyleSheet(
        QStringLiteral("border-radius: 12px; background: %1;").arg(gradientCss(n.from, n.to)));
    // Top alignment keeps the 40 px tile beside the title when a long message makes the card
    // taller; otherwise it would be centred in the row.
    row->addWidget(tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *title = new QLabel(n.title + (n.isNew ? QStringLiteral("  ●") : QString()), box);
    title->setFont(AppTypography::font(13, 700));
    title->setStyleSheet(
        QStringLiteral("color: %1; border: none;").arg(AppTheme::css(colors.textPrimary)));
    auto *message = new WrapLabel(n.message, box);
    message->setFont(AppTypography::font(11, 400));
    message->setStyleSheet(
        QStringLiteral("color: %1; border: none;").arg(AppTheme::css(colors.textMuted)));
    auto *time = new QLabel(QStringLiteral("🕒 ") + n.time, box);
    time->setFont(AppTypography::font(10, 400));
    time->setStyleSheet(
        QStringLiteral("color: %1; border: none;").arg(AppTheme::css(colors.textHint)));
    texts->addWidget(title);
    texts->addWidget(message);
    texts->addWidget(time);
    // The stretch gives the texts all the width the fixed tile leaves over.
    row->addLayout(texts, 1);
    return box;
}
} // namespace

DanismanNotificationsDrawer::DanismanNotificationsDrawer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("danismanNotificationsDrawer"));
    auto *column = new QVBoxLayout(this);
    // No margins here, so the header reaches the panel's edges. The count bar, the cards and the
    // button each bring a 16 px side margin of their own.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("notificationsHeader"));
    header->setStyleSheet(QStringLiteral("#notificationsHeader { border-bottom-left-radius: 32px; "
                                         "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                         "stop:0 #005DA9, stop:0.5 #00AEEF, stop:1 #0077C8); }"));
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(24, 32, 24, 24);
    headerColumn->setSpacing(8);
    auto *bell = new QLabel(header);
    bell->setFixedSize(48, 48);
    bell->setAlignment(Qt::AlignCenter);
    bell->setPixmap(Icons::pixmap(Fa::bell, 22, Qt::white, devicePixelRatioF()));
    bell->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.2); border-radius: 14px;"));
    headerColumn->addWidget(bell);
    auto *title = new QLabel(QStringLiteral("Bildirimler"), header);
    title->setFont(AppTypography::font(22, 900));
    title->setStyleSheet(QStringLiteral("color: white;"));
    headerColumn->addWidget(title);
    auto *chip = new QLabel(QStringLiteral("🔔 Danışman Bildirimleri"), header);
    chip->setFont(AppTypography::font(11, 600));
    // Maximum keeps the chip no wider than its text; without it the column would stretch the
    // tinted background across the header.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    chip->setStyleSheet(QStringLiteral("color: white; background: rgba(255,255,255,0.2); "
                                       "border-radius: 10px; padding: 4px 10px;"));
    headerColumn->addWidget(chip);
    column->addWidget(header);

    // With the three samples, two of them new, this yields "2 Yeni" and "Toplam 3". The titles are
    // appended in list order, which is also the order of the cards.
    int fresh = 0;
    for (const SampleNotification &n : samples()) {
        fresh += n.isNew ? 1 : 0;
        m_titles.append(n.title);
    }
    m_badge = QString::number(fresh) + QStringLiteral(" Yeni");
    m_total = QStringLiteral("Toplam ") + QString::number(samples().size());

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("notificationsBadgeBar"));
    bar->setStyleSheet(
        QStringLiteral("#notificationsBadgeBar { border-radius: 14px; background: %1; }")
            .arg(gradientCss(0xFF005DA9, 0xFF00AEEF, "x2:1, y2:0")));
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(14, 8, 14, 8);
    auto *badge = new QLabel(QStringLiteral("🔔 ") + m_badge, bar);
    badge->setFont(AppTypography::font(12, 700));
    badge->setStyleSheet(QStringLiteral("color: white;"));
    auto *total = new QLabel(m_total, bar);
    total->setFont(AppTypography::font(12, 600));
    total->setStyleSheet(QStringLiteral("color: white;"));
    barRow->addWidget(badge);
    barRow->addStretch(1);
    barRow->addWidget(total);
    auto *barBox = new QVBoxLayout;
    barBox->setContentsMargins(16, 16, 16, 8);
    barBox->addWidget(bar);
    column->addLayout(barBox);

    // The list widget starts without a parent and the scroll area takes ownership in setWidget().
    // It does not fill its own background, so the shape drawn in paintEvent() can show between the
    // cards.
    auto *scroll = plainScrollArea(this);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(16, 8, 16, 8);
    cards->setSpacing(10);
    for (const SampleNotification &n : samples())
        cards->addWidget(card(n, list));
    // Takes up the spare height below the last card, so that a short list stays at the top instead
    // of spreading out.
    cards->addStretch(1);
    scroll->setWidget(list);
    // Only the scroll area stretches, so the header, the count bar and the button keep their
    // height while the cards scroll between them.
    column->addWidget(scroll, 1);

    auto *refresh = new QPushButton(QStringLiteral("Bildirimleri Yenile"), this);
    refresh->setObjectName(QStringLiteral("notificationsRefresh"));
    refresh->setIcon(Icons::icon(Fa::arrowsRotate, QColor::fromRgba(0xFF005DA9)));
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setStyleSheet(
        QStringLiteral("QPushButton { color: #005DA9; border: 1px solid #005DA9; "
                       "border-radius: 12px; padding: 10px; font-weight: 600; "
                       "background: transparent; }"));
    auto *footer = new QVBoxLayout;
    footer->setContentsMargins(16, 12, 16, 16);
    footer->addWidget(refresh);
    column->addLayout(footer);
}

QStringList DanismanNotificationsDrawer::titles() const
{
    return m_titles;
}

QString DanismanNotificationsDrawer::badgeText() const
{
    return m_badge;
}

QString DanismanNotificationsDrawer::totalText() const
{
    return m_total;
}

// Draws the panel shape that lies beneath the child widgets.
void DanismanNotificationsDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The shape is 24 px wider than the widget, the same as the corner radius, so the right-hand
    // curves fall outside and are clipped. At a width of 320 it reaches to 344 and the curves
    // begin at 320, which leaves a straight right edge and rounding on the left only.
    path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 24, 0), 24, 24);
    painter.fillPath(path, AppTheme::isDark() ? QColor::fromRgba(0xFF1E1E2C) : QColor(Qt::white));
}
