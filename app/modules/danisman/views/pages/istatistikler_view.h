#pragma once

#include <QStringList>
#include <QWidget>

class DanismanPage;
class QGridLayout;
class QLabel;

// The counsellor's statistics: four key figures from the signed-in record
// and fixed sample growth chips, the week's sessions and income per day
// (today's bar marked) and recent activities.
class IstatistiklerView : public QWidget
{
    Q_OBJECT
public:
    explicit IstatistiklerView(bool standalone, QWidget *parent = nullptr);

    // The four figures as shown, in order.
    QStringList figureTexts() const;
    // Columns of the key-figure grid: 2 on mobile widths, else 4.
    int gridColumns() const { return m_columns; }

    // "₺" and the amount to the nearest lira, without grouping.
    static QString lira(double amount);

protected:
    bool event(QEvent *event) override;

private:
    void updateFigures();
    void rebuildCharts();
    void placeCards();

    DanismanPage *m_page = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_charts = nullptr;
    QList<QWidget *> m_cards;
    QList<QLabel *> m_values;
    int m_columns = 0;
};
