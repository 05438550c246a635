#pragma once

#include "icons/icons.h"

#include <QWidget>
class IconLabel;
class QLabel;

// The placeholder of a page with nothing to show yet.
class EmptyState : public QWidget
{
    Q_OBJECT
public:
    EmptyState(const QString &message, const IconGlyph &icon, QWidget *parent = nullptr);
    QString message() const;

private:
    void applyColors();
    IconLabel *m_icon;
    QLabel *m_message;
};
