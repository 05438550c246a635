#pragma once

#include <QColor>
#include <QWidget>

class BulkJob;

// A ring filled to the share done of a known total, with "done / total" in
// its middle: the progress of a long job (a bulk PDF run, a large report).
class ProgressRing : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressRing(int diameter = 64, QWidget *parent = nullptr);

    void setProgress(int done, int total);
    // Follows the job's progress.
    void follow(BulkJob &job);
    void setColor(const QColor &color);
    int done() const { return m_done; }
    int total() const { return m_total; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_diameter;
    int m_done = 0;
    int m_total = 0;
    QColor m_color;
};
