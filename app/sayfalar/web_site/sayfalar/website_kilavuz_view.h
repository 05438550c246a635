#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

// The user guide: role choice, quick start, module guides, videos and a
// help band.
class WebsiteKilavuzView : public WebPageScaffold
{
public:
    explicit WebsiteKilavuzView(QWidget *parent = nullptr);

    int selectedRole() const { return m_selected; }
    void selectRole(int index);
    void scrollToVideos(int durationMs = 600);
    QWidget *videoHeading() const { return m_videoHead; }

private:
    int m_selected = 0;
    QList<QWidget *> m_roleCards;
    QWidget *m_videoHead = nullptr;
};
