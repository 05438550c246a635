/*
 * Shows the records of the memory log sink with level and search filters, counts per level,
 * copying, sharing and auto-scroll. Every change ends in refresh(), which filters the sink's
 * records, gives them to the model, picks the list or a message and rebuilds the badges. New
 * records reach it through a zero timer, filter changes and clearing directly. Copy all and export
 * filter the sink again with the same level and search text. The sink may be absent, so m_sink is
 * checked before use.
 */
#include "log_viewer_page.h"

#include "core/clock.h"
#include "core/logging/memory_log_sink.h"
#include "core/logging/nv_logger.h"
#include "core/paths.h"
#include "core/user_notifier.h"
#include "log_row_delegate.h"
#include "log_viewer_model.h"
#include "platform/share_service.h"
#include "widgets/app_shell.h"
#include "widgets/icon_plate_button.h"
#include "widgets/layout_items.h"
#include "widgets/wrap_label.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

IconPlateButton *actionButton(const QString &objectName, const IconGlyph &glyph,
                              const QString &tooltip)
{
    auto *button = new IconPlateButton(glyph, {}, tooltip);
    button->setObjectName(objectName);
    return button;
}
} // namespace

LogViewerPage::LogViewerPage(QWidget *parent)
    : QWidget(parent)
    , m_sink(NvLogger::I().findSink<MemoryLogSink>())
{
    setObjectName(QStringLiteral("logViewerPage"));
    m_refresh.setSingleShot(true);
    // With interval 0 the timer fires when control returns to the event loop, so ten records
    // logged in one handler cause one refresh, not ten.
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, [this] { refresh(); });
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(kLongPressMs);
    // The row is the one eventFilter() noted at the press.
    connect(&m_longPress, &QTimer::timeout, this, [this] { copyRow(m_pressedRow); });

    auto *copy
        = actionButton(QStringLiteral("copyAll"), Fa::copy, QStringLiteral("Tümünü Kopyala"));
    auto *share
        = actionButton(QStringLiteral("shareFile"), Fa::fileExport, QStringLiteral("Dosya Paylaş"));
    auto *clearButton
        = actionButton(QStringLiteral("clearLogs"), Fa::trash, QStringLiteral("Temizle"));
    m_autoScrollOn = actionButton(
        QStringLiteral("autoScrollOn"), Fa::lockOpen, QStringLiteral("Otomatik Kaydırma Açık"));
    m_autoScrollOff = actionButton(QStringLiteral("autoScrollOff"), Fa::lock,
                                   QStringLiteral("Otomatik Kaydırma Kapalı"));
    connect(copy, &QAbstractButton::clicked, this, [this] { copyAll(); });
    connect(share, &QAbstractButton::clicked, this, [this] { exportAndShare(); });
    connect(clearButton, &QAbstractButton::clicked, this, [this] { clear(); });
    // Whichever of the two is visible flips the same flag, which then swaps them.
    for (auto *toggle : {m_autoScrollOn, m_autoScrollOff})
        connect(toggle, &QAbstractButton::clicked, this, [this] { toggleAutoScroll(); });

    AppShell::Config frame;
    frame.title = QStringLiteral("Log Görüntüleyici");
    frame.breadcrumb = {QStringLiteral("Geliştirici")};
    frame.role = UserRole::admin;
    // Creates the model, list, labels and layouts that refresh() uses, so it has to run before the
    // first refresh below.
    frame.body = buildBody();
    frame.actions = {copy, share, clearButton, m_autoScrollOn, m_autoScrollOff};
    frame.isRoute = true;
    AppShell::fill(this, frame);
    // Comes after the buttons were handed to the frame: setVisible(true) on a widget without a
    // parent would open it as a window of its own.
    updateAutoScrollButton();

    if (m_sink) {
        // Schedules instead of refreshing, as the signal comes once per record.
        connect(m_sink->stream(), &MemoryLogNotifier::recordAdded, this, [this] { scheduleRefresh(); });
    }
    refresh();
}

LogViewerPage::~LogViewerPage() = default;

QWidget *LogViewerPage::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_stats = new QWidget;
    m_stats->setObjectName(QStringLiteral("logStats"));
    m_statsLayout = new QHBoxLayout(m_stats);
    m_statsLayout->setContentsMargins(12, 8, 12, 4);
    column->addWidget(m_stats);
    column->addWidget(buildFilterBar());

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);

    m_listArea = new QStackedWidget;
    m_emptyMessage = new WrapLabel;
    m_emptyMessage->setObjectName(QStringLiteral("logEmpty"));
    m_emptyMessage->setAlignment(Qt::AlignCenter);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("logList"));
    // The list is the parent of the model and the delegate, so both are deleted with it.
    m_model = new LogViewerModel(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new LogRowDelegate(m_list));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // Mouse events go to the viewport, not to the list view itself, so the filter has to sit
    // there. m_list is already set at this point, as eventFilter() reads it.
    m_list->viewport()->installEventFilter(this);
    m_listArea->addWidget(m_emptyMessage);
    m_listArea->addWidget(m_list);
    column->addWidget(m_listArea, 1);
    return body;
}

QWidget *LogViewerPage::buildFilterBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 4, 12, 8);
    m_level = new QComboBox;
    m_level->setObjectName(QStringLiteral("logLevel"));
    m_level->setMinimumWidth(130);
    // The level travels as item data, so the handler below does not depend on the label text.
    for (LogLevel level : LogLevels::all)
        m_level->addItem(LogLevels::emoji(level) + u' ' + LogLevels::label(level), int(level));
    // Uses the enum value as an index, which needs LogLevels::all to list the levels in enum order
    // from 0. It stands before the connect on purpose: a change signal now would run refresh()
    // while the model and list do not exist yet.
    m_level->setCurrentIndex(int(m_minimum));
    connect(m_level, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is -1 when the box has no current item; the minimum is then debug.
        m_minimum = i < 0 ? LogLevel::debug : LogLevel(m_level->itemData(i).toInt());
        refresh();
    });
    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("logSearch"));
    m_searchField->setFixedWidth(240);
    m_searchField->setPlaceholderText(QStringLiteral("Etiket veya mesaj ara…"));
    m_searchField->setClearButtonEnabled(true);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Refilters on each change of the text, without the timer.
        m_search = text;
        refresh();
    });
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("logCount"));
    m_count->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    row->addWidget(m_level);
    row->addWidget(m_searchField);
    row->addWidget(m_count);
    row->addStretch(1);
    return bar;
}

// Reads the sink anew rather than the model, so a copy or export also holds records that came in
// since the last refresh. Without a sink the list is empty.
QList<LogRecord> LogViewerPage::filteredRecords() const
{
    if (!m_sink)
        return {};
    return LogViewerModel::filter(m_sink->records(), m_minimum, m_search);
}

void LogViewerPage::scheduleRefresh()
{
    // Starting a running timer restarts it, so several calls still end in one timeout.
    m_refresh.start();
}

// Tells apart three states: no sink, nothing matching the filter, and records to show. The model
// and the count are set in all three, so no old rows stay behind the message.
void LogViewerPage::refresh()
{
    const QList<LogRecord> shown = filteredRecords();
    m_model->setRecords(shown);
    m_count->setText(QString::number(shown.size()) + QStringLiteral(" kayıt"));
    if (!m_sink) {
        m_emptyMessage->setText(QStringLiteral(
            "MemoryLogSink kayıtlı değil. NvLogger.I.init() ile bellek sink eklenmeli."));
        m_listArea->setCurrentWidget(m_emptyMessage);
    } else if (shown.isEmpty()) {
        m_emptyMessage->setText(QStringLiteral("Filtreyle eşleşen log yok."));
        m_listArea->setCurrentWidget(m_emptyMessage);
    } else {
        m_listArea->setCurrentWidget(m_list);
        // Scrolling waits for the event loop, when the list has had a chance to take in the reset
        // rows. With m_list as context the call is dropped if the list is deleted first. A list
        // not on screen, as during construction, is not scrolled.
        if (m_autoScroll && m_list->isVisible())
            QTimer::singleShot(0, m_list, [list = m_list] { list->scrollToBottom(); });
    }
    refreshStats();
}

QLabel *LogViewerPage::badge(const QString &text, const QColor &color)
{
    auto *label = new QLabel(text);
    QColor fill = color;
    fill.setAlphaF(0.10f);
    QColor border = color;
    border.setAlphaF(0.35f);
    // Each arg() fills every place of the lowest number left, so red, green and blue are passed
    // once for both rgba() values; the alphas go in as integers from 0 to 255.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; background: rgba(%2,%3,%4,%5);"
                                        " border: 1px solid rgba(%2,%3,%4,%6); border-radius: 10px;"
                                        " padding: 2px 8px; }")
                             .arg(color.name())
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue())
                             .arg(fill.alpha())
                             .arg(border.alpha()));
    return label;
}

void LogViewerPage::refreshStats()
{
    // Removes the stretch as well as the badges. It runs before the sink check, so the row also
    // ends up empty without a sink.
    LayoutItems::clear(m_statsLayout);
    if (!m_sink)
        return;
    // Counts the whole sink, not the filtered list: with the minimum at error, the badge for info
    // still shows its number.
    const QMap<LogLevel, int> counts = LogViewerModel::counts(m_sink->records());
    for (LogLevel level : LogLevels::all) {
        const int n = counts.value(level);
        // Levels without records get no badge.
        if (n <= 0)
            continue;
        auto *b = badge(LogLevels::emoji(level) + u' ' + LogLevels::label(level) + u' '
                            + QString::number(n),
                        LogViewerModel::levelColor(level));
        b->setObjectName(QStringLiteral("badge_") + LogLevels::label(level));
        m_statsLayout->addWidget(b);
    }
    // The stretch pushes the user badge, added after it, to the right edge.
    m_statsLayout->addStretch(1);
    if (const auto &user = NvLogger::I().userContext()) {
        auto *b = badge(QStringLiteral("👤 ") + json::stringAt(*user, "rol") + u'#'
                            + json::stringAt(*user, "id"),
                        QColor::fromRgba(0xFF37474F));
        b->setObjectName(QStringLiteral("userBadge"));
        b->setToolTip(QStringLiteral("Aktif kullanıcı bağlamı"));
        m_statsLayout->addWidget(b);
    }
}

void LogViewerPage::copyAll()
{
    const QList<LogRecord> shown = filteredRecords();
    QGuiApplication::clipboard()->setText(LogViewerModel::copyAllText(shown));
    UserNotifier::info(QStringLiteral("Kopyalandı"),
                       QString::number(shown.size()) + QStringLiteral(" kayıt panoya alındı"));
}

void LogViewerPage::copyRow(int row)
{
    const QList<LogRecord> &rows = m_model->records();
    // The list may have been refreshed or cleared between the press and the timer, so the row can
    // lie past the end.
    if (row < 0 || row >= rows.size())
        return;
    QGuiApplication::clipboard()->setText(LogViewerModel::copyLine(rows.at(row)));
    UserNotifier::info(QStringLiteral("Kopyalandı"), QStringLiteral("Satır panoya alındı"));
}

void LogViewerPage::exportAndShare()
{
    const QList<LogRecord> shown = filteredRecords();
    const QString text = LogViewerModel::jsonLines(shown);
    // Each record gives at least its braces, so the text is empty only when no record passes the
    // filter.
    if (text.isEmpty()) {
        UserNotifier::info(QStringLiteral("Boş"), QStringLiteral("Paylaşılacak log yok"));
        return;
    }
    const QString path = Paths::temp() + u'/' + LogViewerModel::exportFileName(Clock::now().toLocalTime());
    QFile file(path);
    QString error;
    // A failed open skips the write, and errorString() then tells the reason for either failure.
    // Truncate replaces a file of the same name, which two exports within one second would share.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        error = file.errorString();
    } else {
        // Closing flushes the buffered bytes, so the file is complete on disk before it is shared.
        file.close();
        // An empty result counts as success; other text is shown to the user as the reason.
        error = ShareService::current().share(
            {path}, QStringLiteral("Nuvela log dökümü (%1 kayıt)").arg(shown.size()));
    }
    if (!error.isEmpty())
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Paylaşılamadı: ") + error);
}

void LogViewerPage::clear()
{
    if (m_sink)
        m_sink->clear();
    // Updates the rows and badges at once, since only added records are connected to the timer.
    refresh();
}

void LogViewerPage::toggleAutoScroll()
{
    // Takes effect at the next refresh; switching it on does not scroll by itself.
    m_autoScroll = !m_autoScroll;
    updateAutoScrollButton();
}

void LogViewerPage::updateAutoScrollButton()
{
    // One of the two buttons stands in the bar at a time.
    m_autoScrollOn->setVisible(m_autoScroll);
    m_autoScrollOff->setVisible(!m_autoScroll);
}

// Detects a long press: a press on a row starts the timer, and a release or a move with a button
// held stops it before copyRow() runs. The event is then passed on to the base class, so the list
// still handles it as usual.
bool LogViewerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *me = static_cast<QMouseEvent *>(event);
            // Below the last row indexAt() gives an invalid index whose row is -1, and no timer is
            // started.
            m_pressedRow = m_list->indexAt(me->position().toPoint()).row();
            if (m_pressedRow >= 0)
                m_longPress.start();
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // With mouse tracking on, moves also arrive with no button down; those leave the timer
            // alone.
            if (event->type() == QEvent::MouseButtonRelease
                || static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
                m_longPress.stop();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
