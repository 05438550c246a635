#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

// The roles page: one card and one detail panel per role and the
// role-by-module access table; every call to action opens the role chooser.
class WebsiteRollerView : public WebPageScaffold
{
public:
    explicit WebsiteRollerView(QWidget *parent = nullptr);
};
