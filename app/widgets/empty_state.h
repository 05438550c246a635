#pragma once

#include "icons/icons.h"

#include <QWidget>

#include <functional>

class IconLabel;
class QLabel;
class QPushButton;

// The placeholder of a page with nothing to show: a successful empty reply
// (an icon and its text), or a failed load (`failure`: the error icon, the
// reason and "Tekrar Dene"). An error is never shown as an empty result.
class EmptyState : public QWidget
{
    Q_OBJECT
public:
    EmptyState(const QString &message, const IconGlyph &icon, QWidget *parent = nullptr);
    // A failed load; "Tekrar Dene" calls `retry`.
    static EmptyState *
    failure(const QString &message, std::function<void()> retry, QWidget *parent = nullptr);
    // The "Tekrar Dene" text button with its refresh icon.
    static QPushButton *retryButton(std::function<void()> retry, QWidget *parent = nullptr);

    QString message() const;
    void setMessage(const QString &message);
    // Puts a filled button under the text (the first add of an empty list).
    QPushButton *setAction(const QString &text, const IconGlyph &icon, std::function<void()> action);
    // A button under the text; nullptr when there is none.
    QPushButton *actionButton() const { return m_action; }
    bool isFailure() const { return m_failure; }

private:
    void applyColors();
    IconLabel *m_icon;
    QLabel *m_message;
    QPushButton *m_action = nullptr;
    bool m_failure = false;
};
