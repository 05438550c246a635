#pragma once

#include <QWidget>

#include <memory>

class AdminDashboardController;
class AdminSatirModel;
class DanismanYonetimDelegate;
class QHBoxLayout;
class QListView;
class QStackedWidget;

// Tab 1 of the admin home: every counsellor with an approval-status
// filter, contact data, supplied documents and decisions on pending ones.
class DanismanYonetimView : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanYonetimView(QWidget *parent = nullptr);

    QListView *list() const { return m_list; }
    AdminSatirModel *model() const { return m_model; }

private:
    void fillChips();
    void fillList();
    void decide(int row, bool approve);

    std::shared_ptr<AdminDashboardController> m_ctrl;
    QHBoxLayout *m_chips = nullptr;
    QStackedWidget *m_states = nullptr;
    QListView *m_list = nullptr;
    AdminSatirModel *m_model = nullptr;
    DanismanYonetimDelegate *m_delegate = nullptr;
};
