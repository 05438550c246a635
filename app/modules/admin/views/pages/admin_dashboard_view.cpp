/*
 * Builds a page of eight counters and two panels of pending rows, and keeps them in step with a
 * controller held by shared pointer. The constructor creates the widgets, subscribes to the
 * controller's values and then fills everything once itself; later changes rerun updateStats or
 * fillPanel, which read the controller afresh. The row buttons never edit a panel directly: they
 * start a controller action or open a dialog, and the rows change when the controller's lists do.
 * State per panel sits in two-element arrays, with index 0 for danisman and 1 for uzmanlik.
 */
#include "admin_dashboard_view.h"

#include "admin_karar.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/layout_items.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/avatar_circle.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleHints>
#include <QToolButton>

AdminDashboardView::AdminDashboardView(QWidget *parent)
    : QWidget(parent)
    , m_ctrl(AdminDashboardController::bul())
{
    setObjectName(QStringLiteral("adminDashboard"));
    QVBoxLayout *column = AdminUi::kaydirilanSayfa(this);
    QWidget *content = column->parentWidget();
    column->setSpacing(20);

    // The callback holds its own share of the controller instead of going through this page.
    column->addWidget(AdminUi::yenilenenBaslik(
        QStringLiteral("Dashboard"),
        QStringLiteral("Sistem genel bakış"),
        [c = m_ctrl] { Guarded::start(c->yenile()); },
        content));

    m_statsSpinner = new ProgressSpinner(32, AdminUi::mavi(), content);
    column->addWidget(m_statsSpinner, 0, Qt::AlignHCenter);
    m_statsBox = new QWidget(content);
    m_statsGrid = new QGridLayout(m_statsBox);
    m_statsGrid->setContentsMargins(0, 0, 0, 0);
    m_statsGrid->setSpacing(16);
    // Each key is both the counter's name for getStat and the tail of the card's object name. The
    // two colours are for the light and the dark theme; only the last three cards differ between
    // them.
    const struct
    {
        const char *key;
        const char *label;
        IconGlyph icon;
        QRgb light;
        QRgb dark;
    } cards[] = {
        {"toplam_kullanici", "Toplam Kullanıcı", Fa::users, 0xFF005DA9, 0xFF005DA9},
        {"toplam_danisman", "Danışman", Fa::userTie, 0xFF00897B, 0xFF00897B},
        {"toplam_ogretmen", "Öğretmen", Fa::chalkboardUser, 0xFF5C6BC0, 0xFF5C6BC0},
        {"toplam_ogrenci", "Öğrenci", Fa::graduationCap, 0xFFF57C00, 0xFFF57C00},
        {"toplam_veli", "Veli", MaterialIcon::familyRestroom, 0xFF8E24AA, 0xFF8E24AA},
        {"bekleyen_danisman", "Onay Bekleyen", Fa::hourglass, 0xFFFFC107, 0xFFFFCA28},
        {"bekleyen_uzmanlik", "Uzmanlık Bekleyen", Fa::certificate, 0xFFE53935, 0xFFEF5350},
        {"yeni_danisman_7gun", "Yeni (7 gün)", Fa::userPlus, 0xFF4CAF50, 0xFF66BB6A},
    };
    // The theme is read here, once per card, because statCard writes the chosen colour into the
    // value's style sheet.
    for (const auto &c : cards)
        m_statCards.append(statCard(QString::fromLatin1(c.key),
                                    QString::fromUtf8(c.label),
                                    c.icon,
                                    QColor::fromRgba(AppTheme::isDark() ? c.dark : c.light)));
    // Puts the cards into the grid before any resize arrives. m_statColumns starts at 0, so this
    // first call is not skipped as unchanged.
    placeStats(8);
    column->addWidget(m_statsBox);

    m_panels = new QBoxLayout(QBoxLayout::LeftToRight);
    m_panels->setSpacing(16);
    // Both panels must be built before the loop below, since fillPanel uses the row layout and the
    // count label that panel() stores.
    m_panels->addWidget(panel(true), 1, Qt::AlignTop);
    m_panels->addWidget(panel(false), 1, Qt::AlignTop);
    column->addLayout(m_panels);
    column->addStretch(1);

    m_ctrl->stats.subscribe(this, [this] { updateStats(); });
    m_ctrl->isLoadingStats.subscribe(this, [this] { updateStats(); });
    // A panel depends on three values: its list, its loading flag and the ids being processed. A
    // change in any of them rebuilds its rows, which is also how buttons get locked and unlocked.
    for (const bool d : {true, false}) {
        const auto refill = [this, d] {
            fillPanel(d);
        };
        if (d) {
            m_ctrl->bekleyenDanismanlar.subscribe(this, refill);
            m_ctrl->isLoadingDanismanlar.subscribe(this, refill);
            m_ctrl->islenenDanismanlar.subscribe(this, refill);
        } else {
            m_ctrl->bekleyenUzmanliklar.subscribe(this, refill);
            m_ctrl->isLoadingUzmanliklar.subscribe(this, refill);
            m_ctrl->islenenUzmanliklar.subscribe(this, refill);
        }
        // The first fill does not rely on a subscription firing, so whatever the controller
        // already holds is shown at once.
        fillPanel(d);
    }
    updateStats();
}

// The limits are minimum card widths plus the gaps between them: 8 * 150 + 7 * 16 = 1312 and 4 *
// 140 + 3 * 16 = 608. A width of 1311 therefore gives four columns and 607 gives two. The 16 has
// to stay equal to the spacing of m_statsGrid.
int AdminDashboardView::statColumns(int width)
{
    // Eight, four or two equal columns, so every row of counters is full.
    if (width >= 8 * 150 + 7 * 16)
        return 8;
    if (width >= 4 * 140 + 3 * 16)
        return 4;
    return 2;
}

void AdminDashboardView::placeStats(int columns)
{
    // Resize events come in long runs while a window is dragged; the cards are moved only when the
    // column count really changes.
    if (columns == m_statColumns)
        return;
    m_statColumns = columns;
    // removeWidget takes a card out of the layout but neither hides nor deletes it, so the same
    // cards can be added again below.
    for (QWidget *card : std::as_const(m_statCards))
        m_statsGrid->removeWidget(card);
    // A QGridLayout keeps its column count after widgets leave. Without this reset, going from
    // eight columns to four would leave columns 4 to 7 empty but still stretched, taking half the
    // width.
    for (int c = 0; c < m_statsGrid->columnCount(); ++c)
        m_statsGrid->setColumnStretch(c, 0);
    // Fills row by row: with four columns, card 5 lands in row 1, column 1. `columns` must be
    // above zero.
    for (int i = 0; i < m_statCards.size(); ++i)
        m_statsGrid->addWidget(m_statCards.at(i), i / columns, i % columns);
    for (int c = 0; c < columns; ++c)
        m_statsGrid->setColumnStretch(c, 1);
}

// After the margins, 1360 px is the narrowest page with eight counters in a row and 656 the
// narrowest with four. The panels' limit applies to the whole page width instead: 759 stacks them,
// 760 puts them side by side.
void AdminDashboardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The page's column has 24 px margins on either side.
    placeStats(statColumns(event->size().width() - 48));
    // The two panels stand side by side where there is room, else one under the other.
    m_panels->setDirection(event->size().width() < 760 ? QBoxLayout::TopToBottom
                                                       : QBoxLayout::LeftToRight);
}

// Builds one counter card and registers its value label in m_values, through which updateStats
// finds it. The card is made without a parent; adding it to the grid in placeStats gives it to
// m_statsBox.
QWidget *AdminDashboardView::statCard(const QString &key,
                                      const QString &label,
                                      const IconGlyph &icon,
                                      QColor color)
{
    DecoratedBox *card = AdminUi::kart(nullptr, 16);
    card->setObjectName(QStringLiteral("stat_") + key);
    card->setMinimumWidth(0);
    // Ignored keeps the card's own width hint out of the grid, so equal stretches give equal
    // columns however long a label is.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(8);
    column->addWidget(AdminUi::ikonKutusu(icon, color, 42, 20, card));
    auto *value = new QLabel(QStringLiteral("0"), card);
    value->setObjectName(QStringLiteral("statValue"));
    value->setFont(AppTypography::font(28, 800));
    value->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    column->addWidget(value);
    column->addWidget(AdminUi::metin(label, 13, 500, &AppTheme::textGray, card));
    m_values.append({key, value});
    return card;
}

// Shows either the spinner or the grid, never both. The numbers are written even while the grid is
// hidden, so they are current when it appears.
void AdminDashboardView::updateStats()
{
    const bool loading = m_ctrl->isLoadingStats();
    m_statsSpinner->setVisible(loading);
    m_statsBox->setVisible(!loading);
    for (const auto &[key, label] : std::as_const(m_values))
        label->setText(QString::number(m_ctrl->getStat(key)));
}

// Makes only the frame of a panel: heading, count, divider and an empty row layout. fillPanel
// supplies the contents and can run again and again without touching the frame.
QWidget *AdminDashboardView::panel(bool danisman)
{
    DecoratedBox *card = AdminUi::kart(nullptr, 16);
    card->setObjectName(danisman ? QStringLiteral("bekleyenDanismanlarOzet")
                                 : QStringLiteral("bekleyenUzmanliklarOzet"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    const QColor accent = danisman ? AdminUi::amber() : AdminUi::mavi();
    auto *icon = new QLabel(card);
    icon->setPixmap(
        Icons::pixmap(danisman ? Fa::userGear : Fa::certificate, 18, accent, devicePixelRatioF()));
    head->addWidget(icon);
    head->addWidget(AdminUi::metin(danisman ? QStringLiteral("Bekleyen Danışmanlar")
                                            : QStringLiteral("Bekleyen Uzmanlıklar"),
                                   16,
                                   700,
                                   &AppTheme::textDark,
                                   card),
                    1);
    QLabel *count = new QLabel(QStringLiteral("0"), card);
    count->setObjectName(QStringLiteral("bekleyenSayi"));
    count->setFont(AppTypography::font(16, 800));
    count->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
    head->addWidget(count);
    column->addLayout(head);
    auto *line = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::dividerColor(), 0, {}, 0, {}};
        },
        card);
    line->setFixedHeight(1);
    column->addWidget(line);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(8);
    column->addLayout(rows);
    // The index must match the one used in fillPanel and karar: 0 for danisman, 1 for uzmanlik.
    m_rows[danisman ? 0 : 1] = rows;
    m_counts[danisman ? 0 : 1] = count;
    return card;
}

// Rebuilds the panel's rows from scratch, so no row widget or button outlives a change of the
// list, the loading flag or the processed ids.
void AdminDashboardView::fillPanel(bool danisman)
{
    QVBoxLayout *rows = m_rows[danisman ? 0 : 1];
    LayoutItems::clear(rows);
    const auto &list = danisman ? m_ctrl->bekleyenDanismanlar() : m_ctrl->bekleyenUzmanliklar();
    // Counts the whole list, not the rows shown: twelve pending entries read "12" above five rows.
    m_counts[danisman ? 0 : 1]->setText(QString::number(list.size()));
    const bool loading = danisman ? m_ctrl->isLoadingDanismanlar() : m_ctrl->isLoadingUzmanliklar();
    // Tested before the empty list, so that a list still being loaded shows the spinner and not
    // the "none pending" text.
    if (loading) {
        rows->addWidget(new ProgressSpinner(22, AdminUi::mavi()), 0, Qt::AlignHCenter);
        return;
    }
    if (list.isEmpty()) {
        QLabel *empty = AdminUi::metin(danisman ? QStringLiteral("Bekleyen danışman yok")
                                                : QStringLiteral("Bekleyen uzmanlık yok"),
                                       14,
                                       400,
                                       &AppTheme::textGray);
        empty->setObjectName(QStringLiteral("bosMetin"));
        empty->setAlignment(Qt::AlignHCenter);
        rows->addWidget(empty);
        return;
    }
    for (int i = 0; i < list.size() && i < kOzetSatir; ++i)
        rows->addWidget(item(list.at(i), danisman));
}

void AdminDashboardView::karar(bool danisman, qint64 id)
{
    const int panel = danisman ? 0 : 1;
    // isValid comes first because elapsed() has no defined result on a timer that was never
    // started, as before the first decision. Both guards are per panel, so a decision in one does
    // not hold up the other.
    if (m_kararSuruyor[panel]
        || (m_sonKarar[panel].isValid()
            && m_sonKarar[panel].elapsed()
                   < QGuiApplication::styleHints()->mouseDoubleClickInterval()))
        return;
    m_kararSuruyor[panel] = true;
    m_sonKarar[panel].start();
    // The approval may finish after the page is gone; the guarded pointer is then null and the
    // callback does nothing.
    QPointer<AdminDashboardView> self(this);
    AdminKarar::onayla(m_ctrl,
                       danisman ? AdminKarar::Tur::danisman : AdminKarar::Tur::uzmanlik,
                       id,
                       [self, panel] {
                           if (!self)
                               return;
                           self->m_kararSuruyor[panel] = false;
                           // Started again at the end because the reload may just have moved the
                           // rows. With an interval of 400 ms, a decision ending at 2000 ms keeps
                           // presses out until 2400 ms.
                           self->m_sonKarar[panel].start();
                       });
}

QWidget *AdminDashboardView::item(const Json &row, bool danisman)
{
    const qint64 id = AdminDashboardController::sayac(json::member(row, "id"));
    auto *box = new DecoratedBox([] {
        return BoxDecoration{AppTheme::backgroundColor(), 12, {}, 0, {}};
    });
    box->setObjectName(QStringLiteral("bekleyenSatir"));
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(10, 8, 6, 8);
    line->setSpacing(10);
    if (danisman) {
        AvatarCircle::Style style;
        style.diameter = 38;
        style.fill = AdminUi::tint(AdminUi::mavi(), 0.15);
        style.icon = AdminUi::mavi();
        style.glyph = Fa::userTie;
        line->addWidget(new AvatarCircle(json::stringAt(row, "foto_url"), style, box));
    } else {
        line->addWidget(AdminUi::ikonKutusu(Fa::award, AdminUi::mavi(), 38, 18, box));
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString first = json::stringAt(row, danisman ? "ad_soyad" : "uzmanlik_adi");
    const QString second = json::stringAt(row, danisman ? "telefon" : "danisman_adi");
    texts->addWidget(AdminUi::metin(first, 14, 600, &AppTheme::textDark, box));
    texts->addWidget(AdminUi::metin(second, 12, 400, &AppTheme::textGray, box));
    line->addLayout(texts, 1);
    // Reading the lock once is enough: a change in the processed ids rebuilds the panel, and with
    // it this row.
    const bool locked = danisman ? m_ctrl->isIslenenDanisman(id) : m_ctrl->isIslenenUzmanlik(id);
    QToolButton *approve
        = ikonButonu(Fa::circleCheck, AdminUi::yesil(), QStringLiteral("Onayla"), 20, box);
    approve->setObjectName(QStringLiteral("onayla"));
    QToolButton *reject
        = ikonButonu(MaterialIcon::cancel, AdminUi::kirmizi(), QStringLiteral("Reddet"), 20, box);
    reject->setObjectName(QStringLiteral("reddet"));
    approve->setEnabled(!locked);
    reject->setEnabled(!locked);
    line->addWidget(approve);
    line->addWidget(reject);
    const AdminKarar::Tur tur = danisman ? AdminKarar::Tur::danisman : AdminKarar::Tur::uzmanlik;
    // Approval goes through karar and its double-press guard, without a question first.
    connect(approve, &QToolButton::clicked, this, [this, danisman, id] { karar(danisman, id); });
    const QString message
        = danisman ? first + QStringLiteral(" danışmanı reddetmek istediğinize emin misiniz?")
                   : first + QStringLiteral(" uzmanlığını reddetmek istediğinize emin misiniz?");
    const QString title
        = danisman ? QStringLiteral("Danışman Red") : QStringLiteral("Uzmanlık Red");
    // Rejecting decides nothing yet; it opens the dialog, bypassing karar. The id and texts are
    // captured by value because `row` is only borrowed for this call.
    connect(reject, &QToolButton::clicked, this, [this, tur, id, title, message] {
        AdminKarar::sor(this, m_ctrl, tur, id, title, message);
    });
    return box;
}
