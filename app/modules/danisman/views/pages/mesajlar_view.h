#pragma once

#include <QWidget>

class QStackedLayout;

// The counsellor's messages: the shared conversation list for the signed-in
// counsellor, a progress ring while nobody is signed in. Standalone it is
// framed by an AppShell titled "Mesajlar".
class MesajlarView : public QWidget
{
    Q_OBJECT
public:
    explicit MesajlarView(bool standalone, QWidget *parent = nullptr);
    QWidget *conversations() const { return m_list; }

private:
    void updateBody();

    QStackedLayout *m_body = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_list = nullptr;
    qint64 m_shownId = 0;
};
