/*
 * Declares a page widget that keeps its level filter, search text and auto-scroll state beside the
 * child widgets that display them. Records come from the sink and reach the list through the
 * model, while two timers serve refreshing and long presses.
 */
#pragma once

#include "core/logging/log_level.h"
#include "core/logging/log_record.h"

#include <QTimer>
#include <QWidget>

// Just pointers to these types appear below, so forward declarations are enough here.
class LogViewerModel;
class MemoryLogSink;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QAbstractButton;

// The developers' window onto the memory ring of the logger: live list,
// level and text filters, counts per level, copy, export and clear.
class LogViewerPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;

    explicit LogViewerPage(QWidget *parent = nullptr);
    ~LogViewerPage() override;

    QList<LogRecord> filteredRecords() const;
    LogLevel minimumLevel() const { return m_minimum; }
    bool autoScroll() const { return m_autoScroll; }

    void copyAll();
    void exportAndShare();
    void clear();
    void copyRow(int row);
    void toggleAutoScroll();

protected:
    // Qt calls this before the watched object gets the event; returning true withholds the event
    // from it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildBody();
    QWidget *buildFilterBar();
    void scheduleRefresh();
    void refresh();
    void refreshStats();
    void updateAutoScrollButton();
    QLabel *badge(const QString &text, const QColor &color);

    MemoryLogSink *m_sink = nullptr;
    LogLevel m_minimum = LogLevel::debug;
    QString m_search;
    bool m_autoScroll = true;

    LogViewerModel *m_model = nullptr;
    QWidget *m_stats = nullptr;
    QHBoxLayout *m_statsLayout = nullptr;
    QComboBox *m_level = nullptr;
    QLineEdit *m_searchField = nullptr;
    QLabel *m_count = nullptr;
    QStackedWidget *m_listArea = nullptr;
    QLabel *m_emptyMessage = nullptr;
    QListView *m_list = nullptr;
    QAbstractButton *m_autoScrollOn = nullptr;
    QAbstractButton *m_autoScrollOff = nullptr;
    // Held by value, so both timers are gone before the QWidget base deletes the child widgets.
    QTimer m_refresh;
    QTimer m_longPress;
    int m_pressedRow = -1;
};
