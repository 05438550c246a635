#pragma once

#include "core/json.h"
#include "widgets/icons/icons.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>

class AdminDashboardController;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QVBoxLayout;

// Tab 0 of the admin home: the platform's counters and the first pending
// counsellors and expertise applications with quick decisions.
class AdminDashboardView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kOzetSatir = 5;
    // The columns of the counter grid for a content `width`.
    static int statColumns(int width);

    explicit AdminDashboardView(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *
    statCard(const QString &key, const QString &label, const IconGlyph &icon, QColor color);
    QWidget *panel(bool danisman);
    void placeStats(int columns);
    void updateStats();
    void fillPanel(bool danisman);
    QWidget *item(const Json &row, bool danisman);
    // A quick decision of a panel: none while one runs with its reload, nor
    // within a double click of the last, so a second press never lands on
    // the row that moved under the pointer.
    void karar(bool danisman, qint64 id);

    std::shared_ptr<AdminDashboardController> m_ctrl;
    QWidget *m_statsBox = nullptr;
    QWidget *m_statsSpinner = nullptr;
    QGridLayout *m_statsGrid = nullptr;
    QList<QWidget *> m_statCards;
    int m_statColumns = 0;
    QList<QPair<QString, QLabel *>> m_values;
    QBoxLayout *m_panels = nullptr;
    QVBoxLayout *m_rows[2] = {nullptr, nullptr};
    QLabel *m_counts[2] = {nullptr, nullptr};
    bool m_kararSuruyor[2] = {false, false};
    QElapsedTimer m_sonKarar[2];
};
