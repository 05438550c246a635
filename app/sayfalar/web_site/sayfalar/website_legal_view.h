#pragma once

#include "sayfalar/web_site/web_legal_data.h"
#include "sayfalar/web_site/web_page_scaffold.h"

class SideNavLink;

// One legal document: compact hero with the date of the last update, a
// contents list that follows the scroll position, and the document card.
class WebsiteLegalView : public WebPageScaffold
{
public:
    explicit WebsiteLegalView(const WebLegal::LegalDoc &doc, QWidget *parent = nullptr);

    QString activeId() const { return m_active; }
    // Scrolls to the section `id` (500 ms); an unknown id does nothing.
    void goTo(const QString &id, int durationMs = 500);
    QWidget *sectionWidget(const QString &id) const;
    // "dd.MM.yyyy" of `date`.
    static QString today(const QDate &date);

private:
    void updateActive();
    const WebLegal::LegalDoc &m_doc;
    QList<std::pair<QString, QWidget *>> m_sections;
    QList<std::pair<QString, SideNavLink *>> m_toc;
    QString m_active;
};
