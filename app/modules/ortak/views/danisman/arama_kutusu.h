#pragma once

#include <QFrame>

class QLineEdit;
class QToolButton;

// The rounded search field of the directory and listings pages: a glyph,
// the text and a clear button shown while there is text or a query.
class AramaKutusu : public QFrame
{
    Q_OBJECT
public:
    AramaKutusu(const QString &placeholder, const QPixmap &glyph, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QToolButton *clearButton() const { return m_clear; }

Q_SIGNALS:
    // The clear button emptied the field and hid itself.
    void cleared();

private:
    QLineEdit *m_edit;
    QToolButton *m_clear;
};
