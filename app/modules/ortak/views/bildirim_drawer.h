#pragma once

#include "models/bildirim/bildirim.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class BildirimController;
class BildirimListModel;
class QLabel;
class QListView;
class QStackedWidget;

// The end drawer of a role home's narrow layout: the signed-in user's
// notifications from the notification centre, with the count of unread
// ones, the total and a refresh. A tap marks one read and opens it, as the
// side panel does. The header and cards come in over 600 ms.
class BildirimDrawer : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        QList<QColor> gradient; // the header, dark to light (a third: its end)
        QString chip;           // "🔔 Öğrenci Bildirimleri"
        // A short notification (no detail page); the drawer closes first.
        std::function<void(const Bildirim &)> onBildirimTap;
    };

    explicit BildirimDrawer(Config config, QWidget *parent = nullptr);

    QString badgeText() const;
    QString totalText() const;
    QListView *list() const { return m_list; }
    void tapRow(int row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *header();
    void updateCounts();

    Config m_config;
    std::shared_ptr<BildirimController> m_ctrl;
    BildirimListModel *m_model = nullptr;
    QListView *m_list = nullptr;
    QStackedWidget *m_state = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_total = nullptr;
};
