#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QDialog>

class QHBoxLayout;

// A yes/no question: the cancel button ("İptal" unless named), a flat text
// button, rejects; the confirm button (white on `confirmColor` when one is
// given) accepts.
class ConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    ConfirmDialog(const QString &title,
                  const QString &message,
                  const QString &confirmLabel,
                  QWidget *parent = nullptr,
                  const QString &cancelLabel = QStringLiteral("İptal"),
                  const QColor &confirmColor = {});

    // Puts the glyph in a small square tinted with 10 % of `color` before
    // the title, and shows the cancel button as a plain text button.
    void setTitleIcon(const IconGlyph &glyph, const QColor &color);

private:
    QHBoxLayout *m_titleRow = nullptr;
};
