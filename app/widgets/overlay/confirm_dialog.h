#pragma once

#include <QDialog>

// A yes/no question: the cancel button ("İptal" unless named) rejects, the
// confirm button accepts; a destructive confirm button is red.
class ConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    ConfirmDialog(const QString &title,
                  const QString &message,
                  const QString &confirmLabel,
                  QWidget *parent = nullptr,
                  const QString &cancelLabel = QStringLiteral("İptal"),
                  bool destructive = false);
};
