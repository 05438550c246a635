#pragma once

#include <QWidget>

// The end drawer of the counsellor home's narrow layout: three fixed
// sample notifications, a count bar and a refresh button that changes
// nothing. (The wide layout shows the live notification panel instead.)
class DanismanNotificationsDrawer : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanNotificationsDrawer(QWidget *parent = nullptr);

    QStringList titles() const;
    QString badgeText() const;
    QString totalText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_titles;
    QString m_badge;
    QString m_total;
};
