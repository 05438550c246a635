/*
 * Shows upcoming appointments as a painted list in a card, with a row menu to approve, complete or
 * cancel them. The controller's loading flag and rows feed update(), which filters the rows, picks
 * the stacked page to show, refills the model and sizes the body. The delegate paints rows from
 * the model and asks the table, through two callbacks, how far hover and entrance have come. Mouse
 * events of the list's viewport pass through eventFilter(), which tracks the hovered row and opens
 * the menu; the chosen command goes back to the controller through choose().
 */
#include "randevu_table.h"

#include "core/clock.h"
#include "core/turkish_format.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/shimmer.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr QRgb kRandevuBlue = 0xFF005DA9;
const QStringList kHeaders{QStringLiteral("Danışan"),
                           QStringLiteral("Tarih"),
                           QStringLiteral("Saat"),
                           QStringLiteral("Tür"),
                           QStringLiteral("Durum"),
                           QString()};

// Turns to the second key when the first value is null, so a text that is present but empty is
// kept. With no second key, null gives an empty string.
QString textOr(const Json &row, std::string_view key, std::string_view fallbackKey = {})
{
    const Json &value = json::member(row, key);
    if (!value.is_null())
        return json::toString(value);
    return fallbackKey.empty() ? QString() : json::toString(json::member(row, fallbackKey));
}

QPushButton *gradientButton(const QString &label, const IconGlyph &icon, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setIcon(Icons::icon(icon, Qt::white));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: "
                                         "10px; padding: 8px 14px; font-weight: 600; background: "
                                         "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005DA9, "
                                         "stop:1 #00AEEF); }"));
    return button;
}
} // namespace

// Turns one service record into the plain strings the painter uses, so JSON isn't read again on
// each repaint. durumText is for display, while durum is the key that colours the badge and
// selects the menu entries.
RandevuSatiri RandevuSatiri::fromJson(const Json &row)
{
    RandevuSatiri r;
    r.danisanAdi = textOr(row, "danisan_adi");
    // The service's own formatted text, else its date in the Turkish form.
    r.tarih = json::member(row, "tarih_formatted").is_null()
                  ? TurkishFormat::serviceDate(textOr(row, "tarih"))
                  : textOr(row, "tarih_formatted");
    r.saat = textOr(row, "saat_formatted", "saat");
    // ciz() compares this text with "Online" to choose the icon, so the default has to keep that
    // exact spelling.
    r.tur = json::stringAt(row, "tur_text", QStringLiteral("Online"));
    r.durumText = json::stringAt(row, "durum_text", QStringLiteral("Bekliyor"));
    r.durum = json::stringAt(row, "durum", QStringLiteral("bekliyor"));
    const Json &id = json::member(row, "id");
    bool ok = false;
    // Takes an integer as it is and parses anything else as text; text that isn't a number gives
    // 0.
    r.id = id.is_number_integer() ? id.get<qint64>() : json::toString(id).toLongLong(&ok);
    return r;
}

// Replaces the whole list inside a model reset, so indexes and row numbers held from before no
// longer count; update() clears the hover rows for this reason.
void RandevuTableModel::setRows(const QList<Json> &rows)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const Json &row : rows)
        m_rows.append(RandevuSatiri::fromJson(row));
    endResetModel();
}

int RandevuTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// The delegate paints straight from rowAt(), so the model offers just the client's name, for
// display and for screen readers.
QVariant RandevuTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows.at(index.row()).danisanAdi;
    return {};
}

// Returns the left edge and width of each column, shared by the painter, the click test and the
// loading placeholder so that they agree. The menu column and 32 px of margins are fixed; the rest
// is split into 11 shares as 3, 2, 2, 2, 2. If 550 px are left, a share is 50 px, the text columns
// start at 16, 166, 266, 366 and 466, and the menu at 566.
QList<QPair<double, double>> RandevuRowDelegate::columns(double width)
{
    // In a very narrow view the text columns shrink to zero width instead of going negative.
    const double flexible = qMax(0.0, width - kMenuWidth - 32);
    const double share = flexible / 11;
    QList<QPair<double, double>> result;
    double x = 16;
    for (int shares : {3, 2, 2, 2, 2}) {
        result.append({x, share * shares});
        x += share * shares;
    }
    result.append({x, double(kMenuWidth)});
    return result;
}

// The height has to be kRowHeight, since update() sizes the list as the row count times that
// constant.
QSize RandevuRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {600, kRowHeight};
}

void RandevuRowDelegate::paint(QPainter *painter,
                               const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The cast is unchecked, so the view needs a RandevuTableModel set directly on it, not behind
    // a proxy model.
    const auto *model = static_cast<const RandevuTableModel *>(index.model());
    const RandevuSatiri &row = model->rowAt(index.row());
    const double hover = hoverOf ? hoverOf(index.row()) : 0;
    const double entered = entranceOf ? entranceOf(index.row()) : 1;
    // A row in motion can look different on each frame, so it is drawn directly and kept out of
    // the stored pictures.
    if (hover > 0 || entered < 1) {
        ciz(*painter, option.rect, row, hover, entered);
        return;
    }
    // At rest a row is drawn once per data, width and look and copied after:
    // its round initial and badge are antialiased fills, which wait on the
    // GUI thread pool. The divider falls one pixel below the row.
    const Anahtar key{index.row(),
                      qHashMulti(0, row.danisanAdi, row.tarih, row.saat, row.tur, row.durumText, row.durum),
                      option.rect.size(),
                      painter->device() ? painter->device()->devicePixelRatioF() : 1.0,
                      AppTheme::isDark()};
    // The row is drawn at the origin, because the stored picture is placed at the row's top left
    // afterwards. Everything that changes the look has to be in the key: a new text drawn in ciz()
    // but left out of the hash would go on showing its old value.
    KartCizimi::kayittan(m_satirlar,
                         key,
                         *painter,
                         option.rect.topLeft(),
                         option.rect.size() + QSize(0, 1),
                         Qt::transparent,
                         [&](QPainter &p, QRect) {
                             ciz(p, QRect(QPoint(0, 0), option.rect.size()), row, 0, 1);
                         });
}

// Draws one row in layers: hover wash and accent bar, divider, then the contents faded and shifted
// by `entered`. Both progress values run from 0 to 1; a row at rest has hover 0 and entered 1.
void RandevuRowDelegate::ciz(
    QPainter &p, const QRect &rect, const RandevuSatiri &row, double hover, double entered) const
{
    QPainter *painter = &p;
    const AppColors &colors = AppTheme::colors();
    const bool dark = AppTheme::isDark();
    const QRectF r = rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (hover > 0) {
        painter->fillRect(r, withOpacity(QColor::fromRgba(dark ? 0xFF161622 : 0xFFEEF2F6), hover));
        painter->fillRect(QRectF(r.left(), r.top(), 3, r.height()),
                          withOpacity(QColor::fromRgba(kRandevuBlue), hover));
    }
    painter->fillRect(QRectF(r.left(), r.bottom(), r.width(), 1),
                      QColor::fromRgba(dark ? 0xFF2E2E40 : 0xFFE8ECF0));
    // A row still waiting for its entrance shows its divider but no contents. The painter is
    // restored before leaving, since the view goes on using it.
    if (entered <= 0) {
        painter->restore();
        return;
    }
    painter->setOpacity(entered);
    // The contents start 6% of the row height too low and rise into place: at entered 0.5 they are
    // 3% down and half opaque. Background and divider were drawn before the shift and stay still.
    painter->translate(0, (1 - entered) * 0.06 * r.height());
    const auto cols = columns(r.width());
    const auto cell = [&](int c) {
        return QRectF(r.left() + cols.at(c).first, r.top(), cols.at(c).second - 8, r.height());
    };
    const QFont body = AppTypography::font(13, 500);
    const QFont bold = AppTypography::font(13, 600);

    // Client: a round initial and the name.
    QRectF client = cell(0);
    const QRectF avatar(client.left(), client.center().y() - 16, 32, 32);
    QColor tint = QColor::fromRgba(kRandevuBlue);
    tint.setAlphaF(0.12);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawEllipse(avatar);
    painter->setFont(AppTypography::font(13, 700));
    painter->setPen(QColor::fromRgba(kRandevuBlue));
    painter->drawText(avatar,
                      Qt::AlignCenter,
                      row.danisanAdi.isEmpty() ? QStringLiteral("?") : row.danisanAdi.left(1));
    client.setLeft(avatar.right() + 10);
    painter->setFont(bold);
    painter->setPen(colors.textPrimary);
    painter->drawText(
        client,
        Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(bold).elidedText(row.danisanAdi, Qt::ElideRight, client.width()));

    painter->setFont(body);
    painter->setPen(colors.textBody);
    painter->drawText(cell(1),
                      Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetricsF(body).elidedText(row.tarih, Qt::ElideRight, cell(1).width()));
    painter->drawText(cell(2), Qt::AlignVCenter | Qt::AlignLeft, row.saat);

    QRectF kind = cell(3);
    const IconGlyph kindIcon = row.tur == QStringLiteral("Online") ? Fa::video : Fa::locationDot;
    Icons::paint(*painter,
                 QRectF(kind.left(), kind.top(), 16, kind.height()),
                 kindIcon,
                 colors.textMuted,
                 13);
    kind.setLeft(kind.left() + 22);
    painter->setPen(colors.textBody);
    painter->drawText(kind,
                      Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetricsF(body).elidedText(row.tur, Qt::ElideRight, kind.width()));

    const QColor status = DanismanDashboardController::getDurumColor(row.durum);
    const QFont badgeFont = AppTypography::font(11, 700);
    const QRectF statusCell = cell(4);
    // The badge fits its text with 10 px on either side but stays within its column: a 60 px text
    // gives an 80 px badge, or the cell width if that is smaller.
    const double w
        = qMin(statusCell.width(), QFontMetricsF(badgeFont).horizontalAdvance(row.durumText) + 20);
    const QRectF badge(statusCell.left(), statusCell.center().y() - 12, w, 24);
    QColor badgeTint = status;
    badgeTint.setAlphaF(0.08);
    painter->setPen(Qt::NoPen);
    painter->setBrush(badgeTint);
    painter->drawRoundedRect(badge, 8, 8);
    painter->setFont(badgeFont);
    painter->setPen(status);
    painter->drawText(badge, Qt::AlignCenter, row.durumText);

    Icons::paint(*painter, cell(5), Fa::ellipsisVertical, colors.textMuted, 14);
    painter->restore();
}

// Maps a status key to menu entries: "bekliyor" gives approve, complete and cancel; "onaylandi"
// gives complete and cancel; "iptal" and "tamamlandi" give the disabled notice. Any other key gets
// cancel alone. The second string of an entry is the command that choose() understands.
QList<RandevuEylemi> RandevuTable::actionsFor(const QString &durum)
{
    QList<RandevuEylemi> entries;
    if (durum == QStringLiteral("bekliyor"))
        entries.append({QStringLiteral("Onayla"), QStringLiteral("onayla")});
    if (durum == QStringLiteral("bekliyor") || durum == QStringLiteral("onaylandi"))
        entries.append({QStringLiteral("Tamamla"), QStringLiteral("tamamla")});
    if (durum != QStringLiteral("iptal") && durum != QStringLiteral("tamamlandi"))
        entries.append({QStringLiteral("İptal Et"), QStringLiteral("iptal")});
    // This keeps the menu from being empty; being disabled, the entry can't be triggered and needs
    // no command.
    if (entries.isEmpty())
        entries.append({QStringLiteral("İşlem yapılamaz"), {}, false});
    return entries;
}

RandevuTable::RandevuTable(Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("randevuTable"));
    const AppColors &colors = AppTheme::colors();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame *card = DanismanPage::card(this, QStringLiteral("randevuCard"));
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 18, 0, 0);
    column->setSpacing(0);

    auto *title = new QHBoxLayout;
    title->setContentsMargins(20, 0, 20, 14);
    title->setSpacing(10);
    title->addWidget(
        DanismanPage::badge(Fa::calendar, QColor(0x005DA9), QColor(0x00AEEF), 34, card));
    title->addWidget(DanismanPage::text(
                         QStringLiteral("Yaklaşan Randevular"), 16, 700, colors.textPrimary, card),
                     1);
    auto *add = gradientButton(QStringLiteral("Yeni Randevu"), Fa::plus, card);
    add->setObjectName(QStringLiteral("tableNewAppointment"));
    // The callbacks are optional, and calling an empty std::function throws, hence the test.
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_actions.newAppointment)
            m_actions.newAppointment();
    });
    title->addWidget(add);
    auto *refresh = new QPushButton(QStringLiteral("Yenile"), card);
    refresh->setObjectName(QStringLiteral("tableRefresh"));
    refresh->setIcon(Icons::icon(Fa::arrowsRotate, colors.textBody));
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; "
                       "padding: 7px 12px; color: %2; background: transparent; }")
            .arg(AppTheme::css(colors.divider), AppTheme::css(colors.textBody)));
    connect(refresh, &QPushButton::clicked, this, [this] {
        if (m_ctrl)
            m_ctrl->fetchDashboardData();
    });
    title->addWidget(refresh);
    column->addLayout(title);

    auto *header = new QWidget(card);
    header->setObjectName(QStringLiteral("tableHeader"));
    header->setFixedHeight(38);
    header->setStyleSheet(
        QStringLiteral("#tableHeader { background: %1; }").arg(AppTheme::css(colors.surfaceLow)));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    headerRow->setSpacing(0);
    // Uses the same shares, 16 px margins and menu width as RandevuRowDelegate::columns(); if one
    // of the two changes alone, the headers no longer stand above their cells.
    const QList<int> stretch{3, 2, 2, 2, 2};
    for (int i = 0; i < kHeaders.size(); ++i) {
        auto *label = DanismanPage::text(kHeaders.at(i), 11, 700, colors.textMuted, header);
        if (i < stretch.size())
            headerRow->addWidget(label, stretch.at(i));
        else {
            label->setFixedWidth(RandevuRowDelegate::kMenuWidth);
            headerRow->addWidget(label);
        }
    }
    column->addWidget(header);

    m_body = new QStackedWidget(card);
    m_waiting
        = DanismanPage::text(QStringLiteral("Yükleniyor..."), 13, 500, colors.textMuted, m_body);
    static_cast<QLabel *>(m_waiting)->setAlignment(Qt::AlignCenter);
    m_waiting->setMinimumHeight(120);
    m_loading = shimmer();
    m_empty = emptyState();
    m_rows = new QWidget(m_body);
    auto *rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    m_model = new RandevuTableModel(this);
    m_list = new QListView(m_rows);
    m_list->setObjectName(QStringLiteral("randevuList"));
    m_list->setModel(m_model);
    auto *delegate = new RandevuRowDelegate(m_list);
    delegate->hoverOf = [this](int row) {
        return hoverOf(row);
    };
    delegate->entranceOf = [this](int row) {
        return entranceOf(row);
    };
    m_list->setItemDelegate(delegate);
    m_entering = new QTimer(this);
    m_entering->setInterval(16);
    // Entrance progress is computed from elapsed time, so a tick just asks for a repaint. No row
    // finishes later than the last one, so the timer can stop once that row is at 1; the repaint
    // requested before the test shows the final state.
    connect(m_entering, &QTimer::timeout, this, [this] {
        m_list->viewport()->update();
        if (m_model->rowCount() == 0 || entranceOf(m_model->rowCount() - 1) >= 1)
            m_entering->stop();
    });
    m_hover = new QVariantAnimation(this);
    m_hover->setDuration(150);
    m_hover->setStartValue(0.0);
    m_hover->setEndValue(1.0);
    connect(m_hover, &QVariantAnimation::valueChanged, m_list->viewport(), [this] {
        m_list->viewport()->update();
    });
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // update() makes the list as tall as all its rows, so there is nothing to scroll vertically
    // here.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Moves without a pressed button are reported only with tracking on, and the filter sits on
    // the viewport because that is the widget receiving the list's mouse events.
    m_list->viewport()->setMouseTracking(true);
    m_list->viewport()->installEventFilter(this);
    rows->addWidget(m_list);
    auto *footer = new QWidget(m_rows);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(20, 12, 20, 14);
    m_footer = DanismanPage::text({}, 12, 500, colors.textMuted, footer);
    m_footer->setObjectName(QStringLiteral("tableFooter"));
    footerRow->addWidget(m_footer, 1);
    auto *all = new QPushButton(QStringLiteral("Tümünü Gör →"), footer);
    all->setObjectName(QStringLiteral("tableAll"));
    all->setCursor(Qt::PointingHandCursor);
    all->setFlat(true);
    all->setStyleSheet(QStringLiteral("QPushButton { color: #005DA9; background: transparent; "
                                      "font-weight: 600; border: none; }"));
    connect(all, &QPushButton::clicked, this, [this] {
        if (m_actions.allAppointments)
            m_actions.allAppointments();
    });
    footerRow->addWidget(all);
    rows->addWidget(footer);
    // Pages are switched by pointer, so their order here has no effect on which one is shown.
    for (QWidget *page : {m_waiting, m_loading, m_empty, m_rows})
        m_body->addWidget(page);
    column->addWidget(m_body);
    // Comes last, because it runs update(), which uses the pages, model, list, timer and footer
    // made above.
    bind();
}

// If no controller is registered, m_ctrl stays empty and update() shows the waiting page. The
// final call picks up values the controller already held before the subscriptions.
void RandevuTable::bind()
{
    m_ctrl = Di::instance().find<DanismanDashboardController>();
    if (m_ctrl) {
        m_ctrl->isLoading.subscribe(this, [this] { update(); });
        m_ctrl->randevular.subscribe(this, [this] { update(); });
    }
    update();
}

// Drops completed, cancelled and rejected appointments and those dated before today, keeping the
// input order. An appointment from earlier today stays, as the comparison is by day.
QList<Json> RandevuTable::yaklasanlar(const QList<Json> &rows, const QDate &today)
{
    QList<Json> out;
    for (const Json &row : rows) {
        const QString durum = json::stringAt(row, "durum");
        if (durum == u"tamamlandi" || durum == u"iptal" || durum == u"reddedildi")
            continue;
        // The first ten characters hold an ISO date (YYYY-MM-DD), so a time after them is ignored.
        // A row whose date can't be parsed is kept instead of vanishing from the list.
        const QDate gun = QDate::fromString(json::stringAt(row, "tarih").left(10), Qt::ISODate);
        if (gun.isValid() && gun < today)
            continue;
        out.append(row);
    }
    return out;
}

// Hides QWidget::update(), so a plain update() in this class refreshes the table's contents, while
// repaints go through the list's viewport. Loading takes precedence over rows already held.
void RandevuTable::update()
{
    QWidget *shown = m_waiting;
    if (m_ctrl) {
        const QList<Json> rows = yaklasanlar(m_ctrl->randevular(), Clock::now().date());
        if (m_ctrl->isLoading())
            shown = m_loading;
        else if (rows.isEmpty())
            shown = m_empty;
        else
            shown = m_rows;
        if (shown == m_rows) {
            m_model->setRows(rows);
            // After the refill the old row numbers may stand for other appointments.
            m_hoverRow = m_leftRow = -1;
            // Restarts the entrance of the rows at each refill; entranceOf() measures from this
            // moment.
            m_arrived.start();
            if (UiAnimations::enabled())
                m_entering->start();
            m_list->setFixedHeight(m_model->rowCount() * RandevuRowDelegate::kRowHeight);
            m_footer->setText(QString::number(m_model->rowCount())
                              + QStringLiteral(" randevu gösteriliyor"));
        }
    }
    m_body->setCurrentWidget(shown);
    // Gives the body the height of the visible page, since a stacked widget would otherwise
    // reserve room for its tallest one. The list height and footer text have to be set before
    // this, as they feed the size hint of the rows page.
    m_body->setFixedHeight(shown->sizeHint().height());
}

QString RandevuTable::state() const
{
    QWidget *shown = m_body->currentWidget();
    if (shown == m_loading)
        return QStringLiteral("loading");
    if (shown == m_empty)
        return QStringLiteral("empty");
    if (shown == m_rows)
        return QStringLiteral("rows");
    return QStringLiteral("waiting");
}

QString RandevuTable::footerText() const
{
    return m_footer->text();
}

// Returns how far a row has entered, from 0 to 1. Row 0 starts 400 ms after the refill, each next
// row 80 ms later, and each takes 500 ms: at 660 ms row 2, which starts at 560, is at 0.2. From
// row 11 on all start together at 1280 ms, so even a long list is complete by 1780 ms.
double RandevuTable::entranceOf(int row) const
{
    // With animations off, or before the first refill, rows count as fully entered.
    if (!UiAnimations::enabled() || !m_arrived.isValid())
        return 1;
    constexpr int kLastStaggered = 11;
    const double start = 400 + 80 * qMin(row, kLastStaggered);
    return qBound(0.0, (m_arrived.elapsed() - start) / 500.0, 1.0);
}

// One animation serves two rows: the hovered row follows it up while the row just left goes down
// by the same amount, so at 0.3 they stand at 0.3 and 0.7. When it isn't running the progress
// counts as 1, which gives the end state at once if animations are off.
double RandevuTable::hoverOf(int row) const
{
    // -1 stands for no row and could otherwise match m_hoverRow or m_leftRow.
    if (row < 0)
        return 0;
    const double t = m_hover->state() == QAbstractAnimation::Running
                         ? m_hover->currentValue().toDouble()
                         : 1.0;
    if (row == m_hoverRow)
        return t;
    if (row == m_leftRow)
        return 1 - t;
    return 0;
}

void RandevuTable::hoverRow(int row)
{
    // Without this, each mouse move inside a row would restart its fade.
    if (row == m_hoverRow)
        return;
    m_leftRow = m_hoverRow;
    m_hoverRow = row;
    // start() does nothing on a running animation, so it is stopped first to begin again from 0.
    m_hover->stop();
    if (UiAnimations::enabled())
        m_hover->start();
    m_list->viewport()->update();
}

// Moves and leaves are observed and passed on; a release in the menu column is consumed, so the
// list doesn't handle it as well.
bool RandevuTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QModelIndex index = m_list->indexAt(at);
        hoverRow(index.isValid() ? index.row() : -1);
    } else if (watched == m_list->viewport() && event->type() == QEvent::Leave) {
        hoverRow(-1);
    }
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        // Uses the painter's column geometry, so the menu opens from the left edge of its column
        // up to the right edge of the row.
        const auto cols = RandevuRowDelegate::columns(m_list->viewport()->width());
        if (index.isValid() && mouse->position().x() >= cols.last().first) {
            openMenu(index.row(), mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns null for a row out of range. Otherwise the menu deletes itself once closed, and popup()
// returns while it is still open, so the pointer is valid just for that time.
QMenu *RandevuTable::openMenu(int row, const QPoint &globalPos)
{
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("randevuMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The appointment is fixed when the menu opens: a reload while it is
    // open may put another appointment at this row.
    const RandevuSatiri satir = m_model->rowAt(row);
    for (const RandevuEylemi &entry : actionsFor(satir.durum)) {
        QAction *action = menu->addAction(entry.label);
        action->setEnabled(entry.enabled);
        const QString value = entry.value;
        connect(
            action, &QAction::triggered, this, [this, id = satir.id, value] { choose(id, value); });
    }
    menu->popup(globalPos);
    return menu;
}

// Translates a menu command into a status change for the appointment with this id; an unknown
// command does nothing. Cancelling asks for confirmation first.
void RandevuTable::choose(qint64 id, const QString &value)
{
    auto ctrl = Di::instance().find<DanismanDashboardController>();
    if (!ctrl)
        return;
    if (value == QStringLiteral("onayla")) {
        ctrl->updateRandevuDurum(id, QStringLiteral("onaylandi"));
    } else if (value == QStringLiteral("tamamla")) {
        ctrl->updateRandevuDurum(id, QStringLiteral("tamamlandi"));
    } else if (value == QStringLiteral("iptal")) {
        auto *dialog = new ConfirmDialog(QStringLiteral("Randevu İptali"),
                                         QStringLiteral("Bu randevuyu iptal etmek istediğinize "
                                                        "emin misiniz?"),
                                         QStringLiteral("İptal Et"),
                                         this,
                                         QStringLiteral("Vazgeç"),
                                         QColor::fromRgba(0xFFE53935));
        dialog->setObjectName(QStringLiteral("cancelAppointmentDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog doesn't block, so the controller is looked up again on confirmation, as it
        // may be gone by then. Dismissing the dialog sends nothing.
        connect(dialog, &QDialog::accepted, this, [id] {
            if (auto c = Di::instance().find<DanismanDashboardController>())
                c->updateRandevuDurum(id, QStringLiteral("iptal"));
        });
        dialog->open();
    }
}

QWidget *RandevuTable::emptyState()
{
    const AppColors &colors = AppTheme::colors();
    auto *box = new QWidget(m_body);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(20, 28, 20, 28);
    column->setSpacing(8);
    auto *icon = new QLabel(box);
    // The pixmap is made for the widget's pixel ratio, so the icon stays sharp on high-density
    // screens.
    icon->setPixmap(
        Icons::pixmap(Fa::calendarXmarkRegular, 28, colors.textHint, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *title = DanismanPage::text(
        QStringLiteral("Yaklaşan randevu bulunmuyor"), 14, 700, colors.textPrimary, box);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto *hint = DanismanPage::text(QStringLiteral("Yeni bir randevu oluşturmak için tıklayın"),
                                    12,
                                    400,
                                    colors.textMuted,
                                    box);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    auto *button = gradientButton(QStringLiteral("Randevu Oluştur"), Fa::plus, box);
    button->setObjectName(QStringLiteral("emptyNewAppointment"));
    connect(button, &QPushButton::clicked, this, [this] {
        if (m_actions.newAppointment)
            m_actions.newAppointment();
    });
    column->addWidget(button, 0, Qt::AlignHCenter);
    return box;
}

QWidget *RandevuTable::shimmer()
{
    // Three placeholder rows in the table's columns; a lighter band sweeps
    // across every box once in 1.5 s while they are shown.
    class Placeholder : public Shimmer
    {
    public:
        using Shimmer::Shimmer;
        // update() takes the page height from here, which leaves room for exactly the three rows
        // painted below.
        QSize sizeHint() const override { return {600, 3 * RandevuRowDelegate::kRowHeight}; }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            const QColor base = AppTheme::colors().divider;
            const auto box = [&](const QRectF &r, double radius) {
                p.setBrush(band(base, r.left(), r.right()));
                p.drawRoundedRect(r, radius, radius);
            };
            // The boxes stand where the real contents will appear: the 32 px circle is the
            // client's initial, and the box 42 px in is the name after its 10 px gap. A change of
            // layout in ciz() has to be repeated here.
            const auto cols = RandevuRowDelegate::columns(width());
            for (int row = 0; row < 3; ++row) {
                const double y = row * RandevuRowDelegate::kRowHeight;
                const double mid = y + RandevuRowDelegate::kRowHeight / 2.0;
                box(QRectF(cols[0].first, mid - 16, 32, 32), 16);
                box(QRectF(cols[0].first + 42, mid - 6.5, 100, 13), 8);
                box(QRectF(cols[1].first, mid - 6.5, 80, 13), 8);
                box(QRectF(cols[2].first, mid - 6.5, 50, 13), 8);
                box(QRectF(cols[3].first, mid - 6.5, 60, 13), 8);
                box(QRectF(cols[4].first, mid - 12, 70, 24), 6);
                box(QRectF(cols[5].first + 23, mid - 7, 14, 14), 3);
            }
        }
    };
    auto *box = new Placeholder(m_body);
    box->setObjectName(QStringLiteral("tableShimmer"));
    return box;
}
