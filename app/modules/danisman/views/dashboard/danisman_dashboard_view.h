#pragma once

#include "core/responsive/device_type.h"
#include "dashboard_cards.h"

#include <QPointer>
#include <QWidget>

struct DanismanModel;
class QScrollArea;
class RandevuTable;

// The counsellor's home page (tab 0): greeting, figures of the signed-in
// record, the dashboard data and shortcuts, laid out for mobile (below
// 600 px of window width), tablet (to 1023) or desktop; the desktop layout
// ends with the upcoming-appointments table.
class DanismanDashboardView : public QWidget
{
    Q_OBJECT
public:
    enum class Layout { loading, mobile, tablet, desktop };

    // `home` is the counsellor home, whose drawers the mobile header opens.
    explicit DanismanDashboardView(QWidget *home, QWidget *parent = nullptr);

    Layout layoutShown() const { return m_layout; }
    RandevuTable *table() const;
    QScrollArea *scrollArea() const { return m_scroll; }

    // Profile completion out of 100: the record's completion ratio, cut to a
    // whole percent (five of its six fields give 83), as the editor shows it.
    static int profileScore(const DanismanModel &d);
    // "₺" and the amount rounded to a whole lira, without grouping.
    static QString lira(double amount);
    // A shortcut: the home's tab change, which follows its layout.
    void navigateToTab(int index);
    void openAddAppointment();
    void refresh();

protected:
    bool event(QEvent *event) override;

private:
    void rebuild(bool force);
    // The four figures of the tablet and desktop cards (with the desktop's
    // badges and captions), and the six shortcuts of both.
    QList<DashboardCards::Figure> figures(const DanismanModel &d, bool desktop);
    QList<DashboardCards::Shortcut> shortcuts();
    QWidget *welcome(const DanismanModel &d, QWidget *content);
    QWidget *buildMobile(const DanismanModel &d);
    QWidget *buildTablet(const DanismanModel &d);
    QWidget *buildDesktop(const DanismanModel &d);

    QPointer<QWidget> m_home;
    Layout m_layout = Layout::loading;
    bool m_built = false;
    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    QPointer<RandevuTable> m_table;
};
