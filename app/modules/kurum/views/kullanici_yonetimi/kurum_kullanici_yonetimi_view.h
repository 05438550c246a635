#pragma once

#include <QWidget>

#include <array>
#include <memory>

class KurumKullaniciController;
class QLabel;
class QStackedWidget;
class QTabBar;

// The institution's accounts under one header and four tabs: students,
// parents, teachers and counsellors. Each tab shows its role's own screen,
// made when the tab is first shown; the header counts the tab's rows.
class KurumKullaniciYonetimiView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumKullaniciYonetimiView(int initialTab = 0, QWidget *parent = nullptr);

    QTabBar *tabBar() const { return m_tabs; }
    int currentTab() const;
    // The screen of a tab, or nullptr while it has not been opened (the
    // first tab's is made when the page first shows).
    QWidget *page(int tab) const { return m_pages[size_t(tab)]; }
    void setCurrentTab(int tab);

    static QString rolOf(int tab);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onTab(int tab);
    void sekmeSayfasi(int tab);
    void refreshHeader();

    std::shared_ptr<KurumKullaniciController> m_c;
    QLabel *m_count = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_stack = nullptr;
    std::array<QWidget *, 4> m_pages{};
    int m_loaded = -1;
    bool m_kuruldu = false;
};
