#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

class QVBoxLayout;

// The pricing page: the three packages with monthly or yearly prices, the
// package comparison and the pricing questions.
class WebsiteFiyatView : public WebPageScaffold
{
public:
    explicit WebsiteFiyatView(QWidget *parent = nullptr);

    bool isYearly() const { return m_yearly; }
    void setYearly(bool yearly);

    // The price and period a plan shows in the chosen period.
    static QString shownPrice(const WPlan &plan, bool yearly);
    static QString shownPeriod(const WPlan &plan, bool yearly);

private:
    void rebuildPlans();
    bool m_yearly = false;
    QVBoxLayout *m_plans = nullptr;
    QWidget *m_toggle = nullptr;
};
