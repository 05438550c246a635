#pragma once

#include "core/operator_contact.h"

#include <QWidget>

class QBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "/contact": the operator's contact channels as links, a form that hands
// the message to the user's mail client, and the social-media names.
class ContactView : public QWidget
{
    Q_OBJECT
public:
    explicit ContactView(QWidget *parent = nullptr);

    // Opens the mail client on a message to the support address made of the
    // form; the form keeps its text.
    void send();

private:
    QWidget *contactCards();
    QWidget *formSection();
    QWidget *socialSection();

    OperatorContact m_contact;
    QBoxLayout *m_cardsRow = nullptr;
    QBoxLayout *m_lowerRow = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_subject = nullptr;
    QPlainTextEdit *m_message = nullptr;
};
