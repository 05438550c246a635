#pragma once

#include "web_site_data.h"

#include <QHash>
#include <QWidget>

class WebNavBar;
class WebDrawer;
class WebScrollArea;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QLabel;

// The landing page: hero, highlights, features, roles, institution modules,
// pricing, questions, call to action and contact, with the nav bar's section
// links scrolling to their sections.
class WebsiteAnaSayfaView : public QWidget
{
public:
    explicit WebsiteAnaSayfaView(QWidget *parent = nullptr);

    void scrollTo(WNav nav, int durationMs = 600);
    QWidget *section(WNav nav) const { return m_sections.value(int(nav)); }
    WebScrollArea *scrollArea() const { return m_scroll; }
    WebNavBar *navBar() const { return m_navBar; }
    // Contact form: opens the user's mail client with the message filled in.
    void gonder();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    WebNavBar *m_navBar;
    WebDrawer *m_drawer;
    WebScrollArea *m_scroll;
    QHash<int, QWidget *> m_sections;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_phone = nullptr;
    QComboBox *m_role = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QLabel *m_formNote = nullptr;
};
