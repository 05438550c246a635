/*
 * Builds a statistics page from four figure cards, two weekly charts and a constant activity list.
 * The constructor lays out the cards with empty value labels and an empty chart container, then
 * subscribes to the signed-in user and the dashboard's weekly figures. updateFigures() writes into
 * the existing labels, while rebuildCharts() throws both charts away and makes them again through
 * chartCard(). placeCards() spreads the cards over the grid, and runs again on resize and show.
 */
#include "istatistikler_view.h"

#include "core/turkish_format.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/json.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/chart_module.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Holds the constant part of a key-figure card; the changing value lives in a label in m_values.
// The colours are read with QColor::fromRgba, so they must carry the alpha byte: 0xFF005DA9 is
// opaque, 0x005DA9 would be fully transparent.
struct Figure
{
    QString label;
    QString growth; // empty: no chip
    IconGlyph icon;
    QRgb from;
    QRgb to;
};

// Monday comes first so that an index equals QDate::dayOfWeek() - 1. The texts are both the labels
// of the bars and the keys matched against "gun" in rebuildCharts(), so changing one also changes
// which entries are recognised.
const QStringList kDays{QStringLiteral("Pzt"),
                        QStringLiteral("Sal"),
                        QStringLiteral("Çar"),
                        QStringLiteral("Per"),
                        QStringLiteral("Cum"),
                        QStringLiteral("Cmt"),
                        QStringLiteral("Paz")};
// The week's seven bars, today's in the card's full colour with its value
// above; `text` writes a bar's value.
QWidget *chartCard(const QString &title,
                   QRgb from,
                   QRgb to,
                   const QList<double> &values,
                   const std::function<QString(double)> &text,
                   QWidget *parent)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday gives 2, which is "Çar"
    // in kDays.
    const int highlighted = Clock::now().date().dayOfWeek() - 1;
    // The largest value sets the scale, with 1 as the least so that a week of zeros is not divided
    // by 0. The list must not be empty, because the result of max_element is dereferenced;
    // rebuildCharts() passes one value per entry of kDays.
    const double most = std::max(1.0, *std::max_element(values.cbegin(), values.cend()));
    const AppColors &colors = AppTheme::colors();
    QFrame *card = DanismanPage::card(parent, QStringLiteral("chartCard"));
    auto *box = new QVBoxLayout(card);
    box->setContentsMargins(18, 16, 18, 12);
    box->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(
        DanismanPage::badge(Fa::chartLine, QColor::fromRgba(from), QColor::fromRgba(to), 34, card));
    head->addWidget(DanismanPage::text(title, 15, 700, colors.textPrimary, card), 1);
    auto *chip
        = DanismanPage::text(QStringLiteral("Bu Hafta"), 10, 600, QColor::fromRgba(from), card);
    QColor tint = QColor::fromRgba(from);
    tint.setAlphaF(0.12);
    chip->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 3px "
                       "8px;")
            .arg(QColor::fromRgba(from).name(), AppTheme::css(tint)));
    head->addWidget(chip);
    box->addLayout(head);

    Charts::WeekColumns week;
    week.days = kDays;
    // Heights are percentages of the largest value: 2, 4 and 1 sessions become 50, 100 and 25.
    for (int i = 0; i < int(values.size()); ++i)
        week.heights.append(values.at(i) / most * 100);
    week.highlighted = highlighted;
    week.pale = QColor::fromRgba(to);
    week.pale.setAlphaF(0.35);
    week.strong = QColor::fromRgba(from);
    week.labels = colors.textMuted;
    week.labelFont = AppTypography::font(11, 500);
    ChartBackend *charts = ChartModule::backend();
    // Without a chart backend a placeholder stands in and gets the same name, height and style, so
    // the card keeps its size.
    QWidget *view = charts ? charts->weekColumns(week, card) : ChartModule::unavailable(card);
    view->setObjectName(QStringLiteral("weeklyChart"));
    view->setFixedHeight(160);
    view->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    auto *value = DanismanPage::text(
        text(values.value(highlighted)), 12, 800, QColor::fromRgba(from), card);
    value->setObjectName(QStringLiteral("highlightedValue"));
    auto *valueRow = new QHBoxLayout;
    valueRow->addStretch(1);
    valueRow->addWidget(
        DanismanPage::text(kDays.value(highlighted) + u':', 11, 600, colors.textMuted, card));
    valueRow->addWidget(value);
    box->addLayout(valueRow);
    box->addWidget(view);
    return card;
}
} // namespace

// llround rounds halves away from zero, so 1234.5 becomes "₺1235" and -12.5 becomes "-₺13". NaN
// and infinity count as 0. The sign comes from the rounded amount, so -0.4 shows as "₺0" without a
// minus.
QString IstatistiklerView::lira(double amount)
{
    // This page's own form: the whole amount without thousands grouping.
    const qint64 whole = std::isfinite(amount) ? std::llround(amount) : 0;
    return (whole < 0 ? QStringLiteral("-₺") : QStringLiteral("₺")) + QString::number(qAbs(whole));
}

// The order matters: updateFigures() indexes m_values and rebuildCharts() uses the layout of
// m_charts, so both must exist before the subscriptions and the calls at the end.
IstatistiklerView::IstatistiklerView(bool standalone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("istatistiklerView"));
    const AppColors &colors = AppTheme::colors();
    m_page = new DanismanPage(standalone,
                              {QStringLiteral("Danışman"), QStringLiteral("Analiz")},
                              {Fa::chartLine,
                               QStringLiteral("İstatistikler"),
                               QStringLiteral("Performansınızı ve gelişiminizi takip edin"),
                               QColor(0x6A1B9A),
                               QColor(0xAB47BC)},
                              this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    QWidget *content = m_page->content();
    QVBoxLayout *blocks = m_page->blocks();

    // This order becomes the order of m_cards and m_values. updateFigures() writes clients,
    // sessions, earnings and rating at 0 to 3, so moving or inserting an entry means changing
    // those indexes too.
    const QList<Figure> figures{
        {QStringLiteral("Aktif Danışan"),
         QStringLiteral("+12%"),
         Fa::userGraduate,
         0xFF005DA9,
         0xFF00AEEF},
        {QStringLiteral("Tamamlanan Seans"),
         QStringLiteral("+8%"),
         Fa::calendarCheck,
         0xFF00897B,
         0xFF26A69A},
        {QStringLiteral("Aylık Kazanç"),
         QStringLiteral("+15%"),
         Fa::chartLine,
         0xFF2E7D32,
         0xFF66BB6A},
        {QStringLiteral("Ortalama Puan"), {}, Fa::star, 0xFFFFA000, 0xFFFFCA28},
    };
    blocks->addSpacing(16);
    m_grid = new QGridLayout;
    m_grid->setSpacing(14);
    for (const Figure &f : figures) {
        QFrame *card = DanismanPage::card(content, QStringLiteral("figureCard"));
        card->setMinimumHeight(110);
        auto *box = new QVBoxLayout(card);
        box->setContentsMargins(16, 14, 16, 14);
        box->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->addWidget(DanismanPage::badge(
            f.icon, QColor::fromRgba(f.from), QColor::fromRgba(f.to), 36, card));
        top->addStretch(1);
        if (!f.growth.isEmpty()) {
            auto *chip = DanismanPage::text(
                QStringLiteral("↑ ") + f.growth, 10, 700, colors.success, card);
            chip->setObjectName(QStringLiteral("growthChip"));
            chip->setStyleSheet(
                QStringLiteral("color: %1; background: %2; border-radius: 8px; "
                               "padding: 3px 7px;")
                    .arg(AppTheme::css(colors.success), AppTheme::css(colors.successBackground)));
            top->addWidget(chip, 0, Qt::AlignTop);
        }
        box->addLayout(top);
        auto *value = DanismanPage::text({}, 24, 800, QColor::fromRgba(f.from), card);
        value->setObjectName(QStringLiteral("figureValue"));
        box->addWidget(value);
        box->addWidget(DanismanPage::text(f.label, 12, 500, colors.textMuted, card));
        // The card is not in the grid yet; placeCards() puts it there once the column count is
        // known.
        m_cards.append(card);
        m_values.append(value);
    }
    blocks->addLayout(m_grid);
    blocks->addSpacing(24);
    // The charts get a container of their own so that rebuildCharts() can empty its layout without
    // touching the other blocks.
    m_charts = new QWidget(content);
    m_charts->setObjectName(QStringLiteral("charts"));
    (new QVBoxLayout(m_charts))->setContentsMargins(0, 0, 0, 0);
    blocks->addWidget(m_charts);
    blocks->addSpacing(20);

    blocks->addWidget(DanismanPage::text(
        QStringLiteral("Son Aktiviteler"), 17, 800, colors.textPrimary, content));
    blocks->addSpacing(10);
    struct Activity
    {
        QString text;
        QString time;
        IconGlyph icon;
        QRgb color;
    };
    const QList<Activity> activities{
        {QStringLiteral("Yeni değerlendirme alındı"),
         QStringLiteral("2 saat önce"),
         Fa::star,
         0xFFFFA000},
        {QStringLiteral("Seans tamamlandı"),
         QStringLiteral("5 saat önce"),
         Fa::circleCheck,
         0xFF2E7D32},
        {QStringLiteral("Yeni randevu oluşturuldu"),
         QStringLiteral("Dün"),
         Fa::calendarCheck,
         0xFF005DA9},
        {QStringLiteral("Mesaj alındı"), QStringLiteral("2 gün önce"), Fa::envelope, 0xFF6A1B9A},
    };
    QFrame *list = DanismanPage::card(content, QStringLiteral("activityCard"));
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(16, 10, 16, 10);
    rows->setSpacing(4);
    for (const Activity &a : activities) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        const QColor c = QColor::fromRgba(a.color);
        row->addWidget(DanismanPage::badge(a.icon, c, c.lighter(130), 34, list));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(DanismanPage::text(a.text, 13, 600, colors.textPrimary, list));
        texts->addWidget(DanismanPage::text(a.time, 11, 400, colors.textMuted, list));
        row->addLayout(texts, 1);
        row->addWidget(DanismanPage::text(QStringLiteral("●"), 10, 400, c, list));
        rows->addLayout(row);
    }
    blocks->addWidget(list);
    blocks->addStretch(1);

    // A change of user affects both parts: the figures come from the record, and the income chart
    // multiplies by its fee.
    DanismanAuthController::bul()->currentUser.subscribe(this, [this] {
        updateFigures();
        rebuildCharts();
    });
    if (auto dashboard = Di::instance().find<DanismanDashboardController>())
        dashboard->haftalikStats.subscribe(this, [this] { rebuildCharts(); });
    updateFigures();
    rebuildCharts();
    placeCards();
}

void IstatistiklerView::rebuildCharts()
{
    // The week's sessions per day from the dashboard's figures, and what they
    // earn at the counsellor's fee; none while they are not loaded.
    QList<double> sessions(kDays.size(), 0.0);
    if (auto dashboard = Di::instance().find<DanismanDashboardController>()) {
        const auto &days = dashboard->haftalikStats();
        for (qsizetype i = 0; i < days.size(); ++i) {
            // An entry is placed by its day name, so one marked "Çar" lands in slot 2 wherever it
            // stands in the list. A name not found in kDays falls back to the entry's own
            // position, and such a position past the seventh is dropped. If two entries reach the
            // same slot, the later one wins.
            const qsizetype day = kDays.indexOf(json::stringAt(days.at(i), "gun"));
            const qsizetype at = day >= 0 ? day : i;
            if (at < sessions.size())
                sessions[at] = double(json::intAt(days.at(i), "sayi"));
        }
    }
    // The fee stays 0 with nobody signed in, so the income chart is flat even when sessions are
    // known. With a fee of 500, a day of 3 sessions gives 1500.
    double fee = 0;
    if (auto auth = Di::instance().find<DanismanAuthController>();
        auth && auth->currentUser().has_value())
        fee = auth->currentUser()->seansUcreti;
    QList<double> income;
    for (double count : std::as_const(sessions))
        income.append(count * fee);

    QLayout *column = m_charts->layout();
    // takeAt() hands over the item, so both it and its widget are deleted here. The spacing
    // between the cards is an item without a widget, and deleting that null pointer does nothing.
    // Without this loop each update would add two more charts below the old ones.
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    column->addWidget(chartCard(
        QStringLiteral("Haftalık Seans Sayısı"),
        0xFF6A1B9A,
        0xFFAB47BC,
        sessions,
        [](double v) { return TurkishFormat::count(qint64(v)); },
        m_charts));
    // QLayout has no addSpacing(); the cast holds because the constructor gives m_charts a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(column)->addSpacing(20);
    column->addWidget(chartCard(
        QStringLiteral("Gelir Grafiği"),
        0xFF2E7D32,
        0xFF66BB6A,
        income,
        [](double v) { return TurkishFormat::money(v); },
        m_charts));
}

QStringList IstatistiklerView::figureTexts() const
{
    QStringList texts;
    for (const QLabel *value : m_values)
        texts.append(value->text());
    return texts;
}

bool IstatistiklerView::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        placeCards();
    return QWidget::event(event);
}

// m_columns starts at 0, so the first call always places the cards; later calls return early until
// the count switches between 2 and 4. Adding a widget that already sits in the layout moves it:
// the third card goes from row 0, column 2 with four columns to row 1, column 0 with two.
void IstatistiklerView::placeCards()
{
    const int columns = AppBreakpoints::isMobile(this) ? 2 : 4;
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (int i = 0; i < m_cards.size(); ++i)
        m_grid->addWidget(m_cards.at(i), i / columns, i % columns);
}

// With nobody signed in the labels read 0, 0, ₺0 and 0.0, so an earlier user's figures do not stay
// on screen once the record is cleared.
void IstatistiklerView::updateFigures()
{
    qint64 clients = 0;
    qint64 sessions = 0;
    double earnings = 0;
    double rating = 0;
    if (auto auth = Di::instance().find<DanismanAuthController>();
        auth && auth->currentUser().has_value()) {
        const DanismanModel &d = *auth->currentUser();
        clients = d.aktifDanisanSayisi;
        sessions = d.tamamlananSeans;
        earnings = d.aylikKazanc;
        rating = d.rating;
    }
    m_values.at(0)->setText(QString::number(clients));
    m_values.at(1)->setText(QString::number(sessions));
    m_values.at(2)->setText(lira(earnings));
    m_values.at(3)->setText(QString::number(rating, 'f', 1));
}
