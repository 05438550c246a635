#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

class SideNavLink;

// The developer documentation: nine section cards and, from 1024 wide, a
// side navigation that marks the section being read.
class WebsiteGelistiriciView : public WebPageScaffold
{
public:
    explicit WebsiteGelistiriciView(QWidget *parent = nullptr);

    QString activeId() const { return m_active; }
    void goTo(const QString &id, int durationMs = 500);
    QWidget *sectionWidget(const QString &id) const;
    bool hasSideNav() const;

private:
    void updateActive();
    QList<std::pair<QString, QWidget *>> m_sections;
    QList<std::pair<QString, SideNavLink *>> m_links;
    QWidget *m_nav = nullptr;
    QString m_active = QStringLiteral("tanitim");
};
