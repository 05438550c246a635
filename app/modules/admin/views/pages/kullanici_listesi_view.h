#pragma once

#include <QWidget>

#include <memory>

class AdminDashboardController;
class KullaniciDelegate;
class KullaniciListModel;
class QHBoxLayout;
class QLineEdit;
class QListView;
class QStackedWidget;

// Tab 3 of the admin home: the users of one role as a table with contact
// data, online and active state, a search and the active/passive switch.
class KullaniciListesiView : public QWidget
{
    Q_OBJECT
public:
    explicit KullaniciListesiView(QWidget *parent = nullptr);

    QListView *list() const { return m_list; }
    KullaniciListModel *model() const { return m_model; }
    QLineEdit *search() const { return m_search; }

private:
    void fillChips();
    void fillList();

    std::shared_ptr<AdminDashboardController> m_ctrl;
    QHBoxLayout *m_chips = nullptr;
    QLineEdit *m_search = nullptr;
    QStackedWidget *m_states = nullptr;
    QListView *m_list = nullptr;
    KullaniciListModel *m_model = nullptr;
    KullaniciDelegate *m_delegate = nullptr;
};
