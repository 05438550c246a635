#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QDialog>

// A yes/no question: the cancel button ("İptal" unless named) rejects, the
// confirm button (white on `confirmColor` when one is given) accepts. With
// an icon, the title stands beside it on a tile tinted with `confirmColor`.
class ConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    ConfirmDialog(const QString &title,
                  const QString &message,
                  const QString &confirmLabel,
                  QWidget *parent = nullptr,
                  const QString &cancelLabel = QStringLiteral("İptal"),
                  const QColor &confirmColor = {},
                  const IconGlyph &icon = {});
};
