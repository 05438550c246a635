/*
 * Builds the cards of the dashboard as free functions that assemble a widget under the caller's
 * parent and hand it back. The welcome, earnings, completion and figure cards write their values
 * into labels once, so a changed record shows only when the card is built again. The weekly chart
 * and the activity list instead read DanismanDashboardController through Di and subscribe to its
 * values, redrawing themselves when these change. Clicks leave through the actions the caller
 * passes in, apart from the refresh button, which asks the controller to fetch, and the footer
 * links, which go through NvNav.
 */
#include "dashboard_cards.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "core/shell_navigator/nv_nav.h"
#include "danisman_dashboard_view.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/ortak/models/danisman_model.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/fade_rise.h"
#include "widgets/hover_card.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/avatar_circle.h"

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString css(const QColor &c)
{
    return AppTheme::css(c);
}

// The object name doubles as the stylesheet's id selector, so the gradient and the round corners
// stay on this frame. A plain QFrame selector would also match the labels inside, since QLabel
// derives from QFrame. The name must therefore be usable as a selector.
QFrame *band(const QString &name, const QString &gradient, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setStyleSheet(
        QStringLiteral("#%1 { border-radius: 20px; background: %2; }").arg(name, gradient));
    return frame;
}

QPushButton *textButton(const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: #005DA9; background: transparent; font-weight: 600; "
                       "border: none; padding: 4px 8px; }"));
    return button;
}

// The returned layout belongs to no one until the caller adds it to the card's column, while its
// widgets are created as children of the card at once. The title takes the stretch, so a button
// added afterwards lands at the right edge.
QHBoxLayout *cardHead(QFrame *card, const IconGlyph &icon, const QString &title)
{
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(DanismanPage::badge(icon, QColor(0x005DA9), QColor(0x00AEEF), 32, card));
    head->addWidget(DanismanPage::text(title, 15, 700, AppTheme::colors().textPrimary, card), 1);
    return head;
}

// The weekly bars: one per day of the reply, height sayi / max × 120 px.
class WeeklyBars : public QWidget
{
public:
    explicit WeeklyBars(QWidget *parent)
        : QWidget(parent)
    {
        // The height is fixed because paintEvent works with fixed vertical positions: bars stand
        // on y = 138 and day names fill 142 to 160.
        setObjectName(QStringLiteral("weeklyBars"));
        setFixedHeight(160);
        m_tick.setInterval(16);
        // The repaint is requested before the check, so the tick that finds the bars grown still
        // schedules the last frame at full height. Only then does the timer stop.
        connect(&m_tick, &QTimer::timeout, this, [this] {
            update();
            if (grown())
                m_tick.stop();
        });
        // Starts the clock before the first paint; growth() reads its elapsed time, which is
        // undefined for a QElapsedTimer that was never started.
        restart();
    }
    // The bars grow again: bar i over 600 + 100 × i ms.
    void restart()
    {
        // With animations off only the repaint below matters, since growth() then returns 1 and no
        // tick is needed.
        m_since.start();
        if (UiAnimations::enabled())
            m_tick.start();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppColors &colors = AppTheme::colors();
        // The data is looked up on each paint and not kept here, so a repaint is enough to show a
        // new reply. Without a controller the widget reads as loading; with one and an empty list
        // it says there is no data.
        auto ctrl = Di::instance().find<DanismanDashboardController>();
        const QRectF area = rect();
        if (!ctrl || ctrl->haftalikStats().isEmpty()) {
            p.setPen(colors.textMuted);
            p.setFont(AppTypography::font(13, 500));
            p.drawText(area,
                       Qt::AlignCenter,
                       ctrl ? QStringLiteral("Veri yok") : QStringLiteral("Yükleniyor..."));
            return;
        }
        const auto &days = ctrl->haftalikStats();
        const double most = ctrl->maxHaftalikSeans();
        // The width is split evenly among the days, whatever their number; the branch above has
        // already returned for an empty list, so there is no division by zero here.
        const double slot = area.width() / days.size();
        for (int i = 0; i < days.size(); ++i) {
            const qint64 count = json::intAt(days.at(i), "sayi");
            // The busiest day reaches 120 px and the others scale to it: with a maximum of 10, a
            // count of 5 ends at 60 px, and halfway through its growth time stands at 60 × 0.875 =
            // 52.5.
            const double h = count / most * 120 * growth(i);
            // Bars take 55% of their slot up to 32 px and are centred in it. A 40 px slot gives a
            // 22 px bar with 9 px on either side; a 60 px slot would give 33, so it is cut to 32
            // with 14 px on either side.
            const double w = qMin(32.0, slot * 0.55);
            const double x = i * slot + (slot - w) / 2;
            // The y axis points down, so the top is the baseline less the height. The tallest bar
            // starts at 138 - 120 = 18, which leaves just the 18 px its count needs above it.
            const QRectF bar(x, 138 - h, w, h);
            // Nothing is filled for a day without sessions, nor for any bar at the very start of
            // its growth; the day name below is drawn regardless.
            if (h > 0) {
                QLinearGradient g(bar.bottomLeft(), bar.topLeft());
                QColor c = QColor::fromRgba(0xFF005DA9);
                c.setAlphaF(0.5);
                g.setColorAt(0, c);
                // The same colour object is reused with another alpha, so the bar runs from half
                // transparent at its foot to 90% opaque at its top.
                c.setAlphaF(0.9);
                g.setColorAt(1, c);
                QPainterPath path;
                path.addRoundedRect(bar, 6, 6);
                p.fillPath(path, g);
            }
            p.setFont(AppTypography::font(11, 600));
            // The count is placed relative to the bar's current top, so it rises with the bar. It
            // shows the final number from the first frame; a zero is left out.
            if (count > 0) {
                p.setPen(colors.textBody);
                p.drawText(QRectF(i * slot, bar.top() - 18, slot, 16),
                           Qt::AlignCenter,
                           QString::number(count));
            }
            p.setPen(colors.textMuted);
            p.drawText(QRectF(i * slot, 142, slot, 18),
                       Qt::AlignCenter,
                       json::stringAt(days.at(i), "gun"));
        }
    }

private:
    // The fraction of its final height that bar i has now. Later bars have longer to grow: 300 ms
    // after a restart, bar 0 is at t = 0.5, which OutCubic turns into 0.875, while bar 6 is at 300
    // / 1200 = 0.25, giving about 0.58.
    double growth(int i) const
    {
        if (!UiAnimations::enabled())
            return 1;
        // Capped at 1, so a paint long after the growth, such as one caused by a resize, draws the
        // full height.
        const double t = qMin(1.0, m_since.elapsed() / (600.0 + 100 * i));
        return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    }
    // True once the last bar, the slowest, has had its time: seven days need 600 + 100 × 6 = 1200
    // ms. An empty list or a missing controller counts as one bar, 600 ms. The formula must stay
    // in step with growth(), or the timer would stop with bars unfinished.
    bool grown() const
    {
        auto ctrl = Di::instance().find<DanismanDashboardController>();
        const qsizetype n = ctrl ? ctrl->haftalikStats().size() : 0;
        return m_since.elapsed() >= 600 + 100 * qMax<qsizetype>(0, n - 1);
    }

    // Time since the last restart. Both growth() and grown() measure from it, so restarting it
    // rewinds the whole animation.
    QElapsedTimer m_since;
    // Drives the repaints, and runs only while the bars grow.
    QTimer m_tick;
};
} // namespace

namespace DashboardCards {

QWidget *welcome(const DanismanModel &d, Action newListing, Action newAppointment, QWidget *parent)
{
    QFrame *card = band(QStringLiteral("welcomeCard"),
                        QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #005DA9, "
                                       "stop:1 #00AEEF)"),
                        parent);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(24, 22, 24, 22);
    row->setSpacing(16);
    AvatarCircle::Style style;
    style.diameter = 56;
    style.fill = QColor(255, 255, 255, 50);
    style.glyph = Fa::user;
    row->addWidget(new AvatarCircle(d.fotoUrl, style, card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *title
        = DanismanPage::text(QStringLiteral("Hoş Geldiniz, ") + d.adSoyad + QStringLiteral(" 👋"),
                             20,
                             800,
                             Qt::white,
                             card);
    title->setObjectName(QStringLiteral("welcomeTitle"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto *line
        = DanismanPage::text(QStringLiteral("%1 aktif danışanınız ve %2 tamamlanan seansınız "
                                            "bulunuyor.")
                                 .arg(d.aktifDanisanSayisi)
                                 .arg(d.tamamlananSeans),
                             13,
                             400,
                             QColor(255, 255, 255, 225),
                             card);
    line->setWordWrap(true);
    texts->addWidget(line);
    // The texts take all spare width and wrap, so a long name makes the card taller instead of
    // squeezing the buttons.
    row->addLayout(texts, 1);
    auto *listing = new QPushButton(QStringLiteral("Yeni İlan"), card);
    listing->setObjectName(QStringLiteral("welcomeNewListing"));
    listing->setIcon(Icons::icon(Fa::plus, Qt::white));
    listing->setCursor(Qt::PointingHandCursor);
    listing->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: rgba(255,255,255,0.12); "
                       "border: none; border-radius: 10px; padding: 9px 14px; "
                       "font-weight: 600; } QPushButton:hover { background: "
                       "rgba(255,255,255,0.2); }"));
    // The card is the context object of both button connections, so they end when it is destroyed.
    QObject::connect(listing, &QPushButton::clicked, card, newListing);
    auto *appointment = new QPushButton(QStringLiteral("Randevu Oluştur"), card);
    appointment->setObjectName(QStringLiteral("welcomeNewAppointment"));
    appointment->setIcon(Icons::icon(Fa::calendar, QColor::fromRgba(0xFF005DA9)));
    appointment->setCursor(Qt::PointingHandCursor);
    appointment->setStyleSheet(
        QStringLiteral("QPushButton { color: #005DA9; background: rgba(255,255,255,0.9); "
                       "border: none; border-radius: 10px; padding: 9px 14px; "
                       "font-weight: 600; } QPushButton:hover { background: white; }"));
    QObject::connect(appointment, &QPushButton::clicked, card, newAppointment);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(listing);
    buttons->addWidget(appointment);
    row->addLayout(buttons);
    return card;
}

// `tiles` picks the wider variant: a darker gradient plus the experience and rating tiles. The
// session fee is shown in both.
QWidget *earnings(const DanismanModel &d, bool tiles, QWidget *parent)
{
    QFrame *card = band(QStringLiteral("earningsCard"),
                        tiles ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 "
                                               "#0D2B55, stop:1 #005DA9)")
                              : QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 "
                                               "#005DA9, stop:1 #00AEEF)"),
                        parent);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(20, 18, 20, 18);
    row->setSpacing(14);
    row->addWidget(DanismanPage::badge(
        Fa::chartLine, QColor(255, 255, 255, 60), QColor(255, 255, 255, 30), 40, card));
    auto *main = new QVBoxLayout;
    main->setSpacing(2);
    main->addWidget(DanismanPage::text(
        QStringLiteral("Aylık Kazanç"), 12, 500, QColor(255, 255, 255, 210), card));
    auto *amount
        = DanismanPage::text(DanismanDashboardView::lira(d.aylikKazanc), 24, 800, Qt::white, card);
    amount->setObjectName(QStringLiteral("monthlyEarnings"));
    main->addWidget(amount);
    row->addLayout(main, 1);
    // Captures by reference, which is fine because it is only called before this function returns.
    // Tiles stand left to right in the order of the calls, after the stretched amount.
    const auto tile = [&](const QString &label, const QString &value) {
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(DanismanPage::text(label, 11, 500, QColor(255, 255, 255, 200), card));
        box->addWidget(DanismanPage::text(value, 16, 700, Qt::white, card));
        row->addLayout(box);
    };
    tile(QStringLiteral("Seans Ücreti"), DanismanDashboardView::lira(d.seansUcreti));
    if (tiles) {
        tile(QStringLiteral("Deneyim"), QString::number(d.deneyimYili) + QStringLiteral(" Yıl"));
        tile(QStringLiteral("Değerlendirme"), QString::number(d.degerlendirmeSayisi));
    }
    return card;
}

// Returns null for a complete profile, so the caller must test the result before adding it to a
// layout.
QWidget *profileCompletion(const DanismanModel &d, Action edit, QWidget *parent)
{
    const int score = DanismanDashboardView::profileScore(d);
    // Leaving here, before `inner` is created, matters: `inner` has no parent until it is handed
    // to the HoverCard at the end, so a return in between would leak it.
    if (score >= 100)
        return nullptr;
    const AppColors &colors = AppTheme::colors();
    HoverCard::Config config;
    config.onTap = edit;
    config.padding = QMargins(18, 16, 18, 16);
    config.hoverScale = 1.0;
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(
        DanismanPage::badge(Fa::userPen, QColor(0xF58220), QColor(0xFFB74D), 32, inner));
    head->addWidget(
        DanismanPage::text(
            QStringLiteral("Profilinizi Tamamlayın"), 15, 700, colors.textPrimary, inner),
        1);
    auto *percent = DanismanPage::text(
        QStringLiteral("%") + QString::number(score), 15, 800, QColor(0xF58220), inner);
    percent->setObjectName(QStringLiteral("profileScore"));
    head->addWidget(percent);
    column->addLayout(head);
    auto *bar = new QProgressBar(inner);
    bar->setRange(0, 100);
    // Set even when the animation follows, so that the bar is right with animations off. When they
    // are on, starting the animation puts the value back to 0 at once; a score of 83 passes about
    // 72 at half time. The label beside it shows the final percentage throughout.
    bar->setValue(score);
    if (UiAnimations::enabled()) {
        // Fills to the score over a second.
        auto *fill = new QPropertyAnimation(bar, "value", bar);
        fill->setDuration(1000);
        fill->setEasingCurve(QEasingCurve::OutCubic);
        fill->setStartValue(0);
        fill->setEndValue(score);
        fill->start(QAbstractAnimation::DeleteWhenStopped);
    }
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; } "
                       "QProgressBar::chunk { background: #F58220; border-radius: 4px; }")
            .arg(css(colors.divider)));
    column->addWidget(bar);
    auto *hint = DanismanPage::text(QStringLiteral("Profilinizi tamamlayarak daha fazla danışan "
                                                   "kazanabilirsiniz."),
                                    12,
                                    400,
                                    colors.textMuted,
                                    inner);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addWidget(
        DanismanPage::text(QStringLiteral("Düzenle →"), 12, 700, QColor(0xF58220), inner));
    auto *card = new HoverCard(inner, config, parent);
    card->setObjectName(QStringLiteral("profileCompletion"));
    return card;
}

QWidget *weeklyChart(Action details, QWidget *parent)
{
    QFrame *card = DanismanPage::card(parent, QStringLiteral("weeklyCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    QHBoxLayout *head = cardHead(card, Fa::chartLine, QStringLiteral("Seans İstatistikleri"));
    auto *more = textButton(QStringLiteral("Detaylı"), card);
    QObject::connect(more, &QPushButton::clicked, card, details);
    head->addWidget(more);
    column->addLayout(head);
    auto *bars = new WeeklyBars(card);
    column->addWidget(bars);
    // New figures start the growth from zero again. The callback carries no data, as the bars read
    // the list when they paint. It holds a raw pointer to the bars, so it must not run after they
    // are gone. With no controller at build time nothing is subscribed.
    if (auto ctrl = Di::instance().find<DanismanDashboardController>())
        ctrl->haftalikStats.subscribe(bars, [bars] { bars->restart(); });
    return card;
}

QWidget *recentActivities(QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    QFrame *card = DanismanPage::card(parent, QStringLiteral("activitiesCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(8);
    QHBoxLayout *head = cardHead(card, Fa::clock, QStringLiteral("Son Aktiviteler"));
    auto *refresh = textButton(QStringLiteral("Yenile"), card);
    refresh->setObjectName(QStringLiteral("activitiesRefresh"));
    head->addWidget(refresh);
    column->addLayout(head);
    auto *list = new QWidget(card);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    column->addWidget(list);
    auto ctrl = Di::instance().find<DanismanDashboardController>();
    // The controller is looked up at the click and not captured, so the button uses the one
    // registered at that moment and does nothing if there is none. The new rows arrive through the
    // subscriptions below.
    QObject::connect(refresh, &QPushButton::clicked, card, [] {
        if (auto c = Di::instance().find<DanismanDashboardController>())
            c->fetchDashboardData();
    });
    // Rebuilds the list from scratch, so it can run any number of times. The pointers are captured
    // by value because the copies held by the subscriptions outlive this function's locals.
    const auto fill = [rows, list, &colors = colors] {
        // Taking an item out of a layout deletes neither the item nor its widget, so both are
        // deleted here. The refresh button sits in the card's head, outside this list, so a click
        // that leads to a rebuild never destroys its own sender.
        while (QLayoutItem *item = rows->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        auto c = Di::instance().find<DanismanDashboardController>();
        const auto centred = [&](QWidget *w) {
            rows->addWidget(w, 0, Qt::AlignHCenter);
        };
        if (!c) {
            centred(DanismanPage::text(
                QStringLiteral("Yükleniyor..."), 13, 500, colors.textMuted, list));
            return;
        }
        // Tested before emptiness, so a list that is still being fetched shows the spinner and not
        // the message that there are no activities. Rows from an earlier reply also give way to it
        // during a refresh.
        if (c->isLoading()) {
            centred(new ProgressSpinner(22, QColor::fromRgba(0xFF005DA9), list));
            return;
        }
        if (c->aktiviteler().isEmpty()) {
            centred(DanismanPage::text(
                QStringLiteral("🕘  Henüz aktivite yok"), 13, 500, colors.textMuted, list));
            return;
        }
        const auto &items = c->aktiviteler();
        // At most the first five entries, in the order the controller holds them: twelve give five
        // rows, three give three.
        for (int i = 0; i < qMin<qsizetype>(5, items.size()); ++i) {
            const Json &a = items.at(i);
            // An entry without a type is treated as a message, so icon and colour are both looked
            // up with a usable kind.
            const QString kind = json::stringAt(a, "aktivite_tipi", QStringLiteral("mesaj"));
            const QColor color = DanismanDashboardController::getActivityColor(kind);
            auto *row = new QWidget(list);
            row->setObjectName(QStringLiteral("activityRow"));
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(0, 2, 0, 2);
            line->setSpacing(10);
            line->addWidget(DanismanPage::badge(DanismanDashboardController::getActivityIcon(kind),
                                                color,
                                                color.lighter(125),
                                                30,
                                                row));
            auto *title
                = DanismanPage::text(json::stringAt(a, "baslik"), 13, 500, colors.textPrimary, row);
            title->setWordWrap(true);
            line->addWidget(title, 1);
            line->addWidget(DanismanPage::text(
                json::stringAt(a, "zaman_once"), 11, 400, colors.textMuted, row));
            // The second value grows with the row, from 300 for the first to 300 + 80 × 4 = 620
            // for the fifth, so the rows do not all appear with the same setting.
            rows->addWidget(new FadeRise(row, {0, 300 + 80 * i, 0, false, 20}, list));
        }
    };
    // The first fill is made by hand, so the card has content at once without waiting for a
    // change.
    fill();
    // Both values are watched, as either can change what the list shows: the loading flag swaps
    // the spinner in and out, and the activities replace the rows. One fetch may therefore rebuild
    // the list more than once.
    if (ctrl) {
        ctrl->isLoading.subscribe(list, fill);
        ctrl->aktiviteler.subscribe(list, fill);
    }
    return card;
}

// Trend and caption are optional and take no room when empty, so one function serves figures with
// and without them.
QWidget *statCard(const Figure &figure, int valueSize, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *top = new QHBoxLayout;
    top->addWidget(
        DanismanPage::badge(figure.icon, figure.color, figure.color.lighter(130), 38, inner));
    top->addStretch(1);
    if (!figure.trend.isEmpty()) {
        // The arrow and the success colour are fixed and do not depend on the text, so the trend
        // should describe a rise: "12%" is shown as "↑ 12%".
        auto *chip = DanismanPage::text(
            QStringLiteral("↑ ") + figure.trend, 10, 700, colors.success, inner);
        chip->setObjectName(QStringLiteral("trendBadge"));
        top->addWidget(chip, 0, Qt::AlignTop);
    }
    column->addLayout(top);
    auto *number = DanismanPage::text(figure.value, valueSize, 800, colors.textPrimary, inner);
    number->setObjectName(QStringLiteral("statValue"));
    // Only numbers of size 28 and up are wrapped in a FadeRise; smaller ones go straight into the
    // column. The label is named statValue either way, so a recursive search by name finds it in
    // both.
    if (valueSize >= 28)
        column->addWidget(new FadeRise(number, {0, 800, 10}, inner));
    else
        column->addWidget(number);
    column->addWidget(DanismanPage::text(figure.label, 12, 600, colors.textBody, inner));
    if (!figure.caption.isEmpty())
        column->addWidget(DanismanPage::text(figure.caption, 11, 400, colors.textMuted, inner));
    HoverCard::Config config;
    config.onTap = figure.onTap;
    config.padding = QMargins(16, 14, 16, 14);
    config.hoverScale = 1.0;
    config.hoverLift = 2;
    auto *card = new HoverCard(inner, config, parent);
    card->setObjectName(QStringLiteral("statCard"));
    // The visible label is a child of the card, so the card itself is given the same words for
    // assistive technology.
    card->setAccessibleName(figure.label);
    return card;
}

QWidget *quickActions(const QList<Shortcut> &shortcuts, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    QFrame *card = DanismanPage::card(parent, QStringLiteral("quickActionsCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(12);
    column->addWidget(
        DanismanPage::text(QStringLiteral("Hızlı İşlemler"), 15, 700, colors.textPrimary, card));
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    // The tiles share one row with equal stretch and never wrap to a second, so more shortcuts
    // mean narrower tiles; that is why their texts wrap. An empty list leaves just the heading.
    for (const Shortcut &s : shortcuts) {
        auto *inner = new QWidget;
        auto *box = new QVBoxLayout(inner);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(6);
        box->addWidget(DanismanPage::badge(s.icon, s.from, s.to, 40, inner), 0, Qt::AlignHCenter);
        auto *title = DanismanPage::text(s.title, 12, 700, colors.textPrimary, inner);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        box->addWidget(title);
        if (!s.subtitle.isEmpty()) {
            auto *sub = DanismanPage::text(s.subtitle, 10, 400, colors.textMuted, inner);
            sub->setAlignment(Qt::AlignCenter);
            sub->setWordWrap(true);
            box->addWidget(sub);
        }
        HoverCard::Config config;
        config.onTap = s.onTap;
        config.padding = QMargins(6, 10, 6, 10);
        config.elevation = 0;
        config.hoverScale = 1.0;
        config.hoverLift = 2;
        auto *tile = new HoverCard(inner, config, card);
        tile->setObjectName(QStringLiteral("quickAction"));
        tile->setAccessibleName(s.title);
        row->addWidget(tile, 1);
    }
    column->addLayout(row);
    return card;
}

QWidget *footer(QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("dashboardFooter"));
    // Selecting by id keeps the top border on the footer itself; an unqualified rule would also
    // put it on the label and the links.
    box->setStyleSheet(
        QStringLiteral("#dashboardFooter { border-top: 1px solid %1; }").arg(css(colors.divider)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 14, 0, 4);
    row->addWidget(
        DanismanPage::text(
            QStringLiteral("© 2026 Nuvela. Tüm hakları saklıdır."), 11, 400, colors.textMuted, box),
        1);
    for (const auto &[label, route] :
         {std::pair{QStringLiteral("Gizlilik Politikası"), QStringLiteral("/privacy-policy")},
          std::pair{QStringLiteral("Kullanım Koşulları"), QStringLiteral("/terms")},
          std::pair{QStringLiteral("Yardım Merkezi"), QStringLiteral("/faq")}}) {
        auto *link = textButton(label, box);
        // A named copy is needed because a structured binding cannot be captured by a lambda
        // before C++20. It must also be a copy and not a reference, since the list of pairs is
        // gone once the loop ends, long before a click.
        const QString target = route;
        QObject::connect(link, &QPushButton::clicked, box, [target] { NvNav::go(target); });
        row->addWidget(link);
    }
    return box;
}

} // namespace DashboardCards
