/*
 * Builds the narrow layout's notification drawer: a gradient header, a row with the unread badge
 * and total, a stack holding either the list or an empty notice, and a refresh button. The
 * controller from BildirimController::bul() holds the data; BildirimListModel feeds its list to
 * the view, and updateCounts() rewrites the labels and picks the stack page when the list or the
 * unread count changes. A click goes through tapRow(), which marks the row read and then hands a
 * short notification to the config's callback or pushes the detail page for a longer one.
 */
#include "bildirim_drawer.h"

#include "bildirim_delegate.h"
#include "bildirim_list_model.h"
#include "bildirim_panel.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/empty_state.h"
#include "widgets/fade_rise.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Spreads the colours evenly along a diagonal from top left to bottom right: three colours land at
// 0, 0.5 and 1. Each stop brings its own leading comma, so the stops can follow the "y2:1" of the
// opening text directly. A single colour is placed at 0, which avoids dividing by size() - 1 = 0.
QString gradientCss(const QList<QColor> &colors)
{
    QString stops;
    for (int i = 0; i < colors.size(); ++i)
        stops += QStringLiteral(", stop:%1 %2")
                     .arg(colors.size() > 1 ? double(i) / double(colors.size() - 1) : 0.0)
                     .arg(colors.at(i).name());
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1") + stops + u')';
}
} // namespace

BildirimDrawer::BildirimDrawer(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_ctrl(BildirimController::bul())
{
    setObjectName(QStringLiteral("bildirimDrawer"));
    // The default pair must be in place before header() runs, and it also keeps the first() calls
    // for the refresh button below from meeting an empty list.
    if (m_config.gradient.isEmpty())
        m_config.gradient = {QColor::fromRgba(0xFF005DA9), QColor::fromRgba(0xFF00AEEF)};
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new FadeRise(header(), {0, 300, -30}, this));

    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 12, 16, 8);
    m_badge = new QLabel(bar);
    m_badge->setObjectName(QStringLiteral("bildirimDrawerBadge"));
    m_badge->setFont(AppTypography::font(12, 700));
    // Just the first two colours: a third one is the header's end and stays out of the badge.
    m_badge->setStyleSheet(QStringLiteral("color: white; border-radius: 12px; padding: 4px 12px; "
                                          "background: %1;")
                               .arg(gradientCss(m_config.gradient.mid(0, 2))));
    barRow->addWidget(m_badge);
    barRow->addStretch(1);
    m_total = new QLabel(bar);
    m_total->setObjectName(QStringLiteral("bildirimDrawerTotal"));
    m_total->setFont(AppTypography::font(12, 600));
    m_total->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().textMuted)));
    barRow->addWidget(m_total);
    column->addWidget(bar);

    // Page 0 is the list and page 1 the empty notice; updateCounts() selects them by number, so
    // the order of the addWidget calls matters.
    m_state = new QStackedWidget(this);
    m_list = new QListView(m_state);
    m_list->setObjectName(QStringLiteral("bildirimDrawerList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Laid out a part at a time: a list of any length costs a turn only its part.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setSpacing(0);
    m_list->setMouseTracking(true);
    // The viewport leaves its background unpainted, so the colour filled in by paintEvent() shows
    // between and behind the rows.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new BildirimListModel(m_ctrl, m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new BildirimDelegate(m_list));
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        tapRow(index.row());
    });
    m_state->addWidget(m_list);
    m_state->addWidget(new EmptyState(QStringLiteral("Bildirim yok"), Fa::bell, m_state));
    column->addWidget(new FadeRise(m_state, {150, 450, 0, false, 40}, this), 1);

    auto *refresh = new QPushButton(Icons::icon(Fa::arrowsRotate, m_config.gradient.first()),
                                    QStringLiteral("Bildirimleri Yenile"),
                                    this);
    refresh->setObjectName(QStringLiteral("bildirimDrawerRefresh"));
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setStyleSheet(QStringLiteral("QPushButton { border: 1.5px solid %1; color: %1; "
                                          "border-radius: 12px; padding: 10px; font-weight: 600; "
                                          "background: transparent; }")
                               .arg(m_config.gradient.first().name()));
    // A press during a running load is dropped, so the button does not start a second refresh on
    // top of it.
    connect(refresh, &QPushButton::clicked, this, [this] {
        if (!m_ctrl->yukleniyor())
            Guarded::start(m_ctrl->yenile());
    });
    auto *foot = new QVBoxLayout;
    foot->setContentsMargins(16, 8, 16, 16);
    foot->addWidget(refresh);
    column->addLayout(foot);

    // Both values feed the same labels. The direct call after the subscriptions fills them from
    // what the controller already holds, without waiting for a change.
    m_ctrl->bildirimler.subscribe(this, [this] { updateCounts(); });
    m_ctrl->okunmamis.subscribe(this, [this] { updateCounts(); });
    updateCounts();
}

// Returns the band without a parent; the constructor passes it straight to the FadeRise that shows
// it. It reads m_config, so the gradient must be settled by then.
QWidget *BildirimDrawer::header()
{
    auto *band = new QWidget;
    band->setObjectName(QStringLiteral("bildirimDrawerHeader"));
    band->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the gradient on the band itself; a bare rule would also reach the
    // labels inside it.
    band->setStyleSheet(QStringLiteral("#bildirimDrawerHeader { background: %1; }")
                            .arg(gradientCss(m_config.gradient)));
    auto *column = new QVBoxLayout(band);
    column->setContentsMargins(20, 28, 20, 20);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *tile = new QLabel(band);
    tile->setFixedSize(44, 44);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(Fa::bell, 20, Qt::white, devicePixelRatioF()));
    tile->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.2); border-radius: 12px;"));
    row->addWidget(tile);
    auto *title = new QLabel(QStringLiteral("Bildirimler"), band);
    title->setFont(AppTypography::font(20, 800));
    title->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(title, 1);
    column->addLayout(row);
    auto *chip = new QLabel(m_config.chip, band);
    chip->setFont(AppTypography::font(11, 600));
    chip->setStyleSheet(QStringLiteral("color: white; background: rgba(255,255,255,0.2); "
                                       "border-radius: 10px; padding: 4px 10px;"));
    // Maximum width holds the chip to the size of its text instead of letting the column stretch
    // it across the band.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    column->addWidget(chip);
    return band;
}

void BildirimDrawer::updateCounts()
{
    // The total is the length of the controller's list, while the unread count is a value of its
    // own, with anything below 0 shown as 0. Twelve rows with three unread read "3 Yeni" and
    // "Toplam 12"; an empty list switches to page 1.
    const qint64 total = m_ctrl->bildirimler().size();
    m_badge->setText(QString::number(qMax<qint64>(0, m_ctrl->okunmamis()))
                     + QStringLiteral(" Yeni"));
    m_total->setText(QStringLiteral("Toplam ") + QString::number(total));
    m_state->setCurrentIndex(total > 0 ? 0 : 1);
}

QString BildirimDrawer::badgeText() const
{
    return m_badge->text();
}

QString BildirimDrawer::totalText() const
{
    return m_total->text();
}

void BildirimDrawer::tapRow(int row)
{
    // The method is public and can be called with any number, so the row is checked before at()
    // reads it.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // A copy, because at() returns a reference into the controller's list and marking the row read
    // may change that list while b is still needed.
    const Bildirim b = m_model->at(row);
    Guarded::start(m_ctrl->okundu(b.id));
    if (BildirimPanel::kisaMi(b)) {
        if (m_config.onBildirimTap)
            m_config.onBildirimTap(b);
        return;
    }
    // With no active navigator the notification is marked read and no page opens.
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/bildirim-detay"), QVariant::fromValue(b));
}

void BildirimDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::colors().background);
}
