#pragma once

#include "web_page_scaffold.h"

#include <QHash>

class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QLabel;

// The landing page: hero, highlights, features, roles, institution modules,
// screens, platforms, reviews, pricing, questions, call to action and
// contact, with the nav bar's section links scrolling to their sections.
class WebsiteAnaSayfaView : public WebPageScaffold
{
public:
    explicit WebsiteAnaSayfaView(QWidget *parent = nullptr);

    void scrollTo(WNav nav, int durationMs = 600);
    QWidget *section(WNav nav) const { return m_sections.value(int(nav)); }
    // Contact form: opens the user's mail client with the message filled in.
    void gonder();

private:
    QWidget *ctaSection();
    QWidget *platformsSection();
    QWidget *contactSection();
    QHash<int, QWidget *> m_sections;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_phone = nullptr;
    QComboBox *m_role = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QLabel *m_formNote = nullptr;
};
