#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

// The institution page: headline figures, the module categories, the
// benefits, case-study reviews and the demo call to action.
class WebsiteKurumView : public WebPageScaffold
{
public:
    explicit WebsiteKurumView(QWidget *parent = nullptr);
};
